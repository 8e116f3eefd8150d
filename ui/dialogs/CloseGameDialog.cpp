/*
 * Asks whether to quit and carries out the answer. The constructor dresses the base frame with the
 * question and, for an open game, a note about saving; the yes handler saves first and closes the
 * windows afterwards. A failed save is remembered in a member, so the second yes must come from
 * the same dialog object to get past the save.
 */
#include "ui/dialogs/CloseGameDialog.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "ui/screens/ShellState.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

CloseGameDialog::CloseGameDialog(QWidget* parent, int width, int height, const QString& title,
                                 const QString& displayText, const QString& okButton,
                                 const QString& cancelButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, QString())
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);
    auto* text = new QLabel(displayText, m_pBox);
    // Plain text stops QLabel from guessing the format and reading markup into the question.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setGeometry(20, 85, 540, 30);
    // A yes-or-no question answers with its own words, and says what yes does
    // to an open game.
    if (OkButton() && !okButton.isEmpty())
        OkButton()->setText(okButton.toUpper());
    if (CancelButton() && !cancelButton.isEmpty())
        CancelButton()->setText(cancelButton.toUpper());
    if (g_pDatabase && g_pDatabase->IsGameOpen())
    {
        auto* saves = new QLabel(tr("The game is saved before the program closes."), m_pBox);
        saves->setTextFormat(Qt::PlainText);
        saves->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        saves->setGeometry(20, 113, 540, 24);
    }
}

void CloseGameDialog::okReactionSlot()
{
    if (g_pDatabase && g_pDatabase->IsGameOpen() && !m_bSaveFailed)
    {
        // The save's progress lets the window repaint but takes no clicks, so
        // a second yes cannot start a second save inside this one.
        emit OpenProgressBar(15);
        const bool saved = g_pDatabase->SaveGame();
        if (!saved)
        {
            // The flag is set before the message goes out, and the early return keeps the windows
            // open. The next yes skips the whole save block.
            m_bSaveFailed = true;
            emit CloseProgressBar();
            emit openMessageDialogLong(tr("Error!"),
                                       g_pDatabase->SaveError() + QLatin1Char(' ') +
                                           tr("Press Yes again to quit without saving."),
                                       QStringLiteral("OK"), QString(), QString());
            return;
        }
    }
    // Set before closeAllWindows, which delivers the close events at once, so close handlers that
    // read the flag already find the answer given.
    g_bQuitConfirmed = true;
    QApplication::closeAllWindows();
}

/*
 * Holds back a callback that leaves the game until the player has chosen what happens to the
 * unsaved days. AskThen is the way in: it runs the callback at once or puts up the dialog. SAVE
 * goes through okReactionSlot, which ends in leaveSlot when the save succeeds, and DON'T SAVE goes
 * to leaveSlot directly. A flag set during the save makes all three slots ignore clicks that
 * arrive meanwhile.
 */
#include "ui/dialogs/LeaveGameDialog.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/UnsavedDays.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

LeaveGameDialog::LeaveGameDialog(QWidget* parent, const QString& leaving, std::function<void()> leave)
    : BaseDialog(parent, 560, 220, QString(), QString(), QString(), QStringLiteral("CANCEL"), QString()),
      m_Leave(std::move(leave))
{
    setObjectName(QStringLiteral("LeaveGameDialog"));
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);
    auto* heading = new QLabel(tr("Save the Game?"), m_pBox);
    heading->setObjectName(QStringLiteral("dialog_header"));
    heading->setGeometry(15, 10, 300, 20);

    // The game's name is the player's own text: shown as it stands.
    const QString name = g_pDatabase ? g_pDatabase->GetGameName() : QString();
    const QString lines[2] = {
        tr("Days were played in \"%1\" since it was last saved.").arg(name),
        tr("Save it before you %1?").arg(leaving),
    };
    for (int i = 0; i < 2; ++i)
    {
        auto* text = new QLabel(lines[i], m_pBox);
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(30, 60 + 28 * i, 500, 28);
    }

    // SAVE and DON'T SAVE stand left of the frame's CANCEL, each as wide as
    // its caption needs in the player's language ("NE PAS SAUVEGARDER").
    const int y = 220 - 58;
    // The row is laid out from right to left. With the fallback of 443 and both buttons at their
    // least width, DON'T SAVE starts at 443 - 10 - 120 = 313 and SAVE at 313 - 20 - 97 = 196.
    const int cancelX = CancelButton() ? CancelButton()->x() : 560 - 117;
    const auto width = [](QPushButton* button, int least)
    {
        // The size hint is only right once the style sheet's font and padding apply, so the object
        // name, which a style rule may select by, has to be set before measuring.
        button->ensurePolished();
        return std::max(least, button->sizeHint().width());
    };
    m_pLeave = new QPushButton(tr("DON'T SAVE"), m_pBox);
    m_pLeave->setObjectName(QLatin1String(kLeaveButton));
    const int leaveWidth = width(m_pLeave, 120);
    m_pLeave->setGeometry(cancelX - 10 - leaveWidth, y, leaveWidth, 33);
    connect(m_pLeave, &QPushButton::clicked, this, &LeaveGameDialog::leaveSlot);
    m_pSave = new QPushButton(tr("SAVE"), m_pBox);
    m_pSave->setObjectName(QLatin1String(kSaveButton));
    const int saveWidth = width(m_pSave, 97);
    m_pSave->setGeometry(m_pLeave->x() - 20 - saveWidth, y, saveWidth, 33);
    connect(m_pSave, &QPushButton::clicked, this, &LeaveGameDialog::okReactionSlot);
    m_pSave->setFocus();
}

// A null result means the callback has already run. A dialog that is returned deletes itself on
// closing, so a caller should not hold on to the plain pointer.
LeaveGameDialog* LeaveGameDialog::AskThen(QWidget* host, const QString& leaving, std::function<void()> leave)
{
    if (!HasUnsavedDays())
    {
        leave();
        return nullptr;
    }
    auto* dialog = new LeaveGameDialog(host, leaving, std::move(leave));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    return dialog;
}

void LeaveGameDialog::okReactionSlot()
{
    if (m_bSaving)
        return;
    if (g_pDatabase && g_pDatabase->IsGameOpen())
    {
        // The save's progress lets the window repaint: a second SAVE waits.
        m_bSaving = true;
        emit OpenProgressBar(15);
        const bool saved = g_pDatabase->SaveGame();
        emit CloseProgressBar();
        m_bSaving = false;
        if (!saved)
        {
            emit openMessageDialog(tr("Error!"), g_pDatabase->SaveError(), QStringLiteral("OK"), QString(),
                                   QString());
            // The callback is still held, so the player can try again, leave without saving or
            // cancel.
            return;
        }
    }
    leaveSlot();
}

void LeaveGameDialog::leaveSlot()
{
    if (m_bSaving)
        return;
    // The question goes before the way out opens its own dialogs.
    const std::function<void()> leave = std::move(m_Leave);
    // A moved-from std::function has no specified content; emptying it makes sure that a second
    // call runs nothing.
    m_Leave = nullptr;
    hide();
    close();
    if (leave)
        leave();
}

void LeaveGameDialog::cancelReactionSlot()
{
    if (m_bSaving)
        return;
    close();
}

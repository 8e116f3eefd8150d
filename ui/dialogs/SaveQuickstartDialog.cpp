/*
 * Builds the form for a name and a description and, on OK, hands both texts to a
 * QuickstartSetWriter. While the writer works, its progress callbacks go out as this dialog's
 * progress bar signals. The outcome is then reported through openMessageDialog, and the dialog
 * closes whether the set was written or not.
 */
#include "ui/dialogs/SaveQuickstartDialog.h"

#include "core/sim/QuickstartSetWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

SaveQuickstartDialog::SaveQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                                           const QString& displayText, const QString& okButton,
                                           const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);
    auto* heading = new QLabel(tr("Enter Name for the Quickstart Game"), m_pBox);
    heading->setObjectName(QStringLiteral("title_label"));
    heading->setGeometry(25, 75, 550, 20);
    auto* label = new QLabel(tr("Enter Name"), m_pBox);
    label->setObjectName(QStringLiteral("panel_profile_label"));
    label->setGeometry(25, 95, 275, 20);
    // The header strip and both entry fields share one object name, so findChild with that name
    // cannot tell them apart. okReactionSlot reads the fields through the member pointers instead.
    m_pName = new QLineEdit(tr("My Quickstart"), m_pBox);
    m_pName->setObjectName(QStringLiteral("dialog_header"));
    m_pName->setGeometry(300, 95, 275, 20);
    auto* describe = new QLabel(tr("Enter Game Description"), m_pBox);
    describe->setObjectName(QStringLiteral("title_label"));
    describe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    describe->setGeometry(25, 115, 550, 20);
    m_pDescription = new QTextEdit(m_pBox);
    m_pDescription->setObjectName(QStringLiteral("dialog_header"));
    m_pDescription->setGeometry(25, 135, 550, 60);
    m_pDescription->setPlainText(tr("Enter a description here!"));
}

void SaveQuickstartDialog::okReactionSlot()
{
    NewGameProgress progress;
    // Each lambda turns one callback of the writer into a signal, so the writer needs no knowledge
    // of this dialog.
    progress.open = [this](int max) { emit OpenProgressBar(max); };
    progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
    progress.close = [this] { emit CloseProgressBar(); };
    QuickstartSetWriter writer;
    const QString name = m_pName->text();
    const auto result = writer.Save(name, m_pDescription->toPlainText(), progress);
    // Every result other than Written is treated as a failure, and its text comes from the writer
    // itself, which must therefore still be in scope. The typed name is escaped because it becomes
    // part of the message: characters such as < or & then stay text if the message is shown as
    // rich text.
    if (result == QuickstartSetWriter::Result::Written)
        emit openMessageDialog(tr("Quickstart Saved"),
                               tr("\"%1\" is saved. Quick-Start Set on the start screen lists it.")
                                   .arg(name.toHtmlEscaped()),
                               QStringLiteral("OK"), QString(), QString());
    else
        emit openMessageDialog(tr("Error!"), writer.Error(), QStringLiteral("OK"), QString(), QString());
    // The message stays over the screen once this dialog has gone.
    close();
}

/*
 * Asks for a new game's name and its starting database, and emits both only once the name line has
 * accepted the name. Return in the shared entry row reaches the okReactionSlot of this class
 * because the slot is virtual.
 */
#include "ui/dialogs/EnterGameNameDialog.h"

#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/GameNameLine.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

EnterGameNameDialog::EnterGameNameDialog(QWidget* parent, int width, int height, const QString& title,
                                         const QString& displayText, const QString& okButton,
                                         const QString& cancelButton, const QString& helpButton,
                                         const QString& presetText)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    m_pField = EnterTextDialog::MakeEntryRow(this, m_pBox, displayText, 75, 130, presetText);

    auto* dbLabel = new QLabel(tr("Database:"), m_pBox);
    dbLabel->setObjectName(QStringLiteral("dialog_msg"));
    // A long prompt pushes the field right, and this row follows it: with the field at 130 the
    // label is 75 wide and ends 5 pixels before it.
    dbLabel->setGeometry(50, 125, m_pField->x() - 55, 20);
    auto* combo = new QComboBox(m_pBox);
    combo->setObjectName(QStringLiteral("dbCombo"));
    combo->setGeometry(m_pField->x(), 125, 240, 20);
    // The position in this list is the dbId that OK sends, so a new entry belongs at the end.
    combo->addItem(tr("Opening Day"), QVariant());
    combo->addItem(tr("Current (Mar. 5th)"), QVariant());
    combo->setCurrentIndex(0);
    m_pRefusal = std::make_unique<GameNameLine>(m_pBox, QRect(50, 150, width - 100, 36));
}

// Defined here because unique_ptr needs the complete GameNameLine to delete it, and the header
// only declares it.
EnterGameNameDialog::~EnterGameNameDialog() = default;

void EnterGameNameDialog::okReactionSlot()
{
    const auto* combo = findChild<QComboBox*>(QStringLiteral("dbCombo"));
    const auto dbId = static_cast<USHORT>(combo ? combo->currentIndex() : 0);
    if (!m_pRefusal->Accepts(m_pField->text()))
        return;
    emit okReaction(m_pField->text(), QString(), dbId);
}

/*
 * Offers one text field and emits its content, with the entry row built by a static function that
 * other dialogs can call for their own box.
 */
#include "ui/dialogs/EnterTextDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

EnterTextDialog::EnterTextDialog(QWidget* parent, int width, int height, const QString& title,
                                 const QString& displayText, const QString& okButton,
                                 const QString& cancelButton, const QString& helpButton,
                                 const QString& presetText)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    m_pField = MakeEntryRow(this, m_pBox, displayText, 50, 100, presetText);
}

QLineEdit* EnterTextDialog::MakeEntryRow(BaseDialog* dialog, QWidget* box, const QString& label,
                                         int labelWidth, int fieldX, const QString& preset)
{
    auto* text = new QLabel(label, box);
    text->setObjectName(QStringLiteral("dialog_msg"));
    text->setTextFormat(Qt::PlainText);
    // A longer prompt than the row was laid out for pushes the field right
    // rather than losing its end.
    text->ensurePolished();
    // Measured after the object name is set and the label polished, so that the style's font
    // counts.
    const int need = text->fontMetrics().horizontalAdvance(label) + 2;
    // With a labelWidth of 50 and a need of 80, a field meant for 100 moves to 130, where the
    // widened label ends.
    fieldX += std::max(0, need - labelWidth);
    text->setGeometry(50, 95, std::max(labelWidth, need), 20);
    auto* field = new QLineEdit(box);
    field->setGeometry(fieldX, 95, 240, 20);
    field->setMaxLength(131);
    if (!preset.isEmpty())
        field->setText(preset);
    // Virtual, so Return runs the override of the dialog passed in.
    connect(field, &QLineEdit::returnPressed, dialog, &BaseDialog::okReactionSlot);
    // Runs once the event loop is reached; if the field is gone by then, Qt drops the call.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return field;
}

void EnterTextDialog::okReactionSlot()
{
    emit okReaction(m_pField->text(), QString());
}

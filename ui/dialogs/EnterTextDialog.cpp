#include "ui/dialogs/EnterTextDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

EnterTextDialog::EnterTextDialog(QWidget* parent, int width, int height, const QString& title,
                                 const QString& displayText, const QString& okButton,
                                 const QString& cancelButton, const QString& helpButton,
                                 const QString& presetText)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    auto* label = new QLabel(displayText, m_pBox);
    label->setObjectName(QStringLiteral("dialog_msg"));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(50, 95, 50, 20);
    m_pField = MakeField(this, m_pBox, QRect(100, 95, 240, 20), presetText);
}

QLineEdit* EnterTextDialog::MakeField(BaseDialog* dialog, QWidget* box, const QRect& geometry,
                                      const QString& preset)
{
    auto* field = new QLineEdit(box);
    field->setGeometry(geometry);
    field->setMaxLength(131);
    if (!preset.isEmpty())
        field->setText(preset);
    connect(field, &QLineEdit::returnPressed, dialog, &BaseDialog::okReactionSlot);
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return field;
}

void EnterTextDialog::okReactionSlot()
{
    emit okReaction(m_pField->text(), QString());
}

#include "ui/dialogs/MessageDialog.h"

#include <QLabel>

MessageDialog::MessageDialog(QWidget* parent, int width, int height, const QString& title,
                             const QString& displayText, const QString& okButton, const QString& cancelButton,
                             const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // Messages carry names from the world and from files: never rich text.
    auto* text = new QLabel(displayText, m_pBox);
    text->setTextFormat(Qt::PlainText);
    text->setGeometry(35, 60, 400, 20);
}

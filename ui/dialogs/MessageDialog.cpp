#include "ui/dialogs/MessageDialog.h"

MessageDialog::MessageDialog(QWidget* parent, int width, int height, const QString& title,
                             const QString& displayText, const QString& okButton, const QString& cancelButton,
                             const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    AddDisplayText();
}

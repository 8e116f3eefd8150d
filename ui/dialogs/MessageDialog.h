#pragma once

#include "ui/dialogs/BaseDialog.h"

// A message with its OK button: the display text, word-wrapped in the frame.
class MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    MessageDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                  const QString& okButton, const QString& cancelButton, const QString& helpButton);
};

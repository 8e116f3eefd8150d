#pragma once

#include "ui/dialogs/BaseDialog.h"

// A message of one line below the frame's heading, with the frame's buttons.
class MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    MessageDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                  const QString& okButton, const QString& cancelButton, const QString& helpButton);
};

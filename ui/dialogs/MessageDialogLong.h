#pragma once

#include "ui/dialogs/BaseDialog.h"

// A message of several lines, word-wrapped, with an OK button of its own that
// closes the dialog directly.
class MessageDialogLong : public BaseDialog
{
    Q_OBJECT
public:
    MessageDialogLong(QWidget* parent, int width, int height, const QString& title,
                      const QString& displayText, const QString& okButton, const QString& cancelButton,
                      const QString& helpButton);

public slots:
    void closeSlot();
};

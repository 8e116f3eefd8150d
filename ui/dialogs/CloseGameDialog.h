#pragma once

#include "ui/dialogs/BaseDialog.h"

// "Quit Program": yes saves an open game and closes every window; no keeps
// everything as it was.
class CloseGameDialog : public BaseDialog
{
    Q_OBJECT
public:
    CloseGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                    const QString& okButton, const QString& cancelButton);

signals:
    void OpenProgressBar(int max);

public slots:
    void okReactionSlot() override;
};

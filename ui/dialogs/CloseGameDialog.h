#pragma once

#include "ui/dialogs/BaseDialog.h"

// "Quit Program": yes saves an open game and closes every window; no keeps
// everything as it was. A save that fails is reported and the program stays
// open; a second yes then quits without saving.
class CloseGameDialog : public BaseDialog
{
    Q_OBJECT
public:
    CloseGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                    const QString& okButton, const QString& cancelButton);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);

public slots:
    void okReactionSlot() override;

private:
    bool m_bSaveFailed = false;
};

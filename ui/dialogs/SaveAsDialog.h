#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLineEdit;

// "Save Game as ...": copies the open game's folder under a new name and
// saves the game there; from then on the open game is the new one. The copy
// is made beside the saved games under a working name and takes the new name
// only when every file was copied, so a failure leaves no folder behind.
class SaveAsDialog : public BaseDialog
{
    Q_OBJECT
public:
    SaveAsDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                 const QString& okButton, const QString& cancelButton, const QString& helpButton);

    QLineEdit* NameField() const { return m_pName; }

signals:
    void ReloadUpperArea();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    void Error(const QString& text);
    // Copies the files (no subfolders) of one folder, reporting progress in
    // the way of its phase. False, with the file's name, on a failed copy.

    QLineEdit* m_pName = nullptr;
};

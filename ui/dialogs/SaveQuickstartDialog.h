#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLineEdit;
class QTextEdit;

// "Save Game as a Quickstart Game": writes the open world, while the game is
// still new, as a set in "quickstart_games" that Quick-Start Set on the start
// screen lists afterwards. The open game is not changed.
class SaveQuickstartDialog : public BaseDialog
{
    Q_OBJECT
public:
    SaveQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                         const QString& displayText, const QString& okButton, const QString& cancelButton,
                         const QString& helpButton);

    QLineEdit* NameField() const { return m_pName; }
    QTextEdit* DescriptionField() const { return m_pDescription; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void okReactionSlot() override;

private:
    QLineEdit* m_pName = nullptr;
    QTextEdit* m_pDescription = nullptr;
};

#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <functional>

class QPushButton;

// The question before the open game is left while days were played since its
// last save (for another game, a loaded one or the end of the program): SAVE
// saves and then leaves, DON'T SAVE leaves without saving, CANCEL (or Escape)
// stays in the game. A save that fails is reported and the game stays open.
class LeaveGameDialog : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr auto kSaveButton = "dialog_button_ok";
    static constexpr auto kLeaveButton = "dialog_button_delete";

    // `leaving` completes "Save it before you ...?" ("quit the program").
    LeaveGameDialog(QWidget* parent, const QString& leaving, std::function<void()> leave);

    // Leaves at once when nothing would be lost; otherwise shows the question
    // over the host (the screen manager) and returns it.
    static LeaveGameDialog* AskThen(QWidget* host, const QString& leaving, std::function<void()> leave);

    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* LeaveButton() const { return m_pLeave; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;
    void leaveSlot();

private:
    std::function<void()> m_Leave;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pLeave = nullptr;
    bool m_bSaving = false;
};

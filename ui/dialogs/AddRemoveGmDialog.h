#pragma once

#include "ui/dialogs/BaseDialog.h"

class CPersonnel;
class ContextMenu;
class QAction;
class QTreeWidgetItem;
class Table;

// "Manage Human GMs": adds a human manager, hands one back to the computer and
// lets one take over a club, whose scouts then report on its league.
class AddRemoveGmDialog : public BaseDialog
{
    Q_OBJECT
public:
    AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title,
                      const QString& displayText, const QString& okButton, const QString& cancelButton,
                      const QString& helpButton);

    Table* List() const { return m_pList; }
    CPersonnel* SelectedManager() const { return m_pSelected; }
    ContextMenu* Menu() const { return m_pContextMenu; }
    // Why the manager cannot be handed back to the computer; empty when he can.
    static QString RemoveRefusal(const CPersonnel& manager);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void updateDialog();
    // Fills the menu; `show` false leaves it closed (the tests read it).
    void openContextMenu(bool show = true);
    void SetGmToAISlot();
    void ChangeTeam(QAction* action);
    void AddManagerSlot();
    void CloseDialogSlot();
    void okReactionSlot() override;

private:
    Table* m_pList = nullptr;
    CPersonnel* m_pSelected = nullptr;
    ContextMenu* m_pContextMenu = nullptr;
};

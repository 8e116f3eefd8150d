#pragma once

#include "ui/screens/finance/FinanceFrame.h"

#include <cstdint>

class HistoryEntry;
class PersonnelTable;
class QComboBox;
class QMenu;
class QTreeWidgetItem;

// PERSONNEL: who runs the club (owner, general manager, head coach), its staff
// money, its whole staff and the free staff who would fit its league. The
// active manager hires and releases scouts and assistant coaches (and lets his
// head coach go) from the lists' context menu, through the question dialog.
class TeamStaffScreen : public FinanceTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 26;
    static constexpr uint16_t kIdColumn = 13;

    // The page of the club it is opened for.
    TeamStaffScreen(QWidget* parent, ClubRef club);
    TeamStaffScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamStaffScreen() override;

    void SaveHistoryEntry() override;

    PersonnelTable* ClubStaffList() const { return m_pScoutTable; }
    PersonnelTable* AvailableStaffList() const { return m_pStaffTable; }
    // Fills the context menu for the staff member as the active manager sees
    // him; the menu is not shown. Its entries ask about him.
    QMenu* BuildContextMenu(int staffId);
    // The year the general manager's contract runs through; 0 for none left.
    static int ContractExpiryYear(int yearsLeft, const QDate& today, const QDate& seasonEnd);

signals:
    void openLabelLink(QString link);
    // A hire or release question about the staff member.
    void openQuestionDialog(int question, int staffId);
    void openStaffInfoScreen(int staffId);

public slots:
    void updateScreen() override;
    void OpenStaffSlot(QTreeWidgetItem* item, int button);
    void OpenScoutSlot(QTreeWidgetItem* item, int button);
    void openContextMenu();
    void HireCoach();
    void ReleaseCoach();
    void HireScout();
    void ReleaseScout();
    void HireAssistantCoach();
    void ReleaseAssistantCoach();
    void StaffTableContentSlot(int content);
    void ScoutTableContentSlot(int content);

private:
    void BuildPage();
    void FillLeaders();
    void FillList(PersonnelTable* list, const QList<class CPersonnel*>& staff, uint16_t content);
    // A row click of either list: its row is remembered; the left button opens
    // the profile, any other the context menu.
    void RowClicked(PersonnelTable* list, int& row, QTreeWidgetItem* item, int button);

    PersonnelTable* m_pScoutTable = nullptr;
    PersonnelTable* m_pStaffTable = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QMenu* m_pContextMenu = nullptr;
    uint16_t m_usScoutContent = 0;
    uint16_t m_usStaffContent = 0;
    uint16_t m_usIdColumn = kIdColumn;
    // The staff member the context menu was opened on.
    int m_iMenuStaffId = -1;
    int m_iScoutRow = 0;
    int m_iStaffRow = 0;
};

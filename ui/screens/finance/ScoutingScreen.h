#pragma once

#include "ui/screens/finance/FinanceFrame.h"

#include <cstdint>

class HistoryEntry;
class PersonnelTable;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// SCOUTING: the scouts of the active manager's own club with their current
// assignments. He gives a scout an assignment (the scouting-assignment
// dialog), clears one, lets the computer assign every idle scout, or clears
// them all. Any other club's page reads "NO INFO AVAILABLE".
class ScoutingScreen : public FinanceTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 28;
    static constexpr uint16_t kIdColumn = 9;

    // The page of the club it is opened for.
    ScoutingScreen(QWidget* parent, ClubRef club);
    ScoutingScreen(const HistoryEntry& entry, QWidget* parent);
    ~ScoutingScreen() override;

    void SaveHistoryEntry() override;

    int GetScoutId() const { return m_iScoutId; }
    PersonnelTable* ScoutList() const { return m_pScoutTable; }
    QPushButton* AssignButton() const { return m_pAssignButton; }
    QPushButton* ClearButton() const { return m_pClearButton; }
    // Fills the assignment menu; it is not shown.
    QMenu* BuildScoutContextMenu();

signals:
    void openAddScoutJobDialog(int scout);
    void openStaffInfoScreen(int staffId);

public slots:
    void OpenScoutSlot(QTreeWidgetItem* item, int button);
    void updateScreen() override;
    void AddNewJobSlot();
    void ClearJobSlot();
    void ReloadScoutScreenSlot();
    void OpenScoutContextMenu();
    void AssignScouts();
    void ClearScouts();

private:
    void BuildPage();
    // The page acts for the active manager on his own club only.
    bool IsOwnClub() const;

    int m_iScoutId = -1;
    PersonnelTable* m_pScoutTable = nullptr;
    class HeaderLabel* m_pNoInfo = nullptr;
    QPushButton* m_pAssignButton = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QMenu* m_pContextMenu = nullptr;
    uint16_t m_usIdColumn = kIdColumn;
};

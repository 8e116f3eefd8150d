#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/manager/ManagerScreenFrame.h"

class CPersonnel;
class CTeam;
class HistoryEntry;
class QMenu;
class QTreeWidgetItem;
class Table;

// The AVAILABLE JOBS page: the clubs whose general manager's job the manager
// may go for, with their league and the board's objective. A right click lets
// an unemployed manager apply, or in commissioner mode take the club over.
class JobOffersScreen : public ManagerTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 56;
    // The hidden cell of a row: the club's index.
    static constexpr int kTeamColumn = 5;

    explicit JobOffersScreen(QWidget* parent);
    JobOffersScreen(const HistoryEntry& entry, QWidget* parent);
    ~JobOffersScreen() override;

    void SaveHistoryEntry() override;

    // Whether the club's job is one for the manager: in commissioner mode any
    // active club of a fully managed league; otherwise an open job with an
    // owner in a fully managed league whose prestige his reputation reaches,
    // not the club he manages and (skipLastClub) not the club he left last.
    static bool IsJobListed(const CPersonnel& manager, const CTeam& team, bool skipLastClub);
    // The manager takes the club over: the club's manager and head coach go,
    // the club he leaves gets a computer manager, he signs for five years, and
    // the club's scouts look over the league under the shell's progress
    // dialog. False, and nothing done, while a take-over is already running.
    static bool TakeOverTeam(ManagerTabScreen& screen, CPersonnel& manager, CTeam& club);

    Table* JobsTable() const { return m_pTable; }
    QMenu* Menu() const { return m_pMenu; }
    // Tests look at the menu as it would be shown without running it.
    void SetMenuShown(bool shown) { m_bShowMenu = shown; }

signals:
    void openTeamHomeScreen(bool hist, ClubRef club = {});
    void showClub(ClubRef club);

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int button);
    void openContextMenu();
    void apply_slot();
    void take_over_slot();

private:
    void BuildLayout();

    Table* m_pTable = nullptr;
    QMenu* m_pMenu = nullptr;
    bool m_bShowMenu = true;
    // The club of the row last clicked, which the row's menu is for.
    int m_iClub = -1;
};

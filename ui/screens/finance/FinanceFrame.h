#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

class CPersonnel;
class CTeam;
class QTreeWidgetItem;

// The six pages of a club's office (finances, salary obligations, possible
// free agents, scouting, personnel, transactions) share one frame: the tab row
// naming all six, the sub bar under it and the bottom bar. Every page shows
// the club it is opened for, and a page brought back from the history puts
// its club in view again, so moving from tab to tab keeps the club.
class FinanceTabScreen : public ScreenBase
{
    Q_OBJECT
public:
    enum Tab
    {
        TabFinances,
        TabSalaryObligations,
        TabPossibleFreeAgents,
        TabScouting,
        TabPersonnel,
        TabTransactions,
        TabCount
    };

    using Ref = ClubRef;

    FinanceTabScreen(QWidget* parent, int screenType, ClubRef club);

    int GetTeamId() const { return m_iTeamId; }
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }
    // The tab buttons left to right (object names "tab_first" and, for the
    // page's own, "tab_first_selected").
    static const char* TabText(Tab tab);
    static int TabWidth(Tab tab);

signals:
    void openFinanceScreen(bool hist);
    void openSalaryObligationsScreen(bool hist);
    void openPossibleFreeAgentsScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openTeamStaffScreen(bool hist);
    void openTeamTransactionsScreen(bool hist);
    void openPlayerInfoScreen(PlayerRef player);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void BackSlotClicked();
    void NextSlotClicked();

protected:
    // The screen's rectangle and object name, the tab row with the page's own
    // tab selected and disabled, the sub bar and the bottom bar.
    void BuildFrame(Tab selected);
    // The start of every refresh: the top bar hears of the page's club
    // (tellTopBar) and the bars take its colours. Null when the page names no
    // club: it then shows nothing.
    CTeam* StartRefresh(bool tellTopBar);

    // The human manager who plays now; null when none is chosen.
    static CPersonnel* ActiveManager();
    // The staff member a list row names in its id column; -1 for a row that
    // names none.
    static int StaffIdOfRow(const QTreeWidgetItem* item, int column);

    int m_iTeamId;
    CTeam* m_pTeam = nullptr;
};

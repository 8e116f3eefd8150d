#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/TradeOfferRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <cstdint>

class CPersonnel;
class CPlayer;
class CTeam;
class HistoryEntry;
class PlayerTable;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
namespace PlayerChoices
{
enum class Kind;
}

// LEAGUE STATS: the statistics of the shown league in five views: the skater
// and the goalie leader boards (twelve categories each, the leader with his
// picture above the following places), the player statistics in four column
// sets and either season split, the team statistics in two column sets and
// the teams' attendance. A right click on a player opens the manager's player
// menu: scouting, training, position, role, trade block, captaincy, contract,
// trade or transfer offers and the shortlist.
//
// Sources: LeagueStatsScreen (page, state, history, slots),
// LeagueStatsScreen_Boards (the leader boards), LeagueStatsScreen_Tables (the
// three table views), LeagueStatsScreen_Menu (the player menu).
class LeagueStatsScreen : public LeagueTabScreen, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 47;
    enum View : uint16_t
    {
        ViewSkaterLeaders = 0,
        ViewTeamStats = 1,
        ViewPlayerStats = 2,
        ViewGoalieLeaders = 3,
        ViewAttendance = 4,
    };
    // The boxes of the leader grid: five columns, numbered row by row in
    // sixes, so the third row holds only 13 and 14.
    static constexpr int kBoxes[12] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14};
    // Team rows carry the team's index here, beyond the visible columns.
    static constexpr int kTeamIdColumn = 24;
    // Box tables carry the player's index here.
    static constexpr int kBoxIdColumn = 4;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    LeagueStatsScreen(QWidget* parent, LeagueRef league);
    LeagueStatsScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueStatsScreen() override;

    void SaveHistoryEntry() override;

    // The player menu for the selected player, filled and not shown; empty
    // when the active manager has no club.
    QMenu* BuildContextMenu();

    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    uint16_t GetView() const { return m_iView; }
    uint16_t GetTeamScope() const { return m_iTeamScope; }
    uint16_t GetPlayerStatsSet() const { return m_iPlayerStatsSet; }
    uint16_t GetTeamStatsSet() const { return m_iTeamStatsSet; }
    uint16_t GetSplit() const { return m_iSplit; }
    uint16_t GetIdColumn() const { return m_iIdColumn; }
    Table* TeamTable() const { return m_pTeamTable; }
    PlayerTable* PlayerList() const { return m_pPlayerTable; }
    // The list of box n (1 to 14 as numbered above); null for a number
    // without a box.
    Table* BoxTable(int box) const;
    QComboBox* ContentChoice() const { return m_pContentChoice; }
    QComboBox* ScopeChoice() const { return m_pScopeChoice; }
    QComboBox* TeamSetChoice() const { return m_pTeamSetChoice; }
    QComboBox* SplitChoice() const { return m_pSplitChoice; }
    QPushButton* FilterButton() const { return m_pFilter; }
    QPushButton* SubTab(int view) const { return view >= 0 && view < 5 ? m_apSubTabs[view] : nullptr; }

signals:
    void openLeagueInfoScreen(bool hist);
    void openLeagueZevScreen(bool hist);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void openRosterLimitDialog(int answer, int team, int player);
    void openPlayerInfoScreen(PlayerRef player);
    void openTeamHomeScreen(bool hist);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openFilterDialog();
    void openContractOfferScreen(int playerId);

public slots:
    void updateScreen() override;
    void TableContentSlot(int iNumber);
    void TeamTableContentSlot(int iNumber);
    void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlot(int player);
    void SetPlayerStats();
    void SetPlayerLeader();
    void SetGoalieLeader();
    void SetTeamStats();
    void SetTeamAttendance();
    void TableSplitSlot(int number);
    void openContextMenu();
    void AssignPrimaryTraining(QAction* action);
    void ChangePos(QAction* action);
    void AssignRole(QAction* action);
    void openTradeOfferSlot();
    void openTransferSlot();
    void RemoveFromTradeList();
    void PlaceOnTradeList();
    void AppointCaptainSlot();
    void AppointAssistantOneSlot();
    void AppointAssistantTwoSlot();
    void addToShortListSlot();
    void removeFromShortListSlot();
    void AssignScout(QAction* action);

private:
    void BuildLayout();
    void BuildLeaderBox(int box);
    void SetView(uint16_t view);
    // Shows the widgets of the current view, hides the others, marks its sub-tab.
    void ShowViewWidgets();
    void FillLeaderBoards(bool goalies);
    void FillTeamStats();
    void FillPlayerStats();
    void FillAttendance();
    // The listed teams: the league's active teams, of the chosen conference.
    QList<CTeam*> ListedTeams() const;
    // Refills the team scope choice with the league and its conferences.
    void FillScopeChoice();
    void SendAttention(const QString& text);
    void Appoint(PlayerChoices::Kind letter);

    uint16_t m_iLeague;
    uint16_t m_iView = ViewSkaterLeaders;
    uint16_t m_iTeamScope = 0;
    uint16_t m_iPlayerStatsSet = 0;
    uint16_t m_iTeamStatsSet = 0;
    uint16_t m_iSplit = 1;
    uint16_t m_iIdColumn = 2;

    Table* m_apBoxTables[12] = {};
    Table* m_pTeamTable = nullptr;
    PlayerTable* m_pPlayerTable = nullptr;
    QMenu* m_pContextMenu = nullptr;
    QWidget* m_pBar = nullptr;
    QComboBox* m_pContentChoice = nullptr;
    QComboBox* m_pScopeChoice = nullptr;
    QComboBox* m_pTeamSetChoice = nullptr;
    QComboBox* m_pSplitChoice = nullptr;
    QPushButton* m_pFilter = nullptr;
    QPushButton* m_apSubTabs[5] = {};
};

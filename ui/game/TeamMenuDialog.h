#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/TradeOfferRef.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The team menu: a chooser of the club among the active clubs of the league
// in view, and three columns of the club's screens. Trading, the
// trading block and the free-agent centre are open as the league's rules and
// the acting manager allow. A pop-up of the menu host (ComplexMenuDialog);
// its entries only emit signals.
class TeamMenuDialog : public QWidget
{
    Q_OBJECT
public:
    // The menu on the club and among the clubs of the league given (those in
    // view when the top bar opens it).
    TeamMenuDialog(QWidget* parent, ClubRef club, LeagueRef league);

    QComboBox* Chooser() const;
    // The club whose pages the menu opens: the club in view when it opened,
    // then the one chosen; a club out of play gives way to the first active.
    ClubRef Club() const { return {m_iClub}; }
    QPushButton* TradePlayersEntry() const { return m_pTradePlayers; }
    QPushButton* TradingBlockEntry() const { return m_pTradingBlock; }
    QPushButton* FreeAgentsEntry() const { return m_pFreeAgents; }
    QPushButton* EditTeamEntry() const { return m_pEditTeam; }

signals:
    void ReloadUpperArea();
    void openRosterScreen(bool hist = false, int roster = -1, ClubRef club = {});
    // The club chosen comes into view.
    void showClub(ClubRef club);
    void openLineupScreen(bool hist = false, ClubRef club = {});
    void openTrainingScreen(bool hist = false, ClubRef club = {});
    void openScoutingScreen(bool hist = false, ClubRef club = {});
    void openTacticScreen(bool hist = false, ClubRef club = {});
    void openFinanceScreen(bool hist = false, ClubRef club = {});
    void openTeamStaffScreen(bool hist = false, ClubRef club = {});
    void openTeamNewsScreen(bool hist = false, ClubRef club = {});
    void openTeamHomeScreen(bool hist = false, ClubRef club = {});
    void openTradeOfferScreen(TradeOfferRef offer);
    void openSalaryObligationsScreen(bool hist = false, ClubRef club = {});
    void openTeamScheduleScreen(bool hist = false, ClubRef club = {});
    void openPossibleFreeAgentsScreen(bool hist = false, ClubRef club = {});
    void openUnsignedDrafteesScreen(bool hist = false, ClubRef club = {});
    void openTransferCenterScreen(bool hist = false);
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void closeComplexMenu();
    void updateMainScreen();
    void updateUpperAreaButtons();
    void openTeamTransactionsScreen(bool hist = false, ClubRef club = {});
    void openTeamEditScreen(bool hist = false, ClubRef club = {});
    void openHistoryTeamScreen(bool hist = false, LeagueClubRef at = {});

public slots:
    void createDialog();
    void selectTeam(int iNumber);
    void openRosterSlot();
    void openFreeAgentsSlot();
    void openInjuryListSlot();
    void openWaiverSlot();
    void openTradeListSlot();
    void openTradePlayersSlot();
    void updateDialog();
    void openLineupSlot();
    void openScoutingSlot();
    void openTacticSlot();
    void openTrainingSlot();
    void openFinanceSlot();
    void openTeamStaffSlot();
    void openTeamNewsSlot();
    void openTeamHomeSlot();
    void openSalaryObligationsSlot();
    void openTeamScheduleSlot();
    void openPossibleFreeAgentsSlot();
    void openUnsignedDrafteesSlot();
    void openTeamTransactionsSlot();
    void openTeamEditSlot();
    void openHistoryTeamSlot();

private:
    void Leave();

    QPushButton* m_pTradePlayers = nullptr;
    QPushButton* m_pTradingBlock = nullptr;
    QPushButton* m_pFreeAgents = nullptr;
    QPushButton* m_pEditTeam = nullptr;
    int m_iClub = -1;
    // The league whose clubs the chooser lists.
    int m_iLeague = -1;
};

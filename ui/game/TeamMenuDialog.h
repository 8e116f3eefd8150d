#pragma once

#include "ui/screens/TradeOfferRef.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The team menu: a chooser of the selected club among the active clubs of the
// selected league, and three columns of the club's screens. Trading, the
// trading block and the free-agent centre are open as the league's rules and
// the acting manager allow. A pop-up of the menu host (ComplexMenuDialog);
// its entries only emit signals.
class TeamMenuDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TeamMenuDialog(QWidget* parent);

    QComboBox* Chooser() const;
    QPushButton* TradePlayersEntry() const { return m_pTradePlayers; }
    QPushButton* TradingBlockEntry() const { return m_pTradingBlock; }
    QPushButton* FreeAgentsEntry() const { return m_pFreeAgents; }
    QPushButton* EditTeamEntry() const { return m_pEditTeam; }

signals:
    void ReloadUpperArea();
    void openRosterScreen(bool hist = false, int roster = -1);
    void openLineupScreen(bool hist = false);
    void openTrainingScreen(bool hist = false);
    void openScoutingScreen(bool hist = false);
    void openTacticScreen(bool hist = false);
    void openFinanceScreen(bool hist = false);
    void openTeamStaffScreen(bool hist = false);
    void openTeamNewsScreen(bool hist = false);
    void openTeamHomeScreen(bool hist = false);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openSalaryObligationsScreen(bool hist = false);
    void openTeamScheduleScreen(bool hist = false);
    void openPossibleFreeAgentsScreen(bool hist = false);
    void openUnsignedDrafteesScreen(bool hist = false);
    void openTransferCenterScreen(bool hist = false);
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void closeComplexMenu();
    void updateMainScreen();
    void updateUpperAreaButtons();
    void openTeamTransactionsScreen(bool hist = false);
    void openTeamEditScreen(bool hist = false);
    void openHistoryTeamScreen(bool hist = false);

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
    QPushButton* m_pTradePlayers = nullptr;
    QPushButton* m_pTradingBlock = nullptr;
    QPushButton* m_pFreeAgents = nullptr;
    QPushButton* m_pEditTeam = nullptr;
};

#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/TradeOfferRef.h"

#include <QWidget>

// The host of the top bar's pop-up menus: a clear layer over the whole window
// with the pop-up of its kind (0 league, 1 team, 2 game, 3 manager, 4 play
// menu) as its child. It forwards the pop-up's signals under the same names
// to the screen manager and the top bar, and closes on a left click beside
// the pop-up, on Escape, or when an entry leaves the menu. A click beside the
// pop-up on another menu's button of the top bar opens that menu at once, as
// a menu bar does.
class ComplexMenuDialog : public QWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        LeagueMenu = 0,
        TeamMenu = 1,
        GameMenu = 2,
        ManagerMenu = 3,
        PlayMenu = 4,
    };

    // The menu of the kind; the league and the team menus open on the club
    // and the league given (those the top bar has in view).
    ComplexMenuDialog(QWidget* parent, int menu, ClubRef club, LeagueRef league);

    // The property that marks a top-bar button opening a menu, with its kind.
    static constexpr const char* kOpensMenu = "opens_complex_menu";

    // The pop-up; null for a kind outside 0..4.
    QWidget* Popup() const { return m_pPopup; }

signals:
    void ReloadUpperArea();
    void showClub(ClubRef club);
    void showLeague(LeagueRef league);
    void openLeagueInfoScreen(bool hist, LeagueRef league = kLeagueInView);
    void openLeagueSettingsScreen(bool hist, LeagueRef league = kLeagueInView);
    void openLeagueHomeScreen(bool hist, LeagueRef league = kLeagueInView);
    void openStandingsScreen(bool hist, LeagueRef league = kLeagueInView);
    void openNextSeasonScreen(bool hist);
    void openScheduleScreen(bool hist, LeagueRef league = kLeagueInView);
    void openDraftScreen(DraftRef draft);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void openLeagueRosterScreen(bool hist, int roster, LeagueRef league = kLeagueInView);
    void openLineupScreen(bool hist, ClubRef club = {});
    void openTrainingScreen(bool hist, ClubRef club = {});
    void openScoutingScreen(bool hist, ClubRef club = {});
    void openTacticScreen(bool hist, ClubRef club = {});
    void openNewsScreen(bool hist);
    void openManagerNewsScreen(bool hist, int messageId);
    void openLeagueNewsScreen(bool hist, LeagueRef league = kLeagueInView);
    void openLeagueZevScreen(bool hist, LeagueRef league = kLeagueInView);
    void openLeagueStatsScreen(bool hist, LeagueRef league = kLeagueInView);
    void openLeagueEventsScreen(bool hist, LeagueRef league = kLeagueInView);
    void openTeamNewsScreen(bool hist, ClubRef club = {});
    void openFinanceScreen(bool hist, ClubRef club = {});
    void openTeamStaffScreen(bool hist, ClubRef club = {});
    void openTeamHomeScreen(bool hist, ClubRef club = {});
    void openTeamScheduleScreen(bool hist, ClubRef club = {});
    void openSalaryObligationsScreen(bool hist, ClubRef club = {});
    void openPossibleFreeAgentsScreen(bool hist, ClubRef club = {});
    void openUnsignedDrafteesScreen(bool hist, ClubRef club = {});
    void openTradeOfferScreen(TradeOfferRef offer);
    void openDraftLogScreen(DraftRef draft);
    void openWorldScreen(bool hist);
    void openHofScreen(bool hist);
    void openHomeScreen(bool hist);
    void openTransferCenterScreen(bool hist);
    void openTransferSummaryScreen(bool hist);
    void openManagerOptionsScreen(bool hist);
    void openSimToDateDialog();
    void openProgressDialog(int max);
    void progressWorld(int type);
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateUpperAreaButtons();
    void openCloseGameDialog();
    void closeProgressDialog();
    void updateMainScreen();
    void openJobOffersScreen(bool hist);
    void openGmRankingsScreen(bool hist);
    void openQuestionDialog(int question);
    void openTeamTransactionsScreen(bool hist, ClubRef club = {});
    void openGameSettingsScreen(bool hist);
    void openTeamEditScreen(bool hist, ClubRef club = {});
    void openLeagueEditScreen(bool hist, LeagueRef league = kLeagueInView);
    void openSaveQuickstartDialog();
    void openSaveAsDialog();
    void openCreateTeamFileDialog();
    void openSelectGmDialog(bool start);
    void openAddRemoveGmDialog();
    void openHistoryLeagueScreen(bool hist, LeagueRef league = kLeagueInView);
    void openHistoryTeamScreen(bool hist, LeagueClubRef at = {});
    void openMilestoneWatchScreen(bool hist, LeagueRef league = kLeagueInView);
    void openProtectPlayersScreen(bool hist);
    void openRemovePlayersScreen(bool hist);
    void updateSimMenu();
    void openGameScreen();
    void openGamePreviewScreen();
    void openBoardConfidenceScreen(bool hist);
    void openStartScreenFromGame();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void closeSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The menu takes the keys while it is open: Escape closes it.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Takes the keys back unless a dialog over the menu holds them.
    void ReclaimFocus();

    QWidget* m_pPopup = nullptr;
    int m_iKind = -1;
};

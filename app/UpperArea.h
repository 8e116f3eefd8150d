#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/GameRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/TradeOfferRef.h"

#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>

class Calendar;
class CPersonnel;
struct MorningStop;
class Navigation;
class QLabel;
class QLineEdit;
class QPushButton;
class StandartLabelClickCalendar;

// The top bar above every screen of an open game: what the current screen is
// about, the loaded game, the active manager's league, club and standing,
// today's date and the calendar strip, the menu buttons and the back and next
// buttons of the navigation history. It is made once at start-up and stays
// hidden until a game's first screen is built. It is the face of the run of
// simulated days (DayRunner), carries out the run's daily club checks
// (UpperArea_ClubChecks.cpp) and steps back and forth through the history
// (UpperArea_History.cpp).
class UpperArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 154;

    // Back and next step through `navigation` (none: the buttons stay disabled).
    explicit UpperArea(QWidget* parent, Navigation* navigation = nullptr);

    Calendar* GetCalendar() const { return m_pCalendar; }
    QPushButton* BackButton() const { return m_pBackButton; }
    QPushButton* NextButton() const { return m_pNextButton; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    QLabel* GameLabel() const { return m_pGameLabel; }
    bool IsRunning() const { return m_bRunning; }
    // A run of several days starts or ends: while it runs the buttons stay
    // disabled, whatever the screens ask.
    void SetRunning(bool running) { m_bRunning = running; }

    // The day a test stands in for the run (DayRunner::SetDaySimulation).
    static void SetDaySimulation(std::function<void()> simulate);

    // What one pass of a run has found so far: stop after this pass, and
    // whether a check stopped it with a message or a screen.
    struct RunPass
    {
        bool stop = false;
        bool handled = false;
    };
    // The chain of daily club checks for one human manager (the first check
    // whose condition holds is carried out). active: he is the manager of the run.
    void RunClubChecks(CPersonnel* manager, bool active, RunPass& pass);
    // A stop of the morning checks: its screen on its club and record, then its message.
    void ShowMorningStop(const MorningStop& stop);

    // The game's name as the bar shows it: at most 18 characters, then "...".
    static QString ShortGameName(const QString& name);

    struct Info
    {
        int nation = -1;
        int league = -1;
        int team = -1;
        int player = -1;
        int personal = -1;
        int gameMenu = -1;
        bool retired = false;
        bool zev = false;
        bool operator==(const Info&) const = default;
    };
    const Info& GetInfo() const { return m_Info; }
    // How often the bar has given a label or button another look (a style
    // sheet other than the one it had, another tint of the strip): each sets
    // fonts and polishes anew, so a run of days must not do it at every step.
    int Restyles() const { return m_iRestyles; }
    // How often a run of days has had the bar show its texts anew.
    int RunRefreshes() const { return m_iRunRefreshes; }

signals:
    // The history's place moved: the screen manager opens its entry's screen.
    void OpenHistoryScreen();
    // Closes the window's open dialog: a play menu that Finish Today left open
    // goes when the day's stop takes the manager to another page.
    void closeDialog();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    // A link of the bar (the labels, the info lines, the calendar strip) was clicked.
    void openLabelLink(QString link);
    void openComplexMenuDialog(int menu);
    void openSearchScreen(bool hist);

    // --- The run of days ---
    void openSimScreen();
    void openTransferCenterScreen(bool hist, bool start_sim);
    void openRosterLimitDialog(int answer, int team, int player);
    void openExpandLeagueDialog(int league);
    void updateMainScreen();
    void updateSimMenu();

    // --- The screens the run and the history steps open ---
    void openHomeScreen(bool hist);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void openTacticScreen(bool hist);
    void openGameTacticScreen(bool hist);
    void openFinanceScreen(bool hist);
    void openLineupScreen(bool hist);
    void openStandingsScreen(bool hist);
    void openScheduleScreen(bool hist);
    void openManagerNewsScreen(bool hist, int message);
    void openPlayerInfoScreen(PlayerRef player);
    void openPlayerSeasonstatsScreen(PlayerRef player);
    void openPlayerCareerstatsScreen(PlayerRef player);
    void openPlayerScoutingScreen(PlayerRef player);
    void openPlayerRatingsScreen(PlayerRef player);
    void openPlayerContractScreen(PlayerRef player);
    void openPlayerEditScreen(PlayerRef player);
    void openPlayerHistoryScreen(PlayerRef player);
    void openPersonalEditScreen(int staffId);
    void openLeagueEditScreen(bool hist);
    void openTeamEditScreen(bool hist);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openTeamStaffScreen(bool hist);
    void openTrainingScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openDraftScreen(DraftRef draft);
    void openStaffInfoScreen(int staffId);
    void openManagerOptionsScreen(bool hist);
    void openContractOfferScreen(int playerId);
    void openLeagueNewsScreen(bool hist);
    void openLeagueZevScreen(bool hist);
    void openTeamNewsScreen(bool hist);
    void openLeagueRosterScreen(bool hist, int roster);
    void openProtectPlayersScreen(bool hist);
    void openRemovePlayersScreen(bool hist);
    void openLeagueHomeScreen(bool hist);
    void openTeamHomeScreen(bool hist);
    void openSalaryObligationsScreen(bool hist);
    void openTeamScheduleScreen(bool hist);
    void openPossibleFreeAgentsScreen(bool hist);
    void openLeagueEventsScreen(bool hist);
    void openLeagueStatsScreen(bool hist);
    void openUnsignedDrafteesScreen(bool hist);
    void openDraftLogScreen(DraftRef draft);
    void openBoxscoreScreen(GameRef game);
    void openLeagueSettingsScreen(bool hist);
    void openWorldScreen(bool hist);
    void openTransferSummaryScreen(bool hist);
    void openJobOffersScreen(bool hist);
    void openApplyForJobScreen(bool hist);
    void openTeamTransactionsScreen(bool hist);
    void openGameSettingsScreen(bool hist);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryStaffScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openMilestoneWatchScreen(bool hist);
    void openHofScreen(bool hist);
    void openBoardConfidenceScreen(bool hist);
    void openGameStatsScreen(bool hist);

public slots:
    // A game has been created: the bar takes the active manager's club and its
    // league as the selection. Always true.
    bool SetUpperArea(uint16_t screen, int id);
    // Refreshes the buttons and the calendar labels.
    void UpdateUpperArea();
    // The information lines for one thing; -1 for a value not given.
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal, int gameMenu = -1,
                             bool retired = false, bool zev = false);
    // One step back or forth through the navigation history.
    void BackSlot();
    void NextSlot();
    // Back and next follow the history once the screen left is stored.
    void EntryStored();
    void openSearchScreen();
    // The bar's search box: the active players whose names hold its text (at
    // least two characters) become the search page's list, which then opens.
    void SearchPlayerSlot();
    void DisableButtons();
    void EnableButtons();
    void OpenLeagueMenu();
    void OpenTeamMenu();
    void OpenGameMenu();
    void OpenManagerMenu();
    void OpenSimMenu();

protected:
    // Escape asks a running simulation to stop after the day in progress.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks for the screen of the history entry reached.
    void OpenHistoryEntry();
    // The button state that follows the history's flags.
    void UpdateHistoryButtons();
    // What the bar shows during a run of days, beside the information lines:
    // nothing else changes while the run holds the window.
    struct Shown
    {
        Info info;
        QDate today;
        int team = -1;
        int league = -1;
        bool colours = false;
        int manager = -1;
        int club = -1;
        int games = -1;
        int points = -1;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownNow(const Info& info) const;
    // The buttons, the labels of the strip and the calendar.
    void RefreshTexts();
    // The sheets a refresh ends with, by widget.
    using Sheets = QHash<QWidget*, QString>;
    void CalendarSheets(Sheets& sheets, const QString& sheet) const;
    void CalendarSubSheets(Sheets& sheets, const QString& sheet) const;
    void SetSheet(QWidget* widget, const QString& sheet);
    void SetCalendarTint(const QColor& colour);
    // The strip's ground at row y as the player sees it, its tint included.
    QColor CalendarGround(int y) const;

    Info m_Info;
    Shown m_LastShown;
    int m_iRestyles = 0;
    int m_iRunRefreshes = 0;
    Navigation* m_pNavigation = nullptr;
    // A run of several days is in progress: the buttons stay disabled.
    bool m_bRunning = false;
    Calendar* m_pCalendar = nullptr; // a child of the bar
    QLabel* m_pMenuStrip = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pHomeButton = nullptr;
    QPushButton* m_pSearchButton = nullptr;
    QLineEdit* m_pSearchBox = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pTeamButton = nullptr;
    QPushButton* m_pLeagueButton = nullptr;
    QPushButton* m_pManagerButton = nullptr;
    QPushButton* m_pGameButton = nullptr;
    QLabel* m_pBigPicture = nullptr;
    QLabel* m_pBadge = nullptr;
    QLabel* m_pPortrait = nullptr;
    QLabel* m_pCalendarBackground = nullptr;
    QLabel* m_pGameLabel = nullptr;
    StandartLabelClickCalendar* m_pLeagueLabel = nullptr;
    QLabel* m_pDateLabel = nullptr;
    StandartLabelClickCalendar* m_pClubLabel = nullptr;
    StandartLabelClickCalendar* m_pStandingLabel = nullptr;
    StandartLabelClickCalendar* m_pInfoHeadline = nullptr;
    StandartLabelClickCalendar* m_pInfoSubline = nullptr;
};

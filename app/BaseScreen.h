#pragma once

#include "app/Navigation.h"
#include "app/ScreenId.h"
#include "app/SimPagePace.h"
#include "core/world/WorldChange.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/GameRef.h"
#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/TradeOfferRef.h"
#include "ui/widgets/DragText.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class CSim;
class DayRunner;
class QLabel;
class ScreenBase;
class UpperArea;

// The screen manager: the main window's central widget. It shows one screen at
// a time, hosts the dialogs and receives every request to open one. Its
// construction prepares everything the program needs before the first screen:
// the hints, the folder table with a first start's installation, the list of
// saved games, the default pictures, the skin's button styles and the top bar;
// it ends with the start screen shown.
//
// Every screen is opened by a slot named after it. A screen class is known to
// the manager through its row in the screen table (BaseScreen_Screens.cpp):
// how to build it fresh and how to restore it from the history. A slot whose
// screen has no row writes a line to the log and leaves the shown screen.
// A screen's or dialog's signals reach the manager's slots and signals of
// the same names, or the top bar's slots, by the routes of app/ScreenRoutes.h.
class BaseScreen : public QWidget
{
    Q_OBJECT
public:
    // What the top bar's information line shows after a screen switch.
    enum class TopBar
    {
        None,
        Club,
        League,
        Player,
        Manager,
        Staff,
        ManagersClub,
        GameMenu,
        NewsNetwork,
    };

    // Screen type ids that the manager itself names.
    enum ScreenType
    {
        kHomeScreen = 0,
        kRosterScreen = 1,
        kGameTacticsScreen = 3,
        kLineupScreen = 5,
        kStandingsScreen = 7,
        kPlayerInfoScreen = 11,
        kGameReportScreen = 24,
        kGamePreviewScreen = 25,
        kTeamStaffScreen = 26,
        kDraftScreen = 30,
        kStaffInfoScreen = 31,
        kLeagueHomeScreen = 41,
        kTeamHomeScreen = 42,
        kBoxscoreScreen = 50,
        kSimScreen = 51,
        kTransferCenterScreen = 54,
        kGameScreen = 60,
        kGameStatsScreen = 69,
        kCreditsScreen = 70,
        // Keys of the screen table for the live game's screens that share a
        // type id or have none (the in-game lineup, the post-game popups).
        kGameLineupKey = 1005,
        kGameFinalKey = 1100,
        kGameReportGamestatsKey = 1101,
        kGameReportPlayerstatsKey = 1102,
        kGameReportPbPKey = 1103,
        kTeamInfoKey = 1104,
    };

    // How a screen class is built: fresh (with the slot's extra argument) and,
    // for screens kept in the history, from an entry.
    struct ScreenFactory
    {
        std::function<QWidget*(BaseScreen* parent, const QVariant& argument)> make;
        std::function<QWidget*(const HistoryEntry& entry, BaseScreen* parent)> restore;
    };
    // Adds or replaces a row of the screen table (a test may stand in a screen
    // of its own); an empty factory removes the row.
    static void SetScreenFactory(int key, const ScreenFactory& factory);
    // Every row back as the program has it, stand-ins gone.
    static void ResetScreenTable();

    explicit BaseScreen(QWidget* parent);
    ~BaseScreen() override;

    // Shows or hides the top bar and gives the screens the area below it.
    void SetUpperAreaVisible(bool visible);
    // The screen area below the top bar, before a screen is built.
    void UpdateScreenArea();

    UpperArea* GetUpperArea() const { return m_pUpperArea; }
    // The way back and forward through the screens the manager left.
    Navigation& GetNavigation() { return m_Navigation; }
    // The run of simulated days, made with the top bar.
    DayRunner* GetDayRunner() const { return m_pDayRunner; }
    // The clock that paces a run's page (a test may make every step a frame).
    void SetSimPageClock(SimPagePace::Clock clock) { m_SimPace = SimPagePace(std::move(clock)); }
    QWidget* CurrentScreen() const { return m_pCurrentScreen; }
    // The type id of the shown screen; -1 for the start screen or none.
    int CurrentScreenType() const;
    // The record the shown screen was opened for (ScreenBase::ShownRecord);
    // -1 for none.
    int CurrentScreenRecord() const;
    QWidget* GameScreen() const { return m_pGameScreen; }
    QWidget* CurrentDialog() const { return m_pCurrentDialog; }
    ProgressDialog* GetProgressDialog() const { return m_pProgressDialog; }

    // Only the microblog service's own secure pages open in the browser.
    static bool IsMicroblogAddress(const QUrl& url);

signals:
    void ReloadUpperArea();
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateUpperAreaButtons();
    void BackSlotClicked();
    void NextSlotClicked();
    void ReloadStartScreen();
    void ReloadRosterScreen();
    void ReloadTeamStaffScreen();
    void ReloadNewsScreen();
    void finalizeDraftPick();
    void finalizeDraftProtection();
    void colorSelected(QColor color);
    void startModernGame(QString name, QString folder, USHORT id);
    void simToEnd();
    void deleteSavedGame();
    void skipSelectDb();
    void importDb();
    // A one-day run has ended: an open play menu follows the new day.
    void updateSimMenu();
    // A roster view asked for while its roster screen is shown.
    void updateActiveScreen(int view);
    // The play menu or the sim-to-date dialog asks for a run of days.
    void progressWorld(int type);

public slots:
    // Opens the screen of the history's current entry, restored as it was
    // left (the bar's back and next steps ask for it after moving the place).
    // An entry no screen can be rebuilt from keeps the shown screen and the
    // place.
    void OpenHistoryScreen();
    // --- Screen switching ---
    void openStartScreen();
    void openCreditsScreen();
    void openHomeScreen(bool hist = false);
    // A club's page opens for the club given, or for the club in view.
    void openRosterScreen(bool hist = false, int roster = -1, ClubRef club = {});
    void openTacticScreen(bool hist = false, ClubRef club = {});
    void openFinanceScreen(bool hist = false, ClubRef club = {});
    void openLineupScreen(bool hist = false, ClubRef club = {});
    void openStandingsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openScheduleScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openManagerNewsScreen(bool hist = false, int messageId = -1);
    // The player pages open for the player they show.
    void openPlayerInfoScreen(PlayerRef player, bool hist = false);
    void openPlayerSeasonstatsScreen(PlayerRef player, bool hist = false);
    void openPlayerCareerstatsScreen(PlayerRef player, bool hist = false);
    void openPlayerScoutingScreen(PlayerRef player, bool hist = false);
    void openPlayerRatingsScreen(PlayerRef player, bool hist = false);
    void openPlayerContractScreen(PlayerRef player, bool hist = false);
    void openPlayerEditScreen(PlayerRef player, bool hist = false);
    void openPlayerHistoryScreen(PlayerRef player, bool hist = false);
    // The staff pages open for the staff member they show.
    void openPersonalEditScreen(int staffId = -1, bool hist = false);
    void openLeagueEditScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openTeamEditScreen(bool hist = false, ClubRef club = {});
    void openTradeOfferScreen(TradeOfferRef offer = {}, bool hist = false);
    void openSearchScreen(bool hist = false);
    void openTeamStaffScreen(bool hist = false, ClubRef club = {});
    void openTrainingScreen(bool hist = false, ClubRef club = {});
    void openScoutingScreen(bool hist = false, ClubRef club = {});
    void openLeagueInfoScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openDraftScreen(DraftRef draft = {}, bool hist = false);
    void openStaffInfoScreen(int staffId = -1, bool hist = false);
    void openNextSeasonScreen(bool hist = false);
    void openManagerOptionsScreen(bool hist = false);
    void openContractOfferScreen(int playerId, bool hist = false);
    void openLeagueNewsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueZevScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openTeamNewsScreen(bool hist = false, ClubRef club = {});
    void openLeagueRosterScreen(bool hist = false, int roster = -1, LeagueRef league = kLeagueInView);
    void openProtectPlayersScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openRemovePlayersScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueHomeScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openTeamHomeScreen(bool hist = false, ClubRef club = {});
    void openSalaryObligationsScreen(bool hist = false, ClubRef club = {});
    void openTeamScheduleScreen(bool hist = false, ClubRef club = {});
    void openPossibleFreeAgentsScreen(bool hist = false, ClubRef club = {});
    void openLeagueEventsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openLeagueStatsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openUnsignedDrafteesScreen(bool hist = false, ClubRef club = {});
    void openDraftLogScreen(DraftRef draft = {}, bool hist = false);
    // The box score of the game (none: the game played live).
    void openBoxscoreScreen(GameRef game = {}, bool hist = false);
    void openLeagueSettingsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openWorldScreen(bool hist = false);
    void openTransferSummaryScreen(bool hist = false);
    void openJobOffersScreen(bool hist = false);
    void openApplyForJobScreen(bool hist = false, ClubRef club = {});
    void openTeamTransactionsScreen(bool hist = false, ClubRef club = {});
    void openGameSettingsScreen(bool hist = false);
    void openHistoryPlayerScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openHistoryStaffScreen(bool hist = false, LeagueRef league = kLeagueInView);
    // The league's club history; with a club, that club's seasons.
    void openHistoryTeamScreen(bool hist = false, LeagueClubRef at = {});
    void openHistoryLeagueScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openHistoryLeaderboardsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openHistoryAwardsScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openMilestoneWatchScreen(bool hist = false, LeagueRef league = kLeagueInView);
    void openHofScreen(bool hist = false);
    void openBoardConfidenceScreen(bool hist = false);
    void openTransferCenterScreen(bool hist = false, bool start_sim = false);
    void openSimScreen();
    void updateSimScreen(QString step, int league, bool standings, bool start = false);
    void openTeamInfoScreen();
    void updateMainScreen();

    // --- The live game ---
    void openGamePreviewScreen();
    void openGameScreen();
    void openGameLineupScreen();
    void openGameTacticScreen();
    void openGameStatsScreen();
    // The pages after a game, of the game given (none: the game played live).
    void openGameReportScreen(GameRef game = {});
    void openGameFinalScreen(GameRef game = {});
    void openGameReportGamestatsScreen(GameRef game = {});
    void openGameReportPlayerstatsScreen(GameRef game = {});
    void openGameReportPbPScreen(GameRef game = {});
    // END GAME: back to the home page, with the final result of a league game over it.
    void finishMatch();
    void openStartScreenFromGame();
    void createGame();
    void closeGameScreen();
    void closeStartScreenFromGamme();

    // --- A saved game ---
    void loadGame(QString dest);

    // --- Links ---
    // A clicked link of a label: "league#3", "game_result#12", "page#5;-3"...
    void openLabelLink(QString link);

    // --- Dialogs ---
    void openMessageDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                           QString help_button);
    void openMessageDialogLong(QString title, QString display_text, QString ok_button, QString cancel_button,
                               QString help_button);
    void openEnterTextDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                             QString help_button);
    void openEnterGameNameDialog(QString title, QString display_text, QString ok_button,
                                 QString cancel_button, QString help_button);
    void openEnterTweetDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                              QString help_button, QString tweet);
    void openLoadGameDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                            QString help_button);
    void openCloseGameDialog();
    void openNewGameDialog(bool historical);
    void openRosterLimitDialog(int answer, int team, int player);
    void openDoneDialog(int reason);
    void openErrorDialog();
    void openAddScoutJobDialog(int scout);
    void openExpandLeagueDialog(int league);
    void openSelectGmDialog(bool start);
    void openAddRemoveGmDialog();
    void openCreateTeamFileDialog();
    void openSettingsScreen();
    void openSimToDateDialog();
    // The question by number about its subject (a staff member, a player or a
    // competition; -1 for a question about none).
    void openQuestionDialog(int question, int subject = -1);
    void openSaveQuickstartDialog();
    void openSaveAsDialog();
    void openLoadQuickstartDialog();
    void openFilterDialog();
    void openHelpDialog(int id);
    void openComplexMenuDialog(int menu);
    void openAddManagerDialog();
    void openSelectLeaguesDialog();
    void openStartHistoricalDialog();
    void openStartFictionalDialog();
    void openColorPickerDialog(QColor color);
    void openBrowserDialog(QUrl url);
    // A message of the engine for the player, with an OK button.
    void ShowUserMessage(QString title, QString text);
    // The microblog link stands: the status dialog, the offered text in it.
    void AskForTweet(QString tweet);
    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString desc);
    void closeProgressDialog();
    void closeDialog();
    void UpdateUpperArea();
    void updateAfterNewLeagueSelected();
    void updateAfterNewTeamSelected();
    // A club chosen in a menu or taken over comes into view; the pages opened
    // after it without a club of their own show it.
    void showClub(ClubRef club);
    // A league chosen in a menu comes into view.
    void showLeague(LeagueRef league);
    // The window follows what the engine changed outside the run of days: the
    // leagues changed bring the first league into view, and the top bar shows
    // anew what it shows (a take-over changes the club under the manager's name).
    void FollowWorld(WorldChange change);

public:
    // The window listens to the engine's reports of what it changed.
    void FollowEngine(CSim& sim);
    // A new world was made (its manager is still to come): its store reports
    // to the window as a loaded one does, and no club of the world before
    // stays in view.
    void TakeNewWorld();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();
    // The open game's requests to the interface (messages, the microblog's
    // browser and status dialog); made once per game object.
    void ConnectDatabase();
    // The folder table, a first start's installation and the trace log.
    void SetUpFolders();
    void LoadDefaultPictures();
    // Makes the dialog the current one, over whatever is open.
    void ShowDialog(QWidget* dialog);

    // The common procedure of the open slots: builds the screen of the type
    // unless that type is shown already (or nothing is shown: a live game),
    // then refreshes the top bar. `refresh` makes an already shown screen
    // rebuild itself; `view` is the roster view passed on to a shown roster
    // screen. True when a screen was built.
    bool OpenScreen(ScreenId id, bool hist, const QVariant& argument, TopBar context, bool refresh = false,
                    int view = -1);
    // Builds the screen of a table row, its signals connected by the row
    // (ConnectScreen); null when the row is missing.
    QWidget* BuildScreen(int key, bool hist, const QVariant& argument);
    // The manager's signals that the screen of this type listens to.
    void ConnectManagerSignals(int type, QWidget* screen);
    void RefreshTopBar(TopBar context, bool retired = false);
    // Closes and forgets the shown screen.
    void CloseCurrentScreen();
    // The top bar's reserved height and visibility for the live game's pages.
    void HideUpperAreaForGame();
    // Builds a live-game screen over the hidden game view.
    void OpenInGameScreen(int key);
    void OpenGamePopup(int key, GameRef game);
    // The game played live; none without a live game.
    GameRef PlayedGame() const;
    // The run of days with its connections (BaseScreen_Run.cpp).
    void SetUpDayRunner();
    // A screen shown for a run hands the run its stop button.
    void HandStopButton(QWidget* screen);

    Navigation m_Navigation;
    QPointer<UpperArea> m_pUpperArea;
    DayRunner* m_pDayRunner = nullptr; // a child of the manager
    QPointer<QWidget> m_pCurrentScreen;
    QPointer<QWidget> m_pGameScreen;
    QPointer<QWidget> m_pCurrentDialog;
    QPointer<ProgressDialog> m_pProgressDialog;
    QPointer<QWidget> m_pSimScreen;
    // How often a run of days refreshes its page and the top bar.
    SimPagePace m_SimPace;
    QPointer<QWidget> m_pTransferCenter;
    QLabel* m_pBackground = nullptr;
};

/*
 * Builds the program's main window and acts as the switchboard for its pages, dialogs and top bar.
 * Init prepares folders, settings and the bar, then shows the start screen. Page requests mostly
 * run through OpenScreen, which compares the request with the page on show, builds or refreshes,
 * and then tells the bar what to display. The step history, the current page, the live game view
 * and the current dialog are shared state, so opening methods check that a page can be built
 * before they close anything. A live game keeps its own view beside the current page, and games,
 * loaded or new, enter through createGame.
 */
#include "app/BaseScreen.h"

#include "app/FolderSetup.h"
#include "app/GameSession.h"
#include "app/Navigator.h"
#include "app/ScreenRoutes.h"
#include "app/ScreenTable.h"
#include "app/ShippedTexts.h"
#include "app/UpperArea.h"
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/database/SystemBrowser.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFolder.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "ui/dialogs/AddRemoveGmDialog.h"
#include "ui/dialogs/AddScoutJobDialog.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/CreateTeamFile.h"
#include "ui/dialogs/DoneDialog.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/ExpandLeagueDialog.h"
#include "ui/dialogs/FilterDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/LoadGameDialog.h"
#include "ui/dialogs/LoadQuickstartDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/MessageDialogLong.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/RosterLimitDialog.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SimToDateDialog.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/GameFinalScreen.h"
#include "ui/game/GameReportGamestatsScreen.h"
#include "ui/game/GameReportPbPScreen.h"
#include "ui/game/GameReportPlayerstatsScreen.h"
#include "ui/game/GameReportScreen.h"
#include "ui/game/GameTacticsScreen.h"
#include "ui/game/LineupScreen.h"
#include "ui/game/TacticsScreen.h"
#include "ui/game/TrainingScreen.h"
#include "ui/game/lineup/GameLineupScreen.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameStatsScreen.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/preview/GamePreviewScreen.h"
#include "ui/newgame/AddManagerDialog.h"
#include "ui/newgame/SelectLeaguesDialog.h"
#include "ui/newgame/StartFictionalDialog.h"
#include "ui/newgame/StartGameDialog.h"
#include "ui/newgame/StartHistoricalDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/DraftLogScreen.h"
#include "ui/screens/DraftScreen.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/SimScreen.h"
#include "ui/screens/finance/FinanceScreen.h"
#include "ui/screens/finance/PossibleFreeAgentsScreen.h"
#include "ui/screens/finance/SalaryObligationsScreen.h"
#include "ui/screens/finance/ScoutingScreen.h"
#include "ui/screens/finance/TeamStaffScreen.h"
#include "ui/screens/finance/TeamTransactionsScreen.h"
#include "ui/screens/history/HistoryAwardsScreen.h"
#include "ui/screens/history/HistoryLeaderboardsScreen.h"
#include "ui/screens/history/HistoryLeagueScreen.h"
#include "ui/screens/history/HistoryPlayerScreen.h"
#include "ui/screens/history/HistoryStaffScreen.h"
#include "ui/screens/history/HistoryTeamScreen.h"
#include "ui/screens/history/HofScreen.h"
#include "ui/screens/history/MilestoneWatchScreen.h"
#include "ui/screens/league/LeagueEventsScreen.h"
#include "ui/screens/league/LeagueHomeScreen.h"
#include "ui/screens/league/LeagueInfoScreen.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/league/LeagueSettingsScreen.h"
#include "ui/screens/league/LeagueStatsScreen.h"
#include "ui/screens/league/ScheduleScreen.h"
#include "ui/screens/league/SettingsScreen.h"
#include "ui/screens/league/StandingsScreen.h"
#include "ui/screens/league/WorldScreen.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"
#include "ui/screens/leagueedit/NextSeasonScreen.h"
#include "ui/screens/manager/HomeScreen.h"
#include "ui/screens/manager/JobOffersScreen.h"
#include "ui/screens/manager/ManagerOptionsScreen.h"
#include "ui/screens/manager/PersonalEditScreen.h"
#include "ui/screens/manager/StaffInfoScreen.h"
#include "ui/screens/market/SearchScreen.h"
#include "ui/screens/market/TradeOfferScreen.h"
#include "ui/screens/market/TransferCenterScreen.h"
#include "ui/screens/market/TransferSummaryScreen.h"
#include "ui/screens/market/UnsignedDrafteesScreen.h"
#include "ui/screens/news/LeagueNewsScreen.h"
#include "ui/screens/news/LeagueZevScreen.h"
#include "ui/screens/news/ManagerNewsScreen.h"
#include "ui/screens/news/TeamNewsScreen.h"
#include "ui/screens/office/ApplyForJobScreen.h"
#include "ui/screens/office/BoardConfidenceScreen.h"
#include "ui/screens/office/ContractOfferScreen.h"
#include "ui/screens/player/PlayerCareerstatsScreen.h"
#include "ui/screens/player/PlayerContractScreen.h"
#include "ui/screens/player/PlayerEditScreen.h"
#include "ui/screens/player/PlayerHistoryScreen.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerRatingsScreen.h"
#include "ui/screens/player/PlayerScoutingScreen.h"
#include "ui/screens/player/PlayerSeasonstatsScreen.h"
#include "ui/screens/team/ProtectPlayersScreen.h"
#include "ui/screens/team/RemovePlayersScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/TeamEditScreen.h"
#include "ui/screens/team/TeamHomeScreen.h"
#include "ui/screens/team/TeamInfoScreen.h"
#include "ui/screens/team/TeamScheduleScreen.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <type_traits>

using namespace BaseScreenLocal;

// The whole set-up happens inside Init, so the start screen is already the current page when the
// constructor returns.
BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("StartScreen"));
    Init();
}

// Emptying the progress hook means that core work running after the window is gone no longer pumps
// events on its behalf. The history is withdrawn only if it is still this window's own; one
// registered by somebody else in the meantime stays in use.
BaseScreen::~BaseScreen()
{
    SetProgressHook({});
    // The screens closing with the window record nothing.
    if (ScreenHistory::InUse() == &m_Navigation)
        ScreenHistory::Use(nullptr);
}

// The order matters. The history is registered before any page exists, the folder list must be
// complete before saves and pictures are read from it, and the bar must exist before its signals
// are connected. The start screen comes last because it is the first page to rely on all of this.
void BaseScreen::Init()
{
    ScreenHistory::Use(&m_Navigation);
    m_pUpperArea = nullptr;
    m_pGameScreen = nullptr;
    m_pCurrentScreen = nullptr;
    m_pProgressDialog = nullptr;
    m_pCurrentDialog = nullptr;

    // Only the order of the hints comes from the runtime library's generator.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    LogLine(QStringLiteral("Startup - Start game-start process!"));
    // A provisional list with just the program folder, so index 0 alone is valid here.
    // SetUpFolders replaces it with the full list, and lookups such as DMPT_SAVES or DMPT_CUST
    // have to wait until then.
    g_FolderList = {QDir(QCoreApplication::applicationDirPath()).absolutePath()};
    LoadHints();
    // The core's long work (saving, loading, the day's run) repaints the
    // progress dialog through this hook; clicks and keys wait until the work
    // is done, so none of them can start the same work a second time inside it.
    SetProgressHook([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });

    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    g_iScreenLeft = g_iScreenTop = g_iScreenWidth = g_iScreenHeight = 0;
    // The bar does not exist yet, so this call gives the page area the full window: top 0 and
    // height g_usWindowHeight.
    SetUpperAreaVisible(false);
    // Created before the bar and the pages, so as the earliest child it lies beneath them in Qt's
    // stacking order.
    m_pBackground = new QLabel(this);
    m_pBackground->setObjectName(QStringLiteral("background"));
    m_pBackground->setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);

    // Has to come before the saved games and the default pictures, which both look up their
    // folders in g_FolderList.
    SetUpFolders();

    g_pSavedGames = new CSavedGameList();
    g_pSavedGames->ReadAtStart(g_FolderList.at(DMPT_SAVES));

    LoadDefaultPictures();
    if (g_pSettings)
        g_pSettings->ReadButtonStyles(FolderSetup::FindSkinFolder(QCoreApplication::applicationDirPath()));

    // The bar works on the same history object as the window. Back and forward steps taken in the
    // bar and entries stored by pages therefore share one position.
    m_pUpperArea = new UpperArea(this, &m_Navigation);
    // Lets the bar react whenever the history stores an entry. The pointer is tested on each call
    // because the bar deletes itself when closed, while the history lives on with the window.
    m_Navigation.m_EntryStored = [this]
    {
        if (m_pUpperArea)
            m_pUpperArea->EntryStored();
    };
    m_pUpperArea->setAttribute(Qt::WA_DeleteOnClose);
    m_pUpperArea->hide();
    // The bar's signals reach the slots of the same name (or their routes).
    ConnectScreen(this, m_pUpperArea.data());
    // The window's side mouse buttons raise these two signals, so they take the same path through
    // the bar as its own back and forward steps.
    connect(this, &BaseScreen::BackSlotClicked, m_pUpperArea, &UpperArea::BackSlot);
    connect(this, &BaseScreen::NextSlotClicked, m_pUpperArea, &UpperArea::NextSlot);
    // The signal carries five ids while the bar's method takes more parameters. The lambda passes
    // on the five and leaves the game menu, retired and news settings at their defaults.
    connect(this, &BaseScreen::updateUpperArea, m_pUpperArea,
            [this](int nation, int league, int team, int player, int personal)
            { m_pUpperArea->UpdateUpperAreaInfo(nation, league, team, player, personal); });
    connect(this, &BaseScreen::ReloadUpperArea, m_pUpperArea, &UpperArea::UpdateUpperArea);
    connect(this, &BaseScreen::updateUpperAreaButtons, m_pUpperArea, &UpperArea::UpdateUpperArea);
    SetUpDayRunner();

    LogLine(QStringLiteral("Startup - Start finished, load Startscreen!"));
    openStartScreen();
}

// Collects the folders and the install marker's time, lets FolderSetup::Make turn them into a
// plan, and then applies the plan: the folder list at once, the copying only on a first start.
// Making the plan and carrying it out are separate steps, so g_FolderList already holds its final
// entries when the installation runs.
void BaseScreen::SetUpFolders()
{
    FolderSetup::Input input;
    input.programFolder = QCoreApplication::applicationDirPath();
    input.workingFolder = QDir::currentPath();
    input.configFolder = PlatformFolders::ConfigFolder();
    input.documentsFolder = PlatformFolders::DocumentsFolder();
    // Without settings the input keeps its own default marker time.
    if (g_pSettings)
        input.markerTime = g_pSettings->m_dtInstallTime;
    const FolderSetup::Plan plan = FolderSetup::Make(input);
    g_FolderList = plan.entries;
    g_strStartupLog += plan.startupText;

    // The trace file is opened only when a debug folder is already there; this code does not
    // create one. Debug mode alone therefore writes no trace file.
    if (g_bDebugMode)
    {
        const QString debugFolder = g_FolderList.at(DMPT_CUST) + QStringLiteral("/debug");
        if (QFileInfo(debugFolder).isDir())
            OpenTraceLogFile(debugFolder + QStringLiteral("/debug.txt"));
    }

    if (plan.firstStart)
    {
        LogLine(QStringLiteral("Startup - First start!"));
        // The folder keys are stored only when the plan found no data. When data was found, the
        // stored settings are left as they are.
        if (!plan.dataFound && g_pHelper)
        {
            for (const auto& key : FolderSetup::StoredFolderKeys(plan))
                g_pHelper->WriteSettingsValue(key.first, key.second);
        }
        // The kept marker time stops the same marker from installing again.
        if (g_pSettings)
        {
            g_pSettings->m_dtInstallTime = plan.markerTime;
            SaveGameFile(g_FolderList.at(DMPT_CONFIG) + QStringLiteral("/settings.dat"),
                         [](QDataStream& out) { return g_pSettings->Save(out); });
        }
        // FolderSetup reports through these callbacks and so needs to know nothing of the window's
        // dialogs. The installation blocks the event loop, so opening and updating each run the
        // progress hook; without it the dialog would not repaint until the copying had ended.
        FolderSetup::Progress progress;
        progress.open = [this](int max)
        {
            openProgressDialog(max);
            RunProgressHook();
        };
        progress.update = [this](int step, const QString& text)
        {
            updateProgressDialog(step, text);
            RunProgressHook();
        };
        progress.close = [this] { closeProgressDialog(); };
        progress.message = [this](const QString& title, const QString& text)
        { openMessageDialog(title, text, QStringLiteral("OK"), QString(), QString()); };
        FolderSetup::Install(plan, progress, &g_strStartupLog);
    }
    // Every start: sentence files the player never changed follow the installation's.
    if (!plan.defaultData.isEmpty())
        for (const QString& line : ShippedTexts::Refresh(plan.defaultData + QStringLiteral("/text"),
                                                         g_FolderList.at(DMPT_CUST) + QStringLiteral("/text")))
            LogLine(QStringLiteral("Startup - ") + line);
    // Written at the end so that the text gathered from the plan, and from the installation on a
    // first start, goes out in one piece.
    DebugLogLine(g_strStartupLog);
}

// Hands the helper the picture folders of the Majors quickstart game. A folder that does not exist
// is passed as null, so either kind of picture can be absent without affecting the other.
void BaseScreen::LoadDefaultPictures()
{
    if (!g_pHelper)
        return;
    const QString graphics =
        g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/Majors.quick/graphics/");
    const QDir players(graphics + QStringLiteral("player_pics"));
    const QDir staff(graphics + QStringLiteral("personnel_pics"));
    g_pHelper->LoadDefaultPictures(players.exists() ? &players : nullptr, staff.exists() ? &staff : nullptr);
}

// Shows or hides the bar and recomputes the page area from the bar's real state. For example, a
// window 900 high with a visible bar of 100 gives top 100 and height 800; with the bar hidden or
// not yet made, it gives top 0 and height 900.
void BaseScreen::SetUpperAreaVisible(bool visible)
{
    if (m_pUpperArea && visible != m_pUpperArea->isVisible())
        m_pUpperArea->setVisible(visible);
    g_iScreenTop = m_pUpperArea && m_pUpperArea->isVisible() ? m_pUpperArea->height() : 0;
    g_iScreenHeight = g_usWindowHeight - g_iScreenTop;
    g_iScreenWidth = g_usWindowWidth;
}

// Opening methods call this before BuildScreen so that the area is current when the page is made.
// The top follows the visible bar, but the height subtracts g_usUpperAreaHeight, so code that
// hides or restores the bar must set that value first. In-game pages skip this call and keep the
// area set when the live view was opened.
void BaseScreen::UpdateScreenArea()
{
    g_iScreenTop = m_pUpperArea && m_pUpperArea->isVisible() ? m_pUpperArea->height() : 0;
    g_iScreenLeft = 0;
    g_iScreenWidth = g_usWindowWidth;
    g_iScreenHeight = g_usWindowHeight - g_usUpperAreaHeight;
}

// Returns -1 both when no page is on show and when the page is not a ScreenBase, as with the start
// screen. Callers comparing types therefore see the start screen as different from every numbered
// page.
int BaseScreen::CurrentScreenType() const
{
    if (const auto* screen = qobject_cast<const ScreenBase*>(m_pCurrentScreen.data()))
        return screen->GetScreenType();
    return -1;
}

// The id of the record the shown page is about, or -1 as in CurrentScreenType. The bar's player
// and staff displays depend on it, so it has to be read after the new page has taken its place.
int BaseScreen::CurrentScreenRecord() const
{
    if (const auto* screen = qobject_cast<const ScreenBase*>(m_pCurrentScreen.data()))
        return screen->ShownRecord();
    return -1;
}

// Maps the mouse's back and forward buttons to history steps and ignores them at either end of the
// history. Qt passes a press up to this window only if the widget under the cursor did not take
// it.
void BaseScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::XButton1 && m_Navigation.CanGoBack())
        emit BackSlotClicked();
    else if (event->button() == Qt::XButton2 && m_Navigation.CanGoForward())
        emit NextSlotClicked();
}

// The navigator goes first: if it has followed a changed selection, the work is done and the
// current page must not be refreshed as well. The start screen is not a ScreenBase, so it is left
// alone here.
void BaseScreen::updateMainScreen()
{
    if (Navigator(*this).FollowSelection())
        return;
    if (auto* screen = qobject_cast<ScreenBase*>(m_pCurrentScreen.data()))
        screen->updateScreen();
}

// --- Screen switching ---

void BaseScreen::RefreshTopBar(TopBar context, bool retired)
{
    if (!m_pUpperArea || context == TopBar::None)
        return;
    int nation = -1, league = -1, team = -1, player = -1, personal = -1, gameMenu = -1;
    bool zev = false;
    switch (context)
    {
    case TopBar::Club:
        team = Navigator::InView().Club().club;
        break;
    case TopBar::League:
        league = Navigator::InView().League().league;
        break;
    case TopBar::Player:
        // Read from the page itself, not from the request, so the bar names the player actually on
        // show even when the request was refused.
        player = CurrentScreenRecord();
        break;
    case TopBar::Manager:
        personal = ActingManagerId();
        break;
    case TopBar::Staff:
        personal = CurrentScreenRecord();
        break;
    case TopBar::ManagersClub:
    {
        // With nobody at the keys there is no club to name, and the id stays -1.
        const CPersonnel* manager = ActingManager();
        team = manager ? manager->m_iTeamId : -1;
        break;
    }
    case TopBar::GameMenu:
        gameMenu = 0;
        break;
    case TopBar::NewsNetwork:
        zev = true;
        break;
    case TopBar::None:
        break;
    }
    m_pUpperArea->UpdateUpperAreaInfo(nation, league, team, player, personal, gameMenu, retired, zev);
}

// Clears the pointer itself because Qt only schedules the deletion of a widget that deletes itself
// on closing. Until that happens the old page would still count as the current one.
void BaseScreen::CloseCurrentScreen()
{
    if (m_pCurrentScreen)
        m_pCurrentScreen->close();
    m_pCurrentScreen = nullptr;
}

// Builds a page when its type or its record differs from the one on show, and otherwise refreshes
// or just renews the bar. With hist set, the history position has already moved and the page is
// restored from its entry, so each path that builds nothing must undo that step. It needs a
// current page: while the live game view itself is up there is none, and a request builds nothing.
// Returns true only if a new page was made.
bool BaseScreen::OpenScreen(ScreenId id, bool hist, const QVariant& argument, TopBar context, bool refresh,
                            int view)
{
    const int type = static_cast<int>(id);
    bool built = false;
    // An argument of another type converts to a default-made PlayerRef, so this is safe to ask for
    // every kind of page.
    bool retired = argument.value<PlayerRef>().retired;
    // Worked out while the old page still exists, since it compares that page's record with the
    // request. It lets a page of the same type be rebuilt for another player, club or game.
    const bool otherRecord = Navigator::ShowsAnother(m_pCurrentScreen, argument, hist);
    if (m_pCurrentScreen && (CurrentScreenType() != type || otherRecord))
    {
        // Checked before anything is closed, so a page that cannot be built leaves the user where
        // they were.
        if (!CanBuild(type, hist, &m_Navigation))
        {
            // The shown screen stays; a step that led here keeps its place.
            LogLine(QStringLiteral("Screens - %1: no screen of type %2 in this version")
                        .arg(Navigator::Name(type))
                        .arg(type));
            if (hist)
                m_Navigation.UndoStep();
        }
        else
        {
            m_pCurrentScreen->close();
            UpdateScreenArea();
            // A fresh request puts its subject in view before the page is built, so the page finds
            // the right selection. A history step cannot do this yet, because its subject is known
            // only once the page has been restored from its entry; that is done further down.
            if (!hist)
                Navigator::PutInView(argument);
            QWidget* screen = BuildScreen(type, hist, argument);
            // Stored even when building gave null, so that the pointer does not go on naming the
            // page just closed.
            m_pCurrentScreen = screen;
            if (screen)
            {
                ConnectManagerSignals(type, screen);
                screen->show();
                // A menu open over the page stays over the one that follows it.
                if (m_pCurrentDialog)
                    m_pCurrentDialog->raise();
                built = true;
                if (hist)
                    Navigator::PutInView(screen);
                // When stepping through history the request itself may not say whether the player
                // is retired. The restored page's own property, if it has one, then decides what
                // the bar is told.
                const QVariant restoredRetired = screen->property("retired");
                if (hist && context == TopBar::Player && restoredRetired.isValid())
                    retired = restoredRetired.toBool();
            }
        }
    }
    else
    {
        // The step led to the page already on show, so there is nothing to open and the position
        // goes back.
        if (hist)
            m_Navigation.UndoStep();
        // Pages opened with refresh reload their content. The two roster pages instead receive the
        // requested view by signal and switch to it without being rebuilt.
        if (refresh)
            updateMainScreen();
        else if (m_pCurrentScreen && (id == ScreenId::Roster || id == ScreenId::LeagueRoster))
            emit updateActiveScreen(view);
    }
    // Runs on every path, refused requests included, so the bar is brought into line even when the
    // page did not change.
    RefreshTopBar(context, retired);
    return built;
}

// Runs once the history position has moved, and reopens the page recorded there. If there is no
// entry, or its type leads to no page, the step is undone so that the position keeps matching the
// page on show.
void BaseScreen::OpenHistoryScreen()
{
    const HistoryEntry* entry = m_Navigation.CurrentEntry();
    if (!entry)
    {
        m_Navigation.UndoStep();
        return;
    }
    if (!Navigator(*this).OpenFromHistory(entry->m_iScreenType))
    {
        LogLine(QStringLiteral("Screens - history entry %1 names no screen").arg(m_Navigation.m_iCurrent));
        m_Navigation.UndoStep();
    }
}

// Has its own path instead of using OpenScreen because it also ends a live game, where there may
// be no current page at all. If neither a page nor a live game is present, nothing is built and
// only the bar is updated.
void BaseScreen::openHomeScreen(bool hist)
{
    const bool live = m_pGameScreen;
    // A page that is not a ScreenBase is taken for the start screen. This has to be noted now,
    // before the live branch below can close the page.
    const bool startScreen = m_pCurrentScreen && !qobject_cast<ScreenBase*>(m_pCurrentScreen.data());
    if (live)
    {
        // The game is over: the view goes, whether or not a home page follows.
        CloseCurrentScreen();
        m_pGameScreen->close();
        m_pGameScreen = nullptr;
        // Restores the bar's height in the calculation before UpdateScreenArea runs below;
        // otherwise the home page would be given the full window height.
        g_usUpperAreaHeight = UpperArea::kHeight;
    }
    if ((m_pCurrentScreen && CurrentScreenType() != kHomeScreen) || live)
    {
        if (CanBuild(kHomeScreen, hist, &m_Navigation))
        {
            CloseCurrentScreen();
            UpdateScreenArea();
            // Puts the manager's club in view before the page is built, whichever club was looked
            // at before.
            Navigator::ViewManagersClub();
            QWidget* screen = BuildScreen(kHomeScreen, hist, QVariant());
            m_pCurrentScreen = screen;
            if (screen)
            {
                screen->show();
            }
        }
        else
        {
            LogLine(QStringLiteral("Screens - openHomeScreen: no home screen in this version"));
            if (hist)
                m_Navigation.UndoStep();
            // A game's first page never stays on the start screen, and the
            // sim page never outlives its run.
            if ((startScreen || CurrentScreenType() == kSimScreen) && g_pDatabase &&
                g_pDatabase->IsGameOpen())
                CloseCurrentScreen();
        }
    }
    else if (hist)
        m_Navigation.UndoStep();
    UpdateUpperArea();
    RefreshTopBar(TopBar::Manager);
    // A game entered without a manager, as loadGame arranges when the login should ask, gets the
    // choice of manager here, on top of the home page.
    if (ActingManagerId() == kNoManager)
        openSelectGmDialog(true);
}

// The roster index is passed twice: inside the argument for a page that has to be built, and as
// the view for a page already on show, which switches by signal.
void BaseScreen::openRosterScreen(bool hist, int roster, ClubRef club)
{
    // The roster page lists the club in view: a club asked for comes into view.
    if (!hist)
        Navigator::PutInView(QVariant::fromValue(club));
    OpenScreen(ScreenId::Roster, hist, QVariantList{Navigator::ClubArgument(club), roster}, TopBar::Club, false,
               roster);
}

void BaseScreen::openTacticScreen(bool hist, ClubRef club)
{
    // Asked for while shown, it shows the club's tactics as they are now.
    OpenScreen(ScreenId::Tactic, hist, Navigator::ClubArgument(club), TopBar::Club, true);
}

// Without refresh, asking for the club's page while it is already shown leaves its content alone
// and only renews the bar. The other openers that pass false behave the same way.
void BaseScreen::openFinanceScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::Finance, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openLineupScreen(bool hist, ClubRef club)
{
    // Asked for while shown (an injury reported by the day's run), it shows
    // the club's lines as they are now.
    OpenScreen(ScreenId::Lineup, hist, Navigator::ClubArgument(club), TopBar::Club, true);
}

void BaseScreen::openStandingsScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::Standings, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openScheduleScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::Schedule, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openManagerNewsScreen(bool hist, int messageId)
{
    OpenScreen(ScreenId::ManagerNews, hist, QVariant(messageId), TopBar::Manager);
}

void BaseScreen::openPlayerInfoScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerInfo, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerSeasonstatsScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerSeasonstats, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerCareerstatsScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerCareerstats, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerScoutingScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerScouting, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerRatingsScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerRatings, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerContractScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerContract, hist, QVariant::fromValue(player), TopBar::Player, true);
}

void BaseScreen::openPlayerEditScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerEdit, hist, QVariant::fromValue(player), TopBar::Player, false);
}

void BaseScreen::openPlayerHistoryScreen(PlayerRef player, bool hist)
{
    OpenScreen(ScreenId::PlayerHistory, hist, QVariant::fromValue(player), TopBar::Player, true);
}

// The staff id travels as a plain number; the bar then takes its id from the page once that has
// been opened.
void BaseScreen::openPersonalEditScreen(int staffId, bool hist)
{
    OpenScreen(ScreenId::PersonalEdit, hist, QVariant(staffId), TopBar::Staff, false);
}

void BaseScreen::openLeagueEditScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueEdit, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openTeamEditScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamEdit, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openTradeOfferScreen(TradeOfferRef offer, bool hist)
{
    // Asked for again while it shows that offer, the trade offer screen refreshes.
    OpenScreen(ScreenId::TradeOffer, hist, Navigator::TradeOfferArgument(offer), TopBar::Club, true);
}

void BaseScreen::openSearchScreen(bool hist)
{
    // A new search from the top bar shows on the page already shown; the top
    // bar names the manager's club, not the player looked at before.
    OpenScreen(ScreenId::Search, hist, QVariant(), TopBar::ManagersClub, true);
}

void BaseScreen::openTeamStaffScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamStaff, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openTrainingScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::Training, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openScoutingScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::Scouting, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

// Although it is about a league, this page switches the bar to the game menu, as the league
// settings and game settings pages do.
void BaseScreen::openLeagueInfoScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueInfo, hist, Navigator::LeagueArgument(league), TopBar::GameMenu, false);
}

void BaseScreen::openDraftScreen(DraftRef draft, bool hist)
{
    OpenScreen(ScreenId::Draft, hist, QVariant::fromValue(draft), TopBar::League, false);
}

void BaseScreen::openStaffInfoScreen(int staffId, bool hist)
{
    OpenScreen(ScreenId::StaffInfo, hist, QVariant(staffId), TopBar::Staff, false);
}

void BaseScreen::openNextSeasonScreen(bool hist)
{
    OpenScreen(ScreenId::NextSeason, hist, QVariant(), TopBar::ManagersClub, false);
}

void BaseScreen::openManagerOptionsScreen(bool hist)
{
    OpenScreen(ScreenId::ManagerOptions, hist, QVariant(), TopBar::Manager, false);
}

// The player comes as a plain id, not a PlayerRef, so OpenScreen reads a default-made reference
// when it looks for the retired flag.
void BaseScreen::openContractOfferScreen(int playerId, bool hist)
{
    OpenScreen(ScreenId::ContractOffer, hist, QVariant(playerId), TopBar::Player, false);
}

void BaseScreen::openLeagueNewsScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueNews, hist, Navigator::LeagueArgument(league), TopBar::League, true);
}

void BaseScreen::openLeagueZevScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueZev, hist, Navigator::LeagueArgument(league), TopBar::NewsNetwork, true);
}

void BaseScreen::openTeamNewsScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamNews, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

// The view index goes along twice, as for the club's roster, but here the league is put in view
// only when a page is built.
void BaseScreen::openLeagueRosterScreen(bool hist, int roster, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueRoster, hist, QVariantList{Navigator::LeagueArgument(league), roster}, TopBar::League,
               false, roster);
}

void BaseScreen::openProtectPlayersScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::ProtectPlayers, hist, QVariantList{Navigator::LeagueArgument(league), -1},
               TopBar::League, false);
}

void BaseScreen::openRemovePlayersScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::RemovePlayers, hist, QVariantList{Navigator::LeagueArgument(league), -1},
               TopBar::League, false);
}

void BaseScreen::openLeagueHomeScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueHome, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openTeamHomeScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamHome, hist, Navigator::ClubArgument(club), TopBar::Club, true);
}

void BaseScreen::openSalaryObligationsScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::SalaryObligations, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openTeamScheduleScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamSchedule, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openPossibleFreeAgentsScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::PossibleFreeAgents, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openLeagueEventsScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueEvents, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openLeagueStatsScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueStats, hist, Navigator::LeagueArgument(league), TopBar::League, false);
}

void BaseScreen::openUnsignedDrafteesScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::UnsignedDraftees, hist, QVariantList{Navigator::ClubArgument(club), -1},
               TopBar::Club, true);
}

void BaseScreen::openDraftLogScreen(DraftRef draft, bool hist)
{
    OpenScreen(ScreenId::DraftLog, hist, QVariant::fromValue(draft), TopBar::League, true);
}

// A negative game number means the game being played live. On a history step the reference is
// passed on unchanged, so the entry decides which game is restored and the live game cannot take
// its place.
void BaseScreen::openBoxscoreScreen(GameRef game, bool hist)
{
    // Asked for while it shows another game, the box score is built anew.
    OpenScreen(ScreenId::Boxscore, hist, QVariant::fromValue(game.game >= 0 || hist ? game : PlayedGame()),
               TopBar::League, true);
}

void BaseScreen::openLeagueSettingsScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::LeagueSettings, hist, Navigator::LeagueArgument(league), TopBar::GameMenu, false);
}

void BaseScreen::openWorldScreen(bool hist)
{
    OpenScreen(ScreenId::World, hist, QVariant(), TopBar::Club, false);
}

void BaseScreen::openTransferSummaryScreen(bool hist)
{
    OpenScreen(ScreenId::TransferSummary, hist, Navigator::ClubArgument(), TopBar::Club, false);
}

void BaseScreen::openJobOffersScreen(bool hist)
{
    OpenScreen(ScreenId::JobOffers, hist, QVariant(-1), TopBar::Manager, false);
}

// Context None leaves the bar showing whatever it showed before.
void BaseScreen::openApplyForJobScreen(bool hist, ClubRef club)
{
    // Asked for again while shown, the page only refreshes.
    OpenScreen(ScreenId::ApplyForJob, hist, Navigator::ClubArgument(club), TopBar::None, true);
}

void BaseScreen::openTeamTransactionsScreen(bool hist, ClubRef club)
{
    OpenScreen(ScreenId::TeamTransactions, hist, Navigator::ClubArgument(club), TopBar::Club, false);
}

void BaseScreen::openGameSettingsScreen(bool hist)
{
    OpenScreen(ScreenId::GameSettings, hist, QVariant(), TopBar::GameMenu, false);
}

void BaseScreen::openHistoryPlayerScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::HistoryPlayer, hist, Navigator::LeagueArgument(league), TopBar::League, true);
}

void BaseScreen::openHistoryStaffScreen(bool hist, LeagueRef league)
{
    OpenScreen(ScreenId::HistoryStaff, hist, Navigator::LeagueArgument(league), TopBar::League, true);
}

void BaseScreen::openHistoryTeamScreen(bool hist, LeagueClubRef at)
{
    OpenScreen(ScreenId::HistoryTeam, hist, Navigator::LeagueClubArgument(at), TopBar::League, true);
}

// A freshly built page returns true and gets its content here, after it is shown. If it was
// already on show, OpenScreen has refreshed it and returns false, so the content is not built
// twice.
void BaseScreen::openHistoryLeagueScreen(bool hist, LeagueRef league)
{
    // The history pages build their content once they are shown; a page already
    // shown is rebuilt.
    if (OpenScreen(ScreenId::HistoryLeague, hist, Navigator::LeagueArgument(league), TopBar::League, true))
        updateMainScreen();
}

void BaseScreen::openHistoryLeaderboardsScreen(bool hist, LeagueRef league)
{
    // The history pages build their content once they are shown; a page already
    // shown is rebuilt.
    if (OpenScreen(ScreenId::HistoryLeaderboards, hist, Navigator::LeagueArgument(league), TopBar::League, true))
        updateMainScreen();
}

void BaseScreen::openHistoryAwardsScreen(bool hist, LeagueRef league)
{
    // The history pages build their content once they are shown; a page already
    // shown is rebuilt.
    if (OpenScreen(ScreenId::HistoryAwards, hist, Navigator::LeagueArgument(league), TopBar::League, true))
        updateMainScreen();
}

void BaseScreen::openMilestoneWatchScreen(bool hist, LeagueRef league)
{
    // The milestone watch fills its list once it is shown.
    if (OpenScreen(ScreenId::MilestoneWatch, hist, Navigator::LeagueArgument(league), TopBar::League, true))
        updateMainScreen();
}

void BaseScreen::openHofScreen(bool hist)
{
    OpenScreen(ScreenId::Hof, hist, QVariant(), TopBar::Club, true);
}

// The manager's id is read at each call, so after a change of manager the page follows the new
// one.
void BaseScreen::openBoardConfidenceScreen(bool hist)
{
    // The owners' confidence in the manager at the keys.
    OpenScreen(ScreenId::BoardConfidence, hist, QVariant(ActingManagerId()), TopBar::Manager, false);
}

// Closes the open dialog before the page changes, but only for a fresh request that really leads
// to another page that can be built. OpenScreen would otherwise raise that dialog again over the
// new page.
void BaseScreen::openTransferCenterScreen(bool hist, bool start_sim)
{
    if (!hist && m_pCurrentScreen && CurrentScreenType() != kTransferCenterScreen &&
        CanBuild(kTransferCenterScreen, false))
        closeDialog();
    // Only a newly built page is remembered and given the stop button; a page already on show was
    // set up when it was made.
    if (OpenScreen(ScreenId::TransferCenter, hist, QVariant(start_sim), TopBar::Club, true))
        HandStopButton(m_pTransferCenter = m_pCurrentScreen);
}

// Lays the club page over the current one as a popup. It does not become m_pCurrentScreen, so
// closing it reveals the page beneath, and it deletes itself because nothing else keeps track of
// it.
void BaseScreen::openTeamInfoScreen()
{
    UpdateScreenArea();
    if (!CanBuild(kTeamInfoKey, false))
        LogLine(QStringLiteral("Screens - openTeamInfoScreen: no club page in this version"));
    else if (QWidget* popup = BuildScreen(kTeamInfoKey, false, Navigator::ClubArgument()))
    {
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->show();
        popup->raise();
    }
    RefreshTopBar(TopBar::Club);
}

// Made directly, not through BuildScreen, and not a ScreenBase, so CurrentScreenType gives -1
// while it is shown. That is how openHomeScreen recognises it. Its two extra connections end with
// the page, since Qt drops them when the receiver is deleted.
void BaseScreen::openStartScreen()
{
    CloseCurrentScreen();
    auto* screen = new StartScreen(this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    ConnectScreen(this, screen);
    connect(this, &BaseScreen::ReloadStartScreen, screen, &StartScreen::UpdateScreen);
    connect(this, &BaseScreen::startModernGame, screen, &StartScreen::LoadModernGame);
    m_pCurrentScreen = screen;
    screen->show();
}

// Leaving the credits calls openStartScreen, which closes this page as the current one before it
// makes a new start screen.
void BaseScreen::openCreditsScreen()
{
    CloseCurrentScreen();
    SetUpperAreaVisible(false);
    auto* screen = new CreditsScreen(this);
    connect(screen, &CreditsScreen::openStartScreen, this, &BaseScreen::openStartScreen);
    m_pCurrentScreen = screen;
    screen->show();
}

// --- The live game ---

void BaseScreen::HideUpperAreaForGame()
{
    if (m_pUpperArea)
    {
        g_usUpperAreaHeight = 0;
        m_pUpperArea->hide();
    }
}

// Opens the preview as the current page, not as the live view, so openGameScreen closes it when
// the game begins.
void BaseScreen::openGamePreviewScreen()
{
    if (!CanBuild(kGamePreviewScreen, false))
    {
        // The game is set up: without its preview the manager goes straight to the live game.
        LogLine(QStringLiteral("Screens - openGamePreviewScreen: no game preview in this version"));
        openGameScreen();
        return;
    }
    CloseCurrentScreen();
    HideUpperAreaForGame();
    UpdateScreenArea();
    QWidget* screen = BuildScreen(kGamePreviewScreen, false, Navigator::ClubArgument());
    m_pCurrentScreen = screen;
    if (screen)
    {
        screen->show();
    }
}

// Serves both the first opening and the return from an in-game page. The live view is held apart
// from m_pCurrentScreen, so closing the lineup, tactics or statistics page leaves it intact and it
// only has to be shown again.
void BaseScreen::openGameScreen()
{
    // Asked before the current page is closed, so that a view that cannot be built leaves that
    // page in place. An existing view needs no such check.
    if (!m_pGameScreen && !CanBuild(kGameScreen, false))
    {
        LogLine(QStringLiteral("Screens - openGameScreen: no live game view in this version"));
        return;
    }
    CloseCurrentScreen();
    if (m_pGameScreen)
    {
        m_pGameScreen->show();
        return;
    }
    HideUpperAreaForGame();
    UpdateScreenArea();
    QWidget* view = BuildScreen(kGameScreen, false, QVariant());
    if (!view)
        return;
    // Connected before the view is stored and shown, so signals it raises while being shown are
    // already received.
    ConnectManagerSignals(kGameScreen, view);
    m_pGameScreen = view;
    view->show();
}

// Opens a page in place of the live view for as long as it is on show. The view is hidden, not
// closed, because the game goes on in it and openGameScreen brings it back later.
void BaseScreen::OpenInGameScreen(int key)
{
    CloseCurrentScreen();
    if (!m_pGameScreen)
        return;
    if (!CanBuild(key, false))
    {
        // Back to the game rather than an empty window.
        LogLine(QStringLiteral("Screens - in-game screen %1 is not in this version").arg(key));
        m_pGameScreen->show();
        return;
    }
    // Built before the view is hidden, so if nothing comes back the game remains as it was.
    QWidget* screen = BuildScreen(key, false, Navigator::ClubArgument());
    if (!screen)
        return;
    m_pGameScreen->hide();
    m_pCurrentScreen = screen;
    screen->show();
}

void BaseScreen::openGameLineupScreen()
{
    OpenInGameScreen(kGameLineupKey);
}

void BaseScreen::openGameTacticScreen()
{
    OpenInGameScreen(kGameTacticsScreen);
}

void BaseScreen::openGameStatsScreen()
{
    OpenInGameScreen(kGameStatsScreen);
}

// During a live game the report is an in-game page. Afterwards the reference passed in selects the
// box score.
void BaseScreen::openGameReportScreen(GameRef game)
{
    // After the game the live view is gone: the same game's box score stands in.
    if (!m_pGameScreen)
    {
        openBoxscoreScreen(game);
        return;
    }
    OpenInGameScreen(kGameReportScreen);
}

GameRef BaseScreen::PlayedGame() const
{
    const CGame* game = m_pGameScreen ? LiveGameEngine::Current().State().game : nullptr;
    if (!game)
        return {};
    return {game->m_iLeagueId, game->m_iCompetitionId, game->m_iGameNumber};
}

// Shared by the final result and report popups. A game number of 0 or more is taken as given,
// while a negative one means the live game. For example, a request for game 12 shows game 12 even
// while game 40 is being played.
void BaseScreen::OpenGamePopup(int key, GameRef game)
{
    UpdateScreenArea();
    if (!CanBuild(key, false))
    {
        LogLine(QStringLiteral("Screens - game popup %1 is not in this version").arg(key));
        return;
    }
    QWidget* popup = BuildScreen(key, false, QVariant::fromValue(game.game >= 0 ? game : PlayedGame()));
    if (!popup)
        return;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->show();
    popup->raise();
}

void BaseScreen::openGameFinalScreen(GameRef game)
{
    OpenGamePopup(kGameFinalKey, game);
}

void BaseScreen::openGameReportGamestatsScreen(GameRef game)
{
    OpenGamePopup(kGameReportGamestatsKey, game);
}

void BaseScreen::openGameReportPlayerstatsScreen(GameRef game)
{
    OpenGamePopup(kGameReportPlayerstatsKey, game);
}

void BaseScreen::openGameReportPbPScreen(GameRef game)
{
    OpenGamePopup(kGameReportPbPKey, game);
}

// The bar is hidden and the area recalculated before the start screen is made, so that page has
// the full window.
void BaseScreen::openStartScreenFromGame()
{
    CloseCurrentScreen();
    HideUpperAreaForGame();
    UpdateScreenArea();
    openStartScreen();
}

// The bar is shown before UpdateScreenArea because the top is taken from its visibility. The live
// view itself is closed by openHomeScreen, which recognises the end of a game by m_pGameScreen
// still being set.
void BaseScreen::closeGameScreen()
{
    if (m_pUpperArea)
    {
        g_usUpperAreaHeight = UpperArea::kHeight;
        m_pUpperArea->show();
    }
    UpdateScreenArea();
    openHomeScreen(false);
}

void BaseScreen::finishMatch()
{
    // A game of a league schedule ends on its final result, laid over the
    // home page; the popups read league schedules only, so a competition's
    // game ends on the home page alone.
    const CGame* game = LiveGameEngine::Current().State().game;
    // Comparing pointers proves that the schedule's entry is this very game. A matching number
    // alone would not do, because the popup looks its game up again by league and number.
    const bool leagueGame = game && game->IsPlayed() && game->m_iCompetitionId < 0 &&
                            game->m_iLeagueId >= 0 && DATABASE::GetLeague(game->m_iLeagueId) &&
                            DATABASE::GetLeague(game->m_iLeagueId)->GetGame(game->m_iGameNumber) == game;
    // The reference is copied out now so that it does not depend on the game object once the view
    // has closed. Game 7 of league 2 gives {2, -1, 7}; a game that fails the test gives {-1, -1,
    // -1} and no popup.
    const GameRef played{leagueGame ? game->m_iLeagueId : -1, -1, leagueGame ? game->m_iGameNumber : -1};
    if (leagueGame)
        Navigator::PutInView(QVariant::fromValue(LeagueRef{game->m_iLeagueId}));
    // The home page has to come first, so that the popup opened next is raised above it.
    closeGameScreen();
    if (leagueGame)
        openGameFinalScreen(played);
}

void BaseScreen::closeStartScreenFromGamme()
{
    closeGameScreen();
}

// The common entry into play for a loaded game and for the new game dialogs. The acting manager
// should be set by now, because openHomeScreen asks for one if nobody is.
void BaseScreen::createGame()
{
    // Every game opens with a way back of its own.
    m_Navigation.Reset();
    ConnectDatabase();
    SetUpperAreaVisible(true);
    if (m_pUpperArea)
        m_pUpperArea->SetUpperArea(1, 0);
    openHomeScreen(false);
}

// --- A saved game ---

void BaseScreen::ConnectDatabase()
{
    if (!g_pDatabase)
        return;
    connect(g_pDatabase, &DATABASE::userMessage, this, &BaseScreen::ShowUserMessage, Qt::UniqueConnection);
    connect(g_pDatabase, &DATABASE::startTwitter, this, &BaseScreen::openBrowserDialog, Qt::UniqueConnection);
    connect(g_pDatabase, &DATABASE::closeBrowser, this, &BaseScreen::closeDialog, Qt::UniqueConnection);
    connect(g_pDatabase, &DATABASE::askForTweet, this, &BaseScreen::AskForTweet, Qt::UniqueConnection);
}

// Closes the game in progress, prepares the shared lists and the text engine, and then lets the
// new database read the save. This method reports steps 3, 5 and 10 of 61 itself; later ones come
// from the database's UpdateProgressBar signal. The hook runs after each of its updates because
// the loading blocks the event loop and the dialog would otherwise not repaint.
void BaseScreen::loadGame(QString dest)
{
    CloseGameOfWindow();
    openProgressDialog(61);
    m_Navigation.Reset();

    updateProgressDialog(3, tr("Load Injuries"));
    RunProgressHook();
    // Emptied first so that no entries of the previous game remain, even when the folder list has
    // no DMPT_CUST entry and nothing is read.
    g_InjuryTypes.clear();
    if (DMPT_CUST < g_FolderList.size())
        CInjuryType::LoadInjuryTypes(g_FolderList.at(DMPT_CUST) + QStringLiteral("/database"));

    updateProgressDialog(5, tr("Load Text Engine"));
    RunProgressHook();
    NewGameFolder::NewTextEngine();

    updateProgressDialog(10, tr("Create Database"));
    RunProgressHook();
    // The global pointer is set before OpenGame because ConnectDatabase works through it, and the
    // progress signal must be connected before the reading starts.
    g_pDatabase = new DATABASE(dest);
    ConnectDatabase();
    connect(g_pDatabase, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);

    const bool loaded = g_pDatabase->OpenGame();
    if (loaded)
    {
        // Only a save that opened is remembered as the last game, so a refused one does not
        // replace it.
        if (g_pSettings)
            g_pSettings->SetLastGameName(dest);
        // Must be set before createGame, whose home page reads the acting manager. With kNoManager
        // the page opens the choice of manager; otherwise play resumes with the manager stored in
        // the save.
        SetActingManager(GameSession::LoginAsksForManager() ? kNoManager : CurrentWorld()->m_usKeysManager);
        closeProgressDialog();
        createGame();
        return;
    }
    // Nothing of a refused save stays behind: the next load starts clean.
    closeProgressDialog();
    // The wording for an old version is the default; a damaged save replaces it with the
    // database's own text. Both are copied here because the database is deleted before the message
    // is shown.
    QString title = tr("Old Database Version!");
    QString text = tr("This save is from an old version. Please start a new game.");
    if (g_pDatabase->GetLoadResult() == DATABASE::LoadResult::Damaged)
    {
        title = g_pDatabase->LoadErrorTitle();
        text = g_pDatabase->LoadErrorText();
    }
    g_pDatabase->CloseGame();
    delete g_pDatabase;
    // Other methods test this pointer to learn whether a game exists, so it must not keep the
    // address of the deleted object.
    g_pDatabase = nullptr;
    openMessageDialog(title, text, QStringLiteral("OK"), QString(), QString());
}

// --- Links ---

void BaseScreen::openLabelLink(QString link)
{
    Navigator(*this).OpenLink(link);
}

// --- Dialogs ---

void BaseScreen::ShowDialog(QWidget* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pCurrentDialog = dialog;
    dialog->show();
    dialog->raise();
}

// Returns at once: the dialog is shown, not run to its end, so code after a call to this method
// goes on before the user has answered.
void BaseScreen::openMessageDialog(QString title, QString display_text, QString ok_button,
                                   QString cancel_button, QString help_button)
{
    auto* dialog =
        new MessageDialog(this, 500, 160, title, display_text, ok_button, cancel_button, help_button);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openMessageDialogLong(QString title, QString display_text, QString ok_button,
                                       QString cancel_button, QString help_button)
{
    auto* dialog =
        new MessageDialogLong(this, 500, 250, title, display_text, ok_button, cancel_button, help_button);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openEnterTextDialog(QString title, QString display_text, QString ok_button,
                                     QString cancel_button, QString help_button)
{
    auto* dialog = new EnterTextDialog(this, 450, 190, title, display_text, ok_button, cancel_button,
                                       help_button, QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openEnterGameNameDialog(QString title, QString display_text, QString ok_button,
                                         QString cancel_button, QString help_button)
{
    auto* dialog = new EnterGameNameDialog(this, 450, 250, title, display_text, ok_button, cancel_button,
                                           help_button, QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // The entered name travels on as this window's own signal. openStartScreen connected that
    // signal to the start screen, which loads the modern game.
    connect(dialog, &EnterGameNameDialog::okReaction, this, &BaseScreen::startModernGame);
    ShowDialog(dialog);
}

void BaseScreen::openLoadGameDialog(QString title, QString display_text, QString ok_button,
                                    QString cancel_button, QString help_button)
{
    // Assuming whole-number division, a window 800 high gives 266 * 2 + 20 = 552; dividing first
    // drops the remainder.
    auto* dialog = new LoadGameDialog(this, 800, g_usWindowHeight / 3 * 2 + 20, title, display_text,
                                      ok_button, cancel_button, help_button);
    connect(dialog, &LoadGameDialog::LoadGame, this, &BaseScreen::loadGame);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // Closes a loop through two dialogs: the list asks for a question dialog, its answer raises
    // deleteSavedGame on this window, and the signal comes back to the list, which does the
    // deleting.
    connect(this, &BaseScreen::deleteSavedGame, dialog, &LoadGameDialog::deleteButtonSlot);
    connect(dialog, &LoadGameDialog::openQuestionDialog, this,
            [this](int question) { openQuestionDialog(question); });
    connect(dialog, &LoadGameDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    ShowDialog(dialog);
}

// A true result from AskToSaveBeforeQuitting means that it has taken over, so the plain question
// must not open on top of it.
void BaseScreen::openCloseGameDialog()
{
    // A game played live is never interrupted by the quit question; unsaved days ask to be saved first.
    if (m_pGameScreen || GameSession::AskToSaveBeforeQuitting(this))
        return;
    auto* dialog = new CloseGameDialog(this, 500, 200, tr("Quit Program"),
                                       tr("Are you sure you want to quit the program?"), tr("Yes"), tr("No"));
    connect(dialog, &CloseGameDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &CloseGameDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &CloseGameDialog::openMessageDialogLong, this, &BaseScreen::openMessageDialogLong);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openNewGameDialog(bool)
{
    auto* dialog = new StartGameDialog(this);
    connect(dialog, &StartGameDialog::CreateGame, this, &BaseScreen::createGame);
    connect(dialog, &StartGameDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &StartGameDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &StartGameDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &StartGameDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    ShowDialog(dialog);
}

void BaseScreen::openRosterLimitDialog(int answer, int team, int player)
{
    auto* dialog = new RosterLimitDialog(this, answer, team, player);
    connect(dialog, &RosterLimitDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    // The bar is also the receiver of this connection, so Qt drops the connection if the bar is
    // deleted and the captured pointer is not used afterwards.
    if (m_pUpperArea)
        connect(dialog, &RosterLimitDialog::UpdateUpperAreaInfo, m_pUpperArea,
                [bar = m_pUpperArea](int nation, int league, int team, int player, int personal)
                { bar->UpdateUpperAreaInfo(nation, league, team, player, personal); });
    connect(dialog, &RosterLimitDialog::UpdateWaiverWidget, this, &BaseScreen::UpdateUpperArea);
    connect(dialog, &RosterLimitDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openDoneDialog(int reason)
{
    auto* dialog = new DoneDialog(this, reason);
    connect(dialog, &DoneDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    ShowDialog(dialog);
}

void BaseScreen::openAddScoutJobDialog(int scout)
{
    // A stale selection names nobody: there is no one to give the assignment.
    const CPersonnel* person = DATABASE::GetPersonnel(scout);
    if (!person)
    {
        LogLine(QStringLiteral("openAddScoutJobDialog - Scout -> NULL"));
        return;
    }
    auto* dialog =
        new AddScoutJobDialog(this, scout, 900, 650, tr("%1 Assignment").arg(person->GetFullName()),
                              QString(), tr("Yes"), tr("No"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &AddScoutJobDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    ShowDialog(dialog);
}

void BaseScreen::openExpandLeagueDialog(int league)
{
    // Looked up first because the title needs the league's abbreviation. An id that names no
    // league ends here with a log line and no dialog.
    const CLeague* expanding = DATABASE::GetLeague(league);
    if (!expanding)
    {
        LogLine(QStringLiteral("openExpandLeagueDialog - League -> NULL"));
        return;
    }
    auto* dialog = new ExpandLeagueDialog(
        this, league, 1000, 510, tr("Do you want to Expand the %1?").arg(expanding->GetAbbreviation()),
        QString(), tr("Yes"), tr("No"), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &ExpandLeagueDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    connect(dialog, &ExpandLeagueDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &ExpandLeagueDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &ExpandLeagueDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &ExpandLeagueDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    ShowDialog(dialog);
}

void BaseScreen::openAddRemoveGmDialog()
{
    auto* dialog = new AddRemoveGmDialog(this, 600, 510, tr("Manage Human GMs"), QString(), QString(),
                                         QString(), QString());
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    connect(dialog, &AddRemoveGmDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &AddRemoveGmDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &AddRemoveGmDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    ShowDialog(dialog);
}

// Opens the program's preferences as a dialog over the current page; openGameSettingsScreen is the
// page for the game's own settings. A change that asks for a reload goes out as this window's
// ReloadStartScreen signal and reaches a start screen if one is open.
void BaseScreen::openSettingsScreen()
{
    auto* dialog = new SettingsDialog(this, 625, 490, tr("Preferences"), QString(), QStringLiteral("OK"),
                                      QStringLiteral("CANCEL"), QString());
    connect(dialog, &SettingsDialog::ReloadStartScreen, this, &BaseScreen::ReloadStartScreen);
    connect(dialog, &SettingsDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openSimToDateDialog()
{
    auto* dialog = new SimToDateDialog(this, 500, 200, tr("Auto-play to date"), tr("Select Target Date"),
                                       tr("Yes"), tr("No"), QString());
    ConnectScreen(this, dialog);
    ShowDialog(dialog);
}

// One dialog serves many questions, told apart by their number, with subject passed along for the
// dialog's use. Several answers are not handled here but re-emitted as signals of this window, so
// the page or dialog that asked can listen without knowing the question dialog.
void BaseScreen::openQuestionDialog(int question, int subject)
{
    auto* dialog =
        new QuestionDialog(this, question, 500, 200, QString(), QString(), tr("Yes"), tr("No"), subject);
    connect(dialog, &QuestionDialog::updateMainScreen, this, &BaseScreen::updateMainScreen);
    connect(dialog, &QuestionDialog::finalizeDraftPick, this, &BaseScreen::finalizeDraftPick);
    connect(dialog, &QuestionDialog::finalizeDraftProtection, this, &BaseScreen::finalizeDraftProtection);
    connect(dialog, &QuestionDialog::deleteSavedGame, this, &BaseScreen::deleteSavedGame);
    connect(dialog, &QuestionDialog::simToEnd, this, &BaseScreen::simToEnd);
    connect(dialog, &QuestionDialog::openHomeScreen, this, &BaseScreen::openHomeScreen);
    connect(dialog, &QuestionDialog::updateUpperArea, this, &BaseScreen::updateUpperArea);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openFilterDialog()
{
    auto* dialog = new FilterDialog(this, 1000, 500, tr("FILTER"), QString(), QStringLiteral("SAVE"),
                                    QStringLiteral("CANCEL"), QString());
    ConnectScreen(this, dialog);
    ShowDialog(dialog);
}

void BaseScreen::openHelpDialog(int id)
{
    ShowDialog(new HelpDialog(this, id));
}

void BaseScreen::openComplexMenuDialog(int menu)
{
    // One menu at a time: another menu's host gives way.
    if (qobject_cast<ComplexMenuDialog*>(m_pCurrentDialog.data()))
        closeDialog();
    // Receives the club and league in view at this moment, so the menu belongs to the selection
    // from which it was opened.
    auto* host = new ComplexMenuDialog(this, menu, Navigator::InView().Club(), Navigator::InView().League());
    ConnectScreen(this, host);
    // The host's updateSimMenu is an input: the manager's signal feeds it.
    disconnect(host, &ComplexMenuDialog::updateSimMenu, this, nullptr);
    // Made only after the opposite direction has been cut. With both in place, the host's signal
    // would raise the window's, which would raise the host's again without end.
    connect(this, &BaseScreen::updateSimMenu, host, &ComplexMenuDialog::updateSimMenu);
    ShowDialog(host);
}

void BaseScreen::openAddManagerDialog()
{
    auto* dialog = new AddManagerDialog(this, 1000, 560, tr("Set Up Your Manager"), QString(),
                                        QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
    connect(dialog, &AddManagerDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &AddManagerDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &AddManagerDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &AddManagerDialog::StartGame, this, &BaseScreen::createGame);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

// A confirmed choice of leagues leads on to openAddManagerDialog, whose StartGame signal then
// reaches createGame.
void BaseScreen::openSelectLeaguesDialog()
{
    auto* dialog = new SelectLeaguesDialog(this, 700, 750, tr("Select Playable Leagues"), QString(),
                                           QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
    connect(dialog, &SelectLeaguesDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
    connect(dialog, &SelectLeaguesDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &SelectLeaguesDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &SelectLeaguesDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openStartHistoricalDialog()
{
    auto* dialog = new StartHistoricalDialog(this, 700, 480, tr("Start a Historical Game"), QString(),
                                             QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
    connect(dialog, &StartHistoricalDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &StartHistoricalDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &StartHistoricalDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    // The creation makes the new game's object: it reports to the screens as a loaded one does.
    connect(dialog, &StartHistoricalDialog::openAddManagerDialog, this, &BaseScreen::TakeNewWorld);
    // Qt calls slots in the order they were connected, so TakeNewWorld has finished with the new
    // database before the manager dialog opens. Keep the two connections in this order.
    connect(dialog, &StartHistoricalDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
    connect(dialog, &StartHistoricalDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // The set is read at once, before the player answers anything.
    connect(this, &BaseScreen::skipSelectDb, dialog, &StartHistoricalDialog::okReactionSlot,
            Qt::SingleShotConnection);
    ShowDialog(dialog);
    // Emitted after the dialog is shown, and received directly, so the reading starts inside this
    // call. The connection ends after this one emission, so opening another such dialog later
    // cannot set off this one again.
    emit skipSelectDb();
}

void BaseScreen::openStartFictionalDialog()
{
    auto* dialog = new StartFictionalDialog(this, 900, 600, tr("Start a Fictional Game"), QString(),
                                            QStringLiteral("OK"), QStringLiteral("CANCEL"), QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &StartFictionalDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &StartFictionalDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &StartFictionalDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    // The new world's game object reports to the screens as a loaded one does.
    connect(dialog, &StartFictionalDialog::openAddManagerDialog, this, &BaseScreen::TakeNewWorld);
    connect(dialog, &StartFictionalDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
    connect(dialog, &StartFictionalDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    // The base world is read at once, before the player answers anything.
    connect(this, &BaseScreen::importDb, dialog, &StartFictionalDialog::import, Qt::SingleShotConnection);
    ShowDialog(dialog);
    // Works as in the historical start: the signal starts the import with the dialog already on
    // screen, and its single-shot connection is then used up.
    emit importDb();
}

// Max is the value at which the bar is full. If a dialog is already open, its range becomes 0 to
// max and it restarts at 0. For example, a bar at 40 of 61 that is asked for 20 steps begins again
// at 0 of 20.
void BaseScreen::openProgressDialog(int max)
{
    NextHint();
    // One progress dialog at a time: a second request starts the open one
    // over, so no unreferenced dialog is left blocking the window.
    if (m_pProgressDialog)
    {
        m_pProgressDialog->Bar()->setRange(0, max);
        m_pProgressDialog->Bar()->setValue(0);
        m_pProgressDialog->raise();
        return;
    }
    m_pProgressDialog = new ProgressDialog(this, max, 580, 260);
    m_pProgressDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pProgressDialog->show();
    m_pProgressDialog->raise();
}

// The hint moves on with each step. A step reported when no progress dialog is open is otherwise
// ignored, so long work can report without checking first.
void BaseScreen::updateProgressDialog(int step, QString desc)
{
    NextHint();
    if (m_pProgressDialog)
        m_pProgressDialog->UpdateProgress(step, desc);
}

// Clearing the pointer at once lets the next openProgressDialog make a new dialog instead of
// reusing one that is waiting to be deleted.
void BaseScreen::closeProgressDialog()
{
    if (m_pProgressDialog)
        m_pProgressDialog->close();
    m_pProgressDialog = nullptr;
}

// Also the slot for the dialogs' own closeDialog signals. Qt defers the deletion, so the dialog
// that sent the signal still exists when control returns to it. Calling this with no dialog open
// does nothing.
void BaseScreen::closeDialog()
{
    if (m_pCurrentDialog)
        m_pCurrentDialog->close();
    m_pCurrentDialog = nullptr;
}

// Renews the bar without handing it new ids; RefreshTopBar is the method that changes what it is
// about.
void BaseScreen::UpdateUpperArea()
{
    if (m_pUpperArea)
        m_pUpperArea->UpdateUpperArea();
}


/*
 * Drives the application window through screen changes, history steps, routed signals, text links,
 * dialogs and a failed load, and checks what each leaves behind. Recording screens replace the
 * real pages of the types under test and log "build", "update" and "push" with their type number
 * to g_Events, so a test can compare the exact order. The window, the history behind Nav(), the
 * screen table and the acting manager are shared state, which the fixture puts into a known
 * condition around each test. Storing the screen that was left is deferred work, so tests call
 * Settle() before they read the history.
 */
#include "app/BaseScreen.h"
#include "app/Navigator.h"
#include "app/ScreenRoutes.h"
#include "app/UpperArea.h"
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"
#include "ui/app/ScreenManagerTestScreen.h"
#include "ui/app/ScreenRoutesTestSender.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/ScreenBase.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace screen_manager_test
{
// Tests derive from this fixture to get a fresh TestWorld and an empty history, with the window on
// the start screen. The table rows it overwrites are shared beyond one test, so a test may replace
// further rows freely: SetUp writes the usual ones again and TearDown resets the whole table.
class ScreenManager : public ScreenShell<>
{
protected:
    // The order matters. The world exists before any screen opens, and leftover dialogs go before
    // the start screen comes up. Settle() lets the screen left by that change finish its deferred
    // "push" first; if the history and g_Events were cleared before it, that late entry would land
    // in the new test's counts.
    void SetUp() override
    {
        m_pWorld = std::make_unique<TestWorld>();
        for (int type : kTypes)
            Register(type);
        Screens()->closeDialog();
        Screens()->closeProgressDialog();
        Screens()->openStartScreen();
        Settle();
        Nav().Reset();
        g_Events.clear();
        SetActingManager(0);
    }
    // Going to the start screen and settling first gets rid of the test's own screens while their
    // factories and the world's records still exist. Only then are the table reset and the world
    // destroyed.
    void TearDown() override
    {
        Screens()->openStartScreen();
        Settle();
        // The program's own rows come back for the suites that follow.
        BaseScreen::ResetScreenTable();
        m_pWorld.reset();
    }

    // Fills a table row with both ways of making a screen: the first function builds a new one
    // from the opening argument, the second rebuilds one from its history entry. The type is
    // captured by value because the factory runs long after this call has returned.
    static void Register(int type)
    {
        BaseScreen::SetScreenFactory(
            type,
            {[type](BaseScreen* parent, const QVariant& argument)
             {
                 // A player page's argument is its player, active or retired;
                 // a box score's its game; a list page's its record and list.
                 const bool player = argument.metaType() == QMetaType::fromType<PlayerRef>();
                 const bool game = argument.metaType() == QMetaType::fromType<GameRef>();
                 // The checks pick which part of the argument becomes m_iState, the one number
                 // tests compare. GameRef{1, -1, 9} gives 9, a plain number gives itself, and an
                 // invalid argument gives 0. A list gives its second element, and value(1) on a
                 // shorter list yields an invalid QVariant, which also reads as 0.
                 const bool listed = argument.typeId() == QMetaType::QVariantList;
                 auto* screen = new TestScreen(parent, type,
                                               player               ? argument.value<PlayerRef>().id
                                               : game               ? argument.value<GameRef>().game
                                               : listed             ? argument.toList().value(1).toInt()
                                               : argument.isValid() ? argument.toInt()
                                                                    : 0);
                 // m_iState has room for the id alone, so the retired flag travels as a dynamic
                 // property. Testing player first keeps the flag false for arguments of other
                 // kinds.
                 screen->setProperty("retired", player && argument.value<PlayerRef>().retired);
                 return screen;
             },
             [](const HistoryEntry& entry, BaseScreen* parent) { return new TestScreen(entry, parent); }});
    }
    // Gives null when the window shows no screen or one that is not a TestScreen, such as the
    // start screen, so tests assert on it before they rely on its members.
    TestScreen* Shown() const { return dynamic_cast<TestScreen*>(Screens()->CurrentScreen()); }

    // Screens these tests stand in for: home, roster, lineup, standings,
    // schedule, player information, staff, league home, club home, box score.
    static constexpr int kTypes[] = {0, 1, 5, 7, 8, 11, 31, 41, 42, 50};
    // Owns the records a test adds. It is released last in TearDown, after the screens that may
    // refer to those records are gone.
    std::unique_ptr<TestWorld> m_pWorld;
};

// Leaving the start screen adds no history entry, so after start, 7 and 8 the count is 1 and entry
// 0 is the standings.
TEST_F(ScreenManager, TheScreenLeftRecordsItselfAfterTheNewOneIsBuilt)
{
    Screens()->openStandingsScreen(false);
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->geometry().isNull(), false);
    // The state changes after the screen was built with 0. Finding 3 in the entry later shows that
    // the values are taken when the screen is left, not when it opens.
    Shown()->m_iState = 3;
    Screens()->openScheduleScreen(false);
    // Checked before Settle() on purpose: both screens are built but nothing is pushed yet. The
    // "push 7" appears in the next check, once the deferred work has run.
    EXPECT_EQ(g_Events, (QStringList{"build 7", "build 8"})) << "the old screen is still alive";
    Settle();
    EXPECT_EQ(g_Events, (QStringList{"build 7", "build 8", "push 7"}));
    EXPECT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 7);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), 3);
    EXPECT_EQ(Screens()->CurrentScreenType(), 8);
}

TEST_F(ScreenManager, TheTypeAlreadyShownBuildsNothingButTheClubHomeRedraws)
{
    Screens()->openStandingsScreen(false);
    Screens()->openStandingsScreen(false);
    Screens()->openTeamHomeScreen(false);
    Screens()->openTeamHomeScreen(false);
    Settle();
    // Four requests give two builds: the repeated 7 logs nothing, while the repeated 42 logs an
    // update in place of a second build. "push 7" comes last because nothing settles between the
    // calls, and there is no "push 42" since that screen is never left here.
    EXPECT_EQ(g_Events, (QStringList{"build 7", "build 42", "update 42", "push 7"}));
}

// The signals are emitted on the screen itself and the window's methods are not called directly.
// The checks follow without Settle(), so the routing has to deliver within the emit.
TEST_F(ScreenManager, AScreensSignalsReachTheManagerThroughTheRouting)
{
    auto* start = qobject_cast<StartScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(start, nullptr);
    emit start->openProgressDialog(12);
    ASSERT_NE(Screens()->GetProgressDialog(), nullptr);
    EXPECT_EQ(Screens()->GetProgressDialog()->Bar()->maximum(), 12);
    emit start->updateProgressDialog(5, QStringLiteral("Step"));
    EXPECT_EQ(Screens()->GetProgressDialog()->Bar()->value(), 5);
    emit start->closeProgressDialog();
    EXPECT_EQ(Screens()->GetProgressDialog(), nullptr);
    emit start->openMessageDialog("Title", "Text", "OK", "", "");
    EXPECT_NE(qobject_cast<MessageDialog*>(Screens()->CurrentDialog()), nullptr);
    emit start->closeDialog();
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
}

// A screen's signal reaches the window's method of its name when its
// parameters lead the method's (the method's others at their defaults, the
// signal's further ones dropped when they have defaults), each form of an
// overloaded name alike; else the top bar's slot of the name; else nothing.
TEST_F(ScreenManager, ASignalReachesTheMethodOfItsNameWhenItsParametersFit)
{
    using screen_routes_test::RoutedSender;
    RoutedSender sender;
    // Does for a bare sender the wiring that an opened screen gets, so signal forms that no real
    // page declares can be tried as well.
    ConnectScreen(Screens(), &sender);

    emit sender.openRosterScreen(false, 3);
    ASSERT_EQ(Screens()->CurrentScreenType(), 1);
    EXPECT_EQ(Shown()->m_iState, 3) << "the roster view is passed on";
    emit sender.openPlayerInfoScreen({4});
    ASSERT_EQ(Screens()->CurrentScreenType(), 11);
    EXPECT_EQ(Shown()->m_iState, 4) << "the player is passed on";
    // The first argument names game 9 and the 2 is a further argument. The page must get the game,
    // so its state is 9 and not 2.
    emit sender.openBoxscoreScreen({1, -1, 9}, 2);
    EXPECT_EQ(Screens()->CurrentScreenType(), 50);
    EXPECT_EQ(Shown()->m_iState, 9) << "the game is passed on";
    emit sender.openStandingsScreen();
    EXPECT_EQ(Screens()->CurrentScreenType(), 7);
    emit sender.openBoxscoreScreen(GameRef{});
    emit sender.openStandingsScreen(false);
    EXPECT_EQ(Screens()->CurrentScreenType(), 7);

    // Parameters of another type, or more than the method takes with no
    // default, reach nothing; so does a name no route has.
    for (auto signal : {QMetaMethod::fromSignal(&RoutedSender::openStaffInfoScreen),
                        QMetaMethod::fromSignal(&RoutedSender::openTeamInfoScreen),
                        QMetaMethod::fromSignal(&RoutedSender::openNowhere)})
        EXPECT_FALSE(sender.IsConnected(signal)) << signal.methodSignature().toStdString();
    // The text is not converted to the number 31. With no connection made, the emit reaches
    // nothing and the standings stay.
    emit sender.openStaffInfoScreen(QStringLiteral("31"));
    EXPECT_EQ(Screens()->CurrentScreenType(), 7);
    // Qt normalises a const reference parameter and a value parameter of the same type to the same
    // signature, so the two count as a match.
    EXPECT_TRUE(sender.IsConnected(QMetaMethod::fromSignal(&RoutedSender::openLabelLink)))
        << "a const reference is the window's copy";

    // A signal of the window's passes on; the bar takes what the window lacks.
    QSignalSpy back(Screens(), &BaseScreen::BackSlotClicked);
    emit sender.BackSlotClicked();
    EXPECT_EQ(back.count(), 1);
    emit sender.UpdateUpperAreaInfo(1, 2, 3, 4, 5);
    const UpperArea::Info info = Screens()->GetUpperArea()->GetInfo();
    // The five arguments land in the bar's first five values in order. The signal carries nothing
    // for the game menu, which reads -1.
    EXPECT_EQ((QList<int>{info.nation, info.league, info.team, info.player, info.personal, info.gameMenu}),
              (QList<int>{1, 2, 3, 4, 5, -1}));
    // The sender's own slot of a route's name is left alone.
    EXPECT_EQ(sender.m_iOwnSlotCalls, 0);
}

// Traces the history through one step each way. Before the step it holds [7] with the current
// place at 1. Going back stores the schedule at place 1, giving [7, 8] with the current place at
// 0. Going forward returns to 8 and leaves the count at 2.
TEST_F(ScreenManager, BackAndNextRestoreTheScreensAsTheyWereLeft)
{
    Screens()->openStandingsScreen(false);
    Shown()->m_iState = 4;
    Screens()->openScheduleScreen(false);
    Settle();
    // A step has two parts: BeginBack() says whether one is possible and marks it as under way,
    // then OpenHistoryScreen() carries it out. BeginNext() pairs with it in the same way.
    ASSERT_TRUE(Nav().BeginBack());
    Screens()->OpenHistoryScreen();
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetScreenType(), 7);
    EXPECT_EQ(Shown()->m_iState, 4);
    EXPECT_EQ(Nav().m_iCurrent, 0);
    EXPECT_EQ(Nav().m_iCount, 2);
    ASSERT_TRUE(Nav().BeginNext());
    Screens()->OpenHistoryScreen();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), 8);
    EXPECT_EQ(Nav().m_iCount, 2) << "a next step stores nothing";
}

// A game opened in the window starts with a way back of its own: only the
// screen left for its home page is there, none of the screens before.
TEST_F(ScreenManager, AGameOpenedStartsWithAWayBackOfItsOwn)
{
    Screens()->openStandingsScreen(false);
    Screens()->openScheduleScreen(false);
    Settle();
    ASSERT_EQ(Nav().m_iCount, 1);
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, 7);
    // At this point entry 0 is the standings and the schedule is on show. Afterwards entry 0 is
    // the schedule, so the old entry was dropped and not merely followed by a new one; the -1 in
    // entry 1 marks an empty place.
    Screens()->createGame();
    Settle();
    EXPECT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_iCurrent, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 8);
    EXPECT_EQ(Nav().m_vEntries[1].m_iScreenType, -1);
}

// A back step on the bar stores the screen it leaves once that screen is
// gone: from then on the bar offers the step forward to it again.
TEST_F(ScreenManager, TheBarOffersTheWayForwardAfterABackStep)
{
    Screens()->SetUpperAreaVisible(true);
    Screens()->openStandingsScreen(false);
    Screens()->openScheduleScreen(false);
    Settle();
    UpperArea* bar = Screens()->GetUpperArea();
    g_bFirstUpperAreaInfo = false; // past the first update after the start
    // Brings the buttons in line with the history as it stands. The first-update flag has to be
    // cleared before this call.
    bar->EnableButtons();
    ASSERT_TRUE(bar->BackButton()->isEnabled());
    EXPECT_FALSE(bar->NextButton()->isEnabled());
    bar->BackSlot();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), 7);
    EXPECT_EQ(Nav().m_iCount, 2);
    // The test does not call EnableButtons() again: storing the schedule during Settle() has to
    // refresh the bar by itself.
    EXPECT_TRUE(bar->NextButton()->isEnabled());
    bar->NextSlot();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), 8);
    EXPECT_FALSE(bar->NextButton()->isEnabled());
}

// The first screen a game opens on is stored only once it has closed, after
// the bar was brought up to date for the next one: the way back opens then.
TEST_F(ScreenManager, TheBarOffersTheWayBackAsSoonAsTheScreenLeftIsStored)
{
    Screens()->SetUpperAreaVisible(true);
    Screens()->openStandingsScreen(false);
    Settle();
    UpperArea* bar = Screens()->GetUpperArea();
    g_bFirstUpperAreaInfo = false; // past the first update after the start
    bar->EnableButtons();
    // Only the standings have been opened since the history was reset, and they are still on show,
    // so there is no entry to go back to.
    ASSERT_FALSE(bar->BackButton()->isEnabled());
    Screens()->openScheduleScreen(false);
    Settle();
    EXPECT_EQ(Nav().m_iCount, 1);
    EXPECT_TRUE(bar->BackButton()->isEnabled());
    EXPECT_FALSE(bar->NextButton()->isEnabled());
}

TEST_F(ScreenManager, AStepToAScreenThatCannotOpenKeepsTheShownScreenAndItsPlace)
{
    Screens()->openStandingsScreen(false);
    Screens()->openScheduleScreen(false);
    Settle();
    // Empty functions take away both ways of making screen 7, so the history still names it but
    // restoring it must fail.
    BaseScreen::SetScreenFactory(7, {});
    ASSERT_TRUE(Nav().BeginBack());
    Screens()->OpenHistoryScreen();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), 8);
    EXPECT_EQ(Nav().m_iCurrent, 1);
    // A failed step has to take its mark back as well as its place, because the mark belongs to a
    // step that never happened.
    EXPECT_FALSE(Nav().m_bBack);
    // The next ordinary change stores the shown screen where it belongs.
    Screens()->openLineupScreen(false);
    Settle();
    // With the place still at 1 and [7] stored, leaving the schedule for the lineup writes it to
    // entry 1, which gives [7, 8] and a count of 2. A place wrongly moved to 0 would have put the
    // schedule over the standings.
    EXPECT_EQ(Nav().m_iCount, 2);
    EXPECT_EQ(Nav().m_vEntries[1].m_iScreenType, 8);
}

// The bar's back step goes the screen manager's way. A page of a live game
// (its tactics) left in the history after the game has ended cannot come
// back: the shown screen and the place stay, with no error box and no empty
// window.
TEST_F(ScreenManager, TheBarsBackStepToAnEndedGamesPageKeepsTheShownScreenAndItsPlace)
{
    Screens()->SetUpperAreaVisible(true);
    Screens()->openStandingsScreen(false);
    Screens()->openScheduleScreen(false);
    Settle();
    ASSERT_EQ(Nav().m_iCount, 1);
    // Rewriting the type of the stored entry gives the history a tactics page without playing a
    // game; the next check confirms that no game is live.
    Nav().m_vEntries[0].m_iScreenType = BaseScreen::kGameTacticsScreen;
    ASSERT_EQ(Screens()->GameScreen(), nullptr);
    Screens()->GetUpperArea()->BackSlot();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), 8);
    EXPECT_EQ(Nav().m_iCurrent, 1);
    EXPECT_FALSE(Nav().m_bBack);
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
}

TEST_F(ScreenManager, APlayerScreenLeftInRetiredModeComesBackInIt)
{
    Screens()->openPlayerInfoScreen({0, true});
    // The bar takes over the flag as soon as the page opens. It is read again after the back step,
    // where the page is rebuilt from its history entry instead of from a PlayerRef.
    EXPECT_TRUE(Screens()->GetUpperArea()->GetInfo().retired);
    Screens()->openScheduleScreen(false);
    Settle();
    ASSERT_TRUE(Nav().BeginBack());
    Screens()->OpenHistoryScreen();
    EXPECT_EQ(Screens()->CurrentScreenType(), 11);
    EXPECT_TRUE(Screens()->GetUpperArea()->GetInfo().retired);
}

// The tabs of a retired player's page keep to him: a signal's shorter forms
// (its default arguments) are the same signal, and a route taken by each of
// them asked for the page again without the flag, so the page switched to the
// active player of the same number.
TEST_F(ScreenManager, ARetiredPlayersTabsKeepToHim)
{
    // Puts an active player beside the retired one, so a tab that loses the flag has somebody
    // wrong to show.
    m_pWorld->AddPlayer();
    auto* retired = new CPlayer();
    // The id is the value append() returns, so it counts within the retired list and is separate
    // from the numbering of active players.
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    // This test needs the real player pages with their tab buttons, so the recording screens have
    // to go before the first page opens.
    BaseScreen::ResetScreenTable();
    Screens()->openPlayerInfoScreen({retired->GetId(), true});
    Settle();
    // The page opens on the profile, type 11, so the walk goes 11, 13, 18 and back to 11. Ending
    // on the profile also checks the way back to the first tab.
    for (const auto& [tab, type] :
         {std::pair{"career_stats", 13}, std::pair{"history", 18}, std::pair{"profile", 11}})
    {
        auto* page = qobject_cast<PlayerFrame*>(Screens()->CurrentScreen());
        ASSERT_NE(page, nullptr) << tab;
        page->findChild<QPushButton*>(QLatin1String(tab))->click();
        Settle();
        // The click replaces the page, so the old pointer must not be used after Settle() and the
        // shown screen is fetched again.
        page = qobject_cast<PlayerFrame*>(Screens()->CurrentScreen());
        ASSERT_NE(page, nullptr) << tab;
        EXPECT_EQ(Screens()->CurrentScreenType(), type) << tab;
        EXPECT_TRUE(page->get_retired()) << tab;
        EXPECT_EQ(page->GetPlayerId(), retired->GetId()) << tab;
    }
}

TEST_F(ScreenManager, AScreenThatCannotBeBuiltLeavesTheShownScreen)
{
    Screens()->openCreditsScreen();
    Settle();
    ASSERT_EQ(Screens()->CurrentScreenType(), BaseScreen::kCreditsScreen);
    // Going back to a page with no history entry to restore it from builds nothing.
    const int savedCurrent = Nav().m_iCurrent;
    Nav().m_iCurrent = -1;
    Screens()->openPlayerEditScreen({0}, true);
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), BaseScreen::kCreditsScreen);
    // The place belongs to the shared history, so it is put back before TearDown changes the
    // screen once more.
    Nav().m_iCurrent = savedCurrent;
}

TEST_F(ScreenManager, DialogsStayOverAScreenChange)
{
    Screens()->openStandingsScreen(false);
    Screens()->openMessageDialog("Title", "Text", "OK", "", "");
    // A QPointer turns null when its object is destroyed, so the later comparison would notice a
    // dialog deleted along with the screen it was opened over.
    QPointer<QWidget> dialog = Screens()->CurrentDialog();
    ASSERT_NE(dialog, nullptr);
    Screens()->openScheduleScreen(false);
    Settle();
    EXPECT_EQ(Screens()->CurrentDialog(), dialog.data());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ScreenManager, NothingOpensDuringALiveGameButTheHomeScreenEndsIt)
{
    Register(BaseScreen::kGameScreen);
    // The in-game lineup has a table key of its own, yet the screen built for it reports the
    // ordinary lineup type. That is why the later check asks for kLineupScreen. It has no function
    // to rebuild it from the history.
    BaseScreen::SetScreenFactory(BaseScreen::kGameLineupKey,
                                 {[](BaseScreen* parent, const QVariant&)
                                  { return new TestScreen(parent, BaseScreen::kLineupScreen, 0); },
                                  nullptr});
    Screens()->openStandingsScreen(false);
    Screens()->openGameScreen();
    Settle();
    // The live game is held apart from ordinary screens: GameScreen() returns the view while
    // CurrentScreen() is null. The bar gives up its height for as long as the game has the window.
    QPointer<QWidget> view = Screens()->GameScreen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Screens()->CurrentScreen(), nullptr);
    EXPECT_EQ(g_usUpperAreaHeight, 0);

    // The request is dropped, not postponed: when the game closes further down, the home screen
    // appears and not the schedule.
    Screens()->openScheduleScreen(false);
    EXPECT_EQ(Screens()->CurrentScreen(), nullptr);
    Screens()->openCloseGameDialog();
    EXPECT_EQ(Screens()->CurrentDialog(), nullptr) << "the quit question waits for the game's end";

    // In-game screens come and go over the one game view.
    Screens()->openGameLineupScreen();
    EXPECT_EQ(Screens()->CurrentScreenType(), BaseScreen::kLineupScreen);
    // The view is hidden under the in-game lineup, not destroyed. The return to the game must
    // therefore find the same pointer, since a rebuilt view would have lost the running game.
    EXPECT_FALSE(view->isVisible());
    Screens()->openGameScreen();
    Settle();
    EXPECT_EQ(Screens()->GameScreen(), view.data());
    EXPECT_TRUE(view->isVisible());

    // Closing the game destroys the view once the deferred work has run, opens the home screen and
    // gives the bar its height back.
    Screens()->closeGameScreen();
    Settle();
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(Screens()->CurrentScreenType(), BaseScreen::kHomeScreen);
    EXPECT_EQ(g_usUpperAreaHeight, UpperArea::kHeight);
    EXPECT_TRUE(Screens()->GetUpperArea()->isVisible());
}

TEST_F(ScreenManager, MouseButtonsStepOnlyWhereAStepIsPossible)
{
    QSignalSpy back(Screens(), &BaseScreen::BackSlotClicked);
    QSignalSpy next(Screens(), &BaseScreen::NextSlotClicked);
    auto press = [](Qt::MouseButton button)
    {
        // sendEvent() delivers at once and does not take ownership, so an event on the stack is
        // fine here.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(Screens(), &event);
    };
    press(Qt::XButton1);
    press(Qt::XButton2);
    // The history is empty, so neither side button may emit anything.
    EXPECT_EQ(back.count() + next.count(), 0);
    Screens()->openStandingsScreen(false);
    Screens()->openScheduleScreen(false);
    Settle();
    // With [7] stored and the schedule shown, there is a step back but nothing ahead. The first
    // side button therefore counts once, and the second and the left button add nothing.
    press(Qt::XButton1);
    press(Qt::XButton2);
    press(Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(next.count(), 0);
}

// --- The link dispatcher ---

struct LinkCase
{
    const char* name;
    const char* link;
    int shownBefore; // -1: the start screen
    int shownAfter;
    std::function<bool()> selection;
    bool redrawn = false;
};

TEST_F(ScreenManager, LinksSelectTheirRecordAndOpenItsScreen)
{
    // League 1 has a game 40 and no game 400, while league 0 is made with 0. The manager's club is
    // in league 1, so "game_result#40" can open only if the game is looked up in his league, not
    // in league 0, which is in view after ClearView().
    CLeague* league0 = m_pWorld->AddLeague(0);
    CLeague* league1 = m_pWorld->AddLeague(50);
    CTeam* club0 = m_pWorld->AddTeam(league0);
    CTeam* club1 = m_pWorld->AddTeam(league1);
    Q_UNUSED(club0);
    m_pWorld->AddActiveManager(club1);
    m_pWorld->AddPlayer();
    m_pWorld->AddPlayer();
    m_pWorld->AddPersonnel();

    // The screen before usually differs from the target, so that a change can be seen; rows whose
    // link must do nothing start and end on the same one. "page#7" starts on 8 because a start on
    // 7 would hide a standings screen opened by mistake. "team#x" selects club 0 because
    // unreadable text counts as 0, whereas an empty number is refused. The refused game links
    // still leave the manager's league in view.
    const LinkCase cases[] = {
        {"a page opens its screen", "page#5", 7, 5, [] { return true; }},
        {"a roster page passes its view", "page#1;-3", 7, 1, [] { return true; }},
        {"an unknown page does nothing", "page#7", 8, 8, [] { return true; }},
        {"page anywhere makes a page link", "mypage#5", 7, 5, [] { return true; }},
        {"a club opens its roster", "team#1", 7, 1, [] { return ClubInView().club == 1; }},
        {"club info spellings open the roster", "teamInfo#1", 7, 1,
         [] { return ClubInView().club == 1; }},
        {"TEAMINFO opens the club's home", "TEAMINFO#1", 7, 42,
         [] { return ClubInView().club == 1; }},
        {"nothing after # does nothing", "team#", 7, 7, [] { return ClubInView().club == -1; }},
        {"a negative club does nothing", "team#-1", 7, 7, [] { return ClubInView().club == -1; }},
        {"a club that does not exist does nothing", "team#9", 7, 7,
         [] { return ClubInView().club == -1; }},
        {"text reads as record 0", "team#x", 7, 1, [] { return ClubInView().club == 0; }},
        {"both spellings of standings", "LEAGUE_STANDINGS#1", 8, 7,
         [] { return LeagueInView().league == 1; }},
        {"lower-case standings", "league_standings#1", 8, 7,
         [] { return LeagueInView().league == 1; }},
        {"mixed case is no keyword", "League#1", 8, 8, [] { return LeagueInView().league == 0; }},
        {"a league opens its home", "league#1", 8, 41, [] { return LeagueInView().league == 1; }},
        {"a player opens his page", "player#1", 7, 11, [] { return Screens()->CurrentScreenRecord() == 1; }},
        {"a player's page of nobody gives way to the linked player's", "player#1", 11, 11,
         [] { return Screens()->CurrentScreenRecord() == 1; }},
        {"a retired player that does not exist", "player_retired#12", 7, 7,
         [] { return Screens()->CurrentScreenRecord() == -1; }},
        {"staff", "personal#0", 7, 31, [] { return Screens()->CurrentScreenRecord() == 0; }},
        {"a game of the manager's league", "game_result#40", 7, 50,
         []
         {
             // A lambda without captures cannot call the fixture's Shown(), so the cast is
             // repeated here.
             const auto* shown = dynamic_cast<const TestScreen*>(Screens()->CurrentScreen());
             return shown && shown->GetScreenType() == 50 && shown->m_iState == 40 &&
                    LeagueInView().league == 1;
         }},
        {"a game beyond the schedule", "game_result#400", 7, 7,
         [] { return LeagueInView().league == 1; }},
        {"a competition game needs its competition", "game_result_po#40", 7, 7,
         [] { return LeagueInView().league == 1; }},
        {"a negative competition", "game_result_po#40#-1", 7, 7,
         [] { return LeagueInView().league == 1; }},
        {"a draft that does not exist", "draft#0", 7, 7, [] { return true; }},
        {"not a link of the game", "https://example.org", 7, 7, [] { return true; }},
    };
    for (const LinkCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Passing through the start screen makes each row begin with a newly built screen, because
        // a request for the type already shown would build nothing.
        Screens()->openStartScreen();
        if (c.shownBefore >= 0)
            Navigator(*Screens()).Open(c.shownBefore);
        Settle();
        // Clearing comes after the first screen has opened and settled, so the selection and the
        // events checked below come from the link alone.
        Navigator::ClearView();
        g_Events.clear();
        Screens()->openLabelLink(QString::fromLatin1(c.link));
        EXPECT_EQ(Screens()->CurrentScreenType(), c.shownAfter);
        EXPECT_TRUE(c.selection());
        EXPECT_EQ(g_Events.contains(QStringLiteral("update %1").arg(c.shownAfter)), c.redrawn);
    }
    // The roster view of a page reaches the new roster screen.
    Screens()->openStandingsScreen(false);
    Screens()->openLabelLink(QStringLiteral("page#1;-3"));
    ASSERT_NE(Shown(), nullptr);
    // The part after the semicolon arrives with its sign: "page#1;-3" opens screen 1 with state
    // -3.
    EXPECT_EQ(Shown()->m_iState, -3);
}

// Each screen id opens the screen of its own type, and a number that is no
// screen's leaves the shown one.
TEST_F(ScreenManager, EveryScreenIdOpensItsOwnScreen)
{
    QList<int> types;
    // Collects the valid ids by asking for each number from 0 to 999, so a newly added screen in
    // that range is covered without a change here.
    for (int type = 0; type < 1000; ++type)
        if (Navigator::FromType(type))
            types << type;
    // Without this check an empty or very short list would let the loop below pass while testing
    // next to nothing.
    ASSERT_GT(types.size(), 50);
    for (int type : types)
        Register(type);
    const Navigator navigator(*Screens());
    for (int type : types)
    {
        SCOPED_TRACE(Navigator::Name(type).toStdString());
        Screens()->openStartScreen();
        Settle();
        // The optional can be dereferenced without a test because the list holds only numbers for
        // which FromType() gave a result.
        EXPECT_TRUE(navigator.Open(*Navigator::FromType(type)));
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
    }
    Screens()->openStandingsScreen(false);
    // 6 lies within the range of the ids but belongs to no screen. Opening it must report false
    // and leave the standings on show.
    EXPECT_FALSE(navigator.Open(6));
    EXPECT_FALSE(Navigator::FromType(1000));
    EXPECT_EQ(Screens()->CurrentScreenType(), 7);
}

// A world just made, its manager still to come, has none of the clubs of the
// world before in view: the index would name another club of the new one.
TEST_F(ScreenManager, ANewWorldStartsWithNoClubInView)
{
    CLeague* league = m_pWorld->AddLeague();
    m_pWorld->AddLeague();
    // The club goes into a third league, so the league put in view differs from the first one. The
    // final check can then tell a reset to the first league from a selection that was merely left
    // alone.
    CTeam* club = m_pWorld->AddTeam(m_pWorld->AddLeague());
    Navigator::PutInView(QVariant::fromValue(ClubRef{club->GetId()}));
    Navigator::PutInView(QVariant::fromValue(LeagueRef{club->GetLeagueId()}));
    ASSERT_EQ(Navigator::InView().Club().club, club->GetId());
    Screens()->TakeNewWorld();
    EXPECT_EQ(Navigator::InView().Club().club, -1);
    EXPECT_EQ(Navigator::InView().League().league, league->GetId());
}

TEST_F(ScreenManager, AGameLinkWithoutAManagerAtAClubKeepsTheLeague)
{
    m_pWorld->AddLeague(10);
    // With no manager there is no league of his to switch to, so the link has to use the league in
    // view. That is league 0, whose game 3 becomes the page's state.
    SetActingManager(kNoManager);
    Navigator::ClearView();
    Screens()->openStandingsScreen(false);
    Screens()->openLabelLink(QStringLiteral("game_result#3"));
    EXPECT_EQ(LeagueInView().league, 0);
    ASSERT_EQ(Screens()->CurrentScreenType(), 50);
    EXPECT_EQ(Shown()->m_iState, 3) << "the game of the selected league";
}

// --- Dialogs ---

TEST_F(ScreenManager, ClosingTakesOnlyTheNewestDialog)
{
    Screens()->openMessageDialog("First", "", "OK", "", "");
    QPointer<QWidget> first = Screens()->CurrentDialog();
    Screens()->openMessageDialog("Second", "", "OK", "", "");
    QPointer<QWidget> second = Screens()->CurrentDialog();
    ASSERT_NE(first, second);
    Screens()->closeDialog();
    Settle();
    EXPECT_EQ(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // The second call finds the newest dialog already gone and must not move on to the one below
    // it.
    Screens()->closeDialog();
    Settle();
    EXPECT_NE(first, nullptr) << "the earlier dialog is closed by its own buttons";
    // closeDialog() does not reach this dialog, so the test closes it itself and does not leave it
    // over the next one.
    first->close();
}

TEST_F(ScreenManager, ASecondProgressRequestReusesTheOpenDialog)
{
    // Updating or closing with no progress dialog open must do nothing, and above all must not
    // create one.
    Screens()->updateProgressDialog(3, QStringLiteral("nothing open"));
    Screens()->closeProgressDialog();
    EXPECT_EQ(Screens()->GetProgressDialog(), nullptr);
    Screens()->openProgressDialog(10);
    QPointer<ProgressDialog> first = Screens()->GetProgressDialog();
    Screens()->updateProgressDialog(4, QStringLiteral("Load"));
    // Asking again while one is open keeps the same dialog but starts it afresh: the maximum goes
    // from 10 to 61 and the value from 4 back to 0.
    Screens()->openProgressDialog(61);
    EXPECT_EQ(Screens()->GetProgressDialog(), first.data());
    EXPECT_EQ(first->Bar()->maximum(), 61);
    EXPECT_EQ(first->Bar()->value(), 0);
    Screens()->closeProgressDialog();
    Settle();
    EXPECT_EQ(first, nullptr);
}

TEST_F(ScreenManager, TheColourPickerOutlivesCloseDialog)
{
    Screens()->openColorPickerDialog(Qt::red);
    auto* picker = Screens()->findChild<QColorDialog*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentColor(), QColor(Qt::red));
    // The corner lies 300 pixels left of and above the middle of a 1280 by 768 area: 640 - 300 =
    // 340 and 384 - 300 = 84.
    EXPECT_EQ(picker->pos(), QPoint(1280 / 2 - 300, 768 / 2 - 300));
    Screens()->closeDialog();
    Settle();
    // The picker is not one of the dialogs closeDialog() looks after. It goes away when it is
    // answered, here by reject().
    EXPECT_NE(Screens()->findChild<QColorDialog*>(), nullptr);
    picker->reject();
    Settle();
    EXPECT_EQ(Screens()->findChild<QColorDialog*>(), nullptr);
}

TEST_F(ScreenManager, TheBrowserOpensOnlyTheMicroblogServicesSecurePages)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, PlatformFolders::OrganisationName(),
                       PlatformFolders::ApplicationName());
    settings.setValue(QStringLiteral("Microblog/Host"), QStringLiteral("https://blog.example.com"));
    // Writes the value out at once, so that another QSettings object for the same organisation and
    // application sees it.
    settings.sync();
    // The rows fix the rule: the scheme has to be https and the whole host has to match, without
    // regard to case. A longer host that merely begins with the configured one is refused, and so
    // are a local file and an empty text.
    const struct
    {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://blog.example.com/oauth/authorize?oauth_token=1", true},
        {"https://BLOG.example.com/x", true},
        {"http://blog.example.com/oauth/authorize", false},
        {"https://blog.example.com.evil.org/", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseScreen::IsMicroblogAddress(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
    // The setting is kept on disk and would outlive the test. Removing the group also sets up the
    // last check: with no host configured, even the address accepted before is refused.
    settings.remove(QStringLiteral("Microblog"));
    EXPECT_FALSE(BaseScreen::IsMicroblogAddress(QUrl(QStringLiteral("https://blog.example.com/"))));
}

// --- Loading ---

TEST_F(ScreenManager, ARefusedSaveLeavesNoGameOpen)
{
    // Gives the list an entry beforehand, so the size of 0 checked below shows that it was emptied
    // and had not simply been empty from the start.
    m_pWorld->AddInjuryType(1, 2, 1);
    // The name matches no save, so the load fails after the open game has been given up. The
    // database, the text engine and the injury list must be gone, the progress dialog closed and a
    // message shown.
    Screens()->loadGame(QStringLiteral("no such game"));
    Settle();
    EXPECT_EQ(g_pDatabase, nullptr);
    EXPECT_EQ(g_pTextEngine, nullptr);
    EXPECT_EQ(g_InjuryTypes.size(), 0);
    EXPECT_EQ(Screens()->GetProgressDialog(), nullptr);
    EXPECT_NE(qobject_cast<MessageDialog*>(Screens()->CurrentDialog()), nullptr);
    EXPECT_NE(qobject_cast<StartScreen*>(Screens()->CurrentScreen()), nullptr) << "the start screen stays";
    // The history keeps its ten places after the failure; entries are reached by index, so later
    // screen changes depend on them being there.
    EXPECT_EQ(Nav().m_vEntries.size(), 10u);
}
} // namespace screen_manager_test

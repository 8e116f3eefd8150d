/*
 * Checks that the league screens draw, lead to one another and keep hold of their league, first on
 * their own and then inside the window's shell. The render tests share their bodies between
 * screens: a ScreenCase holds the functions that build a screen for a league or from a history
 * entry, and Check() draws the result. The shell tests open pages through s_pScreens, click tabs
 * or menu slots, let Settle() run and then compare the screen type, the league shown and the
 * history in Nav(). Where a test changes the league with ViewLeague(), an update call on the shell
 * then turns the page.
 */
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "support/TestFolders.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/LeagueMenuDialog.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueEventsScreen.h"
#include "ui/screens/league/LeagueHomeScreen.h"
#include "ui/screens/league/LeagueInfoScreen.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/league/LeagueSettingsScreen.h"
#include "ui/screens/league/LeagueStatsScreen.h"
#include "ui/screens/league/ScheduleScreen.h"
#include "ui/screens/league/SettingsScreen.h"
#include "ui/screens/league/StandingsScreen.h"
#include "ui/screens/league/WorldScreen.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <functional>
#include <memory>

namespace league_screens_test
{
// One screen as the render tests see it. Both functions return a screen made with new and without
// a parent, so the caller owns it and has to delete it.
struct ScreenCase
{
    const char* name;
    int type;
    std::function<ScreenBase*(LeagueRef)> make;
    std::function<ScreenBase*(const HistoryEntry&)> restore;
};
// GoogleTest finds this overload through the namespace of ScreenCase and uses it to print the
// parameter in failure messages. Without it the raw bytes of the struct, function objects
// included, would be printed.
void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds the table row from the screen class alone, so a new screen needs only one more
// Case<...>() entry, provided it has kScreenType and a constructor that takes a history entry and
// a parent.
template <class Screen> ScreenCase Case(const char* name)
{
    return {name, Screen::kScreenType,
            [](LeagueRef league)
            {
                // A screen that declares a Ref type is given the league; one without it is built
                // from the parent alone, and the league argument is then ignored. The choice is
                // made at compile time, so the constructor a screen lacks is never instantiated.
                if constexpr (requires { typename Screen::Ref; })
                    return new Screen(nullptr, league);
                else
                    return new Screen(nullptr);
            },
            [](const HistoryEntry& entry) { return new Screen(entry, nullptr); }};
}

// The world's constructor has run before a test body starts, so the leagues, the clubs and the
// 1280 x 720 screen area are in place when GetParam().make builds the screen.
class LeagueScreensRender : public LeagueScreenWorld, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    // Puts one record of each sort into the major league, so that the lists have a row to draw.
    // The tests on an empty or absent league leave this out on purpose.
    void Fill()
    {
        Skater(clubs[0], "Scorer", 10, 8, 4);
        Goalie(clubs[1], "Keeper", 10, 6);
        // The date lies after the world's today of 15 January 2014, so this event is still to
        // come, while the transaction below is dated two days back, on 13 January.
        AddEvent(major, QDate(2014, 3, 1), QStringLiteral("Trading Deadline"));
        AddNews(major, QStringLiteral("News"), QStringLiteral("A <b>body</b>"));
        // The bare numbers are, in order, two days ago, kind 7, player id 0 and -1 for the club
        // the player comes from; the first club is the one he goes to.
        AddTransaction(major, 2, 7, 0, -1, clubs[0]->m_iId);
    }
    // Asks the same of a screen whichever way it was made: its own type, the full screen area, a
    // picture that can be taken, and the bottom bar and selected tab as named child widgets.
    static void Check(ScreenBase& screen, int type)
    {
        EXPECT_EQ(screen.GetScreenType(), type);
        EXPECT_EQ(screen.geometry(), QRect(0, 0, 1280, 720));
        // The first update may fill a page that was only just built; the second has to cope with
        // the widgets and rows the first one left.
        screen.updateScreen();
        screen.updateScreen();
        EXPECT_FALSE(screen.grab().isNull());
        EXPECT_NE(screen.findChild<QWidget*>(QStringLiteral("bottom_bar_bg")), nullptr);
        EXPECT_NE(screen.findChild<QWidget*>(QStringLiteral("tab_first_selected")), nullptr);
    }
};

TEST_P(LeagueScreensRender, RendersOnASmallWorld)
{
    Fill();
    // The screen has no parent, so the unique_ptr is its only owner. It is destroyed at the end of
    // the body, while the fixture's world and the global pointers set by it still stand.
    std::unique_ptr<ScreenBase> screen(GetParam().make({major->GetId()}));
    Check(*screen, GetParam().type);
}

TEST_P(LeagueScreensRender, RendersForAnEmptyLeague)
{
    // This league gets a name and nothing else: no clubs, rules record, schedule, news or events.
    // A screen must draw with every one of its lists empty.
    CLeague* empty = world.AddLeague();
    empty->SetName(QStringLiteral("Empty"));
    std::unique_ptr<ScreenBase> screen(GetParam().make({empty->GetId()}));
    Check(*screen, GetParam().type);
}

TEST_P(LeagueScreensRender, RendersWithoutTheShownLeagueRecord)
{
    // The id 500 is given to no league here, so the screen holds a reference that leads to no
    // record and must still draw its frame.
    std::unique_ptr<ScreenBase> screen(GetParam().make({500}));
    Check(*screen, GetParam().type);
}

TEST_P(LeagueScreensRender, ComesBackFromItsHistoryEntry)
{
    Fill();
    // The screen has to be gone before its history entry is read. deleteLater() only posts the
    // deletion, and as no event loop runs in this body, sendPostedEvents() for DeferredDelete
    // carries it out at once.
    GetParam().make({major->GetId()})->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This is an ASSERT because the lines below read entry 0, which exists only if the count
    // holds.
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, GetParam().type);
    std::unique_ptr<ScreenBase> restored(GetParam().restore(Nav().m_vEntries[0]));
    Check(*restored, GetParam().type);
}

// Eight screens times the four tests above make 32 tests. The last argument names each after its
// case, so the names must be unique and hold only letters, digits and underscores, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Screens, LeagueScreensRender,
    ::testing::Values(Case<LeagueHomeScreen>("LeagueHome"), Case<LeagueEventsScreen>("LeagueEvents"),
                      Case<LeagueInfoScreen>("LeagueInfo"), Case<LeagueSettingsScreen>("LeagueSettings"),
                      Case<SettingsScreen>("GameSettings"), Case<StandingsScreen>("Standings"),
                      Case<ScheduleScreen>("Schedule"), Case<WorldScreen>("World")),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The shell builds the league screens by their open slots and the tabs lead
// from one to the next.
class LeagueScreensShell : public ScreenShell<LeagueScreenWorld>
{
protected:
    void SetUp() override
    {
        // Another suite of this program may stand in screens of its own.
        SetRow<LeagueHomeScreen>();
        // LeagueEditScreen has no row here; the one test that opens the editor sets that row
        // itself.
        SetRow<LeagueEventsScreen>();
        SetRow<LeagueInfoScreen>();
        SetRow<LeagueSettingsScreen>();
        SetRow<SettingsScreen>();
        SetRow<StandingsScreen>();
        SetRow<ScheduleScreen>();
        SetRow<LeagueStatsScreen>();
        SetRow<LeagueRosterScreen>();
        BackToStart(true);
    }
    // GoogleTest calls this before the fixture's destructor, so the shell leaves the test's pages
    // while the leagues they show still exist.
    void TearDown() override { BackToStart(false); }
    // Several buttons of a page share one object name, such as "tab_first", so the text picks the
    // right one. The search starts at the current screen, and the result is null when no button
    // has both.
    static QPushButton* Button(const QString& name, const QString& text)
    {
        for (QPushButton* button : s_pScreens->CurrentScreen()->findChildren<QPushButton*>(name))
            if (button->text() == text)
                return button;
        return nullptr;
    }
};

TEST_F(LeagueScreensShell, TabsAndSubTabsWalkTheLeagueScreens)
{
    s_pScreens->openLeagueHomeScreen(false);
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 41);
    QWidget* home = s_pScreens->CurrentScreen();
    // Opening the page that is already shown must not build a second one, hence the comparison of
    // widget pointers and not just of types.
    s_pScreens->openLeagueHomeScreen(false);
    EXPECT_EQ(s_pScreens->CurrentScreen(), home) << "the shown screen stays";

    Button(QStringLiteral("tab_first"), QStringLiteral("LEAGUE EVENTS"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 46);
    // The home page, type 41, went into the history when the events page replaced it, and as the
    // first page left it is entry 0.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 41);

    s_pScreens->openLeagueInfoScreen(false);
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 29);
    Button(QStringLiteral("sub_first"), QStringLiteral("SETTINGS"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 52);
    Button(QStringLiteral("sub_first"), QStringLiteral("RULES"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 29);

    s_pScreens->openGameSettingsScreen(false);
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 59);
    // The newest entry sits at m_iCount - 1. It is the rules page, type 29, because that was the
    // page shown just before the game settings opened.
    EXPECT_EQ(Nav().m_vEntries[Nav().m_iCount - 1].m_iScreenType, 29);
}

TEST_F(LeagueScreensShell, StandingsAndScheduleOpenFromTheTabs)
{
    s_pScreens->openLeagueHomeScreen(false);
    Button(QStringLiteral("tab_first"), QStringLiteral("STANDINGS"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 7);
    Button(QStringLiteral("tab_first"), QStringLiteral("SCHEDULE"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 8);
    EXPECT_EQ(Nav().m_vEntries[Nav().m_iCount - 1].m_iScreenType, 7);
    Button(QStringLiteral("tab_first"), QStringLiteral("STANDINGS"))->click();
    Settle();
    ASSERT_EQ(s_pScreens->CurrentScreenType(), 7);
    ASSERT_NE(Shown<StandingsScreen>(), nullptr);
    // Putting a league in view does not by itself turn the page in this test; the update call
    // after it makes the shell show the standings of that league.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    s_pScreens->updateAfterNewLeagueSelected();
    Settle();
    ASSERT_NE(Shown<StandingsScreen>(), nullptr);
    EXPECT_EQ(Shown<StandingsScreen>()->GetLeague(), minor->GetId());
}

// The league menu stays open over the page its league choice turns to (the
// new page used to cover the menu, which then took no click).
TEST_F(LeagueScreensShell, TheMenuStaysOverThePageItsLeagueChoiceTurnsTo)
{
    ViewLeague(static_cast<uint16_t>(major->GetId()));
    s_pScreens->openStandingsScreen(false);
    s_pScreens->openComplexMenuDialog(ComplexMenuDialog::LeagueMenu);
    QWidget* menu = s_pScreens->CurrentDialog();
    ASSERT_NE(menu, nullptr);
    QWidget* first = s_pScreens->CurrentScreen();
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    s_pScreens->updateMainScreen();
    Settle();
    ASSERT_NE(s_pScreens->CurrentScreen(), first);
    const QObjectList& layers = s_pScreens->children();
    // Among sibling widgets a later child is drawn on top, so the menu must have the higher index.
    // The list is a reference to the shell's own children and therefore already contains the new
    // page.
    EXPECT_GT(layers.indexOf(menu), layers.indexOf(s_pScreens->CurrentScreen()));
    s_pScreens->closeDialog();
}

// The league the top bar chooses turns a league page to that league as a page
// of its own, and Back brings the first league's page and puts that league in
// view again (the pages used to take the window's league each time they were
// drawn, so Back showed the league chosen last).
TEST_F(LeagueScreensShell, TheTopBarsLeagueChoiceTurnsThePageAndBackKeepsTheFirstLeague)
{
    struct Case
    {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"LeagueHome", [] { s_pScreens->openLeagueHomeScreen(false); }},
        {"LeagueEvents", [] { s_pScreens->openLeagueEventsScreen(false); }},
        {"LeagueInfo", [] { s_pScreens->openLeagueInfoScreen(false); }},
        {"LeagueSettings", [] { s_pScreens->openLeagueSettingsScreen(false); }},
        {"Standings", [] { s_pScreens->openStandingsScreen(false); }},
        {"Schedule", [] { s_pScreens->openScheduleScreen(false); }},
        {"LeagueStats", [] { s_pScreens->openLeagueStatsScreen(false); }},
        {"WaiverList", [] { s_pScreens->openLeagueRosterScreen(false, LeagueRosterScreen::ListWaivers); }},
    };
    // Reads the league from the page itself and not from the window's view, so the two can be
    // compared separately. It gives -1 when the current widget is not a ScreenBase.
    const auto shownLeague = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(s_pScreens->CurrentScreen());
        return shown ? shown->ShownRef().value<LeagueRef>().league : -1;
    };
    // Each round goes from the major league to the minor and back by one step. It starts by
    // setting the major league again, so no round depends on the view the one before left.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ViewLeague(static_cast<uint16_t>(major->GetId()));
        c.open();
        Settle();
        ASSERT_NE(s_pScreens->CurrentScreen(), nullptr);
        const int type = s_pScreens->CurrentScreenType();
        QWidget* first = s_pScreens->CurrentScreen();
        EXPECT_EQ(shownLeague(), major->GetId());
        // A redraw with the same league in view keeps the page.
        s_pScreens->updateAfterNewLeagueSelected();
        EXPECT_EQ(s_pScreens->CurrentScreen(), first);

        ViewLeague(static_cast<uint16_t>(minor->GetId()));
        s_pScreens->updateAfterNewLeagueSelected();
        Settle();
        EXPECT_EQ(s_pScreens->CurrentScreenType(), type);
        EXPECT_EQ(shownLeague(), minor->GetId());
        Step(true);
        EXPECT_EQ(s_pScreens->CurrentScreenType(), type);
        EXPECT_EQ(shownLeague(), major->GetId());
        EXPECT_EQ(LeagueInView().league, major->GetId());
        // Only the last case shows this screen. Its list code has to survive the way back as well,
        // or the page would return with the right league but another list.
        if (const auto* list = Shown<LeagueRosterScreen>())
        {
            EXPECT_EQ(list->GetListCode(), LeagueRosterScreen::ListWaivers);
        }
    }
}
} // namespace league_screens_test

namespace league_screens_test
{
// The league menu writes nothing itself: the league chosen comes into view
// through the window, which turns the page, and an entry opens its page for
// the menu's league; Back brings the first league's page with that league.
// The settings page's own choice of league puts that league on the top bar's
// league button at once (it kept the league before), and the structure button
// opens the editor of the league the page shows.
TEST_F(LeagueScreensShell, ThePagesLeagueChoiceShowsOnTheBarAndItsEditorEditsThatLeague)
{
    SetRow<LeagueEditScreen>();
    // The structure button clicked below is hidden from a manager who is not in commissioner mode.
    manager->m_bCommissionerMode = true;
    // The settings' choice lists the leagues played game by game.
    minor->m_bFullyManaged = true;
    s_pScreens->openLeagueSettingsScreen(false, {major->GetId()});
    Settle();
    auto* page = Shown<LeagueSettingsScreen>();
    ASSERT_NE(page, nullptr);
    const auto* bar =
        s_pScreens->GetUpperArea()->findChild<QPushButton*>(QStringLiteral("upper_area_league_menu"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), major->GetAbbreviation());
    const auto* combo = page->findChild<QComboBox*>(QStringLiteral("LeagueCombo"));
    ASSERT_NE(combo, nullptr);
    // findData() turns the league id into the row of the choice, which is what the slot takes. No
    // Settle() follows, because the bar must show the new league at once.
    page->ChangeLeagueSlot(combo->findData(minor->GetId()));
    EXPECT_EQ(bar->text(), minor->GetAbbreviation());
    QPushButton* structure = Button(QString(), QStringLiteral("EDIT LEAGUE STRUCTURE"));
    ASSERT_NE(structure, nullptr);
    structure->click();
    Settle();
    const auto* editor = Shown<LeagueEditScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetLeagueId(), minor->GetId());
}

// Follows one league choice through the menu: standings of the major league, standings of the
// minor, then the minor's schedule. Two steps back pass the minor's standings and end at the
// major's, with that league in view again.
TEST_F(LeagueScreensShell, TheLeagueMenuPassesItsLeagueThroughTheWindow)
{
    const auto shownLeague = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(s_pScreens->CurrentScreen());
        return shown ? shown->ShownRef().value<LeagueRef>().league : -1;
    };
    ViewLeague(static_cast<uint16_t>(major->GetId()));
    s_pScreens->openStandingsScreen(false);
    Settle();
    s_pScreens->openComplexMenuDialog(ComplexMenuDialog::LeagueMenu);
    auto* host = qobject_cast<ComplexMenuDialog*>(s_pScreens->CurrentDialog());
    ASSERT_NE(host, nullptr);
    // The shell's current dialog is only the host; the league menu is the popup inside it.
    auto* menu = qobject_cast<LeagueMenuDialog*>(host->Popup());
    ASSERT_NE(menu, nullptr);
    // Stands in for a menu entry: the action carries the league's id as its data, and the slot is
    // called directly with it.
    QAction pick;
    pick.setData(minor->GetId());
    menu->SelectLeague(&pick);
    Settle();
    EXPECT_EQ(LeagueInView().league, minor->GetId());
    EXPECT_EQ(s_pScreens->CurrentScreenType(), StandingsScreen::kScreenType);
    EXPECT_EQ(shownLeague(), minor->GetId());
    menu->openScheduleSlot();
    Settle();
    EXPECT_EQ(s_pScreens->CurrentScreenType(), ScheduleScreen::kScreenType);
    EXPECT_EQ(shownLeague(), minor->GetId());
    Step(true);
    Step(true);
    EXPECT_EQ(s_pScreens->CurrentScreenType(), StandingsScreen::kScreenType);
    EXPECT_EQ(shownLeague(), major->GetId());
    EXPECT_EQ(LeagueInView().league, major->GetId());
}
} // namespace league_screens_test

/*
 * Tests the schedule page and the info popup on their own, then the club pages inside a running
 * window shell. The first group constructs a screen for a club and reads its cells or catches its
 * signals. The second opens pages through Screens(), lets the window finish with Settle, and
 * compares the club the page shows with the club in view; Step(true) goes back one page. Club
 * choices, links and team menu entries must all keep these two clubs in agreement, also after
 * going back.
 */
#include "support/ScreenShell.h"
#include "app/Navigator.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/LineupScreen.h"
#include "ui/game/TacticsScreen.h"
#include "ui/game/TeamMenuDialog.h"
#include "ui/game/TrainingScreen.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTeamScreen.h"
#include "ui/screens/team/TeamHomeScreen.h"
#include "ui/screens/team/TeamInfoScreen.h"
#include "ui/screens/team/TeamScheduleScreen.h"

#include "core/database/CArena.h"
#include "core/league/CGame.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/office/OfficeScreenWorld.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ClubMarkColour.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace team_screens_test
{
// The club in view belongs to the window and outlives a test, so the destructor clears it for the
// next one.
class TeamScreensPage : public OfficeScreenWorld
{
protected:
    ~TeamScreensPage() override { ViewNoClub(); }

    // Fills a game that already stands in a schedule or tournament, instead of adding one. Goals
    // default to 0, which suits games not played yet.
    static void SetGame(CGame& game, const QDate& date, const CTeam* home, const CTeam* away, bool played,
                        int homeGoals = 0, int awayGoals = 0)
    {
        game.m_dDate = date;
        game.m_iHomeTeam = home->m_iId;
        game.m_iAwayTeam = away->m_iId;
        game.m_bPlayed = played;
        game.m_iHomeGoals = static_cast<uint16_t>(homeGoals);
        game.m_iAwayGoals = static_cast<uint16_t>(awayGoals);
    }
    // The value shown right of a caption of the popup.
    static QString Value(const QWidget& popup, const QString& caption)
    {
        // The popup's values have no names of their own, so they are found by place: first the
        // caption by its text, then an unnamed label at the same height further right. A caption
        // that is not there gives a text such as "<missing Capacity>", so the failed comparison
        // says what was looked for.
        for (const QLabel* head : popup.findChildren<QLabel*>(QStringLiteral("standartBlueBold")))
        {
            if (head->text() != caption)
                continue;
            for (const QLabel* value : popup.findChildren<QLabel*>())
                if (value->objectName().isEmpty() && value->y() == head->y() && value->x() > head->x())
                    return value->text();
        }
        return QStringLiteral("<missing %1>").arg(caption);
    }
};

TEST_F(TeamScreensPage, AClubOutsideTheSelectedLeagueKeepsItsPlayoffGames)
{
    // The league gets two schedule slots: one holds the club's game, the other a game of its rival
    // against a stranger, which must not be listed.
    CLeague* other = world.AddLeague(2);
    CTeam* home = world.AddTeam(other);
    CTeam* away = world.AddTeam(other);
    SetGame(other->m_vSchedule[0], QDate(2014, 10, 1), home, away, false);
    SetGame(other->m_vSchedule[1], QDate(2014, 10, 9), away, clubs[1], false); // not his game
    CTournament* playoffs = world.AddTournament(1);
    playoffs->m_iLeagueId = other->m_iId;
    SetGame(playoffs->m_vGames[0], QDate(2014, 9, 20), home, away, true, 2, 3);
    // This tournament has the same two clubs but belongs to the other league, so its game must
    // stay out of the list.
    CTournament* elsewhere = world.AddTournament(1);
    elsewhere->m_iLeagueId = league->m_iId;
    SetGame(elsewhere->m_vGames[0], QDate(2014, 9, 25), home, away, true);

    // The selected league is deliberately not the club's own. The page has to take the games from
    // the club's league, not from the selection.
    ViewLeague(static_cast<uint16_t>(league->m_iId));
    ViewClub(home->m_iId);
    TeamScheduleScreen screen(nullptr, ClubInView());
    const Table* games = screen.Games();
    // One league game and one playoff game remain. They are in date order, so the playoff game of
    // 20 September comes before the league game of 1 October.
    ASSERT_EQ(games->topLevelItemCount(), 2);
    const QTreeWidgetItem* playoff = games->topLevelItem(0);
    // The home club scored 2 and the visitors 3.
    EXPECT_EQ(playoff->text(5), QStringLiteral("3 - 2")) << "away goals first";
    EXPECT_EQ(playoff->text(2), away->GetFullName(-1));
    EXPECT_EQ(games->topLevelItem(1)->text(5), QStringLiteral("-"));

    QSignalSpy report(&screen, &TeamScheduleScreen::openBoxscoreScreen);
    // The second argument is the mouse button. A report opens for a left click, 0, on a game that
    // has been played; the other two combinations must send nothing.
    screen.OpenReportSlot(games->topLevelItem(1), 0);
    EXPECT_EQ(report.count(), 0) << "not played yet";
    screen.OpenReportSlot(games->topLevelItem(0), 1);
    EXPECT_EQ(report.count(), 0) << "a right click";
    screen.OpenReportSlot(games->topLevelItem(0), 0);
    ASSERT_EQ(report.count(), 1);
    // The reference names the league, the tournament and the game's index in it. The parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(report.at(0).at(0).value<GameRef>(), (GameRef{other->m_iId, playoffs->m_iId, 0}));
}

TEST_F(TeamScreensPage, AHumanClubStandsOutAndAnEmptyScheduleRenders)
{
    // The schedule is cut to a single game, so the row count below depends on nothing else in the
    // league.
    league->m_vSchedule.resize(1);
    SetGame(league->m_vSchedule[0], QDate(2014, 10, 1), clubs[0], clubs[1], false);
    ViewClub(clubs[0]->m_iId);
    TeamScheduleScreen screen(nullptr, ClubInView());
    ASSERT_EQ(screen.Games()->topLevelItemCount(), 1);
    // Column 4 holds the home club, here the human manager's Club A, and is marked; column 2 holds
    // the visitors and is not.
    EXPECT_EQ(screen.Games()->topLevelItem(0)->foreground(4).color(), ClubMarkOnDark());
    EXPECT_NE(screen.Games()->topLevelItem(0)->foreground(2).color(), ClubMarkOnDark());

    // Club D plays in no game. Its page must still have its headings and draw without a row.
    TeamScheduleScreen idle(nullptr, {clubs[3]->m_iId});
    EXPECT_EQ(idle.Games()->topLevelItemCount(), 0);
    EXPECT_EQ(idle.Games()->headerItem()->text(5), QStringLiteral("SCORE"));
    EXPECT_FALSE(idle.grab().isNull());
}

// One club seen from both ends of the farm relation: the name of its parent and the name of its
// first farm club, with a dash where there is none.
struct AffiliationCase
{
    const char* name;
    int club;
    const char* affiliation;     // the parent's name, "-" none
    const char* affiliationFrom; // the first farm club's name, "-" none
};
// GoogleTest prints a failed parameter through this function, which it finds by the argument's
// type.
void PrintTo(const AffiliationCase& c, std::ostream* os)
{
    *os << c.name;
}

class TeamScreensAffiliations : public TeamScreensPage, public ::testing::WithParamInterface<AffiliationCase>
{
};

TEST_P(TeamScreensAffiliations, NameTheParentAndTheFirstFarmClub)
{
    // Club B is Club A's farm club: B's slots name A.
    clubs[1]->m_aiAffiliates[0] = clubs[0]->m_iId;
    // The link is stored with the farm club alone. Club A's popup therefore has to find Club B by
    // looking for clubs that name A, whereas B can read its parent from its own slot.
    clubs[1]->m_bAffiliation = true;
    TeamInfoScreen popup(nullptr, {clubs[GetParam().club]->m_iId});
    EXPECT_EQ(Value(popup, QStringLiteral("Affiliation")), QLatin1String(GetParam().affiliation));
    EXPECT_EQ(Value(popup, QStringLiteral("Affiliation From")), QLatin1String(GetParam().affiliationFrom));
}

// GoogleTest allows only letters, digits and underscores in the names of the cases, so the name
// fields hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TeamScreensAffiliations,
                         ::testing::Values(AffiliationCase{"Parent", 0, "-", "Club B"},
                                           AffiliationCase{"FarmClub", 1, "Club A", "-"},
                                           AffiliationCase{"LoneClub", 2, "-", "-"}),
                         [](const ::testing::TestParamInfo<AffiliationCase>& info)
                         { return std::string(info.param.name); });

// Club C has no conference, so that line shows a dash, and the capacity is written with a
// thousands separator, 18500 as "18,500".
TEST_F(TeamScreensPage, ThePopupShowsTheClubsFacts)
{
    CArena* arena = world.AddArena(QStringLiteral("Ice Hall"));
    arena->SetCapacity(18500);
    arena->SetLuxuryBoxes(80);
    clubs[2]->m_iArenaId = arena->GetId();
    TeamInfoScreen popup(nullptr, {clubs[2]->m_iId});
    EXPECT_EQ(Text(popup, "header"), QStringLiteral("%1:  Team Info").arg(clubs[2]->GetFullName(-1)));
    EXPECT_EQ(Value(popup, QStringLiteral("Capacity")), QStringLiteral("18,500"));
    EXPECT_EQ(Value(popup, QStringLiteral("Club Seats")), QStringLiteral("80"));
    EXPECT_EQ(Value(popup, QStringLiteral("League")), QStringLiteral("Major League"));
    EXPECT_EQ(Value(popup, QStringLiteral("Conference")), QStringLiteral("-"));
    QSignalSpy roster(&popup, &TeamInfoScreen::openRosterScreen);
    // No club was put in view here, so the id in the signal must come from the popup itself.
    popup.openRosterWorldSlot();
    ASSERT_EQ(roster.count(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, clubs[2]->m_iId) << "the popup's own club";
}
} // namespace team_screens_test

namespace team_screens_test
{
// Runs the tests against the shared window. It registers the pages they open and returns the
// window to its start both before and after each test, so pages and history do not carry over.
class TeamScreensShell : public ScreenShell<TeamScreensPage>
{
protected:
    void SetUp() override
    {
        SetRow<TeamHomeScreen>();
        SetRow<TeamScheduleScreen>();
        BackToStart(true);
    }
    void TearDown() override { BackToStart(true); }
};

// The club the top bar chooses turns the club's home page and schedule to
// that club as a page of its own, and Back brings the first club's page and
// puts that club in view again (the schedule brought back took the window's
// club, so Back showed the club chosen last).
TEST_F(TeamScreensShell, TheMenusClubChoiceTurnsThePageAndBackKeepsTheFirstClub)
{
    const struct
    {
        const char* name;
        // Both openers have the same signature, so one loop can test both pages. A call through a
        // member pointer knows no default arguments, which is why the empty ClubRef is passed
        // explicitly below.
        void (BaseScreen::*open)(bool, ClubRef);
    } cases[] = {{"TeamHome", &BaseScreen::openTeamHomeScreen},
                 {"TeamSchedule", &BaseScreen::openTeamScheduleScreen}};
    const auto shownClub = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(Screens()->CurrentScreen());
        // -2 means that no suitable page is open, which keeps it apart from -1, a page without a
        // club.
        return shown ? shown->ShownRef().value<ClubRef>().club : -2;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ViewClub(clubs[0]->m_iId);
        (Screens()->*c.open)(false, {});
        Settle();
        const int type = Screens()->CurrentScreenType();
        EXPECT_EQ(shownClub(), clubs[0]->m_iId);
        // Does what the top bar does: the club comes into view first, then the window is told to
        // update and must open a page of the same type for Club C.
        ViewClub(clubs[2]->m_iId);
        Screens()->updateMainScreen();
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownClub(), clubs[2]->m_iId);
        // One step back must bring the same type of page with Club A, and also put A in view
        // again, not just show it.
        Step(true);
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownClub(), clubs[0]->m_iId);
        EXPECT_EQ(ClubInView().club, clubs[0]->m_iId);
    }
}
} // namespace team_screens_test

namespace team_screens_test
{
// A club's page asked for with its club (a link, a row of a list) shows that
// club and puts it in view for the top bar and its menus; Back brings the
// page of the club shown before, with that club in view again.
TEST_F(TeamScreensShell, AClubPassedWithThePageComesIntoViewAndBackKeepsTheFirst)
{
    const auto shownClub = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(Screens()->CurrentScreen());
        return shown ? shown->ShownRef().value<ClubRef>().club : -2;
    };
    ViewClub(clubs[0]->m_iId);
    // Called without a club, the page takes the one in view, Club A.
    Screens()->openTeamHomeScreen(false);
    Settle();
    EXPECT_EQ(shownClub(), clubs[0]->m_iId);
    // Club D is passed with the call and was not put in view before, so the window itself has to
    // bring it into view.
    Screens()->openTeamHomeScreen(false, {clubs[3]->m_iId});
    Settle();
    EXPECT_EQ(shownClub(), clubs[3]->m_iId);
    EXPECT_EQ(ClubInView().club, clubs[3]->m_iId);
    // A club that does not exist opens the page of the club in view.
    Screens()->openTeamScheduleScreen(false, {99});
    Settle();
    EXPECT_EQ(shownClub(), clubs[3]->m_iId);
    // Two steps, because two pages were opened since: the schedule of Club D and, before it, D's
    // home page. Club A's page lies under both.
    Step(true);
    Step(true);
    EXPECT_EQ(shownClub(), clubs[0]->m_iId);
    EXPECT_EQ(ClubInView().club, clubs[0]->m_iId);
}
} // namespace team_screens_test

namespace team_screens_test
{
// The team menu writes nothing itself: the club chosen comes into view
// through the window, which turns the page, and an entry opens its page for
// the menu's club; Back brings the first club's page with that club.
TEST_F(TeamScreensShell, TheTeamMenuPassesItsClubThroughTheWindow)
{
    const auto shownClub = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(Screens()->CurrentScreen());
        return shown ? shown->ShownRef().value<ClubRef>().club : -2;
    };
    ViewLeague(static_cast<uint16_t>(league->m_iId));
    ViewClub(clubs[0]->m_iId);
    Screens()->openTeamHomeScreen(false);
    Settle();
    Screens()->openComplexMenuDialog(ComplexMenuDialog::TeamMenu);
    // The team menu sits inside a host dialog. Both casts are checked, since a null pointer would
    // end the whole run in the lines that follow.
    auto* host = qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(host, nullptr);
    auto* menu = qobject_cast<TeamMenuDialog*>(host->Popup());
    ASSERT_NE(menu, nullptr);
    // findData gives -1 for a club that is not in the list, so the index is checked before it is
    // used.
    const int index = menu->Chooser()->findData(clubs[2]->m_iId);
    ASSERT_GE(index, 0);
    // Choosing a club must turn the page behind the menu at once, from Club A's home page to Club
    // C's.
    menu->selectTeam(index);
    Settle();
    EXPECT_EQ(ClubInView().club, clubs[2]->m_iId);
    EXPECT_EQ(Screens()->CurrentScreenType(), TeamHomeScreen::kScreenType);
    EXPECT_EQ(shownClub(), clubs[2]->m_iId);
    // The same menu is used again after the page has turned, so choosing a club must not close it.
    // The schedule opens for Club C, the menu's club.
    menu->openTeamScheduleSlot();
    Settle();
    EXPECT_EQ(Screens()->CurrentScreenType(), TeamScheduleScreen::kScreenType);
    EXPECT_EQ(shownClub(), clubs[2]->m_iId);
    // The history now holds the home page of A, the home page of C and the schedule of C, so two
    // steps lead back to A.
    Step(true);
    Step(true);
    EXPECT_EQ(Screens()->CurrentScreenType(), TeamHomeScreen::kScreenType);
    EXPECT_EQ(shownClub(), clubs[0]->m_iId);
    EXPECT_EQ(ClubInView().club, clubs[0]->m_iId);
}
} // namespace team_screens_test

namespace team_screens_test
{
// The team menu's club pages open for the menu's club: the lines, the
// tactics, the training schedules (which had no entry a player could reach)
// and the club's own history; Back brings the history page with its club.
TEST_F(TeamScreensShell, TheTeamMenusEntriesOpenTheirPagesForItsClub)
{
    // These four pages are opened in this test alone, so they are registered here in addition to
    // the two from SetUp.
    SetRow<LineupScreen>();
    SetRow<TacticsScreen>();
    SetRow<TrainingScreen>();
    SetRow<HistoryTeamScreen>();
    const struct
    {
        const char* entry;
        int type;
    } cases[] = {{"Lines Setup", LineupScreen::kScreenType},
                 {"Tactics", TacticsScreen::kScreenType},
                 {"Training", TrainingScreen::kScreenType},
                 {"Team History", HistoryTeamScreen::kScreenType}};
    const auto shownClub = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(Screens()->CurrentScreen());
        const QVariant ref = shown ? shown->ShownRef() : QVariant();
        // Pages describe what they show in different ways: some with a league and a club together,
        // others with a club alone. The wider reference is tried first.
        return ref.canConvert<LeagueClubRef>() ? ref.value<LeagueClubRef>().club : ref.value<ClubRef>().club;
    };
    Navigator::PutInView(QVariant::fromValue(LeagueRef{league->m_iId}));
    Navigator::PutInView(QVariant::fromValue(ClubRef{clubs[0]->m_iId}));
    Screens()->openTeamHomeScreen(false);
    Settle();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        Screens()->openComplexMenuDialog(ComplexMenuDialog::TeamMenu);
        auto* host = qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog());
        ASSERT_NE(host, nullptr);
        auto* menu = qobject_cast<TeamMenuDialog*>(host->Popup());
        ASSERT_NE(menu, nullptr);
        // The menu is opened afresh for each entry, so Club C is chosen again every time before
        // the entry is clicked.
        menu->selectTeam(menu->Chooser()->findData(clubs[2]->m_iId));
        // The button is found by its visible text, so the test covers what a player can really
        // reach, not just the slot behind it.
        QPushButton* entry = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QString::fromLatin1(c.entry))
                entry = button;
        ASSERT_NE(entry, nullptr);
        entry->click();
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), c.type);
        EXPECT_EQ(shownClub(), clubs[2]->m_iId);
    }
    // Team History is the last case of the loop, so its page is still the current one here.
    auto* history = qobject_cast<HistoryTeamScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetView(), HistoryTeamScreen::ViewTeamIndex);
    // Club A's home page is opened on top, so that going back has to restore both the history page
    // and its club, C.
    Screens()->openTeamHomeScreen(false, {clubs[0]->m_iId});
    Settle();
    Step(true);
    // The page is fetched again, because going back may build a new object and the old pointer
    // must not be used.
    history = qobject_cast<HistoryTeamScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetClubId(), clubs[2]->m_iId);
    EXPECT_EQ(history->GetView(), HistoryTeamScreen::ViewTeamIndex);
}
} // namespace team_screens_test

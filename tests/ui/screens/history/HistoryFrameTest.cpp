#include "ui/screens/history/HistoryFrame.h"
#include "support/WindowView.h"
#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/history/HistoryAwardsScreen.h"
#include "ui/screens/history/HistoryLeaderboardsScreen.h"
#include "ui/screens/history/HistoryLeagueScreen.h"
#include "ui/screens/history/HistoryPlayerScreen.h"
#include "ui/screens/history/HistoryStaffScreen.h"
#include "ui/screens/history/HistoryTeamScreen.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/screens/history/HofScreen.h"
#include "ui/screens/history/MilestoneWatchScreen.h"

#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

namespace history_frame_test
{
using history_test::HistoryScreenTest;

class FrameTest : public HistoryScreenTest
{
};
using HistoryFrameTabs = FrameTest;

QList<QPushButton*> Tabs(QWidget& screen)
{
    QList<QPushButton*> tabs;
    for (QPushButton* b : screen.findChildren<QPushButton*>())
        if (b->geometry().top() == 0)
            tabs << b;
    std::sort(tabs.begin(), tabs.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return tabs;
}

TEST_F(HistoryFrameTabs, SixTabsWithTheScreensOwnSelected)
{
    HistoryAwardsScreen awards(nullptr, LeagueInView());
    HistoryLeaderboardsScreen boards(nullptr, LeagueInView());
    HistoryLeagueScreen league(nullptr, LeagueInView());
    HistoryTeamScreen teams(nullptr, {LeagueInView().league, -1});
    HistoryStaffScreen staff(nullptr, LeagueInView());
    HistoryPlayerScreen players(nullptr, LeagueInView());
    const struct
    {
        ScreenBase* screen;
        int own;
    } screens[] = {{&awards, 5}, {&boards, 4}, {&league, 3}, {&teams, 2}, {&staff, 1}, {&players, 0}};
    const QStringList texts = {"PLAYERS", "STAFF", "TEAMS", "LEAGUES", "LEADERBOARDS", "AWARDS"};
    for (const auto& s : screens)
    {
        EXPECT_TRUE(s.screen->testAttribute(Qt::WA_AlwaysShowToolTips));
        EXPECT_EQ(s.screen->objectName(), QStringLiteral("HomeScreen1280"));
        EXPECT_EQ(s.screen->geometry(), QRect(0, 154, 1280, 870));
        const QList<QPushButton*> tabs = Tabs(*s.screen);
        ASSERT_EQ(tabs.size(), 6);
        EXPECT_EQ(tabs.last()->geometry().right() + 1, 615);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(tabs[i]->text(), texts[i]);
            EXPECT_EQ(tabs[i]->isEnabled(), i != s.own);
            EXPECT_EQ(tabs[i]->objectName(),
                      i == s.own ? QStringLiteral("tab_first_selected") : QStringLiteral("tab_first"));
        }
    }
    QList<QPushButton*> pages;
    for (QPushButton* b : awards.findChildren<QPushButton*>(QStringLiteral("sub_first")))
        pages << b;
    ASSERT_EQ(pages.size(), 3);
    int right = 0;
    for (QPushButton* b : pages)
        right = std::max(right, b->geometry().right() + 1);
    EXPECT_EQ(right, 600);

    // Another tab opens that screen afresh.
    QSignalSpy leagues(&awards, &HistoryAwardsScreen::openHistoryLeagueScreen);
    QSignalSpy playerTab(&awards, &HistoryAwardsScreen::openHistoryPlayerScreen);
    Tabs(awards)[3]->click();
    Tabs(awards)[0]->click();
    Tabs(awards)[5]->click();
    ASSERT_EQ(leagues.count(), 1);
    EXPECT_FALSE(leagues.at(0).at(0).toBool());
    EXPECT_EQ(playerTab.count(), 1);
}

TEST_F(HistoryFrameTabs, TheMilestoneWatchAndTheHallOfFameStandOnATabOfTheirOwn)
{
    MilestoneWatchScreen milestones(nullptr, LeagueInView());
    HofScreen hof(nullptr);
    const QList<QPushButton*> watch = Tabs(milestones);
    ASSERT_EQ(watch.size(), 1);
    EXPECT_EQ(watch[0]->text(), QStringLiteral("MILESTONE WATCH"));
    EXPECT_EQ(watch[0]->objectName(), QStringLiteral("tab_first_selected"));
    EXPECT_EQ(watch[0]->width(), 140);
    const QList<QPushButton*> fame = Tabs(hof);
    ASSERT_EQ(fame.size(), 1);
    EXPECT_EQ(fame[0]->text(), QStringLiteral("HALL OF FAME"));
    EXPECT_EQ(fame[0]->objectName(), QStringLiteral("tab_first"));
    EXPECT_EQ(milestones.findChildren<QPushButton*>(QStringLiteral("sub_first")).size(), 2);
    EXPECT_EQ(hof.objectName(), QStringLiteral("HomeScreen1280"));
    EXPECT_TRUE(hof.testAttribute(Qt::WA_AlwaysShowToolTips));
}

// The screen manager builds each of these screens from its open slot and
// asks an already shown one to refresh.
class HistoryFrameShell : public ScreenShell<HistoryScreenTest>
{
};

TEST_F(HistoryFrameShell, TheScreenManagerOpensEveryHistoryScreen)
{
    const struct
    {
        void (*open)();
        int type;
    } openers[] = {{[] { Screens()->openHistoryPlayerScreen(false); }, HistoryPlayerScreen::kScreenType},
                   {[] { Screens()->openHistoryStaffScreen(false); }, HistoryStaffScreen::kScreenType},
                   {[] { Screens()->openHistoryTeamScreen(false); }, HistoryTeamScreen::kScreenType},
                   {[] { Screens()->openMilestoneWatchScreen(false); }, MilestoneWatchScreen::kScreenType},
                   {[] { Screens()->openHofScreen(false); }, HofScreen::kScreenType}};
    for (const auto& s : openers)
    {
        s.open();
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), s.type);
    }
    // The milestone watch is filled once it is shown: four section titles.
    Screens()->openMilestoneWatchScreen(false);
    Settle();
    auto* watch = qobject_cast<MilestoneWatchScreen*>(Screens()->CurrentScreen());
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->List()->topLevelItemCount(), 4);
    Screens()->openStartScreen();
    Settle();
}

// The league the top bar chooses turns a history page to that league as a
// page of its own, and Back brings the first league's page and puts that
// league in view again (the pages used to take the window's league each time
// they were rebuilt, so Back showed the league chosen last).
TEST_F(HistoryFrameShell, TheLeagueChoiceTurnsAHistoryPageAndBackKeepsTheFirstLeague)
{
    CLeague* other = m_World.AddLeague();
    other->m_sName = QStringLiteral("Southern League");
    const int first = m_pLeague->GetId();
    const struct
    {
        const char* name;
        void (BaseScreen::*open)(bool, LeagueRef);
    } cases[] = {{"Players", &BaseScreen::openHistoryPlayerScreen},
                 {"Staff", &BaseScreen::openHistoryStaffScreen},
                 {"Leagues", &BaseScreen::openHistoryLeagueScreen},
                 {"Leaderboards", &BaseScreen::openHistoryLeaderboardsScreen},
                 {"Awards", &BaseScreen::openHistoryAwardsScreen},
                 {"MilestoneWatch", &BaseScreen::openMilestoneWatchScreen}};
    const auto shownLeague = []
    {
        const auto* shown = qobject_cast<ScreenBase*>(Screens()->CurrentScreen());
        return shown ? shown->ShownRef().value<LeagueRef>().league : -1;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ViewLeague(static_cast<uint16_t>(first));
        (Screens()->*c.open)(false, kLeagueInView);
        Settle();
        const int type = Screens()->CurrentScreenType();
        EXPECT_EQ(shownLeague(), first);
        ViewLeague(static_cast<uint16_t>(other->GetId()));
        Screens()->updateMainScreen();
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownLeague(), other->GetId());
        Step(true);
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownLeague(), first);
        EXPECT_EQ(LeagueInView().league, first);
    }
    Screens()->openStartScreen();
    Settle();
}

// The club history opens with its league and club: from the team menu on the
// club's own seasons in the club's league, from the history tabs on the index
// of the league in view. Back brings each page with its own league and club
// (the page used to take the window's club when it was rebuilt), and a league
// chosen in the top bar turns the page to that league's index.
TEST_F(HistoryFrameShell, TheClubHistoryKeepsItsLeagueAndClubOnTheWayBack)
{
    CLeague* other = m_World.AddLeague();
    other->m_sName = QStringLiteral("Southern League");
    CTeam* oaks = AddClub(QStringLiteral("Oaks"));
    AddSeason(oaks, 2011, 90);
    CTeam* pines = m_World.AddTeam(other);
    const auto shown = []
    {
        const auto* page = qobject_cast<HistoryTeamScreen*>(Screens()->CurrentScreen());
        return page ? LeagueClubRef{page->GetLeagueId(), page->GetView() == HistoryTeamScreen::ViewLeagueIndex
                                                             ? -1
                                                             : page->GetClubId()}
                    : LeagueClubRef{-2, -2};
    };
    const int first = m_pLeague->GetId();
    Navigator::PutInView(QVariant::fromValue(LeagueRef{other->GetId()}));
    Navigator::PutInView(QVariant::fromValue(ClubRef{pines->GetId()}));
    Screens()->openHistoryTeamScreen(false, {-1, oaks->GetId()});
    Settle();
    EXPECT_EQ(shown(), (LeagueClubRef{first, oaks->GetId()}));
    EXPECT_EQ(Navigator::InView().m_usSelectedLeagueId, first);
    Screens()->openHistoryTeamScreen(false, {other->GetId(), -1});
    Settle();
    EXPECT_EQ(shown(), (LeagueClubRef{other->GetId(), -1}));
    Step(true);
    EXPECT_EQ(shown(), (LeagueClubRef{first, oaks->GetId()}));
    EXPECT_EQ(Navigator::InView().m_usSelectedLeagueId, first);
    // Another league in view: the club's page gives way to that league's index.
    Navigator::PutInView(QVariant::fromValue(LeagueRef{other->GetId()}));
    Screens()->updateAfterNewLeagueSelected();
    Settle();
    EXPECT_EQ(shown(), (LeagueClubRef{other->GetId(), -1}));
    Step(true);
    EXPECT_EQ(shown(), (LeagueClubRef{first, oaks->GetId()}));
    Screens()->openStartScreen();
    Settle();
}

using HistoryFrameGuard = FrameTest;

TEST_F(HistoryFrameGuard, ARebuildAskedDuringARebuildRunsOnceAfterIt)
{
    HistoryFrame::RebuildGuard guard;
    QStringList runs;
    int asked = 0;
    std::function<void()> rebuild = [&]()
    {
        runs << QStringLiteral("start");
        if (asked++ == 0)
        {
            // Two clicks during the work: one more rebuild, after this one.
            guard.Run(rebuild);
            guard.Run(rebuild);
        }
        runs << QStringLiteral("end");
    };
    guard.Run(rebuild);
    EXPECT_EQ(runs, (QStringList{"start", "end", "start", "end"}));
    EXPECT_FALSE(guard.IsRunning());
}
} // namespace history_frame_test

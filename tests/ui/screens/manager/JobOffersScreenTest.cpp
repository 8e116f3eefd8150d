/*
 * Builds a small league in memory, opens the page of open jobs or starts a take-over, and checks
 * the table, the menu, the signals and the records left behind. The tests share the manager, the
 * clubs and one vacancy through the fixture, and set the manager's record before they construct a
 * page, because the list is read with no refresh in between. The last two tests run the page
 * inside the application's window, where the top bar has to follow the take-over.
 */
#include "ui/screens/manager/JobOffersScreen.h"

#include "app/UpperArea.h"
#include "core/database/ShellServices.h"
#include "core/people/CScoutReport.h"
#include "support/ParameterNames.h"
#include "support/ScreenShell.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/manager/HomeScreen.h"
#include "ui/tables/Table.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace job_offers_screen_test
{
// The Major League at prestige 55, its second club with an open job, an
// owner, a general manager and a head coach; the manager runs the first club.
class JobOffersScreen : public LeagueScreenWorld
{
protected:
    JobOffersScreen()
    {
        major->m_dLeagueValue = 0.8;
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        // Exactly the reputation the open job asks for: the first test finds the job at 55 and
        // nothing at 54.
        manager->m_iReputation = 55;
        manager->AddHistoryEntry(clubs[0]->m_iId, 200000, 2012, 7, 1);
        clubs[0]->m_bHumanManaged = true;
        // He holds both posts, so his leaving empties two chairs, and the take-over test checks
        // that both are filled again.
        clubs[0]->m_iGeneralManagerId = manager->m_iId;
        clubs[0]->m_iHeadCoachId = manager->m_iId;
        for (CTeam* club : clubs)
            world.AddStaff(CPersonnel::RoleOwner, club->m_iId);
        open = clubs[1];
        // This flag is what opens the job. The club's two posts are filled just below, so a
        // vacancy does not depend on an empty chair.
        open->m_bPendingManager = true;
        general = world.AddStaff(CPersonnel::RoleGeneralManager, open->m_iId);
        general->AddHistoryEntry(open->m_iId, 300000, 2010, 7, 1);
        // Employment is linked from both sides: the man's record names the club and the club holds
        // his id. The take-over has to undo both.
        open->m_iGeneralManagerId = general->m_iId;
        coach = world.AddStaff(CPersonnel::RoleHeadCoach, open->m_iId);
        coach->AddHistoryEntry(open->m_iId, 250000, 2011, 7, 1);
        open->m_iHeadCoachId = coach->m_iId;
        scout = world.AddStaff(CPersonnel::RoleScout, open->m_iId);
        // Men out of work whom the club left behind can hire.
        for (int i = 0; i < 4; ++i)
        {
            // Even numbers become general managers and odd ones head coaches, so there are two of
            // each; -1 stands for no club.
            CPersonnel* idle =
                world.AddStaff(i % 2 ? CPersonnel::RoleHeadCoach : CPersonnel::RoleGeneralManager, -1);
            idle->m_iReputation = 60;
            world.SetName(idle, QStringLiteral("Free"), QStringLiteral("Agent %1").arg(i));
        }
    }

    // Column 1 of each row from top to bottom, so comparing the result checks the number and order
    // of the rows too.
    QStringList Listed(const ::JobOffersScreen& screen) const
    {
        QStringList names;
        for (int i = 0; i < screen.JobsTable()->topLevelItemCount(); ++i)
            names << screen.JobsTable()->topLevelItem(i)->text(1);
        return names;
    }

    // Adds a centre whose team and franchise team are the same club.
    CPlayer* Player(CTeam* club, const char* last)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosCentre;
        p->SetTeamId(club->m_iId);
        p->SetFranchiseTeamId(club->m_iId);
        return p;
    }

    CTeam* open = nullptr;
    CPersonnel* general = nullptr;
    CPersonnel* coach = nullptr;
    CPersonnel* scout = nullptr;
};

TEST_F(JobOffersScreen, ListsOpenJobsTheManagersReputationReaches)
{
    {
        ::JobOffersScreen screen(nullptr);
        EXPECT_EQ(Listed(screen), QStringList({open->GetFullName(-1)}));
        EXPECT_EQ(screen.JobsTable()->topLevelItem(0)->text(3), QStringLiteral("Major League"));
    }
    manager->m_iReputation = 54;
    {
        ::JobOffersScreen screen(nullptr);
        EXPECT_TRUE(Listed(screen).isEmpty());
    }
    // The club he left last is not offered again, even with an open job.
    manager->m_iReputation = 80;
    // A reputation of 80 is far above what the job asks, so only this newest entry in his career
    // can empty the list.
    manager->AddHistoryEntry(open->m_iId, 100000, 2013, 7, 1);
    ::JobOffersScreen screen(nullptr);
    EXPECT_TRUE(Listed(screen).isEmpty());
}

TEST_F(JobOffersScreen, InCommissionerModeEveryClubOfAManagedLeagueIsListed)
{
    manager->m_bCommissionerMode = true;
    ::JobOffersScreen screen(nullptr);
    // The fixture marks a single club as having an open job, yet eight rows appear, his own club
    // among them.
    EXPECT_EQ(screen.JobsTable()->topLevelItemCount(), 8);
    EXPECT_TRUE(Listed(screen).contains(clubs[0]->GetFullName(-1)));
}

struct MenuCase
{
    // Also becomes part of the test's name.
    const char* name;
    bool commissioner;
    // When false, the test takes his club away before it opens the page.
    bool employed;
    const char* entry; // empty: no menu
};
// GoogleTest finds this function by the argument's namespace, so it has to stay beside the struct;
// without it a failure would print the raw bytes of the case.
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class JobOffersScreenMenu : public JobOffersScreen, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(JobOffersScreenMenu, OffersWhatTheManagerMayDo)
{
    const MenuCase& c = GetParam();
    manager->m_bCommissionerMode = c.commissioner;
    if (!c.employed)
        manager->SetTeamId(-1);
    ::JobOffersScreen screen(nullptr);
    // The test reads the menu's actions only, so the menu is kept from being shown before the slot
    // fills it.
    screen.SetMenuShown(false);
    // On an empty table topLevelItem(0) is null, so the test must stop here.
    ASSERT_GT(screen.JobsTable()->topLevelItemCount(), 0);
    // The last argument tells the clicks apart: 1 fills the menu, while 0 asks for the club's home
    // page.
    screen.OpenTeamSlot(screen.JobsTable()->topLevelItem(0), 1);
    QStringList entries;
    for (const QAction* action : screen.Menu()->actions())
        entries << action->text();
    // The whole list is compared, so a surplus entry fails as surely as a missing one.
    EXPECT_EQ(entries, *c.entry ? QStringList({QLatin1String(c.entry)}) : QStringList());
}

// The commissioner has a club just like the employed manager, so it is the mode alone that brings
// the take-over entry.
INSTANTIATE_TEST_SUITE_P(Managers, JobOffersScreenMenu,
                         ::testing::Values(MenuCase{"Employed", false, true, ""},
                                           MenuCase{"Unemployed", false, false, "Apply For Job"},
                                           MenuCase{"Commissioner", true, true, "Take Over Team"}),
                         PrintedParamName());

TEST_F(JobOffersScreen, ALeftClickOpensTheClubsHomePage)
{
    ::JobOffersScreen screen(nullptr);
    QSignalSpy opened(&screen, &::JobOffersScreen::openTeamHomeScreen);
    screen.OpenTeamSlot(screen.JobsTable()->topLevelItem(0), 0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(1).value<ClubRef>().club, open->m_iId);
}

TEST_F(JobOffersScreen, TakingOverSwapsTheClubsAndScoutsTheLeague)
{
    manager->m_bCommissionerMode = true;
    // One player at the club taken over, one at a rival of the same league and one in another
    // league show how deep and how far the scouting goes.
    CPlayer* own = Player(open, "Own");
    CPlayer* rival = Player(clubs[2], "Rival");
    CPlayer* away = Player(world.AddTeam(minor), "Away");
    ::HomeScreen home(nullptr);
    // A spy records only what is emitted after it is made, so they all have to exist before the
    // take-over starts.
    QSignalSpy opened(&home, &::HomeScreen::openProgressDialog);
    QSignalSpy steps(&home, &::HomeScreen::updateProgressDialog);
    QSignalSpy closed(&home, &::HomeScreen::closeProgressDialog);
    QSignalSpy topBar(&home, &::HomeScreen::UpdateUpperAreaInfo);
    // A second take-over asked for while the first lets the window breathe is refused.
    bool second = true;
    // The flag starts as true, so the check below fails both when the hook never runs and when the
    // nested call is let through.
    SetProgressHook([&] { second = ::JobOffersScreen::TakeOverTeam(home, *manager, *clubs[3]); });
    QSignalSpy inView(&home, &::HomeScreen::showClub);
    home.TakeOver({open->m_iId});
    // The hook refers to locals of this test and must be gone before they are.
    SetProgressHook({});
    EXPECT_FALSE(second);

    // The manager's new club, contract and career; the club comes into view.
    EXPECT_EQ(manager->GetTeamId(), open->m_iId);
    ASSERT_EQ(inView.size(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<ClubRef>().club, open->m_iId);
    EXPECT_EQ(open->m_iGeneralManagerId, manager->m_iId);
    EXPECT_EQ(open->m_iHeadCoachId, manager->m_iId);
    EXPECT_TRUE(open->m_bHumanManaged);
    EXPECT_FALSE(open->m_bPendingManager);
    EXPECT_EQ(manager->GetSalary(), 100000);
    EXPECT_EQ(manager->m_iContractYears, 5);
    // A career entry takes eight numbers: club, salary, start date and end date, each date as
    // year, month and day. Two entries make 16, so 5 to 7 is the end of the first job, 8 and 9 are
    // the new club and salary, and 13 is the new job's end year, -1 while it runs.
    ASSERT_EQ(manager->m_lHistory.size(), 16);
    const QDate today = CPerson::Today();
    EXPECT_EQ(manager->m_lHistory.mid(5, 3), QList<int32_t>({today.year(), today.month(), today.day()}));
    EXPECT_EQ(manager->m_lHistory.mid(8, 2), QList<int32_t>({open->m_iId, 100000}));
    EXPECT_EQ(manager->m_lHistory.at(13), -1);
    // The men he replaced are out of work, their careers closed today.
    EXPECT_EQ(general->GetTeamId(), -1);
    EXPECT_EQ(coach->GetTeamId(), -1);
    EXPECT_EQ(coach->m_lHistory.at(5), today.year());
    // The club he left hired a general manager and a head coach.
    EXPECT_FALSE(clubs[0]->m_bHumanManaged);
    // Who gets hired is left open; the id must lead to an existing person who is not the manager.
    EXPECT_NE(DATABASE::GetPersonnel(clubs[0]->m_iGeneralManagerId), nullptr);
    EXPECT_NE(clubs[0]->m_iGeneralManagerId, manager->m_iId);
    EXPECT_NE(DATABASE::GetPersonnel(clubs[0]->m_iHeadCoachId), nullptr);
    EXPECT_NE(clubs[0]->m_iHeadCoachId, manager->m_iId);

    // The league is scouted, his own player deepest, with the summaries written.
    ASSERT_NE(open->GetScoutReport(own), nullptr);
    EXPECT_EQ(open->GetScoutReport(own)->m_usLevel, 4);
    EXPECT_FALSE(open->GetScoutReport(own)->m_sAbilityText.isEmpty());
    ASSERT_NE(open->GetScoutReport(rival), nullptr);
    EXPECT_EQ(open->GetScoutReport(away), nullptr);
    // One opening, one step and one closing: the progress window must not stay behind.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 0);
    EXPECT_EQ(steps.size(), 1);
    EXPECT_EQ(closed.size(), 1);
    ASSERT_EQ(topBar.size(), 1);
    EXPECT_EQ(topBar.at(0).at(4).toInt(), manager->m_iId);
}

TEST_F(JobOffersScreen, RendersWithAndWithoutAClub)
{
    {
        ::JobOffersScreen screen(nullptr);
        // Grabbing paints the widget into a pixmap, so the drawing code runs without a visible
        // window.
        EXPECT_FALSE(screen.grab().isNull());
    }
    manager->SetTeamId(-1);
    ::JobOffersScreen screen(nullptr);
    EXPECT_FALSE(screen.grab().isNull());
    EXPECT_EQ(screen.findChild<QPushButton*>(QStringLiteral("tab_first_selected"))->text(),
              QStringLiteral("AVAILABLE JOBS"));
}

// The window's top bar over the jobs page: a take-over is a change of the
// world, and the line under the manager's name shows his new club at once
// (it kept the club he left until a tab was turned).
class JobOffersScreenShell : public ScreenShell<JobOffersScreen>
{
protected:
    // The window goes back to its start before and after each test, so no page carries over from
    // one to the next.
    void SetUp() override
    {
        SetRow<::JobOffersScreen>();
        BackToStart(true);
        manager->m_bCommissionerMode = true;
        Screens()->FollowEngine(*g_pSim);
    }
    void TearDown() override { BackToStart(true); }
    // The line under the name of the one the bar shows.
    static QString Subline()
    {
        // The label is told apart by its place alone, a direct child of the bar at height 130. If
        // the layout moves it, the fallback text turns up in the failure message.
        for (const QLabel* label :
             Screens()->GetUpperArea()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->geometry().y() == 130)
                return label->text();
        return QStringLiteral("<no line>");
    }
};

TEST_F(JobOffersScreenShell, ATakeOverShowsTheNewClubUnderTheManagersName)
{
    Screens()->openJobOffersScreen(false);
    Settle();
    auto* page = Shown<::JobOffersScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Subline().contains(clubs[0]->GetLink(false, false).toUpper())) << Subline().toStdString();
    QTreeWidgetItem* row = nullptr;
    // Commissioner mode lists many clubs, so the row is found by the club id kept as text in the
    // team column.
    for (int i = 0; i < page->JobsTable()->topLevelItemCount(); ++i)
        if (page->JobsTable()->topLevelItem(i)->text(::JobOffersScreen::kTeamColumn).toInt() == open->m_iId)
            row = page->JobsTable()->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    page->SetMenuShown(false);
    // The take-over slot gets no row as an argument, so the click on the row has to come first.
    page->OpenTeamSlot(row, 1);
    page->take_over_slot();
    // Checked first, so that a failed take-over is not mistaken for a bar that did not refresh.
    ASSERT_EQ(manager->GetTeamId(), open->m_iId);
    EXPECT_TRUE(Subline().contains(open->GetLink(false, false).toUpper())) << Subline().toStdString();
}

// A take-over of a club of another league brings that league into the top
// bar too: its league button kept the league he left.
TEST_F(JobOffersScreenShell, ATakeOverInAnotherLeagueShowsThatLeagueOnTheLeagueButton)
{
    CTeam* abroad = nullptr;
    for (CTeam* club : g_Teams)
        if (club->GetLeagueId() == minor->GetId())
            abroad = club;
    ASSERT_NE(abroad, nullptr);
    Screens()->openJobOffersScreen(false);
    Settle();
    auto* page = Shown<::JobOffersScreen>();
    ASSERT_NE(page, nullptr);
    const auto* button =
        Screens()->GetUpperArea()->findChild<QPushButton*>(QStringLiteral("upper_area_league_menu"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), major->GetAbbreviation());
    // Called directly, since the club need not be in the table; the open page serves as host here,
    // as the home page does in the test above.
    ASSERT_TRUE(::JobOffersScreen::TakeOverTeam(*page, *manager, *abroad));
    ASSERT_EQ(manager->GetTeamId(), abroad->m_iId);
    // The button was looked up before the take-over, so the bar has to update this same widget.
    EXPECT_EQ(button->text(), minor->GetAbbreviation());
}
} // namespace job_offers_screen_test

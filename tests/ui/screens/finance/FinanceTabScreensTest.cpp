/*
 * Checks the six office pages built on FinanceTabScreen: finances, salary obligations, possible
 * free agents, scouting, staff and transactions. A test first sets up clubs, players, contracts,
 * games or log entries and then builds a page for the club in view; after a later change it calls
 * updateScreen or builds a new page or menu. The club in view, the acting manager and the list
 * filter are shared by the whole window, so tests that change them have to mind what they leave
 * behind. The last fixture opens the pages through the shell, to follow them through a change of
 * club and Back.
 */
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/finance/FinanceScreen.h"
#include "ui/screens/finance/PossibleFreeAgentsScreen.h"
#include "ui/screens/finance/SalaryObligationsScreen.h"
#include "ui/screens/finance/ScoutingScreen.h"
#include "ui/screens/finance/TeamStaffScreen.h"
#include "ui/screens/finance/TeamTransactionsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/league/CGame.h"
#include "core/league/CTransaction.h"
#include "core/people/CContract.h"
#include "core/tournament/CTournament.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/screens/office/OfficeScreenWorld.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/app/GameSkin.h"
#include "ui/widgets/StandartLabelHead.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <functional>
#include <memory>

namespace finance_tab_screens_test
{
// The office world with the manager's club selected, and the players and
// contracts the money pages read.
class FinanceTabScreensPage : public OfficeScreenWorld
{
protected:
    // The base class has built the clubs by the time this runs, and the destructor below runs
    // before the base class takes them down, so the club in view exists for as long as it is
    // selected.
    FinanceTabScreensPage() { ViewClub(clubs[0]->m_iId); }
    ~FinanceTabScreensPage() override { ViewNoClub(); }

    // A player has two clubs here: the one he plays for and the one that holds him. They differ
    // for a player sent to a farm club, and a null club is stored as -1. Each player is called
    // Ann, so a page that shortens first names lists him as "A. " and his last name.
    CPlayer* AddPlayer(const QString& last, int position, const CTeam* plays, const CTeam* holds)
    {
        CPlayer* player = world.AddPlayer();
        world.SetName(player, QStringLiteral("Ann"), last);
        player->m_iPosition = position;
        player->SetTeamId(plays ? plays->m_iId : -1);
        player->SetFranchiseTeamId(holds ? holds->m_iId : -1);
        player->SetBirthDate(1990, 3, 1);
        player->m_dAbility = 50;
        player->m_dPotential = 60;
        return player;
    }
    // Takes one salary per season, beginning with the contract's first, so {1000000, 2000000} is a
    // contract of two seasons. The reference points into the player's list: it holds until another
    // contract is added to the same player, as append may move the elements.
    static CContract& AddContract(CPlayer* player, const CTeam* club, const std::vector<int>& salaries,
                                  int status = CContract::StatusCurrent)
    {
        CContract contract;
        contract.m_iStatus = static_cast<uint16_t>(status);
        contract.m_iContractTeamId = club->m_iId;
        for (int i = 0; i < static_cast<int>(salaries.size()); ++i)
            contract.SetYearSalary(i, 0, salaries[i]);
        player->m_vContracts.append(contract);
        return player->m_vContracts.last();
    }
    // The row whose first cell begins with the text; null when none.
    static QTreeWidgetItem* Row(const QTreeWidget* table, const QString& first)
    {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->text(0).startsWith(first))
                return table->topLevelItem(i);
        return nullptr;
    }
    // Separators are left out, so a test can compare the whole menu with a list of texts. Entries
    // that are disabled are still included.
    static QStringList MenuTexts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }
    // Formats through the global helper, which must exist by then, so the expected amounts follow
    // its money format.
    QString Money(int amount) const { return g_pHelper->GetMoneyText(amount); }
};

// --- Finances ---

struct VisibilityCase
{
    const char* name;
    // An index into the fixture's clubs, not a club id.
    int club;     // the club shown
    bool manager; // an active manager is chosen
    bool own;     // the budget details show
};
void PrintTo(const VisibilityCase& c, std::ostream* os)
{
    *os << c.name;
}

class FinanceTabScreensVisibility : public FinanceTabScreensPage,
                                    public ::testing::WithParamInterface<VisibilityCase>
{
};

TEST_P(FinanceTabScreensVisibility, OnlyTheManagersOwnClubShowsItsBudgetDetails)
{
    const VisibilityCase& c = GetParam();
    // The acting manager is global. He is put back at the end, and the checks in between are
    // EXPECTs, which do not leave the function, so a failure does not skip that step.
    const uint16_t active = ActingManagerId();
    if (!c.manager)
        SetActingManager(kNoManager);
    // All clubs get the same budget, so the expected payroll figure holds whichever club the case
    // shows.
    for (CTeam* club : clubs)
        club->m_iBudget = 40000000;
    ViewClub(clubs[c.club]->m_iId);
    FinanceScreen screen(nullptr, ClubInView());
    const QString noInfo = QStringLiteral("No Info");
    // The comparison works both ways: these labels must read "No Info" for a foreign club and must
    // not read it for the manager's own.
    for (const char* name : {"BudgetInfoValue", "RemainingExpenses", "ProjBudgetRoom", "ProjBudgetRoom2",
                             "CashValue", "TransferFeesInValue", "TransferFeesOutValue", "MoneyFasValue",
                             "BudgetPlayerValue", "BalancePlayerValue", "BalanceStaffValue"})
        EXPECT_EQ(Text(screen, name) == noInfo, !c.own) << name;
    // These four figures are shown to anyone, for a foreign club and without an acting manager
    // too.
    for (const char* name :
         {"PayrollBudget", "AvailableMoneyFas", "AvailableMoneyExtensions", "BudgetStaffValue"})
        EXPECT_NE(Text(screen, name), noInfo) << name;
    EXPECT_EQ(Text(screen, "PayrollBudget"), Money(40000000));
    EXPECT_EQ(Text(screen, "PayrollBudgetRnk").isEmpty(), !c.own);
    if (c.own)
    {
        EXPECT_EQ(Text(screen, "CashValue"), QStringLiteral("$0"));
    }
    SetActingManager(active);
}

// The third case shows the same club as the first and takes away only the acting manager, so the
// club alone is not enough to open the details.
INSTANTIATE_TEST_SUITE_P(Cases, FinanceTabScreensVisibility,
                         ::testing::Values(VisibilityCase{"OwnClub", 0, true, true},
                                           VisibilityCase{"OtherClub", 1, true, false},
                                           VisibilityCase{"NoActiveManager", 0, false, false}),
                         [](const ::testing::TestParamInfo<VisibilityCase>& info)
                         { return std::string(info.param.name); });

// Four games count: two of the league, one of the pre-playoffs and one of the playoffs. They give
// 10001 + 10000 + 10001 + 10000 = 40002 spectators, an average of 10000.5 and gate receipts of 4 *
// 100 = 400. The unplayed home game and the away game must stay out of all three figures.
TEST_F(FinanceTabScreensPage, AttendanceSumsLeaguePrePlayoffAndPlayoffHomeGames)
{
    const auto game = [&](CGame& g, int home, bool played, int attendance)
    {
        g.m_iHomeTeam = home;
        // The opponent is the other one of the first two clubs, so a game that is not at home for
        // clubs[0] is an away game for it.
        g.m_iAwayTeam = home == clubs[0]->m_iId ? clubs[1]->m_iId : clubs[0]->m_iId;
        g.m_bPlayed = played;
        g.m_iAttendance = attendance;
        // Every game gets the same receipts, the two that must not count as well, so counting one
        // of them would show as 500.
        g.m_iGateRevenue = 100;
    };
    // Sized before the helper takes references to the elements, so they do not move while they are
    // filled in.
    league->m_vSchedule.resize(4);
    game(league->m_vSchedule[0], clubs[0]->m_iId, true, 10001);
    game(league->m_vSchedule[1], clubs[0]->m_iId, true, 10000);
    game(league->m_vSchedule[2], clubs[0]->m_iId, false, 5000); // not played yet
    game(league->m_vSchedule[3], clubs[1]->m_iId, true, 7000);  // away
    CTournament* pre = world.AddTournament(1);
    pre->m_iLeagueId = league->m_iId;
    pre->m_bPrePlayoffs = true;
    game(pre->m_vGames[0], clubs[0]->m_iId, true, 10001);
    CTournament* playoffs = world.AddTournament(1);
    playoffs->m_iLeagueId = league->m_iId;
    game(playoffs->m_vGames[0], clubs[0]->m_iId, true, 10000);

    FinanceScreen screen(nullptr, ClubInView());
    EXPECT_EQ(Text(screen, "TotalAttendanceValue"), QStringLiteral("40,002"));
    EXPECT_EQ(Text(screen, "AverageAttendanceValue"), QStringLiteral("10,001")) << "10,000.5 rounds up";
    EXPECT_EQ(Text(screen, "GateRevenueValue"), Money(400));
    EXPECT_EQ(FinanceScreen::AverageAttendance(0, 0), 0);
    EXPECT_EQ(FinanceScreen::AverageAttendance(9, 4), 2);
}

TEST_F(FinanceTabScreensPage, AFigureFallingToZeroLosesItsColour)
{
    // A negative budget gives the room left a negative figure, which is drawn in the warning
    // colour.
    clubs[0]->m_iBudget = -5;
    FinanceScreen screen(nullptr, ClubInView());
    const auto style = [&](const char* name)
    { return screen.findChild<QLabel*>(QLatin1String(name))->styleSheet(); };
    EXPECT_TRUE(style("ProjBudgetRoom").contains(QLatin1String("#ff7a7a")));
    clubs[0]->m_iBudget = 0;
    // The same page has to be refreshed: its label still carries the colour from before, while a
    // new page would have none to lose.
    screen.updateScreen();
    EXPECT_TRUE(style("ProjBudgetRoom").isEmpty());
}

TEST_F(FinanceTabScreensPage, TheOwnTabIsDisabledAndTheOthersOpenTheirPages)
{
    FinanceScreen screen(nullptr, ClubInView());
    // The tab of the page itself has an object name of its own. The other tabs share the name
    // "tab_first", which is why the loop below picks the one it wants by its text.
    const QPushButton* own = screen.findChild<QPushButton*>(QStringLiteral("tab_first_selected"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text(), QStringLiteral("FINANCES"));
    EXPECT_FALSE(own->isEnabled());
    QSignalSpy staff(&screen, &FinanceTabScreen::openTeamStaffScreen);
    for (QPushButton* tab : screen.findChildren<QPushButton*>(QStringLiteral("tab_first")))
        if (tab->text() == QStringLiteral("PERSONNEL"))
            tab->click();
    ASSERT_EQ(staff.count(), 1);
    EXPECT_FALSE(staff.at(0).at(0).toBool());
}

TEST_F(FinanceTabScreensPage, APageBroughtBackShowsTheClubOfItsEntry)
{
    auto screen = std::make_unique<FinanceScreen>(nullptr, ClubInView());
    // Destroying the page is what writes its state to the navigation entry. The view moves to a
    // third club afterwards, so the restored page can have the right club only from the entry.
    screen.reset(); // left: its entry records club A
    ViewClub(clubs[2]->m_iId);
    FinanceScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetTeamId(), clubs[0]->m_iId);
}

// --- Salary obligations ---

class FinanceTabScreensObligations : public FinanceTabScreensPage
{
protected:
    // In the first season the two players on the roster earn 1,000,000 each, which makes
    // 2,000,000. The farmed player adds 500,000 to the club's total and makes it 2,500,000.
    FinanceTabScreensObligations()
    {
        // In his last season with an extension signed.
        extended = AddPlayer(QStringLiteral("Forward"), CPlayer::PosCentre, clubs[0], clubs[0]);
        // One salary means that the current season is the last, so the extension's first salary
        // belongs in the very next column.
        AddContract(extended, clubs[0], {1000000});
        AddContract(extended, clubs[0], {1200000, 1300000}, CContract::StatusNext);
        threeYears = AddPlayer(QStringLiteral("Defender"), CPlayer::PosLeftDefence, clubs[0], clubs[0]);
        AddContract(threeYears, clubs[0], {1000000, 2000000, 3000000});
        // Held by the club, playing for its farm club.
        farmed = AddPlayer(QStringLiteral("Farmed"), CPlayer::PosCentre, clubs[1], clubs[0]);
        AddContract(farmed, clubs[0], {500000});
    }
    CPlayer* extended = nullptr;
    CPlayer* threeYears = nullptr;
    CPlayer* farmed = nullptr;
};

TEST_F(FinanceTabScreensObligations, AnExtensionFollowsTheLastSeasonOfTheContract)
{
    SalaryObligationsScreen screen(nullptr, ClubInView());
    const QTreeWidgetItem* row = Row(screen.Grid(), QStringLiteral("A. Forward"));
    ASSERT_TRUE(row);
    // Column 1 is the current season. The contract fills it, the extension fills columns 2 and 3,
    // and column 4 stays empty because nothing is signed that far ahead.
    EXPECT_EQ(row->text(1), Money(1000000));
    EXPECT_EQ(row->text(2), Money(1200000));
    EXPECT_EQ(row->text(3), Money(1300000));
    EXPECT_TRUE(row->text(4).isEmpty());
    EXPECT_EQ(row->text(SalaryObligationsScreen::kIdColumn).toInt(), extended->m_iId);
}

TEST_F(FinanceTabScreensObligations, AFarmedPlayerCountsOnlyInTheTeamTotal)
{
    SalaryObligationsScreen screen(nullptr, ClubInView());
    const QTreeWidgetItem* roster = Row(screen.Grid(), QStringLiteral("TOTAL ROSTER"));
    const QTreeWidgetItem* team = Row(screen.Grid(), QStringLiteral("TOTAL TEAM"));
    ASSERT_TRUE(roster && team);
    EXPECT_EQ(roster->text(1), Money(2000000));
    EXPECT_EQ(team->text(1), Money(2500000));
    // Rows of totals carry -1 where player rows carry an id, so a click on them can be told from a
    // click on a player.
    EXPECT_EQ(roster->text(SalaryObligationsScreen::kIdColumn).toInt(), -1);
    ASSERT_TRUE(Row(screen.Grid(), QStringLiteral("A. Farmed")));

    // A filter that lets nobody through leaves the money the club owes alone.
    ListFilter().m_iMinAge = 99;
    screen.updateScreen();
    EXPECT_EQ(Row(screen.Grid(), QStringLiteral("TOTAL TEAM"))->text(1), Money(2500000));
    // The filter is one object for the window and not part of this page, so the minimum age of 99
    // would stay for whatever list is built next.
    ListFilter().m_iMinAge = 13;
}

TEST_F(FinanceTabScreensObligations, WithoutACapThereIsNoCapHitView)
{
    // A cap of 0 means that the league has none. The button is disabled then, and calling its slot
    // directly must leave the page in the salary view as well.
    rules->SetSalaryCap(0);
    SalaryObligationsScreen screen(nullptr, ClubInView());
    EXPECT_FALSE(screen.CapHitButton()->isEnabled());
    screen.setCapHit();
    EXPECT_TRUE(screen.IsSalaryView());
    EXPECT_FALSE(Row(screen.Grid(), QStringLiteral("SALARY CAP DIF.")));
}

TEST_F(FinanceTabScreensObligations, TheCapHitViewRepeatsOneFigureOverTheContract)
{
    rules->SetSalaryCap(60000000);
    SalaryObligationsScreen screen(nullptr, ClubInView());
    screen.setCapHit();
    // His salaries of 1, 2 and 3 million differ, so three equal cells cannot come from the salary
    // view. The fourth column stays empty, as the contract covers three seasons.
    const QTreeWidgetItem* row = Row(screen.Grid(), QStringLiteral("A. Defender"));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->text(1).isEmpty());
    EXPECT_EQ(row->text(1), row->text(2));
    EXPECT_EQ(row->text(2), row->text(3));
    EXPECT_TRUE(row->text(4).isEmpty());
    EXPECT_TRUE(Row(screen.Grid(), QStringLiteral("SALARY CAP DIF.")));
    // Going back must remove the cap row again and bring back the salary of each season, 3,000,000
    // in the third.
    screen.setSalary();
    EXPECT_FALSE(Row(screen.Grid(), QStringLiteral("SALARY CAP DIF.")));
    EXPECT_EQ(Row(screen.Grid(), QStringLiteral("A. Defender"))->text(3), Money(3000000));
}

TEST_F(FinanceTabScreensObligations, OnlyPlayerRowsOpenAPlayer)
{
    SalaryObligationsScreen screen(nullptr, ClubInView());
    QSignalSpy open(&screen, &FinanceTabScreen::openPlayerInfoScreen);
    // The last argument tells the mouse button: 0 opens the player, 1 does not. The row of totals
    // opens nothing even with 0.
    screen.OpenPlayerSlot(Row(screen.Grid(), QStringLiteral("TOTAL TEAM")), 0);
    EXPECT_EQ(open.count(), 0);
    screen.OpenPlayerSlot(Row(screen.Grid(), QStringLiteral("A. Forward")), 1);
    EXPECT_EQ(open.count(), 0) << "a right click";
    screen.OpenPlayerSlot(Row(screen.Grid(), QStringLiteral("A. Forward")), 0);
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).value<PlayerRef>().id, extended->m_iId);
}

// --- Staff and scouting ---

struct MenuCase
{
    const char* name;
    int role;          // the staff member's role
    int club;          // his club: 0 the manager's, 1 another, -1 none
    // Phase 2 is the offseason in the cases below and phase 0 the season. It matters only for
    // staff of the other club.
    int otherPhase;    // season phase of the other club's league
    // Compared with the 0.8 that the test gives the manager's own league.
    double otherValue; // value of that league
    const char* entry; // the one entry, "" for none
    // -1 where no entry is expected; the test returns before it would read it.
    int question;      // what the entry asks
};
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class FinanceTabScreensStaffMenu : public FinanceTabScreensPage,
                                   public ::testing::WithParamInterface<MenuCase>
{
};

// Builds one staff member per case, opens his menu from the page of the manager's club and
// compares all entries, so an extra entry fails the test just as an absent one does. Triggering
// the entry then has to ask the right question about the right person.
TEST_P(FinanceTabScreensStaffMenu, OffersWhatTheManagerMayDo)
{
    const MenuCase& c = GetParam();
    league->m_dLeagueValue = 0.8;
    CLeague* other = world.AddLeague();
    other->m_dLeagueValue = c.otherValue;
    other->m_iSeasonPhase = static_cast<uint16_t>(c.otherPhase);
    CTeam* otherClub = world.AddTeam(other);
    const int team = c.club == 0 ? clubs[0]->m_iId : c.club == 1 ? otherClub->m_iId : -1;
    // The manager's club already has its owner, so that case takes him from the fixture; any other
    // role is added to the club of the case or to none.
    CPersonnel* staff =
        c.role == CPersonnel::RoleOwner && c.club == 0 ? owners[0] : world.AddStaff(c.role, team);
    TeamStaffScreen screen(nullptr, ClubInView());
    QMenu* menu = screen.BuildContextMenu(staff->m_iId);
    const QStringList texts = MenuTexts(menu);
    if (!*c.entry)
    {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char(',')).toStdString();
        // No question can follow from an empty menu, and first() below needs at least one action.
        return;
    }
    ASSERT_EQ(texts, QStringList{QLatin1String(c.entry)});
    QSignalSpy asked(&screen, &TeamStaffScreen::openQuestionDialog);
    // The action emits its signal within this call, so the spy can be read straight afterwards.
    menu->actions().first()->trigger();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), c.question);
    // The question is about the staff member the menu was opened on.
    EXPECT_EQ(asked.at(0).at(1).toInt(), staff->m_iId);
}

// The manager may release his own scout and head coach and hire a free scout or assistant, but
// gets no entry for an owner, a general manager or a free head coach. A scout under contract
// elsewhere can be hired only if his league is in its offseason and worth less than the manager's:
// 0.5 in phase 2 passes, while 0.5 in phase 0 and an equal 0.8 in phase 2 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinanceTabScreensStaffMenu,
    ::testing::Values(MenuCase{"Owner", CPersonnel::RoleOwner, 0, 2, 0.5, "", -1},
                      MenuCase{"GeneralManager", CPersonnel::RoleGeneralManager, 0, 2, 0.5, "", -1},
                      MenuCase{"OwnScout", CPersonnel::RoleScout, 0, 2, 0.5, "Release Scout",
                               QuestionDialog::kReleaseScout},
                      MenuCase{"OwnHeadCoach", CPersonnel::RoleHeadCoach, 0, 2, 0.5, "Release Head Coach",
                               QuestionDialog::kReleaseHeadCoach},
                      MenuCase{"FreeScout", CPersonnel::RoleScout, -1, 2, 0.5, "Hire Scout",
                               QuestionDialog::kHireScout},
                      MenuCase{"FreeAssistant", CPersonnel::RoleAssistantCoach, -1, 2, 0.5,
                               "Hire Assistant Coach", QuestionDialog::kHireAssistant},
                      MenuCase{"FreeHeadCoach", CPersonnel::RoleHeadCoach, -1, 2, 0.5, "", -1},
                      MenuCase{"WeakerLeaguesScoutInItsOffseason", CPersonnel::RoleScout, 1, 2, 0.5,
                               "Hire Scout", QuestionDialog::kHireScout},
                      MenuCase{"WeakerLeaguesScoutInItsSeason", CPersonnel::RoleScout, 1, 0, 0.5, "", -1},
                      MenuCase{"EqualLeaguesScoutInItsOffseason", CPersonnel::RoleScout, 1, 2, 0.8, "", -1}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(FinanceTabScreensPage, TheStaffPageNamesTheLeadersAndListsTheFreeStaff)
{
    league->m_dLeagueValue = 0.8;
    CPersonnel* free = world.AddStaff(CPersonnel::RoleScout, -1);
    free->m_iReputation = 60; // below 75: fits a league worth 0.8
    // Also a free scout, so only the reputation of 80 can keep him off the list.
    CPersonnel* star = world.AddStaff(CPersonnel::RoleScout, -1);
    star->m_iReputation = 80;
    CPersonnel* freeOwner = world.AddStaff(CPersonnel::RoleOwner, -1);
    TeamStaffScreen screen(nullptr, ClubInView());
    // The name is a link that carries the person's id, so the check looks for the id and does not
    // depend on the name.
    EXPECT_TRUE(
        Text(screen, "GeneralManagerName").contains(QStringLiteral("personal#%1").arg(manager->m_iId)));
    EXPECT_TRUE(Text(screen, "CoachName").contains(QStringLiteral("personal#%1").arg(manager->m_iId)))
        << "a GM and head coach in one fills both panels";
    QList<int> listed;
    const PersonnelTable* available = screen.AvailableStaffList();
    for (int i = 0; i < available->topLevelItemCount(); ++i)
        listed << available->topLevelItem(i)->text(TeamStaffScreen::kIdColumn).toInt();
    EXPECT_TRUE(listed.contains(free->m_iId));
    EXPECT_FALSE(listed.contains(star->m_iId));
    EXPECT_FALSE(listed.contains(freeOwner->m_iId));

    // The club is handed to the page directly and the club in view stays as it is. The
    // placeholders differ: the coach's panel has spaces around the dash, the general manager's has
    // none.
    TeamStaffScreen rival(nullptr, {clubs[1]->m_iId});
    EXPECT_EQ(Text(rival, "CoachName"), QStringLiteral(" - ")) << "no head coach";
    EXPECT_EQ(Text(rival, "GeneralManagerName"), QStringLiteral("-"));
}

TEST_F(FinanceTabScreensPage, TheGeneralManagersContractRunsThroughTheSeasonEnd)
{
    const QDate june(2014, 6, 30);
    // On 1 July the season that ended on 30 June is over, so two seasons run to 2014 + 2 = 2016.
    // On 15 June the running season is the first of the two, which gives 2015. Zero seasons mean
    // no contract, and the year is 0.
    EXPECT_EQ(TeamStaffScreen::ContractExpiryYear(2, QDate(2014, 7, 1), june), 2016);
    EXPECT_EQ(TeamStaffScreen::ContractExpiryYear(2, QDate(2014, 6, 15), june), 2015);
    EXPECT_EQ(TeamStaffScreen::ContractExpiryYear(0, QDate(2014, 7, 1), june), 0);
}

TEST_F(FinanceTabScreensPage, ScoutingActsOnlyOnTheManagersOwnClub)
{
    CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, clubs[0]->m_iId);
    ScoutingScreen own(nullptr, ClubInView());
    // The page selects the club's scout by itself; the test has not clicked on any row.
    EXPECT_EQ(own.GetScoutId(), scout->m_iId);
    EXPECT_TRUE(own.AssignButton()->isEnabled());
    // The page is not shown in this test, so isVisible() would be false for all its labels.
    // isVisibleTo() tells whether the label would appear if the page did.
    EXPECT_FALSE(own.findChild<QLabel*>(QStringLiteral("HeaderInfo"))->isVisibleTo(&own));
    EXPECT_EQ(own.ScoutList()->topLevelItemCount(), 1) << "the scouts only, not the owner or the manager";

    // Another human manager's club is his, not the active manager's.
    clubs[1]->m_bHumanManaged = true;
    ViewClub(clubs[1]->m_iId);
    ScoutingScreen other(nullptr, ClubInView());
    EXPECT_TRUE(other.findChild<QLabel*>(QStringLiteral("HeaderInfo"))->isVisibleTo(&other));
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("HeaderInfo"))->text(),
              QStringLiteral("NO INFO AVAILABLE"));
    EXPECT_FALSE(other.AssignButton()->isEnabled());
    EXPECT_FALSE(other.ClearButton()->isEnabled());

    // The first page still works for its own club although another one is in view by now, because
    // a page keeps the club it was built for.
    QMenu* menu = own.BuildScoutContextMenu();
    EXPECT_EQ(MenuTexts(menu), (QStringList{QStringLiteral("Assign Job"), QStringLiteral("Clear Job")}));
    QSignalSpy job(&own, &ScoutingScreen::openAddScoutJobDialog);
    menu->actions().first()->trigger();
    ASSERT_EQ(job.count(), 1);
    EXPECT_EQ(job.at(0).at(0).toInt(), scout->m_iId);
}

// --- Transactions ---

class FinanceTabScreensTransactions : public FinanceTabScreensPage
{
protected:
    // Appends one entry dated back from the game's today. The tests log the oldest entry first,
    // because the report runs through the log from its end and shows the newest on top. A club of
    // -1 means none, as when a free agent signs or a player is released, and an entry without a
    // text leaves the wording to its kind.
    void Log(int daysAgo, int kind, int player, int from, int to, const QString& text = QString())
    {
        CTransaction entry;
        entry.m_dDate = CPerson::Today().addDays(-daysAgo);
        entry.m_iKind = static_cast<uint8_t>(kind);
        entry.m_iPlayerId = player;
        entry.m_iTeamFrom = from;
        entry.m_iTeamTo = to;
        entry.m_sText = text;
        league->m_vTransactions.append(entry);
    }
    // Counts the rows that open a new date; they are known by the caption "TRANSACTION" in the
    // last column.
    int Headings(const Table* report) const
    {
        int n = 0;
        for (int i = 0; i < report->topLevelItemCount(); ++i)
            n += report->topLevelItem(i)->text(3) == QStringLiteral("TRANSACTION");
        return n;
    }
};

TEST_F(FinanceTabScreensTransactions, OneDateOfInterleavedClubsGivesOneHeading)
{
    CPlayer* a = AddPlayer(QStringLiteral("One"), CPlayer::PosCentre, clubs[0], clubs[0]);
    CPlayer* b = AddPlayer(QStringLiteral("Two"), CPlayer::PosCentre, clubs[1], clubs[1]);
    Log(3, 0, a->m_iId, -1, clubs[0]->m_iId, QStringLiteral("Signing"));
    // An entry of another club in the middle of the date. It must not appear in this club's
    // report, nor make the heading appear a second time.
    Log(3, 7, b->m_iId, clubs[1]->m_iId, -1, QStringLiteral("Released"));
    Log(3, 15, a->m_iId, -1, clubs[0]->m_iId, QStringLiteral("Tryout Signing"));
    Log(3, 12, a->m_iId, clubs[0]->m_iId, clubs[0]->m_iId);
    Log(3, 12, 999, clubs[0]->m_iId, clubs[0]->m_iId); // names no player
    TeamTransactionsScreen screen(nullptr, ClubInView());
    const Table* report = screen.Report();
    EXPECT_EQ(Headings(report), 1);
    // One heading and three entries. The release at the other club and the entry for player 999
    // are left out, and the rest stand in reverse order of logging: injury list, tryout, signing.
    ASSERT_EQ(report->topLevelItemCount(), 4);
    EXPECT_EQ(report->topLevelItem(1)->text(3), QStringLiteral("To Injury Reserve List"));
    EXPECT_EQ(report->topLevelItem(2)->text(0), QStringLiteral("Tryout Player"));
    EXPECT_EQ(report->topLevelItem(3)->text(0), QStringLiteral("Free Agent"));
    EXPECT_EQ(report->topLevelItem(3)->text(2), QStringLiteral("C Ann One"));
}

// The log keeps its texts in English; a German game reads them in German, and
// a text the log does not know stands as it was written.
TEST_F(FinanceTabScreensTransactions, AGermanGameReadsTheKeptTextsInGerman)
{
    CPlayer* a = AddPlayer(QStringLiteral("One"), CPlayer::PosCentre, clubs[0], clubs[0]);
    Log(2, 0, a->m_iId, -1, clubs[0]->m_iId, QStringLiteral("Free Agent Signing"));
    Log(2, 1, a->m_iId, clubs[0]->m_iId, clubs[1]->m_iId, QStringLiteral("Sent Down"));
    Log(2, 1, a->m_iId, clubs[1]->m_iId, clubs[0]->m_iId, QStringLiteral("Signed from Graniteport"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/rimeholt_de")));
    // Installed before the page is built, because the page takes its texts while it fills the
    // report.
    QCoreApplication::installTranslator(&translator);
    QStringList shown;
    {
        TeamTransactionsScreen screen(nullptr, ClubInView());
        const Table* report = screen.Report();
        for (int i = 0; i < report->topLevelItemCount(); ++i)
            shown << report->topLevelItem(i)->text(3);
    }
    // A translator works for the whole application, so it goes as soon as the texts are collected,
    // before a check can fail.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(shown.contains(QStringLiteral("Free Agent verpflichtet"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Heruntergeschickt"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Signed from Graniteport"))) << shown.join(u'|').toStdString();
}

TEST_F(FinanceTabScreensTransactions, TheFirstEntryPastNinetyDaysIsTheLastRow)
{
    CPlayer* a = AddPlayer(QStringLiteral("One"), CPlayer::PosCentre, clubs[0], clubs[0]);
    // Older than the entry at 91 days. The report ends with the first entry past the limit, so
    // this one must not show.
    Log(120, 7, a->m_iId, clubs[0]->m_iId, -1, QStringLiteral("Released"));
    Log(91, 7, a->m_iId, clubs[0]->m_iId, -1, QStringLiteral("Released"));
    Log(90, 8, a->m_iId, clubs[0]->m_iId, -1);
    TeamTransactionsScreen screen(nullptr, ClubInView());
    const Table* report = screen.Report();
    EXPECT_EQ(Headings(report), 2);
    // Two dates with one entry each make four rows: heading, 90 days, heading, 91 days. The entry
    // of 120 days ago would have added two more.
    ASSERT_EQ(report->topLevelItemCount(), 4);
    EXPECT_EQ(report->topLevelItem(1)->text(3), QStringLiteral("Becomes Free Agent"));
    EXPECT_EQ(report->topLevelItem(3)->text(3), QStringLiteral("Released"));
}

TEST_F(FinanceTabScreensTransactions, ARetirementOpensTheRetiredPlayersPage)
{
    CPlayer* active = AddPlayer(QStringLiteral("Old"), CPlayer::PosCentre, clubs[0], clubs[0]);
    auto* retired = new CPlayer();
    world.SetName(retired, QStringLiteral("Ann"), QStringLiteral("Old"));
    // A retired player's id is the one his own list hands out. It says nothing without the mark
    // that he is retired, since active players are numbered in a list of their own.
    retired->m_iId = g_RetiredPlayers.append(retired);
    // Logged before the retirement, so it ends up below it: row 0 is the heading, row 1 the
    // retirement, row 2 this entry.
    Log(1, 6, active->m_iId, clubs[0]->m_iId, -1);
    Log(1, 14, retired->m_iId, clubs[0]->m_iId, -1);
    TeamTransactionsScreen screen(nullptr, ClubInView());
    const Table* report = screen.Report();
    ASSERT_EQ(report->topLevelItemCount(), 3);
    QSignalSpy open(&screen, &FinanceTabScreen::openPlayerInfoScreen);
    screen.OpenPlayerSlot(report->topLevelItem(0), 0);
    EXPECT_EQ(open.count(), 0) << "the heading";
    screen.OpenPlayerSlot(report->topLevelItem(1), 0);
    ASSERT_EQ(open.count(), 1);
    // The flag in the reference has to be true, or the id would be looked up among the active
    // players, where a namesake exists.
    EXPECT_EQ(open.at(0).at(0).value<PlayerRef>(), (PlayerRef{retired->m_iId, true}));
}

// --- Possible free agents ---

TEST_F(FinanceTabScreensPage, PossibleFreeAgentsAreTheContractsEndingWithoutAnExtension)
{
    CPlayer* ending = AddPlayer(QStringLiteral("Ending"), CPlayer::PosCentre, clubs[0], clubs[0]);
    AddContract(ending, clubs[0], {900000});
    CPlayer* extended = AddPlayer(QStringLiteral("Extended"), CPlayer::PosCentre, clubs[0], clubs[0]);
    AddContract(extended, clubs[0], {900000});
    // A signed extension takes him off the list, although his current contract ends like that of
    // the first player.
    AddContract(extended, clubs[0], {900000, 900000}, CContract::StatusNext);
    CPlayer* longer = AddPlayer(QStringLiteral("Longer"), CPlayer::PosCentre, clubs[0], clubs[0]);
    // A second season on the current contract keeps him off the list as well.
    AddContract(longer, clubs[0], {900000, 900000});
    // He plays for another club, but this one holds him and his contract, so he belongs on its
    // list.
    CPlayer* farmed = AddPlayer(QStringLiteral("Farmed"), CPlayer::PosCentre, clubs[1], clubs[0]);
    AddContract(farmed, clubs[0], {900000});
    PossibleFreeAgentsScreen screen(nullptr, ClubInView());
    QList<int> listed;
    for (const CPlayer* p : screen.List()->m_PlayerList)
        listed << p->m_iId;
    EXPECT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed.contains(ending->m_iId));
    EXPECT_TRUE(listed.contains(farmed->m_iId));
    EXPECT_EQ(Text(screen, "NumberLabel"), QStringLiteral("Number of players: 2 / -"));

    // The extension window is open (a season end of June 2013 less a year).
    screen.SetMenuPlayer(ending->m_iId);
    EXPECT_TRUE(MenuTexts(screen.BuildContextMenu()).contains(QStringLiteral("Offer New Contract")));
    // Before it opens, an offer sheet of another club can be matched.
    league->m_dSeasonEnd = QDate(2015, 6, 30);
    rules->m_iSeasonEndOffset = -3;
    rules->SetRestrictedFreeAgents(true);
    rules->m_dOfferSheetsDate = QDate(2014, 7, 1);
    EXPECT_FALSE(MenuTexts(screen.BuildContextMenu()).contains(QStringLiteral("Offer New Contract")));
    // The offer is a contract of another club with the status of an offer, and the flag on the
    // next line makes it an offer sheet. Both must be in place before the menu is built, as the
    // menu reads the player's contracts.
    CContract& sheet = AddContract(ending, clubs[2], {1500000}, CContract::StatusOffer);
    sheet.m_bOfferSheet = true;
    const QStringList texts = MenuTexts(screen.BuildContextMenu());
    EXPECT_TRUE(texts.contains(QStringLiteral("Match Offer Sheet")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Add To Shortlist")));

    // A rival's list offers the shortlist only.
    PossibleFreeAgentsScreen rival(nullptr, {clubs[1]->m_iId});
    // The same player as before, offer sheet included: what changes the menu is the club whose
    // page this is.
    rival.SetMenuPlayer(ending->m_iId);
    EXPECT_EQ(MenuTexts(rival.BuildContextMenu()), QStringList{QStringLiteral("Add To Shortlist")});
}

TEST_F(FinanceTabScreensPage, TheRestoredSplitIsTheOneTheBoxShows)
{
    {
        // The page lives in a block of its own, because its choices reach the navigation entry
        // when it is destroyed.
        PossibleFreeAgentsScreen screen(nullptr, ClubInView());
        // The slots take positions in the boxes, not the values behind them. PositionOf turns
        // content 10 into its position, and position 1 of the split box stands for the value 5
        // that is checked below.
        screen.TableContentSlot(PossibleFreeAgentsScreen::PositionOf(10, false));
        screen.TableSplitSlot(1);
    }
    PossibleFreeAgentsScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.Content(), 10);
    EXPECT_EQ(restored.Split(), 5);
    // Restoring the value is not enough: the box has to be moved to the same choice, or it would
    // show one split while the list uses another.
    EXPECT_EQ(restored.SplitBox()->currentData().toInt(), 5);
    EXPECT_EQ(PossibleFreeAgentsScreen::PositionOf(10, true), 7)
        << "blind mode leaves the detailed ratings out";
}

// In the narrowest window every caption of the finance page leaves a gap
// before the figure beside it, in each language ("Betreuerausgaben gesamt"
// ran straight into its sum).
TEST_F(FinanceTabScreensPage, EveryCaptionLeavesRoomBeforeItsFigureInEveryLanguage)
{
    // The widths depend on the skin's fonts and sizes, so the skin must be in force before a page
    // is measured, and it stays alive until the end of the test.
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    g_iScreenWidth = 1024;
    // Gathers the captions that are too long in all languages, so one run reports the whole list
    // and does not stop at the first.
    QStringList crowded;
    for (const char* language : {"", "rimeholt_de", "rimeholt_fr"})
    {
        QTranslator translator;
        if (*language)
        {
            ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(language)))
                << language;
            QCoreApplication::installTranslator(&translator);
        }
        {
            // The page is built after the translator is installed and destroyed before it is
            // removed, so it is measured in one language from start to end.
            FinanceScreen page(nullptr, ClubInView());
            // The labels get their final widths only once the page is shown and its events are
            // handled.
            page.show();
            QCoreApplication::processEvents();
            for (const StandartLabelHead* caption : page.findChildren<StandartLabelHead*>())
            {
                const QString text = caption->text();
                // A text that begins with a tag is rich text. Its markup would be measured as if
                // it were printed, so the width would mean nothing.
                if (text.isEmpty() || text.startsWith(QLatin1Char('<')))
                    continue;
                // Asks for six pixels beyond the text: a caption 120 pixels wide needs a label
                // with at least 126 inside its margins.
                const int need = caption->fontMetrics().horizontalAdvance(text) + 6;
                if (need > caption->contentsRect().width())
                    crowded << QStringLiteral("%1 \"%2\": %3 of %4")
                                   .arg(QLatin1String(*language ? language : "english"), text)
                                   .arg(need)
                                   .arg(caption->contentsRect().width());
            }
        }
        if (*language)
            QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_TRUE(crowded.isEmpty()) << crowded.join(QLatin1Char('\n')).toStdString();
}

// --- Every page ---

TEST_F(FinanceTabScreensPage, EveryPageRendersForAClubWithoutStaffGamesOrLog)
{
    // This test gives the club no players, contracts, games or log entries, so the pages have to
    // cope with empty lists and zero sums.
    ViewClub(clubs[3]->m_iId);
    std::vector<std::unique_ptr<FinanceTabScreen>> pages;
    pages.push_back(std::make_unique<FinanceScreen>(nullptr, ClubInView()));
    pages.push_back(std::make_unique<SalaryObligationsScreen>(nullptr, ClubInView()));
    pages.push_back(std::make_unique<PossibleFreeAgentsScreen>(nullptr, ClubInView()));
    pages.push_back(std::make_unique<ScoutingScreen>(nullptr, ClubInView()));
    pages.push_back(std::make_unique<TeamStaffScreen>(nullptr, ClubInView()));
    pages.push_back(std::make_unique<TeamTransactionsScreen>(nullptr, ClubInView()));
    for (auto& page : pages)
    {
        // The constructor has filled the page once already; this makes it fill itself a second
        // time.
        page->updateScreen();
        // grab() draws the page into a picture without showing it, so the painting code runs as
        // well.
        EXPECT_FALSE(page->grab().isNull()) << page->metaObject()->className();
    }
    // Pages opened for no club: empty pages, no crash.
    std::vector<std::unique_ptr<FinanceTabScreen>> empty;
    // A default reference names no club, so the pages have to do without a club to read from, both
    // when built and when refreshed.
    empty.push_back(std::make_unique<FinanceScreen>(nullptr, ClubRef{}));
    empty.push_back(std::make_unique<SalaryObligationsScreen>(nullptr, ClubRef{}));
    empty.push_back(std::make_unique<PossibleFreeAgentsScreen>(nullptr, ClubRef{}));
    empty.push_back(std::make_unique<ScoutingScreen>(nullptr, ClubRef{}));
    empty.push_back(std::make_unique<TeamStaffScreen>(nullptr, ClubRef{}));
    empty.push_back(std::make_unique<TeamTransactionsScreen>(nullptr, ClubRef{}));
    for (auto& page : empty)
    {
        page->updateScreen();
        EXPECT_FALSE(page->grab().isNull()) << page->metaObject()->className();
    }
}
} // namespace finance_tab_screens_test

namespace finance_tab_screens_test
{
// Puts the same world under the screen shell, so pages are opened, turned and left through
// Screens() and are not built by hand.
class FinanceTabScreensShell : public ScreenShell<FinanceTabScreensPage>
{
protected:
    void SetUp() override
    {
        SetRow<FinanceScreen>();
        SetRow<SalaryObligationsScreen>();
        SetRow<PossibleFreeAgentsScreen>();
        SetRow<ScoutingScreen>();
        SetRow<TeamStaffScreen>();
        SetRow<TeamTransactionsScreen>();
        BackToStart(true);
    }
    // TearDown runs before the fixture's destructors, so the shell leaves its pages while their
    // clubs still exist.
    void TearDown() override { BackToStart(true); }
};

// The club the top bar chooses turns an office page to that club as a page of
// its own, and Back brings the first club's page and puts that club in view
// again, so its tabs keep it (the pages used to take the window's club each
// time they were drawn, so Back showed the club chosen last).
TEST_F(FinanceTabScreensShell, TheMenusClubChoiceTurnsThePageAndBackKeepsTheFirstClub)
{
    struct Case
    {
        const char* name;
        // Called inside the loop and not when the table is built, so each page opens with the club
        // that is in view at that moment.
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Finances", [] { Screens()->openFinanceScreen(false); }},
        {"SalaryObligations", [] { Screens()->openSalaryObligationsScreen(false); }},
        {"PossibleFreeAgents", [] { Screens()->openPossibleFreeAgentsScreen(false); }},
        {"Scouting", [] { Screens()->openScoutingScreen(false); }},
        {"Personnel", [] { Screens()->openTeamStaffScreen(false); }},
        {"Transactions", [] { Screens()->openTeamTransactionsScreen(false); }},
    };
    const auto shownClub = []
    {
        const auto* page = qobject_cast<FinanceTabScreen*>(Screens()->CurrentScreen());
        // -2 is no club's id and differs from the -1 used for no club. If the shell shows some
        // other kind of screen, the comparison fails and no null pointer is followed.
        return page ? page->GetTeamId() : -2;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set anew for each page, so the round does not depend on the club the previous one ended
        // with.
        ViewClub(clubs[0]->m_iId);
        c.open();
        Settle();
        const int type = Screens()->CurrentScreenType();
        // Kept to compare addresses, and only until the page is turned to another club.
        QWidget* first = Screens()->CurrentScreen();
        EXPECT_EQ(shownClub(), clubs[0]->m_iId);
        Screens()->updateMainScreen();
        EXPECT_EQ(Screens()->CurrentScreen(), first) << "the same club in view keeps the page";

        ViewClub(clubs[2]->m_iId);
        // Choosing a club changes only the view; this call makes the shell compare it with the
        // page and turn to a new one of the same type.
        Screens()->updateMainScreen();
        Settle();
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownClub(), clubs[2]->m_iId);
        // One step back must land on the page of the first club. Had the choice replaced that page
        // without an entry of its own, Back would lead to another screen.
        Step(true);
        EXPECT_EQ(Screens()->CurrentScreenType(), type);
        EXPECT_EQ(shownClub(), clubs[0]->m_iId);
        // The view has to go back together with the page, or its tabs would open their pages for
        // the third club.
        EXPECT_EQ(ClubInView().club, clubs[0]->m_iId);
    }
}
} // namespace finance_tab_screens_test

/*
 * Checks the contract's arithmetic on hand-made salary tables: years left, averages, two-way and
 * front-loaded terms, the cap hit and the no-trade list. The plain tests need little more than a
 * contract, while the cap tests share a fixture with two leagues and three teams, in which the
 * same player is moved about to change what his contract costs. Several results depend on global
 * state, namely the game's date and the random source, so the tests set the day through GameDate
 * and script the draws before calling.
 */
#include "core/people/CContract.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Builds a one-way contract: both salary columns get the same pay for each year, so a test makes
// it two-way by changing column 1 alone. A year given as -1 stays empty.
CContract ThreeYears(int team, int a, int b, int c)
{
    CContract k;
    k.m_iContractTeamId = team;
    k.SetYearSalary(0, 0, a);
    k.SetYearSalary(1, 0, b);
    k.SetYearSalary(2, 0, c);
    for (int y = 0; y < 3; ++y)
        k.SetYearSalary(y, 1, k.GetYearSalary(y, 0));
    return k;
}

// A league of the contract team (minimum 500,000, bury allowance 1,000,000),
// another team of that league, and an affiliate in a minor league (minimum 100,000).
class ContractCapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pMajor = m_World.AddLeague(2);
        CRules* major = m_World.AddRules(m_pMajor);
        major->m_iMinimumSalary = 500000;
        major->m_iBuryAllowance = 1000000;
        // Only a fully managed league prorates the cap hit over its season; the proration test
        // clears this flag to show the difference.
        m_pMajor->m_bFullyManaged = true;
        // The first two schedule dates bound the season used for proration, 191 days from 1
        // October to 10 April.
        m_pMajor->m_vSchedule[0].m_dDate = QDate(2013, 10, 1);
        m_pMajor->m_vSchedule[1].m_dDate = QDate(2014, 4, 10);
        m_pMinor = m_World.AddLeague();
        m_World.AddRules(m_pMinor)->m_iMinimumSalary = 100000;
        m_pOwn = m_World.AddTeam(m_pMajor);
        m_pRival = m_World.AddTeam(m_pMajor);
        m_pFarm = m_World.AddTeam(m_pMinor);
        // The link runs from the affiliate to its parent: the farm team holds the id of the
        // contract team, not the other way round.
        m_pFarm->m_aiAffiliates[3] = m_pOwn->m_iId;
        m_Player.m_iFranchiseTeamId = m_pOwn->m_iId;
    }

    TestWorld m_World;
    // The day lies before the season opens, so tests that set no date of their own see an
    // unstarted season.
    GameDate m_Date{QDate(2013, 8, 15)};
    CLeague* m_pMajor = nullptr;
    CLeague* m_pMinor = nullptr;
    CTeam* m_pOwn = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pFarm = nullptr;
    CPlayer m_Player;
};
} // namespace

TEST(CContract, NewContractIsEmpty)
{
    TestWorld world;
    CPlayer player;
    CContract k;
    // 28 values are 14 year slots with two columns each, major and minor salary, and -1 marks a
    // slot without a year. Zero would not do as the mark, since it is a valid minors salary.
    EXPECT_EQ(k.m_vSalaries, CContract::SalaryTable(28, -1));
    EXPECT_EQ(k.GetRemainingYears(), 0);
    EXPECT_EQ(k.GetTotalYears(), 0);
    EXPECT_EQ(k.GetTotalSalary(), 0);
    EXPECT_EQ(k.GetAverageSalary(false), 0);
    EXPECT_EQ(k.GetCapHit(&player), 0);
    EXPECT_FALSE(k.IsTwoWay());
    EXPECT_EQ(k.GetTypeText(), QStringLiteral("Standard"));
    EXPECT_EQ(k.GetTerminationClauseText(), QStringLiteral("None"));
}

TEST(CContract, YearsSalariesAndTwoWay)
{
    CContract k = ThreeYears(0, 1000000, 1000000, 1300000);
    // Years before the current one are over: slots 1 and 2 remain, averaging (1,000,000 +
    // 1,300,000) / 2 = 1,150,000, while the totals still take in all three years.
    k.m_iCurrentYear = 1;
    EXPECT_EQ(k.GetRemainingYears(), 2);
    EXPECT_EQ(k.GetTotalYears(), 3);
    EXPECT_EQ(k.GetAverageSalary(false), 1150000);
    EXPECT_EQ(k.GetTotalSalary(), 3300000);
    EXPECT_FALSE(k.IsTwoWay());
    k.SetYearSalary(2, 1, 0);
    EXPECT_FALSE(k.IsTwoWay()); // a minors salary of 0 is no two-way term
    k.SetYearSalary(2, 1, 50000);
    EXPECT_TRUE(k.IsTwoWay());
    // With true the average is taken from the minors column, over the same remaining slots 1 and
    // 2.
    EXPECT_EQ(k.GetAverageSalary(true), (1000000 + 50000) / 2);

    // Slots 11 to 14 count for the remaining years and the total salary, not the total years.
    CContract late;
    // The year slots need not be contiguous: the empty ones before slot 10 and between 10 and 13
    // do not end the count.
    late.SetYearSalary(10, 0, 100);
    late.SetYearSalary(13, 0, 200);
    EXPECT_EQ(late.GetRemainingYears(), 2);
    EXPECT_EQ(late.GetTotalYears(), 0);
    EXPECT_EQ(late.GetTotalSalary(), 300);

    // Front-loaded: slots 1..h-1 against their mirror slots, slot 0 and the last apart.
    CContract front;
    for (int y = 0; y < 6; ++y)
        front.SetYearSalary(y, 0, 1000000);
    front.SetYearSalary(1, 0, 1200000); // 2.2M against 2.0M x 1.05
    EXPECT_TRUE(front.IsFrontLoaded());
    // Slots 1 and 2 now hold 2.05M against a limit of 2.1M, so a mild slope is still allowed.
    front.SetYearSalary(1, 0, 1050000);
    EXPECT_FALSE(front.IsFrontLoaded());
    // A huge first year changes nothing, because slot 0 is left out of the comparison.
    front.SetYearSalary(0, 0, 9000000);
    EXPECT_FALSE(front.IsFrontLoaded());

    CContract patience;
    patience.m_iRoundsLeft = 1;
    // The argument is not the amount taken off: from five rounds, a 2 leaves four. Whatever the
    // argument, the counter stops at 0.
    patience.LowerPatience(3);
    EXPECT_EQ(patience.m_iRoundsLeft, 0);
    patience.LowerPatience(1);
    EXPECT_EQ(patience.m_iRoundsLeft, 0);
    patience.m_iRoundsLeft = 5;
    patience.LowerPatience(2);
    EXPECT_EQ(patience.m_iRoundsLeft, 4);
    // The newest answer moves the former one into the previous place, so only two are remembered.
    patience.PushAnswer(3);
    patience.PushAnswer(1);
    EXPECT_EQ(patience.m_iLastAnswer, 1);
    EXPECT_EQ(patience.m_iPreviousAnswer, 3);
}

using CContractCap = ContractCapTest;

TEST_F(CContractCap, CapHitTable)
{
    enum Where
    {
        Own,
        Farm,
        Rival,
        FarmOnWaivers
    };
    // Affiliate cases with a fixed hit end at what exceeds 1,500,000, the allowance plus the
    // minimum salary: 2,000,000 leaves 500,000 and 1,500,000 leaves 0. Buried years are not
    // averaged first, as 2M, 1M and 3M would then give 500,000 instead of 1,000,000. On loan the
    // team is charged the league minimum of 500,000 unless the full count is asked for.
    const struct
    {
        const char* what;
        Where where;
        int rosterStatus;
        int fixed;
        int a, b, c; // three year slots, -1 none
        bool useSalaries;
        bool countFull;
        int expected;
    } cases[] = {
        {"fixed hit", Own, 0, 2000000, 1, 1, 1, true, false, 2000000},
        {"fixed hit on the reserve list", Own, 3, 2000000, 1, 1, 1, true, false, 0},
        {"fixed hit buried with the affiliate", Farm, 0, 2000000, 1, 1, 1, true, false, 500000},
        {"fixed hit within the bury allowance", Farm, 0, 1500000, 1, 1, 1, true, false, 0},
        {"fixed hit on loan", Rival, 0, 2000000, 1, 1, 1, true, false, 500000},
        {"fixed hit on loan, counted in full", Rival, 0, 2000000, 1, 1, 1, true, true, 2000000},
        {"fixed hit ignored without salaries", Own, 0, 2000000, 1, 1, 1, false, false, 500000},
        {"average of all years", Own, 0, 0, 1000000, 1000000, 1300000, true, false, 1100000},
        {"years on the reserve list", Own, 3, 0, 1000000, 1000000, 1300000, true, false, 0},
        {"buried years above the allowance", Farm, 0, 0, 2000000, 1000000, 3000000, true, false, 1000000},
        {"buried years within the allowance", Farm, 0, 0, 1000000, 1200000, 1500000, true, false, 0},
        {"years on loan", Rival, 0, 0, 1000000, 1000000, 1300000, true, false, 500000},
        {"years on loan, counted in full", Rival, 0, 0, 1000000, 1000000, 1300000, true, true, 1100000},
        {"waivers count with the claiming team", FarmOnWaivers, 2, 0, 2000000, 2000000, 2000000, true, false,
         500000},
        {"rounded to the dollar", Own, 0, 0, 1000000, 1000000, 1000001, true, false, 1000000},
        {"no years", Own, 0, 0, -1, -1, -1, true, false, 0},
    };
    for (const auto& c : cases)
    {
        CContract k = ThreeYears(m_pOwn->m_iId, c.a, c.b, c.c);
        k.m_iFixedCapHit = c.fixed;
        m_Player.m_iRosterStatus = c.rosterStatus;
        // The player is shared by all cases, so a waiver claim left from an earlier one would move
        // him to the wrong team.
        m_Player.m_iWaiverTeamId = 0;
        switch (c.where)
        {
        case Own:
            m_Player.m_iTeamId = m_pOwn->m_iId;
            break;
        case Farm:
            m_Player.m_iTeamId = m_pFarm->m_iId;
            break;
        case Rival:
            m_Player.m_iTeamId = m_pRival->m_iId;
            break;
        case FarmOnWaivers:
            // He still belongs to his own team; only the waiver id points to the affiliate, and
            // the cap hit has to follow that id.
            m_Player.m_iTeamId = m_pOwn->m_iId;
            m_Player.m_iWaiverTeamId = m_pFarm->m_iId;
            break;
        }
        EXPECT_EQ(k.GetCapHit(&m_Player, c.useSalaries, false, false, c.countFull), c.expected) << c.what;
    }
}

TEST_F(CContractCap, OnlyThirteenSlotsAreWalked)
{
    CContract k;
    k.m_iContractTeamId = m_pOwn->m_iId;
    m_Player.m_iTeamId = m_pOwn->m_iId;
    k.SetYearSalary(13, 0, 900000);
    EXPECT_EQ(k.GetRemainingYears(), 1);
    EXPECT_EQ(k.GetCapHit(&m_Player), 0);
    // Slot 12 is the last one the cap hit reads. Were slot 13 included, the average would be
    // 800,000 instead of 700,000.
    k.SetYearSalary(12, 0, 700000);
    EXPECT_EQ(k.GetCapHit(&m_Player), 700000);
}

TEST_F(CContractCap, Proration)
{
    // The salary is chosen to give a round daily rate: 1,910,000 / 191 = 10,000, so 130 days left
    // cost 1,300,000.
    CContract k = ThreeYears(m_pOwn->m_iId, 1910000, 1910000, 1910000);
    m_Player.m_iTeamId = m_pOwn->m_iId;
    const double seasonDays = QDate(2013, 10, 1).daysTo(QDate(2014, 4, 10)); // 191
    const struct
    {
        QDate today;
        bool perDay;
        double expected;
    } cases[] = {
        {QDate(2013, 8, 15), false, 1910000},                    // before the season: all of it
        {QDate(2013, 12, 1), false, 130 * 1910000 / seasonDays}, // 130 days left
        {QDate(2013, 12, 1), true, 1910000 / seasonDays},
        {QDate(2014, 4, 10), false, 0}, // nothing left
    };
    for (const auto& c : cases)
    {
        // Replaces the fixture's day for this pass of the loop only.
        GameDate date(c.today);
        EXPECT_NEAR(k.GetCapHit(&m_Player, true, true, c.perDay), c.expected, 1e-6)
            << c.today.toString().toStdString();
    }
    m_pMajor->m_bFullyManaged = false;
    GameDate date(QDate(2013, 12, 1));
    EXPECT_EQ(k.GetCapHit(&m_Player, true, true, false), 1910000);
}

TEST_F(CContractCap, KindTexts)
{
    m_pMajor->m_sAbbreviation = QStringLiteral("PHL");
    m_pMinor->m_sAbbreviation = QStringLiteral("FHL");
    CContract k = ThreeYears(m_pOwn->m_iId, 900000, 900000, 900000);
    k.m_iKind = CContract::KindEntryLevel;
    EXPECT_EQ(k.GetTypeText(), QStringLiteral("Entry Level (PHL)"));
    // A minors salary in one year makes the contract two-way, and the text then adds the leagues
    // of the team's affiliates.
    k.SetYearSalary(0, 1, 70000);
    EXPECT_EQ(k.GetTypeText(), QStringLiteral("Entry Level (PHL/FHL)"));
    CLeague* third = m_World.AddLeague();
    third->m_sAbbreviation = QStringLiteral("ECL");
    CTeam* second = m_World.AddTeam(third);
    // The second affiliate keeps the parent's id in slot 5, the first in slot 3, so a search of
    // one slot would miss a league.
    second->m_aiAffiliates[5] = m_pOwn->m_iId;
    EXPECT_EQ(k.GetTypeText(), QStringLiteral("Entry Level (PHL/FHL/ECL)"));
    // A kind without a name gives an empty word, yet the space and the leagues after it stay.
    k.m_iKind = 3;
    EXPECT_EQ(k.GetTypeText(), QStringLiteral(" (PHL/FHL/ECL)"));
    k.m_iTerminationLeagueId = third->m_iId;
    third->m_sName = QStringLiteral("Eastern Circuit");
    EXPECT_EQ(k.GetTerminationClauseText(), QStringLiteral("Eastern Circuit"));
}

TEST_F(CContractCap, NoTradeTeams)
{
    CTeam* disliked = m_World.AddTeam(m_pMajor);
    CTeam* favourite = m_World.AddTeam(m_pMajor);
    CTeam* bigMarket = m_World.AddTeam(m_pMajor);
    CTeam* inactive = m_World.AddTeam(m_pMajor);
    inactive->m_bActive = false;
    bigMarket->m_iMarketSize = 5;
    bigMarket->m_iFanLoyalty = 5; // threshold 0.9
    m_pRival->m_iMarketSize = 1;  // threshold 0.35
    m_Player.m_iDislikedTeamId = disliked->m_iId;
    m_Player.m_iFavouriteTeamId = favourite->m_iId;
    CContract k = ThreeYears(m_pOwn->m_iId, 1, 1, 1);
    // An old entry that must vanish: picking builds the list anew instead of adding to it.
    k.m_lNoTradeTeams = {m_pFarm->m_iId};
    // Draws for the rival and the big market only.
    g_Random.ScriptReals({0.4, 0.89});
    g_Random.ResetDrawCount();
    k.PickNoTradeTeams(&m_Player);
    // The disliked team is taken and the favourite, inactive and own teams are passed over without
    // a draw. The rival joins as 0.4 is above its 0.35, the big market stays out as 0.89 is below
    // 0.9.
    EXPECT_EQ(g_Random.DrawCount(), 2u);
    EXPECT_EQ(k.m_lNoTradeTeams, QList<int>({m_pRival->m_iId, disliked->m_iId}));
    EXPECT_TRUE(k.IsNoTradeTeam(disliked->m_iId));
    EXPECT_FALSE(k.IsNoTradeTeam(favourite->m_iId));
    g_Random.ClearScript();
}

// A club's payroll and staff budgets, its strategy and the board's review of
// them at the season end (with the home gates of its playoffs), and the fifth
// of the standings that review reads.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamStandings.h"
#include "core/tournament/CTournament.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A club with no players: its salary bill is what it paid so far.
class CTeamBudgets : public ContractsWorld
{
protected:
    void TearDown() override { g_Random.ClearScript(); }

    CPersonnel* AddOwner(uint16_t financialPatience, uint16_t confidence)
    {
        CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, m_pClub->m_iId);
        owner->m_iFinancialPatience = financialPatience;
        owner->m_iConfidence = confidence;
        return owner;
    }
    // The season that ends: a budget of 10,000,000 and a staff budget of
    // 1,000,000, what was spent on salaries and the local TV money earned.
    void RollOver(int spent, int localTv)
    {
        m_pClub->m_iBudget = 10000000;
        m_pClub->m_iStaffBudget = 1000000;
        m_pClub->m_iSalarySpending = spent;
        m_pClub->m_iLocalTvMoney = localTv;
        m_pClub->UpdateBudgetsForNewSeason();
    }
};
} // namespace

TEST_F(CTeamBudgets, PayrollBudgetOfANewClub)
{
    struct Case
    {
        const char* name;
        int paid;
        uint16_t market;
        double draw;
        int budget;
    };
    const Case cases[] = {
        {"no salaries: no budget", 0, 2, 0.5, 0},
        // 4,000,000 + trunc(1,000,000 x 1.05 + 0.5 x 500,000)
        {"small bill, big market", 4000000, 3, 0.5, 5300000},
        // 30,000,000 + trunc(2,750,000 x 1.2 + 1 x 2,000,000)
        {"large bill, huge market", 30000000, 5, 1.0, 35300000},
        // 500,000 + 250,000 x 0.9 + 0 is capped at 1.35 x 500,000
        {"capped at 35 % above the bill", 500000, 0, 0.0, 675000},
        // 12,345,678 + 2,000,000 + 0.3 x 2,000,000, rounded up to 10,000
        {"rounded up", 12345678, 2, 0.3, 14950000},
    };
    for (const Case& c : cases)
    {
        m_pClub->m_iSalarySpending = c.paid;
        m_pClub->m_iMarketSize = c.market;
        g_Random.ScriptReals({c.draw});
        m_pClub->SetupPayrollBudget();
        EXPECT_EQ(m_pClub->m_iBudget, c.budget) << c.name;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.name;
    }
}

TEST_F(CTeamBudgets, HistoricalWorldBudgetGoesByMarketAndFans)
{
    m_Date.World().m_iWorldKind = 2;
    m_pClub->m_iMarketSize = 2;
    m_pClub->m_iFanLoyalty = 3;
    m_pClub->SetupPayrollBudget();
    EXPECT_EQ(m_pClub->m_iBudget, 67000000);
    m_pClub->m_iSalarySpending = 70000000;
    m_pClub->SetupPayrollBudget();
    EXPECT_EQ(m_pClub->m_iBudget, 73500000) << "1.05 x the bill when that is higher";
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CTeamBudgets, StaffBudgetAndStrategyOfANewClub)
{
    m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId)->m_iSalary = 1000000;
    m_pClub->m_iMarketSize = 4;
    ASSERT_EQ(m_pClub->GetStaffPayroll(), 1000000);
    m_pClub->SetStaffBudget();
    EXPECT_EQ(m_pClub->m_iStaffBudget, 1350000);

    const uint16_t strategies[] = {2, 2, 1, 1, 0, 0};
    for (uint16_t goal = 0; goal < 6; ++goal)
    {
        m_pClub->m_iBoardGoal = goal;
        m_pClub->SetStrategyFromBoardGoal();
        EXPECT_EQ(m_pClub->m_iStrategy, strategies[goal]) << "goal " << goal;
    }
}

TEST_F(CTeamBudgets, StandingsQuintileCountsPlacesFromZero)
{
    // Ten clubs of the conference: the club and the rival first, then eight more.
    m_pFarm->m_bActive = false;
    m_pClub->m_currentSeason.m_iPoints = 100;
    m_pRival->m_currentSeason.m_iPoints = 90;
    QList<CTeam*> others;
    for (int i = 0; i < 8; ++i)
    {
        CTeam* t = AddClub(m_pLeague);
        t->m_currentSeason.m_iPoints = static_cast<uint16_t>(80 - 10 * i);
        others.append(t);
    }
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*m_pClub), 1);
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*m_pRival), 1) << "the top fifth of ten is two clubs";
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*others.at(0)), 2);
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*others.at(3)), 3);
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*others.at(5)), 4);
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*others.at(7)), 5);
    EXPECT_EQ(TeamStandings::GetStandingsQuintile(*m_pFarm), 99) << "not in the standings";
}

TEST_F(CTeamBudgets, StrategyReviewByTheFifthOfTheStandings)
{
    struct Case
    {
        uint16_t strategy, quintile, goal;
        uint16_t next, newGoal;
    };
    const Case cases[] = {
        {0, 1, 2, 1, 1}, {0, 2, 1, 1, 1}, {0, 3, 2, 0, 2}, {0, 5, 2, 0, 2}, //
        {1, 1, 1, 2, 0}, {1, 1, 0, 2, 0}, {1, 2, 2, 1, 2}, {1, 4, 2, 0, 3}, {1, 4, 4, 0, 4},
        {1, 5, 2, 1, 2}, {2, 1, 2, 2, 2}, {2, 3, 2, 1, 3}, {2, 4, 3, 1, 3}, {2, 5, 2, 2, 2}, //
        {3, 1, 2, 1, 2}, // unknown: unchanged
    };
    // Five clubs: one a fifth.
    m_pFarm->m_bActive = false;
    QList<CTeam*> clubs = {m_pRival, m_pClub};
    for (int i = 0; i < 3; ++i)
        clubs.append(AddClub(m_pLeague));
    for (const Case& c : cases)
    {
        // Points put the club at place quintile - 1.
        for (int i = 0, place = 0; i < clubs.size(); ++i)
        {
            CTeam* t = clubs.at(i);
            if (t == m_pClub)
                continue;
            if (place == c.quintile - 1)
                ++place;
            t->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - 10 * place++);
        }
        m_pClub->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - 10 * (c.quintile - 1));
        ASSERT_EQ(TeamStandings::GetStandingsQuintile(*m_pClub), c.quintile);
        m_pClub->m_iStrategy = c.strategy;
        m_pClub->m_iNextStrategy = 1;
        m_pClub->m_iBoardGoal = c.goal;
        m_pClub->ReviewStrategy();
        EXPECT_EQ(m_pClub->m_iNextStrategy, c.next) << c.strategy << " in fifth " << c.quintile;
        EXPECT_EQ(m_pClub->m_iBoardGoal, c.newGoal) << c.strategy << " in fifth " << c.quintile;
    }
}

TEST_F(CTeamBudgets, StrategyChangeScalesBothBudgetsAndTheStaffBudgetStaysWithinFivePercent)
{
    // Spent exactly the budget, earned nothing: the loss lowers the budget to
    // the bill; a cut of strategy 2 to 0 takes 10 % of the staff budget,
    // of which only 5 % may go.
    m_pClub->m_iBudget = 10000000;
    m_pClub->m_iStaffBudget = 1000000;
    m_pClub->m_iSalarySpending = 10000000;
    m_pClub->m_iStrategy = 2;
    m_pClub->m_iNextStrategy = 0;
    m_pClub->UpdateBudgetsForNewSeason();
    EXPECT_EQ(m_pClub->m_iBudget, 10000000);
    EXPECT_EQ(m_pClub->m_iStaffBudget, 950000);

    m_pClub->m_iStaffBudget = 1000000;
    m_pClub->m_iStrategy = 0;
    m_pClub->m_iNextStrategy = 2;
    m_pClub->UpdateBudgetsForNewSeason();
    EXPECT_EQ(m_pClub->m_iStaffBudget, 1050000);
}

TEST_F(CTeamBudgets, SurplusCarriesOverByTheOwnersPatience)
{
    m_pRules->SetSalaryCap(60000000);
    m_pRules->SetSalaryFloor(4000000);
    CPersonnel* owner = AddOwner(9, 80);
    RollOver(8000000, 9000000);
    // 10,000,000 + 0.35 x 2,000,000, x 1.01 for a net of 1,000,000, rounded up.
    EXPECT_EQ(m_pClub->m_iBudget, 10810000);
    EXPECT_EQ(owner->m_iConfidence, 80);
}

TEST_F(CTeamBudgets, DeficitAndABillAboveTheBudgetCostTheOwnersConfidence)
{
    m_pRules->SetSalaryCap(60000000);
    CPersonnel* owner = AddOwner(9, 80);
    RollOver(12000000, 9000000);
    // A deficit of 2,000,000 (20 % of the budget) costs 40; the budget of
    // 9,800,000 x 0.8 leaves the bill more than 25 % above it: 20 more.
    EXPECT_EQ(owner->m_iConfidence, 20);
    EXPECT_EQ(m_pClub->m_iBudget, 12000000) << "the budget covers the bill";

    owner->m_iConfidence = 30;
    RollOver(20000000, 9000000);
    EXPECT_EQ(owner->m_iConfidence, 0) << "never below 0";
}

TEST_F(CTeamBudgets, BudgetBoundsByCapFloorAndLastSeason)
{
    RollOver(0, 50000000); // a fortune: every raise applies
    EXPECT_EQ(m_pClub->m_iBudget, 10500000) << "without a cap at most 5 % more";

    RollOver(5000000, 0);
    EXPECT_EQ(m_pClub->m_iBudget, 9500000) << "a club without affiliates keeps 95 %";

    m_pRules->SetSalaryFloor(9000000);
    RollOver(5000000, 0);
    EXPECT_EQ(m_pClub->m_iBudget, 11250000) << "or 1.25 x the floor";
}

TEST_F(CTeamBudgets, SeasonSetUpReviewsTheStrategyAndBudgetsOfAFullyManagedLeague)
{
    m_pLeague->SetLeagueValue(0.4); // no assistant coaches to hire
    m_pFarm->m_bActive = false;
    m_pClub->m_currentSeason.m_iPoints = 100; // first of two: the top fifth
    m_pClub->m_iStrategy = 1;
    m_pClub->m_iNextStrategy = 1;
    m_pClub->m_iBoardGoal = 2;
    m_pClub->m_iBudget = 10000000;
    m_pClub->m_iSalarySpending = 10000000;
    CPlayer* expiring = Signed(m_pClub, m_pClub, {1000000});

    m_pClub->SetupNewSeason(ActingManager());
    EXPECT_EQ(m_pClub->m_iStrategy, 1) << "a background league's club keeps its strategy";
    EXPECT_EQ(m_pClub->m_iBudget, 10000000);
    EXPECT_EQ(m_pClub->m_lResigningList, QList<int32_t>({expiring->m_iId}));

    m_pLeague->m_bFullyManaged = true;
    m_pClub->m_iSalarySpending = 10000000;
    m_pClub->m_lResigningList.clear();
    const int bill = m_pClub->GetPayroll(true, false);
    m_pClub->SetupNewSeason(ActingManager());
    EXPECT_EQ(m_pClub->m_iStrategy, 2) << "the review's next strategy is taken up at once";
    EXPECT_EQ(m_pClub->m_iBoardGoal, 1);
    // The season's loss cuts the budget by a fifth, below the bill, which it
    // then covers as far as 5 % above last season's budget (no cap).
    ASSERT_GT(HelperOrDefault().RoundMoney(bill, true), 10500000);
    EXPECT_EQ(m_pClub->m_iBudget, 10500000);
    EXPECT_EQ(m_pClub->m_iSalarySpending, 0) << "the season's spending is reset after the review";
    EXPECT_EQ(m_pClub->m_lResigningList, QList<int32_t>({expiring->m_iId}));
}

TEST_F(CTeamBudgets, HomeGatesOfThePlayoffsAndPrePlayoffsCountAsTheSeasonsRevenue)
{
    m_pRules->SetSalaryCap(60000000);
    AddOwner(9, 80);
    const auto addGame = [this](CTournament* competition, int home, bool played)
    {
        CGame& game = competition->m_vGames.emplace_back();
        game.m_iHomeTeam = home;
        game.m_iAwayTeam = home == m_pClub->m_iId ? m_pRival->m_iId : m_pClub->m_iId;
        game.m_bPlayed = played;
        game.m_iGateRevenue = 400000;
        game.m_iConcessionsRevenue = 300000;
        game.m_iLuxuryBoxRevenue = 200000;
        game.m_iMerchandisingRevenue = 100000;
    };
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = m_pLeague->m_iId;
    // Only a played home game earns: an away game and one still to play do not.
    addGame(playoffs, m_pRival->m_iId, true);
    addGame(playoffs, m_pClub->m_iId, false);
    RollOver(8000000, 9000000);
    // The net of 1,000,000 alone, as without playoffs: x 1.01.
    EXPECT_EQ(m_pClub->m_iBudget, 10810000);

    addGame(playoffs, m_pClub->m_iId, true);
    RollOver(8000000, 9000000);
    // A net of 2,000,000, above a tenth of the budget: 10,700,000 x 1.03, rounded up.
    EXPECT_EQ(m_pClub->m_iBudget, 11030000);

    CTournament* prePlayoffs = m_World.AddTournament();
    prePlayoffs->m_iLeagueId = m_pLeague->m_iId;
    prePlayoffs->m_bPrePlayoffs = true;
    addGame(prePlayoffs, m_pClub->m_iId, true);
    RollOver(8000000, 9000000);
    // A net of 3,000,000, above a fifth: 10,700,000 x 1.05, rounded up.
    EXPECT_EQ(m_pClub->m_iBudget, 11240000);
}

// A club's two budgets for a season, its payroll budget for player salaries
// and its staff budget, and the strategy they follow: set when the club is
// made, renewed at every season rollover from how it spent, earned and
// finished, with the owner's confidence in the manager paying for overspending.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/TeamPlayoffs.h"
#include "core/team/TeamStandings.h"
#include "core/world/CWorld.h"

#include <algorithm>
#include <cmath>

namespace TeamBudgetsLocal
{

// Staff budget factor and payroll raise factor by market size.
double StaffFactor(uint16_t marketSize)
{
    static const double factors[] = {1.18, 1.2, 1.23, 1.3, 1.35, 1.4};
    return marketSize < 6 ? factors[marketSize] : 1.0;
}

double RaiseFactor(uint16_t marketSize)
{
    static const double factors[] = {0.9, 0.95, 1.0, 1.05, 1.1, 1.2};
    return marketSize < 6 ? factors[marketSize] : 1.0;
}

int RoundUp(double amount)
{
    return HelperOrDefault().RoundMoney(static_cast<int>(std::trunc(amount)), true);
}

// The share of the season's balance carried into the next payroll budget: a
// patient owner lets a surplus stay with the club, an impatient one makes it
// carry more of a deficit.
double CarryOverShare(uint16_t patience, bool surplus)
{
    static const double bySurplus[] = {0.1, 0.2, 0.25, 0.3, 0.35};
    static const double byDeficit[] = {0.35, 0.3, 0.25, 0.2, 0.1};
    // Patience falls into five tiers that index both tables. At patience 9 the club carries over
    // 0.35 of a surplus but 0.1 of a deficit; at patience 2 it is 0.1 and 0.35.
    const int tier = patience >= 9 ? 4 : (patience >= 7 ? 3 : (patience >= 5 ? 2 : (patience >= 3 ? 1 : 0)));
    return surplus ? bySurplus[tier] : byDeficit[tier];
}

// What a deficit costs the manager in his owner's confidence.
int DeficitConfidenceLoss(double deficit, double budget)
{
    // The bands are tested from the smallest up, so the first match decides: a deficit of 12
    // million on a budget of 50 million is 24 percent and costs 40.
    if (deficit < 0.1 * budget)
        return 10;
    if (deficit < 0.15 * budget)
        return 20;
    if (deficit < 0.2 * budget)
        return 30;
    if (deficit < 0.25 * budget)
        return 40;
    if (deficit < 0.33 * budget)
        return 45;
    return deficit < 0.5 * budget ? 50 : 65;
}

// The subtraction is done in int and stops at 0, because a negative result would wrap to a huge
// value in the 16-bit field. A club without an owner is accepted and nothing happens.
void LowerConfidence(CPersonnel* owner, int amount)
{
    if (owner)
        owner->m_iConfidence = static_cast<uint16_t>(std::max(0, int(owner->m_iConfidence) - amount));
}

// Adds up what the team took in from its played home games; away games bring it nothing here. The
// sum is 64-bit so that a long schedule cannot overflow it.
qint64 HomeRevenue(const QVector<CGame>& games, int team)
{
    qint64 sum = 0;
    for (const CGame& g : games)
        if (g.IsPlayed() && g.GetHomeTeamId() == team)
            sum += qint64(g.m_iGateRevenue) + g.m_iConcessionsRevenue + g.m_iLuxuryBoxRevenue +
                   g.m_iMerchandisingRevenue;
    return sum;
}
} // namespace TeamBudgetsLocal

void CTeam::SetStaffBudget()
{
    using namespace TeamBudgetsLocal;
    m_iStaffBudget = RoundUp(GetStaffPayroll() * StaffFactor(m_iMarketSize));
}

void CTeam::SetupPayrollBudget()
{
    using namespace TeamBudgetsLocal;
    const double payroll = GetPayroll(true, false);
    if (IsHistoricalGame())
    {
        // Market size 3 and fan loyalty 4 give 4 * 5 + 55 = 75 million. A payroll of 80 million
        // lifts that to 84 million, so the budget starts at least 5 percent above the bill.
        double budget = ((m_iMarketSize + 1) * (m_iFanLoyalty + 1) + 55) * 1000000.0;
        if (1.05 * payroll > budget)
            budget = std::trunc(1.05 * payroll);
        m_iBudget = static_cast<int>(budget);
        return;
    }
    const double f = RaiseFactor(m_iMarketSize);
    const double u = g_Random.NextReal();
    double a, b;
    if (payroll < 1000000)
        a = 250000, b = 100000;
    else if (payroll < 5000000)
        a = 1000000, b = 500000;
    else if (payroll < 10000000)
        a = 1000000, b = 1000000;
    else if (payroll < 20000000)
        a = 2000000, b = 2000000;
    else if (payroll < 40000000)
        a = 2750000, b = 2000000;
    else
        a = 4000000, b = 3000000;
    // The fixed part grows with the market and the random part does not. For a payroll of 30
    // million, market size 3 and a draw of 0.5, the raise is 2,887,500 + 1,000,000 = 3,887,500.
    const double raise = std::trunc(a * f + u * b);
    // A club without salaries yet gets no budget: the raise is bounded by the bill.
    const double budget = std::min(payroll + raise, 1.35 * payroll);
    m_iBudget = RoundUp(budget);
}

void CTeam::SetStrategyFromBoardGoal()
{
    m_iStrategy = m_iBoardGoal <= 1 ? 2 : (m_iBoardGoal <= 3 ? 1 : 0);
}

// Moves strategy and board goal one step at most, by the club's place in the standings. A lower
// goal number is the harder goal, so a rise decrements it. The goal changes at once, but the
// strategy goes to m_iNextStrategy, because UpdateBudgetsForNewSeason needs the old and the new
// value side by side.
void CTeam::ReviewStrategy()
{
    const int q = TeamStandings::GetStandingsQuintile(*this);
    switch (m_iStrategy)
    {
    case 0:
        if (q == 1 || q == 2)
        {
            m_iNextStrategy = 1;
            if (m_iBoardGoal >= 2)
                --m_iBoardGoal;
        }
        else
            m_iNextStrategy = 0;
        break;
    case 1:
        if (q == 1)
        {
            m_iNextStrategy = 2;
            if (m_iBoardGoal > 0)
                --m_iBoardGoal;
        }
        else if (q == 4)
        {
            m_iNextStrategy = 0;
            if (m_iBoardGoal < 4)
                ++m_iBoardGoal;
        }
        else
            m_iNextStrategy = 1;
        break;
    case 2:
        if (q == 3 || q == 4)
        {
            m_iNextStrategy = 1;
            if (m_iBoardGoal < 3)
                ++m_iBoardGoal;
        }
        else
            m_iNextStrategy = 2;
        break;
    default:
        break;
    }
}

void CTeam::UpdateBudgetsForNewSeason()
{
    using namespace TeamBudgetsLocal;
    // Last season's figures are kept unchanged, as the thresholds and limits further down are
    // measured against them and not against the running budget.
    const double b0 = m_iBudget;
    const double s0 = m_iStaffBudget;
    double budget = b0;
    double staff = s0;
    if (m_iStrategy <= 2 && m_iNextStrategy <= 2)
    {
        // One strategy step is worth 5 percent: going from 1 to 2 gives 1.05, from 2 to 1 gives
        // 0.95. If m_iStrategy were already advanced, the factor would be 1 and the step lost.
        const double k = 1 + 0.05 * (int(m_iNextStrategy) - int(m_iStrategy));
        budget *= k;
        staff *= k;
    }

    const double spent = double(m_iSalarySpending) + GetRemainingSalaryExpenses(true) +
                         GetPlayerCompensation() + m_iTransferFeesPaid;
    // With a budget of 50 million, 53 million spent and 1 million in fees received, the balance is
    // -2 million. An owner with patience 5 carries over a quarter, which takes 500,000 off the new
    // budget and costs the manager 10 confidence.
    const double balance = b0 - spent + m_iTransferFeesReceived;
    CPersonnel* owner = DATABASE::GetPersonnel(GetOwnerIndex());
    double share = 0.3;
    if (owner)
    {
        share = CarryOverShare(owner->m_iFinancialPatience, balance > 0);
        if (balance <= 0)
            LowerConfidence(owner, DeficitConfidenceLoss(std::trunc(-balance), b0));
    }
    budget += balance * share;

    const CLeague* league = GetLeague();
    double revenue = double(m_iTransferFeesReceived) + m_iLocalTvMoney + GetNationalTvRevenue();
    if (league)
    {
        revenue += HomeRevenue(league->m_vSchedule, m_iId);
        for (const QVector<CGame>* games : TeamPlayoffs::PlayoffGames(league))
            revenue += HomeRevenue(*games, m_iId);
    }
    // Net result against last season's budget, largest band first: 6 million on 50 million is 12
    // percent and gives 1.03. Within 5 percent either way the budget is left as it is.
    const double net = revenue - spent;
    if (net > 0.2 * b0)
        budget *= 1.05;
    else if (net > 0.1 * b0)
        budget *= 1.03;
    else if (net > 0.05 * b0)
        budget *= 1.01;
    else if (net < 0 && -net > 0.2 * b0)
        budget *= 0.8;
    else if (net < 0 && -net > 0.1 * b0)
        budget *= 0.85;
    else if (net < 0 && -net > 0.05 * b0)
        budget *= 0.9;

    const double payroll = GetPayroll(true, false);
    // A payroll above the new budget costs confidence by the size of the excess, then becomes the
    // budget itself. At 60 million against 50 million the excess is exactly 20 percent, which is
    // not over that line, so the loss is 10. The limits below can still lower the result.
    if (payroll > budget)
    {
        const double excess = std::trunc(payroll - budget);
        if (excess > 0.25 * budget)
            LowerConfidence(owner, 20);
        else if (excess > 0.2 * budget)
            LowerConfidence(owner, 15);
        else if (excess > 0.1 * budget)
            LowerConfidence(owner, 10);
        budget = payroll;
    }
    budget = RoundUp(budget);

    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int cap = rules ? rules->GetSalaryCap() : 0;
    // Without a salary cap, growth is held to 5 percent over last season.
    budget = cap > 0 ? std::min(budget, 1.4 * cap) : std::min(budget, 1.05 * b0);
    staff = RoundUp(std::max(std::min(staff, 1.05 * s0), 0.95 * s0));
    // This minimum comes after the upper limit, so it wins where the two conflict. It applies just
    // to clubs without affiliates.
    if (!HasAffiliates())
    {
        const int floor = rules ? rules->GetSalaryFloor() : 0;
        budget = floor > 0 ? std::max(budget, 1.25 * floor) : std::max(budget, 0.95 * b0);
    }
    m_iBudget = static_cast<int>(std::trunc(budget));
    m_iStaffBudget = static_cast<int>(std::trunc(staff));
}

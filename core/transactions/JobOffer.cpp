/*
 * Sets the owner's terms for a manager and books his acceptance of a renewal. Make writes salary,
 * years and negotiation rounds into the owner's record, and AcceptRenewal later reads them from
 * there and clears them. Make therefore has to come first.
 */
#include "core/transactions/JobOffer.h"

#include "core/database/CRandom.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace JobOffer
{
namespace
{
int RoundUp(int amount)
{
    return g_pHelper ? g_pHelper->RoundMoney(amount, true) : amount;
}

// The raise an owner gives his own manager, by his confidence in him.
double RenewalFactor(int confidence)
{
    // The bounds are exclusive: a confidence of exactly 85 gets 1.09, and 50 or less brings no
    // raise.
    if (confidence > 85)
        return 1.19;
    if (confidence > 75)
        return 1.09;
    if (confidence > 65)
        return 1.05;
    if (confidence > 50)
        return 1.03;
    return 1.0;
}
} // namespace

void Make(CPersonnel& owner, const CPersonnel& manager, const CTeam& team)
{
    const CLeague* league = team.GetLeague();
    const int reputation = manager.m_iReputation;
    const int prestige = league ? league->GetPrestigeLevel() : 0;
    int salary = 0;
    // A renewal is not held to the staff budget here; AcceptRenewal raises the budget if need be.
    if (manager.GetTeamId() == owner.GetTeamId())
        salary = static_cast<int>(manager.GetSalary() * RenewalFactor(owner.m_iConfidence));
    else
    {
        salary = static_cast<int>(manager.GetSalaryDemand(league) * 0.95);
        if (reputation > prestige + 60)
            salary = static_cast<int>(salary * 1.1);
        else if (reputation > prestige + 40)
            salary = static_cast<int>(salary * 1.07);
        else if (reputation > prestige + 20)
            salary = static_cast<int>(salary * 1.04);
        // The floor of 2000 keeps the ceiling at 1600 or more even when the budget is overspent.
        // With 100000 left, a salary of 101650 is cut to 80000.
        const int budget = std::max(team.GetStaffBudgetLeft(), 2000);
        if (salary > budget * 0.8)
            salary = static_cast<int>(budget * 0.8);
    }
    owner.m_iOfferSalary = RoundUp(salary);

    // The else keeps a drawn 2 from rising twice. At prestige 100 and reputation 155, a drawn 2
    // becomes 3 and a drawn 3 becomes 4.
    int years = static_cast<int>(g_Random.NextReal() * 10) < 5 ? 3 : 2;
    if (years == 2 && reputation > prestige + 40)
        years = 3;
    else if (years == 3 && reputation > prestige + 50)
        years = 4;
    owner.m_iOfferYears = static_cast<uint16_t>(years);

    int rounds = static_cast<int>(g_Random.NextReal() * 3 + 3);
    // Each threshold passed adds a round: a reputation 45 above prestige passes 20 and 40, so a
    // drawn 4 becomes 6.
    for (int step : {20, 40, 60})
        if (reputation > prestige + step)
            ++rounds;
    owner.m_iNegotiationRounds = static_cast<uint16_t>(rounds);
    owner.m_bDealAgreed = false;
}

void AcceptRenewal(CPersonnel& owner, CPersonnel& manager, CTeam& team)
{
    const int salary = owner.m_iOfferSalary;
    // The new contract starts after the running season.
    manager.m_iContractYears = static_cast<uint16_t>(owner.m_iOfferYears + 1);
    PostManagerContractNews(&team, &manager);
    manager.SetSalary(salary);
    owner.m_iOfferSalary = 0;
    owner.m_iOfferYears = 0;
    owner.m_iNegotiationRounds = 0;
    owner.m_bDealAgreed = false;
    manager.m_iLastDemandSalary = 0;
    manager.m_iLastDemandYears = 0;
    // Checked after SetSalary so that the new salary counts. With other expenses of 300000, the
    // budget grows by 350000.
    if (team.GetStaffBudgetLeft() < 0)
        team.m_iStaffBudget += team.m_iOtherStaffExpenses + 50000;
}

int ScoutingPasses(bool ownPlayer)
{
    // The cast cuts off the fraction: a draw of 0.5 gives 2.5 and so two passes.
    return ownPlayer ? 4 : static_cast<int>(g_Random.NextReal() * 3 + 1);
}
} // namespace JobOffer

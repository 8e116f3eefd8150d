// What a contract counts against the salary cap, the texts of its kind and
// clauses, and the teams a no-trade clause covers.

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{
// Null goes in as the league when there is no team, so callers test the result for null before
// they read a rule.
const CRules* RulesOfTeam(const CTeam* team)
{
    return DATABASE::GetLeagueRules(team ? team->GetLeague() : nullptr);
}

// Where the player's cap hit lands: with an affiliate of the contract team, on
// loan from his organisation to another team, or with the contract team itself.
enum class CapCase
{
    Affiliate,
    Loan,
    Own
};
} // namespace

// Settles which team the player counts for, then which of the three cases holds, then takes the
// amount from the fixed hit or the mean of the yearly salaries, and last spreads it over the
// season if prorate is set. Without useSalaries the minimum salary stands in for the contract's
// own figures. countFull matters only on loan, perDay only when the amount is prorated.
double CContract::GetCapHit(const CPlayer* player, bool useSalaries, bool prorate, bool perDay,
                            bool countFull) const
{
    if (!player)
    {
        LogLine(QStringLiteral("Get Cap Hit - Player -> NULL "));
        return 0;
    }
    const CTeam* contractTeam = DATABASE::GetTeam(m_iContractTeamId);
    // A missing contract team is logged but does not end the calculation: there is then no
    // allowance and no proration.
    if (!contractTeam)
        LogLine(QStringLiteral("Get Cap Hit - No Team "));
    const CRules* contractRules = RulesOfTeam(contractTeam);
    // Both conditions are needed, since the waiver team's id replaces the player's own team in the
    // lookup below.
    const bool onWaivers = player->m_iRosterStatus == RosterOnWaivers && player->m_iWaiverTeamId >= 0;
    const CTeam* countingTeam = DATABASE::GetTeam(onWaivers ? player->m_iWaiverTeamId : player->m_iTeamId);
    const CRules* countingRules = RulesOfTeam(countingTeam);
    const int minimumSalary = countingRules ? countingRules->m_iMinimumSalary : 0;

    // A player buried in the minors counts only with what exceeds the allowance.
    const qint64 allowance =
        contractRules ? qint64(contractRules->m_iMinimumSalary) + contractRules->m_iBuryAllowance : 0;
    // Where the rules give no bury allowance, a player with an affiliate counts nothing at all,
    // however high his salary.
    const bool allowanceApplies = contractRules && allowance > 0 && contractRules->m_iBuryAllowance > 0;

    CapCase where = CapCase::Own;
    // Tested before the loan: an affiliate also differs from the contract team and would otherwise
    // pass for one. A player without a team stays in the Own case.
    if (countingTeam && countingTeam->IsAffiliate(m_iContractTeamId))
        where = CapCase::Affiliate;
    else if (countingTeam && countingTeam != contractTeam && m_iContractTeamId == player->m_iFranchiseTeamId)
        where = CapCase::Loan;
    const bool reserveList = player->m_iRosterStatus == RosterReserveList;

    double amount = 0;
    // A fixed hit goes before the yearly salaries, even where its case yields 0.
    if (useSalaries && m_iFixedCapHit > 0)
    {
        const qint64 fixed = m_iFixedCapHit;
        switch (where)
        {
        case CapCase::Affiliate:
            // With a minimum salary of 750,000 and a bury allowance of 400,000, a fixed hit of
            // 2,000,000 counts 850,000.
            amount = allowanceApplies && fixed > allowance ? fixed - allowance : 0;
            break;
        case CapCase::Loan:
            // This minimum comes from the rules of the team he counts for, not from those of the
            // contract team.
            amount = countFull ? fixed : minimumSalary;
            break;
        case CapCase::Own:
            amount = reserveList ? 0 : fixed;
            break;
        }
    }
    else if (HasRemainingYears())
    {
        qint64 sum = 0;
        int counted = 0;
        // Set once a case has fixed the amount outright; it ends the loop and keeps the mean below
        // from overwriting that amount.
        bool settled = false;
        // The first thirteen slots of the contract, from its first year on.
        for (int slot = 0; slot < 13 && !settled; ++slot)
        {
            if (!useSalaries)
            {
                // Each slot adds the same figure, so the mean comes out as the minimum salary
                // whatever the case.
                sum += minimumSalary;
                ++counted;
                continue;
            }
            const qint64 salary = GetYearSalary(slot, 0);
            // A negative salary marks a slot to leave out of both sum and divisor; a salary of 0
            // still counts as a year.
            if (salary < 0)
                continue;
            switch (where)
            {
            case CapCase::Affiliate:
                // Only years above the allowance enter the mean. With an allowance of 1,150,000,
                // years at 1,000,000 and 3,000,000 give 1,850,000.
                if (allowanceApplies && salary > allowance)
                {
                    sum += salary - allowance;
                    ++counted;
                }
                break;
            case CapCase::Loan:
                if (countFull)
                {
                    sum += salary;
                    ++counted;
                }
                else
                {
                    amount = minimumSalary;
                    settled = true;
                }
                break;
            case CapCase::Own:
                if (reserveList)
                {
                    amount = 0;
                    settled = true;
                }
                else
                {
                    sum += salary;
                    ++counted;
                }
                break;
            }
        }
        // The count is checked against division by zero. Adding 0.5 before the cut rounds to the
        // nearest unit: 1,000,000 and 1,500,001 give 1,250,001.
        if (!settled && counted > 0)
            amount = static_cast<int>(static_cast<float>(sum) / counted + 0.5f);
    }

    const CLeague* league = contractTeam ? contractTeam->GetLeague() : nullptr;
    if (amount > 0 && prorate && league && league->IsFullyManaged())
    {
        const QDate last = league->GetLastGameDate();
        const qint64 seasonDays = league->GetFirstGameDate().daysTo(last);
        // Before the first game more days remain than the season has, so the minimum holds the
        // share at the full amount.
        const qint64 remainingDays = std::min(seasonDays, CPerson::Today().daysTo(last));
        // Guards the division below, and from the day of the last game on nothing is left to
        // count.
        if (seasonDays < 1 || remainingDays < 1)
            return 0;
        const double daily = amount / seasonDays;
        // For 1,800,000 over 180 days the daily part is 10,000; with 45 days left the result is
        // 450,000.
        return perDay ? daily : remainingDays * daily;
    }
    return amount;
}

QString CContract::GetTypeText() const
{
    QString text = GetKindWord(m_iKind);
    const CTeam* team = DATABASE::GetTeam(m_iContractTeamId);
    const CLeague* league = team ? team->GetLeague() : nullptr;
    if (!league)
        return text;
    const auto leagueOf = [](int teamId) -> const CLeague*
    {
        const CTeam* owner = DATABASE::GetTeam(teamId);
        return owner ? owner->GetLeague() : nullptr;
    };

    if (team->m_bAffiliation && team->HasAffiliates())
    {
        // The leagues of the affiliate family at the contract league's level or above.
        QList<const CLeague*> family;
        const CTeam* parent = DATABASE::GetTeam(team->m_aiAffiliates[0]);
        auto consider = [&](const CTeam* member)
        {
            const CLeague* l = member ? member->GetLeague() : nullptr;
            // The contract team is passed over because its league already opens the bracket.
            if (l && l->GetLeagueValue() >= league->GetLeagueValue() && member != team &&
                member->m_bAffiliation)
                family.append(l);
        };
        if (parent)
        {
            consider(parent);
            for (int n = 1; n <= 4; ++n)
            {
                const CTeam* member = DATABASE::GetTeam(parent->GetAffiliate(n));
                // The first number without a team ends the walk, so members behind a gap are not
                // considered.
                if (!member)
                    break;
                consider(member);
            }
        }
        // A stable sort keeps leagues that compare equal in the order they were gathered, the
        // parent's first.
        std::stable_sort(family.begin(), family.end(), CompareLeagueValueDesc);
        text += QStringLiteral(" (%1").arg(league->GetAbbreviation());
        for (const CLeague* l : family)
            text += QStringLiteral("/%1").arg(l->GetAbbreviation());
        return text + QLatin1Char(')');
    }
    // The second affiliate's league is named only together with the first's; without a first, the
    // text falls through to the contract league alone.
    if (IsTwoWay())
    {
        const CLeague* first = leagueOf(team->GetAffiliate(1));
        const CLeague* second = leagueOf(team->GetAffiliate(2));
        if (first && second)
            return text +
                   QStringLiteral(" (%1/%2/%3)")
                       .arg(league->GetAbbreviation(), first->GetAbbreviation(), second->GetAbbreviation());
        if (first)
            return text + QStringLiteral(" (%1/%2)").arg(league->GetAbbreviation(), first->GetAbbreviation());
    }
    return text + QStringLiteral(" (%1)").arg(league->GetAbbreviation());
}

QString CContract::GetTerminationClauseText() const
{
    const CLeague* league = DATABASE::GetLeague(m_iTerminationLeagueId);
    // A negative id and an id that finds no league both read as no clause.
    if (m_iTerminationLeagueId < 0 || !league)
        return QCoreApplication::translate("CContract", "None");
    return league->GetName();
}

namespace
{
// Big markets and loyal fans make a team less likely to be on the list.
double NoTradeShift(int value)
{
    if (value == 5)
        return 0.2;
    if (value == 4)
        return 0.1;
    if (value < 2)
        return -0.15;
    // Values 2 and 3 are neutral, and so is anything above 5.
    return 0;
}
} // namespace

void CContract::PickNoTradeTeams(const CPlayer* player)
{
    // Cleared before the checks, so a failed call leaves an empty list and a repeated one draws a
    // new list instead of adding to the old.
    m_lNoTradeTeams.clear();
    const CTeam* contractTeam = DATABASE::GetTeam(m_iContractTeamId);
    if (!player || !contractTeam)
    {
        LogLine(QStringLiteral("Pick No Trade Teams - Team -> NULL "));
        return;
    }
    for (const CTeam* team : g_Teams)
    {
        if (!team->IsActive() || team->m_iLeagueId != contractTeam->m_iLeagueId || team == contractTeam)
            continue;
        // Tested before the favourite, so a team that is both goes on the list. Neither of the two
        // uses a random draw.
        if (team->m_iId == player->m_iDislikedTeamId)
        {
            m_lNoTradeTeams.append(team->m_iId);
            continue;
        }
        if (team->m_iId == player->m_iFavouriteTeamId)
            continue;
        // The threshold runs from 0.2 to 0.9, and a higher one makes listing rarer. Market size 5
        // with fan loyalty 4 gives 0.8, so a draw of 0.85 lists the team and 0.75 does not.
        const double threshold = 0.5 + NoTradeShift(team->m_iMarketSize) + NoTradeShift(team->m_iFanLoyalty);
        if (g_Random.NextReal() > threshold)
            m_lNoTradeTeams.append(team->m_iId);
    }
}

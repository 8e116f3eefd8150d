/*
 * Puts numbers on a player's worth and growth, decides whether he counts against a roster limit,
 * and tidies his contract list. Worth and projection start from ability and potential as a given
 * club sees them, so two clubs can get different answers for the same player. They are then
 * adjusted by his contract, his age and the rules of the league concerned. Whatever removes
 * contracts must renumber the rest, since offers are referred to by number.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/OfferSheetCompensation.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <algorithm>

namespace
{
// Where a salary sits on the league's ladder: 9 at the maximum basis, 4 below the minimum.
int SalaryLevel(int salary, const CLeague& league)
{
    // The tests rely on the basis falling from first to last, because the first match wins. With a
    // basis of 10, 4, 2 and 1 the midpoint is 7, so a salary of 8 gives level 8, 5 gives 7, 3
    // gives 6 and 1 gives 5.
    const int* basis = league.m_aiContractBasis; // maximum, good, average, minimum
    if (salary >= basis[0])
        return 9;
    if (salary >= (basis[0] + basis[1]) * 0.5)
        return 8;
    if (salary >= basis[1])
        return 7;
    if (salary >= basis[2])
        return 6;
    if (salary >= basis[3])
        return 5;
    return 4;
}
} // namespace

// Starts from ability and adds or subtracts for contract, age, injury and potential; the result is
// not clamped at either end. Salary is measured on the asking club's league ladder, while the
// ratings are those the viewing club sees. Without an asking club the contract level is skipped
// and the deduction for another club's player applies.
double CPlayer::GetTradeValue(const CTeam* asking, const CTeam* viewing) const
{
    const double a = GetAbilityAsSeenBy(viewing, nullptr);
    const double p = GetPotentialAsSeenBy(viewing, nullptr);
    double v = a;
    const CLeague* league = asking ? asking->GetLeague() : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CContract* contract = GetContract();

    if (contract && league)
    {
        int salary = contract->GetAverageSalary(false);
        if (m_iPosition == PosGoalie) // goalies are paid less for the same value
            salary = static_cast<int>(salary * 1.3);
        const double h = SalaryLevel(salary, *league);
        const int years = contract->GetRemainingYears();
        // With ability 8, salary level 6 and 3 years left the bonus is 3 * 2 * 0.05 = 0.3, giving
        // 8.3. Ten years would reach the cap of 1.0.
        if (a > h) // a bargain for every year it still runs, up to a point
            v = a + std::min(1.0, years * ((a - h) * 0.05));
        else if (a < h)
            v = a - (years / 12.0 + (a / h) * 1.25);
    }
    if (rules)
    {
        const int cutoffAge = GetAgeAtSeasonCutoff(CurrentSeason(), 1);
        if (rules->m_iMaximumAge == cutoffAge)
            v -= rules->m_iContractAgeSetting == 0 ? 0.75 : 1.0;
        else if (rules->m_iMaximumAge - cutoffAge == 1)
            v -= 1.0;
    }
    if (contract && contract->GetRemainingYears() == 1 && m_bUnrestrictedFreeAgent)
        v -= 0.25;
    if (m_iInjuryId >= 0)
    {
        // Injuries of 29 to 84 days cost 0.25 and longer ones 0.75; up to 28 days cost nothing.
        if (m_iInjuryDays > 84)
            v -= 0.75;
        else if (m_iInjuryDays >= 29)
            v -= 0.25;
    }
    const int age = GetAge();
    if (!asking || asking->GetId() != m_iFranchiseTeamId)
        v -= age < 20 ? 0.1 : 0.2;

    // Potential counts for less with age: a gap of 2 adds 1.8 at 20, 1.6 at 23 and 1.2 at 25, and
    // nothing from 26 on.
    const double gap = p - a;
    if (gap > 0)
    {
        if (age <= 20)
            v += gap / 100 * 90;
        else if (age <= 23)
            v += gap / 100 * 80;
        else if (age <= 25)
            v += gap / 100 * 60;
    }
    return v;
}

// With the setting at 25 a goalie peaks at 27, a defenceman at 26 and a forward at 24.
uint16_t CPlayer::GetPeakAge() const
{
    const int setting = CurrentWorld() ? CurrentWorld()->m_iPlayerPeakAge : 25;
    if (m_iPosition == PosGoalie)
        return static_cast<uint16_t>(setting + 2);
    return static_cast<uint16_t>(IsDefenceman() ? setting + 1 : setting - 1);
}

// Adds a share of the gap between ability and potential, limited by the years of growth left.
// Without a league the share stays 0, so the result is his ability or, past his prime, less.
double CPlayer::GetProjectedAbility(bool strong, int purpose) const
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CLeague* league = team ? team->GetLeague() : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);

    double share = 0;
    if (league)
    {
        switch (league->GetJuniorType())
        {
        case 0:
            share = strong ? 0.5 : 0.4;
            break;
        case 1:
            share = strong ? 0.7 : 0.5;
            break;
        case 2:
            share = strong ? 0.4 : 0.2;
            break;
        case 3:
            share = strong ? 0.6 : 0.5;
            break;
        case -1:
            share = strong ? 0.3 : 0.2;
            break;
        default:
            break;
        }
        // Order matters here: bonuses are added first, then halved for purposes 3 and 5, and
        // capped last. A strong type 1 league with both affiliate bonuses gives 0.7 + 0.4 = 1.1,
        // which halves to 0.55; capping first would give 0.5.
        if (purpose == 1)
            share += 0.3;
        if (team->HasAffiliates())
            share += 0.2;
        if (team->m_bAffiliation)
            share += 0.2;
        if (purpose == 3 || purpose == 5)
            share *= 0.5;
        share = std::min(share, 1.0);
    }

    const double ability = GetAbilityAsSeenBy(team, league);
    const double potential = GetPotentialAsSeenBy(team, league);
    const double gap = std::max(0.0, (potential - ability) * share);

    // How many years of growth he has left; past his prime the projection falls.
    double horizon = 0;
    const int peak = GetPeakAge();
    if (peak > 0)
    {
        int limit = peak + 2;
        if (rules && rules->m_iMaximumAge > 0 && rules->m_iMaximumAge < limit)
            limit = rules->m_iMaximumAge;
        // For a forward with a peak of 24 the limit is 26: at 20 the horizon is 3.5, at 27 it is 0
        // and at 30 it is -1.5. As the gap is never negative, a negative horizon always wins below
        // and is taken off his ability.
        horizon = (limit - (static_cast<int>(GetAge()) - 1)) * 0.5;
    }
    return ability + std::min(gap, horizon);
}

void CPlayer::CalcWeeklyGrowthRates()
{
    const int setting = CurrentWorld() ? CurrentWorld()->m_iPlayerPeakAge : 25;
    const int age = GetAge();
    const QDate target = m_dBirthDate.addYears(age).addYears(setting - age);
    const int weeks = static_cast<int>(Today().daysTo(target) / 7);
    // Less than a full week to the peak birthday, or a birthday already past, leaves the earlier
    // rates as they are and avoids dividing by zero.
    if (weeks <= 0)
        return;
    // Spreads the missing points evenly over the weeks left: rating 500, potential 700 and 140
    // points over 100 weeks give (98 - 70) / 100 = 0.28 a week.
    const auto rate = [weeks](double rating, double potential, double points)
    { return (potential / 1000 * points - rating / 1000 * points) / weeks; };
    m_dOffensiveGrowth = rate(GetOffensiveRating(), m_iOffensivePotential, 140);
    m_dDefensiveGrowth = rate(GetDefensiveRating(), m_iDefensivePotential, 140);
    m_dGoalieGrowth = rate(GetGoalieRating(), m_iGoaliePotential, 220);
}

QString CPlayer::GetOfferSheetCompensationText(const CTeam* signingTeam) const
{
    int salary = 0;
    for (const CContract& c : m_vContracts)
    {
        // Only a final offer from this club that he has agreed to sets the salary; without one the
        // table is asked with a salary of 0.
        if (c.m_iStatus == CContract::StatusOffer && signingTeam &&
            c.m_iContractTeamId == signingTeam->GetId() && c.m_bFinalOffer && c.m_bAgreed)
        {
            salary = c.GetAverageSalary(false);
            break;
        }
    }
    const CLeague* league = signingTeam ? signingTeam->GetLeague() : nullptr;
    const QString none = QCoreApplication::translate("CPlayer", "No compensation needed.");
    if (!league)
    {
        LogLine(QStringLiteral("Offer Sheet Compensation - League -> NULL "));
        return none;
    }
    // The league's own table decides; its standard bands read as the six
    // familiar sentences.
    const QString words = OfferSheetCompensationWords(OfferSheetCompensationPicks(league, salary), Today().year());
    if (!words.isEmpty())
        return words;
    return none;
}

bool CPlayer::CountsAgainstRosterLimit(const CTeam* team) const
{
    const CRules* rules = DATABASE::GetLeagueRules(team ? team->GetLeague() : nullptr);
    if (!team || !rules)
    {
        // Falls back to the team he plays for, which also replaces the given club in the affiliate
        // test below.
        team = DATABASE::GetTeam(m_iTeamId);
        const CLeague* league = team ? team->GetLeague() : nullptr;
        if (!team || !league)
            return false;
        rules = DATABASE::GetLeagueRules(league);
    }
    // Without a roster limit rule everybody counts; the exceptions for two-way contracts and
    // affiliates apply only under that rule.
    if (!rules || !rules->m_bRosterLimitRule)
        return true;
    const CContract* contract = GetContract();
    if (contract && contract->IsTwoWay())
        return false;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (franchise && m_iFranchiseTeamId != m_iTeamId && franchise->IsAffiliate(team->GetId()))
        return false;
    return true;
}

bool CPlayer::AreFranchiseAffiliates(const CTeam* a, const CTeam* b) const
{
    // A null club is skipped rather than failed, so two null clubs give true.
    for (const CTeam* team : {a, b})
        if (team && !team->IsAffiliate(m_iFranchiseTeamId))
            return false;
    return true;
}

bool CPlayer::HasTryoutContract() const
{
    return GetTryoutContract() != nullptr;
}

void CPlayer::AddTryoutOffer(const CTeam* team)
{
    if (!team)
        return;
    CContract* offer = AppendContract();
    offer->m_iContractTeamId = team->GetId();
    offer->m_iKind = CContract::KindTryout;
    offer->m_iStatus = 7; // a tryout offer
    offer->SetYearSalary(0, 0, 0);
    offer->SetYearSalary(0, 1, 0);
    offer->m_dDate = Today();
}

void CPlayer::PruneFinishedContracts()
{
    m_vContracts.removeIf([](const CContract& c) { return c.IsFinished(); });
    // An offer that stays is graded and written by its number.
    RenumberContracts(m_vContracts);
}

void CPlayer::PruneContractsForNewSeason()
{
    m_vContracts.removeIf(
        [](const CContract& c)
        {
            if (c.IsFinished())
                return true;
            // An agreed offer from another club survives the new season, while his own club's
            // offer lapses even when agreed. The club's money is released inside this test because
            // the record is gone afterwards.
            const bool lapsed = c.m_iStatus == CContract::StatusOffer && (!c.m_bAgreed || c.m_bOwnTeamOffer);
            // A computer club took back the money of an offer he turned down
            // on the day he did.
            if (CTeam* team = lapsed ? DATABASE::GetTeam(c.m_iContractTeamId) : nullptr)
                team->ReleaseOfferMoney(c);
            return lapsed;
        });
    RenumberContracts(m_vContracts);
    // A busy summer of offers leaves its room behind: a career is long.
    m_vContracts.squeeze();
}

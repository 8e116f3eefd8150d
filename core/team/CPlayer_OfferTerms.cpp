// How a player weighs a contract offer against the terms he asked for: its
// value to him, its grade, which of two offers is better, and how his asked
// terms come down while the talks go on.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/people/ContractRefusal.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <array>

namespace PlayerOfferTermsLocal
{
// Gives null when the offer's club is not found, so callers must test the league before reading
// it.
const CLeague* LeagueOfOffer(const CContract& offer)
{
    const CTeam* team = DATABASE::GetTeam(offer.m_iContractTeamId);
    return team ? team->GetLeague() : nullptr;
}

// A star does not sign long with a weaker league: one year at most.
bool IsStarInWeakerLeague(const CPlayer& player, const CLeague* league)
{
    // Both bounds are strict: an ability of exactly 8.5 or a league value of exactly 1 does not
    // count. Without a league the answer is false.
    return league && league->GetLeagueValue() < 1 && player.m_dAbility > 8.5;
}

// What the offered team role is worth against the asked one. Where neither
// side of a pair is named by the negotiation rules, the factor falls as the
// offered role moves away from the asked one.
double RoleFactor(int asked, int offered, int age)
{
    using R = CPlayer::TeamRole;
    // Key and core roles count as one top group wherever the exact role makes no difference.
    const bool top = offered == R::RoleKeyPlayer || offered == R::RoleCorePlayer;
    // A negative asked role means he named none, so the offered role is rated on its own merit. An
    // exact match gets the same rating, which for a lesser role can still be below 1.
    if (asked < 0 || asked == offered)
    {
        switch (offered)
        {
        case R::RoleKeyPlayer:
            return 1.075;
        case R::RoleCorePlayer:
            return 1.05;
        case R::RoleNormalPlayer:
            return 1.025;
        case R::RoleTopProspect:
            return age < 23 ? 1.05 : 0.85;
        case R::RoleDecentYoungPlayer:
            return age < 23 ? 0.95 : 0.85;
        default:
            return 0.85;
        }
    }
    // Under 23 a lesser role mostly costs less. If he asked for a key role and is offered a normal
    // one, the factor is 0.85 at 22 but 0.8 at 28.
    if (age < 23)
    {
        switch (asked)
        {
        case R::RoleKeyPlayer:
            return offered == R::RoleCorePlayer ? 0.95 : (offered == R::RoleNormalPlayer ? 0.85 : 0.55);
        case R::RoleCorePlayer:
            return offered == R::RoleKeyPlayer ? 1.06 : (offered == R::RoleNormalPlayer ? 0.95 : 0.85);
        case R::RoleTopProspect:
            if (top)
                return 1.1;
            if (offered == R::RoleNormalPlayer)
                return 1.0;
            if (offered == R::RoleDecentYoungPlayer)
                return 0.85;
            return offered == R::RoleBackupPlayer ? 0.8 : 0.7;
        default:
            return top ? 1.15 : (offered == R::RoleNormalPlayer ? 1.05 : 0.85);
        }
    }
    switch (asked)
    {
    case R::RoleKeyPlayer:
        return offered == R::RoleCorePlayer ? 0.9 : (offered == R::RoleNormalPlayer ? 0.8 : 0.6);
    case R::RoleCorePlayer:
        return offered == R::RoleKeyPlayer ? 1.05 : (offered == R::RoleNormalPlayer ? 0.9 : 0.75);
    case R::RoleNormalPlayer:
    case R::RoleTopProspect:
        return top ? 1.1 : (offered == R::RoleBackupPlayer ? 0.9 : 0.85);
    default:
        return top ? 1.15 : (offered == R::RoleNormalPlayer ? 1.05 : 0.85);
    }
}

// The grade rows: an asked salary above factor x value gives the grade.
struct GradeRow
{
    double factor;
    // A higher grade is a worse answer. Grade 0, meaning no row matched, is the acceptable one.
    uint16_t grade;
};
// The rows must stay sorted from the largest factor down, because GradeContractOffer takes the
// first match. With a value of 1,000,000 and an asked salary of 1,260,000, the 1.275 row fails and
// the 1.25 row gives grade 15.
constexpr std::array<GradeRow, 29> kGradeRows = {{
    {2.0, 29}, {1.8, 28},   {1.7, 27},  {1.65, 26},  {1.6, 25},  {1.55, 24},  {1.5, 23},  {1.45, 22},
    {1.4, 21}, {1.375, 20}, {1.35, 19}, {1.325, 18}, {1.3, 17},  {1.275, 16}, {1.25, 15}, {1.225, 14},
    {1.2, 13}, {1.175, 12}, {1.15, 11}, {1.125, 10}, {1.1, 9},   {1.075, 8},  {1.05, 7},  {1.025, 6},
    {1.01, 5}, {1.008, 4},  {1.006, 3}, {1.004, 2},  {1.002, 1},
}};

// The share of his asked salary he gives up in one step, by a draw made
// bigger by how close the last answer came.
int ReductionBonus(uint16_t grade, uint16_t contentment)
{
    // The less content he is, the higher the band and the larger the number added to the draw. In
    // ReduceContractDemand a larger sum means a smaller cut, so an unhappy player gives way more
    // slowly.
    const int band = contentment >= 76 ? 0 : (contentment >= 51 ? 1 : 2);
    // 105 lifts even the lowest draw past the last limit in ReduceContractDemand, so from grade 8
    // up he gives way by just 1 percent a step.
    if (grade >= 8)
        return 105;
    if (grade == 6)
        return 50;
    if (grade == 5)
        return 25;
    if (grade <= 2)
        return std::array<int, 3>{3, 5, 7}[band];
    return std::array<int, 3>{10, 12, 15}[band];
}
} // namespace PlayerOfferTermsLocal

// Returns the offered salary weighted by length, role and clauses, and also rewrites the salary,
// length and minors verdicts on the offer. GradeContractOffer depends on those side effects. An
// index without a contract gives 0.
double CPlayer::GetOfferValue(uint16_t index)
{
    using namespace PlayerOfferTermsLocal;
    CContract* offer = GetContractAt(index);
    if (!offer)
        return 0;
    const CLeague* league = LeagueOfOffer(*offer);
    const CRules* rules = DATABASE::GetLeagueRules(league);

    double value = offer->GetAverageSalary(false);
    if (offer->IsFrontLoaded())
        value *= 1.05;

    // A two-way offer must pay enough in the minors to live on.
    offer->m_bMinorsSalaryOk = true;
    if (offer->IsTwoWay())
    {
        const int minors = offer->GetAverageSalary(true);
        // Twelve times the minors salary reaching the asked salary is enough by itself. Otherwise
        // the league threshold decides: with 1,200,000 asked, 90,000 in the minors makes only
        // 1,080,000, so it must meet a threshold of at least 1. Without rules the threshold is 0
        // and the check fails.
        const int threshold = rules ? rules->GetMinorSalaryThreshold() : 0;
        if (12.0 * minors < offer->m_iAskedSalary)
            offer->m_bMinorsSalaryOk = threshold >= 1 && minors >= threshold;
    }

    // The salary verdict is taken here, before length, role and clauses change the value, so it
    // speaks of money alone. For a value of 1,000,000, asking 1,300,000 gives -1, 1,400,000 gives
    // -2 and 1,600,000 gives -3.
    const double asked = offer->m_iAskedSalary;
    if (value > asked)
        offer->m_iSalaryVerdict = 1;
    else if (value == asked)
        offer->m_iSalaryVerdict = 0;
    else if (asked <= 1.35 * value)
        offer->m_iSalaryVerdict = -1;
    else if (asked <= 1.5 * value)
        offer->m_iSalaryVerdict = -2;
    else
        offer->m_iSalaryVerdict = -3;

    // Positive when the club offers more years than he asked for, negative when it offers fewer.
    const int d = int(offer->GetRemainingYears()) - int(offer->m_usAskedYears);
    const int age = GetAge();
    if (IsStarInWeakerLeague(*this, league))
    {
        value = 0;
        offer->m_iLengthVerdict = 3;
    }
    else if (age < 26)
    {
        // The young want to be free again soon.
        static constexpr double kLonger[] = {1, 0.85, 0.7, 0.6, 0.5, 0.3};
        static constexpr double kShorter[] = {1, 0.85, 0.75, 0.65, 0.5};
        // The gap is clamped to the last table entry, so a very large difference cannot read past
        // the array. At 24, asking three years and being offered five gives d = 2 and a factor of
        // 0.7.
        value *= d >= 0 ? kLonger[std::min(d, 5)] : kShorter[std::min(-d, 4)];
        // A positive verdict means too long and a negative one too short, and 3 is the strongest
        // complaint either way.
        offer->m_iLengthVerdict = d >= 3 ? 3 : (d >= 1 ? 2 : (d == 0 ? 0 : (d >= -2 ? -2 : -3)));
    }
    else
    {
        // The older want security.
        static constexpr double kLonger[] = {1, 1.1, 1.2, 1.25, 1.3, 1.35};
        static constexpr double kShorter[] = {1, 0.85, 0.65, 0.5, 0.25};
        value *= d >= 0 ? kLonger[std::min(d, 5)] : kShorter[std::min(-d, 4)];
        // From 26 on extra years raise the value and are no complaint, so the verdict is negative
        // or 0 in this branch.
        offer->m_iLengthVerdict = d < -2 ? -3 : (d < 0 ? -2 : 0);
    }
    // A salary verdict of 1 survives only when the length suits him as well.
    if (offer->m_iSalaryVerdict == 1 && offer->m_iLengthVerdict != 0)
        offer->m_iSalaryVerdict = 0;

    value *= RoleFactor(offer->m_iAskedRole, offer->m_iTeamRole, age);
    // At most one clause penalty applies. A missing no-trade clause is looked at only if no
    // movement clause is being refused.
    if (offer->m_bAskNoMovement && !offer->m_bNoMovementClause)
        value *= 0.75;
    else if (offer->m_bAskNoTrade && !offer->m_bNoTradeClause)
        value *= 0.85;
    return value;
}

// Answers from 0, acceptable, to 29, which serves both as the worst price gap and as the flat
// refusal for a missing contract or two-way terms he will not take.
uint16_t CPlayer::GradeContractOffer(uint16_t index)
{
    using namespace PlayerOfferTermsLocal;
    // The value must be worked out first, since this call sets the minors flag and the verdicts
    // used below. It copes with a missing contract itself, so the null test can follow it.
    const double value = GetOfferValue(index);
    CContract* offer = GetContractAt(index);
    if (!offer)
        return 29;
    if ((offer->IsTwoWay() || offer->m_bMinorOption) && !AcceptsTwoWayTerms())
        return 29;
    if (!offer->m_bMinorsSalaryOk)
        return 29;
    const double asked = offer->m_iAskedSalary;
    for (const GradeRow& row : kGradeRows)
        if (asked > row.factor * value)
            return row.grade;
    // Close enough: the small gaps of salary and length no longer stand between them.
    if (offer->m_iSalaryVerdict < 0)
        offer->m_iSalaryVerdict = 0;
    // ReduceContractDemand marks an offer as agreed only when the salary verdict is not negative
    // and the length verdict is 0. Clearing both here lets a grade 0 offer meet those two
    // conditions.
    offer->m_iLengthVerdict = 0;
    return 0;
}

// True only if the first offer is strictly better, so a tie or a missing contract gives false. The
// comparison is not read-only: the levelled asks stay on both contracts afterwards.
bool CPlayer::IsBetterOffer(uint16_t a, uint16_t b)
{
    using namespace PlayerOfferTermsLocal;
    CContract* first = GetContractAt(a);
    CContract* second = GetContractAt(b);
    if (!first || !second)
        return false;
    // Both are judged against the same asks.
    const int salary = std::max(first->m_iAskedSalary, second->m_iAskedSalary);
    // The higher ask is written to both offers, which changes the salary verdicts and the minors
    // check when GetOfferValue runs below.
    first->m_iAskedSalary = second->m_iAskedSalary = salary;
    const uint16_t years = std::max(first->m_usAskedYears, second->m_usAskedYears);
    for (CContract* offer : {first, second})
    {
        if (offer->m_usAskedYears == years)
            continue;
        // Only the offer with the lower asked years is changed. A star facing a weaker league is
        // held to one year instead of the common figure.
        offer->m_usAskedYears = IsStarInWeakerLeague(*this, LeagueOfOffer(*offer)) ? 1 : years;
    }
    if (m_bPrefersStrongLeague)
    {
        // For a player who puts the league first, a difference in league value settles it before
        // money is looked at. Equal leagues fall through to the offer values.
        const CLeague* la = LeagueOfOffer(*first);
        const CLeague* lb = LeagueOfOffer(*second);
        const double va = la ? la->GetLeagueValue() : 0;
        const double vb = lb ? lb->GetLeagueValue() : 0;
        if (va > vb)
            return true;
        if (vb > va)
            return false;
    }
    const double valueA = GetOfferValue(a);
    return valueA > GetOfferValue(b);
}

// Makes one round of concessions and then tests whether the offer is agreed. Years and salary move
// only when his next contract in this league is a standard one, but the agreement test runs for
// the other kinds too.
void CPlayer::ReduceContractDemand(uint16_t grade, uint16_t index)
{
    using namespace PlayerOfferTermsLocal;
    CContract* offer = GetContractAt(index);
    if (!offer)
    {
        LogLine(QStringLiteral("ReduceContractDemand - Contract -> NULL "));
        return;
    }
    const CTeam* team = DATABASE::GetTeam(offer->m_iContractTeamId);
    if (!team)
    {
        LogLine(QStringLiteral("ReduceContractDemand - Team -> NULL "));
        return;
    }
    const CLeague* league = team->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);

    // Staying at 0 means no new salary was worked out, and the asked salary is then left alone.
    double salary = 0;
    if (league && GetContractNextTyp(league->GetId()) == CContract::KindStandard)
    {
        // Asked minus offered, the opposite sign to the difference in GetOfferValue.
        const int d = int(offer->m_usAskedYears) - int(offer->GetRemainingYears());
        if (d != 0)
        {
            // He moves at most one year per call, with a 25 percent chance when one year apart and
            // 15 percent when further. Asking five against three offered, a draw of 10 brings him
            // to four.
            const int h = static_cast<int>(100 * g_Random.NextReal());
            int step = 0;
            if ((d >= 2 && h < 15) || (d == 1 && h < 25))
                step = -1;
            else if ((d == -1 && h < 25) || (d <= -2 && h < 15))
                step = 1;
            if (step != 0)
            {
                offer->m_usAskedYears = static_cast<uint16_t>(offer->m_usAskedYears + step);
                // The verdict is not recomputed in this method, so it has to be cleared by hand
                // once the years meet, or the agreement test below would still fail.
                if (offer->m_usAskedYears == offer->GetRemainingYears())
                    offer->m_iLengthVerdict = 0;
            }
        }
        if (IsStarInWeakerLeague(*this, league))
            offer->m_usAskedYears = 1;

        // The draw adds 1 to 100 to the bonus. Grade 5 adds 25, so a draw of 41 makes 66, which is
        // a 5 percent cut: 1,000,000 becomes 950,000.
        const int k = static_cast<int>(100 * g_Random.NextReal() + 1) + ReductionBonus(grade, m_iContentment);
        const double asked = offer->m_iAskedSalary;
        const double share = k < 25 ? 0.075 : (k < 50 ? 0.065 : (k < 75 ? 0.05 : (k < 105 ? 0.03 : 0.01)));
        salary = asked - asked * share;

        // His own club must still tender the qualifying offer.
        if (team->GetId() == m_iFranchiseTeamId && !m_bUnrestrictedFreeAgent)
            salary = std::max(salary, double(GetQualifyingOffer(league, 1)));
        // Once his ask has come down to the offered cap hit and the length is settled, he takes
        // the offered figure and does not ask for less than is on the table.
        const double capHit = offer->GetCapHit(this, true);
        if (salary <= capHit && offer->m_iLengthVerdict == 0)
        {
            salary = capHit;
            offer->m_iSalaryVerdict = 0;
        }
    }
    if (salary > 0)
    {
        // The league minimum is applied last, so no concession can take the ask below it. A
        // minimum of 0 means no floor.
        const int minimum = rules ? rules->m_iMinimumSalary : 0;
        if (minimum > 0 && minimum > salary)
            salary = minimum;
        offer->m_iAskedSalary = TruncateToInt(salary);
    }

    // A clause counts as granted if he never asked for it or the offer contains it.
    const bool clausesGranted = (!offer->m_bAskNoTrade || offer->m_bNoTradeClause) &&
                                (!offer->m_bAskNoMovement || offer->m_bNoMovementClause);
    // The flag is only ever set here, not cleared. SetContractTerms treats an agreed final offer
    // as the bar for other clubs.
    if (offer->m_iSalaryVerdict >= 0 && offer->m_iLengthVerdict == 0 && clausesGranted &&
        (!offer->IsTwoWay() || (AcceptsTwoWayTerms() && offer->m_bMinorsSalaryOk)))
        offer->m_bAgreed = true;
}

namespace PlayerOfferTermsLocal
{
// A draw h in 0..99 (100 only for the very top draw).
int Hundred()
{
    // Testing the result against "< n" therefore succeeds in about n percent of cases.
    return static_cast<int>(100 * g_Random.NextReal());
}

// The years a player asks of a standard contract, by his age band, how his
// rating stands in the league (tier 0 above the good level, 1 above the
// average, 2 below) and one draw.
int StandardYears(int age, int tier)
{
    // Indexed by age band, tier and draw, the three columns coming up about 15, 55 and 30 percent
    // of the time. A 28-year-old of tier 1 with a draw of 40 reads {6, 5, 4} and asks five years.
    static constexpr int kRows[3][3][3] = {
        {{4, 2, 3}, {5, 3, 4}, {6, 4, 5}}, // under 26
        {{7, 6, 5}, {6, 5, 4}, {5, 4, 3}}, // 26 to 30
        {{5, 4, 3}, {4, 3, 2}, {3, 2, 1}}, // 31 to 33
    };
    const int h = Hundred();
    // Must return before the band is chosen, because anyone over 30 would otherwise land in the 31
    // to 33 rows. The tier plays no part at this age.
    if (age >= 34)
        return h < 15 ? 2 : 1;
    const int band = age < 26 ? 0 : (age <= 30 ? 1 : 2);
    return kRows[band][tier][h < 15 ? 0 : (h < 70 ? 1 : 2)];
}
} // namespace PlayerOfferTermsLocal

void CPlayer::SetNewContractOfferIni(int teamId)
{
    const CTeam* team = DATABASE::GetTeam(teamId);
    if (!team)
    {
        LogLine(QStringLiteral("SetNewContractOfferIni - Team -> NULL "));
        return;
    }
    CContract* offer = AppendContract();
    // Status, club and kind must be in place before SetContractTerms runs, as it reads the club
    // and kind and may close the offer again.
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_bOwnTeamOffer = teamId == m_iFranchiseTeamId;
    offer->m_iContractTeamId = teamId;
    offer->m_iKind = static_cast<uint16_t>(GetContractNextTyp(team->GetLeagueId()));
    offer->SetYearSalary(0, 0, 0);
    SetContractTerms(static_cast<uint16_t>(offer->m_iNumber), false, false);
}

// Tries three sources of terms in turn: an agreed final offer, terms already asked of another
// club, then his own wishes. The first that applies fills the offer and returns. The offer may
// instead be closed, so callers should look at its status afterwards.
void CPlayer::SetContractTerms(uint16_t index, bool ownLeagueBasis, bool noExperienceCut)
{
    using namespace PlayerOfferTermsLocal;
    CContract* offer = GetContractAt(index);
    const CTeam* team = offer ? DATABASE::GetTeam(offer->m_iContractTeamId) : nullptr;
    if (!team)
        return;
    const CLeague* league = team->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int leagueId = league ? league->GetId() : -1;
    const bool starInWeakerLeague = IsStarInWeakerLeague(*this, league);
    // An extension of his current contract begins next season.
    const bool extension = team->GetId() == m_iFranchiseTeamId && GetContract();
    const int longest = team->GetMaxContractLength(this, true, extension);
    // Keeps every asked length between 0 and the club's longest permitted term: a wish for seven
    // years with a limit of five becomes five.
    const auto yearsWithin = [&](int years)
    { return starInWeakerLeague ? 1 : std::max(0, std::min(years, longest)); };
    // Succeeds only in the off-season and when a demand is stored for this league. On failure the
    // argument is left untouched and callers choose another basis.
    const auto offseasonDemand = [&](int& demand)
    {
        if (!league || league->GetSeasonPhase() != CLeague::PhaseOffSeason ||
            leagueId >= m_lLeagueDemands.size())
            return false;
        demand = m_lLeagueDemands.at(leagueId);
        return true;
    };

    // 1. A standing offer he has agreed to sets the bar for every other club.
    const CContract* earlier = nullptr;
    // The whole list is searched for an agreed final offer, which wins even when an earlier ask
    // was found first.
    for (CContract& standing : m_vContracts)
    {
        if (&standing == offer || standing.m_iStatus != CContract::StatusOffer)
            continue;
        if (standing.m_bFinalOffer && standing.m_bAgreed)
        {
            const CLeague* standingLeague = [&]
            {
                const CTeam* other = DATABASE::GetTeam(standing.m_iContractTeamId);
                return other ? other->GetLeague() : nullptr;
            }();
            // He will not bargain with a weaker league while holding an agreed offer from a
            // stronger one.
            if (m_bPrefersStrongLeague && standingLeague && league &&
                standingLeague->GetLeagueValue() > league->GetLeagueValue())
            {
                offer->m_iStatus = CContract::StatusClosed;
                return;
            }
            double amount = 1.1 * standing.GetCapHit(this, true);
            if (rules && rules->GetSalaryCap() > 0)
                amount = std::min(amount, double(league->GetMaximumSalary()));
            if (leagueId >= 0 && leagueId < m_lLeagueDemands.size())
            {
                // A reference into the stored demands, so the new bar is kept for later calls and
                // can only rise. A cap hit of 2,000,000 makes 2,200,000, but a stored 2,500,000
                // would stand.
                int& entry = m_lLeagueDemands[leagueId];
                entry = std::max(entry, TruncateToInt(amount));
                offer->m_iAskedSalary = entry;
            }
            else
                offer->m_iAskedSalary = TruncateToInt(amount);
            offer->m_usAskedYears = static_cast<uint16_t>(yearsWithin(standing.GetRemainingYears()));
            offer->m_iAskedRole = standing.m_iTeamRole;
            offer->m_bAskNoTrade = standing.m_bNoTradeClause;
            offer->m_bAskNoMovement = standing.m_bNoMovementClause;
            // A no-movement request replaces a no-trade request, so the two are not asked
            // together.
            if (offer->m_bAskNoMovement)
                offer->m_bAskNoTrade = false;
            SetAcceptsTwoWayTerms(standing.IsTwoWay());
            return;
        }
        // Only an ask with both a salary and years counts, and the first one found is kept.
        if (!earlier && standing.m_bAskedForResponse && standing.m_iAskedSalary > 0 &&
            standing.m_usAskedYears > 0)
            earlier = &standing;
    }

    // 3. Terms already named to another club hold for this one too.
    if (earlier)
    {
        // Just the years are taken from the earlier ask. The salary is looked up afresh, because
        // it depends on this club and league.
        int demand = 0;
        offer->m_iAskedSalary = offseasonDemand(demand)
                                    ? demand
                                    : GetContractDemand(league, team, ownLeagueBasis, noExperienceCut);
        offer->m_usAskedYears = static_cast<uint16_t>(yearsWithin(earlier->m_usAskedYears));
        return;
    }

    // 2. His own terms.
    const bool entryLevel = offer->m_iKind == CContract::KindEntryLevel;
    int demand = 0;
    if (offseasonDemand(demand))
    {
        // A stored demand can be a refusal code instead of an amount, so it is tested before being
        // used as a salary.
        if (IsRefusal(demand, ContractRefusal::NotForThisClub))
        {
            offer->m_iStatus = CContract::StatusClosed;
            return;
        }
        // An entry-level ask is cut to the league's entry-level maximum, where 0 means no maximum.
        // A demand of 1,200,000 under a maximum of 900,000 becomes 900,000.
        const int cap = rules ? rules->GetEntryLevelMax() : 0;
        offer->m_iAskedSalary = entryLevel && cap > 0 && cap < demand ? cap : demand;
    }
    else if (league && m_iOverall > league->m_aiValueLevels[CLeague::LevelMaximum] &&
             league->GetLeagueValue() < 1 && !ownLeagueBasis)
    {
        // Too good for a weaker league.
        offer->m_iStatus = CContract::StatusClosed;
        return;
    }
    else
        offer->m_iAskedSalary = GetContractDemand(league, team, ownLeagueBasis, noExperienceCut);

    const int age = GetAge();
    // A negative position is raised to 0 before the casts below, which would otherwise wrap it to
    // a huge unsigned number.
    const int best = std::max(0, GetBestPosition());
    const int p = m_iOverall;
    const int average = league ? league->GetLevelForPosition(CLeague::LevelAverage, uint16_t(best), true) : 0;
    const int good = league ? league->GetLevelForPosition(CLeague::LevelGood, uint16_t(best), true) : 0;
    const int maximum = league ? league->GetLevelForPosition(CLeague::LevelMaximum, uint16_t(best), true) : 0;
    const int kind = league ? GetContractNextTyp(leagueId) : CContract::KindStandard;
    if (kind == CContract::KindStandard)
    {
        const int tier = p > good ? 0 : (p > average ? 1 : 2);
        int years = StandardYears(age, tier);
        // A modest salary is not worth tying himself down for long.
        const int min = league ? league->m_aiContractBasis[3] : 0;
        const int avg = league ? league->m_aiContractBasis[2] : 0;
        const int goodSalary = league ? league->m_aiContractBasis[1] : 0;
        const int asked = offer->m_iAskedSalary;
        // Each limit can only shorten the term, so the tightest one wins. With a basis of 800,000
        // here, a 24-year-old asking 1,500,000 is under 1,600,000 and wants two years at most.
        if (age >= 24 && asked < 2 * min)
            years = std::min(years, 2);
        if (age >= 24 && 2 * min < goodSalary && asked < goodSalary)
            years = std::min(years, 3);
        if (asked < avg)
            years = std::min(years, 3);
        offer->m_usAskedYears = static_cast<uint16_t>(yearsWithin(years));
    }
    else if (kind == CContract::KindEntryLevel)
    {
        if (team->GetAffiliate(1) >= 0 || team->GetAffiliate(2) >= 0)
            SetAcceptsTwoWayTerms(true);
        if (!rules || rules->GetEntryLevelException() == 0)
            offer->m_usAskedYears = static_cast<uint16_t>(yearsWithin(age <= 21 ? 3 : (age <= 23 ? 2 : 1)));
    }

    // Clauses: an established player wants a say in where he plays.
    offer->m_bAskNoMovement = false;
    offer->m_bAskNoTrade = false;
    // Almost certain, but still a draw, so one in a hundred such players goes on to the no-trade
    // question.
    if (age > 25 && !entryLevel && p >= good)
        offer->m_bAskNoMovement = Hundred() < 99;
    if (!offer->m_bAskNoMovement && age > 25 && rules && rules->m_bTrading)
    {
        // The better he is rated, the likelier the request: 90, 75 or 10 percent, and none below
        // the league average.
        if (p >= maximum)
            offer->m_bAskNoTrade = Hundred() < 90;
        else if (p >= good)
            offer->m_bAskNoTrade = Hundred() < 75;
        else if (p >= average)
            offer->m_bAskNoTrade = Hundred() < 10;
    }

    // Two-way terms: for the player who still has to earn his place.
    double x = GetAbilityAsSeenBy(nullptr, league);
    // Youth counts part of his potential as already reached, 7.5 percent of the gap for each year
    // under 25. At 20, an ability of 6 and a potential of 8 give 6 + 0.375 x 2 = 6.75, which is
    // above the 6.5 limit below.
    if (age < 25)
        x += (25 - age) * 0.075 * (GetPotentialAsSeenBy(nullptr, league) - x);
    bool accepts = (league && x < 6.5) || entryLevel || !IsOneWayEligible(league);
    if (rules && rules->m_bMinorOption && rules->m_bSetting22 && age < rules->m_iMinorOptionMaxAge &&
        (rules->m_bSetting23 || !league->IsPlayerForeigner(this, team)))
        accepts = true;
    // Stored on the player and not on the offer, so the latest call decides how GradeContractOffer
    // treats all his two-way offers.
    SetAcceptsTwoWayTerms(accepts);

    // True in about 95 percent of cases. It is drawn only when he sets his own terms, and
    // afterwards steers IsBetterOffer and the closing of offers from weaker leagues.
    m_bPrefersStrongLeague = Hundred() >= 5;
}

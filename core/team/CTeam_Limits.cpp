// The limits a club's signings, claims and trades are tested against: the
// contract maximum, the money, the salary cap and floor, the age and
// foreigner rules, and the salary ceiling in force today.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <algorithm>
#include <limits>

namespace TeamLimitsLocal
{
// Hands the result of the league lookup straight to the rules lookup; its callers here all allow
// for a null result.
const CRules* RulesOf(const CTeam& team)
{
    return DATABASE::GetLeagueRules(DATABASE::GetLeague(team.GetLeagueId()));
}

// The rules' contract maximum; 0 when the club may hold any number.
int ContractMaximumOf(const CTeam& team)
{
    const CRules* rules = RulesOf(team);
    const int maximum = rules ? rules->GetContractMaximum() : 0;
    // A maximum of 99 or more and a club without rules both come out as 0, so callers have a
    // single value to test for "no limit": 50 stays 50, 99 becomes 0.
    return maximum >= 99 ? 0 : maximum;
}
} // namespace TeamLimitsLocal

// With a maximum of 50 and 48 players counted, n = 2 passes and n = 3 fails. The sum is done in
// int, so a club already over its maximum gets a negative remainder and fails even for n = 0.
bool CTeam::HasContractSlots(uint16_t n) const
{
    const int maximum = TeamLimitsLocal::ContractMaximumOf(*this);
    return maximum == 0 || maximum - int(CountContractedPlayers(false)) >= int(n);
}

// 99 stands for no maximum. The result is negative for a club that holds more contracts than
// allowed.
int CTeam::GetFreeContractSlots() const
{
    const int maximum = TeamLimitsLocal::ContractMaximumOf(*this);
    return maximum == 0 ? 99 : maximum - int(CountContractedPlayers(false));
}

// Works out the club's money and payroll as they would be with addPlayer in and dropPlayer out,
// then applies the tests asked for. An id that finds no player skips its half of the sum.
// extraAmount weighs on the cap test only.
bool CTeam::CheckPayrollRoom(int addPlayer, int dropPlayer, bool testMoney, bool testCap, bool testFloor,
                             bool useAvailableMoney, int extraAmount) const
{
    const CRules* rules = TeamLimitsLocal::RulesOf(*this);
    const qint64 cap = rules ? rules->GetSalaryCap() : 0;
    const qint64 floor = rules ? rules->GetSalaryFloor() : 0;
    qint64 money = 0;
    if (testMoney)
        money = useAvailableMoney ? GetAvailableMoney(false) : m_iDailyMarker;
    // A cap of 0 switches the cap test off, and the walk over the organisation is spared when no
    // payroll figure is needed.
    const bool capTest = testCap && cap >= 1;
    const bool payrollTest = capTest || testFloor;

    double payroll = 0;
    if (payrollTest)
    {
        for (int id : m_vOrganisationIds)
        {
            const CPlayer* p = DATABASE::GetPlayer(id);
            const CContract* contract = p ? p->GetContract() : nullptr;
            // The organisation's list can hold players whose contract belongs to another club;
            // they don't count here.
            if (!contract || p->m_bInactive || p->GetFranchiseTeamId() != m_iId)
                continue;
            // The sum is cut to a whole number after each player: hits of 100.6 and 200.6 would
            // give 300, not 301.
            payroll = static_cast<double>(static_cast<qint64>(payroll + contract->GetCapHit(p, true)));
        }
    }
    if (const CPlayer* add = DATABASE::GetPlayer(addPlayer))
    {
        // A free agent costs what he asks of this club, not the league's minimum.
        const bool freeAgent = add->GetFranchiseTeamId() < 0;
        const int demand = freeAgent ? std::max(0, add->GetContractDemand(GetLeague(), this, false, false)) : 0;
        if (testMoney)
            money -= freeAgent ? demand : add->GetSalary();
        if (payrollTest)
            payroll += freeAgent ? demand : add->GetCapHit(1);
    }
    // The mirror of the step above: a swap of two contracted players on equal salaries leaves the
    // money unchanged.
    if (const CPlayer* drop = DATABASE::GetPlayer(dropPlayer))
    {
        if (testMoney)
            money += drop->GetSalary();
        if (payrollTest)
            payroll -= drop->GetCapHit(1);
    }

    // Something must be left over: 500 in hand against a salary of 500 fails.
    bool result = !testMoney || money > 0;
    // The compensation counts as payroll in both tests, so it uses up cap room but also helps to
    // reach the floor.
    const double owed = GetPlayerCompensation();
    if (result && capTest && cap > 0)
        result = double(cap) >= payroll + owed + extraAmount;
    if (result && testFloor && floor > 0)
        result = payroll + owed >= double(floor);
    return result;
}

bool CTeam::CanAddPlayer(const CPlayer* player) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !player || player->m_bRetired || player->m_bInactive || !rules)
        return false;
    if (!KiCheckPlayerMinMaxAge(player, false))
        return false;
    if (!league->IsPlayerForeigner(player, this))
        return true;
    const uint16_t limit = rules->GetMaxForeignDressed(this);
    // The comparison is strict so that the newcomer still fits: with a limit of 5, a fifth
    // foreigner gets in and a sixth doesn't. Here 0 admits no foreigner at all, unlike the
    // contract maximum, where 0 means no limit.
    return limit >= 99 || m_iForeignersCount < limit;
}

int CTeam::GetSalaryCeiling(bool withTolerance) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || rules->GetSalaryCap() <= 0)
        return 0;
    // In the regular season the stored running ceiling is the answer, and withTolerance has no
    // effect.
    if (league->GetSeasonPhase() == CLeague::PhaseRegularSeason)
        return m_iRunningSalaryCeiling;
    const qint64 cap = rules->GetSalaryCap();
    // The tolerance is ten percent of the cap's whole hundreds, as the division comes first: 1,050
    // gives 1,150, not 1,155.
    const qint64 ceiling = withTolerance ? cap + cap / 100 * 10 : cap;
    return static_cast<int>(std::min<qint64>(ceiling, std::numeric_limits<int>::max()));
}

bool CTeam::HasProtectedListRoom(uint16_t n) const
{
    const CRules* rules = TeamLimitsLocal::RulesOf(*this);
    const int limit = rules ? rules->GetProtectedListSize() : 0;
    // A size of 0 is a league without a protected list, as 99 or more is one
    // without a limit.
    if (limit == 0 || limit >= 99)
        return true;
    return limit - int(CountProtectedListPlayers()) >= int(n);
}

void CTeam::ReduceToContractMaximum()
{
    const int maximum = TeamLimitsLocal::ContractMaximumOf(*this);
    if (maximum == 0)
        return;
    QList<CPlayer*> counted;
    for (int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bInactive && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId &&
            !p->GetTryoutContract())
            counted.append(p);
    }
    if (counted.size() <= maximum)
        return;
    // Lowest potential comes first, so the releases below take the front of the list: 53 counted
    // against 50 lets the first three go.
    SortPlayers(counted, ComparePlayerPotentialAsc);
    const qsizetype excess = counted.size() - maximum;
    for (qsizetype i = 0; i < excess; ++i)
        ReleasePlayer(counted.at(i), false);
}

CPlayer* CTeam::GetBestRightsPlayer(bool excludeOwn) const
{
    // Rights are held to players of any club or none, so the world is walked;
    // the computer asks it at its draft picks only.
    QList<CPlayer*> candidates;
    for (CPlayer* p : g_Players)
    {
        if (!p || p->m_bInactive || p->GetRightsHolder(m_iLeagueId) != m_iId)
            continue;
        if (excludeOwn && p->GetFranchiseTeamId() == m_iId)
            continue;
        candidates.append(p);
    }
    if (candidates.isEmpty())
        return nullptr;
    // The order depends on how this club sees the players, hence the lambda. The stable sort
    // leaves equals in g_Players order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const CPlayer* a, const CPlayer* b)
                     { return ComparePlayerPotentialSeenByDesc(this, a, b); });
    return candidates.first();
}

CPlayer* CTeam::GetWeakestRightsPlayer(bool otherOnly) const
{
    QList<CPlayer*> candidates;
    for (CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired || p->GetRightsHolder(m_iLeagueId) != m_iId)
            continue;
        if (otherOnly && p->GetFranchiseTeamId() == m_iId)
            continue;
        // The score has to be set before the sort that ranks by it. It is written on the player
        // himself, so a score left there by another ranking is lost.
        p->m_dRankingScore = p->GetPotentialAsSeenBy(this, nullptr);
        candidates.append(p);
    }
    if (candidates.isEmpty())
        return nullptr;
    SortPlayers(candidates, ComparePlayerRankingScoreAsc);
    return candidates.first();
}

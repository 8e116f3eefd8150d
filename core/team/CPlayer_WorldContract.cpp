// A contract the world writes for a player without talks: a re-signing or
// conversion by the day's work, a computer club's draft pick or signing, a
// trade, a new game's rosters. The terms come from what he would ask of his
// club under the league's rules; juniors and college players get fixed
// junior contracts.
#include "core/people/CPlayer.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace PlayerWorldContractLocal
{
constexpr int kMaxJuniorYears = 9;

// Season lines he played for clubs of the league.
int CountLinesInLeague(const CPlayer& player, int league)
{
    auto inLeague = [league](int team)
    {
        const CTeam* t = DATABASE::GetTeam(team);
        return t && t->m_iLeagueId == league;
    };
    int n = 0;
    for (const CSkaterSeasonLine& line : player.m_lSkaterSeasonLines)
        n += inLeague(line.m_iTeamId) ? 1 : 0;
    for (const CGoalieSeasonLine& line : player.m_lGoalieSeasonLines)
        n += inLeague(line.m_iTeamId) ? 1 : 0;
    return n;
}
} // namespace PlayerWorldContractLocal

short CPlayer::GetEntryLevelYears(const CRules& rules) const
{
    // Every row for his age or older applies; the last one decides.
    short years = 3;
    const int age = GetAge();
    for (int row = 0; 2 * row + 1 < rules.m_vEntryLevelLength.size(); ++row)
        if (rules.m_vEntryLevelLength.at(2 * row) >= age)
            years = static_cast<short>(rules.m_vEntryLevelLength.at(2 * row + 1));
    return years;
}

void CPlayer::CreateNewContract(bool byMarket, short years, bool standardOnly, bool atLeastOneYear,
                                bool noExperienceCut)
{
    using namespace PlayerWorldContractLocal;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!franchise)
        return;
    const QDate today = CPerson::Today();
    if (CContract* current = GetContract())
    {
        current->m_iStatus = CContract::StatusEnded;
        current->m_dEndDate = today;
    }

    const CTeam* playsFor = DATABASE::GetTeam(GetTeamId());
    const uint16_t role =
        byMarket && playsFor ? playsFor->GetExpectedTeamRole(m_iId) : uint16_t(RoleNormalPlayer);
    CContract* entry = AppendContract();
    const uint16_t index = static_cast<uint16_t>(entry->m_iNumber);
    entry->m_iStatus = CContract::StatusOffer;
    entry->m_iTerminationLeagueId = -1;
    entry->m_iContractTeamId = franchise->m_iId;
    entry->m_dDate = today;
    entry->m_iTeamRole = role;
    m_iTeamRole = role;

    const CLeague* league = franchise->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const bool professional = league && league->GetJuniorType() == CLeague::KindProfessional;
    if (professional && byMarket)
    {
        const bool entryLevelRules = rules && rules->HasEntryLevelContracts();
        const bool standard =
            CountLinesInLeague(*this, franchise->m_iLeagueId) > 2 || !entryLevelRules || standardOnly;
        entry->m_iKind = standard ? CContract::KindStandard : CContract::KindEntryLevel;
        SetContractTerms(index, true, noExperienceCut);
        entry = GetContractAt(index);

        int length = years != 0 ? years : entry->m_usAskedYears;
        if (entryLevelRules && years == 0)
            length = GetEntryLevelYears(*rules);
        if (years == 0)
            length = std::min<int>(length, franchise->GetMaxContractLength(this, !atLeastOneYear, false));
        if (atLeastOneYear && length == 0)
            length = 1;
        length = std::min(length, int(CContract::kYearSlots));
        for (int slot = 0; slot < length; ++slot)
        {
            entry->SetYearSalary(slot, 0, entry->m_iAskedSalary);
            entry->SetYearSalary(slot, 1, entry->m_iAskedSalary);
        }
        if (rules && rules->m_bMinorOption && GetAge() < rules->m_iMinorOptionMaxAge &&
            (rules->m_bSetting23 || !league->IsPlayerForeigner(this, franchise)))
            entry->m_bMinorOption = true;
    }
    else
    {
        entry->m_iKind = CContract::KindJunior;
        int length = years;
        if (rules && rules->GetMaxAge() < 99)
            length = franchise->GetMaxContractLength(this, !atLeastOneYear, false);
        else if (years == 0)
            length = 1 + static_cast<int>(4 * g_Random.NextReal());
        if (atLeastOneYear && length == 0)
            length = 1;
        length = std::min(length, kMaxJuniorYears);
        const int salary = league && league->GetJuniorType() == 0 ? 3000 : 1000;
        for (int slot = 0; slot < length; ++slot)
        {
            entry->SetYearSalary(slot, 0, salary);
            entry->SetYearSalary(slot, 1, salary);
        }
    }
    entry->m_iStatus = CContract::StatusCurrent;
    // A contract the world writes is signed like any other: whether he leaves
    // free or restricted when it runs out is reckoned now, or every man a
    // computer club drafted or kept would walk away unrestricted in a league
    // of restricted free agents.
    UpdateFreeAgentClass(*entry);
}

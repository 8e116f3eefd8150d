// Contracts the world writes without a negotiation: the league editor's new
// contracts for a whole league, and the computer's direct signings.
#include "core/people/CPlayer.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace PlayerNewContractLocal
{
constexpr uint16_t kNormalPlayerRole = 2;
constexpr int kMaxJuniorYears = 9;

// Season lines of the player (skater or goalie) with a club of the league.
int CountLinesInLeague(const CPlayer& player, int league)
{
    // Takes either kind of line. A line counts by the league its club belongs to now, and lines
    // whose club is not found are ignored.
    const auto inLeague = [league](const auto& line)
    {
        const CTeam* team = DATABASE::GetTeam(line.m_iTeamId);
        return team && team->GetLeagueId() == league;
    };
    return static_cast<int>(
        std::count_if(player.m_lSkaterSeasonLines.begin(), player.m_lSkaterSeasonLines.end(), inLeague) +
        std::count_if(player.m_lGoalieSeasonLines.begin(), player.m_lGoalieSeasonLines.end(), inLeague));
}
} // namespace PlayerNewContractLocal

// Replaces the player's contract at his franchise club, or does nothing when that club is not
// found. A years value of 0 asks for a length to be worked out; the market branch prices the
// contract, the other pays a fixed sum.
void CPlayer::CreateNewContract(bool byMarket, short years, bool standardOnly, bool atLeastOneYear,
                                bool noExperienceCut)
{
    using namespace PlayerNewContractLocal;
    const CTeam* team = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!team)
        return;
    const CLeague* league = team->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (CContract* current = GetContract())
    {
        current->m_iStatus = CContract::StatusEnded;
        current->m_dEndDate = Today();
    }
    CContract* entry = AppendContract();
    // Stays an offer while kind, terms and salaries are filled in, and becomes current at the end.
    entry->m_iStatus = CContract::StatusOffer;
    entry->m_iTerminationLeagueId = -1;
    entry->m_iContractTeamId = m_iFranchiseTeamId;
    entry->m_dDate = Today();
    entry->m_iTeamRole = kNormalPlayerRole;
    m_iTeamRole = kNormalPlayerRole;
    const uint16_t index = static_cast<uint16_t>(entry->m_iNumber);
    const bool professional = league && league->GetJuniorType() < 0;
    const bool entryLevel = rules && rules->HasEntryLevelContracts();
    const auto longest = [&] { return int(team->GetMaxContractLength(this, !atLeastOneYear, false)); };
    int length = years;
    int salary = 0;
    if (professional && byMarket)
    {
        // Up to two season lines in this league still leave him on an entry-level contract, where
        // the league has them and the caller does not insist on a standard one.
        const bool standard = CountLinesInLeague(*this, league->GetId()) > 2 || !entryLevel || standardOnly;
        entry->m_iKind = standard ? CContract::KindStandard : CContract::KindEntryLevel;
        SetContractTerms(index, true, noExperienceCut);
        // Fetched again by number, so nothing below relies on the pointer from before
        // SetContractTerms.
        entry = GetContractAt(index);
        salary = entry->m_iAskedSalary;
        if (length == 0)
        {
            length = entry->m_usAskedYears;
            if (entryLevel)
            {
                length = 3;
                // The list holds pairs of age bound and length, and the last matching pair wins:
                // with bounds 27, 24, 21 in that order, a player of 20 gets the length beside 21.
                // Without a match it stays 3.
                for (int i = 0; i + 1 < rules->m_vEntryLevelLength.size(); i += 2)
                    if (rules->m_vEntryLevelLength.at(i) >= GetAge())
                        length = rules->m_vEntryLevelLength.at(i + 1);
            }
            length = std::min(length, longest());
        }
        if (atLeastOneYear && length == 0)
            length = 1;
        if (rules && rules->m_bMinorOption && GetAge() < rules->m_iMinorOptionMaxAge)
            entry->m_bMinorOption = !league->IsPlayerForeigner(this, team);
    }
    else
    {
        entry->m_iKind = CContract::KindJunior;
        // A league with an age limit below 99 ignores the requested years and uses the longest
        // contract allowed, before the cap of nine.
        if (rules && rules->GetMaxAge() < 99)
            length = longest();
        else if (length == 0)
            length = 1 + static_cast<int>(4 * g_Random.NextReal());
        if (atLeastOneYear && length == 0)
            length = 1;
        length = std::min(length, kMaxJuniorYears);
        salary = league && league->GetJuniorType() == 0 ? 3000 : 1000;
    }
    for (int slot = 0; slot < length; ++slot)
    {
        entry->SetYearSalary(slot, 0, salary);
        entry->SetYearSalary(slot, 1, salary);
    }
    entry->m_iStatus = CContract::StatusCurrent;
}

// Player keys of the club that holds his contract.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"
#include "core/team/CTeam.h"

namespace PlayerContractKeys
{
// --- The club that holds his contract: "-" without one ---
const CTeam* ContractTeam(const CPlayer* p)
{
    // Goes by the club that holds his rights, not the one he plays for, so a player lent out sorts
    // under his own organisation.
    return DATABASE::GetTeam(p->GetFranchiseTeamId());
}

// The sort context is not used in these keys, so the order is the same whoever is looking.
void TeamAbbreviation(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CTeam* team = ContractTeam(p);
    k.m_sText = team ? team->GetAbbreviation() : QStringLiteral("-");
}

void TeamWithLeague(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CTeam* team = ContractTeam(p);
    k.m_sText = team ? team->GetNameWithLeague() : QStringLiteral("-");
}

void TeamName(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CTeam* team = ContractTeam(p);
    k.m_sText = team ? team->GetFullName(-1) : QStringLiteral("-");
}

void TeamLeague(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CTeam* team = ContractTeam(p);
    // Two lookups can come up empty, the club and then its league, and both end in the dash.
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    k.m_sText = league ? league->GetAbbreviation() : QStringLiteral("-");
}
} // namespace PlayerContractKeys

// Both comparators of a pair share one key function. The last argument follows the direction for
// the TeamLeague and TeamName pairs, but stays Asc in both comparators of the TeamAbbr and League
// pairs.
PLAYER_KEY(ComparePlayerContractTeamAbbrAsc, PlayerContractKeys::TeamAbbreviation, Asc, Asc)
PLAYER_KEY(ComparePlayerContractTeamAbbrDesc, PlayerContractKeys::TeamAbbreviation, Desc, Asc)
PLAYER_KEY(ComparePlayerContractTeamLeagueAsc, PlayerContractKeys::TeamWithLeague, Asc, Asc)
PLAYER_KEY(ComparePlayerContractTeamLeagueDesc, PlayerContractKeys::TeamWithLeague, Desc, Desc)
PLAYER_KEY(ComparePlayerContractTeamNameAsc, PlayerContractKeys::TeamName, Asc, Asc)
PLAYER_KEY(ComparePlayerContractTeamNameDesc, PlayerContractKeys::TeamName, Desc, Desc)
PLAYER_KEY(ComparePlayerContractLeagueAsc, PlayerContractKeys::TeamLeague, Asc, Asc)
PLAYER_KEY(ComparePlayerContractLeagueDesc, PlayerContractKeys::TeamLeague, Desc, Asc)

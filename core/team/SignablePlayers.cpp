#include "core/team/SignablePlayers.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace SignablePlayersLocal
{
// What the club's league lets through from the players' leagues, read once for
// a walk: the transfer rules and whether today is within the signing window.
struct LeagueGate
{
    const CTeam* club = nullptr;
    const CLeague* league = nullptr;
    bool window = false;

    bool LetsGo(const CPlayer& p) const
    {
        if (p.GetFranchiseTeamId() < 0)
            return true;
        const CTeam* org = DATABASE::GetTeam(p.GetFranchiseTeamId());
        // A contract with a club that is gone binds him to nobody who could sign him.
        if (!org || !league)
            return false;
        const int from = org->GetLeagueId();
        const int rule = league->GetTransferRule(from);
        // Free movement between the leagues, in or out of the window.
        if (rule == -1 || (window && rule == -2))
            return true;
        // A transfer from another league in the window.
        if (window && rule > 0 && from != league->GetId())
            return true;
        if (org != club && club->HasTransferAgreement(&p))
            return true;
        // A termination clause that frees him for this league between seasons.
        const CContract* current = p.GetContract();
        return current && current->m_iTerminationLeagueId == league->GetId();
    }
};

LeagueGate GateOf(const CTeam& club)
{
    return {&club, DATABASE::GetLeague(club.GetLeagueId()), CPlayer::IsInSigningWindow()};
}
} // namespace SignablePlayersLocal

bool SignablePlayers::MaySomeRuleLetGo(const CTeam& club, const CPlayer& player)
{
    return SignablePlayersLocal::GateOf(club).LetsGo(player);
}

void SignablePlayers::ForEachCandidate(const CTeam& club, const std::function<void(CPlayer*)>& visit)
{
    const SignablePlayersLocal::LeagueGate gate = SignablePlayersLocal::GateOf(club);
    for (CPlayer* p : g_Players)
        if (p && gate.LetsGo(*p))
            visit(p);
}

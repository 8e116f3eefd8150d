// The unattached players of a historical season.
#include "core/sim/HistoricalGame.h"

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QList>
#include <algorithm>

namespace
{
bool Unattached(const CPlayer& p)
{
    // Both ids must be negative: a player without a team whom a franchise still holds does not
    // count as free.
    return !p.m_bRetired && !p.m_bInactive && p.GetTeamId() < 0 && p.GetFranchiseTeamId() < 0;
}

// A new player drawn for the league of `club`, then let go to the pool. His
// career runs until he is 35, so that later seasons retire him in his time.
void AddFreeAgent(int position, const CTeam& club, int season)
{
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    p->GenerateTryoutPlayer(position, club.m_iId, false);
    p->SetTeamId(-1);
    p->SetFranchiseTeamId(-1);
    p->m_bUnrestrictedFreeAgent = true;
    // At age 20 in season 1970 this gives 1985; at 35 or older it gives the season itself, never
    // an earlier year.
    p->m_aCareerYears[4] = static_cast<uint16_t>(season + std::max(0, 35 - int(p->GetAge())));
}
} // namespace

// Tops the pool up to one goalie and two skaters per club of each active, fully managed league.
// CompleteHistoricalRosters calls it after the spares, so the count sees the pool they leave.
int AddHistoricalFreeAgents(int season)
{
    int goalies = 0;
    int skaters = 0;
    for (const CPlayer* p : g_Players)
        if (p && Unattached(*p))
            ++(p->IsSkater() ? skaters : goalies);

    int added = 0;
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || !league->IsFullyManaged())
            continue;
        QList<const CTeam*> clubs;
        for (const CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() == league->m_iId)
                clubs.append(team);
        if (clubs.isEmpty())
            continue;
        const int clubCount = static_cast<int>(clubs.size());
        // With 6 clubs and 4 free goalies, two are added. The index runs on through skaters and
        // later leagues, which spreads the new players over the clubs.
        for (int n = clubCount - goalies; n > 0; --n, ++added)
            AddFreeAgent(CPlayer::PosGoalie, *clubs.at(added % clubCount), season);
        // Free players cover one league only: of 10 goalies, 6 clubs use up 6 and the next league
        // counts 4.
        goalies = std::max(0, goalies - clubCount);
        static constexpr int kSkaterPositions[] = {CPlayer::PosLeftDefence, CPlayer::PosRightDefence,
                                                   CPlayer::PosLeftWing, CPlayer::PosCentre,
                                                   CPlayer::PosRightWing};
        for (int n = 2 * clubCount - skaters, k = 0; n > 0; --n, ++k, ++added)
            AddFreeAgent(kSkaterPositions[k % 5], *clubs.at(added % clubCount), season);
        skaters = std::max(0, skaters - 2 * clubCount);
    }
    return added;
}

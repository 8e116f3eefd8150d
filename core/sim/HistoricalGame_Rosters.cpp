// The rosters a historical season's clubs open with: the season's players,
// and beside them the spares a club keeps for the night one of them is hurt.
#include "core/sim/HistoricalGame.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <array>

namespace
{
// A roster's count of each position, goalies first.
using PositionCounts = std::array<int, CPlayer::kPositions>;

PositionCounts CountPositions(const CTeam& club)
{
    PositionCounts counts{};
    for (int id : club.m_vPlayingIds)
        if (const CPlayer* p = DATABASE::GetPlayer(id);
            p && !p->m_bRetired && !p->m_bInactive && p->GetTeamId() == club.m_iId && p->m_iPosition >= 0 &&
            p->m_iPosition < CPlayer::kPositions)
            ++counts[p->m_iPosition];
    return counts;
}

// The position of the group the club is shortest of: a goalie while it has
// fewer than three, then a defenceman while it has fewer than seven, then a
// forward; within a group the side or spot it has fewest of.
int NeededPosition(const PositionCounts& counts)
{
    if (counts[CPlayer::PosGoalie] < 3)
        return CPlayer::PosGoalie;
    const int defence = counts[CPlayer::PosLeftDefence] + counts[CPlayer::PosRightDefence];
    if (defence < 7)
        return counts[CPlayer::PosLeftDefence] <= counts[CPlayer::PosRightDefence] ? CPlayer::PosLeftDefence
                                                                                   : CPlayer::PosRightDefence;
    int position = CPlayer::PosLeftWing;
    for (int p : {CPlayer::PosCentre, CPlayer::PosRightWing})
        if (counts[p] < counts[position])
            position = p;
    return position;
}

// A new player under contract with the club, rated as the weakest of the
// season's own players of a league of its level are drawn. His career runs
// until he is 35, so that later seasons retire him in his time.
void AddSpare(CTeam& club, int position, int season)
{
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    p->GenerateTryoutPlayer(position, club.m_iId, false);
    p->GenerateByQuality(club.GetLeagueId() == 0 ? 4 : 2, position);
    p->CalcOverallRating(true);
    p->CalcAbilityOrPotential(true, false);
    p->CalcAbilityOrPotential(false, false);
    p->m_aCareerYears[4] = static_cast<uint16_t>(season + std::max(0, 35 - int(p->GetAge())));
    p->CreateNewContract(true, 0, false, false, false);
    p->AssignJerseyNumber(true);
}
} // namespace

int AddHistoricalSpares(int season)
{
    int added = 0;
    for (CTeam* club : g_Teams)
    {
        const CLeague* league = club && club->IsActive() ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (!league || !league->IsActive() || !league->IsFullyManaged() || !rules)
            continue;
        PositionCounts counts = CountPositions(*club);
        int players = 0;
        for (int n : counts)
            players += n;
        // A spare goalie, defenceman and forward beyond the team a game
        // dresses, as far as the roster has room.
        const int dressed = int(rules->m_iPlayersDressed);
        const int roster = rules->GetActiveRosterSize() > 0 ? int(rules->GetActiveRosterSize()) : dressed + 3;
        const int wanted = std::min(roster, dressed + 3);
        for (; players < wanted; ++players, ++added)
        {
            const int position = NeededPosition(counts);
            AddSpare(*club, position, season);
            ++counts[position];
        }
    }
    return added;
}

void CompleteHistoricalRosters(int season)
{
    AddHistoricalSpares(season);
    AddHistoricalFreeAgents(season);
}

/*
 * Times AutoLineup on one club with a full roster. The club, its league and its rules are built
 * once per call, outside the timed loop, and appended to the global record lists, whose returned
 * values become the ids that tie them together.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <benchmark/benchmark.h>

// Every club rebuilds its lines before each of its games; a season of a large
// world does it tens of thousands of times.
namespace
{
CTeam* MakeClubWithFullRoster()
{
    auto* rules = new CRules();
    rules->SetEligibleSkaters(18);
    rules->SetEligibleGoalies(2);
    auto* league = new CLeague();
    league->m_iId = g_Leagues.append(league);
    league->m_iRulesId = static_cast<uint16_t>(g_Rules.append(rules));
    auto* team = new CTeam();
    team->m_iId = g_Teams.append(team);
    team->m_iLeagueId = league->m_iId;
    // 3 goalies, 9 defencemen, 14 forwards, ratings spread.
    const int positions[] = {0, 0, 0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 4, 3};
    int n = 0;
    // n numbers the players from 0 to 25 and spreads their values without a random draw, so the
    // roster is the same in every run.
    for (int position : positions)
    {
        auto* p = new CPlayer();
        p->m_iId = g_Players.append(p);
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, static_cast<uint16_t>(5 + (a * 7 + n * 3) % 15));
        // From 400 to 699: player 8 gets 696, and player 9 wraps round to 433.
        p->m_iOverall = static_cast<uint16_t>(400 + (n * 37) % 300);
        p->m_iFranchiseTeamId = team->m_iId;
        p->SetTeamId(team->m_iId);
        team->m_lPlayers.append(p);
        ++n;
    }
    return team;
}
} // namespace

static void BM_AutoLineup(benchmark::State& state)
{
    CTeam* team = MakeClubWithFullRoster();
    for (auto _ : state)
        benchmark::DoNotOptimize(team->AutoLineup());
}
BENCHMARK(BM_AutoLineup);

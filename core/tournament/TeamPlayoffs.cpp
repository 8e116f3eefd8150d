/*
 * Answers playoff questions about a league pointer that may be null. The round and winner queries
 * go through one helper that yields the main playoffs or null, so a missing league and a league
 * without playoffs get the same answer.
 */
#include "core/team/TeamPlayoffs.h"

#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/tournament/CTournament.h"

namespace TeamPlayoffs
{
namespace
{
const CTournament* PlayoffsOf(const CLeague* league)
{
    return league ? league->GetPlayoffs(false) : nullptr;
}
} // namespace

bool HasPlayoffs(const CLeague* league)
{
    return PlayoffsOf(league) != nullptr;
}

int BestRoundReached(const CLeague* league, int team)
{
    const CTournament* playoffs = PlayoffsOf(league);
    return playoffs ? playoffs->GetBestRoundReached(team) : -1;
}

bool WonPlayoffs(const CLeague* league, int team)
{
    const CTournament* playoffs = PlayoffsOf(league);
    return playoffs && playoffs->GetWinnerId(false) == team;
}

QList<const QVector<CGame>*> PlayoffGames(const CLeague* league)
{
    QList<const QVector<CGame>*> games;
    if (!league)
        return games;
    // Pre-playoff games come first. The pointers lead into the tournaments themselves and must not
    // outlive them.
    for (bool pre : {true, false})
        if (const CTournament* playoffs = league->GetPlayoffs(pre))
            games.append(&playoffs->m_vGames);
    return games;
}
} // namespace TeamPlayoffs

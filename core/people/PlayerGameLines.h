#pragma once

#include "core/people/CGoalieGameEntry.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"

#include <vector>

// A player's line of one game: the first entry with the game's number and,
// for a competition game (competition 0 or more), that competition, else
// that league; null when he has none. The box score, the post-game popups and
// the game's team sums read a played game's figures through these.
namespace PlayerGameLines
{
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, int league, int competition, int gameId)
{
    for (const Entry& e : entries)
    {
        if (e.m_iGameId != gameId)
            continue;
        if (competition >= 0 ? e.m_iCompetitionId == competition : e.m_iLeagueId == league)
            return &e;
    }
    return nullptr;
}

inline const CSkaterGameEntry* FindSkaterLine(const CPlayer& player, int league, int competition, int gameId)
{
    return FindEntry(player.m_lSkaterGameEntries, league, competition, gameId);
}

inline const CGoalieGameEntry* FindGoalieLine(const CPlayer& player, int league, int competition, int gameId)
{
    return FindEntry(player.m_lGoalieGameEntries, league, competition, gameId);
}
} // namespace PlayerGameLines

#pragma once

#include <cstdint>

// What a game entry or a totals block says about where its numbers come from:
// season, team, league (9999 in competition games), game number, stat kind and
// competition (-1 in league games).
class CStatGameKey
{
public:
    uint16_t m_iSeason = 0;
    uint16_t m_iTeamId = 0;
    uint16_t m_iLeagueId = 0;
    uint16_t m_iGameId = 0;
    uint16_t m_iKind = 0;
    int m_iCompetitionId = 0;

    void CopyKey(const CStatGameKey& other) { *this = other; }
};

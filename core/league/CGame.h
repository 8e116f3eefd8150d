#pragma once

#include <QDate>
#include <cstdint>

class CGame
{
public:
    int m_iHomeTeam = -1;
    int m_iAwayTeam = -1;
    QDate m_dDate;

    // --- Read by the player stat lines ---
    // 0 regular league game; 3 and 5 the two competition kinds.
    uint16_t m_iType = 0;
    uint16_t m_iLeagueId = 0;
    int m_iCompetitionId = -1;
    // The game's number within its league or competition.
    int m_iGameNumber = 0;
    // --- end of the stat lines' block ---

    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }
};

#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class CGame
{
public:
    int m_iHomeTeam = -1;
    int m_iAwayTeam = -1;

    QDate m_dDate;

    // --- Read by the text engine's tokens ---
    uint16_t m_iHomeGoals = 0;
    uint16_t m_iAwayGoals = 0;
    int m_iArenaId = -1;
    int m_iAttendance = 0;

    int GetHomeTeamId() const { return m_iHomeTeam; }
    int GetAwayTeamId() const { return m_iAwayTeam; }
    QString GetStageText() const
    {
        if (m_iType == 2)
            return QStringLiteral("Pre-Season");
        if (m_iType == 0)
            return QStringLiteral("Regular-Season");
        return QString();
    }
    // --- end of the text engine's block ---
    // --- Read by the player stat lines ---
    // 0 regular league game, 2 pre-season; 3 and 5 the two competition kinds.
    uint16_t m_iType = 0;
    uint16_t m_iLeagueId = 0;
    int m_iCompetitionId = -1;
    // The game's number within its league or competition.
    int m_iGameNumber = 0;
    // --- end of the stat lines' block ---

    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }

    // --- Read by the staff rules (season lines, the board's monthly message) ---
    // (type, league and competition: see the stat lines' block)
    bool m_bPlayed = false;
    uint16_t m_iLastPeriod = 3; // number of the last period played; 4 or more: overtime
    // --- end of the staff rules' block ---
};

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
    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }

    // --- Read by the staff rules (season lines, the board's monthly message) ---
    uint16_t m_iType = 0; // 0 regular league game, 2 pre-season; 3 and 5 competition games
    uint16_t m_iLeague = 0;
    int m_iCompetition = -1;
    bool m_bPlayed = false;
    uint16_t m_iLastPeriod = 3; // number of the last period played; 4 or more: overtime
    // --- end of the staff rules' block ---
};

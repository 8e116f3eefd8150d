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
    uint16_t m_iGameType = 0; // 0 regular season, 2 pre-season

    int GetHomeTeamId() const { return m_iHomeTeam; }
    int GetAwayTeamId() const { return m_iAwayTeam; }
    QString GetStageText() const
    {
        if (m_iGameType == 2)
            return QStringLiteral("Pre-Season");
        if (m_iGameType == 0)
            return QStringLiteral("Regular-Season");
        return QString();
    }
    // --- end of the text engine's block ---
    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }
};

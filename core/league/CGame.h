#pragma once

#include <QDate>
#include <cstdint>

class CGame
{
public:
    int m_iHomeTeam = -1;
    int m_iAwayTeam = -1;
    QDate m_dDate;

    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }
};

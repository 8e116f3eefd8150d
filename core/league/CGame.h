#pragma once

#include <QDate>

class CGame
{
public:
    int m_iHomeTeam = -1;
    int m_iAwayTeam = -1;
    QDate m_dDate;
};

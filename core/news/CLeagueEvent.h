#pragma once

#include <QDate>

// One dated entry of the league event calendar.
class CLeagueEvent
{
public:
    QDate m_dDate;
    int m_iType = -1;
};

#pragma once

#include "core/sim/CSim.h"

#include <QDate>

// A world clock for one test: a simulation of its own holds the game date that
// ages, contracts and windows are counted from, and the season that date falls
// in (a season starts in the summer); the one in use before comes back when the
// test ends.
class GameDate
{
public:
    explicit GameDate(const QDate& today)
    {
        m_pOld = g_pSim;
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(today);
        m_Sim.World().m_iSeasonYear = today.month() >= 7 ? today.year() : today.year() - 1;
    }
    ~GameDate() { g_pSim = m_pOld; }
    GameDate(const GameDate&) = delete;
    GameDate& operator=(const GameDate&) = delete;

    void SetToday(const QDate& today) { m_Sim.World().SetCurrentDate(today); }
    CWorld& World() { return m_Sim.World(); }

private:
    CSim m_Sim;
    CSim* m_pOld = nullptr;
};

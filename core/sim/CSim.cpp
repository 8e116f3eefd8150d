/*
 * Free functions reach the world and its change signal through g_pSim; without one they return
 * null or drop the report.
 */
#include "core/sim/CSim.h"
#include "core/sim/DayGameWorkers.h"

CSim* g_pSim = nullptr;

CWorld* CurrentWorld()
{
    return g_pSim ? &g_pSim->World() : nullptr;
}

void ReportWorldChange(WorldChange what)
{
    if (g_pSim)
        emit g_pSim->WorldChanged(what);
}

CSim::CSim(QObject* parent) : QObject(parent) {}

CSim::~CSim()
{
    DetachLiveGame();
}

void CSim::ResetWorld()
{
    m_World.Reset();
    // Entries kept from the old world could match the next one's players.
    m_ToldReadyToReturn.clear();
}

void CSim::InitJerseyNumberLists()
{
    m_World.InitJerseyNumberLists();
}

// The rosters a historical season's clubs open with: the season's players,
// and beside them the spares a club keeps for the night one of them is hurt.
#include "core/sim/HistoricalGame.h"

#include "core/sim/RosterSpares.h"

int AddHistoricalSpares(int season)
{
    return RosterSpares::AddSpares(season);
}

void CompleteHistoricalRosters(int season)
{
    AddHistoricalSpares(season);
    AddHistoricalFreeAgents(season);
}

// Least bodies of club operations that the club-planning work completes; the
// rollover calls them. Each keeps the game sound until its real body lands.
#include "core/team/CTeam.h"

// Completed by the club planning work (junior and loan returns): until then lent players stay where they are.
void CTeam::RecallLoanedPlayers() {}

// Completed by the club planning work (roster needs): until then the club keeps the needs it has.
void CTeam::KiBuildRosterNeeds() {}

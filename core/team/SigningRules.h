#pragma once

class CLeague;
class CPlayer;

// The parts of a club's signing check that more than one way of asking it reads.
namespace SigningRules
{
// A free agent whose rights a club of an equal or stronger league holds, where
// that league closes its players to ours (-3), will not come: that league, or
// null when none bars him.
const CLeague* BarringLeague(const CPlayer* player, const CLeague* myLeague);
} // namespace SigningRules

#pragma once

// What of the world the engine changed outside the run of days, for the
// interface to show anew (CSim::WorldChanged).
enum class WorldChange
{
    // The leagues themselves: a second league was folded into the first, its
    // clubs and people let go; the league selection is back at the first.
    Leagues,
};

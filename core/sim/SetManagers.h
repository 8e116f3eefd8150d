#pragma once

// The human managers a quick-start set brings from the game it was saved
// from. A new game from the set starts as one from a shipped set: the player
// sets up his own manager, and the saved game's managers stay at their clubs
// as computer managers, so that every club keeps its man in the chair.
namespace SetManagers
{
// Turns every human manager of the loaded world into a computer one: no
// password, no commissioner mode, no chosen start club, a club run by the
// computer. Returns how many there were.
int HandToComputer();
} // namespace SetManagers

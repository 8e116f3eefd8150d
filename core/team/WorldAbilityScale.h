#pragma once
// Where the world's abilities lie against the points the game's rules read
// them at: a rule written for a regular at 7.3 reads a world whose middle
// player of the strongest managed league stands at 3.5 through this shift.

namespace WorldAbilityScale
{
// How far the world's abilities lie below the rules' scale, never below
// nought; weighed once a season of a world.
double Shift();
} // namespace WorldAbilityScale

/*
 * Declares a function that takes a modifiable player by reference.
 */
#pragma once

class CPlayer;

namespace NewGame
{
void SetStartTeam(CPlayer& player, int team);
}

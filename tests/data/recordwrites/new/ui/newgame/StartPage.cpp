#include "core/people/CPlayer.h"
#include "core/sim/NewGameFinish.h"

void Start(CPlayer* player)
{
    // The world is built before its first day.
    NewGame::SetStartTeam(*player, 2);
}

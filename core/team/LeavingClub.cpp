/*
 * Writes -1 over each shootout slot that holds the player, duplicates too, after CTeam has cleared
 * the other lines.
 */
#include "core/team/LeavingClub.h"

#include "core/team/CTeam.h"

void LeavingClub::LeaveShootoutOrder(CTeam& club, int player)
{
    for (int32_t& slot : club.m_aLines[CTeam::LinesShootout])
        if (slot == player)
            slot = -1;
}

void LeavingClub::LeaveLines(CTeam& club, int player)
{
    club.RemoveFromLines(player);
    LeaveShootoutOrder(club, player);
}

#pragma once

// Where a player stands on his club's roster; the number is stored with him
// (CPlayer::m_iRosterStatus).
enum RosterStatus : int
{
    RosterActive = 0,
    RosterInjuredReserve = 1,
    RosterOnWaivers = 2,
    RosterReserveList = 3,
};

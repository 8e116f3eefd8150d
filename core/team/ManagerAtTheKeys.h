#pragma once

#include <cstdint>

class CPersonnel;
class CTeam;

// Whether the manager at the keys does one area of the club's work himself
// (`area` one of CTeam's Ai... areas): only a human manager of that club does.
// A computer general manager or coach who happens to sit at the keys (a world
// just made, before its human manager joins) leaves the club's lineup, roster
// and moves to the computer like every other club's.
bool ManagerDoesItHimself(const CPersonnel* manager, const CTeam& club, uint16_t area);

// Whether the manager at the keys does one area of his own club's work himself:
// the same question for whichever club he runs.
bool ManagerDoesItHimself(const CPersonnel* manager, uint16_t area);

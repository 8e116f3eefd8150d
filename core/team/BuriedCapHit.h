#pragma once

// What a player's contract counts against the cap of the club that holds it:
// on that club's roster (the contract's fixed cap hit, else the mean of its
// remaining main salaries) and while he plays for one of its farm clubs (only
// what exceeds the minimum salary and the allowance the rules give a buried
// contract).
#include <QtGlobal>

class CPlayer;

namespace BuriedCapHit
{
struct Figures
{
    qint64 roster = 1;
    qint64 minors = 1;
};

// False without a current contract or a club holding it.
bool Of(const CPlayer& player, Figures& out);
} // namespace BuriedCapHit

#pragma once

#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

// The rating formulas of the fights for the puck after a missed or a blocked
// shot: the same struggle, wherever the puck came from.
namespace PuckContestMixes
{
using Mix = CSim::RatingMix;

// Deep in the attacking end: strength against bravery for the puck, speed to it.
inline const Mix kRow8TurnoverFor{{CPlayer::AttrStrength, CPlayer::AttrBravery, CPlayer::AttrBalance},
                                  {1, 0.25, 0.25}};
inline const Mix kRow8TurnoverAgainst{{CPlayer::AttrBravery, CPlayer::AttrStrength, CPlayer::AttrBalance},
                                      {1, 0.25, 0.25}};
inline const Mix kRow8KeepFor{{CPlayer::AttrAcceleration, CPlayer::AttrBravery, -1}, {1, 0.5, 0}};
inline const Mix kRow8KeepAgainst{{CPlayer::AttrAgility, CPlayer::AttrStrength, -1}, {1, 0.5, 0}};

// Rows 6 and 7: the shooting side reads the play, or gets open for it.
inline const Mix kReadSet{{CPlayer::AttrOffensiveRead, CPlayer::AttrPuckhandling, CPlayer::AttrGettingOpen},
                          {1, 0.25, 0.25}};
inline const Mix kOpenSet{{CPlayer::AttrGettingOpen, CPlayer::AttrPuckhandling, -1}, {1, 0.5, 0}};
inline const Mix kRows67KeepAgainst{{CPlayer::AttrChecking, CPlayer::AttrDefensiveRead, -1}, {1, 0.5, 0}};

// x is the skating rating of the leaf: acceleration towards the point, agility in front of the net.
inline Mix Rows67TurnoverFor(int x)
{
    return {{CPlayer::AttrDefensiveRead, x, CPlayer::AttrChecking}, {1, 0.25, 0.25}};
}

inline Mix Rows67TurnoverAgainst(int x)
{
    return {{CPlayer::AttrOffensiveRead, x, CPlayer::AttrPuckhandling}, {1, 0.25, 0.25}};
}

// A race up the ice.
inline Mix RaceMix(double accelerationWeight)
{
    return {{CPlayer::AttrSpeed, CPlayer::AttrAcceleration, -1}, {1, accelerationWeight, 0}};
}

// A leaf of rows 6 and 7: its zone (by the column of the shot where it has two),
// its skating rating, the keep base and formula, and its zone line.
struct MidLeaf
{
    int zoneIfThird, zoneIfFirst;
    int x;
    int keepBase;
    const Mix* keepFor;
    CSim::PairPhrase line;
};
} // namespace PuckContestMixes

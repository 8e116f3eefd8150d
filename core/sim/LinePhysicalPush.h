#pragma once

#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/PhysicalPush.h"

#include <array>

// A man's game ratings pushed by his line's physical play for the step:
// aggression, hitting and fighting, each as far as its push goes.
inline void PushLineRatings(CPlayer* p, const std::array<int, 3>& push)
{
    constexpr int kPushed[3] = {CPlayer::AttrAggression, CPlayer::AttrHitting, CPlayer::AttrFighting};
    for (int i = 0; i < 3; ++i)
        if (push[i] != 0)
            p->m_Game.m_aAttributes[kPushed[i]] =
                static_cast<uint16_t>(PushedRating(p->m_Game.m_aAttributes[kPushed[i]], push[i]));
}

// How far the physical play of the side's forward line out pushes its men
// (aggression, hitting, fighting); nothing for a side with no line out.
inline std::array<int, 3> LinePhysicalPushOf(const CGameInPlay& g, int side)
{
    const int unit = g.forwardLine[side];
    if (unit < 0 || unit >= CGameInPlay::kTacticUnits)
        return {};
    auto setting = [&](int s)
    { return static_cast<int>(g.unitSettings[side][s * CGameInPlay::kTacticUnits + unit]); };
    std::array<int, 3> push = {};
    const int physical = setting(CGameInPlay::SettingPhysical);
    if (physical == 0)
        push = {-2, -1, -2};
    else if (physical == 2)
        push = {1, 2, 0};
    // A line that takes big risks with the puck fights less.
    if (g.puckSide == side)
        if (const int risk = setting(CGameInPlay::SettingRiskTaking); risk >= 3 && risk <= 4)
            --push[2];
    return push;
}

// The push of the line's physical play given to the side's men on the ice;
// apart from the step's common path, where nobody's values move.
void PushLineOnIce(CGameInPlay& g, int side, std::array<int, 3> push);

// The side's men on the ice pushed by their line's physical play for the
// step. Twice every play step, so made in place: most steps the men carry
// the push already, or the line plays it as it comes.
[[gnu::always_inline]] inline void PushLinePhysicalPlayOf(CGameInPlay& g, int side)
{
    const int unit = g.forwardLine[side];
    if (unit < 0 || unit >= CGameInPlay::kTacticUnits)
        return;
    // Men who hold their ratings of the moment carry the push already.
    const bool carried = g.pushCarried[side];
    const std::array<int, 3> push = carried           ? g.heldPush[side]
                                    : g.stepPushKnown ? g.stepPush[side]
                                                      : LinePhysicalPushOf(g, side);
    // The step's action finds the toughest man of the side pushed as far.
    if (g.toughestKnown)
    {
        if (g.fightingPushed[side])
            g.toughestKnown = false;
        g.fightingPushed[side] = true;
        g.fightingPush[side] = push[2];
    }
    // Most lines play the physical game as it comes: nobody's values move.
    if (carried || (push[0] == 0 && push[1] == 0 && push[2] == 0))
        return;
    PushLineOnIce(g, side, push);
}

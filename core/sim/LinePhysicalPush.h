#pragma once

#include "core/people/CPlayer.h"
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

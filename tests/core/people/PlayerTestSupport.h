#pragma once

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "support/GameDate.h"

// A player of the given age (on 15 August 2013, the test game date) and position,
// his position rating set so that his best position is his own.
inline void MakePlayer(CPlayer& p, int position, int age, int aging)
{
    p.m_iPosition = position;
    p.SetPositionValue(position, 0, 20);
    p.SetBirthDate(2013 - age, 1, 10);
    p.SetAttribute(CPlayer::AttrAging, static_cast<uint16_t>(aging));
}

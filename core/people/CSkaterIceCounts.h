#pragma once

#include "core/people/StatSums.h"

#include <cstdint>

// The shot counts while the player was on (or off) the ice: shots, missed and
// blocked shots and goals, each for and against his team.
class CSkaterIceCounts
{
public:
    enum Count
    {
        ShotsFor,
        ShotsAgainst,
        MissedFor,
        MissedAgainst,
        BlockedFor,
        BlockedAgainst,
        GoalsFor,
        GoalsAgainst,
        CountTotal
    };
    uint16_t m_a[CountTotal] = {};

    void Add(const CSkaterIceCounts& d)
    {
        for (int i = 0; i < CountTotal; ++i)
            AddClamped(m_a[i], d.m_a[i]);
    }
    uint16_t operator[](int i) const { return m_a[i]; }
    uint16_t& operator[](int i) { return m_a[i]; }
};

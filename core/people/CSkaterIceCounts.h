#pragma once

#include "core/people/StatSums.h"

#include <array>
#include <cstdint>
#include <cstring>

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

    // Most deltas carry a single count: four counts at a time, and four zeros
    // are passed over whole.
    void Add(const CSkaterIceCounts& d)
    {
        std::array<uint64_t, CountTotal / 4> words;
        std::memcpy(words.data(), d.m_a, sizeof(words));
        for (int w = 0; w < CountTotal / 4; ++w)
            if (words[w] != 0)
                for (int i = 4 * w; i < 4 * w + 4; ++i)
                    AddClamped(m_a[i], d.m_a[i]);
    }
    uint16_t operator[](int i) const { return m_a[i]; }
    uint16_t& operator[](int i) { return m_a[i]; }
};

static_assert(sizeof(CSkaterIceCounts) == 2 * CSkaterIceCounts::CountTotal &&
              CSkaterIceCounts::CountTotal % 4 == 0);

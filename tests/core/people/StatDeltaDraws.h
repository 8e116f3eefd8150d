#pragma once

#include "core/database/CRandom.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Seeded values for the stat delta tests: a delta's field is zero most of the
// time, else small or next to a limit of its type; a total's is never zero.
template <class T> T DrawStatValue(CRandom& random, bool delta)
{
    const double u = random.NextReal();
    if (delta && u < 0.7)
        return 0;
    const int64_t low = std::numeric_limits<T>::min();
    const int64_t high = std::numeric_limits<T>::max();
    if (u < 0.85)
        return static_cast<T>(std::clamp<int64_t>(
            static_cast<int64_t>(random.NextReal() * 20) - (low < 0 ? 10 : 0), low, high));
    return static_cast<T>(random.NextReal() < 0.5 ? high - static_cast<int64_t>(random.NextReal() * 3)
                                                  : low + static_cast<int64_t>(random.NextReal() * 3));
}

// A sum held at the limits of a field of type T.
template <class T> int64_t HeldStatSum(int64_t sum)
{
    return std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

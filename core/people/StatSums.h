#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Stat numbers are added up over games, careers, clubs and whole leagues. Each
// sum is taken in a wide type and held at the limits of the counter, so a long
// career or a damaged line never wraps round into a small or negative number.
template <class T> inline void AddClamped(T& total, int64_t delta)
{
    // Most of a game's deltas are zero: nothing to add, nothing to hold.
    if (delta == 0)
        return;
    const int64_t sum = static_cast<int64_t>(total) + delta;
    total = static_cast<T>(
        std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// One more of a count, as AddClamped(total, 1) adds it, for the counts a
// game credits one at a time.
template <class T> inline void AddOne(T& total)
{
    if (total < std::numeric_limits<T>::max())
        ++total;
}

// A stored number taken into a narrower field of a record: held at the
// field's limits, never wrapped round.
template <class T> inline T ClampedToField(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The most seconds of one kind of ice time that a stored season line or game
// entry may hold: years of play, far beyond any season. A stored time outside
// 0..this is damage, and the entry that holds it is refused.
constexpr int32_t kMaxStoredStatSeconds = 100000000;

inline bool IsStoredStatTime(int32_t seconds)
{
    return seconds >= 0 && seconds <= kMaxStoredStatSeconds;
}

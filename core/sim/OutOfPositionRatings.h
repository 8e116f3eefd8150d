#pragma once

#include "core/league/Rounding.h"

#include <algorithm>
#include <array>
#include <cstdint>

// What a rating comes to for a man in a slot of another position: the rating
// scaled by his rating for that position (out of 20), rounded half up and
// never below 0. The game asks for it for six ratings of most men who stand
// out of position, every step, so the usual cases (a position rating of 0-19,
// a rating below 32) are worked out once into a table.
namespace OutOfPositionRatings
{
constexpr int kPositionRatings = 20;
constexpr int kValues = 32;

[[gnu::noinline]] inline uint16_t ByFormula(int value, int positionRating)
{
    const double factor = positionRating / 20.0;
    return static_cast<uint16_t>(std::max(0, RoundHalfUp(value * factor)));
}

struct Table
{
    std::array<std::array<uint16_t, kValues>, kPositionRatings> values = {};
    Table()
    {
        for (int r = 0; r < kPositionRatings; ++r)
            for (int v = 0; v < kValues; ++v)
                values[r][v] = ByFormula(v, r);
    }
};

inline const Table kTable;

// The same as ByFormula, from the table where it holds the case.
inline uint16_t Scaled(int value, int positionRating)
{
    if (static_cast<unsigned>(positionRating) < kPositionRatings && static_cast<unsigned>(value) < kValues)
        return kTable.values[positionRating][value];
    return ByFormula(value, positionRating);
}
} // namespace OutOfPositionRatings

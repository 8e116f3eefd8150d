#pragma once

#include <array>

// The zone tables a game takes from each club and the match engine reads:
// the even-strength lines, the first unit of each special team and the first
// four-on-four unit (tables 12 and 13 come along too). The other twelve
// tables of a club place its players on a map that no game looks at.
namespace ZoneTablesInPlay
{
inline constexpr std::array<int, 20> kTables = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                12, 13, 14, 15, 18, 19, 22, 23, 28, 29};

constexpr bool IsInPlay(int table)
{
    for (int t : kTables)
        if (t == table)
            return true;
    return false;
}
} // namespace ZoneTablesInPlay

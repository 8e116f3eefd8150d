/*
 * Checks RoundHalfUp on a table of doubles, comparing each result with a listed integer and with
 * floor(x + 0.5) worked out on the spot.
 */
#include "core/league/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct Case
{
    double x;
    int rounded;
};

// Halves go up, below zero too; whole numbers stay; the int range's ends
// are reached exactly.
TEST(Rounding, RoundHalfUpTakesTheNearestIntegerWithHalvesUpward)
{
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.5, 1},
        {1.5, 2},
        {2.5, 3},
        {-0.5, 0},
        {-0.5000000000000001, -1},
        {-1.5, -1},
        {-2.5, -2},
        {-2.6, -3},
        {-3.0, -3},
        {7.0, 7},
        {59.99, 60},
        {-1e-300, 0},
        {2147483646.5, kHighest},
        {2147483646.4, 2147483646},
        {-2147483648.0, kLowest},
        {-2147483647.6, kLowest},
        {-2147483647.5, -2147483647},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RoundHalfUp(c.x), c.rounded) << "x " << c.x;
        // The second check guards the table itself: for -2.5 the sum is -2.0 and floor keeps -2,
        // while -2.6 gives -2.1 and floor takes it down to -3.
        EXPECT_EQ(RoundHalfUp(c.x), static_cast<int>(std::floor(c.x + 0.5))) << "x " << c.x;
    }
}
} // namespace

#include "core/sim/ZoneGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Rows and columns counted the long way, zone by zone along the grid.
int ReferenceDistance(int a, int b)
{
    if (a == b)
        return 0;
    if (a < 1 || a > 24 || b < 1 || b > 24)
        return -1;
    int rowA = 0, rowB = 0;
    for (int z = a; z > 3; z -= 3)
        ++rowA;
    for (int z = b; z > 3; z -= 3)
        ++rowB;
    const int columnA = a - 3 * rowA - 1;
    const int columnB = b - 3 * rowB - 1;
    return std::max(std::abs(rowA - rowB), std::abs(columnA - columnB));
}

TEST(ZoneGrid, TheTablesHoldWhatTheGridSays)
{
    // Every zone of the grid, and the codes off it on either side.
    for (int a = -1; a <= 26; ++a)
    {
        uint32_t neighbours = 0;
        for (int b = -1; b <= 26; ++b)
        {
            ASSERT_EQ(ZoneGrid::Distance(a, b), ReferenceDistance(a, b)) << a << " to " << b;
            if (a != b && ReferenceDistance(a, b) == 1)
                neighbours |= 1u << (b - 1);
        }
        EXPECT_EQ(ZoneGrid::Neighbours(a), neighbours) << a;
    }
}

TEST(ZoneGrid, CornersEdgesAndTheMiddle)
{
    // A corner touches three zones, a zone on the boards five, a middle one eight.
    const std::pair<int, int> counts[] = {{1, 3}, {3, 3}, {22, 3}, {24, 3}, {4, 5}, {2, 5}, {23, 5}, {5, 8}, {20, 8}};
    for (auto [zone, count] : counts)
        EXPECT_EQ(__builtin_popcount(ZoneGrid::Neighbours(zone)), count) << zone;
    EXPECT_EQ(ZoneGrid::Distance(1, 24), 7);
    EXPECT_EQ(ZoneGrid::Distance(3, 4), 2);
    EXPECT_EQ(ZoneGrid::Neighbours(0), 0u);
}
} // namespace

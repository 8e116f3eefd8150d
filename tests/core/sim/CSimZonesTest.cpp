/*
 * Checks the zone arithmetic that moves the puck in a simulated game: distance and adjacency,
 * steps ahead, back, diagonally and sideways, and the tests for a change of column. The expected
 * numbers lay the zones out as eight rows of three, 1 to 3 in the first row and 22 to 24 in the
 * last, with 0 for no zone. Distance, adjacency and column are worked out from the numbers passed
 * in, while the moves and column-change tests use the zone held by the game in play, which each
 * case therefore sets first.
 */
#include "core/sim/GameInPlayFixture.h"

#include <vector>

namespace
{
class CSimZones : public GameInPlayFixture
{
protected:
    // The script is cleared before returning so that one row's draws cannot reach the next.
    int After(int zone, void (CSim::*move)(), std::vector<double> draws = {})
    {
        Play().zone = zone;
        g_Random.ScriptReals(draws);
        (Sim().*move)();
        g_Random.ClearScript();
        return Play().zone;
    }
};

TEST_F(CSimZones, DistanceAndNeighbours)
{
    struct Case
    {
        const char* name;
        int a, b, distance;
        bool adjacent;
    };
    // Distance is the larger of the row gap and the column gap: 1 to 24 is seven rows and two
    // columns, so 7. A 0 paired with 0 gives 0, but a single number off the grid gives -1.
    const Case cases[] = {
        {"opposite corners", 1, 24, 7, false},   {"diagonal step", 2, 4, 1, true},
        {"three rows up", 5, 13, 3, false},      {"same zone", 7, 7, 0, false},
        {"both no zone", 0, 0, 0, false},        {"one no zone", 0, 5, -1, false},
        {"past the end", 25, 24, -1, false},     {"across the rink", 1, 3, 2, false},
        {"straight ahead", 5, 8, 1, true},       {"edge to edge of a row", 22, 24, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSim::ZoneDistance(c.a, c.b), c.distance);
        EXPECT_EQ(CSim::ZoneDistance(c.b, c.a), c.distance);
        EXPECT_EQ(CSim::IsAdjacentZone(c.a, c.b), c.adjacent);
    }
}

TEST_F(CSimZones, NeighbourCounts)
{
    auto neighbours = [](int z)
    {
        std::vector<int> list;
        for (int j = 1; j <= 24; ++j)
            if (CSim::IsAdjacentZone(z, j))
                list.push_back(j);
        return list;
    };
    EXPECT_EQ(neighbours(5), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(neighbours(1), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(neighbours(24), (std::vector<int>{20, 21, 23}));
    EXPECT_TRUE(neighbours(0).empty());
}

TEST_F(CSimZones, Moves)
{
    struct Case
    {
        const char* name;
        int from;
        void (CSim::*move)();
        std::vector<double> draws;
        int to;
    };
    // Ahead adds 3, back takes 3, and mirroring is 25 minus the zone. A diagonal from a side
    // column can only go to the middle, so only the middle column needs a draw: 0.5 still picks
    // the lower column (2 + 2 = 4), 0.51 the higher (20 + 4 = 24).
    const Case cases[] = {
        {"mirror", 20, &CSim::MirrorZone, {}, 5},
        {"mirror keeps no zone", 0, &CSim::MirrorZone, {}, 0},
        {"forward", 5, &CSim::MoveZoneForward, {}, 8},
        {"forward from the end boards", 22, &CSim::MoveZoneForward, {}, 22},
        {"forward from 24", 24, &CSim::MoveZoneForward, {}, 24},
        {"back", 8, &CSim::MoveZoneBack, {}, 5},
        {"back from own boards", 3, &CSim::MoveZoneBack, {}, 3},
        {"forward diagonal from a side", 1, &CSim::MoveZoneForwardDiagonal, {}, 5},
        {"forward diagonal from the other side", 21, &CSim::MoveZoneForwardDiagonal, {}, 23},
        {"forward diagonal from the middle, low draw", 2, &CSim::MoveZoneForwardDiagonal, {0.5}, 4},
        {"forward diagonal from the middle, high draw", 20, &CSim::MoveZoneForwardDiagonal, {0.51}, 24},
        {"forward diagonal from the last row", 23, &CSim::MoveZoneForwardDiagonal, {}, 23},
        {"back diagonal from a side", 24, &CSim::MoveZoneBackDiagonal, {}, 20},
        {"back diagonal from the middle, low draw", 23, &CSim::MoveZoneBackDiagonal, {0.2}, 19},
        {"back diagonal from the middle, high draw", 8, &CSim::MoveZoneBackDiagonal, {0.9}, 6},
        {"back diagonal from own boards goes ahead", 2, &CSim::MoveZoneBackDiagonal, {}, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(After(c.from, c.move, c.draws), c.to);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
    Play().zone = 13;
    Sim().MirrorZone();
    Sim().MirrorZone();
    EXPECT_EQ(Play().zone, 13);
}

TEST_F(CSimZones, Sideways)
{
    struct Case
    {
        int from, side, to;
    };
    // The side matters only from the middle column, where 0 leads down (2 to 1) and 1 up (23 to
    // 24); the outer columns lead to the middle either way.
    const Case cases[] = {{1, 0, 2}, {2, 0, 1}, {3, 0, 2}, {3, 1, 2}, {1, 1, 2}, {23, 1, 24}, {22, 0, 23}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " side " << c.side);
        Play().zone = c.from;
        Sim().MoveZoneSideways(static_cast<uint8_t>(c.side));
        EXPECT_EQ(Play().zone, c.to);
    }
}

TEST_F(CSimZones, ColumnConditions)
{
    struct Case
    {
        const char* name;
        int before, after;
        bool third, first, middle;
    };
    const Case cases[] = {
        {"centre ice to the first column", 11, 10, false, true, false},
        {"centre ice to the first column, a row up", 11, 13, false, true, false},
        {"centre ice to the third column", 11, 12, true, false, false},
        {"centre ice to 15", 11, 15, true, false, false},
        {"stays in the middle", 11, 14, false, false, false},
        {"side to middle", 4, 8, false, false, true},
        {"same side column", 1, 19, false, false, false},
        {"no zone counts as the middle", 0, 3, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().zoneBeforeStep = c.before;
        Play().zone = c.after;
        EXPECT_EQ(Sim().PuckMovedToThirdColumn(), c.third);
        EXPECT_EQ(Sim().PuckMovedToFirstColumn(), c.first);
        EXPECT_EQ(Sim().PuckMovedToMiddleColumn(), c.middle);
    }
    // Off the grid, 25 counts as the middle column, where a plain (25 - 1) % 3 would give 0.
    EXPECT_EQ(CSim::GetZoneColumn(25), 1);
    EXPECT_EQ(CSim::GetZoneColumn(22), 0);
    EXPECT_EQ(CSim::GetZoneColumn(24), 2);
}
} // namespace

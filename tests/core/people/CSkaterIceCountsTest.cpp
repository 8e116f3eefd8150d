#include "core/people/CSkaterIceCounts.h"
#include "core/database/CRandom.h"
#include "tests/core/people/StatDeltaDraws.h"

#include <gtest/gtest.h>

#include <cstdint>

// The on-ice counts of a delta are added count by count, each held at the
// limit of its field, however many of the others are zero.
namespace
{
TEST(CSkaterIceCounts, EveryCountOfADeltaIsAddedAndHeldAtItsLimit)
{
    CRandom random;
    random.InitGenrand(7);
    for (int round = 0; round < 4000; ++round)
    {
        CSkaterIceCounts total, delta;
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
        {
            total[c] = DrawStatValue<uint16_t>(random, false);
            delta[c] = DrawStatValue<uint16_t>(random, true);
        }
        CSkaterIceCounts sum = total;
        sum.Add(delta);
        for (int c = 0; c < CSkaterIceCounts::CountTotal; ++c)
            ASSERT_EQ(int64_t(sum[c]), HeldStatSum<uint16_t>(int64_t(total[c]) + delta[c]))
                << "round " << round << ", count " << c;
    }
}
} // namespace

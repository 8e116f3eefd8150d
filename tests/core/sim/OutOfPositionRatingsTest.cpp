#include "core/sim/OutOfPositionRatings.h"

#include <gtest/gtest.h>

namespace
{
TEST(OutOfPositionRatings, TheTableGivesWhatTheFormulaGives)
{
    // Every rating a man can hold, and past the table's reach, at every
    // position rating the game scales by (and a few it does not).
    for (int positionRating = -3; positionRating < 20; ++positionRating)
        for (int value = 0; value < 50; ++value)
            ASSERT_EQ(OutOfPositionRatings::Scaled(value, positionRating),
                      OutOfPositionRatings::ByFormula(value, positionRating))
                << "value " << value << " at position rating " << positionRating;
}

TEST(OutOfPositionRatings, HalvesRoundUpAndNothingGoesBelowNothing)
{
    struct Case
    {
        int value;
        int positionRating;
        int expected;
    };
    const Case cases[] = {
        {15, 10, 8},  // 7.5 rounds up
        {13, 3, 2},   // 1.95
        {20, 19, 19}, // 19.0
        {7, 0, 0},
        {1, 9, 0},    // 0.45
        {12, -2, 0},  // a negative scale gives nothing, not less
        {40, 15, 30}, // past the table
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(OutOfPositionRatings::Scaled(c.value, c.positionRating), c.expected)
            << c.value << " at " << c.positionRating;
        EXPECT_EQ(OutOfPositionRatings::ByFormula(c.value, c.positionRating), c.expected)
            << c.value << " at " << c.positionRating;
    }
}
} // namespace

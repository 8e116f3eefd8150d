/*
 * Drives SimPagePace with a clock the tests set by hand, so no real time passes. Each case replays
 * timed requests through one pace object, and every expected answer depends on what the earlier
 * steps showed or left owing. A skipped step's requests must be carried to a later frame, and a
 * restart must drop them.
 */
#include "app/SimPagePace.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One progress step of a run: when it comes (milliseconds), what it asks the
// page for, and what the page does then.
struct Ask
{
    // Read as the clock's absolute value, not as a gap since the previous step.
    qint64 at;
    bool standings;
    bool start;
    SimPagePace::Step expected;
};

struct PaceCase
{
    const char* name;
    std::vector<Ask> steps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure output.
void PrintTo(const PaceCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr SimPagePace::Step kSkip{false, false, false};
constexpr SimPagePace::Step kFrame{true, false, false};
constexpr SimPagePace::Step kTables{true, true, false};
constexpr SimPagePace::Step kTablesAndStart{true, true, true};

class SimPagePaceCases : public ::testing::TestWithParam<PaceCase>
{
};

TEST_P(SimPagePaceCases, RefreshesAtMostAFrameAndTheTablesAtMostFiveTimesASecond)
{
    qint64 now = 0;
    // The clock captures now by reference, so assigning now before Take sets the time Take sees.
    SimPagePace pace([&now] { return now; });
    int i = 0;
    for (const Ask& ask : GetParam().steps)
    {
        now = ask.at;
        EXPECT_EQ(pace.Take(ask.standings, ask.start), ask.expected) << "step " << i;
        ++i;
    }
}

// A frame is refused 32 ms after the last one and given at 33. Tables shown at 0 are still held
// back at 190, though that step gets a frame, and come at 230.
INSTANTIATE_TEST_SUITE_P(
    SimPagePace, SimPagePaceCases,
    ::testing::Values(PaceCase{"TheFirstStepIsShownAtOnce", {{1000, true, true, kTablesAndStart}}},
                      PaceCase{"StepsWithinAFrameArePassedOver",
                               {{0, false, false, kFrame},
                                {10, false, false, kSkip},
                                {32, false, false, kSkip},
                                {33, false, false, kFrame},
                                {40, false, false, kSkip},
                                {70, false, false, kFrame}}},
                      PaceCase{"TablesAskedForByAPassedStepComeWithTheNextFrame",
                               {{0, false, false, kFrame},
                                {5, true, false, kSkip},
                                {9, false, true, kSkip},
                                {300, false, false, kTablesAndStart},
                                {400, false, false, kFrame}}},
                      PaceCase{"TheTablesWaitForTheirOwnInterval",
                               {{0, true, false, kTables},
                                {50, true, false, kFrame},
                                {120, false, false, kFrame},
                                {190, false, false, kFrame},
                                {230, false, false, kTables},
                                {240, false, false, kSkip},
                                {280, false, false, kFrame}}},
                      // A day's work that takes longer than a frame between its steps shows
                      // every one of them, tables and all.
                      PaceCase{"ASlowRunShowsEveryStep",
                               {{0, true, false, kTables},
                                {250, true, true, kTablesAndStart},
                                {500, true, false, kTables}}},
                      PaceCase{"AClockThatWentBackCountsAsTimePassed",
                               {{1000, false, false, kFrame}, {10, true, false, kTables}}}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

TEST(SimPagePace, ANewPageShowsItsFirstStepAtOnceAndForgetsWhatTheOldOneWasOwed)
{
    qint64 now = 0;
    SimPagePace pace([&now] { return now; });
    ASSERT_TRUE(pace.Take(false, false).due);
    now = 10;
    // The step at 10 ms is too soon, so its tables and start stay owed. Without the restart, the
    // next call at the same 10 ms would be skipped too; with it, a frame comes at once, without
    // tables or start.
    EXPECT_FALSE(pace.Take(true, true).due);
    pace.Restart();
    EXPECT_EQ(pace.Take(false, false), kFrame);
}
} // namespace

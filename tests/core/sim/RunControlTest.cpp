/*
 * Checks the rules that control a simulation run: stopping and restarting it, its target day, and
 * the one-time expansion offer. A stop is kept as a status on the manager's CPersonnel record, and
 * the next start clears it unless he has been dismissed. The target and the offer live in CWorld.
 * Each table row gets a fresh object, so no row depends on another.
 */
#include "core/sim/RunControl.h"
#include "core/people/CPersonnel.h"
#include "core/world/CWorld.h"

#include <gtest/gtest.h>

namespace run_control_test
{
// The manager's stop and a new run's start, from each standing he may have.
TEST(RunControl, TheStopHoldsUntilTheNextRunAndNeverHidesADismissal)
{
    struct Case
    {
        const char* name;
        uint16_t before;
        uint16_t afterStop;
        uint16_t afterStart; // a run started after the stop
    };
    // A dismissal outranks a stop: Stop leaves that status alone, StopAsked then answers false,
    // and Start does not lift it.
    const Case cases[] = {
        {"at work", 0, CPersonnel::kStopRequested, 0},
        {"stop asked twice", CPersonnel::kStopRequested, CPersonnel::kStopRequested, 0},
        {"dismissed", CPersonnel::kManagerDismissed, CPersonnel::kManagerDismissed,
         CPersonnel::kManagerDismissed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPersonnel manager;
        manager.SetManagerStatus(c.before);
        RunControl::Stop(&manager);
        EXPECT_EQ(manager.GetManagerStatus(), c.afterStop);
        EXPECT_EQ(RunControl::StopAsked(manager), c.afterStop == CPersonnel::kStopRequested);
        RunControl::Start(manager);
        EXPECT_EQ(manager.GetManagerStatus(), c.afterStart);
        EXPECT_FALSE(RunControl::StopAsked(manager));
    }
    RunControl::Stop(nullptr); // no manager, nothing to stop
}

TEST(RunControl, TheTargetIsTheDayARunToADatePlaysTo)
{
    CWorld world;
    RunControl::SetTarget(world, QDate(2014, 11, 2));
    EXPECT_EQ(world.m_dSimTarget, QDate(2014, 11, 2));
}

// The expansion is offered once, on its day, in a world of today's leagues.
TEST(RunControl, TheExpansionIsOfferedOnceOnItsDay)
{
    struct Case
    {
        const char* name;
        int worldKind;
        bool offer;
        QDate today;
        bool offered;
    };
    // The day must match exactly: 2015/6/30 is too early, and 2016/7/1 shows that a missed offer
    // does not come back. The last two rows fall on the right day but fail on the flag or the
    // world kind.
    const Case cases[] = {
        {"on the day", 0, true, QDate(2015, 7, 1), true},
        {"the day before", 0, true, QDate(2015, 6, 30), false},
        {"a year later", 0, true, QDate(2016, 7, 1), false},
        {"offer made", 0, false, QDate(2015, 7, 1), false},
        {"a historical world", 1, true, QDate(2015, 7, 1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWorld world;
        world.m_iWorldKind = c.worldKind;
        world.m_bExpandIn2015 = c.offer;
        world.m_dToday = c.today;
        EXPECT_EQ(RunControl::ExpansionOffered(world), c.offered);
        RunControl::ExpansionOfferMade(world);
        // Holds for the rows that had no offer too: marking it as made must not switch one on.
        EXPECT_FALSE(RunControl::ExpansionOffered(world));
    }
}
} // namespace run_control_test

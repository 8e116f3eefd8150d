#include "core/league/CLeague.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// The league's average attendance is the whole-number mean of the crowds of
// the games played; games still to come do not count, and before the first
// game the last figure stays.
TEST(CLeagueAttendance, MeanOfThePlayedGames)
{
    TestWorld world;
    CLeague* league = world.AddLeague();
    league->m_iAverageAttendance = 4321; // last season's
    const struct
    {
        int attendance;
        bool played;
    } games[] = {{10000, true}, {7001, true}, {3000, false}, {12000, true}};
    league->UpdateAverageAttendance();
    EXPECT_EQ(league->m_iAverageAttendance, 4321) << "no game yet";
    for (const auto& g : games)
    {
        CGame game;
        game.m_iAttendance = g.attendance;
        game.m_bPlayed = g.played;
        league->m_vSchedule.append(game);
    }
    league->UpdateAverageAttendance();
    EXPECT_EQ(league->m_iAverageAttendance, (10000 + 7001 + 12000) / 3);
}

#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(CLeagueQueries, CountTeams)
{
    TestWorld world;
    CLeague* league = world.AddLeague();
    CLeague* other = world.AddLeague();
    struct Club
    {
        int conference, division;
        bool active;
    } const clubs[] = {{0, 0, true}, {0, 1, true}, {1, 4, true}, {1, 4, false}};
    for (const Club& c : clubs)
    {
        CTeam* team = world.AddTeam(league);
        team->m_iConferenceId = c.conference;
        team->m_iDivisionId = c.division;
        team->m_bActive = c.active;
    }
    world.AddTeam(other);
    EXPECT_EQ(league->CountTeams(-1, -1), 3);
    EXPECT_EQ(league->CountTeams(0, -1), 2);
    EXPECT_EQ(league->CountTeams(-1, 4), 1);
    EXPECT_EQ(league->CountTeams(0, 4), 0);
    EXPECT_EQ(other->CountTeams(-1, -1), 1);
}

// The good level of the position's area; blended with the physical and mental
// good levels, their mean cut to a whole number.
TEST(CLeagueQueries, GoodLevelForPosition)
{
    CLeague league;
    const auto set = [&](CLeague::Area area, int value) {
        league.m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelGood)] =
            static_cast<uint16_t>(value);
    };
    set(CLeague::AreaGoalie, 700);
    set(CLeague::AreaDefence, 600);
    set(CLeague::AreaOffence, 650);
    set(CLeague::AreaPhysical, 500);
    set(CLeague::AreaMental, 401);
    league.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelAverage)] = 999;
    struct Case
    {
        int position;
        bool blend;
        int level;
    } const cases[] = {{0, false, 700}, {1, false, 600}, {2, false, 600}, {3, false, 650}, {4, false, 650},
                       {5, false, 650}, {0, true, 533},  {2, true, 500},  {4, true, 517}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "position " << c.position << (c.blend ? ", blended" : ""));
        EXPECT_EQ(league.GetGoodLevelForPosition(static_cast<uint16_t>(c.position), c.blend), c.level);
    }
}

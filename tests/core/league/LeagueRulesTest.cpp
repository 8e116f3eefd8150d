/*
 * Saves typed averages through LeagueRules::Apply and reads them back from both the rules and the
 * league. Values outside a range are pulled to its nearest end, and a league without rules is
 * refused.
 */
#include "core/league/LeagueRules.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace league_rules_test
{
// The averages saved land in the rules and in the league, each within the
// range the engine can play.
TEST(LeagueRules, TheAveragesAreSavedWithinTheirRanges)
{
    struct Case
    {
        const char* name;
        // Goals, assists per goal and penalties, in that order. In the last case 22.0, 2.5 and
        // 140.0 are cut to 15.0, 2.0 and 100.0.
        LeagueRules::EngineAverages typed;
        LeagueRules::EngineAverages saved;
    };
    const Case cases[] = {
        {"inside", {6.2, 1.7, 9.5}, {6.2, 1.7, 9.5}},
        {"at the floor", {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
        {"below", {0.4, -1.0, -3.0}, {1.0, 0.0, 0.0}},
        {"above", {22.0, 2.5, 140.0}, {15.0, 2.0, 100.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new world for every case, so that values saved by the one before cannot satisfy the
        // checks.
        TestWorld world;
        CLeague* league = world.AddLeague();
        CRules* rules = world.AddRules(league);
        ASSERT_TRUE(LeagueRules::Apply(*league, c.typed));
        EXPECT_DOUBLE_EQ(rules->GetGoalsPerGame(), c.saved.goalsPerGame);
        EXPECT_DOUBLE_EQ(rules->GetAssistsPerGoal(), c.saved.assistsPerGoal);
        EXPECT_DOUBLE_EQ(rules->GetPenaltiesPerGame(), c.saved.penaltiesPerGame);
        EXPECT_NEAR(league->GetGoalsPerGame(), c.saved.goalsPerGame, 1e-9);
        EXPECT_DOUBLE_EQ(league->GetAssistsPerGoal(), c.saved.assistsPerGoal);
    }
}

TEST(LeagueRules, ALeagueWithoutRulesKeepsItsAverages)
{
    TestWorld world;
    CLeague* league = world.AddLeague();
    league->m_iRulesId = 60000; // no rules of that index
    league->SetAssistsPerGoal(1.5);
    EXPECT_FALSE(LeagueRules::Apply(*league, {6.0, 1.0, 8.0}));
    // The refused call typed 1.0, so an unchanged 1.5 shows that it returned before touching the
    // league.
    EXPECT_DOUBLE_EQ(league->GetAssistsPerGoal(), 1.5);
}
} // namespace league_rules_test

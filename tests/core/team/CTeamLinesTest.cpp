/*
 * Checks how putting a player in one line unit changes the rest of a club's lineup. Each table
 * case fills a new team, runs one action and compares every unit with the expected lineup, so an
 * unwanted side effect fails as surely as a missing one. The second test covers the readers, the
 * slot counts and the membership search.
 */
#include "core/team/CTeam.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using U = CTeam::LineUnit;

// One place in the lineup and who holds it; a player of -1 stands for an empty slot.
struct Slot
{
    U unit;
    int slot;
    int player;
};

// A drop on the lineup screen: the lineup before, the action, and every slot
// that differs afterwards (all others must stay as they were).
struct Case
{
    const char* name;
    // Only the filled slots are listed. The same player may appear in several units, or twice in
    // one, since these entries are written straight into the lineup without the setters' rules.
    std::vector<Slot> before;
    std::function<void(CTeam&)> act;
    // Relative to the lineup before the action. An empty list demands that nothing moved.
    std::vector<Slot> changed;
};

// Two rules meet in these cases. Inside the unit, the old occupant takes over every slot the
// player held: with 10 in slots 0 and 5 and 40 in slot 9, putting 10 in slot 9 leaves 40 in both 0
// and 5. Across units, a forward leaves the pairs and the goal, a special-teams player or shooter
// leaves just the goal, and a goalie leaves every skating unit. Order matters for the shootout: a
// shooter put in goal keeps his turn, but a goalie made a shooter loses the goal.
const Case kCases[] = {
    {"moving within a unit swaps with the old occupant",
     {{U::LinesForwards, 0, 10}, {U::LinesForwards, 4, 20}},
     [](CTeam& t) { t.SetOffenceLineSlot(10, 4); },
     {{U::LinesForwards, 0, 20}, {U::LinesForwards, 4, 10}}},
    {"a newcomer on a taken slot sends the occupant out of the unit",
     {{U::LinesForwards, 4, 20}},
     [](CTeam& t) { t.SetOffenceLineSlot(10, 4); },
     {{U::LinesForwards, 4, 10}}},
    {"moving to an empty slot leaves the old one empty",
     {{U::LinesDefence, 0, 30}},
     [](CTeam& t) { t.SetDefenceLineSlot(30, 5); },
     {{U::LinesDefence, 0, -1}, {U::LinesDefence, 5, 30}}},
    {"the same slot again changes only the other units",
     {{U::LinesForwards, 0, 10}, {U::LinesDefence, 1, 10}, {U::LinesGoalies, 0, 10}},
     [](CTeam& t) { t.SetOffenceLineSlot(10, 0); },
     {{U::LinesDefence, 1, -1}, {U::LinesGoalies, 0, -1}}},
    {"a forward leaves the pairs but keeps his special teams",
     {{U::LinesDefence, 3, 10}, {U::LinesPowerPlay54, 0, 10}, {U::LinesPenaltyKill45, 1, 10}},
     [](CTeam& t) { t.SetOffenceLineSlot(10, 2); },
     {{U::LinesDefence, 3, -1}, {U::LinesForwards, 2, 10}}},
    {"a defenceman leaves the forward lines",
     {{U::LinesForwards, 7, 30}, {U::LinesFourOnFour, 2, 30}},
     [](CTeam& t) { t.SetDefenceLineSlot(30, 0); },
     {{U::LinesForwards, 7, -1}, {U::LinesDefence, 0, 30}}},
    {"a player twice in a unit leaves both places to the old occupant",
     {{U::LinesPowerPlay54, 0, 10}, {U::LinesPowerPlay54, 5, 10}, {U::LinesPowerPlay54, 9, 40}},
     [](CTeam& t) { t.SetPowerPlayOnePlayer(10, 9); },
     {{U::LinesPowerPlay54, 0, 40}, {U::LinesPowerPlay54, 5, 40}, {U::LinesPowerPlay54, 9, 10}}},
    {"the power play 5 on 3 takes him out of the goal only",
     {{U::LinesGoalies, 1, 10}, {U::LinesForwards, 0, 10}},
     [](CTeam& t) { t.SetPowerPlayTwoPlayer(10, 3); },
     {{U::LinesGoalies, 1, -1}, {U::LinesPowerPlay53, 3, 10}}},
    {"the penalty kill 4 on 5 takes him out of the goal only",
     {{U::LinesGoalies, 0, 10}, {U::LinesDefence, 0, 10}},
     [](CTeam& t) { t.SetPenaltyKillOnePlayer(10, 11); },
     {{U::LinesGoalies, 0, -1}, {U::LinesPenaltyKill45, 11, 10}}},
    {"the penalty kill 3 on 5 takes him out of the goal only",
     {{U::LinesGoalies, 0, 10}, {U::LinesPenaltyKill45, 0, 10}},
     [](CTeam& t) { t.SetPenaltyKillTwoPlayer(10, 5); },
     {{U::LinesGoalies, 0, -1}, {U::LinesPenaltyKill35, 5, 10}}},
    {"the four on four takes him out of the goal only",
     {{U::LinesGoalies, 0, 10}},
     [](CTeam& t) { t.SetFourOnFourPlayer(10, 7); },
     {{U::LinesGoalies, 0, -1}, {U::LinesFourOnFour, 7, 10}}},
    {"the extra attackers take him out of the goal only",
     {{U::LinesGoalies, 0, 10}, {U::LinesShootout, 0, 10}},
     [](CTeam& t) { t.SetExtraAttackerPlayer(10, 1); },
     {{U::LinesGoalies, 0, -1}, {U::LinesExtraAttackers, 1, 10}}},
    {"a shooter leaves the goal",
     {{U::LinesGoalies, 1, 50}},
     [](CTeam& t) { t.SetShootoutPlayer(50, 4); },
     {{U::LinesGoalies, 1, -1}, {U::LinesShootout, 4, 50}}},
    {"a goalie leaves every skating unit but keeps his shootout turn",
     {{U::LinesForwards, 11, 50},
      {U::LinesDefence, 7, 50},
      {U::LinesPowerPlay54, 4, 50},
      {U::LinesPowerPlay53, 4, 50},
      {U::LinesPenaltyKill45, 3, 50},
      {U::LinesPenaltyKill35, 2, 50},
      {U::LinesFourOnFour, 3, 50},
      {U::LinesExtraAttackers, 0, 50},
      {U::LinesShootout, 2, 50},
      {U::LinesGoalies, 0, 60}},
     [](CTeam& t) { t.SetGoaliePlayer(50, 0); },
     {{U::LinesForwards, 11, -1},
      {U::LinesDefence, 7, -1},
      {U::LinesPowerPlay54, 4, -1},
      {U::LinesPowerPlay53, 4, -1},
      {U::LinesPenaltyKill45, 3, -1},
      {U::LinesPenaltyKill35, 2, -1},
      {U::LinesFourOnFour, 3, -1},
      {U::LinesExtraAttackers, 0, -1},
      {U::LinesGoalies, 0, 50}}},
    {"emptying a slot touches nothing else",
     {{U::LinesForwards, 1, 10}, {U::LinesForwards, 2, 10}, {U::LinesGoalies, 0, 10}},
     [](CTeam& t) { t.ClearLineSlot(U::LinesForwards, 1); },
     {{U::LinesForwards, 1, -1}}},
    {"a slot outside the unit or a negative id changes nothing",
     {{U::LinesForwards, 0, 10}, {U::LinesGoalies, 0, 10}},
     [](CTeam& t)
     {
         // The forwards' slots end at 11. Player 10 also stands in goal, so this would show up if
         // the setter cleared the other units before refusing the slot.
         t.SetOffenceLineSlot(10, 12);
         // A negative id is refused rather than treated as a way to empty the slot; ClearLineSlot
         // does that job.
         t.SetGoaliePlayer(-1, 0);
         t.ClearLineSlot(U::LinesGoalies, 2);
     },
     {}},
};

TEST(CTeamLines, SettersSwapInsideAUnitAndClearTheUnitsThatExcludeThePlayer)
{
    for (const Case& c : kCases)
    {
        // A new team for each case, so no lineup carries over from the one before.
        CTeam team;
        for (const Slot& s : c.before)
            team.m_aLines[s.unit][s.slot] = s.player;
        // Taken after the starting lineup is filled and before the action, so slots that no case
        // entry mentions are expected to keep their old player.
        auto expected = team.m_aLines;
        for (const Slot& s : c.changed)
            expected[s.unit][s.slot] = s.player;
        c.act(team);
        // Compares whole units, including those the case never names; the unit number in the
        // message tells which one went wrong.
        for (int unit = 0; unit < CTeam::LineUnitCount; ++unit)
            EXPECT_EQ(team.m_aLines[unit], expected[unit]) << c.name << ", unit " << unit;
    }
}

TEST(CTeamLines, ReadersGiveAnEmptySlotOutsideTheUnit)
{
    CTeam team;
    // Slot 4 is the last of the five shootout slots, so the next index is already outside the
    // unit.
    team.SetShootoutPlayer(8, 4);
    EXPECT_EQ(team.GetShootoutPlayer(4), 8);
    // Reading past the end gives the same -1 as an empty slot, so a caller cannot tell the two
    // apart by this value alone.
    EXPECT_EQ(team.GetShootoutPlayer(5), -1);
    EXPECT_EQ(team.GetShootoutSlotCount(), 5);
    EXPECT_EQ(team.GetPenaltyKillOneSlotCount(), 12);
    EXPECT_TRUE(team.IsInLineUnit(U::LinesShootout, 8));
    // The two extra numbers limit the search to part of the unit: the player in slot 4 is found
    // with 3 and 4, but not with 0 and 3.
    EXPECT_TRUE(team.IsInLineUnit(U::LinesShootout, 8, 3, 4));
    EXPECT_FALSE(team.IsInLineUnit(U::LinesShootout, 8, 0, 3));
}
} // namespace

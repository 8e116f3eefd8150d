/*
 * Checks what happens to the lineup of a running game when men are dropped on slots, slots are
 * cleared, or units are left short. Each row of a table names a case and carries a function that
 * arranges slots, calls the simulation's Place methods and looks at the slots afterwards; one
 * parameterised test runs each row on a fresh fixture. The plain tests that follow clear slots or
 * edit units and shares by hand, mostly to ask HasOpenLineupSpots whether a side still lacks a
 * man. Slots are numbered flat, three to a forward line and two to a defence pair.
 */
#include "core/sim/GameInPlayFixture.h"
#include "tests/core/sim/GameSides.h"

#include <functional>
#include <ostream>

namespace
{
using G = CGameInPlay;

// Both clubs' full rosters in their game; every ice-time share of both sides
// is zero unless a case gives one, so only what a case fills is checked.
class CSimInGameLineupSpots : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        // Cleared after the game has started, so that shares left by the start cannot make a unit
        // count as needed.
        Play().icetimeTargets[kHome] = {};
        Play().icetimeTargets[kAway] = {};
    }

public:
    // Hands back the game's own list, so a write through it changes the lineup the simulation
    // reads. Cases that compare with the earlier state take a copy by value first.
    QVector<CPlayer*>& Unit(int side, int list) { return Play().lines[side][list]; }
    // A reference to the pointer itself: tests empty the net by assigning null.
    CPlayer*& Net(int side) { return Play().goalies[side == kHome ? G::HomeGoalie : G::AwayGoalie]; }
    CPlayer*& Second(int side) { return Play().goalies[side == kHome ? G::HomeBackup : G::AwayBackup]; }
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The function is no member of the fixture, which is why the fixture's accessors are
// public.
struct PlaceCase
{
    const char* name;
    std::function<void(CSimInGameLineupSpots&, CSim&, CGameInPlay&)> run;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parameter is added in a derived class so that the plain tests can use the same fixture
// without one.
class CSimInGameLineupPlace : public CSimInGameLineupSpots, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(CSimInGameLineupPlace, MovesPlayersAsTheManagerDropsThem)
{
    GetParam().run(*this, Sim(), Play());
}

// The Place calls take a player's id, a slot and whether the side is the home side.
const PlaceCase kPlaceCases[] = {
    {"MoveWithinLineSwaps",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* a = f.Unit(kHome, G::LineForwards)[0];
         CPlayer* b = f.Unit(kHome, G::LineForwards)[1];
         sim.PlaceForward(a->GetId(), 1, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[0], b);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[1], a);
     }},
    {"ForwardOntoAnotherLineChangesPlacesWithTheManThere",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         // Line 2's left wing dragged onto line 1's: nobody on two lines, nobody on none.
         CPlayer* lewis = f.Unit(kHome, G::LineForwards)[3];
         CPlayer* roberts = f.Unit(kHome, G::LineForwards)[0];
         sim.PlaceForward(lewis->GetId(), 0, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[0], lewis);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[3], roberts);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards).count(lewis), 1);
     }},
    {"PairOntoAnotherPairChangesPlaces",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         // Slot 5 is the second man of the third pair, slot 1 the second man of the first.
         CPlayer* a = f.Unit(kHome, G::LineDefence)[5];
         CPlayer* b = f.Unit(kHome, G::LineDefence)[1];
         sim.PlaceDefenseman(a->GetId(), 1, true);
         EXPECT_EQ(f.Unit(kHome, G::LineDefence)[1], a);
         EXPECT_EQ(f.Unit(kHome, G::LineDefence)[5], b);
     }},
    {"ManOnTwoLinesLeavesBothForTheOneHeLandsOn",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         QVector<CPlayer*>& fw = f.Unit(kHome, G::LineForwards);
         CPlayer* a = fw[0];
         CPlayer* b = fw[7];
         // Now a holds slots 0 and 10 and b holds 7. Dropping a on 7 gives b both places a leaves,
         // so no hole opens, though b then stands on two lines.
         fw[10] = a; // the club's lines had him on lines 1 and 4
         sim.PlaceForward(a->GetId(), 7, true);
         EXPECT_EQ(fw[7], a);
         EXPECT_EQ(fw[0], b);
         EXPECT_EQ(fw[10], b);
     }},
    {"ForwardIntoPairLeavesEveryForwardLine",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* a = f.Unit(kHome, G::LineForwards)[0];
         sim.PlaceDefenseman(a->GetId(), 0, true);
         EXPECT_EQ(f.Unit(kHome, G::LineDefence)[0], a);
         EXPECT_FALSE(f.Unit(kHome, G::LineForwards).contains(a));
         // Crossing from forwards to defence is no swap: the slot he left stays empty instead of
         // going to the defenceman he displaced.
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[0], nullptr);
     }},
    {"DefencemanIntoForwardLineLeavesThePairs",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* d = f.Unit(kHome, G::LineDefence)[1];
         sim.PlaceForward(d->GetId(), 2, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[2], d);
         EXPECT_FALSE(f.Unit(kHome, G::LineDefence).contains(d));
     }},
    {"GoalieInNetOnForwardSlotEmptiesTheNet",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* g = f.Net(kHome);
         ASSERT_NE(g, nullptr);
         sim.PlaceForward(g->GetId(), 0, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[0], g);
         EXPECT_EQ(f.Net(kHome), nullptr);
         // With no shares set, empty skater slots do not count, so it is the empty net that leaves
         // the lineup open.
         EXPECT_TRUE(sim.HasOpenLineupSpots(true));
     }},
    {"FourOnFourSlotSixOntoSlotOneSwaps",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         QVector<CPlayer*>& unit = f.Unit(kHome, G::LineFourOnFour);
         CPlayer* x = f.Unit(kHome, G::LineForwards)[0];
         CPlayer* y = f.Unit(kHome, G::LineForwards)[1];
         // Known men are written in first so the swap can be followed: x goes from 6 to 1, y from
         // 1 to 6.
         unit[6] = x;
         unit[1] = y;
         sim.PlaceFourOnFour(x->GetId(), 1, true);
         EXPECT_EQ(unit[1], x);
         EXPECT_EQ(unit[6], y);
     }},
    {"SpecialUnitLeavesTheOtherUnitsAlone",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* a = f.Unit(kHome, G::LineForwards)[0];
         // One man may hold places in several special units and keep his even-strength line; only
         // the even-strength lists push him out of one another.
         sim.PlacePowerPlay54(a->GetId(), 3, true);
         sim.PlacePenaltyKill45(a->GetId(), 11, true);
         EXPECT_EQ(f.Unit(kHome, G::LinePowerPlay54)[3], a);
         EXPECT_EQ(f.Unit(kHome, G::LinePenaltyKill45)[11], a);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards)[0], a);
     }},
    {"SecondGoalieOnTheNetSwapsTheGoalies",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* net = f.Net(kAway);
         CPlayer* second = f.Second(kAway);
         // Goalie slot 0 is the net and slot 1 the second goalie.
         sim.PlaceGoalie(second->GetId(), 0, false);
         EXPECT_EQ(f.Net(kAway), second);
         EXPECT_EQ(f.Second(kAway), net);
     }},
    {"GoalieInNetOnTheSecondPlaceSwapsTheGoalies",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         CPlayer* net = f.Net(kHome);
         CPlayer* second = f.Second(kHome);
         sim.PlaceGoalie(net->GetId(), 1, true);
         EXPECT_EQ(f.Net(kHome), second);
         EXPECT_EQ(f.Second(kHome), net);
     }},
    {"PlayerOfTheOtherSideChangesNothing",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         const QVector<CPlayer*> before = f.Unit(kHome, G::LineForwards);
         // Away men are offered to the home side; the id is valid, but the side does not match, so
         // the drop is ignored.
         sim.PlaceForward(f.Unit(kAway, G::LineForwards)[0]->GetId(), 0, true);
         sim.PlaceGoalie(f.Net(kAway)->GetId(), 0, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards), before);
         EXPECT_NE(f.Net(kHome), f.Net(kAway));
     }},
    {"NoPlayerOrNoSuchSlotChangesNothing",
     [](auto& f, CSim& sim, CGameInPlay&)
     {
         const QVector<CPlayer*> before = f.Unit(kHome, G::LineForwards);
         CPlayer* a = before[0];
         sim.PlaceForward(-1, 0, true);
         // Twelve is the first slot past four lines of three; 2 is likewise past the end for extra
         // attackers and goalies.
         sim.PlaceForward(a->GetId(), 12, true);
         sim.PlaceExtraAttacker(a->GetId(), 2, true);
         sim.PlaceGoalie(f.Second(kHome)->GetId(), 2, true);
         EXPECT_EQ(f.Unit(kHome, G::LineForwards), before);
         EXPECT_FALSE(f.Unit(kHome, G::LineExtraAttackers).contains(a));
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, CSimInGameLineupPlace, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CSimInGameLineupSpots, ClearingEmptiesOneSlotOrOneGoalie)
{
    // Read before the clearing, so the last check proves there was a goalie to clear.
    CPlayer* second = Second(kHome);
    Sim().ClearLineupSlot(G::LineDefence, 3, true);
    Sim().ClearGoalieSlot(1, true);
    EXPECT_EQ(Unit(kHome, G::LineDefence)[3], nullptr);
    EXPECT_NE(Unit(kHome, G::LineDefence)[2], nullptr);
    EXPECT_EQ(Second(kHome), nullptr);
    EXPECT_NE(Net(kHome), nullptr);
    EXPECT_NE(second, nullptr);
}

TEST_F(CSimInGameLineupSpots, ForwardLinesWithMinutesCountFromTheFirstLine)
{
    // Lines 1 and 3 have ice time: two lines are needed, and they are lines 1 and 2.
    Play().icetimeTargets[kHome][0] = 20;
    Play().icetimeTargets[kHome][2] = 15;
    for (int s = 6; s < 12; ++s)
        Unit(kHome, G::LineForwards)[s] = nullptr;
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
    Unit(kHome, G::LineForwards)[5] = nullptr;
    EXPECT_TRUE(Sim().HasOpenLineupSpots(true));
}

TEST_F(CSimInGameLineupSpots, NoSharesAndBothGoaliesLeaveNothingOpen)
{
    // Filling with null keeps each list's length, so the slots exist but are empty.
    for (int list = 0; list < G::GameLineCount; ++list)
        Unit(kHome, list).fill(nullptr);
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
}

TEST_F(CSimInGameLineupSpots, SpecialUnitGroupWithShareMustBeFull)
{
    // The second penalty-kill forwards (slots 4-5) have a share.
    Play().icetimeTargets[kHome][17] = 35;
    QVector<CPlayer*>& kill = Unit(kHome, G::LinePenaltyKill45);
    kill.fill(nullptr);
    // One man of two leaves the group open. Once slot 5 is filled too, the unit's other slots may
    // stay null, as their groups have no share.
    kill[4] = Unit(kHome, G::LineForwards)[0];
    EXPECT_TRUE(Sim().HasOpenLineupSpots(true));
    kill[5] = Unit(kHome, G::LineForwards)[1];
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
}

TEST_F(CSimInGameLineupSpots, PulledGoalieDoesNotBlock)
{
    // The same empty net gives both answers: allowed while the goalie is pulled, open once the
    // flag is dropped.
    Play().goaliePulled[kHome] = true;
    Net(kHome) = nullptr;
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
    Play().goaliePulled[kHome] = false;
    EXPECT_TRUE(Sim().HasOpenLineupSpots(true));
}

TEST_F(CSimInGameLineupSpots, SecondGoalieIsNeededOnlyWhileOneIsDressedAndFit)
{
    CPlayer* second = Second(kHome);
    Second(kHome) = nullptr;
    EXPECT_TRUE(Sim().HasOpenLineupSpots(true));
    second->m_Game.m_bOutOfGame = true;
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
    // Made fit again before he is taken off the dressed list, so the last check rests on that list
    // alone.
    second->m_Game.m_bOutOfGame = false;
    m_Game.m_lDressedPlayers.removeAll(second);
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
}

TEST_F(CSimInGameLineupSpots, OtherSideNeverBlocks)
{
    Net(kAway) = nullptr;
    Unit(kAway, G::LineForwards).fill(nullptr);
    // The away side lacks both a goalie and a line with minutes, yet the home side's answer must
    // not change.
    Play().icetimeTargets[kAway][0] = 20;
    EXPECT_TRUE(Sim().HasOpenLineupSpots(false));
    EXPECT_FALSE(Sim().HasOpenLineupSpots(true));
}
} // namespace

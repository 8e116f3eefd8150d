/*
 * Plays single dump-ins and clears with scripted random numbers and checks where the puck ends up.
 * Check sets the zone, the shooting hand, the situation and the defender's ratings, lays the
 * script, calls the handler for the home side and compares zone, time, phase and loose puck with
 * the case. The handler takes the reals in the order it draws them, so a case's list has to follow
 * its path draw by draw.
 */
#include "core/sim/ShotFixture.h"

#include <vector>

// The puck dumped into the other end or cleared out of the own one.
namespace
{
class CSimDumpClear : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        Play().commentary = false;
    }

    void Ready(int zone, int hand = 1)
    {
        PlayFrom(zone);
        // By the case names 1 is a right-handed shot and 2 a left-handed one. The hand turns the
        // same rolls round: from zone 14 they end in 19 for the one and in 21 for the other.
        Play().puckCarrier->m_iShoots = hand;
    }

    struct Case
    {
        const char* name;
        int zone, hand;
        std::vector<double> reals;
        int newZone, seconds;
        bool icing;
        int situation = CGameInPlay::EvenStrength;
        int checking = 0; // the opponent's checking, pokechecking and offensive read
    };

    void Check(const Case& c, bool clear)
    {
        SCOPED_TRACE(c.name);
        Ready(c.zone, c.hand);
        Play().situation = c.situation;
        for (int a : {CPlayer::AttrChecking, CPlayer::AttrPokechecking, CPlayer::AttrOffensiveRead})
            Play().defender->m_Game.m_aAttributes[a] = static_cast<uint16_t>(c.checking);
        // Laid after the set-up, so that the first real goes to the handler and not to anything
        // Ready may draw.
        g_Random.ScriptReals(c.reals);
        if (clear)
            Sim().HandleClear(CGameInPlay::Home);
        else
            Sim().HandleDumpIn(CGameInPlay::Home);
        // A real left over means that the handler ended earlier than the case expects. Clearing
        // the script then keeps the rest out of the next case.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        g_Random.ClearScript();
        EXPECT_EQ(Play().zone, c.newZone);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        // Icing stops play for a faceoff, so the puck has no carrier and is not loose either;
        // every other outcome leaves it loose.
        EXPECT_EQ(Play().phase, c.icing ? CGameInPlay::PhaseFaceoff : CGameInPlay::PhasePuckInPlay);
        EXPECT_EQ(Play().puckCarrier, nullptr);
        EXPECT_EQ(Play().loosePuck, !c.icing);
    }
};

// First rolls of 10 and 20 end at the top of the zone or in the slot, 21 and 60 go deep or are
// iced. Against ratings of 5 a first roll of 5 is stopped, and no second one is drawn.
TEST_F(CSimDumpClear, DumpIns)
{
    // Every rating 0: the icing allowance is 20 below the red line.
    const Case cases[] = {
        {"stopped in zone 17 goes loose in 20", 17, 1, {Roll(5)}, 20, 1, false, 0, 5},
        {"stopped in zone 12 stays", 12, 1, {Roll(5)}, 12, 1, false, 0, 5},
        {"to the top of the zone, right-handed from the middle", 14, 1, {Roll(10), Roll(50)}, 19, 1, false},
        {"to the top of the zone, left-handed from the middle", 14, 2, {Roll(10), Roll(50)}, 21, 1, false},
        {"to the slot", 13, 1, {Roll(20), Roll(75)}, 20, 1, false},
        {"iced from the neutral zone", 11, 1, {Roll(21), Roll(20), 0.4}, 4, 2, true},
        {"never iced short-handed", 11, 1, {Roll(21), Roll(1)}, 22, 1, false, CGameInPlay::AwayPowerPlay54},
        {"never iced from beyond the red line", 13, 1, {Roll(21), Roll(1)}, 22, 1, false},
        {"deep behind the net", 10, 1, {Roll(60), Roll(61)}, 23, 1, false},
        {"deep to the far corner", 10, 1, {Roll(60), Roll(91)}, 24, 1, false},
    };
    for (const Case& c : cases)
        Check(c, false);
}

// The second roll settles the distance: 3 is knocked down against ratings of 2, 15 is iced, 60
// reaches the neutral zone and 80 goes deep. Short-handed, 26 is already deep.
TEST_F(CSimDumpClear, Clears)
{
    // Defensive read 0: along the boards up to 30, across to 50, up the middle
    // beyond.
    const Case cases[] = {
        {"knocked down along the boards, left-handed from zone 2",
         2,
         2,
         {Roll(10), Roll(3)},
         9,
         1,
         false,
         0,
         2},
        {"knocked down up the middle", 1, 1, {Roll(60), Roll(3)}, 8, 1, false, 0, 2},
        {"iced along the boards from zone 3", 3, 1, {Roll(10), Roll(15)}, 6, 5, true},
        {"iced across from zone 3", 3, 1, {Roll(40), Roll(15)}, 4, 5, true},
        {"to the neutral zone along the boards, left-handed from zone 2",
         2,
         2,
         {Roll(10), Roll(60), 0.4},
         12,
         2,
         false},
        {"to the neutral zone across from zone 1", 1, 1, {Roll(40), Roll(60), 0.4}, 13, 2, false},
        {"deep along the boards, left-handed from zone 2", 2, 2, {Roll(10), Roll(80), 0.6}, 21, 3, false},
        {"deep up the middle", 5, 1, {Roll(90), Roll(80), 0.4}, 17, 3, false},
        {"short-handed: no icing and a shorter clear",
         4,
         1,
         {Roll(10), Roll(26), 0.6},
         19,
         3,
         false,
         CGameInPlay::AwayPowerPlay54},
    };
    for (const Case& c : cases)
        Check(c, true);
}
} // namespace

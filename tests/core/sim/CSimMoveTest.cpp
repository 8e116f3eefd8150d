#include "core/sim/ShotFixture.h"

#include <vector>

// The carrier skating with the puck.
namespace
{
class CSimMove : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        Play().commentary = false;
    }
};

TEST_F(CSimMove, Moves)
{
    struct Case
    {
        const char* name;
        int zone;
        bool opponent;
        std::vector<double> reals; // direction, contest, then the move's own draws
        int newZone, seconds;
        bool loose, defenceChange;
    };
    // With every rating 0 and an opponent: forward up to 50, across to 80, back
    // above; the contests lose on 1, are stopped on 2 and succeed from 3.
    const Case cases[] = {
        {"without an opponent only forward", 8, false, {Roll(100), Roll(1), 0.7}, 11, 1, false, true},
        {"straight forward into the slot", 17, true, {Roll(50), Roll(3), 0.75, 0.3}, 20, 1, false, true},
        {"diagonally forward from the middle", 5, true, {Roll(10), Roll(50), 0.8, 0.4}, 7, 1, false, false},
        {"forward in row 8 goes across", 22, true, {Roll(10), Roll(50)}, 23, 1, false, false},
        {"across towards the third column", 13, true, {Roll(51), Roll(50), 0.5}, 14, 1, false, false},
        {"back across the own goal line", 2, true, {Roll(81), Roll(50), 0.6}, 1, 2, false, false},
        {"straight back", 14, true, {Roll(90), Roll(50), 0.75}, 11, 2, false, false},
        {"the puck lost going forward", 17, true, {Roll(1), Roll(1)}, 17, 2, true, false},
        {"stopped going back", 17, true, {Roll(100), Roll(2)}, 17, 3, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayFrom(c.zone);
        if (!c.opponent)
            Play().defender = nullptr;
        g_Random.ScriptReals(c.reals);
        Sim().HandleMove(CGameInPlay::Home);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        g_Random.ClearScript();
        EXPECT_EQ(Play().zone, c.newZone);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        EXPECT_EQ(Play().loosePuck, c.loose);
        EXPECT_EQ(Play().puckCarrier == nullptr, c.loose);
        EXPECT_EQ(Play().changeOpportunity[1], c.defenceChange);
    }
}

TEST_F(CSimMove, TheWeightsAndContestsStayWithinTheirBounds)
{
    // A strong opponent: forward still 10 and across 10, the contests at most 25
    // each.
    PlayFrom(14);
    for (int a :
         {CPlayer::AttrChecking, CPlayer::AttrPositioning, CPlayer::AttrAcceleration, CPlayer::AttrAgility,
          CPlayer::AttrPokechecking, CPlayer::AttrDefensiveRead, CPlayer::AttrBalance})
        Play().defender->m_Game.m_aAttributes[a] = 20;
    // Roll 20 would be across with unbounded weights below 10; roll 51 succeeds
    // past 25 + 25.
    g_Random.ScriptReals({Roll(10), Roll(51), 0.1, 0.3});
    Sim().HandleMove(CGameInPlay::Home);
    EXPECT_EQ(Play().zone, 17);
    EXPECT_FALSE(Play().loosePuck);

    PlayFrom(14);
    g_Random.ScriptReals({Roll(15), Roll(50)});
    Sim().HandleMove(CGameInPlay::Home);
    EXPECT_EQ(Play().zone,
              14); // across weight 10 from 11 to 20: stopped on 26..50
    EXPECT_EQ(Play().stepSeconds, 2);
}

TEST_F(CSimMove, TheShotRangeOfTheNewZone)
{
    PlayFrom(17);
    Play().defender = nullptr;
    g_Random.ScriptReals({Roll(1), Roll(1), 0.5, 0.5});
    Sim().HandleMove(CGameInPlay::Home);
    EXPECT_EQ(Play().zone, 20);
    EXPECT_EQ(Play().shotKind, 0);
    PlayFrom(17);
    Play().defender = nullptr;
    g_Random.ScriptReals({Roll(1), Roll(1), 0.5, 0.51});
    Sim().HandleMove(CGameInPlay::Home);
    EXPECT_EQ(Play().shotKind, 1);
}
} // namespace

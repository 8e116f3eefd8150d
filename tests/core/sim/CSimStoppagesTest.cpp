/*
 * Calls the possession and stoppage handlers directly and reads the outcome from the shared play
 * state: zone, puck side, carrier, phase and step seconds. PlayFrom comes before the handler in
 * each scenario, because it puts the puck with the home side in the given zone; a missing defender
 * or carrier is arranged after it, or it would be undone. Where the outcome hangs on chance, the
 * random draws are scripted first.
 */
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/ShotFixture.h"

#include <vector>

// The handlers that change possession in open play or stop it for a faceoff.
namespace
{
class CSimStoppages : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        Play().commentary = false;
    }
};

TEST_F(CSimStoppages, AGiveawayHandsThePuckToTheOpponent)
{
    PlayFrom(20);
    CPlayer* carrier = Play().puckCarrier;
    CPlayer* opponent = Play().defender;
    Play().passers = {Play().onIce[1][0], nullptr};
    Sim().HandleGiveaway();
    // Zones are counted from the side that has the puck, so a change of possession mirrors them:
    // 25 - 20 = 5 here, and 25 - 14 = 11 after the takeaway below.
    EXPECT_EQ(Play().zone, 5);
    EXPECT_EQ(Play().puckSide, CGameInPlay::Away);
    EXPECT_EQ(Play().puckCarrier, opponent);
    EXPECT_EQ(Play().passers[0], nullptr);
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_EQ(carrier->m_pGameSkaterEntry->m_iGiveaways, 1);

    // Without an opponent the carrier keeps it, with a line even without
    // commentary.
    PlayFrom(20);
    Play().defender = nullptr;
    EXPECT_EQ(Sim().HandleGiveaway(), "The offense player keeps the puck (GA)!");
    EXPECT_EQ(Play().puckSide, CGameInPlay::Home);
    EXPECT_EQ(Play().stepSeconds, 1);
}

TEST_F(CSimStoppages, ATakeawayGoesToTheBestTaker)
{
    PlayFrom(14);
    CPlayer* taker = Play().onIce[0][3];
    taker->m_Game.m_aAttributes[CPlayer::AttrPokechecking] = 20;
    taker->m_Game.m_aAttributes[CPlayer::AttrDefensiveRead] = 20;
    // Scripted zeros stand in for chance, so the two 20s given above decide who wins the puck.
    g_Random.ScriptReals(std::vector<double>(6, 0.0));
    Sim().HandleTakeaway();
    EXPECT_EQ(Play().puckCarrier, taker);
    EXPECT_EQ(Play().defender, taker);
    EXPECT_EQ(Play().puckSide, CGameInPlay::Away);
    EXPECT_EQ(Play().zone, 11);
    EXPECT_EQ(taker->m_pGameSkaterEntry->m_iTakeaways, 1);
}

TEST_F(CSimStoppages, StoppagesPutThePuckOnAFaceoffSpot)
{
    struct Case
    {
        const char* name;
        int zone;
        std::vector<double> reals;
        int handler; // 0 offside, 1 frozen puck, 2 over the glass, 3 icing
        int spot, seconds;
        // Scripted draws the handler must leave unused. In the corner case the 0.9 stays in the
        // script, which shows that zone 22 leads to spot 19 without a draw, while zone 23 in the
        // middle needs one: 0.5 still gives 19, 0.51 gives 21.
        int scriptedLeft = 0;
    };
    const Case cases[] = {
        {"offside on the third column", 15, {}, 0, 15, 1},
        {"offside from the middle", 14, {0.5}, 0, 13, 1},
        {"frozen in the crease, first spot", 23, {0.5}, 1, 19, 4},
        {"frozen in the crease, second spot", 23, {0.51}, 1, 21, 4},
        {"frozen in the corner, no draw", 22, {0.9}, 1, 19, 4, 1},
        {"frozen at a neutral spot stays", 12, {}, 1, 12, 4},
        {"over the glass from centre ice", 11, {0.9}, 2, 12, 1},
        {"over the glass in the own end", 7, {}, 2, 4, 1},
        {"icing from the third column", 12, {}, 3, 6, 5},
        {"icing from the first column", 10, {}, 3, 4, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayFrom(c.zone);
        g_Random.ScriptReals(c.reals);
        switch (c.handler)
        {
        case 0:
            Sim().HandleOffside();
            break;
        case 1:
            Sim().HandleFrozenPuck();
            break;
        case 2:
            Sim().HandlePuckOverGlass(CGameInPlay::Home);
            break;
        default:
            Sim().HandleIcing(CGameInPlay::Home);
            break;
        }
        // Counted before ClearScript, which drops a leftover draw so that it can't feed the next
        // case.
        EXPECT_EQ(g_Random.ScriptedLeft(), c.scriptedLeft);
        g_Random.ClearScript();
        EXPECT_EQ(Play().zone, c.spot);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_EQ(Play().puckCarrier, nullptr);
        EXPECT_EQ(Play().puckSide, CGameInPlay::Home);
    }
}

TEST_F(CSimStoppages, AFrozenPuckNeedsTwoPlayers)
{
    PlayFrom(20);
    Play().defender = nullptr;
    EXPECT_EQ(Sim().HandleFrozenPuck(), "The player keeps the puck (FP)!");
    EXPECT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
    EXPECT_EQ(Play().stepSeconds, 1);

    // A missing carrier gives no line and takes no time, unlike the missing defender above, which
    // costs a second.
    PlayFrom(20);
    Play().puckCarrier = nullptr;
    EXPECT_TRUE(Sim().HandleFrozenPuck().isEmpty());
    EXPECT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
    EXPECT_EQ(Play().stepSeconds, 0);
}

TEST_F(CSimStoppages, AnOffsideWithoutACarrierStillSaysSo)
{
    Play().commentary = true;
    PlayFrom(13);
    Play().puckCarrier = nullptr;
    EXPECT_EQ(Sim().HandleOffside(), "Offside!#The game will continue with a faceoff.");
}
} // namespace

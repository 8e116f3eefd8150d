/*
 * Steps the simulation through faceoffs with scripted draws and checks who wins, who gets the
 * puck, who is waved out and what the clock does. Most tests run SimStep from the faceoff phase:
 * its first real decides between a home win, an away win and a violation, and the second picks the
 * receiver or the centre to be waved out. The waved-out marks last from one step to the next until
 * a draw is won, so a test that plays several faceoffs either resets them or relies on them. The
 * helpers for the replacement, the receiver, the faceoff side and the mirrored zone are also
 * called directly.
 */
#include "core/sim/GameInPlayFixture.h"

namespace
{
class CSimFaceoff : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        Play().phase = CGameInPlay::PhaseFaceoff;
        Play().gameClock = 600;
        // Equal ratings of 10 fix the ranges the tests rely on: draws 1 to 10 are won by the home
        // side, 11 to 20 by the away side, and those above are violations.
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                    p->m_Game.m_aAttributes[CPlayer::AttrFaceoffs] = 10;
    }

    CPlayer* OnIce(int side, int slot) { return Play().onIce[side][slot]; }
    // The real that makes a draw of 1 to 26 (centres rated 10 and 10) come out as r.
    static double DrawFor(int r) { return (r - 1 + 0.5) / 25.0; }
};

TEST_F(CSimFaceoff, TheDrawDecidesWinnerOrViolation)
{
    struct Case
    {
        const char* name;
        double real;
        int winner; // side, -1 a violation
    };
    // Both ends of each range are tried. The top draw is written as 1.0 because DrawFor(26) would
    // give 1.02, which is no real from 0 to 1.
    const Case cases[] = {
        {"1 home", DrawFor(1), 1},   {"10 home", DrawFor(10), 1},       {"11 away", DrawFor(11), 0},
        {"20 away", DrawFor(20), 0}, {"21 violation", DrawFor(21), -1}, {"top draw 26 violation", 1.0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The step before may have put the puck in play or waved a centre out, so the whole
        // faceoff state is set back for each case.
        Play().phase = CGameInPlay::PhaseFaceoff;
        Play().centreWavedOut = {};
        Play().wavedOutMen = {};
        Play().faceoffViolations = 0;
        Play().puckSideBeforeStep = 1;
        // The receiver draw lands on the centre (slot 1).
        g_Random.ScriptReals({c.real, 0.3, 0.3});
        Sim().SimStep();
        if (c.winner < 0)
        {
            EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
            EXPECT_EQ(Play().puckCarrier, nullptr);
        }
        else
        {
            EXPECT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
            EXPECT_EQ(Play().faceoffWinnerSide, c.winner);
            EXPECT_EQ(Play().puckSide, c.winner);
            EXPECT_EQ(Play().puckCarrier, OnIce(c.winner, 1));
            // The centre kept the puck himself: no passer.
            EXPECT_EQ(Play().passers[0], nullptr);
        }
        // A violation takes no time: play never started.
        EXPECT_EQ(Play().stepSeconds, c.winner < 0 ? 0 : 1);
        // Whatever the step did not take of the three reals must not reach the next case.
        g_Random.ClearScript();
    }
}

TEST_F(CSimFaceoff, WinsAndDrawsAreCounted)
{
    CPlayer* home = OnIce(1, 1);
    CPlayer* away = OnIce(0, 1);
    // DrawFor(15) is 14.5 / 25 = 0.58, and 1 + 25 x 0.58 = 15.5 is cut to 15, inside the away
    // range of 11 to 20.
    g_Random.ScriptReals({DrawFor(15), 0.0}); // away wins; the left wing gets the puck
    Sim().SimStep();
    EXPECT_EQ(away->m_pGameSkaterEntry->m_iFaceoffsTaken, 1);
    EXPECT_EQ(away->m_pGameSkaterEntry->m_iFaceoffsWon, 1);
    EXPECT_EQ(home->m_pGameSkaterEntry->m_iFaceoffsTaken, 1);
    EXPECT_EQ(home->m_pGameSkaterEntry->m_iFaceoffsWon, 0);
    EXPECT_EQ(Play().puckCarrier, OnIce(0, 0));
    // Here the winning centre passed the puck on to his wing, so he stands as the passer, unlike a
    // centre who keeps it himself.
    EXPECT_EQ(Play().passers[0], away);
}

TEST_F(CSimFaceoff, TheZoneTurnsWithPossession)
{
    // The zone is counted from the side with the puck. Home had it before the step, so an away win
    // turns 11 into 25 - 11 = 14, while a home win leaves it at 11.
    Play().zone = 11;
    Play().puckSideBeforeStep = 1;
    g_Random.ScriptReals({DrawFor(15), 0.3});
    Sim().SimStep();
    EXPECT_EQ(Play().zone, 14);

    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().zone = 11;
    Play().puckSideBeforeStep = 1;
    g_Random.ScriptReals({DrawFor(5), 0.3});
    Sim().SimStep();
    EXPECT_EQ(Play().zone, 11);
}

TEST_F(CSimFaceoff, AViolationWavesOutTheLinedUpCentreOnly)
{
    struct Case
    {
        const char* name;
        double u;
        bool awayOut, homeOut;
    };
    // A real up to 0.45 sends the away centre out, one up to 0.9 the home centre, and anything
    // above sends out both.
    const Case cases[] = {{"away at 0.45", 0.45, true, false},
                          {"home above 0.45", 0.46, false, true},
                          {"home at 0.9", 0.9, false, true},
                          {"both above 0.9", 0.95, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().phase = CGameInPlay::PhaseFaceoff;
        Play().centreWavedOut = {};
        Play().wavedOutMen = {};
        Play().faceoffViolations = 0;
        g_Random.ScriptReals({DrawFor(22), c.u});
        Sim().SimStep();
        EXPECT_EQ(Play().centreWavedOut[0], c.awayOut);
        EXPECT_EQ(Play().centreWavedOut[1], c.homeOut);
    }
}

TEST_F(CSimFaceoff, AWavedOutCentreGivesWayToTheBetterWinger)
{
    CPlayer* centre = OnIce(1, 1);
    // These are the player's own ratings, not the game copies that SetUp fills. The right wing
    // with 12 has to be chosen before the left wing with 8.
    OnIce(1, 0)->m_aAttributes[CPlayer::AttrFaceoffs] = 8;
    OnIce(1, 2)->m_aAttributes[CPlayer::AttrFaceoffs] = 12;
    g_Random.ScriptReals({DrawFor(22), 0.6}); // the home centre is waved out
    Sim().SimStep();
    ASSERT_TRUE(Play().centreWavedOut[1]);

    // The replacement is waved out too: neither he nor the centre takes the next draw.
    g_Random.ScriptReals({0.99, 0.6});
    Sim().SimStep();
    // The right wing took this second draw and was waved out in his turn, which leaves the left
    // wing for the third.
    EXPECT_EQ(Play().faceoffCentres[1], OnIce(1, 2));
    EXPECT_TRUE(Play().centreWavedOut[1]);
    EXPECT_EQ(Play().faceoffCentres[0], OnIce(0, 1));
    g_Random.ScriptReals({DrawFor(1), 0.3});
    Sim().SimStep();
    EXPECT_EQ(Play().faceoffCentres[1], OnIce(1, 0));
    EXPECT_NE(Play().faceoffCentres[1], centre);
    EXPECT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);

    // A draw won starts the next faceoff afresh: the centre takes it again.
    Play().phase = CGameInPlay::PhaseFaceoff;
    g_Random.ScriptReals({DrawFor(1), 0.3});
    Sim().SimStep();
    EXPECT_EQ(Play().faceoffCentres[1], centre);
}

TEST_F(CSimFaceoff, ViolationsLeaveTheClockStanding)
{
    // One second left in the period: two violations, then the draw.
    Play().gameClock = 1;
    g_Random.ScriptReals({DrawFor(22), 0.2});
    Sim().SimStep();
    g_Random.ScriptReals({DrawFor(22), 0.6});
    Sim().SimStep();
    // A second charged for either violation would have run the period out before the puck was
    // dropped.
    EXPECT_EQ(Play().gameClock, 1);
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
    g_Random.ClearScript();
}

TEST_F(CSimFaceoff, ReplacementWhenTheWingsAreMissing)
{
    // The men are looked up first because the slots are emptied below. The wings go before the
    // defence: without slot 0 the choice is slot 2, without both it is slot 3, and with nobody on
    // the ice it is null.
    CPlayer* leftD = OnIce(1, 3);
    CPlayer* rightW = OnIce(1, 2);
    Play().onIce.Write(1)[0] = nullptr;
    EXPECT_EQ(Sim().ChooseFaceoffReplacement(1), rightW);
    Play().onIce.Write(1)[2] = nullptr;
    EXPECT_EQ(Sim().ChooseFaceoffReplacement(1), leftD);
    Play().onIce.Write(1) = {};
    EXPECT_EQ(Sim().ChooseFaceoffReplacement(1), nullptr);
}

TEST_F(CSimFaceoff, TheReceiverDrawKeepsToTheSlots)
{
    // The top draw is slot 5, the extra attacker's: empty, so the draw is made again.
    g_Random.ScriptReals({1.0, 0.5});
    EXPECT_EQ(Sim().ChoosePuckReceiver(1), OnIce(1, 3));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    // With a man in slot 5 the same top draw is accepted at once, so a single real is enough.
    Play().onIce.Write(1)[5] = OnIce(1, 0);
    g_Random.ScriptReals({1.0});
    EXPECT_EQ(Sim().ChoosePuckReceiver(1), OnIce(1, 0));

    // Nobody on the ice: nobody gets the puck, and no draw is made.
    Play().onIce.Write(0) = {};
    g_Random.ResetDrawCount();
    // The empty side has to be caught before the first draw, since drawing again for an empty slot
    // would never find a man.
    EXPECT_EQ(Sim().ChoosePuckReceiver(0), nullptr);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CSimFaceoff, FaceoffSideByColumn)
{
    struct Case
    {
        int zone;
        double draw;
        bool expected;
    };
    // Zones run three to a row. The outer columns are given the draw that would speak against
    // them, 0.0 for zones 3 and 24 and 1.0 for zones 1 and 13, to show that it does not count; in
    // the middle column anything above 0.5 gives true.
    const Case cases[] = {{3, 0.0, true},  {24, 0.0, true},  {1, 1.0, false}, {13, 1.0, false},
                          {11, 0.6, true}, {11, 0.5, false}, {14, 0.51, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone);
        Play().zone = c.zone;
        g_Random.ScriptReals({c.draw});
        EXPECT_EQ(Sim().ChooseFaceoffSide(), c.expected);
        g_Random.ClearScript();
    }
}

TEST_F(CSimFaceoff, MirrorZoneKeepsOddValues)
{
    // Zones 1 to 24 turn into 25 minus the zone. The same sum would swap 0 and 25, so these two
    // have to be left as they are.
    for (auto [zone, flipped] : {std::pair{1, 24}, {11, 14}, {24, 1}, {0, 0}, {25, 25}})
    {
        Play().zone = zone;
        Sim().MirrorZone();
        EXPECT_EQ(Play().zone, flipped);
    }
}
} // namespace

/*
 * Scripts the random draws and runs one home pass at a time, then checks who has the puck, how
 * long the step took and what the score is. The draws are read in order: the kind of pass, the
 * receiver, its success, then whatever the outcome calls for. Each test therefore places the puck
 * with PlayFrom, arranges the men, loads the script and only then calls HandlePass. One more or
 * one fewer draw in the engine shifts the meaning of every later value.
 */
#include "core/league/CGameEvent.h"
#include "core/sim/ShotFixture.h"

#include <vector>

// A pass: its kind, the receiver, whether it arrives, and the rare breakaway.
namespace
{
class CSimPass : public ShotFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the commentary flag set after it is the one that holds
        // during the passes.
        ShotFixture::SetUp();
        Play().commentary = false;
    }
};

TEST_F(CSimPass, APassArrivesOrGoesLoose)
{
    struct Case
    {
        const char* name;
        int zone;
        bool opponent;
        // Written to four of the defender's ratings, and not read when opponent is false. At 20
        // the pass sinks to its floor: roll 25 still arrives, roll 26 does not.
        int opponentRatings;
        std::vector<double> reals; // kind, receiver, success, then what follows
        bool arrives;
    };
    // The receiver is the first team-mate in slot order: the left wing.
    const Case cases[] = {
        {"a short pass arrives", 11, true, 0, {Roll(50), 0.0, Roll(1), 0.5, 0.5}, true},
        {"a short pass fails above its value", 11, true, 0, {Roll(50), 0.0, Roll(100), 0.5}, false},
        {"a long pass fails and takes a draw of its own",
         11,
         true,
         0,
         {Roll(81), 0.0, Roll(100), 0.9, 0.5},
         false},
        {"a hopeless pass still arrives one time in four",
         11,
         true,
         20,
         {Roll(50), 0.0, Roll(25), 0.5, 0.5},
         true},
        {"and fails above 25", 11, true, 20, {Roll(50), 0.0, Roll(26), 0.5}, false},
        {"without an opponent only the top roll fails",
         11,
         false,
         0,
         {Roll(50), 0.0, Roll(100), 0.5, 0.5},
         true},
        {"no breakaway in the attacking zone", 17, true, 0, {Roll(50), 0.0, Roll(1), 0.0, 0.5, 0.5}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayFrom(c.zone);
        // Both men are noted before the pass, because HandlePass changes puckCarrier.
        CPlayer* passer = Play().puckCarrier;
        CPlayer* receiver = Play().onIce[CGameInPlay::Home][0];
        if (!c.opponent)
            Play().defender = nullptr;
        else
            for (int a : {CPlayer::AttrChecking, CPlayer::AttrDefensiveRead, CPlayer::AttrPokechecking,
                          CPlayer::AttrBalance})
                Play().defender->m_Game.m_aAttributes[a] = static_cast<uint16_t>(c.opponentRatings);
        // The score is compared with its value before the pass, so a breakaway goal in any case
        // would show.
        const int goals = m_Game.GetHomeScore();
        g_Random.ScriptReals(c.reals);
        Sim().HandlePass(CGameInPlay::Home);
        // Leftover draws are dropped uncounted, so a case may list more values than its pass
        // takes.
        g_Random.ClearScript();
        EXPECT_EQ(Play().stepSeconds, 3);
        EXPECT_EQ(m_Game.GetHomeScore(), goals);
        // A loose puck still counts as the home side's: only the carrier is cleared.
        EXPECT_EQ(Play().puckSide, CGameInPlay::Home);
        if (c.arrives)
        {
            EXPECT_EQ(Play().puckCarrier, receiver);
            EXPECT_EQ(Play().passers[0], passer);
            EXPECT_FALSE(Play().loosePuck);
        }
        else
        {
            EXPECT_EQ(Play().puckCarrier, nullptr);
            EXPECT_EQ(Play().passers[0], nullptr);
            EXPECT_TRUE(Play().loosePuck);
        }
    }
}

TEST_F(CSimPass, ABreakawayIsSettledOnTheSpot)
{
    PlayFrom(11);
    CPlayer* receiver = Play().onIce[CGameInPlay::Home][0];
    // Short pass to the left wing, arrives, breakaway; he dekes (11 against 11), the roll
    // for the goalie's side, and the chance of 31 beats a roll of 1.
    g_Random.ScriptReals({Roll(50), 0.0, Roll(1), 0.0, 0.5, 0.5, Roll(50), Roll(1)});
    Sim().HandlePass(CGameInPlay::Home);
    g_Random.ClearScript();
    EXPECT_EQ(m_Game.GetHomeScore(), 1);
    ASSERT_FALSE(m_Game.m_vEvents.isEmpty());
    EXPECT_EQ(m_Game.m_vEvents.last().m_iKind, CGameEvent::Goal);
    EXPECT_EQ(m_Game.m_vEvents.last().m_iPlayer1, receiver->GetId());
    // Two seconds more than the 3 of a plain pass.
    EXPECT_EQ(Play().stepSeconds, 5);
    EXPECT_EQ(Play().stepResult, CGameInPlay::ShotScored);
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
}

TEST_F(CSimPass, WithNobodyToPassToTheCarrierKeepsThePuck)
{
    PlayFrom(11);
    CPlayer* carrier = Play().puckCarrier;
    // Slot 1, the carrier's own, is the one left filled.
    for (int slot : {0, 2, 3, 4, 5})
        Play().onIce.Write(CGameInPlay::Home)[slot] = nullptr;
    g_Random.ScriptReals({Roll(50), 0.5});
    Sim().HandlePass(CGameInPlay::Home);
    // Only the kind was drawn: with no candidates, the receiver's draw is skipped and 0.5 stays in
    // the script.
    EXPECT_EQ(g_Random.ScriptedLeft(), 1);
    EXPECT_EQ(Play().puckCarrier, carrier);
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_FALSE(Play().loosePuck);
}
} // namespace

#include "core/sim/GameInPlayFixture.h"

// The bench's rest on the clock: a man's legs fill up to the top his stamina
// and his time left allow, and legs that were full fill further when that top
// rises or when he has been on the ice since.
namespace
{

class CSimBenchRest : public GameInPlayFixture
{
protected:
    void SetUp() override { StartFullGame(); }

    // A home forward who sits on the bench.
    CPlayer* BenchForward()
    {
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            if (p->m_Game.m_bGameHome && p->IsForward() && !Sim().IsOnIce(p))
                return p;
        return nullptr;
    }

    void RunClock(int seconds)
    {
        Play().phase = CGameInPlay::PhasePuckInPlay;
        Play().stepSeconds = seconds;
        Sim().AdvanceClock();
    }

    static int Energy(const CPlayer* p) { return p->m_Game.m_iShiftEnergy; }

    // His legs as two rests of thirty seconds fill them.
    int FullLegs(const CPlayer* p)
    {
        RunClock(30);
        const int full = Energy(p);
        RunClock(30);
        EXPECT_EQ(Energy(p), full);
        return full;
    }

    // A shift of the seconds given in the first home slot, then back to the bench.
    void Shift(CPlayer* p, int seconds)
    {
        CPlayer* starter = Play().onIce[CGameInPlay::Home][0];
        Play().onIce.Write(CGameInPlay::Home)[0] = p;
        RunClock(seconds);
        Play().onIce.Write(CGameInPlay::Home)[0] = starter;
    }
};

TEST_F(CSimBenchRest, FullLegsFillFurtherWhenTheRestoredStaminaRaisesTheTop)
{
    CPlayer* p = BenchForward();
    ASSERT_NE(p, nullptr);
    const int index = Play().GameIndexOf(p);
    // His stamina for the game is 15 (top 74); a step left it at 5 (top 58).
    Play().snapshot[index].ratings[CPlayer::AttrStamina] = 15;
    p->m_Game.m_aAttributes[CPlayer::AttrStamina] = 5;
    p->m_Game.m_iGameTimeBudget = 1000;
    p->m_Game.m_iShiftEnergy = 50;
    RunClock(30);
    EXPECT_EQ(Energy(p), 58);
    RunClock(30);
    EXPECT_EQ(Energy(p), 58);
    // The step's ratings are put back: the top is 74 again.
    Sim().MarkRatingsTouched(p);
    Sim().RestoreStepRatings();
    ASSERT_EQ(p->m_Game.m_aAttributes[CPlayer::AttrStamina], 15);
    RunClock(10);
    EXPECT_EQ(Energy(p), 68);
    RunClock(10);
    EXPECT_EQ(Energy(p), 74);
}

TEST_F(CSimBenchRest, AManBackFromAShiftRestsAgain)
{
    CPlayer* p = BenchForward();
    ASSERT_NE(p, nullptr);
    const int full = FullLegs(p);
    // A shift of forty seconds, then back to the bench.
    Shift(p, 40);
    EXPECT_EQ(Energy(p), full - 40);
    RunClock(15);
    EXPECT_EQ(Energy(p), full - 25);
    RunClock(30);
    EXPECT_EQ(Energy(p), full);
}

// A bench forward with the time given, his legs full, back from a shift of
// forty seconds and a minute's rest: how far below the legs he had he ends.
struct TimeOnAShift
{
    const char* name;
    uint16_t budget;
    uint16_t budgetAfter;
    int belowFull;
};

TEST_F(CSimBenchRest, AManRestsAfterHisShiftToTheTopHisTimeLeftAllows)
{
    const TimeOnAShift cases[] = {
        // The shift spends the twenty seconds he had left: the lower top.
        {"time ran out", 20, 0, 30},
        // His time ran down but not out: the same top.
        {"time ran down", 500, 460, 0},
    };
    for (const TimeOnAShift& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = BenchForward();
        ASSERT_NE(p, nullptr);
        p->m_Game.m_iGameTimeBudget = c.budget;
        const int full = FullLegs(p);
        Shift(p, 40);
        ASSERT_EQ(p->m_Game.m_iGameTimeBudget, c.budgetAfter);
        RunClock(60);
        EXPECT_EQ(Energy(p), full - c.belowFull);
        // Back to full legs and the time he had for the next case.
        p->m_Game.m_iGameTimeBudget = 3000;
        p->InitShiftEnergy();
    }
}

// The clock keeps the top of a man's legs while his time budget runs down but
// not out: the top must move with the budget only once it is spent.
TEST_F(CSimBenchRest, TheTopOfAMansLegsMovesWithHisTimeOnlyOnceItIsSpent)
{
    for (CPlayer* p : m_Game.m_lDressedPlayers)
    {
        if (!p->IsSkater())
            continue;
        for (uint16_t stamina : {1, 8, 13, 20})
        {
            p->m_Game.m_aAttributes[CPlayer::AttrStamina] = stamina;
            p->m_Game.m_iGameTimeBudget = 1;
            const int top = p->GetShiftEnergyMax();
            for (uint16_t budget : {2, 45, 600, 3000, 65535})
            {
                p->m_Game.m_iGameTimeBudget = budget;
                EXPECT_EQ(p->GetShiftEnergyMax(), top) << "stamina " << stamina << " budget " << budget;
            }
            p->m_Game.m_iGameTimeBudget = 0;
            EXPECT_LT(p->GetShiftEnergyMax(), top) << "stamina " << stamina;
        }
    }
}

TEST_F(CSimBenchRest, AHitCarrierOnTheBenchWhoseTimeRunsOutRestsToTheLowerTop)
{
    CPlayer* p = BenchForward();
    ASSERT_NE(p, nullptr);
    // Tired, with five seconds of his time left: his legs rest to a top his
    // time still allows.
    p->m_Game.m_iGameTimeBudget = 5;
    p->m_Game.m_iShiftEnergy = 0;
    RunClock(5);
    ASSERT_EQ(Energy(p), 5);
    // Still on the puck when his line went off, he takes a hit that costs him
    // what time he had left, and the lower top of a man whose time is spent.
    g_Random.InitGenrand(4242u);
    Play().puckCarrier = p;
    Play().defender = Play().onIce[CGameInPlay::Away][3];
    Sim().HandleHit(CGameInPlay::Home);
    ASSERT_EQ(p->m_Game.m_iGameTimeBudget, 0);
    const int top = p->GetShiftEnergyMax();
    ASSERT_LT(top, 5 + 60);
    RunClock(60);
    EXPECT_EQ(Energy(p), top);
}
} // namespace

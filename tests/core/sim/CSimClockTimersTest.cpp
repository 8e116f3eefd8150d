#include "core/sim/GameInPlayFixture.h"

#include <array>
#include <vector>

// The clock counts down the box and misconduct clocks of the men it knows to
// have one running (those whose clock was started, and the men in the penalty
// queues) and passes over everybody else. A seeded game full of penalties and
// misconducts must run exactly as it does when the clock looks at every
// dressed man.
namespace
{
// One world with its game, made anew for every game played, so that no game
// leaves anything behind for the next.
class Rink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    Rink()
    {
        SetUpWholeGame();
        UseMinorAndMajor();
    }

    ~Rink() override { g_Random.ClearScript(); }

    // Every dressed man's box and misconduct clocks after each step.
    using Clocks = std::vector<std::array<int, 2>>;
    struct Run
    {
        std::vector<Clocks> steps;
        int misconductsServed = 0; // misconduct clocks that ran out
        int penaltiesServed = 0;   // box clocks that ran out
    };

    Run PlayGame(uint32_t seed, bool everyMan)
    {
        StartSeededGame(seed);
        CGameInPlay& g = Sim().Play();
        if (everyMan)
            g.timersIndexed = false;
        Run run;
        int calls = 0;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            // Now and then the side without the puck takes a penalty, some of
            // them with a bench man's misconduct to follow.
            if (step % 37 == 36 && g.phase == CGameInPlay::PhasePuckInPlay &&
                g.period < CGameInPlay::PeriodOvertime)
            {
                const QVector<CPlayer*>& bench = g.lines[1 - g.puckSide][CGameInPlay::LineForwards];
                const CPlayer* follower = calls % 2 == 1 ? bench.value(9 + calls % 3, nullptr) : nullptr;
                if (follower && follower->m_Game.m_iMisconductTimeLeft != -1)
                    follower = nullptr;
                if (CallPenaltyOnDefence(calls % 5 == 4 ? 1 : 0, follower ? follower->m_iId : -1))
                    ++calls;
            }
            Clocks before;
            for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
                before.push_back({p->m_Game.m_iPenaltyTimeLeft, p->m_Game.m_iMisconductTimeLeft});
            PlayStep();
            Clocks after;
            for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
                after.push_back({p->m_Game.m_iPenaltyTimeLeft, p->m_Game.m_iMisconductTimeLeft});
            for (size_t i = 0; i < after.size() && i < before.size(); ++i)
            {
                run.penaltiesServed += before[i][0] > 0 && after[i][0] <= 0;
                run.misconductsServed += before[i][1] > 0 && before[i][1] != 9999 && after[i][1] == -1;
            }
            run.steps.push_back(after);
        }
        return run;
    }
};

Rink::Run PlayTheBoxOnANewRink(uint32_t seed, bool everyMan)
{
    Rink rink;
    return rink.PlayGame(seed, everyMan);
}

TEST(CSimClockTimers, TheClocksOfTheBoxRunAsIfEveryManWereLookedAt)
{
    for (uint32_t seed : {4502u, 4503u, 4504u})
    {
        SCOPED_TRACE(seed);
        const Rink::Run known = PlayTheBoxOnANewRink(seed, false);
        const Rink::Run every = PlayTheBoxOnANewRink(seed, true);
        // The game is full of both kinds of clocks.
        EXPECT_GE(every.penaltiesServed, 10);
        EXPECT_GE(every.misconductsServed, 3);
        ASSERT_EQ(known.steps.size(), every.steps.size());
        for (size_t step = 0; step < every.steps.size(); ++step)
            ASSERT_EQ(known.steps[step], every.steps[step]) << "step " << step;
    }
}
} // namespace

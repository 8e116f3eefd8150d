#include "core/sim/GameInPlayFixture.h"

#include <vector>

// A coach asked to rebuild his units from the same men in the same state
// hands out the units he built last. A seeded game, with penalties and
// misconducts that send men off and back, must run step for step exactly as
// it does when every rebuild picks anew: the units, the men on the ice, the
// working scores the picks leave on the players, the score and the draws.
namespace
{
class UnitsRink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    UnitsRink()
    {
        SetUpWholeGame();
        UseMinorAndMajor();
    }

    ~UnitsRink() override { g_Random.ClearScript(); }

    struct Run
    {
        std::vector<std::vector<int>> steps;
        int reused = 0;
    };

    static int IdOf(const CPlayer* p) { return p ? p->m_iId : -1; }

    std::vector<int> Snapshot()
    {
        const CGameInPlay& g = Play();
        std::vector<int> state;
        for (int side = 0; side < 2; ++side)
        {
            for (const QVector<CPlayer*>& line : g.lines[side])
            {
                state.push_back(static_cast<int>(line.size()));
                for (const CPlayer* p : line)
                    state.push_back(IdOf(p));
            }
            for (const CPlayer* p : g.onIce[side])
                state.push_back(IdOf(p));
        }
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
        {
            state.push_back(static_cast<int>(p->m_dRankingScore * 1000));
            state.push_back(static_cast<int>(p->m_dSecondSortScore * 1000));
        }
        state.push_back(m_Game.m_iHomeGoals);
        state.push_back(m_Game.m_iAwayGoals);
        return state;
    }

    Run PlayGame(uint32_t seed, bool reuse)
    {
        StartSeededGame(seed);
        CGameInPlay& g = Sim().Play();
        g.reuseUnits = reuse;
        Run run;
        int calls = 0;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            if (step % 53 == 52 && g.phase == CGameInPlay::PhasePuckInPlay &&
                g.period < CGameInPlay::PeriodOvertime)
            {
                const QVector<CPlayer*>& bench = g.lines[1 - g.puckSide][CGameInPlay::LineForwards];
                const CPlayer* follower = calls % 3 == 2 ? bench.value(9 + calls % 3, nullptr) : nullptr;
                if (follower && follower->m_Game.m_iMisconductTimeLeft != -1)
                    follower = nullptr;
                if (CallPenaltyOnDefence(calls % 5 == 4 ? 1 : 0, follower ? follower->m_iId : -1))
                    ++calls;
            }
            PlayStep();
            run.steps.push_back(Snapshot());
        }
        // Where the generator stands after the game: every draw was made.
        run.steps.push_back({static_cast<int>(g_Random.NextReal() * 1e6)});
        run.reused = g.unitsReused;
        return run;
    }
};

UnitsRink::Run PlayOnANewRink(uint32_t seed, bool reuse)
{
    UnitsRink rink;
    return rink.PlayGame(seed, reuse);
}

TEST(CSimUnitsReuse, HandedOutUnitsPlayAsUnitsPickedAnew)
{
    int reused = 0;
    for (uint32_t seed : {7101u, 7102u, 7103u})
    {
        SCOPED_TRACE(seed);
        const UnitsRink::Run handed = PlayOnANewRink(seed, true);
        const UnitsRink::Run picked = PlayOnANewRink(seed, false);
        EXPECT_EQ(picked.reused, 0);
        reused += handed.reused;
        ASSERT_EQ(handed.steps.size(), picked.steps.size());
        for (size_t step = 0; step < picked.steps.size(); ++step)
            ASSERT_EQ(handed.steps[step], picked.steps[step]) << "step " << step;
    }
    // The games asked for the same units again, and got them.
    EXPECT_GT(reused, 0);
}
} // namespace

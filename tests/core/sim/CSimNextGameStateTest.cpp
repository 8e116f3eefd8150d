#include "core/sim/GameInPlayFixture.h"

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

// The day's games run one after the other on the one game-in-play state, and
// the set-up makes it anew for every game. A seeded game played right after
// another must play step for step as the same game played on a state made from
// nothing, even when the tables the last game left are spoiled.
namespace
{
class NextGameRink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    NextGameRink() { SetUpWholeGame(); }
    ~NextGameRink() override { g_Random.ClearScript(); }

    static int IdOf(const CPlayer* p) { return p ? p->m_iId : -1; }

    // A headless game as the day's games play it: the men hold their ratings
    // from one play step to the next and the bench rests on its clock. Step by
    // step: the men on the ice, the puck's zone and carrier, the score; then
    // every dressed man's game and where the generator stands.
    std::vector<std::vector<int>> PlayGame(uint32_t seed)
    {
        CGameInPlay& g = Play();
        g.offIceAfterGame = true;
        g.stepText = false;
        StartSeededGame(seed);
        g.holdRatings = true;
        Sim().RestBenchOnClock(true);
        std::vector<std::vector<int>> steps;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            PlayStep();
            std::vector<int> state;
            for (const auto& side : g.onIce)
                for (const CPlayer* p : side)
                    state.push_back(IdOf(p));
            state.insert(state.end(), {g.zone, g.puckSide, IdOf(g.puckCarrier), m_Game.m_iHomeGoals,
                                       m_Game.m_iAwayGoals, g.actionsPastBound});
            steps.push_back(state);
        }
        Sim().RestBenchOnClock(false);
        Sim().BookOffIceCounts();
        std::vector<int> books;
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
        {
            const CSkaterGameEntry* e = p->m_pGameSkaterEntry;
            books.insert(books.end(), {IdOf(p), e ? e->m_iTimeEven : -1, e ? e->m_iShots : -1,
                                       e ? e->m_iHits : -1, e ? e->m_iShifts : -1, e ? e->m_iPlusMinus : -1});
        }
        books.push_back(static_cast<int>(g_Random.NextReal() * 1e6));
        steps.push_back(books);
        return steps;
    }

    // The state made from nothing but the caller's choices, as a new
    // controller would hold it.
    void MakeStateAfresh()
    {
        CGameInPlay& g = Play();
        const auto choices = std::tuple(g.game, g.league, g.rules, g.competition, g.commentary);
        std::destroy_at(&g);
        std::construct_at(&g);
        std::tie(g.game, g.league, g.rules, g.competition, g.commentary) = choices;
    }

    // What the last game left in the tables a game fills as it needs them,
    // spoiled: a game that read any of it without filling it first would
    // play otherwise.
    void SpoilWhatTheLastGameLeft()
    {
        CGameInPlay& g = Play();
        std::memset(static_cast<void*>(g.actionMost.data()), 0x7f, sizeof g.actionMost);
    }
};

enum class Before
{
    Fresh,
    Spoiled
};

// The second of two seeded games played on one rink, its state made afresh
// before it or left as the first game and the spoiling left it.
std::vector<std::vector<int>> PlaySecondGame(uint32_t first, uint32_t second, Before before)
{
    NextGameRink rink;
    rink.PlayGame(first);
    if (before == Before::Fresh)
        rink.MakeStateAfresh();
    else
        rink.SpoilWhatTheLastGameLeft();
    return rink.PlayGame(second);
}

TEST(CSimNextGameState, AGameAfterAnotherPlaysAsOnAStateMadeFromNothing)
{
    for (const auto& [first, second] : {std::pair{7801u, 7802u}, std::pair{7803u, 7804u}})
    {
        SCOPED_TRACE(second);
        const auto fresh = PlaySecondGame(first, second, Before::Fresh);
        const auto after = PlaySecondGame(first, second, Before::Spoiled);
        ASSERT_EQ(fresh.size(), after.size());
        for (size_t step = 0; step < fresh.size(); ++step)
            ASSERT_EQ(fresh[step], after[step]) << "step " << step;
    }
}
} // namespace

#include "core/people/CSkaterGameEntry.h"
#include "core/sim/GameInPlayFixture.h"

#include <map>
#include <utility>

// A headless game keeps the bench's off-ice shot counts back and books them
// once after the final horn; a game watched live books them at every shot.
// Both must leave every skater's game entry with the same counts.
namespace
{
using IceCounts = std::pair<std::vector<uint16_t>, std::vector<uint16_t>>; // on the ice, off it

// One world with its game, made anew for every game played.
class HeadlessRink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    HeadlessRink() { SetUpWholeGame(); }

    ~HeadlessRink() override { g_Random.ClearScript(); }

    // Every dressed skater's on-ice and off-ice counts after a seeded game, by
    // player id, and how many shots were credited.
    std::map<int, IceCounts> PlayGame(uint32_t seed, bool afterGame, int& credits)
    {
        Play().offIceAfterGame = afterGame;
        StartSeededGame(seed);
        for (int step = 0; Play().gameClock >= 0 && step < 20000; ++step)
            PlayStep();
        Sim().BookOffIceCounts();
        Play().offIceAfterGame = false;
        std::map<int, IceCounts> counts;
        credits = 0;
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
        {
            if (!p->IsSkater() || !p->m_pGameSkaterEntry)
                continue;
            const CSkaterGameEntry& e = *p->m_pGameSkaterEntry;
            IceCounts& c = counts[p->m_iId];
            c.first.assign(std::begin(e.m_OnIce.m_a), std::end(e.m_OnIce.m_a));
            c.second.assign(std::begin(e.m_OffIce.m_a), std::end(e.m_OffIce.m_a));
            credits += e.m_OnIce[CSkaterIceCounts::ShotsFor] + e.m_OffIce[CSkaterIceCounts::ShotsFor];
        }
        return counts;
    }

    // The shots credited on the ice to the man sent out in the first home
    // slot after the clock last read the slots, and to the man he took over
    // from, when a home shot is credited and the game's counts are booked.
    std::pair<int, int> HomeShotAfterAChange()
    {
        Play().offIceAfterGame = true;
        StartSeededGame(4514u);
        PlayStep();
        Sim().BookOffIceCounts();
        CPlayer* out = Play().onIce[CGameInPlay::Home][0];
        CPlayer* in = nullptr;
        for (CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
            if (!in && p->m_Game.m_bGameHome && p->IsSkater() && !Sim().IsOnIce(p))
                in = p;
        const auto shots = [](const CPlayer* p) {
            return p && p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::ShotsFor]
                                              : 0;
        };
        const int inBefore = shots(in);
        const int outBefore = shots(out);
        Play().onIce.Write(CGameInPlay::Home)[0] = in;
        Sim().CreditIceCounts(CGameInPlay::Home, {CSkaterIceCounts::ShotsFor});
        Sim().BookOffIceCounts();
        Play().offIceAfterGame = false;
        return {shots(in) - inBefore, shots(out) - outBefore};
    }
};

TEST(CSimOffIceCounts, TheBenchCountsBookedAfterTheGameEqualThoseBookedAtEveryShot)
{
    for (uint32_t seed : {4511u, 4512u, 4513u})
    {
        SCOPED_TRACE(seed);
        int live = 0, headless = 0;
        std::map<int, IceCounts> atEveryShot, afterTheGame;
        {
            HeadlessRink rink;
            atEveryShot = rink.PlayGame(seed, false, live);
        }
        {
            HeadlessRink rink;
            afterTheGame = rink.PlayGame(seed, true, headless);
        }
        // Shots were credited, to men on the ice and on the bench alike.
        EXPECT_GT(live, 100);
        EXPECT_EQ(headless, live);
        ASSERT_EQ(afterTheGame.size(), atEveryShot.size());
        for (const auto& [id, counts] : atEveryShot)
        {
            EXPECT_EQ(afterTheGame[id].first, counts.first) << "player " << id << " on the ice";
            EXPECT_EQ(afterTheGame[id].second, counts.second) << "player " << id << " on the bench";
        }
    }
}

TEST(CSimOffIceCounts, AShotCreditsTheManSentOutSinceTheClockLastReadTheSlots)
{
    HeadlessRink rink;
    EXPECT_EQ(rink.HomeShotAfterAChange(), std::make_pair(1, 0));
}
} // namespace

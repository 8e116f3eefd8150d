#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/GameInPlayFixture.h"

#include <algorithm>

// Whole seeded games from the opening faceoff to the final horn.
namespace
{
class CSimWholeGame : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        for (CTeam* team : {m_pHome, m_pAway})
            for (int id : team->m_vPlayingIds)
                if (CPlayer* p = DATABASE::GetPlayer(id))
                    for (int a = 0; a < CPlayer::AttrConsistency; ++a)
                        p->m_aAttributes[a] = static_cast<uint16_t>(8 + (id + a) % 7);
        SetUpGame();
        Sim().Play().league = m_pLeague;
    }

    struct Result
    {
        int home = 0, away = 0, steps = 0;
        QVector<CGameEvent> events;
        QStringList lines;
        int playWithoutPuck = 0; // steps that left open play with nobody on the puck and no loose puck
    };

    Result Play(uint32_t seed)
    {
        m_Game.m_iHomeGoals = m_Game.m_iAwayGoals = 0;
        m_Game.m_vEvents.clear();
        g_Random.InitGenrand(seed);
        Sim().InitGame();
        Result r;
        while (Sim().Play().gameClock >= 0 && r.steps < 20000)
        {
            r.lines << Sim().SimStep();
            ++r.steps;
            const CGameInPlay& g = Sim().Play();
            if (g.gameClock >= 0 && g.phase == CGameInPlay::PhasePuckInPlay && !g.puckCarrier && !g.loosePuck)
                ++r.playWithoutPuck;
        }
        r.home = m_Game.GetHomeScore();
        r.away = m_Game.GetAwayScore();
        r.events = m_Game.m_vEvents;
        return r;
    }

    static int CountKind(const Result& r, int kind)
    {
        return static_cast<int>(std::count_if(r.events.begin(), r.events.end(),
                                              [kind](const CGameEvent& e) { return e.m_iKind == kind; }));
    }
};

// A world of its own, built the same way from nothing.
class FreshWorldGame : public CSimWholeGame
{
public:
    void TestBody() override {}
    Result Run(uint32_t seed)
    {
        SetUp();
        Result r = Play(seed);
        TearDown();
        return r;
    }
};

TEST_F(CSimWholeGame, AGameRunsToTheFinalHornWithItsBooksInOrder)
{
    const Result r = Play(4501);
    ASSERT_LT(r.steps, 20000);
    EXPECT_EQ(Sim().Play().gameClock, -1);
    int goalEvents[2] = {}, shots = 0;
    for (const CGameEvent& e : r.events)
    {
        if (e.m_iKind == CGameEvent::Goal)
        {
            ++goalEvents[e.m_iTeam == m_pHome->m_iId ? 1 : 0];
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer2);
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer3);
        }
        shots += e.m_iKind == CGameEvent::ShotOnGoal || e.m_iKind == CGameEvent::Goal;
    }
    EXPECT_GT(shots, 10);
    EXPECT_EQ(r.home, goalEvents[1]);
    EXPECT_EQ(r.away, goalEvents[0]);
    int credited[2] = {};
    for (const CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && p->m_pGameSkaterEntry)
            credited[p->GetTeamId() == m_pHome->m_iId ? 1 : 0] += p->m_pGameSkaterEntry->m_iGoals;
    EXPECT_EQ(credited[1], goalEvents[1]);
    EXPECT_EQ(credited[0], goalEvents[0]);
    EXPECT_EQ(r.playWithoutPuck, 0);
}

TEST_F(CSimWholeGame, OneSeedInTwoFreshWorldsPlaysTheSameGame)
{
    Result first, second;
    {
        FreshWorldGame world;
        first = world.Run(4502);
    }
    {
        FreshWorldGame world;
        second = world.Run(4502);
    }
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.home, second.home);
    EXPECT_EQ(first.away, second.away);
    ASSERT_EQ(first.events.size(), second.events.size());
    for (int i = 0; i < first.events.size(); ++i)
    {
        const CGameEvent& a = first.events[i];
        const CGameEvent& b = second.events[i];
        EXPECT_TRUE(a.m_iKind == b.m_iKind && a.m_iDetail == b.m_iDetail && a.m_iTime == b.m_iTime &&
                    a.m_iPeriod == b.m_iPeriod && a.m_iTeam == b.m_iTeam && a.m_iPlayer1 == b.m_iPlayer1 &&
                    a.m_iPlayer2 == b.m_iPlayer2 && a.m_iX == b.m_iX && a.m_iY == b.m_iY)
            << "event " << i;
    }
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.playWithoutPuck, 0);
}

TEST_F(CSimWholeGame, PenaltiesFollowTheLeaguesRates)
{
    auto* rates = m_pLeague->m_adEngineAverages;
    rates[CLeague::EnginePenaltiesPerGame] = 0;
    rates[CLeague::EngineFightsPerGame] = 0;
    const Result clean = Play(4503);
    EXPECT_EQ(CountKind(clean, CGameEvent::Penalty), 0);

    rates[CLeague::EnginePenaltiesPerGame] = 30;
    const Result rough = Play(4503);
    EXPECT_GT(CountKind(rough, CGameEvent::Penalty), 5);
    EXPECT_EQ(rough.playWithoutPuck, 0);
}

} // namespace

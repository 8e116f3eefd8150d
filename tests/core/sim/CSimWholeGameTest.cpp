#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/GameInPlayFixture.h"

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
            Sim().SimStep();
            ++r.steps;
        }
        r.home = m_Game.GetHomeScore();
        r.away = m_Game.GetAwayScore();
        r.events = m_Game.m_vEvents;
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
}

} // namespace

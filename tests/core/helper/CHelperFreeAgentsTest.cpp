// The computer clubs' free-agent rounds (the month's order and the day's
// share of it) and the 1 November placement of players without a club.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CHelperFreeAgents : public ::testing::Test
{
protected:
    CHelperFreeAgents()
    {
        g_pSim = &m_sim;
        g_pDatabase = &m_store;
        SetActingManager(kNoManager);
        g_Random.ClearScript();
    }
    ~CHelperFreeAgents() override
    {
        g_Random.ClearScript();
        g_pSim = nullptr;
        g_pDatabase = nullptr;
    }
    void SetToday(const QDate& d) { m_sim.World().SetCurrentDate(d); }
    // A club of the league with a general manager of these two skills.
    CTeam* Club(CLeague* league, int negotiating, int scouting)
    {
        CTeam* team = m_world.AddTeam(league);
        CPersonnel* gm = m_world.AddStaff(CPersonnel::RoleGeneralManager, team->m_iId);
        gm->m_iNegotiating = static_cast<uint16_t>(negotiating);
        gm->m_iScoutAbilities = static_cast<uint16_t>(scouting);
        team->m_iGeneralManagerId = gm->m_iId;
        return team;
    }
    // A fully managed league whose last game is still to come.
    CLeague* League(double value)
    {
        CLeague* league = m_world.AddLeague();
        m_world.AddRules(league);
        league->m_bFullyManaged = true;
        league->SetLeagueValue(value);
        CGame game;
        game.m_dDate = QDate(2014, 4, 5);
        league->m_vSchedule = {game};
        return league;
    }

    CSim m_sim;
    DATABASE m_store{QStringLiteral("test")};
    TestWorld m_world;
};

TEST_F(CHelperFreeAgents, TheOrderPutsTheStrongestLeagueAndBestNegotiatorsFirst)
{
    SetToday(QDate(2013, 11, 1));
    CLeague* strong = League(1.0);
    CLeague* weak = League(0.5);
    CTeam* a = Club(weak, 10, 10);   // 0.5 x 20 = 10
    CTeam* b = Club(strong, 5, 10);  // 15
    CTeam* c = Club(strong, 10, 10); // 20
    CTeam* farm = Club(strong, 20, 20);
    farm->m_aiAffiliates[0] = c->m_iId;
    CTeam* noManager = m_world.AddTeam(strong);
    (void)noManager;
    HelperOrDefault().KiPrepareFreeAgentRounds();
    EXPECT_EQ(m_sim.World().m_lQueue, (QList<int>{c->m_iId, b->m_iId, a->m_iId}));
    // Three clubs in a month of 30 days: none goes on any day.
    EXPECT_EQ(m_sim.World().m_iQueueBatch, 0);
}

TEST_F(CHelperFreeAgents, ALeagueThatHasPlayedItsLastGameTakesNoPart)
{
    SetToday(QDate(2014, 4, 5));
    CLeague* league = League(1.0);
    Club(league, 10, 10);
    HelperOrDefault().KiPrepareFreeAgentRounds();
    EXPECT_TRUE(m_sim.World().m_lQueue.isEmpty());
}

// 45 clubs in a 30-day month: one a day, and the last 15 wait for the next order.
TEST_F(CHelperFreeAgents, EachDayTakesItsShareOfTheOrder)
{
    SetToday(QDate(2013, 11, 1));
    CLeague* league = League(1.0);
    for (int i = 0; i < 45; ++i)
        Club(league, 10, i % 20);
    HelperOrDefault().KiPrepareFreeAgentRounds();
    ASSERT_EQ(m_sim.World().m_lQueue.size(), 45);
    EXPECT_EQ(m_sim.World().m_iQueueBatch, 1);
    for (int day = 1; day <= 30; ++day)
    {
        SetToday(QDate(2013, 11, day));
        HelperOrDefault().KiSignFreeAgents(ActingManager());
    }
    EXPECT_EQ(m_sim.World().m_lQueue.size(), 15);
}

// --- 1 November ---

class CHelperFreeAgentsPlacement : public CHelperFreeAgents
{
protected:
    CHelperFreeAgentsPlacement()
    {
        SetToday(QDate(2013, 11, 1));
        m_pBackground->m_bFullyManaged = false;
    }
    // A player of 23 without a club, of ability 5.5.
    CPlayer* FreePlayer()
    {
        CPlayer* p = m_world.AddPlayer();
        p->m_dAbility = 5.5;
        p->m_iOverall = 40;
        p->SetBirthDate(1990, 1, 1);
        m_world.SetName(p, QStringLiteral("Free"), QStringLiteral("Agent"));
        return p;
    }
    CLeague* m_pBackground = [this]
    {
        CLeague* league = m_world.AddLeague();
        m_world.AddRules(league);
        return league;
    }();
    CTeam* m_pFirst = m_world.AddTeam(m_pBackground);
    CTeam* m_pSecond = m_world.AddTeam(m_pBackground);
    CPlayer* m_pPlayer = FreePlayer();
};

TEST_F(CHelperFreeAgentsPlacement, APlayerGoesToHisFavouriteBackgroundClub)
{
    m_pPlayer->m_iFavouriteTeamId = m_pSecond->m_iId;
    HelperOrDefault().KiPlaceUnemployedPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pSecond->m_iId);
}

// A favourite club whose league has stopped playing is no home for him: he
// goes through the draw like everybody else.
TEST_F(CHelperFreeAgentsPlacement, AFavouriteInAnInactiveLeagueIsPassedOver)
{
    CLeague* closed = m_world.AddLeague();
    m_world.AddRules(closed);
    closed->m_bActive = false;
    CTeam* favourite = m_world.AddTeam(closed);
    m_pPlayer->m_iFavouriteTeamId = favourite->m_iId;
    g_Random.ScriptReals({0.99}); // the one active league loses its draw
    HelperOrDefault().KiPlaceUnemployedPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), -1);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CHelperFreeAgentsPlacement, TheDrawPicksOneClubOfTheLeague)
{
    struct Case
    {
        const char* name;
        double club;
        int expected;
    };
    const Case cases[] = {
        {"the first club", 0.0, 0},
        {"the second club", 0.6, 1},
        {"past the last club", 1.0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new player each time: the one placed before has a club now.
        m_pPlayer->m_bRetired = true;
        CPlayer* p = m_pPlayer = FreePlayer();
        g_Random.ScriptReals({0.5, c.club});
        HelperOrDefault().KiPlaceUnemployedPlayers();
        const CTeam* clubs[] = {m_pFirst, m_pSecond};
        EXPECT_EQ(p->GetTeamId(), c.expected < 0 ? -1 : clubs[c.expected]->m_iId);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

// Ability 8.0 fits only a league of value 0.8 or more.
TEST_F(CHelperFreeAgentsPlacement, AStrongPlayerFitsOnlyAStrongEnoughLeague)
{
    m_pPlayer->m_dAbility = 8.0;
    m_pBackground->SetLeagueValue(0.7);
    g_Random.ScriptReals({0.5, 0.0});
    HelperOrDefault().KiPlaceUnemployedPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), -1);
    m_pBackground->SetLeagueValue(0.8);
    g_Random.ScriptReals({0.5, 0.0});
    HelperOrDefault().KiPlaceUnemployedPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pFirst->m_iId);
}
} // namespace

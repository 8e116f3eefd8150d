// The note that a player of the manager's club may come back from the injury
// list: given on the day he is ready, not again on each day he stays there.
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CSimInjuryReturn : public ::testing::Test
{
protected:
    CSimInjuryReturn()
    {
        g_pSim = &m_Sim;
        g_pDatabase = &m_Store;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        g_Random.ClearScript();
        m_Sim.World().m_iAutosave = 99;
        m_Sim.World().SetCurrentDate(QDate(2013, 11, 5));
        m_Sim.World().m_iSeasonYear = 2013;
        CLeague* league = m_World.AddLeague();
        league->m_bFullyManaged = true;
        m_World.AddRules(league);
        m_pClub = m_World.AddTeam(league);
        m_World.AddActiveManager(m_pClub);
        m_World.AddInjuryType(5, 10, 1);
        m_pPlayer = m_World.AddPlayer();
        m_pPlayer->SetTeamId(m_pClub->m_iId);
        m_pPlayer->SetBirthDate(1988, 1, 1);
        m_pPlayer->m_iRosterStatus = 1;
        m_pPlayer->m_iIrlDaysLeft = 0;
    }
    ~CSimInjuryReturn() override
    {
        g_Random.ClearScript();
        g_pHallOfFame = m_pOldHall;
        g_pSim = nullptr;
        g_pDatabase = nullptr;
        SetActingManager(0);
    }

    // The note as the run of days reads it after the day's work.
    int NoteAfterADay()
    {
        m_Sim.AdvanceWorldDate(ActingManager());
        return DATABASE::GetTeam(m_pClub->m_iId)->m_iHealthyOnInjuryListId;
    }

    CSim m_Sim;
    DATABASE m_Store{QStringLiteral("test")};
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    TestWorld m_World;
    CTeam* m_pClub = nullptr;
    CPlayer* m_pPlayer = nullptr;
};

TEST_F(CSimInjuryReturn, ThePlayerReadyToReturnIsNotedOnTheDayHisInjuryEndsOnly)
{
    m_pPlayer->m_iInjuryId = 0;
    m_pPlayer->m_iInjuryDays = 1;
    EXPECT_EQ(NoteAfterADay(), m_pPlayer->m_iId);
    EXPECT_EQ(m_pPlayer->m_iInjuryId, -1);
    EXPECT_EQ(NoteAfterADay(), -1);
    EXPECT_EQ(NoteAfterADay(), -1);
    EXPECT_EQ(m_pPlayer->GetRosterStatus(), 1);
}

TEST_F(CSimInjuryReturn, AHealedPlayerIsNotedOnTheDayHisTimeOnTheListEnds)
{
    m_pPlayer->m_iInjuryId = -1;
    m_pPlayer->m_iIrlDaysLeft = 1;
    EXPECT_EQ(NoteAfterADay(), m_pPlayer->m_iId);
    EXPECT_EQ(NoteAfterADay(), -1);
}
// A player ready to come back who stays on the list may take a knock in
// practice there; its end does not tell the manager again. Once he has left
// the list, a later stay is told again.
TEST_F(CSimInjuryReturn, AKnockOnTheListDoesNotTellTheManagerAgainUntilThePlayerLeavesIt)
{
    m_pPlayer->m_iInjuryId = 0;
    m_pPlayer->m_iInjuryDays = 1;
    ASSERT_EQ(NoteAfterADay(), m_pPlayer->m_iId);

    m_pPlayer->m_iInjuryId = 0;
    m_pPlayer->m_iInjuryDays = 2;
    EXPECT_EQ(NoteAfterADay(), -1);
    EXPECT_EQ(NoteAfterADay(), -1) << "the knock ended: he is ready again, but the manager knows";
    EXPECT_EQ(m_pPlayer->m_iInjuryId, -1);
    EXPECT_EQ(NoteAfterADay(), -1);

    m_pPlayer->m_iRosterStatus = 0;
    EXPECT_EQ(NoteAfterADay(), -1);
    m_pPlayer->m_iRosterStatus = 1;
    m_pPlayer->m_iInjuryId = 0;
    m_pPlayer->m_iInjuryDays = 1;
    EXPECT_EQ(NoteAfterADay(), m_pPlayer->m_iId) << "a new stay on the list";
}
} // namespace

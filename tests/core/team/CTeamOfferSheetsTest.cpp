/*
 * Checks which draft picks a club must own before it can sign a player away by offer sheet, and
 * how these picks pass to the club holding his rights. HasOfferSheetCompensationPicks judges a
 * salary given by the caller, while TakeOfferSheetCompensation starts from the player's id and
 * finds the salary in his agreed sheet. Both depend on the league's bands and on who owns each
 * pick, which the tests read and change through TeamDraftPicks.
 */
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamDraftPicks.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Club S signs an offer sheet of a player whose rights club R holds. The
// league's table: above 1,000,000 a third-round pick, above 2,000,000 a
// second-round pick, above 3,000,000 one first-round pick, above 4,000,000
// the first-round picks of the next two seasons and a third-rounder.
class CTeamOfferSheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_World.AddRules(m_pLeague);
        const int thresholds[6] = {1000000, 2000000, 3000000, 4000000, 5000000, 6000000};
        // Row b belongs to threshold b, and the columns are rounds 1 to 3: {2, 0, 1} stands for
        // two first-round picks and one third-round pick.
        const uint16_t picks[6][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0}, {3, 0, 0}};
        for (int b = 0; b < 6; ++b)
        {
            m_pLeague->m_aiOfferSheetThresholds[b] = thresholds[b];
            for (int r = 0; r < 3; ++r)
                m_pLeague->m_aiOfferSheetPicks[b][r] = picks[b][r];
        }
        m_pS = m_World.AddTeam(m_pLeague);
        m_pR = m_World.AddTeam(m_pLeague);
        m_pThird = m_World.AddTeam(m_pLeague);
        // Each pick is three numbers in a row: season, round and owner. The club starts out owning
        // its picks of all four seasons.
        for (int season = 2014; season <= 2017; ++season)
            for (int round = 1; round <= 3; ++round)
                m_pS->m_viFirstPicks << int16_t(season) << int16_t(round) << int16_t(m_pS->m_iId);
        // The row count is kept apart from the vector and has to agree with it: 4 seasons of 3
        // rounds make 12 rows.
        m_pS->m_iFirstPickRows = 12;
        m_pPlayer = m_World.AddPlayer();
        m_pPlayer->m_vLeagueRights = {m_pR->m_iId};
    }

    // The player's agreed, preferred offer sheet from S at that yearly salary.
    void Sheet(int salary)
    {
        CContract* c = m_pPlayer->AppendContract();
        c->m_iContractTeamId = m_pS->m_iId;
        c->m_iStatus = CContract::StatusOffer;
        c->m_bFinalOffer = true;
        c->m_bAgreed = true;
        // Both years carry the same amount, so the band is the same whichever of them is looked
        // at.
        c->SetYearSalary(0, 0, salary);
        c->SetYearSalary(1, 0, salary);
    }

    TestWorld m_World;
    // In July 2013 the next draft season is 2014, so a band with two first-round picks asks for
    // those of 2014 and 2015.
    GameDate m_Date{QDate(2013, 7, 10)};
    CLeague* m_pLeague = nullptr;
    CTeam* m_pS = nullptr;
    CTeam* m_pR = nullptr;
    CTeam* m_pThird = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

TEST_F(CTeamOfferSheets, BandsAndOwnedPicks)
{
    EXPECT_TRUE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 1000000)) << "at the threshold: nothing owed";
    EXPECT_TRUE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 4000001));
    // With the 2015 first-rounder gone, the answer depends on the band: 3,000,000 still asks for a
    // second-rounder, 3,000,001 for the 2014 first-rounder, and 4,000,001 for the missing pick
    // too.
    TeamDraftPicks::SetPickOwner(*m_pS, 2015, 1, m_pThird->m_iId);
    EXPECT_TRUE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 3000000))
        << "the lower band asks no first-rounder";
    EXPECT_TRUE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 3000001))
        << "only next season's first-rounder";
    EXPECT_FALSE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 4000001)) << "the second one is traded";
    // The club still owns its first-rounders of 2016 and 2017, but a later season's pick doesn't
    // stand in for the 2014 one.
    TeamDraftPicks::SetPickOwner(*m_pS, 2014, 1, m_pThird->m_iId);
    EXPECT_FALSE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 3000001));

    // A salary of 0 would owe nothing, so the refusal comes from the missing rights holder alone.
    m_pPlayer->m_vLeagueRights = {-1};
    EXPECT_FALSE(m_pS->HasOfferSheetCompensationPicks(m_pPlayer, 0)) << "no rights holder";
}

TEST_F(CTeamOfferSheets, TheHandOverMovesOnlyThePicksTheClubStillOwns)
{
    // The salary lies in the fourth band, which asks for the first-rounders of 2014 and 2015 and
    // the third-rounder of 2014. The second-rounder is no part of it and has to stay.
    Sheet(4500000);
    TeamDraftPicks::SetPickOwner(*m_pS, 2015, 1, m_pThird->m_iId);
    m_pS->m_bOfferSheetReady = true;
    m_pS->TakeOfferSheetCompensation(m_pPlayer->m_iId, ActingManager());
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2014, 1), m_pR->m_iId);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2015, 1), m_pThird->m_iId)
        << "a traded pick is not taken from its new owner";
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2014, 3), m_pR->m_iId);
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2014, 2), m_pS->m_iId);
    EXPECT_FALSE(m_pS->m_bOfferSheetReady);
}

TEST_F(CTeamOfferSheets, NoRightsHolderOnlyEndsTheReadiness)
{
    Sheet(4500000);
    // No club can receive the picks, so they stay where they are, yet the ready flag still has to
    // be cleared.
    m_pPlayer->m_vLeagueRights = {-2};
    m_pS->m_bOfferSheetReady = true;
    m_pS->TakeOfferSheetCompensation(m_pPlayer->m_iId, ActingManager());
    EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2014, 1), m_pS->m_iId);
    EXPECT_FALSE(m_pS->m_bOfferSheetReady);
}

TEST_F(CTeamOfferSheets, ALowSalaryMovesNothing)
{
    // The amount is exactly the first threshold, and a band begins above its threshold, so nothing
    // is owed.
    Sheet(1000000);
    m_pS->TakeOfferSheetCompensation(m_pPlayer->m_iId, ActingManager());
    for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(TeamDraftPicks::GetPickOwner(*m_pS, 2014, round), m_pS->m_iId);
}

/*
 * Exercises how a league sends a player to a club of another league: by a direct move, by a
 * weighted draw from his club's destination tables, and in the pass at the turn of the season. The
 * fixture builds two leagues with one club each and one player, and points the global g_pSim at
 * its own simulation. Chance is taken out by scripting the reals that g_Random hands out. The
 * tests then compare the draw count as well as the outcome, since the number of draws shows which
 * steps ran and which were skipped.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Background league "from" with the player's club, and a junior league "to"
// of kind 0 with one club, both with open rules.
class CLeagueMovement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Global state: it must point at this fixture's simulation before any league code runs,
        // and TearDown clears it because m_Sim dies with the fixture.
        g_pSim = &m_Sim;
        m_Sim.World().m_iSeasonYear = 2013;
        m_Sim.World().SetCurrentDate(QDate(2013, 7, 1));
        m_pFrom = m_World.AddLeague();
        m_World.AddRules(m_pFrom)->m_iActiveRoster = 20;
        m_pTo = m_World.AddLeague();
        m_pTo->m_iJuniorType = CLeague::KindMajorJunior;
        m_pToRules = m_World.AddRules(m_pTo);
        m_pToRules->m_bLeagueRights = true;
        m_pClub = m_World.AddTeam(m_pFrom);
        m_pTarget = m_World.AddTeam(m_pTo);
        m_pPlayer = m_World.AddPlayer();
        m_pPlayer->SetBirthDate(1990, 1, 1);
        m_pPlayer->m_iPosition = CPlayer::PosCentre;
        // Membership is held in several places: the team id, the franchise id and the club's
        // player list. All are set here so that a move has each of them to update.
        m_pPlayer->SetTeamId(m_pClub->m_iId);
        m_pPlayer->SetFranchiseTeamId(m_pClub->m_iId);
        m_pClub->m_lPlayers.append(m_pPlayer);
        // The script and the draw counter live in the global generator and outlast a test, so both
        // start afresh here; otherwise the DrawCount checks would include draws of an earlier
        // test.
        g_Random.ClearScript();
        g_Random.ResetDrawCount();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pSim = nullptr;
    }
    // Fills only the first entry of one of m_pClub's tables. The pairs lie flat, a league id
    // followed by its weight, so entry 0 takes slots 0 and 1.
    void SetTable(CTeam::Destination table, int league, int weight)
    {
        m_pClub->m_aDestinations[table].pairs[0] = league;
        m_pClub->m_aDestinations[table].pairs[1] = weight;
    }
    // The player of 60 in the lesser league, at the turn of the season: he
    // moves up from the threshold on, and a random move is certain to be tried.
    void ReadyForTheTurn(int upperThreshold)
    {
        m_pTo->m_iJuniorType = CLeague::KindProfessional;
        m_pFrom->m_iUpperValueThreshold = upperThreshold;
        // Even a chance of 100 uses up one real when the random move is tried, so scripts for that
        // path need a value ahead of those for league and club.
        m_pFrom->m_iRandomMoveChance = 100;
        m_pPlayer->m_iOverall = 60;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pFrom = nullptr;
    CLeague* m_pTo = nullptr;
    CRules* m_pToRules = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pTarget = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

TEST_F(CLeagueMovement, AMoveUpdatesBothClubsTheContractAndTheRights)
{
    // Puts him in a line and on the forward roster so that the move has something to clear; an
    // emptied line slot reads -1.
    m_pClub->m_aLines[0][0] = m_pPlayer->m_iId;
    m_pClub->m_lForwardRoster.append(m_pPlayer);
    CContract* contract = m_pPlayer->AppendContract();
    contract->m_iContractTeamId = m_pClub->m_iId;
    // Two unlike salaries, so that the 3000 expected for both years shows that each year was
    // rewritten.
    contract->SetYearSalary(0, 0, 500000);
    contract->SetYearSalary(0, 1, 50000);
    m_pFrom->MovePlayerToTeam(m_pPlayer, m_pTarget);

    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pTarget->m_iId);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), m_pTarget->m_iId);
    EXPECT_FALSE(m_pClub->m_vOrganisationIds.contains(m_pPlayer->m_iId));
    EXPECT_TRUE(m_pTarget->m_vOrganisationIds.contains(m_pPlayer->m_iId));
    EXPECT_FALSE(m_pClub->m_lPlayers.contains(m_pPlayer));
    EXPECT_TRUE(m_pTarget->m_lPlayers.contains(m_pPlayer));
    EXPECT_FALSE(m_pClub->m_lForwardRoster.contains(m_pPlayer));
    EXPECT_EQ(m_pClub->m_aLines[0][0], -1);
    EXPECT_EQ(contract->m_iContractTeamId, m_pTarget->m_iId);
    EXPECT_EQ(contract->m_iKind, CContract::KindJunior);
    EXPECT_EQ(contract->GetYearSalary(0, 0), 3000);
    EXPECT_EQ(contract->GetYearSalary(0, 1), 3000);
    // The rights are looked up by the league he left, but the value is the club he joined.
    EXPECT_EQ(m_pPlayer->m_vLeagueRights.value(m_pFrom->m_iId), m_pTarget->m_iId);
    EXPECT_EQ(m_pPlayer->m_iSortValue, 999);
    // The move is logged with the league on which it was called, as its newest transaction.
    const CTransaction& move = m_pFrom->m_vTransactions.constLast();
    EXPECT_EQ(move.m_sText, QStringLiteral("Move"));
    EXPECT_EQ(move.m_iKind, 11);
    EXPECT_EQ(move.m_iTeamFrom, m_pClub->m_iId);
    EXPECT_EQ(move.m_iTeamTo, m_pTarget->m_iId);
}

TEST_F(CLeagueMovement, APlayerWithoutAContractGetsOne)
{
    // The kind of the receiving league sets the pay: 1000 here, against 3000 for a major junior
    // league in the test above.
    m_pTo->m_iJuniorType = CLeague::KindCollege;
    m_pFrom->MovePlayerToTeam(m_pPlayer, m_pTarget);
    const CContract* contract = m_pPlayer->GetContract();
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->m_iContractTeamId, m_pTarget->m_iId);
    EXPECT_EQ(contract->m_iKind, CContract::KindJunior);
    EXPECT_EQ(contract->GetYearSalary(0, 0), 1000);
    EXPECT_EQ(contract->m_iTeamRole, 3);
}

TEST_F(CLeagueMovement, ATableOfZeroWeightsLeavesHimOrRetiresHim)
{
    // With nothing to draw from, the last argument decides: false leaves him where he is and
    // returns false, true takes him off the club and returns true. No random number is used either
    // way.
    EXPECT_FALSE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationRandom, m_pPlayer, false));
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pClub->m_iId);
    EXPECT_FALSE(m_pPlayer->m_bRetired);
    EXPECT_TRUE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationAgeOut, m_pPlayer, true));
    EXPECT_TRUE(m_pPlayer->m_bRetired);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CLeagueMovement, ARecentFullyManagedSeasonMeansARelease)
{
    CLeague* managed = m_World.AddLeague();
    managed->m_bFullyManaged = true;
    CSkaterSeasonLine line;
    line.m_iLeagueId = static_cast<uint16_t>(managed->m_iId);
    // Two years before the season of 2013, which still counts as recent: he is let go without a
    // club but does not retire.
    line.m_iSeason = 2011;
    m_pPlayer->m_lSkaterSeasonLines.push_back(line);
    EXPECT_TRUE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationDown, m_pPlayer, true));
    EXPECT_FALSE(m_pPlayer->m_bRetired);
    EXPECT_EQ(m_pPlayer->GetFranchiseTeamId(), -1);
}

// A boy whom no league takes is let go to find a club next year; a man of
// twenty-one who never played in a league of the game retires.
TEST_F(CLeagueMovement, AnUnplacedJuniorIsLetGoWhereAManRetires)
{
    struct Case
    {
        const char* name;
        int birthYear;
        bool retires;
    };
    // Today is 1 July 2013 and the birthdays fall on 1 January, so the ages are 18, 20 and 21; the
    // change comes between the last two.
    const Case cases[] = {{"eighteen", 1995, false}, {"twenty", 1993, false}, {"twenty-one", 1992, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs its own player, because the call takes him off the club.
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(c.birthYear, 1, 1);
        p->m_iPosition = CPlayer::PosCentre;
        p->SetTeamId(m_pClub->m_iId);
        p->SetFranchiseTeamId(m_pClub->m_iId);
        m_pClub->m_lPlayers.append(p);
        EXPECT_TRUE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationDown, p, true));
        EXPECT_EQ(p->m_bRetired, c.retires);
        EXPECT_EQ(p->GetFranchiseTeamId(), -1);
        EXPECT_FALSE(m_pClub->m_lPlayers.contains(p));
    }
}

TEST_F(CLeagueMovement, AWeightSumBelowTenPlacesNobodyOnAHighDraw)
{
    // The only league weighs 5 and the draw is made over at least ten, so 0.5 falls outside its
    // share. The one draw counted below is that for the league; no club is drawn. Unlike with an
    // empty table, he retires although the last argument is false.
    SetTable(CTeam::DestinationUp, m_pTo->m_iId, 5);
    g_Random.ScriptReals({0.5});
    EXPECT_TRUE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationUp, m_pPlayer, false));
    EXPECT_TRUE(m_pPlayer->m_bRetired) << "unplaced: nothing tells of a recent fully managed season";
    EXPECT_EQ(g_Random.DrawCount(), 1u);
}

TEST_F(CLeagueMovement, ARefusedLeagueIsStruckFromACopyOnly)
{
    SetTable(CTeam::DestinationUp, m_pTo->m_iId, 50);
    m_pToRules->m_iMaximumAge = 20; // he is 23
    // The draw picks the only league, whose age limit refuses him. With that entry struck nothing
    // is left to draw, and the call ends as it does for a table of zero weights.
    g_Random.ScriptReals({0.1});
    EXPECT_FALSE(m_pFrom->PlacePlayerInListedLeague(CTeam::DestinationUp, m_pPlayer, false));
    EXPECT_EQ(m_pClub->m_aDestinations[CTeam::DestinationUp].pairs[1], 50) << "the club keeps its table";
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pClub->m_iId);
}

TEST_F(CLeagueMovement, AGoodPlayerMovesUpThroughTheTableOnceARollover)
{
    ReadyForTheTurn(50);
    SetTable(CTeam::DestinationUp, m_pTo->m_iId, 50);
    // Gives the random move a destination too, so that only his move up can be the reason it is
    // not tried.
    SetTable(CTeam::DestinationRandom, m_pFrom->m_iId, 50);
    g_Random.ScriptReals({0.1, 0.0});
    m_pFrom->PromoteBackgroundPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pTarget->m_iId);
    EXPECT_EQ(g_Random.DrawCount(), 2u) << "league and club; no random move after a move";
}

// The random move asks whether this turn's movement already placed him; what
// an earlier ranking left in his sort value does not answer that.
TEST_F(CLeagueMovement, TheRandomMoveFollowsThisTurnsPlacementsNotALeftoverSortValue)
{
    // His 60 is far below 900, so he cannot move up and only the random move is left.
    ReadyForTheTurn(900);
    SetTable(CTeam::DestinationRandom, m_pTo->m_iId, 50);

    m_pPlayer->m_iSortValue = 412;
    g_Random.ScriptReals({0.0, 0.1, 0.0});
    m_pFrom->PromoteBackgroundPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pTarget->m_iId) << "a leftover sort value does not hold him back";
    EXPECT_EQ(g_Random.DrawCount(), 3u) << "the random move's chance, then league and club";

    // Placed at this turn: no random move follows in the next league's pass.
    g_Random.ResetDrawCount();
    // SetTable writes to m_pClub alone, so the new club's table is filled by hand.
    m_pTarget->m_aDestinations[CTeam::DestinationRandom].pairs[0] = m_pFrom->m_iId;
    m_pTarget->m_aDestinations[CTeam::DestinationRandom].pairs[1] = 50;
    m_pTo->m_iRandomMoveChance = 100;
    m_pTo->m_iUpperValueThreshold = 900;
    // A move leaves 999 in the sort value. Clearing it shows that the placement itself holds him
    // back: not even the chance is drawn.
    m_pPlayer->m_iSortValue = 0;
    m_pTo->PromoteBackgroundPlayers();
    EXPECT_EQ(m_pPlayer->GetTeamId(), m_pTarget->m_iId);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

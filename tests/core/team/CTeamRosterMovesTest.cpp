/*
 * Drives KiSendDownPlayers on a club with a farm club and checks who leaves, who stays and what
 * the league records. Every test builds a roster with Fill and Add, then calls UpdateRosterCounts
 * so that the moves start from current groups and payroll. The first argument is the number of
 * moves wanted, the second the room under the cap, negative when the club is over it. Results are
 * read from the club's own figures and from the league's transactions, which Moves returns as
 * player ids.
 */
#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamRosterMoves : public RosterWorld
{
protected:
    void SetUp() override
    {
        RosterWorld::SetUp();
        AddFarm();
    }
};
} // namespace

TEST_F(CTeamRosterMoves, ACountOfZeroChangesNothingWhateverTheCapRoom)
{
    Fill(2, 8, 15);
    m_pClub->UpdateRosterCounts(false);
    // The club is 5,000,000 over the cap here, yet a count of zero means that no move is made for
    // it.
    m_pClub->KiSendDownPlayers(0, -5000000, false, ActingManager());
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
    EXPECT_EQ(m_pClub->m_lForwardRoster.size(), 15);
}

TEST_F(CTeamRosterMoves, TryoutsGoFirstAndByPositionOnlyWhereThereIsASurplus)
{
    Fill(2, 7, 13);
    CPlayer* tryoutForward = Add(nullptr, m_pClub, CPlayer::PosCentre, 2.0);
    CPlayer* tryoutDefender = Add(nullptr, m_pClub, CPlayer::PosLeftDefence, 1.0);
    for (CPlayer* p : {tryoutForward, tryoutDefender})
    {
        // Without a contract the tryouts get their organisation and their roster place by hand,
        // before the offer is added.
        p->SetFranchiseTeamId(m_pClub->m_iId);
        m_pClub->AddToFranchiseRoster(p);
        p->AddTryoutOffer(m_pClub);
    }
    Add(m_pClub, m_pClub, CPlayer::PosCentre, 9.0); // forwards 15, defence 8
    m_pClub->UpdateRosterCounts(false);
    m_pClub->KiSendDownPlayers(1, 0, true, ActingManager());
    // Both groups have a surplus: the weakest tryout goes and uses up the count.
    EXPECT_FALSE(tryoutDefender->HasTryoutContract());
    EXPECT_EQ(tryoutDefender->GetTeamId(), -1) << "a tryout without a contract becomes a free agent";
    EXPECT_TRUE(tryoutForward->HasTryoutContract());
    EXPECT_TRUE(Moves(QStringLiteral("Sent Down")).isEmpty());
    ExpectConsistentWorld();
}

TEST_F(CTeamRosterMoves, CapModeSendsDownPastTheCountUntilUnderTheCap)
{
    m_pRules->m_iSalaryCap = 20000000;
    Fill(2, 8, 15);
    CPlayer* expensive = Add(m_pClub, m_pClub, CPlayer::PosCentre, 5.05, 2500000);
    m_pClub->UpdateRosterCounts(false);
    // Nothing recounts the roster after the moves, so they must keep m_iPayrollCapHit current
    // themselves for the differences below to hold.
    const int before = m_pClub->m_iPayrollCapHit;
    // 1,000,000 over the cap: one player counted, but the moves go on.
    m_pClub->KiSendDownPlayers(1, -1000000, false, ActingManager());
    const QList<int> down = Moves(QStringLiteral("Sent Down"));
    ASSERT_FALSE(down.isEmpty());
    EXPECT_EQ(down.first(), expensive->m_iId) << "the largest saving first";
    // The saving has an upper bound: 2,500,000 for him and 600,000 for each further move, so two
    // moves may save at most 3,100,000.
    EXPECT_LE(before - m_pClub->m_iPayrollCapHit, 2500000 + 600000 * int(down.size() - 1));
    EXPECT_GE(before - m_pClub->m_iPayrollCapHit, 1000000) << "under the cap";
    ExpectConsistentWorld();
}

TEST_F(CTeamRosterMoves, CapModeMovesPastTheCountUntilTheOverageIsGone)
{
    Fill(2, 8, 15);
    m_pClub->UpdateRosterCounts(false);
    // 1,500,000 over: three players of 600,000 each are needed for one counted.
    m_pClub->KiSendDownPlayers(1, -1500000, true, ActingManager());
    // Two moves save 1,200,000 and leave the club 300,000 over; the third brings the saving to
    // 1,800,000.
    EXPECT_EQ(Moves(QStringLiteral("Sent Down")).size(), 3);
    ExpectConsistentWorld();
}

TEST_F(CTeamRosterMoves, WithoutAPlaceAndOutsideTheOffseasonNobodyIsReleased)
{
    // With buyouts in the season switched off and the farm's age limit below, both ways off the
    // roster are closed.
    m_pRules->m_bBuyoutRegSeason = false;
    DATABASE::GetLeagueRules(m_pFarmLeague)->m_iMaximumAge = 20; // the farm cannot take him
    Fill(2, 8, 14);
    m_pClub->UpdateRosterCounts(false);
    m_pClub->KiSendDownPlayers(1, 0, true, ActingManager());
    EXPECT_EQ(m_pClub->CountRosterPlayers(), 24);
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
}

TEST_F(CTeamRosterMoves, ADraftedGoalieWithoutMinorOptionGoesBackToHisJuniorClub)
{
    m_pRules->m_bMinorOption = true;
    m_pRules->m_iMinorOptionMaxAge = 20;
    CLeague* juniorLeague = m_World.AddLeague();
    m_World.AddRules(juniorLeague);
    CTeam* junior = m_World.AddTeam(juniorLeague);
    Fill(2, 8, 13);
    // Goalies are chosen whether they have a minor option or not.
    CPlayer* drafted = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 1.0);
    drafted->AddDraftRecord();
    // Entry 4 takes the club's id and entry 6 that of the junior club, which is where he is sent.
    drafted->m_lDraftRecords[4] = m_pClub->m_iId;
    drafted->m_lDraftRecords[6] = junior->m_iId;
    m_pClub->UpdateRosterCounts(false);
    m_pClub->KiSendDownPlayers(1, 0, true, ActingManager());
    EXPECT_EQ(drafted->GetTeamId(), junior->m_iId);
    EXPECT_EQ(drafted->GetFranchiseTeamId(), m_pClub->m_iId) << "his contract stays with the club";
    EXPECT_EQ(drafted->GetRightsHolder(juniorLeague->m_iId), junior->m_iId);
    EXPECT_EQ(junior->m_iRosterChanged, 1);
    EXPECT_EQ(Moves(QStringLiteral("Sent Down")), QList<int>{drafted->m_iId});
    ExpectConsistentWorld();
}

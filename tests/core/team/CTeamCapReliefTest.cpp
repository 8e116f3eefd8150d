#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamCapRelief : public RosterWorld
{
};
} // namespace

TEST_F(CTeamCapRelief, SurplusSkatersGoDownToTheTargetsThenTheBestFittingOnes)
{
    AddFarm();
    m_pLeague->m_aiContractBasis[2] = 1000000; // releases only above 1,150,000 over
    Fill(2, 9, 15);
    m_pClub->UpdateRosterCounts(false);
    int capRoom = -3000000;
    m_pClub->KiReduceCapHit(capRoom);
    // 23 on the roster: 13 forwards and 7 defencemen are the targets; the
    // 600,000 still over go with two more send-downs, the weakest skaters,
    // until the club is a minimum salary under the cap.
    EXPECT_EQ(m_pClub->m_lForwardRoster.size(), 13);
    EXPECT_EQ(m_pClub->m_lDefenceRoster.size(), 5);
    EXPECT_EQ(capRoom, 600000);
    EXPECT_EQ(Moves(QStringLiteral("Sent Down")).size(), 6);
    EXPECT_TRUE(Moves(QStringLiteral("Released")).isEmpty());
    ExpectConsistentWorld();
}

TEST_F(CTeamCapRelief, ALentPlayerWhomNoAffiliateTakesStays)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    CPlayer* lent = Add(parent, m_pClub, CPlayer::PosCentre, 5.0);
    AddFarm();
    DATABASE::GetLeagueRules(m_pFarmLeague)->m_iMaximumAge = 20; // the farm cannot take him
    m_pClub->UpdateRosterCounts(false);
    int overage = 600000;
    EXPECT_FALSE(m_pClub->KiSendDownPlayer(lent, overage));
    EXPECT_EQ(lent->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(overage, 600000);
}

TEST_F(CTeamCapRelief, AFranchisePlayerWithoutContractIsLoggedAndKept)
{
    Fill(2, 7, 13);
    CPlayer* uncontracted = Add(m_pClub, m_pClub, CPlayer::PosCentre, 1.0);
    uncontracted->m_vContracts.clear();
    m_pLeague->m_aiContractBasis[2] = 100000;
    m_pClub->UpdateRosterCounts(false);
    int capRoom = -20000000;
    m_pClub->KiReduceCapHit(capRoom);
    EXPECT_EQ(uncontracted->GetFranchiseTeamId(), m_pClub->m_iId);
}

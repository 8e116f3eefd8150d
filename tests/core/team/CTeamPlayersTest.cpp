#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

namespace
{
// A club and its farm club, whose players may play for the club.
class CTeamPlayers : public ClubTest
{
protected:
    CPlayer* Player(CTeam* organisation, int position, double ability, int playsFor = -2)
    {
        CPlayer* player = m_World.AddPlayer();
        player->m_iPosition = position;
        player->SetPositionValue(position, 0, 20);
        player->m_dAbility = ability;
        player->m_iFranchiseTeamId = organisation->m_iId;
        player->SetTeamId(playsFor == -2 ? organisation->m_iId : playsFor);
        organisation->m_lPlayers.append(player);
        return player;
    }

    CTeam* m_pFarm = [this]
    {
        CTeam* farm = m_World.AddTeam(m_pLeague);
        m_pTeam->m_aiAffiliates[0] = farm->m_iId;
        return farm;
    }();
};
} // namespace

TEST_F(CTeamPlayers, BestPlayer)
{
    EXPECT_EQ(m_pTeam->GetBestPlayer(-1), nullptr);
    CPlayer* centre = Player(m_pTeam, CPlayer::PosCentre, 60);
    CPlayer* equal = Player(m_pTeam, CPlayer::PosLeftWing, 60);
    CPlayer* goalie = Player(m_pTeam, CPlayer::PosGoalie, 55);
    CPlayer* tryout = Player(m_pTeam, CPlayer::PosCentre, 90);
    tryout->AppendContract()->m_iKind = CContract::KindTryout;
    Player(m_pFarm, CPlayer::PosRightWing, 95);    // plays for the farm club
    EXPECT_EQ(m_pTeam->GetBestPlayer(-1), centre); // of equals the first; no tryouts
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosLeftWing), equal);
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosGoalie), goalie);
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosRightWing), nullptr);

    CPlayer* loaned =
        Player(m_pFarm, CPlayer::PosRightWing, 70, m_pTeam->m_iId); // the farm's, playing for the club
    EXPECT_EQ(m_pTeam->GetBestPlayer(-1), loaned);
    goalie->m_dAbility = 0;
    EXPECT_EQ(m_pTeam->GetBestPlayer(CPlayer::PosGoalie), nullptr);
}

// The strongest n by public ability, the farm's players who play for the club
// among them, summed as the club sees them.
TEST_F(CTeamPlayers, TopAbilitySum)
{
    EXPECT_EQ(m_pTeam->GetTopAbilitySum(15), 0);
    Player(m_pTeam, CPlayer::PosCentre, 60);
    Player(m_pTeam, CPlayer::PosGoalie, 40);
    Player(m_pTeam, CPlayer::PosLeftWing, 50);
    Player(m_pFarm, CPlayer::PosRightWing, 55, m_pTeam->m_iId);
    Player(m_pFarm, CPlayer::PosRightWing, 99);
    EXPECT_DOUBLE_EQ(m_pTeam->GetTopAbilitySum(2), 115);
    EXPECT_DOUBLE_EQ(m_pTeam->GetTopAbilitySum(15), 205);
}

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

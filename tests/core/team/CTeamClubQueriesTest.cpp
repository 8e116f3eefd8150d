/*
 * Fills a club through the shared roster fixture and checks which player its queries name: the two
 * best goalies, the best defenceman, the top prospect and the player on an emergency link. Add
 * takes the owning club, the club he plays for, the position and a strength figure. Tests grow one
 * roster step by step and ask again, so players added earlier still compete in later expectations.
 */
#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamClubQueries : public RosterWorld
{
};
} // namespace

TEST_F(CTeamClubQueries, OrganisationGoaliesTheFirstOfEqualsAndNeverATryout)
{
    CPlayer* tryout = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 9.0);
    tryout->AddTryoutOffer(m_pClub);
    EXPECT_EQ(m_pClub->GetBestOrganisationGoalie(), nullptr) << "only a tryout goalie";

    CPlayer* first = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 6.0);
    CPlayer* equal = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 6.0);
    EXPECT_EQ(m_pClub->GetBestOrganisationGoalie(), first);
    EXPECT_EQ(m_pClub->GetSecondOrganisationGoalie(), equal);

    CPlayer* third = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 5.0);
    // The 5.0 goalie ranks behind both men at 6.0, so second place does not move.
    EXPECT_EQ(m_pClub->GetSecondOrganisationGoalie(), equal)
        << "the best of those after the best, first of equals";
    (void)third;
}

TEST_F(CTeamClubQueries, ATryoutGoalieBetweenTheTwoIsNeitherOfThem)
{
    CPlayer* best = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 6.0);
    // At 5.5 he sits between 6.0 and 5.0, so a query that overlooked the tryout offer would name
    // him second.
    Add(m_pClub, m_pClub, CPlayer::PosGoalie, 5.5)->AddTryoutOffer(m_pClub);
    CPlayer* second = Add(m_pClub, m_pClub, CPlayer::PosGoalie, 5.0);
    EXPECT_EQ(m_pClub->GetBestOrganisationGoalie(), best);
    EXPECT_EQ(m_pClub->GetSecondOrganisationGoalie(), second);
}

TEST_F(CTeamClubQueries, BestDefencemanAndTopProspectFromThePoolWithParents)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    m_pClub->m_aiAffiliates[0] = parent->m_iId;
    CPlayer* own = Add(m_pClub, m_pClub, CPlayer::PosLeftDefence, 5.0);
    CPlayer* lent = Add(parent, m_pClub, CPlayer::PosRightDefence, 6.0); // the parent's, playing here
    // His 8.0 would beat both others if players at the parent itself were counted.
    Add(parent, parent, CPlayer::PosRightDefence, 8.0);                  // the parent's own
    EXPECT_EQ(m_pClub->GetBestOrganisationDefenceman(), lent);
    (void)own;

    CPlayer* young = Add(m_pClub, m_pClub, CPlayer::PosCentre, 3.0);
    young->SetBirthDate(1992, 1, 1);
    young->m_aAttributes[CPlayer::AttrAging] = 30; // still growing: his potential counts
    young->m_dPotential = 3.5;                     // exactly half a point more: no prospect
    EXPECT_EQ(m_pClub->GetTopProspect(), nullptr);
    // Now 4.0 above his strength of 3.0, well past the half point that was not enough.
    young->m_dPotential = 7.0;
    EXPECT_EQ(m_pClub->GetTopProspect(), young);
}

TEST_F(CTeamClubQueries, EmergencyPlayerAndInjuryList)
{
    m_pRules->m_iInjuryCounter = 7;
    CPlayer* p = Add(m_pClub, m_pClub, CPlayer::PosCentre, 5.0);
    EXPECT_EQ(m_pClub->GetEmergencyInjuredPlayer(), -1);
    m_pClub->MoveToInjuryList(p);
    EXPECT_EQ(p->GetRosterStatus(), 1);
    EXPECT_EQ(p->m_iIrlDaysLeft, 7);
    EXPECT_EQ(Moves(QStringLiteral("To Injury List")), QList<int>{p->m_iId});
    // Being on the injury list is not enough for the query; it names him once this link is set.
    p->m_iEmergencyLink = -2;
    EXPECT_EQ(m_pClub->GetEmergencyInjuredPlayer(), p->m_iId);
}

#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"

namespace
{
class CTeamStaff : public ClubTest
{
protected:
    CPersonnel* Staff(int role, uint16_t abilities = 0, uint16_t potential = 0)
    {
        CPersonnel* s = m_World.AddStaff(role, m_pTeam->m_iId);
        s->m_iScoutAbilities = abilities;
        s->m_iScoutPotential = potential;
        return s;
    }
};
} // namespace

TEST_F(CTeamStaff, BestScout)
{
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), -1);
    CPersonnel* zero = Staff(CPersonnel::RoleScout, 0, 0);
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), zero->m_iId); // a scout rated 0 is still a scout
    CPersonnel* first = Staff(CPersonnel::RoleScout, 12, 5);
    Staff(CPersonnel::RoleScout, 12, 3);
    CPersonnel* potential = Staff(CPersonnel::RoleScout, 4, 15);
    CPersonnel* retired = Staff(CPersonnel::RoleScout, 20, 20);
    retired->m_bStaffRetired = true;
    Staff(CPersonnel::RoleHeadCoach, 19, 19);                            // not a scout
    m_World.AddStaff(CPersonnel::RoleScout, -1)->m_iScoutAbilities = 20; // another club's
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), first->m_iId);
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(false), potential->m_iId);
}

TEST_F(CTeamStaff, BestCoachByKind)
{
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(0), nullptr);
    CPersonnel* a = Staff(CPersonnel::RoleHeadCoach);
    a->m_iCoachGoalies = 8;
    a->m_iCoachDefense = 14;
    CPersonnel* b = Staff(CPersonnel::RoleAssistantCoach);
    b->m_iCoachGoalies = 12;
    b->m_iCoachDefense = 14;
    b->m_iCoachProspects = 9;
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(0), b);
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(1), a);       // the first of equals
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(2), nullptr); // nobody coaches forwards
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(3), nullptr);
    EXPECT_EQ(m_pTeam->GetBestProspectCoach(), b);
}

TEST_F(CTeamStaff, TheCoachWhoseViewTheClubUses)
{
    EXPECT_EQ(m_pTeam->GetCoachIndex(), -1);
    CPersonnel* scout = Staff(CPersonnel::RoleScout);
    // Only a scout: the manager lookup finds him.
    EXPECT_EQ(m_pTeam->GetCoachIndex(), scout->m_iId);
    // The best scout comes before an assistant coach.
    Staff(CPersonnel::RoleAssistantCoach);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), scout->m_iId);
    Staff(CPersonnel::RoleManagerCoach);
    CPersonnel* coach = Staff(CPersonnel::RoleHeadCoach);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), coach->m_iId); // the last coach met
}

TEST_F(CTeamStaff, HumanManager)
{
    EXPECT_FALSE(m_pTeam->HasHumanManager());
    CPersonnel* manager = Staff(CPersonnel::RoleGeneralManager);
    EXPECT_FALSE(m_pTeam->HasHumanManager());
    manager->m_bHumanManager = true;
    EXPECT_TRUE(m_pTeam->HasHumanManager());
}

TEST_F(CTeamStaff, AnAssistantCoachesWhenThereIsNoScout)
{
    CPersonnel* assistant = Staff(CPersonnel::RoleAssistantCoach);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), assistant->m_iId);
}

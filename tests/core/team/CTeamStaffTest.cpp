#include "core/people/CPersonnel.h"
#include "support/ClubTest.h"

namespace
{
class CTeamStaff : public ClubTest
{
protected:
    CPersonnel* Staff(int role, int abilityEvaluation = 0, int potentialEvaluation = 0)
    {
        CPersonnel* staff = m_World.AddStaff(role, m_pTeam->m_iId);
        staff->m_iScoutAbilities = static_cast<uint16_t>(abilityEvaluation);
        staff->m_iScoutPotential = static_cast<uint16_t>(potentialEvaluation);
        return staff;
    }
};
} // namespace

// Who coaches: the head coach (the last met), else the assistant, else a scout;
// the manager, or failing him the best scout, when the club has none of them.
TEST_F(CTeamStaff, Coach)
{
    EXPECT_EQ(m_pTeam->GetCoachIndex(), -1);

    CPersonnel* manager = Staff(CPersonnel::RoleGeneralManager);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), manager->m_iId);

    CPersonnel* firstScout = Staff(CPersonnel::RoleScout, 10);
    CPersonnel* secondScout = Staff(CPersonnel::RoleScout, 14);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), secondScout->m_iId); // the best scout, not the manager
    secondScout->m_iScoutAbilities = 10;
    EXPECT_EQ(m_pTeam->GetCoachIndex(), firstScout->m_iId); // of equals, the first

    CPersonnel* assistant = Staff(CPersonnel::RoleAssistantCoach);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), firstScout->m_iId); // the best scout still comes first
    EXPECT_EQ(m_pTeam->GetAssistantCoachIndex(), assistant->m_iId);

    Staff(CPersonnel::RoleHeadCoach);
    CPersonnel* coach = Staff(CPersonnel::RoleManagerCoach);
    EXPECT_EQ(m_pTeam->GetCoachIndex(), coach->m_iId);
}

TEST_F(CTeamStaff, BestScout)
{
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), -1);
    CPersonnel* unrated = Staff(CPersonnel::RoleScout, 0, 0);
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), unrated->m_iId); // a scout rated 0 is still found
    CPersonnel* eye = Staff(CPersonnel::RoleScout, 15, 5);
    CPersonnel* seer = Staff(CPersonnel::RoleScout, 8, 18);
    Staff(CPersonnel::RoleHeadCoach, 20, 20); // not a scout
    CPersonnel* retired = Staff(CPersonnel::RoleScout, 19, 19);
    retired->m_bStaffRetired = true;
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), eye->m_iId);
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(false), seer->m_iId);
    Staff(CPersonnel::RoleScout, 15, 18); // equal to the best of both: the first stays
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(true), eye->m_iId);
    EXPECT_EQ(m_pTeam->GetBestScoutIndex(false), seer->m_iId);
}

/*
 * Checks how a club picks people from its staff and how it draws training focuses. Tests add staff
 * to the club through the fixture, then compare the answer with the person expected to win. The
 * order of adding matters, as several lookups settle ties by who is met first. Where nobody fits,
 * the id lookups answer -1 and the pointer lookups nullptr.
 */
#include "core/database/CRandom.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"

namespace
{
class CTeamStaff : public ClubTest
{
protected:
    // Any role can be given scouting values, which lets a test show that a highly rated head coach
    // is passed over. Tests keep the returned pointers while adding more people, so AddStaff must
    // not move earlier records.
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
    // The abilities 20, 19 and 20 added from here on all beat the 12 of first, so a lookup that
    // ignored retirement, role or club would return another id.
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
    // A kind nobody was given a value for finds no one, whereas the scout lookup accepts a 0.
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
    // The order matters: the head coach joins after the manager-coach, and this lookup keeps the
    // last coach it meets, not the first.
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

TEST_F(CTeamStaff, AssistantCoach)
{
    EXPECT_EQ(m_pTeam->GetAssistantCoachIndex(), -1);
    Staff(CPersonnel::RoleHeadCoach);
    CPersonnel* first = Staff(CPersonnel::RoleAssistantCoach);
    Staff(CPersonnel::RoleAssistantCoach);
    EXPECT_EQ(m_pTeam->GetAssistantCoachIndex(), first->m_iId);
}

TEST_F(CTeamStaff, GeneralManagerLookups)
{
    CPersonnel* owner = Staff(CPersonnel::RoleOwner);
    CPersonnel* retired = Staff(CPersonnel::RoleGeneralManager);
    // The retired manager is met before the active one, so the lookup has to skip him. He is
    // marked by m_bRetired, the scout above by m_bStaffRetired.
    retired->m_bRetired = true;
    CPersonnel* gm = Staff(CPersonnel::RoleGeneralManager);
    CPersonnel* both = Staff(CPersonnel::RoleManagerCoach);
    EXPECT_EQ(m_pTeam->GetOwnerIndex(), owner->m_iId);
    EXPECT_EQ(m_pTeam->GetGeneralManagerIndex(), gm->m_iId);
    EXPECT_EQ(m_pTeam->GetGmHeadCoachIndex(), both->m_iId);
    // While the computer hires a manager the club has none to name.
    m_pTeam->m_bPendingManager = true;
    EXPECT_EQ(m_pTeam->GetGeneralManagerIndex(), -1);
}

TEST_F(CTeamStaff, ScoutingValuesAddTheManagerAndTheBestScout)
{
    m_pTeam->UpdateScoutingAbility();
    EXPECT_EQ(m_pTeam->m_iAbilityScouting, 0);
    CPersonnel* manager = Staff(CPersonnel::RoleGeneralManager, 11, 7);
    m_pTeam->m_iGeneralManagerId = manager->m_iId;
    // The two scouts lead in different values, so each sum takes another one: 15 from the second
    // for ability, 14 from the first for potential.
    Staff(CPersonnel::RoleScout, 9, 14);
    Staff(CPersonnel::RoleScout, 15, 2);
    Staff(CPersonnel::RoleHeadCoach, 20, 20); // no scout
    m_pTeam->UpdateScoutingAbility();
    m_pTeam->UpdateScoutingPotential();
    EXPECT_EQ(m_pTeam->m_iAbilityScouting, 11 + 15);
    EXPECT_EQ(m_pTeam->m_iPotentialScouting, 7 + 14);
}

TEST_F(CTeamStaff, TrainingFocusDraws)
{
    CPlayer* skater = m_World.AddPlayer();
    skater->SetPositionValue(CPlayer::PosCentre, 0, 50);
    skater->SetTeamId(m_pTeam->m_iId);
    CPlayer* goalie = m_World.AddPlayer();
    goalie->SetPositionValue(CPlayer::PosGoalie, 0, 50);
    goalie->SetTeamId(m_pTeam->m_iId);
    struct Case
    {
        const char* name;
        CPlayer* player;
        // Borders differ: 0.5 falls in the upper part for a skater, the fourth sixth, but in the
        // lower half for a goalie. A draw of 1.0 stays in the last sixth.
        double draw;
        int focus;
    } const cases[] = {
        {"skater, lowest draw: defensive skill", skater, 0.0, 2},
        {"skater, second sixth: defensive mind", skater, 0.17, 3},
        {"skater, third sixth: offensive skill", skater, 0.34, 0},
        {"skater, fourth sixth: offensive mind", skater, 0.5, 1},
        {"skater, fifth sixth: skating", skater, 0.7, 6},
        {"skater, last sixth: strength", skater, 0.9, 7},
        {"skater, a draw of exactly 1", skater, 1.0, 7},
        {"goalie, up to a half: skill", goalie, 0.5, 4},
        {"goalie, above a half: mind", goalie, 0.51, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_Random.ScriptReals({c.draw});
        m_pTeam->PickTrainingFocus(c.player);
        EXPECT_EQ(c.player->m_iTrainingFocus, c.focus);
    }

    // For the whole club: a healthy player keeps his focus when asked, an
    // injured one rests.
    goalie->m_iInjuryId = 0;
    // An injury id of 0 already counts as injured, so the goalie loses his focus of 4 although the
    // call asks to keep it.
    skater->m_iTrainingFocus = 6;
    goalie->m_iTrainingFocus = 4;
    m_pTeam->PickTrainingFocusForAll(true);
    EXPECT_EQ(skater->m_iTrainingFocus, 6);
    EXPECT_EQ(goalie->m_iTrainingFocus, -1);
    g_Random.ScriptReals({0.0});
    m_pTeam->PickTrainingFocusForAll(false);
    EXPECT_EQ(skater->m_iTrainingFocus, 2);

    // A human manager who runs the training himself gets no draws.
    CPersonnel* human = m_World.AddActiveManager(m_pTeam);
    human->m_bOwnTraining = true;
    m_pTeam->m_iGeneralManagerId = human->m_iId;
    m_pTeam->PickTrainingFocus(skater);
    EXPECT_EQ(skater->m_iTrainingFocus, -1);
    // The call for one player has just cleared the focus to -1; the call for the whole club leaves
    // this 3 alone, even with false, which made it draw anew above.
    skater->m_iTrainingFocus = 3;
    m_pTeam->PickTrainingFocusForAll(false);
    EXPECT_EQ(skater->m_iTrainingFocus, 3);
}

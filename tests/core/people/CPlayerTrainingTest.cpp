// How a player's training is going this month: the projected points of an area
// against the bar of his age, with the help of his club's best coach.
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"
#include "tests/core/people/PlayerTestSupport.h"

namespace
{
// A defenceman of the club at the base class's world and date. The player can be made in a member
// initialiser because the base, with its world, is constructed first.
class CPlayerTraining : public ClubTest
{
protected:
    CPlayer* m_pPlayer = m_World.AddPlayer();

    void SetUp() override
    {
        MakePlayer(*m_pPlayer, CPlayer::PosLeftDefence, 25, 30);
        m_pPlayer->m_iTeamId = m_pTeam->m_iId;
    }

    CPersonnel* Coach(int defense, int prospects)
    {
        CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleAssistantCoach, m_pTeam->m_iId);
        coach->m_iCoachDefense = static_cast<uint16_t>(defense);
        coach->m_iCoachProspects = static_cast<uint16_t>(prospects);
        return coach;
    }
};

TEST_F(CPlayerTraining, ShortMonthsStartWithTheDaysTheyLack)
{
    m_Date.SetToday(QDate(2014, 4, 1));
    m_pPlayer->m_aDevelopmentPoints[3] = 290;
    // d = 2, p = 290 / 2 x 31 + 20 = 4515 against the bar of 10000.
    EXPECT_DOUBLE_EQ(m_pPlayer->GetDefSkiProgress(), 45.15);
    // The divisor on the first day is 5 in a plain February and 4 in a leap one: 290 / 5 x 31 + 20
    // = 1818 gives 18.18, and 290 / 4 x 31 + 20 = 2267.5 gives 22.675.
    m_Date.SetToday(QDate(2013, 2, 1));
    EXPECT_DOUBLE_EQ(m_pPlayer->GetDefSkiProgress(), (290.0 / 5 * 31 + 20) / 100);
    m_Date.SetToday(QDate(2012, 2, 1));
    EXPECT_DOUBLE_EQ(m_pPlayer->GetDefSkiProgress(), (290.0 / 4 * 31 + 20) / 100) << "a leap year";
}

TEST_F(CPlayerTraining, TheBarGrowsWithAge)
{
    // On day 31 the projection changes nothing: 6480 / 31 x 31 + 20 = 6500, which is 65 % of
    // 10000. The same 6500 fills the bar at 15.
    m_Date.SetToday(QDate(2014, 1, 31));
    m_pPlayer->m_aDevelopmentPoints[0] = 6480;
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOffMenProgress(), 65.0);
    m_pPlayer->SetBirthDate(1998, 6, 1);
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOffMenProgress(), 100.0) << "a 15-year-old";
    m_pPlayer->m_iTeamId = -1;
    EXPECT_EQ(m_pPlayer->GetOffMenProgress(), 0.0) << "a free agent";
}

TEST_F(CPlayerTraining, TheBestCoachOfHisGroupAndOfProspects)
{
    m_Date.SetToday(QDate(2014, 1, 31));
    // The coach is picked by the rating for the player's own group, here defence, so the second
    // one wins with 12 against 8. His own 16 for prospects then counts, not the other coach's 20.
    // With no development points the progress is just (20 - rating) / 100.
    Coach(8, 20);
    Coach(12, 16);
    m_World.AddStaff(CPersonnel::RoleScout, m_pTeam->m_iId)->m_iCoachForwards = 20;
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(1)->m_iCoachDefense, 12);
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(2)->m_iCoachForwards, 20);
    EXPECT_EQ(m_pTeam->GetBestStaffByRating(0), nullptr) << "nobody coaches goalies";
    m_pPlayer->SetBirthDate(1991, 6, 1);
    EXPECT_DOUBLE_EQ(m_pPlayer->GetGoaMenProgress(), (20.0 - 16) / 100) << "22: the prospects rating";
    m_pPlayer->SetBirthDate(1990, 6, 1);
    EXPECT_DOUBLE_EQ(m_pPlayer->GetGoaMenProgress(), (20.0 - 12) / 100) << "23: the defence rating";
}
} // namespace

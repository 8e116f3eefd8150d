#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/StaffTestSupport.h"
#include "core/team/CTeam.h"

namespace
{
// A human-run club of a fully simulated league.
class CSimStaffDay : public StaffTest
{
protected:
    CSimStaffDay()
    {
        m_pLeague->m_bFullyManaged = true;
        m_pClub->m_bHumanManaged = true;
    }
    // A scout of the club (or of a computer club) whose job began that day.
    CPersonnel* Scout(const QDate& start, CTeam* club)
    {
        CPersonnel* s = m_world.AddStaff(CPersonnel::RoleScout, club->m_iId);
        s->AssignScoutJob(-1, m_pLeague->m_iId, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 112, false,
                          false, false, 0, false);
        s->m_dScoutJobStart = start;
        return s;
    }
    void FirstGame(const QDate& date)
    {
        CGame g;
        g.m_dDate = date;
        g.m_iHomeTeam = m_pClub->m_iId;
        g.m_iAwayTeam = m_pClub->m_iId;
        m_pLeague->m_vSchedule = {g};
    }

    CLeague* m_pLeague = m_world.AddLeague();
    CTeam* m_pClub = m_world.AddTeam(m_pLeague);
};
} // namespace

// A scout works on the days that are whole weeks after his job began (his
// week's work ends this empty world's job); never in July or August, never
// for a computer club.
TEST_F(CSimStaffDay, ScoutsOfHumanClubsWorkWeekly)
{
    struct Case
    {
        const char* name;
        QDate today;
        int daysSinceStart;
        bool humanClub;
        bool works;
    };
    const Case cases[] = {
        {"a week after the start", QDate(2013, 11, 1), 7, true, true},
        {"two weeks after the start", QDate(2013, 11, 1), 14, true, true},
        {"six days after the start", QDate(2013, 11, 1), 6, true, false},
        {"in July", QDate(2013, 7, 15), 7, true, false},
        {"in August", QDate(2013, 8, 15), 14, true, false},
        {"a computer club's scout", QDate(2013, 11, 1), 7, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetToday(c.today);
        m_pClub->m_bHumanManaged = c.humanClub;
        CPersonnel* s = Scout(c.today.addDays(-c.daysSinceStart), m_pClub);
        m_sim.RunStaffDay();
        EXPECT_EQ(s->m_iScoutJobActive == 0, c.works);
        s->SetTeamId(-1);
    }
}

TEST_F(CSimStaffDay, EveryEmployedManDrawsADaysSalary)
{
    CPersonnel* coach = m_world.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
    coach->SetSalary(365000);
    CPersonnel* free = m_world.AddStaff(CPersonnel::RoleHeadCoach, -1);
    free->SetSalary(365000);
    m_sim.RunStaffDay();
    EXPECT_DOUBLE_EQ(m_pClub->m_dStaffSalariesPaid, 1000.0);
    EXPECT_EQ(coach->m_iEarnings, 1000);
    EXPECT_EQ(free->m_iEarnings, 0);
}

// The owners judge their managers on the first of a month, once the season
// is more than two weeks old.
TEST_F(CSimStaffDay, OwnersJudgeMonthlyOnceTheSeasonIsUnderWay)
{
    struct Case
    {
        const char* name;
        QDate today;
        QDate firstGame;
        uint16_t phase;
        bool judged;
    };
    const Case cases[] = {
        {"22 days into the season", QDate(2013, 11, 1), QDate(2013, 10, 10), 0, true},
        {"11 days into the season", QDate(2013, 10, 1), QDate(2013, 9, 20), 0, false},
        {"not the first of the month", QDate(2013, 11, 2), QDate(2013, 10, 10), 0, false},
        {"the playoffs", QDate(2014, 4, 1), QDate(2013, 10, 10), 1, false},
    };
    CPersonnel* owner = m_world.AddStaff(CPersonnel::RoleOwner, m_pClub->m_iId);
    CPersonnel* manager = m_world.AddStaff(CPersonnel::RoleGeneralManager, m_pClub->m_iId);
    m_pClub->m_iGeneralManagerId = manager->m_iId;
    m_pClub->m_bHumanManaged = false;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetToday(c.today);
        FirstGame(c.firstGame);
        m_pLeague->SetSeasonPhase(c.phase);
        owner->m_iConfidence = 50;
        g_Random.ResetDrawCount();
        m_sim.RunStaffDay();
        EXPECT_EQ(g_Random.DrawCount() > 0, c.judged);
    }
}

// Two clubs whose general managers go down the hiring chain both have one
// again the same day.
TEST_F(CSimStaffDay, VacantGeneralManagersAreFilledDownTheChain)
{
    m_pLeague->SetLeagueValue(1.0);
    CLeague* lower = m_world.AddLeague();
    lower->m_bFullyManaged = true;
    lower->SetLeagueValue(0.5);
    CTeam* small = m_world.AddTeam(lower);
    CPersonnel* star = m_world.AddStaff(CPersonnel::RoleGeneralManager, small->m_iId);
    star->m_iReputation = 90;
    star->m_dBirthDate = QDate(1970, 1, 1);
    small->m_iGeneralManagerId = star->m_iId;
    CPersonnel* free = m_world.AddStaff(CPersonnel::RoleGeneralManager, -1);
    free->m_iReputation = 20;
    free->m_dBirthDate = QDate(1970, 1, 1);
    CTeam* inactive = m_world.AddTeam(m_pLeague);
    inactive->m_bActive = false;

    m_sim.HireVacantGeneralManagers();

    EXPECT_EQ(m_pClub->m_iGeneralManagerId, star->m_iId);
    EXPECT_EQ(small->m_iGeneralManagerId, free->m_iId);
    EXPECT_EQ(inactive->m_iGeneralManagerId, -1);
}

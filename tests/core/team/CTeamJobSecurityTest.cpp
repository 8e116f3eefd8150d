#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/GameThreadWork.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/StaffTestSupport.h"
#include "core/team/CTeam.h"
#include "core/team/JobSecurityStints.h"
#include "support/ClubTest.h"

#include <random>
#include <vector>

namespace
{
// A computer-run club of an 80-game league, 20 games into its season, with
// its owner and general manager (in the job since 1 August); today is
// 1 November 2013. Eleven league games are still to come.
class CTeamJobSecurity : public StaffTest
{
protected:
    CTeamJobSecurity()
    {
        auto* rules = new CRules();
        rules->SetRegularSeasonGames(80);
        m_pLeague->m_iRulesId = static_cast<uint16_t>(g_Rules.append(rules));
        m_pClub->m_currentSeason.m_iRegulationLosses = 20;
        m_pClub->m_iBoardGoal = 0;
        m_pOwner->m_iConfidence = 50;
        m_pManager = Manager(CPersonnel::RoleGeneralManager);
        m_pLeague->m_iStaffSalaryRef = 100000;
        m_pLeague->m_iStaffSalaryBase = 50000;
        for (int i = 0; i < 11; ++i)
            Game(QDate(2013, 12, 1 + i), 0, 0, false);
    }

    CPersonnel* Manager(int role)
    {
        CPersonnel* m = m_world.AddStaff(role, m_pClub->m_iId);
        m->m_dBirthDate = QDate(1965, 1, 1);
        m->m_iReputation = 40;
        m->SetSalary(400000);
        m->m_iContractYears = 3;
        m->AddHistoryEntry(m_pClub->m_iId, 400000, 2013, 8, 1);
        if (role != CPersonnel::RoleHeadCoach)
            m_pClub->m_iGeneralManagerId = m->m_iId;
        if (role != CPersonnel::RoleGeneralManager)
            m_pClub->m_iHeadCoachId = m->m_iId;
        return m;
    }
    // A played league game of the club against a rival; it is inserted in
    // date order before the games still to come.
    void Game(const QDate& date, int own, int other, bool played = true)
    {
        CGame g;
        g.m_dDate = date;
        g.m_iHomeTeam = m_pClub->m_iId;
        g.m_iAwayTeam = m_pRival->m_iId;
        g.m_iHomeGoals = static_cast<uint16_t>(own);
        g.m_iAwayGoals = static_cast<uint16_t>(other);
        g.m_bPlayed = played;
        int at = 0;
        while (at < m_pLeague->m_vSchedule.size() && m_pLeague->m_vSchedule.at(at).m_bPlayed)
            ++at;
        m_pLeague->m_vSchedule.insert(played ? at : m_pLeague->m_vSchedule.size(), g);
    }
    void Results(const QString& results) // "LLW": oldest first
    {
        QDate d(2013, 9, 1);
        for (QChar c : results)
        {
            Game(d, c == QLatin1Char('W') ? 3 : 1, c == QLatin1Char('L') ? 3 : 1);
            d = d.addDays(2);
        }
    }
    // A free general manager for the club's vacancy.
    CPersonnel* Candidate()
    {
        CPersonnel* c = m_world.AddStaff(CPersonnel::RoleGeneralManager, -1);
        c->m_dBirthDate = QDate(1970, 1, 1);
        c->m_iReputation = 30;
        return c;
    }

    CLeague* m_pLeague = m_world.AddLeague();
    CTeam* m_pClub = m_world.AddTeam(m_pLeague);
    CTeam* m_pRival = m_world.AddTeam(m_pLeague);
    CPersonnel* m_pOwner = m_world.AddStaff(CPersonnel::RoleOwner, m_pClub->m_iId);
    CPersonnel* m_pManager = nullptr;
};
} // namespace

// The threshold is 1 + a draw of 100 + twice the board goal; scripted here.
// A loss run of n gives the manager a pressure score of n - 2.
TEST_F(CTeamJobSecurity, ALossPutsTheManagerUnderPressureWhenItsScoreBeatsTheThreshold)
{
    struct Case
    {
        const char* name;
        const char* results;
        uint16_t boardGoal;
        double draw;
        bool pressure;
        uint16_t confidence;
    };
    const Case cases[] = {
        {"score 1 against threshold 1", "WLLL", 0, 0.0, false, 40},
        {"score 2 against threshold 1", "LLLL", 0, 0.0, true, 40},
        {"a patient board: threshold 5", "LLLL", 2, 0.0, false, 40},
        {"a lucky draw for the manager", "LLLLLLLL", 0, 0.06, false, 30},
        {"a long run beats the draw", "LLLLLLLL", 0, 0.04, true, 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pLeague->m_vSchedule.erase(m_pLeague->m_vSchedule.begin(), m_pLeague->m_vSchedule.end() - 11);
        Results(QString::fromLatin1(c.results));
        m_pClub->m_iBoardGoal = c.boardGoal;
        m_pClub->m_bManagerWarned = false;
        m_store.ClearMessages();
        g_Random.ScriptReals({c.draw});
        m_pClub->UpdateJobSecurity(false);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(m_pClub->m_bManagerWarned, c.pressure);
        EXPECT_EQ(m_pOwner->m_iConfidence, c.confidence);
        EXPECT_EQ(m_store.Messages().size(), c.pressure ? 1 : 0);
    }
}

TEST_F(CTeamJobSecurity, EarlyInTheSeasonALossRarelyCreatesPressure)
{
    m_pClub->m_currentSeason.m_iRegulationLosses = 5; // 30 off the score
    m_pOwner->m_iConfidence = 99;
    Results(QStringLiteral("LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL"));
    g_Random.ScriptReals({0.0});
    m_pClub->UpdateJobSecurity(false);
    EXPECT_FALSE(m_pClub->m_bManagerWarned); // 30 - 2 - 30 = -2
    EXPECT_EQ(m_pOwner->m_iConfidence, 50);
}

TEST_F(CTeamJobSecurity, ALossUnderPressureCostsTheManagerHisJob)
{
    CPersonnel* next = Candidate();
    m_pClub->m_bManagerWarned = true;
    Results(QStringLiteral("LLLL"));
    // 18 + 4 against the threshold 1 + 20; the rest are the hire's draws.
    g_Random.ScriptReals({0.2});
    m_pClub->UpdateJobSecurity(false);

    EXPECT_FALSE(m_pClub->m_bManagerWarned);
    EXPECT_EQ(m_pManager->GetTeamId(), -1);
    EXPECT_EQ(m_pManager->GetSalary(), 0);
    EXPECT_EQ(m_pManager->m_iContractYears, 0);
    EXPECT_EQ(m_pManager->GetHistoryCell(0, 5), 2013); // his stint ends today
    EXPECT_EQ(m_pManager->GetHistoryCell(0, 6), 11);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 100000); // a quarter of his salary
    EXPECT_EQ(m_pClub->m_iBoardGoal, 2);
    EXPECT_EQ(m_pClub->m_iGeneralManagerId, next->m_iId);
    // The owner lost all confidence before the dismissal; the new man starts at 70.
    EXPECT_EQ(m_pOwner->m_iConfidence, 70);
}

TEST_F(CTeamJobSecurity, ALossUnderPressureBelowTheThresholdKeepsTheJob)
{
    m_pClub->m_bManagerWarned = true;
    Results(QStringLiteral("LLLL"));
    g_Random.ScriptReals({0.21}); // 22 against 22
    m_pClub->UpdateJobSecurity(false);
    EXPECT_TRUE(m_pClub->m_bManagerWarned);
    EXPECT_EQ(m_pManager->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(m_pOwner->m_iConfidence, 0);
}

TEST_F(CTeamJobSecurity, ChampionsAndTheSeasonsEndSoftenTheDismissalScore)
{
    struct Case
    {
        const char* name;
        bool champion;
        int unplayed;
        bool fired;
    };
    // 18 + 4 losses = 22 against a threshold of 5 (a new club's board goal is
    // 2): fired unless a term takes 17 off.
    const Case cases[] = {
        {"plain", false, 11, true},
        {"last season's champion", true, 11, false},
        {"ten games left", false, 10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld::Clear();
        SetActingManager(kNoManager);
        SetToday(QDate(2013, 11, 1));
        m_pLeague = m_world.AddLeague();
        m_pClub = m_world.AddTeam(m_pLeague);
        m_pRival = m_world.AddTeam(m_pLeague);
        m_pManager = Manager(CPersonnel::RoleGeneralManager);
        Candidate();
        if (c.champion)
            ArchiveSeason(m_pClub, m_pLeague->m_iId, 2012).m_bChampion = true;
        for (int i = 0; i < c.unplayed; ++i)
            Game(QDate(2014, 1, 1 + i), 0, 0, false);
        Results(QStringLiteral("LLLL"));
        m_pClub->m_bManagerWarned = true;
        g_Random.ScriptReals({0.0});
        m_pClub->UpdateJobSecurity(false);
        EXPECT_EQ(m_pManager->GetTeamId() == -1, c.fired);
    }
}

TEST_F(CTeamJobSecurity, TwoStraightWinsTakeThePressureOff)
{
    m_pClub->m_bManagerWarned = true;
    Results(QStringLiteral("LLW"));
    m_pClub->UpdateJobSecurity(true);
    EXPECT_TRUE(m_pClub->m_bManagerWarned);
    EXPECT_EQ(m_pOwner->m_iConfidence, 50);

    Results(QStringLiteral("W"));
    m_pClub->UpdateJobSecurity(true);
    EXPECT_FALSE(m_pClub->m_bManagerWarned);
    EXPECT_EQ(m_pOwner->m_iConfidence, 10); // "Low"
}

TEST_F(CTeamJobSecurity, TheHeadCoachIsJudgedApart)
{
    CPersonnel* coach = Manager(CPersonnel::RoleHeadCoach);
    Results(QStringLiteral("LLLLLL"));
    // The manager's draw first (score 4: kept calm at 101), then the coach's
    // (score 2 + 6 = 8 against 1).
    g_Random.ScriptReals({1.0, 0.0});
    m_pClub->UpdateJobSecurity(false);
    EXPECT_FALSE(m_pClub->m_bManagerWarned);
    EXPECT_TRUE(m_pClub->m_bHeadCoachWarned);
    EXPECT_EQ(coach->GetTeamId(), m_pClub->m_iId);

    // Under pressure, another loss: 23 + 7 against 1 + 2 x 0.
    g_Random.ScriptReals({1.0, 0.0});
    Results(QStringLiteral("L"));
    m_pClub->UpdateJobSecurity(false);
    EXPECT_FALSE(m_pClub->m_bHeadCoachWarned);
    EXPECT_EQ(coach->GetTeamId(), -1);
    EXPECT_GE(m_pClub->m_iHeadCoachId, 0);
    EXPECT_NE(m_pClub->m_iHeadCoachId, coach->m_iId);
    EXPECT_EQ(m_pManager->GetTeamId(), m_pClub->m_iId);
}

// A general manager who also coaches is judged as manager only; when he goes,
// the club hires a head coach too.
TEST_F(CTeamJobSecurity, AManagerWhoCoachesIsJudgedOnceAndReplacedTwice)
{
    m_pManager->SetTeamId(-1);
    CPersonnel* both = Manager(CPersonnel::RoleManagerCoach);
    Candidate();
    Results(QStringLiteral("LLLL"));
    g_Random.ScriptReals({0.0});
    m_pClub->UpdateJobSecurity(false);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_TRUE(m_pClub->m_bManagerWarned);
    EXPECT_FALSE(m_pClub->m_bHeadCoachWarned);

    m_pClub->FireManager();
    EXPECT_EQ(both->GetTeamId(), -1);
    EXPECT_GE(m_pClub->m_iGeneralManagerId, 0);
    EXPECT_GE(m_pClub->m_iHeadCoachId, 0);
    EXPECT_NE(m_pClub->m_iHeadCoachId, both->m_iId);
}

TEST_F(CTeamJobSecurity, EachDismissalRaisesTheBoardGoalUpToFour)
{
    const uint16_t expected[] = {2, 3, 4, 4};
    for (uint16_t goal : expected)
    {
        m_pClub->FireManager();
        EXPECT_EQ(m_pClub->m_iBoardGoal, goal);
        m_pManager = Manager(CPersonnel::RoleGeneralManager);
    }
    m_pClub->m_iBoardGoal = 1;
    m_pClub->FireManager();
    EXPECT_EQ(m_pClub->m_iBoardGoal, 3);
}

// A dismissal booked while other games of the day are still under way waits
// for them before anyone leaves: the hires that follow may take another
// club's man.
TEST_F(CTeamJobSecurity, ADismissalWaitsForTheDaysGamesStillUnderWay)
{
    CPersonnel* coach = Manager(CPersonnel::RoleHeadCoach);
    Candidate();
    struct Case
    {
        const char* name;
        CPersonnel* dismissed;
        void (CTeam::*fire)();
    };
    for (const Case& c :
         {Case{"manager", m_pManager, &CTeam::FireManager}, Case{"head coach", coach, &CTeam::FireHeadCoach}})
    {
        int awaited = 0;
        bool stillThere = false;
        const std::function<void()> await = [&]
        {
            ++awaited;
            stillThere = c.dismissed->GetTeamId() == m_pClub->m_iId;
        };
        const DaysGamesUnderWay underWay(await);
        (m_pClub->*c.fire)();
        EXPECT_EQ(awaited, 1) << c.name;
        EXPECT_TRUE(stillThere) << c.name;
        EXPECT_EQ(c.dismissed->GetTeamId(), -1) << c.name;
    }
}

// No board touches a human manager who plays with "Cannot be fired", whether
// or not he is the manager playing now.
TEST_F(CTeamJobSecurity, AHumanWhoCannotBeFiredIsNeverJudged)
{
    for (bool active : {true, false})
    {
        SCOPED_TRACE(active ? "active manager" : "another human manager");
        m_pManager->m_bHumanManager = true;
        m_pManager->SetCanBeFired(false);
        m_pClub->m_bHumanManaged = true;
        SetActingManager(active ? static_cast<uint16_t>(m_pManager->m_iId) : kNoManager);
        CPersonnel* coach = Manager(CPersonnel::RoleHeadCoach);
        Results(QStringLiteral("LLLLLLLLLLLL"));
        m_pClub->m_bManagerWarned = true;
        m_pClub->m_bHeadCoachWarned = false;

        g_Random.ResetDrawCount();
        m_pClub->ReviewStaffAfterSeason();
        EXPECT_EQ(g_Random.DrawCount(), 0u); // neither he nor his coach is reviewed
        m_pClub->FireManager();
        EXPECT_EQ(m_pManager->GetTeamId(), m_pClub->m_iId);
        EXPECT_EQ(m_pClub->m_iBoardGoal, 0);
        EXPECT_TRUE(m_pClub->m_bHumanManaged);
        g_Random.ScriptReals({1.0}); // the head coach's threshold
        m_pClub->UpdateJobSecurity(false);
        EXPECT_EQ(m_pManager->GetTeamId(), m_pClub->m_iId);
        EXPECT_EQ(coach->GetTeamId(), m_pClub->m_iId);
        g_Random.ClearScript();
    }
}

TEST_F(CTeamJobSecurity, AHumanWhoCanBeFiredLosesHisClub)
{
    m_pManager->m_bHumanManager = true;
    m_pClub->m_bHumanManaged = true;
    m_pClub->FireManager();
    EXPECT_EQ(m_pManager->GetTeamId(), -1);
    EXPECT_EQ(m_pManager->GetManagerStatus(), CPersonnel::kManagerDismissed);
    EXPECT_FALSE(m_pClub->m_bHumanManaged);
}

// A human manager who coaches his own club is judged as its manager only,
// whatever role his record reads: a board that judged him as its coach as well
// sacked him from his bench and left the club marked as his, with a
// general manager of its own choosing and his offers' money still held.
TEST_F(CTeamJobSecurity, AHumanWhoCoachesHisClubIsJudgedOnlyAsItsManager)
{
    for (int role : {int(CPersonnel::RoleGeneralManager), -1})
    {
        SCOPED_TRACE(role);
        m_pManager->m_bHumanManager = true;
        m_pManager->SetCanBeFired(true);
        m_pManager->m_iRole = role;
        m_pManager->SetTeamId(m_pClub->m_iId);
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pClub->m_iHeadCoachId = m_pManager->m_iId;
        m_pClub->m_bHumanManaged = true;
        Candidate();
        Results(QStringLiteral("LLLLLLLLLLLL"));

        // The season's review: he keeps his job as manager (a draw of 1.0),
        // and no draw judges him as the coach.
        g_Random.ScriptReals({1.0, 0.0, 0.0});
        m_pClub->ReviewStaffAfterSeason();
        EXPECT_EQ(g_Random.ScriptedLeft(), 2);
        g_Random.ClearScript();
        // A loss under pressure as the coach: none, he is the manager.
        m_pClub->m_bManagerWarned = false;
        m_pClub->m_bHeadCoachWarned = true;
        g_Random.ScriptReals({1.0, 0.0});
        m_pClub->UpdateJobSecurity(false);
        g_Random.ClearScript();
        EXPECT_EQ(m_pManager->GetTeamId(), m_pClub->m_iId);
        EXPECT_EQ(m_pClub->m_iHeadCoachId, m_pManager->m_iId);
        EXPECT_EQ(m_pClub->GetManagerIndex(), m_pManager->m_iId);
        EXPECT_TRUE(m_pClub->m_bHumanManaged);
    }
}

TEST_F(CTeamJobSecurity, AssistantsMayLeaveWithTheHeadCoach)
{
    CPersonnel* stays = m_world.AddStaff(CPersonnel::RoleAssistantCoach, m_pClub->m_iId);
    CPersonnel* goes = m_world.AddStaff(CPersonnel::RoleAssistantCoach, m_pClub->m_iId);
    for (CPersonnel* a : {stays, goes})
    {
        a->SetSalary(90000);
        a->AddHistoryEntry(m_pClub->m_iId, 90000, 2012, 7, 1);
    }
    // No head coach to dismiss: only the assistants' draws, in staff order.
    g_Random.ScriptReals({0.5, 0.49});
    m_pClub->FireHeadCoach();
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(stays->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(stays->GetHistoryCell(0, 5), -1);
    EXPECT_EQ(goes->GetTeamId(), -1);
    EXPECT_EQ(goes->GetSalary(), 0);
    EXPECT_EQ(goes->GetHistoryCell(0, 5), 2013); // his stint is closed, not left running
    EXPECT_EQ(m_pClub->m_iBoardGoal, 0);         // nobody was dismissed
}

// The review a week after the season: the chance of dismissal against a
// draw of 100.
TEST_F(CTeamJobSecurity, SeasonReview)
{
    struct Case
    {
        const char* name;
        int wins;
        int losses;
        bool history; // an entry of another league: no history term
        double managerDraw;
        bool managerFired;
    };
    // 9 + the win-share term; the coach draws 1.0 (never dismissed).
    const Case cases[] = {
        {"a poor season: 9 + 10 against 18", 1, 9, true, 0.18, true},
        {"a poor season: 9 + 10 against 19", 1, 9, true, 0.19, false},
        {"a fine season: 9 - 15 is no chance", 8, 2, true, 0.0, false},
        {"no games: no win-share term, 9 against 8", 0, 0, true, 0.08, true},
        {"no history: 15 off", 1, 9, false, 0.04, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pClub->m_iGeneralManagerId = -1;
        m_pManager->SetTeamId(-1);
        m_pManager = Manager(CPersonnel::RoleGeneralManager);
        Candidate();
        m_pClub->m_currentSeason = CStandingRecord();
        m_pClub->m_currentSeason.m_iRegulationWins = static_cast<uint16_t>(c.wins);
        m_pClub->m_currentSeason.m_iRegulationLosses = static_cast<uint16_t>(c.losses);
        m_pClub->m_vHistory.clear();
        if (c.history)
            ArchiveSeason(m_pClub, 99, 2012);
        g_Random.ScriptReals({c.managerDraw, 1.0, 1.0});
        m_pClub->ReviewStaffAfterSeason();
        EXPECT_EQ(m_pManager->GetTeamId() == -1, c.managerFired);
        g_Random.ClearScript();
    }
}

// A club whose only manager is its head coach: dismissing him as manager
// leaves the bench empty, and the club hires a coach too.
TEST_F(CTeamJobSecurity, AManagerFoundOnTheBenchIsReplacedThere)
{
    m_pClub->m_iGeneralManagerId = -1;
    m_pManager->SetTeamId(-1);
    CPersonnel* coach = Manager(CPersonnel::RoleHeadCoach);
    Candidate();
    m_pClub->FireManager();
    EXPECT_EQ(coach->GetTeamId(), -1);
    EXPECT_GE(m_pClub->m_iGeneralManagerId, 0);
    const CPersonnel* bench = DATABASE::GetPersonnel(m_pClub->m_iHeadCoachId);
    ASSERT_NE(bench, nullptr);
    EXPECT_NE(bench, coach);
    EXPECT_EQ(bench->GetTeamId(), m_pClub->m_iId);
}

// When the review dismisses a manager who also coached, the head coach the
// club hires in his place is not dismissed with him.
TEST_F(CTeamJobSecurity, TheReviewSparesACoachHiredThatDay)
{
    m_pClub->m_iGeneralManagerId = -1;
    m_pManager->SetTeamId(-1);
    CPersonnel* both = Manager(CPersonnel::RoleManagerCoach);
    Candidate();
    m_pClub->m_currentSeason = CStandingRecord();
    m_pClub->m_currentSeason.m_iRegulationWins = 1;
    m_pClub->m_currentSeason.m_iRegulationLosses = 9;
    ArchiveSeason(m_pClub, 99, 2012);
    // Every draw 0: the manager goes (19 against 0) and the coach's dismissal
    // is decided (1 against 50).
    g_Random.ScriptReals(std::vector<double>(400, 0.0));
    m_pClub->ReviewStaffAfterSeason();
    g_Random.ClearScript();
    EXPECT_EQ(both->GetTeamId(), -1);
    EXPECT_EQ(m_pClub->m_iBoardGoal, 2); // one dismissal, not two
    const CPersonnel* bench = DATABASE::GetPersonnel(m_pClub->m_iHeadCoachId);
    ASSERT_NE(bench, nullptr);
    EXPECT_NE(bench, both);
    EXPECT_EQ(bench->GetTeamId(), m_pClub->m_iId);
    for (const CPersonnel* p : g_Personnel)
        EXPECT_FALSE(p->GetRole() == CPersonnel::RoleHeadCoach && p->GetTeamId() == -1);
}

// The one walk over the staff after a loss gives, for every club, the answers
// HasRecentStintEnded gives role by role, on seeded staffs of every role with
// stints ended in other years, this year, this season, or not at all.
TEST_F(CTeamJobSecurity, OneWalkOverTheStaffAnswersAsEachRoleAlone)
{
    std::mt19937 draw(2014u);
    const int roles[] = {CPersonnel::RoleGeneralManager, CPersonnel::RoleHeadCoach, CPersonnel::RoleManagerCoach,
                         CPersonnel::RoleAssistantCoach, CPersonnel::RoleOwner};
    const int ends[] = {-1, 2011, 2012, 2013, 2014};
    std::vector<CPersonnel*> staff;
    int seen[2][2] = {};
    for (int trial = 0; trial < 300; ++trial)
    {
        SCOPED_TRACE(trial);
        for (CPersonnel* person : staff)
            person->m_lHistory.clear();
        staff.clear();
        const int people = 1 + static_cast<int>(draw() % 5);
        for (int i = 0; i < people; ++i)
        {
            CPersonnel* person = m_world.AddStaff(roles[draw() % std::size(roles)], -1);
            const int rows = static_cast<int>(draw() % 3);
            for (int row = 0; row < rows; ++row)
            {
                const int team = draw() % 2 ? m_pClub->m_iId : m_pRival->m_iId;
                person->AddHistoryEntry(team, 100000, 2010, 8, 1);
                person->SetHistoryCell(row, 5, ends[draw() % std::size(ends)]);
            }
            staff.push_back(person);
        }
        for (const CTeam* team : {m_pClub, m_pRival})
        {
            const EndedStints ended = RecentStintsEnded(team->m_iId);
            const bool manager = team->HasRecentStintEnded(CPersonnel::RoleGeneralManager);
            const bool coach = team->HasRecentStintEnded(CPersonnel::RoleHeadCoach);
            EXPECT_EQ(ended.m_bManager, manager);
            EXPECT_EQ(ended.m_bCoach, coach);
            ++seen[manager][coach];
        }
    }
    // The seeded staffs reach every pair of answers.
    for (const auto& row : seen)
        for (int count : row)
            EXPECT_GT(count, 0);
}

// The board's next question after a loss sees what changed since its last:
// a stint closed today, a man who took another role, an edited history, a
// staff member who came.
TEST_F(CTeamJobSecurity, EndedStintsFollowTheStaffBetweenTwoQuestions)
{
    const int club = m_pClub->m_iId;
    CPersonnel* coach = m_world.AddStaff(CPersonnel::RoleAssistantCoach, -1);
    coach->AddHistoryEntry(club, 100000, 2012, 8, 1);
    EXPECT_FALSE(RecentStintsEnded(club).m_bCoach) << "a stint still open";
    coach->CloseHistoryEntry();
    EXPECT_FALSE(RecentStintsEnded(club).m_bCoach) << "an assistant is no head coach";
    coach->m_iRole = CPersonnel::RoleHeadCoach;
    EXPECT_TRUE(RecentStintsEnded(club).m_bCoach) << "the same man, a head coach now";
    coach->SetHistoryCell(0, 5, 2011);
    EXPECT_FALSE(RecentStintsEnded(club).m_bCoach) << "his stint ended in another year, as edited";
    EXPECT_FALSE(RecentStintsEnded(club).m_bManager);
    CPersonnel* manager = m_world.AddStaff(CPersonnel::RoleGeneralManager, -1);
    manager->AddHistoryEntry(club, 100000, 2012, 8, 1);
    manager->CloseHistoryEntry();
    EXPECT_TRUE(RecentStintsEnded(club).m_bManager) << "a manager who left the club today";
    EXPECT_FALSE(RecentStintsEnded(m_pRival->m_iId).m_bManager) << "nor any other club";
}

/*
 * Takes a scout through assignment, filters, weekly steps and reports, and checks how staff are
 * generated, named, paid and described. The scouting tests use a league with two clubs: the scout
 * works for m_team and most of the players he looks for are in m_other. AssignScoutJob fills the
 * job list, MatchesScoutJob holds one player against it, and ScoutWeek::Do builds the targets,
 * files reports and moves the cursor. The date from SetToday decides how far a job has run, and
 * globals such as g_Random, g_NamePool and g_pHelper must be set before the call that reads them.
 */
#include "StaffTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNamePool.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutWeek.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace
{
class ScoutingTest : public StaffTest
{
protected:
    // The StaffTest part is built first, so m_world can already be used here. The budget of
    // 25,000,000 gives 2.5, rounded up to 3 players a week, and the weekly tests below count on
    // that 3.
    ScoutingTest()
    {
        m_league = m_world.AddLeague();
        m_team = m_world.AddTeam();
        m_team->m_iLeagueId = m_league->m_iId;
        m_team->m_iScoutingBudget = 25000000;
        m_other = m_world.AddTeam();
        m_other->m_iLeagueId = m_league->m_iId;
        m_scout = m_world.AddStaff(CPersonnel::RoleScout, m_team->m_iId);
    }
    // Makes a centre whose potential equals his ability. The team is written straight into
    // m_iTeamId, not through SetTeamId, and -1 makes a free agent.
    CPlayer* AddPlayer(double ability, int team)
    {
        CPlayer* p = m_world.AddPlayer();
        p->m_dAbility = ability;
        p->m_dPotential = ability;
        p->m_iTeamId = team;
        p->m_iPosition = CPlayer::PosCentre;
        p->m_dBirthDate = QDate(1994, 3, 3);
        return p;
    }
    // A league assignment over every player of the other team.
    void AssignLeague(int days, bool rescanWeekly)
    {
        // A criterion of -1 is left open. An ability of 5 lies well inside the range of 0 to 99,
        // while 99.5 falls outside it. The 3 is the report interval, and the last flag asks for
        // free agents, so with false a player without a team does not match.
        m_scout->AssignScoutJob(-1, m_league->m_iId, m_other->m_iId, -1, -1, -1, 0, false, true, 0, 99, 0, 99,
                                days, rescanWeekly, false, false, 3, false);
    }

    CLeague* m_league = nullptr;
    CTeam* m_team = nullptr;
    CTeam* m_other = nullptr;
    CPersonnel* m_scout = nullptr;
};
} // namespace

using CPersonnelScouting = ScoutingTest;

// The base is the budget in tens of millions, rounded up. The scout's own state doubles it from 3
// to 6, and the nation of his club doubles it again to 12.
TEST_F(CPersonnelScouting, WeeklyCountFromBudgetAndHomeAreas)
{
    auto* nation = m_world.AddNation(0);
    CState* state = m_world.AddState(5);
    state->m_iNationId = 0;
    auto* city = new CCity();
    city->m_iId = 0;
    // The ids form a chain: the other club points at city 0, the city at state 0 and the state at
    // nation 0. The home areas are matched along it.
    city->m_iStateId = 0;
    g_Cities.append(city);
    (void)nation;
    m_other->m_iCityId = 0;
    EXPECT_EQ(m_scout->GetWeeklyScoutCount(nullptr, nullptr, m_other), 3); // ceil(2.5)
    m_scout->m_iScoutStateId = 5;
    EXPECT_EQ(m_scout->GetWeeklyScoutCount(nullptr, nullptr, m_other), 6);
    m_team->m_iNationRef = 0;
    EXPECT_EQ(m_scout->GetWeeklyScoutCount(nullptr, nullptr, m_other), 12);
    // Without any budget the count does not drop to 0; with both home areas matching, 3 players a
    // week remain.
    m_team->m_iScoutingBudget = 0;
    EXPECT_EQ(m_scout->GetWeeklyScoutCount(nullptr, nullptr, m_other), 3);
    // 9 x 2 x 2 would be 36, but the count is held at 20.
    m_team->m_iScoutingBudget = 90000000;
    EXPECT_EQ(m_scout->GetWeeklyScoutCount(nullptr, nullptr, m_other), 20);
}

TEST_F(CPersonnelScouting, MatchFilters)
{
    AssignLeague(28, false);
    CPlayer* p = AddPlayer(5, m_other->m_iId);
    EXPECT_TRUE(m_scout->MatchesScoutJob(p, false, false));

    // A case spoils one thing only, either the player or the scout's job. Lambdas that touch just
    // the job ignore the player they are given.
    struct Case
    {
        const char* what;
        std::function<void(CPlayer*)> change;
    };
    const Case cases[] = {
        {"injured", [](CPlayer* q) { q->m_iInjuryId = 1; }},
        {"retired", [](CPlayer* q) { q->m_bRetired = true; }},
        {"other team", [this](CPlayer* q) { q->m_iTeamId = m_team->m_iId; }},
        {"free agent", [](CPlayer* q) { q->m_iTeamId = -1; }},
        {"ability above", [](CPlayer* q) { q->m_dAbility = 99.5; }},
        {"born too early", [this](CPlayer*) { m_scout->m_lScoutJob[CPersonnel::JobMinBirthYear] = 1995; }},
        {"goalies only", [this](CPlayer*) { m_scout->m_lScoutJob[CPersonnel::JobPosition] = 1; }},
        {"defence only", [this](CPlayer*) { m_scout->m_lScoutJob[CPersonnel::JobPosition] = 3; }},
        {"rights elsewhere",
         [this](CPlayer* q)
         {
             // Storing 0 in this slot is how the test asks for the rights filter, as it does for
             // JobNoForeigners further down. The rights then lie with the other club, not the
             // scout's.
             m_scout->m_lScoutJob[CPersonnel::JobRightsOnly] = 0;
             q->m_vLeagueRights = {m_other->m_iId};
         }},
        {"fully reported",
         [this](CPlayer* q)
         {
             // A level 4 report for the scout's own club leaves nothing to find out. Lower levels
             // do not stop him: in the restarting scan below a player goes on from level 1 to
             // level 2.
             auto* r = new CScoutReport();
             r->m_iTeamId = m_team->m_iId;
             r->m_usLevel = 4;
             q->m_lScoutReports.append(r);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The new assignment overwrites what the case before wrote into m_lScoutJob, and the new
        // player carries none of its changes. Without both, a case could fail for an earlier
        // reason.
        AssignLeague(28, false);
        CPlayer* q = AddPlayer(5, m_other->m_iId);
        EXPECT_TRUE(m_scout->MatchesScoutJob(q, false, false));
        c.change(q);
        EXPECT_FALSE(m_scout->MatchesScoutJob(q, false, false));
    }

    // Free agents are matched by their own flag.
    m_scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, 0, false, true, 0, 99, 0, 99, 28, false, false, false, 3,
                            true);
    CPlayer* free = AddPlayer(5, -1);
    EXPECT_TRUE(m_scout->MatchesScoutJob(free, false, false));
    // The player from the start of the test has a club, so a job for free agents turns him away.
    EXPECT_FALSE(m_scout->MatchesScoutJob(p, false, false));
}

TEST_F(CPersonnelScouting, AssignmentInJulyStartsOnFirstSeptember)
{
    SetToday(QDate(2013, 7, 15));
    AssignLeague(28, false);
    EXPECT_EQ(m_scout->m_dScoutJobStart, QDate(2013, 9, 1));
    // He is added after the assignment and still found, because the weekly step builds the target
    // list, not AssignScoutJob.
    AddPlayer(5, m_other->m_iId);
    SetToday(QDate(2013, 9, 4)); // fewer than 5 days in
    ScoutWeek::Do(*m_scout);
    EXPECT_TRUE(m_scout->m_lScoutTargets.isEmpty());
    // Seven days after the start, so the step now does its work.
    SetToday(QDate(2013, 9, 8));
    ScoutWeek::Do(*m_scout);
    EXPECT_EQ(m_scout->m_lScoutTargets.size(), 1);
}

TEST_F(CPersonnelScouting, WeeklyStepWorksThroughTheTargets)
{
    SetToday(QDate(2013, 10, 1));
    for (int i = 0; i < 5; ++i)
        AddPlayer(i + 1, m_other->m_iId);
    AssignLeague(13, false);
    SetToday(QDate(2013, 10, 8));
    ScoutWeek::Do(*m_scout);
    // 3 a week, highest ability first; the cursor stays for the next week.
    ASSERT_EQ(m_scout->m_lScoutTargets.size(), 5);
    EXPECT_EQ(m_scout->m_lScoutTargets.first()->m_dAbility, 5);
    // Indexes 0 to 2 were seen this week, so the next step goes on at 3.
    EXPECT_EQ(m_scout->m_iScoutCursor, 3);
    // 13 - 7 = 6 days are left, less than a week, which makes the next step the last one.
    EXPECT_EQ(m_scout->ScoutJobValue(CPersonnel::JobDaysLeft), 6);
    EXPECT_EQ(m_scout->m_lScoutTargets.first()->m_lScoutReports.size(), 1);
    EXPECT_EQ(m_scout->m_lScoutTargets.first()->m_lScoutReports.first()->m_usLevel, 1);
    EXPECT_EQ(m_store.Messages().size(), 0); // report interval 3: only the final report

    SetToday(QDate(2013, 10, 15));
    ScoutWeek::Do(*m_scout);
    // The final report lists the five players the scout has seen so far.
    ASSERT_EQ(m_store.Messages().size(), 1);
    const QString body = m_store.GetMessage(1)->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral("on a total of 5 players"))) << body.toStdString();
    // The end of a job resets the active mark, the job list and the cursor together. A cursor
    // still at 3 would make the next job pass over its best players.
    EXPECT_EQ(m_scout->m_iScoutJobActive, 0);
    EXPECT_TRUE(m_scout->m_lScoutJob.isEmpty());
    EXPECT_EQ(m_scout->m_iScoutCursor, 0);
    EXPECT_EQ(m_scout->GetScoutJobText(), QStringLiteral("No Assignment"));
}

TEST_F(CPersonnelScouting, RestartingScanScoutsTheSameTopPlayers)
{
    SetToday(QDate(2013, 10, 1));
    for (int i = 0; i < 5; ++i)
        AddPlayer(i + 1, m_other->m_iId);
    AssignLeague(70, true);
    SetToday(QDate(2013, 10, 8));
    ScoutWeek::Do(*m_scout);
    // With the weekly rescan on, the cursor goes back to 0 instead of staying at 3.
    EXPECT_EQ(m_scout->m_iScoutCursor, 0);
    SetToday(QDate(2013, 10, 15));
    ScoutWeek::Do(*m_scout);
    // The best player has now been seen twice. The last of the five lies beyond the 3 looks a week
    // and never gets a report.
    EXPECT_EQ(m_scout->m_lScoutTargets.first()->m_lScoutReports.first()->m_usLevel, 2);
    EXPECT_TRUE(m_scout->m_lScoutTargets.last()->m_lScoutReports.isEmpty());
    // 70 - 14 = 56 days, or 8 weeks.
    EXPECT_EQ(m_scout->GetScoutJobDurationText(), QStringLiteral("8 Weeks"));
}

using CPersonnelScoutingStaff = StaffTest;

// Scouts and assistant coaches ask for a drawn factor times an amount that depends on role and
// reputation. General managers are measured against the league's reference salary, and an owner
// asks for nothing.
TEST_F(CPersonnelScoutingStaff, SalaryDemandBands)
{
    CLeague* league = m_world.AddLeague();
    league->m_iStaffSalaryRef = 900000;
    league->m_iStaffSalaryBase = 10000;
    struct Case
    {
        int role;
        int reputation;
        // For scouts and coaches the second draw sets the factor: 0.0 gives 90, 0.5 gives 100 and
        // 1.0 gives 110.
        std::vector<double> draws;
        int demand;
    };
    const Case cases[] = {
        {CPersonnel::RoleScout, 45, {0.0, 0.5}, 25000},          // 100 x 250
        {CPersonnel::RoleScout, 9, {0.0, 0.0}, 4500},            // 90 x 50
        {CPersonnel::RoleScout, 95, {0.0, 1.0}, 110000},         // 110 x 1000
        {CPersonnel::RoleAssistantCoach, 45, {0.0, 0.5}, 50000}, // 100 x 500
        {CPersonnel::RoleGeneralManager, 45, {0.0}, 450000},     // 45 / 90 x 900,000
        {CPersonnel::RoleGeneralManager, 1, {1.0}, 11000},       // low: 10,000 x 1.1
        {CPersonnel::RoleOwner, 45, {0.0}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reputation);
        CPersonnel s;
        s.m_iRole = c.role;
        s.m_iReputation = static_cast<uint16_t>(c.reputation);
        g_Random.ScriptReals(c.draws);
        EXPECT_EQ(s.GetSalaryDemand(league), c.demand);
        // Drops draws that a case did not use, so they cannot reach the next one.
        g_Random.ClearScript();
    }
}

TEST_F(CPersonnelScoutingStaff, WordTables)
{
    CPersonnel s;
    // 24 and 25 are the two sides of one band limit, so a shift by one in the table shows up here.
    s.m_iConfidence = 24;
    EXPECT_EQ(s.GetConfidenceText(), QStringLiteral("Low"));
    s.m_iConfidence = 25;
    EXPECT_EQ(s.GetConfidenceText(), QStringLiteral("Below Average"));
    s.m_iPatience = 17;
    // The flag chooses the field: false reads m_iPatience, and true, used below, reads
    // m_iFinancialPatience.
    EXPECT_EQ(s.GetPatienceText(false), QStringLiteral("Desperate"));
    s.m_iPatience = 40;
    EXPECT_EQ(s.GetPatienceText(false), QStringLiteral("Excessively"));
    s.m_iFinancialPatience = 1;
    EXPECT_EQ(s.GetPatienceText(true), QStringLiteral("Not At All"));
    // There is no word for 5, so the text is empty.
    s.m_iTacticAdjustment = 5;
    EXPECT_EQ(s.GetTacticAdjustmentText(), QString());
    s.m_iPlayerPreference = 7;
    EXPECT_EQ(s.GetPlayerPreferenceText(), QStringLiteral("Mental-Defensive"));
}

TEST_F(CPersonnelScoutingStaff, GeneratedStaffAgeRoleAndJob)
{
    CTeam* team = m_world.AddTeam();
    // No team: 21..41; all draws 0 except the age draw at its top: four
    // preferences, the age, month and day of birth, nine ratings, reputation.
    CPersonnel* free = m_world.AddPersonnel();
    // The 17 values must keep the order in which Generate draws: 4 + 1 + 2 + 9 + 1. The 1.0 in
    // fifth place makes the age 21 + 20 = 41. A draw added or moved inside Generate shifts all
    // that follow it.
    g_Random.ScriptReals({0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    free->Generate(-1, -1);
    g_Random.ClearScript();
    EXPECT_EQ(free->GetAgeThisYear(), 41);
    EXPECT_EQ(free->m_iNationId, CPerson::kNoNation);
    EXPECT_EQ(free->m_iRole, CPersonnel::RoleScout); // equal sums make a scout
    // Without a club there is no post to record; the coach below gets one entry.
    EXPECT_TRUE(free->m_lHistory.isEmpty());

    CPersonnel* coach = m_world.AddPersonnel();
    // Only the draws up to the age are scripted, and the age draw is at its bottom, so even the
    // youngest head coach must be 31 or older.
    g_Random.ScriptReals({0, 0, 0, 0, 0});
    coach->Generate(CPersonnel::RoleHeadCoach, team->m_iId);
    g_Random.ClearScript();
    EXPECT_GE(coach->GetAgeThisYear(), 31);
    EXPECT_EQ(team->m_iHeadCoachId, coach->m_iId);
    EXPECT_EQ(coach->m_iHistoryCount, 1);
    EXPECT_EQ(CPersonnel::StaffOfTeam(team->m_iId), QVector<int>{coach->m_iId});
}

TEST_F(CPersonnelScoutingStaff, ScoutReputationFromItsRatings)
{
    CPersonnel s;
    s.m_iRole = CPersonnel::RoleScout;
    s.m_iScoutAbilities = 7;
    s.m_iScoutPotential = 8;
    s.m_iScoutThird = 9;
    s.m_iScoutFourth = 9;
    CLeague league;
    league.m_dLeagueValue = 1.0;
    // One scripted draw fixes the random part, so ratings of 7, 8, 9 and 9 give 73 on every run.
    g_Random.ScriptReals({0.0});
    s.CalcReputation(&league);
    EXPECT_EQ(s.m_iReputation, 8 + 65);
}

TEST_F(CPersonnelScouting, FiltersGoByWhatTheClubKnows)
{
    AssignLeague(28, false);
    m_team->m_bHumanManaged = true;
    m_scout->m_lScoutJob[CPersonnel::JobMaxAbility] = 6;
    CPlayer* p = AddPlayer(5, m_other->m_iId);
    EXPECT_TRUE(m_scout->MatchesScoutJob(p, false, false));
    auto* report = new CScoutReport();
    report->m_iTeamId = m_team->m_iId;
    report->m_usLevel = 1;
    // For a human-managed club the limit is held against its own report: 7 is over 6, although his
    // true ability of 5 would pass.
    report->m_dSeenAbility = 7; // the club rates him higher than he is
    report->m_dSeenPotential = 7;
    p->m_lScoutReports.append(report);
    EXPECT_FALSE(m_scout->MatchesScoutJob(p, false, false));

    // The position boxes of the best position ask the position ratings.
    AssignLeague(28, false);
    // Values from 4 up mean one best position, 4 plus the position's number. The 1 and 3 used in
    // MatchFilters stand for the goalie and defence groups.
    m_scout->m_lScoutJob[CPersonnel::JobPosition] = 4 + CPlayer::PosCentre;
    CPlayer* centre = AddPlayer(5, m_other->m_iId);
    EXPECT_FALSE(m_scout->MatchesScoutJob(centre, false, false)) << "no position rating at all";
    // AddPlayer has already set m_iPosition to centre, but this filter reads the ratings and
    // refuses him until he has one.
    centre->SetPositionValue(CPlayer::PosCentre, 0, 12);
    EXPECT_TRUE(m_scout->MatchesScoutJob(centre, false, false));
    centre->SetPositionValue(CPlayer::PosLeftWing, 0, 15);
    EXPECT_FALSE(m_scout->MatchesScoutJob(centre, false, false)) << "he is a wing first";
}

// The home nation is found from the club's city through its state, here from Mora through Dalarna
// to Sweden.
TEST_F(CPersonnelScouting, NoForeignersByTheClubsHomeNation)
{
    auto* rules = new CRules();
    rules->m_iMaxForeignPlayers = 2;
    rules->m_iMaxForeignPlayersAbroad = 2;
    m_league->m_iRulesId = static_cast<uint16_t>(g_Rules.append(rules));
    CNation* sweden = m_world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CNation* finland = m_world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 0, 1000);
    CState* state = m_world.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    m_team->m_iCityId = m_world.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;

    AssignLeague(28, false);
    m_scout->m_lScoutJob[CPersonnel::JobNoForeigners] = 0;
    CPlayer* swede = AddPlayer(5, m_other->m_iId);
    swede->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    CPlayer* finn = AddPlayer(5, m_other->m_iId);
    finn->m_iNationId = static_cast<uint16_t>(finland->m_iId);
    EXPECT_TRUE(m_scout->MatchesScoutJob(swede, false, false));
    EXPECT_FALSE(m_scout->MatchesScoutJob(finn, false, false));
    // A second nationality equal to the home nation is enough, so the same Finn now passes.
    finn->m_iSecondNationId = static_cast<uint16_t>(sweden->m_iId);
    EXPECT_TRUE(m_scout->MatchesScoutJob(finn, false, false));
}

TEST_F(CPersonnelScoutingStaff, GeneratedStaffAreNamedAfterTheirNation)
{
    // List 3 holds one Swedish name, list 4 twenty others.
    g_NamePool.Clear();
    // Keeps three things in step for each name: the list number in the entry, the index in the
    // list's table and the count beside that table.
    auto addName = [](const QString& first, const QString& last, int list)
    {
        CNamePoolEntry* f = g_NamePool.AddFirstName(first);
        CNamePoolEntry* l = g_NamePool.AddLastName(last);
        f->m_iNameList = l->m_iNameList = list;
        g_NamePool.m_alTables[CNamePool::kFirstNames][list].append(f->m_iIndex);
        g_NamePool.m_alTables[CNamePool::kLastNames][list].append(l->m_iIndex);
        ++g_NamePool.m_aiNumbers[CNamePool::kFirstNames][list];
        ++g_NamePool.m_aiNumbers[CNamePool::kLastNames][list];
    };
    addName(QStringLiteral("Sven"), QStringLiteral("Lind"), 3);
    for (int i = 0; i < 20; ++i)
        addName(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i), 4);
    CNation* sweden = m_world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    // The leading 3 points the nation at name list 3. Drawing from all 21 first names would give
    // Sven only about once in 21 tries, so five hits in a row show that list 4 is left alone.
    sweden->m_lValues = {3, 10};
    sweden->m_iValue = 1;
    CState* state = m_world.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    CLeague* league = m_world.AddLeague();
    CTeam* team = m_world.AddTeam();
    team->m_iLeagueId = league->m_iId;
    team->m_iCityId = m_world.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;

    for (int i = 0; i < 5; ++i)
    {
        CPersonnel* s = m_world.AddPersonnel();
        s->Generate(CPersonnel::RoleScout, team->m_iId);
        EXPECT_EQ(s->GetFullName(), QStringLiteral("Sven Lind"));
    }
    // The pool is global, so the test names are taken out again.
    g_NamePool.Clear();
}

TEST_F(CPersonnelScoutingStaff, WithoutAPictureTheGamesPlaceholderIsShown)
{
    CHelper helper;
    // The local helper dies with the test, so the old pointer is kept and put back at the end.
    CHelper* saved = g_pHelper;
    g_pHelper = &helper;
    CPersonnel s;
    EXPECT_TRUE(s.GetPicture().isNull()) << "no game pictures loaded yet";

    QTemporaryDir dir;
    QImage placeholder(4, 3, QImage::Format_RGB32);
    placeholder.fill(Qt::green);
    ASSERT_TRUE(placeholder.save(dir.filePath(QStringLiteral("default_personnel.png"))));
    const QDir staffFolder(dir.path());
    helper.LoadDefaultPictures(nullptr, &staffFolder);
    // The empty picture from the first call is not kept: the same person shows the placeholder,
    // known by its size of 4 x 3, once it is loaded.
    EXPECT_EQ(s.GetPicture().size(), QSize(4, 3));
    EXPECT_EQ(s.m_iPictureState, 2) << "his own picture is looked for once";
    g_pHelper = saved;
}

TEST_F(CPersonnelScouting, ScoutingAPlayerAddsHisTeamMatesBestFirst)
{
    CPlayer* target = AddPlayer(4.0, -1);
    CPlayer* weak = AddPlayer(2.0, -1);
    AddPlayer(9.0, -1); // plays elsewhere
    CPlayer* strong = AddPlayer(7.0, -1);
    for (CPlayer* p : {target, weak, strong})
        p->SetTeamId(m_other->m_iId);
    // Index 2 is the third player added, the one with ability 9.0, which holds only if the player
    // list was empty before. He would rank above the other mates if clubs were mixed up.
    g_Players.at(2)->SetTeamId(m_team->m_iId);

    ScoutWeek::ScoutPlayerAndTeamMates(*m_scout, target);
    ASSERT_EQ(m_scout->m_lScoutTargets.size(), 3);
    // The player asked for leads whatever his ability: his 4.0 comes before 7.0, and only the
    // mates are sorted.
    EXPECT_EQ(m_scout->m_lScoutTargets.at(0), target);
    EXPECT_EQ(m_scout->m_lScoutTargets.at(1), strong);
    EXPECT_EQ(m_scout->m_lScoutTargets.at(2), weak);

    // A free agent brings nobody along.
    CPlayer* free = AddPlayer(5.0, -1);
    ScoutWeek::ScoutPlayerAndTeamMates(*m_scout, free);
    // A new call replaces the three earlier targets instead of adding to them.
    ASSERT_EQ(m_scout->m_lScoutTargets.size(), 1);
    EXPECT_EQ(m_scout->m_lScoutTargets.at(0), free);
}

// A scout on the short list goes by the list of his own club's manager, not
// by the one of the manager at the keys.
TEST_F(CPersonnelScouting, ShortListJobFollowsTheManagerOfTheScoutsClub)
{
    CPersonnel* own = m_world.AddPersonnel();
    own->m_iTeamId = m_team->m_iId;
    m_team->m_iGeneralManagerId = own->m_iId;
    m_team->m_bHumanManaged = true;
    CPersonnel* keys = m_world.AddPersonnel();
    keys->m_iTeamId = m_other->m_iId;
    m_other->m_iGeneralManagerId = keys->m_iId;
    m_other->m_bHumanManaged = true;
    SetActingManager(static_cast<uint16_t>(keys->m_iId));

    m_scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, 0, false, true, 0, 99, 0, 99, 28, false, false, true, 3,
                            false);
    // Both picks are alike and play for the same club, so only the shortlist they are on can tell
    // them apart.
    CPlayer* ownPick = AddPlayer(5, m_other->m_iId);
    CPlayer* keysPick = AddPlayer(5, m_other->m_iId);
    own->AddToShortlist(ownPick->m_iId);
    keys->AddToShortlist(keysPick->m_iId);
    EXPECT_TRUE(m_scout->MatchesScoutJob(ownPick, true, false));
    EXPECT_FALSE(m_scout->MatchesScoutJob(keysPick, true, false));
}

/*
 * Checks how an owner's confidence in his manager moves with place, goal, patience and playoffs,
 * and also retirement, daily pay and the lookup of a club's staff. The board tests build a league
 * with the judged club on a chosen place, steer chance through scripted g_Random values and
 * playoff results through PersonnelHooks(), then call UpdateOwnerConfidence and read
 * m_iConfidence. The staff tests place people directly in the world that StaffTest provides. Teams
 * and rules sit in global lists, so a test that builds several worlds in a row has to clear the
 * old one before the next.
 */
#include "StaffTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

namespace
{
// Build has to run before MonthlyChange, because it fills the four pointers below. After
// TestWorld::Clear() they are stale until Build runs again.
class BoardTest : public StaffTest
{
protected:
    // A league of n teams; the evaluated team is team 0, whose standing points
    // put it on the given place.
    void Build(int n, int place)
    {
        SetActingManager(kNoManager); // closing a game leaves manager 0 selected
        auto* rules = new CRules();
        g_Rules.append(rules);
        m_league = m_world.AddLeague();
        for (int i = 0; i < n; ++i)
        {
            CTeam* t = m_world.AddTeam();
            t->m_iLeagueId = m_league->m_iId;
            t->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - i);
        }
        // Index 0 here, and the team number 0 given to the staff below, fit only if the world was
        // empty before Build.
        m_team = g_Teams.at(0);
        // Reaches the place without a tie. For place 4 the team gets 97, the points team 3 had,
        // and team 3 goes up to 100, so 100, 99 and 98 stand ahead of it. For place 1 this line
        // and the next both write 100 to the same team.
        m_team->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - place + 1);
        g_Teams.at(place - 1)->m_currentSeason.m_iPoints = 100;
        m_owner = m_world.AddStaff(CPersonnel::RoleOwner, 0);
        m_manager = m_world.AddStaff(CPersonnel::RoleGeneralManager, 0);
        m_team->m_iGeneralManagerId = m_manager->m_iId;
        // A start in July puts the manager past the thirty days in which no review takes place.
        m_manager->AddHistoryEntry(0, 0, 2013, 7, 1);
        m_owner->m_iConfidence = 50;
    }
    // Confidence goes back to 50 on each call, so several calls can follow one Build without
    // adding up. Starting at 50 also leaves room both ways: the changes expected here lie between
    // -5 and +15, far from the clamp at 100.
    int MonthlyChange(int goal, int patience)
    {
        m_team->m_iBoardGoal = static_cast<uint16_t>(goal);
        m_owner->m_iPatience = static_cast<uint16_t>(patience);
        m_owner->m_iConfidence = 50;
        g_Random.ScriptReals({0.0, 0.0}); // random step +0
        m_owner->UpdateOwnerConfidence(false, nullptr);
        return m_owner->m_iConfidence - 50;
    }

    CLeague* m_league = nullptr;
    CTeam* m_team = nullptr;
    CPersonnel* m_owner = nullptr;
    CPersonnel* m_manager = nullptr;
};
} // namespace

using CPersonnelBoard = BoardTest;

// With ten teams the tiers cover place 1, places 2 and 3, 4 and 5, 6 and 7, and 8 to 10. Entry 0
// of the table is a filler, as places count from 1.
TEST_F(CPersonnelBoard, PlaceInTenTeamConferenceGivesTier)
{
    // goal 4, patience 20 (q = 0): tier 1..5 give +15, +13, +8, +4, 0
    const int expected[11] = {0, 15, 13, 13, 8, 8, 4, 4, 0, 0, 0};
    for (int place = 1; place <= 10; ++place)
    {
        SCOPED_TRACE(place);
        // Build appends to the global lists and takes team 0 as the judged one, so the teams of
        // the previous place must be gone first.
        TestWorld::Clear();
        Build(10, place);
        EXPECT_EQ(MonthlyChange(4, 20), expected[place]);
    }
}

TEST_F(CPersonnelBoard, MonthlyChangeByTierGoalAndPatience)
{
    Build(10, 4); // tier 3
    EXPECT_EQ(MonthlyChange(2, 20), 5);
    // Place and goal stay as before; patience alone falls from 20 to 1 and turns a gain of 5 into
    // a loss of 1.
    EXPECT_EQ(MonthlyChange(2, 1), -1);
    EXPECT_EQ(MonthlyChange(0, 20), 3);
    EXPECT_EQ(MonthlyChange(7, 20), 8); // goals above 3 use the last column
}

TEST_F(CPersonnelBoard, RandomStepAndClamp)
{
    Build(10, 1);
    m_team->m_iBoardGoal = 4;
    m_owner->m_iConfidence = 95;
    // 95 + 15 is already 110, so the result is 100 whichever way the random step goes.
    g_Random.ScriptReals({0.2, 1.0});
    m_owner->UpdateOwnerConfidence(false, nullptr);
    EXPECT_EQ(m_owner->m_iConfidence, 100);
    m_owner->m_iConfidence = 50;
    // From 50 the clamp is out of reach and the step shows: 0.7 followed by 1.0 takes two points
    // off, giving 63.
    g_Random.ScriptReals({0.7, 1.0});
    m_owner->UpdateOwnerConfidence(false, nullptr);
    EXPECT_EQ(m_owner->m_iConfidence, 50 + 15 - 2);
}

TEST_F(CPersonnelBoard, NoEvaluationInTheFirstThirtyDays)
{
    Build(10, 1);
    // Build has already entered a start on 1 July. The later entry must be the one that counts, or
    // the review would go ahead.
    m_manager->AddHistoryEntry(0, 0, 2013, 10, 3); // 29 days before 1 November
    m_team->m_bHumanManaged = true;
    g_Random.ResetDrawCount();
    m_owner->UpdateOwnerConfidence(false, nullptr);
    EXPECT_EQ(m_owner->m_iConfidence, 50);
    // An unchanged 50 could also come from changes that cancel out. No draw at all shows that the
    // review ended before its random step.
    EXPECT_EQ(g_Random.DrawCount(), 0u);
    EXPECT_EQ(m_store.Messages().size(), 0);
}

TEST_F(CPersonnelBoard, PlayoffGapMovesTheTier)
{
    Build(10, 1); // tier 1
    PersonnelHooks().hasPlayoffs = [](const CLeague*) { return true; };
    int gap = 0;
    // The hook reads gap by reference, so assigning to gap below changes its answer without
    // installing it again.
    PersonnelHooks().playoffGap = [&](const CTeam*) { return gap; };
    // goal 0: behind the line drops to tier 5 (patience 20: -5)
    gap = 1;
    EXPECT_EQ(MonthlyChange(0, 20), -5);
    // goal 0 and close to the line: tier 4
    gap = -2;
    EXPECT_EQ(MonthlyChange(0, 20), -3);
    // without playoffs no adjustment
    PersonnelHooks().hasPlayoffs = [](const CLeague*) { return false; };
    // The gap is still -2 here, yet first place counts as tier 1 again and goal 0 gives +8.
    EXPECT_EQ(MonthlyChange(0, 20), 8);
}

TEST_F(CPersonnelBoard, PlayoffGapCountsInWinsUnderTwoPointRules)
{
    Build(10, 9); // tier 5
    // Build created these rules as entry 0, so the change has to come after it.
    g_Rules.at(0)->SetPointsWin(2);
    PersonnelHooks().hasPlayoffs = [](const CLeague*) { return true; };
    PersonnelHooks().playoffGap = [](const CTeam*) { return -4; }; // x 1.5 = -6: far inside
    EXPECT_EQ(MonthlyChange(2, 20), 12);                           // goal 2, tier 1
}

TEST_F(CPersonnelBoard, SeasonFactorMayLiftAboveHundred)
{
    Build(10, 1);
    PersonnelHooks().hasPlayoffs = [](const CLeague*) { return true; };
    PersonnelHooks().bestPlayoffRound = [](const CLeague*, const CTeam*) { return 0; };
    m_team->m_iBoardGoal = 2;
    m_owner->m_iConfidence = 90;
    // With true the review may pass the limit that holds for the monthly one: 90 rises to 121 and
    // is not cut to 100.
    m_owner->UpdateOwnerConfidence(true, nullptr);
    EXPECT_EQ(m_owner->m_iConfidence, 121);
}

TEST_F(CPersonnelBoard, MissedPlayoffsByPatience)
{
    Build(10, 1);
    PersonnelHooks().hasPlayoffs = [](const CLeague*) { return true; };
    m_team->m_iBoardGoal = 0;
    m_owner->m_iPatience = 3;
    m_owner->m_iConfidence = 80;
    // First place in the table does not help once the playoffs count as missed: with patience 3
    // the owner falls from 80 to 60.
    m_owner->UpdateOwnerConfidence(true, nullptr);
    EXPECT_EQ(m_owner->m_iConfidence, 60);
}

TEST_F(CPersonnelBoard, MonthlyMessageNeedsFourGames)
{
    Build(10, 1);
    m_team->m_bHumanManaged = true;
    // The judged team 0 is at home, so the first number is its own goals. A last period of 4 marks
    // a game that went beyond the regular three.
    auto addGame = [&](int home, int away, int last)
    {
        CGame g;
        g.m_iHomeTeam = 0;
        g.m_iAwayTeam = 1;
        g.m_dDate = QDate(2013, 10, 20);
        g.m_bPlayed = true;
        g.m_iHomeGoals = static_cast<uint16_t>(home);
        g.m_iAwayGoals = static_cast<uint16_t>(away);
        g.m_iLastPeriod = static_cast<uint16_t>(last);
        m_league->m_vSchedule.append(g);
    };
    addGame(3, 1, 3);
    addGame(1, 2, 3);
    addGame(1, 2, 4);
    g_Random.ScriptReals({0, 0});
    m_owner->UpdateOwnerConfidence(false, nullptr);
    // Three games in the schedule are one too few, so the first review leaves no message.
    EXPECT_EQ(m_store.Messages().size(), 0);
    addGame(2, 2, 4);
    g_Random.ScriptReals({0, 0});
    m_owner->UpdateOwnerConfidence(false, nullptr);
    ASSERT_EQ(m_store.Messages().size(), 1);
    CMessage* report = m_store.GetMessage(1);
    EXPECT_EQ(report->m_iRecipientId, m_manager->m_iId);
    EXPECT_EQ(report->GetSubject(), QStringLiteral("Board Confidence Update"));
    // The 3:1 is the win and the 1:2 in period 3 the loss. The 1:2 in period 4 and the 2:2 both go
    // into the third number.
    EXPECT_TRUE(report->GetBody().contains(QStringLiteral("1-1-2"))) << report->GetBody().toStdString();
}

using CPersonnelBoardStaff = StaffTest;

// A roll equal to the limit keeps the man and one above it retires him, so the pairs of 0.09 and
// 0.10, or 0.04 and 0.05, sit on either side of that edge.
TEST_F(CPersonnelBoardStaff, RetirementByAgeAndRole)
{
    struct Case
    {
        int role;
        int age;
        double roll; // r: the roll is trunc(100 r + 1)
        bool retires;
    };
    const Case cases[] = {
        {CPersonnel::RoleGeneralManager, 65, 0.09, false}, // roll 10, limit 10
        {CPersonnel::RoleGeneralManager, 65, 0.10, true},  // roll 11
        {CPersonnel::RoleScout, 65, 0.04, false},          // limit 5
        {CPersonnel::RoleScout, 65, 0.05, true},
        {CPersonnel::RoleHeadCoach, 60, 0.10, true}, // limit 10, roll 11
        {CPersonnel::RoleHeadCoach, 60, 0.09, false},
        {CPersonnel::RoleGeneralManager, 74, 0.99, true}, // limit 100: goes for certain
        {CPersonnel::RoleGeneralManager, 80, 0.50, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.age);
        TestWorld::Clear();
        SetToday(QDate(2013, 11, 1)); // closing the world set the clock back to a new game's
        m_world.AddTeam();
        CPersonnel* s = m_world.AddStaff(c.role, 0);
        // Born on 1 January, he has had his birthday by 1 November, so his age is exactly c.age.
        s->m_dBirthDate = QDate(2013 - c.age, 1, 1);
        g_Random.ScriptReals({c.roll});
        EXPECT_EQ(s->CheckRetirement(), c.retires);
        EXPECT_EQ(s->m_bStaffRetired, c.retires);
        // Retiring also takes him off the team; a man who stays keeps team 0.
        EXPECT_EQ(s->m_iTeamId, c.retires ? -1 : 0);
    }
}

TEST_F(CPersonnelBoardStaff, DailySalaryLosesTheFraction)
{
    CTeam* team = m_world.AddTeam();
    CPersonnel* s = m_world.AddStaff(CPersonnel::RoleScout, 0);
    s->m_iSalary = 100000; // 273.97 a day in 2013
    s->PayDailySalary();
    s->PayDailySalary();
    // Each day is cut to 273 before it is added, so two days give 546, where cutting the sum of
    // 547.95 would give 547. The club's own total keeps the fraction.
    EXPECT_EQ(s->m_iEarnings, 546);
    EXPECT_NEAR(team->m_dStaffSalariesPaid, 2 * 100000.0 / 365, 1e-9);
}

TEST_F(CPersonnelBoardStaff, StaffIndexAgreesWithTheFullWalk)
{
    for (int i = 0; i < 3; ++i)
        m_world.AddTeam();
    QList<CPersonnel*> staff;
    // The teams run -1, 0, 1, 2 and repeat, so every fourth man starts without a club. The moves
    // below then go from team 1 to 0, from 0 to none and from 0 to 2.
    for (int i = 0; i < 12; ++i)
        staff.append(m_world.AddStaff(i % 7, i % 4 - 1));
    staff[2]->SetTeamId(0);
    staff[5]->SetTeamId(-1);
    staff[9]->SetTeamId(2);
    g_Random.ScriptReals({0.0});
    staff[4]->CheckRetirement();
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(CPersonnel::StaffOfTeam(t), CPersonnel::CollectStaffOfTeam(t)) << t;
    // Emptying the lists first proves that the rebuild restores them from the staff alone.
    for (CTeam* t : g_Teams)
        t->m_vStaffIds.clear();
    CPersonnel::RebuildStaffIndex();
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(CPersonnel::StaffOfTeam(t), CPersonnel::CollectStaffOfTeam(t)) << t;
}

TEST_F(CPersonnelBoardStaff, ManagerLookupFromTheIndex)
{
    CTeam* team = m_world.AddTeam();
    m_world.AddStaff(CPersonnel::RoleOwner, 0);
    CPersonnel* scout = m_world.AddStaff(CPersonnel::RoleScout, 0);
    // Without a general manager the lookup falls back to the scout and passes over the owner,
    // although he was added first.
    EXPECT_EQ(team->GetManagerIndex(), scout->m_iId);
    CPersonnel* gm = m_world.AddStaff(CPersonnel::RoleGeneralManager, 0);
    EXPECT_EQ(team->GetManagerIndex(), gm->m_iId);
    // Only the flag is set, so he stays on the team's list and the lookup itself has to skip him.
    gm->m_bStaffRetired = true;
    EXPECT_EQ(team->GetManagerIndex(), scout->m_iId);
    EXPECT_EQ(team->GetOwnerIndex(), 0);
}

TEST_F(CPersonnelBoard, ManagerWithoutARecordedStartIsJudged)
{
    Build(10, 1);
    m_manager->m_lHistory.clear();
    // The count is kept apart from the list, so both have to be reset together.
    m_manager->m_iHistoryCount = 0;
    ASSERT_FALSE(m_manager->GetLatestHistoryStart().isValid());
    g_Random.ResetDrawCount();
    g_Random.ScriptReals({0.0, 0.0});
    m_owner->UpdateOwnerConfidence(false, nullptr);
    EXPECT_GT(g_Random.DrawCount(), 0u) << "he has been in the job long enough";
    EXPECT_NE(m_owner->m_iConfidence, 50) << "first place moves the owner";
}

// The caller names the manager at the keys: an owner who is that man does not
// judge himself, whatever the keys of the interface say; another man at the
// keys leaves the owner's review as it is.
TEST_F(CPersonnelBoard, OwnerAtTheKeysDoesNotJudgeHimself)
{
    Build(10, 1);
    g_Random.ResetDrawCount();
    // The general manager of the club is still m_manager; it is the second argument alone that
    // stops the review here.
    m_owner->UpdateOwnerConfidence(false, m_owner);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
    EXPECT_EQ(m_owner->m_iConfidence, 50);
    g_Random.ScriptReals({0.0, 0.0});
    m_owner->UpdateOwnerConfidence(false, m_manager);
    EXPECT_GT(g_Random.DrawCount(), 0u);
    EXPECT_NE(m_owner->m_iConfidence, 50);
}

/*
 * Hires and releases staff through StaffMoves and checks the club's bench, payments and roles
 * afterwards. Each table row may first alter the standard world, then names a move, the refusal
 * expected from Check and whether Execute carries it out. The salary from TermsOf is what Execute
 * is given and what the row's check compares with, so terms come first. A separate test finds the
 * exact budget at which a replacement hire turns from allowed to refused.
 */
#include "core/transactions/StaffMoves.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace staff_moves_test
{
using Kind = StaffMoves::Kind;

// A club in the off-season with a head coach on 200,000, a scout on 80,000,
// its general manager at the keys and a free head coach to hire.
class StaffMovesWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        league = world.AddLeague();
        league->m_iStaffSalaryBase = 75000;
        league->m_iStaffSalaryRef = 100000;
        league->m_iSeasonPhase = CLeague::PhaseOffSeason;
        club = world.AddTeam(league);
        // Ample, so that money is refused only in the rows that set this budget to 0.
        club->m_iStaffBudget = 5000000;
        manager = world.AddActiveManager(club);
        manager->m_iRole = CPersonnel::RoleGeneralManager;
        coach = world.AddStaff(CPersonnel::RoleHeadCoach, club->m_iId);
        coach->SetSalary(200000);
        // The bench is recorded on the club as well as in the coach's own team, so the checks look
        // at both after a move.
        club->m_iHeadCoachId = coach->m_iId;
        scout = world.AddStaff(CPersonnel::RoleScout, club->m_iId);
        scout->SetSalary(80000);
        // A team of -1 marks someone without a club; released staff are expected to end there too.
        candidate = world.AddStaff(CPersonnel::RoleHeadCoach, -1);
    }
    // Staff are passed by id, and null becomes -1, which is how the row without a staff member
    // asks for its move.
    StaffMoves::Move MoveOf(Kind kind, const CPersonnel* staff) const
    {
        return StaffMoves::Move::Of(kind, manager, staff ? staff->m_iId : -1);
    }

    TestWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPersonnel* manager = nullptr;
    CPersonnel* coach = nullptr;
    CPersonnel* scout = nullptr;
    CPersonnel* candidate = nullptr;
};

using F = StaffMovesWorld;

struct Case
{
    const char* name;
    std::function<void(F&)> before;
    Kind kind;
    std::function<CPersonnel*(F&)> staff;
    // Empty when Check has no objection. It is independent of made: a hire can be refused for
    // money by Check and still be carried out by Execute, and a move can fail without any refusal
    // text.
    const char* refusal;
    bool made;
    std::function<void(F&, int salary)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class StaffMovesCases : public StaffMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The move as the staff question makes it: the terms shown, the refusal, then
// the move at the salary shown.
TEST_P(StaffMovesCases, CheckThenExecute)
{
    const Case& c = GetParam();
    // Most rows take the world as it stands and leave this null; calling an empty std::function
    // would throw.
    if (c.before)
        c.before(*this);
    // Built after the row's changes, so that the terms and the move see the altered roles, clubs
    // and budget.
    const StaffMoves::Move move = MoveOf(c.kind, c.staff(*this));
    const StaffMoves::Terms terms = StaffMoves::TermsOf(move);
    const int salary = terms.salary;
    EXPECT_EQ(StaffMoves::Check(move, terms), QLatin1String(c.refusal));
    EXPECT_EQ(StaffMoves::Execute(move, salary), c.made);
    c.check(*this, salary);
}

const Case kCases[] = {
    {"AHeadCoachHiredReleasesTheOneBefore", nullptr, Kind::HireHeadCoach, [](F& f) { return f.candidate; },
     "", true,
     [](F& f, int salary)
     {
         // Without this, a salary of 0 on both sides would satisfy the comparison two lines down.
         EXPECT_GT(salary, 0);
         EXPECT_EQ(f.candidate->m_iTeamId, f.club->m_iId);
         EXPECT_EQ(f.candidate->GetSalary(), salary);
         EXPECT_EQ(f.club->m_iHeadCoachId, f.candidate->m_iId);
         EXPECT_EQ(f.coach->m_iTeamId, -1);
         EXPECT_EQ(f.coach->GetSalary(), 0);
         // 200,000 / 4 = 50,000, charged to the club although the coach's own salary is already
         // back at 0.
         EXPECT_EQ(f.club->m_iOtherStaffExpenses, 50000) << "a quarter of the released coach's salary";
         EXPECT_EQ(f.manager->m_iRole, CPersonnel::RoleGeneralManager);
     }},
    {"AManagerWhoCoachesHandsTheBenchOver",
     [](F& f)
     {
         // Three changes make the manager the coach: his role, no other coach at the club, and the
         // bench naming him.
         f.manager->m_iRole = CPersonnel::RoleManagerCoach;
         f.coach->SetTeamId(-1);
         f.club->m_iHeadCoachId = f.manager->m_iId;
     },
     Kind::HireHeadCoach, [](F& f) { return f.candidate; }, "", true,
     [](F& f, int)
     {
         EXPECT_EQ(f.club->m_iHeadCoachId, f.candidate->m_iId);
         EXPECT_EQ(f.manager->m_iRole, CPersonnel::RoleGeneralManager);
         EXPECT_EQ(f.manager->m_iTeamId, f.club->m_iId) << "the manager is not released";
         // Nobody leaves the club here, so no compensation falls due.
         EXPECT_EQ(f.club->m_iOtherStaffExpenses, 0);
     }},
    {"AScoutHiredKeepsTheBench", [](F& f) { f.candidate->m_iRole = CPersonnel::RoleScout; }, Kind::HireScout,
     [](F& f) { return f.candidate; }, "", true,
     [](F& f, int salary)
     {
         EXPECT_EQ(f.candidate->m_iTeamId, f.club->m_iId);
         EXPECT_EQ(f.candidate->GetSalary(), salary);
         EXPECT_EQ(f.club->m_iHeadCoachId, f.coach->m_iId);
         EXPECT_EQ(f.coach->m_iTeamId, f.club->m_iId);
     }},
    {"AScoutReleasedIsOwedAQuarter", nullptr, Kind::ReleaseScout, [](F& f) { return f.scout; }, "", true,
     [](F& f, int)
     {
         EXPECT_EQ(f.scout->m_iTeamId, -1);
         EXPECT_EQ(f.scout->GetSalary(), 0);
         // 80,000 / 4 = 20,000, the same quarter as for a head coach.
         EXPECT_EQ(f.club->m_iOtherStaffExpenses, 20000);
         EXPECT_EQ(f.club->m_iHeadCoachId, f.coach->m_iId);
     }},
    {"TheHeadCoachReleasedLeavesTheBenchToTheManager", nullptr, Kind::ReleaseHeadCoach,
     [](F& f) { return f.coach; }, "", true,
     [](F& f, int)
     {
         EXPECT_EQ(f.coach->m_iTeamId, -1);
         EXPECT_EQ(f.club->m_iOtherStaffExpenses, 50000);
         // The reverse of the hire above: with no coach left, the manager's role goes from general
         // manager to manager and coach.
         EXPECT_EQ(f.manager->m_iRole, CPersonnel::RoleManagerCoach);
         EXPECT_EQ(f.club->m_iHeadCoachId, f.manager->m_iId) << "the bench never names the released coach";
     }},
    // The refusal is shown and OK hidden; the move itself is the dialog's to withhold.
    {"AHireTheBudgetCannotPayIsRefused", [](F& f) { f.club->m_iStaffBudget = 0; }, Kind::HireAssistant,
     [](F& f) { return f.candidate; }, "Not enough money!", true, [](F&, int) {}},
    {"AReleaseIsNeverRefusedForMoney", [](F& f) { f.club->m_iStaffBudget = 0; }, Kind::ReleaseScout,
     [](F& f) { return f.scout; }, "", true, [](F& f, int) { EXPECT_EQ(f.scout->m_iTeamId, -1); }},
    {"WithoutAClubNothingChanges", [](F& f) { f.manager->m_iTeamId = -1; }, Kind::HireHeadCoach,
     [](F& f) { return f.candidate; }, "", false,
     [](F& f, int)
     {
         // Check found nothing to refuse in this row, so it is Execute returning false that tells
         // the caller no hire took place.
         EXPECT_EQ(f.candidate->m_iTeamId, -1);
         EXPECT_EQ(f.club->m_iHeadCoachId, f.coach->m_iId);
     }},
    {"WithoutTheStaffMemberNothingChanges", nullptr, Kind::ReleaseScout, [](F&) { return nullptr; }, "",
     false,
     [](F& f, int)
     {
         // The move asks for a scout's release but names nobody, so the club's one scout must not
         // be picked in his stead.
         EXPECT_EQ(f.scout->m_iTeamId, f.club->m_iId);
         EXPECT_EQ(f.club->m_iOtherStaffExpenses, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(StaffMoves, StaffMovesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         { return std::string(info.param.name); });

// A head coach's place frees his salary: a budget short of the new salary and
// the compensation together still pays for the exchange when the old salary
// covers the gap; a little less and the hire is refused.
TEST_F(StaffMovesWorld, TheHeadCoachsPlaceFreesHisSalaryForTheNext)
{
    // The terms are taken once and used for both checks, so only the budget differs between them.
    const StaffMoves::Move move = MoveOf(Kind::HireHeadCoach, candidate);
    const StaffMoves::Terms terms = StaffMoves::TermsOf(move);
    ASSERT_EQ(terms.replaced, coach);
    EXPECT_EQ(terms.compensation, 50000);
    const int left = club->GetStaffBudgetLeft();
    // With 50,000 owed and 200,000 freed, the exchange needs the new salary less 150,000. A new
    // salary of 180,000, for example, would need just 30,000 left.
    const int needed = terms.salary + terms.compensation - coach->GetSalary();
    // Shifts the budget by the difference, so that what is left equals what is needed: with 30,000
    // needed and 100,000 left, it drops by 70,000.
    club->m_iStaffBudget += needed - left;
    EXPECT_EQ(StaffMoves::Check(move, terms), QString());
    // One less is already too little, so the limit itself still counts as enough.
    club->m_iStaffBudget -= 1;
    EXPECT_EQ(StaffMoves::Check(move, terms), QStringLiteral("Not enough money!"));
}
} // namespace staff_moves_test

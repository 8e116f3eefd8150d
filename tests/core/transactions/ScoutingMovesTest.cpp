/*
 * Gives scouting orders to a small world of two clubs and checks what each order returns, signals
 * and leaves behind. The rows of one table supply the order, the expected answer and a check of
 * the scouts afterwards, while a single parameterized test body runs them. That body watches
 * WorldChanged around the order, so a refused order has to be silent as well as return false. Each
 * row gets a fixture of its own, so a job given or ended in one row never reaches another.
 */
#include "core/transactions/ScoutingMoves.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace scouting_moves_test
{
// A club with its manager at the keys, two scouts (the first out on an
// assignment) and a head coach; another club with a scout of its own.
class ScoutingMovesWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        CLeague* league = m_World.AddLeague();
        m_pClub = m_World.AddTeam(league);
        m_pOther = m_World.AddTeam(league);
        m_pManager = m_World.AddActiveManager(m_pClub);
        m_pFirst = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
        m_pSecond = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
        m_pCoach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
        m_pTheirs = m_World.AddStaff(CPersonnel::RoleScout, m_pOther->m_iId);
        // Both scouts need a job at the start, or a recall could not be told from a job never
        // held. The second scout stays idle, so AScoutSentOut starts from an empty job.
        for (CPersonnel* scout : {m_pFirst, m_pTheirs})
            scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, -1, false, true, 0, 100, 0, 100, 14, true, false, false,
                                  0, false);
    }
    static bool OnJob(const CPersonnel* p) { return !p->m_lScoutJob.isEmpty(); }

    // Members are built in the order declared, so the date is in place before the world is and
    // outlives it.
    GameDate m_Date{QDate(2013, 10, 1)};
    TestWorld m_World;
    CTeam* m_pClub = nullptr;
    CTeam* m_pOther = nullptr;
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pFirst = nullptr;
    CPersonnel* m_pSecond = nullptr;
    CPersonnel* m_pCoach = nullptr;
    CPersonnel* m_pTheirs = nullptr;
};

using F = ScoutingMovesWorld;

// The table is built before any fixture exists, so a row holds functions that are handed the
// fixture, not pointers to its people.
struct Case
{
    const char* name;
    std::function<bool(F&)> order;
    bool given;
    std::function<void(F&)> check;
};

// googletest finds this by argument lookup and prints the row's name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ScoutingMovesCases : public ScoutingMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The order as the page or its dialog gives it, reported when given and
// changing nothing when not.
TEST_P(ScoutingMovesCases, GiveTheOrder)
{
    const Case& c = GetParam();
    // The spy has to listen before the order is given, as it records only later signals.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(c.order(*this), c.given);
    // This stops the test on a wrong count, since the read of the first signal below needs one to
    // be there.
    ASSERT_EQ(changed.size(), c.given ? 1 : 0);
    if (c.given)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Scouting);
    }
    c.check(*this);
}

ScoutingMoves::Job EuropeForTwoWeeks()
{
    ScoutingMoves::Job job;
    job.region = 3;
    job.position = 2;
    job.days = 14;
    return job;
}

const Case kCases[] = {
    {"AScoutSentOut", [](F& f) { return ScoutingMoves::Assign(f.m_pSecond, EuropeForTwoWeeks()); }, true,
     [](F& f)
     {
         // An idle scout's job list is empty, so the check must end here before the list is
         // indexed.
         ASSERT_TRUE(F::OnJob(f.m_pSecond));
         EXPECT_EQ(f.m_pSecond->m_lScoutJob.at(CPersonnel::JobRegion), 3);
         EXPECT_EQ(f.m_pSecond->m_lScoutJob.at(CPersonnel::JobPosition), 2);
     }},
    {"NoScoutGivenNoOrder", [](F&) { return ScoutingMoves::Assign(nullptr, EuropeForTwoWeeks()); }, false,
     [](F&) {}},
    {"TheCoachIsNoScout", [](F& f) { return ScoutingMoves::Assign(f.m_pCoach, EuropeForTwoWeeks()); }, false,
     [](F& f) { EXPECT_FALSE(F::OnJob(f.m_pCoach)); }},
    {"AScoutCalledBack", [](F& f) { return ScoutingMoves::Recall(f.m_pFirst); }, true,
     [](F& f) { EXPECT_FALSE(F::OnJob(f.m_pFirst)); }},
    {"EveryScoutCalledBack", [](F& f) { return ScoutingMoves::RecallAll(f.m_pClub, f.m_pManager); }, true,
     [](F& f)
     {
         EXPECT_FALSE(F::OnJob(f.m_pFirst));
         EXPECT_TRUE(F::OnJob(f.m_pTheirs)) << "another club's scouts are not his";
     }},
    {"AnotherClubsScoutsAreNotHisToCallBack",
     [](F& f) { return ScoutingMoves::RecallAll(f.m_pOther, f.m_pManager); }, false,
     [](F& f) { EXPECT_TRUE(F::OnJob(f.m_pTheirs)); }},
    {"AnotherClubsScoutsAreNotHisToAssign",
     [](F& f) { return ScoutingMoves::AssignAll(f.m_pOther, f.m_pManager); }, false, [](F&) {}},
    {"NoManagerDirectsNoScouts", [](F& f) { return ScoutingMoves::AssignAll(f.m_pClub, nullptr); }, false,
     [](F&) {}},
};

INSTANTIATE_TEST_SUITE_P(ScoutingMoves, ScoutingMovesCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace scouting_moves_test

/*
 * Runs TrainingMoves::Execute against a small staffed club and checks its result, the WorldChanged
 * signal and the schedule's fields afterwards. Each row of kCases builds its move from the fixture
 * through a lambda, because the table exists before there is a world to point into. The one test
 * body executes that move, compares the outcome with the row's flags and hands the fixture to the
 * row's check. A new fixture is made for each row, so a row may change the club freely.
 */
#include "core/transactions/TrainingMoves.h"
#include "core/people/CPersonnel.h"
#include "core/people/CTrainingSchedule.h"
#include "core/sim/CSim.h"
#include "core/team/LineTestSupport.h"
#include "support/GameDate.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace training_moves_test
{
using Kind = TrainingMoves::Kind;

// A human manager coaches his club and keeps two schedules, the second run
// by his first assistant; a second assistant works for the club, a third for
// another club.
class TrainingMovesWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        // AClubTheComputerRuns clears this flag and then makes the same assignment as
        // AnAssistantGiven, so the flag alone decides between refusal and success.
        Club().m_bHumanManaged = true;
        m_pManager = m_Lines.m_World.AddActiveManager(&Club());
        m_pManager->m_iRole = CPersonnel::RoleManagerCoach;
        for (const char* name : {"Morning Skate", "Power Week"})
            m_pManager->AddTrainingSchedule(QString::fromLatin1(name), 0, 0, 0, 0, 0, 0);
        m_pFirst = m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, Club().m_iId);
        m_pSecond = m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, Club().m_iId);
        m_pElsewhere = m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach,
                                                m_Lines.m_World.AddTeam(m_Lines.m_pLeague)->m_iId);
        // m_iClosing holds the id of the assistant who runs the schedule, -1 for nobody. Schedule
        // 0 is left without one.
        Schedule(1)->m_iClosing = m_pFirst->GetId();
    }
    CTeam& Club() const { return *m_Lines.m_pTeam; }
    CTrainingSchedule* Schedule(int i) const { return m_pManager->GetTrainingSchedule(i); }
    // Fills in what the moves have in common; Area, Assign and Rename add the fields of their
    // kind.
    TrainingMoves::Move On(int schedule, Kind kind) const
    {
        TrainingMoves::Move m;
        m.kind = kind;
        m.club = &Club();
        m.manager = m_pManager;
        m.schedule = schedule;
        return m;
    }

    // Declared before m_Lines, so the date is set before the world is built and outlives it.
    GameDate m_Date{QDate(2013, 10, 1)};
    LineWorld m_Lines;
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pFirst = nullptr;
    CPersonnel* m_pSecond = nullptr;
    CPersonnel* m_pElsewhere = nullptr;
    // A move holds only a pointer to the name. The strings live in the fixture because a temporary
    // made in a row's lambda would be gone before Execute reads it.
    const QString m_Name = QStringLiteral("Rest Days");
    const QString m_SameName = QStringLiteral("Morning Skate");
};

using F = TrainingMovesWorld;

// made is the result expected of Execute, reported whether WorldChanged is sent. They are separate
// because an area move succeeds without a signal. check may be null.
struct Case
{
    const char* name;
    std::function<TrainingMoves::Move(F&)> move;
    bool made;
    bool reported;
    std::function<void(F&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class TrainingMovesCases : public TrainingMovesWorld, public ::testing::WithParamInterface<Case>
{
};

TEST_P(TrainingMovesCases, CheckThenExecute)
{
    const Case& c = GetParam();
    // Built before the spy, so signals from a row's own preparation, such as adding a club, are
    // not counted.
    const TrainingMoves::Move move = c.move(*this);
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(TrainingMoves::Execute(move), c.made);
    // An assertion that stops the test, since at(0) below needs a recorded signal.
    ASSERT_EQ(changed.size(), c.reported ? 1 : 0);
    if (c.reported)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Training);
    }
    if (c.check)
        c.check(*this);
}

TrainingMoves::Move Area(F& f, int area, int value)
{
    TrainingMoves::Move m = f.On(0, Kind::SetArea);
    m.area = area;
    m.value = value;
    return m;
}

TrainingMoves::Move Assign(F& f, int schedule, const CPersonnel* assistant)
{
    TrainingMoves::Move m = f.On(schedule, Kind::AssignAssistant);
    m.assistant = assistant;
    return m;
}

TrainingMoves::Move Rename(F& f, const QString& name)
{
    TrainingMoves::Move m = f.On(0, Kind::Rename);
    m.name = &name;
    return m;
}

// The rows try both sides of each limit: 10 is written but 11 is refused and leaves the 0 from
// SetUp; kValueCount is the first index past the areas.
const Case kCases[] = {
    // The slider's steps: written, told to nobody but the page.
    {"AnAreaSet", [](F& f) { return Area(f, CTrainingSchedule::ValueShooting, 7); }, true, false,
     [](F& f) { EXPECT_EQ(f.Schedule(0)->m_aValues[CTrainingSchedule::ValueShooting], 7); }},
    {"AnAreaAtItsTop", [](F& f) { return Area(f, CTrainingSchedule::ValueGoalieTechnique, 10); }, true, false,
     [](F& f) { EXPECT_EQ(f.Schedule(0)->m_aValues[CTrainingSchedule::ValueGoalieTechnique], 10); }},
    {"AnAreaBeyondItsTop", [](F& f) { return Area(f, CTrainingSchedule::ValuePhysical, 11); }, false, false,
     [](F& f) { EXPECT_EQ(f.Schedule(0)->m_aValues[CTrainingSchedule::ValuePhysical], 0); }},
    {"NoSuchArea", [](F& f) { return Area(f, CTrainingSchedule::kValueCount, 3); }, false, false, nullptr},
    {"NoSuchSchedule",
     [](F& f)
     {
         TrainingMoves::Move m = Area(f, CTrainingSchedule::ValuePhysical, 3);
         // SetUp adds schedules 0 and 1, so 2 is the first index that doesn't exist.
         m.schedule = 2;
         return m;
     },
     false, false, nullptr},
    {"AnotherClubsSchedule",
     [](F& f)
     {
         TrainingMoves::Move m = Area(f, CTrainingSchedule::ValuePhysical, 3);
         // Only the club is exchanged; the manager and his schedule stay, so the mismatch between
         // them is what gets refused.
         m.club = f.m_Lines.m_World.AddTeam(f.m_Lines.m_pLeague);
         return m;
     },
     false, false, nullptr},
    {"Renamed", [](F& f) { return Rename(f, f.m_Name); }, true, true,
     [](F& f) { EXPECT_EQ(f.Schedule(0)->m_sName, f.m_Name); }},
    {"RenamedAsItIs", [](F& f) { return Rename(f, f.m_SameName); }, false, false, nullptr},
    {"AnAssistantGiven", [](F& f) { return Assign(f, 0, f.m_pSecond); }, true, true,
     [](F& f)
     {
         EXPECT_EQ(f.Schedule(0)->m_iClosing, f.m_pSecond->GetId());
         EXPECT_EQ(f.Schedule(1)->m_iClosing, f.m_pFirst->GetId());
     }},
    {"AnAssistantMovesToTheScheduleGiven", [](F& f) { return Assign(f, 0, f.m_pFirst); }, true, true,
     [](F& f)
     {
         EXPECT_EQ(f.Schedule(0)->m_iClosing, f.m_pFirst->GetId());
         EXPECT_EQ(f.Schedule(1)->m_iClosing, -1) << "he runs one schedule at a time";
     }},
    {"AnotherClubsAssistant", [](F& f) { return Assign(f, 0, f.m_pElsewhere); }, false, false,
     [](F& f) { EXPECT_EQ(f.Schedule(0)->m_iClosing, -1); }},
    {"AClubTheComputerRuns",
     [](F& f)
     {
         f.Club().m_bHumanManaged = false;
         return Assign(f, 0, f.m_pSecond);
     },
     false, false, nullptr},
};

// The row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(TrainingMoves, TrainingMovesCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace training_moves_test

/*
 * Checks the moves a manager makes on his club's lines: the refusal Check shows, whether Execute
 * makes the move, and which WorldChanged signal listeners get. A table of cases runs through one
 * parameterised test, each on a fresh world, and a case builds its move only once that world
 * exists. The set-ups of the roster and lines pages have their own test, because they report a
 * different kind of change.
 */
#include "core/transactions/LineupMoves.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/LineTestSupport.h"
#include "support/GameDate.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace lineup_moves_test
{
using Kind = LineupMoves::Kind;
using U = CTeam::LineUnit;

// A club of four dressed players (a left wing, a centre, a defenceman and a
// goalie) whose manager is at the keys; the centre plays on the first line
// and the first power play.
class LineupMovesWorld : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_Lines.m_pRules->SetPlayersDressed(22);
        m_pWinger = m_Lines.AddDressed(3, QStringLiteral("Alfredsson"));
        m_pCentre = m_Lines.AddDressed(4, QStringLiteral("Backstrom"));
        m_pDefence = m_Lines.AddDressed(1, QStringLiteral("Dahlin"));
        m_pGoalie = m_Lines.AddDressed(0, QStringLiteral("Gustavsson"));
        m_pManager = m_Lines.m_World.AddActiveManager(m_Lines.m_pTeam);
        // Written straight into the slots, which hold player ids, so the starting line-up does not
        // depend on the moves under test.
        Club().m_aLines[U::LinesForwards][1] = m_pCentre->GetId();
        Club().m_aLines[U::LinesPowerPlay54][0] = m_pCentre->GetId();
    }
    CTeam& Club() const { return *m_Lines.m_pTeam; }
    int Lines(U unit, int slot) const { return Club().GetLineSlot(unit, slot); }
    // Every filled slot of every unit.
    int Filled() const
    {
        // An empty slot holds -1: a unit of six slots with two at -1 counts as four.
        int filled = 0;
        for (int u = 0; u < CTeam::LineUnitCount; ++u)
            filled += Club().GetLineSlotCount(U(u)) - Club().m_aLines[u].count(-1);
        return filled;
    }

    // Declared before m_Lines, so the date is built first and destroyed last.
    GameDate m_Date{QDate(2013, 10, 1)};
    LineWorld m_Lines;
    CPlayer* m_pWinger = nullptr;
    CPlayer* m_pCentre = nullptr;
    CPlayer* m_pDefence = nullptr;
    CPlayer* m_pGoalie = nullptr;
    CPersonnel* m_pManager = nullptr;
};

using F = LineupMovesWorld;

// An empty refusal does not mean the move is made: several moves are dropped without a word, so
// made is stated apart. The callbacks take the fixture because the table exists before any world
// does.
struct Case
{
    const char* name;
    std::function<LineupMoves::Move(F&)> move;
    const char* refusal;
    bool made;
    std::function<void(F&)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LineupMovesCases : public LineupMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The move as the lines page makes it: the refusal it shows, then the move,
// reported to the world's listeners when it is made and changing nothing when not.
TEST_P(LineupMovesCases, CheckThenExecute)
{
    const Case& c = GetParam();
    const LineupMoves::Move move = c.move(*this);
    EXPECT_EQ(LineupMoves::Check(move), QLatin1String(c.refusal));
    // Taken after the move is built, since building it may add a team or staff, and before
    // Execute, whose effect is being measured.
    const auto before = Club().m_aLines;
    // The spy starts after Check, so it counts the signals of Execute alone.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(LineupMoves::Execute(move).made, c.made);
    ASSERT_EQ(changed.size(), c.made ? 1 : 0);
    if (c.made)
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Lines);
    else
        EXPECT_EQ(Club().m_aLines, before);
    // Calling an empty std::function throws, and several cases have no check.
    if (c.check)
        c.check(*this);
}

// A null player gives the id 4711, which stands for a player the world does not have.
LineupMoves::Move Place(F& f, U unit, int slot, const CPlayer* who)
{
    return {Kind::Place, &f.Club(), f.m_pManager, unit, slot, who ? who->GetId() : 4711};
}

const Case kCases[] = {
    {"AWingerOntoTheFirstLine", [](F& f) { return Place(f, U::LinesForwards, 0, f.m_pWinger); }, "", true,
     [](F& f)
     {
         EXPECT_EQ(f.Lines(U::LinesForwards, 0), f.m_pWinger->GetId());
         EXPECT_EQ(f.Lines(U::LinesForwards, 1), f.m_pCentre->GetId());
     }},
    {"TheCentreMovedWithinHisUnitSwaps", [](F& f) { return Place(f, U::LinesForwards, 4, f.m_pCentre); }, "",
     true,
     [](F& f)
     {
         EXPECT_EQ(f.Lines(U::LinesForwards, 4), f.m_pCentre->GetId());
         // Slot 4 was empty, so the swap puts its -1 into slot 1 and he does not stand twice in
         // the unit.
         EXPECT_EQ(f.Lines(U::LinesForwards, 1), -1);
     }},
    {"AGoalieInNet", [](F& f) { return Place(f, U::LinesGoalies, 0, f.m_pGoalie); }, "", true,
     [](F& f) { EXPECT_EQ(f.Lines(U::LinesGoalies, 0), f.m_pGoalie->GetId()); }},
    {"ASkaterInNetIsRefused", [](F& f) { return Place(f, U::LinesGoalies, 1, f.m_pDefence); },
     "Not possible to assign a skater.", false, nullptr},
    {"ASlotTheUnitHasNotIsNoMove", [](F& f) { return Place(f, U::LinesExtraAttackers, 2, f.m_pWinger); }, "",
     false, nullptr},
    {"APlayerNotInTheWorldIsNoMove", [](F& f) { return Place(f, U::LinesForwards, 0, nullptr); }, "", false,
     nullptr},
    {"AnotherClubsLinesAreNotHis",
     [](F& f)
     {
         LineupMoves::Move m = Place(f, U::LinesForwards, 0, f.m_pWinger);
         m.club = f.m_Lines.m_World.AddTeam(f.m_Lines.m_pLeague);
         return m;
     },
     "", false, nullptr},
    {"HisFarmClubsLinesAreHis",
     [](F& f)
     {
         CTeam* farm = f.m_Lines.m_World.AddTeam(f.m_Lines.m_pLeague);
         // This link is what sets the farm club apart from the foreign one above; the player
         // placed is dressed for the parent club.
         farm->m_aiAffiliates[0] = f.Club().m_iId;
         return LineupMoves::Move{Kind::Place, farm, f.m_pManager, U::LinesForwards, 0, f.m_pWinger->GetId()};
     },
     "", true, nullptr},
    {"NoManagerAtTheKeysIsNoMove",
     [](F& f)
     {
         LineupMoves::Move m = Place(f, U::LinesForwards, 0, f.m_pWinger);
         m.manager = nullptr;
         return m;
     },
     "", false, nullptr},
    {"OneSlotEmptied",
     [](F& f) { return LineupMoves::Move{Kind::ClearSlot, &f.Club(), f.m_pManager, U::LinesPowerPlay54, 0}; },
     "", true,
     [](F& f)
     {
         EXPECT_EQ(f.Lines(U::LinesPowerPlay54, 0), -1);
         EXPECT_EQ(f.Lines(U::LinesForwards, 1), f.m_pCentre->GetId()) << "his other places stay";
     }},
    {"EverySlotEmptied", [](F& f) { return LineupMoves::Move{Kind::ClearLines, &f.Club(), f.m_pManager}; }, "",
     true, [](F& f) { EXPECT_EQ(f.Filled(), 0); }},
    {"TheAssistantWithoutAnAssistant",
     [](F& f) { return LineupMoves::Move{Kind::AskAssistant, &f.Club(), f.m_pManager}; },
     "No Assistant Coach available!", false, nullptr},
    {"TheAssistantWithTooFewPlayers",
     [](F& f)
     {
         // The case before has the same four players but is refused for the missing assistant, so
         // he is looked for first and the players are counted after.
         f.m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, f.Club().m_iId);
         return LineupMoves::Move{Kind::AskAssistant, &f.Club(), f.m_pManager};
     },
     "Not enough players to create lineup!", false, nullptr},
};

// Case names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(LineupMoves, LineupMovesCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The roster page's set-up answers the notices about the injury list; the
// lines page's leaves them to the page that shows them. Either is reported
// as players moved.
TEST_F(LineupMovesWorld, TheRosterPagesSetupAnswersTheInjuryNotices)
{
    // The report value is the player id expected to remain after the set-up. The return flag is
    // down after either kind; only this id tells them apart.
    struct SetupCase
    {
        Kind kind;
        int report;
    };
    for (const SetupCase& c :
         {SetupCase{Kind::SetupOrganisation, m_pWinger->GetId()}, SetupCase{Kind::SetupRosters, -1}})
    {
        // Both notices are raised anew in each pass, because the set-up before has taken at least
        // the return flag down.
        Club().m_iInjuredPlayerToReport = m_pWinger->GetId();
        Club().m_bInjuryReturnDue = true;
        QSignalSpy changed(g_pSim, &CSim::WorldChanged);
        const LineupMoves::Outcome done = LineupMoves::Execute({c.kind, &Club(), m_pManager});
        EXPECT_TRUE(done.made);
        EXPECT_FALSE(done.message.isEmpty()) << "the set-up tells what it did";
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Rosters);
        EXPECT_EQ(Club().m_iInjuredPlayerToReport, c.report);
        EXPECT_FALSE(Club().m_bInjuryReturnDue);
    }
}
} // namespace lineup_moves_test

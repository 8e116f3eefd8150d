/*
 * Runs the commissioner's competition changes against a small world and checks the refusal text,
 * the return value and the WorldChanged signal together. Two table-driven suites and two plain
 * tests share one fixture; a table row first alters the world through its `before` function, then
 * the body asks for the refusal and makes the move. An empty refusal in a row marks a permitted
 * move and decides what the body expects. The plain tests cover null arguments and the link
 * between pre-playoffs and playoffs.
 */
#include "core/transactions/CompetitionMoves.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace competition_moves_test
{
// A league in the off-season with its cup, a commissioner at the keys of one
// of its clubs.
class CompetitionMovesWorld : public ::testing::Test
{
public:
    // Leaves the world in a state where the moves are permitted, so a row has to spoil just one
    // condition to bring out its refusal.
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_iSeasonPhase = CLeague::PhaseOffSeason;
        m_pManager = m_World.AddActiveManager(m_World.AddTeam(m_pLeague));
        m_pManager->m_bCommissionerMode = true;
        m_pCup = m_World.AddTournament();
        m_pCup->SetLeagueId(m_pLeague->m_iId);
    }

    // Declared ahead of m_World, so it is constructed first and destroyed last: the world is built
    // and torn down while this date object lives.
    GameDate m_Date{QDate(2014, 7, 10)};
    TestWorld m_World;
    CLeague* m_pLeague = nullptr;
    CPersonnel* m_pManager = nullptr;
    CTournament* m_pCup = nullptr;
};

using F = CompetitionMovesWorld;

struct Case
{
    // Ends up in the test's name through the generator below, so it must be unique within its
    // table and hold nothing but letters, digits and underscores.
    const char* name;
    // Takes the fixture as an argument because the table exists before SetUp has created any
    // league, manager or cup.
    std::function<void(F&)> before;
    const char* refusal; // empty: the cup goes
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CompetitionMovesCases : public CompetitionMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The cup taken out when the commissioner may, reported once; refused, it
// stays as it was and nothing is reported.
TEST_P(CompetitionMovesCases, RemoveACompetition)
{
    const Case& c = GetParam();
    c.before(*this);
    // Read after `before` has run: the AlreadyRemoved row sets the flag to true, and its refusal
    // must leave it true.
    const bool wasRemoved = m_pCup->m_bRemoved;
    // Attached after the setup, so it counts signals from the refusal query and the move but none
    // from `before`.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    // Asked before Remove, since a successful removal would turn the answer into the one for a
    // missing competition.
    EXPECT_EQ(CompetitionMoves::RemoveRefusal(m_pManager, m_pCup), QString::fromUtf8(c.refusal));
    const bool refused = *c.refusal != '\0';
    EXPECT_EQ(CompetitionMoves::Remove(m_pManager, m_pCup), !refused);
    EXPECT_EQ(m_pCup->m_bRemoved, refused ? wasRemoved : true);
    // An ASSERT, because reading the first emission below needs the list to hold one.
    ASSERT_EQ(changed.size(), refused ? 0 : 1);
    if (!refused)
    {
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Competitions);
    }
}

const char* const kNotCommissioner =
    "Only a manager in commissioner mode can change the league: switch it on in the manager options.";
const char* const kNotOffSeason = "Competitions can be deleted only in the off-season, after the playoffs.";
const char* const kNone = "There is no such competition to delete.";

// The row without a league uses the id -1, and the cup can still be deleted. A cup already removed
// is answered like one that doesn't exist.
const Case kCases[] = {
    {"InTheOffSeason", [](F&) {}, ""},
    {"OfNoLeague", [](F& f) { f.m_pCup->SetLeagueId(-1); }, ""},
    {"NotACommissioner", [](F& f) { f.m_pManager->m_bCommissionerMode = false; }, kNotCommissioner},
    {"InTheRegularSeason", [](F& f) { f.m_pLeague->m_iSeasonPhase = CLeague::PhaseRegularSeason; },
     kNotOffSeason},
    {"InThePlayoffs", [](F& f) { f.m_pLeague->m_iSeasonPhase = CLeague::PhasePlayoffs; }, kNotOffSeason},
    {"InThePreseason", [](F& f) { f.m_pLeague->m_iSeasonPhase = CLeague::PhasePreseason; }, kNotOffSeason},
    {"AlreadyRemoved", [](F& f) { f.m_pCup->m_bRemoved = true; }, kNone},
};

INSTANTIATE_TEST_SUITE_P(CompetitionMoves, CompetitionMovesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Each half passes one null and one valid argument. A missing manager counts as not being in
// commissioner mode, a missing cup as no such competition.
TEST_F(CompetitionMovesWorld, NoManagerOrNoCompetitionIsRefused)
{
    EXPECT_EQ(CompetitionMoves::RemoveRefusal(nullptr, m_pCup), QString::fromUtf8(kNotCommissioner));
    EXPECT_FALSE(CompetitionMoves::Remove(nullptr, m_pCup));
    EXPECT_EQ(CompetitionMoves::RemoveRefusal(m_pManager, nullptr), QString::fromUtf8(kNone));
    EXPECT_FALSE(CompetitionMoves::Remove(m_pManager, nullptr));
    EXPECT_FALSE(m_pCup->m_bRemoved);
}

// The league's own moves of the editor's PLAYOFF page: each changes the world
// and reports it once when the commissioner may; refused, the list stays as it
// was and nothing is reported.
struct LeagueCase
{
    const char* name;
    std::function<void(F&)> before;
    // One signature for the moves in the table, so a single test body can drive them.
    std::function<bool(const CPersonnel*, CLeague&)> move;
    const char* refusal; // empty: the move is made
};

void PrintTo(const LeagueCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompetitionMovesLeagueCases : public CompetitionMovesWorld, public ::testing::WithParamInterface<LeagueCase>
{
};

const char* const kNotOffSeasonToChange =
    "Competitions can be created and removed only in the off-season, after the playoffs.";

// Fixes the third argument to false to fit that signature; the stages test further down passes
// true to bring the pre-playoffs back.
bool AddPlayoffs(const CPersonnel* m, CLeague& l)
{
    return CompetitionMoves::AddPlayoffs(m, l, false);
}

const LeagueCase kLeagueCases[] = {
    {"AddPlayoffs", [](F&) {}, &AddPlayoffs, ""},
    {"AddRelegation", [](F&) {}, &CompetitionMoves::AddRelegation, ""},
    {"AddInterleague", [](F&) {}, &CompetitionMoves::AddInterleague, ""},
    {"RemovePlayoffs", [](F&) {}, &CompetitionMoves::RemovePlayoffs, ""},
    {"AddPlayoffsNotACommissioner", [](F& f) { f.m_pManager->m_bCommissionerMode = false; }, &AddPlayoffs,
     kNotCommissioner},
    {"AddRelegationInTheRegularSeason",
     [](F& f) { f.m_pLeague->m_iSeasonPhase = CLeague::PhaseRegularSeason; }, &CompetitionMoves::AddRelegation,
     kNotOffSeasonToChange},
    {"RemovePlayoffsInThePlayoffs", [](F& f) { f.m_pLeague->m_iSeasonPhase = CLeague::PhasePlayoffs; },
     &CompetitionMoves::RemovePlayoffs, kNotOffSeasonToChange},
    {"AddInterleagueNotACommissioner", [](F& f) { f.m_pManager->m_bCommissionerMode = false; },
     &CompetitionMoves::AddInterleague, kNotCommissioner},
};

TEST_P(CompetitionMovesLeagueCases, ChangeTheLeaguesCompetitions)
{
    const LeagueCase& c = GetParam();
    c.before(*this);
    // The baseline for refusals. Permitted moves leave the count unchecked, as an addition can
    // revive a removed record instead of appending one.
    const int before = static_cast<int>(g_Tournaments.size());
    const bool cupRemoved = m_pCup->m_bRemoved;
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    // The question names the manager and the league but not the move, so adding and removing share
    // the same refusal text.
    EXPECT_EQ(CompetitionMoves::ChangeRefusal(m_pManager, m_pLeague), QString::fromUtf8(c.refusal));
    const bool refused = *c.refusal != '\0';
    EXPECT_EQ(c.move(m_pManager, *m_pLeague), !refused);
    ASSERT_EQ(changed.size(), refused ? 0 : 1);
    if (refused)
    {
        EXPECT_EQ(static_cast<int>(g_Tournaments.size()), before);
        EXPECT_EQ(m_pCup->m_bRemoved, cupRemoved);
    }
}

INSTANTIATE_TEST_SUITE_P(CompetitionMoves, CompetitionMovesLeagueCases, ::testing::ValuesIn(kLeagueCases),
                         [](const ::testing::TestParamInfo<LeagueCase>& info) { return info.param.name; });

TEST_F(CompetitionMovesWorld, TheStagesAreTakenOutTogetherOrThePrePlayoffsAlone)
{
    // The league's cup is its playoffs; the pre-playoffs lead to them.
    CTournament* pre = m_World.AddTournament();
    pre->SetLeagueId(m_pLeague->m_iId);
    pre->m_bPrePlayoffs = true;
    m_pCup->m_iPrePlayoffsId = pre->GetId();
    // Both lookups must find the intended stage first, otherwise the removal flags checked below
    // would say nothing about which stage was taken out.
    ASSERT_EQ(m_pLeague->GetPlayoffs(false), m_pCup);
    ASSERT_EQ(m_pLeague->GetPlayoffs(true), pre);

    EXPECT_TRUE(CompetitionMoves::RemovePrePlayoffs(m_pManager, *m_pLeague));
    EXPECT_TRUE(pre->m_bRemoved);
    EXPECT_FALSE(m_pCup->m_bRemoved);
    EXPECT_EQ(m_pCup->m_iPrePlayoffsId, -1) << "the playoffs start from the table";
    EXPECT_FALSE(CompetitionMoves::RemovePrePlayoffs(m_pManager, *m_pLeague)) << "none left";

    EXPECT_TRUE(CompetitionMoves::AddPlayoffs(m_pManager, *m_pLeague, true));
    EXPECT_FALSE(pre->m_bRemoved) << "the removed record comes back";
    // The pre-playoffs were revived just above, so their flag turning true again shows that this
    // one call removes both stages.
    EXPECT_TRUE(CompetitionMoves::RemovePlayoffs(m_pManager, *m_pLeague));
    EXPECT_TRUE(m_pCup->m_bRemoved);
    EXPECT_TRUE(pre->m_bRemoved);
    EXPECT_FALSE(CompetitionMoves::RemoveRelegation(m_pManager, *m_pLeague)) << "the league has none";
}
} // namespace competition_moves_test

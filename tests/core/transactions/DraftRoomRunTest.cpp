/*
 * Checks the runs of picks the draft room offers, on a small draft that is registered in the
 * global lists. A case makes its run through DraftRoomRun, then the test reads the clock off the
 * draft, counts the players whose rights each club holds and expects a single WorldChanged signal.
 * gtest builds the fixture anew for each test, so no run starts from where another stopped. Two
 * more tests cover emptying a club's draft list and opening the room.
 */
#include "core/transactions/DraftRoomRun.h"
#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/DraftRoomTestSupport.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace draft_room_run_test
{
// An amateur draft of two rounds of two picks, today: the other club picks
// first in each round, the manager's club second; four prospects in the class.
class DraftRoomRunWorld : public ::testing::Test
{
public:
    DraftRoomRunWorld()
    {
        m_World.AddRules(m_pLeague);
        // The other club goes in as the first, so the order is other, own, other, own, and the
        // manager's turn is pick 1 of each round. Four prospects for four picks mean that a draft
        // run to its end uses up the class.
        SetUpTwoRoundDraft(*m_pDraft, *m_pLeague, *m_pOther, *m_pOwn);
        for (int position : {CPlayer::PosGoalie, CPlayer::PosCentre, CPlayer::PosLeftWing, CPlayer::PosRightDefence})
            AddDraftProspect(m_World, *m_pDraft, position);
    }
    DraftRoomMoves::Room Room() const { return {m_pDraft, m_pLeague, m_pOwn, ActingManager()}; }
    int OwnedBy(const CTeam* club) const
    {
        int owned = 0;
        for (const CPlayer* p : g_Players)
            owned += p && p->GetRightsHolder(m_pLeague->m_iId) == club->m_iId;
        return owned;
    }

    // Members are built in the order they are declared: the league needs m_World and the clubs
    // need the league, so these lines cannot change places freely.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 25)};
    StoreInUse m_Store{QStringLiteral("draftroomrun")};
    CLeague* m_pLeague = m_World.AddLeague();
    CTeam* m_pOwn = m_World.AddTeam(m_pLeague);
    CTeam* m_pOther = m_World.AddTeam(m_pLeague);
    // SetUpTwoRoundDraft appends it to g_Drafts; the fixture keeps a plain pointer and does not
    // delete it.
    CDraft* m_pDraft = new CDraft;
};

using F = DraftRoomRunWorld;

struct Case
{
    const char* name;
    std::function<void(F&)> run;
    // Rounds and picks count from zero, so 1, 0 is the start of the second round and 2, 0 is one
    // past the last round of the finished draft.
    int round; // where the clock stands after the run
    int pick;
    int ownPicks; // players drafted by the manager's club, and by the other
    int otherPicks;
    bool finished;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DraftRoomRunCases : public DraftRoomRunWorld, public ::testing::WithParamInterface<Case>
{
};

// The run as the room's buttons make it: where the clock stands, who picked,
// whether the draft closed; each run is told once.
TEST_P(DraftRoomRunCases, MoveTheClock)
{
    const Case& c = GetParam();
    // The spy starts after the fixture has built its world, so only signals from the run are
    // counted.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    c.run(*this);
    EXPECT_EQ(m_pDraft->GetCurrentRound(), c.round);
    EXPECT_EQ(m_pDraft->GetCurrentPick(), c.pick);
    EXPECT_EQ(OwnedBy(m_pOwn), c.ownPicks);
    EXPECT_EQ(OwnedBy(m_pOther), c.otherPicks);
    EXPECT_EQ(m_pDraft->m_bFinished, c.finished);
    // An ASSERT, because the next line reads the first signal and must not be reached when there
    // is none.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Draft);
}

const Case kCases[] = {
    {"OnePickOfTheClubOnTheClock", [](F& f) { DraftRoomRun::ComputerPick(f.Room()); }, 0, 1, 0, 1, false},
    {"UpToTheManagersTurn", [](F& f) { DraftRoomRun::RunToManagersTurn(f.Room(), {}); }, 0, 1, 0, 1, false},
    {"AtHisTurnNothingMoves",
     [](F& f)
     {
         // Moves the clock from pick 0 to pick 1, the manager's turn, without drafting anybody;
         // both clubs still own nobody afterwards.
         f.m_pDraft->NextPick(false);
         DraftRoomRun::RunToManagersTurn(f.Room(), {});
     },
     0, 1, 0, 0, false},
    {"AStopBeforeAnyPick", [](F& f) { DraftRoomRun::RunToManagersTurn(f.Room(), [] { return true; }); }, 0, 0, 0,
     0, false},
    {"ARoundHisPicksPassedIn",
     [](F& f)
     {
         EXPECT_TRUE(DraftRoomRun::RunRound(f.Room(), true, {}));
         DraftRoomRun::Close(f.Room());
     },
     1, 0, 0, 1, false},
    {"ARoundTheComputerPicksForHim",
     [](F& f)
     {
         EXPECT_TRUE(DraftRoomRun::RunRound(f.Room(), false, {}));
         DraftRoomRun::Close(f.Room());
     },
     1, 0, 1, 1, false},
    {"ARoundStoppedAtItsStart",
     [](F& f)
     {
         // The stop answers yes at once, so RunRound returns false with the clock still at 0, 0,
         // and one signal is expected all the same.
         EXPECT_FALSE(DraftRoomRun::RunRound(f.Room(), false, [] { return true; }));
         DraftRoomRun::Close(f.Room());
     },
     0, 0, 0, 0, false},
    {"ThroughToTheClose",
     [](F& f)
     {
         // The loop goes round once for each of the two rounds and still one signal is expected,
         // so RunRound cannot announce a change on every call.
         while (f.m_pDraft->IsRunningToday())
             DraftRoomRun::RunRound(f.Room(), false, {});
         DraftRoomRun::Close(f.Room());
     },
     2, 0, 2, 2, true},
};

// The names become part of the test names, where gtest takes only letters, digits and underscores
// and no duplicates.
INSTANTIATE_TEST_SUITE_P(DraftRoomRun, DraftRoomRunCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(DraftRoomRunWorld, TheClubOnTheClockEmptiesItsList)
{
    m_pOwn->m_lDraftList = {m_pDraft->m_lstClass.at(0)};
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_TRUE(DraftRoomRun::ClearList(m_pOwn));
    EXPECT_TRUE(m_pOwn->m_lDraftList.isEmpty());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(DraftRoomRun::ClearList(nullptr));
}
} // namespace draft_room_run_test

namespace draft_room_run_test
{
// The room opened before the first pick clears the clubs' expansion losses;
// opened once the draft is under way it leaves them.
TEST_F(DraftRoomRunWorld, ARoomOpenedBeforeTheFirstPickClearsTheExpansionLosses)
{
    m_pOwn->m_bExpansionLoss = true;
    DraftRoomRun::OpenRoom(m_pDraft);
    EXPECT_FALSE(m_pOwn->m_bExpansionLoss);

    m_pDraft->NextPick(false);
    m_pOwn->m_bExpansionLoss = true;
    DraftRoomRun::OpenRoom(m_pDraft);
    EXPECT_TRUE(m_pOwn->m_bExpansionLoss) << "the draft is under way";
    // Nothing is checked after this call; it only has to return when there is no draft.
    DraftRoomRun::OpenRoom(nullptr);
}
} // namespace draft_room_run_test

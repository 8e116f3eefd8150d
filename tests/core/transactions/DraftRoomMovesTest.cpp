#include "core/transactions/DraftRoomMoves.h"
#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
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

namespace draft_room_moves_test
{
// An amateur draft of two rounds of two picks, today, with the first club on
// the clock; a goalie and a centre in the class.
class DraftRoomMovesWorld : public ::testing::Test
{
public:
    DraftRoomMovesWorld()
    {
        // Rounds open to any position unless a case sets them.
        SetUpTwoRoundDraft(*m_pDraft, *m_pLeague, *m_pFirst, *m_pSecond);
        m_pGoalie = Prospect(CPlayer::PosGoalie);
        m_pCentre = Prospect(CPlayer::PosCentre);
    }
    CPlayer* Prospect(int position) { return AddDraftProspect(m_World, *m_pDraft, position); }
    DraftRoomMoves::Room Room() const { return {m_pDraft, m_pLeague, m_pFirst, ActingManager()}; }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 25)};
    StoreInUse m_Store{QStringLiteral("draftroommoves")};
    CLeague* m_pLeague = m_World.AddLeague();
    CTeam* m_pFirst = m_World.AddTeam(m_pLeague);
    CTeam* m_pSecond = m_World.AddTeam(m_pLeague);
    CDraft* m_pDraft = new CDraft;
    CPlayer* m_pGoalie = nullptr;
    CPlayer* m_pCentre = nullptr;
};

using F = DraftRoomMovesWorld;

struct Case
{
    const char* name;
    std::function<void(F&)> before;
    std::function<CTeam*(F&)> club;
    std::function<CPlayer*(F&)> player;
    const char* refusal;
    bool made;
    std::function<void(F&)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DraftRoomMovesCases : public DraftRoomMovesWorld, public ::testing::WithParamInterface<Case>
{
};

// The pick as the draft page makes it: the refusal of the round, then the
// pick after the question's yes.
TEST_P(DraftRoomMovesCases, CheckThenExecute)
{
    const Case& c = GetParam();
    if (c.before)
        c.before(*this);
    CPlayer* player = c.player(*this);
    EXPECT_EQ(DraftRoomMoves::Check(Room(), *player), QLatin1String(c.refusal));
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(DraftRoomMoves::Execute(Room(), *c.club(*this), *player), c.made);
    EXPECT_EQ(changed.size(), c.made ? 1 : 0);
    c.check(*this);
}

const Case kCases[] = {
    {"TheClubOnTheClockTakesHisRights", nullptr, [](F& f) { return f.m_pFirst; },
     [](F& f) { return f.m_pCentre; }, "", true,
     [](F& f)
     {
         EXPECT_EQ(f.m_pCentre->GetRightsHolder(f.m_pLeague->m_iId), f.m_pFirst->m_iId);
         EXPECT_FALSE(f.m_pDraft->m_lstClass.contains(f.m_pCentre));
         EXPECT_EQ(f.m_pDraft->GetCurrentPick(), 1) << "the clock moved on";
     }},
    {"AClubOffTheClockPicksNobody", nullptr, [](F& f) { return f.m_pSecond; }, [](F& f) { return f.m_pCentre; },
     "", false,
     [](F& f)
     {
         EXPECT_TRUE(f.m_pDraft->m_lstClass.contains(f.m_pCentre));
         EXPECT_EQ(f.m_pDraft->GetCurrentPick(), 0);
     }},
    {"AGoalieRoundRefusesTheCentre", [](F& f) { f.m_pDraft->m_usGoalieRounds = 1; },
     [](F& f) { return f.m_pFirst; }, [](F& f) { return f.m_pCentre; }, "Please select a Goalie!", true,
     [](F&) {}},
    {"AGoalieRoundTakesTheGoalie", [](F& f) { f.m_pDraft->m_usGoalieRounds = 1; },
     [](F& f) { return f.m_pFirst; }, [](F& f) { return f.m_pGoalie; }, "", true, [](F&) {}},
    {"TheLastPickClosesTheDraft",
     [](F& f)
     {
         f.m_pDraft->m_usRound = 1;
         f.m_pDraft->m_usPick = 1;
     },
     [](F& f) { return f.m_pSecond; }, [](F& f) { return f.m_pCentre; }, "", true,
     [](F& f) { EXPECT_TRUE(f.m_pDraft->m_bFinished); }},
};

INSTANTIATE_TEST_SUITE_P(DraftRoomMoves, DraftRoomMovesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(DraftRoomMovesWorld, APassedPickMovesTheClockAndTheListPicksItsFirst)
{
    DraftRoomMoves::PassPick(Room());
    EXPECT_EQ(m_pDraft->GetCurrentPick(), 1);
    EXPECT_EQ(m_pDraft->m_lstClass.size(), 2) << "nobody drafted";
    ASSERT_TRUE(DraftRoomMoves::AddToList(*m_pSecond, *m_pGoalie));
    EXPECT_FALSE(DraftRoomMoves::AddToList(*m_pSecond, *m_pGoalie)) << "once on the list";
    DraftRoomMoves::PickFromList(Room(), m_pSecond);
    EXPECT_EQ(m_pGoalie->GetRightsHolder(m_pLeague->m_iId), m_pSecond->m_iId);
    EXPECT_EQ(m_pDraft->GetCurrentRound(), 1) << "the second round";
}

TEST_F(DraftRoomMovesWorld, TheDraftListKeepsTheOrderTheClubGivesIt)
{
    DraftRoomMoves::AddToList(*m_pFirst, *m_pGoalie);
    DraftRoomMoves::AddToList(*m_pFirst, *m_pCentre);
    DraftRoomMoves::MoveInList(*m_pFirst, *m_pCentre, 1);
    EXPECT_EQ(m_pFirst->m_lDraftList, QList<CPlayer*>({m_pCentre, m_pGoalie}));
    EXPECT_TRUE(DraftRoomMoves::RemoveFromList(*m_pFirst, *m_pCentre));
    EXPECT_FALSE(DraftRoomMoves::RemoveFromList(*m_pFirst, *m_pCentre));
    EXPECT_EQ(m_pFirst->m_lDraftList, QList<CPlayer*>({m_pGoalie}));
}
// A run of days without the window holds the draft of a manager who picks
// himself: his club takes the first of its list still in the class, then as
// the computer would once the list is used up; the other club picks as the
// room's Continue has it, and the draft closes.
TEST_F(DraftRoomMovesWorld, AManagerOutOfTheRoomPicksFromHisListAndTheDraftCloses)
{
    CPlayer* winger = Prospect(CPlayer::PosLeftWing);
    Prospect(CPlayer::PosRightDefence);
    ASSERT_TRUE(DraftRoomMoves::AddToList(*m_pFirst, *winger));
    ASSERT_TRUE(DraftRoomMoves::AddToList(*m_pFirst, *m_pGoalie));

    DraftRoomMoves::RunThroughForAbsentManager(Room());

    EXPECT_TRUE(m_pDraft->m_bFinished);
    EXPECT_TRUE(m_pDraft->IsThrough());
    // His two picks, in the order of his list.
    EXPECT_EQ(winger->GetRightsHolder(m_pLeague->m_iId), m_pFirst->m_iId);
    EXPECT_EQ(m_pGoalie->GetRightsHolder(m_pLeague->m_iId), m_pFirst->m_iId);
    EXPECT_FALSE(m_pDraft->m_lstClass.contains(winger));
    EXPECT_FALSE(m_pDraft->m_lstClass.contains(m_pGoalie));
}
} // namespace draft_room_moves_test

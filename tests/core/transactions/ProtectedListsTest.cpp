/*
 * Checks who may still be protected before an expansion draft, and that protecting and
 * unprotecting a man change the club's list just once. A row fills part of the protected list, may
 * alter the draft's limits, and names the next man. Check is asked about him, and Execute runs
 * only if there is no refusal; the list and the reported change are then verified. The limits live
 * in the draft, the protected men and the right to a second round in the club.
 */
#include "core/transactions/ProtectedLists.h"
#include "core/database/RecordLists.h"
#include "core/transactions/CDraft.h"
#include "tests/core/team/RosterTestSupport.h"
#include "tests/support/GameDate.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace protected_lists_test
{
// A club of three goalies, three defencemen and three forwards before an
// expansion draft that lets it protect two goalies and four skaters, and one
// more of each group after a loss.
class ProtectedListsWorld : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        Fill(3, 3, 3);
        m_pDraft = new CDraft();
        // The id is whatever append returns, so the draft is added to the list and given its id in
        // one step.
        m_pDraft->m_iId = g_Drafts.append(m_pDraft);
        m_pDraft->m_bExpansionDraft = true;
        m_pDraft->m_usProtectGoalies = 2;
        m_pDraft->m_usProtectSkaters = 4;
        // The second limits are totals, not additions: with two goalies protected, a limit of 3
        // leaves room for one more.
        m_pDraft->m_usReprotectGoalies = 3;
        m_pDraft->m_usReprotectSkaters = 5;
    }
    CPlayer* Goalie(int i) const { return g_Players.at(i); }
    // Fill(3, 3, 3) lays the players out as goalies 0 to 2, defencemen 3 to 5 and forwards 6 to 8,
    // which gives the offsets 3 and 6.
    CPlayer* Defender(int i) const { return g_Players.at(3 + i); }
    CPlayer* Forward(int i) const { return g_Players.at(6 + i); }
    // Writes to the list directly, without Check or Execute, so a row can start at its limit and
    // no change is reported.
    void Protect(std::initializer_list<CPlayer*> players)
    {
        for (CPlayer* p : players)
            m_pClub->m_lProtectedList.append(p);
    }

    GameDate m_Date{QDate(2014, 6, 20)};
    CDraft* m_pDraft = nullptr;
};

using F = ProtectedListsWorld;

struct Case
{
    const char* name;
    std::function<void(F&)> before;
    // A function and not a pointer, because the table is built before any test has created its
    // players.
    std::function<CPlayer*(F&)> player;
    // Asks for the second set of limits, which opens only to a club that has had a loss.
    bool reprotect;
    // The number in the text is the limit that applies, not a count of the men on the list: with
    // two goalies protected the second set still says 3.
    const char* refusal;
    std::function<void(F&)> check;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ProtectedListsCases : public ProtectedListsWorld, public ::testing::WithParamInterface<Case>
{
};

// The protection as the page makes it: the refusal, and the player protected
// when there is none.
TEST_P(ProtectedListsCases, CheckThenExecute)
{
    const Case& c = GetParam();
    if (c.before)
        c.before(*this);
    const ProtectedLists::Move move{m_pClub, m_pDraft, c.player(*this), c.reprotect};
    const QString refusal = ProtectedLists::Check(move);
    EXPECT_EQ(refusal, QLatin1String(c.refusal));
    // After a refusal Execute is left out, and the row's own check tells what the list should look
    // like.
    if (refusal.isEmpty())
    {
        QSignalSpy changed(g_pSim, &CSim::WorldChanged);
        EXPECT_TRUE(ProtectedLists::Execute(move));
        EXPECT_TRUE(m_pClub->IsPlayerProtected(move.player));
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Draft);
    }
    c.check(*this);
}

// Goalies and skaters are counted apart: two goalies fill their own limit of 2 and leave all four
// skater places open.
const Case kCases[] = {
    {"TheSecondGoalie", [](F& f) { f.Protect({f.Goalie(0)}); }, [](F& f) { return f.Goalie(1); }, false, "",
     [](F& f) { EXPECT_EQ(f.m_pClub->m_lProtectedList.size(), 2); }},
    {"TheThirdGoalieIsRefused", [](F& f) { f.Protect({f.Goalie(0), f.Goalie(1)}); },
     [](F& f) { return f.Goalie(2); }, false, "Already 2 Goalie(s) protected!",
     [](F& f) { EXPECT_FALSE(f.m_pClub->IsPlayerProtected(f.Goalie(2))); }},
    {"GoaliesDoNotCountAgainstTheSkaters", [](F& f) { f.Protect({f.Goalie(0), f.Goalie(1)}); },
     [](F& f) { return f.Forward(0); }, false, "", [](F&) {}},
    {"TheFifthSkaterIsRefused",
     [](F& f) { f.Protect({f.Defender(0), f.Defender(1), f.Forward(0), f.Forward(1)}); },
     [](F& f) { return f.Forward(2); }, false, "Already 4 Skater protected!", [](F&) {}},
    {"OneLimitForAllWithoutAGoalieLimit",
     [](F& f)
     {
         // A goalie limit of 0 joins the groups under the skater limit. Two goalies, a defenceman
         // and a forward make four of 4, so the third goalie is refused.
         f.m_pDraft->m_usProtectGoalies = 0;
         f.Protect({f.Goalie(0), f.Goalie(1), f.Defender(0), f.Forward(0)});
     },
     [](F& f) { return f.Goalie(2); }, false, "Already 4 Player(s) protected!", [](F&) {}},
    {"DefenceAndForwardsApart",
     [](F& f)
     {
         // With limits of their own, defencemen are no longer measured by the skater limit of 4:
         // one protected defenceman already fills the 1 allowed.
         f.m_pDraft->m_usProtectDefence = 1;
         f.m_pDraft->m_usProtectForwards = 3;
         f.Protect({f.Defender(0)});
     },
     [](F& f) { return f.Defender(1); }, false, "Already 1 Defender protected!", [](F&) {}},
    {"AfterALossOneMoreAndTheRightIsSpent",
     [](F& f)
     {
         // The flag opens the second limits, so the third goalie fits under 3. Execute then clears
         // it, which makes the right good for one man.
         f.m_pClub->m_bExpansionLoss = true;
         f.Protect({f.Goalie(0), f.Goalie(1)});
     },
     [](F& f) { return f.Goalie(2); }, true, "", [](F& f) { EXPECT_FALSE(f.m_pClub->m_bExpansionLoss); }},
    {"WithoutALossTheSecondSetStaysShut", [](F& f) { f.Protect({f.Goalie(0), f.Goalie(1)}); },
     [](F& f) { return f.Goalie(2); }, true, "Already 3 Goalie(s) protected!", [](F&) {}},
};

INSTANTIATE_TEST_SUITE_P(ProtectedLists, ProtectedListsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(ProtectedListsWorld, AProtectedManIsUnprotectedOnceAndNotAddedTwice)
{
    Protect({Forward(0)});
    // One skater of four is protected, so the limit isn't what stops this; he is already on the
    // list, and it stays at one entry.
    EXPECT_FALSE(ProtectedLists::Execute({m_pClub, m_pDraft, Forward(0)}));
    EXPECT_EQ(m_pClub->m_lProtectedList.size(), 1);
    EXPECT_TRUE(ProtectedLists::Unprotect({m_pClub, m_pDraft, Forward(0)}));
    // The second call finds nobody to remove and says so by returning false.
    EXPECT_FALSE(ProtectedLists::Unprotect({m_pClub, m_pDraft, Forward(0)}));
    EXPECT_TRUE(m_pClub->m_lProtectedList.isEmpty());
}
} // namespace protected_lists_test

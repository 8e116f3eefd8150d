/*
 * Tests CSim::RepairLinesForGame on a single team, with no match running. The fixture dresses
 * enough men for a lineup but sets no lines, so each test chooses its own starting state. One
 * leaves the lines incomplete and expects a rebuild; the other fills them first and expects no
 * change.
 */
#include "core/database/ActingManager.h"
#include "core/sim/CSim.h"
#include "core/team/LineTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using P = CPlayer::Position;

// A club whose twenty-two dressed players make up a lineup: two goalies,
// seven defencemen and thirteen forwards.
class CSimLinesRepair : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Lines.m_pRules->SetPlayersDressed(22);
        for (int i = 0; i < 2; ++i)
            m_Lines.AddDressed(P::PosGoalie, QStringLiteral("G%1").arg(i));
        // Even numbers go left and odd ones right, which gives four left and three right
        // defencemen.
        for (int i = 0; i < 7; ++i)
            m_Lines.AddDressed(i % 2 ? P::PosRightDefence : P::PosLeftDefence, QStringLiteral("D%1").arg(i));
        // Steps through three consecutive position values from PosLeftWing on, so the thirteen
        // forwards split 5, 4 and 4.
        for (int i = 0; i < 13; ++i)
            m_Lines.AddDressed(P::PosLeftWing + i % 3, QStringLiteral("F%1").arg(i));
    }
    CTeam& Team() { return *m_Lines.m_pTeam; }
    LineWorld m_Lines;
};

TEST_F(CSimLinesRepair, LinesThatCannotBePlayedAreBuiltAgain)
{
    // Both must hold before the repair: there is something to rebuild, and the roster can supply
    // it.
    ASSERT_TRUE(Team().HasIncompleteLines(false));
    ASSERT_TRUE(Team().CheckRosterComposition());
    CSim::RepairLinesForGame(&Team(), ActingManager());
    EXPECT_FALSE(Team().HasIncompleteLines(false));
}

TEST_F(CSimLinesRepair, PlayableLinesStayAsTheyAre)
{
    Team().AutoLineup();
    ASSERT_FALSE(Team().HasIncompleteLines(false));
    // The manager's own choice: the first two forwards swapped.
    auto& forwards = Team().m_aLines[CTeam::LinesForwards];
    std::swap(forwards[0], forwards[1]);
    // A copy, not a reference, or the comparison after the repair would hold trivially.
    const auto lines = Team().m_aLines;
    CSim::RepairLinesForGame(&Team(), ActingManager());
    EXPECT_EQ(Team().m_aLines, lines);
    // A missing team is accepted; the test passes if the call returns.
    CSim::RepairLinesForGame(nullptr, ActingManager());
}
} // namespace

// The player screens' browse list: the next and previous steps wrap round,
// and the list goes with the records it points at.
#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace browse_list_test
{
// Three players in the browse list, in the order a list screen showed them.
class BrowseList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            m_Players[i] = m_World.AddPlayer();
        g_BrowsePlayers = {m_Players[0], m_Players[1], m_Players[2]};
    }
    void TearDown() override { ClearBrowsePlayers(); }

    TestWorld m_World;
    CPlayer* m_Players[3] = {};
};

TEST_F(BrowseList, BrowseStepsWrapRoundAtBothEnds)
{
    const struct Case
    {
        const char* name;
        int current;
        int next;
        int previous;
    } cases[] = {{"middle", 1, 2, 0}, {"last", 2, 0, 1}, {"first", 0, 1, 2}};
    for (const Case& c : cases)
    {
        SetBrowsePlayer(c.current);
        EXPECT_EQ(g_iBrowseIndex, c.current) << c.name;
        EXPECT_EQ(GetNextBrowsePlayer(), m_Players[c.next]) << c.name;
        EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[c.previous]) << c.name;
        EXPECT_EQ(g_iBrowseIndex, c.current) << c.name << ": a step does not move the list";
    }
}

TEST_F(BrowseList, BrowsePlayerOutsideTheListGivesFirstAndLast)
{
    CPlayer* other = m_World.AddPlayer();
    SetBrowsePlayer(3);
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), m_Players[0]);
    EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[2]);
    EXPECT_NE(other, nullptr);
}

TEST_F(BrowseList, BrowseListOfOneAndEmptyList)
{
    g_BrowsePlayers = {m_Players[1]};
    SetBrowsePlayer(1);
    EXPECT_EQ(GetNextBrowsePlayer(), m_Players[1]);
    EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[1]);
    g_BrowsePlayers.clear();
    SetBrowsePlayer(1);
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), nullptr);
    EXPECT_EQ(GetPreviousBrowsePlayer(), nullptr);
}

TEST_F(BrowseList, ClosingTheGameForgetsTheBrowsedPlayers)
{
    SetBrowsePlayer(2);
    DATABASE game(QStringLiteral("Closing"));
    game.SetGameOpen(true);
    game.CloseGame();
    EXPECT_FALSE(game.IsGameOpen());
    EXPECT_TRUE(g_BrowsePlayers.isEmpty());
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), nullptr);
}

} // namespace browse_list_test

// The list a player page steps through: it travels in the page's reference,
// its steps wrap round, and each row names its player by index in his list.
#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"
#include "ui/screens/HistoryEntry.h"

#include <gtest/gtest.h>

namespace browse_list_test
{
// Three players in a list, in the order a list screen showed them.
class BrowseList : public ::testing::Test
{
protected:
    // Each test gets three new players. The tests use one number both as a player's place in the
    // list and as his index in PlayerRef, which works because both run 0, 1, 2 here.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            m_Players[i] = m_World.AddPlayer();
        m_List = {m_Players[0], m_Players[1], m_Players[2]};
    }
    // Inside the tests the plain name BrowseList means this fixture, so the leading :: is needed
    // to reach the code under test.
    PlayerRef Opened(int player) const { return ::BrowseList::FromList({player}, m_List); }

    TestWorld m_World;
    CPlayer* m_Players[3] = {};
    QList<CPlayer*> m_List;
};

TEST_F(BrowseList, BrowseStepsWrapRoundAtBothEnds)
{
    // With three rows the place wraps in both directions: 2 + 1 gives 0, and 0 - 1 gives 2.
    const struct Case
    {
        const char* name;
        int current;
        int next;
        int previous;
    } cases[] = {{"middle", 1, 2, 0}, {"last", 2, 0, 1}, {"first", 0, 1, 2}};
    for (const Case& c : cases)
    {
        const PlayerRef shown = Opened(c.current);
        EXPECT_EQ(::BrowseList::Place(shown), c.current) << c.name;
        const std::optional<PlayerRef> next = ::BrowseList::Step(shown, 1);
        const std::optional<PlayerRef> previous = ::BrowseList::Step(shown, -1);
        // An ASSERT, since the lines below dereference both optionals.
        ASSERT_TRUE(next && previous) << c.name;
        EXPECT_EQ(::BrowseList::PlayerOf(*next), m_Players[c.next]) << c.name;
        EXPECT_EQ(::BrowseList::PlayerOf(*previous), m_Players[c.previous]) << c.name;
        EXPECT_EQ(next->list, shown.list) << c.name << ": a step keeps the list";
    }
}

// The place of such a player is -1. A step of 1 lands on 0, the first row. Plain wrapping of -1 -
// 1 over three rows would give row 1, so the step back to the last row is a case of its own.
TEST_F(BrowseList, BrowsePlayerOutsideTheListGivesFirstAndLast)
{
    CPlayer* other = m_World.AddPlayer();
    const PlayerRef shown = ::BrowseList::FromList({other->GetId()}, m_List);
    EXPECT_EQ(::BrowseList::Place(shown), -1);
    EXPECT_EQ(::BrowseList::PlayerOf(::BrowseList::Step(shown, 1).value()), m_Players[0]);
    EXPECT_EQ(::BrowseList::PlayerOf(::BrowseList::Step(shown, -1).value()), m_Players[2]);
}

TEST_F(BrowseList, BrowseListOfOneAndEmptyList)
{
    const PlayerRef alone = ::BrowseList::FromList({1}, {m_Players[1]});
    EXPECT_EQ(::BrowseList::PlayerOf(::BrowseList::Step(alone, 1).value()), m_Players[1]);
    EXPECT_EQ(::BrowseList::PlayerOf(::BrowseList::Step(alone, -1).value()), m_Players[1]);
    // A reference built from an index alone carries no list, so there is nothing to step through
    // and Step returns no value.
    const PlayerRef none{1};
    EXPECT_EQ(::BrowseList::Place(none), -1);
    EXPECT_FALSE(::BrowseList::Step(none, 1));
    EXPECT_FALSE(::BrowseList::Step(none, -1));
}

TEST_F(BrowseList, ARetiredRowIsNotTheActivePlayerOfTheSameIndex)
{
    auto* retired = new CPlayer();
    // Retired players are numbered in their own list, so index 0 exists there and among the active
    // players. The row's retired flag is what tells the two apart.
    retired->m_iId = g_RetiredPlayers.append(retired);
    ASSERT_EQ(retired->GetId(), 0);
    const PlayerRef shown = ::BrowseList::FromList({0}, {m_Players[0], retired});
    ASSERT_EQ(shown.list.size(), 2);
    EXPECT_TRUE(shown.list[1].retired);
    const PlayerRef next = ::BrowseList::Step(shown, 1).value();
    EXPECT_EQ(::BrowseList::PlayerOf(next), retired);
    EXPECT_EQ(::BrowseList::Place(next), 1);
    EXPECT_EQ(::BrowseList::PlayerOf(::BrowseList::Step(next, 1).value()), m_Players[0]);
}

// Equality looks at the index and the retired flag and leaves the list out, so a test that cares
// about the list has to compare it separately.
TEST_F(BrowseList, AReferenceIsTheSamePlayerWhateverListItCarries)
{
    EXPECT_EQ(Opened(1), PlayerRef{1});
    EXPECT_FALSE(Opened(1) == (PlayerRef{1, true}));
}

TEST_F(BrowseList, AHistoryEntryKeepsTheListForItsPlayerOnly)
{
    HistoryEntry entry;
    // EntryValues keeps the page's own values in front, so value 0 is still the player's index.
    // Restored hands the list back only when index and retired flag both match, and gives an empty
    // one for an entry saved without a list.
    entry.SetValues(::BrowseList::EntryValues({QVariant(1), QVariant(false)}, Opened(1)));
    EXPECT_EQ(entry.GetIntValue(0, -1), 1);
    EXPECT_EQ(::BrowseList::Restored(entry, 1, false).list, Opened(1).list);
    EXPECT_TRUE(::BrowseList::Restored(entry, 2, false).list.isEmpty()) << "kept for another player";
    EXPECT_TRUE(::BrowseList::Restored(entry, 1, true).list.isEmpty()) << "kept for the active player";
    HistoryEntry plain;
    plain.SetValues({QVariant(1), QVariant(false)});
    EXPECT_TRUE(::BrowseList::Restored(plain, 1, false).list.isEmpty());
}

TEST_F(BrowseList, ARowWhosePlayerLeftTheWorldNamesNoOne)
{
    // The index lies five past the end of the player table, so the lookup must check its range and
    // return null.
    const PlayerRef gone{static_cast<int>(g_Players.size()) + 5, false, Opened(0).list};
    EXPECT_EQ(::BrowseList::PlayerOf(gone), nullptr);
    EXPECT_EQ(::BrowseList::PlayerOf(PlayerRef{}), nullptr);
}

} // namespace browse_list_test

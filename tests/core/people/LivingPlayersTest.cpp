#include "core/people/LivingPlayers.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class LivingPlayersWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 8; ++i)
            m_World.AddPlayer();
        // The empty places a career leaves between the men who play on.
        for (int place : {1, 4, 5})
            g_Players.at(place)->Reset();
    }
    void TearDown() override { TestWorld::Clear(); }

    static std::vector<int> Walked()
    {
        std::vector<int> places;
        LivingPlayers::Walk walk;
        for (int place = walk.Next(); place >= 0; place = walk.Next())
            places.push_back(place);
        return places;
    }

    // Every place of the whole list that holds a record other than an empty
    // place left behind.
    static std::vector<int> WholeList()
    {
        std::vector<int> places;
        for (int i = 0; i < g_Players.size(); ++i)
            if (const CPlayer* p = g_Players.at(i); p && !(p->m_bRetired && p->m_bInactive))
                places.push_back(i);
        return places;
    }

    static std::unique_ptr<CPlayer> EmptyPlace(int place)
    {
        auto empty = std::make_unique<CPlayer>();
        empty->m_bRetired = true;
        empty->m_bInactive = true;
        empty->m_iId = place;
        return empty;
    }

    GameDate m_Date{QDate(2014, 10, 1)};
    TestWorld m_World;
};
} // namespace

// Through the changes a career brings to the player list, the walk comes to
// every place the whole list holds a man at, in order and once each; it
// passes over the empty places it knows, and a place emptied since stays in
// it only until the places are found afresh (the walk's user checks the man).
TEST_F(LivingPlayersWalk, ComesToEveryPlaceTheWholeListHoldsAManAt)
{
    struct Case
    {
        const char* change;
        std::function<void()> make;
        // Whether the places are found afresh after the change, so that the
        // walk is the whole list's exactly.
        bool exact;
    };
    const Case cases[] = {
        {"the first walk", [] {}, true},
        {"an empty place made into a prospect",
         [] { g_Players.at(4)->GenerateProspect(-1, 17, CPlayer::PosCentre); }, true},
        {"a record added at the end", [&] { m_World.AddPlayer(); }, true},
        {"a record added and emptied before the next walk", [&] { m_World.AddPlayer()->Reset(); }, true},
        {"a record emptied for reuse", [] { g_Players.at(2)->Reset(); }, true},
        {"a man moved to the retired list, an empty record put in his place",
         [] { g_Players.exchange(6, EmptyPlace(6)); }, true},
        {"a place emptied by hand", [] { g_Players.at(7)->m_bRetired = g_Players.at(7)->m_bInactive = true; },
         false},
        {"a record lost from the list", [] { g_Players.replace(3, nullptr); }, true},
        {"the whole list replaced, as a loaded game replaces it",
         []
         {
             RecordList<CPlayer> loaded;
             for (int i = 0; i < 5; ++i)
             {
                 auto record = i == 2 ? EmptyPlace(i) : std::make_unique<CPlayer>();
                 record->m_iId = i;
                 loaded.append(std::move(record));
             }
             g_Players.swap(loaded);
         },
         true},
    };
    for (const Case& c : cases)
    {
        c.make();
        const std::vector<int> walked = Walked();
        const std::vector<int> whole = WholeList();
        EXPECT_TRUE(std::is_sorted(walked.cbegin(), walked.cend()) &&
                    std::adjacent_find(walked.cbegin(), walked.cend()) == walked.cend())
            << c.change;
        EXPECT_TRUE(std::includes(walked.cbegin(), walked.cend(), whole.cbegin(), whole.cend())) << c.change;
        if (c.exact)
        {
            EXPECT_EQ(walked, whole) << c.change;
        }
    }
}

// A walk under way comes to an empty place filled with a new player ahead of
// it and to a record added during it, and never goes back behind its place.
TEST_F(LivingPlayersWalk, FollowsTheListWhileItGoesOn)
{
    LivingPlayers::Walk walk;
    std::vector<int> walked = {walk.Next(), walk.Next()};
    ASSERT_EQ(walked, (std::vector<int>{0, 2}));
    g_Players.at(1)->GenerateProspect(-1, 17, CPlayer::PosCentre);
    g_Players.at(5)->GenerateProspect(-1, 17, CPlayer::PosCentre);
    const int added = m_World.AddPlayer()->m_iId;
    for (int place = walk.Next(); place >= 0; place = walk.Next())
        walked.push_back(place);
    EXPECT_EQ(walked, (std::vector<int>{0, 2, 3, 5, 6, 7, added}));
}

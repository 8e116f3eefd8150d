#include "core/database/SlotSet.h"

#include <random>
#include <set>

#include <gtest/gtest.h>

// The free places of the message store: lowest first, each once, and a bit
// of memory a place.
TEST(SlotSet, HandsOutTheLowestFreePlaceFirstAsASetOfPlacesWould)
{
    std::mt19937 draws(2014);
    SlotSet set;
    std::set<int> model;
    for (int step = 0; step < 20000; ++step)
    {
        // Places come free in bursts (a turn of the season prunes a year of
        // news) and are taken one at a time.
        if (draws() % 3 != 0)
        {
            const int slot = static_cast<int>(draws() % 5000);
            set.Insert(slot);
            model.insert(slot);
        }
        else
        {
            const int expected = model.empty() ? -1 : *model.begin();
            if (!model.empty())
                model.erase(model.begin());
            ASSERT_EQ(set.TakeLowest(), expected) << "step " << step;
        }
        ASSERT_EQ(set.size(), static_cast<int>(model.size())) << "step " << step;
    }
    for (int slot = 0; slot < 5000; ++slot)
        EXPECT_EQ(set.Contains(slot), model.count(slot) == 1) << slot;
    EXPECT_FALSE(set.Contains(-1));
    EXPECT_FALSE(set.Contains(1 << 20));
}

TEST(SlotSet, APlaceBelowTheLastOneTakenIsTheNextHandedOut)
{
    SlotSet set;
    for (int slot : {700, 3, 64, 65, 63})
        set.Insert(slot);
    set.Insert(64); // already free
    EXPECT_EQ(set.size(), 5);
    EXPECT_EQ(set.TakeLowest(), 3);
    EXPECT_EQ(set.TakeLowest(), 63);
    set.Insert(0);
    EXPECT_EQ(set.TakeLowest(), 0);
    EXPECT_EQ(set.TakeLowest(), 64);
    EXPECT_EQ(set.TakeLowest(), 65);
    EXPECT_EQ(set.TakeLowest(), 700);
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.TakeLowest(), -1);
    set.Insert(5);
    set.Clear();
    EXPECT_EQ(set.TakeLowest(), -1);
    EXPECT_EQ(set.BytesHeld(), 0u);
}

// Ten seasons leave some six thousand places free among twelve thousand.
TEST(SlotSet, SixThousandFreePlacesTakeTwoKilobytes)
{
    SlotSet set;
    for (int slot = 0; slot < 12000; slot += 2)
        set.Insert(slot);
    EXPECT_EQ(set.size(), 6000);
    EXPECT_LE(set.BytesHeld(), 2048u);
}

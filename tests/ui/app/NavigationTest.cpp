/*
 * Replays short scripts of screen changes against the history and compares the stored entries, the
 * current index and the screen left showing. For a back or next step, Walk first asks Nav() to
 * move, then reads the entry to restore, then pushes the screen being left, and that push
 * completes the step. Nav() is shared state, so each test that uses it first puts it into a known
 * state. The remaining checks cover one entry's values, undone steps and a history without slots.
 */
#include "support/NavigationSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace
{
// A manager clicking through screens: "o5" opens screen 5 the ordinary way,
// "b" steps back, "n" steps forward. Every screen left pushes its own type
// (and its type as its first value), as the screens do from their destructors.
struct Walk
{
    int shown = 0;

    // Continues from the screen in shown and does not reset Nav(), so a test can call it
    // repeatedly to extend one walk.
    void Run(const QString& steps)
    {
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        {
            if (step.startsWith(QLatin1Char('o')))
            {
                const int next = step.mid(1).toInt();
                // The push comes before shown changes, because the entry must describe the screen
                // being left.
                PushHistoryEntry(shown, {shown});
                shown = next;
            }
            else if (step == QLatin1String("b") || step == QLatin1String("n"))
            {
                const bool moved = step == QLatin1String("b") ? Nav().BeginBack() : Nav().BeginNext();
                // A refused step must not push, or the push would count as an ordinary change.
                if (!moved)
                    continue;
                const int restored = Nav().m_vEntries[Nav().m_iCurrent].m_iScreenType;
                PushHistoryEntry(shown, {shown});
                shown = restored;
            }
        }
    }
};

std::vector<int> StoredTypes()
{
    std::vector<int> types;
    for (int i = 0; i < Nav().m_iCount; ++i)
        types.push_back(Nav().m_vEntries[i].m_iScreenType);
    return types;
}

struct Case
{
    const char* name;
    const char* steps;
    std::vector<int> stored;
    // After ordinary changes this equals the number of stored entries, since the screen shown has
    // no entry yet; after a step it is the index of the restored entry.
    int current;
    int shown;
};

TEST(Navigation, PushesFollowTheManagersWalkThroughTheScreens)
{
    // Example: "o2 o3 o4 b b" leaves {0, 2, 3, 4} with index 1 and screen 2 showing. Then "o9"
    // stores 2 at index 1 and drops 3 and 4, giving {0, 2}, index 2 and screen 9.
    const Case cases[] = {
        {"ordinary changes store the screens left, oldest first", "o1 o2 o3", {0, 1, 2}, 3, 3},
        {"ten changes fill the history",
         "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         10,
         10},
        {"the eleventh change drops the oldest",
         "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10 o11",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         10,
         11},
        {"back from the newest stores the screen left behind", "o2 o3 o4 b", {0, 2, 3, 4}, 2, 3},
        {"a second back stores nothing", "o2 o3 o4 b b", {0, 2, 3, 4}, 1, 2},
        {"next after back restores without storing", "o2 o3 o4 b b n", {0, 2, 3, 4}, 2, 3},
        {"an ordinary change after back drops what lies ahead", "o2 o3 o4 b b o9", {0, 2}, 2, 9},
        {"back from a full history drops the oldest",
         "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10 o11 b",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         8,
         10},
        {"next after back from a full history",
         "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10 o11 b n",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         9,
         11},
        {"a second back from a full history",
         "o1 o2 o3 o4 o5 o6 o7 o8 o9 o10 o11 b b",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         7,
         9},
        {"back with nothing stored does nothing", "b b", {}, 0, 0},
        {"next with nothing ahead does nothing", "o1 o2 n", {0, 1}, 2, 2},
        {"next on the newest stored entry does nothing", "o1 o2 b n n", {0, 1, 2}, 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Nav().Reset();
        Walk walk;
        walk.Run(QString::fromLatin1(c.steps));
        EXPECT_EQ(StoredTypes(), c.stored);
        EXPECT_EQ(Nav().m_iCurrent, c.current);
        EXPECT_EQ(walk.shown, c.shown);
        // Neither flag may outlive its step, or the next ordinary change would be taken for part
        // of it.
        EXPECT_FALSE(Nav().m_bBack);
        EXPECT_FALSE(Nav().m_bSuppress);
        // Walk pushes the type as value 0 too, so a mismatch means types and values were shifted
        // apart.
        for (int i = 0; i < Nav().m_iCount; ++i)
            EXPECT_EQ(Nav().m_vEntries[i].GetValue(0).toInt(), Nav().m_vEntries[i].m_iScreenType) << "entry " << i;
        // Slots behind the count must be blank again, including those an ordinary change after a
        // back step has dropped.
        for (int i = Nav().m_iCount; i < HistoryEntry::kCapacity; ++i)
            EXPECT_EQ(Nav().m_vEntries[i].m_iScreenType, -1) << "entry " << i;
    }
}

TEST(Navigation, ValuesAreWrittenOverOnlyAsFarAsTheListReaches)
{
    Nav().Reset();
    PushHistoryEntry(4, {7, QStringLiteral("tab"), 3});
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toString(), QStringLiteral("tab"));
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(10).toInt(), -1);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(11).toInt(), -1);

    // Stored over through a back step, a shorter list keeps the values behind it.
    HistoryEntry entry;
    entry.SetValues({1, 2, 3});
    entry.SetValues({9});
    EXPECT_EQ(entry.GetValue(0).toInt(), 9);
    EXPECT_EQ(entry.GetValue(2).toInt(), 3);
    // An empty list overwrites nothing, so the 9 stays until Clear puts -1 back.
    entry.SetValues({});
    EXPECT_EQ(entry.GetValue(0).toInt(), 9);
    entry.Clear();
    EXPECT_EQ(entry.GetValue(0).toInt(), -1);
}

TEST(Navigation, AnIntValueFallsBackWhereTheEntryHoldsNoNumber)
{
    HistoryEntry entry;
    entry.SetValues({30, true, QStringLiteral("12"), QStringLiteral("row"), QVariant()});
    // The fallback 5 appears only where conversion to int fails, as for "row" and the invalid
    // QVariant; true converts to 1 and "12" to 12. An unfilled place holds a real -1, which is
    // returned instead of the fallback.
    EXPECT_EQ(entry.GetIntValue(0, 5), 30);
    EXPECT_EQ(entry.GetIntValue(1, 5), 1);
    EXPECT_EQ(entry.GetIntValue(2, 5), 12);
    EXPECT_EQ(entry.GetIntValue(3, 5), 5);
    EXPECT_EQ(entry.GetIntValue(4, 5), 5);
    // Behind the list an entry holds -1, past its places the same.
    EXPECT_EQ(entry.GetIntValue(7, 5), -1);
    EXPECT_EQ(entry.GetIntValue(HistoryEntry::kValueCount, 5), -1);
}

TEST(Navigation, AStepWhoseScreenCannotOpenLeavesThePlaceAsItWas)
{
    Nav().Reset();
    Walk walk;
    walk.Run(QStringLiteral("o1 o2 o3"));
    ASSERT_TRUE(Nav().BeginBack());
    // No push has followed BeginBack, so the undo itself must restore the index and clear the
    // flag.
    Nav().UndoStep();
    EXPECT_EQ(Nav().m_iCurrent, 3);
    EXPECT_FALSE(Nav().m_bBack);
    // The next ordinary change stores the shown screen at its proper place.
    walk.Run(QStringLiteral("o4"));
    EXPECT_EQ(StoredTypes(), (std::vector<int>{0, 1, 2, 3}));

    // From screen 4 these two steps lead to index 2, where the undone next step must return.
    walk.Run(QStringLiteral("b b"));
    ASSERT_TRUE(Nav().BeginNext());
    Nav().UndoStep();
    EXPECT_EQ(Nav().m_iCurrent, 2);
    EXPECT_FALSE(Nav().m_bSuppress);
}

TEST(Navigation, NothingIsRecordedWhileNoGameIsOpen)
{
    // Emptied by hand, as Reset would leave the slots in place.
    Nav().m_vEntries.clear();
    Nav().m_iCurrent = Nav().m_iCount = 0;
    // Set beforehand to show that a push clears the flag even when it records nothing.
    Nav().m_bBack = true;
    PushHistoryEntry(3, {1});
    EXPECT_TRUE(Nav().m_vEntries.empty());
    EXPECT_FALSE(Nav().m_bBack);
    EXPECT_FALSE(Nav().BeginBack());
}
} // namespace

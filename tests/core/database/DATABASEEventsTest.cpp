// The event calendar's lookups by date, type and owner.
#include "core/database/DATABASE.h"
#include "core/news/CLeagueEvent.h"
#include "support/GameDate.h"

#include <gtest/gtest.h>

namespace
{
class DATABASEEvents : public ::testing::Test
{
protected:
    // AddEvent does not hand back the event, so the last one in the list is taken. That is right
    // only while new events are appended: after DisableEvents a new event goes into the first
    // retired place, and this would return a different one.
    CLeagueEvent* Add(const QDate& date, int type, int owner)
    {
        m_Store.AddEvent(date, type, owner);
        return m_Store.LeagueEvents().at(m_Store.LeagueEvents().size() - 1);
    }

    // Must stay above m_Date, since members are initialised in the order of their declaration.
    const QDate m_Today{2014, 1, 31};
    GameDate m_Date{m_Today};
    DATABASE m_Store{QStringLiteral("events")};
};
} // namespace

TEST_F(DATABASEEvents, TodayLookupsByTypeAndOwner)
{
    // Type 40 is added before the season event on purpose. The search for any season event must
    // pass over it, although it comes first.
    CLeagueEvent* late = Add(m_Today, 40, 3);
    CLeagueEvent* season = Add(m_Today, 12, 3);
    Add(m_Today.addDays(1), 14, 5);
    CLeagueEvent* done = Add(m_Today, 20, 7);
    done->m_bDone = true;
    CLeagueEvent* disabled = Add(m_Today, 21, 8);
    disabled->m_bDisabled = true;

    struct Case
    {
        const char* name;
        int type;
        int owner;
        bool includeRetired;
        bool tomorrow;
        bool found;
    };
    // An owner of -1 matches each owner, and a type of -1 matches season events only. Retired
    // covers events that are done as well as disabled ones.
    const Case cases[] = {
        {"any season event, any owner", -1, -1, false, false, true},
        {"any season event of owner 3", -1, 3, false, false, true},
        {"type 40 is no season event", -1, 9, false, false, false},
        {"type 40 asked for itself", 40, 3, false, false, true},
        {"type 40 of another owner", 40, 4, false, false, false},
        {"tomorrow's event without the flag", 14, 5, false, false, false},
        {"tomorrow's event with the flag", 14, 5, false, true, true},
        {"done event", 20, 7, false, false, false},
        {"done event, retired included", 20, -1, true, false, true},
        {"disabled event", 21, 8, false, false, false},
        {"disabled event, retired included", 21, 8, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Store.HasEventToday(c.type, c.owner, c.includeRetired, c.tomorrow), c.found) << c.name;

    EXPECT_EQ(m_Store.FindEventToday(-1, -1), season);
    EXPECT_EQ(m_Store.FindEventToday(40, -1), late);
    // FindEventToday returns the done event, while HasEventToday leaves it out unless asked to
    // include it.
    EXPECT_EQ(m_Store.FindEventToday(20, 7), done);
    EXPECT_EQ(m_Store.FindEventToday(14, 5), nullptr);
}

TEST_F(DATABASEEvents, DatedAndUpcomingEvents)
{
    CLeagueEvent* done = Add(m_Today, 5, 1);
    done->m_bDone = true;
    Add(m_Today.addDays(7), 6, 1);
    Add(m_Today.addDays(8), 7, 1);
    Add(m_Today, 8, 2);
    // HasEventOnDate also counts events that are done, unlike HasEventToday below.
    EXPECT_TRUE(m_Store.HasEventOnDate(5, 1, m_Today));
    EXPECT_TRUE(m_Store.HasEventOnDate(5, -1, m_Today));
    EXPECT_FALSE(m_Store.HasEventOnDate(5, 2, m_Today));
    EXPECT_FALSE(m_Store.HasEventToday(5, 1));

    // The last argument is the number of days to look ahead, with the last day included: 7 days
    // ahead is found, 8 is not. A value of 0 sets no limit.
    EXPECT_TRUE(m_Store.HasUpcomingEvent(6, 1, 7));
    EXPECT_FALSE(m_Store.HasUpcomingEvent(7, 1, 7));
    EXPECT_TRUE(m_Store.HasUpcomingEvent(7, -1, 0));
    EXPECT_FALSE(m_Store.HasUpcomingEvent(8, 2, 0)) << "an event of today is not upcoming";
    EXPECT_FALSE(m_Store.HasUpcomingEvent(5, 1, 0));
}

TEST_F(DATABASEEvents, PostponeMovesOrClosesOpenEvents)
{
    CLeagueEvent* month = Add(m_Today, 9, 1);
    CLeagueEvent* week = Add(m_Today, 10, 1);
    CLeagueEvent* year = Add(QDate(2016, 2, 29), 11, 1);
    CLeagueEvent* closed = Add(m_Today, 12, 1);
    // True moves the event and false closes it. The last number picks the step: 0 a week, 1 a
    // month, 2 a year. The result is false here although the event moves, so it says nothing about
    // success.
    EXPECT_FALSE(m_Store.PostponeEvent(m_Today, 9, -1, true, 1));
    // 31 January plus a month has no matching day and becomes 28 February. In the same way 29
    // February 2016 plus a year becomes 28 February 2017.
    EXPECT_EQ(month->m_Date, QDate(2014, 2, 28));
    m_Store.PostponeEvent(m_Today, 10, 1, true, 0);
    EXPECT_EQ(week->m_Date, QDate(2014, 2, 7));
    m_Store.PostponeEvent(QDate(2016, 2, 29), 11, 1, true, 2);
    EXPECT_EQ(year->m_Date, QDate(2017, 2, 28));
    m_Store.PostponeEvent(m_Today, 12, 2, false, 0);
    EXPECT_FALSE(closed->m_bDone) << "another owner's event";
    m_Store.PostponeEvent(m_Today, 12, 1, false, 0);
    EXPECT_TRUE(closed->m_bDone);
    EXPECT_EQ(closed->m_Date, m_Today);
    // A done event is not moved again.
    m_Store.PostponeEvent(m_Today, 12, 1, true, 0);
    EXPECT_EQ(closed->m_Date, m_Today);
}

TEST_F(DATABASEEvents, LastEventAndRetiredPlaces)
{
    Add(m_Today, 15, 1);
    CLeagueEvent* old = Add(m_Today, 15, 2);
    CLeagueEvent* last = Add(m_Today.addDays(3), 15, 1);
    last->m_bDone = true;
    // The event is done already, yet it still counts as the last one of its type.
    EXPECT_EQ(m_Store.FindLastEvent(15, -1), last);
    EXPECT_EQ(m_Store.FindLastEvent(15, 2), old);
    EXPECT_EQ(m_Store.FindLastEvent(16, -1), nullptr);

    // Owner -1 is an owner of its own when retiring.
    Add(m_Today, 15, -1);
    // Unlike in the lookups, -1 is no wildcard here: only the event added with owner -1 is
    // disabled.
    m_Store.DisableEvents(15, -1);
    EXPECT_FALSE(old->m_bDisabled);
    m_Store.DisableEvents(15, 2);
    EXPECT_TRUE(old->m_bDisabled);
    // The first retired place takes the next event.
    m_Store.AddEvent(m_Today, 30, 4, QStringLiteral("Draft"));
    // Places 1 and 3 are both retired by now, and the lower one is used. Its former event is
    // overwritten, so the search for owner 2 finds nothing afterwards.
    const CLeagueEvent* taken = m_Store.LeagueEvents().at(1);
    EXPECT_EQ(taken->m_iType, 30);
    EXPECT_EQ(taken->m_iSlot, 1);
    EXPECT_EQ(m_Store.FindLastEvent(15, 2), nullptr);
}

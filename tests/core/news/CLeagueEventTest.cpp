/*
 * Checks how league events turn into bytes and back, and how the store hands out places in its
 * event list. The stream tests save an event with SaveEntry, compare or alter the bytes, and load
 * them into a second event through LoadEntry. The list tests go through DATABASE, where an event's
 * slot matches its index and a disabled event frees that index.
 */
#include "core/database/DATABASE.h"
#include "core/news/CLeagueEvent.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

namespace
{
// Saves a complete event and then overwrites just its date, because a QDate cannot hold an
// impossible day such as 31 February.
QByteArray EventBytes(qint32 year, qint32 month, qint32 day)
{
    CLeagueEvent e;
    e.m_iOwnerId = 2;
    e.m_iType = 14;
    e.m_sText = QStringLiteral("Regular Season Start");
    QByteArray bytes = SaveEntry(e);
    // The date's three numbers follow the owner.
    QDataStream out(&bytes, QIODevice::ReadWrite);
    PrepareGameStream(out);
    // ReadWrite keeps the saved bytes, so the three qint32 values replace bytes 4 to 15 and the
    // length stays the same.
    out.device()->seek(4);
    out << year << month << day;
    return bytes;
}
} // namespace

TEST(CLeagueEvent, RoundTripInStoredOrder)
{
    CLeagueEvent e;
    e.m_iOwnerId = 3;
    e.m_Date = QDate(2014, 10, 9);
    e.m_iType = CLeagueEvent::TypeTradingDeadline;
    e.m_bDone = true;
    e.m_bDisabled = false;
    e.m_sText = QStringLiteral("Trading Deadline – Ligue Magnus");
    e.m_iReserved = 17;
    e.m_bRepeats = true;
    e.m_iSlot = 4;
    const QByteArray bytes = SaveEntry(e);
    const QString& text = e.m_sText;
    // Owner, three date numbers, type, two flags, the text's length prefix, two bytes for each
    // UTF-16 unit, the reserved number and the repeat flag. The 31 units here make 93 bytes.
    EXPECT_EQ(bytes.size(), 4 + 12 + 4 + 2 + 4 + 2 * text.size() + 4 + 1);
    // Big-endian: owner 3, year 0x7de = 2014, month 0x0a = 10, day 9, type 5.
    EXPECT_EQ(bytes.left(20).toHex(), QByteArray("00000003" "000007de" "0000000a" "00000009" "00000005"));

    CLeagueEvent read;
    read.m_iSlot = 9; // the position comes from the list, not the file
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return read.Load(s); }));
    EXPECT_EQ(read.m_iOwnerId, 3);
    EXPECT_EQ(read.m_Date, QDate(2014, 10, 9));
    EXPECT_EQ(read.m_iType, 5);
    EXPECT_TRUE(read.m_bDone);
    EXPECT_FALSE(read.m_bDisabled);
    EXPECT_EQ(read.m_sText, text);
    EXPECT_EQ(read.m_iReserved, 17);
    EXPECT_TRUE(read.m_bRepeats);
    EXPECT_EQ(read.m_iSlot, 9);
}

TEST(CLeagueEvent, ImpossibleDatesReadBackNull)
{
    struct Case
    {
        const char* name;
        qint32 year, month, day;
        QDate expected;
    };
    const Case cases[] = {{"31 February", 2014, 2, 31, QDate()},
                          {"29 February of a leap year", 2016, 2, 29, QDate(2016, 2, 29)},
                          {"29 February of a common year", 2015, 2, 29, QDate()},
                          {"month 13", 2014, 13, 1, QDate()},
                          {"a null date as written", 0, 0, 0, QDate()}};
    for (const Case& c : cases)
    {
        CLeagueEvent read;
        ASSERT_TRUE(LoadEntry(EventBytes(c.year, c.month, c.day), [&](QDataStream& s) { return read.Load(s); }))
            << c.name;
        EXPECT_EQ(read.m_Date, c.expected) << c.name;
        EXPECT_EQ(read.m_sText, QStringLiteral("Regular Season Start")) << c.name;
    }
    // A null date is written as 0, 0, 0.
    CLeagueEvent undated;
    EXPECT_EQ(SaveEntry(undated).mid(4, 12), QByteArray(12, '\0'));
}

TEST(CLeagueEvent, TruncatedElementIsRefused)
{
    const QByteArray bytes = EventBytes(2014, 9, 1);
    CLeagueEvent read;
    // The saved type is 14, so finding 40 after the failed load shows that a partly read element
    // does not reach this field.
    read.m_iType = 40;
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() - 1), [&](QDataStream& s) { return read.Load(s); }));
    EXPECT_EQ(read.m_iType, 40);
}

TEST(CLeagueEvent, AddedEventsRepeatByType)
{
    DATABASE store(QStringLiteral("test"));
    for (int type = 0; type <= 25; ++type)
        store.AddEvent(QDate(2014, 9, 1), type, 0);
    for (int type = 0; type <= 25; ++type)
    {
        // The list started empty, so the event of type n sits at index n.
        const CLeagueEvent* e = store.LeagueEvents().at(type);
        ASSERT_NE(e, nullptr);
        const bool repeats = type == 1 || type == 2 || type == 4 || type == 7 || type == 8;
        EXPECT_EQ(e->m_bRepeats, repeats) << type;
        EXPECT_EQ(e->m_iSlot, type);
        EXPECT_TRUE(e->m_sText.isEmpty());
        EXPECT_FALSE(e->m_sText.isNull()); // no label is the empty label
    }
}

// A retired event gives its place to the next one.
TEST(CLeagueEvent, DisabledSlotIsReused)
{
    DATABASE store(QStringLiteral("test"));
    store.AddEvent(QDate(2014, 9, 1), CLeagueEvent::TypePreseasonStart, 1, QStringLiteral("Preseason Start"));
    store.AddEvent(QDate(2014, 10, 1), CLeagueEvent::TypeRegularSeasonStart, 1, QStringLiteral("Regular Season Start"));
    store.AddEvent(QDate(2015, 2, 27), CLeagueEvent::TypeTradingDeadline, 1, QStringLiteral("Trading Deadline"));
    store.AddEvent(QDate(2015, 2, 27), CLeagueEvent::TypeTradingDeadline, -1, QStringLiteral("Other owner"));

    // Owner -1 names events without an owner only.
    store.DisableEvents(CLeagueEvent::TypeTradingDeadline, -1);
    // Events 2 and 3 share type and date and differ in owner, so an owner of -1 acting as a
    // wildcard would disable both.
    EXPECT_FALSE(store.LeagueEvents().at(2)->m_bDisabled);
    EXPECT_TRUE(store.LeagueEvents().at(3)->m_bDisabled);
    store.DisableEvents(CLeagueEvent::TypeRegularSeasonStart, 1);
    EXPECT_TRUE(store.LeagueEvents().at(1)->m_bDisabled);

    store.AddEvent(QDate(2015, 4, 1), CLeagueEvent::TypeFreeAgentsFile, 1, QStringLiteral("Free Agents File"));
    // Slots 1 and 3 are free here. The lower one is taken first, so the size stays 4 and slot 3
    // waits for the next event.
    ASSERT_EQ(store.LeagueEvents().size(), 4);
    const CLeagueEvent* added = store.LeagueEvents().at(1);
    EXPECT_EQ(added->m_iType, CLeagueEvent::TypeFreeAgentsFile);
    EXPECT_EQ(added->m_iSlot, 1);
    EXPECT_FALSE(added->m_bDisabled);

    store.AddEvent(QDate(2015, 4, 2), 17, 1, QStringLiteral("Playoffs"));
    EXPECT_EQ(store.LeagueEvents().at(3)->m_sText, QStringLiteral("Playoffs"));
    // Both free slots are used up, so this event is appended at index 4.
    store.AddEvent(QDate(2015, 4, 3), 18, 1);
    ASSERT_EQ(store.LeagueEvents().size(), 5);
    EXPECT_EQ(store.LeagueEvents().at(4)->m_iSlot, 4);
}

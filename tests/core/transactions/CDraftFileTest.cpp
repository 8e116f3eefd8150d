/*
 * Writes a draft to its stored entry and reads it back, checking the layout value by value and the
 * refusal of damaged bytes. The fixture fills one draft with distinct values, and Fields flattens
 * a draft into text so that two can be compared in one step. The entry refers to players by index,
 * so the world's player list has to be filled before a draft is saved or loaded. A load that fails
 * must leave the receiving draft as it was, while a player who no longer exists is merely skipped.
 */
#include "core/transactions/CDraft.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// A draft with every field away from its default, its class three players of
// the world in a chosen order.
class CDraftFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The class below points at these records, so they have to be there first.
        for (int i = 0; i < 5; ++i)
            m_World.AddPlayer();
        CDraft& d = m_Draft;
        d.m_iId = 3;
        // The accented letter makes the name more than plain ASCII, so a narrowing of the text on
        // its way through the file would show.
        d.m_strName = QStringLiteral("Draft d'entrée 2014");
        d.m_usRounds = 7;
        d.m_usOrderType = 1;
        d.m_usNationOne = 2;
        d.m_iRegionOne = 4;
        d.m_usNationTwo = 5;
        d.m_iRegionTwo = 6;
        d.m_iMinAgeOne = 17;
        d.m_iMaxAgeOne = 19;
        d.m_iMinAgeTwo = -1;
        d.m_iMaxAgeTwo = 21;
        d.m_bUseGroupTwo = true;
        d.SetDateYMD(2014, 6, 27);
        d.m_usPick = 4;
        d.m_usRound = 2;
        d.m_usPicksPerRound = 30;
        // Neither ascending nor descending, so a class that came back sorted by index would not
        // compare equal.
        d.m_lstClass = {g_Players.at(4), g_Players.at(0), g_Players.at(2)};
        // -1 and 65535 are the outermost club ids an entry may carry; the damaged cases go just
        // below with -2 and beyond with 70000.
        d.m_vecOrder = {5, 3, -1, 65535};
        d.m_usCutOffMonth = 9;
        d.m_usCutOffDay = 15;
        d.m_iReservedA = 11;
        d.m_usReservedB = 12;
        d.m_bUndraftedEligible = false;
        d.m_lstReserved = {7, -8};
        d.m_bExpansionDraft = true;
        d.m_iExpansionLeagueId = 2;
        d.m_bAlternateOrder = true;
        d.m_usYear = 1967;
        d.m_iReservedE = 13;
        d.m_bFinished = true;
        d.m_usProtectGoalies = 1;
        d.m_usProtectSkaters = 0;
        d.m_usProtectForwards = 9;
        d.m_usProtectDefence = 6;
        d.m_usGoalieRounds = 3;
        d.m_usSkaterRounds = 17;
        d.m_usForwardRounds = 8;
        d.m_usDefenceRounds = 5;
        d.m_usReprotectGoalies = 4;
        d.m_usReprotectSkaters = 19;
        d.m_usReprotectForwards = 10;
        d.m_usReprotectDefence = 7;
        d.m_iReservedC = 14;
        d.m_usReservedD = 15;
        d.m_bInitialDraft = true;
        d.m_usJuniorPath = 2;
        // These values have exact binary forms, which lets the layout test compare them with plain
        // equality.
        d.m_lstPickValues = {9.5, 8.25, 0.0};
    }

    TestWorld m_World;
    CDraft m_Draft;
};

// Every field of the record, for comparing two drafts.
QString Fields(const CDraft& d)
{
    // A field added to the record has to be added here as well, or the round trip and the refusal
    // tests will not notice when it is lost or changed.
    QStringList out;
    // A null entry becomes -9 rather than being dereferenced, so a broken class shows up as a
    // difference and not as a crash.
    for (const CPlayer* p : d.m_lstClass)
        out << QString::number(p ? p->m_iId : -9);
    // The bar marks where the class ends, so a number cannot slip from the class to the order and
    // still give the same text.
    out << QStringLiteral("|");
    for (int v : d.m_vecOrder)
        out << QString::number(v);
    for (int v : d.m_lstReserved)
        out << QString::number(v);
    for (double v : d.m_lstPickValues)
        out << QString::number(v);
    out << d.m_strName << d.m_dateDraft.toString(Qt::ISODate);
    // Casting to qint64 gives the flags, 16-bit and 32-bit fields one common type, which a braced
    // list in a range-for needs, and loses no sign or digit.
    for (qint64 v : {qint64(d.m_iId),
                     qint64(d.m_usRounds),
                     qint64(d.m_usOrderType),
                     qint64(d.m_usNationOne),
                     qint64(d.m_iRegionOne),
                     qint64(d.m_usNationTwo),
                     qint64(d.m_iRegionTwo),
                     qint64(d.m_iMinAgeOne),
                     qint64(d.m_iMaxAgeOne),
                     qint64(d.m_iMinAgeTwo),
                     qint64(d.m_iMaxAgeTwo),
                     qint64(d.m_bUseGroupTwo),
                     qint64(d.m_usPick),
                     qint64(d.m_usRound),
                     qint64(d.m_usPicksPerRound),
                     qint64(d.m_usCutOffMonth),
                     qint64(d.m_usCutOffDay),
                     qint64(d.m_iReservedA),
                     qint64(d.m_usReservedB),
                     qint64(d.m_bUndraftedEligible),
                     qint64(d.m_bExpansionDraft),
                     qint64(d.m_iExpansionLeagueId),
                     qint64(d.m_bAlternateOrder),
                     qint64(d.m_usYear),
                     qint64(d.m_iReservedE),
                     qint64(d.m_bFinished),
                     qint64(d.m_usProtectGoalies),
                     qint64(d.m_usProtectSkaters),
                     qint64(d.m_usProtectForwards),
                     qint64(d.m_usProtectDefence),
                     qint64(d.m_usGoalieRounds),
                     qint64(d.m_usSkaterRounds),
                     qint64(d.m_usForwardRounds),
                     qint64(d.m_usDefenceRounds),
                     qint64(d.m_usReprotectGoalies),
                     qint64(d.m_usReprotectSkaters),
                     qint64(d.m_usReprotectForwards),
                     qint64(d.m_usReprotectDefence),
                     qint64(d.m_iReservedC),
                     qint64(d.m_usReservedD),
                     qint64(d.m_bInitialDraft),
                     qint64(d.m_usJuniorPath)})
        out << QString::number(v);
    return out.join(QLatin1Char(' '));
}
} // namespace

TEST_F(CDraftFile, RoundTripKeepsEveryField)
{
    const QByteArray bytes = SaveEntry(m_Draft);
    CDraft loaded;
    ASSERT_TRUE(ReloadsUnchanged(bytes, 2, loaded));
    EXPECT_EQ(Fields(loaded), Fields(m_Draft));
    // Fields only compares ids; this compares pointers, so loading must find the world's own
    // records and not create copies.
    EXPECT_EQ(loaded.m_lstClass, m_Draft.m_lstClass) << "the class in the same order, as the same players";
}

// The entry in the order of "draft.dat", read back value by value.
TEST_F(CDraftFile, EntryLayout)
{
    // Each read moves on through the same bytes, so the order and width of the calls are
    // themselves the check: a field inserted or widened on saving shifts everything after it.
    EntryReader in(SaveEntry(m_Draft));
    EXPECT_EQ(in.Int32(), 3);
    EXPECT_EQ(in.Text(), m_Draft.m_strName);
    for (int value : {7, 1, 2})
        EXPECT_EQ(in.UInt16(), value);
    EXPECT_EQ(in.Int32(), 4);
    EXPECT_EQ(in.UInt16(), 5);
    // Region two, then the youngest and oldest age of group one and of group two. They are signed
    // 32-bit values because -1 is a valid bound.
    for (int value : {6, 17, 19, -1, 21})
        EXPECT_EQ(in.Int32(), value);
    EXPECT_TRUE(in.Flag());
    for (int value : {2014, 6, 27})
        EXPECT_EQ(in.Int32(), value) << "the date as year, month, day";
    for (int value : {4, 2, 30})
        EXPECT_EQ(in.UInt16(), value);
    for (int value : {3, 4, 0, 2})
        EXPECT_EQ(in.Int32(), value) << "the class: count and player indexes";
    // Stored in 32 bits per club, which keeps -1 and 65535 apart; in 16 bits both would be the
    // same pattern.
    for (int value : {4, 5, 3, -1, 65535})
        EXPECT_EQ(in.Int32(), value) << "the order: count and clubs";
    EXPECT_EQ(in.UInt16(), 9);
    EXPECT_EQ(in.UInt16(), 15);
    EXPECT_EQ(in.Int32(), 11);
    EXPECT_EQ(in.UInt16(), 12);
    EXPECT_FALSE(in.Flag());
    for (int value : {2, 7, -8})
        EXPECT_EQ(in.Int32(), value) << "the reserved list";
    EXPECT_TRUE(in.Flag());
    EXPECT_EQ(in.Int32(), 2);
    EXPECT_TRUE(in.Flag());
    EXPECT_EQ(in.UInt16(), 1967);
    EXPECT_EQ(in.Int32(), 13);
    EXPECT_TRUE(in.Flag());
    // Goalies, skaters, forwards, defence, in that order and three times over: 1 0 9 6 protected,
    // 3 17 8 5 rounds, 4 19 10 7 protected again.
    for (int value : {1, 0, 9, 6, 3, 17, 8, 5, 4, 19, 10, 7})
        EXPECT_EQ(in.UInt16(), value) << "protection, rounds, re-protection";
    EXPECT_EQ(in.Int32(), 14);
    EXPECT_EQ(in.UInt16(), 15);
    EXPECT_TRUE(in.Flag());
    EXPECT_EQ(in.UInt16(), 2);
    EXPECT_EQ(in.Int32(), 3) << "the pick values";
    for (double value : {9.5, 8.25, 0.0})
        EXPECT_EQ(in.Real(), value);
    EXPECT_TRUE(in.AtCleanEnd());
}

TEST_F(CDraftFile, ANewDraftAndAMissingDateReadBackAsTheyWere)
{
    const CDraft fresh;
    CDraft loaded;
    ASSERT_TRUE(ReloadsUnchanged(SaveEntry(fresh), 1, loaded));
    EXPECT_EQ(Fields(loaded), Fields(fresh));
    // A draft without a date must not come back with some real day filled in.
    EXPECT_FALSE(loaded.GetDate().isValid());
}

TEST_F(CDraftFile, AClassPlayerTheWorldDoesNotHaveIsLeftOut)
{
    LogCapture log;
    m_Draft.m_lstClass = {g_Players.at(1), g_Players.at(3)};
    // Saved while player 3 still exists, so the entry holds indexes 1 and 3; only afterwards does
    // slot 3 become empty.
    const QByteArray bytes = SaveEntry(m_Draft);
    g_Players.replace(3, nullptr); // the world lost that record
    CDraft loaded;
    // The load still succeeds: the bytes are sound and only the world has changed. The missing
    // player costs one log line and the others stay in the class.
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_lstClass, (QList<CPlayer*>{g_Players.at(1)}));
    EXPECT_EQ(log.Lines().size(), 1);
}

// A damaged entry is refused and the draft keeps what it held.
TEST_F(CDraftFile, DamagedEntriesAreRefused)
{
    const QByteArray good = SaveEntry(m_Draft);
    // Offsets: the class count follows 4 + name + 2 x 3 + 4 + 2 + 4 + 16 + 1 + 12 + 6 bytes.
    const int nameBytes = 4 + m_Draft.m_strName.size() * 2;
    // The name has 19 characters, stored as a 4-byte length and two bytes each, 42 in all. The
    // class count therefore lies at 4 + 42 + 51 = 97 and the order count, past three indexes, at
    // 97 + 4 + 12 = 113.
    const int classAt = 4 + nameBytes + 6 + 4 + 2 + 4 + 16 + 1 + 12 + 6;
    const int orderAt = classAt + 4 + 3 * 4;
    // Saving lets the NaN through, so it is the load that has to turn it down. The lambda alters a
    // copy, leaving the shared draft intact for the other cases.
    QByteArray nonFinite = SaveEntry(
        [&]
        {
            CDraft d = m_Draft;
            d.m_lstPickValues = {std::numeric_limits<double>::quiet_NaN()};
            return d;
        }());
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Six bytes hold the id and half of the name's length. orderAt + 8 ends after the order's
    // count and first club, with three clubs still promised. The counts 1 << 20 and 1 << 24 exceed
    // the number of bytes in the entry, so they can be refused without reading that many values.
    const Case cases[] = {
        {"cut short in the name", good.left(6)},
        {"cut short in the order", good.left(orderAt + 8)},
        {"cut short at the end", good.left(good.size() - 1)},
        {"a negative class count", WithInt32At(good, classAt, -3)},
        {"a class count beyond the file", WithInt32At(good, classAt, 1 << 20)},
        {"an order count beyond the file", WithInt32At(good, orderAt, 1 << 24)},
        {"a club id the order cannot hold", WithInt32At(good, orderAt + 4, -2)},
        {"a club id beyond 16 bits", WithInt32At(good, orderAt + 8, 70000)},
        {"a pick value that is no number", nonFinite},
    };
    // Writing the value that is already there must change nothing. If the layout moves, this stops
    // the test before the cases damage some other field and are refused for the wrong reason.
    ASSERT_EQ(WithInt32At(good, classAt, 3), good) << "the offsets point at the counts";
    ASSERT_EQ(WithInt32At(good, orderAt, 4), good);
    for (const Case& c : cases)
    {
        CDraft kept;
        kept.m_strName = QStringLiteral("kept");
        kept.m_lstClass = {g_Players.at(0)};
        EXPECT_FALSE(LoadEntry(c.bytes, [&](QDataStream& in) { return kept.Load(in); })) << c.name;
        // The entry cut by its last byte is the hardest case: nearly everything has been read when
        // it fails, yet none of it may have reached the draft.
        EXPECT_EQ(Fields(kept), Fields(
                                    []
                                    {
                                        CDraft d;
                                        d.m_strName = QStringLiteral("kept");
                                        d.m_lstClass = {g_Players.at(0)};
                                        return d;
                                    }()))
            << c.name;
    }
}

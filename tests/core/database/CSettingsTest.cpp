/*
 * Exercises how the program settings are saved and loaded. SaveEntry gives the bytes of a record
 * and LoadFrom reads bytes into one. The tests pin down the exact layout, and how a load treats
 * files that end early: an end at certain field borders in the last part counts as an older file
 * and is accepted, while a cut elsewhere is refused and leaves the record as it was. Skin styles
 * are held in memory only and take no part in this.
 */
#include "core/database/CSettings.h"
#include "core/database/GameStream.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace
{
// Loads into the caller's record, so a test can also look at what a refused load left behind.
bool LoadFrom(const QByteArray& bytes, CSettings& s)
{
    return LoadEntry(bytes, [&s](QDataStream& in) { return s.Load(in); });
}

CSettings Changed()
{
    CSettings s;
    s.m_sWindowSize = QStringLiteral("1920 * 1080");
    s.m_iCurrency = 2;
    s.m_iDateFormat = 1;
    s.m_iLanguage = 1;
    s.m_bAssistantGm = false;
    s.m_abPageHelp[3] = false;
    s.m_abPageHelp[12] = false;
    // A letter outside ASCII shows that the name is stored without loss.
    s.m_sLastGameName = QStringLiteral("Kärnten Winter");
    s.m_bWindowed = false;
    s.m_abHighlightFilter[2] = false;
    s.m_dtInstallTime = QDateTime(QDate(2014, 1, 2), QTime(3, 4, 5));
    // A negative number checks that the sign survives the round trip.
    s.m_aiReserved[1] = -7;
    s.m_bTeamColors = true;
    s.m_bMetricSystem = true;
    s.m_iClockSpeed = 4;
    s.m_iPbpSpeed = 0;
    s.m_iWatchMode = 5;
    s.m_bTurnBased = true;
    return s;
}
} // namespace

TEST(CSettings, Defaults)
{
    CSettings s;
    EXPECT_EQ(s.m_sSkinName, QStringLiteral("default"));
    EXPECT_TRUE(s.m_bWindowed);
    EXPECT_EQ(s.m_abPageHelp.size(), 13);
    EXPECT_EQ(s.m_dtInstallTime, QDateTime(QDate(2013, 3, 4), QTime(0, 0)));
    EXPECT_EQ(s.m_iClockSpeed, 2);
    EXPECT_TRUE(s.m_bAssistantGm);
    s.SetAllPageHelp(false);
    EXPECT_FALSE(s.m_abPageHelp.contains(true));
}

TEST(CSettings, RoundTripIsByteForByte)
{
    for (const CSettings& original : {CSettings(), Changed()})
    {
        const QByteArray bytes = SaveEntry(original);
        CSettings loaded;
        // Skin styles are not in the file. The text set here must neither be cleared by the load
        // nor add to the bytes when the record is saved again.
        loaded.m_asSkinStyles[0] = QStringLiteral("kept in memory only");
        ASSERT_TRUE(LoadFrom(bytes, loaded));
        EXPECT_EQ(SaveEntry(loaded), bytes);
        EXPECT_EQ(loaded.m_sLastGameName, original.m_sLastGameName);
        EXPECT_EQ(loaded.m_dtInstallTime, original.m_dtInstallTime);
        EXPECT_EQ(loaded.m_asSkinStyles[0], QStringLiteral("kept in memory only"));
    }
}

TEST(CSettings, LayoutStartsWithWindowSizeAndShorts)
{
    CSettings s;
    s.m_sWindowSize = QStringLiteral("A");
    s.m_iCurrency = 1;
    s.m_iDateFormat = 2;
    s.m_iLanguage = 3;
    const QByteArray bytes = SaveEntry(s);
    // 00000002 is the text length in bytes, 0041 the letter A, then come 1, 2 and 3 as two-byte
    // numbers and 01 for the assistant flag: 4 + 2 + 6 + 1 = 13 bytes.
    EXPECT_EQ(bytes.left(13).toHex(), QByteArray("00000002004100010002000301"));
    // 4+2 text, three shorts, assistant, count, 13 flags, null text, windowed,
    // 8 filters, date-time (4+4+1), 3 ints, two flags, three bytes, one flag.
    EXPECT_EQ(bytes.size(), 6 + 6 + 1 + 4 + 13 + 4 + 1 + 8 + 9 + 12 + 2 + 3 + 1);
}

TEST(CSettings, FileCutShortLeavesTheRecordUnchanged)
{
    // Every cut of a full file that is not an older layout is refused, and the
    // record in memory is exactly what it was before the load.
    const CSettings changed = Changed();
    const QByteArray full = SaveEntry(changed);
    // The last part is 36 bytes long and starts at the windowed flag. This offset is not among the
    // borders, so a file that ends right before that flag is refused.
    const int tailStart = full.size() - (1 + 8 + 9 + 12 + 2 + 3 + 1);
    // The trailing fields end at these offsets; a cut there is an older file.
    QList<int> boundaries;
    int at = tailStart;
    // One flag for windowed and eight filters, then the date-time, three numbers and six single
    // bytes. A field added to the end of the layout needs its width here.
    for (int width : {1, 1, 1, 1, 1, 1, 1, 1, 1, 9, 4, 4, 4, 1, 1, 1, 1, 1, 1})
    {
        at += width;
        boundaries.append(at);
    }
    // Guards the widths written by hand: they must add up to the same 36 bytes, or the loop below
    // would skip the wrong cuts.
    ASSERT_EQ(at, full.size());
    CSettings before;
    // These values differ from the defaults and from the saved record, so both a reset and a
    // partial load would be noticed.
    before.m_sWindowSize = QStringLiteral("1280 * 800");
    before.m_iLanguage = 2;
    before.m_asSkinStyles[3] = QStringLiteral("QPushButton {}");
    const QByteArray beforeBytes = SaveEntry(before);
    for (int cut = 0; cut < full.size(); ++cut)
    {
        if (boundaries.contains(cut))
            continue;
        CSettings s = before;
        EXPECT_FALSE(LoadFrom(full.left(cut), s)) << "cut at " << cut;
        EXPECT_EQ(SaveEntry(s), beforeBytes) << "cut at " << cut;
        // Compared separately because skin styles do not appear in the saved bytes.
        EXPECT_EQ(s.m_asSkinStyles[3], before.m_asSkinStyles[3]);
    }
}

TEST(CSettings, OlderFileEndingAfterFiltersLoadsEmptyTail)
{
    const CSettings changed = Changed();
    const QByteArray full = SaveEntry(changed);
    // 27 bytes, the part from the install time to the end.
    const int tail = 9 + 12 + 2 + 3 + 1;
    CSettings s;
    EXPECT_TRUE(LoadFrom(full.left(full.size() - tail), s));
    // Fields that the file lacks become empty or zero and do not keep their defaults: the clock
    // speed is 0 here, while a fresh record has 2.
    EXPECT_FALSE(s.m_dtInstallTime.isValid());
    EXPECT_EQ(s.m_aiReserved[1], 0);
    EXPECT_FALSE(s.m_bTeamColors);
    EXPECT_FALSE(s.m_bMetricSystem);
    EXPECT_EQ(s.m_iClockSpeed, 0);
    EXPECT_EQ(s.m_iWatchMode, 0);
    EXPECT_FALSE(s.m_bTurnBased);
    EXPECT_FALSE(s.m_abHighlightFilter[2]);
}

TEST(CSettings, EmptyOrDamagedFileNeverCrashes)
{
    CSettings s;
    s.m_sWindowSize = QStringLiteral("Maximized");
    EXPECT_FALSE(LoadFrom(QByteArray(), s));
    EXPECT_EQ(s.m_sWindowSize, QStringLiteral("Maximized"));
    // A page-help count far beyond the file.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // The count claims 2147483647 flags, but a single byte follows. The load must refuse it
        // and keep the 13 flags the record already has.
        out << QString() << uint16_t(0) << uint16_t(0) << uint16_t(0) << true << int32_t(0x7fffffff) << true;
    }
    CSettings t;
    EXPECT_FALSE(LoadFrom(bytes, t));
    EXPECT_EQ(t.m_abPageHelp.size(), 13);
}

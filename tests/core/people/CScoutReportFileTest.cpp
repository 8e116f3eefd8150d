/*
 * Checks the byte form of a scout report by saving one, altering or cutting the bytes, and loading
 * them into a fresh report. Load takes the file version, which decides the fields it expects;
 * fields that a version lacks keep the values of a new report. Bytes made for older versions are
 * cut from a current save, so they depend on the order in which fields are written.
 */
#include "core/people/CScoutReport.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

TEST(CScoutReportFile, NewReportRoundTrip)
{
    CScoutReport fresh;
    const QByteArray bytes = SaveEntry(fresh);
    // Six null texts, each written with the null length.
    EXPECT_TRUE(bytes.endsWith(QByteArray(4, char(0xFF))));
    CScoutReport back;
    // Reaching the end of the stream matters as much as success, since leftover bytes would shift
    // whatever is read next.
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return back.Load(in) && in.atEnd(); }));
    EXPECT_EQ(back.m_usLevel, 0);
    EXPECT_EQ(back.m_iTeamId, -1);
    EXPECT_EQ(back.m_iScoutId, -1);
    EXPECT_FALSE(back.m_dateUpdated.isValid());
    EXPECT_TRUE(back.m_sStrength.isNull());
    EXPECT_EQ(SaveEntry(back), bytes);
}

TEST(CScoutReportFile, OlderVersionsLackLaterFields)
{
    CScoutReport r;
    r.m_iReportIndex = 1;
    r.m_iPlayerId = 77;
    r.m_iScoutId = 5;
    r.m_dateUpdated = QDate(2013, 9, 3);
    r.m_bComplete = true;
    r.m_dSeenAbility = 6.25;
    r.m_dSeenPotential = 7.5;
    r.m_iTeamId = 4;
    r.m_usLevel = 3;
    r.m_dAbilityError = -12;
    r.m_dPotentialError = 8;
    r.m_sStrength = "Skating<br>";
    // Empty but not null: the stream keeps the two apart, and the check on loading relies on it.
    r.m_sRecommendation = "";
    const QByteArray full = SaveEntry(r);
    // Byte length of the parts that older files stop before.
    const int head = 4 * 6 + 1 + 8 + 8;
    // The head is 24 + 1 + 8 + 8 = 41 bytes. Versions 2 and 5 add 4 for the team, 45 in all;
    // version 1 has 24 + 6 + 17 = 47 and no team, so -1 is expected.
    const struct
    {
        int version;
        QByteArray bytes;
        int team;
        int level;
    } cases[] = {
        {13, full, 4, 3},
        {6, full, 4, 3},
        {5, full.left(head + 4), 4, 0},
        {2, full.left(head + 4), 4, 0},
        // Version 1: three 16-bit values after the date, no team.
        {1, full.left(24) + QByteArray(6, 0) + full.mid(24, head - 24), -1, 0},
    };
    for (const auto& c : cases)
    {
        QDataStream in(c.bytes);
        PrepareGameStream(in);
        CScoutReport back;
        ASSERT_TRUE(back.Load(in, c.version)) << c.version;
        EXPECT_TRUE(in.atEnd()) << c.version;
        EXPECT_EQ(back.m_iPlayerId, 77);
        EXPECT_EQ(back.m_dateUpdated, QDate(2013, 9, 3));
        EXPECT_DOUBLE_EQ(back.m_dSeenPotential, 7.5);
        EXPECT_EQ(back.m_iTeamId, c.team) << c.version;
        EXPECT_EQ(back.m_usLevel, c.level) << c.version;
        // Older layouts end before the texts, so these are checked from version 6 on.
        if (c.version >= 6)
        {
            EXPECT_EQ(back.m_sStrength, QByteArray("Skating<br>"));
            EXPECT_FALSE(back.m_sRecommendation.isNull()); // cleared, not unset
            EXPECT_TRUE(back.m_sWeakness.isNull());
        }
    }
}

TEST(CScoutReportFile, ADateThatDoesNotExistReadsAsNone)
{
    CScoutReport r;
    r.m_dateUpdated = QDate(2014, 2, 28);
    r.m_sStrength = "Quick hands.<br>";
    r.m_dAbilityError = -7.5;
    // Twenty bytes precede the date, so its day, the last of its four bytes, sits at 4 x 5 + 3 =
    // 23.
    QByteArray bytes = SaveEntry(r);
    // The day of the date triple: 30 February.
    bytes[4 * 5 + 3] = 30;
    QDataStream in(bytes);
    PrepareGameStream(in);
    CScoutReport back;
    // An impossible date does not fail the load. The text and the error after it must still arrive
    // intact.
    ASSERT_TRUE(back.Load(in));
    EXPECT_FALSE(back.m_dateUpdated.isValid());
    EXPECT_EQ(back.m_sStrength, r.m_sStrength);
    EXPECT_DOUBLE_EQ(back.m_dAbilityError, -7.5);
}

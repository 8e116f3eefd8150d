#include "core/development/CScoutReport.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

TEST(CScoutReportFile, NewReportRoundTrip)
{
    CScoutReport fresh;
    const QByteArray bytes = SaveEntry(fresh);
    // Six null texts, each written with the null length.
    EXPECT_TRUE(bytes.endsWith(QByteArray(4, char(0xFF))));
    CScoutReport back;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return back.Load(in) && in.atEnd(); }));
    EXPECT_EQ(back.m_usLevel, 0);
    EXPECT_EQ(back.m_iTeamId, -1);
    EXPECT_EQ(back.m_iScoutId, -1);
    EXPECT_FALSE(back.m_dateUpdated.isValid());
    EXPECT_TRUE(back.m_sStrength.isNull());
    EXPECT_EQ(SaveEntry(back), bytes);
}

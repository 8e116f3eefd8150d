/*
 * Pins the words and attendance factors that belong to an arena's quality, and the exact byte
 * layout of its saved entry.
 */
#include "core/database/CArena.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

TEST(CArena, QualityWordsAndFactors)
{
    struct Case
    {
        uint16_t quality;
        const char* word;
        double factor;
    };
    // Qualities above 5 give "-" and a factor of 0; 65535 is the largest value the type holds.
    for (Case c : {Case{0, "Very Poor", 0.75}, Case{2, "Average", 1.05}, Case{5, "Excellent", 1.35},
                   Case{6, "-", 0.0}, Case{65535, "-", 0.0}})
    {
        CArena arena;
        arena.SetQuality(c.quality);
        EXPECT_EQ(arena.GetQualityText(), QLatin1String(c.word)) << c.quality;
        EXPECT_DOUBLE_EQ(arena.GetAttendanceFactor(), c.factor) << c.quality;
    }
}

TEST(CArena, EntryOrderIdNameQualityCapacityBoxes)
{
    CArena arena;
    arena.SetId(12);
    arena.SetName(QStringLiteral("Maple Arena"));
    arena.SetQuality(4);
    arena.m_iCapacity = 19800;
    arena.m_iLuxuryBoxes = 150;
    const QByteArray bytes = SaveEntry(arena);

    // The expected bytes are written field by field with explicit integer types, so a changed
    // order or width in the saved entry shows up here.
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << uint16_t(12) << QStringLiteral("Maple Arena") << uint16_t(4) << int32_t(19800)
            << uint16_t(150);
    }
    EXPECT_EQ(bytes, expected);

    CArena loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.GetId(), 12);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Maple Arena"));
    EXPECT_EQ(loaded.m_iCapacity, 19800);
    EXPECT_EQ(loaded.m_iLuxuryBoxes, 150);
    // One byte less cuts into the two bytes of the luxury boxes, the last field, and the load must
    // report failure.
    EXPECT_FALSE(LoadEntry(bytes.left(bytes.size() - 1), [](QDataStream& in) { return CArena().Load(in); }));
}

#include "core/database/KeptRecordBytes.h"

#include <gtest/gtest.h>

// A weekly save makes its large files in the blocks of the saves before; a
// block that still holds bytes in use (the last save's, which the next save
// copies from) is never handed out to be written over, and small files are
// made in fresh memory.
TEST(KeptRecordBytes, SpareBlocksAreOnlyThoseNothingHolds)
{
    KeptRecordBytes::Clear();
    const QString file = QStringLiteral("players.dat");
    QByteArray lastSave(2 << 20, 'x');
    const char* memory = lastSave.constData();
    KeptRecordBytes::KeepSpareBlock(file, lastSave);
    EXPECT_TRUE(KeptRecordBytes::TakeSpareBlock(file).isNull()) << "the last save's bytes are still held";

    lastSave = QByteArray();
    const QByteArray spare = KeptRecordBytes::TakeSpareBlock(file);
    EXPECT_EQ(spare.constData(), memory);
    EXPECT_EQ(spare.size(), 2 << 20);
    EXPECT_TRUE(KeptRecordBytes::TakeSpareBlock(file).isNull()) << "a block is handed out once";

    KeptRecordBytes::KeepSpareBlock(QStringLiteral("rules.dat"), QByteArray(4096, 'r'));
    EXPECT_TRUE(KeptRecordBytes::TakeSpareBlock(QStringLiteral("rules.dat")).isNull());

    // Only the last two blocks of a file are kept.
    for (int week = 0; week < 3; ++week)
        KeptRecordBytes::KeepSpareBlock(file, QByteArray(2 << 20, char('a' + week)));
    EXPECT_EQ(KeptRecordBytes::TakeSpareBlock(file).at(0), 'b');
    EXPECT_EQ(KeptRecordBytes::TakeSpareBlock(file).at(0), 'c');
    EXPECT_TRUE(KeptRecordBytes::TakeSpareBlock(file).isNull());

    KeptRecordBytes::KeepSpareBlock(file, QByteArray(2 << 20, 'z'));
    KeptRecordBytes::Clear();
    EXPECT_TRUE(KeptRecordBytes::TakeSpareBlock(file).isNull()) << "a closed game keeps no blocks";
}

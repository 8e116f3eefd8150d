#include "core/database/GameFileBuffer.h"
#include "core/database/GameStream.h"

#include <QtEndian>
#include <gtest/gtest.h>

// A file made in memory grows past the room set aside for it and hands out
// exactly the bytes written, with no spare room.
TEST(GameFileBuffer, HandsOutExactlyTheBytesWritten)
{
    for (const qsizetype expected : {qsizetype(0), qsizetype(16), qsizetype(1 << 20)})
    {
        SCOPED_TRACE(expected);
        GameFileBuffer buffer(expected);
        QDataStream out(&buffer);
        PrepareGameStream(out);
        QByteArray reference;
        QDataStream ref(&reference, QIODevice::WriteOnly);
        PrepareGameStream(ref);
        for (int i = 0; i < 50000; ++i)
        {
            out << qint32(i) << QString(QStringLiteral("x"));
            ref << qint32(i) << QString(QStringLiteral("x"));
        }
        EXPECT_EQ(out.status(), QDataStream::Ok);
        EXPECT_EQ(buffer.size(), reference.size());
        EXPECT_EQ(buffer.pos(), reference.size());
        const QByteArray bytes = buffer.TakeBytes();
        EXPECT_EQ(bytes, reference);
        EXPECT_LE(bytes.capacity(), bytes.size() + bytes.size() / 8 + 64 * 1024);
        EXPECT_EQ(buffer.size(), 0);
    }
}

namespace
{
QByteArray WriteFile(qsizetype expected, QByteArray storage, qsizetype size, bool keepRoom)
{
    GameFileBuffer buffer(expected, std::move(storage));
    QDataStream out(&buffer);
    PrepareGameStream(out);
    for (qsizetype i = 0; i < size / 4; ++i)
        out << qint32(i);
    EXPECT_EQ(out.status(), QDataStream::Ok);
    return buffer.TakeBytes(keepRoom);
}
} // namespace

// A weekly save makes each large file in the block of the save two weeks
// back, which nothing holds any more: the block keeps its room when handed
// out and is written again while the file's growth fits, so the save writes
// into memory already in use. A block too small for the growth is left.
TEST(GameFileBuffer, WritesAgainIntoAnEarlierSavesBlockWhileTheGrowthFits)
{
    const qsizetype weekOne = 3 << 20;
    const qsizetype growth = weekOne / 32;
    QByteArray first = WriteFile(weekOne, QByteArray(), weekOne, true);
    ASSERT_EQ(first.size(), weekOne);
    EXPECT_GE(first.capacity(), weekOne + weekOne / 5) << "the block keeps the room it was given";
    const char* block = first.constData();

    const qsizetype weekTwo = weekOne + growth;
    QByteArray second = WriteFile(weekTwo, std::move(first), weekTwo + growth, true);
    EXPECT_EQ(second.constData(), block) << "the spare block is written again";
    EXPECT_EQ(second.size(), weekTwo + growth);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(qFromBigEndian<qint32>(second.constData() + 4 * i), i);

    const qsizetype small = 1 << 20;
    QByteArray tight = WriteFile(small, QByteArray(), small, true);
    const char* tightBlock = tight.constData();
    QByteArray grown = WriteFile(small + small / 2, std::move(tight), small + small / 2, true);
    EXPECT_NE(grown.constData(), tightBlock) << "a block without room for the growth is not used";
    EXPECT_EQ(grown.size(), small + small / 2);
}

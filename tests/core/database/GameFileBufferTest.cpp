#include "core/database/GameFileBuffer.h"
#include "core/database/GameStream.h"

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

#include "core/database/GameStream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(GameStream, UsesTheFixedLayout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareGameStream(out);
    out << 1.5 << QString(QStringLiteral("A"));
    WriteDate(out, QDate(2013, 8, 15));
    // 8-byte double, text as byte count and UTF-16, date as 32-bit Julian day.
    EXPECT_EQ(bytes.toHex(), QByteArray("3ff8000000000000") +
                                 "0000000200"
                                 "41" +
                                 "00257bc8");
}

TEST(GameStream, NullDateRoundTripsAsDayZero)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        WriteDate(out, QDate());
        WriteDate(out, QDate(2000, 2, 29));
    }
    EXPECT_EQ(bytes.left(4), QByteArray(4, '\0'));
    QDataStream in(bytes);
    PrepareGameStream(in);
    EXPECT_TRUE(ReadDate(in).isNull());
    EXPECT_EQ(ReadDate(in), QDate(2000, 2, 29));
    // Past the end: a null date and a failed stream, never garbage.
    EXPECT_TRUE(ReadDate(in).isNull());
    EXPECT_FALSE(StreamOk(in));
}

TEST(GameStream, FailedSaveKeepsTheLastGoodFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teams.dat"));
    ASSERT_TRUE(SaveGameFile(path,
                             [](QDataStream& out)
                             {
                                 out << int32_t(7);
                                 return true;
                             }));
    EXPECT_FALSE(SaveGameFile(path,
                              [](QDataStream& out)
                              {
                                  out << int32_t(99);
                                  return false;
                              }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toHex(), QByteArray("00000007"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(GameStream, SaveIntoMissingFolderReportsFailure)
{
    QTemporaryDir dir;
    EXPECT_FALSE(
        SaveGameFile(dir.filePath(QStringLiteral("gone/file.dat")), [](QDataStream&) { return true; }));
}

// The bytes of a saved file are kept in memory until the next save: a file
// that grew past the room set aside for it keeps no more spare room than a
// week's growth, whatever room its growth took on the way.
TEST(GameStream, AFileMadeInMemoryKeepsNoSpareRoom)
{
    for (const qsizetype expected : {qsizetype(0), qsizetype(4096), qsizetype(3'000'000)})
    {
        SCOPED_TRACE(expected);
        QByteArray bytes;
        const auto writer = [](QDataStream& out)
        {
            const QByteArray chunk(1000, 'x');
            for (int i = 0; i < 3000; ++i)
                out.writeRawData(chunk.constData(), int(chunk.size()));
            return true;
        };
        ASSERT_TRUE(SerializeGameFile(QStringLiteral("grown.dat"), writer, bytes, expected));
        EXPECT_EQ(bytes.size(), 3'000'000);
        // At most the room of a week's growth, never the doubling of a block
        // the file outgrew.
        EXPECT_LE(bytes.capacity(), bytes.size() + bytes.size() / 4 + 64 * 1024);
    }
}

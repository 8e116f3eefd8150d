#include "core/database/GameFileBuffer.h"
#include "core/database/GameStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's bytes put together stretch by stretch, a range of a source file
// read through `source`; null when a stretch is refused or out of its place.
QByteArray Stretches(const GameFileBytes& file,
                     const std::function<QByteArray(const GameFileBytes::Reference&)>& source)
{
    QByteArray stretches;
    const bool whole = file.EachStretch(
        [&](qint64 at, const char* data, qint64 length, const GameFileBytes::Reference* reference)
        {
            if (at != stretches.size())
                return false;
            stretches.append(reference ? source(*reference).mid(reference->offset, length)
                                       : QByteArray(data, length));
            return true;
        });
    return whole ? stretches : QByteArray();
}
} // namespace

// A file made in memory grows past the room set aside for it, or fills it,
// and hands out exactly the bytes written: a file that outgrew its room keeps
// no more than the room a file of its size is given, one that came in at the
// size it was expected to have keeps the block it was made in.
TEST(GameFileBuffer, HandsOutExactlyTheBytesWritten)
{
    QByteArray reference;
    {
        QDataStream ref(&reference, QIODevice::WriteOnly);
        PrepareGameStream(ref);
        for (int i = 0; i < 50000; ++i)
            ref << qint32(i) << QString(QStringLiteral("x"));
    }
    for (const qsizetype expected : {qsizetype(0), qsizetype(16), qsizetype(1 << 20), reference.size()})
    {
        SCOPED_TRACE(expected);
        GameFileBuffer buffer(expected);
        QDataStream out(&buffer);
        PrepareGameStream(out);
        for (int i = 0; i < 50000; ++i)
            out << qint32(i) << QString(QStringLiteral("x"));
        EXPECT_EQ(out.status(), QDataStream::Ok);
        EXPECT_EQ(buffer.size(), reference.size());
        EXPECT_EQ(buffer.pos(), reference.size());
        const QByteArray bytes = buffer.TakeBytes();
        EXPECT_EQ(bytes, reference);
        EXPECT_LE(bytes.capacity(), bytes.size() + bytes.size() / 4 + 64 * 1024);
        if (expected == reference.size())
        {
            EXPECT_GE(bytes.capacity(), bytes.size() + bytes.size() / 4) << "its block was kept";
        }
        EXPECT_EQ(buffer.size(), 0);
    }
}

// A file made in memory may name ranges of another file instead of copying
// them: its size and place count them, only the end is a place to write at,
// and its bytes, whole or stretch by stretch, are exactly those of the file
// written out in full.
TEST(GameFileBuffer, RangesOfAnotherFileCountAsItsBytes)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("last.dat");
    WriteFile(source, "0123456789abcdef");
    GameFileBuffer buffer;
    buffer.write("<<");
    buffer.Refer(source, 2, 4);
    buffer.Refer(source, 6, 2); // goes on from the range before: one stretch
    buffer.write("|");
    buffer.Refer(source, 10, 3);
    EXPECT_EQ(buffer.size(), 2 + 6 + 1 + 3);
    EXPECT_EQ(buffer.pos(), buffer.size());
    EXPECT_FALSE(buffer.seek(1)) << "behind a range";
    EXPECT_TRUE(buffer.seek(buffer.size()));
    buffer.write(">>");
    const QByteArray whole("<<234567|abc>>");

    GameFileBuffer copy;
    copy.write("<<");
    copy.Refer(source, 2, 6);
    copy.write("|");
    copy.Refer(source, 10, 3);
    copy.write(">>");
    EXPECT_EQ(copy.TakeBytes(), whole);

    const GameFileBytes file = buffer.TakeFile();
    EXPECT_EQ(file.Size(), whole.size());
    EXPECT_EQ(file.references.size(), 2);
    EXPECT_EQ(file.own, QByteArray("<<|>>"));
    EXPECT_EQ(Stretches(file, [](const GameFileBytes::Reference&) { return QByteArray("0123456789abcdef"); }),
              whole);
    EXPECT_EQ(buffer.size(), 0);
}

// A file made in two parts apart, as the players' file is on two threads: the
// second part's bytes and ranges follow the first's, its ranges moved on by
// the first part's size and naming their own source files, so that the whole
// holds exactly the bytes of the file written out in full.
TEST(GameFileBuffer, APartMadeApartFollowsTheFirst)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.dat");
    const QString second = dir.filePath("second.dat");
    const QByteArray sources[] = {QByteArray("0123456789"), QByteArray("ABCDEFGHIJ")};
    WriteFile(first, sources[0]);
    WriteFile(second, sources[1]);
    GameFileBuffer head;
    head.write("<");
    head.Refer(first, 1, 3);
    head.write("|");
    GameFileBuffer tail;
    tail.Refer(second, 2, 2);
    tail.write("-");
    tail.Refer(first, 8, 2);
    tail.write(">");
    GameFileBytes file = head.TakeFile();
    file.Append(tail.TakeFile());
    const QByteArray whole("<123|CD-89>");
    EXPECT_EQ(file.Size(), whole.size());
    EXPECT_EQ(file.OwnSize(), 4) << "<|->";
    EXPECT_EQ(file.sources, (QStringList{first, second}));
    ASSERT_EQ(file.references.size(), 3);
    EXPECT_EQ(file.references.at(1).at, 5);
    EXPECT_EQ(file.references.at(1).source, 1);
    EXPECT_EQ(file.references.at(2).source, 0);
    EXPECT_EQ(
        Stretches(file, [&](const GameFileBytes::Reference& reference) { return sources[reference.source]; }),
        whole);
}

// The bytes the head made last and those its tail made first are one stretch
// of the file, read from two blocks; a tail of nothing but history adds none.
TEST(GameFileBuffer, BytesMadeNowRunOnFromTheHeadIntoItsTails)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.dat");
    WriteFile(source, "0123456789");
    GameFileBuffer head, tail, history, last;
    head.write("ab");
    tail.write("cd");
    tail.Refer(source, 4, 2);
    history.Refer(source, 0, 1);
    last.write("e");
    GameFileBytes file = head.TakeFile();
    for (GameFileBuffer* part : {&tail, &history, &last})
        file.Append(part->TakeFile());
    const auto sourceBytes = [](const GameFileBytes::Reference&) { return QByteArray("0123456789"); };
    EXPECT_EQ(Stretches(file, sourceBytes), QByteArray("abcd450e"));
    EXPECT_EQ(file.Size(), 8);
    EXPECT_EQ(file.OwnSize(), 5);
    EXPECT_EQ(GameFileBytes(file).own, QByteArray("ab")) << "the tails keep their own blocks";

    // A reference that claims more of the bytes made now than there are spoils the file.
    file.references.last().at = 9;
    EXPECT_FALSE(
        file.EachStretch([](qint64, const char*, qint64, const GameFileBytes::Reference*) { return true; }));
}

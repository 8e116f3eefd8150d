#include "core/database/GameStream.h"
#include "core/database/RecordWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

namespace
{
// The same fields once through the stream alone and once through a record
// writer on a stream of the same settings.
struct StreamSettings
{
    const char* name;
    QDataStream::ByteOrder order;
    QDataStream::FloatingPointPrecision precision;
};

enum class Kind : int16_t
{
    First = 3,
    Second = -7
};

template <class Out> void WriteFields(Out& out, int round)
{
    out << qint8(-5) << quint8(250) << true << false << qint16(-12345) << quint16(54321) << qint32(-1234567)
        << quint32(4000000000u) << qint64(-9876543210LL) << quint64(12345678901234ULL) << 1.25 << -0.5f
        << Kind::Second;
    out << QString(QStringLiteral("Rimeholt %1").arg(round)) << QString() << QString(QStringLiteral(""));
    // Names from every corner of the hockey world, a text that fills most of
    // a block and one longer than a block, each landing where the fields
    // before it left the block.
    out << QStringLiteral("Åke Öhlund, Jiří Šťastný, Юрий Ковальчук") << QString(1000 + round, QChar(0x17e))
        << QString(2100 * round, QLatin1Char('k'));
    for (int i = 0; i < 300; ++i)
        out << qint32(i * round) << uint16_t(i);
}

QByteArray Streamed(const StreamSettings& settings, const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareGameStream(out);
    out.setByteOrder(settings.order);
    out.setFloatingPointPrecision(settings.precision);
    write(out);
    return bytes;
}
} // namespace

// A record's block holds the very bytes the stream writes field by field, in
// either byte order and precision, across texts between fields and past the
// size of one block.
TEST(RecordWriter, WritesTheBytesTheStreamWrites)
{
    const StreamSettings cases[] = {
        {"big endian, doubles", QDataStream::BigEndian, QDataStream::DoublePrecision},
        {"big endian, singles", QDataStream::BigEndian, QDataStream::SinglePrecision},
        {"little endian, doubles", QDataStream::LittleEndian, QDataStream::DoublePrecision},
    };
    for (const StreamSettings& settings : cases)
    {
        SCOPED_TRACE(settings.name);
        const QByteArray written = Streamed(settings,
                                            [](QDataStream& out)
                                            {
                                                RecordWriter w(out);
                                                for (int round = 1; round <= 3; ++round)
                                                {
                                                    WriteFields(w, round);
                                                    w.Stream() << qint16(round);
                                                    out << qint16(round);
                                                }
                                            });
        const QByteArray alone = Streamed(settings,
                                          [](QDataStream& out)
                                          {
                                              for (int round = 1; round <= 3; ++round)
                                              {
                                                  WriteFields(out, round);
                                                  out << qint16(round) << qint16(round);
                                              }
                                          });
        EXPECT_GT(alone.size(), 2 * 2048);
        EXPECT_EQ(written.toHex(), alone.toHex());
    }
}

TEST(RecordWriter, WritesDatesAsTheGameFilesKeepThem)
{
    const StreamSettings settings{"game files", QDataStream::BigEndian, QDataStream::DoublePrecision};
    const QDate dates[] = {QDate(2013, 8, 15), QDate(), QDate(1970, 1, 1)};
    const QByteArray expected = Streamed(settings,
                                         [&](QDataStream& out)
                                         {
                                             for (const QDate& date : dates)
                                                 WriteDate(out, date);
                                         });
    const QByteArray written = Streamed(settings,
                                        [&](QDataStream& out)
                                        {
                                            RecordWriter w(out);
                                            for (const QDate& date : dates)
                                                w.Date(date);
                                        });
    EXPECT_EQ(written.toHex(), expected.toHex());
}

// A date written as its year, month and day holds the very bytes of its three
// parts streamed one by one, for no date and for years before the common era.
TEST(RecordWriter, WritesADateAsItsYearMonthAndDay)
{
    const StreamSettings settings{"game files", QDataStream::BigEndian, QDataStream::DoublePrecision};
    const QDate dates[] = {QDate(2013, 8, 15), QDate(), QDate(1970, 1, 1), QDate(2016, 2, 29), QDate(-44, 3, 15),
                           QDate(9999, 12, 31)};
    const QByteArray expected = Streamed(settings,
                                         [&](QDataStream& out)
                                         {
                                             for (const QDate& date : dates)
                                                 out << qint32(date.year()) << qint32(date.month())
                                                     << qint32(date.day());
                                         });
    const QByteArray written = Streamed(settings,
                                        [&](QDataStream& out)
                                        {
                                            RecordWriter w(out);
                                            for (const QDate& date : dates)
                                                w.Ymd(date);
                                        });
    EXPECT_EQ(written.toHex(), expected.toHex());
}

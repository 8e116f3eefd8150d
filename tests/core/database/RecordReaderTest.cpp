#include "core/database/RecordReader.h"
#include "core/database/GameStream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <vector>

namespace
{
enum class FieldKind : int16_t
{
    First = 3,
    Second = -7
};

// Every kind of plain field a record holds, with a text between them.
struct ReadFieldSet
{
    qint8 a = 1;
    quint8 b = 1;
    bool c = true;
    bool d = true;
    qint16 e = 1;
    quint16 f = 1;
    qint32 g = 1;
    quint32 h = 1;
    qint64 i = 1;
    quint64 j = 1;
    double k = 1;
    float l = 1;
    FieldKind m = FieldKind::First;
    QString text;
    QString own = QStringLiteral("x");
    QString empty = QStringLiteral("x");
    QString none = QStringLiteral("x");
    qint32 after = 1;
    uint16_t last = 1;
    QDate day = QDate(2000, 1, 1);
    QDate noDay = QDate(2000, 1, 1);
    bool operator==(const ReadFieldSet&) const = default;
};

// Equal texts may still differ in being null or empty, which a save keeps.
std::vector<bool> NullTexts(const ReadFieldSet& fields)
{
    return {fields.text.isNull(), fields.own.isNull(), fields.empty.isNull(), fields.none.isNull()};
}

QDataStream& TextStream(QDataStream& in)
{
    return in;
}

QDataStream& TextStream(RecordReader& in)
{
    return in.Stream();
}

QDate DateField(QDataStream& in)
{
    return ReadDate(in);
}

QDate DateField(RecordReader& in)
{
    return in.Date();
}

template <class In> void ReadFields(In& in, ReadFieldSet& fields)
{
    in >> fields.a >> fields.b >> fields.c >> fields.d >> fields.e >> fields.f >> fields.g >> fields.h >>
        fields.i >> fields.j >> fields.k >> fields.l >> fields.m;
    TextStream(in) >> fields.text;
    in >> fields.own >> fields.empty >> fields.none;
    in >> fields.after >> fields.last;
    fields.day = DateField(in);
    fields.noDay = DateField(in);
}

struct ReadSettings
{
    const char* name;
    QDataStream::Version version;
    QDataStream::ByteOrder order;
    QDataStream::FloatingPointPrecision precision;
};

const ReadSettings kReadSettings[] = {
    {"4.8, big endian, doubles", QDataStream::Qt_4_8, QDataStream::BigEndian, QDataStream::DoublePrecision},
    {"4.8, big endian, singles", QDataStream::Qt_4_8, QDataStream::BigEndian, QDataStream::SinglePrecision},
    {"4.8, little endian, doubles", QDataStream::Qt_4_8, QDataStream::LittleEndian,
     QDataStream::DoublePrecision},
    {"4.5, big endian, each real its width", QDataStream::Qt_4_5, QDataStream::BigEndian,
     QDataStream::DoublePrecision},
};

void PrepareForFields(QDataStream& stream, const ReadSettings& settings)
{
    PrepareGameStream(stream);
    stream.setVersion(settings.version);
    stream.setByteOrder(settings.order);
    stream.setFloatingPointPrecision(settings.precision);
}

// The bytes `write` streams with the settings.
QByteArray Written(const ReadSettings& settings, const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareForFields(out, settings);
    write(out);
    return bytes;
}

void WriteFields(QDataStream& out)
{
    out << qint8(-5) << quint8(250) << true << false << qint16(-12345) << quint16(54321) << qint32(-1234567)
        << quint32(4000000000u) << qint64(-9876543210LL) << quint64(12345678901234ULL) << 1.25 << -0.5f
        << FieldKind::Second << QStringLiteral("Rimeholt") << QStringLiteral("Målvakt Øst")
        << QString(QLatin1String("")) << QString() << qint32(77) << uint16_t(65000);
    WriteDate(out, QDate(2014, 1, 12));
    WriteDate(out, QDate());
}

QByteArray WrittenFields(const ReadSettings& settings)
{
    return Written(settings, WriteFields);
}

// Runs of values of each width, the way records keep their fixed tables (a
// player's attributes, a club's zone cells), behind a field that puts the
// place reached in the reader's hands first.
struct ValueRuns
{
    qint32 before = 1;
    quint8 cells[5] = {1, 1, 1, 1, 1};
    qint16 small[3] = {1, 1, 1};
    quint16 levels[4] = {1, 1, 1, 1};
    qint32 wide[3] = {1, 1, 1};
    quint16 after = 1;
    bool operator==(const ValueRuns&) const = default;
};

void WriteRuns(QDataStream& out)
{
    out << qint32(-40) << quint8(0) << quint8(7) << quint8(255) << quint8(12) << quint8(128) << qint16(-2)
        << qint16(300) << qint16(-32768) << quint16(65535) << quint16(1) << quint16(256) << quint16(4660)
        << qint32(-123456) << qint32(2147483647) << qint32(99) << quint16(4321);
}

template <class T, size_t N> void StreamValues(QDataStream& in, T (&values)[N])
{
    for (T& value : values)
        in >> value;
}

template <class T, size_t N> void StreamValues(RecordReader& in, T (&values)[N])
{
    in.Values(values);
}

template <class In> void ReadFields(In& in, ValueRuns& runs)
{
    in >> runs.before;
    StreamValues(in, runs.cells);
    StreamValues(in, runs.small);
    StreamValues(in, runs.levels);
    StreamValues(in, runs.wide);
    in >> runs.after;
}

template <class Fields> struct ReadOutcome
{
    Fields fields;
    QDataStream::Status status = QDataStream::Ok;
    qint64 pos = 0;
};

template <class Fields>
ReadOutcome<Fields> ReadBack(const QByteArray& bytes, const ReadSettings& settings, bool reader,
                             bool unbuffered)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(unbuffered ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly);
    QDataStream in(&buffer);
    PrepareForFields(in, settings);
    ReadOutcome<Fields> outcome;
    if (reader)
    {
        RecordReader r(in);
        ReadFields(r, outcome.fields);
    }
    else
        ReadFields(in, outcome.fields);
    outcome.status = in.status();
    outcome.pos = buffer.pos();
    return outcome;
}

// The reader and the stream read the bytes cut short at every byte, on an
// unbuffered and a buffered device: the same values, status and place.
template <class Fields, class Same = std::function<void(const Fields&, const Fields&)>>
void ExpectTheStreamsReadingAtEveryCut(
    const QByteArray& whole, const ReadSettings& settings,
    const Same& same = [](const Fields&, const Fields&) {})
{
    for (qsizetype cut = whole.size(); cut >= 0; --cut)
        for (const bool unbuffered : {true, false})
        {
            SCOPED_TRACE(testing::Message() << settings.name << ", cut at " << cut
                                            << (unbuffered ? ", unbuffered" : ", buffered"));
            const QByteArray bytes = whole.left(cut);
            const ReadOutcome<Fields> stream = ReadBack<Fields>(bytes, settings, false, unbuffered);
            const ReadOutcome<Fields> reader = ReadBack<Fields>(bytes, settings, true, unbuffered);
            EXPECT_EQ(reader.fields, stream.fields);
            same(reader.fields, stream.fields);
            EXPECT_EQ(reader.status, stream.status);
            EXPECT_EQ(reader.pos, stream.pos);
        }
}
} // namespace

// A record read through the reader holds the very values, a date and a
// missing date among them, and leaves the very status and place, that the
// stream gives field by field: in either byte order and precision, for old
// stream versions, on a buffered device too, and for a file cut short at
// every byte.
TEST(RecordReader, ReadsWhatTheStreamReads)
{
    for (const ReadSettings& settings : kReadSettings)
    {
        ExpectTheStreamsReadingAtEveryCut<ReadFieldSet>(
            WrittenFields(settings), settings,
            [](const ReadFieldSet& reader, const ReadFieldSet& stream)
            { EXPECT_EQ(NullTexts(reader), NullTexts(stream)); });
        const ReadOutcome<ReadFieldSet> full =
            ReadBack<ReadFieldSet>(WrittenFields(settings), settings, true, true);
        EXPECT_EQ(full.status, QDataStream::Ok) << settings.name;
        EXPECT_EQ(full.fields.text, QStringLiteral("Rimeholt"));
        EXPECT_EQ(full.fields.own, QStringLiteral("Målvakt Øst"));
        EXPECT_TRUE(full.fields.empty.isEmpty() && !full.fields.empty.isNull());
        EXPECT_TRUE(full.fields.none.isNull());
        EXPECT_EQ(full.fields.last, 65000);
        EXPECT_EQ(full.fields.l, -0.5f);
        EXPECT_EQ(full.fields.day, QDate(2014, 1, 12));
        EXPECT_TRUE(full.fields.noDay.isNull());
    }
}

// A text of an odd number of bytes is damage: the reader marks the stream as
// corrupt where the stream does, reads the text back null and goes on from the
// same place as the stream.
TEST(RecordReader, RefusesATextOfAnOddLengthAsTheStreamDoes)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << quint32(3) << qint8('a') << qint8('b') << qint8('c') << qint32(9);
    }
    const auto read = [&bytes](bool reader)
    {
        QDataStream in(bytes);
        PrepareGameStream(in);
        QString text = QStringLiteral("before");
        qint32 after = 0;
        if (reader)
        {
            RecordReader r(in);
            r >> text >> after;
        }
        else
            in >> text >> after;
        return std::make_tuple(text.isNull(), after, in.status(), in.device()->pos());
    };
    EXPECT_EQ(read(true), read(false));
    EXPECT_EQ(std::get<2>(read(true)), QDataStream::ReadCorruptData);
}

// A game file is read as it stands on the disk, whole, and its reader may step
// back in it; a file that is not there is refused.
TEST(RecordReader, ReadsAGameFileFromTheDisk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("players.dat"));
    ASSERT_TRUE(SaveGameFile(path,
                             [](QDataStream& out)
                             {
                                 for (qint32 i = 0; i < 5000; ++i)
                                     out << i << quint16(i) << QString::number(i);
                                 return true;
                             }));
    qint32 sum = 0, first = -1;
    const bool read =
        ReadGameFile(path,
                     [&](QDataStream& in)
                     {
                         for (qint32 i = 0; i < 5000; ++i)
                         {
                             RecordReader r(in);
                             qint32 value = 0;
                             quint16 small = 0;
                             QString text;
                             r >> value >> small;
                             r.Stream() >> text;
                             if (value != i || small != quint16(i) || text != QString::number(i))
                                 return false;
                             sum += value;
                         }
                         in.device()->seek(0);
                         in >> first;
                         return StreamOk(in) && in.atEnd() == false;
                     });
    EXPECT_TRUE(read);
    EXPECT_EQ(sum, 4999 * 5000 / 2);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(
        ReadGameFile(folder.filePath(QStringLiteral("missing.dat")), [](QDataStream&) { return true; }));
}

// A run of values taken whole holds what the stream reads value by value, in
// either byte order, and a file cut short at any byte, in the middle of a run
// too, leaves the very values, status and place the stream leaves.
TEST(RecordReader, ReadsRunsOfValuesAsTheStreamReadsThem)
{
    for (const ReadSettings& settings : kReadSettings)
    {
        ExpectTheStreamsReadingAtEveryCut<ValueRuns>(Written(settings, WriteRuns), settings);
        const ReadOutcome<ValueRuns> full =
            ReadBack<ValueRuns>(Written(settings, WriteRuns), settings, true, true);
        EXPECT_EQ(full.status, QDataStream::Ok) << settings.name;
        EXPECT_EQ(full.fields.cells[2], 255);
        EXPECT_EQ(full.fields.small[2], -32768);
        EXPECT_EQ(full.fields.levels[3], 4660);
        EXPECT_EQ(full.fields.wide[1], 2147483647);
        EXPECT_EQ(full.fields.after, 4321);
    }
}

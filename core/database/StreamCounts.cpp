/*
 * Checks stored item counts against what the stream can still hold before lists are sized by them,
 * and reads and writes lists of texts on top of that check. Both ReadCount forms leave the count
 * at 0 and the stream's status bad when they refuse, so callers need only pass the failure on. The
 * last two functions log stored data that does not match its slots or entries.
 */
#include "core/database/StreamCounts.h"

#include "core/database/Log.h"

namespace
{
bool IsSized(const QDataStream& in)
{
    // A stream without a device counts as unsized, like a sequential one.
    const QIODevice* device = in.device();
    return device && !device->isSequential();
}

// Items set aside up front on a stream whose size is unknown.
constexpr qint64 kUnsizedReserve = 1024;
} // namespace

bool CountFits(const QDataStream& in, qint64 count, qint64 minItemBytes)
{
    if (count < 0)
        return false;
    if (!IsSized(in))
        return count <= kMaxUnsizedCount;
    // An item counts as at least one byte, since a size of 0 would let every count through. With
    // 100 bytes left and 4-byte items, 25 fit and 26 do not.
    return count * std::max<qint64>(minItemBytes, 1) <= BytesLeft(in);
}

qint64 ReserveFor(const QDataStream& in, qint64 count)
{
    return IsSized(in) ? count : std::min(count, kUnsizedReserve);
}

bool ReadCount(QDataStream& in, qint64 minItemBytes, int32_t& count)
{
    count = 0;
    int32_t stored = 0;
    in >> stored;
    if (!StreamOk(in))
        return false;
    if (!CountFits(in, stored, minItemBytes))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = stored;
    return true;
}

bool ReadCount(RecordReader& in, qint64 minItemBytes, int32_t& count)
{
    // A reader that does not work from bytes in memory hands over to the stream form, which makes
    // the same check.
    if (!in.FromBytes())
        return ReadCount(in.Stream(), minItemBytes, count);
    count = 0;
    int32_t stored = 0;
    in >> stored;
    if (!in.Ok())
        return false;
    if (stored < 0 || stored * std::max<qint64>(minItemBytes, 1) > in.BytesLeft())
    {
        in.SetStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = stored;
    return true;
}

void WriteTexts(QDataStream& out, const QStringList& texts)
{
    out << static_cast<int32_t>(texts.size());
    for (const QString& t : texts)
        out << t;
}

bool ReadTexts(QDataStream& in, QStringList& texts)
{
    int32_t count = 0;
    if (!ReadCount(in, sizeof(quint32), count))
        return false;
    QStringList read;
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        QString t;
        in >> t;
        read.append(t);
    }
    if (!StreamOk(in))
        return false;
    // Reached only when every text was read; on failure the caller's list keeps its old content.
    texts = read;
    return true;
}

void LogDroppedSlots(const QString& owner, const char* what, qsizetype stored, qsizetype slotCount)
{
    LogLine(QStringLiteral("%1 - %2 holds %3 values for %4 slots, the rest dropped ")
                .arg(owner, QLatin1String(what))
                .arg(stored)
                .arg(slotCount));
}

uint16_t FitStoredCount(uint16_t count, qsizetype available, const QString& owner, const char* what)
{
    if (count <= available)
        return count;
    LogLine(QStringLiteral("%1 - %2 count %3 beyond its %4 entries ")
                .arg(owner, QLatin1String(what))
                .arg(count)
                .arg(available));
    // The cast loses nothing: available is below count here, which itself fits 16 bits.
    return static_cast<uint16_t>(available);
}

#include "core/database/StreamCounts.h"

namespace
{
bool IsSized(const QDataStream& in)
{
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

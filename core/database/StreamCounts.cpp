#include "core/database/StreamCounts.h"

bool ReadCount(QDataStream& in, qint64 minItemBytes, int32_t& count)
{
    count = 0;
    int32_t stored = 0;
    in >> stored;
    if (!StreamOk(in))
        return false;
    const QIODevice* device = in.device();
    const bool sized = device && !device->isSequential();
    if (stored < 0 || (sized && static_cast<qint64>(stored) * minItemBytes > BytesLeft(in)))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = stored;
    return true;
}

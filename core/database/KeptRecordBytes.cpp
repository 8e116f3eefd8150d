#include "core/database/KeptRecordBytes.h"

#include <QBuffer>
#include <QHash>
#include <cstring>
#include <vector>

namespace KeptRecordBytesLocal
{
struct Key
{
    const void* list = nullptr;
    const void* type = nullptr;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.list, key.type);
}

// One list as the last save streamed it: the records' memory, their bytes
// and where each record's bytes end, with the stream settings they were made with.
struct Kept
{
    QByteArray copy;
    QByteArray bytes;
    std::vector<qint32> ends;
    int version = 0;
    QDataStream::ByteOrder order = QDataStream::BigEndian;
    QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision;
    quint32 generation = 0;
};

struct State
{
    QHash<Key, Kept> lists;
    int depth = 0;
    quint32 generation = 0;
    qint64 streamed = 0;
};

State& Current()
{
    static State state;
    return state;
}
} // namespace KeptRecordBytesLocal

KeptRecordBytes::SaveScope::SaveScope()
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    if (state.depth++ == 0)
        ++state.generation;
}

KeptRecordBytes::SaveScope::~SaveScope()
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    if (--state.depth > 0)
        return;
    state.lists.removeIf([&state](const auto& entry) { return entry.value().generation != state.generation; });
}

void KeptRecordBytes::Clear()
{
    KeptRecordBytesLocal::Current().lists.clear();
}

qsizetype KeptRecordBytes::KeptLists()
{
    return KeptRecordBytesLocal::Current().lists.size();
}

qint64 KeptRecordBytes::StreamedRecords()
{
    return KeptRecordBytesLocal::Current().streamed;
}

void KeptRecordBytes::WriteRecords(QDataStream& out, const void* list, const void* type, const char* records,
                                   qsizetype count, qsizetype recordSize,
                                   const std::function<void(QDataStream&, qsizetype)>& save)
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    if (state.depth == 0)
    {
        for (qsizetype i = 0; i < count; ++i)
            save(out, i);
        return;
    }
    const KeptRecordBytesLocal::Key key{list, type};
    KeptRecordBytesLocal::Kept& kept = state.lists[key];
    kept.generation = state.generation;
    if (kept.version != out.version() || kept.order != out.byteOrder() ||
        kept.precision != out.floatingPointPrecision())
    {
        kept = KeptRecordBytesLocal::Kept();
        kept.generation = state.generation;
        kept.version = out.version();
        kept.order = out.byteOrder();
        kept.precision = out.floatingPointPrecision();
    }

    // The leading records that equal their kept copies keep their bytes.
    qsizetype same = std::min<qsizetype>(count, static_cast<qsizetype>(kept.ends.size()));
    const char* copy = kept.copy.constData();
    if (same > 0 && std::memcmp(records, copy, static_cast<size_t>(same * recordSize)) != 0)
    {
        qsizetype k = 0;
        while (k < same &&
               std::memcmp(records + k * recordSize, copy + k * recordSize, static_cast<size_t>(recordSize)) == 0)
            ++k;
        same = k;
    }
    kept.bytes.truncate(same > 0 ? kept.ends[static_cast<size_t>(same - 1)] : 0);
    kept.ends.resize(static_cast<size_t>(same));
    if (same < count)
    {
        QBuffer buffer(&kept.bytes);
        buffer.open(QIODevice::WriteOnly | QIODevice::Append);
        QDataStream stream(&buffer);
        stream.setVersion(kept.version);
        stream.setByteOrder(kept.order);
        stream.setFloatingPointPrecision(kept.precision);
        for (qsizetype i = same; i < count; ++i)
        {
            save(stream, i);
            kept.ends.push_back(static_cast<qint32>(kept.bytes.size()));
        }
        state.streamed += count - same;
        if (stream.status() != QDataStream::Ok)
        {
            state.lists.remove(key);
            out.setStatus(QDataStream::WriteFailed);
            return;
        }
    }
    kept.copy.resize(count * recordSize);
    if (same < count)
        std::memcpy(kept.copy.data() + same * recordSize, records + same * recordSize,
                    static_cast<size_t>((count - same) * recordSize));
    out.writeRawData(kept.bytes.constData(), static_cast<int>(kept.bytes.size()));
}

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

// One list as the last save streamed it: the records' memory, and where
// their bytes stand in the file that save made (shared with the store's copy
// of that file, not held twice), each record's end counted from the list's start,
// with the stream settings they were made with.
struct Kept
{
    QByteArray copy;
    QByteArray file;
    qsizetype offset = 0;
    std::vector<qint32> ends;
    int version = 0;
    QDataStream::ByteOrder order = QDataStream::BigEndian;
    QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision;
    quint32 generation = 0;
};

struct State
{
    QHash<Key, Kept> lists;
    // Lists written into the file being made, which learn its bytes when it is done.
    QList<Key> pending;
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
    for (const KeptRecordBytesLocal::Key& key : state.pending)
        state.lists.remove(key);
    state.pending.clear();
    state.lists.removeIf([&state](const auto& entry) { return entry.value().generation != state.generation; });
}

void KeptRecordBytes::Clear()
{
    KeptRecordBytesLocal::Current().lists.clear();
    KeptRecordBytesLocal::Current().pending.clear();
}

void KeptRecordBytes::FileDone(const QByteArray& bytes)
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    for (const KeptRecordBytesLocal::Key& key : state.pending)
    {
        if (bytes.isEmpty())
            state.lists.remove(key);
        else if (auto it = state.lists.find(key); it != state.lists.end())
            it->file = bytes;
    }
    state.pending.clear();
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
    auto* buffer = qobject_cast<QBuffer*>(out.device());
    if (state.depth == 0 || !buffer)
    {
        for (qsizetype i = 0; i < count; ++i)
            save(out, i);
        return;
    }
    const KeptRecordBytesLocal::Key key{list, type};
    KeptRecordBytesLocal::Kept& kept = state.lists[key];
    kept.generation = state.generation;
    if (kept.file.isEmpty() || kept.version != out.version() || kept.order != out.byteOrder() ||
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
    const qint64 start = buffer->pos();
    if (same > 0)
        out.writeRawData(kept.file.constData() + kept.offset, kept.ends[static_cast<size_t>(same - 1)]);
    kept.ends.resize(static_cast<size_t>(same));
    for (qsizetype i = same; i < count; ++i)
    {
        save(out, i);
        kept.ends.push_back(static_cast<qint32>(buffer->pos() - start));
    }
    state.streamed += count - same;
    kept.offset = start;
    kept.file = QByteArray();
    state.pending.append(key);
    kept.copy.resize(count * recordSize);
    if (same < count)
        std::memcpy(kept.copy.data() + same * recordSize, records + same * recordSize,
                    static_cast<size_t>((count - same) * recordSize));
}

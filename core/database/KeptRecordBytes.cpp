#include "core/database/KeptRecordBytes.h"

#include "core/database/GameFileBuffer.h"

#include <QBuffer>
#include <QHash>
#include <algorithm>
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

// A kept list with its name; a dropped one waits for the end of the save to
// leave the table.
struct Entry
{
    Key key;
    Kept kept;
    bool dropped = false;
};

struct State
{
    // In the order the last save wrote them, so that a save finds each list
    // where the one before left it, without asking the index.
    std::vector<Entry> entries;
    QHash<Key, size_t> index;
    size_t cursor = 0;
    // Lists in the order the save being made writes them.
    std::vector<size_t> written;
    // Lists written into the file being made, which learn its bytes when it is done.
    std::vector<size_t> pending;
    int depth = 0;
    quint32 generation = 0;
    qint64 streamed = 0;
    // The blocks of the large files' last saves, newest last.
    QHash<QString, QList<QByteArray>> spare;

    // The place of the list in the table, made for a list new to it.
    size_t Find(const Key& key)
    {
        size_t at = cursor;
        if (at >= entries.size() || !(entries[at].key == key))
        {
            if (const auto it = index.constFind(key); it != index.constEnd())
                at = *it;
            else
            {
                at = entries.size();
                entries.push_back(Entry{key, Kept(), false});
                index.insert(key, at);
            }
        }
        cursor = at + 1;
        written.push_back(at);
        entries[at].dropped = false;
        return at;
    }

    void Drop(size_t at)
    {
        entries[at].kept = Kept();
        entries[at].dropped = true;
    }

    // The save is over: the lists it wrote stay, in the order it wrote them.
    void Keep()
    {
        std::vector<Entry> kept;
        kept.reserve(written.size());
        QHash<Key, size_t> keptIndex;
        keptIndex.reserve(static_cast<qsizetype>(written.size()));
        for (const size_t at : written)
        {
            Entry& entry = entries[at];
            if (entry.dropped || entry.kept.generation != generation || keptIndex.contains(entry.key))
                continue;
            keptIndex.insert(entry.key, kept.size());
            kept.push_back(std::move(entry));
        }
        entries = std::move(kept);
        index = std::move(keptIndex);
        written.clear();
        cursor = 0;
    }

    void Clear()
    {
        spare.clear();
        entries.clear();
        index.clear();
        written.clear();
        pending.clear();
        cursor = 0;
    }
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
    {
        ++state.generation;
        state.cursor = 0;
        state.written.clear();
    }
}

KeptRecordBytes::SaveScope::~SaveScope()
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    if (--state.depth > 0)
        return;
    for (const size_t at : state.pending)
        state.Drop(at);
    state.pending.clear();
    state.Keep();
}

void KeptRecordBytes::Clear()
{
    KeptRecordBytesLocal::Current().Clear();
}

void KeptRecordBytes::FileDone(const QByteArray& bytes)
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    for (const size_t at : state.pending)
    {
        if (bytes.isEmpty())
            state.Drop(at);
        else if (!state.entries[at].dropped)
            state.entries[at].kept.file = bytes;
    }
    state.pending.clear();
}

qsizetype KeptRecordBytes::KeptLists()
{
    const auto& entries = KeptRecordBytesLocal::Current().entries;
    return std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return !entry.dropped; });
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
    QIODevice* buffer = out.device();
    if (state.depth == 0 || !(dynamic_cast<GameFileBuffer*>(buffer) || qobject_cast<QBuffer*>(buffer)))
    {
        for (qsizetype i = 0; i < count; ++i)
            save(out, i);
        return;
    }
    const KeptRecordBytesLocal::Key key{list, type};
    const size_t at = state.Find(key);
    KeptRecordBytesLocal::Kept& kept = state.entries[at].kept;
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
    state.pending.push_back(at);
    kept.copy.resize(count * recordSize);
    if (same < count)
        std::memcpy(kept.copy.data() + same * recordSize, records + same * recordSize,
                    static_cast<size_t>((count - same) * recordSize));
}

namespace KeptRecordBytesLocal
{
// Files smaller than this are made in fresh memory: their page faults cost little.
constexpr qsizetype kSpareBlockLeast = 1 << 20;
constexpr qsizetype kSpareBlocks = 2;
} // namespace KeptRecordBytesLocal

QByteArray KeptRecordBytes::TakeSpareBlock(const QString& file)
{
    QList<QByteArray>& blocks = KeptRecordBytesLocal::Current().spare[file];
    for (qsizetype i = 0; i < blocks.size(); ++i)
        if (blocks[i].isDetached())
            return blocks.takeAt(i);
    return QByteArray();
}

void KeptRecordBytes::KeepSpareBlock(const QString& file, const QByteArray& bytes)
{
    using namespace KeptRecordBytesLocal;
    if (bytes.size() < kSpareBlockLeast)
        return;
    QList<QByteArray>& blocks = Current().spare[file];
    blocks.append(bytes);
    while (blocks.size() > kSpareBlocks)
        blocks.removeFirst();
}

#include "core/database/KeptRecordBytes.h"

#include "core/database/GameFileBuffer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

namespace KeptRecordBytesLocal
{
// The save's own buffer, or null for any other device. Every list of every
// record asks it, so the type is compared, not looked for up a hierarchy: no
// device derives from the buffer.
GameFileBuffer* AsFileBuffer(QIODevice* device)
{
    return device && typeid(*device) == typeid(GameFileBuffer) ? static_cast<GameFileBuffer*>(device) : nullptr;
}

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

// The fingerprint of a record's memory. A change to any one 8-byte word of a
// record always changes it (each step is a bijection of the running value);
// changes to several words leave it unchanged by chance once in 2^64.
quint64 Fingerprint(const char* record, qsizetype size)
{
    constexpr quint64 kMultiplier = 0xff51afd7ed558ccdULL;
    quint64 h = 0x9e3779b97f4a7c15ULL ^ static_cast<quint64>(size);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8)
    {
        quint64 word = 0;
        std::memcpy(&word, record + i, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
    }
    if (i < size)
    {
        quint64 word = 0;
        std::memcpy(&word, record + i, static_cast<size_t>(size - i));
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
    }
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The fingerprint of a whole run of records, word by word in four lanes that
// the processor works on side by side. As with the fingerprint of a record, a
// change to any one 8-byte word always changes it: each lane's step is a
// bijection of the lane, and so is each step that folds the lanes together.
// Fed up to a word, it can be finished there and fed on from the same place.
struct RunFingerprint
{
    static constexpr quint64 kMultiplier = 0xff51afd7ed558ccdULL;
    quint64 lanes[4] = {0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL,
                        0x2545f4914f6cdd1dULL};
    qint64 words = 0;

    static quint64 Word(const char* bytes, qint64 word)
    {
        quint64 value = 0;
        std::memcpy(&value, bytes + 8 * word, 8);
        return value;
    }
    static void Step(quint64& lane, quint64 word)
    {
        lane = (lane ^ word) * kMultiplier;
        lane ^= lane >> 32;
    }
    // The words of `bytes` up to `end` (a word count) that are not fed yet.
    void Feed(const char* bytes, qint64 end)
    {
        qint64 w = words;
        for (; w < end && (w & 3) != 0; ++w)
            Step(lanes[w & 3], Word(bytes, w));
        quint64 a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
        for (; w + 4 <= end; w += 4)
        {
            Step(a, Word(bytes, w));
            Step(b, Word(bytes, w + 1));
            Step(c, Word(bytes, w + 2));
            Step(d, Word(bytes, w + 3));
        }
        lanes[0] = a;
        lanes[1] = b;
        lanes[2] = c;
        lanes[3] = d;
        for (; w < end; ++w)
            Step(lanes[w & 3], Word(bytes, w));
        words = w;
    }
    // The fingerprint of the first `size` bytes; the whole words among them are fed.
    quint64 Finish(const char* bytes, qint64 size) const
    {
        quint64 l[4] = {lanes[0], lanes[1], lanes[2], lanes[3]};
        if (const qint64 tail = size - 8 * words; tail > 0)
        {
            quint64 word = 0;
            std::memcpy(&word, bytes + 8 * words, static_cast<size_t>(tail));
            Step(l[words & 3], word);
        }
        quint64 h = 0x9e3779b97f4a7c15ULL ^ static_cast<quint64>(size);
        for (const quint64 lane : l)
            Step(h, lane);
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }
};

// One list as the last save streamed it: the file it went into, where its
// bytes start there, with the stream settings they were made with. The
// leading records that the save found as the save before had left them are
// settled history (a career's past seasons, the games played before last
// week): they keep one fingerprint of their run and where it ends, nothing
// a record. Only the records the save streamed keep a fingerprint each and,
// when they streamed to lengths of their own, each one's end.
struct Kept
{
    // The records after the settled run: a fingerprint each and, when they
    // streamed to lengths of their own, each one's end, counted from the
    // list's start (none while every one of them streamed to `stride` bytes).
    // A list the saves keep finding as they left it, as most of a long
    // career's lists are, holds none of it: a retired player's seasons cost
    // the list's own few words, season after season.
    struct Streamed
    {
        std::vector<quint64> fingerprints;
        std::vector<qint32> ends;
    };
    std::unique_ptr<Streamed> streamed;
    // The fingerprint of all the records, in one run, and of the settled run.
    quint64 whole = 0;
    quint64 settledWhole = 0;
    qint64 offset = 0;
    qint32 settled = 0;
    qint32 settledEnd = 0;
    qint32 stride = 0;
    int file = -1;
    quint32 generation = 0;
    int version = 0;
    uint8_t order = QDataStream::BigEndian;
    uint8_t precision = QDataStream::DoublePrecision;
    bool ownEnds = false;

    qsizetype StreamedCount() const
    {
        return streamed ? static_cast<qsizetype>(streamed->fingerprints.size()) : 0;
    }
    qsizetype Count() const { return settled + StreamedCount(); }
    // The fingerprint of record i, one of those after the settled run.
    quint64 FingerprintOf(qsizetype i) const
    {
        return streamed->fingerprints[static_cast<size_t>(i - settled)];
    }
    // Where record i (below Count, and the last of the settled run or after
    // it) ends, counted from the list's start.
    qint64 End(qsizetype i) const
    {
        if (i < settled)
            return settledEnd;
        const qsizetype after = i - settled;
        return ownEnds ? streamed->ends[static_cast<size_t>(after)]
                       : settledEnd + static_cast<qint64>(after + 1) * stride;
    }
    bool SameSettings(const QDataStream& out) const
    {
        return version == out.version() && order == out.byteOrder() &&
               precision == out.floatingPointPrecision();
    }
    void TakeSettings(const QDataStream& out)
    {
        version = out.version();
        order = static_cast<uint8_t>(out.byteOrder());
        precision = static_cast<uint8_t>(out.floatingPointPrecision());
    }
    // The first `count` records were found unchanged: they become the settled
    // run, whose fingerprint is `run` and whose bytes end at `end`.
    void Settle(qsizetype count, quint64 run, qint64 end)
    {
        settled = static_cast<qint32>(count);
        settledWhole = run;
        settledEnd = static_cast<qint32>(end);
        if (streamed)
        {
            streamed->fingerprints.clear();
            streamed->ends.clear();
        }
        ownEnds = false;
        stride = 0;
    }
    // Room for `count` records streamed after the settled run.
    void Reserve(qsizetype count)
    {
        if (count <= 0)
            return;
        if (!streamed)
            streamed = std::make_unique<Streamed>();
        streamed->fingerprints.reserve(static_cast<size_t>(count));
    }
    // The room of a list that grew short is given back; a list that keeps
    // about as many records from save to save keeps its room, so that the
    // week's few new records are not moved into a block of their own at
    // every save. A list whose every record settled keeps no room at all.
    void GiveBackRoom()
    {
        if (!streamed)
            return;
        if (streamed->fingerprints.empty())
        {
            streamed.reset();
            return;
        }
        const auto wasteful = [](const auto& values)
        { return values.capacity() > values.size() + values.size() / 8 + kSpareRecords; };
        if (wasteful(streamed->fingerprints))
            streamed->fingerprints.shrink_to_fit();
        if (wasteful(streamed->ends))
            streamed->ends.shrink_to_fit();
    }
    static constexpr size_t kSpareRecords = 8;

    void Append(qint64 end, quint64 fingerprint)
    {
        if (!streamed)
            streamed = std::make_unique<Streamed>();
        std::vector<qint32>& ends = streamed->ends;
        const qsizetype after = static_cast<qsizetype>(streamed->fingerprints.size());
        if (!ownEnds)
        {
            if (after == 0)
                stride = static_cast<qint32>(end - settledEnd);
            else if (end != settledEnd + static_cast<qint64>(after + 1) * stride)
            {
                // A record of another length: from here on each end is kept.
                ownEnds = true;
                ends.reserve(static_cast<size_t>(after + 1));
                for (qsizetype i = 0; i < after; ++i)
                    ends.push_back(static_cast<qint32>(settledEnd + static_cast<qint64>(i + 1) * stride));
            }
        }
        if (ownEnds)
            ends.push_back(static_cast<qint32>(end));
        streamed->fingerprints.push_back(fingerprint);
    }
};

// A kept list with its name; a dropped one waits for the end of the save to
// leave the table.
struct Entry
{
    Key key;
    Kept kept;
    bool dropped = false;
    // The save that last found the list.
    quint32 found = 0;
};

// When a file was last written, as the file system keeps it. Read without
// the local time: a save's lanes ask this at once, and the time zone's
// conversion is process-wide state.
qint64 ModifiedStamp(const QString& path)
{
    std::error_code error;
    const auto stamp =
        std::filesystem::last_write_time(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return error ? std::numeric_limits<qint64>::min() : static_cast<qint64>(stamp.time_since_epoch().count());
}

// A file of the last save, as it stood when the save was committed, and its
// bytes while a save reads them.
struct Source
{
    QString name;
    // Its path in the folder of the last committed save.
    QString path;
    qint64 size = -1;
    qint64 modified = 0;
    std::unique_ptr<QFile> file;
    QByteArrayView bytes;
    bool opened = false;
    // The size the file will have once the save on its way puts it in place.
    qint64 coming = -1;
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
    // Lists written into the file being made, which learn its place when it is done.
    std::vector<size_t> pending;
    // Those of the file made last, while the save goes on.
    std::vector<size_t> lastDone;
    int depth = 0;
    bool committed = false;
    quint32 generation = 0;
    // Lists the save being made found more than once.
    qsizetype foundAgain = 0;
    qint64 streamed = 0;
    // The folder of the last committed save and its files; the file being made.
    QString folder;
    std::vector<Source> sources;
    int current = -1;
    // The last save's files are on their way to the disk, not yet in place.
    bool inFlight = false;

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
        if (entries[at].found == generation)
            ++foundAgain;
        entries[at].found = generation;
        entries[at].dropped = false;
        return at;
    }

    void Drop(size_t at)
    {
        entries[at].kept = Kept();
        entries[at].dropped = true;
    }

    // True when the save wrote every list of the table once and kept it,
    // mostly in the table's order: the table may stay as it is, its index
    // with it. A list new to the table stands at its end, where the index
    // finds it; once too many stand out of the order the saves write them
    // in, the table is laid out again.
    bool KeepsTheTable() const
    {
        if (foundAgain > 0 || written.size() != entries.size())
            return false;
        size_t jumps = 0;
        for (size_t i = 0; i < written.size(); ++i)
        {
            const Entry& entry = entries[written[i]];
            if (entry.dropped || entry.kept.generation != generation)
                return false;
            jumps += written[i] != (i == 0 ? 0 : written[i - 1] + 1);
        }
        return jumps <= entries.size() / 8 + 64;
    }

    // The save is over: the lists it wrote stay, in the order it wrote them,
    // each without the room a longer list of an earlier season took.
    void Keep()
    {
        if (KeepsTheTable())
        {
            for (Entry& entry : entries)
                entry.kept.GiveBackRoom();
            // The room the table took while lists came in is given back too:
            // a save that keeps the table would otherwise hold on to the
            // doubling of the last list that came, season after season.
            if (entries.capacity() > entries.size() + entries.size() / 8 + Kept::kSpareRecords)
                entries.shrink_to_fit();
            written.clear();
            cursor = 0;
            return;
        }
        std::vector<Entry> kept;
        kept.reserve(written.size());
        QHash<Key, size_t> keptIndex;
        keptIndex.reserve(static_cast<qsizetype>(written.size()));
        for (const size_t at : written)
        {
            Entry& entry = entries[at];
            if (entry.dropped || entry.kept.generation != generation || keptIndex.contains(entry.key))
                continue;
            entry.kept.GiveBackRoom();
            keptIndex.insert(entry.key, kept.size());
            kept.push_back(std::move(entry));
        }
        entries = std::move(kept);
        index = std::move(keptIndex);
        written.clear();
        cursor = 0;
    }

    int SourceIndex(const QString& name)
    {
        for (size_t i = 0; i < sources.size(); ++i)
            if (sources[i].name == name)
                return static_cast<int>(i);
        Source source;
        source.name = name;
        sources.push_back(std::move(source));
        return static_cast<int>(sources.size() - 1);
    }

    // The bytes of the last save's file, read from disk; empty when the file
    // is no longer the one that save left there.
    QByteArrayView Bytes(int file)
    {
        if (file < 0 || file >= static_cast<int>(sources.size()))
            return {};
        Source& source = sources[static_cast<size_t>(file)];
        if (!source.opened && !inFlight)
        {
            source.opened = true;
            const QString& path = source.path;
            const QFileInfo info(path);
            if (folder.isEmpty() || source.size <= 0 || !info.exists() || info.size() != source.size ||
                ModifiedStamp(path) != source.modified)
                return {};
            source.file = std::make_unique<QFile>(path);
            if (!source.file->open(QIODevice::ReadOnly))
                return {};
            if (const uchar* mapped = source.file->map(0, source.size))
                source.bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), source.size);
        }
        return source.bytes;
    }

    // The size of the last save's file: as it stands on the disk, or as the
    // save on its way will leave it; 0 when it is not the file the lists stand in.
    qint64 SourceSize(int file)
    {
        if (!inFlight)
            return Bytes(file).size();
        if (file < 0 || file >= static_cast<int>(sources.size()))
            return 0;
        return std::max<qint64>(0, sources[static_cast<size_t>(file)].coming);
    }

    const QString& SourcePath(int file) const { return sources[static_cast<size_t>(file)].path; }

    void Release()
    {
        for (Source& source : sources)
        {
            source.file.reset();
            source.bytes = QByteArrayView();
            source.opened = false;
        }
    }

    void Clear()
    {
        // A closed game keeps no room either.
        Release();
        std::vector<Entry>().swap(entries);
        index = QHash<Key, size_t>();
        std::vector<size_t>().swap(written);
        std::vector<size_t>().swap(pending);
        std::vector<size_t>().swap(lastDone);
        std::vector<Source>().swap(sources);
        folder.clear();
        current = -1;
        cursor = 0;
        inFlight = false;
    }
};

// While a run of records is streamed again only to be compared with the last
// save's bytes, the lists inside them are streamed whole: their places in the
// scratch bytes are no places in any file.
thread_local bool t_bProbing = false;

// The leading records among the first `count` that stream to the bytes
// `old` holds (`oldLength` of them), streamed with `out`'s settings into a
// scratch buffer; `length` learns where the last of them ends.
qsizetype SameStreamedRecords(const QDataStream& out, const char* old, qint64 oldLength, qsizetype count,
                              const std::function<void(QDataStream&, qsizetype)>& save, qint64& length)
{
    QByteArray scratch;
    QBuffer buffer(&scratch);
    buffer.open(QIODevice::WriteOnly);
    QDataStream probe(&buffer);
    probe.setVersion(out.version());
    probe.setByteOrder(out.byteOrder());
    probe.setFloatingPointPrecision(out.floatingPointPrecision());
    qsizetype same = 0;
    length = 0;
    const bool probing = std::exchange(t_bProbing, true);
    for (; same < count; ++same)
    {
        save(probe, same);
        const qint64 end = buffer.pos();
        if (probe.status() != QDataStream::Ok || end > oldLength ||
            std::memcmp(scratch.constData() + length, old + length, static_cast<size_t>(end - length)) != 0)
            break;
        length = end;
    }
    t_bProbing = probing;
    return same;
}

// A save may make files on several threads at once: the game's thread and
// those that stream the players. Each makes its files in a lane of its own,
// whose lists and source files no other thread touches meanwhile; a list
// keeps its bytes in the lane that streamed it last.
std::array<State, KeptRecordBytes::kLanes>& Lanes()
{
    static std::array<State, KeptRecordBytes::kLanes> lanes;
    return lanes;
}

thread_local int t_iLane = 0;

State& Current()
{
    return Lanes()[static_cast<size_t>(t_iLane)];
}
} // namespace KeptRecordBytesLocal

KeptRecordBytes::LaneScope::LaneScope(int lane) : m_iBefore(KeptRecordBytesLocal::t_iLane)
{
    KeptRecordBytesLocal::t_iLane = std::clamp(lane, 0, kLanes - 1);
}

KeptRecordBytes::LaneScope::~LaneScope()
{
    KeptRecordBytesLocal::t_iLane = m_iBefore;
}

KeptRecordBytes::SaveScope::SaveScope()
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        if (state.depth++ == 0)
        {
            ++state.generation;
            state.cursor = 0;
            state.committed = false;
            state.foundAgain = 0;
            state.written.clear();
        }
}

KeptRecordBytes::SaveScope::~SaveScope()
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
    {
        if (--state.depth > 0)
            continue;
        state.Release();
        for (const size_t at : state.pending)
            state.Drop(at);
        state.pending.clear();
        std::vector<size_t>().swap(state.lastDone);
        state.current = -1;
        if (!state.committed)
        {
            state.Clear();
            continue;
        }
        state.Keep();
    }
}

void KeptRecordBytes::SaveScope::Commit(const QString& folder)
{
    Handed();
    FilesInPlace(folder);
}

void KeptRecordBytes::SaveScope::Handed()
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
    {
        state.Release();
        state.committed = true;
        // Until the files are in place, no file is the one the lists stand in.
        state.folder.clear();
        state.inFlight = false;
        for (KeptRecordBytesLocal::Source& source : state.sources)
        {
            source.size = -1;
            source.coming = -1;
            source.path.clear();
        }
    }
}

void KeptRecordBytes::FilesInPlace(const QString& folder)
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
    {
        state.Release();
        state.folder = folder;
        state.inFlight = false;
        for (KeptRecordBytesLocal::Source& source : state.sources)
        {
            source.path = folder + QLatin1Char('/') + source.name;
            const QFileInfo info(source.path);
            source.size = info.exists() ? info.size() : -1;
            source.modified = KeptRecordBytesLocal::ModifiedStamp(source.path);
            source.coming = -1;
        }
    }
}

void KeptRecordBytes::FilesOnTheirWay(const QString& folder, const QHash<QString, qint64>& sizes)
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
    {
        state.Release();
        state.folder.clear();
        state.inFlight = true;
        for (KeptRecordBytesLocal::Source& source : state.sources)
        {
            source.path = folder + QLatin1Char('/') + source.name;
            source.size = -1;
            source.coming = sizes.value(source.name, -1);
        }
    }
}

void KeptRecordBytes::Clear()
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        state.Clear();
}

void KeptRecordBytes::ReleaseSources()
{
    for (KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        state.Release();
}

void KeptRecordBytes::FileBegins(const QString& name)
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    state.current = state.depth > 0 ? state.SourceIndex(name) : -1;
}

void KeptRecordBytes::FileDone(bool written)
{
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    for (const size_t at : state.pending)
    {
        if (!written)
            state.Drop(at);
        else if (!state.entries[at].dropped)
            state.entries[at].kept.file = state.current;
    }
    state.lastDone.swap(state.pending);
    state.pending.clear();
    state.current = -1;
}

void KeptRecordBytes::ShiftLastFile(int lane, qint64 by)
{
    KeptRecordBytesLocal::State& state =
        KeptRecordBytesLocal::Lanes()[static_cast<size_t>(std::clamp(lane, 0, kLanes - 1))];
    for (const size_t at : state.lastDone)
        if (!state.entries[at].dropped)
            state.entries[at].kept.offset += by;
    state.lastDone.clear();
}

qsizetype KeptRecordBytes::KeptLists()
{
    qsizetype lists = 0;
    for (const KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        lists += std::count_if(state.entries.begin(), state.entries.end(),
                               [](const auto& entry) { return !entry.dropped; });
    return lists;
}

qint64 KeptRecordBytes::KeptBytes()
{
    qint64 bytes = 0;
    for (const KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
    {
        bytes += static_cast<qint64>(state.entries.capacity() * sizeof(KeptRecordBytesLocal::Entry)) +
                 state.index.capacity() * qint64(sizeof(KeptRecordBytesLocal::Key) + sizeof(size_t));
        for (const KeptRecordBytesLocal::Entry& entry : state.entries)
            if (const auto& streamed = entry.kept.streamed)
                bytes += static_cast<qint64>(sizeof(*streamed) + 16 +
                                             streamed->fingerprints.capacity() * sizeof(quint64) +
                                             streamed->ends.capacity() * sizeof(qint32));
    }
    return bytes;
}

qsizetype KeptRecordBytes::KeptTableRoom()
{
    qsizetype room = 0;
    for (const KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        room += static_cast<qsizetype>(state.entries.capacity());
    return room;
}

qint64 KeptRecordBytes::StreamedRecords()
{
    qint64 streamed = 0;
    for (const KeptRecordBytesLocal::State& state : KeptRecordBytesLocal::Lanes())
        streamed += state.streamed;
    return streamed;
}

bool KeptRecordBytes::Keeps(const QDataStream& out)
{
    const KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    QIODevice* device = out.device();
    return !KeptRecordBytesLocal::t_bProbing && state.depth > 0 && state.current >= 0 &&
           (KeptRecordBytesLocal::AsFileBuffer(device) || qobject_cast<QBuffer*>(device));
}

void KeptRecordBytes::WriteRecords(QDataStream& out, const void* list, const void* type, const char* records,
                                   qsizetype count, qsizetype recordSize,
                                   const std::function<void(QDataStream&, qsizetype)>& save, bool anyRun)
{
    using KeptRecordBytesLocal::Fingerprint;
    KeptRecordBytesLocal::State& state = KeptRecordBytesLocal::Current();
    QIODevice* device = out.device();
    GameFileBuffer* fileBuffer = KeptRecordBytesLocal::AsFileBuffer(device);
    if (!Keeps(out))
    {
        for (qsizetype i = 0; i < count; ++i)
            save(out, i);
        return;
    }
    // An empty list has nothing to reuse: it keeps no entry, as most of the
    // players' game logs stand empty after the turn of the season.
    if (count == 0)
        return;
    const KeptRecordBytesLocal::Key key{list, type};
    const size_t at = state.Find(key);
    // The list's entry is worked on aside: a record streamed below may keep
    // lists of its own, which can move the table's entries.
    KeptRecordBytesLocal::Kept kept = std::move(state.entries[at].kept);
    kept.generation = state.generation;
    // The last save's bytes, when they are on the disk to be read.
    const QByteArrayView source = state.Bytes(kept.file);
    const qint64 sourceSize = state.SourceSize(kept.file);
    const qint64 keptEnd = kept.Count() == 0 ? 0 : kept.End(kept.Count() - 1);
    if (sourceSize <= 0 || kept.offset < 0 || kept.offset + keptEnd > sourceSize || !kept.SameSettings(out))
    {
        kept = KeptRecordBytesLocal::Kept();
        kept.generation = state.generation;
        kept.TakeSettings(out);
    }

    // The leading records whose memory still has its fingerprint keep their
    // bytes. Mostly all of them do, as one run over their memory shows; where
    // the run differs, the settled run is checked in one go and the records
    // after it one by one. A record of the settled run that changed, as a
    // corrected old line, is found by streaming the run again beside the
    // bytes the last save left: the records before it keep theirs.
    const qsizetype keptCount = kept.Count();
    const qsizetype most = std::min<qsizetype>(count, keptCount);
    qsizetype same = 0;
    qint64 length = 0;
    KeptRecordBytesLocal::RunFingerprint run;
    // A list that reuses any run keeps a fingerprint and an end for every
    // record, settling none: its runs are found one by one below.
    if (!anyRun && keptCount > 0 && count >= keptCount)
    {
        const qint64 bytes = static_cast<qint64>(keptCount) * recordSize;
        run.Feed(records, bytes / 8);
        if (run.Finish(records, bytes) == kept.whole)
            same = keptCount;
    }
    if (!anyRun && same == 0)
    {
        bool settledSame = kept.settled == 0;
        if (!settledSame && count >= kept.settled)
        {
            KeptRecordBytesLocal::RunFingerprint settled;
            const qint64 bytes = static_cast<qint64>(kept.settled) * recordSize;
            settled.Feed(records, bytes / 8);
            settledSame = settled.Finish(records, bytes) == kept.settledWhole;
        }
        // Bytes still on their way cannot be compared: the list is streamed anew.
        same = settledSame        ? kept.settled
               : source.isEmpty() ? 0
                                  : KeptRecordBytesLocal::SameStreamedRecords(
                                        out, source.data() + kept.offset, kept.settledEnd,
                                        std::min<qsizetype>(count, kept.settled), save, length);
        if (same == kept.settled)
            while (same < most &&
                   Fingerprint(records + same * recordSize, recordSize) == kept.FingerprintOf(same))
                ++same;
        run = KeptRecordBytesLocal::RunFingerprint();
        run.Feed(records, static_cast<qint64>(same) * recordSize / 8);
    }
    // Only a game file made in memory names a range of the last save's files;
    // any other stream is handed their bytes, which must be on the disk.
    const bool refer = fileBuffer && out.status() == QDataStream::Ok;
    if (same > 0 && !refer && source.isEmpty())
    {
        same = 0;
        length = 0;
        run = KeptRecordBytesLocal::RunFingerprint();
    }
    if (same > 0 && same >= kept.settled)
        length = kept.End(same - 1);
    const qint64 start = device->pos();
    // The bytes of the last save's list from `from` up to `to` (counted from
    // its start) come again here.
    const qint64 keptOffset = kept.offset;
    const QString& sourcePath = kept.file >= 0 ? state.SourcePath(kept.file) : QString();
    const auto copy = [&](qint64 from, qint64 to)
    {
        // A game file made in memory names the range; the save's writer
        // copies it from the last save's file on the disk.
        if (refer)
            fileBuffer->Refer(sourcePath, keptOffset + from, to - from);
        else
            out.writeRawData(source.data() + keptOffset + from, to - from);
    };
    if (same > 0)
        copy(0, length);
    // A list whose records change anywhere, as a schedule whose week's games
    // were played between its played and its coming ones, also keeps the
    // bytes of each later run of records that stand as the last save found
    // them, by the fingerprint and end each of them kept.
    KeptRecordBytesLocal::Kept last;
    if (anyRun && (refer || !source.isEmpty()) && kept.file >= 0)
    {
        last.streamed = std::move(kept.streamed);
        last.settled = kept.settled;
        last.settledEnd = kept.settledEnd;
        last.stride = kept.stride;
        last.ownEnds = kept.ownEnds;
    }
    const qsizetype lastCount = std::min<qsizetype>(last.Count(), count);
    kept.Settle(same, run.Finish(records, static_cast<qint64>(same) * recordSize), length);
    kept.Reserve(count - same);
    qsizetype reused = 0;
    for (qsizetype i = same; i < count;)
    {
        qsizetype unchanged = i;
        if (i >= last.settled)
            while (unchanged < lastCount &&
                   Fingerprint(records + unchanged * recordSize, recordSize) == last.FingerprintOf(unchanged))
                ++unchanged;
        if (unchanged > i)
        {
            const qint64 from = i == 0 ? 0 : last.End(i - 1);
            const qint64 placed = device->pos() - start;
            copy(from, last.End(unchanged - 1));
            for (qsizetype k = i; k < unchanged; ++k)
                kept.Append(placed + last.End(k) - from, last.FingerprintOf(k));
            reused += unchanged - i;
            i = unchanged;
            continue;
        }
        save(out, i);
        kept.Append(device->pos() - start, Fingerprint(records + i * recordSize, recordSize));
        ++i;
    }
    const qint64 bytes = static_cast<qint64>(count) * recordSize;
    run.Feed(records, bytes / 8);
    kept.whole = run.Finish(records, bytes);
    state.streamed += count - same - reused;
    kept.offset = start;
    kept.file = -1;
    state.entries[at].kept = std::move(kept);
    state.pending.push_back(at);
}

#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <type_traits>
#include <vector>

// A season's history is mostly plain records that never change once written:
// every player's game lines, the events of every played game, the season lines
// of past seasons. While a game is being saved, each such list keeps where its
// bytes stand in the file the save made and a fingerprint of each record's
// memory; at the next save a record whose memory still has its fingerprint is
// not streamed again, its bytes are copied from the last save's file on disk.
// A weekly save so streams the week's new records only, and its files hold
// exactly the bytes a full streaming would give. Nothing of the history is
// held twice in memory: a record the last save streamed costs eight bytes of
// fingerprint, and the settled history a few words a list.
namespace KeptRecordBytes
{
// Open while a game is saved: the lists written meanwhile are kept. When the
// outermost scope closes, lists the save did not write (records that left the
// world) are dropped; a save that was not committed keeps nothing, for its
// lists stand in files that never took the place of the last save's.
class SaveScope
{
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

    // The save's files are in place in `folder`: the next save copies the
    // kept bytes from there, as long as the files are those this save left.
    void Commit(const QString& folder);
    // The save's files are made and on their way to the disk: the lists are
    // kept, but nothing is copied from any file until FilesInPlace says where
    // they stand (or Clear, when they never got there).
    void Handed();
};

// The lanes a save makes its files in: lane 0 is the game's thread's, the
// others are for files made on threads of their own at the same time. A file
// is made in one lane only, and each lane on one thread at a time; what goes
// for a whole save (the scope, the places of the files) goes for every lane.
inline constexpr int kLanes = 10;
inline constexpr int kPlayersLane = 1; // the head of the players' file
inline constexpr int kPlayersTailLane = 2;
inline constexpr int kRetiredLane = 3;
inline constexpr int kStaffLane = 4;
inline constexpr int kTeamsLane = 5;
inline constexpr int kPlayersSecondLane = 6;
inline constexpr int kPlayersThirdLane = 7;
inline constexpr int kPlayersFourthLane = 8;
inline constexpr int kPlayersFifthLane = 9;
// The lanes of the players' file's parts, in the order of the file.
inline constexpr int kPlayersPartLanes[] = {kPlayersLane,       kPlayersSecondLane, kPlayersThirdLane,
                                            kPlayersFourthLane, kPlayersFifthLane,  kPlayersTailLane};

// While it is open, the calling thread makes its files in the lane `lane`.
class LaneScope
{
public:
    explicit LaneScope(int lane);
    ~LaneScope();
    LaneScope(const LaneScope&) = delete;
    LaneScope& operator=(const LaneScope&) = delete;

private:
    int m_iBefore = 0;
};

// The file the lane `lane` made last was made apart, as the tail of a file
// whose head was made in another lane: its lists stand `by` bytes further on
// in the whole file. Called once both are made, before the next file of the lane.
void ShiftLastFile(int lane, qint64 by);

// The files of the save handed over last are in place in `folder`.
void FilesInPlace(const QString& folder);
// The files of the save handed over last are on their way to `folder`, where
// each of them will have the size `sizes` names: a save made before they are
// there names the history it shares with them by its place in them, but
// reads nothing of them (a list whose kept bytes would have to be read is
// streamed whole).
void FilesOnTheirWay(const QString& folder, const QHash<QString, qint64>& sizes);

// Forgets every kept list (a game closed or loaded).
void Clear();
// The file `name` (its name in the game's folder) is being made now; the
// lists written into it until FileDone keep their bytes there. A file that
// failed (`written` false) drops them.
void FileBegins(const QString& name);
void FileDone(bool written);
// The last save's files are read no more during this save: they may be moved.
void ReleaseSources();
// The lists kept now and the records streamed again by the saves so far; for
// the tests and the benchmark.
qsizetype KeptLists();
qint64 StreamedRecords();
// The memory the kept lists take, in bytes.
qint64 KeptBytes();
// The lists the kept tables have room for, beside the KeptLists they hold.
qsizetype KeptTableRoom();

// Writes `count` records of `recordSize` bytes each, starting at `records`,
// into the stream of a game file being saved, reusing the kept bytes of the list `list` (of the record type
// `type`) where the records are unchanged; `save` streams record i. The
// bytes of the leading unchanged records are reused, and with `anyRun` those
// of every later run of unchanged records too.
void WriteRecords(QDataStream& out, const void* list, const void* type, const char* records, qsizetype count,
                  qsizetype recordSize, const std::function<void(QDataStream&, qsizetype)>& save,
                  bool anyRun = false);
// True while `out` is the stream of a game file being saved whose lists keep their bytes.
bool Keeps(const QDataStream& out);

template <class Record> struct TypeTag
{
    static constexpr char tag = 0;
};
} // namespace KeptRecordBytes

// Streams each record's own entry (its Save), without a count; a list of plain
// records reuses its kept bytes while a game is saved. `list` names the list:
// the address of the container that holds the records.
template <class Record>
void WriteKeptRecords(QDataStream& out, const void* list, const Record* records, qsizetype count)
{
    if constexpr (std::is_trivially_copyable_v<Record>)
        KeptRecordBytes::WriteRecords(
            out, list, &KeptRecordBytes::TypeTag<Record>::tag, reinterpret_cast<const char*>(records), count,
            sizeof(Record), [records](QDataStream& stream, qsizetype i) { records[i].Save(stream); });
    else
        for (qsizetype i = 0; i < count; ++i)
            records[i].Save(out);
}

// Streams each record's own entry (its Save), without a count, for records
// that hold texts or lists of their own: while a game is saved, a record
// whose StoredFingerprint() (a RecordFingerprint of every value its entry
// writes) stands as the last save found it keeps the bytes that save
// streamed for it, wherever it stands in the list.
template <class Record>
void WriteKeptEntries(QDataStream& out, const void* list, const Record* records, qsizetype count)
{
    if (!KeptRecordBytes::Keeps(out))
    {
        for (qsizetype i = 0; i < count; ++i)
            records[i].Save(out);
        return;
    }
    std::vector<quint64> prints(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        prints[static_cast<size_t>(i)] = records[i].StoredFingerprint();
    KeptRecordBytes::WriteRecords(
        out, list, &KeptRecordBytes::TypeTag<Record>::tag, reinterpret_cast<const char*>(prints.data()),
        count, sizeof(quint64), [records](QDataStream& stream, qsizetype i) { records[i].Save(stream); },
        true);
}

// A count, then each record's own entry as WriteKeptEntries streams it.
template <class Record> void WriteKeptEntryList(QDataStream& out, const QList<Record>& records)
{
    out << static_cast<int32_t>(records.size());
    WriteKeptEntries(out, &records, records.constData(), records.size());
}

#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <type_traits>

// A season's history is mostly plain records that never change once written:
// every player's game lines, the events of every played game, the season lines
// of past seasons. While a game is being saved, the stored bytes of each such
// list are kept with a copy of the records they were made from; at the next
// save a record whose memory equals its kept copy is not streamed again, its
// bytes are copied from the file the last save made. A weekly save so streams the week's new records only, and
// its files hold exactly the bytes a full streaming would give.
namespace KeptRecordBytes
{
// Open while a game is saved: the lists written meanwhile are kept. When the
// outermost scope closes, lists the save did not write (records that left the
// world) are dropped.
class SaveScope
{
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
};

// Forgets every kept list (a game closed or loaded), and the spare blocks.
void Clear();
// The large files of a weekly save are made in blocks of the saves before,
// which nothing holds any more: their memory is in use already, where a fresh
// block of that size costs the system a page fault every few kilobytes.
// The last two blocks of each large file are kept; a block that something else
// still holds (the last save's bytes) is not handed out.
QByteArray TakeSpareBlock(const QString& file);
void KeepSpareBlock(const QString& file, const QByteArray& bytes);
// The file being made is done: the lists written into it keep their bytes
// there. Empty bytes (the file failed) drop them.
void FileDone(const QByteArray& bytes);
// The lists kept now and the records streamed again by the saves so far; for
// the tests and the benchmark.
qsizetype KeptLists();
qint64 StreamedRecords();

// Writes `count` records of `recordSize` bytes each, starting at `records`,
// into a stream on a buffer (a file being made in memory), reusing the kept bytes of the list `list` (of the record type `type`) where
// the records are unchanged; `save` streams record i.
void WriteRecords(QDataStream& out, const void* list, const void* type, const char* records, qsizetype count,
                  qsizetype recordSize, const std::function<void(QDataStream&, qsizetype)>& save);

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
        KeptRecordBytes::WriteRecords(out, list, &KeptRecordBytes::TypeTag<Record>::tag,
                                      reinterpret_cast<const char*>(records), count, sizeof(Record),
                                      [records](QDataStream& stream, qsizetype i) { records[i].Save(stream); });
    else
        for (qsizetype i = 0; i < count; ++i)
            records[i].Save(out);
}

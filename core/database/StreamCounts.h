#pragma once

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

#include <QDataStream>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <type_traits>

// The most items a stored count may announce when the stream cannot say how
// many bytes are left (a pipe or a network socket, as a team file may arrive
// by). It is far above any list the game writes; above it the count is damage.
constexpr int32_t kMaxUnsizedCount = 1 << 22;

// Whether a stored count fits what the rest of the stream can hold (items of at
// least minItemBytes each). On a stream of unknown size the count is bounded by
// kMaxUnsizedCount instead. A negative count never fits.
bool CountFits(const QDataStream& in, qint64 count, qint64 minItemBytes);

// Room to set aside before reading count items: all of them when the stream is
// known to hold them, otherwise a modest start that grows only with items
// actually read, so a lying count on an unsized stream allocates nothing big.
qint64 ReserveFor(const QDataStream& in, qint64 count);

// Reads a stored item count and checks it with CountFits before anything is
// allocated. A count that does not fit marks the stream as corrupt and gives
// false, so the caller's status check refuses the entry.
bool ReadCount(QDataStream& in, qint64 minItemBytes, int32_t& count);
// The same from a record's reader, at the place it reached, with the count
// checked against the bytes left in the file's buffer.
bool ReadCount(RecordReader& in, qint64 minItemBytes, int32_t& count);

namespace StreamCountsDetail
{
// The count and the items one stream call each.
template <class T> bool ReadCountedValues(QDataStream& in, QList<T>& list)
{
    int32_t count = 0;
    if (!ReadCount(in, sizeof(T), count))
        return false;
    QList<T> read;
    read.reserve(ReserveFor(in, count));
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        T value{};
        in >> value;
        read.append(value);
    }
    if (!StreamOk(in))
        return false;
    list.swap(read);
    return true;
}
} // namespace StreamCountsDetail

// An int 32 count followed by that many items of T, from a record's reader at
// the place it reached. The list is replaced only when every item was read.
template <class T> bool ReadCountedList(RecordReader& in, QList<T>& list)
{
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if (!in.FromBytes())
        return StreamCountsDetail::ReadCountedValues(in.Stream(), list);
    int32_t count = 0;
    if (!ReadCount(in, sizeof(T), count))
        return false;
    if (count == 0)
    {
        list.clear();
        return true;
    }
    QList<T> read(count);
    // The count was checked against the bytes left: the values are taken whole.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        in.Values(read.data(), count);
    else
        for (T& value : read)
            in >> value;
    if (!in.Ok())
        return false;
    list.swap(read);
    return true;
}

// The same from the stream: lists of plain values come straight from the
// file's bytes where the stream reads a buffer.
template <class T> bool ReadCountedList(QDataStream& in, QList<T>& list)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    {
        RecordReader values(in);
        return ReadCountedList(values, list);
    }
    else
        return StreamCountsDetail::ReadCountedValues(in, list);
}

template <class T> void WriteCountedList(QDataStream& out, const QList<T>& list)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    {
        // Plain values go out in blocks, byte for byte as the stream writes them.
        RecordWriter block(out);
        block << static_cast<int32_t>(list.size());
        for (const T& value : list)
            block << value;
    }
    else
    {
        out << static_cast<int32_t>(list.size());
        for (const T& value : list)
            out << value;
    }
}

// A count followed by that many texts. A stored text takes at least its
// 4-byte length, which bounds the count.
void WriteTexts(QDataStream& out, const QStringList& texts);
bool ReadTexts(QDataStream& in, QStringList& texts);

// A count followed by each record's own entry (its Save and Load).
template <class Record> void WriteRecords(QDataStream& out, const QList<Record>& records)
{
    out << static_cast<int32_t>(records.size());
    for (const Record& r : records)
        r.Save(out);
}

// Reads records made as copies of `made`, each at least minBytes long in the
// stream; false as soon as one entry fails. The list is replaced only when
// every entry was read.
template <class Record>
bool ReadRecords(QDataStream& in, QList<Record>& records, qint64 minBytes, const Record& made = Record())
{
    int32_t count = 0;
    if (!ReadCount(in, minBytes, count))
        return false;
    QList<Record> read;
    read.reserve(ReserveFor(in, count));
    for (int32_t i = 0; i < count; ++i)
    {
        read.append(made);
        if (!read.last().Load(in))
            return false;
    }
    records.swap(read);
    return true;
}

void LogDroppedSlots(const QString& owner, const char* what, qsizetype stored, qsizetype slotCount);

// Stored values go into the slots a record was made with: value k into slot k.
// A writer never stores more; a damaged file that does loses the excess, with a
// log line that `owner` and `what` name.
template <class T>
bool ReadIntoSlots(QDataStream& in, QList<T>& fixed, const QString& owner, const char* what)
{
    QList<T> stored;
    bool read = false;
    if constexpr (std::is_same_v<T, QString>)
        read = ReadTexts(in, stored);
    else
        read = ReadCountedList(in, stored);
    if (!read)
        return false;
    if (stored.size() > fixed.size())
        LogDroppedSlots(owner, what, stored.size(), fixed.size());
    std::copy_n(stored.begin(), std::min(stored.size(), fixed.size()), fixed.begin());
    return true;
}

// A stored entry count cut to the entries its list really holds, with a log line.
uint16_t FitStoredCount(uint16_t count, qsizetype available, const QString& owner, const char* what);

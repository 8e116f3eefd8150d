#pragma once

#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordList.h"
#include "core/database/StreamCounts.h"

#include <memory>

// The framing every list file of a saved game shares: an int version, an int
// count, then the entries in list order.

template <class Record> bool SaveRecordList(QDataStream& out, int version, const RecordList<Record>& list)
{
    out << static_cast<int32_t>(version) << static_cast<int32_t>(list.size());
    for (const Record* record : list)
        if (!record->Save(out))
            return false;
    return StreamOk(out);
}

// Reads the head of a list file: a version this game knows (up to `newest`)
// and a count that the rest of the file can hold.
inline bool ReadRecordListHead(QDataStream& in, int newest, qint64 minEntryBytes, int& version,
                               int32_t& count, const char* file)
{
    int32_t stored = -1;
    in >> stored;
    if (!StreamOk(in) || stored < 0 || stored > newest)
    {
        LogLine(QStringLiteral("DATABASE - %1 has version %2, which this game cannot read ")
                    .arg(QLatin1String(file))
                    .arg(stored));
        return false;
    }
    version = stored;
    if (!ReadCount(in, minEntryBytes, count))
    {
        LogLine(QStringLiteral("DATABASE - %1 is damaged: its entry count does not fit ")
                    .arg(QLatin1String(file)));
        return false;
    }
    return true;
}

// Reads a whole list file aside and swaps it in only when every entry was
// read; load(record, version, index, count) reads one entry.
template <class Record, class LoadEntry>
bool LoadRecordList(QDataStream& in, int newest, qint64 minEntryBytes, const char* file,
                    RecordList<Record>& list, int& version, LoadEntry&& load)
{
    int fileVersion = 0;
    int32_t count = 0;
    if (!ReadRecordListHead(in, newest, minEntryBytes, fileVersion, count, file))
        return false;
    RecordList<Record> read;
    for (int32_t i = 0; i < count; ++i)
    {
        auto record = std::make_unique<Record>();
        if (!load(*record, fileVersion, i, count) || !StreamOk(in))
        {
            LogLine(QStringLiteral("DATABASE - %1 is damaged at entry %2; nothing was loaded ")
                        .arg(QLatin1String(file))
                        .arg(i));
            return false;
        }
        read.append(std::move(record));
    }
    list.swap(read);
    version = fileVersion;
    return true;
}

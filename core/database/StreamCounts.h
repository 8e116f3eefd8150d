#pragma once

#include "core/database/GameStream.h"

#include <QDataStream>
#include <QList>
#include <cstdint>

// Reads a stored item count and checks it against what the rest of the stream can
// hold (items of at least minItemBytes each) before anything is allocated. A
// negative or impossible count marks the stream as corrupt and gives false, so the
// caller's status check refuses the entry.
bool ReadCount(QDataStream& in, qint64 minItemBytes, int32_t& count);

// An int 32 count followed by that many items of T.
template <class T> bool ReadCountedList(QDataStream& in, QList<T>& list)
{
    int32_t count = 0;
    if (!ReadCount(in, sizeof(T), count))
        return false;
    list.clear();
    list.reserve(count);
    for (int32_t i = 0; i < count; ++i)
    {
        T value{};
        in >> value;
        list.append(value);
    }
    return StreamOk(in);
}

template <class T> void WriteCountedList(QDataStream& out, const QList<T>& list)
{
    out << static_cast<int32_t>(list.size());
    for (const T& value : list)
        out << value;
}

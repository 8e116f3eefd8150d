#pragma once

#include "core/database/GameStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

// Writes a record's entry into a byte array through its Save(stream).
template <class T> QByteArray SaveEntry(const T& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    record.Save(out);
    return bytes;
}

// Runs load(stream) over the bytes and gives its result.
template <class Load> bool LoadEntry(const QByteArray& bytes, Load&& load)
{
    QDataStream in(bytes);
    PrepareGameStream(in);
    return load(in);
}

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

// The bytes a writer puts into a prepared stream; the writer must succeed.
template <class Write> QByteArray WrittenBy(Write&& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    const bool written = write(out);
    return written ? bytes : QByteArray();
}

// A record file of one entry: the version, a count of one, the record's entry.
template <class T> QByteArray SaveListFile(int version, const T& record)
{
    return WrittenBy(
        [&](QDataStream& out)
        {
            out << qint32(version) << qint32(1);
            return record.Save(out);
        });
}

// Runs load(stream) over the bytes and gives its result.
template <class Load> bool LoadEntry(const QByteArray& bytes, Load&& load)
{
    QDataStream in(bytes);
    PrepareGameStream(in);
    return load(in);
}

// Reads the bytes into a new record and writes it again, `cycles` times; true
// when every cycle read the entry and gave back the same bytes, so fixed-size
// parts cannot grow from one save to the next. `loaded` holds the last record.
template <class T> bool ReloadsUnchanged(const QByteArray& bytes, int cycles, T& loaded)
{
    QByteArray current = bytes;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        T next;
        if (!LoadEntry(current, [&next](QDataStream& in) { return next.Load(in); }))
            return false;
        const QByteArray again = SaveEntry(next);
        if (again != current)
            return false;
        loaded = next;
        current = again;
    }
    return true;
}

// Reads a record file of one entry: its version into `version`, then the entry
// through load(stream, version). True only when the load succeeded and nothing
// of the file was left over.
template <class Load> bool LoadListFile(const QByteArray& bytes, int& version, Load&& load)
{
    return LoadEntry(bytes,
                     [&](QDataStream& in)
                     {
                         qint32 stored = -1, count = 0;
                         in >> stored >> count;
                         version = stored;
                         return in.status() == QDataStream::Ok && count == 1 && load(in, version) &&
                                in.atEnd();
                     });
}

// The bytes with a stream int 32 written over the four at the offset: a damaged
// count or index for a loader to refuse.
inline QByteArray WithInt32At(QByteArray bytes, qint64 at, qint32 value)
{
    QDataStream out(&bytes, QIODevice::ReadWrite);
    PrepareGameStream(out);
    out.device()->seek(at);
    out << value;
    return bytes;
}

// Reads an entry value by value, for tests that check the layout of a file.
class EntryReader
{
public:
    explicit EntryReader(const QByteArray& bytes) : m_In(bytes) { PrepareGameStream(m_In); }

    int Int32() { return Read<qint32>(); }
    int UInt16() { return Read<quint16>(); }
    bool Flag() { return Read<bool>(); }
    double Real() { return Read<double>(); }
    QString Text() { return Read<QString>(); }
    void Skip(int bytes) { m_In.skipRawData(bytes); }
    // Everything was read, and nothing is left.
    bool AtCleanEnd() const { return m_In.atEnd() && m_In.status() == QDataStream::Ok; }

private:
    template <class T> T Read()
    {
        T value{};
        m_In >> value;
        return value;
    }
    QDataStream m_In;
};

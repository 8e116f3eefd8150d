#include "core/database/GameFileBuffer.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace GameFileBufferLocal
{
constexpr qsizetype kLeastRoom = 64 * 1024;

// Maps in at once the pages the first `length` bytes at `data` will fill. A
// save makes its files on several threads, and the pages of their buffers,
// fresh from the system, came in one fault at a time, each taking the lock of
// the game's page tables that every other thread's faults waited on. A
// system that cannot do it leaves the pages to come in as they are written.
void MapInAhead(char* data, qsizetype length)
{
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
    constexpr int MADV_POPULATE_WRITE = 23;
#endif
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + static_cast<uintptr_t>(length)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)length;
#endif
}
} // namespace GameFileBufferLocal

qint64 GameFileBytes::Size() const
{
    qint64 size = OwnSize();
    for (const Reference& reference : references)
        size += reference.length;
    return size;
}

qint64 GameFileBytes::OwnSize() const
{
    qint64 size = own.size();
    for (const QByteArray& tail : ownTails)
        size += tail.size();
    return size;
}

void GameFileBytes::Append(GameFileBytes&& tail)
{
    const qint64 base = Size();
    ownTails.append(std::move(tail.own));
    ownTails.append(std::move(tail.ownTails));
    for (const Reference& reference : std::as_const(tail.references))
    {
        const QString& source = tail.sources.at(reference.source);
        int index = static_cast<int>(sources.indexOf(source));
        if (index < 0)
        {
            index = static_cast<int>(sources.size());
            sources << source;
        }
        references.append(Reference{base + reference.at, index, reference.offset, reference.length});
    }
    tail = GameFileBytes();
}

GameFileBuffer::GameFileBuffer(qsizetype expected)
{
    // A file of the season's history grows week by week: room beyond its last
    // size spares copying the whole file into a larger block halfway through.
    // Exactly that room: a plain resize rounds a large block up to the next
    // power of two, room a file that came in at its size then gave back by
    // copying itself into a block of its own.
    const qsizetype room = std::max(expected + expected / 4, GameFileBufferLocal::kLeastRoom);
    m_bytes.reserve(room);
    m_bytes.resize(room);
    m_pData = m_bytes.data();
    GameFileBufferLocal::MapInAhead(m_pData, expected);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool GameFileBuffer::seek(qint64 pos)
{
    // Behind a reference only the end is a place to write at.
    if (pos < 0 || pos > size() || (m_iReferenced > 0 && pos != size()))
        return false;
    return QIODevice::seek(pos - m_iReferenced);
}

void GameFileBuffer::Refer(const QString& source, qint64 offset, qint64 length)
{
    if (length <= 0)
        return;
    int index = static_cast<int>(m_Sources.indexOf(source));
    if (index < 0)
    {
        index = static_cast<int>(m_Sources.size());
        m_Sources << source;
    }
    // A range that goes on from the one before is the same stretch.
    if (!m_References.isEmpty())
    {
        GameFileBytes::Reference& last = m_References.last();
        if (last.at + last.length == size() && last.source == index && last.offset + last.length == offset)
        {
            last.length += length;
            m_iReferenced += length;
            return;
        }
    }
    m_References.append(GameFileBytes::Reference{size(), index, offset, length});
    m_iReferenced += length;
}

GameFileBytes GameFileBuffer::TakeFile()
{
    m_bytes.truncate(m_iUsed);
    // Room left over by a file that grew is given back: the caller may keep
    // the bytes a while, never the doubling of a file that outgrew its block.
    // The room set aside for a file that came in at about its expected size stays.
    const qsizetype allowed = m_iUsed / 4 + GameFileBufferLocal::kLeastRoom;
    if (m_bytes.capacity() - m_iUsed > allowed)
        m_bytes.squeeze();
    GameFileBytes file;
    file.own = std::move(m_bytes);
    file.references = std::move(m_References);
    file.sources = std::move(m_Sources);
    m_bytes = QByteArray();
    m_References.clear();
    m_Sources.clear();
    m_pData = nullptr;
    m_iUsed = 0;
    m_iReferenced = 0;
    return file;
}

QByteArray GameFileBuffer::TakeBytes()
{
    GameFileBytes file = TakeFile();
    if (file.references.isEmpty() && file.ownTails.isEmpty())
        return std::move(file.own);
    QByteArray bytes;
    bytes.reserve(file.Size());
    QList<QFile*> sources;
    for (const QString& path : file.sources)
        sources << new QFile(path);
    const bool whole = file.EachStretch(
        [&](qint64, const char* data, qint64 length, const GameFileBytes::Reference* reference)
        {
            if (!reference)
            {
                bytes.append(data, length);
                return true;
            }
            QFile* source = sources.value(reference->source);
            if (!source || (!source->isOpen() && !source->open(QIODevice::ReadOnly)) ||
                !source->seek(reference->offset))
                return false;
            const QByteArray stretch = source->read(length);
            bytes.append(stretch);
            return stretch.size() == length;
        });
    qDeleteAll(sources);
    return whole ? bytes : QByteArray();
}

qint64 GameFileBuffer::readData(char*, qint64)
{
    return -1;
}

qint64 GameFileBuffer::writeData(const char* data, qint64 size)
{
    const qint64 at = QIODevice::pos();
    const qint64 end = at + size;
    if (end > m_bytes.size())
    {
        m_bytes.resize(std::max<qint64>({end, 2 * m_bytes.size(), GameFileBufferLocal::kLeastRoom}));
        m_pData = m_bytes.data();
    }
    std::memcpy(m_pData + at, data, static_cast<size_t>(size));
    m_iUsed = std::max(m_iUsed, end);
    return size;
}

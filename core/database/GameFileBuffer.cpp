#include "core/database/GameFileBuffer.h"

#include <algorithm>
#include <cstring>

namespace GameFileBufferLocal
{
constexpr qsizetype kLeastRoom = 64 * 1024;
} // namespace GameFileBufferLocal

GameFileBuffer::GameFileBuffer(qsizetype expected)
{
    // A file of the season's history grows week by week: room beyond its last
    // size spares copying the whole file into a larger block halfway through.
    const qsizetype room = std::max(expected + expected / 4, GameFileBufferLocal::kLeastRoom);
    m_bytes.resize(room);
    m_pData = m_bytes.data();
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool GameFileBuffer::seek(qint64 pos)
{
    if (pos < 0 || pos > m_iUsed)
        return false;
    return QIODevice::seek(pos);
}

QByteArray GameFileBuffer::TakeBytes()
{
    m_bytes.truncate(m_iUsed);
    // Room left over by a file that grew is given back: the caller may keep
    // the bytes a while, never the doubling of a file that outgrew its block.
    const qsizetype allowed = m_iUsed / 8 + GameFileBufferLocal::kLeastRoom;
    if (m_bytes.capacity() - m_iUsed > allowed)
        m_bytes.squeeze();
    QByteArray bytes = std::move(m_bytes);
    m_bytes = QByteArray();
    m_pData = nullptr;
    m_iUsed = 0;
    return bytes;
}

qint64 GameFileBuffer::readData(char*, qint64)
{
    return -1;
}

qint64 GameFileBuffer::writeData(const char* data, qint64 size)
{
    const qint64 at = pos();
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

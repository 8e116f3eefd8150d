/*
 * Streams a game file to the disk through a one-megabyte block and compares it on the way with the
 * bytes of `last`. writeData fills the block and Flush empties it; m_iWritten counts what has left
 * for the disk and is also the place in `last` where the next comparison starts. Only a successful
 * Finish keeps the new file: a writer destroyed before that removes it, and so does Finish when
 * the bytes are the same.
 */
#include "core/database/GameFileWriter.h"

#include <algorithm>
#include <cstring>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace GameFileWriterLocal
{
// Large enough that the disk sees few writes, small enough that the save of
// the largest file takes no room worth speaking of.
constexpr qsizetype kBlock = 1 << 20;
} // namespace GameFileWriterLocal

GameFileWriter::GameFileWriter(const QString& path, QByteArrayView last) : m_File(path), m_Last(last)
{
    m_Block.resize(GameFileWriterLocal::kBlock);
    m_bOpened = m_File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    m_bFailed = !m_bOpened;
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

GameFileWriter::~GameFileWriter()
{
    Cancel();
}

void GameFileWriter::Cancel()
{
    if (!m_bOpened)
        return;
    m_bOpened = false;
    m_File.close();
    m_File.remove();
}

bool GameFileWriter::Flush()
{
    if (m_iUsed == 0 || m_bFailed)
        return !m_bFailed;
    // Once a piece differs, no later one is compared. The length test comes first, so memcmp never
    // reads past the end of `last`.
    if (m_bSame)
        m_bSame = m_iWritten + m_iUsed <= m_Last.size() &&
                  std::memcmp(m_Last.data() + m_iWritten, m_Block.constData(), static_cast<size_t>(m_iUsed)) == 0;
    if (m_File.write(m_Block.constData(), m_iUsed) != m_iUsed)
        m_bFailed = true;
    m_iWritten += m_iUsed;
    m_iUsed = 0;
    return !m_bFailed;
}

bool GameFileWriter::Finish(bool& unchanged)
{
    unchanged = false;
    if (!Flush() || !m_File.flush())
    {
        m_bFailed = true;
        Cancel();
        return false;
    }
    // Matching so far is not enough: 80 bytes equal to the start of a 100-byte `last` are a
    // different file and stay.
    if (m_bSame && m_iWritten == m_Last.size() && !m_Last.isNull())
    {
        unchanged = true;
        Cancel();
        return true;
    }
#ifdef Q_OS_LINUX
    // The disk starts on this file while the save makes the next ones.
    ::sync_file_range(m_File.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    m_File.close();
    if (m_File.error() != QFileDevice::NoError)
    {
        m_bFailed = true;
        Cancel();
        return false;
    }
    // From here Cancel, and with it the destructor, leaves the finished file alone.
    m_bOpened = false;
    return true;
}

qint64 GameFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 GameFileWriter::writeData(const char* data, qint64 size)
{
    if (m_bFailed)
        return -1;
    const qint64 total = size;
    // A file handed over whole goes to the disk from where it stands.
    if (m_iUsed == 0 && size >= m_Block.size())
    {
        if (m_bSame)
            m_bSame = m_iWritten + size <= m_Last.size() &&
                      std::memcmp(m_Last.data() + m_iWritten, data, static_cast<size_t>(size)) == 0;
        if (m_File.write(data, size) != size)
        {
            m_bFailed = true;
            return -1;
        }
        m_iWritten += size;
        return total;
    }
    // With 1,048,000 bytes in the block, a write of 1,000 puts in 576, flushes, and starts the
    // block again with the other 424.
    while (size > 0)
    {
        const qint64 room = m_Block.size() - m_iUsed;
        const qint64 taken = std::min(room, size);
        std::memcpy(m_Block.data() + m_iUsed, data, static_cast<size_t>(taken));
        m_iUsed += taken;
        data += taken;
        size -= taken;
        if (m_iUsed == m_Block.size() && !Flush())
            return -1;
    }
    return total;
}

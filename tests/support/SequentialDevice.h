#pragma once

#include "core/database/GameStream.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>

// Bytes served the way a pipe or a socket serves them: the reader cannot ask
// how many are left, so every count check must work without the size.
class SequentialDevice : public QIODevice
{
public:
    explicit SequentialDevice(QByteArray bytes) : m_Bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Bytes.size() - m_iRead + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_Bytes.size() - m_iRead);
        std::copy_n(m_Bytes.constData() + m_iRead, n, data);
        m_iRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Bytes;
    qint64 m_iRead = 0;
};

// Runs load(stream) over the bytes through a sequential device and gives its result.
template <class Load> bool LoadSequential(const QByteArray& bytes, Load&& load)
{
    SequentialDevice device(bytes);
    QDataStream in(&device);
    PrepareGameStream(in);
    return load(in);
}

#pragma once

#include <QByteArray>
#include <QIODevice>

// A game file made in memory before it goes to disk in one write. A save
// streams millions of small fields; each one here costs a copy into room set
// aside ahead, where a QBuffer resizes its array at every field. Write-only:
// the bytes are handed out whole by TakeBytes.
class GameFileBuffer : public QIODevice
{
public:
    // `expected` is the size the file is likely to have (its size at the last
    // save); room for it and some growth is set aside at once.
    explicit GameFileBuffer(qsizetype expected = 0);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_iUsed; }
    bool seek(qint64 pos) override;

    // The bytes written so far; the buffer is empty after.
    QByteArray TakeBytes();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_bytes;
    char* m_pData = nullptr;
    qint64 m_iUsed = 0;
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QFile>

// A game file streamed straight to disk: the fields a save writes gather in a
// block of memory that goes to the file whenever it is full, so a large file
// never stands whole in memory. The bytes are compared on the way with those
// of the file's last save (when given): a file that came out the same is not
// put in place, the last save's copy stays. The file is made in a staging
// folder of its own, which takes the save's place only once every file of it
// is on the disk: a finished file has its write-back started, and
// SyncGameFiles waits for all of them together. Write-only.
class GameFileWriter : public QIODevice
{
public:
    // `last` stays readable while the writer lives.
    explicit GameFileWriter(const QString& path, QByteArrayView last = QByteArrayView());
    ~GameFileWriter() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_iWritten + m_iUsed; }
    bool seek(qint64 pos) override { return pos == size() && QIODevice::seek(pos); }

    // Puts the file in place and starts its write-back to the disk. `unchanged`
    // is true when it equals the last save's file: nothing was put in place then.
    bool Finish(bool& unchanged);
    QString ErrorString() const { return m_File.errorString(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Flush();
    // Closes the file and takes it away: nothing of it stays on the disk.
    void Cancel();

    QFile m_File;
    QByteArrayView m_Last;
    QByteArray m_Block;
    qint64 m_iUsed = 0;
    qint64 m_iWritten = 0;
    bool m_bOpened = false; // the file is ours to take away again
    bool m_bSame = true;
    bool m_bFailed = false;
};

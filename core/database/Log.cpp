/*
 * Keeps two text logs, each a function-local static stream, along with a tally of failed-lookup
 * lines. LogLine and DebugLogLine first ask whether the calling thread keeps its game-thread work;
 * if so they hand themselves over through DoOnGameThread, otherwise they write at once. The tally
 * has its own mutex, while the streams have none.
 */
#include "core/database/Log.h"

#include "core/database/GameThreadWork.h"

#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <memory>

namespace
{
struct LogStream
{
    std::unique_ptr<QFile> file;
    QTextStream stream;

    bool Open(const QString& path)
    {
        Close();
        file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        {
            file.reset();
            return false;
        }
        stream.setDevice(file.get());
        stream.setEncoding(QStringConverter::Utf8);
        return true;
    }

    void Close()
    {
        // The stream lets go of its device before the file is destroyed, so it never holds a
        // dangling pointer.
        stream.flush();
        stream.setDevice(nullptr);
        file.reset();
    }

    void Write(const QString& text)
    {
        if (!file)
            return;
        // Qt::endl flushes as well as ending the line, which puts each line in the file at once.
        stream << text << Qt::endl;
    }
};

LogStream& Log()
{
    static LogStream s;
    return s;
}

LogStream& Trace()
{
    static LogStream s;
    return s;
}

struct LookupFailures
{
    QMutex mutex;
    qint64 count = 0;
    QStringList latest;

    void Note(const QString& text)
    {
        if (!IsLookupFailureLine(text))
            return;
        const QMutexLocker lock(&mutex);
        // The count keeps growing after the oldest text is dropped, so it can exceed the size of
        // the list.
        ++count;
        latest.append(text);
        if (latest.size() > kKeptLookupFailures)
            latest.removeFirst();
    }
};

LookupFailures& Failures()
{
    static LookupFailures s;
    return s;
}
} // namespace

bool IsLookupFailureLine(const QString& text)
{
    return text.contains(QLatin1String("not found")) || text.contains(QLatin1String("-> NULL"));
}

qint64 LookupFailureCount()
{
    LookupFailures& f = Failures();
    const QMutexLocker lock(&f.mutex);
    return f.count;
}

QStringList LookupFailuresSince(qint64 since)
{
    LookupFailures& f = Failures();
    const QMutexLocker lock(&f.mutex);
    // With a count of 10 and `since` 7, the last 3 texts are returned. A `since` beyond the count
    // gives none, and one too far back gives only what is still kept.
    const qint64 missing = std::clamp<qint64>(f.count - since, 0, f.latest.size());
    return f.latest.mid(f.latest.size() - static_cast<qsizetype>(missing));
}

void LogLine(const QString& text)
{
    // The lambda captures the text by value, since the caller's reference may be gone when it
    // runs.
    if (KeepsGameThreadWork())
        DoOnGameThread([text] { LogLine(text); });
    else
    {
        Failures().Note(text);
        Log().Write(text);
    }
}

void DebugLogLine(const QString& text)
{
    if (KeepsGameThreadWork())
        DoOnGameThread([text] { DebugLogLine(text); });
    else
        Trace().Write(text);
}

bool OpenLogFile(const QString& path)
{
    return Log().Open(path);
}

bool OpenTraceLogFile(const QString& path)
{
    return Trace().Open(path);
}

void CloseLogFiles()
{
    Log().Close();
    Trace().Close();
}

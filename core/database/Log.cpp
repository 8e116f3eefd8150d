#include "core/database/Log.h"

#include "core/database/GameThreadWork.h"

#include <QFile>
#include <QTextStream>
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
        stream.flush();
        stream.setDevice(nullptr);
        file.reset();
    }

    void Write(const QString& text)
    {
        if (!file)
            return;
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
} // namespace

void LogLine(const QString& text)
{
    if (KeepsGameThreadWork())
        DoOnGameThread([text] { LogLine(text); });
    else
        Log().Write(text);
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

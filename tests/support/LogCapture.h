#pragma once

#include "core/database/Log.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Sends the game's log to a temporary file for the life of the object, so a
// test can read the lines a rule wrote.
class LogCapture
{
public:
    LogCapture() { OpenLogFile(m_Dir.filePath(QStringLiteral("crash_report.txt"))); }
    ~LogCapture() { CloseLogFiles(); }

    QStringList Lines() const
    {
        QFile file(m_Dir.filePath(QStringLiteral("crash_report.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_Dir;
};

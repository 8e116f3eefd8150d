#pragma once

#include <QString>

// The game's two plain text logs. The log ("crash_report.txt") receives one line
// for every failed lookup or impossible case and the steps of start-up; it is
// emptied at every start. The trace log ("debug.txt") exists in debug mode only.
// Each line is flushed at once so the log is complete even after a crash. A
// line logged while one of the day's games is played off the game thread
// waits for the game thread (GameThreadWork.h), so the log reads the same
// however many games were played at once.
void LogLine(const QString& text);
void DebugLogLine(const QString& text);

// Binds a log to a file, emptying it. False when the file cannot be created; the
// log then writes nowhere.
bool OpenLogFile(const QString& path);
bool OpenTraceLogFile(const QString& path);
void CloseLogFiles();

// Lines of the failed-lookup kind: they name what was "not found", or a
// lookup that gave "-> NULL".
bool IsLookupFailureLine(const QString& text);
// The count of such lines logged since the program started (whether or not a
// log file is open), and the latest of them (at most kKeptLookupFailures) of
// those after the count `since`, oldest first: the world's audit tells by them
// what a day logged.
constexpr int kKeptLookupFailures = 1024;
qint64 LookupFailureCount();
QStringList LookupFailuresSince(qint64 since);

// Logs "<function> - <what> -> NULL " when the record is missing and hands the
// pointer back, so a caller can test and log a failed lookup in one step.
template <class T> T* LogIfNull(T* record, const char* function, const char* what)
{
    if (!record)
        LogLine(QStringLiteral("%1 - %2 -> NULL ").arg(QLatin1String(function), QLatin1String(what)));
    return record;
}

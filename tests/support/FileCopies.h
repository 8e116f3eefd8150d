#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Copies the named files (all files when none are named) of one folder into
// another, made when missing; true when there was something to copy and every
// copy succeeded.
inline bool CopyFiles(const QString& from, const QString& to, const QStringList& names = {})
{
    QDir().mkpath(to);
    const QDir source(from);
    const QStringList files = names.isEmpty() ? source.entryList(QDir::Files) : names;
    bool ok = !files.isEmpty();
    for (const QString& name : files)
        ok = QFile::copy(source.filePath(name), QDir(to).filePath(name)) && ok;
    return ok;
}

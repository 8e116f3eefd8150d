#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// Copies a folder with everything below it into another, made when missing;
// true when every copy succeeded.
inline bool CopyTree(const QString& relative, const QString& to)
{
    const QString from = QFileInfo(relative).absoluteFilePath();
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

/*
 * Copies, flushes and stages whole folder trees, built on one walk: TreeFiles lists the files, and
 * CopyTree and SyncTree work through that list, handling the folders in a separate pass.
 * MakeFolderWhole ties the flushing to a swap: the staging folder is begun, filled by the caller,
 * flushed through SyncTree and only then given the target's name. Work stops at the first failure,
 * and no state is kept here between calls.
 */
#include "core/database/GameFolderCopy.h"

#include "core/database/FolderSwap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

const QStringList& GameFolderCopy::PictureFolders()
{
    static const QStringList folders = {QStringLiteral("logo_teams"), QStringLiteral("logo_leagues"),
                                        QStringLiteral("player_pics"), QStringLiteral("personnel_pics")};
    return folders;
}

QStringList GameFolderCopy::TreeFiles(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    const QDir::Filters filter = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // Name order at every level: a copy reports its steps the same way each time.
    std::function<void(const QString&)> walk = [&](const QString& relative)
    {
        const QDir here(relative.isEmpty() ? folder : root.filePath(relative));
        const QString prefix = relative.isEmpty() ? QString() : relative + QLatin1Char('/');
        for (const QString& name : here.entryList(QDir::Files | filter, QDir::Name))
            files << prefix + name;
        for (const QString& name : here.entryList(QDir::Dirs | filter, QDir::Name))
            walk(prefix + name);
    };
    // An empty path must not reach the walk: a QDir made from one stands for the current
    // directory, whose files would then be listed.
    if (QFileInfo(folder).isDir())
        walk(QString());
    return files;
}

bool GameFolderCopy::CopyTree(const QString& from, const QString& to, QString* failed, const Step& step)
{
    const auto fail = [failed](const QString& what)
    {
        if (failed)
            *failed = what;
        return false;
    };
    if (!QFileInfo(from).isDir())
        return true;
    // The empty name stands for the root `to` itself, which has no relative path.
    if (!QDir().mkpath(to))
        return fail(QString());
    // Empty folders are part of the tree as well.
    const QDir source(from);
    QDirIterator folders(from, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
    {
        const QString relative = source.relativeFilePath(folders.next());
        if (!QDir().mkpath(to + QLatin1Char('/') + relative))
            return fail(relative);
    }
    const QStringList files = TreeFiles(from);
    for (int i = 0; i < files.size(); ++i)
    {
        const QString& relative = files.at(i);
        // The index serves as the done count, ahead of the copy: three files give 0, 1 and 2 of 3,
        // so no call reports 3 of 3.
        if (step)
            step(relative, i, static_cast<int>(files.size()));
        const QString target = to + QLatin1Char('/') + relative;
        // QFile::copy refuses to overwrite, so an old file has to go first. If the copy then
        // fails, the old file is already gone.
        if (QFileInfo::exists(target) && !QFile::remove(target))
            return fail(relative);
        if (!QFile::copy(from + QLatin1Char('/') + relative, target))
            return fail(relative);
    }
    return true;
}

bool GameFolderCopy::MakePictureFolders(const QString& game, QString* failed)
{
    const QString graphics = game + QStringLiteral("/graphics");
    // With an empty game path the folder would be "/graphics" at the root of the file system, so
    // it is refused before mkpath runs.
    if (game.isEmpty() || !QDir().mkpath(graphics))
    {
        if (failed)
            *failed = QStringLiteral("graphics");
        return false;
    }
    for (const QString& sub : PictureFolders())
        if (!QDir().mkpath(graphics + QLatin1Char('/') + sub))
        {
            if (failed)
                *failed = sub;
            return false;
        }
    return true;
}

bool GameFolderCopy::SyncTree(const QString& folder, QString* failed)
{
    const auto fail = [failed](const QString& what)
    {
        if (failed)
            *failed = what;
        return false;
    };
    for (const QString& relative : TreeFiles(folder))
        if (!FolderSwap::SyncFile(folder + QLatin1Char('/') + relative))
            return fail(relative);
    // The folders after their files, the deepest first, the root last.
    QStringList folders;
    const QDir root(folder);
    QDirIterator walk(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        folders.append(root.relativeFilePath(walk.next()));
    // Depth is the number of slashes: "graphics/logo_teams" has one and goes before "graphics",
    // which has none.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b)
              { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    for (const QString& relative : folders)
        if (!FolderSwap::SyncFolder(folder + QLatin1Char('/') + relative))
            return fail(relative);
    return FolderSwap::SyncFolder(folder) || fail(QString());
}

bool GameFolderCopy::MakeFolderWhole(const QString& target, const Fill& fill, QString* failed)
{
    const auto fail = [&](const QString& what)
    {
        // A null text means that `fill` has already had its chance to name the reason in `failed`,
        // which must not be overwritten.
        if (failed && !what.isNull())
            *failed = what;
        FolderSwap::Discard(target);
        return false;
    };
    if (!FolderSwap::BeginStaging(target))
        return fail(FolderSwap::StagingPath(target));
    const QString staging = FolderSwap::StagingPath(target);
    if (fill && !fill(staging, failed))
        return fail(QString());
    QString unsynced;
    // The flush comes before the rename: a power cut could otherwise leave the target's name on
    // files whose bytes never reached the disk.
    if (!SyncTree(staging, &unsynced))
        return fail(staging + QLatin1Char('/') + unsynced);
    FolderSwap::Reached(FolderSwap::Step::FilesSynced);
    QString error;
    if (!FolderSwap::Commit(target, &error))
        return fail(error);
    return true;
}

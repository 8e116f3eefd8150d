/*
 * Replaces a whole folder in steps, so that an interrupted save can be finished or undone later.
 * WriteFolder puts the changed files into a ".saving" folder beside the live one, links the
 * remaining entries there and hands over to Commit, which renames it to ".ready", moves the live
 * folder to ".previous" and puts the ready one in its place. The names on the disk are the only
 * record of how far a swap came, and Recover and WholeCopy decide by them, so the order of syncs
 * and renames must stay. ReplaceFile and WriteFileWhole replace single files.
 */
#include "core/database/FolderSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <mutex>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace FolderSwapLocal
{
const QString kStaging = QStringLiteral(".saving");
const QString kReady = QStringLiteral(".ready");
const QString kPrevious = QStringLiteral(".previous");

// The one hook of the process, with the lock that guards setting and copying it.
struct Hook
{
    std::mutex lock;
    FolderSwap::StepHook hook;
};

Hook& TheHook()
{
    static Hook hook;
    return hook;
}

QString ParentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

bool Exists(const QString& path)
{
    return QFileInfo::exists(path);
}

// A rename of a folder's entry, on the disk before anything after it.
bool RenameSynced(const QString& from, const QString& to)
{
    // False means that nothing was moved. Callers rely on this when they roll back, so the answer
    // speaks of the rename alone and not of the sync after it.
    if (!QDir().rename(from, to))
        return false;
    FolderSwap::SyncFolder(ParentOf(to));
    return true;
}

// Removes a folder entry by entry, the deepest first, telling the hook of
// each one at the top; true when nothing of it is left.
bool RemoveTree(const QString& path, bool tell)
{
    const QFileInfo info(path);
    // For a link whose target is gone, exists() is false; the second test still finds the link
    // itself, so that it gets removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder is removed as a link. Walking into it would delete files that lie outside
    // this tree.
    if (!info.isDir() || info.isSymLink())
        return QFile::remove(path);
    const QStringList entries =
        QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    int index = 0;
    for (const QString& entry : entries)
    {
        RemoveTree(path + QLatin1Char('/') + entry, false);
        if (tell)
            FolderSwap::Reached(FolderSwap::Step::PreviousRemoving, index++);
    }
    // The results of the single removals need no check: rmdir refuses a folder that still holds
    // something, so one entry left behind makes the answer false.
    return QDir().rmdir(path);
}

// A hard link of the file `from` at `to`, or a copy on the disk where the
// disk has no links.
bool LinkOrCopy(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    // Both names then share one file, so writing into the staged file in place would change the
    // live save as well. Staged files must therefore be written before the entries are carried
    // over.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
#endif
    // A copy is new data and has to be synced; a link adds only a name, which the sync of its
    // folder covers.
    return QFile::copy(from, to) && FolderSwap::SyncFile(to);
}

// Every entry of `from` that `to` lacks, linked there; the folders made and
// walked. `index` counts the entries for the hook.
bool CarryEntries(const QString& from, const QString& to, int& index)
{
    const QStringList entries =
        QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
    {
        const QString source = from + QLatin1Char('/') + entry;
        const QString target = to + QLatin1Char('/') + entry;
        const QFileInfo info(source);
        if (info.isDir() && !info.isSymLink())
        {
            // The folder may already be there because a new file was written into it; the walk
            // then adds just what is missing.
            if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
                return false;
            if (!CarryEntries(source, target, index) || !FolderSwap::SyncFolder(target))
                return false;
            continue;
        }
        // What the new save wrote wins over the old entry of the same name.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (!LinkOrCopy(source, target))
            return false;
        FolderSwap::Reached(FolderSwap::Step::EntryCarried, index++);
    }
    return true;
}
} // namespace FolderSwapLocal

const char* FolderSwap::StepName(Step step)
{
    switch (step)
    {
    case Step::StagingCleared:
        return "staging cleared";
    case Step::FileWritten:
        return "file written";
    case Step::FilesSynced:
        return "files synced";
    case Step::EntryCarried:
        return "entry carried over";
    case Step::StagingSynced:
        return "staging synced";
    case Step::Ready:
        return "ready";
    case Step::OldAside:
        return "old aside";
    case Step::NewInPlace:
        return "new in place";
    case Step::PreviousRemoving:
        return "previous removing";
    case Step::Done:
        return "done";
    }
    return "?";
}

// The suffix is added to the path itself, so "saves/League" gives "saves/League.saving", a
// neighbour that a plain rename can move into place. The path must come without a slash at its
// end, or the side folder would land inside the live one.
QString FolderSwap::StagingPath(const QString& folder)
{
    return folder + FolderSwapLocal::kStaging;
}

QString FolderSwap::ReadyPath(const QString& folder)
{
    return folder + FolderSwapLocal::kReady;
}

QString FolderSwap::PreviousPath(const QString& folder)
{
    return folder + FolderSwapLocal::kPrevious;
}

bool FolderSwap::IsSideName(const QString& name, QString* live)
{
    using namespace FolderSwapLocal;
    // The name must be longer than the suffix: "League.ready" belongs to "League", while a folder
    // called just ".ready" would have an empty live name and is no side folder.
    for (const QString& suffix : {kStaging, kReady, kPrevious})
        if (name.size() > suffix.size() && name.endsWith(suffix))
        {
            if (live)
                *live = name.chopped(suffix.size());
            return true;
        }
    return false;
}

// Works out from the existing names where a swap stopped. Ready beside live means the old folder
// had not stepped aside yet; ready without live means it had. In both cases the swap is finished,
// and the previous folder is removed further down. The result names the most important action, so
// clearing leftovers does not hide a finished swap.
FolderSwap::Recovery FolderSwap::Recover(const QString& folder)
{
    using namespace FolderSwapLocal;
    if (folder.isEmpty())
        return Recovery::Nothing;
    const QString staging = StagingPath(folder);
    const QString ready = ReadyPath(folder);
    const QString previous = PreviousPath(folder);
    Recovery recovery = Recovery::Nothing;
    // A ready folder was whole on the disk before the live one stepped aside:
    // it is the newest save.
    if (QFileInfo(ready).isDir())
    {
        if (Exists(folder))
        {
            // An older previous folder has to go first, because a folder cannot be renamed onto
            // one that holds files.
            RemoveTree(previous, false);
            if (!RenameSynced(folder, previous))
                return Recovery::Nothing;
        }
        if (!RenameSynced(ready, folder))
        {
            // Puts the old save back under the live name. The ready folder stays, so a later call
            // can try again.
            RenameSynced(previous, folder);
            return Recovery::Nothing;
        }
        recovery = Recovery::SwapFinished;
    }
    else if (!Exists(folder) && QFileInfo(previous).isDir())
    {
        // Neither live nor ready is there, so the folder that stepped aside is the save to return
        // to.
        if (RenameSynced(previous, folder))
            recovery = Recovery::PreviousBack;
    }
    // A folder still under the staging name was never declared whole, so it is dropped and not
    // completed.
    if (Exists(staging))
    {
        RemoveTree(staging, false);
        if (recovery == Recovery::Nothing)
            recovery = Recovery::StagingCleared;
    }
    // Beside the live folder a previous one is an old save whose removal stopped.
    if (Exists(folder) && Exists(previous))
    {
        RemoveTree(previous, false);
        if (recovery == Recovery::Nothing)
            recovery = Recovery::PreviousRemoved;
    }
    return recovery;
}

void FolderSwap::RecoverAll(const QString& parent)
{
    if (parent.isEmpty())
        return;
    const QDir dir(parent);
    QStringList done;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    {
        QString live;
        if (!IsSideName(name, &live) || done.contains(live))
            continue;
        // One live folder can have several side folders; a single Recover deals with all three
        // names, so later hits are skipped.
        done << live;
        Recover(dir.filePath(live));
    }
}

// Finds the folder to read without changing anything on the disk. The order matches Recover: ready
// is newer than live, and previous counts only when both are missing.
QString FolderSwap::WholeCopy(const QString& folder)
{
    using namespace FolderSwapLocal;
    if (QFileInfo(ReadyPath(folder)).isDir())
        return ReadyPath(folder);
    if (QFileInfo(folder).isDir())
        return folder;
    if (QFileInfo(PreviousPath(folder)).isDir())
        return PreviousPath(folder);
    return QString();
}

bool FolderSwap::BeginStaging(const QString& folder)
{
    // Finishing an earlier swap first makes the live folder the newest save before WriteFolder
    // compares with it and carries entries over from it.
    Recover(folder);
    const QString staging = StagingPath(folder);
    // Recover can return early after a failed rename and leave old staging behind, whose files
    // would otherwise mix with the new ones.
    FolderSwapLocal::RemoveTree(staging, false);
    if (!QDir().mkpath(staging))
        return false;
    Reached(Step::StagingCleared);
    return true;
}

bool FolderSwap::CarryOver(const QString& folder)
{
    // A first save has no live folder, so there is nothing to carry and that is no failure.
    if (!QFileInfo(folder).isDir())
        return true;
    int index = 0;
    return FolderSwapLocal::CarryEntries(folder, StagingPath(folder), index);
}

// Expects a filled staging folder. After a stop, the names show the stage: ready and live before
// the old folder moves, ready and previous between the two renames, live and previous once the new
// one is in place.
bool FolderSwap::Commit(const QString& folder, QString* error)
{
    using namespace FolderSwapLocal;
    const QString staging = StagingPath(folder);
    const QString ready = ReadyPath(folder);
    const QString previous = PreviousPath(folder);
    const auto fail = [&](const QString& what)
    {
        if (error)
            *error = what;
        // The ready name says "whole": it goes first, in one step.
        if (Exists(ready))
            QDir().rename(ready, staging);
        RemoveTree(staging, false);
        return false;
    };
    // The entries must be on the disk before the rename, since the ready name makes Recover
    // install the folder without looking inside.
    if (!SyncFolder(staging))
        return fail(staging);
    Reached(Step::StagingSynced);
    RemoveTree(ready, false);
    if (!RenameSynced(staging, ready))
        return fail(ready);
    Reached(Step::Ready);
    // Remembered now, because by the time of a rollback the live name is free either way.
    const bool hadLive = Exists(folder);
    if (hadLive)
    {
        RemoveTree(previous, false);
        if (!RenameSynced(folder, previous))
            return fail(previous);
        Reached(Step::OldAside);
    }
    if (!RenameSynced(ready, folder))
    {
        // The old save returns to its name before fail takes the ready folder down.
        if (hadLive)
            RenameSynced(previous, folder);
        return fail(folder);
    }
    Reached(Step::NewInPlace);
    // The new save already stands, so a removal that fails does not fail the commit; the next
    // Recover clears the rest.
    RemoveTree(previous, true);
    Reached(Step::Done);
    return true;
}

bool FolderSwap::WriteSyncedFile(const QString& path, const QByteArray& bytes)
{
    // Names may contain subfolders, so the folder of the file is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush())
        return false;
#ifdef Q_OS_UNIX
    // The flush only hands the bytes to the system; this call waits until they are on the disk.
    if (::fdatasync(file.handle()) != 0)
        return false;
#endif
    file.close();
    return file.error() == QFileDevice::NoError;
}

// A file missing from the map is not deleted: with "a" and "b" in the live folder and only a new
// "a" given, the result holds the new "a" and the old "b".
bool FolderSwap::WriteFolder(const QString& folder, const QMap<QString, QByteArray>& files,
                             const ExtraFiles& more, QString* error)
{
    const auto fail = [&](const QString& what)
    {
        // A text already set by the extra-files callback is more exact than the path and is kept,
        // so the caller should pass in an empty string.
        if (error && error->isEmpty())
            *error = what;
        Discard(folder);
        return false;
    };
    // A file under the folder's name is not the folder to replace.
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())
        return fail(folder);
    if (!BeginStaging(folder))
        return fail(StagingPath(folder));
    const QString staging = StagingPath(folder);
    int index = 0;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    {
        // A file the live folder holds as it is comes over with the rest.
        QFile live(folder + QLatin1Char('/') + it.key());
        // The size is compared first, so a file of another length is not read at all.
        if (live.open(QIODevice::ReadOnly) && live.size() == it.value().size() && live.readAll() == it.value())
            continue;
        if (!WriteSyncedFile(staging + QLatin1Char('/') + it.key(), it.value()))
            return fail(it.key());
        Reached(Step::FileWritten, index++);
    }
    Reached(Step::FilesSynced);
    // The extra files come before CarryOver, so they too win over old entries of the same name.
    if (more && !more(staging, error))
        return fail(staging);
    if (!CarryOver(folder))
        return fail(folder);
    QString failed;
    if (!Commit(folder, &failed))
        return fail(failed);
    return true;
}

bool FolderSwap::ReplaceFile(const QString& from, const QString& path)
{
    // Synced before the rename, or after a power loss the final name could stand for data that
    // never reached the disk.
    if (!SyncFile(from))
        return false;
    // A rename over the old file: there is no instant without one of them.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    SyncFolder(FolderSwapLocal::ParentOf(path));
    return true;
}

// Touches only the staging folder; a ready or previous folder may be a whole save and is left to
// Recover.
void FolderSwap::Discard(const QString& folder)
{
    FolderSwapLocal::RemoveTree(StagingPath(folder), false);
}

bool FolderSwap::SyncFile(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
#else
    return QFileInfo::exists(path);
#endif
}

// Syncing a file does not cover its name in the folder; new entries and renames last only once the
// folder itself is synced.
bool FolderSwap::SyncFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    return QFileInfo(path).isDir();
#endif
}

bool FolderSwap::WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Without the fallback, opening fails where no temporary file can be made, instead of writing
    // straight over the old file.
    file.setDirectWriteFallback(false);
    const auto fail = [&]
    {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return fail();
#ifdef Q_OS_UNIX
    if (::fdatasync(file.handle()) != 0)
        return fail();
#endif
    // Until this succeeds, the old file stays under its name; the commit renames the finished
    // temporary file over it.
    if (!file.commit())
    {
        if (error)
            *error = file.errorString();
        return false;
    }
    SyncFolder(FolderSwapLocal::ParentOf(path));
    return true;
}

void FolderSwap::SetStepHookForTests(StepHook hook)
{
    FolderSwapLocal::Hook& shared = FolderSwapLocal::TheHook();
    const std::lock_guard<std::mutex> guard(shared.lock);
    shared.hook = std::move(hook);
}

void FolderSwap::Reached(Step step, int index)
{
    FolderSwapLocal::Hook& shared = FolderSwapLocal::TheHook();
    // The hook is copied under the lock and called outside it, so a hook may itself set another
    // one without blocking on the same mutex.
    StepHook hook;
    {
        const std::lock_guard<std::mutex> guard(shared.lock);
        hook = shared.hook;
    }
    if (hook)
        hook(step, index);
}

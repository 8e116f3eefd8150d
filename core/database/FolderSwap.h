#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

// A folder the game rewrites whole (a saved game, a quick-start set, a
// database folder) is never written in place. The new folder is made beside
// it under the staging name, with every entry of the live folder that it does
// not write again carried over as a hard link (a copy where the disk has no
// links): the live folder keeps all its files all the while. Once the staging
// folder is whole and on the disk it takes the ready name, the live folder
// steps aside under the previous name, the ready one takes the live name, and
// the previous one is removed. A program killed, or a power cut, at any
// instant leaves one of these on the disk:
//
//   live                          the last save, whole
//   live + staging                the live one; the staging one is half made
//   live + ready                  the ready one is newer and whole: the swap is finished
//   ready + previous              the same, the live one already aside
//   live + previous               the swap was done; the previous one is old
//   previous                      the live one, put back under its name
//   ready                         a first save, whole
//   staging                       a first save, half made: nothing is saved
//
// Recover turns each of them into the newest whole folder under the live name.
class FolderSwap
{
public:
    // The points of a swap where a test may stop the program, in their order.
    enum class Step
    {
        StagingCleared,   // the left-overs resolved, the staging folder made empty
        FileWritten,      // a writer's file is in the staging folder (its index)
        FilesSynced,      // the writer's files are on the disk
        EntryCarried,     // an entry of the live folder is linked into the staging folder (its index)
        StagingSynced,    // the staging folder's entries are on the disk
        Ready,            // the staging folder took the ready name
        OldAside,         // the live folder took the previous name
        NewInPlace,       // the ready folder took the live name
        PreviousRemoving, // an entry of the previous folder went (its index)
        Done,
    };
    static const char* StepName(Step step);

    static QString StagingPath(const QString& folder);
    static QString ReadyPath(const QString& folder);
    static QString PreviousPath(const QString& folder);

    // What Recover found beside the folder and did.
    enum class Recovery
    {
        Nothing,         // no left-over
        StagingCleared,  // a half-made staging folder was removed
        SwapFinished,    // a whole ready folder took the live name
        PreviousBack,    // the previous folder was the last whole one and took the live name back
        PreviousRemoved, // an old previous folder beside the live one was removed
    };
    // Resolves what a stopped swap left beside `folder` (the table above).
    // Never call it for a folder whose save is on its way in this program.
    static Recovery Recover(const QString& folder);
    // Recover for every folder of `parent` that has a left-over beside it:
    // the program's start, before any game is open.
    static void RecoverAll(const QString& parent);
    // The folder that holds the newest whole copy of `folder` as the disk
    // stands (the ready one, the live one, the previous one), without changing
    // anything; empty when there is none.
    static QString WholeCopy(const QString& folder);
    // True when `name` (an entry of the parent folder) is one of the swap's
    // side names; `live` learns the name of the folder it belongs to.
    static bool IsSideName(const QString& name, QString* live = nullptr);

    // Resolves the left-overs and makes an empty staging folder.
    static bool BeginStaging(const QString& folder);
    // Links into the staging folder every entry of `folder` (through every
    // sub-folder) that the staging folder does not hold yet.
    static bool CarryOver(const QString& folder);
    // The staging folder takes the live folder's place, as above. False (and
    // the live folder exactly as it was, the staging one gone) on a failure;
    // `error` names what failed.
    static bool Commit(const QString& folder, QString* error = nullptr);
    // Removes the staging folder of a write that failed.
    static void Discard(const QString& folder);

    // The whole write of a folder of files (a quick-start set, a database
    // folder): every file of `files` (a name may lead into a sub-folder) whose
    // bytes differ from the live folder's goes into the staging folder and to
    // the disk, `more` adds what else the writer puts there (it is handed the
    // staging folder), the rest of the live folder is carried over, and the
    // staging folder takes its place. False (the live folder as it was) on a
    // failure; `error` names what failed.
    using ExtraFiles = std::function<bool(const QString& staging, QString* error)>;
    static bool WriteFolder(const QString& folder, const QMap<QString, QByteArray>& files,
                            const ExtraFiles& more = {}, QString* error = nullptr);
    // Writes the file into the staging path given, on the disk.
    static bool WriteSyncedFile(const QString& path, const QByteArray& bytes);

    // Waits until the file's bytes are on the disk.
    static bool SyncFile(const QString& path);
    // Waits until the folder's entries (the names in it) are on the disk.
    static bool SyncFolder(const QString& path);
    // Writes `bytes` as the file `path` whole or not at all: under a temporary
    // name beside it, on the disk, then renamed over the old file, which
    // stays until that instant. False (the old file as it was) on a failure.
    static bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // Puts the finished file `from` in the place of `path` in one rename, once
    // its bytes are on the disk: the old file stays under its name until then.
    static bool ReplaceFile(const QString& from, const QString& path);

    // Test seam: called at every step of every swap and write above; a test
    // stops the program there. An empty hook ends it.
    using StepHook = std::function<void(Step step, int index)>;
    static void SetStepHookForTests(StepHook hook);
    // Writers that put files of their own into the staging folder tell the hook.
    static void Reached(Step step, int index = 0);
};

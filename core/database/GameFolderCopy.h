#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The copy of a game folder's tree that every road to another folder takes:
// Save Game As copies the whole game, a quick-start set takes the game's
// pictures, and a game started from a set takes the set's. Every file and
// every sub-folder goes, whatever its name, so that no picture folder (team
// and league logos, player and staff pictures) or any later one is left out.
// A copy writes into a folder that is not yet in use (the caller's working
// folder, renamed into place when the copy is whole); a file already there is
// replaced.
class GameFolderCopy
{
public:
    // The picture folders below "graphics" that every game folder holds.
    static const QStringList& PictureFolders();

    // Told before each file is copied: its path relative to the copy's root,
    // the files copied so far and the files of the whole copy.
    using Step = std::function<void(const QString& relative, int done, int total)>;

    // Copies the tree of `from` into `to`, making the folders on the way; an
    // absent `from` copies nothing and succeeds. False on the first entry that
    // could not be made or copied, with `failed` naming it relative to `from`.
    static bool CopyTree(const QString& from, const QString& to, QString* failed = nullptr,
                         const Step& step = Step());
    // The files of the tree, relative to `folder`, folders before their
    // contents and in name order, as CopyTree takes them.
    static QStringList TreeFiles(const QString& folder);
    // Waits until every file of the tree and the entries of every folder in
    // it are on the disk; false with `failed` naming the first that could not
    // be, relative to `folder`.
    static bool SyncTree(const QString& folder, QString* failed = nullptr);

    // Makes the new folder `target` whole or not at all: `fill` writes its
    // entries into the staging folder beside it (it is handed that path),
    // they go to the disk, and the staging folder takes the target's name in
    // one rename. A program stopped on the way leaves no half-made folder
    // under the target's name (the left-over staging folder is cleared at
    // the next start). False, with nothing left behind, when `fill` fails
    // (its `failed` kept) or the disk refuses (`failed` names the path).
    using Fill = std::function<bool(const QString& staging, QString* failed)>;
    static bool MakeFolderWhole(const QString& target, const Fill& fill, QString* failed = nullptr);

    // Makes "graphics" and its picture folders in the game folder; false with
    // `failed` naming the first that could not be made ("graphics" or one of
    // PictureFolders).
    static bool MakePictureFolders(const QString& game, QString* failed = nullptr);
};

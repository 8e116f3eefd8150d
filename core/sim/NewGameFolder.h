#pragma once

#include "core/database/NewGameProgress.h"

#include <QString>
#include <functional>

// The folder of a game being started, and the set-up steps every way of
// starting a game shares: the name check and the folder itself, the fresh
// navigation history, the copy of a set's files and pictures, the picture
// folders and the text engine. A folder this attempt made is removed again
// by Discard() when a later step fails, so the player can try the same name
// again.
class NewGameFolder
{
public:
    // The folder name of the game the player named: the entry simplified
    // (blanks trimmed, inner runs made one), made safe as a file name, ".lg"
    // appended. Empty when the entry holds nothing but blanks. Every new-game
    // flow and the game's own loader find the folder by this name.
    static QString FolderName(const QString& entered);

    // Checks the name without making anything: false with Error() set when
    // the name is refused (GameNameRefusal) or a game of that name exists
    // already.
    bool Check(const QString& entered);
    // Checks the name and makes the folder in the saved games. False with
    // Error() set when the check fails or the folder cannot be made.
    bool Create(const QString& entered);

    // Checks the name and makes the game folder from the quick-start set:
    // its plain files, the picture folders and the set's whole "graphics",
    // made beside the saved games' folder of that name and renamed into place
    // only once whole and on the disk. False with Error() set when the check
    // fails or the folder cannot be made; nothing is left behind then.
    bool CreateFromSet(const QString& entered, const QString& setFolder, const NewGameProgress& progress);

    // Takes a folder that is already there as the game's, as a headless
    // season does with a folder of its own; Discard leaves it.
    void UseFolder(const QString& path);

    // Copies the plain files of the set folder (no sub-folders), in name
    // order, into the game folder. A file that cannot be copied is left out.
    void CopySetFiles(const QString& setFolder, const NewGameProgress& progress) const;

    // Makes "graphics" with "logo_teams", "logo_leagues", "player_pics" and
    // "personnel_pics" in the game folder. False with Error() naming the first
    // folder that could not be made.
    bool MakePictureFolders();

    // Copies the pictures of the set's four picture folders into the game's;
    // a set without one of them copies nothing for it.
    void CopySetPictures(const QString& setFolder, const NewGameProgress& progress) const;

    // Replaces the text engine with a fresh one read from the player's
    // "text/english.xml" with the player's language laid over it; a missing
    // file leaves it without phrases.
    static void NewTextEngine();

    // Removes the folder when this attempt made it (nothing otherwise).
    void Discard();

    // The player turns back from a new game before its first day (the choice
    // of leagues, the manager set-up): the open world is closed and its
    // folder removed from the saved games, so nothing of the game is left
    // and its name is free again; the settings no longer name it as the last
    // game. A folder outside the saved games is left alone. True when a
    // folder was removed.
    static bool AbandonOpenGame();

    const QString& Name() const { return m_sName; }
    const QString& Path() const { return m_sPath; }
    const QString& Error() const { return m_sError; }

    static const char* const kPictureFolders[4];

private:
    void CopyFiles(const QString& from, const QString& to, const NewGameProgress& progress) const;

    QString m_sName;
    QString m_sPath;
    QString m_sError;
    bool m_bMadeHere = false;
};

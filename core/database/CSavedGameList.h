#pragma once

#include "core/database/CSavedGameEntry.h"
#include "core/database/RecordList.h"

#include <QString>

// The index of the user's saved games ("saved_games.dat" in the saved-games
// folder), so the load dialog can list every game with its league and date
// without opening the games.
class CSavedGameList
{
public:
    static QString FileName() { return QStringLiteral("saved_games.dat"); }
    // The entry a game's folder holds of itself (CSavedGameEntry::SaveInFolder).
    static QString FolderEntryFileName() { return QStringLiteral("saved_game.dat"); }

    void Clear() { m_lEntries.clear(); }
    // Replaces the list by the file's entries; entries marked missing are dropped.
    // False for a missing, empty or damaged file, which leaves the list as it was:
    // the games found by a scan stay listed.
    bool Read(const QString& savesFolder);
    // Writes the whole list, entries marked missing included.
    bool Write(const QString& savesFolder) const;
    // Marks entries whose folder or world file is gone, and adds game folders
    // that the list does not know yet. Every listed game takes its date from
    // its own "world.dat" and its league from its folder's own entry, which
    // its save wrote: the list file is written only once a save is in place,
    // and a save that ended with the program never reached it. A folder whose
    // files are not as its save left them is marked (m_sDamage) and logged.
    bool Scan(const QString& savesFolder);
    // The program's start, before any game is open: what saves the program
    // did not live to finish left in the folder is resolved (every game's
    // newest whole save under its name), then the list is read and scanned.
    void ReadAtStart(const QString& savesFolder);

    CSavedGameEntry* Find(const QString& gameName, bool add);
    int CountValid() const;

    int size() const { return m_lEntries.size(); }
    CSavedGameEntry* at(int i) const { return m_lEntries.at(i); }

private:
    RecordList<CSavedGameEntry> m_lEntries;
};

extern CSavedGameList* g_pSavedGames;

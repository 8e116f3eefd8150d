#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

class CPersonnel;
class CTeam;

// The team file of an online league: one human-managed club's state on one day
// of one game, written in the manager's copy of the game and imported into the
// commissioner's. Both copies must run the same game on the same day, since
// players, clubs and staff are matched by their index.
class TeamFile
{
public:
    static constexpr int kFormatVersion = 11;

    // "<name><nickname>.dat" of the club, made safe as a file name. The writer,
    // the upload and the download all use it.
    static QString FileNameOf(const CTeam& club);
    // "<year>-<month>-<day>_<game name>" of today's world date.
    static QString TodayStamp();
    // The game folder's "teamfiles" and the "import" folder inside it; empty
    // while no game folder is known.
    static QString TeamFilesFolder();
    static QString ImportFolder();

    // Writes the club's team file with its manager's record into the folder
    // (made when missing), in place of an earlier one only once the whole file
    // is written. False when it could not be written.
    static bool Write(const QDir& folder, const CTeam& club, const CPersonnel& manager);

    enum class Outcome
    {
        Skipped,  // empty, or names no club of this game: left without a word
        Invalid,  // another game, day or format, or a damaged or foreign file
        Imported, // taken over
    };
    // Reads one team file. The whole file is read and checked before anything
    // is changed: an invalid file leaves the world as it was. `club` receives
    // the club the file names (-1 when it names none).
    static Outcome Import(const QByteArray& bytes, int& club);

    struct ImportSummary
    {
        int imported = 0;
        // The full names of the clubs whose files were invalid, in file order.
        QStringList invalidClubs;
    };
    // Imports every plain file of the folder, by name. An imported file moves to
    // the folder's "done", so a second run does not add it again.
    static ImportSummary ImportFolder(const QDir& folder);
    // The message that reports a run: its title and its text.
    static QString SummaryTitle(const ImportSummary& summary);
    static QString SummaryText(const ImportSummary& summary);
};

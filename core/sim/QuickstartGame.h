#pragma once

#include "core/sim/NewGameFolder.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

// Starting a game from a quick-start set: a ready-made world in the saved
// game's files. The set is copied into a new game folder and loaded as the
// open game; league selection and the managers follow in the interface.
class QuickstartGame
{
public:
    // The set a start request names: the set folder's name when one is given,
    // else one of the two shipped sets (0 the opening day, any other value
    // the season as of 5 March).
    static QString SetName(const QString& game, uint16_t dbId);
    // The folder of a set in the player's "quickstart_games"; empty for a
    // name that is not a plain folder name.
    static QString SetFolder(const QString& setName);
    // The folder a start from a database keeps its world in, under the
    // working folder's "data": the player's own sets of the same name (the
    // shipped 5 March, opening-day and historical sets, which the quick
    // starts and the custom league begin from) are never replaced by it.
    static QString DatabaseSetFolder(const QString& setName);
    // Keeps the world just built from a database as the set of its kind, with
    // the crests of the player's set of the same name, and gives the set's
    // folder; empty when it could not be written.
    static QString KeepDatabaseWorld(const QString& setName);

    struct Outcome
    {
        bool ok = false;
        // The message that tells the player why the start failed.
        QString title;
        QString text;
    };
    // Closes nothing: the caller closes an open game first. On success the
    // new game is open (g_pDatabase), flagged new, its last staff member the
    // active manager and its name the settings' last game. On a failure no
    // game is open and no folder of this attempt is left behind.
    static Outcome Start(const QString& setFolder, const QString& entered, const NewGameProgress& progress);

    // "presets.txt": the injuries a set's players carry on the first day.
    // Lines holding "#" are comments; kind 0 is a player's current injury
    // (text id, injury name, date y/m/d, days left, day-to-day value). A
    // missing file changes nothing. Returns the number of lines applied.
    static int ApplyPresets(const QString& path);
    // "fake.inc": new names for clubs (kind 0: abbreviation, name, nickname)
    // and leagues (kind 1: abbreviation, name, new abbreviation); the first
    // record with the abbreviation takes them. Returns the renames made.
    static int ApplyFakeNames(const QString& path);
    // "info.dat" of a set: its description and the name it was saved under,
    // two strings of the game's data stream. The writer and the reader.
    static QByteArray InfoFile(const QString& description, const QString& name);
    // False, with both left empty, when the file is missing or damaged.
    static bool ReadInfo(const QString& path, QString& description, QString& name);

    // The open game's record files as a quick-start set holds them: saved
    // without news into a temporary folder and read back, file name -> bytes,
    // in name order. Empty when the save failed or no game is open.
    static QMap<QString, QByteArray> SetFiles();
    // The files (not the sub-folders) of a folder, name -> bytes, in name order.
    static QMap<QString, QByteArray> FolderFiles(const QString& path);
    // Writes the files into the set folder (made when missing) whole
    // (FolderSwap::WriteFolder), so that a failed write, or a program that
    // ends midway, leaves the set as it was: the four picture folders are
    // made, and its "graphics" takes the whole tree of the `pictures` folder.
    // A record file already holding the same bytes is carried over. False
    // when a file could not be written.
    static bool WriteSet(const QString& folder, const QMap<QString, QByteArray>& files,
                         const QString& pictures = QString());

    // Reads the injury list of the player's "database" folder afresh.
    static void ReadInjuryTypes();
};

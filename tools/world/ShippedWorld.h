#pragma once

#include "core/store/DatabaseFolderWriter.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <cstdint>

// The world the game ships: a fictional North American major league of 30
// clubs with its 30 farm clubs, four European leagues of their own, their
// players, staff, arenas and towns. Built into the process-wide record lists
// from a fixed seed, so the same seed gives the same world byte for byte.
struct ShippedWorldOptions
{
    uint32_t seed = 20130815;
    int startYear = 2013;
    // The folder holding the name files ("first_names.txt", "names.txt",
    // "nick_names.txt"): the installation's default_data/database.
    QString nameFolder;
};

// Empties the lists and builds the opening-day world in them: dated the day
// before the major league's first game, schedules made, lines set.
bool BuildShippedWorld(const ShippedWorldOptions& options);

// The continents, nations, states, towns and regions every shipped set shares,
// appended to the empty lists.
void BuildShippedGeography();
// Makes every nation that brings up players a member of the hockey world's
// region, as the last step of a world's build, and gives the staff made
// without a club a nation of it.
void AdmitHockeyNations();

// Closes whatever world is open and starts a new one from the seed: the name
// pool and injury types from the name folder, the shipped rating and tactic
// templates and the shared geography. False when the name files are missing.
bool BeginShippedWorld(uint32_t seed, const QString& nameFolder);

// A league's ability, gap and value levels from its quality (1..10).
class CLeague;
void SetShippedLeagueLevels(CLeague& league, int quality);

// The playoffs' calendar: two days' rest before a round and a game every other
// day, so that four best-of-seven rounds that each go the distance end inside
// the nine weeks between the regular season and the turn of the season.
class CTournament;
void SetShippedPlayoffCalendar(CTournament& playoffs);

// Plays the built world's days (today's games, then the day's work) until
// `until`; false when a day could not be played.
bool PlayShippedWorldUntil(const QDate& until);

// The quick-start set's record files as the game saves them: file name ->
// bytes, in name order. Needs an open game object (g_pDatabase).
QMap<QString, QByteArray> ShippedSetFiles();

// "presets.txt" of a set: the injuries of the day in the form the start of a
// game applies them.
QByteArray ShippedPresets();

// Writes the set's files into the folder (made when missing) and makes its
// four picture folders, copying into them the default pictures of the
// `pictures` folder's picture folders that they lack; a file already holding
// the same bytes is left alone. False when a file could not be written.
bool WriteShippedSet(const QString& folder, const QMap<QString, QByteArray>& files,
                     const QString& pictures = QString());

// The name, author and description "master_info.dat" gives the shipped
// world's database folder.
DatabaseFolderWriter::Description ShippedDatabaseDescription(const ShippedWorldOptions& options);

// A checksum over the files' names and bytes, in name order.
QString ShippedSetChecksum(const QMap<QString, QByteArray>& files);

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

// The historical start set "Historical.quick": a fictional major league of six
// clubs from 1917 that grows in waves to thirty, a rival league of 1972-1978
// whose strongest clubs join in 1979, every club's seasons under the names it
// played under, the rules and playoffs of every season, a draft a year and the
// players with their regular-season lines. Built from a seed into the
// process-wide lists, so the same seed gives the same set byte for byte.
struct HistoricalWorldOptions
{
    uint32_t seed = 19170101;
    int firstSeason = 1917;
    int lastSeason = 2013; // the last season of the history; the game's year is the one after
    // Players a club carries in a season.
    int rosterSize = 20;
    // The folder holding the name files and "penalties.csv".
    QString nameFolder;
};

// Empties the lists and builds the set's records in them; needs the simulation
// controller (g_pSim) and an open game object (g_pDatabase).
bool BuildHistoricalWorld(const HistoricalWorldOptions& options);

// The set's files: the saved game's record files and "season_records.dat".
QMap<QString, QByteArray> HistoricalSetFiles();

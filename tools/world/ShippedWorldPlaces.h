#pragma once

#include <QString>
#include <QStringList>

// The places of the shipped world: its nations (real countries; the game's own
// towns lie in them) and the syllables its town names are made of.
struct ShippedNation
{
    const char* name;
    const char* abbreviation;
    int continent;  // 0 North America, 1 Europe, 2 Asia, 3 the rest
    int population; // in thousands
    double top;     // how strong a hockey nation it is: the scale of its talent table
    int nameList;   // the name list its people are named from, -1 the default
};
const QList<ShippedNation>& ShippedNations();

// Towns of a nation: "prefix + suffix" pairs drawn without repeats. Nations
// without an entry have no towns of their own.
struct TownSyllables
{
    const char* nation;
    QStringList prefixes;
    QStringList suffixes;
    QStringList states; // the states or provinces the towns spread over
};
const QList<TownSyllables>& ShippedTownSyllables();

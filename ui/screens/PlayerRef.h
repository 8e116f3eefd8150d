#pragma once

#include <QList>
#include <QMetaType>
#include <utility>

// One row of a player list as a player page steps through it: a player of the
// active list, or of the retired list when retired is set.
struct BrowseRow
{
    int id = -1;
    bool retired = false;

    friend bool operator==(const BrowseRow&, const BrowseRow&) = default;
};

// A player as his pages are opened for him: his index in the active list, or
// in the retired list when retired is set (the two lists share indices), and
// the rows of the list he was opened from, in the order it showed them: his
// pages step through that list with their previous and next buttons (no rows:
// the pages have no such buttons). The list travels with the pages of one
// player (tabs, steps, the history's back and forward); two references to the
// same player are equal whatever list they carry.
struct PlayerRef
{
    PlayerRef() = default;
    PlayerRef(int player, bool inRetiredList = false, QList<BrowseRow> rows = {})
        : id(player), retired(inRetiredList), list(std::move(rows))
    {
    }

    int id = -1;
    bool retired = false;
    QList<BrowseRow> list;

    friend bool operator==(const PlayerRef& a, const PlayerRef& b)
    {
        return a.id == b.id && a.retired == b.retired;
    }
};
Q_DECLARE_METATYPE(PlayerRef)

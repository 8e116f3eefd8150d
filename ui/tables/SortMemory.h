#pragma once

#include <Qt>

class QWidget;

// How a list was sorted last: the column clicked and whether the header's
// indicator was ascending. Each screen keeps its own (its lists sort by it
// and remember their header clicks in it, and its history entry stores it);
// a list outside a screen keeps its own. The engine sorts by its own keys and
// never reads it.
struct ListSort
{
    int column = 1;
    bool ascending = true;

    Qt::SortOrder Order() const { return ascending ? Qt::AscendingOrder : Qt::DescendingOrder; }
    friend bool operator==(const ListSort&, const ListSort&) = default;
};

// The sort a list remembers: that of the screen it stands on, else `own`.
ListSort& SortMemoryOf(QWidget* list, ListSort& own);

#pragma once

class QWidget;
struct SortContext;

// The club and the league a list is sorted and filled for (-1 for none): those
// of the screen the list stands on, which knows the record it shows.
struct ListScope
{
    int club = -1;
    int league = -1;

    // The scope of the screen a list stands on; none for a list on no screen.
    static ListScope Of(const QWidget* list);
    // The sort context of the club and the league: the world's manager at the
    // keys and the club and league of the list (no draft: a draft's list sets its own).
    SortContext Sorting() const;

    friend bool operator==(const ListScope&, const ListScope&) = default;
};

// The sort context of a list on a page of the club and the league it shows
// (-1 for none): the world's manager at the keys, that club and that league.
SortContext ShownContext(int club, int league);

#pragma once

#include "core/sortkeys/SortLists.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

// The comparator table of the record lists' header clicks, held as data: the
// comparator of one column of one view, [0] under the ascending indicator and
// [1] under the descending one. A column holds either record comparators
// (players or staff) or person comparators.
template <class RecordComparator> struct ColumnKey
{
    int m_iView;
    int m_iColumn;
    RecordComparator m_aRecord[2];
    PersonComparator m_aPerson[2];
};

// clang-format off
#define RIMEHOLT_RECORD_COLUMN(view, column, ascending, descending) {view, column, {ascending, descending}, {nullptr, nullptr}}
#define RIMEHOLT_PERSON_COLUMN(view, column, ascending, descending) {view, column, {nullptr, nullptr}, {ascending, descending}}
// clang-format on

// The key of the column whose view the predicate accepts; null when the
// column has none (a column past the view's last among them).
template <class Key, std::size_t N, class ViewMatches>
const Key* FindColumnKey(const Key (&keys)[N], int column, ViewMatches viewMatches)
{
    const Key* found =
        std::find_if(std::begin(keys), std::end(keys),
                     [&](const Key& key) { return key.m_iColumn == column && viewMatches(key.m_iView); });
    return found == std::end(keys) ? nullptr : found;
}

// Sorts the list by the key's comparator for the direction (0 ascending
// indicator, 1 descending); sort is SortPlayers or SortStaff.
template <class List, class Key, class Sort>
void SortByColumnKey(List& list, const Key& key, int direction, Sort sort)
{
    if (key.m_aRecord[direction])
        sort(list, key.m_aRecord[direction]);
    else
        sort(list, key.m_aPerson[direction]);
}

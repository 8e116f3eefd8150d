#pragma once

// For the sources of the sort keys only: each line defines one comparator from
// its key function, direction and tie-break, and enters its rule so that
// SortPlayers and SortStaff can build the keys once per sort. The names of the
// rule objects follow the comparators' names, so sources compiled in one batch
// never collide.

#include "core/sortkeys/SortLists.h"

#define RIMEHOLT_SORT_KEY(Record, Name, Key, Order, Tie)                                                     \
    static const SortRule<Record> Name##Rule{Key, SortOrder::Order, NameTie::Tie};                           \
    bool Name(const Record* a, const Record* b)                                                              \
    {                                                                                                        \
        return Name##Rule.Before(a, b);                                                                      \
    }                                                                                                        \
    [[maybe_unused]] static const bool Name##Registered = RegisterSortRule(Name, Name##Rule);

#define PLAYER_KEY(Name, Key, Order, Tie) RIMEHOLT_SORT_KEY(CPlayer, Name, Key, Order, Tie)
#define STAFF_KEY(Name, Key, Order, Tie) RIMEHOLT_SORT_KEY(CPersonnel, Name, Key, Order, Tie)
#define PERSON_KEY(Name, Key, Order, Tie) RIMEHOLT_SORT_KEY(CPerson, Name, Key, Order, Tie)

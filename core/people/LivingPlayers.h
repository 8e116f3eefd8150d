#pragma once

#include <cstddef>

// The places of the world's player list that may hold a man who has his day:
// every place but the empty ones retired men left behind (a record both
// retired and inactive), in the list's order. A long career leaves a
// thousand such places, which a daily walk over the whole list would look at
// one by one only to pass them over. The places are found afresh when an
// empty place is filled with a new player (a record renewed), when a record
// is put in the place of another or the whole list changes; records added at
// the end join them. A place that empties keeps its place among them until
// then, so every walk still checks the record as it stands.
namespace LivingPlayers
{
// A walk over the places in ascending order. It follows the places as they
// stand at each step: a place filled with a new player ahead of the walk is
// come to, and a record added during the walk as well, as a walk over the
// whole list would come to them.
class Walk
{
public:
    // The next place after the last one given; -1 when there is none.
    int Next();
    // The place `ahead` places after the last one given (for asking for
    // memory ahead of the walk); -1 when there is none.
    int Ahead(std::size_t ahead) const;

private:
    int m_iLast = -1;
    std::size_t m_iAt = 0;
    unsigned long long m_iMaking = 0;
};

// How often the places were found afresh, for the tests.
unsigned long long Makings();
} // namespace LivingPlayers

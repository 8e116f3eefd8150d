/*
 * Orders leagues for sorting by turning each into an optional key, its name or value, and letting
 * RecordKeyOrder compare the two keys. The comparators of pairs compare the first part directly.
 */
#include "core/sortkeys/LeagueSortKeys.h"

#include "core/league/CLeague.h"
#include "core/sortkeys/RecordKeyOrder.h"

#include <optional>

namespace LeagueKeys
{
// A value that is no number says nothing about the league's strength: such a
// league ranks with the missing ones.
std::optional<double> Value(const CLeague* league)
{
    // Only NaN differs from itself. As a key it would compare false against every number and break
    // the consistent order a sort relies on.
    if (!league || league->GetLeagueValue() != league->GetLeagueValue())
        return std::nullopt;
    return league->GetLeagueValue();
}

std::optional<QString> Name(const CLeague* league)
{
    if (!league)
        return std::nullopt;
    return league->GetName();
}
} // namespace LeagueKeys

bool CompareLeagueName(const CLeague* a, const CLeague* b)
{
    return RecordKeyOrder::SmallerFirst(LeagueKeys::Name(a), LeagueKeys::Name(b));
}

bool CompareLeagueValueAsc(const CLeague* a, const CLeague* b)
{
    return RecordKeyOrder::SmallerFirst(LeagueKeys::Value(a), LeagueKeys::Value(b));
}

bool CompareLeagueValueDesc(const CLeague* a, const CLeague* b)
{
    return RecordKeyOrder::GreaterFirst(LeagueKeys::Value(a), LeagueKeys::Value(b));
}

// The league pointer is never read; equal keys put neither pair first.
bool CompareKeyedLeagueDesc(const QPair<double, CLeague*>& a, const QPair<double, CLeague*>& b)
{
    return a.first > b.first;
}

bool CompareDivisionName(const QPair<QString, int>& a, const QPair<QString, int>& b)
{
    return a.first < b.first;
}

#include "core/sortkeys/LeagueSortKeys.h"

#include "core/league/CLeague.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace
{
std::tuple<bool, double> LeagueValueKey(const CLeague* league)
{
    if (!league || std::isnan(league->GetLeagueValue()))
        return {false, -std::numeric_limits<double>::infinity()};
    return {true, league->GetLeagueValue()};
}
} // namespace

bool CompareLeagueValue(const CLeague* a, const CLeague* b)
{
    return LeagueValueKey(a) > LeagueValueKey(b);
}

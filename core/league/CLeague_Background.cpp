// Leagues played in the background: the clock that says when such a league
// plays a matchday (the matchday itself is core/sim/LeagueBackground.cpp).
#include "core/league/CLeague.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"

namespace LeagueBackgroundLocal
{
// The season's games spread over October to April.
constexpr double kSeasonDays = 210.0;
} // namespace LeagueBackgroundLocal

double CLeague::GetBackgroundMatchdaysPerDay() const
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    return rules ? rules->m_iRegularSeasonGames / LeagueBackgroundLocal::kSeasonDays : 0.0;
}

bool CLeague::IsBackgroundSeasonMonth(int month)
{
    return month >= 10 || month < 5;
}

void CLeague::AccrueBackgroundMatchdays(int month)
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    if (!m_bActive || m_bFullyManaged || !rules || !IsBackgroundSeasonMonth(month) ||
        m_iBackgroundMatchdaysPlayed >= rules->m_iRegularSeasonGames)
        return;
    m_dBackgroundMatchdays += GetBackgroundMatchdaysPerDay();
    if (m_dBackgroundMatchdays > 1.0)
        m_bBackgroundMatchdayDue = true;
}

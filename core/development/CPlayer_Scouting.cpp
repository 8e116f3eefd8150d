// Ratings as a team sees them: every view of a player passes through his
// scouting error, scaled down by a computer club's scouting, or through the
// human club's scout report; weaker leagues see players a little better.

#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/SeenPotential.h"
#include "core/team/CTeam.h"
#include "core/team/LeastMarketSalary.h"

#include <algorithm>

namespace
{
// Moves a value toward 0 by step, never past 0.
int TowardZero(int value, int step)
{
    if (value > 0)
        return std::max(0, value - step);
    return std::min(0, value + step);
}

// No computer club's scouts see a player's ability further than this from
// what it is.
constexpr double kFurthestMiss = 0.5;

const CLeague* LeagueOf(const CTeam* team, const CLeague* league)
{
    if (team && !league)
        return team->GetLeague();
    return league;
}

// A computer club's scouting strength (0..40) scales the error down; a human
// club (and no club) sees the full error.
double ErrorFor(const CTeam* team, int error, int scouting)
{
    if (!team || team->m_bHumanManaged)
        return error;
    return (40.0 - scouting) * error / 40;
}
} // namespace

int CPlayer::ScoutingAgeStep(int age)
{
    if (age <= 18)
        return 1;
    if (age <= 20)
        return 2;
    if (age <= 22)
        return 3;
    if (age <= 24)
        return 4;
    if (age <= 27)
        return age - 20;
    return 0;
}

void CPlayer::InitScoutingError()
{
    const int d = static_cast<int>(g_Random.NextReal() * 41 - 20);
    int e = static_cast<int>(g_Random.NextReal() * 41 - 20 + d);
    const int age = GetAge();
    for (int a = 15; a < age && e != 0; ++a)
        e = TowardZero(e, ScoutingAgeStep(a));
    // Clubs know the players of the two big hockey continents better.
    if (e > 10)
    {
        const CNation* nation = DATABASE::GetNation(m_iNationId);
        const CContinent* continent = nation ? DATABASE::GetContinent(nation->m_iContinentId) : nullptr;
        if (continent && continent->m_sName != QLatin1String("Europe") &&
            continent->m_sName != QLatin1String("North America"))
            e = 10;
    }
    m_iScoutingError = e;
}

void CPlayer::ReduceScoutingError()
{
    if (m_iScoutingError == 0)
        return;
    m_iScoutingError = TowardZero(m_iScoutingError, ScoutingAgeStep(GetAge()));
    const double bound = m_iScoutingError;
    for (CScoutReport* report : m_lScoutReports)
    {
        if (bound < 0)
        {
            report->m_dAbilityError = std::max(report->m_dAbilityError, bound);
            report->m_dPotentialError = std::max(report->m_dPotentialError, bound);
        }
        else
        {
            report->m_dAbilityError = std::min(report->m_dAbilityError, bound);
            report->m_dPotentialError = std::min(report->m_dPotentialError, bound);
        }
    }
}

void CPlayer::AgeScoutReports()
{
    const QDate today = Today();
    for (CScoutReport* report : m_lScoutReports)
    {
        if (report->m_usLevel != 4 || report->m_iTeamId == m_iFranchiseTeamId ||
            report->m_iTeamId == m_iTeamId)
            continue;
        const qint64 weeks = report->m_dateUpdated.isValid() ? report->m_dateUpdated.daysTo(today) / 7 : 0;
        if (weeks <= 0)
            continue;
        // Each week a report w weeks old has a w % chance of going stale.
        if (!(g_Random.NextReal() * 100 < weeks))
            continue;
        const int d = static_cast<int>(g_Random.NextReal() * 20);
        report->m_dAbilityError += report->m_dAbilityError < 0 ? -d : d;
        report->m_dSeenAbility += d * report->m_dSeenAbility / 100;
        report->m_dSeenPotential += d * report->m_dSeenPotential / 100;
        report->m_usLevel = 3;
    }
}

double CPlayer::GetScoutingErrorFor(const CTeam* team) const
{
    return ErrorFor(team, m_iScoutingError, team ? team->m_iAbilityScouting : 0);
}

int CPlayer::GetScoutedRating(const CTeam* team, double value) const
{
    int v = static_cast<int>(value + GetScoutingErrorFor(team) * (value / 100));
    if (v < 0)
        v = 0;
    // No club sees an attribute more than one point away from its true value.
    if (value - 1 > v)
        v = static_cast<int>(value - 1);
    else if (v > value + 1)
        v = static_cast<int>(value + 1);
    return v;
}

double CPlayer::GetAbilityAsSeenBy(const CTeam* team, const CLeague* league) const
{
    league = LeagueOf(team, league);
    if (team && team->m_bHumanManaged)
        if (const CScoutReport* report = FindScoutReport(team->m_iId))
            return report->m_dSeenAbility;
    const double g = GetLeagueStrength(league);
    const double a = m_dAbility;
    const double err = ErrorFor(team, m_iScoutingError, team ? team->m_iAbilityScouting : 0);
    const double c = std::clamp(a + a / 100 * err, a - kFurthestMiss, a + kFurthestMiss);
    return g / 25 * 0.4 + c;
}

double LeastAbilitySeenByComputer(const CPlayer& player, const CLeague& league, int leastScouting,
                                  int mostScouting)
{
    const double a = player.m_dAbility;
    const int error = player.m_iScoutingError;
    double c = a - kFurthestMiss;
    // An error below nought weighs most with the weakest scouts, one above
    // with the strongest; the share of a negative ability turns the other way.
    if (a >= 0)
    {
        const double err = (40.0 - (error < 0 ? leastScouting : mostScouting)) * error / 40;
        c = std::clamp(a + a / 100 * err, a - kFurthestMiss, a + kFurthestMiss);
    }
    return player.GetLeagueStrength(&league) / 25 * 0.4 + c;
}

namespace
{
// A club's view of a player's potential before his age is asked: what its
// scouts make of it, and the ability they see, which the view takes instead
// where that is higher (settled) or where the player is past his years of
// growing. A human club's report gives the view outright.
struct PotentialSight
{
    double seen = 0;
    double ability = 0;
    bool settled = false;
};

PotentialSight SightOfPotential(const CPlayer& player, const CTeam* team, const CLeague* league)
{
    league = LeagueOf(team, league);
    if (team && team->m_bHumanManaged)
        if (const CScoutReport* report = player.FindScoutReport(team->m_iId))
            return {report->m_dSeenPotential, report->m_dSeenPotential, true};
    const double g = player.GetLeagueStrength(league);
    const double p = player.m_dPotential;
    const double err = ErrorFor(team, player.m_iScoutingError, team ? team->m_iPotentialScouting : 0);
    const double seen = g / 25 * 0.4 + (p + p / 100 * err);
    const double ability = player.GetAbilityAsSeenBy(team, league);
    return {seen, ability, seen < ability};
}

bool PastGrowing(const CPlayer& player)
{
    return player.GetAge() >= player.m_aAttributes[CPlayer::AttrAging] + 15;
}
} // namespace

double CPlayer::GetPotentialAsSeenBy(const CTeam* team, const CLeague* league) const
{
    const PotentialSight sight = SightOfPotential(*this, team, league);
    return sight.settled || PastGrowing(*this) ? sight.ability : sight.seen;
}

namespace
{
// Whether the club's view of the player's potential passes `test`: where the
// two values the view may take both pass or both fail, the age cannot move
// the answer.
template <class Test>
bool PotentialPasses(const CPlayer& player, const CTeam* team, const CLeague* league, Test test)
{
    const PotentialSight sight = SightOfPotential(player, team, league);
    if (sight.settled)
        return test(sight.ability);
    const bool seenPasses = test(sight.seen);
    if (seenPasses == test(sight.ability))
        return seenPasses;
    return test(PastGrowing(player) ? sight.ability : sight.seen);
}
} // namespace

bool PotentialSeenAbove(const CPlayer& player, const CTeam* team, const CLeague* league, double bound)
{
    return PotentialPasses(player, team, league, [bound](double v) { return v > bound; });
}

bool PotentialSeenBelow(const CPlayer& player, const CTeam* team, const CLeague* league, double bound)
{
    return PotentialPasses(player, team, league, [bound](double v) { return v < bound; });
}

double CPlayer::GetAbilityInLeague(const CLeague* league) const
{
    return m_dAbility + (GetLeagueStrength(league) / 25 - 1 + 1) * 0.27;
}

double CPlayer::GetPotentialInLeague(const CLeague* league) const
{
    return m_dPotential + (GetLeagueStrength(league) / 25 - 1 + 1) * 0.27;
}

double CPlayer::GetLeagueStrength(const CLeague* league) const
{
    if (!league)
        return 0;
    const uint16_t* gap = league->m_aiLevelGaps;
    if (IsSkater())
        return 0.375 * gap[CLeague::AreaOffence] + 0.35 * gap[CLeague::AreaDefence] +
               0.2 * gap[CLeague::AreaPhysical] + 0.075 * gap[CLeague::AreaMental];
    return 0.8 * gap[CLeague::AreaGoalie] + 0.2 * gap[CLeague::AreaMental];
}

CScoutReport* CPlayer::FindScoutReport(int team) const
{
    for (CScoutReport* report : m_lScoutReports)
        if (report->m_iTeamId == team)
            return report;
    return nullptr;
}

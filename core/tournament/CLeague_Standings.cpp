// The standings: each team's position in its league (with division leaders
// seeded ahead when asked), the standings list of a scope, the column titles of
// a standings table, and the ranking of the teams by one team statistic.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <QCoreApplication>
#include <algorithm>

namespace CLeagueStandingsFileLocal
{
bool InScope(const CTeam& team, int league, int conference, int division)
{
    return team.m_bActive && team.m_iLeagueId == league &&
           (conference == -1 || team.m_iConferenceId == conference) &&
           (division == -1 || team.m_iDivisionId == division);
}

// Division leaders first, in standings order; then every other team after the
// places the scope's divisions reserve for their leaders. The positions follow
// the order of the sorted list.
QVector<int> SeedLeaders(const QList<CTeam*>& sorted, int divisions)
{
    QList<int> seen;
    QList<bool> leader;
    for (const CTeam* team : sorted)
    {
        leader.append(!seen.contains(team->m_iDivisionId));
        if (leader.last())
            seen.append(team->m_iDivisionId);
    }
    // Teams of divisions the league does not name can add leaders beyond the
    // reserved places; the others then follow the last leader.
    int nextLeader = 1;
    int nextOther = std::max<int>(divisions, seen.size()) + 1;
    QVector<int> positions(sorted.size());
    for (int i = 0; i < sorted.size(); ++i)
        positions[i] = leader[i] ? nextLeader++ : nextOther++;
    return positions;
}

// The best `best` teams of every division first: all leaders, then all
// second-placed teams and so on, each tier in standings order; then the rest.
// tiers receives each team's tier, -1 for the teams beyond the best.
QVector<int> SeedBestOfDivisions(const QList<CTeam*>& sorted, int best, int divisions, QVector<int>& tiers)
{
    tiers = QVector<int>(sorted.size(), -1);
    QList<int> seeded; // indexes into sorted
    QList<int> unseeded;
    for (int i = 0; i < sorted.size(); ++i)
    {
        const CTeam* team = sorted[i];
        int count = 0;
        for (const int member : std::as_const(seeded))
            if (sorted[member]->m_iDivisionId == team->m_iDivisionId)
                ++count;
        if (count >= best)
        {
            unseeded.append(i);
            continue;
        }
        tiers[i] = count;
        qsizetype at = 0;
        for (qsizetype k = 0; k < seeded.size(); ++k)
            if (tiers[seeded[k]] <= count)
                at = k + 1;
        seeded.insert(at, i);
    }
    QVector<int> positions(sorted.size());
    int position = 1;
    for (const int i : std::as_const(seeded))
        positions[i] = position++;
    position = std::max<int>(best * divisions, seeded.size()) + 1;
    for (const int i : std::as_const(unseeded))
        positions[i] = position++;
    return positions;
}

double StatValue(const CStandingRecord& r, uint16_t category)
{
    const auto count = [&r](CStandingRecord::Counter c) { return static_cast<double>(r.m_iCount[c]); };
    switch (category)
    {
    case CLeague::StatGoalsFor:
        return count(CStandingRecord::GoalsFor);
    case CLeague::StatPowerPlayGoals:
        return count(CStandingRecord::PowerPlayGoalsFor);
    case CLeague::StatShorthandedGoals:
        return count(CStandingRecord::ShorthandedGoalsFor);
    case CLeague::StatGoalsAgainst:
        return count(CStandingRecord::GoalsAgainst);
    case CLeague::StatPowerPlayGoalsAgainst:
        return count(CStandingRecord::PowerPlayGoalsAgainst);
    case CLeague::StatShorthandedGoalsAgainst:
        return count(CStandingRecord::ShorthandedGoalsAgainst);
    case CLeague::StatPowerPlayChances:
        return count(CStandingRecord::PowerPlayChances);
    case CLeague::StatShorthandedChances:
        return count(CStandingRecord::ShorthandedChances);
    case CLeague::StatPowerPlayPercentage:
    {
        const double chances = count(CStandingRecord::PowerPlayChances);
        return chances > 0 ? count(CStandingRecord::PowerPlayGoalsFor) / chances * 100 : 0.0;
    }
    case CLeague::StatPenaltyKillPercentage:
    {
        // A kill fails when the other side scores on its power play; a goal the
        // club gives up short-handed while on its own power play is no kill.
        const double chances = count(CStandingRecord::ShorthandedChances);
        return chances > 0 ? (chances - count(CStandingRecord::PowerPlayGoalsAgainst)) / chances * 100 : 0.0;
    }
    default:
        return 0.0;
    }
}

// Goals against and the shorthanded figures rank best when low; power-play
// chances and the percentages best when high.
bool RanksAscending(uint16_t category)
{
    return category == CLeague::StatGoalsAgainst || category == CLeague::StatPowerPlayGoalsAgainst ||
           category == CLeague::StatShorthandedGoalsAgainst || category == CLeague::StatShorthandedChances;
}

struct StandingsText
{
    Q_DECLARE_TR_FUNCTIONS(CLeague)
};
} // namespace CLeagueStandingsFileLocal

QList<CLeague::StandingPlace> CLeague::ComputeStandingPositions(int conference, int division,
                                                                uint16_t seedingMode, bool byLastSeason,
                                                                QVector<int>* tiers) const
{
    using namespace CLeagueStandingsFileLocal;
    QList<CTeam*> sorted;
    for (CTeam* team : g_Teams)
        if (team && InScope(*team, m_iId, conference, division))
            sorted.append(team);
    std::stable_sort(sorted.begin(), sorted.end(),
                     byLastSeason ? CompareTeamLastSeasonStandings : CompareTeamStandings);

    // Within one division, or in a league without divisions, there are no
    // division leaders to put first.
    const int divisions = conference == -1 ? GetDivisionCount() : GetConferenceDivisionCount(conference);
    QVector<int> positions(sorted.size());
    QVector<int> tierOf(sorted.size(), -1);
    if (division >= 0 || GetDivisionCount() == 0 || seedingMode == 0)
        for (int i = 0; i < sorted.size(); ++i)
            positions[i] = i + 1;
    else if (seedingMode == 1)
        positions = SeedLeaders(sorted, divisions);
    else
        positions = SeedBestOfDivisions(sorted, seedingMode, divisions, tierOf);
    if (tiers)
        *tiers = tierOf;
    QList<StandingPlace> places;
    places.reserve(sorted.size());
    for (int i = 0; i < sorted.size(); ++i)
        places.append({sorted[i], positions[i]});
    return places;
}

void CLeague::CalculateStandingPositions(int conference, int division, uint16_t seedingMode,
                                         bool byLastSeason)
{
    QVector<int> tiers;
    const QList<StandingPlace> places =
        ComputeStandingPositions(conference, division, seedingMode, byLastSeason, &tiers);
    for (int i = 0; i < places.size(); ++i)
    {
        // The seeding leaves each team's tier (or -1) in its work value.
        places[i].team->m_iWorkValue = tiers[i];
        places[i].team->m_currentSeason.m_iStandingPosition = static_cast<uint16_t>(places[i].position);
    }
}

void CLeague::GetStandings(QList<CTeam*>& out, int conference, int division)
{
    out.clear();
    const CTournament* playoffs = GetPlayoffs(false);
    CalculateStandingPositions(conference, division, playoffs ? playoffs->m_iParticipantsDivisionSeeding : 1,
                               false);
    for (CTeam* team : g_Teams)
        if (team && CLeagueStandingsFileLocal::InScope(*team, m_iId, conference, division))
            out.append(team);
    std::stable_sort(out.begin(), out.end(), CompareTeamStandingPosition);
}

QStringList CLeague::GetStandingsHeader(int division, int conference) const
{
    using CLeagueStandingsFileLocal::StandingsText;
    QStringList titles{StandingsText::tr("POS"), QStringLiteral(" ")};

    // A division is titled with its own conference: division slot d belongs to
    // conference d / 4.
    QString scope;
    if (division >= 0 && conference >= 0)
        scope = QStringLiteral("%1 %2").arg(GetConferenceName(division / 4), GetDivisionName(division));
    else if (division >= 0)
        scope = GetDivisionName(division);
    else if (conference >= 0)
        scope = GetConferenceName(conference);
    else
        scope = m_sName;
    titles << scope.toUpper();

    titles << StandingsText::tr("GAMES") << StandingsText::tr("WINS") << StandingsText::tr("LOSSES");
    if (const CRules* rules = DATABASE::GetLeagueRules(this))
    {
        if (rules->GetPointsLossOvertime() > 0)
            titles << StandingsText::tr("LOSS OT");
        if (rules->GetPointsLossPenalties() > 0)
            titles << StandingsText::tr("LOSS PS");
        if (rules->GetPointsDraw() > 0)
            titles << StandingsText::tr("DRAW");
    }
    titles << StandingsText::tr("POINTS") << StandingsText::tr("GOALS F") << StandingsText::tr("GOALS A")
           << StandingsText::tr("DIFF") << StandingsText::tr("HOME") << StandingsText::tr("AWAY")
           << StandingsText::tr("S/O");
    return titles;
}

void CLeague::RankTeamsByStat(QList<CTeam*>& out, uint16_t category)
{
    GetActiveTeams(out);
    if (category >= StatCategoryCount)
        return;
    for (CTeam* team : std::as_const(out))
        team->m_dStatValue = CLeagueStandingsFileLocal::StatValue(team->m_currentSeason, category);
    std::stable_sort(out.begin(), out.end(),
                     CLeagueStandingsFileLocal::RanksAscending(category) ? CompareTeamStatValueAsc
                                                                         : CompareTeamStatValueDesc);
}

uint16_t CLeague::GetTeamRank(const QList<CTeam*>& ranked, int teamId, bool* tied) const
{
    bool shares = false;
    double previous = -1.0;
    int rank = 0;
    for (int i = 0; i < ranked.size(); ++i)
    {
        const double value = ranked[i]->m_dStatValue;
        if (i > 0 && value == previous)
            shares = true;
        else
        {
            rank = i + 1;
            shares = i + 1 < ranked.size() && ranked[i + 1]->m_dStatValue == value;
        }
        previous = value;
        if (ranked[i]->m_iId == teamId)
        {
            if (tied)
                *tied = shares;
            return static_cast<uint16_t>(rank);
        }
    }
    if (tied)
        *tied = shares;
    return 0;
}

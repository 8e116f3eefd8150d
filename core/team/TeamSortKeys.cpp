/*
 * Turns a club into a sort key and compares two such keys, so each comparator only chooses a key
 * and a direction. A null club gives an empty key instead of being read, and RecordKeyOrder
 * settles where empty keys go. Keys of several values are tuples, in which a later value counts
 * only when all earlier ones are equal.
 */
#include "core/sortkeys/TeamSortKeys.h"

#include "core/people/CPerson.h"
#include "core/sortkeys/RecordKeyOrder.h"
#include "core/team/CTeam.h"

#include <optional>
#include <tuple>

namespace TeamKeys
{
// Goals for minus goals against, signed.
int GoalDifference(const CStandingRecord& record)
{
    return record.m_iCount[CStandingRecord::GoalsFor] - record.m_iCount[CStandingRecord::GoalsAgainst];
}

std::optional<std::tuple<int, int, int>> Standing(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    // Points come first, then regulation wins, then goal difference: 90 points with 35 wins rank
    // above 90 with 33, whatever the goals. Clubs level on all three get equal keys, with no id to
    // part them.
    return std::make_tuple(int(team->GetPoints()), int(team->GetRegulationWins()),
                           GoalDifference(team->m_currentSeason));
}

std::optional<std::tuple<int, int>> LastSeason(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    // Counts back from today's calendar year, not from the season being played: in March and in
    // October 2031 alike it looks for season 2030.
    const int lastYear = CPerson::Today().year() - 1;
    for (const CTeamHistoryEntry& entry : team->m_vHistory)
        if (entry.m_iSeason == lastYear)
            return std::make_tuple(int(entry.m_iPoints), int(entry.m_iRegulationWins));
    // A club without an entry for that year gets the same empty key as a null club, not a key of
    // zeros.
    return std::nullopt;
}

// A group table must come out the same however its clubs were listed: clubs
// level on everything rank by their index, the lower first.
std::optional<std::tuple<int, int, int, int, int>> CompetitionStanding(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    const CStandingRecord& total = team->m_CompetitionTotal;
    // The id is negated because the whole key sorts greatest first: of level clubs 4 and 9, -4 is
    // greater than -9, so club 4 leads.
    return std::make_tuple(int(total.m_iPoints), int(total.m_iRegulationWins), GoalDifference(total),
                           int(total.m_iCount[CStandingRecord::GoalsFor]), -team->m_iId);
}

std::optional<int> Position(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    return team->m_currentSeason.m_iStandingPosition;
}

std::optional<QString> FullName(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    return team->GetFullName(-1);
}

// A work value; a value that is no number counts as 0.
template <auto Member> std::optional<double> Work(const CTeam* team)
{
    if (!team)
        return std::nullopt;
    // A NaN compares false with every number, which would break the consistent order a sort relies
    // on.
    return RecordKeyOrder::Real(team->*Member);
}
} // namespace TeamKeys

bool CompareTeamStandings(const CTeam* a, const CTeam* b)
{
    return RecordKeyOrder::GreaterFirst(TeamKeys::Standing(a), TeamKeys::Standing(b));
}

bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b)
{
    return RecordKeyOrder::GreaterFirst(TeamKeys::LastSeason(a), TeamKeys::LastSeason(b));
}

bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b)
{
    return RecordKeyOrder::GreaterFirst(TeamKeys::CompetitionStanding(a), TeamKeys::CompetitionStanding(b));
}

bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b)
{
    return RecordKeyOrder::SmallerFirst(TeamKeys::Position(a), TeamKeys::Position(b));
}

bool CompareTeamSortValueDesc(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::GreaterFirst(Work<&CTeam::m_iSortValue>(a), Work<&CTeam::m_iSortValue>(b));
}

bool CompareTeamSortValueAsc(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::SmallerFirst(Work<&CTeam::m_iSortValue>(a), Work<&CTeam::m_iSortValue>(b));
}

bool CompareTeamWorkValue(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    // Smallest first, though the name does not say so; the work score below runs the other way.
    return RecordKeyOrder::SmallerFirst(Work<&CTeam::m_iWorkValue>(a), Work<&CTeam::m_iWorkValue>(b));
}

bool CompareTeamStatValueDesc(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::GreaterFirst(Work<&CTeam::m_dStatValue>(a), Work<&CTeam::m_dStatValue>(b));
}

bool CompareTeamStatValueAsc(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::SmallerFirst(Work<&CTeam::m_dStatValue>(a), Work<&CTeam::m_dStatValue>(b));
}

bool CompareTeamWorkScore(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::GreaterFirst(Work<&CTeam::m_dWorkScore>(a), Work<&CTeam::m_dWorkScore>(b));
}

bool CTeam::CompareDistanceAscending(const CTeam* a, const CTeam* b)
{
    using TeamKeys::Work;
    return RecordKeyOrder::SmallerFirst(Work<&CTeam::m_dDistance>(a), Work<&CTeam::m_dDistance>(b));
}

bool CompareTeamFullName(const CTeam* a, const CTeam* b)
{
    return RecordKeyOrder::SmallerFirst(TeamKeys::FullName(a), TeamKeys::FullName(b));
}

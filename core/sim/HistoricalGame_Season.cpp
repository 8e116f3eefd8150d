#include "core/sim/HistoricalGame.h"

#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace HistoricalGameSeasonLocal
{
// The club of the season's first regular-season line in one of the two
// leagues the historical world plays; -1 without one.
template <typename Lines> int SeasonClub(const Lines& lines, int season, const RecordList<CTeam>& clubs)
{
    for (const auto& line : lines)
    {
        const CTeam* club = clubs.at(line.m_iTeamId);
        if (line.m_iSeason == season && club && (club->GetLeagueId() == 0 || club->GetLeagueId() == 1) &&
            line.m_iSequence == 1 && line.m_iKind == 1)
            return line.m_iTeamId;
    }
    return -1;
}
} // namespace HistoricalGameSeasonLocal

void PlaceHistoricalPlayer(CPlayer& player, int season, const RecordList<CTeam>& clubs)
{
    using namespace HistoricalGameSeasonLocal;
    // Goalies keep their seasons in lines of their own: a club's goalies are
    // found there, not among the skaters.
    int club = SeasonClub(player.m_lSkaterSeasonLines, season, clubs);
    if (club < 0)
        club = SeasonClub(player.m_lGoalieSeasonLines, season, clubs);
    if (club < 0)
        return;
    player.m_iTeamId = club;
    player.m_iFranchiseTeamId = club;
}

void MoveHistoricalSeasonEnd(CLeague& league, int season)
{
    // The season and its contract year end in the spring after the season's
    // autumn; a date left in the set's own year would make every payroll count
    // the days of decades.
    const QDate& end = league.m_dSeasonEnd;
    const int month = end.isValid() ? end.month() : 6;
    const int day = end.isValid() ? end.day() : 30;
    league.m_dSeasonEnd = QDate(season + 1, month, std::min(day, QDate(season + 1, month, 1).daysInMonth()));
}

// A club's season in small pieces: the standings points a result earns, the
// streak of its latest results, the attendance of its games and the fans'
// yearly review.
#include "core/database/CArena.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/TeamStandings.h"

#include <algorithm>
#include <limits>

namespace CTeamStandingsFileLocal
{
const CRules* RulesOf(const CTeam& team)
{
    return DATABASE::GetLeagueRules(DATABASE::GetLeague(team.m_iLeagueId));
}

// A result's points under the rules of the club's league; 0 without rules.
int PointsFor(const CTeam& team, int32_t CRules::*points)
{
    const CRules* rules = RulesOf(team);
    return rules ? rules->*points : 0;
}

// Points never leave the counter's range: a rules record that takes points
// away stops at 0.
void Credit(CTeam& team, int points)
{
    const int total = std::clamp(team.m_currentSeason.m_iPoints + points, 0, 0xFFFF);
    team.m_currentSeason.m_iPoints = static_cast<uint16_t>(total);
}

// Calls the visitor with every played game of the club's league schedule in
// which the club is the home (or the away) side.
template <class Visit> void ForEachPlayedGame(const CTeam& team, bool home, Visit&& visit)
{
    const CLeague* league = DATABASE::GetLeague(team.m_iLeagueId);
    if (!league)
        return;
    for (const CGame& game : league->m_vSchedule)
        if (game.m_bPlayed && (home ? game.m_iHomeTeam : game.m_iAwayTeam) == team.m_iId)
            visit(game);
}

// Spectators and games of the club's played home (or away) games.
struct Gate
{
    qint64 spectators = 0;
    qint64 games = 0;
};
Gate PlayedGate(const CTeam& team, bool home)
{
    Gate gate;
    ForEachPlayedGame(team, home,
                      [&gate](const CGame& game)
                      {
                          gate.spectators += game.m_iAttendance;
                          ++gate.games;
                      });
    return gate;
}
} // namespace CTeamStandingsFileLocal

int TeamStandings::GetPointsForWin(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsWin);
}

int TeamStandings::GetPointsForOvertimeWin(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsWinOvertime);
}

int TeamStandings::GetPointsForShootoutWin(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsWinPenaltys);
}

int TeamStandings::GetPointsForOvertimeLoss(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsLossOvertime);
}

int TeamStandings::GetPointsForShootoutLoss(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsLossPenaltys);
}

int TeamStandings::GetPointsForDraw(const CTeam& team)
{
    return CTeamStandingsFileLocal::PointsFor(team, &CRules::m_iPointsDraw);
}

void TeamStandings::AddPointsForWin(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForWin(team));
}
void TeamStandings::AddPointsForOvertimeWin(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForOvertimeWin(team));
}
void TeamStandings::AddPointsForShootoutWin(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForShootoutWin(team));
}
void TeamStandings::AddPointsForOvertimeLoss(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForOvertimeLoss(team));
}
void TeamStandings::AddPointsForShootoutLoss(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForShootoutLoss(team));
}
void TeamStandings::AddPointsForDraw(CTeam& team)
{
    CTeamStandingsFileLocal::Credit(team, GetPointsForDraw(team));
}

QString TeamStandings::GetStreakText(const CTeam& team)
{
    if (team.m_viLastResults.isEmpty())
        return QStringLiteral("-");
    const uint16_t kind = team.m_viLastResults.last() == 0 ? 0 : 1;
    int run = 0;
    for (auto it = team.m_viLastResults.crbegin(); it != team.m_viLastResults.crend() && *it == kind; ++it)
        ++run;
    return (kind == 0 ? QStringLiteral("W%1") : QStringLiteral("L%1")).arg(run);
}

int TeamStandings::GetAttendancePercent(const CTeam& team)
{
    const CTeamStandingsFileLocal::Gate gate = CTeamStandingsFileLocal::PlayedGate(team, true);
    const CArena* arena = DATABASE::GetArena(team.m_iArenaId);
    const qint64 seats = gate.games * (arena ? arena->GetCapacity() : 0);
    if (seats <= 0)
        return 0;
    return static_cast<int>(gate.spectators * 100 / seats);
}

int TeamStandings::CountSellouts(const CTeam& team, bool home)
{
    int sellouts = 0;
    CTeamStandingsFileLocal::ForEachPlayedGame(team, home,
                                               [&](const CGame& game)
                                               {
                                                   // A game without an arena of its own is played
                                                   // in the home club's.
                                                   int arenaId = game.m_iArenaId;
                                                   if (arenaId < 0)
                                                       if (const CTeam* host =
                                                               DATABASE::GetTeam(game.m_iHomeTeam))
                                                           arenaId = host->m_iArenaId;
                                                   const CArena* arena = DATABASE::GetArena(arenaId);
                                                   if (arena && game.m_iAttendance == arena->GetCapacity())
                                                       ++sellouts;
                                               });
    return sellouts;
}

int TeamStandings::GetAttendanceTotal(const CTeam& team, bool total, bool home)
{
    const CTeamStandingsFileLocal::Gate gate = CTeamStandingsFileLocal::PlayedGate(team, home);
    const qint64 result = !total && gate.games > 0 ? gate.spectators / gate.games : gate.spectators;
    return static_cast<int>(std::clamp<qint64>(result, 0, std::numeric_limits<int>::max()));
}

void TeamStandings::UpdateFanLoyalty(CTeam& team)
{
    // Fans expect a winning record; where games may end drawn a smaller share
    // of wins satisfies them. The mark is kept in thousandths so that a share
    // exactly at a round figure moves the attendance by exactly that figure.
    const CRules* rules = CTeamStandingsFileLocal::RulesOf(team);
    const int markThousandths = rules && rules->m_bOvertimeDraw ? 500 : 560;
    const int played = team.m_currentSeason.GetGamesPlayed();
    const double shareThousandths =
        played > 0 ? team.m_currentSeason.m_iRegulationWins * 1000.0 / played : 0.0;
    const double above = std::max(shareThousandths - markThousandths, 0.0) / 1000.0;
    const double below = std::max(markThousandths - shareThousandths, 0.0) / 1000.0;

    int loyalty = team.m_iFanLoyalty;
    const double up = g_Random.NextReal();
    if (above > 0 && above * 100 >= up * 100)
        ++loyalty;
    const double down = g_Random.NextReal();
    if (below > 0 && below * 100 >= down * 100)
        --loyalty;
    team.m_iFanLoyalty = static_cast<uint16_t>(std::clamp(loyalty, 0, 4));
    team.m_iBasisAttendance =
        static_cast<int32_t>(team.m_iBasisAttendance + (shareThousandths - markThousandths));
}

uint16_t TeamStandings::GetStandingsQuintile(const CTeam& team)
{
    // The plain table of the conference (points, wins, goal difference), not
    // the playoffs' seeding: a division leader low in the table is judged by
    // where he stands.
    QList<CTeam*> table;
    for (CTeam* t : g_Teams)
        if (t && t->IsActive() && t->m_iLeagueId == team.m_iLeagueId &&
            t->m_iConferenceId == team.m_iConferenceId)
            table.append(t);
    std::stable_sort(table.begin(), table.end(), CompareTeamStandings);
    const qsizetype place = team.m_iLeagueId >= 0 ? table.indexOf(const_cast<CTeam*>(&team)) : -1;
    if (place < 0)
        return 99;
    // Place p lies in fifth k when p < k x n / 5, counted in whole numbers.
    const qsizetype n = table.size();
    for (uint16_t fifth = 1; fifth <= 4; ++fifth)
        if (5 * place < fifth * n)
            return fifth;
    return 5;
}

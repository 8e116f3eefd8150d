/*
 * Counts the world from the global record lists in passes that build on one another: active clubs
 * go into a club-to-league map, players are then tallied against that map, staff are counted, and
 * one entry a league is put together from the tallies. CountGames completes each entry from the
 * league's schedule. The count of unplayed games and the test of a log line need no census taken
 * first.
 */
#include "core/sim/WorldCensus.h"

#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace WorldCensusLocal
{
constexpr int kWorldTop = 100;
constexpr int kClubTop = 2;

// The list comes by value, so sorting it leaves the caller's order alone. A list shorter than n is
// averaged over what it holds: 80, 70 and 60 give 75 for n = 2 and 70 for n = 5. An empty list or
// n = 0 gives 0 instead of a division by zero.
double MeanOfBest(QVector<int> overalls, int n)
{
    std::sort(overalls.begin(), overalls.end(), std::greater<int>());
    n = std::min<int>(n, overalls.size());
    if (n <= 0)
        return 0.0;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += overalls.at(i);
    return sum / n;
}
} // namespace WorldCensusLocal

WorldCensus WorldCensus::Take()
{
    using namespace WorldCensusLocal;
    WorldCensus census;
    census.records = g_Players.size();
    QHash<int, int> leagueOfClub;
    QHash<int, int> clubsOfLeague;
    // This pass must come first: the map decides below which players count as on a club.
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() >= 0)
        {
            leagueOfClub.insert(team->m_iId, team->GetLeagueId());
            ++clubsOfLeague[team->GetLeagueId()];
        }
    QHash<int, QVector<int>> overallsOfLeague;
    QHash<int, int> bestGoalieOfClub;
    QVector<int> overalls;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        ++census.players;
        // A player whose club is not in the map, or who has an organisation but no club, counts in
        // `players` alone, so `onClubs` and `freeAgents` need not add up to it.
        const auto club = leagueOfClub.constFind(player->GetTeamId());
        if (club != leagueOfClub.cend())
        {
            ++census.onClubs;
            overalls.append(player->m_iOverall);
            overallsOfLeague[club.value()].append(player->m_iOverall);
            census.best = std::max<int>(census.best, player->m_iOverall);
            // value() gives 0 for a club without an entry yet, so its first goalie sets the mark.
            if (!player->IsSkater())
                bestGoalieOfClub[player->GetTeamId()] =
                    std::max<int>(bestGoalieOfClub.value(player->GetTeamId()), player->m_iOverall);
        }
        else if (player->GetTeamId() < 0 && player->GetFranchiseTeamId() < 0)
            ++census.freeAgents;
    }
    census.topMean = MeanOfBest(overalls, kWorldTop);
    for (const CPersonnel* person : g_Personnel)
        census.staff += person && !person->m_bStaffRetired && !person->m_bInactive;
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        LeagueCensus entry;
        entry.leagueId = league->m_iId;
        entry.abbreviation = league->GetAbbreviation();
        entry.clubs = clubsOfLeague.value(league->m_iId);
        const QVector<int> own = overallsOfLeague.value(league->m_iId);
        entry.players = own.size();
        entry.best = own.isEmpty() ? 0 : *std::max_element(own.cbegin(), own.cend());
        // The pool is the whole league: three clubs make it the best six players, whichever clubs
        // they play for.
        entry.topMean = MeanOfBest(own, kClubTop * entry.clubs);
        double goalies = 0;
        for (auto it = bestGoalieOfClub.cbegin(); it != bestGoalieOfClub.cend(); ++it)
            if (leagueOfClub.value(it.key()) == league->m_iId)
                goalies += it.value();
        // A club without a goalie adds nothing but still counts in the divisor: best goalies of 80
        // and 70 in a league of three clubs give 50.
        entry.goalieMean = entry.clubs > 0 ? goalies / entry.clubs : 0.0;
        census.leagues.append(CountGames(*league, entry));
    }
    return census;
}

// Works on its own copy of the entry and starts both counts from zero, so an entry counted before
// can be passed again; the other fields come back unchanged.
LeagueCensus WorldCensus::CountGames(const CLeague& league, LeagueCensus census)
{
    census.games = 0;
    census.goals = 0;
    for (const CGame& game : league.m_vSchedule)
        if (game.m_bPlayed)
        {
            ++census.games;
            census.goals += game.m_iHomeGoals + game.m_iAwayGoals;
        }
    return census;
}

// The pointer leads into `leagues` and holds only while that list is unchanged. Null for a league
// that was not active when the census was taken.
const LeagueCensus* WorldCensus::League(int leagueId) const
{
    for (const LeagueCensus& entry : leagues)
        if (entry.leagueId == leagueId)
            return &entry;
    return nullptr;
}

int WorldCensus::CountUnplayedGames(const QDate& day)
{
    int count = 0;
    // A game on the day itself is not yet due. An invalid date sorts before every valid one, so
    // without the validity test undated games would count as overdue.
    const auto due = [&day](const CGame& game)
    { return !game.m_bPlayed && game.m_dDate.isValid() && game.m_dDate < day; };
    for (const CLeague* league : g_Leagues)
        if (league)
            for (const CGame& game : league->m_vSchedule)
                count += due(game);
    // A background league's competition is decided without playing its games.
    for (const CTournament* competition : g_Tournaments)
        if (competition && competition->IsRunByGameDay())
            for (const CGame& game : competition->m_vGames)
                count += due(game);
    return count;
}

// Each piece is matched anywhere in the line, case included, so it must keep the exact wording of
// the message it looks for.
bool WorldCensus::IsEngineWarning(QByteArrayView line)
{
    static constexpr const char* kWarnings[] = {"Zone is Null",         "out of zone index", "SO player",
                                                "no shooter on either", "step guard",        "did not end"};
    for (const char* warning : kWarnings)
        if (line.contains(QByteArrayView(warning)))
            return true;
    return false;
}

#pragma once

#include <QHash>
#include <QString>

struct HistoricalGameOptions;
struct HistoricalProgress;
struct HistoricalSet;

// The steps of making a historical game's world, in the order
// CreateHistoricalGame takes them (core/sim/HistoricalGameSteps.cpp). The set
// hands its records over; the maps renumber arenas, leagues and clubs from the
// set's numbers to the world's.
namespace HistoricalGameSteps
{
// The progress the start dialog shows, when it asks for it.
struct Reporter
{
    const HistoricalProgress& progress;
    void Open(int max) const;
    void Update(int step, const char* text) const;
    void Close() const;
};

// The page's choices become the world's options.
void TakeOptions(const HistoricalGameOptions& options, HistoricalSet& set, int season);
// Arenas; the map takes the set's arena numbers to the world's.
QHash<int, int> TakeArenas(HistoricalSet& set);
// The first league always plays; the second only in its own years. The map
// holds the leagues that play.
QHash<int, int> TakeLeagues(HistoricalSet& set, int season);
// The players whose careers span the season; each with his club of it.
void TakePlayers(HistoricalSet& set, const HistoricalGameOptions& options, int season);
// The clubs of the season, under that season's names; the map takes the set's
// club numbers to the world's.
QHash<int, int> TakeClubs(HistoricalSet& set, int season);
// References follow the records to their places in the world; the progress
// step reached is returned for the next step to go on from.
int MapReferences(const HistoricalSet& set, int season, const QHash<int, int>& arenaMap,
                  const QHash<int, int>& leagueMap, const QHash<int, int>& clubMap, const Reporter& report);
// Careers end with the season before.
void CutCareers(int season, int step, const Reporter& report);
// The season's leagues: schedules, games per club, playoffs.
void PrepareSeasonLeagues(int season);
// The ability levels of the two historical major leagues.
void SetAbilityLevels();
// Ratings, rights and positions.
void RatePlayers(const Reporter& report);
// Contracts and origins.
void GiveContracts(const Reporter& report);
// Minimum salaries, the drafts' and playoffs' dates, sudden death.
void SetMinimumSalariesAndDates(int season);
// Staff for every club, and a pool of staff looking for work.
void HireStaff(const Reporter& report);
// Training schedules for the head coaches.
void GiveTrainingSchedules(const Reporter& report);
// The leagues of the season stand in their off-season.
void OpenOffSeason();
// Staff contracts; the staff looking for work come from North America.
void SignStaff();
// The first of July, and when the free agents file.
void SetFirstOfJuly(int season, const Reporter& report);
// The computer's preparation of every club.
void PrepareClubs(const Reporter& report);
// Small leagues play shorter playoffs.
void ShortenSmallPlayoffs(const Reporter& report);
// A club's history ends with the season before.
void EndClubHistories(int season, const Reporter& report);
// The game opens.
void OpenGame(const QString& folderName);
// Every player under contract with the club he plays for.
void ContractEveryPlayer();
// The season's calendar of every managed league.
void FillCalendars(int season);
// Jersey numbers, the veterans choosing first, the clubs' spares and a pool to sign from.
void CompleteRosters(int season);
} // namespace HistoricalGameSteps

/*
 * Builds and caches, per league, the season and career lines that record boards rank. A request
 * goes through Of, which takes a fresh stamp of the world and serves the kept book if the stamp
 * matches and its player pointers still hold; otherwise it rebuilds the book in place. Build walks
 * the active and then the retired players, and BucketLines sums each one's league lines into the
 * book's season map and career list. The kept books and the build counter are shared by the whole
 * program.
 */
#include "core/people/CRecordBook.h"

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterTotals.h"
#include "core/people/CStatLine.h"

namespace CRecordBookLocal
{
// Regular-season league lines; a line of kind 0 counts for every kind.
constexpr int kLeagueLineKind = 1;

// What decides whether a kept book still holds.
struct Stamp
{
    QDate today;
    int playedGames = 0;
    int backgroundMatchdays = 0;
    int players = 0;
    int retired = 0;
    // The total covers lines of every league, so a line added elsewhere also makes this league's
    // book stale.
    qint64 lines = 0; // season lines of both lists: a line added without a game
    bool operator==(const Stamp&) const = default;
};

struct Kept
{
    Stamp stamp;
    CRecordBook book;
};

// Map nodes do not move, so a reference to one league's book survives the adding of another's.
std::map<int, Kept>& TheBooks()
{
    static std::map<int, Kept> books;
    return books;
}

int g_iBuilds = 0;

// Runs on every request, walking the schedule and both player lists, but it counts lines without
// summing their statistics.
Stamp StampOf(const CLeague& league)
{
    Stamp s;
    s.today = CPerson::Today();
    for (const CGame& game : league.m_vSchedule)
        s.playedGames += game.IsPlayed() ? 1 : 0;
    s.backgroundMatchdays = league.m_iBackgroundMatchdaysPlayed;
    s.players = g_Players.size();
    s.retired = g_RetiredPlayers.size();
    for (const auto* list : {&g_Players, &g_RetiredPlayers})
        for (int i = 0; i < list->size(); ++i)
            if (const CPlayer* p = list->at(i))
                s.lines += qint64(p->m_lSkaterSeasonLines.size() + p->m_lGoalieSeasonLines.size());
    return s;
}

CRecordLine FromSkater(const CSkaterTotals& t)
{
    CRecordLine r;
    r.m_iGamesPlayed = t.m_iGamesPlayed;
    r.m_iGoals = t.m_iGoals;
    r.m_iAssists = t.m_iAssists;
    r.m_iPoints = t.m_iPoints;
    r.m_iPlusMinus = t.m_iPlusMinus;
    r.m_iFaceoffsWon = t.m_iFaceoffsWon;
    r.m_iHits = t.m_iHits;
    r.m_iPenaltyMinutes = t.m_iPenaltyMinutes;
    r.m_iPowerPlayGoals = t.m_iPowerPlayGoals;
    r.m_iShortHandedGoals = t.m_iShortHandedGoals;
    return r;
}

// Goals, assists and the other skater fields keep their zeros, which is why Value gives 0 for
// those codes on a goalie's line.
CRecordLine FromGoalie(const CGoalieTotals& t)
{
    CRecordLine r;
    r.m_iGamesPlayed = t.m_iGamesPlayed;
    r.m_iWins = t.m_iWins;
    r.m_iLosses = t.m_iLosses;
    r.m_iShutouts = t.m_iShutouts;
    r.m_dSavePercentage = t.m_dSavePercentage;
    r.m_dGoalsAgainstAverage = t.m_dGoalsAgainstAverage;
    return r;
}

// Buckets one player's league lines by season and adds them up for his career.
template <class Line, class Totals, class Accumulate, class Convert>
void BucketLines(const CSeasonLineList<Line>& lines, int league, Accumulate accumulate, Convert convert,
                 CPlayer* player, bool retired, int index, std::map<int, std::vector<CRecordLine>>& seasons,
                 std::vector<CRecordLine>& careers)
{
    std::map<int, Totals> bySeason;
    Totals career;
    bool any = false;
    // From the last line to the first, as the player's own sums add them.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const Line line = *it;
        // Lines of other leagues and of kinds other than 0 and 1 are left out of both sums.
        if (line.m_iLeagueId != league || (line.m_iKind != kLeagueLineKind && line.m_iKind != 0))
            continue;
        // Season and career are each fed the raw lines, so the career never depends on converted
        // season records. Two lines for the same season, say with two clubs, end up in one record.
        accumulate(bySeason[line.m_iSeason], line);
        accumulate(career, line);
        any = true;
    }
    // A player without a matching line gets no record at all; one with a match always gets a
    // career record, which StillInPlace relies on.
    if (!any)
        return;
    for (const auto& [season, totals] : bySeason)
    {
        CRecordLine r = convert(totals);
        r.m_pPlayer = player;
        r.m_bRetired = retired;
        r.m_iIndex = index;
        r.m_iSeason = season;
        seasons[season].push_back(r);
    }
    // m_iSeason is left at 0, the mark of a career record.
    CRecordLine r = convert(career);
    r.m_pPlayer = player;
    r.m_bRetired = retired;
    r.m_iIndex = index;
    careers.push_back(r);
}

// Gives SeasonLines something that outlives the call to refer to when a season has no lines.
const std::vector<CRecordLine>& NoLines()
{
    static const std::vector<CRecordLine> none;
    return none;
}
} // namespace CRecordBookLocal

using namespace CRecordBookLocal;

double CRecordLine::Value(int code) const
{
    switch (code)
    {
    case 502:
        return m_iFaceoffsWon;
    case 510:
        return m_iPlusMinus;
    case 511:
        return m_iPenaltyMinutes;
    case 512:
        return m_iHits;
    case 518:
        return m_iGoals;
    case 519:
        return m_iAssists;
    case 520:
    // Skater and goalie boards use different codes for games played, and both read the same field.
    case 611:
        return m_iGamesPlayed;
    case 521:
        return m_iPoints;
    case 528:
        return m_iPowerPlayGoals;
    case 529:
        return m_iShortHandedGoals;
    case 601:
        return m_iWins;
    case 602:
        return m_iLosses;
    case 605:
        return m_dGoalsAgainstAverage;
    case 606:
        return m_dSavePercentage;
    case 607:
        return m_iShutouts;
    default:
        return 0;
    }
}

// The returned reference is to the kept book itself: a later call that rebuilds this league
// changes its contents, and ClearCache destroys it. Do not hold it across either.
const CRecordBook& CRecordBook::Of(const CLeague& league)
{
    const Stamp stamp = StampOf(league);
    auto found = TheBooks().find(league.GetId());
    // The stamp is compared first on purpose. Equal stamps mean both player lists have the size
    // they had at the build, so the indexes StillInPlace looks up are still in range.
    if (found != TheBooks().end() && found->second.stamp == stamp && found->second.book.StillInPlace())
        return found->second.book;
    Kept& kept = TheBooks()[league.GetId()];
    kept.stamp = stamp;
    // Build appends to the containers, so the old book must be emptied first or every player would
    // appear twice.
    kept.book = CRecordBook();
    kept.book.Build(league);
    return kept.book;
}

void CRecordBook::ClearCache()
{
    TheBooks().clear();
}

// Counts builds for all leagues together; ClearCache does not reset it.
int CRecordBook::BuildCount()
{
    return g_iBuilds;
}

const std::vector<CRecordLine>& CRecordBook::SeasonLines(int season, bool goalie) const
{
    const auto& seasons = goalie ? m_GoalieSeasons : m_SkaterSeasons;
    // Looks up with find because operator[] would insert an empty season and cannot be used on a
    // const map.
    const auto found = seasons.find(season);
    return found == seasons.end() ? NoLines() : found->second;
}

const std::vector<CRecordLine>& CRecordBook::CareerLines(bool goalie) const
{
    return goalie ? m_GoalieCareers : m_SkaterCareers;
}

bool CRecordBook::StillInPlace() const
{
    // Every player of the book has a career line: a record replaced at its place
    // (a retirement, a loaded game) makes the book stale.
    for (const auto* careers : {&m_SkaterCareers, &m_GoalieCareers})
        for (const CRecordLine& r : *careers)
            if ((r.m_bRetired ? g_RetiredPlayers : g_Players).at(r.m_iIndex) != r.m_pPlayer)
                return false;
    return true;
}

void CRecordBook::Build(const CLeague& league)
{
    ++g_iBuilds;
    const int id = league.GetId();
    // Both line lists are visited whatever the player's position, so someone with skater and
    // goalie lines appears on both sides of the book.
    auto visit = [&](CPlayer* p, bool retired, int index)
    {
        BucketLines<CSkaterSeasonLine, CSkaterTotals>(p->m_lSkaterSeasonLines, id,
                                                      CStatLine::AccumulateSkater, FromSkater, p, retired,
                                                      index, m_SkaterSeasons, m_SkaterCareers);
        BucketLines<CGoalieSeasonLine, CGoalieTotals>(p->m_lGoalieSeasonLines, id,
                                                      CStatLine::AccumulateGoalie, FromGoalie, p, retired,
                                                      index, m_GoalieSeasons, m_GoalieCareers);
    };
    // The world's players (not the records left behind by retirements), then
    // the retired list: the same players the league leaders weigh.
    for (int i = 0; i < g_Players.size(); ++i)
        if (CPlayer* p = g_Players.at(i); p && !p->m_bInactive)
            visit(p, false, i);
    // Retired players follow the active ones in every list, and their index counts within
    // g_RetiredPlayers, so m_bRetired is needed to read it.
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        if (CPlayer* p = g_RetiredPlayers.at(i))
            visit(p, true, i);
}

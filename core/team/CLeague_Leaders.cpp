// League leaders: the players of a league ordered by one statistic, for a
// season or for their careers in the league. The sim page, the league screens
// and the awards ask for many boards of the same league in a row, and each
// board would walk the whole player list and sum every player's lines again;
// the sums are therefore kept for the day and served again as long as no game
// of the league has been played since.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/CRecordBook.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"

#include <map>
#include <tuple>
#include <vector>

namespace CLeagueLeadersLocal
{
// Regular-season league lines.
constexpr int kLeagueLineKind = 1;

// What decides whether the kept sums still hold: the day, the league's played
// games and background matchdays, and the sizes of the two player lists.
struct Stamp
{
    QDate today;
    int league = -1;
    int playedGames = 0;
    int backgroundMatchdays = 0;
    int players = 0;
    int retired = 0;
    bool operator==(const Stamp&) const = default;
};

// One board's candidates: which sum (skater or goalie), which season or the
// career, and the filters that choose the players walked.
struct Key
{
    int league = -1;
    bool goalie = false;
    bool career = false;
    int season = 0;          // the season summed
    bool pastSeason = false; // a season asked by year also weighs the retired
    bool skipSkaters = false;
    uint16_t filter = 0;
    bool activeOnly = false;
    int mode = 0;
    bool operator<(const Key& o) const
    {
        return std::tie(league, goalie, career, season, pastSeason, skipSkaters, filter, activeOnly, mode) <
               std::tie(o.league, o.goalie, o.career, o.season, o.pastSeason, o.skipSkaters, o.filter,
                        o.activeOnly, o.mode);
    }
};

// A qualifying player with the sums the board left in him.
struct Entry
{
    CPlayer* player = nullptr;
    bool retired = false; // found in the retired list
    int index = 0;        // his place in that list
    CSkaterTotals skater;
    CGoalieTotals goalie;
};

struct Cache
{
    Stamp stamp;
    std::map<Key, std::vector<Entry>> boards;
};

// One a league, so that boards of several leagues asked in turn keep theirs.
std::map<int, Cache>& TheCaches()
{
    static std::map<int, Cache> caches;
    return caches;
}

int CountPlayedGames(const QVector<CGame>& schedule)
{
    int played = 0;
    for (const CGame& game : schedule)
        played += game.IsPlayed() ? 1 : 0;
    return played;
}

// A kept board holds only while every player is still the record at his place.
bool StillInPlace(const std::vector<Entry>& entries)
{
    for (const Entry& e : entries)
        if ((e.retired ? g_RetiredPlayers : g_Players).at(e.index) != e.player)
            return false;
    return true;
}

bool OwnedByLeague(const CPlayer& player, int league)
{
    const CTeam* team = DATABASE::GetTeam(player.m_iTeamId);
    return team && team->GetLeagueId() == league;
}

// Walks the players a board weighs: the world's list (without the records left
// behind by retirements), then, when asked, the retired list.
template <class Visit> void WalkPlayers(bool withRetired, Visit&& visit)
{
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        if (p && !p->m_bInactive)
            visit(p, false, i);
    }
    if (!withRetired)
        return;
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        if (CPlayer* p = g_RetiredPlayers.at(i))
            visit(p, true, i);
}

std::vector<Entry> BuildBoard(const CLeague& league, const Key& key, uint16_t minimum)
{
    std::vector<Entry> entries;
    const int leagueId = league.GetId();
    const bool withRetired = key.career ? !key.activeOnly : key.pastSeason;
    WalkPlayers(withRetired,
                [&](CPlayer* p, bool retired, int index)
                {
                    if (!key.career && !p->HasPlayedInLeague(leagueId, key.season) &&
                        !(key.mode == 3 && OwnedByLeague(*p, leagueId)))
                        return;
                    if (key.filter == 1 && !p->IsRookie(leagueId))
                        return;
                    uint16_t games = 0;
                    if (key.goalie)
                    {
                        if (key.career)
                            p->SumGoalieCareer(leagueId, kLeagueLineKind, 0);
                        else
                            p->SumGoalieStats(key.season, leagueId, -1, kLeagueLineKind, -1);
                        games = p->GoalieTotals().m_iGamesPlayed;
                    }
                    else
                    {
                        if (key.career)
                            p->SumSkaterCareer(leagueId, kLeagueLineKind, 0);
                        else
                            p->SumSkaterStats(key.season, leagueId, -1, kLeagueLineKind, -1);
                        games = p->SkaterTotals().m_iGamesPlayed;
                    }
                    if (games > minimum)
                        entries.push_back({p, retired, index, p->SkaterTotals(), p->GoalieTotals()});
                });
    return entries;
}

void ServeBoard(const CLeague& league, QList<CPlayer*>& out, int code, const Key& key)
{
    out.clear();
    Cache& cache = TheCaches()[league.GetId()];
    const Stamp stamp{CPerson::Today(),
                      league.GetId(),
                      CountPlayedGames(league.m_vSchedule),
                      league.m_iBackgroundMatchdaysPlayed,
                      g_Players.size(),
                      g_RetiredPlayers.size()};
    if (!(cache.stamp == stamp))
    {
        cache.boards.clear();
        cache.stamp = stamp;
    }
    auto found = cache.boards.find(key);
    if (found == cache.boards.end() || !StillInPlace(found->second))
        found =
            cache.boards.insert_or_assign(key, BuildBoard(league, key, league.GetLeaderMinimumGames())).first;
    for (const Entry& e : found->second)
    {
        // Every caller reads the numbers of the board from the player's totals.
        e.player->SkaterTotals() = e.skater;
        e.player->GoalieTotals() = e.goalie;
        out.append(e.player);
    }
    if (PlayerComparator compare = PlayerLeaderComparator(code))
        SortPlayers(out, compare);
}

// The key of a board, or false for a code that lists nobody.
bool MakeKey(const CLeague& league, int code, bool skipSkaters, Key& key)
{
    key.league = league.GetId();
    key.goalie = CLeague::IsGoalieStatCode(code);
    if (!key.goalie && (!CLeague::IsSkaterStatCode(code) || skipSkaters))
        return false;
    key.skipSkaters = skipSkaters;
    return true;
}
} // namespace CLeagueLeadersLocal

uint16_t CLeague::GetLeaderMinimumGames() const
{
    using namespace CLeagueLeadersLocal;
    const int teams = CountTeams(-1, -1);
    if (teams <= 0)
        return 0;
    const int perTeam = CountPlayedGames(m_vSchedule) / teams;
    if (perTeam <= 0)
        return 0;
    return static_cast<uint16_t>(perTeam > 30 ? 25 : perTeam / 3);
}

void CLeague::GetLeaders(QList<CPlayer*>& out, int code, bool skipSkaters, uint16_t filter, int season,
                         int mode)
{
    using namespace CLeagueLeadersLocal;
    out.clear();
    Key key;
    if (!MakeKey(*this, code, skipSkaters, key))
        return;
    key.season = season == 0 ? CPlayer::CurrentSeason() : season;
    key.pastSeason = season != 0;
    key.filter = filter;
    key.mode = mode;
    ServeBoard(*this, out, code, key);
}

void CLeague::GetCareerLeaders(QList<CPlayer*>& out, int code, bool skipSkaters, uint16_t filter,
                               bool activeOnly, int mode)
{
    using namespace CLeagueLeadersLocal;
    out.clear();
    Key key;
    if (!MakeKey(*this, code, skipSkaters, key))
        return;
    key.career = true;
    key.filter = filter;
    key.activeOnly = activeOnly;
    // Careers weigh every player; the mode only widens a season's board.
    (void)mode;
    ServeBoard(*this, out, code, key);
}

void CLeague::ClearLeaderCache()
{
    using namespace CLeagueLeadersLocal;
    TheCaches().clear();
    CRecordBook::ClearCache();
}

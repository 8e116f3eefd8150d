// Stat lines and totals: the match engine feeds one season line and one game
// entry per player and game; screens, awards and exports read them through sums
// into the two totals blocks.

#include "core/database/DATABASE.h"
#include "core/database/FreshBlocks.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CStatLine.h"
#include "core/people/StatSums.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>

#include <algorithm>
#include <type_traits>

namespace
{
constexpr uint16_t kNoLeague = 9999;

// Appends to a record vector while a game pointer may point into it: the
// pointer is moved to the element's new place when the vector grows.
template <class T> T& AppendKeeping(std::vector<T>& v, T*& pointer, const T& value)
{
    const std::ptrdiff_t at = pointer ? pointer - v.data() : -1;
    v.push_back(value);
    if (at >= 0)
        pointer = v.data() + at;
    return v.back();
}

template <class Line>
bool LineMatches(const Line& line, int season, int league, int team, int kind, int competition)
{
    return (season == 0 || line.m_iSeason == season) && (league == -1 || line.m_iLeagueId == league) &&
           (team == -1 || line.m_iTeamId == team) &&
           (competition == -1 || line.m_iCompetitionId == competition) &&
           (line.m_iKind == kind || line.m_iKind == 0);
}

// The lines a reader of `season` (0 for every season) must look at: the packed
// lines hold only seasons before the open ones, so a season after the newest
// packed one is found among the open lines alone.
template <class Line> bool OpenLinesHold(const CSeasonLineList<Line>& lines, int season)
{
    return season > 0 && season > lines.PackedNewestSeason();
}

// Calls `stop(line)` for the lines a reader of `season` must look at, in
// order, until it answers true; whether it did.
template <class Line, class Stop> bool AnyLineOf(const CSeasonLineList<Line>& lines, int season, Stop&& stop)
{
    if (OpenLinesHold(lines, season))
        return std::any_of(lines.Open().begin(), lines.Open().end(), stop);
    return std::any_of(lines.begin(), lines.end(), stop);
}

template <class Line, class Totals, class Accumulate>
void SumLines(const CSeasonLineList<Line>& lines, Totals& totals, Accumulate accumulate, int season,
              int league, int team, int kind, int competition)
{
    totals.Clear();
    if (OpenLinesHold(lines, season))
    {
        const std::vector<Line>& open = lines.Open();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (LineMatches(*it, season, league, team, kind, competition))
                accumulate(totals, *it);
        return;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const Line line = *it;
        if (LineMatches(line, season, league, team, kind, competition))
            accumulate(totals, line);
    }
}

// The game an entry names, found by its league (or competition) and number.
template <class Entry> const CGame* GameOfEntry(const Entry& e, bool byCompetition)
{
    return DATABASE::GetGame(e.m_iLeagueId, byCompetition ? e.m_iCompetitionId : -1, e.m_iGameId);
}

// The regular season, home and away splits count league games alone: a
// pre-season entry (competition 0, league 0) or a competition's entry whose
// game is gone never passes for one of the league's games.
template <class Entry> bool IsLeagueGameEntry(const Entry& e)
{
    return e.m_iCompetitionId == -1;
}

// An entry of another season, or one whose number names a game its club did
// not play (its schedule has been replaced since), is none of this season's
// games: counted in the total it would stand beside no home or away game.
template <class Entry> bool IsThisSeasonsEntry(const Entry& e, const CGame* game)
{
    return e.m_iSeason == CPlayer::CurrentSeason() && (!game || game->Involves(e.m_iTeamId));
}

template <class Entry> bool EntryInSplit(const Entry& e, int split)
{
    switch (split)
    {
    case 6:
    case 7:
    {
        if (!IsLeagueGameEntry(e))
            return false;
        const CGame* game = GameOfEntry(e, false);
        if (!game || game->m_iType != CGame::TypeRegularSeason || !IsThisSeasonsEntry(e, game))
            return false;
        return (split == 6 ? game->m_iHomeTeam : game->m_iAwayTeam) == e.m_iTeamId;
    }
    case 1:
        if (!IsLeagueGameEntry(e))
            return false;
        [[fallthrough]];
    case 5:
    case 8:
    {
        const CGame* game = GameOfEntry(e, true);
        if (!IsThisSeasonsEntry(e, game))
            return false;
        if (!game)
            return split == 1;
        return CPlayer::StatKindOfGameType(game->m_iType) == split;
    }
    default:
        return false;
    }
}

template <class Entry, class Totals>
void SumEntries(const std::vector<Entry>& entries, Totals& totals, int league, int competition, int team,
                int split)
{
    totals.Clear();
    // The derived values depend on the counters alone: a season's sum, as the
    // turn of the season makes for every player, works them out once.
    bool added = false;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        const Entry& e = *it;
        if ((league == -1 || e.m_iLeagueId == league) &&
            (competition == -1 || e.m_iCompetitionId == competition) && (team == -1 || e.m_iTeamId == team) &&
            EntryInSplit(e, split))
        {
            totals.AddGameEntryCounts(e);
            added = true;
        }
    }
    if (added)
        totals.RecalcDerived();
}

// The games played of the entries a season's sum of the league's regular
// season takes in (SumEntries of the league, split 1), held at the counter's
// limit as the sum holds it.
template <class Entry> int CountSeasonEntryGames(const std::vector<Entry>& entries, int league)
{
    uint16_t games = 0;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((league == -1 || it->m_iLeagueId == league) && EntryInSplit(*it, 1))
            AddClamped(games, it->m_iGamesPlayed);
    return games;
}

template <class Entry, class Totals>
void SumEntriesSince(const std::vector<Entry>& entries, Totals& totals, const QDate& date, int league)
{
    totals.Clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        const CGame* game = GameOfEntry(*it, true);
        if (!game)
            continue;
        if (game->m_dDate < date)
            break;
        if (league == -1 || it->m_iLeagueId == league)
            totals.AddGameEntry(*it);
    }
}

template <class Line, class Totals, class Accumulate>
void SumCareer(const CPlayer& player, const CSeasonLineList<Line>& lines, Totals& totals,
               Accumulate accumulate, int league, int kind, int ageLimit, int& firstSeason, int& lastSeason)
{
    totals.Clear();
    firstSeason = 0;
    lastSeason = 0;
    bool first = true;
    for (const Line& line : lines)
    {
        if ((league != -1 && line.m_iLeagueId != league) || (line.m_iKind != kind && line.m_iKind != 0))
            continue;
        if (ageLimit != 0 && line.m_iSeason - player.GetBirthYear() > ageLimit)
            continue;
        if (first)
            firstSeason = line.m_iSeason;
        first = false;
        if (line.m_iSeason > lastSeason)
            lastSeason = line.m_iSeason;
        Totals scratch;
        accumulate(scratch, line);
        totals.AddTotals(scratch);
    }
}

template <class Line>
void CollectLines(const CSeasonLineList<Line>& lines, QList<Line>& list, int season, int league, int team,
                  int kind, int competition)
{
    list.clear();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const Line line = *it;
        const bool leagueOk =
            league == -1 || line.m_iLeagueId == league || (kind == 5 && line.m_iCompetitionId == competition);
        if ((season == 0 || line.m_iSeason == season) && leagueOk && (team == -1 || line.m_iTeamId == team) &&
            line.m_iKind == kind)
            list.append(line);
    }
}

// A league line answers to its league, a competition line to its competition;
// the -1 of "no competition" never matches by itself.
template <class Line> bool LineIsFor(const Line& line, int league, int competition)
{
    return (league >= 0 && league != kNoLeague && line.m_iLeagueId == league) ||
           (competition >= 0 && line.m_iCompetitionId == competition);
}

// A line found is changed in place: one of a season that rests packed opens
// the list first (the seasons in play are never packed). The open lines come
// last in the career's order, so the newest match among them is the one the
// whole list would give: the packed block, which lies a career's length away
// on the heap, is looked at only when none of them matches, at a man's first
// game of a season for a club.
template <class Line>
Line* FindLine(CSeasonLineList<Line>& list, int season, int league, int competition, int team, int kind)
{
    const auto matches = [&](const Line& line)
    {
        return line.m_iSeason == season && LineIsFor(line, league, competition) && line.m_iTeamId == team &&
               line.m_iKind == kind;
    };
    std::vector<Line>& open = list.Open();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (matches(*it))
            return &*it;
    if (!list.PackedBlock() || OpenLinesHold(list, season))
        return nullptr;
    std::vector<Line>& lines = list.Edit();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (matches(*it))
            return &*it;
    return nullptr;
}

template <class Entry> Entry* FindEntryByGame(std::vector<Entry>& entries, int league, int gameId)
{
    for (Entry& e : entries)
        if (e.m_iGameId == gameId && e.m_iLeagueId == league)
            return &e;
    return nullptr;
}

template <class Entry> Entry* FindEntryByKind(std::vector<Entry>& entries, int league, int game, int kind)
{
    for (Entry& e : entries)
    {
        if (e.m_iKind != kind)
            continue;
        if (game < 0 ? e.m_iLeagueId == league : e.m_iGameId == game)
            return &e;
    }
    return nullptr;
}

// A new line's number among the season's lines of its league and kind. A
// player's first game of a season makes one: the season is newer than every
// packed one, and his career's packed lines are not read.
template <class Line>
uint8_t NextSequence(const CSeasonLineList<Line>& lines, int league, int season, int kind)
{
    int next = 0;
    AnyLineOf(lines, season,
              [&](const Line& line)
              {
                  if (line.m_iSeason == season && line.m_iLeagueId == league && line.m_iKind == kind)
                      next = std::max(next, line.m_iSequence + 1);
                  return false;
              });
    return ClampedToField<uint8_t>(next);
}

template <class Line> bool AnyLine(const CSeasonLineList<Line>& lines, int season, int league, int team)
{
    return AnyLineOf(lines, season,
                     [season, league, team](const Line& line)
                     {
                         return (season == -1 || line.m_iSeason == season) &&
                                (league == -1 || line.m_iLeagueId == league) &&
                                (team == -1 || line.m_iTeamId == team);
                     });
}

template <class Record> void SetGameKey(Record& r, const CGame& game, int team, uint16_t kind)
{
    r.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason());
    r.m_iTeamId = static_cast<uint16_t>(team);
    // A season line keeps its kind and competition narrower than a game entry.
    r.m_iKind = ClampedToField<std::remove_reference_t<decltype(r.m_iKind)>>(kind);
    if (kind == 1)
    {
        r.m_iLeagueId = game.m_iLeagueId;
        r.m_iCompetitionId = -1;
    }
    else if (kind != 0)
    {
        r.m_iLeagueId = kNoLeague;
        r.m_iCompetitionId =
            ClampedToField<std::remove_reference_t<decltype(r.m_iCompetitionId)>>(game.m_iCompetitionId);
    }
}

// The season line that takes a game's numbers: the game's current line when set,
// else this season's line of his team for the game's league or competition and
// kind, else a new one.
template <class Line>
Line* LineForGame(CPlayer& player, CSeasonLineList<Line>& lines, Line*& current, const CGame& game,
                  uint16_t kind)
{
    if (current)
        return current;
    const int season = CPlayer::CurrentSeason();
    const int league = kind == 1 ? game.m_iLeagueId : kNoLeague;
    const int competition = kind == 1 ? -1 : game.m_iCompetitionId;
    current = FindLine(lines, season, league, competition, player.m_iTeamId, kind);
    if (current)
        return current;
    Line line;
    SetGameKey(line, game, player.m_iTeamId, kind);
    line.m_iSequence = NextSequence(lines, league, season, kind);
    Line* none = nullptr;
    current = &AppendKeeping(lines.Open(), none, line);
    return current;
}

template <class Entry>
void StartEntry(CPlayer& player, std::vector<Entry>& entries, Entry*& current, const CGame& game,
                uint16_t kind, bool started)
{
    if (current)
        return;
    Entry entry;
    SetGameKey(entry, game, player.m_iTeamId, kind);
    entry.m_iGameId = static_cast<uint16_t>(game.m_iGameNumber);
    entry.m_iGamesPlayed = started ? 1 : 0;
    if constexpr (std::is_same_v<Entry, CGoalieGameEntry>)
        entry.m_iGamesDressed = 1;
    current = &AppendKeeping(entries, current, entry);
}

// A game settled without the match engine: this season's league line of his
// team (made when missing) and one game entry.
template <class Line, class Entry>
void AddSettledGame(CPlayer& player, CSeasonLineList<Line>& lines, std::vector<Entry>& entries,
                    Entry*& current, int gameId, const char* function)
{
    const CTeam* team = DATABASE::GetTeam(player.m_iTeamId);
    if (!team)
    {
        LogIfNull(team, function, "Team");
        return;
    }
    const int league = team->GetLeagueId();
    const int season = CPlayer::CurrentSeason();
    if (!FindLine(lines, season, league, -1, player.m_iTeamId, 1))
    {
        Line line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(player.m_iTeamId);
        line.m_iLeagueId = static_cast<uint16_t>(league);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iSequence = NextSequence(lines, league, season, 1);
        lines.push_back(line);
    }
    Entry entry;
    entry.m_iSeason = static_cast<uint16_t>(season);
    entry.m_iTeamId = static_cast<uint16_t>(player.m_iTeamId);
    entry.m_iLeagueId = static_cast<uint16_t>(league);
    entry.m_iGameId = static_cast<uint16_t>(gameId);
    entry.m_iKind = 1;
    entry.m_iCompetitionId = -1;
    entry.m_iGamesPlayed = 1;
    AppendKeeping(entries, current, entry);
}
} // namespace

uint16_t CPlayer::StatKindOfGameType(int type)
{
    switch (type)
    {
    case 0:
        return 1;
    case 3:
        return 5;
    case 5:
        return 8;
    default:
        return 0;
    }
}

void CPlayer::SumSkaterStats(int season, int league, int team, int kind, int competition)
{
    SumLines(m_lSkaterSeasonLines, SkaterTotals(), CStatLine::AccumulateSkater, season, league, team, kind,
             competition);
}

void CPlayer::SumGoalieStats(int season, int league, int team, int kind, int competition)
{
    SumLines(m_lGoalieSeasonLines, GoalieTotals(), CStatLine::AccumulateGoalie, season, league, team, kind,
             competition);
}

void CPlayer::SumSkaterGameStats(int league, int competition, int team, int split)
{
    SumEntries(m_lSkaterGameEntries, SkaterTotals(), league, competition, team, split);
}

void CPlayer::SumGoalieGameStats(int league, int competition, int team, int split)
{
    SumEntries(m_lGoalieGameEntries, GoalieTotals(), league, competition, team, split);
}

int CPlayer::CountSeasonGames(int league) const
{
    return IsSkater() ? CountSeasonEntryGames(m_lSkaterGameEntries, league)
                      : CountSeasonEntryGames(m_lGoalieGameEntries, league);
}

void CPlayer::SumSkaterGameStatsSince(const QDate& date, int league)
{
    SumEntriesSince(m_lSkaterGameEntries, SkaterTotals(), date, league);
}

void CPlayer::SumGoalieGameStatsSince(const QDate& date, int league)
{
    SumEntriesSince(m_lGoalieGameEntries, GoalieTotals(), date, league);
}

void CPlayer::SumSkaterCareer(int league, int kind, int ageLimit)
{
    SumCareer(*this, m_lSkaterSeasonLines, SkaterTotals(), CStatLine::AccumulateSkater, league, kind,
              ageLimit, m_iCareerFirstSeason, m_iCareerLastSeason);
}

void CPlayer::SumGoalieCareer(int league, int kind, int ageLimit)
{
    SumCareer(*this, m_lGoalieSeasonLines, GoalieTotals(), CStatLine::AccumulateGoalie, league, kind,
              ageLimit, m_iCareerFirstSeason, m_iCareerLastSeason);
}

void CPlayer::CollectSkaterStatLines(QList<CSkaterSeasonLine>& list, int season, int league, int team,
                                     int kind, int competition) const
{
    CollectLines(m_lSkaterSeasonLines, list, season, league, team, kind, competition);
}

void CPlayer::CollectGoalieStatLines(QList<CGoalieSeasonLine>& list, int season, int league, int team,
                                     int kind, int competition) const
{
    CollectLines(m_lGoalieSeasonLines, list, season, league, team, kind, competition);
}

CSkaterSeasonLine* CPlayer::FindSkaterSeasonLine(int league, int competition, int team, int kind)
{
    return FindLine(m_lSkaterSeasonLines, CurrentSeason(), league, competition, team, kind);
}

CGoalieSeasonLine* CPlayer::FindGoalieSeasonLine(int league, int competition, int team, int kind)
{
    return FindLine(m_lGoalieSeasonLines, CurrentSeason(), league, competition, team, kind);
}

CSkaterGameEntry* CPlayer::FindSkaterGameEntry(int gameId)
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    return team ? FindEntryByGame(m_lSkaterGameEntries, team->GetLeagueId(), gameId) : nullptr;
}

CGoalieGameEntry* CPlayer::FindGoalieGameEntry(int gameId)
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    return team ? FindEntryByGame(m_lGoalieGameEntries, team->GetLeagueId(), gameId) : nullptr;
}

CSkaterGameEntry* CPlayer::FindSkaterGameEntry(int league, int game, int kind)
{
    return FindEntryByKind(m_lSkaterGameEntries, league, game, kind);
}

CGoalieGameEntry* CPlayer::FindGoalieGameEntry(int league, int game, int kind)
{
    return FindEntryByKind(m_lGoalieGameEntries, league, game, kind);
}

uint16_t CPlayer::NextLineSequence(int league, int season, int kind, bool goalie) const
{
    if (league == -1)
    {
        const CTeam* team = DATABASE::GetTeam(m_iTeamId);
        league = team ? team->GetLeagueId() : -1;
    }
    return goalie ? NextSequence(m_lGoalieSeasonLines, league, season, kind)
                  : NextSequence(m_lSkaterSeasonLines, league, season, kind);
}

void CPlayer::StartGameSkaterStats(const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "StartGameSkaterStats", "Game");
        return;
    }
    const uint16_t kind = StatKindOfGameType(game->m_iType);
    if (kind != 0)
        ++LineForGame(*this, m_lSkaterSeasonLines, m_pGameSkaterLine, *game, kind)->m_iGamesPlayed;
    StartEntry(*this, m_lSkaterGameEntries, m_pGameSkaterEntry, *game, kind, true);
}

void CPlayer::StartGameGoalieStats(const CGame* game, bool started)
{
    if (!game)
    {
        LogIfNull(game, "StartGameGoalieStats", "Game");
        return;
    }
    const uint16_t kind = StatKindOfGameType(game->m_iType);
    if (kind != 0)
    {
        CGoalieSeasonLine* line = LineForGame(*this, m_lGoalieSeasonLines, m_pGameGoalieLine, *game, kind);
        if (started)
            ++line->m_iGamesPlayed;
    }
    StartEntry(*this, m_lGoalieGameEntries, m_pGameGoalieEntry, *game, kind, started);
}

namespace
{
// The season line a game in play adds to, made (and its game counted) when
// the game has none yet; none for a kind of game that keeps no season lines.
template <class Line>
Line* LineInPlay(CPlayer& player, CSeasonLineList<Line>& lines, Line*& current, const CGame& game)
{
    const uint16_t kind = CPlayer::StatKindOfGameType(game.m_iType);
    if (kind == 0)
        return nullptr;
    if (current)
        return current;
    Line* line = LineForGame(player, lines, current, game, kind);
    ++line->m_iGamesPlayed;
    return line;
}
} // namespace

void CPlayer::AddGameToSkaterStats(const CSkaterGameEntry& delta, const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "AddGameToSkaterStats", "Game");
        return;
    }
    CSkaterSeasonLine* line = LineInPlay(*this, m_lSkaterSeasonLines, m_pGameSkaterLine, *game);
    CSkaterGameEntry* entry = m_pGameSkaterEntry;
    if (line && entry)
    {
        // The game's two records take the delta's counters in one look at it.
        CSkaterCounters::AddCountersInto(delta, *line, *entry);
        line->AddIceCounts(delta.m_OnIce, delta.m_OffIce, delta.m_iOffIceTimeEven);
        entry->AddBeyondCounters(delta);
        return;
    }
    if (line)
        line->Add(delta);
    if (entry)
        entry->Add(delta);
}

void CPlayer::AddGameIceCounts(const CSkaterIceCounts& onIce, const CSkaterIceCounts& offIce,
                               const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "AddGameIceCounts", "Game");
        return;
    }
    // The season line keeps no on-ice counts, but the game still counts on it.
    LineInPlay(*this, m_lSkaterSeasonLines, m_pGameSkaterLine, *game);
    if (m_pGameSkaterEntry)
    {
        m_pGameSkaterEntry->m_OnIce.Add(onIce);
        m_pGameSkaterEntry->m_OffIce.Add(offIce);
    }
}

void CPlayer::AddGameShift(const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "AddGameShift", "Game");
        return;
    }
    LineInPlay(*this, m_lSkaterSeasonLines, m_pGameSkaterLine, *game);
    if (m_pGameSkaterEntry)
        AddClamped(m_pGameSkaterEntry->m_iShifts, 1);
}

void CPlayer::AddGameIceTime(int even, int powerPlay, int shortHanded, const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "AddGameIceTime", "Game");
        return;
    }
    auto add = [even, powerPlay, shortHanded](CSkaterCounters& counters)
    {
        AddClamped(counters.m_iTimeEven, even);
        AddClamped(counters.m_iTimePowerPlay, powerPlay);
        AddClamped(counters.m_iTimeShortHanded, shortHanded);
    };
    if (CSkaterSeasonLine* line = LineInPlay(*this, m_lSkaterSeasonLines, m_pGameSkaterLine, *game))
        add(*line);
    if (m_pGameSkaterEntry)
        add(*m_pGameSkaterEntry);
}

void CPlayer::AddGameToGoalieStats(const CGoalieGameEntry& delta, const CGame* game)
{
    if (!game)
    {
        LogIfNull(game, "AddGameToGoalieStats", "Game");
        return;
    }
    if (CGoalieSeasonLine* line = LineInPlay(*this, m_lGoalieSeasonLines, m_pGameGoalieLine, *game))
        line->Add(delta);
    if (m_pGameGoalieEntry)
        m_pGameGoalieEntry->Add(delta);
}

void CPlayer::AddSkaterGameEntry(int gameId)
{
    AddSettledGame(*this, m_lSkaterSeasonLines, m_lSkaterGameEntries, m_pGameSkaterEntry, gameId,
                   "AddSkaterGameEntry");
}

void CPlayer::AddGoalieGameEntry(int gameId)
{
    AddSettledGame(*this, m_lGoalieSeasonLines, m_lGoalieGameEntries, m_pGameGoalieEntry, gameId,
                   "AddGoalieGameEntry");
}

void CPlayer::AddBackgroundGameEntries(int matchday, CSkaterSeasonLine*& line, CSkaterGameEntry*& entry)
{
    line = nullptr;
    entry = nullptr;
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!LogIfNull(team, "AddBackgroundGameEntries", "Team"))
        return;
    AddSkaterGameEntry(matchday);
    line = FindSkaterSeasonLine(team->GetLeagueId(), -1, m_iTeamId, 1);
    if (line)
        ++line->m_iGamesPlayed;
    entry = &m_lSkaterGameEntries.back();
}

void CPlayer::AddBackgroundGoalieEntries(int matchday, CGoalieSeasonLine*& line, CGoalieGameEntry*& entry)
{
    line = nullptr;
    entry = nullptr;
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!LogIfNull(team, "AddBackgroundGoalieEntries", "Team"))
        return;
    AddGoalieGameEntry(matchday);
    line = FindGoalieSeasonLine(team->GetLeagueId(), -1, m_iTeamId, 1);
    if (line)
        ++line->m_iGamesPlayed;
    entry = &m_lGoalieGameEntries.back();
}

void CPlayer::DropGameEntriesOfLeagues(const std::vector<bool>& leagues)
{
    // No game is in play at a season's end, so no game pointer points into
    // the entries.
    const auto listed = [&leagues](const CStatGameKey& e)
    { return e.m_iKind == 1 && e.m_iLeagueId < leagues.size() && leagues[e.m_iLeagueId]; };
    std::erase_if(m_lSkaterGameEntries, listed);
    std::erase_if(m_lGoalieGameEntries, listed);
}

void CPlayer::ReleaseGameEntries()
{
    m_pGameSkaterEntry = nullptr;
    m_pGameGoalieEntry = nullptr;
    std::vector<CSkaterGameEntry>().swap(m_lSkaterGameEntries);
    std::vector<CGoalieGameEntry>().swap(m_lGoalieGameEntries);
    // The season lines of a career stay for good: they keep no room beyond
    // their lines, which a list that grew by doubling would hold season after
    // season. No game is in play, so no game pointer points into them.
    m_pGameSkaterLine = nullptr;
    m_pGameGoalieLine = nullptr;
    m_lSkaterSeasonLines.shrink_to_fit();
    m_lGoalieSeasonLines.shrink_to_fit();
}

namespace
{
template <class Line> std::vector<Line>& EditKeeping(CSeasonLineList<Line>& lines, Line*& pointer)
{
    const qsizetype at = pointer ? lines.PackedCount() + (pointer - lines.Open().data()) : -1;
    std::vector<Line>& all = lines.Edit();
    if (at >= 0)
        pointer = all.data() + at;
    return all;
}
} // namespace

std::vector<CSkaterSeasonLine>& CPlayer::EditSkaterSeasonLines()
{
    return EditKeeping(m_lSkaterSeasonLines, m_pGameSkaterLine);
}

void CPlayer::PackSeasonLinesBefore(int season)
{
    m_pGameSkaterLine = nullptr;
    m_pGameGoalieLine = nullptr;
    m_lSkaterSeasonLines.PackBefore(season);
    m_lGoalieSeasonLines.PackBefore(season);
}

void CPlayer::MoveKeptBlocks()
{
    m_lSkaterSeasonLines.MoveToFreshBlock();
    m_lGoalieSeasonLines.MoveToFreshBlock();
    // The open lines too: a line a game made lies among that game's blocks.
    m_pGameSkaterLine = nullptr;
    m_pGameGoalieLine = nullptr;
    MoveToFreshBlock(m_lSkaterSeasonLines.Open());
    MoveToFreshBlock(m_lGoalieSeasonLines.Open());
    MoveToFreshBlock(m_vInjuryHistory);
    MoveToFreshBlock(m_vLeagueRights);
    MoveToFreshBlock(m_lDraftRecords);
    MoveToFreshBlock(m_sTextId);
    // His contracts too: the screens that show one look it up afresh each
    // time they are drawn, and no game is in play to hold one.
    MoveToFreshBlock(m_vContracts);
    if (m_pSums)
        m_pSums = std::make_unique<CPlayerSums>(*m_pSums);
}

bool CPlayer::HasPlayedInLeague(int league, int season) const
{
    return AnyLine(m_lSkaterSeasonLines, season, league, -1) ||
           AnyLine(m_lGoalieSeasonLines, season, league, -1);
}

bool CPlayer::HasPlayedForTeam(int team, int season) const
{
    return AnyLine(m_lSkaterSeasonLines, season, -1, team) || AnyLine(m_lGoalieSeasonLines, season, -1, team);
}

bool CPlayer::HasPlayedForTeamRecord(const CTeam* team, int season) const
{
    return team && HasPlayedForTeam(team->GetId(), season);
}

bool CPlayer::HasEverPlayedForTeam(int team) const
{
    return team >= 0 && HasPlayedForTeam(team, -1);
}

bool CPlayer::IsRookie(int league)
{
    const int season = CurrentSeason();
    int before = 0;
    if (IsSkater())
    {
        SumSkaterCareer(league, 1, 0);
        before = SkaterTotals().m_iGamesPlayed;
        SumSkaterStats(season, league, -1, 1, -1);
        before -= SkaterTotals().m_iGamesPlayed;
    }
    else
    {
        SumGoalieCareer(league, 1, 0);
        before = GoalieTotals().m_iGamesPlayed;
        SumGoalieStats(season, league, -1, 1, -1);
        before -= GoalieTotals().m_iGamesPlayed;
    }
    return before <= 25;
}

QString CPlayer::GetSeasonStatSummaryText()
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    // Without a team there is no league to sum in: the line stays empty.
    if (!team)
        return QString();
    const int league = team->GetLeagueId();
    const int season = CurrentSeason();
    if (GetBestPosition() != PosGoalie)
    {
        SumSkaterStats(season, league, -1, 1, -1);
        const CSkaterTotals& t = SkaterTotals();
        return QCoreApplication::translate("CPlayer", "GP %1, G %2, A %3, P %4")
            .arg(t.m_iGamesPlayed)
            .arg(t.m_iGoals)
            .arg(t.m_iAssists)
            .arg(t.m_iPoints);
    }
    SumGoalieStats(season, league, -1, 1, -1);
    const CGoalieTotals& t = GoalieTotals();
    return QCoreApplication::translate("CPlayer", "GP %1, W %2, L %3, SO %4")
        .arg(t.m_iGamesPlayed)
        .arg(t.m_iWins)
        .arg(t.m_iLosses)
        .arg(t.m_iShutouts);
}

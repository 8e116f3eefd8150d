#pragma once

#include "core/database/RecordList.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class CArena;
class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;
class CTeamHistoryEntry;

// The historical start set, read into memory: the world records that every
// season shares sit in the world's lists, while the leagues, clubs, arenas,
// players and staff of all seasons wait here until a season is chosen.
struct HistoricalSet
{
    // Which season and league a rules record or a draft of the set belongs to;
    // the set keeps them in "season_records.dat" beside its record files.
    struct SeasonRecord
    {
        int index = -1; // in the world's rules or draft list
        int season = 0;
        int league = -1;
        int secondLeague = -1;
        bool expansion = false; // drafts only
    };

    QString setFolder; // where the set was read from: its logos are copied from there
    RecordList<CLeague> leagues;
    RecordList<CTeam> clubs;
    RecordList<CArena> arenas;
    RecordList<CPlayer> players;
    RecordList<CPersonnel> staff;
    QVector<SeasonRecord> rules;
    QVector<SeasonRecord> drafts;

    HistoricalSet();
    ~HistoricalSet();
    HistoricalSet(const HistoricalSet&) = delete;
    HistoricalSet& operator=(const HistoricalSet&) = delete;
    void Clear();
};

// Progress of a long historical step: the interface shows a bar; each update is
// followed by the core's progress hook. Empty members are passed over.
struct HistoricalProgress
{
    std::function<void(int max)> open;
    std::function<void(int step, const QString& text)> update;
    std::function<void()> close;
};

enum class HistoricalImportResult
{
    Loaded,
    WrongVersion, // another database version, or no readable set
    OldVersion,   // a set of an old format
    Damaged,      // a record file is missing or damaged
};

// Reads the set's table of which season and league each rules record and draft
// belongs to ("season_records.dat": a version, then a block of rules rows and
// one of draft rows, each an int count and per row index, season, league,
// second league and a flag). A missing or damaged table gives false and
// leaves both lists as they were.
bool ReadHistoricalSeasonRecords(const QString& path, QVector<HistoricalSet::SeasonRecord>& rules,
                                 QVector<HistoricalSet::SeasonRecord>& drafts);

// A club taken from the set keeps none of the set's players, lines or staff.
void DetachHistoricalSetClub(CTeam& club);

// The club's conference and division of a season: the slots of its league
// whose current names are the names the season entry's indexes give; -1
// where no slot carries that name.
void PlaceHistoricalClub(CTeam& club, const CTeamHistoryEntry& entry);

// The rollover of a historical world into the coming season (`coming`, the
// season year `seasonYear` plus one). The clubs of that season from the set's
// "teams.dat": clubs it no longer knows stop existing (their players go free,
// their staff leave), the others take its names and places, new ones join as
// expansion clubs. An unreadable file skips the step (logged): the world's
// clubs stay as they are.
void ReplaceHistoricalClubs(int coming, int seasonYear);
// Each existing league's amateur draft and rules of the coming season from the
// set's "season_records.dat", with the dates and events of its playoffs; an
// unreadable table keeps the leagues' own (logged). Then each league's trading
// deadline moves into the coming season.
void SetUpHistoricalSeasonRecords(int coming, int seasonYear, const QDate& today);

// Reads the leading version text and format version of a quick-start set's
// "continents.dat": Loaded when the set can be read by this program.
HistoricalImportResult CheckQuickstartSetVersion(const QString& folder);
// Reads a quick-start set's record files into the world's lists through the
// saved game's own readers, as if the set were a game folder. The world state
// the set carries is not kept; `setDate` receives its date. False, with the
// lists as before, when the set cannot be read.
bool ReadQuickstartSetRecords(const QString& folder, QDate& setDate);

// The folder of the set "Historical.quick" in the user's quick-start sets.
QString HistoricalSetFolder();
// Whether a readable historical set is installed: the start screen offers the
// historical start only then.
bool HistoricalSetAvailable();

// Reads the set folder's record files into the world's lists and `set`. The
// world's season year stays as it is; today's date becomes the set's date. On
// any refusal nothing of the set is kept and the world's lists are as before.
HistoricalImportResult ImportHistoricalSet(const QString& folder, HistoricalSet& set,
                                           const HistoricalProgress& progress = {});

// The seasons a historical game may start in: every season of the set's first
// league's structure history from 1947 up to the season before `worldSeason`,
// in the history's order.
QList<int> HistoricalSeasons(const HistoricalSet& set, int worldSeason);

// A player of the season plays for, and is under contract with, the club of
// his first regular-season line of that season in the world's two leagues,
// as a skater or as a goalie; without one he stays as he is.
void PlaceHistoricalPlayer(CPlayer& player, int season, const RecordList<CTeam>& clubs);
// Every playable league of the season gets unattached players a club can
// sign when injuries leave it short: the season's own players are all under
// contract, so without them a club whose backup goalie is hurt could not
// dress a team. Tops the pool up to a goalie and two skaters for every club,
// as the computer's clubs sign from it too; returns how many were added.
int AddHistoricalFreeAgents(int season);
// Every club of a managed league keeps a spare goalie, defenceman and forward
// beyond the team a game dresses, as far as its roster has room, so that one
// player hurt leaves no hole in the lines; returns how many were added.
int AddHistoricalSpares(int season);
// The season's last roster step: the clubs' spares, then the pool.
void CompleteHistoricalRosters(int season);
// The league's season ends in the spring after the season's start, on the
// set's month and day.
void MoveHistoricalSeasonEnd(CLeague& league, int season);

// A player without a nation takes his league's, or one drawn among the great
// hockey nations (one real: below 0.4 Canada, then The United States, Russia,
// Sweden, Finland, from 0.9 Germany), and a birth town there.
void CompleteHistoricalOrigin(CPlayer& player);

// Playoffs that want more clubs than an active league has shrink to the next
// smaller bracket: under 4 clubs a final of 2, under 8 semifinals of 4, under
// 16 quarterfinals of 8. A league without conferences or divisions seeds
// nobody by them.
void FitHistoricalPlayoffs(CLeague& league);

// What the historical start dialog asks before the world is made.
struct HistoricalGameOptions
{
    int season = 0;
    bool retireInActualYear = true;
    bool expandAutomatically = false;
    bool holdExpansionDraft = false;
    bool draftRookies = false;
    bool rookiesAt17 = false;
    int developmentMode = 0; // 0 recalculate ratings each season, 1 the development engine
    QString name;            // as entered
};

enum class HistoricalGameResult
{
    Created,
    InvalidName,
    NameExists,
    GameFolderFailed,
    GraphicsFolderFailed, // the game's picture folders
};

// Makes the world of the chosen season from the set and opens it as a new,
// not yet saved game (the managers are added next). A refusal (name or folder)
// comes before any record moves: the set stays as it was, the world options are
// written, and a folder made by this attempt is removed again. After a
// creation the set is empty.
HistoricalGameResult CreateHistoricalGame(const HistoricalGameOptions& options, HistoricalSet& set,
                                          const HistoricalProgress& progress = {});

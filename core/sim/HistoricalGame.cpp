// A game in a past season: the historical start set is read once when the
// historical start opens, and the chosen season's world is made from it.
#include "core/sim/HistoricalGame.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/HistoricalStartSet.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/sim/HistoricalGameSteps.h"
#include "core/sim/NewGameFolder.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace HistoricalGameLocal
{
// Seasons before this one are not offered, even when the set's history lists them.
constexpr int kFirstSeason = 1947;
const char* const kSeasonRecordsFile = "season_records.dat";
constexpr int32_t kSeasonRecordsVersion = 1;

} // namespace HistoricalGameLocal

// Judges the set by the header of one file, without loading records. The result starts as
// WrongVersion, so a file that cannot be read is answered the same way as one with a foreign
// version text.
HistoricalImportResult CheckQuickstartSetVersion(const QString& folder)
{
    HistoricalImportResult result = HistoricalImportResult::WrongVersion;
    ReadGameFile(QDir(folder).filePath(QStringLiteral("continents.dat")),
                 [&result](QDataStream& in)
                 {
                     QString text;
                     int32_t format = 0;
                     in >> text >> format;
                     if (in.status() != QDataStream::Ok || text != DATABASE::DatabaseVersionText())
                         result = HistoricalImportResult::WrongVersion;
                     else if (format <= 1)
                         result = HistoricalImportResult::OldVersion;
                     else
                         result = HistoricalImportResult::Loaded;
                     // The header is all that is needed, so the rest of the file is passed over.
                     // The verdict travels in result, which is why true is returned for a refused
                     // version too.
                     in.skipRawData(static_cast<int>(in.device()->bytesAvailable()));
                     return true;
                 });
    return result;
}

// Leaves the set's records in the world's global lists, where ImportHistoricalSet picks them up.
// The simulation's world and g_pDatabase are put back as they were, and the set's own date is
// handed out through setDate, which stays invalid when there is no simulation.
bool ReadQuickstartSetRecords(const QString& folder, QDate& setDate)
{
    // The set is read by the saved game's own readers, as if it were a game
    // folder; the world state it carries is not the new game's.
    const QFileInfo info(folder);
    // Copied before loading, because the load overwrites the simulation's world.
    const CWorld world = g_pSim ? g_pSim->World() : CWorld();
    DATABASE* const open = g_pDatabase;
    bool loaded = false;
    setDate = QDate();
    {
        DATABASE reader(QStringLiteral("quickstart"));
        reader.SetFolderName(info.fileName());
        // The readers work on the open database, so the temporary one stands in for it during the
        // load.
        g_pDatabase = &reader;
        loaded =
            reader.LoadGameFrom(info.absolutePath() + QLatin1Char('/') + SanitizeFileName(info.fileName()));
        if (g_pSim)
            setDate = g_pSim->World().GetDate();
        // Put back before the reader goes out of scope, or g_pDatabase would point to a destroyed
        // object.
        g_pDatabase = open;
    }
    // Done after a failed load too, as it may have changed part of the world already.
    if (g_pSim)
        g_pSim->World() = world;
    return loaded;
}

namespace HistoricalGameLocal
{
// Step A of a new game's folder: the name, then the folder and its picture
// folders. A folder this attempt made is removed again when a later folder
// cannot be made, so the same name can be tried again.
HistoricalGameResult MakeGameFolders(const QString& name, NewGameFolder& folder)
{
    // The name is checked before anything is made on the disk, so an invalid or taken name leaves
    // nothing to remove.
    if (NewGameFolder::FolderName(name).isEmpty())
        return HistoricalGameResult::InvalidName;
    if (!folder.Check(name))
        return HistoricalGameResult::NameExists;
    if (!folder.Create(name))
        return HistoricalGameResult::GameFolderFailed;
    if (!folder.MakePictureFolders())
    {
        folder.Discard();
        return HistoricalGameResult::GraphicsFolderFailed;
    }
    return HistoricalGameResult::Created;
}

} // namespace HistoricalGameLocal

using namespace HistoricalGameLocal;

HistoricalSet::HistoricalSet() = default;
HistoricalSet::~HistoricalSet() = default;

// Empties the lists but leaves setFolder as it is.
void HistoricalSet::Clear()
{
    leagues.clear();
    clubs.clear();
    arenas.clear();
    players.clear();
    staff.clear();
    rules.clear();
    drafts.clear();
}

// Reads two tables of the same layout, first the rules and then the drafts. They are gathered in
// local lists and handed over after a complete read, so on failure the caller's lists keep what
// they had.
bool ReadHistoricalSeasonRecords(const QString& path, QVector<HistoricalSet::SeasonRecord>& rules,
                                 QVector<HistoricalSet::SeasonRecord>& drafts)
{
    QVector<HistoricalSet::SeasonRecord> readRules;
    QVector<HistoricalSet::SeasonRecord> readDrafts;
    const bool read =
        ReadGameFile(path,
                     [&readRules, &readDrafts](QDataStream& in)
                     {
                         int32_t version = 0;
                         in >> version;
                         if (in.status() != QDataStream::Ok || version < 1 || version > kSeasonRecordsVersion)
                             return false;
                         // The row counts are checked against the bytes left (four ints of 4 bytes
                         // and a flag of 1 make 17) before room is reserved: with 170 bytes left,
                         // a count above 10 is refused instead of reserving memory for rows that
                         // cannot be there.
                         for (QVector<HistoricalSet::SeasonRecord>* rows : {&readRules, &readDrafts})
                         {
                             int32_t count = 0;
                             in >> count;
                             // A row is four ints and a flag.
                             if (in.status() != QDataStream::Ok || count < 0 ||
                                 count > in.device()->bytesAvailable() / 17)
                                 return false;
                             rows->reserve(count);
                             for (int i = 0; i < count; ++i)
                             {
                                 int32_t index = 0, season = 0, league = 0, second = 0;
                                 bool flag = false;
                                 in >> index >> season >> league >> second >> flag;
                                 rows->append({index, season, league, second, flag});
                             }
                         }
                         // The rows are not checked one by one: the stream keeps its error state,
                         // so a file that breaks off within a row is caught here.
                         return in.status() == QDataStream::Ok;
                     });
    if (!read)
        return false;
    rules = std::move(readRules);
    drafts = std::move(readDrafts);
    return true;
}

void DetachHistoricalSetClub(CTeam& club)
{
    // The set's lists name the set's players and staff, never the world's.
    club.m_lPlayers.clear();
    club.m_lGoalieRoster.clear();
    club.m_lDefenceRoster.clear();
    club.m_lForwardRoster.clear();
    club.ClearLines();
    // The set's staff stay behind: the club is staffed anew.
    club.m_iGeneralManagerId = -1;
    club.m_iHeadCoachId = -1;
    club.m_vStaffIds.clear();
}

// Finds the club's conference and division for the season of the entry. The entry's ids belong to
// the league's past names, not to its present slots, so they are matched by name: if the past
// conference of id 5 bears the same name as slot 1, the club gets 1.
void PlaceHistoricalClub(CTeam& club, const CTeamHistoryEntry& entry)
{
    const CLeague* league = DATABASE::GetLeague(entry.m_iLeagueId);
    // Reset first, so that a club whose league is gone or whose past name matches no slot ends up
    // with -1, not with its former place.
    club.m_iConferenceId = -1;
    club.m_iDivisionId = -1;
    if (league && entry.m_iConferenceId != -1 && league->m_iConferenceNameEntries > 0)
    {
        const QString name = league->GetPastConferenceName(entry.m_iConferenceId, 0);
        // The first slot with the name wins. An empty name is never matched, as it could otherwise
        // hit a slot without a name.
        for (int s = 0; s < CLeague::GetConferenceSlotCount(); ++s)
            if (!name.isEmpty() && league->GetConferenceName(static_cast<uint16_t>(s)) == name)
            {
                club.m_iConferenceId = s;
                break;
            }
    }
    if (league && entry.m_iDivisionId != -1 && league->m_iDivisionNameEntries > 0)
    {
        const QString name = league->GetPastDivisionName(entry.m_iDivisionId, 0);
        for (int s = 0; s < CLeague::GetDivisionSlotCount(); ++s)
            if (!name.isEmpty() && league->GetDivisionName(static_cast<uint16_t>(s)) == name)
            {
                club.m_iDivisionId = s;
                break;
            }
    }
}

// Makes the playoffs of an active league fit what the league has in the season: seeding by
// conference or division is switched off where there are none, and a first round too large for the
// number of clubs is cut down.
void FitHistoricalPlayoffs(CLeague& league)
{
    CTournament* playoffs = league.IsActive() ? league.GetPlayoffs(false) : nullptr;
    if (!playoffs)
        return;
    if (league.GetConferenceCount() == 0)
    {
        playoffs->m_iFixturesConferenceSeeding = 0;
        playoffs->m_iParticipantsConferenceSeeding = 0;
    }
    if (league.GetDivisionCount() == 0)
    {
        playoffs->m_iFixturesDivisionSeeding = 0;
        playoffs->m_iParticipantsDivisionSeeding = 0;
    }
    const int n = league.CountTeams(-1, -1);
    uint16_t& p = playoffs->m_iFirstRoundTeams;
    // The tests run from the smallest league up, and the first that holds decides. With 6 clubs
    // and 16 first-round teams the first fails and the second sets 4 teams and semifinals; with 12
    // clubs the third sets 8 and quarterfinals. The team count and the rounds must change
    // together. A first round already below the limit tested stays as it is.
    if (n < 4 && p > 3)
    {
        p = 2;
        playoffs->SetRounds(CTournament::RoundFinal);
    }
    else if (n < 8 && p > 7)
    {
        p = 4;
        playoffs->SetRounds(CTournament::RoundSemifinals);
    }
    else if (n < 16 && p > 15)
    {
        p = 8;
        playoffs->SetRounds(CTournament::RoundQuarterfinals);
    }
}

QString HistoricalSetFolder()
{
    const QString file = HistoricalStartSetFile(QString());
    return file.isEmpty() ? QString() : QDir::cleanPath(file);
}

// Looks at the version header alone, so a set reported as available can still turn out Damaged
// when it is imported.
bool HistoricalSetAvailable()
{
    const QString folder = HistoricalSetFolder();
    return !folder.isEmpty() && CheckQuickstartSetVersion(folder) == HistoricalImportResult::Loaded;
}

// Loads the set through the world's global lists and then moves the records into set. A wrong or
// old version is refused before any records are loaded; a later failure is Damaged and leaves the
// set's lists empty. The returns below all close the progress report first.
HistoricalImportResult ImportHistoricalSet(const QString& folder, HistoricalSet& set,
                                           const HistoricalProgress& progress)
{
    const HistoricalGameSteps::Reporter report{progress};
    set.Clear();
    report.Open(18);
    report.Update(1, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Copy Files ..."));
    report.Update(4, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Continents ..."));
    const QFileInfo info(folder);
    HistoricalImportResult result =
        info.isDir() ? CheckQuickstartSetVersion(folder) : HistoricalImportResult::WrongVersion;
    if (result != HistoricalImportResult::Loaded)
    {
        report.Close();
        return result;
    }

    report.Update(8, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Players ..."));
    QDate setDate;
    bool loaded = ReadQuickstartSetRecords(folder, setDate);
    // ReadQuickstartSetRecords has restored the former world, so the set's date is the one thing
    // carried over into it.
    if (g_pSim && loaded && setDate.isValid())
        g_pSim->World().SetCurrentDate(setDate);
    if (loaded && !ReadHistoricalSeasonRecords(QDir(folder).filePath(QLatin1String(kSeasonRecordsFile)),
                                              set.rules, set.drafts))
    {
        // Without the table no season could be told apart: the set is refused.
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        loaded = false;
    }
    if (!loaded)
    {
        set.Clear();
        report.Close();
        return HistoricalImportResult::Damaged;
    }
    set.setFolder = info.absoluteFilePath();
    // The set's lists were cleared at the start, so the swaps hand the loaded records to the set
    // and leave the world's lists empty for the season to be built.
    set.leagues.swap(g_Leagues);
    set.clubs.swap(g_Teams);
    set.arenas.swap(g_Arenas);
    set.players.swap(g_Players);
    set.staff.swap(g_Personnel);
    // Managers are not part of the set and are dropped.
    g_HumanManagers.clear();
    report.Update(16, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Events ..."));
    // The injury types come from the customisable data, not from the set; without that folder the
    // list stays empty.
    g_InjuryTypes.clear();
    if (g_FolderList.size() > DMPT_CUST)
        CInjuryType::LoadInjuryTypes(g_FolderList.at(DMPT_CUST) + QStringLiteral("/database"));
    report.Update(17, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Import Names ..."));
    report.Close();
    return HistoricalImportResult::Loaded;
}

// The seasons a game can start in, read from the structure history of the set's first league: a
// flat list cut into rows, with the year in column 0. For a world season of 1950, rows for 1946 to
// 1950 offer 1947, 1948 and 1949. Without a first league the list is empty.
QList<int> HistoricalSeasons(const HistoricalSet& set, int worldSeason)
{
    QList<int> seasons;
    const CLeague* first = set.leagues.at(0);
    if (!first)
        return seasons;
    const int rows = first->m_viStructureHistory.size() / CLeague::kStructureColumns;
    for (int row = 0; row < rows; ++row)
    {
        const int year = first->GetStructureHistory(row, 0);
        if (year >= kFirstSeason && year < worldSeason)
            seasons.append(year);
    }
    return seasons;
}

// Turns an imported set into the world of the chosen season. The order of the steps is fixed: the
// records are taken from the set, their references mapped, and the people and calendar set up
// before the new database object is opened. The set is used up on the way, so another game needs a
// new import.
HistoricalGameResult CreateHistoricalGame(const HistoricalGameOptions& options, HistoricalSet& set,
                                          const HistoricalProgress& progress)
{
    using namespace HistoricalGameSteps;
    const Reporter report{progress};
    const int season = options.season;

    // The set's records enter the season's world.
    TakeOptions(options, set, season);
    // The game's folder.
    NewGameFolder folder;
    // A folder that cannot be made ends the attempt here, before the arenas, leagues, players and
    // clubs are taken from the set.
    const HistoricalGameResult folders = MakeGameFolders(options.name, folder);
    if (folders != HistoricalGameResult::Created)
        return folders;
    // The folder's own name is used for the database and for OpenGame alike, so both refer to the
    // same game.
    const QString folderName = folder.Name();
    folder.CopySetPictures(set.setFolder, {});
    // The maps made while taking arenas, leagues and clubs are handed to MapReferences, which
    // therefore has to wait until all three exist.
    const QHash<int, int> arenaMap = TakeArenas(set);
    const QHash<int, int> leagueMap = TakeLeagues(set, season);
    TakePlayers(set, options, season);
    const QHash<int, int> clubMap = TakeClubs(set, season);
    // The season's rules are found in the set's season table, so the set is
    // let go (what did not enter the world, and the table) only afterwards.
    const int step = MapReferences(set, season, arenaMap, leagueMap, clubMap, report);
    set.Clear();
    // The step returned by MapReferences is handed on, so the progress count goes on from there.
    CutCareers(season, step, report);
    PrepareSeasonLeagues(season);
    SetAbilityLevels();

    // The set-up of the season's people and calendar.
    RatePlayers(report);
    GiveContracts(report);
    SetMinimumSalariesAndDates(season);
    HireStaff(report);
    GiveTrainingSchedules(report);

    // The new game object.
    report.Close();
    // The former database object is replaced once the world is built. The new one must have its
    // folder set up and be marked open before the off-season steps below.
    delete g_pDatabase;
    g_pDatabase = new DATABASE(folderName);
    g_pDatabase->SetupGameFolder();
    g_pDatabase->SetGameOpen(true);
    DATABASE::RepairNullNames();

    OpenOffSeason();
    SignStaff();
    SetFirstOfJuly(season, report);
    PrepareClubs(report);
    ShortenSmallPlayoffs(report);
    EndClubHistories(season, report);
    OpenGame(folderName);
    ContractEveryPlayer();
    FillCalendars(season);
    CompleteRosters(season);
    return HistoricalGameResult::Created;
}

// The saved game: the game folder, saving it file by file beside the last good
// copy, and loading it back without touching the open world when it is refused.
#include "core/database/DATABASE.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/CState.h"
#include "core/database/FileNames.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameStream.h"
#include "core/database/GameThreadWork.h"
#include "core/database/GlobalState.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/RecordListFiles.h"
#include "core/database/RecordLists.h"
#include "core/database/SearchResults.h"
#include "core/database/ShellServices.h"
#include "core/database/UnsavedDays.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/store/GameSaveWriter.h"
#include "core/store/SaveLaneThreads.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace DATABASEGameFileLocal
{

// Bounds on the smallest entry of each kind: a stored count that the rest of a
// file cannot hold is damage, refused before anything is made. They stay well
// below the real sizes, so no good file is ever refused by them.
constexpr qint64 kMinSmallEntryBytes = 4;
constexpr qint64 kMinPlayerBytes = 64;
constexpr qint64 kMinStaffBytes = 32;

QString SavesFolder()
{
    return g_FolderList.value(DMPT_SAVES);
}

// `breathe` false: the interface is not let in, as while the players are
// being streamed on a thread of their own, which no event may disturb.
void Report(DATABASE& store, int step, const char* text, bool breathe = true)
{
    emit store.UpdateProgressBar(step, QCoreApplication::translate("DATABASE", text));
    if (breathe)
        RunProgressHook();
}

// One step of the progress inside a long list: before entry i, when i is a
// multiple of the chunk, the counter moves on and is reported.
struct ChunkedProgress
{
    DATABASE& store;
    const char* text;
    int divisor;
    uint16_t counter;
    void Before(int i, int count)
    {
        const int chunk = std::max(1, count / divisor);
        if (i % chunk == 0)
            Report(store, ++counter, text);
    }
};

template <class Record> bool SaveSimple(QDataStream& out, int version, const RecordList<Record>& list)
{
    return SaveRecordList(out, version, list);
}

// The players from `from` up to `to`, each its own entry, as a part of the
// players' file; the first part carries the file's head (its version and count).
bool SavePlayers(QDataStream& out, int from, int to, bool head)
{
    if (head)
        out << static_cast<int32_t>(kPlayersFileVersion) << static_cast<int32_t>(g_Players.size());
    for (int i = from; i < to; ++i)
        if (!g_Players.at(i)->Save(out))
            return false;
    return StreamOk(out);
}

// The file names of the saved game, in the order of saving.
const char* const kContinents = "continents.dat";
const char* const kNations = "nations.dat";
const char* const kStates = "states.dat";
const char* const kCities = "cities.dat";
const char* const kRegions = "regions.dat";
const char* const kLeagues = "leagues.dat";
const char* const kTeams = "teams.dat";
const char* const kTactics = "tactic_templates.dat";
const char* const kPlayers = "players.dat";
const char* const kTemplates = "template.dat";
const char* const kStaff = "personal.dat";
const char* const kRetired = "retired.dat";
const char* const kRules = "rules.dat";
const char* const kTournaments = "tournaments.dat";
const char* const kArenas = "arenas.dat";
const char* const kDrafts = "draft.dat";
const char* const kTrades = "trade.dat";
const char* const kWorld = "world.dat";
const char* const kEvents = "league_event.dat";
const char* const kMessages = "messages.dat";
const char* const kNames = "names.dat";

// Everything a load replaces, held aside while the saved game is read, so a
// refused load puts the open world back exactly as it was.
struct WorldAside
{
    RecordList<CTacticTemplate> tactics;
    RecordList<CTeam> teams;
    RecordList<CLeague> leagues;
    RecordList<CPlayer> players;
    RecordList<CPlayer> retired;
    RecordList<CPersonnel> staff;
    RecordList<CArena> arenas;
    RecordList<CCity> cities;
    RecordList<CRules> rules;
    RecordList<CNation> nations;
    RecordList<CContinent> continents;
    RecordList<CState> states;
    RecordList<CTradeOffer> trades;
    RecordList<CTournament> tournaments;
    RecordList<CDraft> drafts;
    RecordList<CRegion> regions;
    RecordList<CPlayerTemplate> templates;
    QList<CPersonnel*> managers;
    CNamePool names;
    PrunedMessages pruned;
    CWorld world;
    CHallOfFame hall;
    RecordList<CMessage> messages;
    RecordList<CMessageLink> links;
    RecordList<CLeagueEvent> events;

    void SwapLists(DATABASE& store)
    {
        tactics.swap(g_TacticTemplates);
        teams.swap(g_Teams);
        leagues.swap(g_Leagues);
        players.swap(g_Players);
        retired.swap(g_RetiredPlayers);
        staff.swap(g_Personnel);
        arenas.swap(g_Arenas);
        cities.swap(g_Cities);
        rules.swap(g_Rules);
        nations.swap(g_Nations);
        continents.swap(g_Continents);
        states.swap(g_States);
        trades.swap(g_TradeOffers);
        tournaments.swap(g_Tournaments);
        drafts.swap(g_Drafts);
        regions.swap(g_Regions);
        templates.swap(g_PlayerTemplates);
        managers.swap(g_HumanManagers);
        std::swap(names, g_NamePool);
        messages.swap(store.Messages());
        pruned.swap(store.PrunedMessageHeaders());
        links.swap(store.Links());
        events.swap(store.LeagueEvents());
    }

    // Takes the open world out of the lists; they are empty for the load.
    void Take(DATABASE& store)
    {
        SwapLists(store);
        if (CurrentWorld())
            world = *CurrentWorld();
        if (g_pHallOfFame)
            hall = *g_pHallOfFame;
    }

    // Frees what the refused load read and puts the open world back.
    void Restore(DATABASE& store)
    {
        SwapLists(store);
        if (CurrentWorld())
            *CurrentWorld() = world;
        if (g_pHallOfFame)
            *g_pHallOfFame = hall;
        CPlayer::RebuildTeamIndexes();
        CPersonnel::RebuildStaffIndex();
    }
};

// Clubs' draft rows of players saved with version 2 lack the pick within the
// round: it follows from the overall pick and the clubs of the leagues drafting.
void ConvertVersionTwoDraftRows()
{
    for (CPlayer* player : g_Players)
    {
        QList<int>& rows = player->m_lDraftRecords;
        for (int row = 0; row + CPlayer::kDraftRecordSize <= rows.size(); row += CPlayer::kDraftRecordSize)
        {
            const CDraft* draft = DATABASE::GetDraft(rows[row]);
            if (!draft)
                continue;
            int clubs = 0;
            for (const CLeague* league : g_Leagues)
                if (league->GetDraftOneId() == draft->m_iId || league->GetDraftTwoId() == draft->m_iId)
                    clubs += league->CountHistoricalTeams(static_cast<uint16_t>(rows[row + 1]), -1, -1);
            const int overall = rows[row + 5];
            if (overall >= 0)
                rows[row + 3] = overall - rows[row + 2] * clubs;
        }
    }
}

// The bytes each file's last save made in memory (its history aside): the
// room the next save sets aside for it.
QHash<QString, qsizetype>& MadeBytes()
{
    static QHash<QString, qsizetype> made;
    return made;
}

// Where the players' file is cut into the parts its threads make: the first
// player of each part, the last entry the players' count. The parts hold
// about as many players' open seasons each (a man's own entry counting as
// one): the opening world's clubs lead the list with the longest careers, and
// with parts of as many players the first took twice as long as the last, the
// save waiting on it. The finished seasons a career packed are kept bytes a
// save hardly touches: counted as seasons, ten seasons on they put nearly
// twice as many men into the last part as into any other (the youngest,
// whose entries all change), and the save waited on that one. The cuts stand
// while the list and the season do, as a player who moves to another part has
// his history streamed anew (cuts that no longer fit the world cost time,
// never bytes: the parts make one file).
constexpr int kPlayersParts = static_cast<int>(std::size(KeptRecordBytes::kPlayersPartLanes));

const std::array<int, kPlayersParts + 1>& PlayersCuts()
{
    static std::array<int, kPlayersParts + 1> cuts{};
    static int season = -1;
    const int players = static_cast<int>(g_Players.size());
    if (cuts[kPlayersParts] == players && season == CPerson::CurrentSeason())
        return cuts;
    season = CPerson::CurrentSeason();
    std::vector<qint64> upTo(static_cast<size_t>(players) + 1, 0);
    for (int i = 0; i < players; ++i)
    {
        const CPlayer* p = g_Players.at(i);
        const qint64 seasons =
            p ? static_cast<qint64>(p->m_lSkaterSeasonLines.Open().size() + p->m_lGoalieSeasonLines.Open().size())
              : 0;
        upTo[static_cast<size_t>(i) + 1] = upTo[static_cast<size_t>(i)] + 1 + seasons;
    }
    for (int k = 0; k <= kPlayersParts; ++k)
    {
        const qint64 share = upTo.back() * k / kPlayersParts;
        cuts[static_cast<size_t>(k)] =
            static_cast<int>(std::lower_bound(upTo.begin(), upTo.end(), share) - upTo.begin());
    }
    cuts[kPlayersParts] = players;
    return cuts;
}
} // namespace DATABASEGameFileLocal

QString DATABASE::GameFolderPath() const
{
    // Whoever goes into the game's folder finds it whole, not halfway
    // through a save's swap.
    WaitForSaveWriter();
    return GameFolderName();
}

QString DATABASE::GameFolderName() const
{
    if (!m_sOwnFolderPath.isEmpty())
        return m_sOwnFolderPath;
    const QString saves = DATABASEGameFileLocal::SavesFolder();
    if (saves.isEmpty())
        return QString();
    return saves + QLatin1Char('/') + SanitizeFileName(m_sFolderName);
}

bool DATABASE::SetupGameFolder()
{
    using namespace DATABASEGameFileLocal;
    const QString game = GameFolderPath();
    if (game.isEmpty())
        return true;
    // A save the program did not live to finish leaves the newest whole copy
    // under the game's name and nothing of itself beside it.
    FolderSwap::Recover(game);

    QDir messages(game);
    if (messages.exists())
        messages.mkpath(QStringLiteral("messages"));
    SetMessagesFolder(QDir(game + QStringLiteral("/messages")));
    m_GameFolder = QDir(game);

    QDir logos(game);
    if (logos.cd(QStringLiteral("graphics")))
        logos.cd(QStringLiteral("logo_teams"));
    m_TeamLogosFolder = logos;
    return true;
}

bool DATABASE::SaveGameAs(const QString& name, const QString& folderName)
{
    const QString oldName = m_sGameName;
    const QString oldFolder = m_sFolderName;
    m_sGameName = name;
    m_sFolderName = folderName;
    SetupGameFolder();
    if (SaveGame())
        return true;
    m_sGameName = oldName;
    m_sFolderName = oldFolder;
    SetupGameFolder();
    return false;
}

bool DATABASE::OpenGame()
{
    if (!SetupGameFolder() || !LoadGame())
        return false;
    m_bGameOpen = true;
    return true;
}

bool DATABASE::SaveGame()
{
    // A save the player asks for is on the disk when it returns: it speaks
    // for the game, whatever became of an autosave before it.
    SettleSaving();
    m_sWriteError.clear();
    return AutosaveGame() && FinishSaving();
}

bool DATABASE::AutosaveGame()
{
    // A failure of a save before this one that is known now is told now, as
    // that save's own failure. The last save may still be on its way to the
    // disk: this one is made meanwhile and follows it there, unless an older
    // save's message texts are to be read from the game's folder first. At
    // most two saves are on their way at once.
    if (!CheckSaving())
        return false;
    if (m_pSaveWriter && m_pSaveWriter->Pending() > 0 && MessageTextsInFiles() && !FinishSaving())
        return false;
    while (m_pSaveWriter && m_pSaveWriter->Pending() > 1)
    {
        GameSaveOutcome outcome;
        m_pSaveWriter->Take(outcome);
        SaveWritten(outcome);
    }
    if (!m_sWriteError.isEmpty())
    {
        m_sSaveError = std::exchange(m_sWriteError, QString());
        return false;
    }
    m_sSaveError.clear();
    if (m_sGameName.isEmpty() || m_sFolderName.isEmpty())
    {
        m_sSaveError = tr("The game has no name yet.");
        return false;
    }
    const QString game = GameFolderName();
    if (game.isEmpty())
    {
        m_sSaveError = tr("There is no folder for saved games.");
        return false;
    }
    if (!m_GameFolder)
        SetupGameFolder();
    return WriteGameFolder(game, true);
}

bool DATABASE::FinishSaving()
{
    SettleSaving();
    if (m_sWriteError.isEmpty())
        return true;
    m_sSaveError = std::exchange(m_sWriteError, QString());
    return false;
}

bool DATABASE::CheckSaving()
{
    // The saves that are done are settled in their order; one still on its
    // way is left to go on.
    GameSaveOutcome outcome;
    while (m_pSaveWriter && m_pSaveWriter->Pending() > 0 && m_pSaveWriter->Done() &&
           m_pSaveWriter->Take(outcome))
        SaveWritten(outcome);
    if (m_sWriteError.isEmpty())
        return true;
    m_sSaveError = std::exchange(m_sWriteError, QString());
    return false;
}

void DATABASE::SettleSaving()
{
    GameSaveOutcome outcome;
    while (m_pSaveWriter && m_pSaveWriter->Take(outcome))
        SaveWritten(outcome);
}

void DATABASE::WaitForSaveWriter() const
{
    if (m_pSaveWriter)
        m_pSaveWriter->Wait();
}

void DATABASE::SaveWritten(const GameSaveOutcome& outcome)
{
    using namespace DATABASEGameFileLocal;
    for (const QString& line : outcome.logLines)
        LogLine(line);
    const HandedSave handed = m_HandedSaves.isEmpty() ? HandedSave() : m_HandedSaves.takeFirst();
    // A save made while this one was on its way stands in the kept lists now.
    const bool last = m_HandedSaves.isEmpty();
    if (!outcome.written)
    {
        // Nothing of the failed save is left to copy from.
        KeptRecordBytes::Clear();
        // A save refused for the failure before it adds nothing to the failure not yet told.
        if (outcome.refused && !m_sWriteError.isEmpty())
            return;
        if (outcome.folderFailed)
            m_sWriteError = tr("The folder \"%1\" cannot be written.").arg(FolderSwap::StagingPath(handed.game));
        else
        {
            m_sWriteError =
                tr("The game could not be saved: \"%1\" could not be written. The last save is unchanged.")
                    .arg(outcome.failedFile);
            LogLine(QStringLiteral("SaveGame - %1 could not be written; the last save is kept ")
                        .arg(outcome.failedFile));
        }
        return;
    }
    if (last)
        KeptRecordBytes::FilesInPlace(handed.game);
    // The texts of an older save's message files leave the game's folder only
    // once its own "messages.dat" carries them, and not while a later save
    // moves the folder's entries.
    if (handed.compared && last)
        RemoveMessageTextFiles();
    if (!handed.own)
        return;
    MarkGameSaved(handed.folderName, handed.date);
    UpdateSavedGamesList(handed.date, handed.league);
    if (g_pSettings && !g_FolderList.value(DMPT_CONFIG).isEmpty())
        SaveGameFile(g_FolderList.value(DMPT_CONFIG) + QStringLiteral("/settings.dat"),
                     [](QDataStream& out) { return g_pSettings->Save(out); });
}

bool DATABASE::SaveGameTo(const QString& folder)
{
    SettleSaving();
    m_sSaveError.clear();
    if (m_sGameName.isEmpty())
    {
        m_sSaveError = tr("The game has no name yet.");
        return false;
    }
    if (folder.isEmpty())
    {
        m_sSaveError = tr("There is no folder for saved games.");
        return false;
    }
    if (!WriteGameFolder(folder, false))
        return false;
    // The copy is the caller's at once; a failure of the game's own autosave
    // before it stays to be told.
    GameSaveOutcome outcome;
    m_pSaveWriter->Take(outcome);
    const QString waiting = std::exchange(m_sWriteError, QString());
    SaveWritten(outcome);
    m_sSaveError = std::exchange(m_sWriteError, waiting);
    return m_sSaveError.isEmpty();
}

bool DATABASE::WriteGameFolder(const QString& game, bool own)
{
    using namespace DATABASEGameFileLocal;
    const auto fail = [&](const char* file)
    {
        m_sSaveError =
            tr("The game could not be saved: \"%1\" could not be written. The last save is unchanged.")
                .arg(QLatin1String(file));
        LogLine(QStringLiteral("SaveGame - %1 could not be written; the last save is kept ")
                    .arg(QLatin1String(file)));
        return false;
    };
    // The season's history is streamed once: later saves reuse its bytes.
    KeptRecordBytes::SaveScope keptBytes;
    // The files are compared with those the last save put in the game folder;
    // a copy written elsewhere (a quick-start set) is written whole.
    const QString lastFolder = game == GameFolderName() ? game : QString();
    GameSaveJob job;
    job.game = game;
    job.lastFolder = lastFolder;
    job.followsSaveInFlight = m_pSaveWriter && m_pSaveWriter->Pending() > 0;
    const auto write = [&](const char* file, const std::function<bool(QDataStream&)>& writer)
    {
        const QString name = QLatin1String(file);
        // Room for the bytes as many as the last save made of the file.
        GameFileBytes bytes;
        if (!SerializeKeptGameFile(name, writer, bytes, MadeBytes().value(name)))
            return false;
        MadeBytes().insert(name, bytes.OwnSize());
        job.files.append({name, std::move(bytes)});
        return true;
    };

    // The players' careers are the largest part of a save: their files are
    // made on threads of their own, each in a lane of the kept bytes of its
    // own, while the game's thread makes the other files. Six threads make
    // "players.dat", a sixth of the players' seasons each (PlayersCuts; with
    // four, each part took longer than all the game's thread's files): the
    // first its head, the others the parts that follow, and nothing else, as
    // their lists learn their place in the whole file once the parts before
    // them are made. One thread each makes "retired.dat", which grows with
    // every season, "personal.dat", whose staff and their seasons took a
    // quarter of the game's thread's own files, and "teams.dat", whose zone
    // tables took another. The world stands still until all are done: the
    // threads only read it, and the interface is not let in before they are
    // joined.
    struct PlayersFile
    {
        const char* file = nullptr;
        std::function<bool(QDataStream&)> writer;
        qsizetype expected = 0;
        GameFileBytes bytes;
        bool written = false;
    };
    const std::array<int, kPlayersParts + 1> cuts = PlayersCuts();
    const qsizetype partMade = MadeBytes().value(QLatin1String(kPlayers)) / kPlayersParts;
    const auto playersPart = [&cuts, partMade](size_t k) -> PlayersFile
    {
        return {kPlayers,
                [&cuts, k](QDataStream& out) { return SavePlayers(out, cuts[k], cuts[k + 1], k == 0); },
                partMade,
                {},
                false};
    };
    // The parts of the players' file first, in their order, then the files
    // of a thread each.
    constexpr int kOwnFiles = 3;
    std::array<PlayersFile, kPlayersParts + kOwnFiles> playersFiles;
    for (int k = 0; k < kPlayersParts; ++k)
        playersFiles[k] = playersPart(static_cast<size_t>(k));
    PlayersFile& playersHead = playersFiles[0];
    PlayersFile& retiredFile = playersFiles[kPlayersParts];
    PlayersFile& staffFile = playersFiles[kPlayersParts + 1];
    PlayersFile& teamsFile = playersFiles[kPlayersParts + 2];
    const auto ownFile = [](const char* name, std::function<bool(QDataStream&)> writer) -> PlayersFile
    { return {name, std::move(writer), MadeBytes().value(QLatin1String(name)), {}, false}; };
    retiredFile =
        ownFile(kRetired, [](QDataStream& out) { return SaveSimple(out, kPlayersFileVersion, g_RetiredPlayers); });
    staffFile = ownFile(kStaff, [](QDataStream& out) { return SaveSimple(out, kStaffFileVersion, g_Personnel); });
    teamsFile = ownFile(kTeams, [](QDataStream& out) { return SaveTeams(out); });
    struct PlayersThread
    {
        int lane = 0;
        PlayersFile* file = nullptr;
        // What the thread would log waits for the game's thread, as the log is its.
        GameThreadWork work;
    };
    // Each file's thread in the order of the files, in the lane of its own.
    constexpr int kOwnLanes[kOwnFiles] = {KeptRecordBytes::kRetiredLane, KeptRecordBytes::kStaffLane,
                                          KeptRecordBytes::kTeamsLane};
    std::array<PlayersThread, kPlayersParts + kOwnFiles> playersThreads;
    for (int k = 0; k < kPlayersParts + kOwnFiles; ++k)
    {
        playersThreads[k].lane =
            k < kPlayersParts ? KeptRecordBytes::kPlayersPartLanes[k] : kOwnLanes[k - kPlayersParts];
        playersThreads[k].file = &playersFiles[k];
    }
    std::vector<std::function<void()>> jobs;
    jobs.reserve(playersThreads.size());
    for (PlayersThread& made : playersThreads)
        jobs.emplace_back(
            [&made]
            {
                const KeepGameThreadWork keep(made.work);
                const KeptRecordBytes::LaneScope lane(made.lane);
                made.file->written = SerializeKeptGameFile(QLatin1String(made.file->file), made.file->writer,
                                                           made.file->bytes, made.file->expected);
            });
    SaveLaneThreads& threads = SaveLaneThreads::Shared();
    threads.Start(std::move(jobs));
    const auto joinPlayers = [&]
    {
        threads.Wait();
        // A file whose head failed tells that failure alone.
        for (PlayersThread& made : playersThreads)
        {
            for (const auto& work : std::exchange(made.work, GameThreadWork()))
                work();
            if (!playersHead.written)
                break;
        }
        // The parts of the players' file follow its head, in their order.
        for (int k = 1; k < kPlayersParts; ++k)
        {
            if (!playersHead.written || !playersFiles[k].written)
            {
                playersHead.written = false;
                break;
            }
            KeptRecordBytes::ShiftLastFile(playersThreads[k].lane, playersHead.bytes.Size());
            playersHead.bytes.Append(std::move(playersFiles[k].bytes));
        }
    };

    struct Step
    {
        int step;
        const char* text;
        const char* file;
        std::function<bool(QDataStream&)> writer;
        PlayersFile* made = nullptr;
    };
    const Step steps[] = {
        {1, QT_TRANSLATE_NOOP("DATABASE", "Save Continents ..."), kContinents,
         [](QDataStream& out)
         {
             out << DatabaseVersionText();
             return SaveSimple(out, kContinentsFileVersion, g_Continents);
         }},
        {2, QT_TRANSLATE_NOOP("DATABASE", "Save Nations ..."), kNations,
         [](QDataStream& out) { return SaveSimple(out, kNationsFileVersion, g_Nations); }},
        {3, QT_TRANSLATE_NOOP("DATABASE", "Save States ..."), kStates,
         [](QDataStream& out) { return SaveSimple(out, kStatesFileVersion, g_States); }},
        {4, QT_TRANSLATE_NOOP("DATABASE", "Save Cities ..."), kCities,
         [](QDataStream& out) { return SaveSimple(out, kCitiesFileVersion, g_Cities); }},
        {4, QT_TRANSLATE_NOOP("DATABASE", "Save Regions ..."), kRegions,
         [](QDataStream& out) { return SaveSimple(out, kRegionsFileVersion, g_Regions); }},
        {5, QT_TRANSLATE_NOOP("DATABASE", "Save Leagues ..."), kLeagues,
         [](QDataStream& out) { return SaveLeagues(out); }},
        {6, QT_TRANSLATE_NOOP("DATABASE", "Save Teams ..."), kTeams, {}, &teamsFile},
        {6, nullptr, kTactics, [](QDataStream& out) { return SaveTacticTemplates(out); }},
        {7, QT_TRANSLATE_NOOP("DATABASE", "Save Players ..."), kPlayers, {}, &playersHead},
        {7, QT_TRANSLATE_NOOP("DATABASE", "Save Templates ..."), kTemplates,
         [](QDataStream& out) { return SaveSimple(out, kPlayerTemplatesFileVersion, g_PlayerTemplates); }},
        {8, QT_TRANSLATE_NOOP("DATABASE", "Save Personal ..."), kStaff, {}, &staffFile},
        {9, QT_TRANSLATE_NOOP("DATABASE", "Save Retired Players ..."), kRetired, {}, &retiredFile},
        {10, QT_TRANSLATE_NOOP("DATABASE", "Save Rules ..."), kRules,
         [](QDataStream& out) { return SaveSimple(out, kRulesFileVersion, g_Rules); }},
        {11, QT_TRANSLATE_NOOP("DATABASE", "Save Tournaments ..."), kTournaments,
         [](QDataStream& out) { return SaveTournaments(out); }},
        {12, QT_TRANSLATE_NOOP("DATABASE", "Save Arenas ..."), kArenas,
         [](QDataStream& out) { return SaveSimple(out, kArenasFileVersion, g_Arenas); }},
        {12, QT_TRANSLATE_NOOP("DATABASE", "Save Drafts ..."), kDrafts,
         [](QDataStream& out) { return SaveDrafts(out); }},
        {12, QT_TRANSLATE_NOOP("DATABASE", "Save Trades ..."), kTrades,
         [](QDataStream& out) { return SaveTradeOffers(out); }},
        {13, QT_TRANSLATE_NOOP("DATABASE", "Save World ..."), kWorld,
         [this](QDataStream& out) { return SaveWorld(out); }},
        {14, QT_TRANSLATE_NOOP("DATABASE", "Save Events ..."), kEvents,
         [this](QDataStream& out) { return SaveSimple(out, kLeagueEventsFileVersion, m_lLeagueEvents); }},
    };
    // The files take their places in the job in the order of saving; those of
    // the players' thread once it is done.
    const char* failed = nullptr;
    for (const Step& step : steps)
    {
        if (step.text)
            Report(*this, step.step, step.text, false);
        if (step.made)
            job.files.append({QLatin1String(step.file), GameFileBytes()});
        else if (!write(step.file, step.writer))
        {
            failed = step.file;
            break;
        }
    }
    if (!failed)
    {
        Report(*this, 15, QT_TRANSLATE_NOOP("DATABASE", "Save News ..."), false);
        GatherMessageTexts();
        if (!write(kMessages, [this](QDataStream& out) { return WriteMessagesFile(out); }))
            failed = kMessages;
        else if (!write(kNames, [](QDataStream& out) { return g_NamePool.Save(out); }))
            failed = kNames;
    }
    joinPlayers();
    RunProgressHook();
    // The failure told is that of the first file in the order of saving.
    for (const Step& step : steps)
    {
        if (step.file == failed)
            break;
        if (step.made && !step.made->written)
        {
            failed = step.file;
            break;
        }
    }
    if (failed)
        return fail(failed);
    for (auto& [name, bytes] : job.files)
        for (PlayersFile* made : {&playersHead, &retiredFile, &staffFile, &teamsFile})
            if (name == QLatin1String(made->file))
            {
                bytes = std::move(made->bytes);
                MadeBytes().insert(name, bytes.OwnSize());
            }
    // The game's own entry of the list of saved games goes into the folder
    // with the files it speaks of and takes its place with them: whatever
    // becomes of the program after the swap, the list learns the save's date
    // and league from the folder, and from the sizes whether a file was cut.
    const QDate saved = CurrentWorld() ? CurrentWorld()->GetDate() : QDate();
    const QString league = SavedGameLeagueName();
    if (own)
    {
        CSavedGameEntry entry;
        entry.m_sGameName = m_sGameName;
        entry.m_sFolderName = SanitizeFileName(m_sFolderName);
        entry.m_sLeagueName = league;
        entry.m_dGameDate = saved;
        CSavedGameEntry::FileSizes sizes;
        for (const auto& [name, bytes] : job.files)
            sizes.append({name, bytes.Size()});
        const QByteArray file = CSavedGameList::FolderEntryFileName().toLatin1();
        if (!write(file.constData(), [&](QDataStream& out) { return entry.SaveInFolder(out, sizes); }))
            return fail(file.constData());
    }

    // The files are made: the writer takes them to the disk and into the
    // game folder's place; the last save's files are read no more.
    KeptRecordBytes::ReleaseSources();
    keptBytes.Handed();
    // The next save may be made before these files are in place: it learns
    // the size each will have there.
    QHash<QString, qint64> sizes;
    for (const auto& [name, bytes] : job.files)
        sizes.insert(name, bytes.Size());
    KeptRecordBytes::FilesOnTheirWay(game, sizes);
    m_HandedSaves.append(HandedSave{game, m_sFolderName, own, !lastFolder.isEmpty(), saved, league});
    if (!m_pSaveWriter)
        m_pSaveWriter = std::make_unique<GameSaveWriter>();
    m_pSaveWriter->Start(std::move(job));
    return true;
}

bool DATABASE::UpdateSavedGamesList(const QDate& date, const QString& league)
{
    if (!g_pSavedGames)
        return false;
    const QString saves = DATABASEGameFileLocal::SavesFolder();
    g_pSavedGames->Read(saves);
    CSavedGameEntry* entry = g_pSavedGames->Find(m_sGameName, true);
    if (!entry)
        return false;
    entry->m_sGameName = m_sGameName;
    entry->m_dGameDate = date.isValid() ? date : CurrentWorld() ? CurrentWorld()->GetDate() : QDate();
    entry->m_sFolderPath = m_GameFolder ? m_GameFolder->path() : GameFolderPath();
    entry->m_sFolderName = m_sGameName + QStringLiteral(".lg");
    entry->m_sLeagueName = league.isEmpty() ? SavedGameLeagueName() : league;
    // The other games stand in the list as their folders say: a save that
    // ended with the program reached its folder but never the list file.
    g_pSavedGames->Scan(saves);
    return g_pSavedGames->Write(saves);
}

QString DATABASE::SavedGameLeagueName() const
{
    const CPersonnel* manager = CurrentWorld() ? GetPersonnel(CurrentWorld()->m_usKeysManager) : nullptr;
    const CTeam* team = manager ? GetTeam(manager->m_iTeamId) : nullptr;
    const CLeague* league = team ? GetLeague(team->m_iLeagueId) : nullptr;
    if (!league)
        league = GetLeague(0);
    return league ? league->m_sName : QStringLiteral("-");
}

QString DATABASE::LoadErrorTitle() const
{
    if (m_eLoadResult == LoadResult::OldVersion)
        return tr("Old Database Version!");
    return tr("Damaged Save!");
}

QString DATABASE::LoadErrorText() const
{
    if (m_eLoadResult == LoadResult::OldVersion)
        return tr("This save is from an old version. Please start a new game.");
    return tr("This save cannot be loaded: the file \"%1\" is missing or damaged. Nothing was changed.")
        .arg(m_sLoadErrorFile);
}

bool DATABASE::LoadGame()
{
    using namespace DATABASEGameFileLocal;
    SettleSaving();
    m_eLoadResult = LoadResult::Loaded;
    m_sLoadErrorFile.clear();
    // The files are read from the newest whole save, whatever a program
    // killed in the middle of a save left beside it.
    FolderSwap::Recover(GameFolderName());
    WorldAside aside;
    aside.Take(*this);
    if (!ReadWholeGame())
    {
        LogLine(QStringLiteral("LoadGame - %1 refused at \"%2\" ").arg(m_sFolderName, m_sLoadErrorFile));
        aside.Restore(*this);
        return false;
    }
    // The old world's records go with `aside`; the persons' names now point
    // into the loaded pool only.
    RunRecordsGoneHook();
    g_SearchResultList.clear();
    KeptRecordBytes::Clear();
    SetGameOpen(true);
    MarkGameSaved(m_sFolderName);
    Report(*this, 64, QT_TRANSLATE_NOOP("DATABASE", "Finished Loading ..."));
    return true;
}

bool DATABASE::LoadGameFrom(const QString& folder)
{
    UseGameFolder(folder);
    return LoadGame();
}

bool DATABASE::ReadWholeGame()
{
    using namespace DATABASEGameFileLocal;
    const QString game = GameFolderPath();
    const auto damaged = [this](const char* file)
    {
        if (m_eLoadResult == LoadResult::Loaded)
            m_eLoadResult = LoadResult::Damaged;
        m_sLoadErrorFile = QLatin1String(file);
        return false;
    };
    // Each file must open and its reader must take all of it.
    const auto read = [&](const char* file, const std::function<bool(QDataStream&)>& reader)
    {
        if (game.isEmpty() || !ReadGameFile(game + QLatin1Char('/') + QLatin1String(file), reader))
            return damaged(file);
        return true;
    };
    const int seasonYear = CurrentWorld() ? CurrentWorld()->m_iSeasonYear : 2013;
    int version = 0;
    int playersVersion = 0;
    int teamsVersion = 0;
    const QString userData = g_FolderList.value(DMPT_CUST);

    Report(*this, 15, QT_TRANSLATE_NOOP("DATABASE", "Load Continents ..."));
    const bool continents = read(
        kContinents,
        [&](QDataStream& in)
        {
            QString text;
            in >> text;
            int32_t stored = 0;
            in >> stored;
            if (StreamOk(in) && (text != DatabaseVersionText() || stored <= 1))
            {
                m_eLoadResult = LoadResult::OldVersion;
                return false;
            }
            in.device()->seek(in.device()->pos() - 4);
            return LoadRecordList(in, kContinentsFileVersion, kMinSmallEntryBytes, kContinents, g_Continents,
                                  version, [&in](CContinent& c, int, int, int) { return c.Load(in); });
        });
    if (!continents)
        return false;

    Report(*this, 16, QT_TRANSLATE_NOOP("DATABASE", "Load Cities ..."));
    if (!read(kCities,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kCitiesFileVersion, kMinSmallEntryBytes, kCities, g_Cities,
                                        version, [&in](CCity& c, int, int, int) { return c.Load(in); });
              }))
        return false;
    Report(*this, 17, QT_TRANSLATE_NOOP("DATABASE", "Load States ..."));
    if (!read(kStates,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kStatesFileVersion, kMinSmallEntryBytes, kStates, g_States,
                                        version, [&in](CState& s, int, int, int) { return s.Load(in); });
              }))
        return false;
    Report(*this, 18, QT_TRANSLATE_NOOP("DATABASE", "Load Nations ..."));
    if (!read(kNations,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kNationsFileVersion, kMinSmallEntryBytes, kNations, g_Nations,
                                        version, [&in](CNation& n, int, int, int) { return n.Load(in); });
              }))
        return false;
    for (CNation* nation : g_Nations)
        nation->LoadFlag(userData);
    Report(*this, 19, QT_TRANSLATE_NOOP("DATABASE", "Load Regions ..."));
    if (!read(kRegions,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kRegionsFileVersion, kMinSmallEntryBytes, kRegions, g_Regions,
                                        version, [&in](CRegion& r, int, int, int) { return r.Load(in); });
              }))
        return false;

    Report(*this, 20, QT_TRANSLATE_NOOP("DATABASE", "Load Players ..."));
    ChunkedProgress players{*this, QT_TRANSLATE_NOOP("DATABASE", "Load Players ..."), 10, 21};
    if (!read(kPlayers,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kPlayersFileVersion, kMinPlayerBytes, kPlayers, g_Players,
                                        playersVersion,
                                        [&](CPlayer& p, int v, int i, int count)
                                        {
                                            players.Before(i, count);
                                            return p.Load(in, v);
                                        });
              }))
        return false;
    Report(*this, 33, QT_TRANSLATE_NOOP("DATABASE", "Load Templates ..."));
    if (!read(kTemplates,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kPlayerTemplatesFileVersion, kMinSmallEntryBytes, kTemplates,
                                        g_PlayerTemplates, version,
                                        [&in](CPlayerTemplate& t, int, int, int) { return t.Load(in); });
              }))
        return false;
    if (!read(kWorld, [this](QDataStream& in) { return LoadWorld(in); }))
        return false;
    SetupGameFolder();

    ChunkedProgress teams{*this, QT_TRANSLATE_NOOP("DATABASE", "Load Teams ..."), 8, 33};
    if (!read(kTeams,
              [&](QDataStream& in)
              {
                  return LoadTeams(in, teamsVersion, playersVersion,
                                   [&teams](int i, int count) { teams.Before(i, count); });
              }))
        return false;
    for (CTeam* team : g_Teams)
        team->LoadLogo();
    if (!read(kTactics, [&](QDataStream& in) { return LoadTacticTemplates(in, version); }))
        return false;
    Report(*this, 43, QT_TRANSLATE_NOOP("DATABASE", "Load Leagues ..."));
    if (!read(kLeagues, [&](QDataStream& in) { return LoadLeagues(in, version); }))
        return false;
    ApplyLeagueExtras();
    for (CLeague* league : g_Leagues)
        league->LoadLogo();

    Report(*this, 43, QT_TRANSLATE_NOOP("DATABASE", "Load Personal ..."));
    if (!read(kStaff,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kStaffFileVersion, kMinStaffBytes, kStaff, g_Personnel, version,
                                        [&in](CPersonnel& s, int v, int, int) { return s.Load(in, v); });
              }))
        return false;
    for (CPersonnel* staff : g_Personnel)
        if (staff->m_bHumanManager)
            g_HumanManagers.append(staff);

    ChunkedProgress retired{*this, QT_TRANSLATE_NOOP("DATABASE", "Load Retired Players ..."), 10, 43};
    if (!read(kRetired,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kPlayersFileVersion, kMinPlayerBytes, kRetired, g_RetiredPlayers,
                                        playersVersion,
                                        [&](CPlayer& p, int v, int i, int count)
                                        {
                                            retired.Before(i, count);
                                            return p.Load(in, v);
                                        });
              }))
        return false;
    Report(*this, 54, QT_TRANSLATE_NOOP("DATABASE", "Load Rules ..."));
    const int worldSeason = CurrentWorld() ? CurrentWorld()->m_iSeasonYear : seasonYear;
    if (!read(kRules,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kRulesFileVersion, kMinSmallEntryBytes, kRules, g_Rules, version,
                                        [&in, worldSeason](CRules& r, int v, int, int)
                                        { return r.Load(in, v, worldSeason); });
              }))
        return false;
    Report(*this, 55, QT_TRANSLATE_NOOP("DATABASE", "Load Tournaments ..."));
    if (!read(kTournaments, [](QDataStream& in) { return LoadTournaments(in); }))
        return false;
    Report(*this, 56, QT_TRANSLATE_NOOP("DATABASE", "Load Arenas ..."));
    if (!read(kArenas,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kArenasFileVersion, kMinSmallEntryBytes, kArenas, g_Arenas,
                                        version, [&in](CArena& a, int, int, int) { return a.Load(in); });
              }))
        return false;
    Report(*this, 57, QT_TRANSLATE_NOOP("DATABASE", "Load Drafts ..."));
    if (!read(kDrafts, [](QDataStream& in) { return LoadDrafts(in); }))
        return false;
    if (playersVersion == kPlayersV2ScoutReports)
        ConvertVersionTwoDraftRows();
    Report(*this, 58, QT_TRANSLATE_NOOP("DATABASE", "Load Trades ..."));
    if (!read(kTrades, [](QDataStream& in) { return LoadTradeOffers(in); }))
        return false;
    Report(*this, 59, QT_TRANSLATE_NOOP("DATABASE", "Load Events ..."));
    if (!read(kEvents,
              [&](QDataStream& in)
              {
                  return LoadRecordList(in, kLeagueEventsFileVersion, kMinSmallEntryBytes, kEvents,
                                        m_lLeagueEvents, version,
                                        [&in](CLeagueEvent& e, int, int i, int)
                                        {
                                            e.m_iSlot = i;
                                            return e.Load(in);
                                        });
              }))
        return false;
    Report(*this, 60, QT_TRANSLATE_NOOP("DATABASE", "Load News ..."));
    if (!LoadMessagesFrom(game))
        return damaged(kMessages);
    Report(*this, 61, QT_TRANSLATE_NOOP("DATABASE", "Import Names ..."));
    if (!read(kNames, [](QDataStream& in) { return g_NamePool.Load(in); }))
        return false;
    RepairNullNames();
    AfterLoad(teamsVersion);

    // The game's pictures: its own default pictures when it brings them.
    m_PlayerPicsFolder = QDir(game + QStringLiteral("/graphics/player_pics"));
    m_StaffPicsFolder = QDir(game + QStringLiteral("/graphics/personnel_pics"));
    if (g_pHelper)
        g_pHelper->LoadDefaultPictures(m_PlayerPicsFolder->exists() ? &*m_PlayerPicsFolder : nullptr,
                                       m_StaffPicsFolder->exists() ? &*m_StaffPicsFolder : nullptr);
    return true;
}

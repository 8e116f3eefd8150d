// The saved game folder: a small world saved and loaded back, the progress
// steps, a save that fails midway, and saves that are refused.
#include "core/database/ActingManager.h"
#include "core/database/CContinent.h"
#include "core/database/CNamePool.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CSavedGameList.h"
#include "core/database/DATABASE.h"
#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CGame.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/store/GameSaveWriter.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "support/EntryStreams.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <limits>
#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>

namespace
{
const QStringList kGameFiles = {
    "continents.dat",   "nations.dat",          "states.dat",  "cities.dat",   "regions.dat",  "leagues.dat",
    "teams.dat",        "tactic_templates.dat", "players.dat", "template.dat", "personal.dat", "retired.dat",
    "rules.dat",        "tournaments.dat",      "arenas.dat",  "draft.dat",    "trade.dat",    "world.dat",
    "league_event.dat", "messages.dat",         "names.dat"};

class SavedGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, root + "/config", root, root, root + "/saves"};
        QDir().mkpath(root + "/saves");
        QDir().mkpath(root + "/config");
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;
        m_Date.SetToday(QDate(2014, 1, 12));
    }
    void TearDown() override
    {
        GameSaveWriter::SetHoldForTests(0);
        GameSaveWriter::HoldJobsForTests(false);
        SetGameFileWriteFault(QString());
        SetGameFileSyncFault(QString());
        g_pDatabase = m_pOldStore;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
        SetActingManager(0);
    }

    QString Saves() const { return m_Dir.path() + "/saves"; }
    QString GameFile(const QString& game, const QString& file) const
    {
        return Saves() + "/" + game + ".lg/" + file;
    }

    CPlayer* AddNamedPlayer(const QString& first, const QString& last, CTeam* team)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_pFirstName = g_NamePool.AddFirstName(first);
        p->m_pLastName = g_NamePool.AddLastName(last);
        p->m_iFirstNameId = p->m_pFirstName->m_iIndex;
        p->m_iLastNameId = p->m_pLastName->m_iIndex;
        if (team)
            p->m_iTeamId = team->m_iId;
        return p;
    }

    // A small world with one of every record the save writes.
    void BuildWorld(DATABASE& store)
    {
        m_World.BuildStandardWorld();
        CLeague* league = m_World.AddLeague();
        league->m_sName = "Northern League";
        m_World.AddRules(league);
        league->m_iStaffSalaryBase = 75000;
        league->m_bNationRestriction = true;
        league->m_bLevelCap = true;
        league->m_iLevelCap = 640;
        league->m_iDetailLevel = 2;
        league->m_dFreeAgentsFileDate = QDate(2014, 7, 1);
        CTeam* home = m_World.AddTeam(league);
        home->m_sName = "Harbour Gulls";
        CTeam* away = m_World.AddTeam(league);
        away->m_sName = "Pine Ridge";
        for (int i = 0; i < 5; ++i)
            AddNamedPlayer(QString("First%1").arg(i), QString("Last%1").arg(i), i < 3 ? home : away);
        auto* retired = new CPlayer();
        retired->m_iId = g_RetiredPlayers.append(retired);
        CPersonnel* manager = m_World.AddActiveManager(home);
        g_HumanManagers.append(manager);
        m_World.AddArena("Gull Arena");
        m_World.AddTournament();
        CTradeOffer* offer = m_World.AddTradeOffer(1);
        offer->m_iProposerId = away->m_iId;
        offer->m_iPartnerId = home->m_iId;
        m_World.AddPlayerTemplate("Sniper");
        DATABASE::RepairNullNames();

        store.AddEvent(QDate(2014, 2, 28), CLeagueEvent::TypeTradingDeadline, league->m_iId, "Deadline");
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = manager->m_iId;
        message->SetSubject("Welcome");
        message->SetBody("The board expects a playoff spot.");
        store.AddMessage(message, true);

        CWorld& w = m_Date.World();
        w.m_iSeasonYear = 2013;
        w.m_iAutosave = 2;
        w.m_bBlindMode = true;
        w.m_bOnlineLeague = true;
        w.m_lGoalieNumbers = {1, 30, 31};
        w.m_lQueue = {1, 0};
        w.m_sFtpAddress = "ftp.example.org";
        m_Hall.m_sName = "Hall of Legends";
        m_Hall.m_lInductees = {0, 2012};
        m_Hall.m_iInducteeCount = 1;
    }

    QMap<QString, QByteArray> ReadFiles(const QString& game) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : kGameFiles)
        {
            QFile f(GameFile(game, name));
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return files;
    }

    // What a save that keeps nothing writes for the world of `store`: the
    // files of a copy saved as "Copy", with nothing kept from before.
    QMap<QString, QByteArray> FullStreaming(DATABASE& store) const
    {
        KeptRecordBytes::Clear();
        DATABASE copy("Copy");
        g_pDatabase = &copy;
        copy.SetupGameFolder();
        EXPECT_TRUE(copy.SaveGame()) << copy.SaveError().toStdString();
        g_pDatabase = &store;
        return ReadFiles("Copy");
    }

    // The world closed and "Spring" loaded again, as a player who comes back.
    std::unique_ptr<DATABASE> ReloadSpring() const
    {
        g_pDatabase = nullptr;
        TestWorld::Clear();
        auto loader = std::make_unique<DATABASE>("Spring");
        g_pDatabase = loader.get();
        loader->SetupGameFolder();
        loader->LoadGame();
        return loader;
    }

    // Saves the built world as "Spring", the game every test below starts from.
    void SaveSpring()
    {
        DATABASE store("Spring");
        g_pDatabase = &store;
        BuildWorld(store);
        store.SetupGameFolder();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        m_Saved = ReadFiles("Spring");
        g_pDatabase = nullptr;
    }

    // A failed save left "Spring" as it was, and nothing of itself beside it.
    void ExpectLastSaveKept() const
    {
        EXPECT_EQ(ReadFiles("Spring"), m_Saved);
        EXPECT_FALSE(QDir(Saves() + "/Spring.lg.saving").exists());
    }

    void Corrupt(const QString& file, const std::function<void(QByteArray&)>& change)
    {
        QFile f(GameFile("Spring", file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        change(bytes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir m_Dir;
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 1, 12)};
    CHallOfFame m_Hall;
    QMap<QString, QByteArray> m_Saved;

private:
    QStringList m_OldFolders;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE* m_pOldStore = nullptr;
};
} // namespace

TEST_F(SavedGame, SavedAndLoadedWorldEqualsTheOriginal)
{
    SaveSpring();
    for (const QString& name : kGameFiles)
        EXPECT_FALSE(m_Saved[name].isEmpty()) << name.toStdString();
    EXPECT_FALSE(QDir(Saves() + "/Spring.lg.saving").exists());

    TestWorld::Clear();
    m_Hall = CHallOfFame();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.LoadGame()) << loader.LoadErrorText().toStdString();
    EXPECT_TRUE(loader.IsGameOpen());

    ASSERT_EQ(g_Teams.size(), 2);
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Harbour Gulls");
    ASSERT_EQ(g_Players.size(), 5);
    EXPECT_EQ(g_Players.at(4)->m_pLastName->m_sName, "Last4");
    EXPECT_EQ(g_RetiredPlayers.size(), 1);
    ASSERT_EQ(g_HumanManagers.size(), 1);
    EXPECT_EQ(g_HumanManagers.at(0), g_Personnel.at(0));
    const CWorld& w = m_Date.World();
    EXPECT_EQ(w.GetDate(), QDate(2014, 1, 12));
    EXPECT_EQ(w.m_iAutosave, 2);
    EXPECT_TRUE(w.m_bOnlineLeague);
    EXPECT_EQ(w.m_lQueue, (QList<int>{1, 0}));
    EXPECT_EQ(m_Hall.m_sName, "Hall of Legends");
    const CLeague* league = g_Leagues.at(0);
    EXPECT_EQ(league->m_iStaffSalaryBase, 75000);
    EXPECT_TRUE(league->m_bNationRestriction);
    EXPECT_EQ(league->m_iLevelCap, 640);
    EXPECT_EQ(league->m_iDetailLevel, 2);
    EXPECT_EQ(league->m_dFreeAgentsFileDate, QDate(2014, 7, 1));
    ASSERT_EQ(loader.LeagueEvents().size(), 1);
    EXPECT_EQ(loader.LeagueEvents().at(0)->m_sText, "Deadline");
    ASSERT_NE(loader.GetMessage(1), nullptr);
    EXPECT_EQ(loader.GetMessage(1)->GetSubject(), "Welcome");
    EXPECT_EQ(loader.GetMessage(1)->GetBody(), "The board expects a playoff spot.");
    ASSERT_EQ(loader.Links().size(), 1);
    EXPECT_TRUE(loader.Links().at(0)->m_bAwaitsAnswer);

    // Saved again, every file is the same byte for byte: nothing was lost on the way.
    loader.GetGameName() = "Copy";
    loader.SetFolderName("Copy.lg");
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.SaveGame());
    const QMap<QString, QByteArray> again = ReadFiles("Copy");
    for (const QString& name : kGameFiles)
        EXPECT_EQ(again[name], m_Saved[name]) << name.toStdString();
    g_pDatabase = nullptr;
}

TEST_F(SavedGame, ALoadedCareerHoldsTheFinishedSeasonsPackedAsTheSavedGameDid)
{
    {
        DATABASE store("Spring");
        g_pDatabase = &store;
        BuildWorld(store); // the season of 2013 in play
        const auto addLine = [](CPlayer& p, int season, int goals)
        {
            CSkaterSeasonLine& line = p.m_lSkaterSeasonLines.emplace_back();
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iGoals = static_cast<uint16_t>(goals);
        };
        // No line of the season in play yet: his last season is his newest.
        addLine(*g_Players.at(0), 2011, 3);
        addLine(*g_Players.at(0), 2012, 5);
        addLine(*g_Players.at(1), 2012, 7);
        addLine(*g_Players.at(1), 2013, 2);
        addLine(*g_RetiredPlayers.at(0), 2012, 9);
        store.SetupGameFolder();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        m_Saved = ReadFiles("Spring");
        g_pDatabase = nullptr;
    }
    std::unique_ptr<DATABASE> loaded = ReloadSpring();
    ASSERT_TRUE(loaded->IsGameOpen());
    struct Case
    {
        const CPlayer* player;
        qsizetype lines, packed;
        int newestGoals;
    };
    const Case cases[] = {
        {g_Players.at(0), 2, 2, 5},
        {g_Players.at(1), 2, 1, 2},
        {g_RetiredPlayers.at(0), 1, 1, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.player->m_iLastNameId);
        EXPECT_EQ(c.player->m_lSkaterSeasonLines.size(), c.lines);
        EXPECT_EQ(c.player->m_lSkaterSeasonLines.PackedCount(), c.packed);
        EXPECT_EQ(c.player->m_lSkaterSeasonLines.back().m_iGoals, c.newestGoals);
    }
    // Packed or open, the lines are saved as they were read.
    loaded->GetGameName() = "Copy";
    loaded->SetFolderName("Copy.lg");
    loaded->SetupGameFolder();
    ASSERT_TRUE(loaded->SaveGame());
    EXPECT_EQ(ReadFiles("Copy")["players.dat"], m_Saved["players.dat"]);
    EXPECT_EQ(ReadFiles("Copy")["retired.dat"], m_Saved["retired.dat"]);
    g_pDatabase = nullptr;
}

TEST_F(SavedGame, AGameWrittenToAFolderOfItsOwnIsReadBackFromThere)
{
    // A quick-start set is such a folder: written beside the saved games and
    // read back without them, the list of folders staying as it is.
    const QString own = m_Dir.path() + "/sets/Spring.quick";
    {
        DATABASE store("Spring");
        g_pDatabase = &store;
        BuildWorld(store);
        ASSERT_TRUE(store.SaveGameTo(own)) << store.SaveError().toStdString();
        g_pDatabase = nullptr;
    }
    EXPECT_FALSE(QDir(Saves() + "/Spring.lg").exists()) << "nothing among the saved games";

    TestWorld::Clear();
    m_Hall = CHallOfFame();
    const QStringList folders = g_FolderList;
    DATABASE loader("quickstart");
    g_pDatabase = &loader;
    ASSERT_TRUE(loader.LoadGameFrom(own)) << loader.LoadErrorText().toStdString();
    EXPECT_EQ(g_FolderList, folders);
    ASSERT_TRUE(loader.GameFolder().has_value());
    EXPECT_EQ(QDir(loader.GameFolder()->path()).canonicalPath(), QDir(own).canonicalPath());
    ASSERT_EQ(g_Teams.size(), 2);
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Harbour Gulls");
    ASSERT_EQ(g_Players.size(), 5);
    EXPECT_EQ(m_Hall.m_sName, "Hall of Legends");

    // A folder that holds no game is refused and named.
    TestWorld::Clear();
    DATABASE empty("quickstart");
    g_pDatabase = &empty;
    EXPECT_FALSE(empty.LoadGameFrom(m_Dir.path() + "/sets/None.quick"));
    EXPECT_EQ(empty.GetLoadResult(), DATABASE::LoadResult::Damaged);
    EXPECT_EQ(g_Teams.size(), 0);
    g_pDatabase = nullptr;
}

TEST_F(SavedGame, ProgressStepsOfSavingAndLoading)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    QList<int> steps;
    QStringList texts;
    QObject::connect(&store, &DATABASE::UpdateProgressBar,
                     [&](int step, const QString& text)
                     {
                         steps << step;
                         texts << text;
                     });
    store.SetupGameFolder();
    ASSERT_TRUE(store.SaveGame());
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 12, 12, 13, 14, 15}));
    EXPECT_EQ(texts.first(), "Save Continents ...");
    EXPECT_EQ(texts.at(4), "Save Regions ...");
    EXPECT_EQ(texts.last(), "Save News ...");

    TestWorld::Clear();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    steps.clear();
    QObject::connect(&loader, &DATABASE::UpdateProgressBar, [&](int step, const QString&) { steps << step; });
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.LoadGame());
    // Five players: a chunk of one, steps 22 to 26; two clubs: 34 and 35; one
    // retired player: 44.
    EXPECT_EQ(steps, (QList<int>{15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 33, 34,
                                 35, 43, 43, 44, 54, 55, 56, 57, 58, 59, 60, 61, 64}));
    g_pDatabase = nullptr;
}

// A save that breaks off at any file fails and names that file in its message
// and its log, whichever thread made it (the players' files are made on one of
// their own beside the others) and wherever it stands in the order of saving;
// the last save stays as it was.
TEST_F(SavedGame, SaveThatFailsMidwayKeepsTheLastSave)
{
    SaveSpring();
    // The world plays on and the next save breaks off.
    DATABASE store("Spring");
    g_pDatabase = &store;
    store.SetupGameFolder();
    g_Teams.at(0)->m_sName = "Renamed";
    for (const char* file : {"leagues.dat", "teams.dat", "players.dat", "personal.dat", "retired.dat",
                             "world.dat", "messages.dat", "names.dat"})
    {
        SCOPED_TRACE(file);
        const QString logPath = m_Dir.filePath("crash_report.txt");
        ASSERT_TRUE(OpenLogFile(logPath));
        SetGameFileWriteFault(file);
        EXPECT_FALSE(store.SaveGame());
        SetGameFileWriteFault(QString());
        CloseLogFiles();
        EXPECT_TRUE(store.SaveError().contains(file)) << store.SaveError().toStdString();
        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(log.readAll());
        EXPECT_EQ(logged.count(QStringLiteral("SaveGameFile - writing %1 failed ").arg(file)), 1)
            << logged.toStdString();
        ExpectLastSaveKept();
    }

    TestWorld::Clear();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.LoadGame());
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Harbour Gulls");
    // The messages of the last save, texts and all, are still there.
    ASSERT_NE(loader.GetMessage(1), nullptr);
    EXPECT_EQ(loader.GetMessage(1)->GetSubject(), "Welcome");
    g_pDatabase = nullptr;
}

// The files of a save go to the disk together at its end; one of them that
// does not get there fails the save as a failed write does, whichever file it
// is, and the last save stays as it was.
TEST_F(SavedGame, SaveWhoseFileMissesTheDiskKeepsTheLastSave)
{
    SaveSpring();
    DATABASE store("Spring");
    g_pDatabase = &store;
    store.SetupGameFolder();
    // A change in each file below, so that every one of them is written again.
    g_Teams.at(0)->m_sName = "Renamed";
    ASSERT_FALSE(g_Continents.empty());
    g_Continents.at(0)->m_sName = "Elsewhere";
    g_NamePool.AddFirstName("Ottokar");
    g_Players.at(0)->m_iFitness = 55;
    for (const char* file : {"continents.dat", "players.dat", "teams.dat", "names.dat"})
    {
        SCOPED_TRACE(file);
        SetGameFileSyncFault(file);
        EXPECT_FALSE(store.SaveGame());
        EXPECT_TRUE(store.SaveError().contains(file)) << qPrintable(store.SaveError());
        SetGameFileSyncFault(QString());
        ExpectLastSaveKept();
    }
    // Without the fault the same save goes through.
    ASSERT_TRUE(store.SaveGame());
    const QMap<QString, QByteArray> saved = ReadFiles("Spring");
    for (const char* file : {"continents.dat", "players.dat", "teams.dat", "names.dat"})
        EXPECT_NE(saved[file], m_Saved[file]) << file;
    g_pDatabase = nullptr;
}

TEST_F(SavedGame, SaveWithoutANameWritesNothing)
{
    DATABASE store("");
    g_pDatabase = &store;
    int reports = 0;
    QObject::connect(&store, &DATABASE::UpdateProgressBar, [&](int, const QString&) { ++reports; });
    EXPECT_FALSE(store.SaveGame());
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(QDir(Saves()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    g_pDatabase = nullptr;
}

TEST_F(SavedGame, AStoppedSwapIsPutBackWhenTheGameOpens)
{
    SaveSpring();
    // The save stopped after the old folder stepped aside.
    ASSERT_TRUE(QDir().rename(Saves() + "/Spring.lg", Saves() + "/Spring.lg.previous"));
    TestWorld::Clear();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.LoadGame());
    EXPECT_EQ(g_Teams.size(), 2);
    g_pDatabase = nullptr;
}

// A load that put another world in place tells the interface once that the
// records it may point at went.
TEST_F(SavedGame, ALoadedGameTellsTheInterfaceTheOldRecordsWent)
{
    SaveSpring();
    const std::function<void()> installed = GetRecordsGoneHook();
    int gone = 0;
    SetRecordsGoneHook([&gone] { ++gone; });
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    loader.SetupGameFolder();
    EXPECT_TRUE(loader.LoadGame());
    EXPECT_EQ(gone, 1);
    g_pDatabase = nullptr;
    SetRecordsGoneHook(installed);
}

// Damaged, cut and missing files are refused with the file named, and the
// open world stays exactly as it was.
TEST_F(SavedGame, DamagedSavesAreRefusedAndChangeNothing)
{
    SaveSpring();
    struct Case
    {
        const char* name;
        const char* file;
        std::function<void(QByteArray&)> change; // empty: the file is removed
        DATABASE::LoadResult result;
    };
    const Case cases[] = {
        {"missing world", "world.dat", {}, DATABASE::LoadResult::Damaged},
        {"missing names", "names.dat", {}, DATABASE::LoadResult::Damaged},
        {"missing continents", "continents.dat", {}, DATABASE::LoadResult::Damaged},
        {"cut players", "players.dat", [](QByteArray& b) { b.truncate(b.size() / 2); },
         DATABASE::LoadResult::Damaged},
        {"cut teams", "teams.dat", [](QByteArray& b) { b.chop(3); }, DATABASE::LoadResult::Damaged},
        {"cut world", "world.dat", [](QByteArray& b) { b.chop(5); }, DATABASE::LoadResult::Damaged},
        {"empty events", "league_event.dat", [](QByteArray& b) { b.clear(); }, DATABASE::LoadResult::Damaged},
        {"empty messages", "messages.dat", [](QByteArray& b) { b.clear(); }, DATABASE::LoadResult::Damaged},
        {"garbled player count", "players.dat", [](QByteArray& b) { b.replace(4, 4, "\x7f\xff\xff\xff"); },
         DATABASE::LoadResult::Damaged},
        {"world from the future", "world.dat",
         [](QByteArray& b) { b.replace(0, 4, QByteArray("\0\0\0\x63", 4)); }, DATABASE::LoadResult::Damaged},
        {"older database", "continents.dat",
         [](QByteArray& b)
         {
             // "0.9.26" is twelve bytes of text after its length; the last digit changes.
             b[4 + 11] = '5';
         },
         DATABASE::LoadResult::OldVersion},
        {"continents version 1", "continents.dat",
         [](QByteArray& b) { b.replace(16, 4, QByteArray("\0\0\0\1", 4)); },
         DATABASE::LoadResult::OldVersion},
    };
    const QString folder = Saves() + "/Spring.lg";
    // The interface's lists of the open world's records (the player screens'
    // browse list) are forgotten only when those records go.
    const std::function<void()> installed = GetRecordsGoneHook();
    int gone = 0;
    SetRecordsGoneHook([&gone] { ++gone; });
    for (const Case& c : cases)
    {
        // A fresh copy of the good save for each case.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (auto it = m_Saved.begin(); it != m_Saved.end(); ++it)
        {
            QFile f(folder + "/" + it.key());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        if (c.change)
            Corrupt(c.file, c.change);
        else
            QFile::remove(GameFile("Spring", c.file));

        // The open game: the world the save was made from.
        CTeam* team = g_Teams.at(0);
        CPlayer* player = g_Players.at(3);
        const QDate today = m_Date.World().GetDate();
        DATABASE loader("Spring");
        g_pDatabase = &loader;
        loader.SetupGameFolder();
        EXPECT_FALSE(loader.LoadGame()) << c.name;
        EXPECT_EQ(loader.GetLoadResult(), c.result) << c.name;
        if (c.result == DATABASE::LoadResult::Damaged)
        {
            EXPECT_EQ(loader.LoadErrorFile(), QString(c.file)) << c.name;
            EXPECT_TRUE(loader.LoadErrorText().contains(c.file)) << c.name;
        }
        else
            EXPECT_EQ(loader.LoadErrorText(), "This save is from an old version. Please start a new game.")
                << c.name;
        EXPECT_EQ(g_Teams.size(), 2) << c.name;
        EXPECT_EQ(g_Teams.at(0), team) << c.name;
        EXPECT_EQ(g_Players.size(), 5) << c.name;
        EXPECT_EQ(g_Players.at(3), player) << c.name;
        EXPECT_EQ(g_Continents.size(), 3) << c.name;
        EXPECT_EQ(g_HumanManagers.size(), 1) << c.name;
        EXPECT_EQ(m_Date.World().GetDate(), today) << c.name;
        EXPECT_EQ(m_Hall.m_sName, "Hall of Legends") << c.name;
        EXPECT_EQ(loader.Messages().size(), 0) << c.name;
        EXPECT_EQ(gone, 0) << c.name << ": the open world's records stay";
        g_pDatabase = nullptr;
    }
    SetRecordsGoneHook(installed);
}

TEST_F(SavedGame, GameIsListedUnderItsManagersLeague)
{
    CSavedGameList list;
    CSavedGameList* old = g_pSavedGames;
    g_pSavedGames = &list;
    SaveSpring();
    ASSERT_TRUE(list.Read(Saves()));
    const CSavedGameEntry* entry = list.Find("Spring", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_sLeagueName, "Northern League");
    EXPECT_EQ(entry->m_sFolderName, "Spring.lg");
    EXPECT_EQ(entry->m_dGameDate, QDate(2014, 1, 12));
    g_pSavedGames = old;
}

// A count at its largest in the head of any list file of the save is refused
// before anything is allocated for it, and the open world stays as it was.
TEST_F(SavedGame, ACountAtItsLargestIsRefusedInEveryListFile)
{
    SaveSpring();
    struct Case
    {
        const char* file;
        qint64 countAt; // where the entry count sits after the file's head
    };
    const Case cases[] = {
        {"continents.dat", 20}, {"cities.dat", 4},       {"states.dat", 4},   {"nations.dat", 4},
        {"regions.dat", 4},     {"leagues.dat", 4},      {"teams.dat", 4},    {"tactic_templates.dat", 4},
        {"players.dat", 4},     {"template.dat", 4},     {"personal.dat", 4}, {"retired.dat", 4},
        {"rules.dat", 4},       {"tournaments.dat", 4},  {"arenas.dat", 4},   {"draft.dat", 4},
        {"trade.dat", 4},       {"league_event.dat", 4}, {"messages.dat", 4}, {"names.dat", 4},
    };
    const QString folder = Saves() + "/Spring.lg";
    for (const Case& c : cases)
    {
        for (qint32 count :
             {std::numeric_limits<qint32>::max(), qint32(-1), std::numeric_limits<qint32>::min()})
        {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            for (auto it = m_Saved.begin(); it != m_Saved.end(); ++it)
            {
                QFile f(folder + "/" + it.key());
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(it.key() == c.file ? WithInt32At(it.value(), c.countAt, count) : it.value());
            }
            CPlayer* player = g_Players.at(3);
            DATABASE loader("Spring");
            g_pDatabase = &loader;
            loader.SetupGameFolder();
            EXPECT_FALSE(loader.LoadGame()) << c.file << " " << count;
            EXPECT_EQ(loader.GetLoadResult(), DATABASE::LoadResult::Damaged) << c.file << " " << count;
            EXPECT_EQ(loader.LoadErrorFile(), QString(c.file)) << c.file << " " << count;
            EXPECT_EQ(g_Players.size(), 5) << c.file;
            EXPECT_EQ(g_Players.at(3), player) << c.file;
            EXPECT_EQ(g_Teams.size(), 2) << c.file;
            EXPECT_EQ(loader.Messages().size(), 0) << c.file;
            g_pDatabase = nullptr;
        }
    }
}

namespace
{
// The file's identity on disk: a file carried over from the last save keeps
// it, a file written again gets a new one.
ino_t FileIdentity(const QString& path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

// A save writes only the files whose bytes changed since the last save of the
// game; the others are carried over from its folder, and the game loads whole.
TEST_F(SavedGame, AFileThatDidNotChangeIsCarriedOverNotWrittenAgain)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    store.SetupGameFolder();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    const ino_t players = FileIdentity(GameFile("Spring", "players.dat"));
    const ino_t teams = FileIdentity(GameFile("Spring", "teams.dat"));
    ASSERT_NE(players, ino_t(0));

    g_Teams.at(0)->m_sName = "Renamed Gulls";
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    EXPECT_EQ(FileIdentity(GameFile("Spring", "players.dat")), players) << "players did not change";
    EXPECT_NE(FileIdentity(GameFile("Spring", "teams.dat")), teams) << "a club was renamed";

    // A file gone from the folder is written again, changed or not.
    ASSERT_TRUE(QFile::remove(GameFile("Spring", "players.dat")));
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    EXPECT_TRUE(QFile::exists(GameFile("Spring", "players.dat")));

    // A save that failed leaves what the folder holds as the thing to compare with.
    g_Teams.at(0)->m_sName = "Harbour Gulls";
    SetGameFileWriteFault("players.dat");
    EXPECT_FALSE(store.SaveGame());
    SetGameFileWriteFault(QString());
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    ASSERT_EQ(g_Teams.size(), 2);
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Harbour Gulls");
    EXPECT_EQ(g_Players.size(), 5);
    EXPECT_EQ(loader->GetMessage(1)->GetSubject(), "Welcome");
    g_pDatabase = nullptr;
}

// The season's history is streamed once: a later save reuses the bytes of
// every game line and game event that did not change, streams the new and
// the changed ones, and its files hold exactly what a full streaming gives.
TEST_F(SavedGame, AnUnchangedHistoryIsNotStreamedAgainAndItsBytesStayExact)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    const auto addLines = [](CPlayer* player, int from, int to)
    {
        for (int game = from; game < to; ++game)
        {
            CSkaterGameEntry& line = player->m_lSkaterGameEntries.emplace_back();
            line.m_iSeason = 2013;
            line.m_iGameId = static_cast<uint16_t>(game);
            line.m_iGoals = static_cast<uint16_t>(game % 3);
            line.m_iShots = static_cast<uint16_t>(game % 7);
        }
    };
    for (CPlayer* player : g_Players)
        addLines(player, 0, 10);
    CGame played;
    played.m_iLeagueId = 0;
    played.m_bPlayed = true;
    for (int i = 0; i < 6; ++i)
    {
        CGameEvent& event = played.m_vEvents.emplace_back();
        event.m_iKind = CGameEvent::ShotOnGoal;
        event.m_iTime = static_cast<uint16_t>(100 * i);
        event.m_iPlayer1 = i % 5;
    }
    g_Leagues.at(0)->m_vSchedule.append(played);
    store.SetupGameFolder();

    const auto save = [&store]
    {
        const qint64 before = KeptRecordBytes::StreamedRecords();
        EXPECT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        return KeptRecordBytes::StreamedRecords() - before;
    };
    const auto fullStreaming = [&] { return FullStreaming(store); };
    EXPECT_EQ(save(), 5 * 10 + 6 + 1 + 2)
        << "the first save streams every line, event and game, and the message's header and texts";
    EXPECT_EQ(save(), 0) << "nothing changed";
    EXPECT_GT(KeptRecordBytes::KeptLists(), 0);

    // A new game for two players, an old line corrected in place, a history
    // emptied, and an event added and one changed.
    addLines(g_Players.at(0), 10, 13);
    addLines(g_Players.at(1), 10, 11);
    g_Players.at(2)->m_lSkaterGameEntries[7].m_iAssists = 2;
    g_Players.at(3)->m_lSkaterGameEntries.clear();
    CGame& game = g_Leagues.at(0)->m_vSchedule.last();
    const CGameEvent again = game.m_vEvents.first();
    game.m_vEvents.append(again);
    game.m_vEvents[4].m_iKind = CGameEvent::Goal;
    // The game changed streams again with all its events: the save before
    // copied the game whole, its events with it.
    EXPECT_EQ(save(), 3 + 1 + (10 - 7) + 1 + 7) << "the new lines and those after a change, the game changed";
    const QMap<QString, QByteArray> kept = ReadFiles("Spring");
    const QMap<QString, QByteArray> full = fullStreaming();
    // The events and messages belong to the store, which the copy does not share.
    for (const QString& name : kGameFiles)
        if (name != "league_event.dat" && name != "messages.dat")
        {
            EXPECT_EQ(kept[name], full[name]) << name.toStdString();
        }
    EXPECT_EQ(save(), 2) << "the copy's save kept the same lists; the store's own message was not the copy's";
    g_pDatabase = nullptr;
}

// Whatever a day changes reaches the next save whole, the kept history
// around it or not: a game played, its score and a text of it corrected, a
// trade, a signing, an injury with a game line corrected, a retirement (of a
// man who dressed for the game, whose id it holds) and a message. After each, the weekly save's
// files hold what a save that keeps nothing writes for the same world, and the
// file the change belongs to holds it.
TEST_F(SavedGame, EachKindOfADaysChangeReachesTheNextSaveAsAFullSaveWritesIt)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    CLeague* league = g_Leagues.at(0);
    league->m_bFullyManaged = true;
    const auto addLine = [league](CPlayer* player, int game)
    {
        CSkaterGameEntry& line = player->m_lSkaterGameEntries.emplace_back();
        line.m_iSeason = 2013;
        line.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
        line.m_iGameId = static_cast<uint16_t>(game);
        line.m_iGoals = static_cast<uint16_t>(game % 3);
        line.m_iShots = static_cast<uint16_t>(game % 7 + 1);
    };
    for (CPlayer* player : g_Players)
    {
        CSkaterSeasonLine& season = player->m_lSkaterSeasonLines.emplace_back();
        season.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
        for (int game = 0; game < 6; ++game)
            addLine(player, game);
    }
    store.SetupGameFolder();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();

    const auto fullStreaming = [&] { return FullStreaming(store); };
    struct Change
    {
        const char* what;
        const char* file;
        std::function<void()> make;
    };
    const int retiredBefore = g_RetiredPlayers.size();
    const Change changes[] = {
        {"a game played", "leagues.dat",
         [&]
         {
             CGame played;
             played.m_iLeagueId = league->m_iId;
             played.m_bPlayed = true;
             played.m_iHomeGoals = 3;
             for (int i = 0; i < 4; ++i)
             {
                 CGameEvent& event = played.m_vEvents.emplace_back();
                 event.m_iKind = CGameEvent::Goal;
                 event.m_iTime = static_cast<uint16_t>(300 * i);
                 event.m_iPlayer1 = i;
             }
             played.m_lTexts = QStringList{"Norther", "Overtime winner"};
             played.m_lDressedPlayers = {g_Players.at(0), g_Players.at(4)};
             played.m_aTables[CGame::GoalTable].values = {0, 100, 1, 2, 3, 4, 5, 6, 7, 8};
             played.m_aTables[CGame::GoalTable].rows = 1;
             league->m_vSchedule.append(played);
             addLine(g_Players.at(0), 6);
             addLine(g_Players.at(3), 6);
         }},
        // A game the last save wrote, edited as the commissioner or an
        // editor may: its bytes are not the last save's any more.
        {"a played game's score corrected", "leagues.dat",
         [&] { league->m_vSchedule.last().m_iHomeGoals = 4; }},
        {"a goal's time corrected in a game's table", "leagues.dat",
         [&] { league->m_vSchedule.last().m_aTables[CGame::GoalTable].values[1] = 130; }},
        {"a game's text corrected in place", "leagues.dat",
         [&] { league->m_vSchedule.last().m_lTexts[1].data()[0] = QLatin1Char('L'); }},
        {"a trade", "players.dat",
         [&]
         {
             CPlayer* player = g_Players.at(2);
             g_Teams.at(0)->m_lPlayers.removeOne(player);
             g_Teams.at(1)->m_lPlayers.append(player);
             player->m_iTeamId = g_Teams.at(1)->m_iId;
         }},
        {"a signing", "players.dat",
         [&]
         {
             CContract contract;
             contract.m_iContractTeamId = g_Teams.at(1)->m_iId;
             contract.m_dDate = QDate(2014, 1, 12);
             contract.m_dEndDate = QDate(2016, 6, 30);
             contract.m_vSalaries[0] = 850000;
             g_Players.at(3)->m_vContracts.append(contract);
         }},
        {"an injury, with a game line corrected", "players.dat",
         [&]
         {
             CPlayer* player = g_Players.at(1);
             player->m_iInjuryDays = 12;
             player->m_iInjuryId = 2;
             player->m_lSkaterGameEntries[2].m_iPenaltyMinutes += 5;
         }},
        {"a retirement", "retired.dat", [&] { g_Players.at(4)->MoveToRetiredList(g_Teams.at(1), false); }},
        {"a message", "messages.dat",
         [&]
         {
             auto* message = new CMessage();
             message->m_iKind = CMessage::KindPersonal;
             message->SetSubject("Injury report");
             message->SetBody("Out for twelve days.");
             store.AddMessage(message, false);
         }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        const QMap<QString, QByteArray> before = ReadFiles("Spring");
        change.make();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        const QMap<QString, QByteArray> kept = ReadFiles("Spring");
        EXPECT_NE(kept[change.file], before[change.file]) << "the change is in " << change.file;
        const QMap<QString, QByteArray> full = fullStreaming();
        // The events and messages belong to the store, which the copy does not share.
        for (const QString& name : kGameFiles)
            if (name != "league_event.dat" && name != "messages.dat")
            {
                EXPECT_EQ(kept[name], full[name]) << name.toStdString();
            }
        // The next change starts from kept bytes of the game's own folder.
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    }
    EXPECT_EQ(g_RetiredPlayers.size(), retiredBefore + 1) << "the retired player went to the retired list";
    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    EXPECT_EQ(g_Players.at(1)->m_iInjuryDays, 12);
    EXPECT_EQ(g_Players.at(1)->m_lSkaterGameEntries.at(2).m_iPenaltyMinutes, 5);
    EXPECT_EQ(g_Players.at(3)->m_vContracts.size(), 1);
    EXPECT_EQ(g_Players.at(2)->m_iTeamId, g_Teams.at(1)->m_iId);
    EXPECT_EQ(g_RetiredPlayers.size(), retiredBefore + 1);
    EXPECT_EQ(g_RetiredPlayers.at(retiredBefore)->m_lSkaterGameEntries.size(), 6u);
    EXPECT_EQ(g_Leagues.at(0)->m_vSchedule.last().m_vEvents.size(), 4);
    EXPECT_EQ(g_Leagues.at(0)->m_vSchedule.last().m_iHomeGoals, 4);
    EXPECT_EQ(g_Leagues.at(0)->m_vSchedule.last().m_aTables[CGame::GoalTable].values.value(1), 130);
    EXPECT_EQ(g_Leagues.at(0)->m_vSchedule.last().m_lTexts.value(1), "Lvertime winner");
    g_pDatabase = nullptr;
}

// A long career's news runs to tens of thousands of messages and a week adds
// or changes a few: the weekly save streams those and keeps the bytes of the
// rest, and its "messages.dat" is what a save that keeps nothing writes. Each
// way a message changes is one step; a pruned one's place keeps its header.
TEST_F(SavedGame, AWeeklySaveStreamsOnlyTheMessagesThatChanged)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    const auto addNews = [&store](int day, const QString& subject)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindNews;
        message->m_Date = QDate(2014, 1, day);
        message->SetSubject(subject);
        message->SetBody(subject + QStringLiteral(" happened today."));
        store.AddMessage(message, false);
        return message->m_iNumber;
    };
    for (int day = 1; day <= 6; ++day)
        addNews(day, QStringLiteral("Item %1").arg(day));
    store.SetupGameFolder();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    const auto messagesFile = [this] { return ReadFiles("Spring").value("messages.dat"); };

    struct Change
    {
        const char* what;
        std::function<void()> make;
        qint64 streamed; // headers and texts streamed again
    };
    const Change changes[] = {
        {"nothing", [] {}, 0},
        {"a new message", [&] { addNews(9, QStringLiteral("Late news")); }, 2},
        {"a subject corrected",
         [&] { store.GetMessage(5)->SetSubject(QStringLiteral("Item four, corrected")); }, 1},
        {"a line added to a body",
         [&] { store.GetMessage(6)->AppendBody(QStringLiteral(" More to follow.")); }, 1},
        {"a header changed", [&] { store.GetMessage(7)->m_iCategory = CMessage::CategoryInjuries; }, 1},
        // Deleted and read by nobody, its texts go at the save.
        {"a message deleted", [&] { store.GetMessage(4)->m_bDeleted = true; }, 2},
        // Items 1 and 2: their headers and their texts, which go.
        {"the oldest news pruned", [&] { EXPECT_EQ(store.PruneMessagesBefore(QDate(2014, 1, 3)), 2); }, 4},
        {"a pruned place taken by new news", [&] { addNews(10, QStringLiteral("Trade deadline")); }, 2},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.make();
        const qint64 before = KeptRecordBytes::StreamedRecords();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, change.streamed);
        const QByteArray kept = messagesFile();
        // The same store saved with nothing kept from before.
        KeptRecordBytes::Clear();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        EXPECT_EQ(kept, messagesFile());
    }
    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    ASSERT_NE(loader->GetMessage(7), nullptr);
    EXPECT_EQ(loader->GetMessage(5)->GetSubject(), "Item four, corrected");
    EXPECT_EQ(loader->GetMessage(6)->GetBody(), "Item 5 happened today. More to follow.");
    EXPECT_EQ(loader->GetMessage(7)->m_iCategory, CMessage::CategoryInjuries);
    g_pDatabase = nullptr;
}

// Between two saves a game holds its history once: the weekly save keeps no
// copy of the game lines it wrote, nor the bytes of the files it made, so a
// long career's memory grows with the history itself only.
TEST_F(SavedGame, ASaveKeepsNoCopyOfTheHistoryItWrote)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the heap in use is read from the C library";
#else
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    for (CPlayer* player : g_Players)
        for (int game = 0; game < 16000; ++game)
        {
            CSkaterGameEntry& line = player->m_lSkaterGameEntries.emplace_back();
            line.m_iSeason = 2013;
            line.m_iGameId = static_cast<uint16_t>(game);
            line.m_iGoals = static_cast<uint16_t>(game % 3);
        }
    const qint64 history = 5 * 16000 * qint64(sizeof(CSkaterGameEntry));
    store.SetupGameFolder();
    // Large blocks are mapped apart from the heap proper.
    const auto heap = []
    {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<qint64>(info.uordblks + info.hblkhd);
    };
    const qint64 before = heap();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    g_Players.at(0)->m_lSkaterGameEntries.back().m_iAssists = 1;
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    const qint64 kept = heap() - before;
    EXPECT_LT(kept, history / 4) << "kept " << kept << " bytes beside " << history << " of history";
    g_pDatabase = nullptr;
#endif
}

// The autosave's files go to the disk on a thread of their own while the game
// goes on; what comes next waits for them: a load of the game reads the save
// just made, a look into the game's folders finds them whole, and a game
// closed (as leaving it or quitting the program closes it) has its save whole
// on the disk, readable by the next program.
TEST_F(SavedGame, WhatComesAfterAnAutosaveFindsItWholeOnTheDisk)
{
    struct Case
    {
        const char* name;
        std::function<void(DATABASE&)> next;
    };
    const Case cases[] = {
        {"a load",
         [](DATABASE& store) { ASSERT_TRUE(store.LoadGame()) << store.LoadErrorText().toStdString(); }},
        {"a look at the pictures",
         [](DATABASE& store)
         {
             ASSERT_TRUE(store.PlayerPicturesFolder());
             EXPECT_TRUE(store.PlayerPicturesFolder()->exists());
         }},
        {"a close", [](DATABASE& store) { store.CloseGame(); }},
    };
    SaveSpring();
    ASSERT_TRUE(QDir().mkpath(Saves() + "/Spring.lg/graphics/player_pics"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString renamed = QStringLiteral("Gulls after %1").arg(QLatin1String(c.name));
        DATABASE store("Spring");
        g_pDatabase = &store;
        store.SetupGameFolder();
        ASSERT_TRUE(store.LoadGame());
        g_Teams.at(0)->m_sName = renamed;
        // A slow disk: the writer is still at its swap when the game goes on.
        GameSaveWriter::SetHoldForTests(300);
        ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
        GameSaveWriter::SetHoldForTests(0);
        // The writer has moved the old folder's pictures into the new one.
        QDeadlineTimer moved(30000);
        while (!QDir(Saves() + "/Spring.lg.saving/graphics").exists() && !moved.hasExpired())
            QThread::msleep(1);
        ASSERT_TRUE(QDir(Saves() + "/Spring.lg.saving/graphics").exists());
        c.next(store);
        // What the game holds now, and what another program finds on the disk.
        if (!g_Teams.empty())
        {
            EXPECT_EQ(g_Teams.at(0)->m_sName.toStdString(), renamed.toStdString());
        }
        EXPECT_FALSE(QDir(Saves() + "/Spring.lg.saving").exists());
        TestWorld::Clear();
        DATABASE loader("Spring");
        g_pDatabase = &loader;
        loader.SetupGameFolder();
        ASSERT_TRUE(loader.LoadGame()) << loader.LoadErrorText().toStdString();
        EXPECT_EQ(g_Teams.at(0)->m_sName.toStdString(), renamed.toStdString());
        g_pDatabase = nullptr;
    }
}

// A game saved with a text file per message reads each text from the game's
// folder when it is first wanted. An autosave moves that folder on its way to
// the disk, and the day goes on meanwhile: every text read then is the
// message's own, and the save keeps it.
TEST_F(SavedGame, MessageTextsReadWhileAnAutosaveMovesTheFolderAreKept)
{
    SaveSpring();
    CMessage news;
    news.m_iNumber = 1;
    news.m_iKind = CMessage::KindNews;
    news.m_Date = QDate(2014, 1, 2);
    ASSERT_TRUE(SaveGameFile(GameFile("Spring", "messages.dat"),
                             [&](QDataStream& out)
                             {
                                 out << int32_t(kMessagesV0Initial) << int32_t(1);
                                 news.Save(out);
                                 out << int32_t(0);
                                 return true;
                             }));
    QFile text(GameFile("Spring", "messages/message1.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Text));
    text.write("Gold for the captain\nHe scored twice.\n");
    text.close();

    DATABASE store("Spring");
    g_pDatabase = &store;
    store.SetupGameFolder();
    ASSERT_TRUE(store.LoadGame()) << store.LoadErrorText().toStdString();
    ASSERT_FALSE(store.GetMessage(1)->HasTextsInMemory());
    // A slow disk: the writer is still at its swap when the day reads the news.
    GameSaveWriter::SetHoldForTests(300);
    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    GameSaveWriter::SetHoldForTests(0);
    QDeadlineTimer moved(30000);
    while (!QFileInfo::exists(Saves() + "/Spring.lg.saving/messages") && !moved.hasExpired())
        QThread::msleep(1);
    ASSERT_TRUE(QFileInfo::exists(Saves() + "/Spring.lg.saving/messages"));
    EXPECT_EQ(store.GetMessage(1)->GetSubject(), QStringLiteral("Gold for the captain"));
    EXPECT_EQ(store.GetMessage(1)->GetBody(), QStringLiteral("He scored twice.\n"));
    ASSERT_TRUE(store.FinishSaving()) << store.SaveError().toStdString();
    g_pDatabase = nullptr;

    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    ASSERT_NE(loader->GetMessage(1), nullptr);
    EXPECT_EQ(loader->GetMessage(1)->GetSubject(), QStringLiteral("Gold for the captain"));
    EXPECT_EQ(loader->GetMessage(1)->GetBody(), QStringLiteral("He scored twice.\n"));
    g_pDatabase = nullptr;
}

// A disk that fails the autosave in the background: the game is told the
// next time it looks, with the message a failing save gives, once; the last
// save stays exactly as it was; the next autosave tells a failure not yet told
// before it makes anything; a good save after it goes through.
TEST_F(SavedGame, AnAutosaveTheDiskFailsIsToldLaterAndKeepsTheLastSave)
{
    SaveSpring();
    DATABASE store("Spring");
    g_pDatabase = &store;
    store.SetupGameFolder();
    g_Teams.at(0)->m_sName = "Renamed";

    SetGameFileSyncFault("teams.dat");
    EXPECT_FALSE(store.SaveGame());
    const QString told = store.SaveError();
    EXPECT_TRUE(told.contains("teams.dat")) << qPrintable(told);
    ExpectLastSaveKept();

    ASSERT_TRUE(store.AutosaveGame()) << "the files were made: the disk is the writer's";
    EXPECT_FALSE(store.FinishSaving());
    EXPECT_EQ(store.SaveError(), told);
    EXPECT_TRUE(store.FinishSaving()) << "told once";
    ExpectLastSaveKept();

    ASSERT_TRUE(store.AutosaveGame());
    store.SettleSaving();
    SetGameFileSyncFault(QString());
    EXPECT_FALSE(store.AutosaveGame()) << "the failure not yet told goes first";
    EXPECT_EQ(store.SaveError(), told);
    ExpectLastSaveKept();

    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    EXPECT_TRUE(store.FinishSaving()) << store.SaveError().toStdString();
    g_pDatabase = nullptr;

    TestWorld::Clear();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    loader.SetupGameFolder();
    ASSERT_TRUE(loader.LoadGame());
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Renamed");
    g_pDatabase = nullptr;
}

// A disk busy elsewhere holds the week's autosave back: the next week's save
// is made without waiting for it, names the history the two share by its
// place in the files the first one puts in place, and follows it to the disk.
// Its files then hold what a save that keeps nothing writes, a line corrected
// meanwhile among the history included.
TEST_F(SavedGame, AnAutosaveMadeWhileTheLastIsOnItsWayFollowsItToTheDisk)
{
    DATABASE store("Spring");
    g_pDatabase = &store;
    BuildWorld(store);
    for (CPlayer* player : g_Players)
        for (int game = 0; game < 8; ++game)
        {
            CSkaterGameEntry& line = player->m_lSkaterGameEntries.emplace_back();
            line.m_iSeason = 2013;
            line.m_iGameId = static_cast<uint16_t>(game);
            line.m_iGoals = static_cast<uint16_t>(game % 3);
        }
    store.SetupGameFolder();
    // The second save finds every line as the first left it: they are settled history.
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
    m_Saved = ReadFiles("Spring");

    GameSaveWriter::HoldJobsForTests(true);
    g_Teams.at(0)->m_sName = "Gulls of the first week";
    g_Players.at(0)->m_lSkaterGameEntries.emplace_back().m_iGameId = 8;
    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    g_Teams.at(1)->m_sName = "Ridge of the second week";
    g_Players.at(1)->m_lSkaterGameEntries.emplace_back().m_iGameId = 8;
    g_Players.at(2)->m_lSkaterGameEntries[3].m_iAssists = 4;
    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    EXPECT_TRUE(ReadFiles("Spring") == m_Saved)
        << "neither save is on the disk: the second did not wait for the first";
    GameSaveWriter::HoldJobsForTests(false);
    ASSERT_TRUE(store.FinishSaving()) << store.SaveError().toStdString();

    const QMap<QString, QByteArray> kept = ReadFiles("Spring");
    const QMap<QString, QByteArray> full = FullStreaming(store);
    // The events and messages belong to the store, which the copy does not share.
    for (const QString& name : kGameFiles)
        if (name != "league_event.dat" && name != "messages.dat")
        {
            EXPECT_EQ(kept[name], full[name]) << name.toStdString();
        }
    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Gulls of the first week");
    EXPECT_EQ(g_Teams.at(1)->m_sName, "Ridge of the second week");
    EXPECT_EQ(g_Players.at(0)->m_lSkaterGameEntries.size(), 9u);
    EXPECT_EQ(g_Players.at(1)->m_lSkaterGameEntries.size(), 9u);
    EXPECT_EQ(g_Players.at(2)->m_lSkaterGameEntries.at(3).m_iAssists, 4);
    g_pDatabase = nullptr;
}

// An autosave that followed one the disk failed is not written over the
// last good save: the failure is told once, the last save stays exactly as
// it was, and the next autosave writes the whole game again.
TEST_F(SavedGame, AnAutosaveThatFollowedAFailedOneLeavesTheLastSave)
{
    SaveSpring();
    DATABASE store("Spring");
    g_pDatabase = &store;
    store.SetupGameFolder();
    GameSaveWriter::HoldJobsForTests(true);
    SetGameFileSyncFault("teams.dat");
    g_Teams.at(0)->m_sName = "Renamed";
    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    g_Teams.at(1)->m_sName = "Renamed too";
    ASSERT_TRUE(store.AutosaveGame()) << "the failure of the first is not known yet";
    GameSaveWriter::HoldJobsForTests(false);
    EXPECT_FALSE(store.FinishSaving());
    EXPECT_TRUE(store.SaveError().contains("teams.dat")) << qPrintable(store.SaveError());
    EXPECT_TRUE(store.FinishSaving()) << "told once";
    ExpectLastSaveKept();

    SetGameFileSyncFault(QString());
    ASSERT_TRUE(store.AutosaveGame()) << store.SaveError().toStdString();
    EXPECT_TRUE(store.FinishSaving()) << store.SaveError().toStdString();
    const std::unique_ptr<DATABASE> loader = ReloadSpring();
    ASSERT_TRUE(loader->IsGameOpen()) << loader->LoadErrorText().toStdString();
    EXPECT_EQ(g_Teams.at(0)->m_sName, "Renamed");
    EXPECT_EQ(g_Teams.at(1)->m_sName, "Renamed too");
    g_pDatabase = nullptr;
}

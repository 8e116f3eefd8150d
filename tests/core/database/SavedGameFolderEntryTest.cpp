// The list of saved games as the game's folders tell it: a save that reached
// its folder as the program ended stands in the list at its own date and
// league, and a folder whose files are not as its save left them is listed
// with the reason, while loading it is refused and changes nothing.
#include "core/database/CSavedGameList.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <functional>

namespace
{
class SavedGameFolderEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldFolders = g_FolderList;
        const QString root = m_Dir.path();
        g_FolderList = QStringList{root, root, root + "/config", root, root, root + "/saves"};
        QDir().mkpath(Saves());
        QDir().mkpath(root + "/config");
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldList = g_pSavedGames;
        g_pSavedGames = &m_List;
        m_pOldStore = g_pDatabase;
        g_pDatabase = nullptr;

        CLeague* northern = m_World.AddLeague();
        northern->m_sName = "Northern League";
        m_World.AddRules(northern);
        CTeam* gulls = m_World.AddTeam(northern);
        gulls->m_sName = "Harbour Gulls";
        CLeague* coastal = m_World.AddLeague();
        coastal->m_sName = "Coastal League";
        m_World.AddRules(coastal);
        m_pCoastalClub = m_World.AddTeam(coastal);
        m_pCoastalClub->m_sName = "Bay Herons";
        m_pManager = m_World.AddActiveManager(gulls);
        DATABASE::RepairNullNames();
    }
    void TearDown() override
    {
        g_pDatabase = m_pOldStore;
        g_pSavedGames = m_pOldList;
        g_pHallOfFame = m_pOldHall;
        g_FolderList = m_OldFolders;
    }

    QString Saves() const { return m_Dir.path() + "/saves"; }
    QString Folder(const QString& game) const { return Saves() + "/" + game + ".lg"; }

    // The game saved on `today` as the window saves it, the list updated once
    // the save is in place.
    void Save(const QString& game, const QDate& today)
    {
        m_Date.SetToday(today);
        DATABASE store(game);
        g_pDatabase = &store;
        store.SetupGameFolder();
        ASSERT_TRUE(store.SaveGame()) << store.SaveError().toStdString();
        g_pDatabase = nullptr;
    }

    // The list as the program's start makes it: the list file, then the folders.
    static CSavedGameEntry Listed(const QString& saves, const QString& game)
    {
        CSavedGameList list;
        list.Read(saves);
        list.Scan(saves);
        const CSavedGameEntry* entry = list.Find(game, false);
        return entry ? *entry : CSavedGameEntry();
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteAll(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Every file of a game's folder with its bytes.
    static QMap<QString, QByteArray> FolderFiles(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        {
            const QString path = it.next();
            files.insert(QDir(folder).relativeFilePath(path), ReadAll(path));
        }
        return files;
    }

    QTemporaryDir m_Dir;
    QStringList m_OldFolders;
    GameDate m_Date{QDate(2013, 10, 1)};
    TestWorld m_World;
    CHallOfFame m_Hall;
    CHallOfFame* m_pOldHall = nullptr;
    CSavedGameList m_List;
    CSavedGameList* m_pOldList = nullptr;
    DATABASE* m_pOldStore = nullptr;
    CTeam* m_pCoastalClub = nullptr;
    CPersonnel* m_pManager = nullptr;
};

// The program ends just after a save is in place and before the list file
// learns of it: on the next start the game stands at that save's date, under
// the league its manager had then, and the next save of any game writes that
// into the list file as well.
TEST_F(SavedGameFolderEntry, ASaveThatEndedWithTheProgramIsListedAtItsOwnDateAndLeague)
{
    Save("Spring", QDate(2013, 10, 1));
    const QByteArray listBefore = ReadAll(Saves() + "/" + CSavedGameList::FileName());
    ASSERT_FALSE(listBefore.isEmpty());

    m_pManager->m_iTeamId = m_pCoastalClub->m_iId;
    Save("Spring", QDate(2013, 10, 8));
    WriteAll(Saves() + "/" + CSavedGameList::FileName(), listBefore);

    const CSavedGameEntry spring = Listed(Saves(), "Spring");
    EXPECT_EQ(spring.m_dGameDate, QDate(2013, 10, 8));
    EXPECT_EQ(spring.m_sLeagueName, "Coastal League");
    EXPECT_EQ(spring.m_sDamage, QString());

    // Another game's save puts the truth into the list file too.
    Save("Autumn", QDate(2013, 10, 9));
    CSavedGameList file;
    ASSERT_TRUE(file.Read(Saves()));
    ASSERT_NE(file.Find("Spring", false), nullptr);
    EXPECT_EQ(file.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 8));
    EXPECT_EQ(file.Find("Spring", false)->m_sLeagueName, "Coastal League");
    ASSERT_NE(file.Find("Autumn", false), nullptr);
    EXPECT_EQ(file.Find("Autumn", false)->m_dGameDate, QDate(2013, 10, 9));
}

// The program ends between a save's putting the last good copy aside and the
// new folder's taking its place: the game stays listed at the last good
// copy's date, and loading it puts that copy back.
TEST_F(SavedGameFolderEntry, AGameCaughtInItsSwapStaysListedAtItsLastGoodCopy)
{
    Save("Spring", QDate(2013, 10, 1));
    ASSERT_TRUE(QDir().rename(Folder("Spring"), Folder("Spring") + ".previous"));
    CSavedGameList list;
    list.Scan(Saves());
    ASSERT_NE(list.Find("Spring", false), nullptr);
    EXPECT_EQ(list.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 1));
    EXPECT_EQ(list.Find("Spring", false)->m_sFolderName, "Spring.lg");
    EXPECT_EQ(list.size(), 1);

    TestWorld::Clear();
    DATABASE loader("Spring");
    g_pDatabase = &loader;
    EXPECT_TRUE(loader.SetupGameFolder() && loader.LoadGame());
    g_pDatabase = nullptr;
    EXPECT_TRUE(QFileInfo(Folder("Spring") + "/world.dat").isFile());
}

// A damaged or cut folder is listed with the reason, naming the file; loading
// it is refused with a message naming a file and leaves every file of the
// folder as it was. A folder the list merely cannot describe loads.
TEST_F(SavedGameFolderEntry, ADamagedFolderIsListedWithItsReasonAndLoadsNothing)
{
    struct Case
    {
        const char* name;
        const char* file;
        std::function<void(QByteArray&)> damage; // none: the file is removed
        const char* reason;                      // empty: the folder is sound
        bool loads;
    };
    const auto cut = [](QByteArray& b) { b.chop(7); };
    const Case cases[] = {
        {"sound", "", nullptr, "", true},
        {"players cut short", "players.dat", cut, "players.dat", false},
        {"teams missing", "teams.dat", nullptr, "teams.dat", false},
        {"world head cut", "world.dat", [](QByteArray& b) { b.truncate(6); }, "world.dat", false},
        {"world from the future", "world.dat", [](QByteArray& b) { b[3] = char(99); }, "world.dat", false},
        {"own entry unreadable", "saved_game.dat", [](QByteArray& b) { b.truncate(3); }, "", true},
        {"own entry removed", "saved_game.dat", nullptr, "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QDir(Saves()).removeRecursively();
        QDir().mkpath(Saves());
        Save("Spring", QDate(2013, 10, 1));
        const QString path = Folder("Spring") + "/" + c.file;
        if (*c.file && c.damage)
        {
            QByteArray bytes = ReadAll(path);
            c.damage(bytes);
            WriteAll(path, bytes);
        }
        else if (*c.file)
        {
            ASSERT_TRUE(QFile::remove(path));
        }

        const CSavedGameEntry spring = Listed(Saves(), "Spring");
        ASSERT_EQ(spring.m_sGameName, "Spring") << "a damaged game stays listed";
        if (*c.reason)
            EXPECT_TRUE(spring.m_sDamage.contains(c.reason)) << spring.m_sDamage.toStdString();
        else
            EXPECT_EQ(spring.m_sDamage, QString());

        // The world stays open: a refused load leaves it as it was, and a
        // good one brings back the same, which the next case saves.
        const QMap<QString, QByteArray> before = FolderFiles(Folder("Spring"));
        DATABASE loader("Spring");
        g_pDatabase = &loader;
        const bool loaded = loader.SetupGameFolder() && loader.LoadGame();
        EXPECT_EQ(loaded, c.loads);
        if (!c.loads)
        {
            EXPECT_EQ(loader.GetLoadResult(), DATABASE::LoadResult::Damaged);
            EXPECT_TRUE(loader.LoadErrorText().contains(c.file)) << loader.LoadErrorText().toStdString();
            EXPECT_EQ(FolderFiles(Folder("Spring")), before) << "a refused load changes no file";
        }
        g_pDatabase = nullptr;
    }
}
} // namespace

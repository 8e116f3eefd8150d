/*
 * Checks how DATABASE splits a game's name, looks records up by index or id, and empties a running
 * game. The lookups are static and read global lists such as g_Teams and g_Nations, so a test
 * first fills those lists through a TestWorld and then compares the returned pointers with the
 * records it added. A missed lookup gives a null pointer, and the tests probe both ends of the
 * valid range. The last test also points g_pSim at a local CSim, which has to stay in place while
 * CloseGame resets the world's values.
 */
#include "core/database/DATABASE.h"
#include "core/database/ActingManager.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CTradeOffer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(DATABASE, GameAndFolderNames)
{
    // One trailing ".lg" is taken off to get the game name, and the folder name is that name with
    // ".lg" put on again. The bare ".lg" is left whole because no name would stand before the
    // ending, hence the folder ".lg.lg".
    const struct
    {
        const char* given;
        const char* game;
        const char* folder;
    } cases[] = {
        {"Spring.lg", "Spring", "Spring.lg"},
        {"Spring", "Spring", "Spring.lg"},
        {".lg", ".lg", ".lg.lg"},
        {"a.lg", "a", "a.lg"},
        {"", "", ".lg"},
    };
    for (const auto& c : cases)
    {
        DATABASE store(QString::fromLatin1(c.given));
        EXPECT_EQ(store.GetGameName(), QString::fromLatin1(c.game)) << c.given;
        EXPECT_EQ(store.GetFolderName(), QString::fromLatin1(c.folder)) << c.given;
        EXPECT_FALSE(store.IsNamedGame());
    }
}

TEST(DATABASE, LookupsByIndexStayInsideTheList)
{
    TestWorld world;
    CTeam* first = world.AddTeam();
    CTeam* last = world.AddTeam();
    EXPECT_EQ(DATABASE::GetTeam(0), first);
    EXPECT_EQ(DATABASE::GetTeam(1), last);
    // Two teams make 0 and 1 the valid indexes, so -1 and 2 are the nearest misses on either side.
    EXPECT_EQ(DATABASE::GetTeam(-1), nullptr);
    EXPECT_EQ(DATABASE::GetTeam(2), nullptr);
    EXPECT_EQ(DATABASE::GetPlayer(0), nullptr);
    EXPECT_EQ(DATABASE::GetNation(9999), nullptr);

    CPlayer* player = world.AddPlayer();
    CPlayer* out = nullptr;
    // With one player in the list index 5 misses, and out keeps the null it was given above.
    DATABASE::GetPlayerInto(5, out);
    EXPECT_EQ(out, nullptr);
    DATABASE::GetPlayerInto(0, out);
    EXPECT_EQ(out, player);
    DATABASE::GetPlayerInto(-1, out);
    EXPECT_EQ(out, player) << "a miss leaves the output untouched";
}

TEST(DATABASE, AMissedLookupWritesOneLineNamingTheCaller)
{
    TestWorld world;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crash_report.txt"));
    ASSERT_TRUE(OpenLogFile(path));
    // The lookup itself is silent; the caller names itself.
    EXPECT_EQ(DATABASE::GetPlayer(3), nullptr);
    // LogIfNull hands the pointer through and writes on null. The hit further down adds nothing,
    // so the file must end up with this one line.
    EXPECT_EQ(LogIfNull(DATABASE::GetPlayer(3), "GetContractOffer", "Player"), nullptr);
    world.AddPlayer();
    EXPECT_NE(LogIfNull(DATABASE::GetPlayer(0), "GetContractOffer", "Player"), nullptr);
    // The log is closed before it is read back, so that nothing written is still held in a buffer.
    CloseLogFiles();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("GetContractOffer - Player -> NULL \n"));
}

TEST(DATABASE, FindById)
{
    TestWorld world;
    world.AddNation(1);
    world.AddNation(5); // an id that is not below the count
    world.AddState(-3);
    world.AddState(7);
    world.AddRegion(0);
    world.AddRegion(4);

    // Two nations are stored, so an id must lie in 0..1 to be searched for at all. Id 1 passes and
    // is found at place 0; id 5 is in the list and still gives null.
    EXPECT_EQ(DATABASE::FindNationById(1), g_Nations.at(0));
    EXPECT_EQ(DATABASE::FindNationById(5), nullptr) << "ids at or above the nation count find nothing";
    EXPECT_EQ(DATABASE::FindNationById(2), nullptr) << "the count itself is out of range";
    EXPECT_EQ(DATABASE::FindNationById(-1), nullptr);
    EXPECT_EQ(DATABASE::FindStateById(-3), g_States.at(0)) << "states are searched without a range test";
    EXPECT_EQ(DATABASE::FindStateById(7), g_States.at(1));
    EXPECT_EQ(DATABASE::FindStateById(8), nullptr);
    // Region id 4 is found with two regions stored, so the nations' limit by count does not hold
    // here.
    EXPECT_EQ(DATABASE::FindRegionById(4), g_Regions.at(1));
    EXPECT_EQ(DATABASE::FindRegionById(-1), nullptr);
}

TEST(DATABASE, GetGameReadsLeagueOrCompetition)
{
    TestWorld world;
    CLeague* league = world.AddLeague(3);
    CTournament* cup = world.AddTournament(2);
    // The arguments are league, competition and game; -1 as the competition selects the league's
    // schedule. Three games were asked for, so 2 is the last valid game index.
    EXPECT_EQ(DATABASE::GetGame(0, -1, 2), &league->m_vSchedule[2]);
    EXPECT_EQ(DATABASE::GetGame(0, -1, 3), nullptr);
    EXPECT_EQ(DATABASE::GetGame(0, -1, -1), nullptr);
    EXPECT_EQ(DATABASE::GetGame(0, 0, 1), &cup->m_vGames[1]) << "a competition wins over a valid league";
    EXPECT_EQ(DATABASE::GetGame(0, 0, 2), nullptr);
    EXPECT_EQ(DATABASE::GetGame(1, -1, 0), nullptr);
    // League 0 exists, but a competition index of 1 names nothing and does not fall back to the
    // league.
    EXPECT_EQ(DATABASE::GetGame(0, 1, 0), nullptr);
}

TEST(DATABASE, CloseGameEmptiesEverythingAndCanRepeat)
{
    CSim sim;
    g_pSim = &sim;
    TestWorld world;
    world.AddTeam();
    world.AddPlayer();
    world.AddNation(0);
    world.AddLeague(1);
    world.AddTradeOffer(CTradeOffer::StateOpen);
    g_HumanManagers.append(world.AddPersonnel());
    g_NamePool.m_lEntries.append(new CNamePoolEntry());
    g_NamePool.m_alTables[1][69] = {3};
    g_NamePool.m_aiNumbers[0][5] = 9;
    // This also records 65535 as m_usKeysManager in the running world, so the 0 checked below can
    // come only from CloseGame.
    SetActingManager(65535);
    sim.World().m_dToday = QDate(2020, 1, 1);
    sim.World().m_iSeasonYear = 2019;

    DATABASE store(QStringLiteral("Spring.lg"));
    store.CloseGame();
    EXPECT_TRUE(g_Teams.empty());
    EXPECT_TRUE(g_Players.empty());
    EXPECT_TRUE(g_Nations.empty());
    EXPECT_TRUE(g_Leagues.empty());
    EXPECT_TRUE(g_TradeOffers.empty());
    EXPECT_TRUE(g_Personnel.empty());
    EXPECT_TRUE(g_HumanManagers.isEmpty());
    EXPECT_TRUE(g_NamePool.m_lEntries.empty());
    EXPECT_TRUE(g_NamePool.m_alTables[1][69].isEmpty());
    EXPECT_EQ(g_NamePool.m_aiNumbers[0][5], 0);
    EXPECT_EQ(sim.World().m_usKeysManager, 0);
    EXPECT_EQ(sim.World().m_dToday, QDate(2014, 8, 15)) << "the date of a freshly started program";
    EXPECT_EQ(sim.World().m_iSeasonYear, 2014);

    // The second call runs over lists that are already empty.
    store.CloseGame();
    EXPECT_TRUE(g_Teams.empty());
    // The pointer is cleared by hand because sim dies at the end of this test.
    g_pSim = nullptr;
}

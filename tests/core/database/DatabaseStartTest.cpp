#include "core/database/DatabaseStart.h"

#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DatabaseImport.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/DatabaseFolderWriter.h"
#include "support/GameDate.h"
#include "support/SuiteNames.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace dbwriter;

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace
{
// A small database: two leagues (the second left out of the world), three
// clubs of the first league, one of the second and one without a league,
// players of each kind the selection tells apart, staff and five competitions.
class StartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Random.ClearScript();
        QDir(m_Dir.path()).mkpath(QStringLiteral("names"));
        m_sNames = QDir(m_Dir.path()).filePath(QStringLiteral("names"));
        WriteText(m_sNames + QStringLiteral("/names.txt"), "Smith,40,0\nJones,30,0\nBrown,30,0\n");
        WriteText(m_sNames + QStringLiteral("/first_names.txt"), "Ryan,40,0\nMike,30,0\n");
    }

    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static Player ContractedPlayer(int team, const QString& last, uint16_t year)
    {
        Player p;
        p.lastName = last;
        p.year = year;
        p.current.playTeam = team;
        p.current.contractTeam = team;
        p.current.salaries = {1000000, 500000, 1000000, 500000};
        for (int i = 4; i < 28; ++i)
            p.current.salaries.append(-1);
        return p;
    }

    // Writes and reads the database; the records wait in the import's lists.
    void Import(int competitions = 5)
    {
        Folder folder(m_Dir.path(), QStringLiteral("world"));
        folder.Put(QStringLiteral("nations"), File<Nation>({{0}}));
        folder.Put(QStringLiteral("states"), File<State>({{0, 0}}));
        folder.Put(QStringLiteral("cities"), File<City>({{0, 0}}));
        folder.Put(QStringLiteral("regions"), File<Region>({{0, {0}, {}}, {1, {0}, {0}}}));
        League major;
        major.pairs = {0, 0};
        League minor;
        minor.id = 1;
        minor.pairs = {0, 0};
        minor.rulesId = 1;
        folder.Put(QStringLiteral("leagues"), File<League>({major, minor}));
        folder.Put(QStringLiteral("rules"), File<Rules>({{0}, {1}}));
        std::vector<Team> teams(5);
        for (int i = 0; i < 5; ++i)
            teams[i].id = i;
        teams[3].league = 1;
        teams[4].league = -1;
        folder.Put(QStringLiteral("teams"), File<Team>(teams));
        std::vector<Player> players;
        for (int t = 0; t < 3; ++t)
            for (int k = 0; k < 4; ++k)
                players.push_back(ContractedPlayer(t, k % 2 ? QStringLiteral("Smith") : QStringLiteral("Jones"),
                                                   static_cast<uint16_t>(1985 + k)));
        players.push_back(ContractedPlayer(0, QStringLiteral("Smith_Old"), 1980));
        players.push_back(ContractedPlayer(4, QStringLiteral("Brown"), 1988));
        Player retired = ContractedPlayer(-1, QStringLiteral("Brown"), 1960);
        retired.current.active = false;
        players.push_back(retired);
        for (int i = 0; i < int(players.size()); ++i)
            players[i].id = i;
        folder.Put(QStringLiteral("player"), File<Player>(players));
        Staff coach;
        coach.team = 0;
        folder.Put(QStringLiteral("staff"), File<Staff>({coach}));
        std::vector<Competition> list(competitions);
        for (int i = 0; i < competitions; ++i)
            list[i].id = i;
        folder.Put(QStringLiteral("tournament"), File<Competition>(list));

        m_pImport = std::make_unique<DatabaseImport>(DatabaseImport::Options{false, 2013});
        ASSERT_TRUE(m_pImport->Read(folder.masterInfo, m_sNames, QString()))
            << m_pImport->ErrorFile().toStdString();
        m_pImport->CommitWorld();
        // The second league is left out on the league page.
        m_pImport->Staging().leagues.at(1)->m_bActive = false;
    }

    DatabaseStaging& Staging() { return m_pImport->Staging(); }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 9, 1)};
    StoreInUse m_Store{QStringLiteral("start")};
    QTemporaryDir m_Dir;
    QString m_sNames;
    std::unique_ptr<DatabaseImport> m_pImport;
};

TEST_F_IN(DatabaseStart, StartTest, SelectionTakesPlayableRecordsAndTranslatesTheirReferences)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();

    // Every club is taken, also the inactive ones; only the active league.
    ASSERT_EQ(g_Teams.size(), 5);
    EXPECT_EQ(g_Leagues.size(), 1);
    EXPECT_EQ(start.LeagueMap(), QVector<int>({0, -1}));
    EXPECT_FALSE(g_Teams.at(3)->m_bActive) << "its league is not played";
    EXPECT_EQ(g_Teams.at(3)->GetLeagueId(), -1);
    EXPECT_FALSE(g_Teams.at(4)->m_bActive) << "it has no league";
    // The name with an underscore stays out; the retired player goes to his list.
    EXPECT_EQ(g_Players.size(), 13);
    EXPECT_EQ(g_RetiredPlayers.size(), 1);
    EXPECT_TRUE(g_RetiredPlayers.at(0)->m_bRetired);
    for (const CPlayer* player : g_Players)
        EXPECT_FALSE(player->GetFullName().contains(QLatin1Char('_')));
    for (int i = 0; i < g_Players.size(); ++i)
    {
        EXPECT_EQ(g_Players.at(i)->m_iId, i);
        // The rights table follows the world's leagues; nobody holds them yet.
        EXPECT_EQ(g_Players.at(i)->m_vLeagueRights, QVector<int>({-1}));
    }
    // The player of the club without a league lost his club and his contract.
    const CPlayer* loose = g_Players.at(12);
    EXPECT_EQ(loose->GetTeamId(), -1);
    EXPECT_EQ(loose->GetFranchiseTeamId(), -1);
}

TEST_F_IN(DatabaseStart, StartTest, TheCupTakesTheThirdToFifthCompetitionsAsMembers)
{
    Import(5);
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    ASSERT_EQ(g_Tournaments.size(), 6);
    const CTournament* cup = g_Tournaments.at(5);
    EXPECT_EQ(cup->GetName(), QStringLiteral("CHL Cup"));
    EXPECT_EQ(cup->GetLeagueId(), -1);
    EXPECT_FALSE(cup->IsActive());
    EXPECT_EQ(cup->GetStartDate(), QDate(2014, 5, 17));
    EXPECT_EQ(cup->m_lMemberCompetitions, QList<int>({2, 3, 4}));
}

TEST_F_IN(DatabaseStart, StartTest, TheCupOfADatabaseWithFewCompetitionsNamesOnlyThoseThatExist)
{
    Import(3);
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    ASSERT_EQ(g_Tournaments.size(), 4);
    EXPECT_EQ(g_Tournaments.at(3)->m_lMemberCompetitions, QList<int>({2}));
}

TEST_F_IN(DatabaseStart, StartTest, LevelsTheDatabaseLeftAtZeroFollowTheFirstLeagueAndNeverUnderflow)
{
    Import();
    Staging().leagues.at(1)->m_bActive = true;
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    ASSERT_EQ(g_Leagues.size(), 2);
    CLeague* top = g_Leagues.at(0);
    CLeague* lower = g_Leagues.at(1);
    top->m_aiAbilityLevels[0] = 500;
    top->m_aiAbilityLevels[4] = 300;
    lower->m_aiAbilityLevels[0] = 0;
    lower->m_aiAbilityLevels[4] = 0;
    lower->m_aiAbilityLevels[5] = 444;
    lower->m_aiLevelGaps[0] = 100;
    lower->m_aiLevelGaps[1] = 400;
    lower->m_iDefencePairs = 4;
    start.SetUpLevelsAndRatings();
    EXPECT_EQ(lower->m_aiAbilityLevels[0], 400);
    EXPECT_EQ(lower->m_aiAbilityLevels[4], 0) << "300 - 400 stays at the lowest level";
    EXPECT_EQ(lower->m_aiAbilityLevels[5], 444) << "a level the database set is kept";
    EXPECT_EQ(lower->m_aiMinRoster[1], 8);
}

TEST_F_IN(DatabaseStart, StartTest, WaiverAndEntryLevelTablesGetTheirRows)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    CRules* rules = g_Rules.at(0);
    rules->SetWaivers(true);
    rules->m_vWaiverYears.clear();
    rules->m_vWaiverGames.clear();
    rules->SetEntryLevelContracts(true);
    const int entryRows = rules->m_vEntryLevelLength.size();
    start.SetUpLevelsAndRatings();
    EXPECT_EQ(rules->m_vWaiverYears.mid(0, 3), QVector<uint16_t>({18, 5, 6}));
    EXPECT_EQ(rules->m_vWaiverYears.size(), 24);
    EXPECT_EQ(rules->m_vWaiverGames.mid(21, 3), QVector<uint16_t>({25, 60, 60}));
    EXPECT_EQ(rules->m_vEntryLevelLength.size(), entryRows + 12);
}

TEST_F_IN(DatabaseStart, StartTest, TheBuiltWorldHasItsStaffAwardsRegionsEventsAndNumbers)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    const int regionsBefore = g_Regions.size();
    const int staffBefore = g_Personnel.size();
    start.BuildWorld();

    // Two scouts at each club of a fully managed league.
    for (int t = 0; t < 3; ++t)
    {
        int scouts = 0;
        for (const CPersonnel* staff : g_Personnel)
            scouts += staff->GetTeamId() == t && staff->GetRole() == CPersonnel::RoleScout;
        EXPECT_EQ(scouts, 2) << "club " << t;
    }
    int free[7] = {};
    for (const CPersonnel* staff : g_Personnel)
        if (staff->GetTeamId() == -1 && staff->m_iId >= staffBefore)
            ++free[staff->GetRole()];
    EXPECT_EQ(free[CPersonnel::RoleGeneralManager], 10);
    EXPECT_EQ(free[CPersonnel::RoleHeadCoach], 10);
    EXPECT_EQ(free[CPersonnel::RoleAssistantCoach], 10);
    EXPECT_EQ(free[CPersonnel::RoleScout], 20);

    ASSERT_EQ(g_Leagues.at(0)->m_vAwards.size(), 12);
    EXPECT_EQ(g_Leagues.at(0)->m_vAwards.at(1).m_sName, QStringLiteral("Playoff MVP"));
    EXPECT_FALSE(g_Leagues.at(0)->m_vAwards.at(1).m_bAfterRegularSeason);

    ASSERT_EQ(g_Regions.size(), regionsBefore + 12);
    const CRegion* ontario = g_Regions.at(regionsBefore);
    EXPECT_EQ(ontario->GetName(), QStringLiteral("Ontario"));
    EXPECT_TRUE(ontario->m_bPrimary);
    // The first order starts with "Western Canada", the second new region.
    EXPECT_EQ(ontario->m_lRegionsA.first(), regionsBefore + 1);
    EXPECT_EQ(ontario->m_lRegionsB.size(), 13);
    const CRegion* ussr = g_Regions.at(regionsBefore + 8);
    EXPECT_EQ(ussr->GetName(), QStringLiteral("Former USSR"));
    EXPECT_EQ(ussr->GetNationCount(), 0);
    EXPECT_TRUE(ussr->m_bPrimary);

    // Jersey numbers: every player of a club has one, and no two share it.
    for (int t = 0; t < 3; ++t)
    {
        QSet<int> numbers;
        int players = 0;
        for (const CPlayer* player : g_Players)
            if (player->GetTeamId() == t)
            {
                ++players;
                EXPECT_GT(player->GetJerseyNumber(), 0);
                numbers.insert(player->GetJerseyNumber());
            }
        EXPECT_EQ(numbers.size(), players) << "club " << t;
    }

    // The fixed dates of the season stand in the calendar.
    bool freeAgents = false;
    for (const CLeagueEvent* event : m_Store.Store().LeagueEvents())
        freeAgents = freeAgents || (event->m_iType == CLeagueEvent::TypeFreeAgentsFile && event->m_iOwnerId == 0);
    EXPECT_TRUE(freeAgents);
}

TEST_F_IN(DatabaseStart, StartTest, ScoutingRegionsGatherTheStatesAndNationsOfTheirSources)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    g_Regions.at(0)->SetName(QStringLiteral("Western US"));
    g_Regions.at(1)->SetName(QStringLiteral("Southwest US"));
    const int before = g_Regions.size();
    start.AddScoutingRegions();
    const CRegion* west = g_Regions.at(before + 6);
    EXPECT_EQ(west->GetName(), QStringLiteral("Western USA"));
    EXPECT_EQ(west->GetNationCount(), 2);
    EXPECT_EQ(west->GetStateCount(), 1);
}

TEST_F_IN(DatabaseStart, StartTest, AHistoricalStartTakesTheOldMajorLeagueAndItsClubs)
{
    Import();
    Staging().leagues.at(0)->m_sAbbreviation = QStringLiteral("NHL");
    // Only the second club played in league 0.
    CTeamHistoryEntry entry(1);
    entry.m_iSeason = 1975;
    entry.m_iLeagueId = 0;
    Staging().teams.at(1)->m_vHistory.append(entry);
    DatabaseStart start(Staging(), DatabaseStart::Kind::Historical);
    start.SelectWorld();
    ASSERT_EQ(g_Leagues.size(), 1);
    ASSERT_EQ(g_Teams.size(), 1);
    EXPECT_EQ(g_Teams.at(0)->GetLeagueId(), 0);
    EXPECT_EQ(start.TeamMap(), QVector<int>({-1, 0, -1, -1, -1}));
    // No cup; only the playoffs the rules name.
    ASSERT_EQ(g_Rules.size(), 2);
    ASSERT_EQ(g_Tournaments.size(), 1);
    EXPECT_EQ(g_Tournaments.at(0)->GetName(), QStringLiteral("Playoffs"));
    EXPECT_EQ(g_Rules.at(0)->m_iPlayoffs, 0);
}
} // namespace

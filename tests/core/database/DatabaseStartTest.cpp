/*
 * Checks how an imported database becomes a playable world. The fixture writes a small database to
 * a temporary folder, reads it through DatabaseImport into staging lists, and lets DatabaseStart
 * move the chosen records into the global lists such as g_Teams and g_Players. The tests then
 * alter those global records, run one later step, and read the lists or the calendar store back.
 * Order matters: a change to what is selected goes into staging before SelectWorld, a change to a
 * world record comes after it. The last tests cover salary booking by days and the throttle of
 * progress reports.
 */
#include "core/store/DatabaseStart.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/store/DatabaseImport.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/DatabaseFolderWriter.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>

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
    // Prepares only the name files. Each test that needs a world calls Import or Selected itself,
    // so it can still choose the number of competitions or change staged records before the
    // selection runs.
    void SetUp() override
    {
        g_Random.ClearScript();
        // QFile creates a file but not the folder above it, so without this step both name files
        // would fail to open.
        QDir(m_Dir.path()).mkpath(QStringLiteral("names"));
        m_sNames = QDir(m_Dir.path()).filePath(QStringLiteral("names"));
        WriteText(m_sNames + QStringLiteral("/names.txt"), "Smith,40,0\nJones,30,0\nBrown,30,0\n");
        WriteText(m_sNames + QStringLiteral("/first_names.txt"), "Ryan,40,0\nMike,30,0\n");
    }

    // The ASSERT leaves only this helper, not its caller, and it is allowed here because the
    // function returns void. The file closes when it goes out of scope, so the text is on disk
    // before the import reads it.
    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Playing club and contract club are the same, so a player starts inside his own organisation;
    // tests that need him elsewhere change m_iTeamId later. A team of -1 gives a player without a
    // club.
    static Player ContractedPlayer(int team, const QString& last, uint16_t year)
    {
        Player p;
        p.lastName = last;
        p.year = year;
        p.current.playTeam = team;
        p.current.contractTeam = team;
        p.current.salaries = {1000000, 500000, 1000000, 500000};
        // The 28 salary slots hold two amounts per season, so the four values above cover two
        // seasons and -1 marks the rest as not under contract. The junior test relies on this:
        // GetYearSalary(2, 0) must still be -1 after the amounts change.
        for (int i = 4; i < 28; ++i)
            p.current.salaries.append(-1);
        return p;
    }

    // Writes and reads the database; the records wait in the import's lists.
    void Import(int competitions = 5)
    {
        // The folder is filled file by file first, because its masterInfo is what the import reads
        // further down. References between records are plain indexes: a city points to state 0,
        // which points to nation 0.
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
        // Clubs 0 to 2 keep the default league, club 3 goes to the second league and club 4 gets
        // none. Many expectations below are built on these five positions.
        std::vector<Team> teams(5);
        for (int i = 0; i < 5; ++i)
            teams[i].id = i;
        teams[3].league = 1;
        teams[4].league = -1;
        folder.Put(QStringLiteral("teams"), File<Team>(teams));
        std::vector<Player> players;
        for (int t = 0; t < 3; ++t)
            for (int k = 0; k < 4; ++k)
                players.push_back(ContractedPlayer(t,
                                                   k % 2 ? QStringLiteral("Smith") : QStringLiteral("Jones"),
                                                   static_cast<uint16_t>(1985 + k)));
        // Index 12 is left out of the world because of the underscore in the name. That makes the
        // Brown of club 4, index 13 here, player 12 of the world.
        players.push_back(ContractedPlayer(0, QStringLiteral("Smith_Old"), 1980));
        players.push_back(ContractedPlayer(4, QStringLiteral("Brown"), 1988));
        Player retired = ContractedPlayer(-1, QStringLiteral("Brown"), 1960);
        retired.current.active = false;
        players.push_back(retired);
        // Ids equal positions in the list. With four players per club, player t * 4 + k belongs to
        // club t and was born in 1985 + k, so players 0 to 3 are those of club 0.
        for (int i = 0; i < int(players.size()); ++i)
            players[i].id = i;
        folder.Put(QStringLiteral("player"), File<Player>(players));
        Staff coach;
        coach.team = 0;
        folder.Put(QStringLiteral("staff"), File<Staff>({coach}));
        // The number of competitions varies because the cup picks its members by position; a short
        // list shows what happens when some of those positions do not exist.
        std::vector<Competition> list(competitions);
        for (int i = 0; i < competitions; ++i)
            list[i].id = i;
        folder.Put(QStringLiteral("tournament"), File<Competition>(list));

        m_pImport = std::make_unique<DatabaseImport>(DatabaseImport::Options{false, 2013});
        // A failed read ends Import only, and the calling test goes on. The recorded failure names
        // the file that could not be read.
        ASSERT_TRUE(m_pImport->Read(folder.masterInfo, m_sNames, QString()))
            << m_pImport->ErrorFile().toStdString();
        m_pImport->CommitWorld();
        // The second league is left out on the league page.
        m_pImport->Staging().leagues.at(1)->m_bActive = false;
    }

    // Valid only after Import, which creates the object behind m_pImport.
    DatabaseStaging& Staging() { return m_pImport->Staging(); }

    // The world of the current-season start of the small database.
    DatabaseStart& Selected()
    {
        // The start object is kept in the fixture because callers use the returned reference, or
        // m_pStart itself, after this method has ended. Clubs keep their indexes in this world,
        // while only league 0 is in it.
        Import();
        m_pStart = std::make_unique<DatabaseStart>(Staging(), DatabaseStart::Kind::Current);
        m_pStart->SelectWorld();
        return *m_pStart;
    }

    // Members are destroyed in reverse order. The world, declared first, outlives the import and
    // the start, and m_pStart goes before the m_pImport whose staging lists it was given. Keep
    // this order when adding members.
    TestWorld m_World;
    // The ages and day counts expected below depend on this date: a player born in 1985 counts as
    // 28, and the season day counts end here.
    GameDate m_Date{QDate(2013, 9, 1)};
    StoreInUse m_Store{QStringLiteral("start")};
    QTemporaryDir m_Dir;
    QString m_sNames;
    std::unique_ptr<DatabaseImport> m_pImport;
    std::unique_ptr<DatabaseStart> m_pStart;
};

// Adds a parameter to the database fixture. It uses WithParamInterface and not TestWithParam,
// because the latter also derives from ::testing::Test and would give the class two such bases.
// The using aliases further down turn it into one suite name per topic.
template <class Case> class StartCaseTest : public StartTest, public ::testing::WithParamInterface<Case>
{
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique within a suite, so the name field of a case has to keep to that.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Follows the index translation from staging to the world. Fifteen players are written: one is
// dropped for his name and one moves to the retired list, which leaves 13 in g_Players.
TEST_F_IN(DatabaseStart, StartTest, SelectionTakesPlayableRecordsAndTranslatesTheirReferences)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();

    // Every club is taken, also the inactive ones; only the active league.
    ASSERT_EQ(g_Teams.size(), 5);
    EXPECT_EQ(g_Leagues.size(), 1);
    // The map is indexed by the staged league and gives its index in the world, or -1 when it was
    // left out. Club 3 pointed to staged league 1, so its league becomes -1 as well.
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
        // Ids must equal list positions again after the selection. The last player was number 13
        // in the database and has to be 12 here, since the record before him was dropped.
        EXPECT_EQ(g_Players.at(i)->m_iId, i);
        // The rights table follows the world's leagues; nobody holds them yet.
        EXPECT_EQ(g_Players.at(i)->m_vLeagueRights, QVector<int>({-1}));
    }
    // The player of the club without a league lost his club and his contract.
    const CPlayer* loose = g_Players.at(12);
    EXPECT_EQ(loose->GetTeamId(), -1);
    EXPECT_EQ(loose->GetFranchiseTeamId(), -1);
}

// The cup is no record of the database: SelectWorld appends it behind the five imported
// competitions, so its index is 5. Its members are the indexes 2, 3 and 4.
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
    // With three competitions only index 2 exists, so the indexes 3 and 4 must not appear in the
    // list. The cup itself sits at index 3 and must not become its own member.
    EXPECT_EQ(g_Tournaments.at(3)->m_lMemberCompetitions, QList<int>({2}));
}

TEST_F_IN(DatabaseStart, StartTest, LevelsTheDatabaseLeftAtZeroFollowTheFirstLeagueAndNeverUnderflow)
{
    Import();
    // The second league has to be switched on in staging before SelectWorld. Afterwards it would
    // be too late, because the world would hold one league only.
    Staging().leagues.at(1)->m_bActive = true;
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    ASSERT_EQ(g_Leagues.size(), 2);
    CLeague* top = g_Leagues.at(0);
    CLeague* lower = g_Leagues.at(1);
    // Zero in a lower league means that no level was set. It is then derived as the first league's
    // level minus the gap: 500 - 100 = 400 for level 0. Level 4 would be 300 - 400 = -100 and is
    // held at 0, while the 444 is not touched.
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
    // The minimum roster for defence follows the pairs: 4 pairs make 8 players.
    EXPECT_EQ(lower->m_aiMinRoster[1], 8);
}

TEST_F_IN(DatabaseStart, StartTest, WaiverAndEntryLevelTablesGetTheirRows)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    CRules* rules = g_Rules.at(0);
    rules->SetWaivers(true);
    // Both tables are emptied so that the sizes and positions checked below come from
    // SetUpLevelsAndRatings alone. The entry-level table is not emptied, which is why its old size
    // is remembered and only the growth is compared.
    rules->m_vWaiverYears.clear();
    rules->m_vWaiverGames.clear();
    rules->SetEntryLevelContracts(true);
    const int entryRows = rules->m_vEntryLevelLength.size();
    start.SetUpLevelsAndRatings();
    EXPECT_EQ(rules->m_vWaiverYears.mid(0, 3), QVector<uint16_t>({18, 5, 6}));
    // The waiver tables are flat, three values to a row. 24 values are eight rows, and mid(21, 3)
    // below reads the eighth and last one, which starts with 25.
    EXPECT_EQ(rules->m_vWaiverYears.size(), 24);
    EXPECT_EQ(rules->m_vWaiverGames.mid(21, 3), QVector<uint16_t>({25, 60, 60}));
    EXPECT_EQ(rules->m_vEntryLevelLength.size(), entryRows + 12);
}

TEST_F_IN(DatabaseStart, StartTest, TheBuiltWorldHasItsStaffAwardsRegionsEventsAndNumbers)
{
    Import();
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    // New regions and staff are appended to the global lists, so the sizes taken before BuildWorld
    // are also the index of the first new region and the id of the first new staff member.
    const int regionsBefore = g_Regions.size();
    const int staffBefore = g_Personnel.size();
    start.BuildWorld(ActingManager());

    // Two scouts at each club of a fully managed league.
    for (int t = 0; t < 3; ++t)
    {
        int scouts = 0;
        for (const CPersonnel* staff : g_Personnel)
            scouts += staff->GetTeamId() == t && staff->GetRole() == CPersonnel::RoleScout;
        EXPECT_EQ(scouts, 2) << "club " << t;
    }
    // Counts only staff created by BuildWorld who have no club. The array is indexed by role
    // value, so it needs a slot for every role that such a person can have.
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

    // An ASSERT, because the new regions are addressed below as offsets from regionsBefore; with
    // fewer of them the lookups would run past the list.
    ASSERT_EQ(g_Regions.size(), regionsBefore + 12);
    const CRegion* ontario = g_Regions.at(regionsBefore);
    EXPECT_EQ(ontario->GetName(), QStringLiteral("Ontario"));
    EXPECT_TRUE(ontario->m_bPrimary);
    // The first order starts with "Western Canada", the second new region.
    EXPECT_EQ(ontario->m_lRegionsA.first(), regionsBefore + 1);
    EXPECT_EQ(ontario->m_lRegionsB.size(), 13);
    const CRegion* ussr = g_Regions.at(regionsBefore + 8);
    EXPECT_EQ(ussr->GetName(), QStringLiteral("Former USSR"));
    // The small database holds no region that feeds this one, so it stays empty. It is created all
    // the same and still counts as primary.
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
        // A number used twice would make the set smaller than the number of players. The check
        // above for a number greater than 0 is needed as well, since a single player without a
        // number would pass the size comparison.
        EXPECT_EQ(numbers.size(), players) << "club " << t;
    }

    // The fixed dates of the season stand in the calendar.
    bool freeAgents = false;
    for (const CLeagueEvent* event : m_Store.Store().LeagueEvents())
        freeAgents =
            freeAgents || (event->m_iType == CLeagueEvent::TypeFreeAgentsFile && event->m_iOwnerId == 0);
    EXPECT_TRUE(freeAgents);
}

// Renames the two imported regions so that they become sources of one new region, then calls the
// one step directly instead of the whole of BuildWorld.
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
    // The database has a single nation, and both source regions hold it. A count of 2 therefore
    // shows that the lists are joined as they are, without removing duplicates. The one state
    // comes from a single source.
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

// --- Club homes for the foreigner rules ---

struct HomeCase
{
    const char* name;
    const char* league;
    bool clubHasTown;
    bool britishRegionExists;
    int nation;
    int region;
};

void PrintTo(const HomeCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartClubHomes = StartCaseTest<HomeCase>;

TEST_P(DatabaseStartClubHomes, TheLeagueDecidesWhereAClubIsAtHome)
{
    const HomeCase& c = GetParam();
    Selected();
    CLeague* league = g_Leagues.at(0);
    league->m_sAbbreviation = QString::fromLatin1(c.league);
    // The league's 7 and 3 and the club's own 55 and 44 all differ, so the result shows where a
    // value came from: 7 and 3 were taken from the league, 55 and 44 were left alone.
    league->m_iNationId = 7;
    league->m_iRegionId = 3;
    // The lookup goes by region id and not by list position, so giving an imported region this id
    // is enough to make the region exist.
    if (c.britishRegionExists)
        g_Regions.at(1)->SetId(DatabaseStart::kBritishRegionId);
    CTeam* club = g_Teams.at(0);
    // City 0 leads through state 0 to nation 0, which is the nation expected for a KHL club with a
    // town. With -1 there is no town to follow, and the club keeps both old values.
    club->m_iCityId = c.clubHasTown ? 0 : -1;
    club->m_iNationRef = 55;
    club->m_iRegionId = 44;
    m_pStart->SetUpLevelsAndRatings();
    EXPECT_EQ(club->m_iNationRef, c.nation);
    EXPECT_EQ(club->m_iRegionId, c.region);
}

INSTANTIATE_TEST_SUITE_P(
    DatabaseStartClubHomes, DatabaseStartClubHomes,
    ::testing::Values(
        HomeCase{"AnyLeagueGivesItsNationAndRegion", "NHL", true, false, 7, 3},
        // The town's state lies in nation 0.
        HomeCase{"KhlClubIsAtHomeInItsTownsNation", "KHL", true, false, 0, -1},
        HomeCase{"KhlClubWithoutTownKeepsItsHome", "KHL", false, false, 55, 44},
        HomeCase{"EihlClubTakesTheRegionWhereTheBritishRegionExists", "EIHL", true, true, 9999, 3},
        HomeCase{"EihlClubKeepsItsRegionWithoutTheBritishRegion", "EIHL", true, false, 9999, 44}),
    CaseName<HomeCase>);

// The nation is present in g_Nations but not yet in the region. The count must rise by exactly
// one, and the other region, whose id is different, must stay as it was.
TEST_F_IN(DatabaseStartClubHomes, StartTest, TheBritishRegionGainsItsMissingNationOnce)
{
    DatabaseStart& start = Selected();
    auto* nation = new CNation();
    nation->m_iId = DatabaseStart::kBritishNationId;
    g_Nations.append(nation);
    g_Regions.at(1)->SetId(DatabaseStart::kBritishRegionId);
    const int before = g_Regions.at(1)->GetNationCount();
    const int other = g_Regions.at(0)->GetNationCount();
    start.SetUpLevelsAndRatings();
    ASSERT_EQ(g_Regions.at(1)->GetNationCount(), before + 1);
    EXPECT_EQ(g_Regions.at(1)->m_lNations.last(), nation);
    EXPECT_EQ(g_Regions.at(0)->GetNationCount(), other);
}

// --- Juniors of the youth league ---

struct JuniorCase
{
    const char* name;
    int firstParent;
    int secondParent;
    bool firstWithoutContract;
    // Players of the youth club that end with each organisation: the first
    // parent, the second parent, the youth club itself.
    int atFirst, atSecond, stay;
};

void PrintTo(const JuniorCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartJuniors = StartCaseTest<JuniorCase>;

TEST_P(DatabaseStartJuniors, SevenJuniorsGoToEachParentClub)
{
    const JuniorCase& c = GetParam();
    Selected();
    g_Leagues.at(0)->m_sAbbreviation = QStringLiteral("DNL");
    // All twelve players of the three clubs belong to the youth club 2.
    CTeam* youth = g_Teams.at(2);
    youth->m_aiAffiliates[0] = c.firstParent;
    youth->m_aiAffiliates[1] = c.secondParent;
    // Both fields change together, so each player belongs to the youth club and also plays there.
    // Player 12 has no club and is not part of this.
    for (int i = 0; i < 12; ++i)
    {
        g_Players.at(i)->m_iFranchiseTeamId = 2;
        g_Players.at(i)->m_iTeamId = 2;
    }
    if (c.firstWithoutContract)
        g_Players.at(0)->m_vContracts.clear();
    // Players are handed out in list order, seven to the first parent and then up to seven to the
    // second. Twelve players give 7 and 5; with one parent, 7 go and 5 stay. Without a first
    // parent nobody moves, even if there is a second.
    m_pStart->SetUpLevelsAndRatings();

    int counts[3] = {};
    for (int i = 0; i < 12; ++i)
    {
        const CPlayer* player = g_Players.at(i);
        const int org = player->GetFranchiseTeamId();
        // Any fourth organisation would be counted in the wrong slot by the conditional below, so
        // it stops the test here.
        ASSERT_TRUE(org == c.firstParent || org == c.secondParent || org == 2) << "player " << i;
        ++counts[org == c.firstParent ? 0 : org == c.secondParent ? 1 : 2];
        const CContract* contract = player->GetContract();
        // Players who stay keep their old contract, and the one who had none gets a new contract,
        // so the checks for a rewritten contract do not apply to either.
        if (org == 2 || (i == 0 && c.firstWithoutContract))
            continue;
        ASSERT_NE(contract, nullptr) << "player " << i;
        EXPECT_EQ(contract->GetKind(), CContract::KindStandard);
        EXPECT_TRUE(contract->m_bMinorOption);
        EXPECT_EQ(contract->GetYearSalary(0, 0), DatabaseStart::kJuniorAffiliateSalary);
        EXPECT_EQ(contract->GetYearSalary(1, 1), DatabaseStart::kJuniorAffiliateSalary);
        // Only the two seasons that already had a salary get the junior amount. The third season
        // must still read -1, or the contract would have grown longer.
        EXPECT_EQ(contract->GetYearSalary(2, 0), -1) << "the contract keeps its length";
    }
    EXPECT_EQ(counts[0], c.atFirst);
    EXPECT_EQ(counts[1], c.atSecond);
    EXPECT_EQ(counts[2], c.stay);
    // The players who stay are the last of the list.
    for (int i = 12 - c.stay; i < 12; ++i)
        EXPECT_EQ(g_Players.at(i)->GetFranchiseTeamId(), 2) << "player " << i;
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartJuniors, DatabaseStartJuniors,
                         ::testing::Values(JuniorCase{"BothParents", 0, 1, false, 7, 5, 0},
                                           JuniorCase{"OneParent", 0, -1, false, 7, 0, 5},
                                           // A junior without a contract gets one and does not count.
                                           JuniorCase{"JuniorWithoutContractDoesNotCount", 0, 1, true, 8, 4,
                                                      0},
                                           JuniorCase{"NoParentKeepsAll", -1, 1, false, 0, 0, 12}),
                         CaseName<JuniorCase>);

// --- Rights, draft entries and the holding club of each player ---

struct DraftAgeCase
{
    const char* name;
    QDate born;
    int maxAgeOne;
    uint16_t nationOne;
    bool secondGroup;
    int maxAgeTwo;
    int holder;
    int expected;
};

void PrintTo(const DraftAgeCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartDraftAge = StartCaseTest<DraftAgeCase>;

TEST_P(DatabaseStartDraftAge, RightsArePastTheDraftAgeRenounced)
{
    const DraftAgeCase& c = GetParam();
    Selected();
    // The league's draft on 28 June 2014, players counted at their age on 15 September.
    auto* draft = new CDraft();
    // The id is the value that append returns, and the league refers to its draft by it. A league
    // that is not given a draft id renounces nothing, as the test after these cases shows.
    draft->m_iId = g_Drafts.append(draft);
    draft->m_dateDraft = QDate(2014, 6, 28);
    draft->m_usCutOffMonth = 9;
    draft->m_usCutOffDay = 15;
    draft->m_iMaxAgeOne = c.maxAgeOne;
    draft->m_usNationOne = c.nationOne;
    draft->m_bUseGroupTwo = c.secondGroup;
    draft->m_iMaxAgeTwo = c.maxAgeTwo;
    g_Leagues.at(0)->m_iDraftOneId = draft->m_iId;
    CPlayer& player = *g_Players.at(0);
    player.m_dBirthDate = c.born;
    player.m_iNationId = 0;
    player.m_vLeagueRights = {c.holder};
    // His age is the draft year minus his birth year, less one if his birthday falls after the
    // cut-off day. Born on 1 January 1993 he is 21 in 2014, which is above 20, so -1 becomes -2.
    // Born on 16 September 1993 he counts as 20 and stays at -1.
    DatabaseStart::RenounceRightsPastDraftAge(player);
    EXPECT_EQ(player.m_vLeagueRights, QVector<int>({c.expected}));
}

// The limit itself is still allowed; only a greater age loses the rights. With nationOne 5 the
// player of nation 0 is outside the first group, and the second group's age counts only if that
// group is in use. Born in 1980 he is 34: within a limit of 40, past one of 30.
INSTANTIATE_TEST_SUITE_P(
    DatabaseStartDraftAge, DatabaseStartDraftAge,
    ::testing::Values(DraftAgeCase{"OlderThanTheGroupsAge", QDate(1993, 1, 1), 20, 9999, false, -1, -1, -2},
                      DraftAgeCase{"AtTheGroupsAge", QDate(1994, 1, 1), 20, 9999, false, -1, -1, -1},
                      // 21 in 2014, but his birthday comes after the cut-off day.
                      DraftAgeCase{"BirthdayAfterTheCutOffCountsAYearLess", QDate(1993, 9, 16), 20, 9999,
                                   false, -1, -1, -1},
                      DraftAgeCase{"BirthdayOnTheCutOffCountsInFull", QDate(1993, 9, 15), 20, 9999, false, -1,
                                   -1, -2},
                      DraftAgeCase{"NoAgeLimit", QDate(1980, 1, 1), -1, 9999, false, -1, -1, -1},
                      DraftAgeCase{"HeldRightsStay", QDate(1980, 1, 1), 20, 9999, false, -1, 1, 1},
                      DraftAgeCase{"OutsideBothGroups", QDate(1980, 1, 1), 20, 5, false, 20, -1, -1},
                      DraftAgeCase{"SecondGroupsAge", QDate(1980, 1, 1), 20, 5, true, 40, -1, -1},
                      DraftAgeCase{"PastTheSecondGroupsAge", QDate(1980, 1, 1), 40, 5, true, 30, -1, -2}),
    CaseName<DraftAgeCase>);

TEST_F_IN(DatabaseStartDraftAge, StartTest, ALeagueWithoutADraftRenouncesNothing)
{
    Selected();
    CPlayer& player = *g_Players.at(0);
    player.m_dBirthDate = QDate(1950, 1, 1);
    player.m_vLeagueRights = {-1, -1};
    DatabaseStart::RenounceRightsPastDraftAge(player);
    EXPECT_EQ(player.m_vLeagueRights, QVector<int>({-1, -1}));
}

// A draft entry: draft, year, round, pick in round, drafting club, overall pick, second club.
void SetDraftEntries(CPlayer& player, const QList<QList<int>>& rows)
{
    // Entries lie one after another in a flat list, and their number is stored apart from it. Both
    // must be set together, and each row needs kDraftRecordSize values, or the rows read back
    // would be shifted.
    player.m_lDraftRecords.clear();
    for (const QList<int>& row : rows)
        player.m_lDraftRecords += row;
    player.m_iDraftRecordCount = static_cast<uint16_t>(rows.size());
}

QList<QList<int>> DraftEntries(const CPlayer& player)
{
    // The reverse of SetDraftEntries: cuts the flat list into rows again, using the stored count
    // and not the length of the list.
    QList<QList<int>> rows;
    for (int row = 0; row < player.GetDraftEntryCount(); ++row)
        rows.append(player.m_lDraftRecords.mid(row * CPlayer::kDraftRecordSize, CPlayer::kDraftRecordSize));
    return rows;
}

TEST_F_IN(DatabaseStartDraftHistory, StartTest, EntriesOfClubsThatLeftTheWorldAreDropped)
{
    Selected();
    // Club 3 lost its league, club 4 never had one; clubs 0 and 1 play.
    CPlayer& player = *g_Players.at(0);
    // The fifth value is the drafting club and the seventh the second club. A drafting club that
    // is out of play removes the whole entry, here for clubs 3 and 4; as second club it is only
    // replaced by -1. So the rows of 2002 and 2003 go, while those of 2001 and 2004 lose their
    // second club.
    SetDraftEntries(player, {{0, 2001, 1, 2, 0, 3, 3},
                             {0, 2002, 1, 2, 3, 3, 0},
                             {0, 2003, 1, 2, 4, 3, -1},
                             {0, 2004, 1, 2, 1, 3, 4},
                             {0, 2005, 1, 2, 9, 3, 9}});
    DatabaseStart::DropDraftsOfVanishedClubs(player);
    // Two removed entries in a row are both examined; a club outside the
    // list is no club that left and stays.
    EXPECT_EQ(
        DraftEntries(player),
        (QList<QList<int>>{{0, 2001, 1, 2, 0, 3, -1}, {0, 2004, 1, 2, 1, 3, -1}, {0, 2005, 1, 2, 9, 3, 9}}));
}

// Runs the single steps together through SetUpContractsAndStaff, with one player for each outcome:
// rights renounced by age, rights that are held and noted on the contract, and a draft entry that
// is removed.
TEST_F_IN(DatabaseStartDraftHistory, StartTest, TheContractStretchSettlesRightsDraftsAndHoldingClubs)
{
    DatabaseStart& start = Selected();
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->m_dateDraft = QDate(2014, 6, 28);
    draft->m_iMaxAgeOne = 20;
    g_Leagues.at(0)->m_iDraftOneId = draft->m_iId;
    g_Leagues.at(0)->m_iSigningSeasons = 3;
    g_Players.at(0)->m_vLeagueRights = {-1};
    g_Players.at(1)->m_vLeagueRights = {2};
    SetDraftEntries(*g_Players.at(2), {{draft->m_iId, 2005, 1, -1, 3, 5, -1}});
    start.SetUpContractsAndStaff();
    EXPECT_EQ(g_Players.at(0)->m_vLeagueRights, QVector<int>({-2})) << "too old for the draft";
    EXPECT_EQ(g_Players.at(1)->m_vLeagueRights, QVector<int>({2}));
    EXPECT_EQ(g_Players.at(1)->GetContract()->m_iClaimTeamId, 2);
    // The value comes from the league's m_iSigningSeasons, set to 3 above, and is stored next to
    // the club that holds the rights.
    EXPECT_EQ(g_Players.at(1)->GetContract()->m_usClaimValue, 3);
    EXPECT_EQ(g_Players.at(2)->GetDraftEntryCount(), 0) << "drafted by a club that left";
}

// Round and picks are counted from 0, and -1 stands for a number that is not known.
struct PickCase
{
    const char* name;
    bool draftExists;
    int round, pick, overall;
    int expectedPick, expectedOverall;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartDraftPicks = StartCaseTest<PickCase>;

TEST_P(DatabaseStartDraftPicks, TheMissingPickNumberFollowsTheClubsOfThatSeason)
{
    const PickCase& c = GetParam();
    Selected();
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    if (c.draftExists)
        g_Leagues.at(0)->m_iDraftOneId = draft->m_iId;
    // Three clubs played the 2004 season in the league that holds the draft;
    // one club played in it a season earlier only.
    for (int t = 0; t < 3; ++t)
    {
        // The draft of 2005 is measured by the season before it, 2004, in which three clubs
        // played. If club 3, which has only a 2003 entry, were counted too, the first case would
        // give 5 - 4 = 1 instead of 2.
        CTeamHistoryEntry entry(t);
        entry.m_iSeason = 2004;
        entry.m_iLeagueId = 0;
        g_Teams.at(t)->m_vHistory.append(entry);
    }
    CTeamHistoryEntry older(3);
    older.m_iSeason = 2003;
    older.m_iLeagueId = 0;
    g_Teams.at(3)->m_vHistory.append(older);
    CPlayer& player = *g_Players.at(0);
    SetDraftEntries(player, {{c.draftExists ? draft->m_iId : 77, 2005, c.round, c.pick, 0, c.overall, -1}});
    player.m_vLeagueRights = {-1};
    // The overall pick is round * clubs + pick in round. In round 1, overall pick 5 gives 5 - 3 =
    // 2; in round 2, pick 1 gives 2 * 3 + 1 = 7. With both numbers known nothing is recalculated:
    // 0 and 9 stay, although the formula would give 3.
    DatabaseStart::CompleteDraftEntries(player);
    const QList<int> entry = DraftEntries(player).value(0);
    EXPECT_EQ(entry.value(3), c.expectedPick);
    EXPECT_EQ(entry.value(5), c.expectedOverall);
    // Drafted once by club 0, he cannot be drafted into its league again.
    EXPECT_EQ(player.GetRightsHolder(0), c.draftExists ? -2 : -1);
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartDraftPicks, DatabaseStartDraftPicks,
                         ::testing::Values(PickCase{"PickInRoundFromTheOverallPick", true, 1, -1, 5, 2, 5},
                                           PickCase{"OverallPickFromThePickInRound", true, 2, 1, -1, 1, 7},
                                           PickCase{"FirstRound", true, 0, -1, 2, 2, 2},
                                           PickCase{"BothKnownStay", true, 1, 0, 9, 0, 9},
                                           PickCase{"BothMissingStay", true, 1, -1, -1, -1, -1},
                                           PickCase{"UnknownDraftIsLeftAlone", false, 1, -1, 5, -1, 5}),
                         CaseName<PickCase>);

// The case names where he plays and who holds his rights; the result is the club and the code
// written on his contract.
struct HoldingCase
{
    const char* name;
    int club;      // where he plays; his organisation is club 0
    int affiliate; // the club's first parent slot
    int clubLeagueCode;
    int rightsHolder; // of league 0
    int expectedTeam, expectedCode;
};

void PrintTo(const HoldingCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartHoldingClub = StartCaseTest<HoldingCase>;

TEST_P(DatabaseStartHoldingClub, TheClubThatHoldsHimGoesOnHisContract)
{
    const HoldingCase& c = GetParam();
    Selected();
    g_Leagues.at(0)->m_iSigningSeasons = static_cast<uint16_t>(c.clubLeagueCode);
    // The parent slot is set on club 1 in every case, but it matters only when he plays there.
    // With 0 in it, club 1 belongs to his own organisation and does not count as a club that holds
    // him.
    g_Teams.at(1)->m_aiAffiliates[0] = c.affiliate;
    CPlayer& player = *g_Players.at(0);
    player.m_iFranchiseTeamId = 0;
    player.m_iTeamId = c.club;
    player.m_vLeagueRights = {c.rightsHolder};
    // An active club outside his organisation comes first and is recorded even with code 0.
    // Otherwise the rights holder of the league is used, but only if the league's code is not 0;
    // else the contract gets -1 and 0. So code 0 gives 1 and 0 in the second case, and -1 and 0 in
    // the last.
    DatabaseStart::RecordHoldingClub(player);
    ASSERT_NE(player.GetContract(), nullptr);
    EXPECT_EQ(player.GetContract()->m_iClaimTeamId, c.expectedTeam);
    EXPECT_EQ(player.GetContract()->m_usClaimValue, c.expectedCode);
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartHoldingClub, DatabaseStartHoldingClub,
                         ::testing::Values(HoldingCase{"ClubOutsideTheOrganisation", 1, -1, 2, -1, 1, 2},
                                           HoldingCase{"ClubOutsideTheOrganisationInALeagueWithoutCode", 1,
                                                       -1, 0, 2, 1, 0},
                                           // Club 3 lost its league: the rights decide.
                                           HoldingCase{"InactiveClubLeavesItToTheRights", 3, -1, 2, 2, 2, 2},
                                           HoldingCase{"AffiliateLeavesItToTheRights", 1, 0, 3, 2, 2, 3},
                                           HoldingCase{"OwnClubLeavesItToTheRights", 0, -1, 3, 1, 1, 3},
                                           HoldingCase{"NoRightsHolderNoHoldingClub", 0, -1, 3, -1, -1, 0},
                                           HoldingCase{"RightsInALeagueWithoutCode", 0, -1, 0, 1, -1, 0}),
                         CaseName<HoldingCase>);

// --- Lesser leagues, ticket prices, the minor option ---

struct LesserCase
{
    const char* name;
    uint16_t rosterSize;
    int maxAge;
    bool youthLeague;
    int expectedPlayers;
    int expectedAge; // of every new player; 0 any
};

void PrintTo(const LesserCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartLesserLeague = StartCaseTest<LesserCase>;

TEST_P(DatabaseStartLesserLeague, ClubsOfALesserLeagueAreFilledToTheirRoster)
{
    const LesserCase& c = GetParam();
    Import();
    // Without this the second league would stay out, club 3 would have league -1 and there would
    // be no roster to fill.
    Staging().leagues.at(1)->m_bActive = true;
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    CLeague* lesser = g_Leagues.at(1);
    lesser->m_bFullyManaged = false;
    lesser->m_bYouthLeague = c.youthLeague;
    lesser->m_iJuniorType = CLeague::KindMajorJunior;
    CRules* rules = DATABASE::GetLeagueRules(lesser);
    ASSERT_NE(rules, nullptr);
    rules->m_iActiveRoster = c.rosterSize;
    rules->m_iMaximumAge = c.maxAge;
    CTeam* club = g_Teams.at(3);
    ASSERT_EQ(club->GetLeagueId(), 1);
    const int before = g_Players.size();
    // Three things decide the number: a maximum age of 16 gives 50 whatever the roster size, a
    // roster size of 99 counts as no limit and gives 50 at age 15 but nobody at 20, and other
    // sizes are filled as they are. A league that is no youth league gets nobody here.
    DatabaseStart::FillLesserLeagueRoster(*club);
    int players = 0;
    for (const CPlayer* player : g_Players)
        players += player->GetTeamId() == club->m_iId;
    EXPECT_EQ(players, c.expectedPlayers);
    // The new players stand behind the old ones, so this loop sees only them. Each needs an id
    // equal to his position, and the club as his organisation as well as a contract.
    for (int i = before; i < g_Players.size(); ++i)
    {
        const CPlayer* player = g_Players.at(i);
        EXPECT_EQ(player->m_iId, i);
        EXPECT_EQ(player->GetFranchiseTeamId(), club->m_iId);
        EXPECT_NE(player->GetContract(), nullptr);
        if (c.expectedAge > 0)
        {
            // Compares calendar years only, so the result does not depend on which day of the year
            // was drawn as his birthday.
            EXPECT_EQ(QDate(2013, 9, 1).year() - player->GetBirthDate().year(), c.expectedAge);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartLesserLeague, DatabaseStartLesserLeague,
                         ::testing::Values(LesserCase{"FilledToTheRosterSize", 25, 20, true, 25, 0},
                                           LesserCase{"NoLimitAtFifteenIsFifty", 99, 15, true, 50, 0},
                                           LesserCase{"SixteenIsFiftyWhateverTheSize", 30, 16, true, 50, 0},
                                           LesserCase{"NoLimitOtherwiseAddsNobody", 99, 20, true, 0, 0},
                                           LesserCase{"FourteenYearOldProspects", 22, 14, true, 22, 14},
                                           LesserCase{"NotALesserLeague", 25, 20, false, 0, 0}),
                         CaseName<LesserCase>);

TEST_F_IN(DatabaseStartTicketPrices, StartTest, ALeagueStartsFromTheMeanPriceOfItsActiveClubs)
{
    Import();
    Staging().leagues.at(1)->m_bActive = true;
    DatabaseStart start(Staging(), DatabaseStart::Kind::Current);
    start.SelectWorld();
    // The sum is 10 + 20 + 41 = 71, and 71 / 3 is stored as the whole number 23.
    g_Teams.at(0)->m_iTicketPrice = 10;
    g_Teams.at(1)->m_iTicketPrice = 20;
    g_Teams.at(2)->m_iTicketPrice = 41;
    // The second league's only club is out of play: no mean, no division by zero.
    g_Leagues.at(1)->m_bFullyManaged = true;
    g_Leagues.at(1)->m_iAverageTicketPrice = 33;
    g_Teams.at(3)->m_bActive = false;
    g_Teams.at(3)->m_iLeagueId = 1;
    // A price that would show at once if the inactive club were counted: the average of league 1
    // would become 500 instead of keeping its 33.
    g_Teams.at(3)->m_iTicketPrice = 500;
    DatabaseStart::SetAverageTicketPrices();
    EXPECT_EQ(g_Leagues.at(0)->m_iAverageTicketPrice, 23);
    EXPECT_EQ(g_Leagues.at(1)->m_iAverageTicketPrice, 33);
}

// Three conditions must hold together before age matters: the league, the rule's minor option and
// its flag. Each of the last three cases takes one of them away and expects no player with the
// option.
struct MinorOptionCase
{
    const char* name;
    const char* league;
    bool minorOption;
    bool ruleFlag;
    int maxAge;
    int expectedWithOption; // of the four players of club 0, aged 28, 27, 26 and 25
};

void PrintTo(const MinorOptionCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartMinorOption = StartCaseTest<MinorOptionCase>;

TEST_P(DatabaseStartMinorOption, YoungPlayersOfTheGermanLeagueGetTheMinorOption)
{
    const MinorOptionCase& c = GetParam();
    DatabaseStart& start = Selected();
    g_Leagues.at(0)->m_sAbbreviation = QString::fromLatin1(c.league);
    CRules* rules = DATABASE::GetLeagueRules(g_Leagues.at(0));
    rules->m_bMinorOption = c.minorOption;
    rules->m_bSetting22 = c.ruleFlag;
    rules->m_iMinorOptionMaxAge = static_cast<uint16_t>(c.maxAge);
    // The rules have to be set before this call, since the option is given out while the world is
    // built. With a maximum age of 26, the players aged 26 and 25 get it, so the limit itself is
    // included.
    start.BuildWorld(ActingManager());
    int withOption = 0;
    for (int i = 0; i < 4; ++i)
    {
        const CPlayer* player = g_Players.at(i);
        const CContract* contract = player->GetContract();
        ASSERT_NE(contract, nullptr) << "player " << i;
        if (contract->m_bMinorOption)
        {
            ++withOption;
            EXPECT_LE(player->GetAge(), c.maxAge) << "player " << i;
        }
    }
    EXPECT_EQ(withOption, c.expectedWithOption);
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartMinorOption, DatabaseStartMinorOption,
                         ::testing::Values(MinorOptionCase{"UpToTheMaximumAge", "DEL", true, true, 26, 2},
                                           MinorOptionCase{"OtherLeague", "NHL", true, true, 26, 0},
                                           MinorOptionCase{"RulesWithoutMinorOption", "DEL", false, true, 26,
                                                           0},
                                           MinorOptionCase{"RuleFlagClear", "DEL", true, false, 26, 0}),
                         CaseName<MinorOptionCase>);

// --- Calendar events of the league's competitions ---

struct EventCase
{
    const char* name;
    uint16_t kind;
    bool active;
    bool secondStage;
    int partner;
    bool isPlayoffs;                 // the league's own playoffs
    QList<QPair<int, int>> expected; // (type, owner)
};

void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartCompetitionEvents = StartCaseTest<EventCase>;

TEST_P(DatabaseStartCompetitionEvents, EachCompetitionOfTheLeagueStandsInTheCalendar)
{
    const EventCase& c = GetParam();
    DatabaseStart& start = Selected();
    // Takes all competitions away from the league first, the cup included, so that the events
    // found below can come from competition 0 alone.
    for (CTournament* competition : g_Tournaments)
        competition->SetLeagueId(-1);
    CTournament* competition = g_Tournaments.at(0);
    competition->SetLeagueId(0);
    competition->m_iKind = c.kind;
    competition->m_bActive = c.active;
    competition->m_bPrePlayoffs = false;
    competition->m_bQualifyingStage = c.secondStage;
    competition->m_iOtherLeagueId = c.partner;
    competition->m_dStartDate = QDate(2014, 4, 20);
    competition->SetName(QStringLiteral("Series"));
    // Confirms the setup before anything is filed. An inactive competition is not returned as the
    // league's playoffs, which is why the second stage of inactive playoffs is filed while that of
    // active ones is not.
    ASSERT_EQ(g_Leagues.at(0)->GetPlayoffs(false) == competition, c.isPlayoffs);
    start.FileCalendarEvents();
    QList<QPair<int, int>> events;
    for (const CLeagueEvent* event : m_Store.Store().LeagueEvents())
        if (event->m_iType >= 19 && event->m_iType <= 21)
        {
            events.append({event->m_iType, event->m_iOwnerId});
            EXPECT_EQ(event->m_Date, QDate(2014, 4, 20));
            EXPECT_EQ(event->m_sText, QStringLiteral("Series"));
        }
    EXPECT_EQ(events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DatabaseStartCompetitionEvents, DatabaseStartCompetitionEvents,
    ::testing::Values(EventCase{"SeriesWithThePartnerLeague", 1, true, false, 1, false, {{19, 0}, {20, 1}}},
                      EventCase{"SeriesWithoutPartner", 1, true, false, -1, false, {{19, 0}}},
                      EventCase{"SeriesNotHeld", 1, false, false, 1, false, {}},
                      // A second stage is filed whether it is held or not.
                      EventCase{"SecondStage", 1, false, true, -1, false, {{21, 0}}},
                      EventCase{"PlayoffsAreNoSecondStage", 0, true, true, -1, true, {}},
                      EventCase{"InactivePlayoffsSecondStage", 0, false, true, -1, false, {{21, 0}}}),
    CaseName<EventCase>);

// --- The season so far, booked at once ---

struct DaysCase
{
    const char* name;
    QDate seasonEnd;
    int days;
};

void PrintTo(const DaysCase& c, std::ostream* os)
{
    *os << c.name;
}

using DatabaseStartSeasonSoFar = StartCaseTest<DaysCase>;

// The game date is 1 September 2013.
TEST_P(DatabaseStartSeasonSoFar, DaysFromAYearBeforeTheSeasonEndUpToTheGameDate)
{
    // The count runs from one year before the season's end to the game date and never goes below
    // 0. An end on 30 June 2014 starts it on 30 June 2013: 1 day of June, 31 of July and 31 of
    // August make 63.
    const DaysCase& c = GetParam();
    // A league on its own is enough, as the method needs only its season end and the game date
    // held by the fixture.
    CLeague league;
    league.m_dSeasonEnd = c.seasonEnd;
    EXPECT_EQ(DatabaseStart::DaysSinceLastSeason(&league), c.days);
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartSeasonSoFar, DatabaseStartSeasonSoFar,
                         ::testing::Values(DaysCase{"SummerEnd", QDate(2014, 6, 30), 63},
                                           DaysCase{"StartOnTheGameDate", QDate(2014, 9, 1), 0},
                                           DaysCase{"StartTheDayBefore", QDate(2014, 8, 31), 1},
                                           DaysCase{"StartAfterTheGameDate", QDate(2014, 12, 1), 0},
                                           DaysCase{"AWholeYear", QDate(2013, 9, 1), 365}),
                         CaseName<DaysCase>);

TEST_F_IN(DatabaseStartSeasonSoFar, StartTest, ALeagueThatIsMissingBooksNoDay)
{
    EXPECT_EQ(DatabaseStart::DaysSinceLastSeason(nullptr), 0);
}

// What one club shows after a run of bookings. The first three values are read before the expenses
// are committed, the two spending values after it.
struct Booked
{
    double playerSalaries = 0;
    int paidToday = 0;
    double staffSalaries = 0;
    int salarySpending = 0;
    int staffSpending = 0;
};

using DatabaseStartSalaryBooking = StartCaseTest<int>;

// Booking n equal days at once gives what n single days give: the clubs'
// salary sums (to the cent), their whole-dollar counts and the staff's earnings.
TEST_P(DatabaseStartSalaryBooking, DaysBookedAtOnceEqualDaysBookedOneByOne)
{
    const int days = GetParam();
    Selected();
    // One player plays away from his organisation and is paid the minors salary;
    // yearly amounts that do not split into whole days.
    g_Players.at(1)->m_iTeamId = 1;
    // Every player gets a different amount, so a mix-up between players or clubs would change the
    // sums instead of cancelling out.
    for (int i = 0; i < 12; ++i)
        g_Players.at(i)->GetContract()->SetYearSalary(0, 0, 1000003 + 7919 * i);
    for (CPersonnel* staff : g_Personnel)
        staff->SetSalary(654321);

    // Both runs start from the same state, because every sum that is compared is first set back to
    // 0. A new field added to the comparison has to be reset here too, or the second run would
    // include the first.
    const auto book = [&](bool atOnce)
    {
        for (CTeam* team : g_Teams)
        {
            team->m_dSalaryRemainder = 0;
            team->m_iSalaryPaidToday = 0;
            team->m_dStaffSalariesPaid = 0;
            team->m_iSalarySpending = 0;
            team->m_iStaffSalarySpending = 0;
        }
        for (CPersonnel* staff : g_Personnel)
            staff->m_iEarnings = 0;
        for (CPlayer* player : g_Players)
            if (atOnce)
                player->PayDailySalary(days);
            else
                for (int d = 0; d < days; ++d)
                    player->PayDailySalary();
        for (CPersonnel* staff : g_Personnel)
            if (atOnce)
                staff->PayDailySalary(days);
            else
                for (int d = 0; d < days; ++d)
                    staff->PayDailySalary();
        QVector<Booked> booked;
        for (CTeam* team : g_Teams)
        {
            // Fills the first three fields in the order of their declaration; the spending fields
            // stay 0 until the commit below. Reordering Booked would put the values into the wrong
            // fields.
            Booked b{team->m_dSalaryRemainder, team->m_iSalaryPaidToday, team->m_dStaffSalariesPaid};
            team->CommitAccumulatedExpenses();
            b.salarySpending = team->m_iSalarySpending;
            b.staffSpending = team->m_iStaffSalarySpending;
            booked.append(b);
        }
        QVector<int> earnings;
        for (const CPersonnel* staff : g_Personnel)
            earnings.append(staff->m_iEarnings);
        return std::make_pair(booked, earnings);
    };
    // The run day by day gives the reference, and the single call has to match it.
    const auto single = book(false);
    const auto atOnce = book(true);
    ASSERT_EQ(single.first.size(), atOnce.first.size());
    for (int t = 0; t < single.first.size(); ++t)
    {
        const Booked& a = single.first.at(t);
        const Booked& b = atOnce.first.at(t);
        EXPECT_NEAR(b.playerSalaries, a.playerSalaries, 1e-6) << "club " << t;
        EXPECT_NEAR(b.staffSalaries, a.staffSalaries, 1e-6) << "club " << t;
        // An exact comparison, unlike the sums: a booking of several days must reproduce whatever
        // rounding to whole dollars the single days make.
        EXPECT_EQ(b.paidToday, a.paidToday) << "club " << t;
        // The spending is a whole number made from sums that may differ in their last digits, so
        // the two runs can fall on different sides of a dollar; a difference of 1 is accepted.
        EXPECT_NEAR(b.salarySpending, a.salarySpending, 1) << "club " << t;
        EXPECT_NEAR(b.staffSpending, a.staffSpending, 1) << "club " << t;
    }
    EXPECT_EQ(atOnce.second, single.second);
    // With 0 days both runs are empty and equal. For the other cases this makes sure that the
    // comparison is not merely between zeros.
    if (days > 0)
    {
        EXPECT_GT(single.first.at(0).playerSalaries, 0.0) << "the case books something";
    }
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartSalaryBooking, DatabaseStartSalaryBooking,
                         ::testing::Values(0, 1, 2, 31, 63, 365),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Days" + std::to_string(info.param); });

// --- Progress of the long walks ---

struct ThrottleCase
{
    const char* name;
    int max;
    qint64 msPerStep;
    int expectedReports;
};

void PrintTo(const ThrottleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no database, so it derives from TestWithParam directly and skips the import that the other
// fixtures are built for.
class ProgressThrottleTest : public ::testing::TestWithParam<ThrottleCase>
{
};
using DatabaseStartProgress = ProgressThrottleTest;

TEST_P(DatabaseStartProgress, AWalkReportsPerHundredthOrAfterAPause)
{
    const ThrottleCase& c = GetParam();
    ProgressThrottle throttle;
    throttle.Start(c.max);
    int reports = 0;
    qint64 sinceReport = 0;
    bool last = false;
    for (int step = 0; step < c.max; ++step)
    {
        sinceReport += c.msPerStep;
        // Due gets the time since the last report, and the caller sets it back to 0 after each
        // one. At 40 ms a step it stands at 40, 80 and 120, so every third step is due. The total
        // of 334 also needs the hundredth, here 10 steps, to count from the last report; fixed
        // marks at 10, 20 and so on would add more.
        last = throttle.Due(step, sinceReport);
        if (last)
        {
            ++reports;
            sinceReport = 0;
        }
        else if (step == 0)
            ADD_FAILURE() << "the first step is always reported";
    }
    EXPECT_EQ(reports, c.expectedReports);
    if (c.max > 0)
    {
        // After the loop, last holds the answer for the final step. An empty walk never asks, so
        // the flag stays false and is not checked.
        EXPECT_TRUE(last) << "the last step is always reported";
    }
}

INSTANTIATE_TEST_SUITE_P(DatabaseStartProgress, DatabaseStartProgress,
                         ::testing::Values(
                             // 0, 100, ..., 9900 and the last.
                             ThrottleCase{"LargeWalkEveryHundredth", 10000, 0, 101},
                             ThrottleCase{"SmallWalkEveryStep", 13, 0, 13},
                             // At 40 ms a step the pause decides: the steps 0, 3, 6, ..., 999.
                             ThrottleCase{"SlowWalkEveryHundredMilliseconds", 1000, 40, 334},
                             ThrottleCase{"EmptyWalk", 0, 0, 0}),
                         CaseName<ThrottleCase>);

TEST(DatabaseStartProgress, ASecondPassOnTheSameBarReportsItsStart)
{
    ProgressThrottle throttle;
    throttle.Start(1000);
    // Reports fall on every tenth step here, the last one on 490. Going back to step 0 is no
    // advance from there, so it must be due as a first step; step 1 is then too close to it to be
    // reported again.
    for (int step = 0; step < 500; ++step)
        throttle.Due(step, 0);
    EXPECT_TRUE(throttle.Due(0, 0));
    EXPECT_FALSE(throttle.Due(1, 0));
}
} // namespace

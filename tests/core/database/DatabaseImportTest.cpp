/*
 * Writes small database folders, imports them with DatabaseImport and checks the records that come
 * out. A test fills entry structs, File turns a list of them into the bytes of one record file,
 * and Folder::Put stores these under a record word such as "teams". The import keeps its results
 * to itself: Staging() holds leagues, clubs, players, staff, competitions and rules, World() holds
 * nations, places, drafts and names, and CommitWorld moves the world part into the global lists.
 * Where the import draws random values, the test scripts g_Random beforehand, in the order in
 * which the draws are taken.
 */
#include "core/store/DatabaseImport.h"

#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CStaffSeasonLine.h"
#include "support/DatabaseFolderWriter.h"
#include "support/SuiteNames.h"

#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QTemporaryDir>

using namespace dbwriter;

// Entries are written as {id, ...} with the writer's defaults for the rest.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace
{
// Gives each test a temporary directory with a folder of names. The penalties file gets a path but
// no contents here, so most imports in this file run without one and must still succeed.
class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The generator is global. Draws left over from a test that stopped early would be served
        // to the next one, so the script is cleared before and after.
        g_Random.ClearScript();
        QDir(m_Dir.path()).mkpath(QStringLiteral("names"));
        m_sNames = QDir(m_Dir.path()).filePath(QStringLiteral("names"));
        // Two last names here and two first names below make the four pool entries that
        // NamesLinkToThePool counts on. A player whose name is among them adds no entry.
        WriteText(m_sNames + QStringLiteral("/names.txt"), "Smith,40,0\nJones,30,0\n");
        WriteText(m_sNames + QStringLiteral("/first_names.txt"), "Ryan,40,0\nMike,30,0\n");
        m_sPenalties = QDir(m_Dir.path()).filePath(QStringLiteral("penalties.csv"));
    }
    void TearDown() override { g_Random.ClearScript(); }

    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        // ASSERT_TRUE leaves just this helper, not the calling test, and it can be used here
        // because the helper returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // All folders of one test share the temporary directory. Tests that loop over cases pass a
    // name for each, so that record files put for one case are not read by the next.
    Folder MakeFolder(const QString& name = QStringLiteral("world")) const
    {
        return Folder(m_Dir.path(), name);
    }

    // Reads the folder with the start given; the import must succeed.
    std::unique_ptr<DatabaseImport> Import(const Folder& folder, bool openingDay = false,
                                           QList<int>* steps = nullptr)
    {
        // The start year 2013 is the base of expected values further down, such as the season end
        // in June 2014, the draft of June 2013 and the added picks of 2016.
        auto import = std::make_unique<DatabaseImport>(DatabaseImport::Options{openingDay, 2013});
        // The lambda copies the steps pointer, which is null unless the caller wants the progress
        // values.
        const bool read = import->Read(folder.masterInfo, m_sNames, m_sPenalties,
                                       [steps](int value, const QString&)
                                       {
                                           if (steps)
                                               steps->append(value);
                                       });
        // A function that returns a value cannot use ASSERT_TRUE, so after a failed read the
        // import is still returned and the test carries on with it.
        EXPECT_TRUE(read) << import->ErrorFile().toStdString();
        return import;
    }

    QTemporaryDir m_Dir;
    QString m_sNames;
    QString m_sPenalties;
};

// Builds a player who plays for the club that holds his contract. Salaries lie in pairs, two
// figures for a year, so year 0 has 1000 and 500 and year 1 has 2000 and 1000.
Player ContractedPlayer(int team)
{
    Player p;
    p.current.playTeam = team;
    p.current.contractTeam = team;
    // Three years left: salaries for slots 0..2, the rest empty.
    p.current.salaries = {1000, 500, 2000, 1000, 3000, 1500};
    // The full table is 14 years of two values. After the six above, 22 entries of -1 mark years 3
    // to 13 as having no salary.
    for (int i = 6; i < 28; ++i)
        p.current.salaries.append(-1);
    return p;
}
} // namespace

// --- The import's order, folders and small entries ---

TEST_F_IN(DatabaseImport, ImportTest, ProgressRunsThroughTheThirteenSteps)
{
    const Folder folder = MakeFolder();
    QList<int> steps;
    Import(folder, false, &steps);
    // Thirteen reports are made but the value does not rise with each: 6, 20 and 24 repeat, so a
    // caller may not count steps by changes of the value.
    EXPECT_EQ(steps, (QList<int>{1, 2, 4, 6, 6, 8, 12, 20, 20, 23, 24, 24, 24}));
}

TEST_F_IN(DatabaseImport, ImportTest, RecordFileNamesReplaceInfoInTheFileNameOnly)
{
    // The folder's own name contains "info". Replacing that word in the whole path would also
    // change the folder's name and lead to a path that does not exist.
    const Folder folder = MakeFolder(QStringLiteral("information"));
    folder.Put(QStringLiteral("nations"),
               File(std::vector<Nation>{Nation{}, Nation{1, QStringLiteral("Sweden")}}));
    EXPECT_EQ(DatabaseImport::RecordFilePath(folder.masterInfo, QStringLiteral("teams")),
              folder.path + QStringLiteral("/master_teams.dat"));
    // Reading Sweden back shows that the import itself uses the path built this way.
    auto import = Import(folder);
    ASSERT_EQ(import->World().nations.size(), 2);
    EXPECT_EQ(import->World().nations.at(1)->GetName(), QStringLiteral("Sweden"));
}

TEST_F_IN(DatabaseImport, ImportTest, CitiesJoinTheirNationLargestFirst)
{
    const Folder folder = MakeFolder();
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}}));
    folder.Put(QStringLiteral("states"), File(std::vector<State>{State{}}));
    // No regions file at all; one city names a state that does not exist.
    folder.Put(QStringLiteral("cities"), File(std::vector<City>{City{50, 0, QStringLiteral("Small"), 100},
                                                                City{60, 7, QStringLiteral("Nowhere"), 5000},
                                                                City{70, 0, QStringLiteral("Big"), 900},
                                                                City{80, 0, QStringLiteral("Twin"), 100}}));
    auto import = Import(folder);
    const DatabaseWorld& w = import->World();
    EXPECT_EQ(w.regions.size(), 0);
    ASSERT_EQ(w.cities.size(), 4);
    // The file's ids 50 to 80 give way to the places 0 to 3. The city with the unknown state keeps
    // its place in this list.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.cities.at(i)->m_iId, i);
    const CNation* nation = w.nations.at(0);
    // "Nowhere" names state 7, which is missing, so it reaches no nation and its 5000 stays out of
    // the total: 900 + 100 + 100 = 1100.
    ASSERT_EQ(nation->m_lCities.size(), 3);
    EXPECT_EQ(nation->m_lCities.at(0)->GetName(), QStringLiteral("Big"));
    // Small and Twin both weigh 100, and cities of equal weight stay in file order.
    EXPECT_EQ(nation->m_lCities.at(1)->GetName(), QStringLiteral("Small"));
    EXPECT_EQ(nation->m_lCities.at(2)->GetName(), QStringLiteral("Twin"));
    EXPECT_EQ(nation->m_iCityWeightTotal, 1100);
}

TEST_F_IN(DatabaseImport, ImportTest, RegionsSkipIndexesThatNameNothing)
{
    const Folder folder = MakeFolder();
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}}));
    folder.Put(QStringLiteral("states"), File(std::vector<State>{State{}}));
    // Each of the two index lists has one entry that exists, 0, and one that does not, 4 or 3. The
    // missing ones are dropped without failing the import.
    folder.Put(QStringLiteral("regions"), File(std::vector<Region>{Region{0, {0, 4}, {3, 0}}}));
    auto import = Import(folder);
    ASSERT_EQ(import->World().regions.size(), 1);
    EXPECT_EQ(import->World().regions.at(0)->GetNationCount(), 1);
    EXPECT_EQ(import->World().regions.at(0)->GetStateCount(), 1);
}

TEST_F_IN(DatabaseImport, ImportTest, EveryLeagueGetsItsOwnPenaltyTypes)
{
    // A row holds the name, class, minutes and code, then three flags and three weights. The
    // comment row takes no id, so Slash gets id 0.
    WriteText(m_sPenalties, "# comment\nSlash,0,2,0,0,1,0,0.5,0.25,0.25\nOdd,1,5,0,2,yes,1,1,1,1\n");
    const Folder folder = MakeFolder();
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{League{}, League{1}}));
    auto import = Import(folder);
    const DatabaseStaging& s = import->Staging();
    ASSERT_EQ(s.leagues.size(), 2);
    for (const CLeague* league : s.leagues)
    {
        ASSERT_EQ(league->m_vPenaltyTypes.size(), 2);
        const CPenaltyType& t = league->m_vPenaltyTypes.at(0);
        EXPECT_EQ(t.m_iId, 0);
        EXPECT_EQ(t.m_sName, QStringLiteral("Slash"));
        EXPECT_EQ(t.m_iClass, 0);
        EXPECT_EQ(t.m_iMinutes, 2);
        EXPECT_EQ(t.m_iCode, 0);
        EXPECT_FALSE(t.m_abFlags[0]);
        EXPECT_TRUE(t.m_abFlags[1]);
        EXPECT_FALSE(t.m_abFlags[2]);
        EXPECT_DOUBLE_EQ(t.m_adWeights[0], 0.5);
        EXPECT_DOUBLE_EQ(t.m_adWeights[2], 0.25);
        // "2" and "yes" are no set flags.
        EXPECT_FALSE(league->m_vPenaltyTypes.at(1).m_abFlags[0]);
        EXPECT_FALSE(league->m_vPenaltyTypes.at(1).m_abFlags[1]);
        EXPECT_TRUE(league->m_vPenaltyTypes.at(1).m_abFlags[2]);
    }
    // Qt containers share their data after a copy until one side changes. Different addresses show
    // that changing one league's table cannot reach the other's.
    EXPECT_NE(s.leagues.at(0)->m_vPenaltyTypes.constData(), s.leagues.at(1)->m_vPenaltyTypes.constData());
}

TEST_F_IN(DatabaseImport, ImportTest, DamagedFileRefusesTheDatabaseAndTouchesNothing)
{
    struct Case
    {
        const char* name;
        const char* file; // the record file that is damaged
        QByteArray bytes;
    };
    // The count still promises two teams, but forty bytes are missing at the end, so the stream
    // runs out while the entries are read.
    QByteArray truncated = File(std::vector<Team>{Team{}, Team{1}});
    truncated.chop(40);
    QByteArray hugeCount;
    {
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // Claims 2147483647 entries and supplies two bytes. The reader has to give up on the
        // missing data however large the count is.
        out << int32_t(0x7FFFFFFF) << uint16_t(1);
    }
    // A potential level beyond the deepest (20) that a database stores; the
    // smallest int cannot even be turned into a level.
    const auto levelled = [](int32_t level)
    {
        Player p;
        // A negative potential stands for a level, so -21 means level 21. Negating -2147483648
        // would overflow an int, so that value has to be refused before it is negated.
        p.potentials = {600, level, 0};
        // The damaged player follows a sound one, so the refusal has to come from an entry in the
        // middle of the reading.
        return File(std::vector<Player>{Player{}, p});
    };
    const Case cases[] = {{"Truncated", "teams", truncated},
                          {"HugeCount", "teams", hugeCount},
                          {"PotentialLevelTwentyOne", "player", levelled(-21)},
                          {"PotentialLevelOfTheSmallestInt", "player",
                           levelled(std::numeric_limits<int32_t>::min())}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_Nations.clear();
        // One nation is in the global list while the file holds two, so a size of 1 after the
        // failed read shows that the list was not replaced.
        g_Nations.append(std::make_unique<CNation>());
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}, Nation{1}}));
        folder.Put(QLatin1String(c.file), c.bytes);
        // Built directly instead of through Import, which marks the test as failed when the read
        // does not succeed.
        DatabaseImport import(DatabaseImport::Options{});
        EXPECT_FALSE(import.Read(folder.masterInfo, m_sNames, m_sPenalties));
        EXPECT_TRUE(import.ErrorFile().endsWith(QStringLiteral("master_%1.dat").arg(QLatin1String(c.file))))
            << import.ErrorFile().toStdString();
        EXPECT_EQ(import.Staging().teams.size(), 0);
        EXPECT_EQ(g_Nations.size(), 1);
        g_Nations.clear();
    }
}

TEST_F_IN(DatabaseImport, ImportTest, OpeningDayAndCurrentDifferOnlyInStartValues)
{
    const Folder folder = MakeFolder();
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}}));
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{League{}}));
    // A current start replaces the cap of rules 0 with 69000000, while an opening-day start keeps
    // the 64300000 written here.
    folder.Put(QStringLiteral("rules"), File(std::vector<Rules>{Rules{0, 64300000}}));
    folder.Put(QStringLiteral("draft"), File(std::vector<Draft>{Draft{}}));
    folder.Put(QStringLiteral("tournament"), File(std::vector<Competition>{Competition{}}));
    // ContractedPlayer fills the current block alone, so the opening block needs its own club and
    // jersey number. The import must take 77 from one block and 9 from the other.
    Player p = ContractedPlayer(0);
    p.opening.playTeam = 0;
    p.opening.jersey = 77;
    folder.Put(QStringLiteral("player"), File(std::vector<Player>{p}));
    auto current = Import(folder, false);
    auto opening = Import(folder, true);
    EXPECT_EQ(current->World().nations.size(), opening->World().nations.size());
    EXPECT_EQ(current->World().drafts.at(0)->m_strName, opening->World().drafts.at(0)->m_strName);
    EXPECT_EQ(current->Staging().leagues.at(0)->GetName(), opening->Staging().leagues.at(0)->GetName());
    EXPECT_EQ(current->Staging().competitions.size(), opening->Staging().competitions.size());
    EXPECT_EQ(current->Staging().rules.at(0)->m_iSalaryCap, 69000000);
    EXPECT_EQ(opening->Staging().rules.at(0)->m_iSalaryCap, 64300000);
    EXPECT_EQ(current->Staging().players.at(0)->m_iJerseyNumber, 9);
    EXPECT_EQ(opening->Staging().players.at(0)->m_iJerseyNumber, 77);
}

TEST_F_IN(DatabaseImport, ImportTest, CommitPutsTheWorldInPlace)
{
    const Folder folder = MakeFolder();
    folder.Put(QStringLiteral("nations"), File(std::vector<Nation>{Nation{}, Nation{1}}));
    folder.Put(QStringLiteral("player"), File(std::vector<Player>{Player{}}));
    auto import = Import(folder);
    // The pointer is used after the commit, which works because the staged players stay with the
    // import.
    const CPlayer* player = import->Staging().players.at(0);
    import->CommitWorld();
    EXPECT_EQ(g_Nations.size(), 2);
    // The player links to his name by address and by id. Both must lead to the same entry once the
    // pool has become the global one.
    EXPECT_EQ(g_NamePool.GetNameEntry(player->m_iLastNameId), player->m_pLastName);
    // The fixture's TearDown resets just the random script, so the committed global records are
    // removed here.
    g_Nations.clear();
    g_NamePool.Clear();
}

// --- Leagues, rules, drafts and competitions ---

TEST_F_IN(DatabaseImport, ImportTest, LeagueEntries)
{
    const Folder folder = MakeFolder();
    League first;
    // Ten names are written but a league keeps the first eight, so C8 and C9 are dropped.
    first.conferences = {"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"};
    first.contractBasis = {1000000, 2000000, 3000000, 4000000};
    // Read as pairs of place and value: 5 goes to place 0 and 7 to place 2, while places 1 and 3
    // stay 0.
    first.pairs = {0, 5, 2, 7};
    League second{1};
    second.contractPercent = 50;
    League third{2};
    third.contractBasis = {150, 0, 0, 0};
    League fourth{3};
    fourth.contractPercent = 50;
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{first, second, third, fourth}));
    auto import = Import(folder);
    const DatabaseStaging& s = import->Staging();
    ASSERT_EQ(s.leagues.size(), 4);
    const CLeague* l0 = s.leagues.at(0);
    EXPECT_EQ(l0->m_vConferenceNames.size(), 8);
    EXPECT_EQ(l0->m_vConferenceNames.last(), QStringLiteral("C7"));
    EXPECT_EQ(l0->m_viTransferRules, (QVector<int>{5, 0, 7, 0}));
    EXPECT_EQ(l0->GetSeasonEndDate(), QDate(2014, 6, 30));
    // The record keeps maximum, good, average, minimum.
    const CLeague* l1 = s.leagues.at(1);
    // Half of the first league's figures. The file lists them from lowest to highest and the
    // record stores them in reverse, so 50 percent of the leading 1000000 is found at index 3.
    EXPECT_EQ(l1->m_aiContractBasis[3], 500000);
    EXPECT_EQ(l1->m_aiContractBasis[2], 1000000);
    EXPECT_EQ(l1->m_aiContractBasis[1], 1500000);
    EXPECT_EQ(l1->m_aiContractBasis[0], 2000000);
    // A value of its own stands; the first league is the base of the others.
    EXPECT_EQ(s.leagues.at(2)->m_aiContractBasis[3], 150);
    // Half of the first league's 1000000 and not of the 150 of the league just before it.
    EXPECT_EQ(s.leagues.at(3)->m_aiContractBasis[3], 500000);
}

TEST_F_IN(DatabaseImport, ImportTest, SmallBaseScalesByWholeHundreds)
{
    const Folder folder = MakeFolder();
    League first;
    first.contractBasis = {150, 150, 150, 150};
    League second{1};
    second.contractPercent = 50;
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{first, second}));
    auto import = Import(folder);
    // The base is divided by 100 in whole numbers before the percentage is applied: 150 / 100 = 1,
    // and 1 * 50 = 50. Multiplying first would give 75.
    EXPECT_EQ(import->Staging().leagues.at(1)->m_aiContractBasis[3], 50);
}

TEST_F_IN(DatabaseImport, ImportTest, SalaryCapOverrideByStart)
{
    struct Case
    {
        const char* name;
        int rulesId;
        bool openingDay;
        int cap;
    };
    // The override needs both conditions, rules id 0 and a current start. With either one missing
    // the cap of the file stays.
    const Case cases[] = {{"CurrentRulesZero", 0, false, 69000000},
                          {"CurrentRulesOne", 1, false, 64300000},
                          {"OpeningDayRulesZero", 0, true, 64300000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        folder.Put(QStringLiteral("rules"), File(std::vector<Rules>{Rules{c.rulesId, 64300000}}));
        auto import = Import(folder, c.openingDay);
        EXPECT_EQ(import->Staging().rules.at(0)->m_iSalaryCap, c.cap);
    }
}

TEST_F_IN(DatabaseImport, ImportTest, RulesFiguresGoToTheFirstLeagueOfTheirId)
{
    const Folder folder = MakeFolder();
    // Both leagues name rules 3. The figures of that entry go to the first match, and the second
    // league must not receive them.
    League a{0};
    a.rulesId = 3;
    League b{1};
    b.rulesId = 3;
    folder.Put(QStringLiteral("leagues"), File(std::vector<League>{a, b}));
    Rules r{3};
    r.penalties = 9.25;
    r.assists = 1.25;
    r.engineFactor = 0.31;
    folder.Put(QStringLiteral("rules"), File(std::vector<Rules>{r}));
    auto import = Import(folder);
    const CLeague* first = import->Staging().leagues.at(0);
    const CLeague* second = import->Staging().leagues.at(1);
    EXPECT_DOUBLE_EQ(first->m_adEngineAverages[CLeague::EnginePenaltiesPerGame], 9.25);
    EXPECT_DOUBLE_EQ(first->GetAssistsPerGoal(), 1.25);
    // The rules entry's own engine factor, not the default it starts with.
    EXPECT_DOUBLE_EQ(first->GetEngineFactor(), 0.31);
    EXPECT_DOUBLE_EQ(import->Staging().rules.at(0)->m_dEngineFactor, 0.31);
    EXPECT_NE(second->m_adEngineAverages[CLeague::EnginePenaltiesPerGame], 9.25);
    EXPECT_NE(second->GetEngineFactor(), 0.31);
}

TEST_F_IN(DatabaseImport, ImportTest, CompetitionsStartAtTheirRoundCountAndDraftsAreRead)
{
    const Folder folder = MakeFolder();
    Competition c;
    c.currentRound = 1;
    c.rounds = 4;
    c.leagues = {0, 2};
    folder.Put(QStringLiteral("tournament"), File(std::vector<Competition>{c}));
    folder.Put(QStringLiteral("draft"), File(std::vector<Draft>{Draft{}}));
    auto import = Import(folder);
    const CTournament* t = import->Staging().competitions.at(0);
    // The file says round 1 of 4, but the import sets the current round to the number of rounds.
    EXPECT_EQ(t->GetCurrentRound(), 4);
    // No leagues were written to this folder, so the member ids are kept as they stand and not
    // checked against staged leagues.
    EXPECT_EQ(t->m_lMemberLeagues, (QList<int>{0, 2}));
    EXPECT_EQ(t->m_aiSeriesLength[0], 7);
    const CDraft* d = import->World().drafts.at(0);
    EXPECT_EQ(d->m_usRounds, 7);
    EXPECT_EQ(d->m_dateDraft, QDate(2013, 6, 28));
    EXPECT_EQ(d->m_usCutOffMonth, 9);
}

// --- Clubs ---

TEST_F_IN(DatabaseImport, ImportTest, PickTables)
{
    // Three values make one pick: year, round and club. The 21 picks cover seven rounds in each of
    // 2013 to 2015; pick 8, for instance, gives 2013 + 8 / 7 = 2014 and round 8 % 7 + 1 = 2.
    QList<uint16_t> values63, values70;
    for (int pick = 0; pick < 21; ++pick)
        values63 << uint16_t(2013 + pick / 7) << uint16_t(pick % 7 + 1) << uint16_t(3);
    values70 = values63;
    // Seven values beyond the 63 that 21 rows need. They must be dropped, or they would push the
    // added season out of place.
    for (int i = 0; i < 7; ++i)
        values70 << uint16_t(99);
    struct Case
    {
        const char* name;
        QList<uint16_t> values;
        bool openingDay;
        int kept; // values of the file kept
    };
    const Case cases[] = {{"Current63", values63, false, 63},
                          {"Current70", values70, false, 63},
                          {"OpeningDayTakesItsOwnTable", values63, true, 63}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        Team t{3};
        t.currentPicks = PickTable{21, c.values};
        // The table belonging to the other start holds a single pick of the year 2000, so reading
        // the wrong table shows at the first value.
        if (c.openingDay)
            t.currentPicks = PickTable{21, {2000, 1, 1}};
        t.openingPicks = PickTable{21, c.openingDay ? c.values : QList<uint16_t>{2000, 1, 1}};
        folder.Put(QStringLiteral("teams"), File(std::vector<Team>{t}));
        auto import = Import(folder, c.openingDay);
        const CTeam* team = import->Staging().teams.at(0);
        // The import adds one season of seven rounds: 21 + 7 = 28 rows, or 63 + 21 = 84 values.
        EXPECT_EQ(team->m_iFirstPickRows, 28);
        ASSERT_EQ(team->m_viFirstPicks.size(), c.kept + 21);
        for (int i = 0; i < c.kept; ++i)
            EXPECT_EQ(team->m_viFirstPicks.at(i), int16_t(c.values.at(i)));
        for (int k = 0; k < 7; ++k)
        {
            // Row k of the added season starts at 63 + 3 * k, so the last one, k = 6, fills 81 to
            // 83. Its year is 2016, the one after the last in the file, and its club is the team's
            // own id 3.
            EXPECT_EQ(team->m_viFirstPicks.at(63 + 3 * k), 2016);
            EXPECT_EQ(team->m_viFirstPicks.at(63 + 3 * k + 1), k + 1);
            EXPECT_EQ(team->m_viFirstPicks.at(63 + 3 * k + 2), 3);
        }
    }
}

TEST_F_IN(DatabaseImport, ImportTest, HistoryEntriesResolveNamesAndCities)
{
    const Folder folder = MakeFolder();
    // City ids 40 and 41 become places 0 and 1, which is why a history entry naming 41 must end up
    // with 1.
    folder.Put(QStringLiteral("cities"), File(std::vector<City>{City{40}, City{41}}));
    Team t{0};
    t.league = -1;
    t.active = true;
    t.formerNames = {{"Old", "Oaks"}, {"Older", "Elms"}, {"Oldest", "Firs"}};
    t.historyTexts = {"T0", "T1"};
    std::array<int32_t, 30> good{};
    // Places 2 and 3 hold the conference and division, where 9999 means none and becomes -1. Place
    // 22 picks a former name, place 23 a history text and place 29 a city by its id in the file.
    good[0] = 1990;
    good[2] = 9999;
    good[3] = 9999;
    good[22] = 1;
    good[23] = 1;
    good[29] = 41;
    std::array<int32_t, 30> bad = good;
    // Conference 2 is an ordinary value and stays. Name 5 lies beyond the three former names, text
    // 9999 beyond the two texts, and there is no city 77.
    bad[2] = 2;
    bad[22] = 5;
    bad[23] = 9999;
    bad[29] = 77;
    t.history = {good, bad};
    folder.Put(QStringLiteral("teams"), File(std::vector<Team>{t}));
    auto import = Import(folder);
    const CTeam* team = import->Staging().teams.at(0);
    // The file marks the club as active, but a club with league -1 is not active after the import.
    EXPECT_FALSE(team->IsActive());
    EXPECT_EQ(team->m_iBudget, 20000000);
    ASSERT_EQ(team->m_vHistory.size(), 2);
    const CTeamHistoryEntry& h0 = team->m_vHistory.at(0);
    EXPECT_EQ(h0.m_iConferenceId, -1);
    EXPECT_EQ(h0.m_iDivisionId, -1);
    EXPECT_EQ(h0.m_sName, QStringLiteral("Older"));
    EXPECT_EQ(h0.m_sNickname, QStringLiteral("Elms"));
    EXPECT_EQ(h0.m_sAbbreviation, QStringLiteral("T1"));
    EXPECT_EQ(h0.m_iCityId, 1);
    const CTeamHistoryEntry& h1 = team->m_vHistory.at(1);
    EXPECT_EQ(h1.m_iConferenceId, 2);
    EXPECT_EQ(h1.m_sName, QStringLiteral("-"));
    EXPECT_EQ(h1.m_sNickname, QStringLiteral("-"));
    EXPECT_EQ(h1.m_sAbbreviation, QStringLiteral("-"));
    // An unknown city leaves the field at the value a new entry starts with.
    EXPECT_EQ(h1.m_iCityId, CTeamHistoryEntry().m_iCityId);
}

// --- People ---

TEST_F_IN(DatabaseImport, ImportTest, BirthDatesAreMadeSound)
{
    struct Case
    {
        const char* name;
        uint16_t y, m, d;
        QDate expected;
    };
    // A year too late for the 2013 start is kept but the date falls to 1 January, while a year too
    // early becomes 1960 with month and day kept. A bad month becomes January and keeps the day. A
    // day its month does not have, such as 30 February, turns the date into 1 January.
    const Case cases[] = {{"TooLateYear", 2012, 5, 10, QDate(2012, 1, 1)},
                          {"TooEarlyYear", 1885, 5, 10, QDate(1960, 5, 10)},
                          {"MonthThirteen", 1990, 13, 10, QDate(1990, 1, 10)},
                          {"NoSuchDay", 1990, 2, 30, QDate(1990, 1, 1)},
                          {"Sound", 1990, 2, 3, QDate(1990, 2, 3)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        Player p;
        p.year = c.y;
        p.month = c.m;
        p.day = c.d;
        folder.Put(QStringLiteral("player"), File(std::vector<Player>{p}));
        auto import = Import(folder);
        EXPECT_EQ(import->Staging().players.at(0)->GetBirthDate(), c.expected);
    }
}

TEST_F_IN(DatabaseImport, ImportTest, InjuryPronenessAndPotentialsUseTheirDraws)
{
    struct Case
    {
        const char* name;
        uint16_t proneness;
        double slotDraw; // of [0, 1]; times 4 plus 1 is the slot
        int stored;
        int slot; // 0 none
    };
    // Proneness is stored times ten, so 7 becomes 70, and 0 is stored as 100. The slot is the
    // whole part of draw * 4 + 1: 0.1 gives 1 and 0.8 gives 4, while 1.0 gives 5, which matches
    // none of the four body parts.
    const Case cases[] = {{"ZeroIsHundred", 0, 0.1, 100, 1},
                          {"SevenIsSeventy", 7, 0.8, 70, 4},
                          {"FullDrawSetsNone", 7, 1.0, 70, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        Player p;
        p.proneness = c.proneness;
        p.potentials = {-12, 300, -1};
        folder.Put(QStringLiteral("player"), File(std::vector<Player>{p}));
        // The slot draw comes first, then one draw for each negative potential in order. The plain
        // 300 takes none, so 0.999 goes to level 12 and 0.0 to level 1.
        g_Random.ScriptReals({c.slotDraw, 0.999, 0.0});
        auto import = Import(folder);
        // Nothing left in the script shows that all three draws were used.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        const CPlayer* player = import->Staging().players.at(0);
        EXPECT_EQ(player->m_iInjuryProneness, c.stored);
        const uint16_t parts[4] = {player->m_iLegProneness, player->m_iTorsoProneness,
                                   player->m_iArmProneness, player->m_iHeadProneness};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(parts[k], k + 1 == c.slot ? c.stored : 0) << k;
        // Level 12 tops out at 12 * 50 = 600, and the draw takes off the whole part of 0.999 * 50,
        // which is 49. Level 1 with a draw of 0.0 stays at its top of 50.
        EXPECT_EQ(player->m_iOffensivePotential, 600 - 49);
        EXPECT_EQ(player->m_iDefensivePotential, 300);
        EXPECT_EQ(player->m_iGoaliePotential, 50);
    }
}

// The deepest level a database stores is still a potential, drawn within it.
TEST_F_IN(DatabaseImport, ImportTest, TheDeepestPotentialLevelIsDrawnWithinIt)
{
    struct Case
    {
        const char* name;
        double draw;
        int potential;
    };
    // Level 20 tops out at 1000, less the whole part of draw * 50: 0 for 0.0, 49 for 0.999 and 50
    // for 1.0. The full draw thus reaches 950, the top of level 19.
    const Case cases[] = {{"LowDraw", 0.0, 1000}, {"HighDraw", 0.999, 951}, {"FullDraw", 1.0, 950}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        Player p;
        p.potentials = {-20, 300, 0};
        folder.Put(QStringLiteral("player"), File(std::vector<Player>{p}));
        // The leading 0.1 is used up by the body-part slot, which is drawn before the potentials.
        g_Random.ScriptReals({0.1, c.draw});
        auto import = Import(folder);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        ASSERT_EQ(import->Staging().players.size(), 1);
        EXPECT_EQ(import->Staging().players.at(0)->m_iOffensivePotential, c.potential);
    }
}

TEST_F_IN(DatabaseImport, ImportTest, PlayTeamWithoutContractTeam)
{
    const Folder folder = MakeFolder();
    Player p;
    p.current.playTeam = 4;
    folder.Put(QStringLiteral("player"), File(std::vector<Player>{p}));
    auto import = Import(folder);
    const CPlayer* player = import->Staging().players.at(0);
    EXPECT_EQ(player->GetTeamId(), 4);
    // Without a contract the club he plays for also becomes his franchise club. No clubs are
    // staged here, so id 4 is kept without being looked up.
    EXPECT_EQ(player->m_iFranchiseTeamId, 4);
    EXPECT_TRUE(player->m_vContracts.isEmpty());
}

TEST_F_IN(DatabaseImport, ImportTest, ContractSplitsWhenThePlayerMovesOn)
{
    const Folder folder = MakeFolder();
    Player moving = ContractedPlayer(2);
    moving.current.secondTeam = 3;
    moving.current.nextTeam = 7;
    Player staying = ContractedPlayer(2);
    folder.Put(QStringLiteral("player"), File(std::vector<Player>{moving, staying}));
    auto import = Import(folder);
    const CPlayer* p = import->Staging().players.at(0);
    ASSERT_EQ(p->m_vContracts.size(), 2);
    const CContract& now = p->m_vContracts.at(0);
    const CContract& next = p->m_vContracts.at(1);
    EXPECT_EQ(now.m_iKind, CContract::KindEntryLevel);
    // The split keeps year 0 in the running contract and moves the later years to the next one,
    // counted from 0 again: the 2000 of year 1 becomes the next contract's year 0, and the 3000 of
    // year 2 its year 1.
    EXPECT_EQ(now.GetYearSalary(0, 0), 1000);
    for (int y = 1; y < 14; ++y)
        EXPECT_EQ(now.GetYearSalary(y, 0), -1) << y;
    EXPECT_EQ(next.m_iStatus, CContract::StatusNext);
    EXPECT_EQ(next.m_iKind, CContract::KindStandard);
    // The next contract names club 2, which holds the present one, and neither 3 nor 7.
    EXPECT_EQ(next.m_iContractTeamId, 2);
    EXPECT_EQ(next.GetYearSalary(0, 0), 2000);
    EXPECT_EQ(next.GetYearSalary(0, 1), 1000);
    EXPECT_EQ(next.GetYearSalary(1, 0), 3000);
    EXPECT_EQ(next.GetYearSalary(2, 0), -1);
    // The same salaries without a second or next club stay in one contract.
    EXPECT_EQ(import->Staging().players.at(1)->m_vContracts.size(), 1);
}

TEST_F_IN(DatabaseImport, ImportTest, NamesLinkToThePool)
{
    const Folder folder = MakeFolder();
    Player known;
    Player added;
    added.lastName = QStringLiteral("Zed");
    added.nickName = QStringLiteral("Zippy");
    folder.Put(QStringLiteral("player"), File(std::vector<Player>{known, added}));
    auto import = Import(folder);
    const CNamePool& pool = import->World().names;
    // The four names of the fixture plus "Zed" and "Zippy". The remaining names of both players
    // are already in the pool and are reused.
    EXPECT_EQ(pool.size(), 4 + 2);
    const CPlayer* a = import->Staging().players.at(0);
    EXPECT_EQ(a->m_iNickNameId, -1);
    EXPECT_EQ(a->m_pLastName->m_sName, QStringLiteral("Smith"));
    // The stored id is the entry's index in the pool, so id and pointer must agree for known and
    // for added names.
    EXPECT_EQ(a->m_iLastNameId, pool.FindNameIndex(QStringLiteral("Smith")));
    const CPlayer* b = import->Staging().players.at(1);
    EXPECT_EQ(b->m_pNickName->m_sName, QStringLiteral("Zippy"));
    EXPECT_EQ(b->m_iLastNameId, pool.FindNameIndex(QStringLiteral("Zed")));
}

TEST_F_IN(DatabaseImport, ImportTest, StaffSeasonsAndRoles)
{
    struct Case
    {
        const char* name;
        int role;
        int openingRole;
        bool openingDay;
        int expectedRole;
        int expectedSeason;
    };
    // The role after the import picks the list: role 1 reads managerSeasons with 2001, roles 3 and
    // 4 read otherSeasons with 2002. On opening day the opening role replaces the current one if
    // it is in range; 9 is not, so role 1 and its list stay.
    const Case cases[] = {{"OwnerTakesTheSecondList", 3, 3, false, 3, 2002},
                          {"ManagerTakesTheFirstList", 1, 1, false, 1, 2001},
                          {"OpeningRoleOutOfRangeKeepsCurrent", 1, 9, true, 1, 2001},
                          {"OpeningRoleInRange", 1, 4, true, 4, 2002}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder = MakeFolder(QString::fromLatin1(c.name));
        Team club;
        club.league = 1;
        folder.Put(QStringLiteral("teams"), File(std::vector<Team>{club}));
        folder.Put(QStringLiteral("leagues"), File(std::vector<League>{League{}}));
        Staff s;
        s.role = c.role;
        s.openingRole = c.openingRole;
        s.managerSeasons = {{2001, 0, 82, 40, 30, 2, 10, 1, 0}};
        s.otherSeasons = {{2002, 5, 82, 40, 30, 2, 10, 0, 1}};
        folder.Put(QStringLiteral("staff"), File(std::vector<Staff>{s}));
        auto import = Import(folder, c.openingDay);
        const CPersonnel* p = import->Staging().staff.at(0);
        EXPECT_EQ(p->m_iRole, c.expectedRole);
        // Both lists hold one season, so a single line shows that they were not joined.
        ASSERT_EQ(p->m_lSeasonLines.size(), 1);
        const CStaffSeasonLine* line = p->m_lSeasonLines.at(0);
        EXPECT_EQ(line->m_iSeason, c.expectedSeason);
        EXPECT_EQ(line->m_iKind, 1);
        EXPECT_EQ(line->m_iWins, 40);
        EXPECT_EQ(line->m_bFlag1, c.expectedSeason == 2001);
        // Team 0 is staged and plays in league 1; team 5 is not, and its line
        // keeps no league.
        EXPECT_EQ(line->m_iLeague, c.expectedSeason == 2001 ? 1 : 0);
    }
}

TEST_F_IN(DatabaseImport, ImportTest, MissingStaffRatingsAreDrawn)
{
    const Folder folder = MakeFolder();
    Staff s;
    s.nation = 5; // no such nation: the bound is 10
    // A rating of 0 counts as missing and is drawn, while a rating that is present is kept.
    s.ratings = {5, 0, 0, 0, 5, 5, 5, 5, 0, 0, 5, 5, 5, 5, 0};
    folder.Put(QStringLiteral("staff"), File(std::vector<Staff>{s}));
    g_Random.ScriptReals({0.55, 0.99});
    auto import = Import(folder);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    const CPersonnel* p = import->Staging().staff.at(0);
    EXPECT_EQ(p->m_iNegotiating, 5);
    // The file holds no rating but 0 and 5, so this 9 can come only from a draw, the scripted
    // 0.99, and it stays below the bound of 10.
    EXPECT_EQ(p->m_iTacticAdjustment, 9);
    EXPECT_EQ(p->m_iPlayerManagement, 5);
}

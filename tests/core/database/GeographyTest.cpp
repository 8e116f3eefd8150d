/*
 * Checks the geography records (cities, states, nations, regions, continents) against a small
 * world built afresh for each test, covering place names, membership, weighted random picks, flag
 * images and the saved form. Lookups and picks go through global lists such as g_Cities and
 * g_Nations, which the world fills, so it has to be built before a test touches them. Picks become
 * exact by scripting the next real number of the global g_Random just before the call. Save tests
 * turn a record into bytes with SaveEntry, sometimes damage the bytes or the record, and read them
 * back with LoadEntry into another object.
 */
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "support/EntryStreams.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QImage>
#include <limits>
#include <gtest/gtest.h>

namespace
{
// A 4 x 2 flag at the path below the root, with the flags folder made.
bool SaveFlag(const QString& root, const QString& path)
{
    // QImage::save creates no folders, so the path is made first. This also makes the database
    // folder above, which the test with a flag outside the flags folder writes into.
    QDir(root).mkpath(QStringLiteral("database/nation_flags"));
    QImage flag(4, 2, QImage::Format_RGB32);
    flag.fill(Qt::red);
    // The path is joined to the root as plain text, so it has to begin with a slash. The result is
    // false when the image could not be written.
    return flag.save(root + path);
}

// The fixture shared by the tests below. GoogleTest constructs a new one for each test, so
// nations, regions and leagues that one test adds or changes are set up again for the next.
class GeographyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // g_Random outlives the fixture, so numbers scripted elsewhere are dropped before the
        // world is built, and TearDown drops those a test leaves undrawn.
        g_Random.ClearScript();
        world.BuildStandardWorld();
    }
    void TearDown() override { g_Random.ClearScript(); }

    // Searches by exact name and returns the first match, or null if there is none. The tests use
    // the result unchecked, so the name must belong to a region of the standard world or one added
    // beforehand.
    static CRegion* Region(const char* name)
    {
        for (CRegion* r : g_Regions)
            if (r->m_sName == QLatin1String(name))
                return r;
        return nullptr;
    }
    // Same search by abbreviation, which is case sensitive: "CAN" finds Canada, "can" finds
    // nothing and gives null.
    static CNation* Nation(const char* abbreviation)
    {
        for (CNation* n : g_Nations)
            if (n->m_sAbbreviation == QLatin1String(abbreviation))
                return n;
        return nullptr;
    }

    // Declared as a member so that tests can add further regions, leagues, nations, states and
    // cities to the standard set.
    TestWorld world;
};

using Geography = GeographyTest;

TEST_F(Geography, PlaceTextsFollowStateAndNation)
{
    const CCity* toronto = g_Cities.at(0);
    EXPECT_EQ(toronto->GetPlaceName(), QStringLiteral("Toronto, ON"));
    EXPECT_EQ(toronto->GetFullPlaceName(), QStringLiteral("Toronto, ON, CAN"));
    EXPECT_EQ(toronto->GetNationId(), Nation("CAN")->m_iId);

    // A city without a state has no way to a nation: the id is -1, and the full place name is the
    // bare city name, with no trailing commas.
    CCity lost;
    lost.m_sName = QStringLiteral("Nowhere");
    EXPECT_EQ(lost.GetNationId(), -1);
    EXPECT_EQ(lost.GetFullPlaceName(), QStringLiteral("Nowhere"));
}

TEST_F(Geography, RegionMembership)
{
    const CRegion* canada = Region("Canada");
    const CRegion* iihf = Region("IIHF Members");
    EXPECT_TRUE(canada->ContainsNationIndex(Nation("CAN")->m_iId));
    EXPECT_FALSE(canada->ContainsNationIndex(Nation("USA")->m_iId));
    // An index past the list and a negative one are both answered with false, as are the null
    // state and null nation below, so callers may pass an unresolved reference.
    EXPECT_FALSE(canada->ContainsNationIndex(9999));
    EXPECT_FALSE(canada->ContainsNationIndex(-1));
    EXPECT_TRUE(canada->ContainsCity(g_Cities.at(0)));
    EXPECT_FALSE(canada->ContainsCity(g_Cities.at(6))); // Boston
    EXPECT_TRUE(canada->ContainsState(g_States.at(1)));
    EXPECT_FALSE(canada->ContainsState(nullptr));
    EXPECT_FALSE(canada->ContainsNation(nullptr));
    // These two overlap because Canada is a member of both.
    EXPECT_TRUE(iihf->Overlaps(canada));
    EXPECT_FALSE(canada->Overlaps(Region("Europe")));
    EXPECT_EQ(canada->GetContinent()->m_sName, QStringLiteral("North America"));
    // The list index counts from zero, so Europe is the fourth region of the standard world.
    EXPECT_EQ(Region("Europe")->GetListIndex(), 3);

    CCity stateless;
    // Set explicitly, so that the test doesn't depend on what a new city holds here.
    stateless.m_iStateId = -1;
    EXPECT_FALSE(iihf->ContainsCity(&stateless));

    // A region made of one state holds that state's cities and its nation's index,
    // and overlaps a region holding the whole nation.
    CRegion* west = world.AddRegion(QStringLiteral("Western Canada"), false);
    // Only the state is added, never its nation, so the nation index, the overlap and the
    // continent checked below can only be found by way of Alberta.
    west->AddState(g_States.at(2)); // Alberta
    EXPECT_TRUE(west->ContainsCity(g_Cities.at(3)));
    EXPECT_FALSE(west->ContainsCity(g_Cities.at(0)));
    EXPECT_TRUE(west->ContainsNationIndex(Nation("CAN")->m_iId));
    EXPECT_TRUE(west->Overlaps(canada));
    EXPECT_EQ(west->GetContinent()->m_sName, QStringLiteral("North America"));
}

TEST_F(Geography, StrengthLevelComparesStrictly)
{
    CNation* n = Nation("CAN");
    // Clears the levels the standard world gave Canada, so that only the thresholds set below can
    // lie above a positive value.
    for (int t = 0; t < CNation::kStrengthCount; ++t)
        n->m_dStrength[t] = 0.0;
    n->m_dStrength[7] = 0.002;
    n->m_dStrength[8] = 0.001;
    EXPECT_EQ(n->GetStrengthLevel(0.0015), 8); // T7 > x >= T8
    EXPECT_EQ(n->GetStrengthLevel(0.001), 8);  // equal to T8 does not reach level 9
    EXPECT_EQ(n->GetStrengthLevel(0.0005), 9);
    // A threshold has to be strictly above the value to count. 0.002 equals T7, and no other
    // threshold exceeds it, so the result falls back to level 1.
    EXPECT_EQ(n->GetStrengthLevel(0.002), 1);
    n->m_dStrength[9] = 0.0001;
    EXPECT_EQ(n->GetStrengthLevel(0.00005), 10);
}

// One scripted draw and the id the pick should return, -1 for no pick. The draw 1.0 probes the
// upper edge, where the picks differ: a nation's city pick still gives its last city, while the
// region picks give -1.
struct DrawCase
{
    double r;
    int expected;
};

// Canada's cities by population: Toronto 2.8M, Ottawa 1.0M, Montreal 1.78M,
// Edmonton 0.98M, Calgary 1.3M (total 7.86M).
TEST_F(Geography, NationCityPickFollowsPopulation)
{
    // A draw of 0.5 points at 3.93M of 7.86M. Toronto ends at 2.8M, Ottawa at 3.8M and Montreal at
    // 5.58M, so Montreal, id 2, is picked.
    const CNation* can = Nation("CAN");
    for (DrawCase c : {DrawCase{0.0, 0}, DrawCase{0.5, 2}, DrawCase{1.0, 4}})
    {
        g_Random.ScriptReals({c.r});
        EXPECT_EQ(can->PickRandomCity(), c.expected) << c.r;
    }
    CNation empty;
    g_Random.ScriptReals({0.5});
    EXPECT_EQ(empty.PickRandomCity(), -1);

    // A nation whose only city has no weight still returns that city; -1 is kept for a nation
    // without cities. Appending to the list directly leaves the weight total as it was.
    CNation ghost;
    CCity zero;
    zero.m_iId = 7;
    ghost.m_lCities.append(&zero);
    g_Random.ScriptReals({0.9});
    EXPECT_EQ(ghost.PickRandomCity(), 7);
}

TEST_F(Geography, RegionNationPickWeighsPopulationAndFactor)
{
    // Europe: Sweden 1,040,000, Finland 550,000, Czech Republic 1,050,000 (a tenth each).
    const CRegion* europe = Region("Europe");
    // The weights sum to 2,640,000, so 0.5 points at 1,320,000: past Sweden's 1,040,000 and before
    // Finland's end at 1,590,000. At 0.99 the point is 2,613,600, in the Czech share.
    for (DrawCase c : {DrawCase{0.0, Nation("SWE")->m_iId}, DrawCase{0.5, Nation("FIN")->m_iId},
                       DrawCase{0.99, Nation("CZE")->m_iId}, DrawCase{1.0, -1}})
    {
        g_Random.ScriptReals({c.r});
        EXPECT_EQ(europe->PickRandomNation(false), c.expected) << c.r;
    }
    // With the factor, Sweden's T5 of 0 takes it out of the draw.
    Nation("SWE")->m_dStrength[5] = 0.0;
    // Without the factor a draw of 0.0 gives Sweden. With a weight of zero Sweden has no share
    // even at the very start, so the same draw goes to Finland.
    g_Random.ScriptReals({0.0});
    EXPECT_EQ(europe->PickRandomNation(true), Nation("FIN")->m_iId);

    // Populations below 10 weigh nothing.
    for (CNation* n : europe->m_lNations)
        n->m_iPopulation = 9;
    // The weight is a whole tenth of the population, and 9 / 10 is 0 in integers. With all weights
    // zero there is nothing to draw from, unlike the city pick of a nation.
    g_Random.ScriptReals({0.0});
    EXPECT_EQ(europe->PickRandomNation(false), -1);
}

TEST_F(Geography, StrongNationPickIsEvenAmongStrongNations)
{
    const CRegion* iihf = Region("IIHF Members");
    // T9 = top / 9: Canada and Finland 0.00044, Sweden 0.00033, Czech Republic
    // 0.00022, the United States 0.000067, Japan 0.0000011.
    const double x = 0.0003;
    // Three nations reach 0.0003, each with an equal third whatever its population: 0.5 times 3 is
    // 1.5, the second of them, and 0.99 times 3 is 2.97, the third.
    for (DrawCase c : {DrawCase{0.0, Nation("CAN")->m_iId}, DrawCase{0.5, Nation("SWE")->m_iId},
                       DrawCase{0.99, Nation("FIN")->m_iId}, DrawCase{1.0, -1}})
    {
        g_Random.ScriptReals({c.r});
        EXPECT_EQ(iihf->PickRandomStrongNation(x), c.expected) << c.r;
    }
    g_Random.ScriptReals({0.0});
    // No nation has a T9 as high as 1.0, so the list of candidates is empty and even the lowest
    // draw gives -1.
    EXPECT_EQ(iihf->PickRandomStrongNation(1.0), -1);
}

TEST_F(Geography, RegionCityPickSkipsOtherCities)
{
    // The United States: Saint Paul 31,000, Boston 69,000, Detroit 64,000 (tenths).
    const CRegion* usa = Region("The United States");
    // The total is 164,000, so 0.5 points at 82,000, between Saint Paul's end at 31,000 and
    // Boston's at 100,000. Cities of other nations must add nothing to the total, or these points
    // would shift.
    for (DrawCase c : {DrawCase{0.0, 5}, DrawCase{0.5, 6}, DrawCase{0.99, 7}, DrawCase{1.0, -1}})
    {
        g_Random.ScriptReals({c.r});
        EXPECT_EQ(usa->PickRandomCity(), c.expected) << c.r;
    }
}

TEST_F(Geography, StateRegionPickReachesEveryPrimaryRegion)
{
    // Alberta lies in the primary "Canada" and in a second primary region.
    CRegion* west = world.AddRegion(QStringLiteral("Western Canada"), true);
    west->AddState(g_States.at(2));
    const CState* alberta = g_States.at(2);
    struct Case
    {
        double r;
        const CRegion* expected;
    };
    // Two regions share the draw evenly: 0.49 times 2 is 0.98, the first, and 0.5 times 2 is
    // exactly 1, the second. A draw of 1.0 would be index 2, past the end, and has to give the
    // last region.
    for (Case c :
         {Case{0.0, Region("Canada")}, Case{0.49, Region("Canada")}, Case{0.5, west}, Case{1.0, west}})
    {
        g_Random.ScriptReals({c.r});
        EXPECT_EQ(alberta->PickRandomRegion(), c.expected) << c.r;
    }
    CState nowhere;
    EXPECT_EQ(nowhere.PickRandomRegion(), nullptr);
}

TEST_F(Geography, ManagedLeagueNeedsBothFlags)
{
    CNation* can = Nation("CAN");
    CLeague* league = world.AddLeague();
    // The league is tied to its nation by id alone. The flags are changed after this, and each
    // call has to see their present state.
    league->m_iNationId = static_cast<uint16_t>(can->m_iId);
    league->m_bActive = true;
    EXPECT_FALSE(can->HasManagedLeague());
    league->m_bFullyManaged = true;
    EXPECT_TRUE(can->HasManagedLeague());
    league->m_bActive = false;
    EXPECT_FALSE(can->HasManagedLeague());
}

TEST_F(Geography, FlagFileIsTheLowerCaseAbbreviation)
{
    TestFolders folders;
    const QString root = folders.AppData();
    ASSERT_TRUE(SaveFlag(root, QStringLiteral("/database/nation_flags/can.png")));

    CNation* can = Nation("CAN");
    EXPECT_TRUE(can->LoadFlag(root));
    EXPECT_EQ(can->GetFlag().size(), QSize(4, 2));
    // No file was written for Sweden: loading reports false and leaves the flag a null image.
    EXPECT_FALSE(Nation("SWE")->LoadFlag(root));
    EXPECT_TRUE(Nation("SWE")->GetFlag().isNull());
    EXPECT_FALSE(can->LoadFlag(root + QStringLiteral("/missing")));
}

TEST_F(Geography, EntriesRoundTrip)
{
    CContinent continent;
    continent.m_iId = 3;
    continent.m_sName = QStringLiteral("Asia");
    continent.m_sText2 = QStringLiteral("b");
    continent.m_sText3 = QStringLiteral("c");
    continent.m_iValue = -4;
    CContinent c2;
    ASSERT_TRUE(LoadEntry(SaveEntry(continent), [&](QDataStream& in) { return c2.Load(in); }));
    EXPECT_EQ(c2.m_iId, 3);
    EXPECT_EQ(c2.m_sText3, QStringLiteral("c"));
    EXPECT_EQ(c2.m_iValue, -4);

    // A copy, so the changed coordinates stay out of the world's own city. The state below is
    // copied too, while Canada is changed in place.
    CCity city = *g_Cities.at(2);
    city.m_dReal1 = 45.5;
    city.m_dReal2 = -73.6;
    CCity city2;
    ASSERT_TRUE(LoadEntry(SaveEntry(city), [&](QDataStream& in) { return city2.Load(in); }));
    EXPECT_EQ(city2.m_sName, QStringLiteral("Montreal"));
    EXPECT_EQ(city2.m_iStateId, city.m_iStateId);
    EXPECT_EQ(city2.m_iPopulation, city.m_iPopulation);
    EXPECT_DOUBLE_EQ(city2.m_dReal2, -73.6);

    CState state = *g_States.at(0);
    state.m_lValues = {1, -2, 3};
    state.m_iValue1 = 11;
    state.m_iValue2 = 12;
    CState state2;
    ASSERT_TRUE(LoadEntry(SaveEntry(state), [&](QDataStream& in) { return state2.Load(in); }));
    EXPECT_EQ(state2.m_sAbbreviation, QStringLiteral("ON"));
    EXPECT_EQ(state2.m_lValues, state.m_lValues);
    EXPECT_EQ(state2.m_iValue2, 12);

    CNation* can = Nation("CAN");
    can->m_lValues = {5, 6};
    can->m_dStrength[15] = 1.5;
    CNation nation2;
    ASSERT_TRUE(LoadEntry(SaveEntry(*can), [&](QDataStream& in) { return nation2.Load(in); }));
    EXPECT_EQ(nation2.m_sName, QStringLiteral("Canada"));
    EXPECT_EQ(nation2.m_iContinentId, 1);
    // The lists hold pointers, so equality means that loading turned the stored ids back into the
    // very same city objects of the world.
    EXPECT_EQ(nation2.m_lCities, can->m_lCities);
    EXPECT_EQ(nation2.m_iCityWeightTotal, can->m_iCityWeightTotal);
    EXPECT_EQ(nation2.m_lValues, can->m_lValues);
    EXPECT_DOUBLE_EQ(nation2.m_dStrength[9], can->m_dStrength[9]);
    EXPECT_DOUBLE_EQ(nation2.m_dStrength[15], 1.5);

    CRegion* west = world.AddRegion(QStringLiteral("West"), true);
    west->AddNation(Nation("USA"));
    west->AddState(g_States.at(2));
    // The first and third region lists are filled and the second left empty, so lists read in the
    // wrong order or run together would show.
    west->m_lRegionsA = {1, 2};
    west->m_lRegionsC = {7};
    CRegion region2;
    ASSERT_TRUE(LoadEntry(SaveEntry(*west), [&](QDataStream& in) { return region2.Load(in); }));
    EXPECT_EQ(region2.m_sName, QStringLiteral("West"));
    EXPECT_TRUE(region2.m_bPrimary);
    EXPECT_EQ(region2.m_lNations, west->m_lNations);
    EXPECT_EQ(region2.m_lStates, west->m_lStates);
    EXPECT_EQ(region2.m_lRegionsA, west->m_lRegionsA);
    EXPECT_TRUE(region2.m_lRegionsB.isEmpty());
    EXPECT_EQ(region2.m_lRegionsC, west->m_lRegionsC);
}

TEST_F(Geography, LoadingDropsMissingMembers)
{
    // A region naming a nation id that does not exist loads without it.
    CNation phantom;
    // Lives only on the stack and never enters g_Nations, so its id can be saved but not found
    // again on loading.
    phantom.m_iId = 4711;
    CRegion stored;
    stored.AddNation(&phantom);
    stored.AddNation(Nation("FIN"));
    CRegion loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    ASSERT_EQ(loaded.GetNationCount(), 1);
    EXPECT_EQ(loaded.GetNation(0), Nation("FIN"));
    // Asking past the last nation gives null, which also shows that no empty slot was left for the
    // dropped one.
    EXPECT_EQ(loaded.GetNation(1), nullptr);

    // A nation naming a city that is not in the list keeps its other cities and a
    // weight total that matches them.
    CNation* can = Nation("CAN");
    CCity stray;
    stray.m_iId = 500;
    stray.m_iPopulation = 1000;
    CNation withStray = *can;
    withStray.m_lCities.append(&stray);
    // Appending to the list doesn't touch the total, so it is raised by hand to make the saved
    // entry consistent. Loading then has to take the lost city's 1000 back out.
    withStray.m_iCityWeightTotal += 1000;
    CNation nation2;
    ASSERT_TRUE(LoadEntry(SaveEntry(withStray), [&](QDataStream& in) { return nation2.Load(in); }));
    EXPECT_EQ(nation2.m_lCities, can->m_lCities);
    EXPECT_EQ(nation2.m_iCityWeightTotal, can->m_iCityWeightTotal);
}

TEST_F(Geography, TruncatedEntriesAreRefused)
{
    // Tries every length from nothing to one byte short of the full entry. Each load lambda
    // constructs its own record, so nothing read from one cut carries over to the next.
    auto refusesEveryCut = [](const QByteArray& bytes, auto load)
    {
        for (int cut = 0; cut < bytes.size(); ++cut)
            EXPECT_FALSE(LoadEntry(bytes.left(cut), load)) << "cut at " << cut << " of " << bytes.size();
    };
    CRegion* iihf = Region("IIHF Members");
    // A filled list makes some of the cuts fall between its items and inside them, not only in the
    // fixed fields.
    iihf->m_lRegionsB = {1, 2, 3};
    refusesEveryCut(SaveEntry(*iihf), [](QDataStream& in) { return CRegion().Load(in); });
    refusesEveryCut(SaveEntry(*Nation("CAN")), [](QDataStream& in) { return CNation().Load(in); });
    refusesEveryCut(SaveEntry(*g_States.at(0)), [](QDataStream& in) { return CState().Load(in); });
    refusesEveryCut(SaveEntry(*g_Cities.at(0)), [](QDataStream& in) { return CCity().Load(in); });
    refusesEveryCut(SaveEntry(*g_Continents.at(0)), [](QDataStream& in) { return CContinent().Load(in); });
}

TEST_F(Geography, ImpossibleCountIsRefusedBeforeAllocating)
{
    QByteArray bytes = SaveEntry(*g_States.at(0));
    // The value list's count is the last int before its (empty) items.
    bytes.chop(4);
    QDataStream out(&bytes, QIODevice::Append);
    // The stream needs the same settings as the game's own, or the count would not be read back as
    // the number written here.
    PrepareGameStream(out);
    out << static_cast<int32_t>(0x7fffffff);
    CState state;
    EXPECT_FALSE(LoadEntry(bytes, [&](QDataStream& in) { return state.Load(in); }));
    EXPECT_TRUE(state.m_lValues.isEmpty());
}
// Populations are weights of the random picks: a stored one out of range
// refuses the entry, and the many large cities of one nation never overflow
// its weight total or its pick.
TEST_F(Geography, PopulationsOutOfRangeAreRefusedAndLargeOnesSumSafely)
{
    // The limit itself is accepted and one more is refused, so the allowed range is 0 to
    // kMaxPopulation with both ends included.
    struct CityCase
    {
        int32_t population;
        bool loads;
    } cities[] = {{0, true}, {CCity::kMaxPopulation, true}, {CCity::kMaxPopulation + 1, false},
                  {0x7fffffff, false}, {-1, false}};
    for (const CityCase& c : cities)
    {
        CCity city = *g_Cities.at(0);
        city.m_iPopulation = c.population;
        CCity loaded;
        EXPECT_EQ(LoadEntry(SaveEntry(city), [&](QDataStream& in) { return loaded.Load(in); }), c.loads)
            << c.population;
    }

    // Each case damages one field of a valid nation. 1e308 is finite, so a test for infinity alone
    // would let it through, and a NaN compares false with everything, so it slips past a plain
    // "greater than" check.
    struct NationCase
    {
        const char* name;
        void (*damage)(CNation&);
    } nations[] = {
        {"negative population", [](CNation& n) { n.m_iPopulation = -10; }},
        {"negative weight total", [](CNation& n) { n.m_iCityWeightTotal = -1; }},
        {"infinite factor", [](CNation& n) { n.m_dStrength[5] = std::numeric_limits<double>::infinity(); }},
        {"huge factor", [](CNation& n) { n.m_dStrength[5] = 1e308; }},
        {"no number", [](CNation& n) { n.m_dStrength[9] = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const NationCase& c : nations)
    {
        CNation nation = *Nation("CAN");
        c.damage(nation);
        CNation loaded;
        EXPECT_FALSE(LoadEntry(SaveEntry(nation), [&](QDataStream& in) { return loaded.Load(in); })) << c.name;
    }

    // Thirty cities at the largest population: the total is held at the 32-bit
    // limit and the top draw still lands on a city.
    CNation* big = world.AddNation(QStringLiteral("Bigland"), QStringLiteral("BIG"), 0, 0);
    CState* state = world.AddState(big->m_iId, QStringLiteral("Big State"), QStringLiteral("BS"));
    for (int i = 0; i < 30; ++i)
        world.AddCity(state->m_iId, QStringLiteral("City %1").arg(i), CCity::kMaxPopulation);
    EXPECT_EQ(big->m_iCityWeightTotal, std::numeric_limits<int32_t>::max());
    g_Random.ScriptReals({1.0});
    // The top draw points at 2,147,483,647, which the running sum first reaches in the 22nd city,
    // index 21, although eight more follow. The index depends on kMaxPopulation and moves if that
    // limit is changed.
    EXPECT_EQ(big->PickRandomCity(), big->m_lCities.at(21)->m_iId);
}

// The abbreviation names the flag file: whatever a saved game holds there, the
// name stays inside the flags folder.
TEST_F(Geography, FlagNamesStayInsideTheirFolder)
{
    // The expected names fit separators turned into underscores, double dots reduced to one and
    // leading dots dropped: "../../settings" becomes ".._.._settings.png" and ends as
    // "_._settings.png". For ".." only dots stand before "png", so that is all that remains.
    const struct
    {
        const char* abbreviation;
        const char* file;
    } cases[] = {{"CAN", "can.png"}, {"../x", "_x.png"}, {"../../settings", "_._settings.png"},
                 {"a/b\\c", "a_b_c.png"}, {"..", "png"}};
    for (const auto& c : cases)
    {
        CNation nation;
        nation.m_sAbbreviation = QString::fromLatin1(c.abbreviation);
        const QString name = nation.FlagFileName();
        EXPECT_EQ(name, QString::fromLatin1(c.file)) << c.abbreviation;
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                     name.contains(QLatin1String("..")))
            << c.abbreviation;
    }

    // A flag outside the folder is never read.
    TestFolders folders;
    const QString root = folders.AppData();
    // The image really exists where "../x" would lead from the flags folder, and that folder
    // exists too, so a load that followed the path would succeed and fail the test.
    ASSERT_TRUE(SaveFlag(root, QStringLiteral("/database/x.png")));
    CNation escaping;
    escaping.m_sAbbreviation = QStringLiteral("../x");
    EXPECT_FALSE(escaping.LoadFlag(root));
    EXPECT_TRUE(escaping.GetFlag().isNull());
}
} // namespace

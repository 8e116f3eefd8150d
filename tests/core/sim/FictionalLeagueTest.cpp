// The fictional league: the structures, the shaping of the two leagues, the
// names and home towns of their clubs, the amateur draft and the base world.
#include "core/sim/FictionalLeague.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/WorldAudit.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The base world as the wizard finds it: two empty leagues, a third one
// playing in the background, and the standard geography.
class FictionalLeague : public ::testing::Test
{
protected:
    // The order of the AddLeague calls matters: the tests take the league at index 0 as the major
    // and the one at index 1 as the minor, so the background league has to come third.
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_World.AddLeague();
        m_World.AddLeague();
        m_pBackground = m_World.AddLeague();
        m_pBaseClub = m_World.AddTeam();
    }

    // The clubs come in the order of g_Teams, and the tests lean on it: they match clubs to groups
    // by position and take first() as the club made first. Inactive clubs are left out even when
    // they still carry the league's id.
    static QList<const CTeam*> ClubsOf(int league)
    {
        QList<const CTeam*> clubs;
        for (const CTeam* team : g_Teams)
            if (team->m_bActive && team->GetLeagueId() == league)
                clubs.append(team);
        return clubs;
    }

    // Declared before the world, so the date stands before the world is built and outlives it. The
    // dates expected below lie around it: the draft on 21 June 2013, the deadlines in February and
    // April 2014.
    GameDate m_Date{QDate(2013, 8, 15)};
    TestWorld m_World;
    CLeague* m_pBackground = nullptr;
    CTeam* m_pBaseClub = nullptr; // a club of the base world without a league
};

// The row goes in and all else must come out. The sizes and the groups run in parallel: sizes[g]
// clubs belong to groups[g]. In row 10 the third size is 5 and the third group {0, 2}, so clubs 8
// to 12 stand in conference 0, division 2.
struct StructureCase
{
    // It becomes the suffix of the test's name, so it has to be unique within the suite and hold
    // letters and digits alone.
    const char* name;
    int row;
    // 0 means the league has no conferences, and its clubs then carry conference -1. In the same
    // way 0 divisions gives division -1, as in row 29.
    int conferences;
    int divisions;
    int games;
    QList<uint16_t> sizes;
    // (conference, division) of each group in order
    QList<QPair<int, int>> groups;
    QStringList divisionNames; // slot:name
};
// GoogleTest finds this by the argument's namespace and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const StructureCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FictionalLeagueStructure : public FictionalLeague, public ::testing::WithParamInterface<StructureCase>
{
};

// It checks in two stages: first what choosing the row writes into the settings, then the clubs
// and division names that applying those settings makes in both leagues.
TEST_P(FictionalLeagueStructure, MakesTheGroupsOfTheChosenRow)
{
    const StructureCase& c = GetParam();
    FictionalWorldSettings settings;
    SelectFictionalStructure(settings, c.row);
    EXPECT_EQ(settings.conferences, c.conferences);
    EXPECT_EQ(settings.divisions, c.divisions);
    EXPECT_EQ(settings.gamesPerTeam, c.games);
    EXPECT_EQ(settings.divisionSizes, c.sizes);

    ASSERT_TRUE(ApplyFictionalStructure(settings));
    const QList<const CTeam*> majors = ClubsOf(0);
    const QList<const CTeam*> minors = ClubsOf(1);
    // Clubs in one league: 30 for row 0, 22 for row 10, 16 for row 15 and 9 for row 29. The minor
    // league is expected to be just as large.
    int total = 0;
    for (const uint16_t size : c.sizes)
        total += size;
    // Both counts are asserted, not merely expected, because the loop below indexes the two lists
    // up to this total and would run past the end of a shorter one.
    ASSERT_EQ(majors.size(), total);
    ASSERT_EQ(minors.size(), total);
    // Group by group, in the order the sizes stand.
    int at = 0;
    // The club index runs on from group to group and is not reset. In row 10 the groups begin at
    // clubs 0, 4, 8, 13 and 17.
    for (int g = 0; g < c.groups.size(); ++g)
        for (int i = 0; i < c.sizes.at(g); ++i, ++at)
        {
            EXPECT_EQ(majors.at(at)->m_iConferenceId, c.groups.at(g).first) << "club " << at;
            EXPECT_EQ(majors.at(at)->m_iDivisionId, c.groups.at(g).second) << "club " << at;
            EXPECT_EQ(minors.at(at)->m_iDivisionId, c.groups.at(g).second) << "club " << at;
            // Each minor club's parent is the major club at its place.
            EXPECT_EQ(minors.at(at)->m_aiAffiliates[0], majors.at(at)->m_iId) << "club " << at;
        }
    // Both leagues name their divisions alike.
    for (const CLeague* league : {g_Leagues.at(0), g_Leagues.at(1)})
    {
        // Each filled slot is noted with its number, so a right name in a wrong slot fails as
        // surely as a missing one. Empty slots are passed over, which is why row 29 expects an
        // empty list.
        QStringList names;
        for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot)
            if (!league->GetDivisionName(slot).isEmpty())
                names << QStringLiteral("%1:%2").arg(slot).arg(league->GetDivisionName(slot));
        EXPECT_EQ(names, c.divisionNames) << league->GetName().toStdString();
    }
}

// The rows cover even conferences, an odd number of divisions, divisions without conferences, and
// a single group. The second conference's divisions start at slot 4 however many the first one
// has, so slot 3 stays empty. Numbering starts again at 1 in each conference, but at 0 where there
// are no conferences.
INSTANTIATE_TEST_SUITE_P(Rows, FictionalLeagueStructure,
                         ::testing::Values(StructureCase{"Row0ThirtyClubsInSixDivisions",
                                                         0,
                                                         2,
                                                         6,
                                                         82,
                                                         {5, 5, 5, 5, 5, 5},
                                                         {{0, 0}, {0, 1}, {0, 2}, {1, 4}, {1, 5}, {1, 6}},
                                                         {"0:Division 1", "1:Division 2", "2:Division 3",
                                                          "4:Division 1", "5:Division 2", "6:Division 3"}},
                                           StructureCase{"Row10FiveDivisionsGiveTheFirstConferenceThree",
                                                         10,
                                                         2,
                                                         5,
                                                         72,
                                                         {4, 4, 5, 4, 5},
                                                         {{0, 0}, {0, 1}, {0, 2}, {1, 4}, {1, 5}},
                                                         {"0:Division 1", "1:Division 2", "2:Division 3",
                                                          "4:Division 1", "5:Division 2"}},
                                           StructureCase{"Row15TwoDivisionsCountedFromZero",
                                                         15,
                                                         0,
                                                         2,
                                                         78,
                                                         {8, 8},
                                                         {{-1, 0}, {-1, 1}},
                                                         {"0:Division 0", "1:Division 1"}},
                                           StructureCase{
                                               "Row29OneGroupOfNine", 29, 0, 0, 32, {9}, {{-1, -1}}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both flags have to be set before the structure is applied: that call makes the draft and the
// playoffs and writes their ids back into the settings, through which the test then finds them.
TEST_F(FictionalLeague, ShapesBothLeaguesTheirRulesDraftAndPlayoffs)
{
    FictionalWorldSettings settings;
    settings.amateurDraftFlag = true;
    settings.playoffsFlag = true;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    const CLeague* major = g_Leagues.at(0);
    const CLeague* minor = g_Leagues.at(1);
    EXPECT_EQ(major->GetName(), QStringLiteral("Major League"));
    EXPECT_EQ(minor->GetAbbreviation(), QStringLiteral("MIL"));
    EXPECT_TRUE(major->IsFullyManaged());
    EXPECT_EQ(major->m_iAverageTicketPrice, 57);
    // An exact comparison is sound here, since 0.5 has an exact binary form.
    EXPECT_EQ(minor->GetLeagueValue(), 0.5);
    EXPECT_EQ(major->GetAbilityLevel(CLeague::AreaGoalie, CLeague::LevelMaximum), 850);
    EXPECT_EQ(minor->GetAbilityLevel(CLeague::AreaOffence, CLeague::LevelAverage), 425);
    EXPECT_EQ(major->m_aiContractBasis[0], 8500000);
    EXPECT_EQ(minor->m_aiContractBasis[3], 25000);
    EXPECT_EQ(major->GetConferenceName(1), QStringLiteral("Conference 2"));

    // The ids come from the settings that the structure call filled in. The pointers are asserted
    // before use, so a missing record ends the test instead of crashing it.
    const CRules* majorRules = DATABASE::GetRules(settings.majorRules);
    const CRules* minorRules = DATABASE::GetRules(settings.minorRules);
    ASSERT_NE(majorRules, nullptr);
    ASSERT_NE(minorRules, nullptr);
    EXPECT_EQ(major->GetRulesId(), settings.majorRules);
    EXPECT_EQ(majorRules->GetId(), settings.majorRules);
    EXPECT_EQ(majorRules->m_iContractSettings[5], 27);
    EXPECT_EQ(majorRules->m_iContractSettings[7], 4);
    EXPECT_TRUE(major->m_bRegionForeigners);
    EXPECT_FALSE(minorRules->HasRestrictedFreeAgents());
    EXPECT_FALSE(minorRules->HasEntryLevelContracts());

    const CDraft* draft = DATABASE::GetDraft(settings.amateurDraft);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->GetName(), QStringLiteral("Amateur Draft"));
    EXPECT_EQ(major->GetDraftOneId(), draft->GetId());
    EXPECT_EQ(draft->m_usGoalieRounds + draft->m_usSkaterRounds, 0);

    const CTournament* playoffs = DATABASE::GetTournament(settings.minorPlayoffs);
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->GetName(), QStringLiteral("MIL Playoffs"));
    // The link is checked from both ends: the tournament names its league, and the league's rules
    // name the tournament.
    EXPECT_EQ(playoffs->GetLeagueId(), 1);
    EXPECT_EQ(minorRules->m_iPlayoffs, settings.minorPlayoffs);
    EXPECT_EQ(majorRules->m_iPlayoffs, settings.majorPlayoffs);

    // The background league is not touched.
    EXPECT_FALSE(m_pBackground->IsFullyManaged());
    EXPECT_TRUE(m_pBackground->GetConferenceName(0).isEmpty());
}

TEST_F(FictionalLeague, ClubsAreDrawnInTheHomeRegionAndSetUpByLevel)
{
    FictionalWorldSettings settings;
    SelectFictionalStructure(settings, 32);
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    // Fewer nations than the shipped world: the names page starts at the first.
    EXPECT_EQ(settings.homeNation, 0);
    EXPECT_EQ(settings.homeRegion, 1);
    // The id is the home region expected just above, so the loop tests the clubs' towns against
    // the region the settings chose.
    const CRegion* canada = DATABASE::GetRegion(1);
    for (const CTeam* team : ClubsOf(0) + ClubsOf(1))
    {
        // The pointer is asserted because the checks after it read the city's name.
        const CCity* city = DATABASE::GetCity(team->m_iCityId);
        ASSERT_NE(city, nullptr);
        EXPECT_TRUE(canada->ContainsCity(city));
        EXPECT_EQ(team->m_sName, city->GetName());
        EXPECT_FALSE(team->GetAbbreviation().isEmpty());
    }
    // The list is a temporary, but the pointers taken from it refer to records in g_Teams and stay
    // good after it is gone.
    const CTeam* major = ClubsOf(0).first();
    const CTeam* minor = ClubsOf(1).first();
    EXPECT_EQ(major->m_iMarketSize, 3);
    EXPECT_EQ(minor->m_iFanLoyalty, 2);
    EXPECT_EQ(major->m_iTicketPrice, 50);
    EXPECT_EQ(minor->m_iBudget, 25000000);
    // The base world's club record is used again first.
    EXPECT_EQ(major, m_pBaseClub);
}

// The old values are planted before the structure is applied, so the zeros found afterwards can
// only come from the reset and not from a record that was blank to begin with.
TEST_F(FictionalLeague, AClubMadeFromABaseRecordStartsWithoutItsSeasonOrPast)
{
    m_pBaseClub->m_currentSeason.m_iPoints = 69;
    m_pBaseClub->m_currentSeason.m_iRegulationWins = 32;
    m_pBaseClub->m_vHistory.append(CTeamHistoryEntry());
    FictionalWorldSettings settings;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    // This has to hold first: if the base club had not been taken into the league, the checks
    // below would say nothing about a club made from a used record.
    ASSERT_EQ(ClubsOf(0).first(), m_pBaseClub);
    EXPECT_EQ(m_pBaseClub->GetPoints(), 0);
    EXPECT_EQ(m_pBaseClub->GetRegulationWins(), 0);
    EXPECT_EQ(m_pBaseClub->GetGamesPlayed(), 0);
    EXPECT_TRUE(m_pBaseClub->m_vHistory.isEmpty());
}

TEST_F(FictionalLeague, WithoutRegionsTheClubsKeepTheirNamesAndHaveNoTown)
{
    // The fixture's standard world has to go, since it brings regions with it. The new world gets
    // two leagues and a club but no geography. m_pBackground and m_pBaseClub belong to the cleared
    // world and are not used from here on.
    TestWorld::Clear();
    TestWorld world;
    world.AddLeague();
    world.AddLeague();
    CTeam* old = world.AddTeam();
    old->m_sName = QStringLiteral("Old Name");
    FictionalWorldSettings settings;
    SelectFictionalStructure(settings, 32);
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    // -1 stands for no region here and for no town below.
    EXPECT_EQ(settings.homeRegion, -1);
    EXPECT_EQ(old->m_sName, QStringLiteral("Old Name"));
    EXPECT_EQ(old->m_iCityId, -1);
}

TEST_F(FictionalLeague, AWorldWithoutItsTwoLeaguesIsNotShaped)
{
    // Without this the fixture's three leagues and its base club would still be there, and the
    // counts below could not start from zero.
    TestWorld::Clear();
    TestWorld world;
    world.AddLeague();
    FictionalWorldSettings settings;
    EXPECT_FALSE(ApplyFictionalStructure(settings));
    // Empty lists show that the refusal comes before any rules or clubs are made, so a failed call
    // leaves the world as it was.
    EXPECT_EQ(g_Rules.size(), 0);
    EXPECT_EQ(g_Teams.size(), 0);
}

// Its setup has already applied a structure, so the clubs that are to be named exist before any
// test body runs. The major league's first club is the one the tests rename.
class FictionalLeagueNames : public FictionalLeague
{
protected:
    void SetUp() override
    {
        FictionalLeague::SetUp();
        SelectFictionalStructure(m_Settings, 32);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // m_pClub still null.
        ASSERT_TRUE(ApplyFictionalStructure(m_Settings));
        // The cast only takes off the const that ClubsOf adds; g_Teams holds the clubs as
        // changeable records.
        m_pClub = const_cast<CTeam*>(ClubsOf(0).first());
        // A town none of the cases names.
        m_pClub->m_iCityId = 13;
        // Kept for the cases that expect no change. If the starting town were one that a case
        // looks up, such as 0 or 8, that case would pass even if the lookup did nothing.
        m_iOldCity = m_pClub->m_iCityId;
    }

    // Fills in the names of league 0 and applies them. Only m_pClub is listed, with its id first
    // and the typed place last; the league's other clubs get no entry. An empty place leaves the
    // town alone, so tests of names and arenas can pass one.
    void Apply(const QString& city)
    {
        FictionalWorldSettings::LeagueNames& names = m_Settings.names[0];
        names.name = QStringLiteral("Ice League");
        names.abbreviation = QStringLiteral("IL");
        names.nation = 2;
        names.region = -1;
        names.teams = {{m_pClub->m_iId, QStringLiteral("Lakeside"), QStringLiteral("Pike"),
                        QStringLiteral("LKP"), city}};
        ApplyFictionalNames(m_Settings, 0);
    }

    FictionalWorldSettings m_Settings;
    CTeam* m_pClub = nullptr;
    int m_iOldCity = -1;
};

// The typed text is matched as a whole against a town's full place text, letter case included.
// Whatever matches no town leaves the club where it was.
struct CityCase
{
    const char* name;
    const char* typed;
    int expectedCity; // -1: the club keeps its town
};
void PrintTo(const CityCase& c, std::ostream* os)
{
    *os << c.name;
}

class FictionalLeagueCities : public FictionalLeagueNames, public ::testing::WithParamInterface<CityCase>
{
};

TEST_P(FictionalLeagueCities, TheTypedPlaceFindsItsTown)
{
    const CityCase& c = GetParam();
    Apply(QString::fromUtf8(c.typed));
    // A case with -1 is compared with the town remembered in SetUp, so it proves that the town was
    // kept and not set to -1.
    EXPECT_EQ(m_pClub->m_iCityId, c.expectedCity < 0 ? m_iOldCity : c.expectedCity);
}

// Towns of the standard world: 0 Toronto, 8 Stockholm (Sweden).
INSTANTIATE_TEST_SUITE_P(Places, FictionalLeagueCities,
                         ::testing::Values(CityCase{"ExactPlaceText", "Toronto, ON, CAN", 0},
                                           CityCase{"AnotherNationsTownTypedInFull", "Stockholm, SE, SWE", 8},
                                           CityCase{"OtherLetterCaseKeepsTheOldTown", "toronto, on, can", -1},
                                           CityCase{"EmptyFieldKeepsTheOldTown", "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The place is left empty, so the town plays no part and only the names and the arenas are under
// test.
TEST_F(FictionalLeagueNames, NamesTheLeagueAndTheClubAndBuildsArenasByPosition)
{
    Apply(QString());
    const CLeague* league = g_Leagues.at(0);
    EXPECT_EQ(league->GetName(), QStringLiteral("Ice League"));
    EXPECT_EQ(league->GetAbbreviation(), QStringLiteral("IL"));
    EXPECT_EQ(league->GetNationId(), 2);
    EXPECT_EQ(league->GetRegionId(), -1);
    EXPECT_EQ(m_pClub->m_sName, QStringLiteral("Lakeside"));
    EXPECT_EQ(m_pClub->GetAbbreviation(), QStringLiteral("LKP"));
    EXPECT_EQ(m_pClub->m_sSeasonAbbreviation, QStringLiteral("LKP"));

    const QList<const CTeam*> clubs = ClubsOf(0);
    // Naming one league builds arenas for that league's clubs alone, one for each, including clubs
    // without an entry in the names. The minor league's arenas come with the second call further
    // down.
    ASSERT_EQ(g_Arenas.size(), clubs.size());
    for (int i = 0; i < clubs.size(); ++i)
    {
        const CArena* arena = g_Arenas.at(clubs.at(i)->GetArenaId());
        ASSERT_NE(arena, nullptr);
        // An arena's id is also its index in g_Arenas, and the lookup above depends on that.
        EXPECT_EQ(arena->GetId(), clubs.at(i)->GetArenaId());
        EXPECT_EQ(arena->GetCapacity(), 18000);
        EXPECT_EQ(arena->m_iLuxuryBoxes, 75);
        EXPECT_EQ(arena->m_iQuality, 4);
    }
    // The arena carries the club's new name.
    EXPECT_EQ(g_Arenas.at(m_pClub->GetArenaId())->GetName(),
              QStringLiteral("%1 Arena").arg(m_pClub->GetFullName(-1)));
    EXPECT_TRUE(g_Arenas.at(m_pClub->GetArenaId())->GetName().contains(QStringLiteral("Lakeside")));

    // The second league's arenas are added behind the first's. Its last club is checked because
    // its arena lies farthest along, where an id that counted from zero again would no longer
    // match the index.
    ApplyFictionalNames(m_Settings, 1);
    const CTeam* minor = ClubsOf(1).last();
    const CArena* arena = g_Arenas.at(minor->GetArenaId());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->GetId(), minor->GetArenaId());
    EXPECT_EQ(arena->GetCapacity(), 9000);
    EXPECT_EQ(arena->m_iLuxuryBoxes, 20);
    EXPECT_EQ(arena->m_iQuality, 3);
}

TEST_F(FictionalLeagueNames, OfTwoEqualPlaceTextsTheFirstTownWins)
{
    // The copy shares the state and name of town 3, so both give the same place text. The next
    // line makes sure of it, for with two different texts the test would prove nothing.
    CCity* copy = m_World.AddCity(g_Cities.at(3)->GetStateId(), g_Cities.at(3)->GetName(), 1000);
    ASSERT_EQ(copy->GetFullPlaceName(), g_Cities.at(3)->GetFullPlaceName());
    // An index that let later entries overwrite earlier ones would give the copy's id here instead
    // of 3.
    EXPECT_EQ(CityPlaceIndex().value(copy->GetFullPlaceName()), 3);
    Apply(copy->GetFullPlaceName());
    EXPECT_EQ(m_pClub->m_iCityId, 3);
}

// Only the minor league's values are changed and applied. Trade frequency, salaries and games per
// week land in the league record; the season's length and the goals per game land in its rules.
TEST_F(FictionalLeague, LeagueSettingsKeepTheSalariesInOrderAndReachTheRules)
{
    FictionalWorldSettings settings;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    FictionalWorldSettings::LeagueSettings& values = settings.leagueSettings[1];
    values.tradeFrequency = 40;
    // No salary may exceed the one before it. 120000 comes down to 90000, 50000 stands, and 60000
    // comes down to 50000, which gives 90000, 90000, 50000, 50000.
    values.salaries[0] = 90000;
    values.salaries[1] = 120000;
    values.salaries[2] = 50000;
    values.salaries[3] = 60000;
    values.goalsPerGame = 6.0;
    values.gamesPerTeam = 64;
    values.gamesPerWeek = 5;
    ApplyFictionalLeagueSettings(settings, 1);
    const CLeague* minor = g_Leagues.at(1);
    EXPECT_EQ(minor->m_iTradeFrequency, 40);
    EXPECT_EQ(minor->m_aiContractBasis[0], 90000);
    EXPECT_EQ(minor->m_aiContractBasis[1], 90000);
    EXPECT_EQ(minor->m_aiContractBasis[2], 50000);
    EXPECT_EQ(minor->m_aiContractBasis[3], 50000);
    EXPECT_EQ(minor->m_dMaxGamesPerWeek, 5.0);
    const CRules* rules = DATABASE::GetRules(settings.minorRules);
    EXPECT_EQ(rules->GetRegularSeasonGames(), 64);
    EXPECT_DOUBLE_EQ(rules->m_dGoalsPerGame, 6.0);
    // The major league keeps its own.
    EXPECT_EQ(g_Leagues.at(0)->m_aiContractBasis[0], 8500000);
}

TEST_F(FictionalLeague, TheRulesAsTheyStartGiveAPlayableMajorLeague)
{
    FictionalWorldSettings settings;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    // The minimum salary and the entry-level maximum checked below are both expected to equal this
    // lowest salary.
    settings.leagueSettings[0].salaries[3] = 525000;
    ApplyFictionalRules(settings, 0);
    const CRules* rules = DATABASE::GetRules(settings.majorRules);
    const CLeague* major = g_Leagues.at(0);
    EXPECT_TRUE(rules->HasTradingDeadline());
    // The game date is in August 2013, so a deadline in February falls in the following year.
    EXPECT_EQ(rules->GetTradingDeadlineDate(), QDate(2014, 2, 14));
    // The transfer deadline is switched off, yet its date is still stored.
    EXPECT_FALSE(rules->HasTransferDeadline());
    EXPECT_EQ(rules->GetTransferDeadlineDate(), QDate(2014, 2, 14));
    EXPECT_TRUE(rules->HasLeagueRights());
    EXPECT_EQ(rules->m_iPlayersDressed, 20);
    EXPECT_EQ(rules->m_iActiveRoster, 23);
    EXPECT_EQ(rules->m_iContractMaximum, 50);
    // The three minimums add up to the players dressed, 2 + 6 + 12 = 20, and the six in the middle
    // make the three defence pairs.
    EXPECT_EQ(major->m_aiMinRoster[0], 2);
    EXPECT_EQ(major->m_aiMinRoster[1], 6);
    EXPECT_EQ(major->m_aiMinRoster[2], 12);
    EXPECT_EQ(major->m_iDefencePairs, 3);
    // 0 means that there is no cap or no floor, not that a club may spend nothing.
    EXPECT_EQ(rules->GetSalaryCap(), 0);
    EXPECT_EQ(rules->GetSalaryFloor(), 0);
    EXPECT_EQ(rules->m_iMaxForeignPlayersRoster, 99);
    EXPECT_EQ(rules->m_iProspectsAge, 0);
    EXPECT_EQ(rules->m_iMinimumSalary, 525000);
    EXPECT_EQ(rules->m_iEntryLevelMax, 525000);
    EXPECT_TRUE(rules->HasFreeAgency());
    EXPECT_EQ(rules->m_iPointsWin, 2);
    EXPECT_EQ(rules->m_iPointsLossOvertime, 1);
    EXPECT_EQ(rules->m_iLengthOvertimePlayoffs, 20);
    EXPECT_TRUE(rules->IsSuddenDeathPlayoffs());
}

// The fields from dressed to floor go into the settings; the stored ones and the forwards are what
// must be found in the rules and the league once everything has been brought into line.
struct RulesCase
{
    const char* name;
    int league;
    int dressed;
    int activeRoster;
    int minimumSalary;
    int cap;
    int floor;
    int storedDressed;
    int storedCap;
    int storedFloor;
    int forwards;
};
void PrintTo(const RulesCase& c, std::ostream* os)
{
    *os << c.name;
}

class FictionalLeagueRules : public FictionalLeague, public ::testing::WithParamInterface<RulesCase>
{
};

TEST_P(FictionalLeagueRules, PutsTheMoneyAndTheLineupInLine)
{
    const RulesCase& c = GetParam();
    FictionalWorldSettings settings;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    FictionalWorldSettings::LeagueRules& r = settings.leagueRules[c.league];
    r.playersDressed = uint16_t(c.dressed);
    r.activeRoster = uint16_t(c.activeRoster);
    r.minimumSalary = c.minimumSalary;
    r.salaryCap = c.cap;
    r.salaryFloor = c.floor;
    // Set for both leagues on purpose: the major league has to store the 4, while the minor league
    // has to ignore it and keep 99, which stands for no limit.
    r.maxForeignPlayers = 4;
    ApplyFictionalRules(settings, c.league);
    const CRules* rules = DATABASE::GetRules(c.league == 0 ? settings.majorRules : settings.minorRules);
    EXPECT_EQ(rules->m_iPlayersDressed, c.storedDressed);
    EXPECT_EQ(rules->GetSalaryCap(), c.storedCap);
    EXPECT_EQ(rules->GetSalaryFloor(), c.storedFloor);
    EXPECT_EQ(g_Leagues.at(c.league)->m_aiMinRoster[2], c.forwards);
    // The minor league holds no league rights and no foreign-player limit.
    EXPECT_EQ(rules->HasLeagueRights(), c.league == 0);
    EXPECT_EQ(rules->m_iMaxForeignPlayersRoster, c.league == 0 ? 4 : 99);
}

// A cap has to cover the dressed players at the minimum salary and a quarter more: 20 x 525000 x
// 1.25 = 13125000, so 10000000 is raised. The floor stays below the cap by the same sum: 20 x
// 25000 x 1.25 = 625000, and 5000000 - 625000 = 4375000. A cap of 500000 is raised to 625000,
// which leaves a floor of 0. A cap of 0 is not raised. More dressed than the active roster holds,
// 25 against 22, are cut to 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, FictionalLeagueRules,
    ::testing::Values(
        RulesCase{"CapRaisedToPayEveryoneDressed", 0, 20, 23, 525000, 10000000, 0, 20, 13125000, 0, 12},
        RulesCase{"NoCapStaysNone", 0, 20, 23, 525000, 0, 0, 20, 0, 0, 12},
        RulesCase{"FloorLeavesRoomUnderTheCap", 1, 20, 23, 25000, 5000000, 4800000, 20, 5000000, 4375000, 12},
        RulesCase{"SmallCapRaisedAndFloorDropped", 1, 20, 23, 25000, 500000, 100000, 20, 625000, 0, 12},
        RulesCase{"DressedWithinTheActiveRoster", 0, 25, 22, 525000, 0, 0, 22, 0, 0, 13},
        RulesCase{"FewDressedPlayNineForwards", 0, 18, 23, 525000, 0, 0, 18, 0, 0, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FictionalLeague, RulesDeadlinesFallOnADayTheMonthHas)
{
    FictionalWorldSettings settings;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    settings.leagueRules[0].tradingDeadlineMonth = 2;
    // February 2014 has 28 days, so the 31st becomes the 28th. The 30th of April exists and is
    // kept as it is.
    settings.leagueRules[0].tradingDeadlineDay = 31;
    settings.leagueRules[0].transferDeadlineMonth = 4;
    settings.leagueRules[0].transferDeadlineDay = 30;
    ApplyFictionalRules(settings, 0);
    const CRules* rules = DATABASE::GetRules(settings.majorRules);
    EXPECT_EQ(rules->GetTradingDeadlineDate(), QDate(2014, 2, 28));
    EXPECT_EQ(rules->GetTransferDeadlineDate(), QDate(2014, 4, 30));
}

struct DraftCase
{
    const char* name;
    int minAge;
    int maxAge;
    int storedMin;
    int storedMax;
};
void PrintTo(const DraftCase& c, std::ostream* os)
{
    *os << c.name;
}

class FictionalLeagueDraft : public FictionalLeague, public ::testing::WithParamInterface<DraftCase>
{
};

// The draft flag has to be set before the structure is applied, since that call makes the draft
// record which ApplyFictionalDraft then fills in.
TEST_P(FictionalLeagueDraft, StoresTheOptionsWithTheAgesInOrder)
{
    const DraftCase& c = GetParam();
    FictionalWorldSettings settings;
    settings.amateurDraftFlag = true;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    // An empty name is stored as it is and replaces the "Amateur Draft" that the structure gave.
    settings.draft.name = QString();
    settings.draft.rounds = 5;
    settings.draft.orderType = 1;
    settings.draft.minAge = c.minAge;
    settings.draft.maxAge = c.maxAge;
    ApplyFictionalDraft(settings);
    const CDraft* draft = DATABASE::GetDraft(settings.amateurDraft);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->GetName(), QString());
    // The draft keeps to the game date's own year although 21 June is already past by 15 August.
    EXPECT_EQ(draft->GetDate(), QDate(2013, 6, 21));
    EXPECT_EQ(draft->GetRounds(), 5);
    EXPECT_EQ(draft->m_usOrderType, 1);
    EXPECT_EQ(draft->m_iMinAgeOne, c.storedMin);
    EXPECT_EQ(draft->GetMaxAgeOne(), c.storedMax);
}

// When the ages cross, the minimum wins: 22 and 19 are stored as 22 and 22.
INSTANTIATE_TEST_SUITE_P(Ages, FictionalLeagueDraft,
                         ::testing::Values(DraftCase{"InOrder", 18, 20, 18, 20},
                                           DraftCase{"MaximumBelowMinimumIsRaised", 22, 19, 22, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped base world read as the wizard reads it.
class FictionalLeagueImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder list is global, so it is saved here and put back in TearDown; otherwise later
        // tests would look in this test's folders.
        m_Old = g_FolderList;
        // Only the fourth entry leads to the shipped data. All the others point to a temporary
        // directory that is removed with the fixture.
        g_FolderList = QStringList{m_Dir.path(), m_Dir.path(),
                                   m_Dir.path(), QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data"),
                                   m_Dir.path(), m_Dir.path()};
    }
    void TearDown() override
    {
        // The import hands these competitions over in a list of its own and leaves g_Tournaments
        // empty, so clearing the world does not reach them and the test has to delete them.
        qDeleteAll(m_SetAside);
        TestWorld::Clear();
        g_FolderList = m_Old;
    }

    QTemporaryDir m_Dir;
    QStringList m_Old;
    // Starts in January, so the 15 August found after an import has to come from the import
    // itself.
    GameDate m_Date{QDate(2010, 1, 1)};
    QList<CTournament*> m_SetAside;
};

TEST_F(FictionalLeagueImport, EmptiesTheFirstTwoLeaguesAndDetachesTheirClubs)
{
    TestWorld::Clear();
    ASSERT_EQ(ImportFictionalBaseSet(FictionalBaseSetFolder(), m_SetAside), HistoricalImportResult::Loaded);
    ASSERT_GE(g_Leagues.size(), 2);
    EXPECT_EQ(g_pSim->World().GetDate().month(), 8);
    EXPECT_EQ(g_pSim->World().GetDate().day(), 15);
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        // Exactly the first two leagues are managed; any league after them must not be.
        EXPECT_EQ(g_Leagues.at(i)->IsFullyManaged(), i < 2) << "league " << i;
        EXPECT_EQ(g_Leagues.at(i)->GetGameCount(), 0) << "league " << i;
    }
    EXPECT_TRUE(g_Leagues.at(0)->GetConferenceName(0).isEmpty());
    EXPECT_EQ(g_Leagues.at(0)->GetDraftOneId(), -1);
    QSet<int> detached;
    for (const CTeam* team : g_Teams)
    {
        EXPECT_TRUE(team->GetLeagueId() < 0 || team->GetLeagueId() > 1);
        if (team->GetLeagueId() < 0)
        {
            EXPECT_FALSE(team->m_bActive);
            // Gathers the clubs that lost their league, so that the players can be checked against
            // them below.
            detached.insert(team->m_iId);
        }
    }
    // With an empty set every contains() check below would pass without proving anything.
    EXPECT_FALSE(detached.isEmpty());
    for (const CPlayer* player : g_Players)
    {
        // A player can be tied to a club by his team, his organisation, his rights or his
        // contract, and each tie is checked, as a single one left over would still point to a
        // detached club.
        EXPECT_FALSE(detached.contains(player->GetTeamId()));
        EXPECT_FALSE(detached.contains(player->GetFranchiseTeamId()));
        EXPECT_EQ(player->GetRightsHolder(0), -1);
        if (const CContract* contract = player->GetContract())
        {
            EXPECT_FALSE(detached.contains(contract->m_iContractTeamId));
        }
    }
    EXPECT_EQ(g_Personnel.size(), 0);
    EXPECT_EQ(g_Drafts.size(), 0);
    EXPECT_EQ(g_Tournaments.size(), 0);
    for (const CTournament* competition : m_SetAside)
        EXPECT_GT(competition->GetId(), 1);
}

// The custom league's first season is the one the set played through: no
// player brings its season lines or its game lines into it.
TEST_F(FictionalLeagueImport, PlayersStartWithoutTheSetsSeasonOrItsGames)
{
    TestWorld::Clear();
    ASSERT_EQ(ImportFictionalBaseSet(FictionalBaseSetFolder(), m_SetAside), HistoricalImportResult::Loaded);
    for (const CPlayer* player : g_Players)
    {
        // Sizes cannot be negative, so a sum of 0 means that both lists are empty.
        EXPECT_EQ(player->m_lSkaterSeasonLines.size() + player->m_lGoalieSeasonLines.size(), 0);
        EXPECT_EQ(player->m_lSkaterGameEntries.size() + player->m_lGoalieGameEntries.size(), 0)
            << player->GetFullName().toStdString();
    }
    int seasonLines = 0;
    // The audit reports on all its rules, but only findings about season lines count here, so
    // other findings in the shipped world do not fail this test.
    for (const WorldAudit::Finding& f : WorldAudit::FindAll())
        seasonLines += f.rule == WorldAudit::Rule::SeasonLines ? 1 : 0;
    EXPECT_EQ(seasonLines, 0);
}

TEST_F(FictionalLeagueImport, AMissingSetIsRefusedAndReadsNothing)
{
    TestWorld::Clear();
    // The temporary directory is empty, so the file cannot exist. A missing set gets the same
    // result as one of the wrong version.
    EXPECT_EQ(ImportFictionalBaseSet(m_Dir.path() + QStringLiteral("/none.quick"), m_SetAside),
              HistoricalImportResult::WrongVersion);
    EXPECT_EQ(g_Leagues.size(), 0);
    EXPECT_TRUE(m_SetAside.isEmpty());
}
} // namespace

// Five clubs in a region of five towns: each in a town of its own, although
// the largest town would win most draws.
TEST_F(FictionalLeague, TheNewClubsTakeDistinctTownsWhileTheRegionHasThem)
{
    FictionalWorldSettings settings;
    // The sizes are set by hand instead of choosing a row. With no conferences or divisions this
    // gives a single group of five.
    settings.divisionSizes = {5};
    settings.conferences = 0;
    settings.divisions = 0;
    // With a minor league there would be ten clubs for the region's five towns, and repeats could
    // not be avoided.
    settings.minorLeagueFlag = false;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    QSet<QString> towns;
    for (const CTeam* team : ClubsOf(0))
        towns.insert(team->m_sName);
    // Each club is named after its town and a set drops duplicates, so five names mean five
    // different towns.
    EXPECT_EQ(towns.size(), 5);
    EXPECT_EQ(ClubsOf(0).size(), 5);
}

TEST_F(FictionalLeague, WithoutAMinorLeagueTheSecondLeagueIsNeitherOfferedNorPlayed)
{
    FictionalWorldSettings settings;
    SelectFictionalStructure(settings, 32);
    settings.minorLeagueFlag = false;
    // Both flags are raised first, so finding them down afterwards shows that the call cleared
    // them and that they were not simply off from the start.
    g_Leagues.at(1)->m_bActive = true;
    g_Leagues.at(1)->m_bFullyManaged = true;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    EXPECT_TRUE(ClubsOf(1).isEmpty());
    EXPECT_FALSE(g_Leagues.at(1)->IsActive());
    EXPECT_FALSE(g_Leagues.at(1)->IsFullyManaged());
    EXPECT_TRUE(g_Leagues.at(0)->IsFullyManaged());
}

TEST_F(FictionalLeague, ThePlayoffsTakeTheLeaguesNewName)
{
    FictionalWorldSettings settings;
    SelectFictionalStructure(settings, 32);
    // The playoffs are made by the structure call, before the leagues get their new names, so
    // naming a league has to rename a tournament that already exists.
    settings.playoffsFlag = true;
    ASSERT_TRUE(ApplyFictionalStructure(settings));
    for (int league = 0; league < 2; ++league)
    {
        settings.names[league].name = league == 0 ? QStringLiteral("Ice League") : QStringLiteral("Slush League");
        settings.names[league].abbreviation = league == 0 ? QStringLiteral("IL") : QStringLiteral("SL");
        ApplyFictionalNames(settings, league);
    }
    ASSERT_NE(DATABASE::GetTournament(settings.majorPlayoffs), nullptr);
    // The title is built from the league's abbreviation, not its full name: IL gives "IL
    // Playoffs".
    EXPECT_EQ(DATABASE::GetTournament(settings.majorPlayoffs)->GetName(), QStringLiteral("IL Playoffs"));
    ASSERT_NE(DATABASE::GetTournament(settings.minorPlayoffs), nullptr);
    EXPECT_EQ(DATABASE::GetTournament(settings.minorPlayoffs)->GetName(), QStringLiteral("SL Playoffs"));
}

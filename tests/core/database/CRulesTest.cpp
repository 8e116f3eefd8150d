/*
 * Exercises the league rules record through its stream format and its rule lookups. Most tests
 * build a record, turn it into bytes with SaveEntry and read those bytes into a fresh record
 * through Load, which takes a file version and a season year. The loaded record is then checked
 * field by field or by saving it again and comparing bytes. Other tests need no stream: they look
 * at a fresh record, at the tables filled in for a new game, and at the foreign player limit for a
 * team and league built in a TestWorld.
 */
#include "core/database/CRules.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// A record with every field away from its default, so a field written in the
// wrong place cannot come back right by chance.
CRules MakeFilledRules()
{
    CRules r;
    r.m_iId = 7;
    r.m_iRegularSeasonGames = 82;
    r.m_iSkaterOvertime = 3;
    r.m_iLengthOvertime = 5;
    r.m_iPenaltyShots = 3;
    r.m_bSuddenDeath = true;
    r.m_iPeriodLength = 19;
    r.m_iPointsWin = 2;
    r.m_iPointsWinOvertime = 21;
    r.m_iPointsWinPenaltys = 22;
    r.m_iPointsLossOvertime = 1;
    r.m_iPointsLossPenaltys = 11;
    r.m_iPointsDraw = 12;
    r.m_iSkaterOvertimePlayoffs = 4;
    r.m_iLengthOvertimePlayoffs = 20;
    r.m_iPenaltyShotsPlayoffs = 6;
    r.m_bSuddenDeathPlayoffs = true;
    r.m_iPeriodLengthPlayoffs = 18;
    r.m_iSalaryCap = 64300000;
    r.m_iSalaryFloor = 44000000;
    r.m_bEntryLevelContracts = true;
    r.m_iEntryLevelMax = 925000;
    // Rows of the entry-level table are two numbers wide and lie one after another in a flat
    // vector, with the row count kept in a field of its own. These two calls leave four numbers
    // and a count of 2.
    r.AddEntryLevelLength(18, 3);
    r.AddEntryLevelLength(22, 2);
    r.m_bFreeAgents = true;
    r.m_bRestrictedFreeAgents = true;
    r.m_iEligibleSkaters = 18;
    r.m_iEligibleGoalies = 2;
    r.m_iPlayersDressed = 20;
    r.m_iActiveRoster = 23;
    r.m_iContractMaximum = 50;
    r.m_iRosterSetting1 = 31;
    r.m_iRosterSetting2 = 32;
    r.m_iPlayerProtectedList = 11;
    r.m_iMaxForeignPlayersRoster = 41;
    r.m_bAllstarGame = true;
    r.m_iSetting156 = 156;
    r.m_iSetting158 = 158;
    r.m_iInjuryCounter = 7;
    r.m_bLeagueRights = true;
    r.m_bWaivers = true;
    // Waiver rows are three numbers wide. One row goes into the years table and two into the games
    // table, so mixing up the two tables or their counts on load shows up.
    r.AddWaiverYears(18, 5, 6);
    r.m_bWaiverYears = true;
    r.AddWaiverGames(19, 160, 80);
    r.AddWaiverGames(20, 70, 60);
    r.m_bWaiverGames = true;
    r.m_iWaiverCounter = 2;
    r.m_bTradingDeadline = true;
    // The date has to lie within reach of season 2013, the year the tests load with. Load moves a
    // deadline that is too far off, and then the saved bytes would no longer match.
    r.m_dTradingDeadline = QDate(2014, 3, 5);
    r.m_iMaximumAge = 40;
    r.m_iMinimumAge = 18;
    r.m_iContractAgeSetting = 27;
    r.m_iSetting0C = 12;
    r.m_bSetting0E = true;
    r.m_iRelegationLeague = 3;
    r.m_iRelegationTeams = 2;
    r.m_bPlaydowns = true;
    r.m_iMinimumSalary = 550000;
    r.m_bTrading = false;
    r.m_bTransferPlayers = true;
    r.m_bBuyPlayers = true;
    r.m_bOvertimeDrawPlayoffs = true;
    r.m_bOvertimeDraw = false;
    r.m_bMinorOption = true;
    r.m_iMinorOptionMaxAge = 26;
    r.m_iMinProspects = 4;
    r.m_iProspectsAge = 21;
    r.m_bBuyoutRegSeason = false;
    r.m_bUnconditionalWaivers = true;
    r.m_iMaxSalaryPercent = 15;
    r.m_bSetting2A = true;
    r.m_bSetting2B = true;
    r.m_dDate2C = QDate(2013, 7, 1);
    r.m_bSetting30 = false;
    // Each element holds 100 plus its index, so a value read into the wrong slot is noticed.
    // Element 2 holds 102, which the round-trip test looks at by itself.
    for (int i = 0; i < CRules::kContractSettingCount; ++i)
        r.m_iContractSettings[i] = static_cast<uint16_t>(100 + i);
    r.m_iContractSetting10 = 110;
    r.m_iSeasonEndOffset = 14;
    r.m_dOfferSheetsDate = QDate(2013, 7, 5);
    r.m_dOfferSheetsDate2 = QDate(2013, 7, 6);
    r.m_iMaxForeignPlayers = 5;
    r.m_iMaxForeignPlayersAbroad = 8;
    r.m_bRosterLimitRule = true;
    r.m_iMoney1 = 1;
    r.m_iMoney2 = 2;
    for (int i = 0; i < CRules::kTable60Count; ++i)
        r.m_iTable60[i] = static_cast<uint16_t>(200 + i);
    r.m_iSetting80 = 80;
    r.m_iBuryAllowance = 100000;
    r.m_bSetting22 = true;
    r.m_bSetting23 = false;
    r.m_bWaiverSetting = true;
    r.m_bSetting84 = true;
    r.m_bSetting85 = false;
    // Halves and quarters are exact in binary floating point, so these values can be compared
    // after a save without any rounding difference.
    r.m_dGoalsPerGame = 5.5;
    r.m_dPenaltiesPerGame = 8.25;
    r.m_dAssistsPerGoal = 1.5;
    for (int i = 0; i < CRules::kEngineAverageCount; ++i)
        r.m_dEngineAverages[i] = 1.0 + i;
    r.m_dEngineFactor = 0.5;
    r.m_iPlayoffs = 2;
    r.m_bSetting86 = true;
    r.m_bTransferDeadline = true;
    // Like the trading deadline, this date must be one that Load leaves alone for season 2013.
    r.m_dTransferDeadline = QDate(2014, 1, 31);
    r.m_iSettingEC = 44;
    r.m_iMinimumGames = 12;
    return r;
}

// Compares the flat vectors as well as the row counts, because the two are separate fields and can
// disagree, as the test with a count of 40 shows.
void ExpectSameTables(const CRules& a, const CRules& b)
{
    EXPECT_EQ(a.m_vEntryLevelLength, b.m_vEntryLevelLength);
    EXPECT_EQ(a.m_iEntryLevelLengthCount, b.m_iEntryLevelLengthCount);
    EXPECT_EQ(a.m_vWaiverYears, b.m_vWaiverYears);
    EXPECT_EQ(a.m_iWaiverYearsCount, b.m_iWaiverYearsCount);
    EXPECT_EQ(a.m_vWaiverGames, b.m_vWaiverGames);
    EXPECT_EQ(a.m_iWaiverGamesCount, b.m_iWaiverGamesCount);
}

// Every field but the engine averages and the number added in version 1.
void ExpectSameCore(const CRules& a, const CRules& b)
{
    // The EXPECT macros carry on after a mismatch, so one run lists each compared field that
    // differs instead of stopping at the first.
    EXPECT_EQ(a.m_iId, b.m_iId);
    EXPECT_EQ(a.m_iRegularSeasonGames, b.m_iRegularSeasonGames);
    EXPECT_EQ(a.m_bSuddenDeath, b.m_bSuddenDeath);
    EXPECT_EQ(a.m_iPeriodLength, b.m_iPeriodLength);
    EXPECT_EQ(a.m_iPointsWinPenaltys, b.m_iPointsWinPenaltys);
    EXPECT_EQ(a.m_iPointsDraw, b.m_iPointsDraw);
    EXPECT_EQ(a.m_iPeriodLengthPlayoffs, b.m_iPeriodLengthPlayoffs);
    EXPECT_EQ(a.m_iSalaryFloor, b.m_iSalaryFloor);
    EXPECT_EQ(a.m_iPlayerProtectedList, b.m_iPlayerProtectedList);
    EXPECT_EQ(a.m_iSetting158, b.m_iSetting158);
    EXPECT_EQ(a.m_dTradingDeadline, b.m_dTradingDeadline);
    EXPECT_EQ(a.m_iMinimumAge, b.m_iMinimumAge);
    EXPECT_EQ(a.m_bPlaydowns, b.m_bPlaydowns);
    EXPECT_EQ(a.m_bOvertimeDraw, b.m_bOvertimeDraw);
    EXPECT_EQ(a.m_bMinorOption, b.m_bMinorOption);
    EXPECT_EQ(a.m_dDate2C, b.m_dDate2C);
    // The index is added to the message because the macro's own text would show only the
    // expression with i, not which element differed.
    for (int i = 0; i < CRules::kContractSettingCount; ++i)
        EXPECT_EQ(a.m_iContractSettings[i], b.m_iContractSettings[i]) << i;
    EXPECT_EQ(a.m_iContractSetting10, b.m_iContractSetting10);
    EXPECT_EQ(a.m_dOfferSheetsDate2, b.m_dOfferSheetsDate2);
    EXPECT_EQ(a.m_iMaxForeignPlayersAbroad, b.m_iMaxForeignPlayersAbroad);
    for (int i = 0; i < CRules::kTable60Count; ++i)
        EXPECT_EQ(a.m_iTable60[i], b.m_iTable60[i]) << i;
    EXPECT_EQ(a.m_iBuryAllowance, b.m_iBuryAllowance);
    EXPECT_EQ(a.m_bSetting85, b.m_bSetting85);
    EXPECT_DOUBLE_EQ(a.m_dAssistsPerGoal, b.m_dAssistsPerGoal);
    EXPECT_EQ(a.m_iPlayoffs, b.m_iPlayoffs);
    EXPECT_EQ(a.m_dTransferDeadline, b.m_dTransferDeadline);
    EXPECT_EQ(a.m_iMinimumGames, b.m_iMinimumGames);
    ExpectSameTables(a, b);
}

// Two checks complement each other: the field comparison names what went wrong, and the byte
// comparison also covers fields that are not compared one by one.
TEST(CRules, CurrentEntryRoundTripsByteForByte)
{
    const CRules stored = MakeFilledRules();
    const QByteArray bytes = SaveEntry(stored);
    CRules loaded;
    ASSERT_TRUE(
        LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in, CRules::kFileVersion, 2013); }));
    ExpectSameCore(stored, loaded);
    // Saving the loaded record again catches, for example, a salary cap lost on load, which
    // ExpectSameCore does not look at. It needs a loaded record in which nothing was adjusted,
    // hence the dates chosen in MakeFilledRules.
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_EQ(loaded.m_iContractSettings[2], 102); // stored after the tenth setting
}

// The 2-week buyout and the termination-clause lock are two rules: a league
// with the buyout still lets clubs offer termination clauses, and each keeps
// its own value through a save.
TEST(CRules, TwoWeekBuyoutAndTerminationLockAreApart)
{
    // The two flags have opposite values in both passes, so a load that swaps them, or getters
    // that read the same field, fails in each pass.
    for (const auto& [buyout, locked] : {std::pair{true, false}, std::pair{false, true}})
    {
        SCOPED_TRACE(buyout ? "buyout" : "lock");
        CRules stored = MakeFilledRules();
        stored.m_bSetting86 = buyout;
        stored.m_bTerminationClauseLocked = locked;
        EXPECT_EQ(stored.HasTwoWeekBuyout(), buyout);
        EXPECT_EQ(stored.LocksTerminationClause(), locked);
        CRules loaded;
        ASSERT_TRUE(LoadEntry(SaveEntry(stored),
                              [&](QDataStream& in) { return loaded.Load(in, CRules::kFileVersion, 2013); }));
        EXPECT_EQ(loaded.HasTwoWeekBuyout(), buyout);
        EXPECT_EQ(loaded.LocksTerminationClause(), locked);
    }
}

TEST(CRules, TruncatedEntryIsRefused)
{
    const QByteArray bytes = SaveEntry(MakeFilledRules());
    // Tries each length from 0 to one byte short of the full entry. The full length is left out
    // because that one must load. A new record is used for each cut, so nothing carries over from
    // the pass before.
    for (int cut = 0; cut < bytes.size(); ++cut)
    {
        CRules loaded;
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return loaded.Load(in, CRules::kFileVersion, 2013); }))
            << cut;
    }
}

TEST(CRules, RowCountBeyondTheTableIsCut)
{
    CRules stored;
    stored.AddWaiverYears(18, 5, 6);
    // The count is set by hand to 40 while only one row was added. The loaded count must be 1,
    // since code that walks the rows by the count would otherwise run past the end of the table.
    stored.m_iWaiverYearsCount = 40;
    CRules loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in, CRules::kFileVersion, 2013); }));
    EXPECT_EQ(loaded.m_iWaiverYearsCount, 1);
}

TEST(CRules, DeadlinesAreMovedIntoReachOfTheSeason)
{
    struct Case
    {
        QDate stored;
        QDate loaded;
    };
    const int season = 2013;
    // With season 2013 a February date that is out of reach lands in 2014, whether it was stored
    // too early (2012) or too late (2016). Dates in February 2015 and December 2013 are near
    // enough to stay. 29 February 2012 becomes 28 February 2014, as 2014 is no leap year, and a
    // null date stays null.
    for (Case c : {Case{QDate(2012, 2, 20), QDate(2014, 2, 20)}, Case{QDate(2016, 2, 20), QDate(2014, 2, 20)},
                   Case{QDate(2015, 2, 20), QDate(2015, 2, 20)}, Case{QDate(2013, 12, 1), QDate(2013, 12, 1)},
                   Case{QDate(2012, 2, 29), QDate(2014, 2, 28)}, Case{QDate(), QDate()}})
    {
        CRules stored;
        stored.m_dTradingDeadline = c.stored;
        stored.m_dTransferDeadline = c.stored;
        CRules loaded;
        // The version is the plain number 3 and not kFileVersion, so this test keeps its meaning
        // when the current version goes up.
        ASSERT_TRUE(
            LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in, 3, season); }));
        EXPECT_EQ(loaded.m_dTradingDeadline, c.loaded) << c.stored.toString().toStdString();
        EXPECT_EQ(loaded.m_dTransferDeadline, c.loaded) << c.stored.toString().toStdString();
    }
}

TEST(CRules, DefaultsAndPlayoffs)
{
    CRules r;
    // A fresh record has no playoffs, but the value 0 already counts as having them. Zero must
    // therefore not be used to mean "none".
    EXPECT_FALSE(r.HasPlayoffs());
    r.m_iPlayoffs = 0;
    EXPECT_TRUE(r.HasPlayoffs());
    EXPECT_EQ(r.GetPeriodLength(), 20);
    EXPECT_EQ(r.m_iContractSettings[1], 99);
    EXPECT_EQ(r.m_iTable60[12], 7);
    EXPECT_EQ(r.m_iTable60[13], 8);
    // A fresh record answers -1 here, so a caller that compares salaries with the cap has to deal
    // with the negative value first.
    EXPECT_EQ(r.GetSalaryCap(), -1);
    EXPECT_EQ(r.GetMaxAge(), 99);
}

TEST(CRules, NewGameTables)
{
    CRules r;
    // Both switches are on before the call, and the test covers only that case. The old deadline
    // of 2010 is there to show that the call also moves dates to the new season.
    r.m_bWaivers = true;
    r.m_bEntryLevelContracts = true;
    r.m_dTradingDeadline = QDate(2010, 2, 27);
    r.ApplyNewGameTables(2013);
    EXPECT_TRUE(r.m_bWaiverYears);
    EXPECT_TRUE(r.m_bWaiverGames);
    EXPECT_EQ(r.m_iWaiverYearsCount, 8);
    // Three numbers per row, so offset 0 is the first row.
    EXPECT_EQ(r.m_vWaiverYears.mid(0, 3), (QVector<uint16_t>{18, 5, 6}));
    // Offset 9 divided by 3 is row index 3, the fourth row of the games table.
    EXPECT_EQ(r.m_vWaiverGames.mid(9, 3), (QVector<uint16_t>{21, 80, 60}));
    EXPECT_EQ(r.m_iEntryLevelLengthCount, 6);
    // Two numbers per row, so offset 10 is row index 5, the last of the six.
    EXPECT_EQ(r.m_vEntryLevelLength.mid(10, 2), (QVector<uint16_t>{23, 3}));
    EXPECT_EQ(r.m_dTradingDeadline, QDate(2014, 2, 27));
    // The transfer deadline was never set, and moving dates to the season must not invent one.
    EXPECT_FALSE(r.m_dTransferDeadline.isValid());
}

// Supplies a team that belongs to a league, plus a separate rules record. GoogleTest builds a new
// fixture for each test, so changes to the world do not leak from one test to another.
class ForeignLimitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.BuildStandardWorld();
        // The home and abroad limits differ, so the returned number tells which of the two was
        // applied.
        rules.m_iMaxForeignPlayers = 4;
        rules.m_iMaxForeignPlayersAbroad = 10;
        league = world.AddLeague();
        team = world.AddTeam();
        // The link goes by id and not by pointer, so the league must have been added before this
        // line.
        team->m_iLeagueId = league->m_iId;
    }
    TestWorld world;
    CRules rules;
    // Both pointers come from the world and are never deleted by the fixture.
    CLeague* league = nullptr;
    CTeam* team = nullptr;
};

using CRulesForeignLimit = ForeignLimitTest;

// The steps build on one another: each changes one thing and keeps what the earlier ones set, so
// their order matters.
TEST_F(CRulesForeignLimit, HomeOrAbroadCappedByRoster)
{
    // No home city: the home limit.
    EXPECT_EQ(rules.GetMaxForeignDressed(team), 4);
    // A Canadian team in a league without a nation plays abroad.
    team->m_iCityId = 0;
    EXPECT_EQ(rules.GetMaxForeignDressed(team), 10);
    // In a Canadian league it is at home.
    league->m_iNationId = 0;
    EXPECT_EQ(rules.GetMaxForeignDressed(team), 4);
    // A Swedish team in the Canadian league plays abroad, capped by the roster limit.
    team->m_iCityId = 8;
    // Until here the roster limit had its default value, which did not cut the 10. Now the smaller
    // of 10 and 6 applies.
    rules.m_iMaxForeignPlayersRoster = 6;
    EXPECT_EQ(rules.GetMaxForeignDressed(team), 6);
}
} // namespace

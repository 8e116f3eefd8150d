// The record files of every version the game accepts, frozen under tests/data
// (written field by field by tools/old_files): each loads with the fields its
// version holds and the defaults of those it lacks, and is saved again as the
// newest version without losing any of them. The newest version's file must
// come back byte for byte, so a writer that drifts from its layout shows here.
#include "support/FrozenFiles.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileVersions.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
// The newest layout comes back byte for byte; a failure names the first byte
// that differs.
void ExpectSameBytes(const QByteArray& resaved, const QByteArray& frozen)
{
    qsizetype at = 0;
    while (at < resaved.size() && at < frozen.size() && resaved[at] == frozen[at])
        ++at;
    EXPECT_EQ(resaved.size(), frozen.size());
    EXPECT_EQ(at, frozen.size()) << "the save differs from the frozen file from byte " << at;
}

std::string Name(const char* kind, int version)
{
    return std::string(kind) + " v" + std::to_string(version);
}

// The rows of a table must name every version from 0 to the newest, once.
template <class Case, size_t N> void ExpectEveryVersion(const Case (&cases)[N], int newest)
{
    std::set<int> versions;
    for (const Case& c : cases)
        EXPECT_TRUE(versions.insert(c.version).second) << "two rows of version " << c.version;
    EXPECT_EQ(versions.size(), size_t(newest + 1)) << "a version without its frozen file";
    EXPECT_EQ(*versions.rbegin(), newest);
}

// --- Players ---------------------------------------------------------------

struct PlayerCase
{
    int version;
    QList<int> draftRow;
    bool endedByClub;      // the current contract's flag
    uint16_t development0; // the first development point
    uint16_t seasonShots;
    int offIceTime;
    int reportClub; // -1: no scout report
    uint16_t reportLevel;
    uint16_t continentMove;
    bool physicalDecline;
    uint16_t bestAbility;
    int rightsLeague;
    uint16_t gameTyingGoals = 0; // in the season line; the game entry holds half of them
    uint16_t onIceShotsFor = 0;
    int seasonOffIceTime = 0;
    uint16_t goalieAssists = 0;
};

const QList<int> kDraftRow = {5, 2008, 2, 14, -1, 44, 0};
// The eighth value is dropped and a value below -1 becomes -1.
const QList<int> kEightValueRow = {5, 2008, 2, 14, -1, 44, -1};

const PlayerCase kPlayerCases[] = {
    {0, kDraftRow, false, 0, 0, 0, -1, 0, 99, false, 0, -1},
    {1, kDraftRow, false, 0, 0, 0, -1, 0, 99, false, 0, -1},
    {2, kEightValueRow, false, 0, 0, 0, 4, 0, 99, false, 0, -1},
    {3, kDraftRow, false, 0, 0, 0, 4, 0, 99, false, 0, -1},
    {4, kDraftRow, false, 0, 0, 0, 4, 0, 1, false, 0, -1},
    {5, kDraftRow, false, 0, 0, 1800, 4, 0, 1, false, 0, -1},
    {6, kDraftRow, false, 0xBE00, 0, 1800, 4, 3, 1, false, 0, -1},
    {7, kDraftRow, false, 0xBE00, 0, 1800, 4, 3, 1, true, 0, -1},
    {8, kDraftRow, false, 0xBE00, 0, 1800, 4, 3, 1, true, 0, -1},
    {9, kDraftRow, false, 0xBE00, 0, 1800, 4, 3, 1, true, 70, -1},
    {10, kDraftRow, false, 0xBE00, 200, 1800, 4, 3, 1, true, 70, -1},
    {11, kDraftRow, false, 0xBE00, 200, 1800, 4, 3, 1, true, 70, 1},
    {12, kDraftRow, true, 0xBE00, 200, 1800, 4, 3, 1, true, 70, 1},
    {13, kDraftRow, true, 0xBE00, 200, 1800, 4, 3, 1, true, 70, 1},
    {14, kDraftRow, true, 0xBE00, 200, 1800, 4, 3, 1, true, 70, 1, 2, 300, 7200, 1},
    {15, kDraftRow, true, 0xBE00, 200, 1800, 4, 3, 1, true, 70, 1, 2, 300, 7200, 1},
};

void ExpectPlayer(const CPlayer& p, const PlayerCase& c)
{
    // Fields every version holds, before and after each version-dependent block.
    EXPECT_EQ(p.m_iId, 12);
    EXPECT_EQ(p.m_iLastNameId, 4);
    EXPECT_EQ(p.m_dBirthDate, QDate(1990, 2, 28));
    EXPECT_EQ(p.m_sTextId, QStringLiteral("frozen12"));
    EXPECT_EQ(p.GetExtraText(4), QStringLiteral("x"));
    EXPECT_EQ(p.m_vPositionTable.value(1), -3);
    EXPECT_EQ(p.m_iJerseyNumber, 91);
    EXPECT_EQ(p.m_lDraftRecords, c.draftRow);
    EXPECT_EQ(p.m_iDraftRecordCount, 1);
    EXPECT_EQ(p.m_dInjuryDate, QDate(2013, 11, 2));
    EXPECT_EQ(p.m_iRoleState, 4);
    // The first and the last attribute of the file's order.
    EXPECT_EQ(p.GetAttribute(CPlayer::AttrBigGames), 1);
    EXPECT_EQ(p.GetAttribute(CPlayer::AttrGSkating), 10);
    EXPECT_EQ(p.m_iGoaliePotential, 0x33445566);
    EXPECT_EQ(p.m_aDevelopmentPoints[0], c.development0);
    EXPECT_EQ(p.m_iHeadProneness, 54);
    EXPECT_EQ(p.m_vLeagueRights, (QVector<int>{-1, 2, 5}));
    EXPECT_EQ(p.m_dWaiverDate, QDate(2013, 1, 5));
    // Ended contracts of older files are dropped; the others keep their order
    // and are numbered anew.
    ASSERT_EQ(p.m_vContracts.size(), 2);
    EXPECT_EQ(p.m_vContracts[0].m_iSalaryLimit, 111);
    EXPECT_EQ(p.m_vContracts[0].m_bEndedByTeam, c.endedByClub);
    EXPECT_EQ(p.m_vContracts[1].m_iContractTeamId, 5);
    EXPECT_EQ(p.m_vContracts[1].m_iSalaryLimit, 333);
    EXPECT_EQ(p.m_vContracts[1].m_iNumber, 1);
    ASSERT_EQ(p.m_lSkaterSeasonLines.size(), 1u);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_iGoals, 30);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_iPlusMinus, -7);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_iShots, c.seasonShots);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_iGameTyingGoals, c.gameTyingGoals);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_OnIce[CSkaterIceCounts::ShotsFor], c.onIceShotsFor);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_OffIce[CSkaterIceCounts::GoalsAgainst], c.onIceShotsFor ? 50 : 0);
    EXPECT_EQ(p.m_lSkaterSeasonLines[0].m_iOffIceTimeEven, c.seasonOffIceTime);
    ASSERT_EQ(p.m_lGoalieSeasonLines.size(), 1u);
    EXPECT_EQ(p.m_lGoalieSeasonLines[0].m_iWins, 3);
    EXPECT_EQ(p.m_lGoalieSeasonLines[0].m_iAssists, c.goalieAssists);
    ASSERT_EQ(p.m_lSkaterGameEntries.size(), 1u);
    EXPECT_EQ(p.m_lSkaterGameEntries[0].m_iShifts, 22);
    EXPECT_EQ(p.m_lSkaterGameEntries[0].m_iOffIceTimeEven, c.offIceTime);
    EXPECT_EQ(p.m_lSkaterGameEntries[0].m_iGameTyingGoals, c.gameTyingGoals / 2);
    EXPECT_EQ(p.m_aCareerYears[4], 2020);
    EXPECT_EQ(p.m_lLeagueDemands, QList<int>{500000});
    EXPECT_EQ(p.m_dTransferTalkDate, QDate(2013, 9, 9));
    EXPECT_DOUBLE_EQ(p.m_dGoalieGrowth, 0.25);
    EXPECT_FALSE(p.m_dRetiredDate.isValid());
    EXPECT_EQ(p.m_iPreferredNumber, 19);
    EXPECT_TRUE(p.m_bTraded);
    if (c.reportClub < 0)
    {
        EXPECT_TRUE(p.m_lScoutReports.isEmpty());
    }
    else
    {
        ASSERT_EQ(p.m_lScoutReports.size(), 1);
        const CScoutReport& r = *p.m_lScoutReports[0];
        EXPECT_EQ(r.m_iTeamId, c.reportClub);
        EXPECT_EQ(r.m_dateUpdated, QDate(2013, 9, 3));
        EXPECT_DOUBLE_EQ(r.m_dSeenPotential, 6.0);
        EXPECT_EQ(r.m_usLevel, c.reportLevel);
        EXPECT_EQ(r.m_sStrength, c.reportLevel ? QByteArray("Skating<br>") : QByteArray());
    }
    EXPECT_EQ(p.m_iContinentMove, c.continentMove);
    EXPECT_EQ(p.m_bPhysicalDecline, c.physicalDecline);
    EXPECT_EQ(p.m_iBestAbility, c.bestAbility);
    EXPECT_EQ(p.m_iRightsLeagueId, c.rightsLeague);
    EXPECT_EQ(p.m_iEnergy, 77);
}

// --- Staff -----------------------------------------------------------------

struct StaffCase
{
    int version;
    bool jobStart;
    int earnings;
    QList<uint16_t> lineCounters; // empty: no season line
    int assignmentValues;
    uint16_t assignmentActive;
    int targets;
    bool typedPassword;
    bool keepsTradeList = false; // older files keep neither list over the season change
};

const QList<uint16_t> kHalved = {3, 0, 2, 0, 0, 1};
const QList<uint16_t> kCounted = {7, 0, 4, 1, 0, 2};

const StaffCase kStaffCases[] = {
    {0, false, 0, {}, 0, 0, 0, false},        {1, false, 1234, kHalved, 0, 0, 0, false},
    {2, true, 1234, kHalved, 0, 0, 1, false}, {3, true, 1234, kHalved, 0, 0, 1, false},
    {4, true, 1234, kHalved, 0, 0, 1, false}, {5, true, 1234, kHalved, 3, 1, 1, false},
    {6, true, 1234, kCounted, 3, 1, 1, true}, {7, true, 1234, kCounted, 3, 1, 1, false},
    {8, true, 1234, kCounted, 3, 1, 1, false, true},
};

void ExpectStaff(const CPersonnel& s, const StaffCase& c)
{
    EXPECT_EQ(s.m_iId, 3);
    EXPECT_EQ(s.m_iFirstNameId, 21);
    EXPECT_EQ(s.m_dBirthDate, QDate(1960, 5, 1));
    EXPECT_EQ(s.m_iTeamId, 1);
    EXPECT_EQ(s.GetRole(), 2);
    EXPECT_TRUE(s.m_bHumanManager);
    EXPECT_FALSE(s.m_bMuteNews);
    EXPECT_EQ(s.m_iScoutPotential, 13);
    EXPECT_EQ(s.m_dScoutJobStart.isValid(), c.jobStart);
    EXPECT_EQ(s.m_iReputation, 300);
    EXPECT_EQ(s.m_iSalary, 50000);
    ASSERT_EQ(s.m_vTrainingSchedules.size(), 1u);
    EXPECT_EQ(s.m_vTrainingSchedules[0]->m_sName, QStringLiteral("Camp"));
    EXPECT_FALSE(s.m_bBreakInjury);
    EXPECT_TRUE(s.m_bBreakDisabledList);
    EXPECT_FALSE(s.m_bBreakDraftDay);
    EXPECT_EQ(s.m_iInjuryBreakLimit, 2);
    EXPECT_EQ(s.m_iConfidence, 70);
    EXPECT_EQ(s.m_lHistory.size(), 8);
    EXPECT_EQ(s.m_lScoutJob.size(), c.assignmentValues);
    EXPECT_EQ(s.m_iScoutJobActive, c.assignmentActive);
    EXPECT_EQ(s.m_lScoutTargets.size(), c.targets);
    EXPECT_EQ(s.m_iFinancialPatience, 5);
    EXPECT_EQ(s.m_iEarnings, c.earnings);
    QList<uint16_t> counters;
    for (const CStaffSeasonLine* l : s.m_lSeasonLines)
        counters << l->m_iGames << l->m_iWins << l->m_iLosses << l->m_iDraws << l->m_iOvertimeLosses
                 << l->m_iPoints;
    EXPECT_EQ(counters, c.lineCounters);
    EXPECT_EQ(s.m_bUsePassword, c.typedPassword);
    // A typed password of an old file is kept only as its hash, and still logs in.
    EXPECT_EQ(s.CheckPassword(QStringLiteral("secret")), c.typedPassword);
    EXPECT_FALSE(s.m_sPasswordHash.contains(QStringLiteral("secret")));
    EXPECT_EQ(s.m_bKeepTradingBlock, c.keepsTradeList);
    EXPECT_FALSE(s.m_bKeepProtectedList);
}

// --- Rules -----------------------------------------------------------------

struct RulesCase
{
    int version;
    double firstEngineAverage;
    double engineFactor;
    int settingEC;
    bool terminationLocked; // older files lock with the 2-week buyout, off in them all
    int minimumGames;       // older files count every contract year
};

const RulesCase kRulesCases[] = {
    {0, 59.5, 0.24, 0, false, 0}, {1, 59.5, 0.24, 9, false, 0}, {2, 60.5, 0.3, 9, false, 0},
    {3, 60.5, 0.3, 9, false, 0},  {4, 60.5, 0.3, 9, true, 0},   {5, 60.5, 0.3, 9, true, 10},
};

void ExpectRules(const CRules& r, const RulesCase& c)
{
    EXPECT_EQ(r.GetRegularSeasonGames(), 82);
    EXPECT_EQ(r.GetSalaryCap(), 64300000);
    EXPECT_EQ(r.m_vEntryLevelLength, (QVector<uint16_t>{18, 3, 19, 3}));
    EXPECT_EQ(r.m_iWaiverGamesCount, 1);
    EXPECT_EQ(r.GetTradingDeadlineDate(), QDate(2014, 2, 28));
    EXPECT_EQ(r.m_iTable60[10], 1800);
    EXPECT_DOUBLE_EQ(r.m_dAssistsPerGoal, 1.75);
    EXPECT_DOUBLE_EQ(r.m_dEngineAverages[0], c.firstEngineAverage);
    EXPECT_DOUBLE_EQ(r.m_dEngineFactor, c.engineFactor);
    EXPECT_EQ(r.m_iPlayoffs, 16);
    EXPECT_EQ(r.GetTransferDeadlineDate(), QDate(2014, 3, 1));
    EXPECT_EQ(r.m_iSettingEC, c.settingEC);
    EXPECT_FALSE(r.HasTwoWeekBuyout());
    EXPECT_EQ(r.LocksTerminationClause(), c.terminationLocked);
    EXPECT_EQ(r.GetMinimumGames(), c.minimumGames);
}

// Loads each frozen file of a kind whose loader reads one entry at a given
// version, checks it, saves it as the newest version and checks it again.
template <class Record, class Case, size_t N, class Load, class Expect>
void CheckListFiles(const char* kind, const Case (&cases)[N], int newest, Load load, Expect expect)
{
    ExpectEveryVersion(cases, newest);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Name(kind, c.version));
        const QByteArray bytes = FrozenFile(kind, c.version);
        Record loaded;
        int version = -1;
        ASSERT_TRUE(
            LoadListFile(bytes, version, [&](QDataStream& in, int v) { return load(loaded, in, v); }));
        ASSERT_EQ(version, c.version);
        expect(loaded, c);

        const QByteArray resaved = SaveListFile(newest, loaded);
        if (c.version == newest)
            ExpectSameBytes(resaved, bytes);
        Record again;
        ASSERT_TRUE(
            LoadListFile(resaved, version, [&](QDataStream& in, int v) { return load(again, in, v); }));
        EXPECT_EQ(version, newest);
        expect(again, c);
    }
}

// The files the game reads as whole lists into the world, by its own list
// readers and writers: each row in a world of three players.
template <class Case, size_t N, class Load, class Save, class Expect>
void CheckWorldFiles(const char* kind, const Case (&cases)[N], int newest, Load load, Save save,
                     Expect expect)
{
    ExpectEveryVersion(cases, newest);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Name(kind, c.version));
        TestWorld world;
        for (int i = 0; i < 3; ++i)
            world.AddPlayer();
        const QByteArray bytes = FrozenFile(kind, c.version);
        int version = -1;
        ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return load(in, version) && in.atEnd(); }));
        ASSERT_EQ(version, c.version);
        expect(c);

        const QByteArray resaved = WrittenBy(save);
        if (c.version == newest)
            ExpectSameBytes(resaved, bytes);
        ASSERT_TRUE(LoadEntry(resaved, [&](QDataStream& in) { return load(in, version) && in.atEnd(); }));
        EXPECT_EQ(version, newest);
        expect(c);
    }
}
} // namespace

TEST(FrozenFiles, PlayersOfEveryVersion)
{
    TestWorld world;
    CheckListFiles<CPlayer>(
        "players", kPlayerCases, kPlayersFileVersion,
        [](CPlayer& p, QDataStream& in, int v) { return p.Load(in, v); }, ExpectPlayer);
}

TEST(FrozenFiles, StaffOfEveryVersion)
{
    TestWorld world;
    for (int i = 0; i < 3; ++i)
        world.AddPlayer(); // the scout's target
    CheckListFiles<CPersonnel>(
        "staff", kStaffCases, kStaffFileVersion,
        [](CPersonnel& s, QDataStream& in, int v) { return s.Load(in, v); }, ExpectStaff);
}

TEST(FrozenFiles, RulesOfEveryVersion)
{
    CheckListFiles<CRules>(
        "rules", kRulesCases, kRulesFileVersion,
        [](CRules& r, QDataStream& in, int v) { return r.Load(in, v, 2013); }, ExpectRules);
}

// --- Teams and leagues, read and written by the game's own list files ---------

namespace
{
struct TeamCase
{
    int version;
    uint16_t abilityScouting;
    int affiliate3;
    uint16_t triples;
    bool coachWarned;
    bool offerSheets;
    int draftList;
    int reservedPlayers;
    int headCoach;
    int offeredTotal; // older files' totals are recounted after the load
    uint8_t lastZone; // the extra attacker's zone in the last cell of the zone tables
};

// Files before the zone tables were kept give a club the default tables, whose
// last cell is zone 20.
const TeamCase kTeamCases[] = {
    {0, 0, -1, 0, false, false, 0, 0, -1, 0, 20},  {1, 0, -1, 0, false, false, 0, 0, -1, 0, 20},
    {2, 12, -1, 0, false, false, 0, 0, -1, 0, 20}, {3, 12, 5, 0, false, false, 0, 0, -1, 0, 20},
    {4, 12, 5, 1, false, false, 0, 0, -1, 0, 20},  {5, 12, 5, 1, true, false, 0, 0, -1, 0, 20},
    {6, 12, 5, 1, true, true, 0, 0, -1, 0, 20},    {7, 12, 5, 1, true, true, 1, 0, -1, 0, 20},
    {8, 12, 5, 1, true, true, 1, 1, -1, 0, 20},    {9, 12, 5, 1, true, true, 1, 1, -1, 0, 20},
    {10, 12, 5, 1, true, true, 1, 1, 3, 0, 20},    {11, 12, 5, 1, true, true, 1, 1, 3, 5000, 20},
    {12, 12, 5, 1, true, true, 1, 1, 3, 5000, 9},
};

void ExpectTeam(const TeamCase& c)
{
    ASSERT_EQ(g_Teams.size(), 1);
    const CTeam& t = *g_Teams.at(0);
    EXPECT_EQ(t.m_iId, 0);
    EXPECT_EQ(t.m_sName, QStringLiteral("Frostvik"));
    EXPECT_EQ(t.m_iDivisionId, 1);
    EXPECT_EQ(t.m_currentSeason.m_iPoints, 57);
    EXPECT_EQ(t.m_viLastResults, (QVector<uint16_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(t.m_aLines[CTeam::LinesForwards].value(1), 1);
    EXPECT_EQ(t.m_iBoardValue, 100);
    EXPECT_TRUE(t.m_bNewsArrived) << "the int older files hold before it is passed";
    EXPECT_EQ(t.m_iScoutingBudget, 25000000);
    EXPECT_EQ(t.m_viCompensation.value(0), 150000);
    EXPECT_EQ(t.m_iTicketPrice, 45);
    EXPECT_EQ(t.m_cSecondary, QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(t.m_lPlayers, (QList<CPlayer*>{g_Players.at(0), g_Players.at(1)}));
    EXPECT_EQ(t.m_iRunningSalaryCeiling, 778);
    EXPECT_EQ(t.m_iAbilityScouting, c.abilityScouting);
    EXPECT_EQ(t.m_aiAffiliates[2], c.affiliate3);
    EXPECT_EQ(t.m_aiAffiliates[7], c.affiliate3 < 0 ? -1 : 6);
    EXPECT_EQ(t.m_iTripleCount, c.triples);
    EXPECT_EQ(t.m_bHeadCoachWarned, c.coachWarned);
    EXPECT_FALSE(t.m_bManagerWarned);
    EXPECT_EQ(t.m_bOfferSheetReady, c.offerSheets);
    EXPECT_EQ(t.m_lDraftList.size(), c.draftList);
    EXPECT_EQ(t.m_lReservedPlayers1.size(), c.reservedPlayers);
    EXPECT_EQ(t.m_iHeadCoachId, c.headCoach);
    EXPECT_EQ(t.m_iGeneralManagerId, c.headCoach < 0 ? -1 : 4);
    EXPECT_EQ(t.m_iOfferedSalaryTotal, c.offeredTotal);
    EXPECT_EQ(t.m_Tactics.ZoneAssignment[31][23][5], c.lastZone);
    EXPECT_EQ(t.m_Tactics.ZoneAssignment[0][0][0], c.version < kTeamsV12ZoneTables ? 4 : 7);
    EXPECT_EQ(t.m_Tactics.ShotTargeting, 10) << "a setting beyond its choices is kept as it is";
    // The scout reports of the oldest files go to their players, with the club
    // that carried them, and stay there once the club is saved without them.
    const QList<CScoutReport*>& reports = g_Players.at(1)->m_lScoutReports;
    ASSERT_EQ(reports.size(), c.version < kTeamsV1ScoutReportsMoved ? 1 : 0);
    if (!reports.isEmpty())
    {
        EXPECT_EQ(reports[0]->m_iTeamId, 0);
        EXPECT_EQ(reports[0]->m_dateUpdated, QDate(2012, 12, 1));
        EXPECT_DOUBLE_EQ(reports[0]->m_dSeenPotential, 5.5);
    }
}

// The oldest teams files came with players files of their age, whose layout
// their scout reports share.
constexpr int kPlayersOfTheOldestTeams = kPlayersV1DropsOldRatings;
} // namespace

TEST(FrozenFiles, TeamsOfEveryVersion)
{
    CheckWorldFiles(
        "teams", kTeamCases, kTeamsFileVersion,
        [](QDataStream& in, int& version)
        { return DATABASE::LoadTeams(in, version, kPlayersOfTheOldestTeams); },
        DATABASE::SaveTeams, ExpectTeam);
}

namespace
{
struct LeagueCase
{
    int version;
    double goals4; // the fourth goal kind's average
    double gamesPerWeek;
    uint16_t forwardShootingRange;
};

// Older files keep a new league's figure.
const double kNewGoals4 = CLeague().m_adEngineAverages[CLeague::EngineGoals4];

const LeagueCase kLeagueCases[] = {
    {0, kNewGoals4, 3.5, 0}, {1, kNewGoals4, 3.5, 0}, {2, kNewGoals4, 4.5, 0},
    {3, kNewGoals4, 4.5, 0}, {4, 0.4, 4.5, 0},        {5, 0.4, 4.5, 31}, {6, 0.4, 4.5, 31},
};

void ExpectLeague(const LeagueCase& c)
{
    ASSERT_EQ(g_Leagues.size(), 1);
    const CLeague& l = *g_Leagues.at(0);
    EXPECT_EQ(l.m_sCupName, QStringLiteral("Rime Cup"));
    EXPECT_EQ(l.m_vConferenceNames.value(1), QStringLiteral("West"));
    EXPECT_EQ(l.m_vDivisionNames.value(0), QStringLiteral("North"));
    EXPECT_TRUE(l.m_bYouthLeague);
    EXPECT_EQ(l.m_iRandomMoveChance, 3);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[9], 10.5);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[12], 13.5);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EnginePenaltiesPerGame], 7.25);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EngineGoals4], c.goals4);
    EXPECT_EQ(l.m_dSeasonEnd, QDate(2014, 6, 30));
    EXPECT_EQ(l.m_iTradeFrequency, 50);
    EXPECT_EQ(l.m_aiContractBasis[0], 5000000) << "the basis is stored lowest first";
    EXPECT_EQ(l.m_viValueTable, (QVector<int32_t>{18, 1, 19, 2}));
    EXPECT_EQ(l.m_iGamesVsConference, 2);
    EXPECT_DOUBLE_EQ(l.m_dMaxGamesPerWeek, c.gamesPerWeek);
    EXPECT_EQ(l.m_dScheduleStart, QDate(2013, 10, 4));
    EXPECT_EQ(l.m_iNationalTvMoney, 1000000);
    EXPECT_EQ(l.m_viTransferRules, (QVector<int>{7, 0, 9})) << "the old pairs give the same relations";
    EXPECT_EQ(l.m_iForwardShootingRange, c.forwardShootingRange);
    EXPECT_EQ(l.m_iDefenceShootingRange, c.forwardShootingRange ? 27 : 0);
    // Files before the league kept its rates of play give it the defaults, as they always did.
    const bool rates = c.version >= kLeaguesV6EngineRates;
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EngineShotAttemptsPerGame], rates ? 112.5 : 109.52);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EngineHitsPerGame], rates ? 44 : 45.5);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EngineFightsPerGame], rates ? 0.3 : 0.4);
    EXPECT_EQ(l.m_iFightingLevel, rates ? 420 : 0);
}
} // namespace

TEST(FrozenFiles, LeaguesOfEveryVersion)
{
    CheckWorldFiles("leagues", kLeagueCases, kLeaguesFileVersion, DATABASE::LoadLeagues,
                    DATABASE::SaveLeagues, ExpectLeague);
}

namespace
{
struct TacticTemplateCase
{
    int version;
    uint16_t situationCode; // 11 where the layout had no code
};

const TacticTemplateCase kTacticTemplateCases[] = {{0, 11}, {1, 11}, {2, 6}, {3, 6}};

void ExpectTacticTemplate(const TacticTemplateCase& c)
{
    ASSERT_EQ(g_TacticTemplates.size(), 1);
    const CTacticTemplate& t = *g_TacticTemplates.at(0);
    EXPECT_EQ(t.m_iId, 0);
    EXPECT_EQ(t.m_sName, QStringLiteral("Frozen Trap"));
    EXPECT_EQ(t.m_sTag, CTacticTemplate::FormatTag());
    EXPECT_EQ(t.SituationCode, c.situationCode);
    EXPECT_EQ(t.m_Tactics.ShotTargeting, 1);
    EXPECT_EQ(t.m_Tactics.PullGoalie, 90);
    EXPECT_EQ(t.m_Tactics.IcetimeDefenderPK45, (std::array<uint16_t, 3>{55, 40, 5}));
    EXPECT_EQ(t.m_Tactics.OffenseZoneEntry[14], 0);
    EXPECT_EQ(t.m_Tactics.PhysicalInstructions[0], 0);
    EXPECT_EQ(t.m_Tactics.Tempo[14], 1);
    EXPECT_EQ(t.m_Tactics.ZoneAssignment[0][0][0], 3);
    EXPECT_EQ(t.m_Tactics.ZoneAssignment[31][23][5], 5) << "the low byte of the oldest layout's word";
}
} // namespace

TEST(FrozenFiles, TacticTemplatesOfEveryVersion)
{
    CheckWorldFiles("tactic_templates", kTacticTemplateCases, kTacticTemplatesFileVersion,
                    DATABASE::LoadTacticTemplates, DATABASE::SaveTacticTemplates, ExpectTacticTemplate);
}

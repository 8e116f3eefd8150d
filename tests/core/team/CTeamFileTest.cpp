/*
 * Builds one club with FullTeam, writes it with SaveEntry and reads it back through CTeam::Load,
 * checking what survives, what is cut to size and what is refused. The tests change a copy of that
 * club in a few places before saving, so the expected sizes, log counts and one byte offset depend
 * on the values set there. Player lists come back as pointers into the world, which is why the
 * fixture adds its players before a test loads anything. One test reads a frozen file instead, and
 * the damage test loads into a club that is already filled.
 */
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/FrozenFiles.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A club with something in every stored field.
CTeam FullTeam(const QList<CPlayer*>& players)
{
    // A newly stored field needs a value here that differs from its default, or the tests below
    // cannot tell a restored field from a lost one.
    CTeam t;
    t.m_iId = 2;
    t.m_iSourceDatabaseId = 812;
    t.m_sName = QStringLiteral("Harbour City");
    t.m_sNickname = QStringLiteral("Gulls");
    t.m_bNicknameFirst = true;
    t.m_bAlwaysNickname = true;
    t.m_sAbbreviation = QStringLiteral("HCG");
    t.m_sAbbreviationKey = QStringLiteral("HCI");
    t.m_sSeasonAbbreviation = QStringLiteral("HC");
    t.m_lFormerAbbreviations = {QStringLiteral("HCW")};
    t.m_lFormerNames = {QStringLiteral("Harbour City"), QStringLiteral("Whalers")};
    t.m_iFormerNameCount = 1;
    t.m_bActive = false;
    t.m_iLeagueId = 1;
    t.m_iConferenceId = 0;
    t.m_iDivisionId = 2;
    t.m_cPrimary = QColor(0x12, 0x34, 0x56);
    t.m_cSecondary = QColor(0xAB, 0xCD, 0xEF);
    t.m_cText = QColor(0xFE, 0xDC, 0xBA);
    t.m_iCityId = 5;
    t.m_iArenaId = 6;
    t.m_iRegionId = 7;
    t.m_iLocalRegionId = 8;
    t.m_iNationRef = 3;
    t.m_aiNationSlots = {1, 2, 9999};
    t.m_iMarketSize = 4;
    t.m_iFanLoyalty = 3;
    t.m_iBasisAttendance = 14500;
    // Each slot gets its own number, so slots that change places or collapse into one would show
    // after a reload.
    for (int i = 0; i < CTeam::kAffiliateSlots; ++i)
        t.m_aiAffiliates[i] = 10 + i;
    t.m_bAffiliation = true;
    t.m_lPlayers = players;
    // value() gives a null pointer for a missing index. The damage test passes a single player, so
    // value(1) below is null there instead of an access beyond the list.
    t.m_lGoalieRoster = {players.value(0)};
    t.m_lDefenceRoster = {players.value(1)};
    t.m_lForwardRoster = players;
    t.m_lProtectedList = {players.value(1)};
    t.m_lDraftList = {players.value(0)};
    t.m_iPayrollCapHit = 61000000;
    t.m_iProspectsCount = 4;
    t.m_iForeignersCount = 3;
    t.m_iAverageOverall = 612;
    t.m_iFreeContractSlots = 999;
    t.m_aiPositionNeeds[4] = 0;
    t.m_iInjuredPlayerToReport = 9;
    t.m_iSeasonInjuryDays = 140;
    t.m_bLineupRebuildPending = true;
    for (int unit = 0; unit < CTeam::LineUnitCount; ++unit)
        t.m_aLines[unit][0] = 100 + unit;
    t.m_iCaptain = 1;
    t.m_iAlternateCaptain1 = 0;
    t.m_iAlternateCaptain2 = 3;
    t.m_Tactics.Tempo[14] = 9; // beyond its choices: a club's file keeps it
    t.m_Tactics.ZoneAssignment[9][23][1] = 17;
    t.m_iBudget = 80000000;
    t.m_iStaffBudget = 6000000;
    t.m_iOtherStaffExpenses = 250000;
    t.m_iTransferFeesReceived = 1;
    t.m_iTransferFeesPaid = 2;
    t.m_iTicketPrice = 55;
    t.m_iSalarySpending = 3;
    t.m_dSalaryRemainder = 0.25;
    t.m_iStaffSalarySpending = 4;
    t.m_dStaffSalariesPaid = 0.75;
    t.m_iOfferedSalaryTotal = 1500000;
    // Index 27 is the last of 28 seasons, so a load that keeps one slot too few loses this amount.
    // Waiver claim 9 of 10 and pair 19 of 20 below sit at the end of their lists in the same way.
    t.m_viCompensation[27] = 400000;
    t.m_iRunningSalaryCeiling = 64000000;
    t.m_iLocalTvMoney = 3000000;
    t.m_iLocalTvYears = 4;
    t.m_dNationalTvShare = 1.2;
    t.m_iScoutingBudget = 25000000;
    // The fixture adds no staff, yet head coach id 12 is expected back as it is, unlike the ids in
    // the player lists, which are dropped when nobody has them.
    t.m_iHeadCoachId = 12;
    t.m_iGeneralManagerId = 13;
    t.m_bPendingManager = true;
    t.m_bHeadCoachWarned = true;
    t.m_bManagerWarned = true;
    t.m_bHumanManaged = true;
    t.m_bNewsArrived = true;
    t.m_bInboxMessageArrived = true;
    t.m_iBoardGoal = 4;
    t.m_iBoardValue = 80;
    t.m_iStrategy = 2;
    t.m_iNextStrategy = 0;
    t.m_iAbilityScouting = 31;
    t.m_iPotentialScouting = 29;
    t.m_lTransferAgreements = {{4, 250000, 3}};
    t.m_bOfferSheetReady = true;
    t.m_lResigningList = {0, 1};
    t.m_viWaiverClaims[9] = 3;
    t.m_lRosterNeeds = {4, 2};
    t.m_iRosterNeedCount = 2;
    // Three numbers make one triple, so the count below is 1; a larger stored count is cut back to
    // what the list holds.
    t.m_lTriples = {1, 2, 4};
    t.m_iTripleCount = 1;
    t.m_aDestinations[CTeam::DestinationRandom].pairs[19] = 15;
    t.m_aDestinations[CTeam::DestinationUp].slotCount = 4;
    t.m_lKiPlayersA = {players.value(0)};
    t.m_lKiPlayersB = {players.value(1)};
    t.m_lKiRosterNeedPlayers = {players.value(0)};
    t.m_viFirstPicks = {1, -2, 3};
    t.m_iFirstPickRows = 1;
    t.m_viSecondPicks = {4};
    t.m_iSecondPickRows = 1;
    t.m_currentSeason.m_iPoints = 57;
    t.m_currentSeason.m_iStandingPosition = 3;
    CTeamHistoryEntry past(2);
    past.m_iSeason = 2012;
    past.m_sName = QStringLiteral("Harbour City");
    past.m_iLeagueId = 1;
    past.m_bChampion = true;
    past.m_Record.m_iCount[CStandingRecord::GoalsFor] = 250;
    t.m_vHistory = {past};
    CStandingRecord game;
    game.m_iKind = 9;
    game.m_iCompetition = 4;
    game.m_iRegulationWins = 1;
    t.m_vCompetitionRecords = {game};
    t.m_viLastResults = {1, 0, 2};
    t.m_bLeagueSwitch = true;
    t.m_bReservedFlag2 = true;
    t.m_bExpansionClub = true;
    t.m_bReservedFlag9 = false;
    t.m_iReserved2 = 21;
    t.m_aiReserved4to8[4] = 28;
    t.m_iReserved9 = 29;
    t.m_iReserved11 = 31;
    t.m_viReservedVector1 = {5};
    t.m_viReservedVector3 = {6, 7};
    t.m_lReservedPlayers1 = {players.value(1)};
    return t;
}

class CTeamFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            m_Players.append(m_World.AddPlayer());
    }
    TestWorld m_World;
    QList<CPlayer*> m_Players;
};

TEST_F(CTeamFile, CurrentEntryComesBackWholeAndKeepsItsSlots)
{
    CTeam loaded;
    // A field left out by both saving and loading would still give equal bytes, so the checks that
    // follow look at the loaded values themselves.
    ASSERT_TRUE(ReloadsUnchanged(SaveEntry(FullTeam(m_Players)), 3, loaded));
    for (int unit = 0; unit < CTeam::LineUnitCount; ++unit)
    {
        EXPECT_EQ(loaded.m_aLines[unit].size(), CTeam::kLineSlots[unit]) << unit;
        EXPECT_EQ(loaded.GetLineSlot(CTeam::LineUnit(unit), 0), 100 + unit) << unit;
    }
    EXPECT_EQ(loaded.m_viWaiverClaims.size(), CTeam::kWaiverClaimSlots);
    EXPECT_EQ(loaded.m_viCompensation.size(), CTeam::kCompensationSeasons);
    EXPECT_EQ(loaded.m_viCompensation[27], 400000);
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationRandom].pairs.size(), 20);
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationUp].slotCount, 4);
    EXPECT_EQ(loaded.m_cSecondary, QColor(0xAB, 0xCD, 0xEF));
    // The lists hold pointers, so equality means the loaded club refers to the world's own players
    // in the same order, not to copies of them.
    EXPECT_EQ(loaded.m_lForwardRoster, m_Players);
    EXPECT_EQ(loaded.m_lTransferAgreements, (QList<CTeam::TransferAgreement>{{4, 250000, 3}}));
    EXPECT_EQ(loaded.m_iOfferedSalaryTotal, 1500000);
    EXPECT_EQ(loaded.m_iHeadCoachId, 12);
    EXPECT_EQ(loaded.m_iScoutingBudget, 25000000);
    EXPECT_TRUE(loaded.m_bAffiliation);
    EXPECT_TRUE(loaded.m_bPendingManager);
    ASSERT_EQ(loaded.m_vHistory.size(), 1);
    EXPECT_EQ(loaded.m_vHistory[0].m_Record.m_iCount[CStandingRecord::GoalsFor], 250);
    EXPECT_EQ(loaded.m_currentSeason.m_iPoints, 57);
    EXPECT_EQ(loaded.m_Tactics.Tempo[14], 9);
    EXPECT_EQ(loaded.m_Tactics.ZoneAssignment[9][23][1], 17) << "an edited zone table survives the load";
}

// The oldest teams files carried the clubs' scout reports; the frozen one holds
// a report on player 1, in the layout of the players files of its day.
TEST_F(CTeamFile, OldestScoutReportsGoToTheirPlayers)
{
    m_Players[1]->m_lScoutReports.append(new CScoutReport()); // a report already there
    const QByteArray bytes = FrozenFile("teams", kTeamsV0Initial);
    CTeam club;
    int version = -1;
    // Load needs two versions here: v for the club's entry and a players file version for the
    // scout reports inside it.
    ASSERT_TRUE(LoadListFile(
        bytes, version, [&](QDataStream& in, int v) { return club.Load(in, v, kPlayersV1DropsOldRatings); }));
    ASSERT_EQ(m_Players[1]->m_lScoutReports.size(), 2);
    // The report added above keeps index 0; the loaded one is appended behind it, and its
    // m_iReportIndex must match its place in the list, 1.
    const CScoutReport* attached = m_Players[1]->m_lScoutReports.at(1);
    EXPECT_EQ(attached->m_iTeamId, club.m_iId) << "whatever the old entry said, the club is the reader";
    EXPECT_EQ(attached->m_iReportIndex, 1);
    EXPECT_DOUBLE_EQ(attached->m_dSeenAbility, 4.5);
    for (const CPlayer* p : m_Players)
        EXPECT_TRUE(p == m_Players[1] || p->m_lScoutReports.isEmpty());

    // A report on a player the world does not have is dropped; the club loads.
    TestWorld::Clear();
    CTeam alone;
    ASSERT_TRUE(LoadListFile(bytes, version,
                             [&](QDataStream& in, int v)
                             { return alone.Load(in, v, kPlayersV1DropsOldRatings); }));
    // The first club was loaded before the world was cleared. Its name is compared, but its player
    // pointers are not followed any more.
    EXPECT_EQ(alone.m_sName, club.m_sName);
}

TEST_F(CTeamFile, DamagedEntriesAreRefusedAndChangeNothing)
{
    const QByteArray bytes = SaveEntry(FullTeam(m_Players));
    // This club differs from the damaged bytes in name and players, so even a partly applied load
    // would change what SaveEntry writes for it.
    CTeam held = FullTeam({m_Players[3]});
    held.m_sName = QStringLiteral("Held");
    // FullTeam, which fills every stored field, does not set this one, so comparing saved bytes
    // says nothing about it; it gets its own check after the loop.
    held.m_vPlayingIds = {3};
    const QByteArray before = SaveEntry(held);
    // The cuts run from an empty entry to one that lacks just its last byte; the whole entry is
    // left out because it would load. The same club is used throughout, so a change made by one
    // refused load would show at once.
    for (int cut = 0; cut < bytes.size(); ++cut)
    {
        ASSERT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return held.Load(in); })) << cut;
        ASSERT_EQ(SaveEntry(held), before) << cut;
    }
    EXPECT_EQ(held.m_vPlayingIds, QVector<int>{3});

    // A record count far beyond the file is refused before anything is made.
    QByteArray huge = bytes;
    QDataStream patch(&huge, QIODevice::ReadWrite);
    PrepareGameStream(patch);
    // The byte offset of the history count, 124 in all. The bracket holds the lengths of "HCG",
    // "HCI", "Harbour City" and "Gulls", 23 characters at two bytes each, and 4 * 4 their four
    // length prefixes. Changing one of these texts in FullTeam, or the stored layout ahead of the
    // history, moves the count, and the patch would then hit another field.
    const int historyAt = 4 + 4 + 4 * 4 + 2 * (3 + 3 + 12 + 5) + 1 + 1 + 6 * 4 + 2 * 2 + 6 * 4;
    patch.device()->seek(historyAt);
    // 2147483632 still fits a signed 32-bit number, so it arrives as a positive count and a check
    // for negative counts alone would not stop it.
    patch << int32_t(0x7FFFFFF0);
    EXPECT_FALSE(LoadEntry(huge, [&](QDataStream& in) { return held.Load(in); }));
    EXPECT_EQ(SaveEntry(held), before);
}

TEST_F(CTeamFile, ValuesBeyondTheFixedSlotsAreDroppedWithALogLine)
{
    CTeam stored = FullTeam(m_Players);
    stored.m_aLines[CTeam::LinesGoalies].append(77);
    stored.m_viWaiverClaims.append(78);
    // Two values go in at once, 30 against 28 slots, yet they account for one log line: lines are
    // counted by field, not by dropped value.
    stored.m_viCompensation.append({1, 2});
    stored.m_aDestinations[CTeam::DestinationDown].pairs.append({3, 4});
    stored.m_aDestinations[CTeam::DestinationDown].slotCount = 30;
    stored.m_iTripleCount = 5;
    stored.m_iFormerNameCount = 3;
    // The capture also covers SaveEntry below, so saving has to write the surplus without a log
    // line of its own for the count of seven to hold.
    LogCapture log;
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_aLines[CTeam::LinesGoalies].size(), 2);
    EXPECT_EQ(loaded.m_viWaiverClaims.size(), 10);
    EXPECT_EQ(loaded.m_viCompensation.size(), 28);
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationDown].pairs.size(), 20);
    // The stored 30 is lowered to 10, half the 20 numbers kept in pairs, since two numbers belong
    // to each slot.
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationDown].slotCount, 10);
    EXPECT_EQ(loaded.m_iTripleCount, 1);
    EXPECT_EQ(loaded.m_iFormerNameCount, 1);
    EXPECT_EQ(log.Lines().size(), 7) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CTeamFile, ZonesBeyondTheRinkAreBroughtBackWithALogLine)
{
    CTeam stored = FullTeam(m_Players);
    stored.m_Tactics.ZoneAssignment[2][3][4] = 40;
    LogCapture log;
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    // 40 is lowered to 24, the highest zone, rather than the entry being refused. The tempo of 9
    // that FullTeam sets beyond its choices adds no line, so the one line counted below is for the
    // zone.
    EXPECT_EQ(loaded.m_Tactics.ZoneAssignment[2][3][4], 24);
    EXPECT_EQ(log.Lines().size(), 1);
}

TEST_F(CTeamFile, UnknownPlayerIdsAreDroppedWithALogLine)
{
    CPlayer stranger;
    stranger.m_iId = 50;
    CTeam stored = FullTeam(m_Players);
    // The unknown player stands between two known ones, so dropping him must close the gap and
    // keep the order, with no null left behind.
    stored.m_lPlayers = {m_Players[0], &stranger, m_Players[1]};
    stored.m_lProtectedList = {&stranger};
    LogCapture log;
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_lPlayers, (QList<CPlayer*>{m_Players[0], m_Players[1]}));
    EXPECT_TRUE(loaded.m_lProtectedList.isEmpty());
    // Two lists each lose one id and are reported separately, which gives the same line twice
    // instead of one line with a total of 2. The space at the end of the text is part of the
    // comparison.
    EXPECT_EQ(log.Lines(),
              QStringList(2, QStringLiteral("CTeam::Load club 2 - 1 unknown player ids dropped ")));
}
} // namespace

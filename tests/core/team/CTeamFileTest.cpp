#include "core/database/DATABASE.h"
#include "core/development/CScoutReport.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A club with something in every stored field.
CTeam FullTeam(const QList<CPlayer*>& players)
{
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
    for (int i = 0; i < CTeam::kAffiliateSlots; ++i)
        t.m_aiAffiliates[i] = 10 + i;
    t.m_bAffiliation = true;
    t.m_lPlayers = players;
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
    t.m_Tactics.Tempo[14] = 3;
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
    t.m_viCompensation[27] = 400000;
    t.m_iRunningSalaryCeiling = 64000000;
    t.m_iLocalTvMoney = 3000000;
    t.m_iLocalTvYears = 4;
    t.m_dNationalTvShare = 1.2;
    t.m_iScoutingBudget = 25000000;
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
    t.m_bReservedFlag1 = true;
    t.m_bReservedFlag2 = true;
    t.m_bReservedFlag7 = true;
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

// Writes a club's entry as a file of an older version held it: a plain club
// with marks in the items that the versions changed.
QByteArray OldEntry(int version, int id, const QList<CScoutReport>& reports = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    const auto ints = [&out](std::initializer_list<int32_t> values)
    {
        for (int32_t v : values)
            out << v;
    };
    const auto u16s = [&out](int n, uint16_t value)
    {
        for (int i = 0; i < n; ++i)
            out << value;
    };
    out << int32_t(id) << int32_t(-1) << QStringLiteral("OLD") << QString() << true
        << QStringLiteral("Club %1").arg(id) << QString() << false;
    ints({-1, -1, 0, -1, -1, 0});
    out << uint16_t(0) << uint16_t(0);
    ints({1000000, 0, 0, -1, 0, 0});
    ints({0}); // history
    CStandingRecord().Save(out);
    ints({0}); // competition records
    ints({12});
    for (int i = 1; i <= 12; ++i)
        out << uint16_t(i); // twelve results: the last ten stay
    ints({0});
    out << uint16_t(0) << uint16_t(0);
    ints({0, 0}); // former names and abbreviations
    for (int slotCount : CTeam::kLineSlots)
    {
        out << int32_t(slotCount);
        for (int k = 0; k < slotCount; ++k)
            out << int32_t(-1);
    }
    ints({-1, -1, -1});
    ints({10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    ints({0});
    out << uint16_t(0);
    ints({0});
    out << uint16_t(0);
    ints({0, 0});
    out << uint16_t(1) << uint16_t(1) << uint16_t(100);
    if (version == 0)
    {
        out << int32_t(reports.size());
        for (const CScoutReport& r : reports)
            r.Save(out);
    }
    out << true;
    ints({0, 0});
    ints({-1, -1});
    if (version <= 7)
        out << int32_t(0x0BADF00D); // read and dropped
    out << true << false;
    ints({-1, -1, -1});
    out << false << false;
    out << int32_t(28);
    for (int k = 0; k < 28; ++k)
        out << int32_t(0);
    out << int32_t(0) << 0.0 << int32_t(0) << 0.0 << uint16_t(0) << int32_t(0) << uint16_t(0) << uint16_t(0);
    u16s(6, 1);
    ints({0, 0, 0});
    out << int32_t(-1) << uint16_t(9999) << uint16_t(0);
    ints({0, 0, 0});
    out << uint16_t(0);
    ints({0});
    out << false;
    ints({-1, -1, -1});
    out << uint16_t(2) << uint16_t(0) << false << false;
    out << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black);
    out << int32_t(1000) << uint16_t(0) << int32_t(-1) << uint16_t(0) << false;
    u16s(TacticBlock::kSettings, 1);
    ints({0});
    u16s(3, 9999);
    out << false << int32_t(0) << uint16_t(1) << 1.0 << int32_t(5000);
    ints({0});
    out << QString() << false;
    for (int d = 0; d < CTeam::DestinationCount; ++d)
    {
        out << uint16_t(10) << int32_t(20);
        for (int k = 0; k < 10; ++k)
            out << int32_t(-1) << int32_t(0);
    }
    out << int32_t(777 + id);
    if (version >= 2)
        out << uint16_t(12) << uint16_t(14);
    if (version >= 3)
        ints({5, -1, -1, -1, -1, 6});
    if (version >= 4)
    {
        out << uint16_t(1);
        ints({3, 1, 2, 4});
    }
    if (version >= 5)
        out << true << false;
    if (version >= 6)
        out << true;
    if (version >= 7)
        ints({1, 0}); // the draft list: player 0
    if (version >= 8)
        ints({0});
    if (version >= 10)
        ints({3, 4});
    if (version >= 12)
        for (int k = 0; k < TacticBlock::kZoneBytes; ++k)
            out << uint8_t(7); // every skater in zone 7
    return bytes;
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
    EXPECT_EQ(loaded.m_Tactics.Tempo[14], 3);
    EXPECT_EQ(loaded.m_Tactics.ZoneAssignment[9][23][1], 17) << "an edited zone table survives the load";
}

TEST_F(CTeamFile, OlderVersionsReadEachItemInItsPlace)
{
    struct Case
    {
        int version;
        uint16_t abilityScouting;
        int affiliate3;
        uint16_t tripleCount;
        bool warned;
        bool offerSheets;
        int draftListSize;
        int headCoach;
    } cases[] = {
        {0, 0, -1, 0, false, false, 0, -1},  {1, 0, -1, 0, false, false, 0, -1},
        {2, 12, -1, 0, false, false, 0, -1}, {3, 12, 5, 0, false, false, 0, -1},
        {4, 12, 5, 1, false, false, 0, -1},  {5, 12, 5, 1, true, false, 0, -1},
        {6, 12, 5, 1, true, true, 0, -1},    {7, 12, 5, 1, true, true, 1, -1},
        {8, 12, 5, 1, true, true, 1, -1},    {9, 12, 5, 1, true, true, 1, -1},
        {10, 12, 5, 1, true, true, 1, 3},    {11, 12, 5, 1, true, true, 1, 3},
        {12, 12, 5, 1, true, true, 1, 3},
    };
    for (const Case& c : cases)
    {
        const QByteArray bytes = OldEntry(c.version, 0) + OldEntry(c.version, 1);
        QDataStream in(bytes);
        PrepareGameStream(in);
        CTeam first, sentinel;
        ASSERT_TRUE(first.Load(in, c.version)) << "version " << c.version;
        ASSERT_TRUE(sentinel.Load(in, c.version)) << "version " << c.version;
        EXPECT_TRUE(in.atEnd()) << "version " << c.version;
        EXPECT_EQ(sentinel.m_iId, 1) << "version " << c.version;
        EXPECT_EQ(sentinel.m_sName, QStringLiteral("Club 1")) << "version " << c.version;
        EXPECT_EQ(sentinel.m_iRunningSalaryCeiling, 778) << "version " << c.version;
        EXPECT_TRUE(first.m_bNewsArrived) << "version " << c.version << ": the dropped int is passed";
        EXPECT_FALSE(first.m_bInboxMessageArrived) << "version " << c.version;
        EXPECT_EQ(first.m_iAbilityScouting, c.abilityScouting) << "version " << c.version;
        EXPECT_EQ(first.m_aiAffiliates[2], c.affiliate3) << "version " << c.version;
        EXPECT_EQ(first.m_aiAffiliates[7], c.affiliate3 == 5 ? 6 : -1) << "version " << c.version;
        EXPECT_EQ(first.m_iTripleCount, c.tripleCount) << "version " << c.version;
        EXPECT_EQ(first.m_bHeadCoachWarned, c.warned) << "version " << c.version;
        EXPECT_EQ(first.m_bOfferSheetReady, c.offerSheets) << "version " << c.version;
        EXPECT_EQ(first.m_lDraftList.size(), c.draftListSize) << "version " << c.version;
        EXPECT_EQ(first.m_iHeadCoachId, c.headCoach) << "version " << c.version;
        EXPECT_EQ(first.m_iGeneralManagerId, c.headCoach < 0 ? -1 : 4) << "version " << c.version;
        EXPECT_EQ(first.m_iOfferedSalaryTotal, c.version < 11 ? 0 : 5000)
            << "version " << c.version << ": old totals are recounted after the load";
        EXPECT_EQ(first.m_viLastResults, (QVector<uint16_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
            << "version " << c.version;
        EXPECT_EQ(first.m_Tactics.ZoneAssignment[31][23][5], c.version < 12 ? 20 : 7)
            << "version " << c.version << ": older files bring no zone tables, so the defaults stay";
    }
}

TEST_F(CTeamFile, VersionZeroScoutReportsGoToTheirPlayers)
{
    CScoutReport known, unknown;
    known.m_iPlayerId = m_Players[2]->m_iId;
    known.m_iTeamId = 40; // whatever the old file said, the club is the reader
    known.m_dSeenAbility = 11.5;
    unknown.m_iPlayerId = 90;
    m_Players[2]->m_lScoutReports.append(new CScoutReport()); // a report already there
    // The reports are in the layout of the players file loaded before.
    g_iPlayersFileVersion = CPlayer::kFileVersion;
    const QByteArray bytes = OldEntry(0, 0, {known, unknown}) + OldEntry(0, 1);
    QDataStream in(bytes);
    PrepareGameStream(in);
    CTeam club, sentinel;
    ASSERT_TRUE(club.Load(in, 0));
    ASSERT_TRUE(sentinel.Load(in, 0));
    EXPECT_EQ(sentinel.m_iId, 1);
    ASSERT_EQ(m_Players[2]->m_lScoutReports.size(), 2);
    const CScoutReport* attached = m_Players[2]->m_lScoutReports.at(1);
    EXPECT_EQ(attached->m_iTeamId, 0);
    EXPECT_EQ(attached->m_iReportIndex, 1);
    EXPECT_DOUBLE_EQ(attached->m_dSeenAbility, 11.5);
    for (const CPlayer* p : m_Players)
        EXPECT_TRUE(p == m_Players[2] || p->m_lScoutReports.isEmpty());
}

TEST_F(CTeamFile, DamagedEntriesAreRefusedAndChangeNothing)
{
    const QByteArray bytes = SaveEntry(FullTeam(m_Players));
    CTeam held = FullTeam({m_Players[3]});
    held.m_sName = QStringLiteral("Held");
    held.m_vPlayingIds = {3};
    const QByteArray before = SaveEntry(held);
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
    const int historyAt = 4 + 4 + 4 * 4 + 2 * (3 + 3 + 12 + 5) + 1 + 1 + 6 * 4 + 2 * 2 + 6 * 4;
    patch.device()->seek(historyAt);
    patch << int32_t(0x7FFFFFF0);
    EXPECT_FALSE(LoadEntry(huge, [&](QDataStream& in) { return held.Load(in); }));
    EXPECT_EQ(SaveEntry(held), before);
}

TEST_F(CTeamFile, ValuesBeyondTheFixedSlotsAreDroppedWithALogLine)
{
    CTeam stored = FullTeam(m_Players);
    stored.m_aLines[CTeam::LinesGoalies].append(77);
    stored.m_viWaiverClaims.append(78);
    stored.m_viCompensation.append({1, 2});
    stored.m_aDestinations[CTeam::DestinationDown].pairs.append({3, 4});
    stored.m_aDestinations[CTeam::DestinationDown].slotCount = 30;
    stored.m_iTripleCount = 5;
    stored.m_iFormerNameCount = 3;
    LogCapture log;
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_aLines[CTeam::LinesGoalies].size(), 2);
    EXPECT_EQ(loaded.m_viWaiverClaims.size(), 10);
    EXPECT_EQ(loaded.m_viCompensation.size(), 28);
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationDown].pairs.size(), 20);
    EXPECT_EQ(loaded.m_aDestinations[CTeam::DestinationDown].slotCount, 10);
    EXPECT_EQ(loaded.m_iTripleCount, 1);
    EXPECT_EQ(loaded.m_iFormerNameCount, 1);
    EXPECT_EQ(log.Lines().size(), 7) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CTeamFile, UnknownPlayerIdsAreDroppedWithALogLine)
{
    CPlayer stranger;
    stranger.m_iId = 50;
    CTeam stored = FullTeam(m_Players);
    stored.m_lPlayers = {m_Players[0], &stranger, m_Players[1]};
    stored.m_lProtectedList = {&stranger};
    LogCapture log;
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_lPlayers, (QList<CPlayer*>{m_Players[0], m_Players[1]}));
    EXPECT_TRUE(loaded.m_lProtectedList.isEmpty());
    EXPECT_EQ(log.Lines(),
              QStringList(2, QStringLiteral("CTeam::Load club 2 - 1 unknown player ids dropped ")));
}
} // namespace

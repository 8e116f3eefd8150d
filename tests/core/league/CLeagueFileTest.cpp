/*
 * Checks that a league survives being saved and loaded, that a new one starts with the expected
 * values, and that old or damaged data is handled in a defined way. Most tests fill a league, turn
 * it into bytes, alter either the league beforehand or the bytes afterwards, and load the result
 * into another league. Damage that breaks the reading refuses the entry and leaves the target as
 * it was, while counts or references that merely do not fit are corrected and logged. Trading
 * block players are looked up in the world while loading, so they have to exist there first.
 */
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "support/EntryStreams.h"
#include "support/FrozenFiles.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A league with something in every stored field.
CLeague FullLeague(const QList<CPlayer*>& block)
{
    // Values are chosen to differ from a new league's and from their neighbours, so a field that
    // is skipped or read in the wrong order shows up. A newly stored field should get such a value
    // here too.
    CLeague l;
    l.m_iId = 1;
    l.m_bFullyManaged = true;
    l.m_bOtherLeague = true;
    l.m_sName = QStringLiteral("Northern Hockey League");
    l.m_sAbbreviation = QStringLiteral("NHL2");
    l.m_sCupName = QStringLiteral("Aurora Cup");
    l.SetConferenceName(0, QStringLiteral("East"));
    l.SetConferenceName(1, QStringLiteral("West"));
    l.SetDivisionName(5, QStringLiteral("Pacific"));
    // 9999 marks a column without a value. One row with the season 2012 matches the archived
    // season count of 1.
    l.m_viStructureHistory = QVector<uint16_t>(CLeague::kStructureColumns, 9999);
    l.m_viStructureHistory[0] = 2012;
    l.m_iArchivedSeasons = 1;
    // Each name table has a spare second place beyond its count of 1, so the list's size and the
    // count are stored as different numbers.
    l.m_lConferenceNameTable = {QStringLiteral("East"), QString()};
    l.m_iConferenceNameEntries = 1;
    l.m_lDivisionNameTable = {QStringLiteral("Pacific"), QString()};
    l.m_iDivisionNameEntries = 1;
    l.m_iRandomMoveChance = 7;
    l.m_bYouthLeague = true;
    l.m_iRulesId = 2;
    l.m_dLeagueValue = 0.8;
    l.m_iAverageAttendance = 12000;
    l.m_iAverageBudget = 40000000;
    // Each place gets its own number, 100 plus its index, so a loaded 116 can have come from index
    // 16 alone.
    for (int i = 0; i < CLeague::EngineAverageCount; ++i)
        l.m_adEngineAverages[i] = 100 + i;
    l.m_iAffiliatedLeagueOne = 0;
    l.m_iNationId = 3;
    l.m_iRegionId = 4;
    l.m_iSeasonPhase = 3;
    l.m_dSeasonEnd = QDate(2014, 6, 15);
    // The first game stays as constructed and the second is filled, which covers an empty entry as
    // well as a used one.
    l.m_vSchedule.resize(2);
    l.m_vSchedule[1].m_dDate = QDate(2013, 10, 5);
    l.m_vSchedule[1].m_iHomeTeam = 1;
    // Two numbers make one waiver entry, so these four agree with the count of 2 below.
    l.m_viWaivers = {5, 2, -1, -1};
    l.m_iWaiverEntryCount = 2;
    l.m_iDraftOneId = 0;
    l.m_iDraftTwoId = 1;
    for (int i = 0; i < CLeague::AreaCount * int(CLeague::LevelCount); ++i)
        l.m_aiAbilityLevels[i] = static_cast<uint16_t>(300 + 10 * i);
    // Holds pointers to players the caller owns; the league must not outlive them.
    l.m_lTradingBlock = block;
    l.m_iJuniorType = CLeague::KindCollege;
    l.m_iTradeFrequency = 35;
    l.m_lNameHistory = {QStringLiteral("Northern League")};
    l.m_lImportedTexts = {QStringLiteral("founded 1921")};
    l.m_aiMinRoster[1] = 6;
    CTransaction t;
    t.m_dDate = QDate(2013, 9, 1);
    t.m_iKind = CTransaction::KindMove;
    t.m_iPlayerId = 5;
    t.m_sText = QStringLiteral("Move");
    l.m_vTransactions = {t};
    l.m_iAverageTicketPrice = 31;
    CPenaltyType hooking;
    hooking.ParseLine(QStringLiteral("Hooking,2,2,3,1,0,0,1.5,1.0,0.5"), 0);
    l.m_vPenaltyTypes = {hooking};
    l.m_aiContractBasis[0] = 9000000; // maximum
    l.m_aiContractBasis[3] = 500000;  // minimum
    l.m_aiOfferSheetThresholds[5] = 8000000;
    l.m_aiOfferSheetPicks[5][0] = 3;
    CAward mvp;
    mvp.m_sName = QStringLiteral("Most Valuable Player");
    mvp.AddWinner(2012, 5);
    l.m_vAwards = {mvp};
    l.m_iGamesVsDivision = 6;
    l.m_iGamesVsConference = 4;
    l.m_dMaxGamesPerWeek = 4.0;
    l.m_dScheduleStart = QDate(2013, 10, 3);
    l.m_iDefencePairs = 4;
    l.m_bRegionForeigners = true;
    l.m_aiValueLevels[3] = 880;
    l.m_iSigningSeasons = 2;
    l.m_iNationalTvMoney = 90000000;
    l.m_iNationalTvYears = 3;
    l.m_iLowerValueThreshold = 420;
    l.m_iUpperValueThreshold = 610;
    l.m_iStaffSalaryRef = 900000;
    l.m_aiLevelGaps[CLeague::AreaGoalie] = 50;
    l.m_dBackgroundMatchdays = 1.25;
    l.m_iBackgroundMatchdaysPlayed = 9;
    l.m_iCurrentDraftId = 1;
    l.m_viTransferRules = {-1, 0};
    l.m_iForwardShootingRange = 12;
    l.m_iDefenceShootingRange = 9;
    l.m_iFightingLevel = 350;
    return l;
}

// The two players are in the world before any league is loaded, so that a saved trading block can
// find them again.
class CLeagueFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pA = m_World.AddPlayer();
        m_pB = m_World.AddPlayer();
    }
    TestWorld m_World;
    CPlayer* m_pA = nullptr;
    CPlayer* m_pB = nullptr;
};

TEST_F(CLeagueFile, CurrentEntryComesBackWholeAndKeepsItsSizes)
{
    CLeague loaded;
    // The block lists the players against their order of creation, so a loader that rebuilt it in
    // world order would fail the comparison below.
    ASSERT_TRUE(ReloadsUnchanged(SaveEntry(FullLeague({m_pB, m_pA})), 3, loaded));
    EXPECT_EQ(loaded.m_vConferenceNames.size(), CLeague::kConferenceSlots);
    EXPECT_EQ(loaded.m_vDivisionNames.size(), CLeague::kDivisionSlots);
    EXPECT_EQ(loaded.GetDivisionName(5), QStringLiteral("Pacific"));
    // 36 pairs stored flat, two numbers each.
    EXPECT_EQ(loaded.m_viValueTable.size(), 72);
    EXPECT_EQ(loaded.m_iRandomMoveChance, 7);
    EXPECT_TRUE(loaded.m_bYouthLeague);
    EXPECT_TRUE(loaded.m_bRegionForeigners);
    EXPECT_EQ(loaded.m_iLowerValueThreshold, 420);
    EXPECT_EQ(loaded.m_iUpperValueThreshold, 610);
    EXPECT_EQ(loaded.m_iStaffSalaryRef, 900000);
    EXPECT_EQ(loaded.m_aiContractBasis[0], 9000000);
    EXPECT_EQ(loaded.m_aiContractBasis[3], 500000);
    EXPECT_EQ(loaded.m_dSeasonEnd, QDate(2014, 6, 15));
    EXPECT_EQ(loaded.m_dScheduleStart, QDate(2013, 10, 3));
    EXPECT_EQ(loaded.m_lTradingBlock, (QList<CPlayer*>{m_pB, m_pA}));
    ASSERT_EQ(loaded.GetGameCount(), 2);
    EXPECT_EQ(loaded.GetGameDate(1), QDate(2013, 10, 5));
    EXPECT_EQ(loaded.m_vAwards.at(0).GetWinnerValue(0, CAward::WinnerId), 5);
    EXPECT_EQ(loaded.m_vPenaltyTypes.at(0).m_sName, QStringLiteral("Hooking"));
    EXPECT_EQ(loaded.m_vTransactions.at(0).m_iKind, CTransaction::KindMove);
    // The rates of play, fights apart from the engine factor, and the fighting level are kept.
    EXPECT_DOUBLE_EQ(loaded.m_adEngineAverages[CLeague::EngineShotAttemptsPerGame], 116);
    EXPECT_DOUBLE_EQ(loaded.m_adEngineAverages[CLeague::EngineHitsPerGame], 120);
    EXPECT_DOUBLE_EQ(loaded.m_adEngineAverages[CLeague::EngineFightsPerGame], 126);
    EXPECT_EQ(loaded.m_iFightingLevel, 350);
    // The engine factor comes from the rules and is never saved.
    EXPECT_DOUBLE_EQ(loaded.GetEngineFactor(), 0.4);
    // The position next to the rates of play is checked on its own, so that leaving out the engine
    // factor cannot shift or drop a neighbour.
    EXPECT_DOUBLE_EQ(loaded.m_adEngineAverages[15], 115) << "position 16 is stored";
}

// A game made from a database or the historical start gives the league the
// rules' engine factor: its fights per game stay what the league says.
TEST_F(CLeagueFile, TheEngineFactorLeavesTheFightsPerGameAlone)
{
    CLeague l;
    // The factor and the fights per game both start at 0.4. Moving one to 0.24 shows that they are
    // separate values.
    l.SetEngineFactor(0.24);
    EXPECT_DOUBLE_EQ(l.GetEngineFactor(), 0.24);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EngineFightsPerGame], 0.4);
}

// These are the values a league has before any file or setup touches it; entries in the name slots
// exist but are empty, so they can be read at once.
TEST_F(CLeagueFile, NewLeagueDefaults)
{
    const CLeague l;
    EXPECT_EQ(l.GetConferenceSlotCount(), 8);
    EXPECT_EQ(l.GetDivisionSlotCount(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_TRUE(l.GetDivisionName(i).isEmpty());
    EXPECT_EQ(l.m_iArchivedSeasons, 0);
    EXPECT_EQ(l.m_dSeasonEnd, QDate(2013, 6, 30));
    EXPECT_EQ(l.m_dScheduleStart, QDate(2013, 10, 1));
    EXPECT_EQ(l.m_iValueTablePairs, 36);
    EXPECT_EQ(l.m_viValueTable.first(), 100);
    EXPECT_EQ(l.m_viValueTable.last(), 8000000);
    EXPECT_DOUBLE_EQ(l.m_adEngineAverages[CLeague::EnginePenaltiesPerGame], 7.09);
    EXPECT_DOUBLE_EQ(l.m_dMaxGamesPerWeek, 3.5);
    // Asking for a season that was never archived answers 9999 instead of reading past the empty
    // history.
    EXPECT_EQ(l.GetStructureHistory(0, 0), 9999) << "no archived season";
}

// The oldest files listed the relations as (league, value) pairs: the frozen
// one speaks of three leagues, and a world of five pads the list to five.
TEST_F(CLeagueFile, OldestRelationPairsFillEveryLeagueOfTheWorld)
{
    CLeague loaded;
    int version = -1;
    // The last argument of Load is the number of leagues in the world. The pairs are (2, 9), (0,
    // 7) and (2, 4): league 0 gets 7, league 2 keeps its first value 9, league 1 has no pair and
    // gets 0, and two more zeros pad the list from three to five.
    ASSERT_TRUE(LoadListFile(FrozenFile("leagues", kLeaguesV0Initial), version,
                             [&](QDataStream& in, int v) { return loaded.Load(in, v, 5); }));
    EXPECT_EQ(loaded.m_viTransferRules, (QVector<int>{7, 0, 9, 0, 0}));
}

// A damaged old file may list far more pairs than a world has leagues, and a
// count of leagues at its largest: each pair is still looked at once, the first
// pair of a league counts, and pairs naming no league of the count are passed over.
TEST_F(CLeagueFile, OldestRelationPairsAreReadInOneWalkHoweverMany)
{
    QByteArray bytes = FrozenFile("leagues", kLeaguesV0Initial);
    // The frozen list: six numbers {2, 9, 0, 7, 2, 4}, then three leagues.
    QByteArray list;
    {
        // Writes the same numbers with the game's stream settings, so the bytes can be searched
        // for in the frozen file without a fixed offset.
        QDataStream out(&list, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << int32_t(6) << int32_t(2) << int32_t(9) << int32_t(0) << int32_t(7) << int32_t(2) << int32_t(4)
            << uint16_t(3);
    }
    const qsizetype at = bytes.indexOf(list);
    // Without a match there is no place to put the longer list, and the rest of the test would
    // mean nothing.
    ASSERT_GE(at, 0);
    constexpr int kPairs = 200000;
    QByteArray many;
    {
        QDataStream out(&many, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // The count is of single numbers, two for each pair.
        out << int32_t(2 * kPairs);
        // Pair k names league k % 70000 - 1 and has the value k. The first pair of league n is
        // therefore k = n + 1, and league 68 comes again at k = 70069. League -1 and those from
        // 65535 up lie outside the count.
        for (int k = 0; k < kPairs; ++k)
            out << int32_t(k % 70000 - 1) << int32_t(k);
        out << uint16_t(65535);
    }
    bytes.replace(at, list.size(), many);

    CLeague loaded;
    int version = -1;
    ASSERT_TRUE(LoadListFile(bytes, version, [&](QDataStream& in, int v) { return loaded.Load(in, v, 5); }));
    // The file's count of 65535 is larger than the world's five, so the list keeps the file's
    // length.
    ASSERT_EQ(loaded.m_viTransferRules.size(), 65535);
    EXPECT_EQ(loaded.m_viTransferRules.at(0), 1) << "the pair (0, 1) comes first";
    EXPECT_EQ(loaded.m_viTransferRules.at(65534), 65535);
    EXPECT_EQ(loaded.m_viTransferRules.at(68), 69) << "a later pair of league 68 does not count";
}

TEST_F(CLeagueFile, DamagedEntriesAreRefusedAndChangeNothing)
{
    // The stored league and the one held differ in name and trading block, so even a partly
    // applied load would change what the held one saves.
    const QByteArray bytes = SaveEntry(FullLeague({m_pA}));
    CLeague held = FullLeague({m_pB});
    held.m_sName = QStringLiteral("Held");
    const QByteArray before = SaveEntry(held);
    // Cuts the entry after every possible byte, including none at all. Each load must fail, and
    // saving again must give the same bytes, which proves that nothing is taken over before the
    // whole entry has been read.
    for (int cut = 0; cut < bytes.size(); ++cut)
    {
        ASSERT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return held.Load(in); })) << cut;
        ASSERT_EQ(SaveEntry(held), before) << cut;
    }

    // A count far beyond what the file holds is refused before anything is made.
    QByteArray huge = bytes;
    // Where the count of conference names starts: a 4-byte id, three single bytes, then three
    // strings, each with a 4-byte length and two bytes per character. That is 4 + 3 + 12 + 2 x 36
    // = 91. A field added ahead of the names moves it.
    const int nameSlotsAt = 4 + 3 + 4 * 3 +
                            2 * (QStringLiteral("Northern Hockey League").size() +
                                 QStringLiteral("NHL2").size() + QStringLiteral("Aurora Cup").size());
    // Opened for reading as well, since opening for writing alone would empty the array first.
    QDataStream patch(&huge, QIODevice::ReadWrite);
    PrepareGameStream(patch);
    patch.device()->seek(nameSlotsAt);
    patch << int32_t(0x7FFFFFFF);
    EXPECT_FALSE(LoadEntry(huge, [&](QDataStream& in) { return held.Load(in); }));
    EXPECT_EQ(SaveEntry(held), before);
}

// The entry is readable but its numbers disagree, so it is loaded and brought into line: nine
// conference slots become eight, the odd waiver number is dropped, leaving four, and both counts
// shrink to what the lists hold.
TEST_F(CLeagueFile, FixedSlotsAndCountsStayInsideWhatTheLeagueHolds)
{
    CLeague stored = FullLeague({});
    stored.m_vConferenceNames.append(QStringLiteral("Ninth")); // a damaged file: nine conference slots
    stored.m_iWaiverEntryCount = 9;                            // two entries stored
    stored.m_iValueTablePairs = 400;
    stored.m_viWaivers.append(77); // half an entry
    // Has to exist before the load to catch its lines. The four changes above lead to three of
    // them.
    LogCapture log;
    CLeague loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_vConferenceNames.size(), CLeague::kConferenceSlots);
    EXPECT_EQ(loaded.GetConferenceName(1), QStringLiteral("West"));
    EXPECT_EQ(loaded.m_iWaiverEntryCount, 2);
    EXPECT_EQ(loaded.m_viWaivers.size(), 4);
    EXPECT_EQ(loaded.m_iValueTablePairs, 36);
    EXPECT_EQ(log.Lines().size(), 3) << log.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CLeagueFile, UnknownTradingBlockPlayersAreDroppedWithALogLine)
{
    // Never added to the world, so id 40 can be written to the entry but finds nobody when it is
    // read.
    CPlayer stranger;
    stranger.m_iId = 40;
    LogCapture log;
    CLeague loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(FullLeague({m_pA, &stranger})),
                          [&](QDataStream& in) { return loaded.Load(in); }));
    // The known player stays: one missing reference costs its own place in the block, not the
    // league.
    EXPECT_EQ(loaded.m_lTradingBlock, QList<CPlayer*>{m_pA});
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines().at(0).contains(QStringLiteral("trading block")));
}
} // namespace

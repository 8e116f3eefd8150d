/*
 * Checks how a club already in a world takes over the entry of a team file. The sent club is built
 * as a separate CTeam and turned into bytes with SaveEntry; the receiving club reads them either
 * by ResetForImport followed by Load, or by ImportEntry in one call. The ImportEntry tests compare
 * the club's saved bytes before and after, so a refused entry must leave no trace in what is
 * saved.
 */
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Club 1 of a world with two clubs in league 0, as a team file would carry it.
class CTeamImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.AddLeague();
        m_World.AddTeam();
        m_pClub = m_World.AddTeam();
        m_pClub->m_iLeagueId = 0;
        for (int i = 0; i < 3; ++i)
            m_Players.append(m_World.AddPlayer());
    }

    // The club as another player's game sends it: new lines and two seasons.
    QByteArray SentEntry() const
    {
        // The entry carries the receiver's own id, since ImportEntry refuses an entry whose club
        // id differs.
        CTeam sent;
        sent.m_iId = m_pClub->m_iId;
        sent.m_iLeagueId = 0;
        sent.m_sName = QStringLiteral("Ridgeback");
        sent.m_lPlayers = m_Players;
        // The twelve forward slots repeat 0, 1, 2, so slot 11 holds 11 % 3 = 2, which the load
        // test reads back.
        for (int k = 0; k < CTeam::kLineSlots[CTeam::LinesForwards]; ++k)
            sent.m_aLines[CTeam::LinesForwards][k] = k % 3;
        sent.m_aLines[CTeam::LinesGoalies] = {2, -1};
        sent.m_vHistory = {CTeamHistoryEntry(1), CTeamHistoryEntry(1)};
        sent.m_vHistory[1].m_iSeason = 2012;
        return SaveEntry(sent);
    }

    TestWorld m_World;
    CTeam* m_pClub = nullptr;
    QList<CPlayer*> m_Players;
};

TEST_F(CTeamImport, ResetClearsTheSeasonsAndTheLoadBringsTheFilesOwn)
{
    m_pClub->m_vHistory = QVector<CTeamHistoryEntry>(3, CTeamHistoryEntry(1));
    m_pClub->m_vCompetitionRecords = QVector<CStandingRecord>(5);
    m_pClub->m_aLines[CTeam::LinesForwards] = QVector<int32_t>(20, 7); // grown by a fault
    m_pClub->ResetForImport();
    EXPECT_TRUE(m_pClub->m_vHistory.isEmpty());
    EXPECT_TRUE(m_pClub->m_vCompetitionRecords.isEmpty());
    EXPECT_EQ(m_pClub->m_aLines[CTeam::LinesForwards], QVector<int32_t>(12, -1));

    ASSERT_TRUE(LoadEntry(SentEntry(), [&](QDataStream& in) { return m_pClub->Load(in); }));
    EXPECT_EQ(m_pClub->m_vHistory.size(), 2);
    // After the load each unit must have its fixed slot count, also the units that the sender left
    // alone.
    for (int unit = 0; unit < CTeam::LineUnitCount; ++unit)
        EXPECT_EQ(m_pClub->m_aLines[unit].size(), CTeam::kLineSlots[unit]) << unit;
    EXPECT_EQ(m_pClub->GetOffenceLineSlot(11), 2);
    EXPECT_EQ(m_pClub->GetLineSlot(CTeam::LinesGoalies, 0), 2);
}

TEST_F(CTeamImport, ResetTakesTheOnlineShareOfIceTimeAndKeepsWhatNoFileCarries)
{
    const CTeam made;
    EXPECT_EQ(made.m_Tactics.IcetimeForwards, (std::array<uint16_t, 4>{20, 19, 13, 8}));
    EXPECT_EQ(made.m_Tactics.IcetimeDefender, (std::array<uint16_t, 4>{25, 19, 16, 0}));
    m_pClub->m_sName = QStringLiteral("Ridgeback");
    m_pClub->m_iSourceDatabaseId = 77;
    m_pClub->m_iSortValue = 5;
    m_pClub->m_vPlayingIds = {0, 2};
    m_pClub->m_vStaffIds = {4};
    m_pClub->m_CompetitionTotal.m_iPoints = 12;
    m_pClub->m_iStrategy = 0;
    m_pClub->m_iBoardValue = 40;
    m_pClub->m_bHumanManaged = true;
    m_pClub->m_aiAffiliates[3] = 0;
    m_pClub->m_viCompensation = {1, 2};
    m_pClub->m_sSeasonAbbreviation = QStringLiteral("RB");
    m_pClub->ResetForImport();
    // Each set still adds up to 60 and only the split changes: a new club's 20 + 19 + 13 + 8
    // becomes 22 + 19 + 14 + 5 after the reset.
    EXPECT_EQ(m_pClub->m_Tactics.IcetimeForwards, (std::array<uint16_t, 4>{22, 19, 14, 5}));
    EXPECT_EQ(m_pClub->m_Tactics.IcetimeDefender, (std::array<uint16_t, 4>{25, 20, 15, 0}));
    EXPECT_EQ(m_pClub->m_Tactics.IcetimeDefenderPK45, (std::array<uint16_t, 3>{55, 40, 5}));
    // Name, source id, sort value, player and staff indexes and the competition total outlive the
    // reset; the fields checked from the club id on fall back to defaults.
    EXPECT_EQ(m_pClub->m_sName, QStringLiteral("Ridgeback"));
    EXPECT_EQ(m_pClub->m_iSourceDatabaseId, 77);
    EXPECT_EQ(m_pClub->m_iSortValue, 5);
    EXPECT_EQ(m_pClub->m_vPlayingIds, (QVector<int>{0, 2}));
    EXPECT_EQ(m_pClub->m_vStaffIds, QVector<int>{4});
    EXPECT_EQ(m_pClub->m_CompetitionTotal.m_iPoints, 12);
    EXPECT_EQ(m_pClub->m_iId, -1);
    EXPECT_EQ(m_pClub->m_iLeagueId, -1);
    EXPECT_EQ(m_pClub->m_iStrategy, 1);
    EXPECT_EQ(m_pClub->m_iBoardValue, 100);
    EXPECT_FALSE(m_pClub->m_bHumanManaged);
    EXPECT_EQ(m_pClub->m_aiAffiliates[3], -1);
    EXPECT_EQ(m_pClub->m_viCompensation, QVector<int32_t>(28, 0));
    EXPECT_TRUE(m_pClub->m_sSeasonAbbreviation.isEmpty());
}

TEST_F(CTeamImport, ATeamFileIsTakenWholeOrNotAtAll)
{
    m_pClub->m_sName = QStringLiteral("Before");
    m_pClub->m_vHistory = QVector<CTeamHistoryEntry>(3, CTeamHistoryEntry(1));
    m_pClub->m_vPlayingIds = {1};
    const QByteArray before = SaveEntry(*m_pClub);
    const QByteArray sent = SentEntry();
    // Each cut from 0 bytes to one short of the full entry is tried, so the read breaks off at
    // every possible place. ASSERT ends the loop at the first damage, since later cuts would start
    // from a changed club.
    for (int cut = 0; cut < sent.size(); ++cut)
    {
        ASSERT_FALSE(LoadEntry(sent.left(cut), [&](QDataStream& in) { return m_pClub->ImportEntry(in); }))
            << cut;
        ASSERT_EQ(SaveEntry(*m_pClub), before) << cut;
    }
    ASSERT_TRUE(LoadEntry(sent, [&](QDataStream& in) { return m_pClub->ImportEntry(in); }));
    EXPECT_EQ(m_pClub->m_sName, QStringLiteral("Ridgeback"));
    // Two seasons, not five: the import replaces the old list instead of appending to it.
    EXPECT_EQ(m_pClub->m_vHistory.size(), 2);
    EXPECT_EQ(m_pClub->m_lPlayers, m_Players);
    EXPECT_EQ(m_pClub->m_vPlayingIds, QVector<int>{1}) << "the index the players keep stays";
}

TEST_F(CTeamImport, ATeamFileOfAnotherClubOrWorldIsRefused)
{
    // Each case bends one field, so the word in the log line tells which check refused the entry.
    // Club 0 does exist in this world, yet it is not the one that receives the entry.
    struct Case
    {
        const char* name;
        void (*spoil)(CTeam&);
        const char* logged;
    } cases[] = {
        {"another club", [](CTeam& t) { t.m_iId = 0; }, "club id"},
        {"a league this world lacks", [](CTeam& t) { t.m_iLeagueId = 4; }, "league"},
        {"a city this world lacks", [](CTeam& t) { t.m_iCityId = 12; }, "home"},
        {"a staff member this world lacks", [](CTeam& t) { t.m_iGeneralManagerId = 3; }, "staff"},
        {"an affiliate this world lacks", [](CTeam& t) { t.m_aiAffiliates[5] = 9; }, "affiliate"},
    };
    for (const Case& c : cases)
    {
        CTeam sent;
        sent.m_iId = m_pClub->m_iId;
        c.spoil(sent);
        m_pClub->m_sName = QStringLiteral("Kept");
        const QByteArray before = SaveEntry(*m_pClub);
        // A new capture for each case keeps messages of the case before out of the count of one
        // line.
        LogCapture log;
        EXPECT_FALSE(LoadEntry(SaveEntry(sent), [&](QDataStream& in) { return m_pClub->ImportEntry(in); }))
            << c.name;
        EXPECT_EQ(SaveEntry(*m_pClub), before) << c.name;
        ASSERT_EQ(log.Lines().size(), 1) << c.name;
        EXPECT_TRUE(log.Lines().at(0).contains(QLatin1String(c.logged))) << c.name;
    }
}
} // namespace

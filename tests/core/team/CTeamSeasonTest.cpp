/*
 * Checks that a standing record survives saving and loading with every result in its own field,
 * and that adding records up leaves certain fields alone. A helper fills a record with known
 * numbers, which the tests follow through the stream or through Accumulate.
 */
#include "core/team/CTeamSeason.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

namespace
{
// Numbers the fields in sequence so that a swap shows up. With base 1 the counters hold 1 to 18
// and the results 101 to 117, in the order of the list below.
CStandingRecord MakeRecord(uint16_t base)
{
    CStandingRecord r;
    r.m_iKind = 9;
    r.m_iCompetition = 4;
    for (int i = 0; i < CStandingRecord::CounterCount; ++i)
        r.m_iCount[i] = static_cast<uint16_t>(base + i);
    uint16_t v = static_cast<uint16_t>(base + 100);
    for (uint16_t* f : {&r.m_iRegulationWins, &r.m_iRegulationLosses, &r.m_iOvertimeWins,
                        &r.m_iOvertimeLosses, &r.m_iShootoutWins, &r.m_iShootoutLosses, &r.m_iTies,
                        &r.m_iPoints, &r.m_iHomeRegulationWins, &r.m_iHomeRegulationLosses,
                        &r.m_iHomeOvertimeWins, &r.m_iHomeOvertimeLosses, &r.m_iHomeShootoutWins,
                        &r.m_iHomeShootoutLosses, &r.m_iHomeTies, &r.m_iHomeValue8, &r.m_iStandingPosition})
        *f = v++;
    return r;
}

TEST(CTeamSeason, EntryPutsEveryResultBackInItsPlace)
{
    const CStandingRecord stored = MakeRecord(1);
    const QByteArray bytes = SaveEntry(stored);
    // 6 bytes of head, 36 of counters and 34 of results: 76.
    EXPECT_EQ(bytes.size(), 2 + 4 + 18 * 2 + 17 * 2);

    // The results follow the counters losses first: regulation losses, then home
    // regulation losses.
    QDataStream in(bytes);
    // The stream needs the game's settings before the first read, or the numbers could be decoded
    // differently from how they were saved.
    PrepareGameStream(in);
    in.skipRawData(2 + 4 + 18 * 2);
    uint16_t first = 0, second = 0;
    in >> first >> second;
    // With base 1 these are 102 and 110.
    EXPECT_EQ(first, stored.m_iRegulationLosses);
    EXPECT_EQ(second, stored.m_iHomeRegulationLosses);

    CStandingRecord loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return loaded.Load(s); }));
    // Saving the loaded record again compares all the stored fields at once.
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_EQ(loaded.m_iKind, 9);
    EXPECT_EQ(loaded.m_iCompetition, 4);
    EXPECT_EQ(loaded.m_iCount[CStandingRecord::Assists], stored.m_iCount[CStandingRecord::Assists]);
    EXPECT_EQ(loaded.m_iRegulationWins, stored.m_iRegulationWins);
    EXPECT_EQ(loaded.m_iTies, stored.m_iTies);
    EXPECT_EQ(loaded.m_iPoints, stored.m_iPoints);
    EXPECT_EQ(loaded.m_iHomeTies, stored.m_iHomeTies);
    EXPECT_EQ(loaded.m_iHomeValue8, stored.m_iHomeValue8);
    EXPECT_EQ(loaded.m_iStandingPosition, stored.m_iStandingPosition);
    EXPECT_EQ(loaded.m_iHomeShootoutWins, stored.m_iHomeShootoutWins);

    // Every shorter length, 0 to 75 bytes, must make Load report failure.
    for (int cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [](QDataStream& s) { return CStandingRecord().Load(s); }))
            << cut;
}

TEST(CTeamSeason, AccumulateLeavesTiesAndPlaceAlone)
{
    CStandingRecord total;
    total.m_iKind = 0;
    total.m_iCompetition = 2;
    const CStandingRecord game = MakeRecord(1);
    // Accumulate returns the total itself, so the chain adds the game twice: regulation wins
    // become 2 x 101 = 202, while the game's 107 ties are not taken over.
    total.Accumulate(game).Accumulate(game);
    EXPECT_EQ(total.m_iKind, 0);
    EXPECT_EQ(total.m_iCompetition, 2);
    EXPECT_EQ(total.m_iCount[CStandingRecord::GoalsFor], 2);
    EXPECT_EQ(total.m_iRegulationWins, 2 * game.m_iRegulationWins);
    EXPECT_EQ(total.m_iHomeValue8, 2 * game.m_iHomeValue8);
    EXPECT_EQ(total.m_iTies, 0);
    EXPECT_EQ(total.m_iHomeTies, 0);
    EXPECT_EQ(total.m_iStandingPosition, 0);

    // Clearing resets the numbers but keeps the competition the record belongs to.
    total.ClearCounters();
    EXPECT_EQ(total.m_iCompetition, 2);
    EXPECT_EQ(total.m_iPoints, 0);
    EXPECT_EQ(total.GetGamesPlayed(), 0);
}
} // namespace

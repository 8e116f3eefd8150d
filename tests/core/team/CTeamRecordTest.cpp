/*
 * Checks the starting values of a new club and the setters that fill its tables. Empty references
 * are -1, and tables have a fixed size that a write outside them must not change. The second test
 * therefore mixes valid and invalid positions and then looks at the stored vectors directly.
 */
#include "core/team/CTeam.h"

#include <gtest/gtest.h>

namespace
{
TEST(CTeamRecord, ANewClubHasItsSlotsAndSettings)
{
    const CTeam club;
    for (int unit = 0; unit < CTeam::LineUnitCount; ++unit)
        EXPECT_EQ(club.m_aLines[unit], QVector<int32_t>(CTeam::kLineSlots[unit], -1)) << unit;
    EXPECT_EQ(club.GetOffenceLineSlotCount(), 12);
    EXPECT_EQ(club.GetDefenceLineSlotCount(), 8);
    // Round brackets matter here: they make ten entries of -1, while braces would make a list of
    // the two values 10 and -1.
    EXPECT_EQ(club.m_viWaiverClaims, QVector<int32_t>(10, -1));
    EXPECT_EQ(club.m_viCompensation, QVector<int32_t>(28, 0));
    for (const CTeam::DestinationTable& table : club.m_aDestinations)
    {
        EXPECT_EQ(table.slotCount, 10);
        ASSERT_EQ(table.pairs.size(), 20);
        // The pairs lie flat in one vector, so ten slots need 20 values and pair n starts at index
        // 2n.
        EXPECT_EQ(table.pairs[0], -1);
        EXPECT_EQ(table.pairs[1], 0);
    }
    // The tactic settings end in 15 ones, 15 twos, 30 ones and 30 twos.
    const auto settings = club.m_Tactics.GetSettings();
    EXPECT_EQ(settings[32], 25);
    // The indexes checked are where the runs begin: ones from 33, twos from 48, ones from 63.
    // Index 122 is the last of the closing twos.
    EXPECT_EQ(settings[33], 1);
    EXPECT_EQ(settings[48], 2);
    EXPECT_EQ(settings[63], 1);
    EXPECT_EQ(settings[122], 2);
    EXPECT_EQ(club.m_iStrategy, 1);
    EXPECT_EQ(club.m_iBoardGoal, 2);
    EXPECT_EQ(club.m_iBoardValue, 100);
    EXPECT_EQ(club.m_iBasisAttendance, 1000);
    EXPECT_EQ(club.m_iLocalTvYears, 1);
    EXPECT_EQ(club.m_iDailyMarker, -999999999);
    EXPECT_TRUE(club.m_bReservedFlag9);
    EXPECT_EQ(club.m_cPrimary, QColor(0, 0, 0));
    EXPECT_EQ(club.m_cSecondary, QColor(255, 255, 255));
}

TEST(CTeamRecord, TheWorldSetUpsFillTablesOnlyInsideThem)
{
    CTeam club;
    // Pair 3 lands at indexes 6 and 7, and value 1 of pair 9 at index 19, the last one.
    club.SetTableEntry2(3, 0, 5);
    club.SetTableEntry2(3, 1, 40);
    club.SetTableEntry4(9, 1, 7);
    club.SetTableEntry1(10, 0, 8); // past the ten pairs
    // Without a check on the second number this would land at index 2 and overwrite pair 1.
    club.SetTableEntry3(0, 2, 8);  // a pair has two values
    club.SetTableEntry3(-1, 0, 8);
    EXPECT_EQ(club.m_aDestinations[CTeam::DestinationDown].pairs[6], 5);
    EXPECT_EQ(club.m_aDestinations[CTeam::DestinationDown].pairs[7], 40);
    EXPECT_EQ(club.m_aDestinations[CTeam::DestinationRandom].pairs[19], 7);
    EXPECT_EQ(club.m_aDestinations[CTeam::DestinationUp], CTeam::DestinationTable());
    EXPECT_EQ(club.m_aDestinations[CTeam::DestinationAgeOut], CTeam::DestinationTable());

    club.SetListEntry(1, 350000);
    club.SetListEntry(28, 1);
    club.SetListEntry(-1, 1);
    EXPECT_EQ(club.m_viCompensation[1], 350000);
    EXPECT_EQ(club.m_viCompensation.size(), 28);

    club.AddDraftPick(3);
    // The picks are kept in 16 signed bits, so 65535 reads back as -1.
    club.AddDraftPick(65535);
    // The table size is a number of its own: setting it to 1 leaves both picks in the list, and
    // the second table reports 2 with one pick stored.
    club.SetDraftPickTableSize(1);
    club.AddDraftTwoPick(9);
    club.SetDraftTwoPickTableSize(2);
    EXPECT_EQ(club.m_viFirstPicks, (QVector<int16_t>{3, -1}));
    EXPECT_EQ(club.GetDraftPickTableSize(), 1);
    EXPECT_EQ(club.m_viSecondPicks, QVector<int16_t>{9});
    EXPECT_EQ(club.GetDraftTwoPickTableSize(), 2);

    club.m_lFormerNames = {QStringLiteral("Lakeside"), QStringLiteral("Pike"),
                           QStringLiteral("Lakeside City")};
    club.m_lFormerAbbreviations = {QStringLiteral("LKP")};
    // Names are stored in twos, so part p of entry n is at 2n + p. Entry 1, part 1 would be index
    // 3, past the end, and gives an empty text. Part 2 is refused although index 2 exists.
    EXPECT_EQ(club.GetFormerNamePart(0, 1), QStringLiteral("Pike"));
    EXPECT_EQ(club.GetFormerNamePart(1, 0), QStringLiteral("Lakeside City"));
    EXPECT_TRUE(club.GetFormerNamePart(1, 1).isEmpty());
    EXPECT_TRUE(club.GetFormerNamePart(0, 2).isEmpty());
    EXPECT_EQ(club.GetTeamText(0), QStringLiteral("LKP"));
    EXPECT_TRUE(club.GetTeamText(1).isEmpty());
    EXPECT_EQ(club.GetLineSlot(CTeam::LinesShootout, 5), -1) << "one past the shootout order";
}
} // namespace

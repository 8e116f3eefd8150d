/*
 * Checks TacticBlock, the value that clubs and templates both hold: 123 settings of 16 bits and 32
 * zone tables of 24 rows by 6 columns. GetSettings and SetSettings turn the named fields into one
 * numbered array and back, and WriteSettings and ReadSettings stream them in that same order, so a
 * position is part of the file format. ClampToRanges is a separate step that corrects values and
 * counts the corrections. The tests pin down the defaults, the order, the limits and plain
 * copying.
 */
#include "core/tactics/TacticBlock.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The settings where a new club and a new template differ, by stored position.
const std::set<int> kClubOnlyShares = {5, 7, 8, 10, 11, 15, 16, 19, 20, 24, 25};

// The default constructor gives a club's values and TemplateDefaults a template's; CTeam and
// CTacticTemplate must each start from their own.
TEST(TacticBlock, ClubAndTemplateDefaultsDifferOnlyInTheirShares)
{
    const TacticBlock club;
    const TacticBlock made = TacticBlock::TemplateDefaults();
    // Even-strength shares are minutes and add up to 60 in both sets, 20+19+13+8 here and
    // 22+19+14+5 for a template; the power-play and penalty-kill shares add up to 100. A changed
    // default has to keep its sum.
    EXPECT_EQ(club.IcetimeForwards, (std::array<uint16_t, 4>{20, 19, 13, 8}));
    EXPECT_EQ(club.IcetimeDefender, (std::array<uint16_t, 4>{25, 19, 16, 0}));
    EXPECT_EQ(club.IcetimeDefenderPP54, (std::array<uint16_t, 2>{60, 40}));
    EXPECT_EQ(club.IcetimeDefenderPP53, (std::array<uint16_t, 2>{60, 40}));
    EXPECT_EQ(club.IcetimeDefenderPK45, (std::array<uint16_t, 3>{70, 25, 5}));
    EXPECT_EQ(made.IcetimeForwards, (std::array<uint16_t, 4>{22, 19, 14, 5}));
    EXPECT_EQ(made.IcetimeDefender, (std::array<uint16_t, 4>{25, 20, 15, 0}));
    EXPECT_EQ(made.IcetimeDefenderPP54, (std::array<uint16_t, 2>{75, 25}));
    EXPECT_EQ(made.IcetimeDefenderPP53, (std::array<uint16_t, 2>{75, 25}));
    EXPECT_EQ(made.IcetimeDefenderPK45, (std::array<uint16_t, 3>{55, 40, 5}));
    const auto a = club.GetSettings(), b = made.GetSettings();
    // Fails both for an unexpected difference and for a missing one. Position 5 is 20 against 22
    // and belongs in the set; position 6 is 19 in both and does not.
    for (int k = 0; k < TacticBlock::kSettings; ++k)
        EXPECT_EQ(a[k] != b[k], kClubOnlyShares.count(k) == 1) << "setting " << k;
    EXPECT_EQ(club.ZoneAssignment, made.ZoneAssignment);
    EXPECT_EQ(CTeam().m_Tactics, club);
    EXPECT_EQ(CTacticTemplate().m_Tactics, made);
}

TEST(TacticBlock, SettingsAreStoredInTheirFixedOrder)
{
    TacticBlock b;
    // Five single settings come first, then the ice-time shares from 5 to 32, then six groups of
    // fifteen from 33 to 122. Integer division finds the group: 48 gives group 1, checking, with
    // default 2, while 92 gives group 3, physical, with default 1.
    const auto defaults = b.GetSettings();
    EXPECT_EQ((std::vector<uint16_t>(defaults.begin(), defaults.begin() + 5)),
              (std::vector<uint16_t>{0, 0, 2, 60, 90}));
    // Fifteen per-unit values each: zone entry 1, checking 2, shot/pass 1,
    // physical 1, risk 2, tempo 2.
    for (int k = 33; k < 123; ++k)
        EXPECT_EQ(defaults[k], (k - 33) / 15 == 1 || (k - 33) / 15 >= 4 ? 2 : 1) << k;

    // Every setting gets its own position as its value, so two fields swapped in the order show up
    // as wrong numbers, which equal defaults would hide.
    std::array<uint16_t, TacticBlock::kSettings> numbered{};
    for (int k = 0; k < TacticBlock::kSettings; ++k)
        numbered[k] = static_cast<uint16_t>(k);
    // Most of these numbers lie beyond their field's range, such as 122 for a tempo that ends at
    // 4. They must come back unchanged, so neither setting nor streaming may clamp.
    b.SetSettings(numbered);
    EXPECT_EQ(b.PullGoalieTwo, 4);
    EXPECT_EQ(b.IcetimeForwards[0], 5);
    EXPECT_EQ(b.IcetimeDefender[3], 12);
    EXPECT_EQ(b.IcetimeForwardsPK45[0], 21);
    EXPECT_EQ(b.IcetimeDefenderPK35[1], 30);
    EXPECT_EQ(b.IcetimeFourOnFour[1], 32);
    EXPECT_EQ(b.OffenseZoneEntry[0], 33);
    EXPECT_EQ(b.CheckingEffort[0], 48);
    EXPECT_EQ(b.Tempo[14], 122);
    EXPECT_EQ(b.GetSettings(), numbered);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    b.WriteSettings(out);
    ASSERT_EQ(bytes.size(), 2 * TacticBlock::kSettings);
    // Setting 122 is the last and starts at byte 244. The high byte comes first, so its value sits
    // in byte 245, the final one of 246.
    EXPECT_EQ(uint8_t(bytes[2 * 122 + 1]), 122);
    TacticBlock read;
    ASSERT_TRUE(LoadEntry(bytes,
                          [&](QDataStream& in)
                          {
                              // The stream is checked after the read, so bytes that run out fail
                              // the load itself and not just the comparison below.
                              read.ReadSettings(in);
                              return StreamOk(in);
                          }));
    EXPECT_EQ(read.GetSettings(), numbered);
}

TEST(TacticBlock, DefaultZoneTables)
{
    const TacticBlock b;
    // One cell per column, with 1 to 24 naming a zone and 0 a skater who is not on the ice. These
    // four rows are samples; the loop below checks the pattern in all tables.
    EXPECT_EQ(b.ZoneAssignment[0][0], (std::array<uint8_t, 6>{4, 8, 6, 1, 5, 10}));
    EXPECT_EQ(b.ZoneAssignment[13][23], (std::array<uint8_t, 6>{21, 0, 0, 24, 20, 24}));
    EXPECT_EQ(b.ZoneAssignment[4][0], (std::array<uint8_t, 6>{9, 4, 1, 12, 10, 5}));
    EXPECT_EQ(b.ZoneAssignment[27][11], (std::array<uint8_t, 6>{15, 17, 0, 18, 16, 14}));
    // Who is not on the ice: the right wing in the four-on-four and 4-on-5
    // tables, centre and right wing in the three-on-three and 3-on-5 tables.
    const auto absent = [](int table, int column)
    {
        // Ten tables have four skaters and six have three; the other sixteen, 0 to 7 and 14 to 21,
        // have no empty column. Row 23 of table 13 shows the three-skater form, with zeros in
        // columns 1 and 2.
        const bool fourSkaters = (table >= 8 && table <= 11) || (table >= 22 && table <= 27);
        const bool threeSkaters = table == 12 || table == 13 || table >= 28;
        return (column == 2 && (fourSkaters || threeSkaters)) || (column == 1 && threeSkaters);
    };
    for (int table = 0; table < TacticBlock::kZoneTables; ++table)
        for (int row = 0; row < TacticBlock::kZoneRows; ++row)
            for (int column = 0; column < TacticBlock::kZoneColumns; ++column)
            {
                const int zone = b.ZoneAssignment[table][row][column];
                if (absent(table, column))
                    EXPECT_EQ(zone, 0) << table << "/" << row << "/" << column;
                else
                    EXPECT_TRUE(zone >= 1 && zone <= 24) << table << "/" << row << "/" << column;
            }
    // The lines share their defaults but not their storage.
    TacticBlock edited = b;
    // The value must differ from the default in this cell, or the inequality below would fail.
    // Tables 0 and 2 are the neighbours that must not change with it.
    edited.ZoneAssignment[1][5][3] = 19;
    EXPECT_EQ(edited.ZoneAssignment[0], b.ZoneAssignment[0]);
    EXPECT_EQ(edited.ZoneAssignment[2], b.ZoneAssignment[2]);
    EXPECT_NE(edited.ZoneAssignment[1], b.ZoneAssignment[1]);
    // Only a zone was edited, so putting the zone tables back makes the whole block equal again,
    // settings included.
    edited.SetDefaultZones();
    EXPECT_EQ(edited, b);
}

TEST(TacticBlock, ValuesOutsideTheirRangesAreBroughtBack)
{
    // The lambdas capture nothing and so convert to plain function pointers. Several cases use the
    // last element, such as tempo 14 or cell 5 of row 23 in table 31, where a loop that stops one
    // short would show.
    struct Case
    {
        const char* name;
        void (*set)(TacticBlock&);
        bool (*check)(const TacticBlock&);
        int changed;
    } const cases[] = {
        {"shot targeting", [](TacticBlock& b) { b.ShotTargeting = 7; },
         [](const TacticBlock& b) { return b.ShotTargeting == 3; }, 1},
        {"spare values are carried as they are", [](TacticBlock& b) { b.SpareSettingTwo = 9; },
         [](const TacticBlock& b) { return b.SpareSettingTwo == 9; }, 0},
        {"a share above 100", [](TacticBlock& b) { b.IcetimeForwardsPK45[2] = 400; },
         [](const TacticBlock& b) { return b.IcetimeForwardsPK45[2] == 100; }, 1},
        {"tempo", [](TacticBlock& b) { b.Tempo[14] = 5; },
         [](const TacticBlock& b) { return b.Tempo[14] == 4; }, 1},
        {"zone entry", [](TacticBlock& b) { b.OffenseZoneEntry[3] = 3; },
         [](const TacticBlock& b) { return b.OffenseZoneEntry[3] == 2; }, 1},
        {"a zone beyond the rink", [](TacticBlock& b) { b.ZoneAssignment[31][23][5] = 200; },
         [](const TacticBlock& b) { return b.ZoneAssignment[31][23][5] == 24; }, 1},
        {"values in range stay",
         [](TacticBlock& b) {
             b.IcetimeForwards = {30, 30, 0, 0};
         },
         [](const TacticBlock& b) { return b.IcetimeForwards[0] == 30; }, 0},
    };
    for (const Case& c : cases)
    {
        // A fresh block for each case. Its defaults need no correction themselves, so the count
        // returned is that of the one value set: 400 becomes 100 and counts 1, while a spare value
        // of 9 stays and counts 0.
        TacticBlock b;
        c.set(b);
        EXPECT_EQ(b.ClampToRanges(), c.changed) << c.name;
        EXPECT_TRUE(c.check(b)) << c.name;
    }
}

// Goes from club to template to club by assignment alone. The edits touch a per-unit value, a
// share list and a zone cell, so a field left out of the copy would break the final equality.
TEST(TacticBlock, ACopiedBlockCarriesEveryValue)
{
    CTeam first;
    first.m_Tactics.Tempo[7] = 4;
    first.m_Tactics.IcetimeForwards = {30, 30, 0, 0};
    first.m_Tactics.ZoneAssignment[20][4][1] = 2;
    CTacticTemplate made;
    made.m_Tactics = first.m_Tactics;
    CTeam second;
    second.m_Tactics = made.m_Tactics;
    EXPECT_EQ(second.m_Tactics, first.m_Tactics);
}
} // namespace

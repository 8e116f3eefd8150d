// The tactic block's defaults, its stored form and the ranges of its values.
#include "core/tactics/TacticBlock.h"

#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

#include <QByteArray>
#include <QDataStream>
#include <algorithm>
#include <array>
#include <vector>

namespace TacticBlockFileLocal
{
// The default zone tables come in twelve shapes; each table takes one. Rows are
// puck zones 1..24, columns LW, C, RW, LD, RD and the extra attacker.
// clang-format off
constexpr uint8_t kDefaultShapes[12][TacticBlock::kZoneRows][TacticBlock::kZoneColumns] = {
    // even strength, with the puck
    {
        { 4,  8,  6,  1,  5, 10},
        { 4,  8,  6,  5,  5, 11},
        { 4,  8,  6,  5,  3, 12},
        { 7,  8,  9,  4,  5, 10},
        { 7,  8,  9,  4,  6, 11},
        { 7,  8,  9,  5,  6, 12},
        {10, 10, 12,  7,  9, 13},
        {10, 11, 12,  7,  9, 14},
        {10, 12, 12,  7,  9, 15},
        {13, 13, 15, 10, 12, 16},
        {13, 14, 15, 10, 12, 17},
        {13, 15, 15, 10, 12, 18},
        {13, 13, 15, 10, 12, 16},
        {13, 14, 15, 10, 12, 17},
        {13, 15, 15, 10, 12, 18},
        {19, 19, 21, 16, 18, 19},
        {19, 20, 21, 16, 18, 20},
        {19, 21, 21, 16, 18, 21},
        {19, 19, 20, 16, 18, 19},
        {19, 20, 21, 16, 18, 20},
        {20, 21, 21, 16, 18, 21},
        {22, 22, 20, 16, 18, 22},
        {20, 20, 20, 16, 18, 20},
        {20, 24, 24, 16, 18, 24},
    },
    // even strength, without it
    {
        { 9,  4,  1, 12, 10,  5},
        { 6,  2,  4, 12, 10,  5},
        { 3,  6,  7, 12, 10,  5},
        { 9,  8,  4, 12, 10,  5},
        { 9,  5,  7, 12, 10,  8},
        { 6,  8,  7, 12, 10,  5},
        {12, 11,  7, 15, 13,  8},
        {12,  8, 10, 15, 13, 11},
        { 9, 11, 10, 15, 13,  8},
        {15, 14, 10, 18, 16, 11},
        {15, 11, 13, 18, 16, 14},
        {12, 14, 13, 18, 16, 11},
        {15, 13, 13, 18, 16, 10},
        {15, 14, 13, 18, 16, 11},
        {15, 15, 13, 18, 16, 12},
        {17, 16, 16, 21, 19, 13},
        {18, 17, 16, 21, 19, 14},
        {18, 18, 17, 21, 19, 15},
        {20, 19, 19, 20, 19, 16},
        {21, 17, 19, 20, 20, 17},
        {21, 21, 20, 21, 20, 18},
        {17, 22, 16, 20, 22, 16},
        {18, 23, 16, 20, 23, 17},
        {18, 24, 17, 24, 20, 18},
    },
    // four on four, with the puck
    {
        { 4,  8,  0,  1,  5, 10},
        { 6,  8,  0,  5,  5, 11},
        { 6,  8,  0,  5,  3, 12},
        { 7,  8,  0,  4,  5, 10},
        { 9,  8,  0,  4,  6, 11},
        { 9,  8,  0,  5,  6, 12},
        {10, 11,  0,  7,  9, 13},
        {11, 12,  0,  7,  9, 14},
        {11, 12,  0,  7,  9, 15},
        {13, 14,  0, 10, 12, 16},
        {14, 14,  0, 10, 12, 17},
        {15, 14,  0, 10, 12, 18},
        {13, 14,  0, 10, 12, 16},
        {14, 13,  0, 10, 12, 17},
        {15, 14,  0, 10, 12, 18},
        {16, 17,  0, 16, 18, 19},
        {17, 17,  0, 16, 18, 20},
        {18, 16,  0, 16, 18, 21},
        {19, 20,  0, 16, 18, 19},
        {20, 20,  0, 16, 18, 20},
        {21, 20,  0, 16, 18, 21},
        {20, 22,  0, 16, 18, 22},
        {20, 23,  0, 16, 18, 20},
        {20, 24,  0, 16, 18, 24},
    },
    // four on four, without it
    {
        { 1,  8,  0, 12, 10, 10},
        { 2,  8,  0, 12, 10, 11},
        { 3,  8,  0, 12, 10, 12},
        { 9,  8,  0, 12, 10, 10},
        { 9,  5,  0, 12, 10, 11},
        { 6,  8,  0, 12, 10, 12},
        {12, 11,  0, 15, 13, 13},
        {12,  8,  0, 15, 13, 14},
        { 9, 11,  0, 15, 13, 15},
        {10, 14,  0, 18, 16, 16},
        {11, 14,  0, 18, 16, 17},
        {12, 14,  0, 18, 16, 18},
        {13, 17,  0, 18, 16, 16},
        {14, 17,  0, 18, 16, 17},
        {15, 17,  0, 18, 16, 18},
        {16, 17,  0, 21, 19, 19},
        {17, 20,  0, 21, 19, 20},
        {18, 17,  0, 21, 19, 21},
        {17, 19,  0, 20, 19, 19},
        {17, 20,  0, 20, 20, 20},
        {17, 21,  0, 21, 20, 21},
        {20, 19,  0, 20, 22, 22},
        {20, 23,  0, 20, 23, 20},
        {20, 21,  0, 24, 20, 24},
    },
    // three on three, with the puck
    {
        { 5,  0,  0,  4,  5, 10},
        { 5,  0,  0,  4,  6, 11},
        { 5,  0,  0,  5,  6, 12},
        { 8,  0,  0,  5,  6, 10},
        { 8,  0,  0,  4,  6, 11},
        { 8,  0,  0,  4,  5, 12},
        {11,  0,  0,  4,  6, 13},
        {11,  0,  0,  4,  6, 14},
        {11,  0,  0,  4,  6, 15},
        {14,  0,  0,  7,  9, 16},
        {13,  0,  0,  7,  9, 17},
        {14,  0,  0,  7,  9, 18},
        {14,  0,  0, 10, 12, 16},
        {15,  0,  0, 10, 12, 17},
        {14,  0,  0, 10, 12, 18},
        {17,  0,  0, 13, 15, 19},
        {20,  0,  0, 13, 15, 20},
        {17,  0,  0, 13, 15, 21},
        {20,  0,  0, 16, 18, 19},
        {17,  0,  0, 16, 18, 20},
        {20,  0,  0, 16, 18, 21},
        {20,  0,  0, 16, 18, 22},
        {20,  0,  0, 16, 18, 20},
        {20,  0,  0, 16, 18, 24},
    },
    // three on three, without it
    {
        { 1,  0,  0, 12, 10, 10},
        { 2,  0,  0, 12, 10, 11},
        { 3,  0,  0, 12, 10, 12},
        { 4,  0,  0, 12, 10, 10},
        { 5,  0,  0, 12, 10, 11},
        { 6,  0,  0, 12, 10, 12},
        { 7,  0,  0, 15, 13, 13},
        { 8,  0,  0, 15, 13, 14},
        { 9,  0,  0, 15, 13, 15},
        {10,  0,  0, 18, 16, 16},
        {11,  0,  0, 18, 16, 17},
        {12,  0,  0, 18, 16, 18},
        {13,  0,  0, 18, 16, 16},
        {14,  0,  0, 18, 16, 17},
        {15,  0,  0, 18, 16, 18},
        {16,  0,  0, 21, 19, 19},
        {17,  0,  0, 21, 19, 20},
        {18,  0,  0, 21, 19, 21},
        {16,  0,  0, 20, 19, 19},
        {17,  0,  0, 20, 20, 20},
        {18,  0,  0, 21, 20, 21},
        {19,  0,  0, 20, 22, 22},
        {17,  0,  0, 20, 23, 20},
        {21,  0,  0, 24, 20, 24},
    },
    // power play, with the puck
    {
        { 4,  8,  6,  1,  5, 10},
        { 4,  8,  6,  5,  5, 11},
        { 4,  8,  6,  5,  3, 12},
        { 7,  8,  9,  4,  5, 10},
        { 7,  8,  9,  4,  6, 11},
        { 7,  8,  9,  5,  6, 12},
        {10, 10, 12,  7,  9, 13},
        {10, 11, 12,  7,  9, 14},
        {10, 12, 12,  7,  9, 15},
        {13, 13, 15, 10, 12, 16},
        {13, 14, 15, 10, 12, 17},
        {13, 15, 15, 10, 12, 18},
        {16, 16, 18, 13, 15, 16},
        {16, 17, 18, 13, 15, 17},
        {16, 18, 18, 13, 15, 18},
        {19, 19, 21, 16, 18, 19},
        {19, 20, 21, 16, 18, 20},
        {19, 21, 21, 16, 18, 21},
        {19, 19, 20, 16, 18, 19},
        {19, 20, 21, 16, 18, 20},
        {20, 21, 21, 16, 18, 21},
        {22, 22, 20, 16, 18, 22},
        {20, 20, 20, 16, 18, 20},
        {20, 24, 24, 16, 18, 24},
    },
    // power play, without it
    {
        { 9,  4,  1, 12, 10, 10},
        { 6,  2,  4, 12, 10, 11},
        { 3,  6,  7, 12, 10, 12},
        { 9,  8,  4, 12, 10, 10},
        { 9,  5,  7, 12, 10, 11},
        { 6,  8,  7, 12, 10, 12},
        {12, 11,  7, 15, 13, 13},
        {12,  8, 10, 15, 13, 14},
        { 9, 11, 10, 15, 13, 15},
        {15, 14, 10, 18, 16, 16},
        {15, 11, 13, 18, 16, 17},
        {12, 14, 13, 18, 16, 18},
        {15, 13, 13, 18, 16, 16},
        {15, 14, 13, 18, 16, 17},
        {15, 15, 13, 18, 16, 18},
        {17, 16, 16, 21, 19, 19},
        {18, 17, 16, 21, 19, 20},
        {18, 18, 17, 21, 19, 21},
        {20, 19, 19, 20, 19, 19},
        {21, 17, 19, 20, 20, 20},
        {21, 21, 20, 21, 20, 21},
        {17, 22, 16, 20, 22, 22},
        {18, 23, 16, 20, 23, 20},
        {18, 24, 17, 24, 20, 24},
    },
    // penalty kill 4 on 5, with the puck
    {
        { 4,  8,  0,  1,  5,  7},
        { 4,  8,  0,  5,  5, 11},
        { 6,  8,  0,  5,  3,  9},
        { 7,  8,  0,  4,  5, 10},
        { 7,  8,  0,  4,  6, 11},
        { 9,  8,  0,  5,  6, 12},
        {10, 11,  0,  7,  9, 13},
        {11, 12,  0,  7,  9, 14},
        {11, 12,  0,  7,  9, 15},
        {13, 14,  0,  7,  9, 15},
        {13, 14,  0,  7,  9, 15},
        {15, 14,  0,  7,  9, 13},
        {13, 14,  0, 10, 12, 15},
        {14, 15,  0, 10, 12, 13},
        {15, 14,  0, 10, 12, 13},
        {16, 17,  0, 16, 18, 19},
        {17, 17,  0, 16, 18, 20},
        {18, 16,  0, 16, 18, 21},
        {19, 20,  0, 16, 18, 21},
        {19, 20,  0, 16, 18, 21},
        {21, 20,  0, 16, 18, 19},
        {20, 22,  0, 16, 18, 19},
        {20, 23,  0, 16, 18, 20},
        {20, 24,  0, 16, 18, 21},
    },
    // penalty kill 4 on 5, without it
    {
        { 4,  8,  0, 12, 10,  5},
        { 5,  8,  0, 12, 10,  4},
        { 6,  8,  0, 12, 10,  5},
        { 7, 11,  0, 12, 10,  8},
        { 8, 11,  0, 12, 10,  9},
        { 9, 11,  0, 12, 10,  8},
        {10, 14,  0, 15, 13, 11},
        {11, 14,  0, 15, 13, 10},
        {12, 14,  0, 15, 13, 11},
        {13, 17,  0, 18, 16, 14},
        {14, 17,  0, 18, 16, 15},
        {15, 17,  0, 18, 16, 14},
        {16, 17,  0, 18, 16, 14},
        {17, 18,  0, 18, 16, 14},
        {18, 17,  0, 18, 16, 14},
        {16, 17,  0, 20, 19, 18},
        {17, 20,  0, 21, 19, 16},
        {18, 17,  0, 21, 20, 16},
        {17, 19,  0, 20, 19, 18},
        {17, 20,  0, 20, 20, 17},
        {17, 21,  0, 21, 20, 18},
        {20, 19,  0, 20, 22, 17},
        {20, 23,  0, 20, 23, 17},
        {20, 21,  0, 24, 20, 17},
    },
    // penalty kill 3 on 5, with the puck
    {
        { 5,  0,  0,  4,  5,  8},
        { 5,  0,  0,  4,  6,  8},
        { 5,  0,  0,  5,  6,  8},
        { 5,  0,  0,  5,  6,  8},
        { 5,  0,  0,  4,  6,  8},
        { 5,  0,  0,  4,  5,  8},
        { 8,  0,  0,  4,  6, 11},
        { 8,  0,  0,  4,  6, 11},
        { 8,  0,  0,  4,  6, 11},
        {11,  0,  0,  7,  9, 14},
        {11,  0,  0,  7,  9, 14},
        {11,  0,  0,  7,  9, 14},
        {14,  0,  0, 10, 12, 15},
        {14,  0,  0, 10, 12, 14},
        {14,  0,  0, 10, 12, 13},
        {17,  0,  0, 10, 12, 18},
        {17,  0,  0, 10, 12, 20},
        {17,  0,  0, 10, 12, 16},
        {20,  0,  0, 16, 18, 20},
        {20,  0,  0, 16, 18, 20},
        {20,  0,  0, 16, 18, 20},
        {20,  0,  0, 16, 18, 23},
        {20,  0,  0, 16, 18, 23},
        {20,  0,  0, 16, 18, 23},
    },
    // penalty kill 3 on 5, without it
    {
        { 4,  0,  0, 12, 10,  8},
        { 5,  0,  0, 12, 10,  8},
        { 6,  0,  0, 12, 10,  8},
        { 7,  0,  0, 15, 13, 11},
        { 8,  0,  0, 15, 13, 11},
        { 9,  0,  0, 15, 13, 11},
        {10,  0,  0, 15, 13, 14},
        {11,  0,  0, 15, 13, 14},
        {12,  0,  0, 15, 13, 14},
        {13,  0,  0, 18, 16, 17},
        {14,  0,  0, 18, 16, 17},
        {15,  0,  0, 18, 16, 17},
        {16,  0,  0, 18, 16, 20},
        {17,  0,  0, 18, 16, 20},
        {18,  0,  0, 18, 16, 20},
        {16,  0,  0, 20, 19, 20},
        {17,  0,  0, 21, 19, 20},
        {18,  0,  0, 21, 20, 20},
        {17,  0,  0, 20, 19, 20},
        {17,  0,  0, 20, 20, 20},
        {17,  0,  0, 21, 20, 20},
        {19,  0,  0, 20, 22, 20},
        {20,  0,  0, 20, 23, 20},
        {21,  0,  0, 24, 20, 20},
    },
};
// clang-format on

// The shape of each table: even strength 0-3 offensive, 4-7 defensive; four on
// four 8/10 and 9/11; three on three 12 and 13; power plays 14/16/18/20 and
// 15/17/19/21; penalty kill 4 on 5 22/24/26 and 23/25/27; 3 on 5 28/30 and 29/31.
constexpr int kShapeOfTable[TacticBlock::kZoneTables] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 2, 3, 4,  5,  6,  7,
                                                         6, 7, 6, 7, 6, 7, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11};

// Calls f(value, highest allowed) for every setting in stored order; the
// highest is 0xFFFF where any value is allowed.
template <class Block, class F> void VisitSettings(Block& b, F&& f)
{
    // This walk is the one definition of the settings' order: the file's reader and writer, the
    // settings array and the clamp all go through it. Moving, adding or removing a line here
    // shifts every later value in files already written, and the number of calls must stay equal
    // to kSettings. Block may be const or not, so the same walk serves reading and changing. No
    // 16-bit value exceeds 0xFFFF, so a setting visited with kAny passes the clamp unchanged.
    constexpr uint16_t kAny = 0xFFFF;
    constexpr uint16_t kMinutes = 180;      // three long periods
    constexpr uint16_t kPullSeconds = 1200; // a whole period
    // The limit holds for each share by itself; nothing here makes the shares of one array add up
    // to 100. A pair of 120 and 30 becomes 100 and 30, not 80 and 20.
    constexpr uint16_t kShare = 100;
    f(b.ShotTargeting, 3);
    f(b.SpareSettingOne, kAny);
    f(b.SpareSettingTwo, kAny);
    f(b.PullGoalie, kPullSeconds);
    f(b.PullGoalieTwo, kPullSeconds);
    // The elements are visited from index 0 upwards, all forward values before the first defender
    // value. The reference takes its constness from the block, which lets the const callers use
    // the same loop.
    for (auto& v : b.IcetimeForwards)
        f(v, kMinutes);
    for (auto& v : b.IcetimeDefender)
        f(v, kMinutes);
    // A braced list of pointers compiles here only when all of them have the same type, so the
    // arrays sharing a loop have the same length. An array of another length needs a loop of its
    // own. The order within the braces is part of the stored order too.
    for (auto* shares :
         {&b.IcetimeForwardsPP54, &b.IcetimeDefenderPP54, &b.IcetimeForwardsPP53, &b.IcetimeDefenderPP53})
        for (auto& v : *shares)
            f(v, kShare);
    for (auto& v : b.IcetimeForwardsPK45)
        f(v, kShare);
    for (auto& v : b.IcetimeDefenderPK45)
        f(v, kShare);
    for (auto* shares : {&b.IcetimeForwardsPK35, &b.IcetimeDefenderPK35, &b.IcetimeFourOnFour})
        for (auto& v : *shares)
            f(v, kShare);
    // The pointer type is taken from Tempo, so all six arrays must have its type, and it becomes a
    // pointer to const when the block is const. The number beside each array is its highest value,
    // not a count: 2 allows the three values 0 to 2, and 4 allows the five values 0 to 4.
    const std::pair<decltype(&b.Tempo), uint16_t> perUnit[] = {
        {&b.OffenseZoneEntry, 2},     {&b.CheckingEffort, 4},    {&b.ShotPass, 2},
        {&b.PhysicalInstructions, 2}, {&b.OffenseRiskTaking, 4}, {&b.Tempo, 4}};
    // Each array is finished before the next begins: all zone entry values, then all checking
    // values, and so on. The file does not hold the six values of one unit side by side.
    for (const auto& [values, highest] : perUnit)
        for (auto& v : *values)
            f(v, highest);
}

// Calls f for every zone cell in stored order. As with the settings, the reader and the writer
// share this walk, and both fail to match older files if its order changes.
template <class Block, class F> void VisitZoneCells(Block& b, F&& f)
{
    // The table is the innermost loop, so a file holds the same cell of all 32 tables side by
    // side, while memory holds each table whole. A cell's place in the file is (row * 6 + column)
    // * 32 + table: table 3, row 1, column 2 is at (6 + 2) * 32 + 3 = 259. Because the two orders
    // differ, the block cannot be copied to or from the file's bytes in one piece.
    for (int row = 0; row < TacticBlock::kZoneRows; ++row)
        for (int column = 0; column < TacticBlock::kZoneColumns; ++column)
            for (int table = 0; table < TacticBlock::kZoneTables; ++table)
                f(b.ZoneAssignment[table][row][column]);
}
} // namespace TacticBlockFileLocal

// Gives a block that can be used at once: every unit's instructions at the middle of their range
// and the default zone tables. Values not set here keep their member initialisers.
TacticBlock::TacticBlock()
{
    // The middle is 1 for the settings that run from 0 to 2 and 2 for those that run from 0 to 4,
    // the limits VisitSettings gives. A change to a range there calls for a look at these values.
    OffenseZoneEntry.fill(1);
    CheckingEffort.fill(2);
    ShotPass.fill(1);
    PhysicalInstructions.fill(1);
    OffenseRiskTaking.fill(2);
    Tempo.fill(2);
    SetDefaultZones();
}

// The starting tactics of every template, used as the initial value of its block. They are the
// constructor's defaults with ice times filled in on top; the ice time arrays not named below stay
// as the constructor left them.
TacticBlock TacticBlock::TemplateDefaults()
{
    TacticBlock b;
    // These are minutes and each row adds up to a game of 60: 22 + 19 + 14 + 5 for the forwards
    // and 25 + 20 + 15 + 0 for the defenders, whose fourth entry gets none.
    b.IcetimeForwards = {22, 19, 14, 5};
    b.IcetimeDefender = {25, 20, 15, 0};
    // From here on the values are shares of 100 instead of minutes: 75 + 25 twice, then 55 + 40 +
    // 5. Changing one means changing another in its row to keep the total.
    b.IcetimeDefenderPP54 = {75, 25};
    b.IcetimeDefenderPP53 = {75, 25};
    b.IcetimeDefenderPK45 = {55, 40, 5};
    return b;
}

// Overwrites every cell of all the tables, so zones the user has set are lost; the settings are
// not touched. The constructor calls it, and so does a template's Load just before it reads the
// stored zones.
void TacticBlock::SetDefaultZones()
{
    using namespace TacticBlockFileLocal;
    // The shape is looked up per table and copied row by row, six cells at a time. Table 9, for
    // example, has shape 3, so its first row becomes 1, 8, 0, 12, 10, 10. Tables with the same
    // shape get copies of their own and can be changed separately afterwards.
    for (int table = 0; table < kZoneTables; ++table)
        for (int row = 0; row < kZoneRows; ++row)
            std::copy_n(kDefaultShapes[kShapeOfTable[table]][row], kZoneColumns,
                        ZoneAssignment[table][row].begin());
}

// Gives the settings as a flat array in stored order, without the zone tables. An index means what
// VisitSettings makes of it: 0 is ShotTargeting, 3 is PullGoalie, and the forwards' ice times
// begin at 5.
std::array<uint16_t, TacticBlock::kSettings> TacticBlock::GetSettings() const
{
    // The index below is not checked against the array's size, so kSettings must equal the number
    // of values the walk visits; one more would write past the end.
    std::array<uint16_t, kSettings> settings{};
    int k = 0;
    TacticBlockFileLocal::VisitSettings(*this, [&](const uint16_t& v, uint16_t) { settings[k++] = v; });
    return settings;
}

// The counterpart of GetSettings: an array taken from one block and set on another carries all its
// settings over. The limits are not applied here, so values from an outside source need
// ClampToRanges afterwards.
void TacticBlock::SetSettings(const std::array<uint16_t, kSettings>& settings)
{
    int k = 0;
    TacticBlockFileLocal::VisitSettings(*this, [&](uint16_t& v, uint16_t) { v = settings[k++]; });
}

// Writes the settings alone, with no count or version before them. A reader must therefore know
// the layout beforehand, and the caller must write the zones after them, as a template's Save
// does.
void TacticBlock::WriteSettings(QDataStream& stream) const
{
    RecordWriter out(stream);
    TacticBlockFileLocal::VisitSettings(*this, [&](const uint16_t& v, uint16_t) { out << v; });
}

// Puts each value straight into the block as it comes, before it is known whether the stream holds
// them all. A short stream can thus leave the block partly changed, which is why a template's Load
// reads into a temporary one and takes it only after checking the stream. Limits are not applied
// here either.
void TacticBlock::ReadSettings(QDataStream& in)
{
    RecordReader r(in);
    TacticBlockFileLocal::VisitSettings(*this, [&](uint16_t& v, uint16_t) { r >> v; });
}

// Writes the zones in the narrow form, one byte per cell, which is what ReadZones expects when
// wideValues is false. The wide form is only ever read.
void TacticBlock::WriteZones(QDataStream& out) const
{
    // Thousands of one-byte cells per club: gathered, then written as one block.
    std::array<char, kZoneBytes> cells;
    // The array starts without values, which is fine because the walk fills all of it: 24 rows * 6
    // columns * 32 tables = 4,608 cells, and n ends at that number.
    size_t n = 0;
    TacticBlockFileLocal::VisitZoneCells(*this, [&](const uint8_t& v) { cells[n++] = static_cast<char>(v); });
    // Raw data goes out without a length before it, so the reader has to ask for exactly
    // kZoneBytes bytes.
    out.writeRawData(cells.data(), static_cast<int>(n));
}

// Fills every zone cell from either stored form. Both forms have the cells in the same order and
// differ only in the size of a cell. No result is returned: the caller checks the stream
// afterwards and then clamps, since a byte can hold numbers beyond the last zone.
void TacticBlock::ReadZones(QDataStream& in, bool wideValues)
{
    RecordReader r(in);
    if (wideValues)
    {
        // The older form has two bytes per cell, twice the room of the narrow one. MinEntryBytes
        // adds a second kZoneBytes for those versions, so the two must agree on which versions are
        // wide.
        TacticBlockFileLocal::VisitZoneCells(*this,
                                             [&](uint8_t& v)
                                             {
                                                 uint16_t wide = 0;
                                                 r >> wide;
                                                 // Only the low byte is kept: 21 stays 21, while 300
                                                 // becomes 44. The clamp sees the value after this
                                                 // cut, not the one in the file.
                                                 v = static_cast<uint8_t>(wide & 0xFF);
                                             });
        return;
    }
    // Thousands of one-byte cells per club: taken from the file as one block.
    std::array<uint8_t, kZoneBytes> cells{};
    // The buffer was zeroed first, so a read that stops early cannot put undefined bytes into the
    // cells.
    r.Values(cells.data(), kZoneBytes);
    size_t n = 0;
    // Hands the bytes out in the walk's order, the reverse of the gathering in WriteZones. Copying
    // the buffer over ZoneAssignment directly would mix up the tables.
    TacticBlockFileLocal::VisitZoneCells(*this, [&](uint8_t& v) { v = cells[n++]; });
}

// Brings settings and zones into their ranges and returns how many values had to change, so 0
// means the block was already in order and a second call always gives 0. A template's Load writes
// its log line only when the count is not 0.
int TacticBlock::ClampToRanges()
{
    int changed = 0;
    TacticBlockFileLocal::VisitSettings(*this,
                                        [&](uint16_t& v, uint16_t highest)
                                        {
                                            // Only the upper end needs a test, as the values are
                                            // unsigned. A PullGoalie of 1500 becomes 1200 and
                                            // counts once, however far out it was; 1200 itself is
                                            // allowed and does not count.
                                            if (v > highest)
                                            {
                                                v = highest;
                                                ++changed;
                                            }
                                        });
    return changed + ClampZones();
}

// The zone half of the clamp, counted per cell: one damaged table can add up to 24 * 6 = 144 to
// the result.
int TacticBlock::ClampZones()
{
    int changed = 0;
    TacticBlockFileLocal::VisitZoneCells(*this,
                                         [&](uint8_t& v)
                                         {
                                             // A value above the last zone becomes the last zone.
                                             // Zero is let through on purpose: the default shapes
                                             // hold it in the columns they leave empty, such as
                                             // the third one in the four on four shapes.
                                             if (v > kLastZone)
                                             {
                                                 v = kLastZone;
                                                 ++changed;
                                             }
                                         });
    return changed;
}

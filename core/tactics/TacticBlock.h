#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>

class QDataStream;

// How a club plays: the team-wide values, the ice-time targets of its lines and
// special teams, six choices for each of its fifteen tactic units and the zone
// tables that place every skater for every position of the puck. A club and a
// tactic template each hold one; a game starts from a copy of the club's.
//
// The tactic units, in the order of every per-unit array: lines 1-4 (0-3), power
// play 5 on 4 units 1-2 (4, 5), 5 on 3 units 1-2 (6, 7), penalty kill 4 on 5
// units 1-3 (8-10), 3 on 5 units 1-2 (11, 12), four on four units 1-2 (13, 14).
struct TacticBlock
{
    static constexpr int kSettings = 123; // the stored values before the zone tables
    static constexpr int kUnits = 15;
    static constexpr int kZoneTables = 32;
    static constexpr int kZoneRows = 24;   // row r: the puck is in zone r + 1
    static constexpr int kZoneColumns = 6; // LW, C, RW, LD, RD, extra attacker
    static constexpr int kZoneBytes = kZoneTables * kZoneRows * kZoneColumns;
    static constexpr uint8_t kLastZone = 24;

    using ZoneTable = std::array<std::array<uint8_t, kZoneColumns>, kZoneRows>;

    // --- Team-wide ---
    uint16_t ShotTargeting = 0; // 0 "Variable", 1 "High-Glove", 2 "High-Stick", 3 "Low Shots"
    // Carried with the block; no screen edits them and no rule reads them.
    uint16_t SpareSettingOne = 0;
    uint16_t SpareSettingTwo = 2;
    // Seconds left in the third period from which the goalie comes off while the
    // club trails by one (two) goals.
    uint16_t PullGoalie = 60;
    uint16_t PullGoalieTwo = 90;

    // --- Ice time: minutes of lines and pairs 1-4, shares in percent of the units ---
    std::array<uint16_t, 4> IcetimeForwards = {20, 19, 13, 8};
    std::array<uint16_t, 4> IcetimeDefender = {25, 19, 16, 0};
    std::array<uint16_t, 2> IcetimeForwardsPP54 = {75, 25};
    std::array<uint16_t, 2> IcetimeDefenderPP54 = {60, 40};
    std::array<uint16_t, 2> IcetimeForwardsPP53 = {75, 25};
    std::array<uint16_t, 2> IcetimeDefenderPP53 = {60, 40};
    std::array<uint16_t, 3> IcetimeForwardsPK45 = {45, 35, 20};
    std::array<uint16_t, 3> IcetimeDefenderPK45 = {70, 25, 5};
    std::array<uint16_t, 2> IcetimeForwardsPK35 = {75, 25};
    std::array<uint16_t, 2> IcetimeDefenderPK35 = {75, 25};
    std::array<uint16_t, 2> IcetimeFourOnFour = {75, 25}; // one share for the whole unit

    // --- Per tactic unit ---
    std::array<uint16_t, kUnits> OffenseZoneEntry; // 0 "Dump", 1 "Skate", 2 "Pass"
    std::array<uint16_t, kUnits> CheckingEffort;   // 0 "Very Passive" .. 4 "Very Active"
    std::array<uint16_t, kUnits> ShotPass;         // 0 "Shoot", 1 "Neutral", 2 "Pass"
    std::array<uint16_t, kUnits>
        PhysicalInstructions;                       // 0 "Avoid Penalties", 1 "Normal Play", 2 "Physical Play"
    std::array<uint16_t, kUnits> OffenseRiskTaking; // 0 "Very Low-Risk" .. 4 "Very High-Risk"
    std::array<uint16_t, kUnits> Tempo;             // 0 "Very Low" .. 4 "Very High"

    // --- Zone assignment: [table][row][column], the zone 1..24 a skater stands
    // in, 0 where that skater is not on the ice in the table's situation ---
    std::array<ZoneTable, kZoneTables> ZoneAssignment;

    // A new club's block: its settings and the default zone tables.
    TacticBlock();
    // A new tactic template's block: the shares an online league plays with.
    static TacticBlock TemplateDefaults();

    bool operator==(const TacticBlock&) const = default;

    // Writes the default tables into all 32 zone tables.
    void SetDefaultZones();

    // The 123 settings in their stored order, as one array.
    std::array<uint16_t, kSettings> GetSettings() const;
    void SetSettings(const std::array<uint16_t, kSettings>& settings);

    // Stored form shared by the club's entry and the template file.
    void WriteSettings(QDataStream& out) const;
    void ReadSettings(QDataStream& in);
    // Cell by cell (row, then column, then table): one byte a value, or with
    // wideValues the 16-bit values of the oldest template files (low byte kept).
    void WriteZones(QDataStream& out) const;
    void ReadZones(QDataStream& in, bool wideValues);

    // Brings every value that a screen or the match engine uses as an index or a
    // choice back into its range (a file from a quick-start set or another
    // player may hold anything). The two spare values are left as they are: no
    // rule reads them. Returns how many values were changed.
    int ClampToRanges();
    // The same for the zone tables alone: every zone at most 24.
    int ClampZones();
};

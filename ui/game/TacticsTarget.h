#pragma once

#include "core/tactics/TacticBlock.h"
#include "core/team/CTeam.h"

#include <cstdint>
#include <optional>

class CPlayer;

// What a tactics page shows and edits: a club's stored tactics, or one side's
// copy of them in the game being played. Settings are addressed by their place
// in the 123 stored values, zone tables by their number, players by the unit
// list and slot the club's lines use; the page and its rules never need to
// know which of the two it has in hand.
class TacticsTarget
{
public:
    // Places of the values the pages edit among the 123 settings.
    enum SettingIndex
    {
        kShotTargeting = 0,
        kPullGoalie = 3,
        kPullGoalieTwo = 4,
        kFirstIcetime = 5,
        kZoneEntry = 33,
        kCheckingEffort = 48,
        kShotPass = 63,
        kPhysical = 78,
        kRiskTaking = 93,
        kTempo = 108
    };
    static constexpr int kLines = TacticBlock::kUnits;

    // The ice-time values one change keeps at a fixed total: the four
    // even-strength lines (forwards and defence apart), the units of a
    // special team, the two four-on-four units.
    struct IcetimeGroup
    {
        int first = 0; // setting index of unit 0
        int count = 0;
        int unit = 0; // the line's unit within the group
        int total = 0;
    };
    // The group of a line's forwards or defence; none for a line outside 0-14
    // and for the defence of a four-on-four unit, which shares the forwards' value.
    static std::optional<IcetimeGroup> GetIcetimeGroup(int line, bool defence, uint16_t regulationTotal);
    // The setting a line's forwards or defence box shows; -1 for no line.
    static int IcetimeIndex(int line, bool defence);

    virtual ~TacticsTarget() = default;

    virtual uint16_t Setting(int index) const = 0;
    virtual void SetSetting(int index, uint16_t value) = 0;
    virtual TacticBlock::ZoneTable& ZoneTable(int table) = 0;
    // The player in a slot of a unit list; none for an empty slot.
    virtual CPlayer* LinePlayer(CTeam::LineUnit unit, int slot) const = 0;

    // Stores a line's ice-time value and evens its group out to the group's
    // total: a raise is taken from the units after it in turn, a cut all
    // given to the next one. Nothing for a line or group that has no such value.
    void SetIcetime(int line, bool defence, uint16_t value, uint16_t regulationTotal);
};

#pragma once

// The rink's zone grid as the side with the puck sees it: 24 zones in eight
// rows of three, row 1 along its own end boards and row 8 along the other
// side's, each row with a left, a centre and a right lane. Zone 0 is no zone.
// Each check keeps the bounds it names exactly: UpToRow has no lower bound
// and FromRow no upper one, so a zone off the grid goes where it always went.
namespace RinkZones
{
inline constexpr int kNoZone = 0;
inline constexpr int kFirstZone = 1;
inline constexpr int kLastZone = 24;

// The zones with a name of their own.
inline constexpr int kOwnEndLeft = 1; // row 1, behind the side's own net
inline constexpr int kOwnEndCentre = 2;
inline constexpr int kOwnEndRight = 3;
inline constexpr int kOwnSlot = 5;       // row 2, in front of the side's own net
inline constexpr int kCentreIce = 11;    // the opening faceoff
inline constexpr int kFarCentre = 14;    // row 5, the far side of the red line
inline constexpr int kHighSlot = 17;     // row 6, the top of the slot
inline constexpr int kSlot = 20;         // row 7, right in front of the net
inline constexpr int kGoalLineLeft = 22; // row 8, beside the net
inline constexpr int kCrease = 23;
inline constexpr int kGoalLineRight = 24;

constexpr int FirstOfRow(int row)
{
    return 3 * row - 2;
}

constexpr int LastOfRow(int row)
{
    return 3 * row;
}

constexpr bool IsZone(int zone)
{
    return zone >= kFirstZone && zone <= kLastZone;
}

// In the row (1-8).
constexpr bool InRow(int zone, int row)
{
    return zone >= FirstOfRow(row) && zone <= LastOfRow(row);
}

// In the rows first to last.
constexpr bool InRows(int zone, int first, int last)
{
    return zone >= FirstOfRow(first) && zone <= LastOfRow(last);
}

// In the row or any row before it.
constexpr bool UpToRow(int zone, int row)
{
    return zone <= LastOfRow(row);
}

// In the row or any row after it.
constexpr bool FromRow(int zone, int row)
{
    return zone >= FirstOfRow(row);
}

// The same place seen from the other side.
constexpr int Mirrored(int zone)
{
    return kFirstZone + kLastZone - zone;
}

// Zone 22 or 24: on the goal line beside the other side's net.
constexpr bool IsGoalLineSide(int zone)
{
    return zone == kGoalLineLeft || zone == kGoalLineRight;
}

// The named zones where the grid puts them.
static_assert(InRow(kOwnEndLeft, 1) && InRow(kOwnEndRight, 1) && InRow(kOwnSlot, 2) && InRow(kCentreIce, 4) &&
              InRow(kFarCentre, 5) && InRow(kHighSlot, 6) && InRow(kSlot, 7) && InRow(kCrease, 8));
static_assert(Mirrored(kSlot) == kOwnSlot && Mirrored(kCrease) == kOwnEndCentre &&
              Mirrored(kCentreIce) == kFarCentre);
static_assert(kCrease - kGoalLineLeft == 1 && kGoalLineRight - kCrease == 1 && LastOfRow(8) == kLastZone);
} // namespace RinkZones

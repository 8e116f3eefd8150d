// The slot grid of the lineup screen: one slot per place of the club's ten
// units, laid out in the unit frames, and its drawing from the club's lines.

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "ui/game/LineupScreen.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/LineupLabel.h"

#include <QLabel>

namespace LineupScreenGridLocal
{
using U = CTeam::LineUnit;

// The frames of the layout, in the order they are made.
enum FrameIndex
{
    // Each value is a position in m_lFrames. A frame added or moved here must be added or moved
    // where the frames are made too, or the slots land in the wrong frame.
    FrameDressed,
    FrameEvenStrength,
    FrameGoalies,
    FramePowerPlay54,
    FrameExtraAttackers,
    FramePowerPlay53,
    FrameShootout,
    FrameFourOnFour,
    FramePenaltyKill45,
    FramePenaltyKill35,
};

// Where a unit's slots stand: its frame, its columns, and the slot width and
// the x of column c from the frame widths.
struct UnitGrid
{
    U unit;
    FrameIndex frame;
    // Slot s stands in column s % columns and row s / columns.
    int columns;
};
// A unit gets slots only through an entry here; without one its list in m_aSlots stays empty and
// SlotOf answers null. The forwards and the defence share a frame, and columnX keeps them apart by
// placing the defence to the right.
const UnitGrid kGrids[] = {
    {U::LinesForwards, FrameEvenStrength, 3},
    {U::LinesDefence, FrameEvenStrength, 2},
    {U::LinesPowerPlay54, FramePowerPlay54, 5},
    {U::LinesPowerPlay53, FramePowerPlay53, 5},
    {U::LinesPenaltyKill45, FramePenaltyKill45, 4},
    {U::LinesPenaltyKill35, FramePenaltyKill35, 3},
    {U::LinesFourOnFour, FrameFourOnFour, 4},
    {U::LinesExtraAttackers, FrameExtraAttackers, 1},
    {U::LinesGoalies, FrameGoalies, 1},
    {U::LinesShootout, FrameShootout, 1},
};

// The rows of row numbers each frame shows, in the order they are made.
struct RowHeaders
{
    FrameIndex frame;
    int rows;
};
// These counts are set by hand and do not follow CTeam::kLineSlots, so a change in a unit's slots
// or columns has to be matched here. FrameDressed has no slots and no row numbers.
const RowHeaders kRowHeaders[] = {
    {FrameEvenStrength, 4}, {FramePenaltyKill45, 3},  {FramePenaltyKill35, 2},
    {FramePowerPlay54, 2},  {FramePowerPlay53, 2},    {FrameFourOnFour, 2},
    {FrameGoalies, 2},      {FrameExtraAttackers, 2}, {FrameShootout, 5},
};

// Slots, row numbers and separators all start from kTop, which keeps them level. Row r begins at
// 35 + 22 * r, so the third row stands at 79.
constexpr int kTop = 35;
constexpr int kRowHeight = 22;
} // namespace LineupScreenGridLocal

using namespace LineupScreenGridLocal;

// The selector matches the object name SetLineupLabel gives each slot; if one changes without the
// other, the slots lose this style.
const QString LineupScreen::kSlotStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #313131; font-family: Ubuntu; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");
// Differs from kSlotStyle in the colour alone, so text does not shift when a slot is highlighted.
const QString LineupScreen::kHighlightedSlotStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #930f0f; font-family: Ubuntu; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");

// The text of an empty slot. The position names repeat on every row, hence the remainder: forward
// slot 7 gives 7 % 3 = 1, "C", and defence slot 7 is odd, "RD". A negative s would read outside
// the tables, so it must be zero or more.
QString LineupScreen::Placeholder(CTeam::LineUnit unit, int s)
{
    static const char* const kPowerPlay[] = {"LW", "C", "RW", "D", "P"};
    static const char* const kForwards[] = {"LW", "C", "RW"};
    static const char* const kKill4[] = {"F", "F", "LD", "RD"};
    static const char* const kKill3[] = {"F", "LD", "RD"};
    switch (unit)
    {
    case U::LinesForwards:
        return QString::fromLatin1(kForwards[s % 3]);
    case U::LinesDefence:
        return s % 2 == 0 ? QStringLiteral("LD") : QStringLiteral("RD");
    case U::LinesPowerPlay54:
    case U::LinesPowerPlay53:
        return QString::fromLatin1(kPowerPlay[s % 5]);
    // Both units have four columns and share one table of names.
    case U::LinesPenaltyKill45:
    case U::LinesFourOnFour:
        return QString::fromLatin1(kKill4[s % 4]);
    case U::LinesPenaltyKill35:
        return QString::fromLatin1(kKill3[s % 3]);
    // These slots are numbered and not named by position, counting from one: slot 0 reads "EA1".
    case U::LinesExtraAttackers:
        return QStringLiteral("EA%1").arg(s + 1);
    case U::LinesGoalies:
        return QStringLiteral("G%1").arg(s + 1);
    case U::LinesShootout:
        return QStringLiteral("SO%1").arg(s + 1);
    default:
        return QString();
    }
}

// Needs all frames made and given their final size, since every width is worked out from them
// once. It appends to m_aSlots, m_lRowHeaders and m_lSeparators, so a second call would lay
// another grid over the first. The slots have no text until ShowPlayer runs.
void LineupScreen::SetLineupLabel()
{
    const int evenWidth = m_lFrames.at(FrameEvenStrength)->width();
    // Three forwards and two defencemen share a row. The 38 pixels are 23 for the row numbers, 10
    // for the gap at the separator and 5 at the right edge. A frame 338 wide gives slots of 60:
    // forwards at 23, 83 and 143, defence at 213 and 273, ending at 333.
    const int forwardWidth = (evenWidth - 38) / 5;
    auto slotWidth = [&](U unit) -> int
    {
        switch (unit)
        {
        case U::LinesForwards:
        case U::LinesDefence:
            return forwardWidth;
        case U::LinesPowerPlay54:
            // Taking one pixel off each of the five slots leaves the 5 pixels at the right edge
            // that the other formula gets from its larger deduction.
            return (m_lFrames.at(FramePowerPlay54)->width() - 33) / 5 - 1;
        case U::LinesPowerPlay53:
            return (m_lFrames.at(FramePowerPlay53)->width() - 33) / 5 - 1;
        case U::LinesPenaltyKill45:
            return (m_lFrames.at(FramePenaltyKill45)->width() - 28) / 4;
        case U::LinesPenaltyKill35:
            return (m_lFrames.at(FramePenaltyKill35)->width() - 28) / 3;
        case U::LinesFourOnFour:
            return (m_lFrames.at(FramePowerPlay54)->width() - 23) / 4;
        // The units of a single column all take their width from one frame and so come out equal.
        default:
            return m_lFrames.at(FrameExtraAttackers)->width() - 23;
        }
    };
    auto columnX = [](U unit, int c, int W) -> int
    {
        // Defence columns count from zero again, so the three forward columns and the gap are
        // added first.
        if (unit == U::LinesDefence)
            return 33 + 3 * W + c * W;
        // The last two columns move 10 pixels to the right to make room for the separator. With
        // slots of 50 the columns start at 23, 73, 123, 183 and 233.
        if ((unit == U::LinesPowerPlay54 || unit == U::LinesPowerPlay53) && c >= 3)
            return 33 + c * W;
        return 23 + c * W;
    };

    // The slots, wired to their unit's drop, clear and highlight handlers.
    using Handler = void (LineupScreen::*)(USHORT);
    struct Wiring
    {
        Handler drop, clear, click;
    };
    // Indexed by unit. The array starts without values, so a unit added to kGrids needs its three
    // handlers set here before the loop below connects them.
    Wiring wiring[CTeam::LineUnitCount];
    wiring[U::LinesForwards] = {&LineupScreen::UpdateOffenseLineLabel, &LineupScreen::ClearOffenseLineLabel,
                                &LineupScreen::HighlightPlayerOffenseLineLabel};
    wiring[U::LinesDefence] = {&LineupScreen::UpdateDefenseLineLabel, &LineupScreen::ClearDefenseLineLabel,
                               &LineupScreen::HighlightPlayerDefenseLineLabel};
    wiring[U::LinesPowerPlay54] = {&LineupScreen::UpdatePowerplayOneLabel,
                                   &LineupScreen::ClearPowerplayOneLabel,
                                   &LineupScreen::HighlightPlayerPPOneLabel};
    wiring[U::LinesPowerPlay53] = {&LineupScreen::UpdatePowerplayTwoLabel,
                                   &LineupScreen::ClearPowerplayTwoLabel,
                                   &LineupScreen::HighlightPlayerPPTwoLabel};
    wiring[U::LinesPenaltyKill45] = {&LineupScreen::UpdatePenaltyKillingOneLabel,
                                     &LineupScreen::ClearPenaltyKillingOneLabel,
                                     &LineupScreen::HighlightPlayerPKOneLabel};
    wiring[U::LinesPenaltyKill35] = {&LineupScreen::UpdatePenaltyKillingTwoLabel,
                                     &LineupScreen::ClearPenaltyKillingTwoLabel,
                                     &LineupScreen::HighlightPlayerPKTwoLabel};
    wiring[U::LinesFourOnFour] = {&LineupScreen::UpdateEvenStrengthLabel,
                                  &LineupScreen::ClearEvenStrengthLabel,
                                  &LineupScreen::HighlightPlayerEvenStrengthLabel};
    wiring[U::LinesExtraAttackers] = {&LineupScreen::UpdateExtraAttackerLabel,
                                      &LineupScreen::ClearExtraAttackerLabel,
                                      &LineupScreen::HighlightPlayerExtraAttackerLabel};
    wiring[U::LinesGoalies] = {&LineupScreen::UpdateGoalieLabel, &LineupScreen::ClearGoalieLabel,
                               &LineupScreen::HighlightPlayerGoalieLabel};
    wiring[U::LinesShootout] = {&LineupScreen::UpdateShootoutLabel, &LineupScreen::ClearShootoutLabel,
                                &LineupScreen::HighlightPlayerShootoutLabel};

    for (const UnitGrid& grid : kGrids)
    {
        BackgroundLabel* frame = m_lFrames.at(grid.frame);
        const int W = slotWidth(grid.unit);
        for (int s = 0; s < CTeam::kLineSlots[grid.unit]; ++s)
        {
            auto* slot = new LineupLabel(frame);
            slot->setObjectName(QStringLiteral("lineupDrop"));
            slot->m_usLabel = static_cast<USHORT>(s);
            // Slot 8 of a five-column unit falls in column 3 of row 1, so its y is 35 + 22 = 57.
            slot->setGeometry(columnX(grid.unit, s % grid.columns, W), kTop + kRowHeight * (s / grid.columns),
                              W, kRowHeight);
            const Wiring& w = wiring[grid.unit];
            connect(slot, &LineupLabel::playerDroped, this, w.drop);
            connect(slot, &LineupLabel::clearLabel, this, w.clear);
            connect(slot, &LineupLabel::labelClicked, this, w.click);
            // Stepping back or on does not depend on the unit, so all slots share these two
            // handlers.
            connect(slot, &LineupLabel::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
            connect(slot, &LineupLabel::NextSlotClicked, this, &LineupScreen::NextSlotClicked);
            // Appending in the order of s keeps the list position equal to m_usLabel, and SlotOf
            // relies on that when it takes a label as an index.
            m_aSlots[grid.unit] << slot;
        }
    }

    for (const RowHeaders& rows : kRowHeaders)
        for (int r = 0; r < rows.rows; ++r)
        {
            auto* header = new QLabel(QString::number(r + 1), m_lFrames.at(rows.frame));
            header->setObjectName(QStringLiteral("lineupHeader"));
            // The 20 pixels of the number end just before the first slot column at 23.
            header->setGeometry(0, kTop + kRowHeight * r, 20, 20);
            header->setAlignment(Qt::AlignCenter);
            m_lRowHeaders << header;
        }

    // A thin line between the forwards and the defencemen.
    const struct
    {
        FrameIndex frame;
        U unit;
    } separators[] = {{FrameEvenStrength, U::LinesForwards},
                      {FramePowerPlay54, U::LinesPowerPlay54},
                      {FramePowerPlay53, U::LinesPowerPlay53}};
    for (const auto& separator : separators)
    {
        BackgroundLabel* frame = m_lFrames.at(separator.frame);
        auto* line = new QLabel(frame);
        line->setObjectName(QStringLiteral("grey_line"));
        // The line stands right behind the third column, in the 10-pixel gap before the fourth.
        // Starting at 35 with a height 40 less than the frame's, it ends 5 pixels above the
        // bottom.
        line->setGeometry(23 + 3 * slotWidth(separator.unit), kTop, 1, frame->height() - 40);
        m_lSeparators << line;
    }
}

// Writes both text and player id of the slots from the club's lines. That is why a rejected drop
// can be undone by calling it, and why a new highlight needs nothing more.
void LineupScreen::ShowPlayer()
{
    for (int u = 0; u < CTeam::LineUnitCount; ++u)
    {
        const auto unit = static_cast<U>(u);
        const int length = m_pTeam ? m_pTeam->GetLineSlotCount(unit) : 0;
        for (LineupLabel* slot : m_aSlots[u])
        {
            const int s = slot->m_usLabel;
            // A missing club shows an empty grid.
            if (!m_pTeam)
            {
                slot->setText(Placeholder(unit, s));
                slot->m_iPlayerId = -1;
                continue;
            }
            // The club's own slot count may be smaller than the grid. GetLineSlot is not asked
            // beyond it, and such a slot keeps its text and id.
            if (s >= length)
                continue;
            int id = m_pTeam->GetLineSlot(unit, s);
            // A line holding an id of no player shows the slot empty, and a drag
            // from it carries no player.
            const CPlayer* player = id >= 0 ? DATABASE::GetPlayer(id) : nullptr;
            // Whatever the line held, an empty slot ends up with -1, the same id it has without a
            // club.
            if (!player)
                id = -1;
            slot->setText(player ? player->GetShortName() : Placeholder(unit, s));
            slot->m_iPlayerId = id;
            // Restyling every slot at each redraw would repolish the whole grid.
            const QString& style = id == m_iHighlightedPlayer ? kHighlightedSlotStyle : kSlotStyle;
            // When the highlight moves from one player to another, only the slots of those two get
            // a new style.
            if (slot->styleSheet() != style)
                slot->setStyleSheet(style);
        }
    }
}

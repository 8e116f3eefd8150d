// The slot grid of the in-game lineup: one slot per place of the side's units
// in the game being played, the drops, clears and clicks on them, and their
// texts from the engine's lines.

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "ui/game/LineupScreen.h"
#include "ui/game/lineup/GameLineupScreen.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/LineupLabel.h"

#include <QLabel>

namespace GameLineupScreenSlotsLocal
{
using LU = CTeam::LineUnit;

// The panels, in the order the layout makes them.
enum PanelIndex
{
    // These values index m_lPanels, so their order must stay the order in which the panels were
    // added to that list. PanelDressed holds the first index although no slot, row number or line
    // is placed on it here.
    PanelDressed,
    PanelEvenStrength,
    PanelGoalies,
    PanelPowerPlay54,
    PanelExtraAttackers,
    PanelPowerPlay53,
    PanelShootout,
    PanelFourOnFour,
    PanelPenaltyKill45,
    PanelPenaltyKill35,
};

// Slots fill a panel row by row from the left, and columns says where a row wraps. With 3 columns,
// slot 7 lands in column 7 % 3 = 1 of row 7 / 3 = 2, both counted from zero.
struct SlotGrid
{
    LU unit;
    PanelIndex panel;
    int columns;
};
// Forwards and defence share one panel, side by side, and the defence columns are shifted in
// columnX to make room. The number of slots is not kept here: it comes from CTeam::kLineSlots.
const SlotGrid kSlotGrids[] = {
    {LU::LinesForwards, PanelEvenStrength, 3},
    {LU::LinesDefence, PanelEvenStrength, 2},
    {LU::LinesPowerPlay54, PanelPowerPlay54, 5},
    {LU::LinesPowerPlay53, PanelPowerPlay53, 5},
    {LU::LinesPenaltyKill45, PanelPenaltyKill45, 4},
    {LU::LinesPenaltyKill35, PanelPenaltyKill35, 3},
    {LU::LinesFourOnFour, PanelFourOnFour, 4},
    {LU::LinesExtraAttackers, PanelExtraAttackers, 1},
    {LU::LinesGoalies, PanelGoalies, 1},
    {LU::LinesShootout, PanelShootout, 1},
};

// Kept per panel and not per unit, since the even strength panel holds two units but needs one
// column of numbers. The counts are written by hand, so a change to a unit's slots or columns has
// to be matched here.
const struct
{
    PanelIndex panel;
    int rows;
} kRowNumbers[] = {
    {PanelEvenStrength, 4}, {PanelPenaltyKill45, 3},  {PanelPenaltyKill35, 2},
    {PanelPowerPlay54, 2},  {PanelPowerPlay53, 2},    {PanelFourOnFour, 2},
    {PanelGoalies, 2},      {PanelExtraAttackers, 2}, {PanelShootout, 5},
};

// Slots, row numbers and grey lines all start from this top, which keeps them level with each
// other.
constexpr int kSlotTop = 35;
constexpr int kSlotRowHeight = 22;

void StyleSlot(LineupLabel* slot, bool highlighted)
{
    const QString& style = highlighted ? LineupScreen::kHighlightedSlotStyle : LineupScreen::kSlotStyle;
    // Restyling every slot at each redraw would repolish the whole grid.
    if (slot->styleSheet() != style)
        slot->setStyleSheet(style);
}
} // namespace GameLineupScreenSlotsLocal

using namespace GameLineupScreenSlotsLocal;

// Creates the widgets only; ShowPlayer fills them in. The panels must exist and have their final
// size beforehand, because every width is read from them once and nothing here follows a later
// resize. The lists are appended to, not emptied, so a second call would lay another grid over the
// first.
void GameLineupScreen::SetLineupLabel()
{
    const auto panelWidth = [this](PanelIndex p) { return m_lPanels.at(p)->width(); };
    // Forwards and defence get the same width, which columnX relies on. For an even strength panel
    // 400 wide it is (400 - 38) / 5 = 72, and the fifth column then ends at 33 + 5 * 72 = 393,
    // just inside the panel.
    const auto slotWidth = [&](LU unit) -> int
    {
        switch (unit)
        {
        case LU::LinesForwards:
        case LU::LinesDefence:
            return (panelWidth(PanelEvenStrength) - 38) / 5;
        case LU::LinesPowerPlay54:
            return (panelWidth(PanelPowerPlay54) - 33) / 5 - 1;
        case LU::LinesPowerPlay53:
            return (panelWidth(PanelPowerPlay53) - 33) / 5 - 1;
        case LU::LinesPenaltyKill45:
            return (panelWidth(PanelPenaltyKill45) - 28) / 4;
        case LU::LinesPenaltyKill35:
            return (panelWidth(PanelPenaltyKill35) - 28) / 3;
        case LU::LinesFourOnFour:
            return (panelWidth(PanelPowerPlay54) - 23) / 4;
        case LU::LinesExtraAttackers:
            return panelWidth(PanelExtraAttackers) - 23;
        default:
            return panelWidth(PanelExtraAttackers) - 23 - 23;
        }
    };
    // Turns a column into an x position, after a left margin that leaves room for the row numbers.
    const auto columnX = [](LU unit, int c, int w) -> int
    {
        // The defence starts ten pixels after the three forward columns. With w = 72 the forwards
        // stand at 23, 95 and 167 and the defence at 249 and 321.
        if (unit == LU::LinesDefence)
            return 33 + 3 * w + c * w;
        // On the power play panels the fourth and fifth columns move right by the same ten pixels,
        // which leaves a gap after the third for the grey line.
        if ((unit == LU::LinesPowerPlay54 || unit == LU::LinesPowerPlay53) && c >= 3)
            return 33 + c * w;
        return 23 + c * w;
    };

    using Handler = void (GameLineupScreen::*)(USHORT);
    // Handlers for the three signals of a slot. They are set together or not at all, since the
    // loop below tests only drop before it connects all three.
    struct Wiring
    {
        Handler drop, clear, click;
    };
    // Indexed by unit. The empty initialiser makes every handler null, so a unit that is not
    // assigned below, such as the shootout, gets slots that react to nothing.
    Wiring wiring[CTeam::LineUnitCount] = {};
    wiring[LU::LinesForwards] = {&GameLineupScreen::UpdateOffenseLineLabel,
                                 &GameLineupScreen::ClearOffenseLineLabel,
                                 &GameLineupScreen::HighlightPlayerOffenseLineLabel};
    wiring[LU::LinesDefence] = {&GameLineupScreen::UpdateDefenseLineLabel,
                                &GameLineupScreen::ClearDefenseLineLabel,
                                &GameLineupScreen::HighlightPlayerDefenseLineLabel};
    wiring[LU::LinesPowerPlay54] = {&GameLineupScreen::UpdatePowerplayOneLabel,
                                    &GameLineupScreen::ClearPowerplayOneLabel,
                                    &GameLineupScreen::HighlightPlayerPPOneLabel};
    wiring[LU::LinesPowerPlay53] = {&GameLineupScreen::UpdatePowerplayTwoLabel,
                                    &GameLineupScreen::ClearPowerplayTwoLabel,
                                    &GameLineupScreen::HighlightPlayerPPTwoLabel};
    wiring[LU::LinesPenaltyKill45] = {&GameLineupScreen::UpdatePenaltyKillingOneLabel,
                                      &GameLineupScreen::ClearPenaltyKillingOneLabel,
                                      &GameLineupScreen::HighlightPlayerPKOneLabel};
    wiring[LU::LinesPenaltyKill35] = {&GameLineupScreen::UpdatePenaltyKillingTwoLabel,
                                      &GameLineupScreen::ClearPenaltyKillingTwoLabel,
                                      &GameLineupScreen::HighlightPlayerPKTwoLabel};
    wiring[LU::LinesFourOnFour] = {&GameLineupScreen::UpdateEvenStrengthLabel,
                                   &GameLineupScreen::ClearEvenStrengthLabel,
                                   &GameLineupScreen::HighlightPlayerEvenStrengthLabel};
    wiring[LU::LinesExtraAttackers] = {&GameLineupScreen::UpdateExtraAttackerLabel,
                                       &GameLineupScreen::ClearExtraAttackerLabel,
                                       &GameLineupScreen::HighlightPlayerExtraAttackerLabel};
    // A goalie slot's click highlights its goalie like any other slot.
    wiring[LU::LinesGoalies] = {&GameLineupScreen::UpdateGoalieLabel, &GameLineupScreen::ClearGoalieLabel,
                                &GameLineupScreen::HighlightPlayerGoalieLabel};

    for (const SlotGrid& grid : kSlotGrids)
    {
        BackgroundLabel* panel = m_lPanels.at(grid.panel);
        const int w = slotWidth(grid.unit);
        for (int s = 0; s < CTeam::kLineSlots[grid.unit]; ++s)
        {
            // The panel becomes the parent and deletes the slot with itself; m_aSlots only refers
            // to it.
            auto* slot = new LineupLabel(panel);
            slot->setObjectName(QStringLiteral("lineupDrop"));
            // The place within the unit. SlotOf searches by it and ShowPlayer uses it to look up
            // the player in the engine's line, so it has to count from 0 in the engine's order.
            slot->m_usLabel = static_cast<USHORT>(s);
            // Forward slot 7, for example, gets x = 23 + w and y = 35 + 22 * 2 = 79.
            slot->setGeometry(columnX(grid.unit, s % grid.columns, w),
                              kSlotTop + kSlotRowHeight * (s / grid.columns), w, kSlotRowHeight);
            const Wiring& wire = wiring[grid.unit];
            // The shootout spots are shown only: the shootout takes its shooters from the club.
            if (wire.drop)
            {
                // The handlers receive a place number, not a player: whoever was dropped is read
                // from the slot's m_iPlayerId.
                connect(slot, &LineupLabel::playerDroped, this, wire.drop);
                connect(slot, &LineupLabel::clearLabel, this, wire.clear);
                connect(slot, &LineupLabel::labelClicked, this, wire.click);
            }
            m_aSlots[grid.unit] << slot;
        }
    }

    for (const auto& rows : kRowNumbers)
        for (int r = 0; r < rows.rows; ++r)
        {
            auto* number = new QLabel(QString::number(r + 1), m_lPanels.at(rows.panel));
            number->setObjectName(QStringLiteral("lineupHeader"));
            // Twenty pixels wide from the left edge, so a number ends before the first slot column
            // at x 23.
            number->setGeometry(0, kSlotTop + kSlotRowHeight * r, 20, 20);
            number->setAlignment(Qt::AlignCenter);
            m_vRowNumberLabels << number;
        }

    // Panels whose first three columns are set apart from the last two. The unit is needed only
    // for its slot width, which gives the place of the gap.
    const struct
    {
        PanelIndex panel;
        LU unit;
    } greyLines[] = {{PanelEvenStrength, LU::LinesForwards},
                     {PanelPowerPlay54, LU::LinesPowerPlay54},
                     {PanelPowerPlay53, LU::LinesPowerPlay53}};
    for (const auto& grey : greyLines)
    {
        BackgroundLabel* panel = m_lPanels.at(grey.panel);
        auto* line = new QLabel(panel);
        line->setObjectName(QStringLiteral("grey_line"));
        // The line stands right where the third column ends. It starts at y 35 and is 40 shorter
        // than the panel, so it stops 5 pixels above the bottom edge.
        line->setGeometry(23 + 3 * slotWidth(grey.unit), kSlotTop, 1, panel->height() - 40);
        m_lGreyLines << line;
    }
}

// Redraws every slot from the engine's state. The drop, clear and click paths end here, so the
// grid shows what the engine holds and not what was attempted: a place that has a player gets his
// name and id back even if a drop had overwritten the id.
void GameLineupScreen::ShowPlayer()
{
    // Without a simulation g stays null and every lookup below gives no player, so the slots fall
    // back to their empty look.
    const CGameInPlay* g = g_pSim ? &g_pSim->Play() : nullptr;
    const int side = m_bHomeSide ? CGameInPlay::Home : CGameInPlay::Away;
    // Covers only the units the engine keeps in its lines array. Goalies and shootout spots are
    // not read from it and have their own loops below.
    for (int u = 0; u < CGameInPlay::GameLineCount; ++u)
    {
        const auto unit = static_cast<LU>(u);
        for (LineupLabel* slot : m_aSlots[u])
        {
            // A place for which the line has no entry comes back as null and shows the
            // placeholder, just like an empty place.
            const CPlayer* player = g ? g->lines[side][u].value(slot->m_usLabel, nullptr) : nullptr;
            if (player)
            {
                slot->setText(player->GetShortName());
                slot->m_iPlayerId = player->GetId();
            }
            else
                slot->setText(LineupScreen::Placeholder(unit, slot->m_usLabel));
            // The match is on the player and not on the slot, so a forward who also plays on a
            // power play unit lights up in each of his places at once.
            StyleSlot(slot, slot->m_iPlayerId == m_iHighlightedPlayerId);
        }
    }
    // These slots have no click handler, so they keep the normal style whoever is highlighted.
    for (LineupLabel* slot : m_aSlots[LU::LinesShootout])
        StyleSlot(slot, false);
    for (LineupLabel* slot : m_aSlots[LU::LinesGoalies])
    {
        // The net is empty while the goalie is pulled for an extra attacker.
        const CPlayer* goalie =
            g ? (slot->m_usLabel == 0 ? g->GoalieInNet(side) : g->BackupGoalie(side)) : nullptr;
        // Place 0 is the goalie in the net and any other place the backup.
        if (goalie)
        {
            slot->setText(goalie->GetShortName());
            slot->m_iPlayerId = goalie->GetId();
        }
        else if (m_bHomeSide)
            slot->setText(LineupScreen::Placeholder(LU::LinesGoalies, slot->m_usLabel));
        else
        {
            // The visitors' empty goalie place stays blank instead of showing a placeholder, and
            // -1 removes the id of the goalie who stood there before.
            slot->clear();
            slot->m_iPlayerId = -1;
        }
        StyleSlot(slot, slot->m_iPlayerId == m_iHighlightedPlayerId);
    }
}

// Finds a slot by its place number and not by its position in the list. It returns null for an
// unknown place, which the callers test before they go on.
LineupLabel* GameLineupScreen::SlotOf(CTeam::LineUnit unit, USHORT label) const
{
    for (LineupLabel* slot : m_aSlots[unit])
        if (slot->m_usLabel == label)
            return slot;
    return nullptr;
}

// Common path for drops on skater units. The slot already carries the dropped player's id, which
// goes to the engine with the place and the side; the redraw then shows the outcome. Without a
// simulation, or when the lineup is not editable, the engine is left alone.
void GameLineupScreen::DropOnSlot(CTeam::LineUnit unit, USHORT label)
{
    LineupLabel* slot = SlotOf(unit, label);
    if (!slot || !g_pSim || !m_bEditable)
        return;
    using Place = void (CSim::*)(int, int, bool);
    // Indexed by the unit's number, so the entries must follow the order of CTeam::LineUnit, and
    // there must be one for each unit below CGameInPlay::GameLineCount.
    static const Place kPlace[] = {&CSim::PlaceForward,       &CSim::PlaceDefenseman,
                                   &CSim::PlacePowerPlay54,   &CSim::PlacePowerPlay53,
                                   &CSim::PlacePenaltyKill45, &CSim::PlacePenaltyKill35,
                                   &CSim::PlaceFourOnFour,    &CSim::PlaceExtraAttacker};
    // Keeps the index inside the table: a unit from GameLineCount upwards, such as the goalies,
    // would only cause a redraw.
    if (static_cast<int>(unit) < CGameInPlay::GameLineCount)
        (g_pSim->*kPlace[unit])(slot->m_iPlayerId, label, m_bHomeSide);
    ShowPlayer();
}

// Goalies need their own engine call, as they are not part of the lines array. The slot itself is
// not emptied here; the redraw picks up the engine's new state.
void GameLineupScreen::ClearSlot(CTeam::LineUnit unit, USHORT label)
{
    if (!SlotOf(unit, label) || !g_pSim || !m_bEditable)
        return;
    if (unit == LU::LinesGoalies)
        g_pSim->ClearGoalieSlot(label, m_bHomeSide);
    else
        g_pSim->ClearLineupSlot(unit, label, m_bHomeSide);
    ShowPlayer();
}

// Works without a simulation and on a lineup that cannot be edited, since it changes only the
// marking. All slots are redrawn so that the previous player loses his highlight.
void GameLineupScreen::HighlightSlot(CTeam::LineUnit unit, USHORT label)
{
    if (const LineupLabel* slot = SlotOf(unit, label))
    {
        m_iHighlightedPlayerId = slot->m_iPlayerId;
        ShowPlayer();
    }
}

// Goalie drops do not go through DropOnSlot because a skater has to be refused with a message
// first. Only a player found in the database and known as a skater is stopped; any other id is
// passed to the engine.
void GameLineupScreen::UpdateGoalieLabel(USHORT label)
{
    LineupLabel* slot = SlotOf(LU::LinesGoalies, label);
    if (!slot || !g_pSim || !m_bEditable)
        return;
    const CPlayer* player = DATABASE::GetPlayer(slot->m_iPlayerId);
    if (player && player->IsSkater())
    {
        emit openMessageDialog(tr("Attention!"), tr("Not possible to assign a skater."), QStringLiteral("OK"),
                               QString(), QString());
        // The slot took the skater's id with the drop: it shows its goalie again.
        ShowPlayer();
        return;
    }
    g_pSim->PlaceGoalie(slot->m_iPlayerId, label, m_bHomeSide);
    ShowPlayer();
}

// clang-format off
void GameLineupScreen::UpdateOffenseLineLabel(USHORT l) { DropOnSlot(LU::LinesForwards, l); }
// A slot's signal tells its place but not its unit, so each of these handlers adds the unit. A
// drop on the first defence slot of the second row arrives as 2 and becomes
// DropOnSlot(LU::LinesDefence, 2).
void GameLineupScreen::UpdateDefenseLineLabel(USHORT l) { DropOnSlot(LU::LinesDefence, l); }
// One and Two in the power play and penalty killing names choose the unit, here LinesPowerPlay54
// against LinesPowerPlay53, and not the first or second row within it.
void GameLineupScreen::UpdatePowerplayOneLabel(USHORT l) { DropOnSlot(LU::LinesPowerPlay54, l); }
void GameLineupScreen::UpdatePowerplayTwoLabel(USHORT l) { DropOnSlot(LU::LinesPowerPlay53, l); }
void GameLineupScreen::UpdatePenaltyKillingOneLabel(USHORT l) { DropOnSlot(LU::LinesPenaltyKill45, l); }
void GameLineupScreen::UpdatePenaltyKillingTwoLabel(USHORT l) { DropOnSlot(LU::LinesPenaltyKill35, l); }
// Despite its name this serves the four-on-four unit. Slots on the even strength panel report to
// the offense and defense handlers.
void GameLineupScreen::UpdateEvenStrengthLabel(USHORT l) { DropOnSlot(LU::LinesFourOnFour, l); }
void GameLineupScreen::UpdateExtraAttackerLabel(USHORT l) { DropOnSlot(LU::LinesExtraAttackers, l); }
void GameLineupScreen::ClearOffenseLineLabel(USHORT l) { ClearSlot(LU::LinesForwards, l); }
void GameLineupScreen::ClearDefenseLineLabel(USHORT l) { ClearSlot(LU::LinesDefence, l); }
void GameLineupScreen::ClearPowerplayOneLabel(USHORT l) { ClearSlot(LU::LinesPowerPlay54, l); }
void GameLineupScreen::ClearPowerplayTwoLabel(USHORT l) { ClearSlot(LU::LinesPowerPlay53, l); }
void GameLineupScreen::ClearPenaltyKillingOneLabel(USHORT l) { ClearSlot(LU::LinesPenaltyKill45, l); }
void GameLineupScreen::ClearPenaltyKillingTwoLabel(USHORT l) { ClearSlot(LU::LinesPenaltyKill35, l); }
void GameLineupScreen::ClearEvenStrengthLabel(USHORT l) { ClearSlot(LU::LinesFourOnFour, l); }
void GameLineupScreen::ClearExtraAttackerLabel(USHORT l) { ClearSlot(LU::LinesExtraAttackers, l); }
// Clearing a goalie takes the common path, where ClearSlot picks the goalie call; only the drop
// needs a handler of its own.
void GameLineupScreen::ClearGoalieLabel(USHORT l) { ClearSlot(LU::LinesGoalies, l); }
void GameLineupScreen::HighlightPlayerOffenseLineLabel(USHORT l) { HighlightSlot(LU::LinesForwards, l); }
void GameLineupScreen::HighlightPlayerDefenseLineLabel(USHORT l) { HighlightSlot(LU::LinesDefence, l); }
void GameLineupScreen::HighlightPlayerPPOneLabel(USHORT l) { HighlightSlot(LU::LinesPowerPlay54, l); }
void GameLineupScreen::HighlightPlayerPPTwoLabel(USHORT l) { HighlightSlot(LU::LinesPowerPlay53, l); }
void GameLineupScreen::HighlightPlayerPKOneLabel(USHORT l) { HighlightSlot(LU::LinesPenaltyKill45, l); }
void GameLineupScreen::HighlightPlayerPKTwoLabel(USHORT l) { HighlightSlot(LU::LinesPenaltyKill35, l); }
void GameLineupScreen::HighlightPlayerEvenStrengthLabel(USHORT l) { HighlightSlot(LU::LinesFourOnFour, l); }
void GameLineupScreen::HighlightPlayerExtraAttackerLabel(USHORT l) { HighlightSlot(LU::LinesExtraAttackers, l); }
void GameLineupScreen::HighlightPlayerGoalieLabel(USHORT l) { HighlightSlot(LU::LinesGoalies, l); }
// clang-format on

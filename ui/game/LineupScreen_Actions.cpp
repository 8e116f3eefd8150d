// What the lineup screen's slots and line commands do to the club's lines.

#include "core/database/ActingManager.h"
#include "core/transactions/LineupMoves.h"
#include "ui/game/LineupScreen.h"
#include "ui/widgets/LineupLabel.h"

namespace LineupScreenActionsLocal
{
using U = CTeam::LineUnit;
} // namespace LineupScreenActionsLocal

using namespace LineupScreenActionsLocal;

// Null stands for a label past the end of the unit's slot list, which the callers answer with a
// redraw or by doing nothing. A USHORT is never negative, so the upper bound is the one check the
// label needs. The unit is used as an index unchecked and must be a real one.
LineupLabel* LineupScreen::SlotOf(CTeam::LineUnit unit, USHORT label) const
{
    const QList<LineupLabel*>& unitSlots = m_aSlots[unit];
    return label < unitSlots.size() ? unitSlots.at(label) : nullptr;
}

// Commands for the whole club pass just the kind and leave unit, slot and player to the
// declaration's defaults. The acting manager is looked up for every move, so a move is made in the
// name of whoever acts at that moment.
LineupMoves::Move LineupScreen::MoveOf(LineupMoves::Kind kind, CTeam::LineUnit unit, int slot, int player) const
{
    return {kind, m_pTeam, ActingManager(), unit, slot, player};
}

// Runs a move in two stages: Check may refuse it, and only then does Execute touch the lines. The
// result tells whether the lines changed, which DropOnSlot needs to decide on a redraw.
bool LineupScreen::Make(const LineupMoves::Move& move, const QString& title, const QString& button)
{
    // An empty refusal means the move may go ahead. A refusal is shown under "Attention!" whatever
    // title the caller gave, since that title belongs to the outcome's message.
    if (const QString refusal = LineupMoves::Check(move); !refusal.isEmpty())
    {
        emit openMessageDialog(tr("Attention!"), refusal, button, QString(), QString());
        return false;
    }
    const LineupMoves::Outcome done = LineupMoves::Execute(move);
    // The page shows the move made at once, also where no engine passes the
    // world's changes on.
    if (done.made)
        updateScreen();
    // The message does not depend on done.made: a move that was made can still have something to
    // report, and one that was not can explain itself.
    if (!done.message.isEmpty())
        emit openMessageDialog(title, done.message, button, QString(), QString());
    return done.made;
}

// The player comes from the slot itself, so the dropped player's id must already stand in
// m_iPlayerId when this runs. If the move is not made, ShowPlayer writes the id and text of the
// club's line back over it.
void LineupScreen::DropOnSlot(CTeam::LineUnit unit, USHORT label)
{
    const LineupLabel* slot = SlotOf(unit, label);
    // Only a player of the world goes onto the lines of a club the manager may
    // edit; anything else (an empty slot dragged over, a stale id) leaves the
    // lines as they are and the slot as it was drawn.
    if (!slot || !m_bEditable || !Make(MoveOf(LineupMoves::Kind::Place, unit, label, slot->m_iPlayerId),
                                       tr("Attention!"), QStringLiteral("OK")))
        ShowPlayer();
}

// An unknown slot or a lineup that may not be edited makes this a no-op. Unlike a drop, a refused
// clear is followed by no redraw here.
void LineupScreen::ClearSlot(CTeam::LineUnit unit, USHORT label)
{
    if (SlotOf(unit, label) && m_bEditable)
        Make(MoveOf(LineupMoves::Kind::ClearSlot, unit, label), tr("Attention!"), QStringLiteral("Ok"));
}

// Does not ask for m_bEditable, so players can be highlighted in a lineup that is only looked at.
// An empty slot holds -1, and a click on it takes the mark off the player highlighted before.
void LineupScreen::HighlightSlot(CTeam::LineUnit unit, USHORT label)
{
    if (const LineupLabel* slot = SlotOf(unit, label))
        HighlightPlayerSlot(slot->m_iPlayerId);
}

// One id serves the whole grid: ShowPlayer compares every filled slot with it, so a player who
// stands in several units lights up in all of them at once.
void LineupScreen::HighlightPlayerSlot(int player)
{
    m_iHighlightedPlayer = player;
    ShowPlayer();
}

void LineupScreen::ClearLinesSlot()
{
    if (m_bEditable)
        Make(MoveOf(LineupMoves::Kind::ClearLines), tr("Attention!"), QStringLiteral("Ok"));
}

// The outcome's message gets a title of its own here, while a refusal still appears under
// "Attention!".
void LineupScreen::SetupOrgSlot()
{
    if (m_bEditable)
        Make(MoveOf(LineupMoves::Kind::SetupOrganisation), tr("Setup Organization"), tr("Ok"));
}

void LineupScreen::AskAssistantSlot()
{
    if (m_bEditable)
        Make(MoveOf(LineupMoves::Kind::AskAssistant), tr("Attention!"), QStringLiteral("Ok"));
}

// --- The handlers each slot label reaches ---

void LineupScreen::UpdateOffenseLineLabel(USHORT label)
{
    // The label is just a number within its unit, so the handler that is connected decides which
    // unit is meant. Label 4 here is the forwards' second row, second column.
    DropOnSlot(U::LinesForwards, label);
}
void LineupScreen::UpdateDefenseLineLabel(USHORT label)
{
    DropOnSlot(U::LinesDefence, label);
}
// In the handler names One goes with LinesPowerPlay54 and Two with LinesPowerPlay53; the clear and
// highlight handlers keep the same pairing.
void LineupScreen::UpdatePowerplayOneLabel(USHORT label)
{
    DropOnSlot(U::LinesPowerPlay54, label);
}
void LineupScreen::UpdatePowerplayTwoLabel(USHORT label)
{
    DropOnSlot(U::LinesPowerPlay53, label);
}
void LineupScreen::UpdatePenaltyKillingOneLabel(USHORT label)
{
    DropOnSlot(U::LinesPenaltyKill45, label);
}
void LineupScreen::UpdatePenaltyKillingTwoLabel(USHORT label)
{
    DropOnSlot(U::LinesPenaltyKill35, label);
}
// EvenStrength in a handler's name means the LinesFourOnFour unit, although the frame called
// FrameEvenStrength holds the forwards and the defence.
void LineupScreen::UpdateEvenStrengthLabel(USHORT label)
{
    DropOnSlot(U::LinesFourOnFour, label);
}
void LineupScreen::UpdateExtraAttackerLabel(USHORT label)
{
    DropOnSlot(U::LinesExtraAttackers, label);
}
void LineupScreen::UpdateGoalieLabel(USHORT label)
{
    DropOnSlot(U::LinesGoalies, label);
}
void LineupScreen::UpdateShootoutLabel(USHORT label)
{
    DropOnSlot(U::LinesShootout, label);
}

void LineupScreen::ClearOffenseLineLabel(USHORT label)
{
    ClearSlot(U::LinesForwards, label);
}
void LineupScreen::ClearDefenseLineLabel(USHORT label)
{
    ClearSlot(U::LinesDefence, label);
}
void LineupScreen::ClearPowerplayOneLabel(USHORT label)
{
    ClearSlot(U::LinesPowerPlay54, label);
}
void LineupScreen::ClearPowerplayTwoLabel(USHORT label)
{
    ClearSlot(U::LinesPowerPlay53, label);
}
void LineupScreen::ClearPenaltyKillingOneLabel(USHORT label)
{
    ClearSlot(U::LinesPenaltyKill45, label);
}
void LineupScreen::ClearPenaltyKillingTwoLabel(USHORT label)
{
    ClearSlot(U::LinesPenaltyKill35, label);
}
void LineupScreen::ClearEvenStrengthLabel(USHORT label)
{
    ClearSlot(U::LinesFourOnFour, label);
}
void LineupScreen::ClearExtraAttackerLabel(USHORT label)
{
    ClearSlot(U::LinesExtraAttackers, label);
}
void LineupScreen::ClearShootoutLabel(USHORT label)
{
    ClearSlot(U::LinesShootout, label);
}
void LineupScreen::ClearGoalieLabel(USHORT label)
{
    ClearSlot(U::LinesGoalies, label);
}

void LineupScreen::HighlightPlayerDefenseLineLabel(USHORT label)
{
    HighlightSlot(U::LinesDefence, label);
}
void LineupScreen::HighlightPlayerOffenseLineLabel(USHORT label)
{
    HighlightSlot(U::LinesForwards, label);
}
void LineupScreen::HighlightPlayerPPOneLabel(USHORT label)
{
    HighlightSlot(U::LinesPowerPlay54, label);
}
void LineupScreen::HighlightPlayerPPTwoLabel(USHORT label)
{
    HighlightSlot(U::LinesPowerPlay53, label);
}
void LineupScreen::HighlightPlayerPKOneLabel(USHORT label)
{
    HighlightSlot(U::LinesPenaltyKill45, label);
}
void LineupScreen::HighlightPlayerPKTwoLabel(USHORT label)
{
    HighlightSlot(U::LinesPenaltyKill35, label);
}
void LineupScreen::HighlightPlayerEvenStrengthLabel(USHORT label)
{
    HighlightSlot(U::LinesFourOnFour, label);
}
void LineupScreen::HighlightPlayerExtraAttackerLabel(USHORT label)
{
    HighlightSlot(U::LinesExtraAttackers, label);
}
void LineupScreen::HighlightPlayerGoalieLabel(USHORT label)
{
    HighlightSlot(U::LinesGoalies, label);
}
void LineupScreen::HighlightPlayerShootoutLabel(USHORT label)
{
    HighlightSlot(U::LinesShootout, label);
}

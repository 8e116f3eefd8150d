// What the lineup screen's slots and line commands do to the club's lines.

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/OrganisationMoves.h"
#include "ui/game/LineupScreen.h"
#include "ui/widgets/LineupLabel.h"

#include <algorithm>

namespace LineupScreenActionsLocal
{
using U = CTeam::LineUnit;
using Setter = void (CTeam::*)(int, uint16_t);

// The club's setter of each unit's slots.
Setter SetterOf(U unit)
{
    switch (unit)
    {
    case U::LinesForwards:
        return &CTeam::SetOffenceLineSlot;
    case U::LinesDefence:
        return &CTeam::SetDefenceLineSlot;
    case U::LinesPowerPlay54:
        return &CTeam::SetPowerPlayOnePlayer;
    case U::LinesPowerPlay53:
        return &CTeam::SetPowerPlayTwoPlayer;
    case U::LinesPenaltyKill45:
        return &CTeam::SetPenaltyKillOnePlayer;
    case U::LinesPenaltyKill35:
        return &CTeam::SetPenaltyKillTwoPlayer;
    case U::LinesFourOnFour:
        return &CTeam::SetFourOnFourPlayer;
    case U::LinesExtraAttackers:
        return &CTeam::SetExtraAttackerPlayer;
    case U::LinesShootout:
        return &CTeam::SetShootoutPlayer;
    default:
        return &CTeam::SetGoaliePlayer;
    }
}
} // namespace LineupScreenActionsLocal

using namespace LineupScreenActionsLocal;

LineupLabel* LineupScreen::SlotOf(CTeam::LineUnit unit, USHORT label) const
{
    const QList<LineupLabel*>& unitSlots = m_aSlots[unit];
    return label < unitSlots.size() ? unitSlots.at(label) : nullptr;
}

void LineupScreen::Attention(const QString& text, const QString& button)
{
    emit openMessageDialog(tr("Attention!"), text, button, QString(), QString());
}

void LineupScreen::DropOnSlot(CTeam::LineUnit unit, USHORT label)
{
    LineupLabel* slot = SlotOf(unit, label);
    if (!slot)
        return;
    const int id = slot->m_iPlayerId;
    const CPlayer* player = DATABASE::GetPlayer(id);
    // Only a player of the world goes onto the lines of a club the manager may
    // edit; anything else (an empty slot dragged over, a stale id) leaves the
    // lines as they are and the slot as it was drawn.
    if (!m_bEditable || !m_pTeam || id < 0 || !player)
    {
        ShowPlayer();
        return;
    }
    if (unit == U::LinesGoalies && player->IsSkater())
    {
        emit openMessageDialog(tr("Attention!"), tr("Not possible to assign a skater."), QStringLiteral("OK"),
                               QString(), QString());
        ShowPlayer();
        return;
    }
    (m_pTeam->*SetterOf(unit))(id, label);
    ShowPlayer();
}

void LineupScreen::ClearSlot(CTeam::LineUnit unit, USHORT label)
{
    if (!SlotOf(unit, label) || !m_bEditable || !m_pTeam)
        return;
    m_pTeam->ClearLineSlot(unit, label);
    ShowPlayer();
}

void LineupScreen::HighlightSlot(CTeam::LineUnit unit, USHORT label)
{
    if (const LineupLabel* slot = SlotOf(unit, label))
        HighlightPlayerSlot(slot->m_iPlayerId);
}

void LineupScreen::HighlightPlayerSlot(int player)
{
    m_iHighlightedPlayer = player;
    ShowPlayer();
}

void LineupScreen::ClearLinesSlot()
{
    if (!m_bEditable || !m_pTeam)
        return;
    for (int u = 0; u < CTeam::LineUnitCount; ++u)
        for (const LineupLabel* slot : m_aSlots[u])
            m_pTeam->ClearLineSlot(static_cast<U>(u), slot->m_usLabel);
    ShowPlayer();
}

void LineupScreen::SetupOrgSlot()
{
    if (!m_bEditable || !m_pTeam)
        return;
    const OrganisationMoves::Places before = OrganisationMoves::Snapshot(*m_pTeam);
    m_pTeam->SetupOrganisation(false, ActingManager());
    m_pTeam->AutoLineup();
    updateScreen();
    emit openMessageDialog(tr("Setup Organization"),
                           OrganisationMoves::MessageText(OrganisationMoves::Describe(before)), tr("Ok"),
                           QString(), QString());
}

void LineupScreen::AskAssistantSlot()
{
    if (!m_bEditable || !m_pTeam)
        return;
    if (!DATABASE::GetPersonnel(m_pTeam->GetAssistantCoachIndex()))
    {
        Attention(tr("No Assistant Coach available!"), QStringLiteral("Ok"));
        return;
    }
    if (!m_pTeam->IsRosterComplete())
    {
        Attention(tr("Not enough players to create lineup!"), QStringLiteral("Ok"));
        return;
    }
    m_pTeam->UndressUnfitPlayers();
    // The assistant builds on the full dressed team the rules allow, the best
    // goalie among them; any other set he dresses anew before he draws up the
    // lines.
    if (!m_pTeam->HasMinimumDressed() || !m_pTeam->IsDressedInFull())
    {
        m_pTeam->AutoDressPlayers();
        m_pTeam->DressTheBestGoalie();
        if (!m_pTeam->HasMinimumDressed())
        {
            // The undressing and the automatic dressing stay; the lines do not change.
            Attention(tr("Not enough players dressed!"), QStringLiteral("Ok"));
            updateScreen();
            return;
        }
    }
    m_pTeam->AskAssistantLines(nullptr);
    updateScreen();
}

// --- The handlers each slot label reaches ---

void LineupScreen::UpdateOffenseLineLabel(USHORT label)
{
    DropOnSlot(U::LinesForwards, label);
}
void LineupScreen::UpdateDefenseLineLabel(USHORT label)
{
    DropOnSlot(U::LinesDefence, label);
}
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

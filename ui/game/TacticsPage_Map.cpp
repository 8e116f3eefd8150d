/*
 * Turns a line and a marker slot into a zone table, a player and a spot on the rink, and draws the
 * markers from that. SelectActiveZone is the one redraw: the selected line and m_bOffensive pick
 * the table, the active zone picks the entry, and the entry holds one byte per slot, the marker's
 * zone plus one. MovePositionLabel changes such a byte and redraws, so the table, not the marker,
 * holds the position. Code that changes the line, the zone or the puck state has to call
 * SelectActiveZone afterwards.
 */
#include "core/people/CPlayer.h"
#include "core/sim/ZoneTablesInPlay.h"
#include "ui/game/TacticsPage.h"
#include "ui/widgets/PositionLabel.h"
#include "ui/widgets/ZoneLabel.h"

#include <QLabel>
#include <QStyle>

namespace TacticsPageMapLocal
{
// Zone tables of the fifteen lines: with the puck, and without it.
constexpr int kOffensiveTable[TacticsTarget::kLines] = {0, 1, 2, 3, 14, 16, 18, 20, 22, 24, 26, 28, 30, 8, 10};
constexpr int kDefensiveTable[TacticsTarget::kLines] = {4, 5, 6, 7, 15, 17, 19, 21, 23, 25, 27, 29, 31, 9, 11};
constexpr int kZoneStyle[TacticsPage::kZones] = {1, 2, 3, 4, 5, 6, 7, 5, 7, 7, 5, 7,
                                                 7, 5, 7, 7, 5, 7, 8, 5, 9, 10, 2, 11};
} // namespace TacticsPageMapLocal

using namespace TacticsPageMapLocal;

int TacticsPage::ZoneStyle(int zone)
{
    return zone >= 0 && zone < kZones ? kZoneStyle[zone] : 1;
}

int TacticsPage::ZoneTableOf(int line, bool offensive)
{
    if (line < 0 || line >= TacticsTarget::kLines)
        return -1;
    return offensive ? kOffensiveTable[line] : kDefensiveTable[line];
}

bool TacticsPage::IsSlotShown(int line, int slot)
{
    switch (slot)
    {
    case 1:
        return line <= 10 || line >= 13;
    case 2:
        return line <= 7;
    default:
        return slot >= 0 && slot < kMarkers;
    }
}

bool TacticsPage::SlotSource(int line, int slot, CTeam::LineUnit& unit, int& index)
{
    if (slot < 0 || slot > 4 || line < 0 || line >= TacticsTarget::kLines || !IsSlotShown(line, slot))
        return false;
    if (line <= 3)
    {
        unit = slot <= 2 ? CTeam::LinesForwards : CTeam::LinesDefence;
        index = slot <= 2 ? 3 * line + slot : 2 * line + slot - 3;
        return true;
    }
    if (line <= 7)
    {
        unit = line <= 5 ? CTeam::LinesPowerPlay54 : CTeam::LinesPowerPlay53;
        index = 5 * ((line - 4) % 2) + slot;
        return true;
    }
    // The penalty kill and four-on-four units leave out the slots they hide.
    const int position = slot >= 3 ? slot - 1 : slot;
    if (line <= 10 || line >= 13)
    {
        unit = line <= 10 ? CTeam::LinesPenaltyKill45 : CTeam::LinesFourOnFour;
        index = 4 * (line <= 10 ? line - 8 : line - 13) + position;
        return true;
    }
    unit = CTeam::LinesPenaltyKill35;
    index = 3 * (line - 11) + (slot >= 3 ? slot - 2 : 0);
    return true;
}

int TacticsPage::PlaceSlot(int line, int place)
{
    if (line < 0 || line >= TacticsTarget::kLines || place < 0 || place >= PlaceCount)
        return -1;
    // The Place values run in slot order, so a place can be returned as its own slot.
    if (place == PlaceLD || place == PlaceRD || line <= 7)
        return place;
    // A lone forward, slot 0, stands in the centre place, and both wing places stay hidden.
    if (line == 11 || line == 12)
        return place == PlaceC ? 0 : -1;
    // Two forwards: the wing places.
    return place == PlaceLW ? 0 : place == PlaceRW ? 1 : -1;
}

QString TacticsPage::SlotFallbackText(int line, int slot)
{
    static const char* const kTexts[kMarkers] = {"LW", "C", "RW", "LD", "RD", "EA"};
    if (slot < 0 || slot >= kMarkers)
        return QString();
    if (slot <= 2 && line >= 8)
        return QStringLiteral("F");
    return QString::fromLatin1(kTexts[slot]);
}

bool TacticsPage::IsMapEditable() const
{
    return m_bEditable && m_pTarget && ZoneTablesInPlay::IsInPlay(ZoneTableOf(m_usSelectedLine, m_bOffensive));
}

void TacticsPage::UpdateMapAccess()
{
    const bool drag = IsMapEditable();
    for (PositionLabel* marker : m_aMarkers)
        marker->m_bDragEnabled = drag;
    const int table = ZoneTableOf(m_usSelectedLine, m_bOffensive);
    // The note depends on the table alone: a page that is merely read-only blocks dragging without
    // showing it.
    m_pMapNote->setVisible(table >= 0 && !ZoneTablesInPlay::IsInPlay(table));
}

// num is the marker's zero-based rank within zone i. For an unknown zone x and y are left
// untouched, so the caller must give them values first.
void TacticsPage::CalculateXY(int i, USHORT num, int& x, int& y)
{
    if (i < 0 || i >= m_lZones.size())
        return;
    const int x0 = m_lZones.at(i)->m_usX;
    const int y0 = m_lZones.at(i)->m_usY;
    const int n = num;
    // The narrow end zones stack 17 pixels apart in two columns, the inner
    // ones 20 apart in two columns of three.
    switch (i)
    {
    case 0:
        x = n < 2 ? x0 + 3 : x0 + 22;
        y = n < 2 ? y0 + 55 + 17 * n : y0 + 25 + 17 * (n - 2);
        return;
    case 2:
        x = n < 2 ? x0 + 3 : x0 + 22;
        y = n < 2 ? y0 + 5 + 17 * n : y0 + 5 + 17 * (n - 2);
        return;
    case 21:
        x = n < 4 ? x0 + 3 : x0 + 22;
        y = n < 4 ? y0 + 20 + 17 * n : y0 + 55 + 17 * (n - 4);
        return;
    case 1:
    case 22:
    case 23:
        x = n < 4 ? x0 + 3 : x0 + 22;
        y = n < 4 ? y0 + 5 + 17 * n : y0 + 5 + 17 * (n - 4);
        return;
    default:
        // The fifth marker, n = 4, is second in the right column: x0 + 40, y0 + 30.
        x = n < 3 ? x0 + 5 : x0 + 40;
        y = n < 3 ? y0 + 10 + 20 * n : y0 + 10 + 20 * (n - 3);
        return;
    }
}

void TacticsPage::SelectActiveZone(USHORT id)
{
    if (id >= kZones)
        return;
    m_usActiveZone = id;
    for (int z = 0; z < m_lZones.size(); ++z)
    {
        ZoneLabel* zone = m_lZones.at(z);
        zone->setObjectName(QStringLiteral("%1%2")
                                .arg(z == id ? QLatin1String("active_z") : QLatin1String("normal_z"))
                                .arg(ZoneStyle(z)));
        // Qt does not restyle a widget when its object name changes, so it is unpolished and
        // polished again to pick up the rule for the new name.
        zone->style()->unpolish(zone);
        zone->style()->polish(zone);
    }
    // This runs before the early return below, so dragging and the note are also brought up to
    // date when there is no target.
    UpdateMapAccess();
    const int line = m_usSelectedLine;
    const int table = ZoneTableOf(line, m_bOffensive);
    if (!m_pTarget || table < 0)
    {
        for (PositionLabel* marker : m_aMarkers)
            marker->hide();
        return;
    }
    const auto& entry = m_pTarget->ZoneTable(table)[id];
    // A slot the line leaves out, or one with no place in this entry, shows no
    // marker rather than the one of the line or zone shown before.
    for (int slot = 0; slot < kMarkers; ++slot)
    {
        const uint8_t byte = entry[static_cast<size_t>(slot)];
        m_aMarkers[static_cast<size_t>(slot)]->setVisible(IsSlotShown(line, slot) && byte >= 1 &&
                                                          byte <= TacticBlock::kLastZone);
    }
    for (int k = 0; k < kZones; ++k)
    {
        USHORT n = 0;
        // n counts only the markers already placed in zone k. If slots 0 and 3 both hold 8, they
        // share zone 7, and slot 3 takes rank 0 and slot 0 rank 1.
        for (int slot : kStackOrder)
        {
            if (!IsSlotShown(line, slot) || entry[static_cast<size_t>(slot)] != k + 1)
                continue;
            int x = 0, y = 0;
            CalculateXY(k, n, x, y);
            ++n;
            PositionLabel* marker = m_aMarkers[static_cast<size_t>(slot)];
            marker->setGeometry(x, y, 20, 14);
            CTeam::LineUnit unit = CTeam::LinesForwards;
            int index = 0;
            const CPlayer* player = SlotSource(line, slot, unit, index) ? m_pTarget->LinePlayer(unit, index) : nullptr;
            // A marker without a player still shows its fallback text, and -1 replaces the id of
            // whoever it showed before.
            marker->m_iPlayerId = player ? player->GetId() : -1;
            marker->setText(player ? QString::number(player->GetJerseyNumber()) : SlotFallbackText(line, slot));
        }
    }
}

void TacticsPage::MovePositionLabel(USHORT pos, USHORT idTo)
{
    // Only a marker the line shows moves, to a zone of the map, on a table the
    // manager may change.
    if (!IsMapEditable() || pos >= kMarkers || idTo >= kZones || !IsSlotShown(m_usSelectedLine, pos) ||
        m_usActiveZone >= kZones)
        return;
    auto& table = m_pTarget->ZoneTable(ZoneTableOf(m_usSelectedLine, m_bOffensive));
    // Zones are stored one higher than their index, so that 0 can mean no place: a drop on zone 7
    // writes 8.
    table[m_usActiveZone][pos] = static_cast<uint8_t>(idTo + 1);
    SelectActiveZone(m_usActiveZone);
}

void TacticsPage::SetOffensiveSettings()
{
    // The flag must change before SelectActiveZone, which picks the zone table by it; the active
    // zone itself stays the same.
    m_bOffensive = true;
    updateScreen();
    SelectActiveZone(m_usActiveZone);
}

void TacticsPage::SetDefensiveSettings()
{
    m_bOffensive = false;
    updateScreen();
    SelectActiveZone(m_usActiveZone);
}

#include "core/database/CRandom.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/sim/SameBytes.h"
#include "core/sim/ZoneGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

// Who stands where: the on-ice slots, the configured units of the game, the
// team's place on the zone grid and the player who meets the puck carrier.

namespace CSimSlotsLocal
{
// The defending slot opposite the carrier's: a winger meets the defenceman on
// his side, the centre the centre.
constexpr int kOppositeSlot[] = {4, 1, 3, 2, 0};

// The share of the defender raffle of each kind of defender.
constexpr int kMirrorTickets = 10;
constexpr int kZoneTickets = 8;
constexpr int kNeighbourTickets = 6;
constexpr double kRandomDefenderWeight = 0.65;

// True when the positioning draw says the defender is out of place.
inline bool CSimSlotsOutOfPosition(const CPlayer* p)
{
    return g_Random.NextReal() * 20 + 1 > p->GetGameAttribute(CPlayer::AttrPositioning);
}

inline bool SlotsPowerPlayOf(int situation, int team)
{
    if (team == CGameInPlay::Home)
        return situation == CGameInPlay::HomePowerPlay54 || situation == CGameInPlay::HomePowerPlay53;
    return situation == CGameInPlay::AwayPowerPlay54 || situation == CGameInPlay::AwayPowerPlay53;
}
// Puts the side's pick list in the order of the reads given (by place, as
// left on the men as their sort values) and returns its first man: the kept
// order while the same men stand in the same places with the same reads.
CPlayer* SortDefendersByRead(CSim& sim, CGameInPlay& g, int side,
                             const std::array<uint16_t, CGameInPlay::kSlots>& reads)
{
    auto& list = g.pickList[side];
    const int count = g.pickCount[side];
    CGameInPlay::ReadOrder& kept = g.readOrders[side];
    // The same men in the same places (the whole lists: they are copied six
    // places at a time) with the same reads: one difference anywhere and
    // the men are sorted anew.
    const bool same = g.readOrderKept && kept.count == count && SameBytes(kept.men, list) &&
                      std::memcmp(kept.reads.data(), reads.data(), sizeof reads) == 0;
    kept.reads = reads;
    if (same)
    {
        list = kept.sorted;
        return count > 0 ? list[0] : nullptr;
    }
    kept.count = count;
    kept.men = list;
    CPlayer* best = sim.SortPickListBySortValue(side);
    kept.sorted = list;
    return best;
}

// One look at the side's occupied slots: each man standing in the zone, in
// slot order, and each man standing next to it with his place by zone and
// slot in one number. A zone is never its own neighbour.
template <class InZone, class Nearby>
[[gnu::always_inline]] inline void WalkAround(const CGameInPlay& g, int team, int zone, InZone inZone,
                                              Nearby nearby)
{
    const auto& ice = g.onIce[team];
    const auto& zones = g.slotZones[team];
    const uint64_t mask = uint64_t(ZoneGrid::Neighbours(zone)) << 1;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
    {
        CPlayer* p = ice[slot];
        if (!p)
            continue;
        const int z = zones[slot];
        if (z == zone)
        {
            inZone(p);
            continue;
        }
        if (static_cast<unsigned>(z) >= 64 || !(mask >> z & 1u))
            continue;
        nearby(p, z << 3 | slot);
    }
}
} // namespace CSimSlotsLocal

using namespace CSimSlotsLocal;

bool CGameInPlay::IceSlots::SameSinceChanges(const Slots& copy, uint32_t& mark) const
{
    if (!SameBytes(copy, m_slots))
        return false;
    mark = m_changes;
    return true;
}

int CSim::GetSlotIndex(const CPlayer* player) const
{
    if (!player)
        return -1;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            if (m_Play.onIce[side][slot] == player)
                return slot;
    return -1;
}

int CSim::GetSlotIndexOfSide(const CPlayer* player, int side) const
{
    // A man stands in one side's slots only, so his own side's slot is the
    // one the whole search finds; anybody else is looked for the long way.
    // The six are looked at with no turns: the man stands in any of them.
    if (player && (side == CGameInPlay::Home || side == CGameInPlay::Away))
    {
        const auto& own = m_Play.onIce[side];
        unsigned found = 0;
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            found |= unsigned(own[slot] == player) << slot;
        if (found)
            return std::countr_zero(found);
    }
    return GetSlotIndex(player);
}

bool CSim::IsOnIce(const CPlayer* player) const
{
    return GetSlotIndex(player) >= 0;
}

CPlayer* CSim::GetSlotPlayer(int team, int slot) const
{
    if (team < 0 || team > 1 || slot < 0 || slot >= CGameInPlay::kSlots)
        return nullptr;
    return m_Play.onIce[team][slot];
}

bool CSim::IsNotInDefenceSlot(const CPlayer* player) const
{
    const int slot = GetSlotIndex(player);
    return slot != 3 && slot != 4;
}

int CSim::GetSlotZone(int team, int slot) const
{
    if (team < 0 || team > 1 || slot < 0 || slot >= CGameInPlay::kSlots)
        return 0;
    return m_Play.slotZones[team][slot];
}

int CSim::GetSlotForZone(int team, int zone) const
{
    if (team < 0 || team > 1)
        return -1;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (m_Play.slotZones[team][slot] == zone)
            return slot;
    return -1;
}

void CSim::CollectOccupiedSlotZones(ZoneList& out, int team) const
{
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (m_Play.onIce[team][slot])
            out.Append(m_Play.slotZones[team][slot]);
}

void CSim::CollectSlotsInZone(SlotList& out, int team, int zone) const
{
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (m_Play.slotZones[team][slot] == zone)
            out.Append(slot);
}

void CSim::CollectPlayersAround(PlayerList& inZone, PlayerList& nearby, int team, int zone) const
{
    // The men in the zone in slot order, and the men standing next to it,
    // the neighbouring zones in their order, each with its slots in slot
    // order (sorted by their places in one number each).
    std::array<int, CGameInPlay::kSlots> around;
    int count = 0;
    WalkAround(
        m_Play, team, zone, [&inZone](CPlayer* p) { inZone.Append(p); },
        [&around, &count](CPlayer*, int key)
        {
            int i = count++;
            for (; i > 0 && around[i - 1] > key; --i)
                around[i] = around[i - 1];
            around[i] = key;
        });
    const auto& ice = m_Play.onIce[team];
    for (int i = 0; i < count; ++i)
        nearby.Append(ice[around[i] & 7]);
}

CPlayer* CSim::FastestAround(int team, int zone, double& weight) const
{
    // One look at the six slots, with no lists: in the zone the first in
    // slot order among equals; next to it the first by place, as
    // CollectPlayersAround sorts them. Each man's speed and place go into one
    // number for his zone, the best the greatest, and the look takes no turns
    // on where the men stand (the machine could only guess at it).
    const auto& ice = m_Play.onIce[team];
    const auto& zones = m_Play.slotZones[team];
    const uint64_t mask = uint64_t(ZoneGrid::Neighbours(zone)) << 1;
    constexpr int kPlaces = 512; // a place, zone << 3 | slot, of a zone below 64
    int inZoneKey = -1, nearbyKey = -1;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
    {
        const CPlayer* p = ice[slot];
        if (!p)
            continue;
        const int z = zones[slot];
        const int speed =
            p->GetGameAttribute(CPlayer::AttrAcceleration) + p->GetGameAttribute(CPlayer::AttrSpeed);
        // Where he stands, as masks of all ones or none; a man who does not
        // stand there counts as -1.
        const int inZone = -static_cast<int>(z == zone);
        const int nearby = -static_cast<int>(unsigned(z != zone) & unsigned(static_cast<unsigned>(z) < 64) &
                                             unsigned(mask >> (z & 63) & 1u));
        inZoneKey = std::max(inZoneKey, ((speed * 8 + (7 - slot)) & inZone) | ~inZone);
        nearbyKey =
            std::max(nearbyKey, ((speed * kPlaces + (kPlaces - 1 - (z << 3 | slot))) & nearby) | ~nearby);
    }
    if (inZoneKey >= 0)
    {
        weight = 1.0;
        return ice[7 - (inZoneKey & 7)];
    }
    if (nearbyKey >= 0)
    {
        weight = 0.75;
        return ice[(kPlaces - 1 - nearbyKey % kPlaces) & 7];
    }
    weight = 0.5;
    return FindNearestPlayer(team, zone);
}

CPlayer* CSim::FindNearestPlayer(int team, int zone) const
{
    // The nearest occupied slot, the first in slot order among equals: an empty
    // slot standing in the same zone never hides a player who is there.
    CPlayer* nearest = nullptr;
    int best = -1;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
    {
        CPlayer* p = m_Play.onIce[team][slot];
        if (!p)
            continue;
        const int d = ZoneGrid::Distance(m_Play.slotZones[team][slot], zone);
        if (d >= 0 && (best < 0 || d < best))
            best = d, nearest = p;
    }
    return nearest;
}

void CSim::RebuildPickLists()
{
    for (int side : {CGameInPlay::Away, CGameInPlay::Home})
    {
        CPlayer* const* ice = m_Play.onIce[side].data();
        CPlayer** list = m_Play.pickList[side].data();
        int count = 0;
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            if (ice[slot])
                list[count++] = ice[slot];
        m_Play.pickCount[side] = count;
        m_Play.readOrderPending[side] = false;
    }
}

CPlayer* CSim::PutPickListInReadOrder(int side)
{
    CGameInPlay& g = m_Play;
    if (side < 0 || side > 1 || !g.readOrderPending[side])
        return nullptr;
    g.readOrderPending[side] = false;
    return SortDefendersByRead(*this, g, side, g.pendingReads[side]);
}

CPlayer* CSim::PickMatchedDefender(int possessionTeam)
{
    CGameInPlay& g = m_Play;
    const int defending = 1 - possessionTeam;
    g.defenderWeight = 1.0;
    // The tickets are written from the first entry on; the entries after
    // the last ticket are left empty at the end.
    CGameInPlay::DefenderRaffle& raffle = g.defenderRaffle;
    // The count of runs is kept here and handed to the raffle for the draw:
    // the men's sort values written on the way would make the machine read it
    // back from the raffle after each of them.
    int runs = 0;
    int n = 0;
    auto write = [&raffle, &runs, &n](CPlayer* p, int times)
    {
        const int room = std::min(times, CGameInPlay::kDefenderRaffle - n);
        if (room <= 0)
            return;
        n += room;
        raffle.men[runs] = p;
        raffle.ends[runs++] = n;
    };

    const int carrierSlot = GetSlotIndexOfSide(g.puckCarrier, possessionTeam);
    if (carrierSlot >= 0)
        write(carrierSlot < 5 ? g.onIce[defending][kOppositeSlot[carrierSlot]] : nullptr, kMirrorTickets);

    // Each zone counts with the first slot standing in it, occupied or not:
    // the puck's zone, and the lowest neighbouring zone whose first slot
    // holds a man. One look at the six slots finds both; the neighbouring
    // zones whose first slot is still to come are marked (bit z for zone z),
    // and a zone's mark goes when its first slot is looked at. A zone is never
    // its own neighbour. The look takes no turns: where the men stand is
    // anybody's guess from one step to the next, and the machine would guess.
    const auto& zones = g.slotZones[defending];
    const auto& ice = g.onIce[defending];
    const int puckZone = g.zone;
    uint64_t open = uint64_t(ZoneGrid::Neighbours(puckZone)) << 1;
    unsigned inPuckZone = 0;
    // The nearest man's zone and slot in one number, the zone first.
    constexpr int kNobody = INT_MAX;
    int neighbourKey = kNobody;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
    {
        const int z = zones[slot];
        inPuckZone |= unsigned(z == puckZone) << slot;
        const uint64_t bit = static_cast<unsigned>(z) < 64 ? uint64_t(1) << z : 0;
        // Whether he counts, as a mask of all ones or none: a choice between
        // two numbers the compiler would make with turns again.
        const int counts = -static_cast<int>(unsigned((open & bit) != 0) & unsigned(ice[slot] != nullptr));
        open &= ~bit;
        neighbourKey = std::min(neighbourKey, ((z * 8 + slot) & counts) | (kNobody & ~counts));
    }
    const int zoneSlot = inPuckZone ? std::countr_zero(inPuckZone) : -1;
    const int neighbourSlot = neighbourKey != kNobody ? neighbourKey & 7 : -1;
    if (CPlayer* p = zoneSlot >= 0 ? ice[zoneSlot] : nullptr)
        write(p, CSimSlotsOutOfPosition(p) ? kZoneTickets / 2 : kZoneTickets);
    if (neighbourSlot >= 0)
    {
        CPlayer* p = ice[neighbourSlot];
        write(p, CSimSlotsOutOfPosition(p) ? kNeighbourTickets / 2 : kNeighbourTickets);
    }

    // Highest Defensive Read first; the lower id first among equals. The
    // reads are left on the players as their sort values (nobody's past the
    // last man), and the pick list is put in their order when a pick next
    // reads its order (PutPickListInReadOrder): most steps none does.
    auto& list = g.pickList[defending];
    const int count = g.pickCount[defending];
    // Written where they wait, place by place: a copy of the reads gathered
    // first would load the places back in one piece straight after storing
    // them one by one, and the machine waits on that.
    auto& reads = g.pendingReads[defending];
    reads = {};
    for (int i = 0; i < count; ++i)
    {
        CPlayer* p = list[i];
        const uint16_t read = p->GetGameAttribute(CPlayer::AttrDefensiveRead);
        p->m_iSortValue = read;
        reads[i] = read;
    }
    g.readOrderPending[defending] = true;
    // The best reader has tickets only while the raffle has room left: most
    // steps the men around the puck fill it, and nobody looks for him.
    CPlayer* best = nullptr;
    if (!g.readOrderKept)
        best = PutPickListInReadOrder(defending);
    else if (n < CGameInPlay::kDefenderRaffle)
    {
        int bestRead = -1;
        for (int i = 0; i < count; ++i)
            if (const int read = reads[i]; read > bestRead || (read == bestRead && list[i]->GetId() < best->GetId()))
                best = list[i], bestRead = read;
    }
    if (best && n < CGameInPlay::kDefenderRaffle)
    {
        const int read = best->m_iSortValue;
        write(best, read <= 20 ? 1 : read - 20);
    }

    raffle.runs = runs;
    if (CPlayer* drawn = raffle[CHelper::PickIndex(g_Random.NextReal(), CGameInPlay::kDefenderRaffle)])
        return drawn;
    if (!SlotsPowerPlayOf(g.situation, possessionTeam))
        g.defenderWeight = kRandomDefenderWeight;
    if (count == 0)
        return nullptr;
    // The draw falls on a place of the list in read order.
    PutPickListInReadOrder(defending);
    return list[CHelper::PickIndex(g_Random.NextReal(), count)];
}

int CSim::GetUnitIndex(int side, int situation, const CPlayer* player) const
{
    if (side < 0 || side > 1)
        return -1;
    const bool home = side == CGameInPlay::Home;
    auto last = [&](int line) -> int
    {
        // The last unit he is listed in counts.
        const QVector<CPlayer*>& list = m_Play.lines[side][line];
        CPlayer* const* entries = list.constData();
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (entries[i] == player)
                return i / CGameInPlay::kUnitSize[line];
        return -1;
    };
    switch (situation)
    {
    case CGameInPlay::EvenStrength:
    {
        const int forward = last(CGameInPlay::LineForwards);
        return forward >= 0 ? forward : last(CGameInPlay::LineDefence);
    }
    case CGameInPlay::FourOnFour:
    case CGameInPlay::ThreeOnThree:
        return last(CGameInPlay::LineFourOnFour);
    case CGameInPlay::HomePowerPlay54:
        return last(home ? CGameInPlay::LinePowerPlay54 : CGameInPlay::LinePenaltyKill45);
    case CGameInPlay::AwayPowerPlay54:
        return last(home ? CGameInPlay::LinePenaltyKill45 : CGameInPlay::LinePowerPlay54);
    case CGameInPlay::HomePowerPlay53:
        return last(home ? CGameInPlay::LinePowerPlay53 : CGameInPlay::LinePenaltyKill35);
    case CGameInPlay::AwayPowerPlay53:
        return last(home ? CGameInPlay::LinePenaltyKill35 : CGameInPlay::LinePowerPlay53);
    default:
        return -1;
    }
}

bool CSim::PutPlayerInSlot(int side, int slot, CPlayer* player)
{
    CGameInPlay& g = m_Play;
    if (!player || side < 0 || side > 1 || slot < 0 || slot >= CGameInPlay::kSlots)
        return false;
    if (g.onIce[side][slot] == player)
        return false;
    auto& ice = g.onIce.Write(side);
    bool leftExtraAttacker = false;
    if (ice[5] == player)
    {
        ice[5] = nullptr;
        leftExtraAttacker = true;
    }
    player->AddGameShift(g.game);
    ice[slot] = player;
    return leftExtraAttacker;
}

void CSim::RemoveFromSlots(const CPlayer* player)
{
    if (!player)
        return;
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            if (m_Play.onIce[side][slot] == player)
                m_Play.onIce.Write(side)[slot] = nullptr;
}


#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/sim/ZoneGrid.h"
#include "core/text/LiveGameContext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>

// Who acts: most picks score every player of a side on the ice, a rating sum
// plus a random spread, and take the best; a few draw from a raffle whose
// tickets follow a rating. The scores are left in the players' work values.

namespace CSimPicksLocal
{
enum class Order
{
    IntHighest,
    IntLowest,
    RealHighest
};

inline int PickAttr(const CPlayer* p, int attribute)
{
    return p->GetGameAttribute(attribute);
}

// True when a goes before b in the order of the real scores: the higher
// score, then the last name, then the id, so that equal scores always come
// out the same way.
inline bool CSimPicksRealBefore(const CPlayer* a, const CPlayer* b)
{
    if (a->m_dRankingScore != b->m_dRankingScore)
        return a->m_dRankingScore > b->m_dRankingScore;
    if (const int c = a->GetLastName().compare(b->GetLastName()); c != 0)
        return c < 0;
    return a->GetId() < b->GetId();
}

// The whole order of a man in the pick list in one number: his score in the
// high half, his id in the low half, so that a single comparison of two keys
// says what the comparison of scores and then ids says. The list is sorted
// ascending by key; the lower id goes first among equals either way.
template <Order order>
inline uint64_t PickKey(const CPlayer* p)
{
    const int64_t score = p->m_iSortValue;
    // Highest score first: the key falls as the score rises.
    const uint32_t high = order == Order::IntHighest ? static_cast<uint32_t>(int64_t(INT32_MAX) - score)
                                                     : static_cast<uint32_t>(score - INT32_MIN);
    const uint32_t low = static_cast<uint32_t>(int64_t(p->GetId()) - INT32_MIN);
    return uint64_t(high) << 32 | low;
}

// The exchanges that sort five places and six places, whatever their order.
constexpr std::array<std::array<uint8_t, 2>, 9> kFiveExchanges = {
    {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3}, {0, 2}, {1, 4}, {1, 3}, {1, 2}}};
constexpr std::array<std::array<uint8_t, 2>, 12> kSixExchanges = {
    {{1, 2}, {4, 5}, {0, 2}, {3, 5}, {0, 1}, {3, 4}, {2, 5}, {0, 3}, {1, 4}, {2, 4}, {1, 3}, {2, 3}}};

// Puts the men in ascending order of their keys, one exchange after another.
template <size_t N>
[[gnu::always_inline]] inline void SortByKeys(std::array<uint64_t, CGameInPlay::kSlots>& keys,
                                              std::array<CPlayer*, CGameInPlay::kSlots>& men,
                                              const std::array<std::array<uint8_t, 2>, N>& exchanges)
{
#pragma GCC unroll 12
    for (const auto& [i, j] : exchanges)
    {
        const uint64_t a = keys[i], b = keys[j];
        CPlayer* const x = men[i];
        CPlayer* const y = men[j];
        const bool swap = b < a;
        keys[i] = swap ? b : a;
        keys[j] = swap ? a : b;
        men[i] = swap ? y : x;
        men[j] = swap ? x : y;
    }
}

// Sorts the side's pick list (a handful of players: an insertion sort) and
// returns its first player. The whole orders sort on the keys read once per
// man; the real order compares the men themselves.
template <Order order>
CPlayer* SortTeamPickListBy(CGameInPlay& g, int team)
{
    auto& list = g.pickList[team];
    const int count = g.pickCount[team];
    // Every man has a whole order of his own: the list comes out the same
    // from any order it starts in, the read order it waited for too.
    g.readOrderPending[team] = false;
    if constexpr (order == Order::RealHighest)
    {
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && CSimPicksRealBefore(list[j], list[j - 1]); --j)
                std::swap(list[j - 1], list[j]);
    }
    else if (count == 5 || count == 6)
    {
        // The usual lists (five men, six with the extra attacker) go through
        // a fixed round of exchanges: no man's score decides which way the
        // machine goes next. Every man has a key of his own (a man in two
        // slots is the same man in both), so the list comes out as the
        // insertion sort below puts it.
        std::array<uint64_t, CGameInPlay::kSlots> keys;
        for (int i = 0; i < count; ++i)
            keys[i] = PickKey<order>(list[i]);
        if (count == 5)
            SortByKeys(keys, list, kFiveExchanges);
        else
            SortByKeys(keys, list, kSixExchanges);
    }
    else
    {
        std::array<uint64_t, CGameInPlay::kSlots> keys;
        for (int i = 0; i < count; ++i)
        {
            CPlayer* p = list[i];
            const uint64_t key = PickKey<order>(p);
            int j = i;
            for (; j > 0 && key < keys[j - 1]; --j)
            {
                keys[j] = keys[j - 1];
                list[j] = list[j - 1];
            }
            keys[j] = key;
            list[j] = p;
        }
    }
    return count > 0 ? list[0] : nullptr;
}

CPlayer* SortTeamPickList(CGameInPlay& g, int team, Order order)
{
    switch (order)
    {
    case Order::IntHighest:
        return SortTeamPickListBy<Order::IntHighest>(g, team);
    case Order::IntLowest:
        return SortTeamPickListBy<Order::IntLowest>(g, team);
    case Order::RealHighest:
        break;
    }
    return SortTeamPickListBy<Order::RealHighest>(g, team);
}

// Scores the players of the side's occupied slots, one draw each, in slot order.
template <typename Score>
void ScorePickSlots(CGameInPlay& g, int team, Score score)
{
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (CPlayer* p = g.onIce[team][slot])
            score(p, slot, g_Random.NextReal());
}

// Scores the players of the side's pick list in its present order (the
// read order of the matched defender's pick, if it waits for it).
template <typename Score>
void ScorePickList(CSim& sim, CGameInPlay& g, int team, Score score)
{
    sim.PutPickListInReadOrder(team);
    for (int i = 0; i < g.pickCount[team]; ++i)
        score(g.pickList[team][i]);
}
// The lane on the side of the carrier's stick (0 for a right-handed shooter,
// 2 for a left-handed one); -1 when there is none.
inline int StickSideLane(const CGameInPlay& g)
{
    const int hand = g.puckCarrier ? g.puckCarrier->m_iShoots : 0;
    return hand == 1 ? 0 : hand == 2 ? 2 : -1;
}

// The lane of each zone of rows 1 to 7, by zone number, for the pass to
// the carrier's stick side; -2, no lane, for the zones beyond and off the grid.
constexpr std::array<int8_t, 64> BuildStickSideLanes()
{
    std::array<int8_t, 64> lanes = {};
    for (int z = 0; z < 64; ++z)
        lanes[z] = static_cast<int8_t>(RinkZones::InRows(z, 1, 7) ? ZoneLane(z) : -2);
    return lanes;
}

inline constexpr auto kStickSideLanes = BuildStickSideLanes();
static_assert(kStickSideLanes[0] == -2 && kStickSideLanes[1] == 0 && kStickSideLanes[11] == 1 &&
              kStickSideLanes[21] == 2 && kStickSideLanes[22] == -2 && kStickSideLanes[25] == -2);

inline int StickSideLaneOf(int zone)
{
    return static_cast<unsigned>(zone) < kStickSideLanes.size() ? kStickSideLanes[zone] : -2;
}

// A man's tickets in the receiver raffle, standing in the zone: none for an
// empty slot or the carrier himself, else his getting open, less two a zone
// away from the puck when the pass is short, at least one. A pass goes more
// easily to the side of the carrier's stick, in his own half and the middle
// of the rink.
inline int ReceiverTicketsOf(const CGameInPlay& g, const CPlayer* p, int zone, int stickSideLane,
                             bool withDistance)
{
    if (!p || p == g.puckCarrier)
        return 0;
    int n = PickAttr(p, CPlayer::AttrGettingOpen);
    if (withDistance)
        n -= 2 * ZoneGrid::Distance(g.zone, zone);
    if (StickSideLaneOf(zone) == stickSideLane)
        n += 2;
    return std::max(1, n);
}

// What the zone adds to a man's getting open in the receiver raffle, worked
// out once for every pair of zones on and next to the grid: by the carrier's
// stick (none, the lane 0 side, the lane 2 side), the puck's zone (64 for the
// long pass, which counts no distance) and the man's zone. A short pass takes
// two a zone of distance, the stick side gives two.
constexpr int kReceiverRowsPerLane = 65;
constexpr int kLongPassRow = 64;
using ReceiverShiftRow = std::array<int8_t, 64>;
constexpr std::array<std::array<ReceiverShiftRow, kReceiverRowsPerLane>, 3> BuildReceiverShifts()
{
    std::array<std::array<ReceiverShiftRow, kReceiverRowsPerLane>, 3> shifts = {};
    for (int stick = 0; stick < 3; ++stick)
        for (int row = 0; row < kReceiverRowsPerLane; ++row)
            for (int z = 0; z < 64; ++z)
            {
                int n = row == kLongPassRow ? 0 : -2 * ZoneGrid::Distance(row, z);
                if (kStickSideLanes[z] == (stick == 0 ? -1 : stick == 1 ? 0 : 2))
                    n += 2;
                shifts[stick][row][z] = static_cast<int8_t>(n);
            }
    return shifts;
}

inline constexpr auto kReceiverShifts = BuildReceiverShifts();
static_assert(kReceiverShifts[0][1][1] == 0 && kReceiverShifts[1][1][1] == 2 && kReceiverShifts[0][1][24] == -14 &&
              kReceiverShifts[2][0][3] == 4 && kReceiverShifts[2][kLongPassRow][3] == 2 &&
              kReceiverShifts[0][kLongPassRow][5] == 0);

// The raffle of a pass's target zone around the receiver's zone: his own zone
// twice, then each neighbouring zone in zone order with its copies. Below the
// attacking end the pass goes up ice rather than across: four copies of the
// zone straight ahead, two of the zone ahead towards the higher column; in
// the attacking end (the second raffle of a zone) every neighbour once.
struct PassTargetRaffle
{
    int size = 0;
    std::array<int8_t, 16> zones = {};
};

constexpr std::array<std::array<PassTargetRaffle, 2>, ZoneGrid::kZones> BuildPassTargetRaffles()
{
    std::array<std::array<PassTargetRaffle, 2>, ZoneGrid::kZones> raffles = {};
    for (int z = RinkZones::kFirstZone; z <= RinkZones::kLastZone; ++z)
        for (int attackingEnd : {0, 1})
        {
            PassTargetRaffle& raffle = raffles[z - 1][attackingEnd];
            raffle.zones[raffle.size++] = static_cast<int8_t>(z);
            raffle.zones[raffle.size++] = static_cast<int8_t>(z);
            for (uint32_t m = ZoneGrid::Neighbours(z); m != 0; m &= m - 1)
            {
                const int j = std::countr_zero(m) + 1;
                const int copies = attackingEnd ? 1 : j - z == 3 ? 4 : j - z > 3 ? 2 : 1;
                for (int c = 0; c < copies; ++c)
                    raffle.zones[raffle.size++] = static_cast<int8_t>(j);
            }
        }
    return raffles;
}

inline constexpr auto kPassTargetRaffles = BuildPassTargetRaffles();
static_assert(kPassTargetRaffles[4][0].size == 14 && kPassTargetRaffles[4][1].size == 10 &&
              kPassTargetRaffles[0][0].size == 9 && kPassTargetRaffles[0][0].zones[8] == 5);
} // namespace CSimPicksLocal

using namespace CSimPicksLocal;

CPlayer* CSim::PickDeflectionPlayer(int team)
{
    CGameInPlay& g = m_Play;
    ScorePickSlots(g, team,
               [&g](CPlayer* p, int slot, double r)
               {
                   const int spread = slot <= 2 ? 10 : slot <= 4 ? 5 : 15;
                   p->m_iSortValue = p == g.puckCarrier
                                         ? 0
                                         : static_cast<int>(PickAttr(p, CPlayer::AttrGettingOpen) +
                                                            PickAttr(p, CPlayer::AttrShootingAccuracy) +
                                                            PickAttr(p, CPlayer::AttrScreening) + 1 + r * spread);
               });
    return SortTeamPickList(g, team, Order::IntHighest);
}

namespace CSimPicksLocal
{
// The assist candidates' scores: his teamwork and a spread, nothing for the carrier.
void ScoreAssistCandidates(CSim& sim, CGameInPlay& g, int team)
{
    ScorePickList(sim, g, team,
                  [&g](CPlayer* p)
                  {
                      const double r = g_Random.NextReal();
                      p->m_iSortValue = p == g.puckCarrier
                                            ? 0
                                            : static_cast<int>(PickAttr(p, CPlayer::AttrTeamplayer) + 1 + r * 10);
                  });
}

// The first man of the side's pick list as SortTeamPickListBy would put it,
// the list left in the order it stands in.
template <Order order> CPlayer* BestOfPickList(const CGameInPlay& g, int team)
{
    const auto& list = g.pickList[team];
    const int count = g.pickCount[team];
    CPlayer* best = nullptr;
    uint64_t bestKey = 0;
    for (int i = 0; i < count; ++i)
        if (const uint64_t key = PickKey<order>(list[i]); !best || key < bestKey)
            best = list[i], bestKey = key;
    return best;
}
} // namespace CSimPicksLocal

CPlayer* CSim::PickAssistCandidate(int team)
{
    CGameInPlay& g = m_Play;
    ScoreAssistCandidates(*this, g, team);
    return SortTeamPickList(g, team, Order::IntHighest);
}

CPlayer* CSim::PickLastAssistCandidate(int team)
{
    CGameInPlay& g = m_Play;
    ScoreAssistCandidates(*this, g, team);
    return BestOfPickList<Order::IntHighest>(g, team);
}

CPlayer* CSim::PickPassingCredit(int team)
{
    CGameInPlay& g = m_Play;
    auto excluded = [&g](const CPlayer* p) { return p == g.puckCarrier || p == g.passers[0] || p == g.passers[1]; };
    ScorePickSlots(g, team,
               [&](CPlayer* p, int, double r)
               {
                   p->m_iSortValue = excluded(p) ? 0
                                                 : static_cast<int>(PickAttr(p, CPlayer::AttrPassing) +
                                                                    PickAttr(p, CPlayer::AttrOffensiveRead) +
                                                                    PickAttr(p, CPlayer::AttrTeamplayer) + 1 + r * 20);
               });
    CPlayer* first = SortTeamPickList(g, team, Order::IntHighest);
    return first && !excluded(first) ? first : nullptr;
}

CPlayer* CSim::PickHitter(int team, const CPlayer* favoured)
{
    CGameInPlay& g = m_Play;
    ScorePickSlots(g, team,
               [favoured](CPlayer* p, int, double r)
               {
                   p->m_dRankingScore = PickAttr(p, CPlayer::AttrHitting) * (p == favoured ? 1.6 : 1.0) +
                                        PickAttr(p, CPlayer::AttrAggression) + 1 + r * 40;
               });
    return SortTeamPickList(g, team, Order::RealHighest);
}

CPlayer* CSim::PickTakeawayPlayer(int team, const CPlayer* favoured)
{
    CGameInPlay& g = m_Play;
    ScorePickSlots(g, team,
               [favoured](CPlayer* p, int, double r)
               {
                   p->m_dRankingScore = PickAttr(p, CPlayer::AttrPokechecking) * (p == favoured ? 1.2 : 1.0) +
                                        PickAttr(p, CPlayer::AttrAgility) + PickAttr(p, CPlayer::AttrDefensiveRead) + 1 +
                                        r * 50;
               });
    return SortTeamPickList(g, team, Order::RealHighest);
}

CPlayer* CSim::PickShotBlocker(int team, const CPlayer* favoured)
{
    CGameInPlay& g = m_Play;
    ScorePickSlots(g, team,
               [favoured](CPlayer* p, int slot, double r)
               {
                   const double blocking = PickAttr(p, CPlayer::AttrShotBlocking) * (p == favoured ? 1.2 : 1.0);
                   // Defencemen and the favoured player step in front of the shot more surely.
                   const int spread = p == favoured || slot == 3 || slot == 4 ? 20 : 25;
                   p->m_dRankingScore = blocking + PickAttr(p, CPlayer::AttrAgility) + 1 + r * spread;
               });
    return SortTeamPickList(g, team, Order::RealHighest);
}

CPlayer* CSim::PickPenalizedPlayer(int team, const CPlayer* favoured)
{
    CGameInPlay& g = m_Play;
    if (g_Random.NextReal() * 100 + 1 <= 7)
        return const_cast<CPlayer*>(favoured);
    ScorePickSlots(g, team,
               [favoured](CPlayer* p, int, double r)
               {
                   const double aggression = PickAttr(p, CPlayer::AttrAggression) * (p == favoured ? 2.5 : 1.0);
                   const double x = std::max(0.0, aggression - PickAttr(p, CPlayer::AttrTemperament));
                   p->m_dRankingScore = x + 1 + r * 10;
               });
    return SortTeamPickList(g, team, Order::RealHighest);
}

CPlayer* CSim::PickLowestTemperamentPlayer(int team)
{
    CGameInPlay& g = m_Play;
    for (CPlayer* p : g.onIce[team])
        if (p)
            p->m_iSortValue = PickAttr(p, CPlayer::AttrTemperament);
    return SortTeamPickList(g, team, Order::IntLowest);
}

CPlayer* CSim::PickHotheadPlayer(int team)
{
    CGameInPlay& g = m_Play;
    ScorePickSlots(g, team,
               [](CPlayer* p, int, double r)
               { p->m_iSortValue = static_cast<int>(r * 10 + 1 - PickAttr(p, CPlayer::AttrTemperament)); });
    return SortTeamPickList(g, team, Order::IntHighest);
}

CPlayer* CSim::PickWeakestForward(int team, const CPlayer* excluded)
{
    CGameInPlay& g = m_Play;
    auto counts = [&](const CPlayer* p) { return p != excluded && IsNotInDefenceSlot(p); };
    ScorePickList(*this, g, team, [&](CPlayer* p) { p->m_iSortValue = counts(p) ? p->m_iOverall : 9999; });
    // A side with no other forward on the ice has nobody to send.
    CPlayer* first = SortTeamPickList(g, team, Order::IntLowest);
    return first && counts(first) ? first : nullptr;
}

CPlayer* CSim::SortPickListBySortValue(int team)
{
    return SortTeamPickList(m_Play, team, Order::IntHighest);
}

double CSim::GetBestAcceleration(int team)
{
    CGameInPlay& g = m_Play;
    ScorePickList(*this, g, team, [](CPlayer* p) { p->m_iSortValue = PickAttr(p, CPlayer::AttrAcceleration); });
    const CPlayer* best = SortTeamPickList(g, team, Order::IntHighest);
    return best ? PickAttr(best, CPlayer::AttrAcceleration) : 0.0;
}

CPlayer* CSim::PickWeightedFromTwoGroups(const PlayerList& groupA, const PlayerList& groupB, bool offensive)
{
    const int read = offensive ? CPlayer::AttrOffensiveRead : CPlayer::AttrDefensiveRead;
    auto ticketsB = [read](const CPlayer* p)
    {
        const int rating = PickAttr(p, read);
        return rating <= 1 ? 1 : static_cast<int>(rating * 0.5);
    };
    int total = 0;
    for (const CPlayer* p : groupA)
        total += PickAttr(p, read);
    for (const CPlayer* p : groupB)
        total += ticketsB(p);
    if (total <= 0)
        return nullptr;
    int ticket = CHelper::PickIndex(g_Random.NextReal(), total);
    for (CPlayer* p : groupA)
        if ((ticket -= PickAttr(p, read)) < 0)
            return p;
    for (CPlayer* p : groupB)
        if ((ticket -= ticketsB(p)) < 0)
            return p;
    return nullptr;
}

int CSim::ReceiverTickets(int team, int slot, bool withDistance) const
{
    const CGameInPlay& g = m_Play;
    return ReceiverTicketsOf(g, g.onIce[team][slot], g.slotZones[team][slot], StickSideLane(g), withDistance);
}

void CSim::BuildReceiverRaffle(ReceiverRaffle& out, int team, bool withDistance) const
{
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        for (int i = 0, n = ReceiverTickets(team, slot, withDistance); i < n; ++i)
            out.Append(m_Play.onIce[team][slot]);
}

CPlayer* CSim::PickReceiver(int team, bool withDistance) const
{
    const int slot = PickReceiverSlot(team, withDistance);
    return slot >= 0 ? m_Play.onIce[team][slot] : nullptr;
}

int CSim::PickReceiverSlot(int team, bool withDistance) const
{
    const CGameInPlay& g = m_Play;
    const auto& ice = g.onIce[team];
    const auto& zones = g.slotZones[team];
    const int lane = StickSideLane(g);
    std::array<int, CGameInPlay::kSlots> tickets;
    int total = 0;
    const unsigned row = withDistance ? static_cast<unsigned>(g.zone) : kLongPassRow;
    if (!withDistance || row < kLongPassRow)
    {
        // The zones' shares from the table; a man off the table's zones the long way.
        const ReceiverShiftRow& shifts = kReceiverShifts[lane < 0 ? 0 : lane == 0 ? 1 : 2][row];
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        {
            const CPlayer* p = ice[slot];
            const int z = zones[slot];
            int t = 0;
            if (p)
            {
                t = static_cast<unsigned>(z) < shifts.size()
                        ? std::max(1, PickAttr(p, CPlayer::AttrGettingOpen) + shifts[z])
                        : ReceiverTicketsOf(g, p, z, lane, withDistance);
                // The carrier holds none, whichever slot he stands in: masked
                // out, as a turn on where he stands would keep the machine guessing.
                t &= -static_cast<int>(p != g.puckCarrier);
            }
            total += tickets[slot] = t;
        }
    }
    else
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            total += tickets[slot] = ReceiverTicketsOf(g, ice[slot], zones[slot], lane, withDistance);
    const int size = std::min(total, ReceiverRaffle::kCapacity);
    if (size == 0)
        return -1;
    // The slot whose tickets hold the drawn one: the slots wholly below it
    // are counted, with no turns, as the draw falls anywhere.
    const int ticket = CHelper::PickIndex(g_Random.NextReal(), size);
    int slot = 0;
    int below = 0;
    for (int s = 0; s < CGameInPlay::kSlots; ++s)
    {
        below += tickets[s];
        slot += below <= ticket;
    }
    return slot < CGameInPlay::kSlots ? slot : -1;
}

int CSim::PickPassTargetZone(const CPlayer* player, int team, int currentZone)
{
    return PickPassTargetZoneAround(GetSlotZone(team, GetSlotIndexOfSide(player, team)), currentZone);
}

int CSim::PickPassTargetZoneAround(int z, int currentZone)
{
    if (z == RinkZones::kNoZone)
        LogLine(QStringLiteral("Match Engine - Zone is Null!"));
    // A man off the grid has only his own zone, twice.
    if (!RinkZones::IsZone(z))
    {
        CHelper::PickIndex(g_Random.NextReal(), 2);
        return z;
    }
    const PassTargetRaffle& raffle = kPassTargetRaffles[z - 1][currentZone >= 15 ? 1 : 0];
    return raffle.zones[CHelper::PickIndex(g_Random.NextReal(), raffle.size)];
}

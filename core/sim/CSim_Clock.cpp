#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/ClockReading.h"
#include "core/sim/SameBytes.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>

// The clock of a game after every step: the timers of the box, the ice time
// and the players' legs, the releases from the box, the knocks players take
// during play and the goalie changes the coaches asked for.

namespace CSimClockLocal
{
constexpr int kMisconductSeconds = 600;
constexpr int kMisconductWaiting = 9999;
constexpr int kEnergyFloor = -90;

inline int GameSideOf(const CPlayer* p)
{
    return p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away;
}

bool InSideSlots(const CGameInPlay& g, const CPlayer* p)
{
    const auto& ice = g.onIce[GameSideOf(p)];
    return std::find(ice.begin(), ice.end(), p) != ice.end();
}

// Seconds of ice time of one kind (CGameInPlay::ShiftTime) as a stat delta.
CSkaterGameEntry ShiftTimeEntry(int kind, int seconds)
{
    CSkaterGameEntry time;
    if (kind == CGameInPlay::ShiftEven)
        time.m_iTimeEven = seconds;
    else if (kind == CGameInPlay::ShiftPowerPlay)
        time.m_iTimePowerPlay = seconds;
    else
        time.m_iTimeShortHanded = seconds;
    return time;
}

int CountFilled(const QVector<CPlayer*>& unit, int first, int count)
{
    int filled = 0;
    for (int i = first; i < first + count && i < unit.size(); ++i)
        filled += unit.at(i) != nullptr;
    return filled;
}

// The men of the clock's list skate the seconds given: their legs and their
// time budgets go down. A quiet step notes the margin its skate leaves, the
// seconds in which no meter can reach its floor; while the next quiet steps
// stay within it, each meter goes straight down. Only quiet steps in a row
// keep it: any other step (a stoppage's rest, a new reading of the slots, a
// meter set from outside the clock) comes between them, and a move of the
// legs in play (a hit's cost in time) ends it.
template <bool Quiet> [[gnu::always_inline]] inline void SkateDown(CGameInPlay& g, int s)
{
    if (Quiet && s <= g.skateMargin && g.skateMarginJolts == g.legsJolts)
    {
        g.skateMargin -= s;
        for (const CGameInPlay::ClockMan& man : g.clockMen)
        {
            CGameDayCopy& d = man.player->m_Game;
            d.m_iShiftEnergy -= s;
            d.m_iGameTimeBudget = static_cast<uint16_t>(d.m_iGameTimeBudget - s);
        }
        return;
    }
    // Each meter read once and written once; the floors are raised by the
    // seconds skated instead of lowered meters held against them.
    const int energyFloor = kEnergyFloor + s;
    int margin = Quiet && g.skateMarginKept ? INT_MAX : 0;
    for (const CGameInPlay::ClockMan& man : g.clockMen)
    {
        CGameDayCopy& d = man.player->m_Game;
        const int energy = std::max<int>(d.m_iShiftEnergy, energyFloor) - s;
        const int budget = std::max<int>(d.m_iGameTimeBudget, s) - s;
        d.m_iShiftEnergy = energy;
        d.m_iGameTimeBudget = static_cast<uint16_t>(budget);
        if constexpr (Quiet)
            margin = std::min(margin, std::min(energy - kEnergyFloor, budget));
    }
    g.skateMargin = margin;
    g.skateMarginJolts = g.legsJolts;
}

// As ChangeShiftEnergy rests him: up to the top of his legs, which are
// known full once the rest would take them past it. Whether they are.
[[gnu::always_inline]] inline bool RestToTop(CGameDayCopy& d, CGameInPlay::FullLegs& full, int rest)
{
    const int before = d.m_iShiftEnergy;
    d.m_iShiftEnergy = std::min(full.top, before + rest);
    full.valid = d.m_iShiftEnergy != before + rest;
    full.energy = d.m_iShiftEnergy;
    return full.valid;
}

// Rests the legs of the men of the bits given, by game index, up to their
// tops. Legs known to be full stay full and are passed over; a man resting
// on the bench since his top was worked out has the same top.
[[gnu::always_inline]] inline void RestLegs(CGameInPlay& g, CPlayer* const* men, uint64_t resting, int rest)
{
    CGameInPlay::FullLegs* legs = g.fullLegs.data();
    // The marks as this rest leaves them, written back once it is done.
    uint64_t fullBits = g.fullLegsBits;
    uint64_t topBits = g.legsTopBits;
    while (resting != 0)
    {
        const int i = std::countr_zero(resting);
        resting &= resting - 1;
        const uint64_t bit = uint64_t(1) << i;
        CPlayer* p = men[i];
        CGameDayCopy& d = p->m_Game;
        CGameInPlay::FullLegs& full = legs[i];
        // A man resting on the bench since his top was worked out
        // has the same top: nothing it hangs on moved.
        if (!(topBits & bit))
        {
            // Legs already full stay full: the top has not moved since. The
            // time budget moves the top only once it is spent, so a man whose
            // budget ran down on the ice but not out keeps his top.
            const uint16_t stamina = d.m_aAttributes[CPlayer::AttrStamina];
            const bool sameTop = full.position == p->m_iPosition && full.stamina == stamina &&
                                 (full.budget == 0) == (d.m_iGameTimeBudget == 0);
            if (full.valid && full.energy == d.m_iShiftEnergy && sameTop)
            {
                fullBits |= bit;
                continue;
            }
            // What the top hangs on is kept as this rest found it:
            // unchanged since the last, it stands as it was kept.
            if (!(g.legsTopKept && full.topKnown && sameTop))
            {
                full.top = p->GetShiftEnergyMax();
                full.topKnown = true;
                full.position = p->m_iPosition;
                full.stamina = stamina;
                full.budget = d.m_iGameTimeBudget;
            }
            if (g.legsTopKept)
                topBits |= bit;
        }
        else if (full.valid && full.energy == d.m_iShiftEnergy)
        {
            fullBits |= bit;
            continue;
        }
        if (RestToTop(d, full, rest))
            fullBits |= bit;
    }
    g.fullLegsBits = fullBits;
    g.legsTopBits = topBits;
}

// The weight of the man's exposure to a knock, kept for the game while his
// injury stays the one it was worked out with.
int InjuryWeightOf(CGameInPlay& g, const CPlayer& p)
{
    const int index = g.GameIndexOf(&p);
    if (!g.injuryWeightsKept || index < 0 || index >= static_cast<int>(g.injuryWeights.size()))
        return g.game->InjuryWeightInGame(p);
    CGameInPlay::InjuryWeight& kept = g.injuryWeights[index];
    if (kept.player != &p || kept.injuryId != p.m_iInjuryId)
        kept = {&p, p.m_iInjuryId, g.game->InjuryWeightInGame(p)};
    return kept.weight;
}
} // namespace CSimClockLocal

using namespace CSimClockLocal;

namespace CSimClockLocal
{
// The position each slot calls for; none for the extra attacker's slot.
constexpr std::array<int, CGameInPlay::kSlots> kClockSlotPositions = {
    CGameInPlay::kSlotPositions[0], CGameInPlay::kSlotPositions[1], CGameInPlay::kSlotPositions[2],
    CGameInPlay::kSlotPositions[3], CGameInPlay::kSlotPositions[4], 0};

// The bench's rest of a step of play while it rests on its clock: the men
// who came off since rest this step as before, and those whose legs still
// fill, their tops kept, go on the clock.
[[gnu::always_inline]] inline void RestBenchOnItsClock(CGameInPlay& g, CPlayer* const* men, int count,
                                                       uint64_t stepByStep, int benchRest)
{
    if (!g.sideBitsKnown)
    {
        for (int i = 0; i < count; ++i)
            g.sideBits[GameSideOf(men[i])] |= uint64_t(1) << i;
        g.sideBitsKnown = true;
    }
    g.benchClock += static_cast<uint32_t>(benchRest);
    RestLegs(g, men, stepByStep, benchRest);
    uint64_t joining = stepByStep & ~g.fullLegsBits & g.legsTopBits;
    g.restingOnClock |= joining;
    g.restingMen = men;
    while (joining != 0)
    {
        g.restedUpTo[std::countr_zero(joining)] = g.benchClock;
        joining &= joining - 1;
    }
}

// The kind of ice time (CGameInPlay::ShiftTime) each side's men play at the manpower.
inline std::array<int, 2> StintKinds(const CGameInPlay& g, bool even)
{
    std::array<int, 2> kinds = {CGameInPlay::ShiftEven, CGameInPlay::ShiftEven};
    if (!even)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            kinds[side] = g.OnPowerPlay(side) ? CGameInPlay::ShiftPowerPlay : CGameInPlay::ShiftShortHanded;
    return kinds;
}

// A new reading of the slots since the last step leaves the step quiet when
// the long way would run the new men's time down their list: each a dressed
// man of his own side in one slot, their time going into their entries by
// game index, kept back for the stint, and no shift booked before the horn.
inline bool NewReadingRunsQuietly(const CGameInPlay& g, const CGameInPlay::ClockIce& known)
{
    const int count = known.count;
    return g.quietAfterChange && known.bitsHold && g.clockMenKept && g.clockByMen && g.iceByStint &&
           g.shiftsBookedAtHorn && g.timersIndexed && !g.stint.open && g.iceSeconds.size() == count &&
           g.shiftSeconds.size() == count && g.outOfPositionSeconds.size() == count &&
           g.fullLegs.size() == count;
}
} // namespace CSimClockLocal

const CGameInPlay::ClockIce& CSim::ReadSlots()
{
    return ReadingHolds(m_Play) ? m_Play.clockIce : RereadSlots();
}

// Out of line: the common case above stays a few instructions long.
[[gnu::noinline]] const CGameInPlay::ClockIce& CSim::RereadSlots()
{
    CGameInPlay& g = m_Play;
    // The stint of the men who stood there ends with the reading it was run on.
    SettleStint();
    g.stint.open = false;
    CGameInPlay::ClockIce& known = g.clockIce;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    CPlayer* const* men = dressed.constData();
    const int count = static_cast<int>(dressed.size());
    // A side whose slots hold the same men as at the last reading, of the
    // same dressed list, reads as it read then: its entries of the clock's
    // list are taken over as they stood. Mostly one side changed.
    const bool sidesKept = g.clockSidesKept && known.valid && g.clockMenKept && known.men == men &&
                           known.count == count;
    std::array<bool, 2> sameSide = {};
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        sameSide[side] = sidesKept && known.ice[side] == g.onIce[side];
    // The away side's entries stand after the home side's: kept aside, as
    // bytes (six places, whatever they hold), before the home side's are written.
    using ClockMan = CGameInPlay::ClockMan;
    static_assert(std::is_trivially_copyable_v<ClockMan>);
    const CGameInPlay::ClockIce::SideReading awayBefore = known.sides[CGameInPlay::Away];
    const int homeBefore = std::min(known.sides[CGameInPlay::Home].entries, CGameInPlay::kSlots);
    ClockMan* entries = g.clockMen.items.data();
    alignas(ClockMan) unsigned char awayEntries[sizeof(ClockMan) * CGameInPlay::kSlots];
    if (sameSide[CGameInPlay::Away])
        std::memcpy(awayEntries, entries + homeBefore, sizeof awayEntries);
    known.valid = true;
    ++g.slotReadings;
    known.ice = g.onIce.All();
    known.iceMark = g.onIce.Changes();
    known.men = men;
    known.count = count;
    known.legs = g.fullLegs.size();
    // The men on the ice, each once, as the clock runs their ice time down:
    // taken in the same pass, and dropped when a man is not a dressed man of
    // his own side or stands in two slots. The list's length and the marks
    // are worked out in locals and written once: the entries written on the
    // way could stand for them.
    constexpr int kRoom = decltype(g.clockMen)::kCapacity;
    int listed = sameSide[CGameInPlay::Home] ? std::min(g.clockMen.Size(), homeBefore) : 0;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        CGameInPlay::ClockIce::SideReading& reading = known.sides[side];
        if (sameSide[side])
        {
            ++g.clockSidesReused;
            if (side == CGameInPlay::Away)
                for (int k = 0; k < awayBefore.entries && listed < kRoom; ++k)
                    std::memcpy(&entries[listed++], awayEntries + k * sizeof(ClockMan), sizeof(ClockMan));
            continue;
        }
        uint64_t bits = 0;
        uint32_t away = 0;
        bool holds = true;
        bool distinct = true;
        const CGameInPlay::IceSlots::SideSlots& ice = g.onIce[side];
        const int first = listed;
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        {
            CPlayer* p = ice[slot];
            const int index = g.GameIndexOf(p);
            known.index[side][slot] = index;
            if (!p)
                continue;
            if (IndexWithin(index, count) && index < 64 && men[index] == p && GameSideOf(p) == side)
            {
                const uint64_t bit = uint64_t(1) << index;
                distinct = distinct && !(bits & bit);
                bits |= bit;
                const int slotPosition = kClockSlotPositions[slot];
                if (slotPosition != 0 && p->m_iPosition != slotPosition)
                    away |= 1u << (listed - first);
                if (listed < kRoom)
                    entries[listed++] = {p, index, side, slotPosition};
            }
            else
                holds = false;
        }
        reading = {bits, away, listed - first, holds, distinct};
    }
    g.clockMen.count = listed;
    // Each listed man stands on his own side: the two sides' men are apart.
    const CGameInPlay::ClockIce::SideReading& home = known.sides[CGameInPlay::Home];
    const CGameInPlay::ClockIce::SideReading& away = known.sides[CGameInPlay::Away];
    known.bits = home.bits | away.bits;
    known.bitsHold = count <= 64 && g.fullLegs.size() == count && home.holds && away.holds;
    known.distinct = home.distinct && away.distinct;
    g.clockMenKept = known.bitsHold && known.distinct;
    g.clockMenSides[CGameInPlay::Home] = home.bits;
    g.clockMenSides[CGameInPlay::Away] = away.bits;
    g.clockMenAway = static_cast<uint16_t>(home.away | away.away << home.entries);
    if (!g.clockMenKept)
        g.clockMen.Clear();
    // The men back on the ice leave the bench's clock, their legs brought up
    // to it before anybody looks at them there.
    if (g.restingOnClock)
        g.RestUpToClock(g.clockMenKept ? known.bits : ~uint64_t(0), true);
    return known;
}

bool CSim::AddQueuedMen(CPlayer* const* men, int count, uint64_t& timed) const
{
    const CGameInPlay& g = m_Play;
    bool indexed = true;
    for (int side = 0; side < 2; ++side)
        for (const std::array<int, 5>& entry : std::as_const(g.penaltyQueues[side]))
        {
            // A dressed man is found by his id in the game's own index, every
            // step of a penalty; only anybody else is looked up in the world.
            const int id = entry[1];
            const int known = IndexWithin(id, g.gameIndex.size()) ? g.gameIndex[id] : -1;
            if (IndexWithin(known, count) && men[known] && men[known]->GetId() == id)
            {
                timed |= uint64_t(1) << known;
                continue;
            }
            const CPlayer* p = DATABASE::GetPlayer(id);
            const int index = g.GameIndexOf(p);
            if (!p || index < 0)
                continue;
            if (index >= count || men[index] != p)
                indexed = false;
            else
                timed |= uint64_t(1) << index;
        }
    return indexed;
}

// Most steps of play nothing but time runs: the same men on the ice in
// their own slots at the same manpower, nobody's box or misconduct clock
// ending in the box and no misconduct running out, nobody coming back or
// going off, the same goalies in the nets and nobody on the bench who rests
// step by step. The step runs the time down as the long way below would, and
// no more.
[[gnu::always_inline]] inline bool CSim::RunQuietClock(int s)
{
    CGameInPlay& g = m_Play;
    if (g.phase != CGameInPlay::PhasePuckInPlay || g.gameClock <= 0 || g.situation != g.quietSituation ||
        g.commentary || g.penaltyRelease[0] || g.penaltyRelease[1] || g.goalieRelief[0] ||
        g.goalieRelief[1] || !g.misconducts.isEmpty() || !g.ejections.isEmpty() ||
        g.GoalieInNet(CGameInPlay::Away) != g.quietNets[CGameInPlay::Away] ||
        g.GoalieInNet(CGameInPlay::Home) != g.quietNets[CGameInPlay::Home])
        return false;
    // The look at the slots in place: the clock takes it every step.
    const CGameInPlay::ClockIce& known = ReadingHolds(g) ? g.clockIce : RereadSlots();
    // Somebody came on or went off since the last step (the reading ended
    // the stint of the men who stood there).
    const bool newReading = g.slotReadings != g.quietReading;
    if (newReading ? !NewReadingRunsQuietly(g, known) : !g.stint.open)
        return false;
    // The men in the box and those whose misconducts run: no clock of theirs
    // may run out this step, nor may a man wait in the box with his time served.
    uint64_t timed = g.timerBits;
    if ((!g.penaltyQueues[0].isEmpty() || !g.penaltyQueues[1].isEmpty()) &&
        !AddQueuedMen(known.men, known.count, timed))
        return false;
    for (uint64_t bits = timed; bits != 0; bits &= bits - 1)
    {
        const CGameDayCopy& d = known.men[std::countr_zero(bits)]->m_Game;
        if (d.m_iPenaltyTimeLeft == 0 || (d.m_iPenaltyTimeLeft > 0 && d.m_iPenaltyTimeLeft <= s) ||
            (d.m_iMisconductTimeLeft != -1 && d.m_iMisconductTimeLeft != kMisconductWaiting &&
             d.m_iMisconductTimeLeft <= s))
            return false;
    }
    const bool onClock = g.benchRestsOnClock && g.ratingsInOnePass && g.legsTopKept;
    const uint64_t onIceBits = known.bits;
    const uint64_t stepByStep = g.skaterBits & ~g.fullLegsBits & ~onIceBits & ~(onClock ? g.restingOnClock : 0);
    // Off the bench's clock, the bench rests step by step the long way. On
    // it, the men who came off with a new reading rest and join it here.
    if (!onClock ? stepByStep != 0 || g.restingOnClock != 0 : stepByStep != 0 && !newReading)
        return false;
    ++g.quietSteps;
    g.timerBits = 0;
    for (; timed != 0; timed &= timed - 1)
    {
        const int i = std::countr_zero(timed);
        CGameDayCopy& d = known.men[i]->m_Game;
        if (d.m_iPenaltyTimeLeft > 0)
            d.m_iPenaltyTimeLeft -= s;
        if (d.m_iMisconductTimeLeft != -1 && d.m_iMisconductTimeLeft != kMisconductWaiting)
            d.m_iMisconductTimeLeft -= s;
        if (d.m_iPenaltyTimeLeft > 0 ||
            (d.m_iMisconductTimeLeft != -1 && d.m_iMisconductTimeLeft != kMisconductWaiting))
            g.timerBits |= uint64_t(1) << i;
    }
    g.clockSeconds += s;
    if (newReading)
    {
        ++g.quietAfterChanges;
        RestBenchOnItsClock(g, known.men, known.count, stepByStep, s);
        // The new men's shifts began: their stint opens at the manpower, and
        // their meters are read in full before any margin is kept for them.
        if (!g.onIce.Same(g.shiftIce, g.shiftIceMark))
        {
            g.shiftIce = g.onIce.All();
            g.shiftIceMark = g.onIce.Changes();
        }
        const bool even = g.EvenStrengthPlay();
        OpenStint(even, StintKinds(g, even));
        g.skateMargin = 0;
        g.quietReading = g.slotReadings;
    }
    else if (onClock)
        g.benchClock += static_cast<uint32_t>(s);
    g.LegsMoved(onIceBits);
    g.stint.seconds += s;
    g.iceSkated += static_cast<uint32_t>(s);
    SkateDown<true>(g, s);
    std::array<int, CGameInPlay::ShiftTimeKinds>* shiftSeconds = g.shiftSeconds.data();
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        if (g.quietNetIndex[side] >= 0)
            shiftSeconds[g.quietNetIndex[side]][CGameInPlay::ShiftInNet] += s;
    return true;
}

void CSim::AdvanceClockInto(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    const int s = std::max(0, g.stepSeconds);
    // A quiet step is a step of play in a game: the tests of the long way below hold.
    if (g.quietClock && g.phase == CGameInPlay::PhasePuckInPlay && g.game && RunQuietClock(s))
        DrawInGameInjury(lines);
    else if (g.game && g.phase != CGameInPlay::PhaseShootout && g.phase != CGameInPlay::PhaseShootoutDecided)
        RunLongClock(s, lines);
}

// Out of line: the quiet steps above keep to the few registers they need.
[[gnu::noinline]] void CSim::RunLongClock(int s, QStringList& lines)
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    g.clockSeconds += s;
    // The quiet steps' margin holds only from one of them to the next.
    g.skateMargin = 0;

    // Timers of the box. A misconduct that has run out sends its man back to the lines.
    // The bench rests; a stoppage rests everybody, a long one after a call more.
    FixedList<CPlayer*, 8> returning;
    const bool faceoff = g.phase == CGameInPlay::PhaseFaceoff;
    // A stoppage rests the men on the ice too.
    g.legsJolts += faceoff;
    const int stoppageRest = g.penaltyStoppage ? 20 : 10;
    // Who is on the ice, a bit for each place in the dressed list: a man
    // counts on the ice when he stands in his own side's slots.
    const QList<CPlayer*>& dressed = game->m_lDressedPlayers;
    CPlayer* const* men = dressed.constData();
    const int count = static_cast<int>(dressed.size());
    // The look at the slots in place: the clock takes it every step.
    const CGameInPlay::ClockIce& known = ReadingHolds(g) ? g.clockIce : RereadSlots();
    const std::array<std::array<int, CGameInPlay::kSlots>, 2>& iceIndex = known.index;
    const uint64_t onIceBits = known.bits;
    const bool bitsHold = known.bitsHold;
    // The box and misconduct clocks, in the dressed order. Whether one still runs.
    const auto countDown = [&returning, s](CPlayer* p)
    {
        CGameDayCopy& d = p->m_Game;
        if (d.m_iPenaltyTimeLeft > 0)
            d.m_iPenaltyTimeLeft = std::max(0, d.m_iPenaltyTimeLeft - s);
        if (d.m_iMisconductTimeLeft != -1 && d.m_iMisconductTimeLeft != kMisconductWaiting)
        {
            d.m_iMisconductTimeLeft = std::max(0, d.m_iMisconductTimeLeft - s);
            if (d.m_iMisconductTimeLeft == 0)
            {
                d.m_iMisconductTimeLeft = -1;
                returning.Append(p);
            }
        }
        return d.m_iPenaltyTimeLeft > 0 ||
               (d.m_iMisconductTimeLeft != -1 && d.m_iMisconductTimeLeft != kMisconductWaiting);
    };
    // Only the men whose clocks were started and the men in the queues can
    // have one running; everybody else is passed over.
    bool timersHold = g.timersIndexed && g.fullLegs.size() == count;
    uint64_t timed = g.timerBits;
    // Mostly nobody is in either box.
    const bool boxesEmpty = g.penaltyQueues[0].isEmpty() && g.penaltyQueues[1].isEmpty();
    if (timersHold && !boxesEmpty)
        timersHold = AddQueuedMen(men, count, timed);
    if (timersHold)
    {
        g.timerBits = 0;
        while (timed != 0)
        {
            const int i = std::countr_zero(timed);
            timed &= timed - 1;
            if (countDown(men[i]))
                g.timerBits |= uint64_t(1) << i;
        }
    }
    else
        for (int i = 0; i < count; ++i)
            countDown(men[i]);
    if (!bitsHold)
    {
        // Every man's legs go the long way: the kept tops are looked at anew after.
        if (g.restingOnClock)
            g.RestUpToClock(~uint64_t(0), true);
        g.legsTopBits = 0;
        for (int i = 0; i < count; ++i)
        {
            CPlayer* p = men[i];
            if (!p->IsSkater())
                continue;
            const bool onIce = InSideSlots(g, p);
            if (onIce && !faceoff)
                continue;
            p->ChangeShiftEnergy((onIce ? 0 : s) + (faceoff ? stoppageRest : 0), false);
        }
    }
    else
    {
        // The bench's rest and the stoppage's in one go: the legs fill up to
        // the same top either way. Legs known to be full stay full and are
        // passed over; the others are looked at one by one, the bench first,
        // then (at a faceoff) the men on the ice. Each man's legs are his own:
        // the order they are looked at in changes nothing.
        const int benchRest = s + (faceoff ? stoppageRest : 0);
        // The bench rests on its clock while play runs in a period; the
        // clock stops, every man brought up to it, when the period is over.
        const bool onClock = g.benchRestsOnClock && g.ratingsInOnePass && g.legsTopKept && g.gameClock > 0 &&
                             (faceoff || g.phase == CGameInPlay::PhasePuckInPlay);
        if (!onClock && g.restingOnClock)
            g.RestUpToClock(~uint64_t(0), true);
        const uint64_t tired = g.skaterBits & ~g.fullLegsBits;
        if (onClock)
            RestBenchOnItsClock(g, men, count, tired & ~onIceBits & ~g.restingOnClock, benchRest);
        else
            RestLegs(g, men, tired & ~onIceBits, benchRest);
        if (faceoff)
            RestLegs(g, men, tired & onIceBits, stoppageRest);
    }

    // A man who left the ice, or a goalie his net, since the clock last ran
    // has ended his shift. Its time waits with his running seconds for the
    // horn, which books every man's at once (nobody reads the books before
    // it), unless each shift is booked as it ends. Most steps nobody came or went.
    const bool iceMoved = !g.onIce.Same(g.shiftIce, g.shiftIceMark);
    const bool bookEachShift = !g.shiftsBookedAtHorn;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const auto& ice = g.onIce[side];
        if (iceMoved && g.shiftIce[side] != ice)
        {
            if (bookEachShift)
                for (CPlayer* p : g.shiftIce[side])
                    if (p && std::find(ice.begin(), ice.end(), p) == ice.end())
                        BookShiftTime(g.GameIndexOf(p));
            g.shiftIce[side] = ice;
        }
        CPlayer* goalie = g.GoalieInNet(side);
        if (bookEachShift && g.shiftNets[side] && g.shiftNets[side] != goalie)
            BookShiftTime(g.GameIndexOf(g.shiftNets[side]));
        g.shiftNets[side] = goalie;
    }
    if (iceMoved)
        g.shiftIceMark = g.onIce.Changes();

    // The ice: time by manpower, time out of position, tired legs.
    g.iceSkated += static_cast<uint32_t>(s);
    const bool even = g.EvenStrengthPlay();
    const int situation = g.situation;
    bool stintRuns = false;
    const int iceCount = static_cast<int>(g.iceSeconds.size());
    const int shiftCount = static_cast<int>(g.shiftSeconds.size());
    int* iceSeconds = iceCount > 0 ? g.iceSeconds.data() : nullptr;
    std::array<int, CGameInPlay::ShiftTimeKinds>* shiftSeconds =
        shiftCount > 0 ? g.shiftSeconds.data() : nullptr;
    if (g.clockByMen && g.clockMenKept && iceCount == count && shiftCount == count &&
        g.outOfPositionSeconds.size() == count)
    {
        // Every man on the ice is a dressed man in one slot: his time goes
        // straight into his entries by his game index.
        g.LegsMoved(onIceBits);
        const std::array<int, 2> kinds = StintKinds(g, even);
        if (g.iceByStint)
        {
            // The same men at the same manpower: the stint runs on, and only
            // the legs and the time budgets go down step by step.
            CGameInPlay::Stint& stint = g.stint;
            if (!stint.open || stint.even != even || stint.kinds != kinds)
                OpenStint(even, kinds);
            stint.seconds += s;
            SkateDown<false>(g, s);
            stintRuns = true;
        }
        else
            for (const CGameInPlay::ClockMan& man : g.clockMen)
            {
                CGameDayCopy& d = man.player->m_Game;
                iceSeconds[man.index] += s;
                if (even && man.slotPosition != 0 && man.player->m_iPosition != man.slotPosition)
                {
                    uint16_t& away = g.outOfPositionSeconds[man.index][man.slotPosition];
                    away = static_cast<uint16_t>(std::min(0xFFFF, away + s));
                }
                shiftSeconds[man.index][kinds[man.side]] += s;
                d.m_iShiftEnergy = std::max(kEnergyFloor, d.m_iShiftEnergy - s);
                d.m_iGameTimeBudget = static_cast<uint16_t>(std::max(0, d.m_iGameTimeBudget - s));
            }
    }
    else
    {
        SettleStint();
        g.stint.open = false;
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            {
                CPlayer* p = g.onIce[side][slot];
                if (!p)
                    continue;
                CGameDayCopy& d = p->m_Game;
                const int kind = even                  ? CGameInPlay::ShiftEven
                                 : g.OnPowerPlay(side) ? CGameInPlay::ShiftPowerPlay
                                                       : CGameInPlay::ShiftShortHanded;
                const int index = iceIndex[side][slot];
                if (index >= 0 && index < 64)
                    g.LegsMoved(uint64_t(1) << index);
                if (index >= 0 && index < iceCount)
                {
                    iceSeconds[index] += s;
                    if (even && slot < 5 && p->m_iPosition != CGameInPlay::kSlotPositions[slot])
                    {
                        uint16_t& away = g.outOfPositionSeconds[index][CGameInPlay::kSlotPositions[slot]];
                        away = static_cast<uint16_t>(std::min(0xFFFF, away + s));
                    }
                }
                if (index >= 0 && index < shiftCount)
                    shiftSeconds[index][kind] += s;
                else
                    p->AddGameToSkaterStats(ShiftTimeEntry(kind, s), game);
                d.m_iShiftEnergy = std::max(kEnergyFloor, d.m_iShiftEnergy - s);
                d.m_iGameTimeBudget = static_cast<uint16_t>(std::max(0, d.m_iGameTimeBudget - s));
            }
    }
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        if (CPlayer* goalie = g.GoalieInNet(side))
        {
            const int index = g.GameIndexOf(goalie);
            if (index >= 0 && index < shiftCount)
                shiftSeconds[index][CGameInPlay::ShiftInNet] += s;
            else
            {
                CGoalieGameEntry inNet;
                inNet.m_iTimeOnIce = s;
                goalie->AddGameToGoalieStats(inNet, game);
            }
        }
    // The live view shows every man's ice time to the second.
    if (g.commentary)
        BookShiftTime();
    // Whether the step left nothing but time to run, with what it found.
    g.quietClock = g.quietStepsKept && stintRuns && bitsHold && g.timersIndexed &&
                   g.onIce.Same(g.clockIce.ice, g.clockIce.iceMark);
    g.quietReading = g.slotReadings;
    g.quietSituation = situation;
    g.quietNets = g.shiftNets;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const int index = g.GameIndexOf(g.shiftNets[side]);
        g.quietNetIndex[side] = index;
        g.quietClock = g.quietClock && (!g.shiftNets[side] || (index >= 0 && index < shiftCount));
    }

    // Misconducts wait for the penalty they follow; an ejected man is done.
    for (CPlayer* p : std::as_const(g.misconducts))
    {
        p->m_Game.m_iMisconductTimeLeft = kMisconductWaiting;
        RebuildConfiguredUnits(g.TeamOf(GameSideOf(p)));
    }
    if (!g.misconducts.isEmpty())
        g.misconducts.clear();
    for (CPlayer* p : std::as_const(g.ejections))
    {
        p->m_Game.m_bOutOfGame = true;
        RebuildConfiguredUnits(g.TeamOf(GameSideOf(p)));
    }
    if (!g.ejections.isEmpty())
        g.ejections.clear();

    // Most steps have no goal to end a penalty and nobody in either box.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        if (g.penaltyRelease[side])
            ReleaseOnPowerPlayGoal(side);
    // A release at four on four starts a power play only if the other side's
    // man is not released in the same step.
    const bool homeBegun =
        !g.penaltyQueues[CGameInPlay::Home].isEmpty() && ReleaseServedPenalties(CGameInPlay::Home);
    const bool awayBegun =
        !g.penaltyQueues[CGameInPlay::Away].isEmpty() && ReleaseServedPenalties(CGameInPlay::Away);
    if (homeBegun && g.OnPowerPlay(CGameInPlay::Home))
        CountPowerPlay(CGameInPlay::Home);
    if (awayBegun && g.OnPowerPlay(CGameInPlay::Away))
        CountPowerPlay(CGameInPlay::Away);

    for (CPlayer* p : returning)
        RebuildConfiguredUnits(g.TeamOf(GameSideOf(p)));

    DrawInGameInjury(lines);

    // The backup goes in when the coach asked for him and is there; mostly
    // neither coach asked.
    if (!g.goalieRelief[CGameInPlay::Home] && !g.goalieRelief[CGameInPlay::Away])
        return;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        if (!g.goalieRelief[side] || !g.GoalieInNet(side) || !g.BackupGoalie(side))
            continue;
        const int onIce = side == CGameInPlay::Home ? CGameInPlay::HomeGoalie : CGameInPlay::AwayGoalie;
        const int backup = side == CGameInPlay::Home ? CGameInPlay::HomeBackup : CGameInPlay::AwayBackup;
        std::swap(g.goalies[onIce], g.goalies[backup]);
        g.goalieRelief[side] = false;
        std::fill_n(g.goalieCounters.begin() + CGameInPlay::GoalieCounterKinds * side,
                    CGameInPlay::GoalieCounterKinds, 0);
    }
}

void CSim::ReleaseOnPowerPlayGoal(int side)
{
    CGameInPlay& g = m_Play;
    if (!std::exchange(g.penaltyRelease[side], false) || g.StrengthPenalties(side) == 0)
        return;
    for (const std::array<int, 5>& entry : g.penaltyQueues[side])
    {
        CPlayer* p = DATABASE::GetPlayer(entry[1]);
        const CPenaltyType* type = GetPenaltyType(entry[3]);
        // The penalty type says whether a goal against ends it (minors do).
        if (entry[0] != 1 || !p || !type || !p->m_Game.m_bPenaltyEndsOnGoal ||
            p->m_Game.m_iPenaltyTimeLeft <= 0)
            continue;
        int& left = p->m_Game.m_iPenaltyTimeLeft;
        if (GetPenaltyKind(*type) != PenaltyDoubleMinor || left < 121)
            left = 0;
        else
        {
            // A goal in the first half of a double minor starts its second half.
            left = 120;
            if (!g.OnPowerPlay(side))
                CountPowerPlay(1 - side);
        }
        if (CPlayer* follower = DATABASE::GetPlayer(entry[4]))
        {
            follower->m_Game.m_iMisconductTimeLeft = kMisconductSeconds;
            MarkClockTimer(follower);
        }
        return;
    }
}

bool CSim::FreeFromBox(int side, int entry)
{
    CGameInPlay& g = m_Play;
    auto& queue = g.penaltyQueues[side];
    const std::array<int, 5> e = queue.at(entry);
    if (CPlayer* p = DATABASE::GetPlayer(e[1]))
        p->m_Game.m_iPenaltyTimeLeft = -1;
    if (CPlayer* follower = DATABASE::GetPlayer(e[4]))
    {
        follower->m_Game.m_iMisconductTimeLeft = kMisconductSeconds;
        MarkClockTimer(follower);
    }
    queue.removeAt(entry);
    const CPenaltyType* type = GetPenaltyType(e[3]);
    const int index =
        (side == CGameInPlay::Home ? 0 : 1) + (type && IsShortHandedKind(GetPenaltyKind(*type)) ? 0 : 2);
    g.penaltyCounts[index] = std::max(0, g.penaltyCounts[index] - 1);
    return ServeNextPenalty(side, e[1]);
}

bool CSim::ReleaseServedPenalties(int side)
{
    CGameInPlay& g = m_Play;
    // Nobody of the side in the box, nobody to release: the common case.
    if (g.penaltyQueues[side].isEmpty())
        return false;
    const bool home = side == CGameInPlay::Home;
    // The side's man-short situations and what each becomes with a man back.
    const int shortOne = home ? CGameInPlay::AwayPowerPlay54 : CGameInPlay::HomePowerPlay54;
    const int shortTwo = home ? CGameInPlay::AwayPowerPlay53 : CGameInPlay::HomePowerPlay53;
    const int ownPowerPlay = home ? CGameInPlay::HomePowerPlay54 : CGameInPlay::AwayPowerPlay54;
    bool powerPlayBegun = false;
    auto& queue = g.penaltyQueues[side];
    for (int i = 0; i < queue.size();)
    {
        const std::array<int, 5> e = queue.at(i);
        CPlayer* p = DATABASE::GetPlayer(e[1]);
        if (e[0] != 1 || !p || p->m_Game.m_iPenaltyTimeLeft != 0)
        {
            ++i;
            continue;
        }
        const CPenaltyType* type = GetPenaltyType(e[3]);
        // Penalties that never took a man off the side's strength just end.
        if (g.phase == CGameInPlay::PhaseFaceoff || !type || !IsShortHandedKind(GetPenaltyKind(*type)))
        {
            FreeFromBox(side, i);
            continue;
        }
        const bool manBack = g.situation == shortOne || g.situation == shortTwo;
        if (!manBack && g.situation != CGameInPlay::FourOnFour)
        {
            // He waits in the box until his side is a man short or play stops.
            ++i;
            continue;
        }
        // A man with a penalty waiting behind this one stays in the box and
        // his side stays short.
        if (FreeFromBox(side, i))
            continue;
        if (manBack)
            g.situation = g.situation == shortOne ? CGameInPlay::EvenStrength
                          : home                  ? CGameInPlay::AwayPowerPlay54
                                                  : CGameInPlay::HomePowerPlay54;
        else
        {
            g.situation = ownPowerPlay;
            powerPlayBegun = true;
        }
        ReturnToIce(p, side);
    }
    return powerPlayBegun && g.situation == ownPowerPlay;
}

void CSim::ReturnToIce(CPlayer* player, int side)
{
    if (!player || side < 0 || side > 1)
        return;
    auto& ice = m_Play.onIce[side];
    for (int slot = 0; slot < 5; ++slot)
        if (!ice[slot])
        {
            // His legs as the box left them, before the line change looks at them.
            const int index = m_Play.GameIndexOf(player);
            if (index >= 0 && index < 64)
                m_Play.RestUpToClock(uint64_t(1) << index, true);
            PutPlayerInSlot(side, slot, player);
            return;
        }
}

[[gnu::always_inline]] inline void CSim::DrawInGameInjury(QStringList& lines)
{
    // Nine steps in ten and more nobody is knocked: the common case is one draw.
    if (static_cast<int>(950 * g_Random.NextReal()) < 100)
        DrawInjuredMan(lines);
}

[[gnu::noinline]] void CSim::DrawInjuredMan(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    const int kind = 3 * g_Random.NextReal() <= 0.5 ? 0 : -1;
    const int side = g_Random.NextReal() > 0.5 ? CGameInPlay::Home : CGameInPlay::Away;
    const double who = g_Random.NextReal();
    CPlayer* player = nullptr;
    bool goalie = false;
    if (who <= 0.07)
    {
        // A goalie only gets hurt when there is one to take over.
        if (g.GoalieInNet(side) && g.BackupGoalie(side))
        {
            player = g.GoalieInNet(side);
            goalie = true;
        }
    }
    else if (who <= 0.33)
    {
        const int pairs = g.league ? g.league->m_iDefencePairs : 3;
        if (CountFilled(std::as_const(g.lines)[side][CGameInPlay::LineDefence], 0, 8) > 2 * pairs - 2)
            player = g.onIce[side][g_Random.NextReal() <= 0.5 ? 3 : 4];
    }
    else if (CountFilled(std::as_const(g.lines)[side][CGameInPlay::LineForwards], 0, 12) > 9)
    {
        const double u = g_Random.NextReal();
        player = g.onIce[side][u <= 0.33 ? 1 : u <= 0.66 ? 2 : 0];
    }
    if (!player || !g.game->InjurePlayerInGame(kind, player, InjuryWeightOf(g, *player)))
        return;
    lines << tr("It looks like %1 got injured.").arg(player->GetLastName());
    if (player->m_bDayToDay && player->m_iInjuryValue <= 20)
    {
        lines << tr("But he can stay in the game.");
        return;
    }
    lines << tr("And he needs to leave the game.");
    player->m_Game.m_bOutOfGame = true;
    if (goalie)
    {
        const int onIce = side == CGameInPlay::Home ? CGameInPlay::HomeGoalie : CGameInPlay::AwayGoalie;
        const int backup = side == CGameInPlay::Home ? CGameInPlay::HomeBackup : CGameInPlay::AwayBackup;
        g.goalies[onIce] = g.goalies[backup];
        g.goalies[backup] = nullptr;
    }
    else
        RebuildConfiguredUnits(g.TeamOf(side));
    g.phase = CGameInPlay::PhaseFaceoff;
}

void CGameInPlay::RestUpToClock(uint64_t bits, bool leave)
{
    bits &= restingOnClock;
    FullLegs* legs = fullLegs.data();
    while (bits != 0)
    {
        const int i = std::countr_zero(bits);
        bits &= bits - 1;
        const uint64_t bit = uint64_t(1) << i;
        CGameDayCopy& d = restingMen[i]->m_Game;
        // The rests of the steps since in one: step by step they fill his
        // legs up to the same top.
        const int rest = static_cast<int>(benchClock - restedUpTo[i]);
        restedUpTo[i] = benchClock;
        const bool full = RestToTop(d, legs[i], rest);
        if (full)
            fullLegsBits |= bit;
        if (full || leave)
            restingOnClock &= ~bit;
    }
}

void CSim::RestBenchOnClock(bool on)
{
    if (!on)
        m_Play.RestUpToClock(~uint64_t(0), true);
    m_Play.benchRestsOnClock = on;
}

int CSim::ShiftEnergyOf(const CPlayer* player) const
{
    const CGameInPlay& g = m_Play;
    if (!player)
        return 0;
    const int energy = player->m_Game.m_iShiftEnergy;
    const int index = g.GameIndexOf(player);
    if (index < 0 || index >= 64 || !(g.restingOnClock >> index & 1))
        return energy;
    return std::min(g.fullLegs[index].top, energy + static_cast<int>(g.benchClock - g.restedUpTo[index]));
}

void CSim::OpenStint(bool even, const std::array<int, 2>& kinds)
{
    CGameInPlay& g = m_Play;
    // Mostly the reading of the slots that ended the last stint settled it.
    if (g.stint.seconds != 0)
        SettleStint();
    CGameInPlay::Stint& stint = g.stint;
    stint.open = true;
    stint.even = even;
    stint.kinds = kinds;
    // The men of a side whose time is even-strength time, and at even
    // strength those out of their position, as the list was taken with them.
    stint.evenBits =
        (kinds[CGameInPlay::Home] == CGameInPlay::ShiftEven ? g.clockMenSides[CGameInPlay::Home] : 0) |
        (kinds[CGameInPlay::Away] == CGameInPlay::ShiftEven ? g.clockMenSides[CGameInPlay::Away] : 0);
    stint.awayEntries = even ? g.clockMenAway : 0;
}

void CSim::SettleStint()
{
    CGameInPlay& g = m_Play;
    CGameInPlay::Stint& stint = g.stint;
    if (stint.seconds == 0)
        return;
    const int s = std::exchange(stint.seconds, 0);
    const int count = static_cast<int>(g.iceSeconds.size());
    if (g.shiftSeconds.size() != count || g.outOfPositionSeconds.size() != count)
        return;
    int* ice = g.iceSeconds.data();
    std::array<int, CGameInPlay::ShiftTimeKinds>* shift = g.shiftSeconds.data();
    std::array<uint16_t, 6>* away = g.outOfPositionSeconds.data();
    // Read into locals once: the seconds written below could stand for any of them.
    const std::array<int, 2> kinds = stint.kinds;
    const CGameInPlay::ClockMan* men = g.clockMen.begin();
    const int entries = g.clockMen.Size();
    // The list's men are men of the dressed list it was taken from: while
    // the entries cover that list, every game index has its entry.
    const bool covered = g.clockIce.count <= count;
    for (int k = 0; k < entries; ++k)
    {
        const CGameInPlay::ClockMan& man = men[k];
        if (!covered && (man.index < 0 || man.index >= count))
            continue;
        ice[man.index] += s;
        shift[man.index][kinds[man.side]] += s;
    }
    // Mostly every man plays his own position: the few who do not, apart.
    for (uint32_t awayEntries = stint.awayEntries; awayEntries != 0; awayEntries &= awayEntries - 1)
    {
        const CGameInPlay::ClockMan& man = men[std::countr_zero(awayEntries)];
        if (man.index < 0 || man.index >= count)
            continue;
        uint16_t& seconds = away[man.index][man.slotPosition];
        seconds = static_cast<uint16_t>(std::min(0xFFFF, seconds + s));
    }
}

int CSim::IceSecondsOf(int index) const
{
    const CGameInPlay& g = m_Play;
    if (index < 0 || index >= g.iceSeconds.size())
        return 0;
    int seconds = g.iceSeconds[index];
    for (const CGameInPlay::ClockMan& man : g.clockMen)
        if (man.index == index)
            seconds += g.stint.seconds;
    return seconds;
}

std::array<int, CGameInPlay::ShiftTimeKinds> CSim::ShiftSecondsOf(int index) const
{
    const CGameInPlay& g = m_Play;
    if (index < 0 || index >= g.shiftSeconds.size())
        return {};
    std::array<int, CGameInPlay::ShiftTimeKinds> seconds = g.shiftSeconds[index];
    for (const CGameInPlay::ClockMan& man : g.clockMen)
        if (man.index == index)
            seconds[g.stint.kinds[man.side]] += g.stint.seconds;
    return seconds;
}

std::array<uint16_t, 6> CSim::OutOfPositionSecondsOf(int index) const
{
    const CGameInPlay& g = m_Play;
    if (index < 0 || index >= g.outOfPositionSeconds.size())
        return {};
    std::array<uint16_t, 6> seconds = g.outOfPositionSeconds[index];
    for (int k = 0; k < g.clockMen.Size(); ++k)
    {
        const CGameInPlay::ClockMan& man = g.clockMen[k];
        if (man.index == index && (g.stint.awayEntries & 1u << k))
        {
            uint16_t& away = seconds[man.slotPosition];
            away = static_cast<uint16_t>(std::min(0xFFFF, away + g.stint.seconds));
        }
    }
    return seconds;
}

void CSim::BookShiftTime(int index)
{
    CGameInPlay& g = m_Play;
    // Mostly the stint was settled already: the horn books man after man.
    if (g.stint.seconds != 0)
        SettleStint();
    if (!g.game || index < 0 || index >= g.shiftSeconds.size() || index >= g.game->m_lDressedPlayers.size())
        return;
    std::array<int, CGameInPlay::ShiftTimeKinds>& t = g.shiftSeconds[index];
    CPlayer* p = g.game->m_lDressedPlayers.at(index);
    if (t[CGameInPlay::ShiftEven] != 0 || t[CGameInPlay::ShiftPowerPlay] != 0 ||
        t[CGameInPlay::ShiftShortHanded] != 0)
        p->AddGameIceTime(t[CGameInPlay::ShiftEven], t[CGameInPlay::ShiftPowerPlay],
                          t[CGameInPlay::ShiftShortHanded], g.game);
    if (t[CGameInPlay::ShiftInNet] != 0)
    {
        CGoalieGameEntry inNet;
        inNet.m_iTimeOnIce = t[CGameInPlay::ShiftInNet];
        p->AddGameToGoalieStats(inNet, g.game);
    }
    t = {};
}

void CSim::BookShiftTime()
{
    for (int index = 0; index < m_Play.shiftSeconds.size(); ++index)
        BookShiftTime(index);
}

void CSim::MarkClockTimer(const CPlayer* player)
{
    const int index = m_Play.GameIndexOf(player);
    if (index >= 0 && index < 64)
        m_Play.timerBits |= uint64_t(1) << index;
    else if (player)
        m_Play.timersIndexed = false;
}

void CSim::MarkLegsMoved(const CPlayer* player)
{
    ++m_Play.legsJolts;
    const int index = m_Play.GameIndexOf(player);
    m_Play.LegsMoved(index >= 0 && index < 64 ? uint64_t(1) << index : ~uint64_t(0));
}

void CSim::BookBenchTime()
{
    CGameInPlay& g = m_Play;
    if (!g.game)
        return;
    SettleStint();
    BookShiftTime();
    // The bench time of the whole game at once: every second of the clock
    // that a skater did not spend on the ice.
    for (CPlayer* p : std::as_const(g.game->m_lDressedPlayers))
    {
        const int index = g.GameIndexOf(p);
        if (!p->IsSkater() || index < 0 || index >= g.iceSeconds.size())
            continue;
        const int bench = g.clockSeconds - g.iceSeconds.at(index);
        if (bench <= 0)
            continue;
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iOffIceTimeEven = bench;
        p->AddGameToSkaterStats(g.eventState, g.game);
    }
    g.eventState = CSkaterGameEntry();
    g.clockSeconds = 0;
    g.iceSeconds.fill(0);
}

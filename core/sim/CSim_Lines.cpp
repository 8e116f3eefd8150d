#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/CSim.h"
#include "core/sim/GameStatSums.h"
#include "core/sim/RinkZones.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

// The line changes of a game: whether the players on the ice stay, a mixed
// group gathered around its freshest man, and a configured unit sent out by
// how far it is behind its ice time.

namespace CSimLinesLocal
{
constexpr int kFresh = 30;
constexpr int kMaxMembers = 4;

// What a side plays in the current manpower.
enum Role
{
    RoleFiveOnFive,
    RoleFourOnFour,
    RoleThreeOnThree,
    RolePowerPlay54,
    RoleKilling45,
    RolePowerPlay53,
    RoleKilling35
};

inline Role RoleOf(int situation, int side)
{
    const bool home = side == CGameInPlay::Home;
    switch (situation)
    {
    case CGameInPlay::FourOnFour:
        return RoleFourOnFour;
    case CGameInPlay::ThreeOnThree:
        return RoleThreeOnThree;
    case CGameInPlay::HomePowerPlay54:
        return home ? RolePowerPlay54 : RoleKilling45;
    case CGameInPlay::HomePowerPlay53:
        return home ? RolePowerPlay53 : RoleKilling35;
    case CGameInPlay::AwayPowerPlay54:
        return home ? RoleKilling45 : RolePowerPlay54;
    case CGameInPlay::AwayPowerPlay53:
        return home ? RoleKilling35 : RolePowerPlay53;
    default:
        return RoleFiveOnFive;
    }
}

constexpr bool IsSpecialTeams(Role r)
{
    return r >= RolePowerPlay54;
}

constexpr bool IsPowerPlay(Role r)
{
    return r == RolePowerPlay54 || r == RolePowerPlay53;
}

// One group of a side on the ice: its slots, the unit list its members come
// from and, slot by slot, the position in the unit of the member who belongs there.
struct Group
{
    int list = CGameInPlay::LineForwards;
    int unitSize = 3;
    int count = 0;
    int iceSlots[3] = {};
    int members[3] = {};
};

constexpr Group GroupOf(Role r, bool forwards)
{
    using G = CGameInPlay;
    switch (r)
    {
    case RoleFiveOnFive:
        return forwards ? Group{G::LineForwards, 3, 3, {0, 1, 2}, {0, 1, 2}}
                        : Group{G::LineDefence, 2, 2, {3, 4}, {0, 1}};
    case RoleFourOnFour:
        return forwards ? Group{G::LineFourOnFour, 4, 2, {0, 1}, {0, 1}}
                        : Group{G::LineFourOnFour, 4, 2, {3, 4}, {2, 3}};
    case RoleThreeOnThree:
        return forwards ? Group{G::LineFourOnFour, 4, 1, {0}, {0}}
                        : Group{G::LineFourOnFour, 4, 2, {3, 4}, {2, 3}};
    case RolePowerPlay54:
    case RolePowerPlay53:
    {
        const int list = r == RolePowerPlay54 ? G::LinePowerPlay54 : G::LinePowerPlay53;
        return forwards ? Group{list, 5, 3, {0, 1, 2}, {0, 1, 2}} : Group{list, 5, 2, {3, 4}, {3, 4}};
    }
    case RoleKilling45:
        return forwards ? Group{G::LinePenaltyKill45, 4, 2, {0, 1}, {0, 1}}
                        : Group{G::LinePenaltyKill45, 4, 2, {3, 4}, {2, 3}};
    case RoleKilling35:
        return forwards ? Group{G::LinePenaltyKill35, 3, 1, {0}, {0}}
                        : Group{G::LinePenaltyKill35, 3, 2, {3, 4}, {1, 2}};
    }
    return {};
}

// One pass of the line building (the forwards or the defence of one role):
// the units to weigh, the member positions in a unit with their position
// codes, and the result slots.
struct Build
{
    int list = CGameInPlay::LineForwards;
    int unitSize = 3;
    int units = 4;
    int memberCount = 0;
    int members[kMaxMembers] = {};
    int codes[kMaxMembers] = {};
    int iceSlots[kMaxMembers] = {};
    int firstTarget = 0;     // index of unit 1's entry of the ice-time targets
    bool shares = false;     // the targets are shares of a game in percent
    int firstTacticUnit = 0; // the line tactics of unit 1
};

constexpr Build BuildOf(Role r, bool forwards)
{
    using G = CGameInPlay;
    using P = CPlayer;
    const int LD = P::PosLeftDefence, RD = P::PosRightDefence, LW = P::PosLeftWing, C = P::PosCentre,
              RW = P::PosRightWing;
    switch (r)
    {
    case RoleFiveOnFive:
        return forwards ? Build{G::LineForwards, 3, 4, 3, {0, 1, 2}, {LW, C, RW}, {0, 1, 2}, 0, false, 0}
                        : Build{G::LineDefence, 2, 4, 2, {0, 1}, {LD, RD}, {3, 4}, 4, false, 0};
    case RoleFourOnFour:
        return Build{G::LineFourOnFour, 4, 2, 4, {0, 1, 2, 3}, {LW, C, LD, RD}, {0, 1, 3, 4}, 26, true, 13};
    case RoleThreeOnThree:
        return Build{G::LineFourOnFour, 4, 2, 3, {0, 2, 3}, {LW, LD, RD}, {0, 3, 4}, 26, true, 13};
    case RolePowerPlay54:
    case RolePowerPlay53:
    {
        const bool four = r == RolePowerPlay54;
        const int list = four ? G::LinePowerPlay54 : G::LinePowerPlay53;
        return forwards ? Build{list,          5,    2,           3, {0, 1, 2}, {LW, C, RW}, {0, 1, 2},
                                four ? 8 : 12, true, four ? 4 : 6}
                        : Build{list, 5, 2, 2, {3, 4}, {LD, RD}, {3, 4}, four ? 10 : 14, true, four ? 4 : 6};
    }
    case RoleKilling45:
        return forwards ? Build{G::LinePenaltyKill45, 4, 3, 2, {0, 1}, {LW, C}, {0, 1}, 16, true, 8}
                        : Build{G::LinePenaltyKill45, 4, 3, 2, {2, 3}, {LD, RD}, {3, 4}, 19, true, 8};
    case RoleKilling35:
        return forwards ? Build{G::LinePenaltyKill35, 3, 2, 1, {0}, {LW}, {0}, 22, true, 11}
                        : Build{G::LinePenaltyKill35, 3, 2, 2, {1, 2}, {LD, RD}, {3, 4}, 24, true, 11};
    }
    return {};
}

// What each role calls for, forwards first: made once, looked up at every
// look at a bench and every build.
template <auto Of> constexpr auto TableByRole()
{
    using Entry = decltype(Of(RoleFiveOnFive, true));
    std::array<std::array<Entry, 2>, RoleKilling35 + 1> table{};
    for (int r = RoleFiveOnFive; r <= RoleKilling35; ++r)
        table[r] = {Of(static_cast<Role>(r), true), Of(static_cast<Role>(r), false)};
    return table;
}
constexpr auto kRoleGroups = TableByRole<GroupOf>();
constexpr auto kRoleBuilds = TableByRole<BuildOf>();

inline bool IsFresh(const CPlayer* p)
{
    return p && p->m_Game.m_iShiftEnergy >= kFresh;
}

// Free to come on: not in the box, no misconduct running, fresh.
inline bool IsSuitable(const CPlayer* p)
{
    return p && p->m_Game.m_iPenaltyTimeLeft == -1 && p->m_Game.m_iMisconductTimeLeft == -1 && IsFresh(p);
}
// In the box or sitting out a misconduct: a clock of his runs (0 or more); off, each stands below 0.
inline bool IsPenalised(const CPlayer* p)
{
    return (p->m_Game.m_iPenaltyTimeLeft & p->m_Game.m_iMisconductTimeLeft) >= 0;
}

// The line lists in which a side's units are looked up at a manpower, in the
// order they are read: the defence only for a man who is in no forward line.
std::array<int, 2> UnitListsOf(int situation, int side)
{
    using G = CGameInPlay;
    const bool home = side == G::Home;
    switch (situation)
    {
    case G::EvenStrength:
        return {G::LineForwards, G::LineDefence};
    case G::FourOnFour:
    case G::ThreeOnThree:
        return {G::LineFourOnFour, -1};
    case G::HomePowerPlay54:
        return {home ? G::LinePowerPlay54 : G::LinePenaltyKill45, -1};
    case G::AwayPowerPlay54:
        return {home ? G::LinePenaltyKill45 : G::LinePowerPlay54, -1};
    case G::HomePowerPlay53:
        return {home ? G::LinePowerPlay53 : G::LinePenaltyKill35, -1};
    case G::AwayPowerPlay53:
        return {home ? G::LinePenaltyKill35 : G::LinePowerPlay53, -1};
    default:
        return {-1, -1};
    }
}

// The side's table made again from the lists of the manpower under way;
// none when it cannot hold the lists or the men. Out of line: the look-up
// below stays short in the common case.
[[gnu::noinline]] const CGameInPlay::UnitTable* MakeUnitTable(CGameInPlay& g, int side)
{
    CGameInPlay::UnitTable& t = g.unitTables[side];
    const CGameInPlay::LineLists& lines = g.lines;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    CPlayer* const* men = dressed.constData();
    const int count = static_cast<int>(dressed.size());
    // The table the side last had at this manpower, read from the same lists and men.
    const unsigned manpower = std::min(static_cast<unsigned>(g.situation),
                                       static_cast<unsigned>(CGameInPlay::kUnitTableSituations - 1));
    CGameInPlay::UnitTable& kept = g.unitTablesByManpower[side][manpower];
    if (kept.valid && kept.situation == g.situation && kept.men == men && kept.count == count &&
        kept.listChanges == lines.Changes(side))
    {
        // Taken up again, it counts as made: what was read from the table before no longer holds.
        t = kept;
        ++g.unitTableMakes[side];
        return &t;
    }
    t.valid = false;
    const std::array<int, 2> lists = UnitListsOf(g.situation, side);
    if (count > static_cast<int>(t.unitByIndex.size()))
        return nullptr;
    for (int list : lists)
        if (list >= 0 && lines[side][list].size() > CGameInPlay::kUnitTableEntries)
            return nullptr;
    t.situation = g.situation;
    t.men = men;
    t.count = count;
    t.listChanges = lines.Changes(side);
    t.lists = lists;
    // By list, the last unit each man is listed in, and that of an empty place.
    std::array<std::array<int8_t, 64>, 2> units;
    units[0].fill(-1);
    units[1].fill(-1);
    std::array<int, 2> empty = {-1, -1};
    for (int l = 0; l < 2; ++l)
    {
        if (lists[l] < 0)
            continue;
        const QVector<CPlayer*>& list = lines[side][lists[l]];
        const int size = CGameInPlay::kUnitSize[lists[l]];
        for (int j = 0; j < static_cast<int>(list.size()); ++j)
        {
            CPlayer* p = list[j];
            const int index = g.GameIndexOf(p);
            if (!p)
                empty[l] = j / size;
            else if (IndexWithin(index, count) && men[index] == p)
                units[l][index] = static_cast<int8_t>(j / size);
        }
    }
    for (int i = 0; i < count; ++i)
        t.unitByIndex[i] = units[0][i] >= 0 ? units[0][i] : units[1][i];
    t.emptyUnit = empty[0] >= 0 ? empty[0] : empty[1];
    t.valid = true;
    kept = t;
    ++g.unitTableMakes[side];
    return &t;
}

// The side's table of units for the manpower under way, made again when what
// it was read from changed; none when it cannot hold the lists or the men.
const CGameInPlay::UnitTable* KeptUnitTable(CGameInPlay& g, int side)
{
    if (!g.unitsByTable || !g.game)
        return nullptr;
    const CGameInPlay::UnitTable& t = g.unitTables[side];
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    // The same manpower reads the same lists, unchanged while the side's mark stands.
    const bool same = t.valid && t.situation == g.situation && t.men == dressed.constData() &&
                      t.count == static_cast<int>(dressed.size()) && t.listChanges == g.lines.Changes(side);
    return same ? &t : MakeUnitTable(g, side);
}

// The unit of the side's lists at the manpower under way that a man on the
// ice belongs to, from the side's table where it knows him.
inline int UnitOf(const CSim& sim, const CGameInPlay::UnitTable* table, int side, const CPlayer* p)
{
    const CGameInPlay& g = sim.Play();
    if (!table)
        return sim.GetUnitIndex(side, g.situation, p);
    if (!p)
        return table->emptyUnit;
    const int index = g.GameIndexOf(p);
    if (IndexWithin(index, table->count) && table->men[index] == p)
        return table->unitByIndex[index];
    return sim.GetUnitIndex(side, g.situation, p);
}

// Calls the look with the role as a constant of its own type, so that what
// the role calls for is known where the look is laid out.
template <class Look> decltype(auto) WithRole(Role role, Look&& look)
{
    switch (role)
    {
    case RoleFourOnFour:
        return look(std::integral_constant<Role, RoleFourOnFour>());
    case RoleThreeOnThree:
        return look(std::integral_constant<Role, RoleThreeOnThree>());
    case RolePowerPlay54:
        return look(std::integral_constant<Role, RolePowerPlay54>());
    case RoleKilling45:
        return look(std::integral_constant<Role, RoleKilling45>());
    case RolePowerPlay53:
        return look(std::integral_constant<Role, RolePowerPlay53>());
    case RoleKilling35:
        return look(std::integral_constant<Role, RoleKilling35>());
    case RoleFiveOnFive:
        break;
    }
    return look(std::integral_constant<Role, RoleFiveOnFive>());
}

// The test of a group on the ice (group 0 the forwards, 1 the defence): a
// lone man stays while he has legs left; a power play's group while one of
// them has; any other while nobody is spent and the group has a good part of
// its legs left.
template <Role R, int G> bool GroupPasses(const std::array<CPlayer*, CGameInPlay::kSlots>& ice)
{
    static constexpr Group group = kRoleGroups[R][G];
    if constexpr (group.count == 1)
    {
        const CPlayer* p = ice[group.iceSlots[0]];
        return p && p->m_Game.m_iShiftEnergy >= 0;
    }
    else if constexpr (IsPowerPlay(R))
    {
        bool passes = true;
        bool allSpent = true;
        for (int i = 0; i < group.count; ++i)
        {
            const CPlayer* p = ice[group.iceSlots[i]];
            passes = passes && p;
            allSpent = allSpent && (!p || p->m_Game.m_iShiftEnergy < 0);
        }
        return passes && !allSpent;
    }
    else
    {
        int sum = 0;
        for (int i = 0; i < group.count; ++i)
        {
            const CPlayer* p = ice[group.iceSlots[i]];
            if (!p || p->m_Game.m_iShiftEnergy < 10)
                return false;
            sum += p->m_Game.m_iShiftEnergy;
        }
        // A mean of at least 35, in whole numbers.
        return sum >= 35 * group.count;
    }
}

// Whether a group of the side on the ice holds men of different units.
template <Role R, int G> bool IsMixed(const CSim& sim, const CGameInPlay::UnitTable* units, int side)
{
    static constexpr Group group = kRoleGroups[R][G];
    const auto& ice = sim.Play().onIce[side];
    const int first = UnitOf(sim, units, side, ice[group.iceSlots[0]]);
    bool mixed = false;
    for (int i = 1; i < group.count; ++i)
        mixed = mixed || UnitOf(sim, units, side, ice[group.iceSlots[i]]) != first;
    return mixed;
}

// A look at the bench, neither forced nor after a penalty call of special
// teams, that would change nothing, found out in short: every group on the
// ice passes its test and none of two men or more is mixed from several
// units (only such a group is formed anew around its freshest man). Whether
// a group is mixed is kept while the men in the slots, the manpower and the
// side's unit table hold. False whenever that is not certain: the look then
// goes through the groups in full.
template <Role R> bool NothingToChange(CSim& sim, int side)
{
    CGameInPlay& g = sim.Play();
    const auto& ice = g.onIce[side];
    if (!GroupPasses<R, 0>(ice) || !GroupPasses<R, 1>(ice))
        return false;
    const CGameInPlay::UnitTable* units = KeptUnitTable(g, side);
    if (!units)
        return false;
    CGameInPlay::IceGroups& kept = g.iceGroups[side];
    const bool same = kept.valid && kept.situation == g.situation &&
                      kept.tableMake == g.unitTableMakes[side] &&
                      std::memcmp(kept.ice.data(), ice.data(), sizeof(kept.ice)) == 0;
    if (!same)
    {
        kept.valid = true;
        kept.situation = g.situation;
        kept.tableMake = g.unitTableMakes[side];
        std::copy(ice.begin(), ice.begin() + 5, kept.ice.begin());
        constexpr bool forwardGroup = kRoleGroups[R][0].count > 1;
        constexpr bool defenceGroup = kRoleGroups[R][1].count > 1;
        kept.mixed = (forwardGroup && IsMixed<R, 0>(sim, units, side)) ||
                     (defenceGroup && IsMixed<R, 1>(sim, units, side));
    }
    return !kept.mixed;
}

// Whether the man stands in a slot of either side, read in place.
inline bool StandsOnIce(const CGameInPlay& g, const CPlayer* p)
{
    static_assert(CGameInPlay::kSlots == 6);
    const auto& a = g.onIce[0];
    const auto& b = g.onIce[1];
    const bool found = (a[0] == p) | (a[1] == p) | (a[2] == p) | (a[3] == p) | (a[4] == p) | (a[5] == p) |
                       (b[0] == p) | (b[1] == p) | (b[2] == p) | (b[3] == p) | (b[4] == p) | (b[5] == p);
    return p && found;
}

// The men in the slots of both sides as they stand, for many asks of who
// stands on the ice: each man leaves one mark of 64, drawn from where he is
// kept, and a man whose mark is not among them stands in no slot; one whose
// mark is there is looked for slot by slot. Holds only while the slots do.
class IceMarks
{
public:
    explicit IceMarks(const CGameInPlay& g) : m_g(g)
    {
        for (const auto& side : g.onIce)
            for (const CPlayer* p : side)
                if (p)
                    m_marks |= Mark(p);
    }
    bool StandsOnIce(const CPlayer* p) const
    {
        return (m_marks & Mark(p)) && CSimLinesLocal::StandsOnIce(m_g, p);
    }

private:
    static uint64_t Mark(const CPlayer* p)
    {
        return uint64_t(1) << ((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> 58);
    }
    const CGameInPlay& m_g;
    uint64_t m_marks = 0;
};

// PutPlayerInSlot for the line change: a man sent out leaves the other place
// he may hold on the ice, so that nobody plays in two slots at once. The
// slots' mark of changes moves only when a slot is written.
bool MoveToSlot(CSim& sim, int side, int slot, CPlayer* player)
{
    CGameInPlay::IceSlots& onIce = sim.Play().onIce;
    for (int other = 0; other < 5; ++other)
        if (other != slot && onIce[side][other] == player)
            onIce.Write(side)[other] = nullptr;
    return sim.PutPlayerInSlot(side, slot, player);
}

// The step after the line change places both sides on the zone map first
// thing: a play step of a running clock (CSim::RunPlayStep).
inline bool StepPlacesZoneMap(const CGameInPlay& g)
{
    return g.zoneMapByPlayStep && g.gameClock > 0 && g.phase == CGameInPlay::PhasePuckInPlay;
}
} // namespace CSimLinesLocal

using namespace CSimLinesLocal;

CPlayer* CSim::GetUnitMember(int side, int list, int index) const
{
    if (side < 0 || side > 1 || list < 0 || list >= CGameInPlay::GameLineCount)
        return nullptr;
    return m_Play.lines[side][list].value(index, nullptr);
}

void CSim::DecideLineChange(int side, bool force, bool allow0, bool allow1, bool allow2, bool allow3,
                            bool allow4, bool penaltyStoppage)
{
    WeighLineChange(side, force, {allow0, allow1, allow2, allow3, allow4}, penaltyStoppage);
}

bool CSim::WeighLineChange(int side, bool force, const std::array<bool, 5>& allow, bool penaltyStoppage)
{
    if (side < 0 || side > 1)
        return false;
    return WithRole(
        RoleOf(m_Play.situation, side), [&](auto role)
        { return WeighLineChangeAs<decltype(role)::value>(side, force, allow, penaltyStoppage, false); });
}

template <int RoleIndex>
bool CSim::WeighLineChangeAs(int side, bool force, const std::array<bool, 5>& allow, bool penaltyStoppage,
                             bool changeKnown)
{
    constexpr Role role = static_cast<Role>(RoleIndex);
    constexpr bool special = IsSpecialTeams(role);
    CGameInPlay& g = m_Play;
    bool acted = false;
    if (!changeKnown && !force && !(special && penaltyStoppage) && g.idleLookShort &&
        NothingToChange<role>(*this, side))
        return false;
    RestBenchUpToClock(side);
    auto& ice = g.onIce[side];
    auto energy = [](const CPlayer* p) { return p->m_Game.m_iShiftEnergy; };
    // The units of the men on the ice; the lists stay as they are until the change is made.
    const CGameInPlay::UnitTable* units = KeptUnitTable(g, side);

    // The forwards' group, then the defence's.
    const auto look = [&](auto groupIndex)
    {
        constexpr int G = decltype(groupIndex)::value;
        constexpr bool forwards = G == 0;
        static constexpr Group group = kRoleGroups[role][G];
        const bool reform = !force && !(special && penaltyStoppage) && group.count > 1;
        bool reformed = false;
        if (reform)
        {
            const bool mixed = IsMixed<role, G>(*this, units, side);
            bool setAside[3] = {};
            for (int attempt = 0; mixed && attempt < group.count && !reformed; ++attempt)
            {
                int c = -1;
                for (int i = 0; i < group.count; ++i)
                {
                    const CPlayer* p = ice[group.iceSlots[i]];
                    if (!setAside[i] && IsFresh(p) && (c < 0 || energy(p) > energy(ice[group.iceSlots[c]])))
                        c = i;
                }
                if (c < 0)
                    break;
                setAside[c] = true;
                const int u = UnitOf(*this, units, side, ice[group.iceSlots[c]]);
                if (u < 0)
                    continue;
                // Who joins him: the unit's members for the other slots of a
                // forward group; the partner for his own slot in a defence pair
                // and in a penalty killer's second try.
                int joinSlots[3] = {};
                int joinCount = 0;
                const bool ownSlot = !forwards || (role == RoleKilling45 && attempt == 1);
                for (int i = 0; i < group.count; ++i)
                    if ((i == c) == ownSlot)
                        joinSlots[joinCount++] = i;
                bool suitable = true;
                CPlayer* joiners[3] = {};
                for (int j = 0; j < joinCount; ++j)
                {
                    joiners[j] =
                        GetUnitMember(side, group.list, u * group.unitSize + group.members[joinSlots[j]]);
                    suitable = suitable && IsSuitable(joiners[j]);
                }
                if (!suitable)
                    continue;
                reformed = true;
                acted = true;
                RecordUnit(side, role, forwards, u);
                bool refill = false;
                for (int j = 0; j < joinCount; ++j)
                {
                    const int slot = group.iceSlots[joinSlots[j]];
                    if (allow[slot])
                        refill = MoveToSlot(*this, side, slot, joiners[j]) || refill;
                }
                if (refill)
                    InsertExtraAttacker(side);
            }
        }
        if (reformed)
            return;

        // The group on the ice is tested.
        if (force || !GroupPasses<role, G>(ice) || (special && penaltyStoppage))
        {
            BuildLinesOf<RoleIndex, forwards>(side, penaltyStoppage);
            acted = true;
        }
    };
    look(std::integral_constant<int, 0>());
    look(std::integral_constant<int, 1>());
    return acted;
}

void CSim::RecordUnit(int side, int role, bool forwards, int unit)
{
    // Even strength keeps the line and the pair apart; every other manpower
    // plays with the line tactics of the unit whose forwards are out.
    CGameInPlay& g = m_Play;
    const Role r = static_cast<Role>(role);
    if (r == RoleFiveOnFive)
    {
        if (forwards)
            g.forwardLine[side] = unit;
        else
            g.defencePair[side] = unit + CGameInPlay::kFirstDefencePair;
        return;
    }
    const bool wholeUnit = r == RoleFourOnFour || r == RoleThreeOnThree;
    if (forwards || wholeUnit)
        g.forwardLine[side] = BuildOf(r, true).firstTacticUnit + unit;
}

void CSim::BuildLines(int side, bool forwards, bool penaltyStoppage)
{
    if (side < 0 || side > 1)
        return;
    RestBenchUpToClock(side);
    WithRole(RoleOf(m_Play.situation, side),
             [&](auto role)
             {
                 if (forwards)
                     BuildLinesOf<decltype(role)::value, true>(side, penaltyStoppage);
                 else
                     BuildLinesOf<decltype(role)::value, false>(side, penaltyStoppage);
             });
}

template <int RoleIndex, bool Forwards> void CSim::BuildLinesOf(int side, bool penaltyStoppage)
{
    constexpr Role role = static_cast<Role>(RoleIndex);
    constexpr bool forwards = Forwards;
    static constexpr Build b = kRoleBuilds[role][forwards ? 0 : 1];
    CGameInPlay& g = m_Play;
    const auto& targets = g.icetimeTargets[side];

    CPlayer* members[b.units][b.memberCount] = {};
    bool complete[b.units] = {};
    int target[b.units] = {};
    double weight[b.units] = {};
    // Nobody moves until the unit is chosen.
    const IceMarks iceMarks(g);

    // A unit's members for this build: a missing or penalised member is stood
    // in for by the best bench player at his position.
    const QVector<CPlayer*>& list = std::as_const(g.lines)[side][b.list];
    auto readUnit = [&](int k) __attribute__((always_inline))
    {
        CPlayer* const* entries = list.constData();
        const int size = static_cast<int>(list.size());
        CPlayer** unit = members[k];
#pragma GCC unroll 4
        for (int m = 0; m < b.memberCount; ++m)
        {
            const int at = k * b.unitSize + b.members[m];
            unit[m] = at < size ? entries[at] : nullptr;
        }
        bool whole = true;
#pragma GCC unroll 4
        for (int m = 0; m < b.memberCount; ++m)
        {
            CPlayer*& p = unit[m];
            if (!p || IsPenalised(p))
            {
                CPlayer* others[kMaxMembers - 1] = {};
                for (int o = 0, n = 0; o < b.memberCount; ++o)
                    if (o != m)
                        others[n++] = unit[o];
                p = FindReplacementPlayer(side, b.codes[m], others[0], others[1], others[2], nullptr);
            }
            whole = whole && p;
        }
        complete[k] = whole;
    };

    for (int k = 0; k < b.units; ++k)
    {
        const int t = targets[b.firstTarget + k];
        target[k] = b.shares ? RoundHalfUp(t / 100.0 * 60) : t;
        if (target[k] == 0)
            continue;
        readUnit(k);
        // Only a whole unit, rested (its mean legs fresh, in whole numbers)
        // and on the bench, is weighed by the time it still has to play.
        weight[k] = 0;
        if (!complete[k])
            continue;
        int energySum = 0;
        for (int m = 0; m < b.memberCount; ++m)
            energySum += members[k][m]->m_Game.m_iShiftEnergy;
        if (energySum < kFresh * b.memberCount)
            continue;
        bool bench = true;
        for (int m = 0; m < b.memberCount && bench; ++m)
            bench = !iceMarks.StandsOnIce(members[k][m]);
        if (bench)
        {
            int played = 0;
            for (int m = 0; m < b.memberCount; ++m)
                played += GameEvenSeconds(members[k][m]);
            const double deficit = target[k] * 60.0 * b.memberCount - played;
            weight[k] = deficit < 1 ? 0 : deficit;
        }
    }
    double total = 0;
    for (int k = 0; k < b.units; ++k)
        total += weight[k];
    if (total == 0)
        for (int k = 0; k < b.units; ++k)
        {
            weight[k] = complete[k] ? static_cast<double>(target[k]) * target[k] : 0;
            total += weight[k];
        }
    // Without any ice time to share out, every complete unit takes its turn
    // alike: a slot is never left empty while a complete unit waits.
    if (total == 0)
        for (int k = 0; k < b.units; ++k)
        {
            if (target[k] == 0)
                readUnit(k);
            weight[k] = complete[k] ? 1 : 0;
            total += weight[k];
        }

    int x = static_cast<int>(g_Random.NextRealUpTo(total) + 1);
    if (IsSpecialTeams(role) && penaltyStoppage && complete[0] && target[0] != 0)
    {
        // A first unit that is worn out is sent out after a penalty all the same.
        int sum = 0;
#pragma GCC unroll 4
        for (int m = 0; m < b.memberCount; ++m)
            sum += members[0][m]->m_Game.m_iShiftEnergy;
        if (sum < 20 * b.memberCount)
            x = 0;
    }
    int chosen = b.units - 1;
    double cumulative = 0;
    for (int k = 0; k < b.units; ++k)
    {
        cumulative += weight[k];
        if (cumulative >= x)
        {
            chosen = k;
            break;
        }
    }

    CPlayer* result[5] = {};
#pragma GCC unroll 4
    for (int m = 0; m < b.memberCount; ++m)
        result[b.iceSlots[m]] = members[chosen][m];
    const bool wholeUnit = role == RoleFourOnFour || role == RoleThreeOnThree;
    bool refill = false;
    for (int slot = 0; slot < 5; ++slot)
    {
        if (result[slot])
            refill = MoveToSlot(*this, side, slot, result[slot]) || refill;
        else if ((wholeUnit || (forwards ? slot <= 2 : slot >= 3)) && g.onIce[side][slot])
            g.onIce.Write(side)[slot] = nullptr;
    }
    if (refill)
        InsertExtraAttacker(side);
    RecordUnit(side, role, forwards || wholeUnit, chosen);
}

CPlayer* CSim::FindReplacementPlayer(int side, int position, const CPlayer* exclude1, const CPlayer* exclude2,
                                     const CPlayer* exclude3, const CPlayer* exclude4)
{
    const CGameInPlay& g = m_Play;
    if (!g.game)
        return nullptr;
    const IceMarks iceMarks(g);
    auto free = [&](const CPlayer* p)
    {
        if (!p || p->m_Game.m_bGameHome != (side == CGameInPlay::Home))
            return false;
        if (p == exclude1 || p == exclude2 || p == exclude3 || p == exclude4)
            return false;
        if (p->m_Game.m_iPenaltyTimeLeft != -1 || p->m_Game.m_iMisconductTimeLeft != -1 ||
            p->m_Game.m_bOutOfGame)
            return false;
        // The goalie in net, or the one pulled for an extra attacker, never
        // stands in for a skater.
        return !iceMarks.StandsOnIce(p) && p != g.GoalieOnIce(side) && p != g.pulledGoalieHolder;
    };
    // The best work value among those who can play the position well, else
    // passably, else anyone; the first in the dressed order among equals.
    for (int least : {13, 7, 0})
    {
        CPlayer* best = nullptr;
        for (CPlayer* p : std::as_const(g.game->m_lDressedPlayers))
        {
            if (!free(p) || (least != 0 && p->GetPositionValue(position, 0) < least))
                continue;
            p->m_iSortValue = static_cast<int>(p->GetPositionValue(position, 0) +
                                               p->m_Game.m_iGameTimeBudget + p->m_dAbility);
            p->m_iSecondSortValue = 0;
            if (!best || p->m_iSortValue > best->m_iSortValue)
                best = p;
        }
        if (best)
            return best;
    }
    return nullptr;
}

void CSim::InsertExtraAttacker(int side)
{
    CGameInPlay& g = m_Play;
    if (side < 0 || side > 1)
        return;
    auto& ice = g.onIce[side];
    auto free = [](const CPlayer* p)
    {
        return p->m_Game.m_iPenaltyTimeLeft < 0 && p->m_Game.m_iMisconductTimeLeft < 0 &&
               !p->m_Game.m_bOutOfGame;
    };
    auto onThisSide = [&](const CPlayer* p) { return std::find(ice.begin(), ice.end(), p) != ice.end(); };
    CPlayer* chosen = nullptr;
    for (int listed = 0; listed < 2 && !chosen; ++listed)
    {
        CPlayer* p = GetUnitMember(side, CGameInPlay::LineExtraAttackers, listed);
        if (p && free(p) && !onThisSide(p))
            chosen = p;
    }
    // Neither listed man can go: the best rested forward on the bench. With
    // nobody at all the slot stays empty rather than take a man twice.
    if (!chosen && g.game)
        for (CPlayer* p : g.game->m_lDressedPlayers)
            if (p && p->m_Game.m_bGameHome == (side == CGameInPlay::Home) && p->IsForward() && !IsOnIce(p) &&
                free(p) && p->m_dAbility > 0.0 && (!chosen || p->m_dAbility > chosen->m_dAbility))
                chosen = p;
    if (chosen)
        MoveToSlot(*this, side, 5, chosen);
}

void CSim::RemoveExtraAttacker(int side)
{
    if (side >= 0 && side <= 1)
        m_Play.onIce.Write(side)[5] = nullptr;
}

void CSim::ChangeLinesInto(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    g.stepSeconds = 0;
    if (!g.game)
        return;
    if (g.phase == CGameInPlay::PhaseSuddenDeathGoal || g.phase == CGameInPlay::PhaseShootout ||
        g.phase == CGameInPlay::PhaseShootoutDecided)
    {
        g.shotFlag = false;
        return;
    }
    const bool faceoff = g.phase == CGameInPlay::PhaseFaceoff;
    if (g.penaltyStoppage || faceoff)
        EnterPenaltyBox();
    bool goalieReturns = false;
    if (faceoff)
        goalieReturns = SetManpowerAtFaceoff();

    // A play step places both sides for the puck's zone before anybody reads
    // the map, from the men the changes below leave on the ice: placed here
    // it would only be placed again. Any other step finds it placed here,
    // for the men on the ice before the changes.
    if (!StepPlacesZoneMap(g))
    {
        PlaceTeamOnZoneMap(CGameInPlay::Home, g.puckSide == CGameInPlay::Home, g.zone);
        PlaceTeamOnZoneMap(CGameInPlay::Away, g.puckSide == CGameInPlay::Away, g.zone);
    }

    if (faceoff)
    {
        // Before a faceoff both benches may change freely.
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            DecideLineChange(side, g.linesChanged, true, true, true, true, true, g.penaltyStoppage);
        g.linesChanged = false;
    }
    else
        ChangeLinesOnTheFly();

    PullOrReturnGoalie(goalieReturns, lines);
    g.penaltyStoppage = false;
    g.shotFlag = false;
}

void CSim::EnterPenaltyBox()
{
    CGameInPlay& g = m_Play;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const int strengthIndex = side == CGameInPlay::Home ? 0 : 1;
        int& strength = g.penaltyCounts[strengthIndex];
        int& other = g.penaltyCounts[strengthIndex + 2];
        for (std::array<int, 5>& entry : g.penaltyQueues[side])
        {
            bool shortHanded = false;
            if (entry[0] != 0 || !SentToBox(entry[3], shortHanded))
                continue;
            // Two men of a side serve at once; a third waits his turn.
            if (strength + other >= 2)
                continue;
            CPlayer* player = DATABASE::GetPlayer(entry[1]);
            // A man serves one penalty at a time: the next waits behind it, as
            // on the scoresheet, and starts when the first ends.
            if (!player || IsServing(side, entry[1]))
                continue;
            RemoveFromSlots(player);
            g.linesChanged = true;
            SetPenaltyTime(player, entry[3]);
            entry[0] = 1;
            ++(shortHanded ? strength : other);
        }
    }
}

bool CSim::SentToBox(int typeId, bool& shortHanded) const
{
    const CPenaltyType* type = GetPenaltyType(typeId);
    if (!type)
        return false;
    const int kind = GetPenaltyKind(*type);
    shortHanded = IsShortHandedKind(kind);
    return shortHanded || kind == PenaltyFightingMajor;
}

bool CSim::IsServing(int side, int playerId) const
{
    for (const std::array<int, 5>& entry : m_Play.penaltyQueues[side])
        if (entry[0] == 1 && entry[1] == playerId)
            return true;
    return false;
}

bool CSim::ServeNextPenalty(int side, int playerId)
{
    CGameInPlay& g = m_Play;
    CPlayer* player = DATABASE::GetPlayer(playerId);
    if (!player || IsServing(side, playerId))
        return false;
    for (std::array<int, 5>& entry : g.penaltyQueues[side])
    {
        bool shortHanded = false;
        if (entry[0] != 0 || entry[1] != playerId || !SentToBox(entry[3], shortHanded))
            continue;
        SetPenaltyTime(player, entry[3]);
        entry[0] = 1;
        ++g.penaltyCounts[(side == CGameInPlay::Home ? 0 : 1) + (shortHanded ? 0 : 2)];
        return true;
    }
    return false;
}

bool CSim::SetManpowerAtFaceoff()
{
    CGameInPlay& g = m_Play;
    const int before = g.situation;
    const int home = g.StrengthPenalties(CGameInPlay::Home);
    const int away = g.StrengthPenalties(CGameInPlay::Away);
    bool goalieReturns = false;
    // A side that trails with its goalie out and goes a man down gets him back.
    auto endPull = [&](int side)
    {
        const int diff = g.game->GetHomeScore() - g.game->GetAwayScore();
        const bool trails = side == CGameInPlay::Home ? diff < 0 : diff > 0;
        if (!trails)
            return;
        if (g.pullPending[side])
            g.pullPending[side] = false;
        else if (g.extraAttacker[side])
        {
            g.extraAttacker[side] = false;
            RemoveExtraAttacker(side);
            goalieReturns = true;
        }
    };
    if (home != 0 || away != 0)
    {
        if (home < away)
        {
            g.situation = away - home == 1 ? CGameInPlay::HomePowerPlay54 : CGameInPlay::HomePowerPlay53;
            endPull(CGameInPlay::Away);
        }
        else if (away < home)
        {
            g.situation = home - away == 1 ? CGameInPlay::AwayPowerPlay54 : CGameInPlay::AwayPowerPlay53;
            endPull(CGameInPlay::Home);
        }
        else
            g.situation = home == 1 ? CGameInPlay::FourOnFour : CGameInPlay::ThreeOnThree;
    }
    else if (g.penaltyCounts[2] == g.penaltyCounts[3])
    {
        if (g.period < CGameInPlay::PeriodOvertime)
            g.situation = CGameInPlay::EvenStrength;
        else if (g.period == CGameInPlay::PeriodOvertime)
            g.situation = g.overtimeSkaters == 4   ? CGameInPlay::FourOnFour
                          : g.overtimeSkaters == 3 ? CGameInPlay::ThreeOnThree
                                                   : CGameInPlay::EvenStrength;
    }
    // A power play is counted once, when a side goes on it.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        if (g.OnPowerPlay(side) && !WasPowerPlay(before, side))
            CountPowerPlay(side);

    // Play back in the own half ends one pull.
    if (RinkZones::UpToRow(g.zone, 4))
    {
        if (g.pullPending[CGameInPlay::Home])
            g.pullPending[CGameInPlay::Home] = false;
        else if (g.pullPending[CGameInPlay::Away])
            g.pullPending[CGameInPlay::Away] = false;
        else
            for (int side : {CGameInPlay::Home, CGameInPlay::Away})
                if (g.extraAttacker[side])
                {
                    g.extraAttacker[side] = false;
                    RemoveExtraAttacker(side);
                    goalieReturns = true;
                    break;
                }
    }
    // The slots' mark of changes moves only for a man who is out of the game.
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            if (const CPlayer* p = g.onIce[side][slot]; p && p->m_Game.m_bOutOfGame)
            {
                g.onIce.Write(side)[slot] = nullptr;
                g.linesChanged = true;
            }
    // New manpower sends new units out, also when it changed during play.
    if (g.situation != before || g.situation != g.lineSituation)
        g.linesChanged = true;
    g.lineSituation = g.situation;
    return goalieReturns;
}

void CSim::ChangeLinesOnTheFly()
{
    CGameInPlay& g = m_Play;
    // A tired man may come off when the puck was far enough from his own net
    // as the last step began, never the puck carrier; a play that gives the
    // bench a natural chance lets any tired man go.
    const bool awayHadPuck = g.puckSideBeforeStep == CGameInPlay::Away;
    const int zone = g.zoneBeforeStep;
    auto& requests = g.changeOpportunity; // home forwards, home defence, away forwards, away defence
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const bool home = side == CGameInPlay::Home;
        const int f = home ? 0 : 2;
        using RinkZones::FromRow, RinkZones::UpToRow;
        const bool forwardWindow = home ? awayHadPuck && UpToRow(zone, 2) : !awayHadPuck && UpToRow(zone, 1);
        const bool defenceWindow =
            home ? (awayHadPuck && UpToRow(zone, 4)) || (!awayHadPuck && FromRow(zone, 7))
                 : (!awayHadPuck && UpToRow(zone, 2)) || (awayHadPuck && FromRow(zone, 8));
        // No call from the bench and no window for either group: nobody changes.
        if (!requests[f] && !requests[f + 1] && !forwardWindow && !defenceWindow)
            continue;
        WithRole(RoleOf(g.situation, side),
                 [&](auto role)
                 {
                     constexpr int R = decltype(role)::value;
                     // A bench that would change nothing at its first look changes
                     // nothing at the second either: its men and their state stay.
                     if (g.idleLookShort && NothingToChange<decltype(role)::value>(*this, side))
                     {
                         requests[f] = requests[f + 1] = false;
                         return;
                     }
                     const bool powerPlay = g.OnPowerPlay(side);
                     bool tired[5] = {};
                     bool tiredAway[5] = {};
                     for (int slot = 0; slot < 5; ++slot)
                     {
                         const CPlayer* p = g.onIce[side][slot];
                         tired[slot] = p && p->m_Game.m_iShiftEnergy < (powerPlay ? 0 : 25);
                         tiredAway[slot] = tired[slot] && p != g.puckCarrier;
                     }
                     // A look at the bench that changed nothing leaves the same men in the
                     // same state: a second look, for the other group's slots, would find
                     // what the first found and change nothing either. Until a look
                     // changes something, the short look above holds for the next.
                     bool idle = false;
                     bool changeKnown = g.idleLookShort;
                     const bool forwardCall = std::exchange(requests[f], false);
                     if (forwardCall || forwardWindow)
                     {
                         const bool* allow = forwardCall ? tired : tiredAway;
                         idle = !WeighLineChangeAs<R>(
                             side, false, {allow[0], allow[1], allow[2], false, false}, false, changeKnown);
                         changeKnown = changeKnown && idle;
                     }
                     const bool defenceCall = std::exchange(requests[f + 1], false);
                     if ((defenceCall || defenceWindow) && !(idle && g.idleBenchSkipped))
                     {
                         const bool* allow = defenceCall ? tired : tiredAway;
                         WeighLineChangeAs<R>(side, false, {false, false, false, allow[3], allow[4]}, false,
                                              changeKnown);
                     }
                 });
    }
}

int CSim::GetPenaltyKind(const CPenaltyType& type)
{
    if (type.m_iClass == kFightingClass)
        return PenaltyFightingMajor;
    if (type.m_iMinutes > 10)
        return PenaltyGameMisconduct;
    if (type.m_iMinutes == 10)
        return PenaltyMisconduct;
    if (type.m_iMinutes == 5)
        return PenaltyMajor;
    if (type.m_iMinutes == 4)
        return PenaltyDoubleMinor;
    return PenaltyMinor;
}

bool CSim::IsShortHandedKind(int kind)
{
    // A major is served in full a man short, like a minor but never ended by a goal.
    return kind == PenaltyMinor || kind == PenaltyDoubleMinor || kind == PenaltyMajor;
}

bool CSim::WasPowerPlay(int situation, int side)
{
    return side == CGameInPlay::Home
               ? situation == CGameInPlay::HomePowerPlay54 || situation == CGameInPlay::HomePowerPlay53
               : situation == CGameInPlay::AwayPowerPlay54 || situation == CGameInPlay::AwayPowerPlay53;
}

void CSim::CountPowerPlay(int side)
{
    CGameInPlay& g = m_Play;
    if (!g.game)
        return;
    // Every game's box score shows its power plays, booked on the penalties that gave them.
    if (const CTeam* team = g.TeamOf(side); team && !CreditPowerPlay(*g.game, team->GetId()))
        LogLine(QStringLiteral("CSim::CountPowerPlay - no penalty of the other club to book it on"));
    // Only the regular season keeps the clubs' power-play counts.
    if (g.game->GetGameType() != 0)
        return;
    if (CTeam* team = g.TeamOf(side))
        ++team->m_currentSeason.m_iCount[CStandingRecord::PowerPlayChances];
    if (CTeam* team = g.TeamOf(1 - side))
        ++team->m_currentSeason.m_iCount[CStandingRecord::ShorthandedChances];
}

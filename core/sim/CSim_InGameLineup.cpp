// The manager's edits of the lines of the game in play: players dragged into
// the units of his side, emptied slots, and the check that the lines the game
// needs are filled before he goes back to the game.

#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

#include <algorithm>
#include <initializer_list>

namespace CSimInGameLineupLocal
{
using G = CGameInPlay;

int SideOf(bool homeSide)
{
    return homeSide ? G::Home : G::Away;
}

int NetIndex(int side)
{
    return side == G::Home ? G::HomeGoalie : G::AwayGoalie;
}

int SecondIndex(int side)
{
    return side == G::Home ? G::HomeBackup : G::AwayBackup;
}

// A group of slots of a special unit that one ice-time share sends out.
struct ShareGroup
{
    int list;
    int share; // index of the ice-time targets
    int first;
    int count;
};
// Power plays: forwards 1, defence 1, forwards 2, defence 2; the kills: their
// forwards and defence of each unit; four on four: both whole units.
constexpr ShareGroup kShareGroups[] = {
    {G::LinePowerPlay54, 8, 0, 3},    {G::LinePowerPlay54, 10, 3, 2},    {G::LinePowerPlay54, 9, 5, 3},
    {G::LinePowerPlay54, 11, 8, 2},   {G::LinePowerPlay53, 12, 0, 3},    {G::LinePowerPlay53, 14, 3, 2},
    {G::LinePowerPlay53, 13, 5, 3},   {G::LinePowerPlay53, 15, 8, 2},    {G::LinePenaltyKill45, 16, 0, 2},
    {G::LinePenaltyKill45, 19, 2, 2}, {G::LinePenaltyKill45, 17, 4, 2},  {G::LinePenaltyKill45, 20, 6, 2},
    {G::LinePenaltyKill45, 18, 8, 2}, {G::LinePenaltyKill45, 21, 10, 2}, {G::LinePenaltyKill35, 22, 0, 1},
    {G::LinePenaltyKill35, 24, 1, 2}, {G::LinePenaltyKill35, 23, 3, 1},  {G::LinePenaltyKill35, 25, 4, 2},
    {G::LineFourOnFour, 26, 0, 4},    {G::LineFourOnFour, 27, 4, 4},
};
constexpr int kForwardMinutes = 0; // minutes of forward lines 1-4
constexpr int kPairMinutes = 4;    // minutes of pairs 1-4
} // namespace CSimInGameLineupLocal

using namespace CSimInGameLineupLocal;

namespace
{
// The dressed player of the side with this id; none for anyone else.
CPlayer* DressedPlayerOfSide(const CGameInPlay& g, int playerId, int side)
{
    CPlayer* p = DATABASE::GetPlayer(playerId);
    if (!p || !g.game || !g.game->m_lDressedPlayers.contains(p))
        return nullptr;
    return p->m_Game.m_bGameHome == (side == G::Home) ? p : nullptr;
}

// Slot s of the unit takes the player; whoever stood there takes the player's
// former places in the unit, so a man dragged from one line onto another
// changes places with the man he lands on, as on the club's own lines.
void SwapInto(QVector<CPlayer*>& unit, CPlayer* p, int s)
{
    CPlayer* old = unit[s];
    std::replace(unit.begin(), unit.end(), p, old);
    unit[s] = p;
}

void RemoveFrom(QVector<CPlayer*>& unit, const CPlayer* p)
{
    std::replace(unit.begin(), unit.end(), const_cast<CPlayer*>(p), static_cast<CPlayer*>(nullptr));
}

void RemoveFromGoal(CGameInPlay& g, const CPlayer* p, int side)
{
    for (int index : {NetIndex(side), SecondIndex(side)})
        if (g.goalies[index] == p)
            g.goalies[index] = nullptr;
}

// Places the player into a slot of the unit; the other units named lose him.
void Place(CGameInPlay& g, int playerId, int slot, bool homeSide, int list, std::initializer_list<int> leaving)
{
    const int side = SideOf(homeSide);
    QVector<CPlayer*>& unit = g.lines[side][list];
    CPlayer* p = DressedPlayerOfSide(g, playerId, side);
    if (!p || slot < 0 || slot >= unit.size())
        return;
    SwapInto(unit, p, slot);
    for (int other : leaving)
        RemoveFrom(g.lines[side][other], p);
    RemoveFromGoal(g, p, side);
}
} // namespace

void CSim::PlaceForward(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LineForwards, {G::LineDefence});
}

void CSim::PlaceDefenseman(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LineDefence, {G::LineForwards});
}

void CSim::PlacePowerPlay54(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LinePowerPlay54, {});
}

void CSim::PlacePowerPlay53(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LinePowerPlay53, {});
}

void CSim::PlacePenaltyKill45(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LinePenaltyKill45, {});
}

void CSim::PlacePenaltyKill35(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LinePenaltyKill35, {});
}

void CSim::PlaceFourOnFour(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LineFourOnFour, {});
}

void CSim::PlaceExtraAttacker(int playerId, int slot, bool homeSide)
{
    Place(m_Play, playerId, slot, homeSide, G::LineExtraAttackers, {});
}

void CSim::PlaceGoalie(int playerId, int slot, bool homeSide)
{
    CGameInPlay& g = m_Play;
    const int side = SideOf(homeSide);
    CPlayer* p = DressedPlayerOfSide(g, playerId, side);
    if (!p || slot < 0 || slot > 1)
        return;
    CPlayer*& net = g.goalies[NetIndex(side)];
    CPlayer*& second = g.goalies[SecondIndex(side)];
    if (slot == 0)
    {
        if (second == p)
            second = net;
        net = p;
    }
    else
    {
        if (net == p)
            net = second;
        second = p;
    }
}

void CSim::ClearLineupSlot(int list, int slot, bool homeSide)
{
    if (list < 0 || list >= G::GameLineCount)
        return;
    QVector<CPlayer*>& unit = m_Play.lines[SideOf(homeSide)][list];
    if (slot >= 0 && slot < unit.size())
        unit[slot] = nullptr;
}

void CSim::ClearGoalieSlot(int slot, bool homeSide)
{
    const int side = SideOf(homeSide);
    m_Play.goalies[slot == 0 ? NetIndex(side) : SecondIndex(side)] = nullptr;
}

bool CSim::HasOpenLineupSpots(bool homeSide) const
{
    const CGameInPlay& g = m_Play;
    const int side = SideOf(homeSide);
    const auto& targets = g.icetimeTargets[side];
    const auto open = [&](int list, int first, int count)
    {
        for (int k = first; k < first + count; ++k)
            if (!GetUnitMember(side, list, k))
                return true;
        return false;
    };
    // The lines with ice time are counted, and that many lines are checked
    // from the first on, whichever have the minutes.
    const auto withTime = [&](int from)
    {
        return static_cast<int>(
            std::count_if(&targets[from], &targets[from] + 4, [](uint16_t t) { return t > 0; }));
    };
    if (open(G::LineForwards, 0, 3 * withTime(kForwardMinutes)) ||
        open(G::LineDefence, 0, 2 * withTime(kPairMinutes)))
        return true;
    for (const ShareGroup& group : kShareGroups)
        if (targets[group.share] > 0 && open(group.list, group.first, group.count))
            return true;

    // The goalies: who of the side could stand in goal at all.
    int fitGoalies = 0;
    for (const CPlayer* p : DressedSide(side))
        if (!p->IsSkater() && !p->m_Game.m_bOutOfGame)
            ++fitGoalies;
    if (!g.goaliePulled[side] && fitGoalies > 0 && !g.goalies[NetIndex(side)])
        return true;
    return fitGoalies > 1 && !g.goalies[SecondIndex(side)];
}

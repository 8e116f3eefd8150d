// The computer's lineup: dressing, then every line unit built from the dressed
// players. It runs for every club before its games and after every roster
// change, so each pick is one pass over a short list rather than a sort.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <algorithm>
#include <vector>

namespace CTeamGenerateLinesFileLocal
{
using Players = std::vector<CPlayer*>;
using A = CPlayer::Attribute;
using ValueOf = int (*)(const CPlayer&);

int Off(const CPlayer& p)
{
    return p.GetOffensiveRating();
}
int Def(const CPlayer& p)
{
    return p.GetDefensiveRating();
}
int Playmaker(const CPlayer& p)
{
    return p.GetOffensiveSkillValue();
}
int Shooter(const CPlayer& p)
{
    return p.GetScoringValue();
}
int Scorer(const CPlayer& p)
{
    return (Def(p) + 2 * Off(p)) / 3;
}
int TwoWay(const CPlayer& p)
{
    return (Off(p) + Def(p)) / 2;
}
int Rating(const CPlayer& p, int position)
{
    return p.GetPositionValue(position, 0);
}

template <class F> void SetValues(const Players& list, F&& value)
{
    for (CPlayer* p : list)
        p->m_iSortValue = value(*p);
}

// The player a sort by the values just set would put first among those the
// test lets through (earlier players win ties, as a stable sort keeps them);
// null when the test lets nobody through.
template <class Test> CPlayer* Best(const Players& list, Test&& test)
{
    CPlayer* best = nullptr;
    for (CPlayer* p : list)
        if (test(*p) && (!best || ComparePlayerSortValueDesc(p, best)))
            best = p;
    return best;
}
CPlayer* Best(const Players& list)
{
    return Best(list, [](const CPlayer&) { return true; });
}

void Remove(Players& list, const CPlayer* p)
{
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

void SortByValue(Players& list)
{
    SortPlayers(list, ComparePlayerSortValueDesc);
}

// One unit of even-strength slots (a line or a pair): base is its first slot,
// positions the natural position of each of its slots.
struct Unit
{
    QVector<int32_t>& unitSlots;
    int base;
    std::vector<int> positions;

    int NaturalSlot(const CPlayer& p) const
    {
        for (size_t k = 0; k < positions.size(); ++k)
            if (positions[k] == p.m_iPosition)
                return base + static_cast<int>(k);
        return -1;
    }
    int FirstEmpty() const
    {
        for (size_t k = 0; k < positions.size(); ++k)
            if (unitSlots[base + static_cast<int>(k)] == -1)
                return base + static_cast<int>(k);
        return -1;
    }
    bool FitsAnEmptySlot(const CPlayer& p, int above) const
    {
        for (size_t k = 0; k < positions.size(); ++k)
            if (unitSlots[base + static_cast<int>(k)] == -1 && Rating(p, positions[k]) > above)
                return true;
        return false;
    }
};

// One pick for the unit: the first pick takes the best into his own slot; a
// later one prefers a player whose own slot is still open, then one who plays
// an open slot well (above 14), then fairly (above 9), then simply the best.
void Pick(Players& list, Unit& unit, ValueOf value, bool first)
{
    if (list.empty())
        return;
    SetValues(list, value);
    CPlayer* chosen = nullptr;
    int slot = -1;
    if (!first)
        chosen = Best(list,
                      [&](const CPlayer& p)
                      {
                          const int natural = unit.NaturalSlot(p);
                          return natural >= 0 && unit.unitSlots[natural] == -1;
                      });
    if (chosen || first)
    {
        if (!chosen)
            chosen = Best(list);
        slot = unit.NaturalSlot(*chosen);
    }
    else
    {
        for (int above : {14, 9})
            if (!chosen)
                chosen = Best(list, [&](const CPlayer& p) { return unit.FitsAnEmptySlot(p, above); });
        if (!chosen)
            chosen = Best(list);
    }
    if (slot < 0 || unit.unitSlots[slot] != -1)
        slot = unit.FirstEmpty();
    if (slot >= 0)
        unit.unitSlots[slot] = chosen->GetId();
    Remove(list, chosen);
}

void FillUnit(Players& list, Unit unit, std::initializer_list<ValueOf> picks)
{
    bool first = true;
    for (ValueOf value : picks)
    {
        Pick(list, unit, value, first);
        first = false;
    }
}

// The rating a special-teams forward brings to a slot: the wings' position
// ratings, and for the centre his rating plus his faceoffs.
int SlotRating(const CPlayer& p, int position)
{
    return Rating(p, position) + (position == CPlayer::PosCentre ? p.GetAttribute(A::AttrFaceoffs) : 0);
}

// Places the three best power-play forwards: each natural position in its own
// slot, and where two or three share a position the best at an open slot
// moves there.
void PlaceTrio(const Players& trio, QVector<int32_t>& unit, int base)
{
    constexpr int kWings[3] = {CPlayer::PosLeftWing, CPlayer::PosCentre, CPlayer::PosRightWing};
    const auto slotOf = [base](int position) { return base + position - CPlayer::PosLeftWing; };
    int count[3] = {};
    for (const CPlayer* p : trio)
        ++count[p->m_iPosition - CPlayer::PosLeftWing];
    Players group = trio;
    const auto place = [&](CPlayer* p, int position)
    {
        unit[slotOf(position)] = p->GetId();
        Remove(group, p);
    };
    const auto bestAt = [&](int position)
    {
        SetValues(group, [position](const CPlayer& p) { return SlotRating(p, position); });
        return Best(group);
    };
    int crowded = -1; // the position two or three of them share
    for (int k = 0; k < 3; ++k)
        if (count[k] >= 2)
            crowded = kWings[k];
    if (crowded < 0)
    {
        for (CPlayer* p : trio)
            place(p, p->m_iPosition);
        return;
    }
    std::vector<int> openSlots;
    for (int position : kWings)
        if (position != crowded)
        {
            if (count[position - CPlayer::PosLeftWing] == 1)
            {
                for (CPlayer* p : trio)
                    if (p->m_iPosition == position)
                        place(p, position);
            }
            else
                openSlots.push_back(position);
        }
    // Three of one position: the centre slot is filled first unless they are
    // centres themselves, whose first move is to the left wing.
    if (openSlots.size() == 2 && crowded == CPlayer::PosRightWing)
        std::swap(openSlots[0], openSlots[1]);
    for (int position : openSlots)
        place(bestAt(position), position);
    place(group.front(), crowded);
}

void CopySlots(const QVector<int32_t>& from, int fromSlot, QVector<int32_t>& to, int toSlot, int count)
{
    for (int k = 0; k < count; ++k)
        to[toSlot + k] = from[fromSlot + k];
}
} // namespace CTeamGenerateLinesFileLocal

int CTeam::AutoLineup()
{
    AutoDressPlayers();
    // A human manager who sets his lines himself and is short of players is
    // told so and keeps his lines; the computer, and the assistant of a
    // manager who leaves the lineup to him, plays with whoever it has: kept
    // lines would still name the players who just dropped out. (The count of
    // the dressed comes last: only a human manager's club needs it.)
    if (HasHumanManager() && !IsAiInCharge(AiLineups) && !HasMinimumDressed())
        return 0;
    GenerateLines();
    return 1;
}

namespace CTeamGenerateLinesFileLocal
{
// The lines of one club built from its dressed players, unit by unit: the
// lines cleared, the dressed players gathered by position, then the forward
// lines, the defence pairs, the power play, the penalty kill, four on four,
// the extra attackers, the shootout and the goalies.
class LineBuilder
{
public:
    explicit LineBuilder(CTeam& club) : m_club(club) {}
    LineBuilder(const LineBuilder&) = delete;
    LineBuilder& operator=(const LineBuilder&) = delete;

    void Run();

private:
    using enum CTeam::LineUnit;

    // The steps, in the order the lines are built.
    void ClearLines();
    void GatherDressed();
    void FillForwardLines();
    void FillDefencePairs();
    void FillPowerPlay();
    void FillPenaltyKill();
    void FillFourOnFour();
    void SetExtraAttackers();
    void FillShootout();
    void SetGoalies();

    CTeam& m_club;
    Players m_Forwards;
    Players m_Defencemen;
    Players m_Goalies;
};

void LineBuilder::Run()
{
    ClearLines();
    GatherDressed();
    FillForwardLines();
    FillDefencePairs();
    FillPowerPlay();
    FillPenaltyKill();
    FillFourOnFour();
    SetExtraAttackers();
    FillShootout();
    SetGoalies();
}

void LineBuilder::ClearLines()
{
    for (CTeam::LineUnit unit :
         {LinesGoalies, LinesDefence, LinesForwards, LinesPowerPlay54, LinesPowerPlay53, LinesPenaltyKill45,
          LinesPenaltyKill35, LinesExtraAttackers, LinesFourOnFour, LinesShootout})
        m_club.m_aLines[unit].fill(-1);
}

// Only players who can play go into the lines: an injured player still
// dressed would otherwise be picked again every day.
void LineBuilder::GatherDressed()
{
    QList<CPlayer*> playing;
    m_club.CollectPlayingPlayers(playing);
    Players dressed;
    dressed.reserve(playing.size());
    for (CPlayer* p : playing)
    {
        if (p->GetRosterStatus() != RosterActive || !p->m_bDressed || !p->IsFitToPlay())
            continue;
        p->m_iSecondSortValue = 0; // ties keep roster order
        dressed.push_back(p);
        if (p->IsForward())
            m_Forwards.push_back(p);
        else if (p->IsDefenceman())
            m_Defencemen.push_back(p);
        else if (p->m_iPosition == CPlayer::PosGoalie)
            m_Goalies.push_back(p);
    }
}

// Forward lines: scorers up front, two-way players below. A fourth line
// that cannot be filled gets no ice time.
void LineBuilder::FillForwardLines()
{
    QVector<int32_t>& lines = m_club.m_aLines[LinesForwards];
    const std::vector<int> trio = {CPlayer::PosLeftWing, CPlayer::PosCentre, CPlayer::PosRightWing};
    Players left = m_Forwards;
    FillUnit(left, {lines, 0, trio}, {Playmaker, Shooter, Scorer});
    FillUnit(left, {lines, 3, trio}, {Playmaker, Shooter, Scorer});
    FillUnit(left, {lines, 6, trio}, {TwoWay, TwoWay, TwoWay});
    if (left.size() < 3)
        m_club.m_Tactics.IcetimeForwards = {25, 20, 15, 0};
    else if (m_club.m_Tactics.IcetimeForwards[3] == 0)
        m_club.m_Tactics.IcetimeForwards = {22, 19, 14, 5};
    FillUnit(left, {lines, 9, trio}, {TwoWay, TwoWay, TwoWay});
}

// Defence pairs: puck movers first, then stay-at-home pairs.
void LineBuilder::FillDefencePairs()
{
    QVector<int32_t>& pairs = m_club.m_aLines[LinesDefence];
    const std::vector<int> pair = {CPlayer::PosLeftDefence, CPlayer::PosRightDefence};
    Players left = m_Defencemen;
    FillUnit(left, {pairs, 0, pair}, {Off, [](const CPlayer& p) { return (Off(p) + 4 * Def(p)) / 5; }});
    FillUnit(left, {pairs, 2, pair}, {Off, [](const CPlayer& p) { return (3 * Def(p) + Off(p)) / 4; }});
    if (left.size() < 2)
        m_club.m_Tactics.IcetimeDefender = {30, 30, 0, 0};
    else if (m_club.m_Tactics.IcetimeDefender[2] == 0)
        m_club.m_Tactics.IcetimeDefender = {25, 20, 15, 0};
    FillUnit(left, {pairs, 4, pair}, {Def, Def});
    const CLeague* league = m_club.GetLeague();
    if (league && league->m_iDefencePairs == 4)
        FillUnit(left, {pairs, 6, pair}, {Def, Def});
}

// Power play: the best three forwards by offence, points who can shoot.
void LineBuilder::FillPowerPlay()
{
    QVector<int32_t>& pp54 = m_club.m_aLines[LinesPowerPlay54];
    Players working = m_Forwards;
    for (int u = 0; u < 2; ++u)
    {
        const int base = 5 * u;
        if (u == 1)
            working.erase(std::remove_if(working.begin(), working.end(),
                                         [&](const CPlayer* p)
                                         { return m_club.IsInLineUnit(LinesPowerPlay54, p->GetId()); }),
                          working.end());
        SetValues(working, Off);
        SortByValue(working);
        if (working.size() >= 3)
        {
            const Players front(working.begin(), working.begin() + 3);
            PlaceTrio(front, pp54, base);
            working.erase(working.begin(), working.begin() + 3);
        }
        Players points = working;
        for (CPlayer* p : m_Defencemen)
            if (u == 0 || !m_club.IsInLineUnit(LinesPowerPlay54, p->GetId()))
                points.push_back(p);
        const auto rankBy = [&](double offence, double defence)
        {
            for (CPlayer* p : points)
                p->m_dRankingScore = offence * Off(*p) + defence * Def(*p);
            SortPlayers(points, ComparePlayerRankingScoreDesc);
        };
        rankBy(0.75, 0.25);
        if (!points.empty())
        {
            pp54[base + 4] = points.front()->GetId();
            points.erase(points.begin());
        }
        rankBy(0.25, 0.75);
        const auto firstDefenceman =
            std::find_if(points.begin(), points.end(), [](const CPlayer* p) { return p->IsDefenceman(); });
        if (firstDefenceman != points.end())
            pp54[base + 3] = (*firstDefenceman)->GetId();
    }
    m_club.m_aLines[LinesPowerPlay53] = pp54;
}

// Penalty kill: faceoff men and fast forwards (the top lines rest), the
// strongest pairs at the back.
void LineBuilder::FillPenaltyKill()
{
    const QVector<int32_t>& pairs = m_club.m_aLines[LinesDefence];
    QVector<int32_t>& pk45 = m_club.m_aLines[LinesPenaltyKill45];
    Players working = m_Forwards;
    int strength[3] = {};
    for (int k = 0; k < 3; ++k)
    {
        const CPlayer* l = DATABASE::GetPlayer(pairs[2 * k]);
        const CPlayer* r = DATABASE::GetPlayer(pairs[2 * k + 1]);
        strength[k] = l && r ? static_cast<uint16_t>(Def(*l) + Def(*r)) : 0;
    }
    for (int u = 0; u < 3; ++u)
    {
        const int topSlots = u == 0 ? 5 : 2; // lines 1 and 2 rest in the first unit, line 1 in all
        const auto divisor = [&](const CPlayer& p)
        { return m_club.IsInLineUnit(LinesForwards, p.GetId(), 0, topSlots) ? 2 : 1; };
        SetValues(working, [&](const CPlayer& p)
                  { return (Def(p) / 50 + p.GetAttribute(A::AttrFaceoffs)) / divisor(p); });
        if (CPlayer* faceoffMan = Best(working))
        {
            pk45[4 * u + 1] = faceoffMan->GetId();
            Remove(working, faceoffMan);
        }
        SetValues(working,
                  [&](const CPlayer& p) {
                      return (Def(p) / 50 +
                              (p.GetAttribute(A::AttrSpeed) + p.GetAttribute(A::AttrAgility)) / 4) /
                             divisor(p);
                  });
        if (CPlayer* skater = Best(working))
        {
            pk45[4 * u] = skater->GetId();
            Remove(working, skater);
        }
        const int best =
            static_cast<int>(std::max_element(std::begin(strength), std::end(strength)) - strength);
        CopySlots(pairs, 2 * best, pk45, 4 * u + 2, 2);
        strength[best] = 0;
    }
    QVector<int32_t>& pk35 = m_club.m_aLines[LinesPenaltyKill35];
    const auto betterOnFaceoffs = [](int a, int b)
    {
        const CPlayer* pa = DATABASE::GetPlayer(a);
        const CPlayer* pb = DATABASE::GetPlayer(b);
        if (!pb)
            return pa ? a : -1;
        if (!pa)
            return b;
        return pb->GetAttribute(A::AttrFaceoffs) > pa->GetAttribute(A::AttrFaceoffs) ? b : a;
    };
    for (int u = 0; u < 2; ++u)
    {
        pk35[3 * u] = betterOnFaceoffs(pk45[4 * u], pk45[4 * u + 1]);
        CopySlots(pk45, 4 * u + 2, pk35, 3 * u + 1, 2);
    }
}

// Four on four: two centres and the next best forwards with the top pairs.
void LineBuilder::FillFourOnFour()
{
    const QVector<int32_t>& pairs = m_club.m_aLines[LinesDefence];
    QVector<int32_t>& four = m_club.m_aLines[LinesFourOnFour];
    Players centres;
    for (CPlayer* p : m_Forwards)
        if (p->m_iPosition == CPlayer::PosCentre)
            centres.push_back(p);
    if (centres.size() < 2)
        for (CPlayer* p : m_Forwards)
            if (p->m_iPosition != CPlayer::PosCentre)
                centres.push_back(p);
    SetValues(centres, Off);
    SortByValue(centres);
    Players others = m_Forwards;
    for (int u = 0; u < 2 && u < static_cast<int>(centres.size()); ++u)
    {
        four[4 * u + 1] = centres[u]->GetId();
        Remove(others, centres[u]);
    }
    SetValues(others, Off);
    SortByValue(others);
    for (int u = 0; u < 2 && u < static_cast<int>(others.size()); ++u)
        four[4 * u] = others[u]->GetId();
    CopySlots(pairs, 0, four, 2, 2);
    CopySlots(pairs, 2, four, 6, 2);
}

// Extra attackers: the centres of the first two lines.
void LineBuilder::SetExtraAttackers()
{
    const QVector<int32_t>& lines = m_club.m_aLines[LinesForwards];
    m_club.m_aLines[LinesExtraAttackers][0] = lines[1];
    m_club.m_aLines[LinesExtraAttackers][1] = lines[4];
}

// Shootout: the best hands on the club, without a draw, so the order is
// the same every time the lines are built from the same players.
void LineBuilder::FillShootout()
{
    Players shooters = m_Forwards;
    shooters.insert(shooters.end(), m_Defencemen.begin(), m_Defencemen.end());
    for (CPlayer* p : shooters)
    {
        p->m_iSortValue = p->GetAttribute(A::AttrShootingAccuracy) + p->GetAttribute(A::AttrPuckhandling) +
                          p->GetAttribute(A::AttrAgility);
        p->m_iSecondSortValue = Shooter(*p);
    }
    SortByValue(shooters);
    for (int k = 0; k < m_club.GetShootoutSlotCount() && k < static_cast<int>(shooters.size()); ++k)
        m_club.m_aLines[LinesShootout][k] = shooters[k]->GetId();
}

// Goalies: the best of the dressed goalies starts.
void LineBuilder::SetGoalies()
{
    SetValues(m_Goalies, [](const CPlayer& p) { return static_cast<int>(p.GetGoalieRating()); });
    SortByValue(m_Goalies);
    // The date is written only when a goalie is missing: the lines are built
    // for every club many times a season.
    const auto missing = [this](const char* which)
    {
        LogLine(QStringLiteral("%1 - %2 Goalie missing (%3) ")
                    .arg(m_club.GetFullName(-1), QLatin1String(which),
                         HelperOrDefault().GetDateTextShort(CPerson::Today())));
    };
    if (!m_Goalies.empty())
        m_club.m_aLines[LinesGoalies][0] = m_Goalies[0]->GetId();
    else
        missing("First");
    if (m_Goalies.size() >= 2)
        m_club.m_aLines[LinesGoalies][1] = m_Goalies[1]->GetId();
    else
        missing("Second");
}

} // namespace CTeamGenerateLinesFileLocal

void CTeam::GenerateLines()
{
    CTeamGenerateLinesFileLocal::LineBuilder(*this).Run();
}

// The assistant coach's proposal for a human manager's lineup: every unit
// built from the dressed players by the ability the club projects for them,
// the coach's taste and the players' archetypes. It moves players between
// defence and forward duty to fit how many skaters are dressed.
#include "core/team/CTeam.h"

#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace CTeamAssistantLinesFileLocal
{
using Players = QList<CPlayer*>;
using A = CPlayer::Attribute;
// The three forward positions must be consecutive numbers in this order, because TrioSlots turns a
// position into a slot by subtracting LW.
constexpr int LW = CPlayer::PosLeftWing, C = CPlayer::PosCentre, RW = CPlayer::PosRightWing;
constexpr int LD = CPlayer::PosLeftDefence, RD = CPlayer::PosRightDefence;

int Rating(const CPlayer& p, int position)
{
    return p.GetPositionValue(position, 0);
}

bool TemplateNameHas(const CPlayer& p, const char* text)
{
    const CPlayerTemplate* t = p.GetTemplate();
    return t && t->GetName().contains(QLatin1String(text));
}

// The score is a field of the player, not of the list, so lists that share a man share his score.
// Each stage sets the scores it needs before it sorts, and overwrites those of the stage before.
void SortByScore(Players& list)
{
    SortPlayers(list, ComparePlayerRankingScoreDesc);
}

// How many of the dressed skaters the coach wants on defence.
int DefenceTarget(int skaters)
{
    // The index is the skater count less five: 18 skaters read entry 13, which is 6, and leave 12
    // forwards.
    static const int kTargets[] = {2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 6, 6, 6, 6, 7, 8, 8, 8, 8, 9}; // 5..24
    return skaters >= 5 && skaters <= 24 ? kTargets[skaters - 5] : 10;
}

// The ice-time shares of the lines or pairs when unit `last` is or is not
// filled: one that cannot be filled gets no ice time, and one filled again
// gets its share back.
void FitIceTimes(std::array<uint16_t, 4>& shares, int last, bool filled, const std::array<uint16_t, 4>& without,
                 const std::array<uint16_t, 4>& with)
{
    // Each set passed in adds up to 60. A share already above zero is left alone, so a split such
    // as 20, 20, 15, 5 survives as long as the fourth line can be filled.
    if (!filled)
        shares = without;
    else if (shares[last] == 0)
        shares = with;
}

// Three slots of one forward unit (left wing, centre, right wing from base),
// written into one unit or into both power plays at once.
class TrioSlots
{
public:
    // Reads look at the first unit only, so the twin should hold the same three slots before the
    // first write. Both vectors are held by reference or pointer and must outlive the object.
    TrioSlots(QVector<int32_t>& unit, int base, QVector<int32_t>* twin = nullptr)
        : m_Unit(unit), m_pTwin(twin), m_iBase(base)
    {
    }
    int At(int position) const { return m_Unit[Slot(position)]; }
    bool Empty(int position) const { return At(position) == -1; }
    void Put(int position, const CPlayer* p)
    {
        m_Unit[Slot(position)] = p->GetId();
        if (m_pTwin)
            (*m_pTwin)[Slot(position)] = p->GetId();
    }
    int FirstEmpty() const
    {
        for (int position : {LW, C, RW})
            if (Empty(position))
                return position;
        return -1;
    }

private:
    // With base 3, the second line, RW gives 3 + 2 = slot 5.
    int Slot(int position) const { return m_iBase + position - LW; }
    QVector<int32_t>& m_Unit;
    QVector<int32_t>* m_pTwin;
    int m_iBase;
};

class AssistantCoach
{
public:
    // The game may be null, and the kind is then 0. The taste comes from the first of head coach,
    // assistant and manager who can be found; with none of them, enforcers go unpenalised.
    AssistantCoach(CTeam& team, const CGame* game)
        : m_Team(team), m_iGameKind(game ? game->GetGameType() : 0), m_pLeague(team.GetLeague())
    {
        const CPersonnel* coach = DATABASE::GetPersonnel(team.m_iHeadCoachId);
        if (!coach)
            coach = DATABASE::GetPersonnel(team.GetAssistantCoachIndex());
        if (!coach)
            coach = DATABASE::GetPersonnel(team.GetManagerIndex());
        m_bPenaliseEnforcers = coach && coach->m_iPlayerPreference != 0;
    }

    void Run();

private:
    QVector<int32_t>& Unit(CTeam::LineUnit unit) { return m_Team.m_aLines[unit]; }
    bool In(CTeam::LineUnit unit, const CPlayer* p, int from = 0, int to = -1) const
    {
        return m_Team.IsInLineUnit(unit, p->GetId(), from, to);
    }
    double Projected(const CPlayer* p) const { return m_Projected.value(p); }
    // A coach who cares for anything but balance does not want enforcers on
    // his skilled units.
    double EnforcerPenalty(const CPlayer* p) const
    {
        return m_bPenaliseEnforcers && TemplateNameHas(*p, "Enf") ? 2 : 0;
    }
    double OffBonus(const CPlayer* p) const { return TemplateNameHas(*p, "Off") ? 2 : 0; }

    void Gather();
    void Balance();
    void FillTrio(Players& working, TrioSlots trioSlots, const CPlayer* forcedFirst = nullptr);
    void OffenceLines();
    void DefencePairs();
    void FourOnFour();
    void PowerPlay();
    void PenaltyKill();
    void ExtraAttackersAndShootout();

    CTeam& m_Team;
    int m_iGameKind;
    const CLeague* m_pLeague;
    bool m_bPenaliseEnforcers = false;
    // Kept apart from the ranking score, which the stages overwrite, so that a stage can start
    // again from the plain projection. A player who was not gathered gives 0.
    QHash<const CPlayer*, double> m_Projected;
    Players m_Goalies, m_Skaters, m_Defence, m_Forwards;
};

void AssistantCoach::Gather()
{
    // Only players who can play: an injured player still dressed would
    // otherwise be proposed again and again.
    QList<CPlayer*> playing;
    m_Team.CollectPlayingPlayers(playing);
    for (CPlayer* p : playing)
    {
        if (p->GetRosterStatus() != RosterActive || !p->m_bDressed || !p->IsFitToPlay())
            continue;
        const double projected = p->GetProjectedAbility(false, m_iGameKind);
        m_Projected.insert(p, projected);
        p->m_dRankingScore = projected;
        (p->IsSkater() ? m_Skaters : m_Goalies).append(p);
    }
}

// Splits the skaters by their usual duty, then moves men towards the target. A moved man still
// answers IsDefenceman or IsForward as before, which is how later stages dock 2 points for playing
// out of duty.
void AssistantCoach::Balance()
{
    for (CPlayer* p : m_Skaters)
    {
        if (p->IsDefenceman())
            m_Defence.append(p);
        else if (p->IsForward())
            m_Forwards.append(p);
        else
            continue;
        p->m_dRankingScore = Projected(p);
    }
    // The weakest of the surplus move first, those who play the other duty
    // best before those who play it less well.
    const auto move = [](Players& from, Players& to, int count, std::initializer_list<int> positions)
    {
        SortPlayers(from, ComparePlayerRankingScoreAsc);
        int moved = 0;
        // Each round lowers the bar by one and runs from the weakest up. With one place to fill, a
        // man rated 15 at the new duty goes before a weaker one rated 12. Men rated below 1 never
        // move, so the target can be missed.
        for (int threshold = 15; threshold >= 1 && moved < count; --threshold)
            for (int k = 0; k < from.size() && moved < count;)
            {
                CPlayer* p = from[k];
                if (std::any_of(positions.begin(), positions.end(),
                                [&](int position) { return Rating(*p, position) >= threshold; }))
                {
                    // takeAt pulls the next man into place k, so k must not advance here.
                    to.append(from.takeAt(k));
                    ++moved;
                }
                else
                    ++k;
            }
    };
    const int target = DefenceTarget(m_Skaters.size());
    if (m_Defence.size() > target)
        move(m_Defence, m_Forwards, m_Defence.size() - target, {LW, C, RW});
    else if (m_Defence.size() < target)
        move(m_Forwards, m_Defence, target - m_Defence.size(), {LD, RD});
}

// Fills one trio in up to three picks and takes each man out of working, so the next unit draws
// from those left. A forced first man is not taken from the list, which lets one player start two
// lines.
void AssistantCoach::FillTrio(Players& working, TrioSlots trioSlots, const CPlayer* forcedFirst)
{
    // First pick: the head of the list at his own position, or where his
    // ratings say he plays best.
    const CPlayer* first = forcedFirst;
    if (!first && !working.isEmpty())
        first = working.takeFirst();
    if (first)
    {
        int position = first->GetBestPosition();
        if (position != LW && position != C && position != RW)
        {
            const int lw = Rating(*first, LW), c = Rating(*first, C), rw = Rating(*first, RW);
            // Equal ratings go to the left wing first, then the centre: 12, 12 and 10 give LW.
            position = lw >= c && lw >= rw ? LW : c >= lw && c >= rw ? C : RW;
        }
        trioSlots.Put(position, first);
    }

    // Second pick: the best player for the two open positions.
    int open1 = -1, open2 = -1;
    // Collects the two free positions, whichever slot the first man took. If he is a centre, they
    // are LW and RW; if he took the left wing, the centre goes into open1 and RW into open2.
    if (trioSlots.Empty(LW))
        open1 = LW;
    if (trioSlots.Empty(C))
        (open1 < 0 ? open1 : open2) = C;
    if (trioSlots.Empty(RW) && open2 < 0)
        open2 = RW;
    for (CPlayer* p : working)
    {
        // A man whose best position is open loses nothing. Any other loses the gap between 20 and
        // his better rating at the open positions, so a 14 costs him 6 points.
        const int best = p->GetBestPosition();
        int w = 0;
        if ((best == open1 && open1 >= 0) || (best == open2 && open2 >= 0))
            w = 20;
        else
            for (int position : {open1, open2})
                if (position >= 0)
                    w = std::max(w, Rating(*p, position));
        p->m_dRankingScore -= 20 - w;
    }
    SortByScore(working);
    if (!working.isEmpty())
    {
        const CPlayer* x = working.takeFirst();
        const int lw = Rating(*x, LW), c = Rating(*x, C), rw = Rating(*x, RW);
        int target = -1;
        // He gets his natural slot if it is free, otherwise the better rated of the other two.
        // Those are both free then, because only the first man has been placed so far.
        switch (x->GetBestPosition())
        {
        case LW:
            target = trioSlots.Empty(LW) ? LW : (c < rw ? RW : C);
            break;
        case C:
            target = trioSlots.Empty(C) ? C : (lw < rw ? RW : LW);
            break;
        case RW:
            target = trioSlots.Empty(RW) ? RW : (lw < c ? C : LW);
            break;
        default:
            if (!trioSlots.Empty(LW))
                target = rw < c ? C : RW;
            if (!trioSlots.Empty(C))
                target = rw < lw ? LW : RW;
            if (!trioSlots.Empty(RW))
                target = c < lw ? LW : C;
            break;
        }
        if (target >= 0 && trioSlots.Empty(target))
            trioSlots.Put(target, x);
    }

    // Third pick: the best at the position still open.
    const int open = trioSlots.FirstEmpty();
    for (CPlayer* p : working)
        p->m_dRankingScore = Projected(p) - (open >= 0 ? 20 - Rating(*p, open) : 20);
    // The order stays in the list after the pick, so the man who fits this slot next best is the
    // head that the next unit takes first.
    SortByScore(working);
    if (!working.isEmpty() && open >= 0)
        trioSlots.Put(open, working.takeFirst());

    // Nobody left: a forward who already plays elsewhere fills the gap.
    if (working.isEmpty())
    {
        // Searches the forwards from the end of the list for a man whose best position is the open
        // one. He may already play on another line, since only the slots in notAt are checked
        // against him. When nobody matches, the slot stays at -1.
        const auto last = [&](int position, std::initializer_list<int> notAt) -> const CPlayer*
        {
            for (int k = m_Forwards.size() - 1; k >= 0; --k)
            {
                const CPlayer* p = m_Forwards[k];
                if (p->GetBestPosition() == position &&
                    std::none_of(notAt.begin(), notAt.end(),
                                 [&](int at) { return trioSlots.At(at) == p->GetId(); }))
                    return p;
            }
            return nullptr;
        };
        if (trioSlots.Empty(C))
            if (const CPlayer* p = last(C, {}))
                trioSlots.Put(C, p);
        if (trioSlots.Empty(RW))
            if (const CPlayer* p = last(RW, {C}))
                trioSlots.Put(RW, p);
        if (trioSlots.Empty(LW))
            if (const CPlayer* p = last(LW, {C, RW}))
                trioSlots.Put(LW, p);
    }
}

void AssistantCoach::OffenceLines()
{
    Players working = m_Forwards;
    // The penalties come off the score that Balance has just set to the plain projection, so
    // nothing may rescore the forwards in between.
    for (CPlayer* p : working)
        p->m_dRankingScore -= EnforcerPenalty(p) + (p->IsDefenceman() ? 2 : 0);
    SortByScore(working);
    // Only full lines: a forward sent out with two lines would play two
    // turns in a row. A fourth line that cannot be filled gets no ice time.
    const int lines = std::min(4, static_cast<int>(m_Forwards.size()) / 3);
    // The line count rounds down: 11 forwards make 3 lines, and the fourth share drops to 0.
    FitIceTimes(m_Team.m_Tactics.IcetimeForwards, 3, lines == 4, {25, 20, 15, 0}, {22, 19, 14, 5});
    const CPlayer* lineOneFirst = nullptr;
    for (int k = 0; k < lines; ++k)
    {
        const CPlayer* forced = nullptr;
        // In the early years a coach sent his star out with the fourth line
        // when the depth behind him was poor.
        if (k == 3 && lineOneFirst && !working.isEmpty() && CPerson::Today().year() <= 1996 &&
            working.first()->GetAbilityAsSeenBy(&m_Team, m_pLeague) <= 8.0 &&
            lineOneFirst->GetAbilityAsSeenBy(&m_Team, m_pLeague) >= 9.8)
            forced = lineOneFirst;
        if (k == 0 && !working.isEmpty())
            lineOneFirst = working.first();
        FillTrio(working, TrioSlots(Unit(CTeam::LinesForwards), 3 * k), forced);
    }
}

void AssistantCoach::DefencePairs()
{
    Players working = m_Defence;
    for (CPlayer* p : working)
        p->m_dRankingScore = Projected(p) - EnforcerPenalty(p) - (p->IsForward() ? 2 : 0);
    SortByScore(working);
    QVector<int32_t>& pairs = Unit(CTeam::LinesDefence);
    // Only full pairs, as with the lines; a third pair that cannot be filled
    // gets no ice time.
    const int count = std::min(4, static_cast<int>(m_Defence.size()) / 2);
    // Seven defenders make three pairs and keep the third share; five make two, and the shares
    // become 30, 30, 0, 0.
    FitIceTimes(m_Team.m_Tactics.IcetimeDefender, 2, count >= 3, {30, 30, 0, 0}, {25, 20, 15, 0});
    for (int k = 0; k < count; ++k)
    {
        int32_t& left = pairs[2 * k];
        int32_t& right = pairs[2 * k + 1];
        if (!working.isEmpty())
        {
            const CPlayer* p = working.takeFirst();
            // A left wing serving on defence goes to the left side. Whoever is neither that nor a
            // left defenceman goes right, centres included.
            const int best = p->GetBestPosition();
            (best == LD || best == LW ? left : right) = p->GetId();
        }
        const int open = right == -1 ? RD : left == -1 ? LD : -1;
        // A poor fit weighs half of what it does for forwards: a 12 at the open side costs 4
        // points, not 8.
        for (CPlayer* p : working)
            p->m_dRankingScore = Projected(p) - (20 - (open >= 0 ? Rating(*p, open) : 20)) / 2.0;
        SortByScore(working);
        if (!working.isEmpty())
            (left == -1 ? left : right) = working.takeFirst()->GetId();
        if (working.isEmpty())
        {
            const auto last = [&](int position, int notId) -> int
            {
                for (int i = m_Defence.size() - 1; i >= 0; --i)
                    if (m_Defence[i]->GetBestPosition() == position && m_Defence[i]->GetId() != notId)
                        return m_Defence[i]->GetId();
                return -1;
            };
            if (right == -1)
                right = last(RD, -1);
            if (left == -1)
                left = last(LD, right);
        }
    }
}

// Builds two units from the first two lines and pairs, so those must be filled before it runs.
// Each unit takes two forwards of its line and the whole pair.
void AssistantCoach::FourOnFour()
{
    QVector<int32_t>& four = Unit(CTeam::LinesFourOnFour);
    const QVector<int32_t>& lines = Unit(CTeam::LinesForwards);
    const QVector<int32_t>& pairs = Unit(CTeam::LinesDefence);
    for (int u = 0; u < 2; ++u)
    {
        CPlayer* trio[3] = {};
        for (int k = 0; k < 3; ++k)
            if ((trio[k] = DATABASE::GetPlayer(lines[3 * u + k])))
                trio[k]->m_dRankingScore = Projected(trio[k]) + (Rating(*trio[k], C) >= 15 ? 1 : 0);
        // If the line has a gap, the two forward slots stay at -1 and only the pair is copied.
        if (trio[0] && trio[1] && trio[2])
        {
            const double lw = trio[0]->m_dRankingScore, c = trio[1]->m_dRankingScore,
                         rw = trio[2]->m_dRankingScore;
            // The lowest score sits out, and on equal scores the left wing goes before the centre
            // and the centre before the right wing. Scores of 11.0, 11.5 and 11.2 drop the left
            // wing.
            const int out = lw <= c && lw <= rw ? 0 : c <= lw && c <= rw ? 1 : 2;
            int slot = 4 * u;
            for (int k = 0; k < 3; ++k)
                if (k != out)
                    four[slot++] = trio[k]->GetId();
        }
        four[4 * u + 2] = pairs[2 * u];
        four[4 * u + 3] = pairs[2 * u + 1];
    }
}

// The first unit uses slots 0 to 4 and the second 5 to 9: three forwards, then a point at 3 or 8,
// then a last man at 4 or 9.
void AssistantCoach::PowerPlay()
{
    QVector<int32_t>& pp54 = Unit(CTeam::LinesPowerPlay54);
    QVector<int32_t>& pp53 = Unit(CTeam::LinesPowerPlay53);
    // The forwards: the same three in both power plays.
    Players working = m_Forwards;
    // The points are added to the score that the earlier stages left on each forward, so the order
    // of calls in Run shapes this ranking.
    for (CPlayer* p : working)
        p->m_dRankingScore += -EnforcerPenalty(p) - (p->IsDefenceman() ? 2 : 0) +
                              p->GetAttribute(A::AttrOffensiveRead) / 4 + OffBonus(p);
    SortByScore(working);
    for (int u = 0; u < 2; ++u)
        FillTrio(working, TrioSlots(pp54, 5 * u, &pp53));

    // The points: the best defenceman of the pairs at the first, the best
    // shooter left at the second.
    Players points;
    for (int id : Unit(CTeam::LinesDefence))
        if (CPlayer* p = DATABASE::GetPlayer(id); p && !points.contains(p))
        {
            p->m_dRankingScore = Projected(p) + OffBonus(p);
            points.append(p);
        }
    SortByScore(points);
    if (!points.isEmpty())
        pp54[3] = pp53[3] = points.first()->GetId();

    // Men not yet in pp54 compete for the last slot of the first units on two scores: one with
    // bonuses for pp54, and the plain projection for pp53. The extra point for defencemen counts
    // only in the former.
    Players candidates;
    for (CPlayer* p : m_Forwards)
        if (!In(CTeam::LinesPowerPlay54, p))
        {
            p->m_dRankingScore = Projected(p) + OffBonus(p);
            p->m_dSecondSortScore = Projected(p);
            candidates.append(p);
        }
    for (CPlayer* p : m_Defence)
        if (!In(CTeam::LinesPowerPlay54, p))
        {
            p->m_dRankingScore = Projected(p) + 1 + OffBonus(p);
            p->m_dSecondSortScore = Projected(p);
            candidates.append(p);
        }
    const auto bySecondary = [](Players& list)
    { SortPlayers(list, ComparePlayerAltRankingScore); };
    bySecondary(candidates);
    if (!candidates.isEmpty())
        pp53[4] = candidates.first()->GetId();
    SortByScore(candidates);
    if (!candidates.isEmpty())
        pp54[4] = candidates.first()->GetId();

    // A short bench sends first-unit players out again with the second unit.
    int bench = candidates.size();
    // The first point man already stands in pp54 and so is no candidate, but he counts as bench.
    // Six forwards and three defencemen leave 2 candidates and him, which makes 3 and is short.
    for (const CPlayer* p : points)
        if (!candidates.contains(p))
            ++bench;
    const bool shortBench = bench < 5;
    if (shortBench)
    {
        for (int k = 0; k < 5; ++k)
            if (CPlayer* p = DATABASE::GetPlayer(pp54[k]))
            {
                p->m_dRankingScore = Projected(p) + (p->IsDefenceman() ? 1 : 0) + OffBonus(p);
                p->m_dSecondSortScore = Projected(p);
                candidates.append(p);
            }
        SortByScore(candidates);
    }
    // On a short bench only slots 5 to 9 rule a man out, so a first-unit man can come back with
    // the second unit. Otherwise a place in either unit rules him out.
    const auto isFree = [&](CTeam::LineUnit unit, const CPlayer* p)
    { return shortBench ? !In(unit, p, 5, 9) : !In(unit, p); };
    for (const CPlayer* p : points)
    {
        if (isFree(CTeam::LinesPowerPlay54, p))
            pp54[8] = p->GetId();
        if (isFree(CTeam::LinesPowerPlay53, p))
            pp53[8] = p->GetId();
        if (pp54[8] != -1 && pp53[8] != -1)
            break;
    }
    for (const CPlayer* p : candidates)
        if (isFree(CTeam::LinesPowerPlay54, p))
            pp54[9] = p->GetId();
    bySecondary(candidates);
    for (const CPlayer* p : candidates)
        if (isFree(CTeam::LinesPowerPlay53, p))
            pp53[9] = p->GetId();
}

// pk45 holds three units of four: a centre, a second forward and two defenders. pk35 holds two
// units of three: a forward and two defenders. The defenders come from the pairs, so DefencePairs
// must have run.
void AssistantCoach::PenaltyKill()
{
    QVector<int32_t>& pk45 = Unit(CTeam::LinesPenaltyKill45);
    QVector<int32_t>& pk35 = Unit(CTeam::LinesPenaltyKill35);
    // Without a league the faceoffs count as they stand.
    const int defenceLevel =
        m_pLeague ? m_pLeague->GetAbilityLevel(CLeague::AreaDefence, CLeague::LevelAverage) : 0;
    Players forwards = m_Forwards;
    for (CPlayer* p : forwards)
        p->m_dRankingScore = Projected(p) + p->GetAttribute(A::AttrPositioning) / 4 +
                             (p->GetAttribute(A::AttrFaceoffs) - defenceLevel) / 6;
    Players defence;
    for (int id : Unit(CTeam::LinesDefence))
        if (CPlayer* p = DATABASE::GetPlayer(id); p && !defence.contains(p))
        {
            p->m_dRankingScore = Projected(p);
            defence.append(p);
        }
    const int killers = forwards.size() + defence.size();

    // Each unit's pair: first the natural sides, then whoever fits the open side.
    const auto placePair = [&](QVector<int32_t>& unit, int leftSlot, const auto& eligible)
    {
        // Remembers the side written last, so that the men still eligible are docked by their
        // rating at the opposite side.
        int lastSlot = -1;
        for (const CPlayer* p : defence)
            if (eligible(p))
                unit[lastSlot = p->GetBestPosition() == LD ? leftSlot : leftSlot + 1] = p->GetId();
        for (CPlayer* p : defence)
            if (eligible(p))
                p->m_dRankingScore -= 20 - Rating(*p, lastSlot == leftSlot + 1 ? LD : RD);
        for (const CPlayer* p : defence)
            if (eligible(p))
                unit[unit[leftSlot] == -1 ? leftSlot : leftSlot + 1] = p->GetId();
    };

    for (int u = 0; u < 3; ++u)
    {
        const int t = 4 * u;
        // Each unit needs two forwards, so the second takes 4 to be made of new men and the third
        // 6. With 5, the third unit excludes only the men in its own slots and may use the others
        // again.
        const bool wholeUnitF =
            u == 0 || (u == 1 && forwards.size() >= 4) || (u == 2 && forwards.size() >= 6);
        // The pair is judged by all killers, four to a unit: 8 for the second unit, 12 for the
        // third.
        const bool wholeUnitD = u == 0 || (u == 1 && killers >= 8) || (u == 2 && killers >= 12);
        const auto eligibleF = [&](const CPlayer* p) {
            return wholeUnitF ? !In(CTeam::LinesPenaltyKill45, p)
                              : !In(CTeam::LinesPenaltyKill45, p, t, t + 3);
        };
        const auto eligibleD = [&](const CPlayer* p) {
            return wholeUnitD ? !In(CTeam::LinesPenaltyKill45, p)
                              : !In(CTeam::LinesPenaltyKill45, p, t, t + 3);
        };
        SortByScore(forwards);
        bool found = false;
        // The highest centre rating comes first: a 17 is taken before a 14 with a better score.
        // Among equal ratings the list order decides, so the better score wins.
        for (int w = 20; w >= 1 && !found; --w)
            for (const CPlayer* p : forwards)
                if (eligibleF(p) && Rating(*p, C) == w)
                {
                    pk45[t] = p->GetId();
                    found = true;
                    break;
                }
        SortByScore(forwards);
        // The centre just placed is not eligible under either rule, since his slot lies in the
        // range checked.
        for (const CPlayer* p : forwards)
            if (eligibleF(p))
            {
                pk45[t + 1] = p->GetId();
                break;
            }
        // Sorted again for each unit, because placePair lowers scores as it goes.
        SortByScore(defence);
        placePair(pk45, t + 2, eligibleD);
    }

    // The two best scored forwards each lead a unit. With a single forward, the second unit's slot
    // stays at -1.
    if (!forwards.isEmpty())
        pk35[0] = forwards[0]->GetId();
    if (forwards.size() > 1)
        pk35[3] = forwards[1]->GetId();
    for (int u = 0; u < 2; ++u)
    {
        const int t = 3 * u;
        const bool wholeUnit = u == 0 || killers >= 8;
        placePair(pk35, t + 1,
                  [&](const CPlayer* p) {
                      return wholeUnit ? !In(CTeam::LinesPenaltyKill35, p)
                                       : !In(CTeam::LinesPenaltyKill35, p, t, t + 2);
                  });
    }
}

void AssistantCoach::ExtraAttackersAndShootout()
{
    Players working = m_Forwards + m_Defence;
    for (CPlayer* p : working)
    {
        const CPlayerTemplate* t = p->GetTemplate();
        p->m_dRankingScore = Projected(p) + (t && t->IsForwardTemplate() ? 2 : 0);
    }
    SortByScore(working);
    QVector<int32_t>& extra = Unit(CTeam::LinesExtraAttackers);
    for (int k = 0; k < 2 && k < working.size(); ++k)
        extra[k] = working[k]->GetId();

    // The shootout: the best hands, with a little luck of the day.
    for (CPlayer* p : working)
        p->m_dRankingScore = p->GetAttribute(A::AttrShootingAccuracy) + p->GetAttribute(A::AttrPuckhandling) +
                             p->GetAttribute(A::AttrAgility) +
                             static_cast<int>(1 + g_Random.NextRealUpTo(10));
    // The luck is drawn once for each player before the sort, so the comparison stays consistent
    // while sorting. It can turn the order round: skills of 45 with luck 9 beat 50 with luck 3.
    SortByScore(working);
    QVector<int32_t>& shootout = Unit(CTeam::LinesShootout);
    for (int k = 0; k < shootout.size() && k < working.size(); ++k)
        shootout[k] = working[k]->GetId();
}

void AssistantCoach::Run()
{
    // The stages take -1 as a free slot, so these units are emptied before any of them starts.
    // Names left from earlier lines would block slots or make men count as already placed.
    for (CTeam::LineUnit unit :
         {CTeam::LinesGoalies, CTeam::LinesDefence, CTeam::LinesForwards, CTeam::LinesPowerPlay54,
          CTeam::LinesPowerPlay53, CTeam::LinesPenaltyKill45, CTeam::LinesPenaltyKill35,
          CTeam::LinesExtraAttackers, CTeam::LinesFourOnFour})
        Unit(unit).fill(-1);
    Gather();
    // The better goalie starts: by his goalie rating, as the club's own
    // lines choose him, the projection of the day deciding between equals.
    for (CPlayer* goalie : m_Goalies)
        goalie->m_dRankingScore = 1000.0 * goalie->GetGoalieRating() + Projected(goalie);
    // The factor of 1000 keeps the rating ahead: rating 15 with projection 10 gives 15010 and
    // beats rating 14 with projection 12 at 14012.
    SortByScore(m_Goalies);
    for (int k = 0; k < 2 && k < m_Goalies.size(); ++k)
        Unit(CTeam::LinesGoalies)[k] = m_Goalies[k]->GetId();
    // Balance comes first because it makes the two lists that the rest work from. The lines and
    // pairs must precede the four-on-four, which copies them, and the pairs must precede the power
    // play and penalty kill, which take defenders from them.
    Balance();
    OffenceLines();
    DefencePairs();
    FourOnFour();
    PowerPlay();
    PenaltyKill();
    ExtraAttackersAndShootout();
}
} // namespace CTeamAssistantLinesFileLocal

// Overwrites the team's lines and, when a fourth line or third pair drops out or returns, the
// ice-time shares. Each call makes a new coach, since his player lists are only appended to and a
// second Run would hold the men twice.
void CTeam::AskAssistantLines(const CGame* game)
{
    CTeamAssistantLinesFileLocal::AssistantCoach(*this, game).Run();
}

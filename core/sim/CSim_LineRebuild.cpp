#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"

#include <QVarLengthArray>
#include <algorithm>

// The coach rebuilds a side's units during a game from the skaters he still
// has: forward lines, defence pairs, four on four, the power play, the penalty
// kill and the extra attackers, pick by pick by a work score.

namespace CSimLineRebuildLocal
{
using PlayerVec = QVector<CPlayer*>;
constexpr int LD = CPlayer::PosLeftDefence;
constexpr int RD = CPlayer::PosRightDefence;
constexpr int LW = CPlayer::PosLeftWing;
constexpr int C = CPlayer::PosCentre;
constexpr int RW = CPlayer::PosRightWing;

// The projection of a dressed man read anew and kept by his game index.
[[gnu::noinline]] double ProjectAnew(CGameInPlay& g, const CPlayer* p, int type, qint64 day, int index)
{
    const qsizetype dressed = g.game->m_lDressedPlayers.size();
    if (g.projections.size() != dressed)
        g.projections.fill({}, dressed);
    CGameInPlay::KeptProjection& kept = g.projections[index];
    kept = {true, day, type, p->GetTeamId(), p->m_dAbility, p->m_dPotential, 0};
    kept.value = p->GetProjectedAbility(false, type);
    return kept.value;
}

// A dressed man's projected ability for the game type on the day, as the
// coach reads it: kept for the game by game index while what it was read from holds.
double ProjectedAbility(CGameInPlay& g, const CPlayer* p, int type, qint64 day)
{
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    const int index = g.GameIndexOf(p);
    if (!g.projectionsKept || index < 0 || index >= dressed.size() || dressed.at(index) != p)
        return p->GetProjectedAbility(false, type);
    if (g.projections.size() == dressed.size())
    {
        const CGameInPlay::KeptProjection& kept = g.projections.constData()[index];
        if (kept.valid && kept.day == day && kept.type == type && kept.team == p->GetTeamId() &&
            kept.ability == p->m_dAbility && kept.potential == p->m_dPotential)
            return kept.value;
    }
    return ProjectAnew(g, p, type, day, index);
}

// The defencemen a coach wants among n skaters.
int WantedDefencemen(int n)
{
    if (n >= 5 && n <= 6)
        return 2;
    if (n >= 7 && n <= 9)
        return 3;
    if (n >= 10 && n <= 13)
        return 4;
    if (n == 14)
        return 5;
    if (n >= 15 && n <= 18)
        return 6;
    if (n == 19)
        return 7;
    if (n >= 20 && n <= 23)
        return 8;
    if (n == 24)
        return 9;
    return 10;
}

// The insertion sort of the ranking below, over the men and their scores
// side by side.
template <bool Ascending, bool MayMiss> void RankByInsertion(CPlayer** men, double* scores, qsizetype count)
{
    const auto before = [](const CPlayer* a, double va, const CPlayer* b, double vb)
    {
        if (MayMiss && (!a || !b))
            return a && !b;
        if (va != vb)
            return Ascending ? va < vb : vb < va;
        return a->GetLastName() < b->GetLastName();
    };
    for (qsizetype i = 1; i < count; ++i)
    {
        CPlayer* p = men[i];
        const double v = scores[i];
        qsizetype j = i;
        for (; j > 0 && before(p, v, men[j - 1], scores[j - 1]); --j)
        {
            men[j] = men[j - 1];
            scores[j] = scores[j - 1];
        }
        men[j] = p;
        scores[j] = v;
    }
}

// The coach's ranking of his men by a work score, the greater first (the
// smaller with ascending), the last name on a tie and a man missing last,
// as the players' sort by that score orders them; sorted in place by
// insertion, which keeps equal men in their order as that sort does. Each
// man's score is read once and moves along with him.
// The score is named at compile time: each man's is read at its place in him.
template <bool Ascending, double CPlayer::*Score> void RankInPlace(PlayerVec& list)
{
    CPlayer** men = list.data();
    const qsizetype count = list.size();
    QVarLengthArray<double, 32> kept(count);
    double* scores = kept.data();
    bool missing = false;
    for (qsizetype i = 0; i < count; ++i)
    {
        const CPlayer* man = men[i];
        if (!man)
        {
            missing = true;
            scores[i] = 0.0;
            continue;
        }
        const double v = man->*Score;
        scores[i] = v == v ? v : 0.0;
    }
    // A list without a missing man (nearly every one) spares the look for him.
    if (missing)
        RankByInsertion<Ascending, true>(men, scores, count);
    else
        RankByInsertion<Ascending, false>(men, scores, count);
}

// The coach's three rankings: by ranking score, greater and smaller first,
// and by the second score.
struct Rankings
{
    bool inPlace = true;
    void Rank(PlayerVec& list) const
    {
        if (inPlace)
            RankInPlace<false, &CPlayer::m_dRankingScore>(list);
        else
            SortPlayers(list, ComparePlayerRankingScoreDesc);
    }
    void RankAscending(PlayerVec& list) const
    {
        if (inPlace)
            RankInPlace<true, &CPlayer::m_dRankingScore>(list);
        else
            SortPlayers(list, ComparePlayerRankingScoreAsc);
    }
    void RankBySecond(PlayerVec& list) const
    {
        if (inPlace)
            RankInPlace<false, &CPlayer::m_dSecondSortScore>(list);
        else
            SortPlayers(list, ComparePlayerAltRankingScore);
    }
};

// A player's rating at a position (0 for none). Named apart from the other
// files' rating helpers: the unity build compiles several of them together.
int PositionRating(const CPlayer* p, int position)
{
    return position < 0 ? 0 : p->GetPositionValue(position, 0);
}

const CPlayerTemplate* TemplateOf(const CPlayer* p)
{
    return DATABASE::GetPlayerTemplate(p->m_iTemplateId);
}

// What a man's player type says to the coach, as bits.
enum TemplateKind : uint8_t
{
    KindRead = 1,
    KindOffence = 2,  // an offensive type
    KindForward = 4,  // a forward's type
    KindEnforcer = 8, // an enforcer
};

uint8_t ReadTemplateKinds(const CPlayer* p)
{
    const CPlayerTemplate* t = TemplateOf(p);
    uint8_t kinds = KindRead;
    if (t && t->NameHolds(u"Off"))
        kinds |= KindOffence;
    if (t && t->IsForwardTemplate())
        kinds |= KindForward;
    if (t && t->NameHolds(u"Enf"))
        kinds |= KindEnforcer;
    return kinds;
}

// A dressed man's player type is read once a game; anybody else's every time.
uint8_t TemplateKindsOf(CGameInPlay& g, const CPlayer* p)
{
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    if (g.templateKindsMen != dressed.constData())
    {
        g.templateKinds.fill(0);
        g.templateKindsMen = dressed.constData();
    }
    const int index = g.GameIndexOf(p);
    if (!g.templateKindsKept || index < 0 || index >= static_cast<int>(g.templateKinds.size()) ||
        index >= dressed.size() || dressed.at(index) != p)
        return ReadTemplateKinds(p);
    uint8_t& kinds = g.templateKinds[index];
    if (kinds == 0)
    {
        // What a type says hangs on its name alone: read once for all its men,
        // and again once the type bears another name.
        const int type = p->m_iTemplateId;
        const CPlayerTemplate* t = TemplateOf(p);
        if (t && type >= 0 && type < 4096)
        {
            if (type >= g.templateKindsByType.size())
            {
                g.templateKindsByType.resize(type + 1, 0);
                g.templateKindsNames.resize(type + 1);
            }
            uint8_t& ofType = g.templateKindsByType[type];
            QString& readFrom = g.templateKindsNames[type];
            if (ofType == 0 || readFrom != t->m_sName)
            {
                ofType = ReadTemplateKinds(p);
                readFrom = t->m_sName;
            }
            kinds = ofType;
        }
        else
            kinds = ReadTemplateKinds(p);
    }
    return kinds;
}

// What the coach reads of a man again and again while he rebuilds his units,
// read once a rebuild by game index: his projection, his best position and
// what his player type says. None of it moves while he builds; a man the
// game does not index is read every time.
class MenRead
{
public:
    explicit MenRead(CGameInPlay& g) : m_g(g) {}
    void NoteValue(const CPlayer* p, double value)
    {
        if (const int i = IndexOf(p); i >= 0)
        {
            m_values[i] = value;
            m_valued |= Bit(i);
        }
    }
    bool Indexed(const CPlayer* p) const { return IndexOf(p) >= 0; }
    bool Noted(const CPlayer* p) const
    {
        const int i = IndexOf(p);
        return i >= 0 && (m_valued & Bit(i));
    }
    // False when the man's projection was not noted.
    bool Value(const CPlayer* p, double& value) const
    {
        const int i = IndexOf(p);
        if (i < 0 || !(m_valued & Bit(i)))
            return false;
        value = m_values[i];
        return true;
    }
    int BestPosition(const CPlayer* p)
    {
        const int i = IndexOf(p);
        if (i < 0)
            return p->GetBestPosition();
        if (!(m_placed & Bit(i)))
        {
            m_best[i] = static_cast<int8_t>(p->GetBestPosition());
            m_placed |= Bit(i);
        }
        return m_best[i];
    }
    // Asked again and again of the same men: the answer read before comes
    // straight back, the first asking of a man reads it apart.
    [[gnu::always_inline]] bool HasKind(const CPlayer* p, uint8_t kind)
    {
        const int i = IndexOf(p);
        if (i >= 0 && (m_typed & Bit(i)))
            return (m_kinds[i] & kind) != 0;
        return (FirstKinds(p, i) & kind) != 0;
    }

private:
    [[gnu::noinline]] uint8_t FirstKinds(const CPlayer* p, int i)
    {
        const uint8_t kinds = TemplateKindsOf(m_g, p);
        if (i >= 0)
        {
            m_kinds[i] = kinds;
            m_typed |= Bit(i);
        }
        return kinds;
    }
    static uint64_t Bit(int i) { return uint64_t(1) << i; }
    int IndexOf(const CPlayer* p) const
    {
        const int i = m_g.GameIndexOf(p);
        return i >= 0 && i < 64 ? i : -1;
    }
    CGameInPlay& m_g;
    uint64_t m_valued = 0, m_placed = 0, m_typed = 0;
    std::array<double, 64> m_values;
    std::array<int8_t, 64> m_best;
    std::array<uint8_t, 64> m_kinds;
};

bool IsSpent(const CPlayer* p)
{
    return p->m_Game.m_iGameTimeBudget == 0;
}

// The three forward places of one unit, wherever the unit keeps them: from
// its first place in the list, LW, C and RW in a row; a place taken there is
// taken in the same place of the second list too, when there is one.
struct ForwardUnit
{
    PlayerVec* list = nullptr;
    int first = 0;
    PlayerVec* alongside = nullptr;
    CPlayer* get(int position) const { return list->at(first + position - LW); }
    void set(int position, CPlayer* p) const
    {
        (*list)[first + position - LW] = p;
        if (alongside)
            (*alongside)[first + position - LW] = p;
    }
    bool IsEmpty(int position) const { return !get(position); }
};

// The place among LW, C and RW that a player whose best position is best
// takes as a first pick.
int FirstPickPlace(const CPlayer* p, int best)
{
    if (best == LW || best == C || best == RW)
        return best;
    int place = LW;
    for (int pos : {C, RW})
        if (PositionRating(p, pos) > PositionRating(p, place))
            place = pos;
    return place;
}

// Where a second pick whose best position is best goes in a unit whose
// first place is taken.
int SecondPickPlace(const CPlayer* p, int best, const ForwardUnit& u)
{
    const int lw = PositionRating(p, LW), c = PositionRating(p, C), rw = PositionRating(p, RW);
    if (best == LW || best == C || best == RW)
    {
        if (u.IsEmpty(best))
            return best;
        if (best == LW)
            return c >= rw ? C : RW;
        if (best == C)
            return lw >= rw ? LW : RW;
        return lw >= c ? LW : C;
    }
    int target = -1;
    if (!u.IsEmpty(LW))
        target = c <= rw ? RW : C;
    if (!u.IsEmpty(C))
        target = lw <= rw ? RW : LW;
    if (!u.IsEmpty(RW))
        target = lw <= c ? C : LW;
    return target;
}

// The man stands in one of the list's places from first up to (not with) end.
bool Holds(const PlayerVec& list, qsizetype first, qsizetype end, const CPlayer* p)
{
    const CPlayer* const* men = list.constData();
    for (qsizetype i = first; i < end; ++i)
        if (men[i] == p)
            return true;
    return false;
}

int FirstEmpty(const ForwardUnit& u)
{
    for (int pos : {LW, C, RW})
        if (u.IsEmpty(pos))
            return pos;
    return -1;
}
} // namespace CSimLineRebuildLocal

using namespace CSimLineRebuildLocal;

void CSim::RebuildConfiguredUnits(CTeam* team)
{
    CGameInPlay& g = m_Play;
    if (!team || !g.game)
        return;
    const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
    const int type = g.game->GetGameType();
    const CPersonnel* coach = DATABASE::GetPersonnel(team->m_iHeadCoachId);
    if (!coach)
        coach = DATABASE::GetPersonnel(team->GetAssistantCoachIndex());
    if (!coach)
        coach = DATABASE::GetPersonnel(team->m_iGeneralManagerId);
    const int side = team == g.awayTeam ? CGameInPlay::Away : CGameInPlay::Home;
    auto& lines = g.lines[side];
    const Rankings rankings{g.ranksInPlace};
    const auto Rank = [&rankings](PlayerVec& list) { rankings.Rank(list); };
    const auto RankAscending = [&rankings](PlayerVec& list) { rankings.RankAscending(list); };
    const auto RankBySecond = [&rankings](PlayerVec& list) { rankings.RankBySecond(list); };
    static constexpr int kListSizes[CGameInPlay::GameLineCount] = {12, 8, 10, 10, 12, 6, 8, 2};
    for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        lines[l].fill(nullptr, kListSizes[l]);
    PlayerVec& forwardLines = lines[CGameInPlay::LineForwards];
    PlayerVec& pairs = lines[CGameInPlay::LineDefence];
    PlayerVec& pp54 = lines[CGameInPlay::LinePowerPlay54];
    PlayerVec& pp53 = lines[CGameInPlay::LinePowerPlay53];
    PlayerVec& pk45 = lines[CGameInPlay::LinePenaltyKill45];
    PlayerVec& pk35 = lines[CGameInPlay::LinePenaltyKill35];

    // An enforcer only counts as one for a coach with a taste in players.
    const bool coachCares = coach && coach->m_iPlayerPreference != 0;
    MenRead read(g);
    auto enforcer = [coachCares, &read](const CPlayer* p)
    { return coachCares && read.HasKind(p, KindEnforcer); };
    auto offence = [&read](const CPlayer* p) { return read.HasKind(p, KindOffence); };
    auto bestPosition = [&read](const CPlayer* p) { return read.BestPosition(p); };

    // 2. The skaters he can use.
    // Each man's projected ability, once a man however often he is dressed.
    QVarLengthArray<std::pair<const CPlayer*, double>, 32> projected;
    CGameInPlay::UnitsScratch& scratch = g.unitsScratch;
    PlayerVec& F = scratch.forwards;
    PlayerVec& D = scratch.defence;
    QVector<CGameInPlay::UnitsMan>& men = scratch.men;
    F.clear();
    D.clear();
    men.clear();
    // Room for every dressed man at once: the lists grow man by man.
    const qsizetype dressed = g.game->m_lDressedPlayers.size();
    const qint64 today = CPerson::Today().toJulianDay();
    F.reserve(dressed);
    D.reserve(dressed);
    men.reserve(dressed);
    for (CPlayer* p : g.game->m_lDressedPlayers)
    {
        if (!p || p->m_Game.m_bGameHome != (side == CGameInPlay::Home) || p->m_Game.m_bOutOfGame ||
            p->m_Game.m_iMisconductTimeLeft != -1 || !p->IsSkater())
            continue;
        const double value = ProjectedAbility(g, p, type, today);
        // A man read by game index is among the projected ones just when his
        // projection was noted; only anybody else is looked for.
        auto known = projected.end();
        if (read.Noted(p) || !read.Indexed(p))
            known = std::find_if(projected.begin(), projected.end(),
                                 [p](const std::pair<const CPlayer*, double>& e) { return e.first == p; });
        if (known != projected.end())
            known->second = value;
        else
            projected.append({p, value});
        read.NoteValue(p, value);
        p->m_dRankingScore = value;
        if (p->IsDefenceman())
            D.append(p);
        else if (p->IsForward())
            F.append(p);
        men.append({p,
                    value,
                    p->m_iPosition,
                    IsSpent(p),
                    {p->m_aAttributes[CPlayer::AttrOffensiveRead], p->m_aAttributes[CPlayer::AttrPositioning],
                     p->m_aAttributes[CPlayer::AttrFaceoffs]}});
    }
    // The same men as last time, as they were: the same units. An old-time
    // star's extra shift hangs on how his club sees him, so those years pick anew.
    const int year = m_World.GetDate().year();
    CGameInPlay::UnitsBuilt& built = g.unitsBuilt[side];
    if (g.reuseUnits && built.valid && year > 1996 && built.type == type && built.coachCares == coachCares &&
        built.men == men)
    {
        // Copied man by man: the lists keep their own room, shared with nothing.
        for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
        {
            lines[l].clear();
            lines[l].append(built.lines[l]);
        }
        for (int i = 0; i < men.size(); ++i)
            men[i].player->m_dRankingScore = built.rankingScores[i];
        for (const auto& [p, score] : std::as_const(built.secondScores))
            p->m_dSecondSortScore = score;
        for (int i = 0; i < built.draws; ++i)
            g_Random.NextRealUpTo(10.0);
        ++g.unitsReused;
        return;
    }
    QVector<std::pair<CPlayer*, double>>& secondScores = scratch.secondScores;
    secondScores.clear();
    // Asked of nearly every man at every pick: taken in where it is asked.
    auto value = [&projected, &read](const CPlayer* p) __attribute__((always_inline))
    {
        if (double noted; read.Value(p, noted))
            return noted;
        for (const auto& [man, projectedValue] : projected)
            if (man == p)
                return projectedValue;
        return 0.0;
    };
    const int n = projected.size();

    // 3. As many defencemen as the bench wants: the weakest of the larger group
    // who can play the other side's positions move over.
    const int wanted = WantedDefencemen(n);
    auto balance = [&](PlayerVec& from, PlayerVec& to, int moves, std::initializer_list<int> positions)
    {
        RankAscending(from);
        for (int t = 15; t >= 1 && moves > 0; --t)
            for (int i = 0; i < from.size() && moves > 0;)
            {
                CPlayer* p = from[i];
                const bool fits = std::any_of(positions.begin(), positions.end(),
                                              [&](int pos) { return PositionRating(p, pos) >= t; });
                if (!fits)
                {
                    ++i;
                    continue;
                }
                from.removeAt(i);
                to.append(p);
                --moves;
            }
    };
    if (D.size() > wanted)
        balance(D, F, D.size() - wanted, {LW, C, RW});
    else if (D.size() < wanted)
        balance(F, D, wanted - D.size(), {LD, RD});

    // The picks of one forward unit (the lines, then the power play).
    auto fillForwardUnit = [&](const ForwardUnit& u, PlayerVec& W, CPlayer** star, int line)
    {
        // First pick: the best left; an old-time star may take a fourth-line shift too.
        if (!W.isEmpty())
        {
            CPlayer* p = W.first();
            bool starTaken = false;
            if (star && line == 3 && *star && year <= 1996 && p->GetAbilityAsSeenBy(team, league) <= 8.0 &&
                (*star)->GetAbilityAsSeenBy(team, league) >= 9.8)
            {
                p = *star;
                starTaken = true;
            }
            u.set(FirstPickPlace(p, bestPosition(p)), p);
            if (star && line == 0)
                *star = p;
            if (!starTaken)
                W.removeFirst();
        }
        // Second pick: the best fit for the two open places.
        int open[2] = {-1, -1};
        int openCount = 0;
        for (int pos : {LW, C, RW})
            if (u.IsEmpty(pos) && openCount < 2)
                open[openCount++] = pos;
        for (CPlayer* p : W)
        {
            const int best = bestPosition(p);
            const int fit = best >= 0 && (best == open[0] || best == open[1])
                                ? 20
                                : std::max(PositionRating(p, open[0]), PositionRating(p, open[1]));
            p->m_dRankingScore -= 20 - fit;
        }
        Rank(W);
        if (!W.isEmpty())
        {
            CPlayer* p = W.takeFirst();
            const int target = SecondPickPlace(p, bestPosition(p), u);
            if (target >= 0 && u.IsEmpty(target))
                u.set(target, p);
        }
        // Third pick: the best at the place still open.
        const int last = FirstEmpty(u);
        for (CPlayer* p : W)
            p->m_dRankingScore = value(p) - (20 - PositionRating(p, last));
        Rank(W);
        if (!W.isEmpty())
        {
            CPlayer* p = W.takeFirst();
            if (const int pos = FirstEmpty(u); pos >= 0)
                u.set(pos, p);
        }
        // Nobody left: centres and right wings double up, each at most once a unit.
        if (W.isEmpty())
        {
            auto firstWithBest = [&F, &u, &bestPosition](int best) -> CPlayer*
            {
                for (CPlayer* p : F)
                    if (bestPosition(p) == best && p != u.get(LW) && p != u.get(C) && p != u.get(RW))
                        return p;
                return nullptr;
            };
            if (u.IsEmpty(C))
                u.set(C, firstWithBest(C));
            if (u.IsEmpty(RW))
                u.set(RW, firstWithBest(RW));
            if (u.IsEmpty(LW))
                u.set(LW, firstWithBest(RW));
        }
    };

    // 4. Forward lines.
    PlayerVec& W = scratch.work;
    W.clear();
    W.append(F);
    for (CPlayer* p : W)
        p->m_dRankingScore -= (enforcer(p) ? 2 : 0) + (IsSpent(p) ? 2 : 0) + (p->IsDefenceman() ? 2 : 0);
    Rank(W);
    CPlayer* star = nullptr;
    const int lineCount = std::min(4, (static_cast<int>(F.size()) + 2) / 3);
    for (int k = 0; k < lineCount; ++k)
    {
        const ForwardUnit unit{&forwardLines, 3 * k, nullptr};
        fillForwardUnit(unit, W, &star, k);
    }
    W.clear();

    // 5. Defence pairs.
    W.append(D);
    for (CPlayer* p : W)
        p->m_dRankingScore =
            value(p) - ((enforcer(p) ? 2 : 0) + (IsSpent(p) ? 2 : 0) + (p->IsForward() ? 2 : 0));
    Rank(W);
    const int pairCount = std::min(4, (static_cast<int>(D.size()) + 1) / 2);
    for (int k = 0; k < pairCount; ++k)
    {
        CPlayer*& ld = pairs[2 * k];
        CPlayer*& rd = pairs[2 * k + 1];
        if (!W.isEmpty())
        {
            CPlayer* p = W.takeFirst();
            const int best = bestPosition(p);
            (best == LD || best == LW ? ld : rd) = p;
        }
        const int open = !rd ? RD : !ld ? LD : -1;
        for (CPlayer* p : W)
            p->m_dRankingScore = value(p) - (20 - (open < 0 ? 20 : PositionRating(p, open))) / 2.0;
        Rank(W);
        if (!W.isEmpty())
        {
            CPlayer* p = W.takeFirst();
            if (!ld)
                ld = p;
            else if (!rd)
                rd = p;
        }
        if (W.isEmpty())
        {
            auto firstRight = [&D, &bestPosition](const CPlayer* other) -> CPlayer*
            {
                for (CPlayer* p : D)
                    if (bestPosition(p) == RD && p != other)
                        return p;
                return nullptr;
            };
            if (!rd)
                rd = firstRight(nullptr);
            if (!ld)
                ld = firstRight(rd);
        }
    }

    // 6. Four on four: the two best forwards of lines 1 and 2 with their pairs.
    PlayerVec& fourOnFour = lines[CGameInPlay::LineFourOnFour];
    for (int u = 0; u < 2; ++u)
    {
        CPlayer* f[3] = {forwardLines[3 * u], forwardLines[3 * u + 1], forwardLines[3 * u + 2]};
        for (CPlayer* p : f)
            if (p)
                p->m_dRankingScore = value(p) + (PositionRating(p, C) >= 15 ? 1 : 0);
        if (f[0] && f[1] && f[2])
        {
            int out = 0;
            for (int i = 1; i < 3; ++i)
                if (f[i]->m_dRankingScore < f[out]->m_dRankingScore)
                    out = i;
            int slot = 4 * u;
            for (int i = 0; i < 3; ++i)
                if (i != out)
                    fourOnFour[slot++] = f[i];
        }
        fourOnFour[4 * u + 2] = pairs[2 * u];
        fourOnFour[4 * u + 3] = pairs[2 * u + 1];
    }

    // 7. Power-play forwards: the scorers' touch counts.
    W.clear();
    W.append(F);
    for (CPlayer* p : W)
        p->m_dRankingScore += -((enforcer(p) ? 2 : 0) + (IsSpent(p) ? 2 : 0) + (p->IsDefenceman() ? 2 : 0)) +
                              (offence(p) ? 2 : 0) + p->m_aAttributes[CPlayer::AttrOffensiveRead] / 4.0;
    Rank(W);
    for (int u = 0; u < 2; ++u)
    {
        const ForwardUnit unit{&pp54, 5 * u, &pp53};
        fillForwardUnit(unit, W, nullptr, u);
    }

    // 8. Power-play points.
    PlayerVec& M = scratch.points;
    M.clear();
    for (CPlayer* p : pairs)
        if (p)
        {
            p->m_dRankingScore = value(p) + (offence(p) ? 2 : 0);
            M.append(p);
        }
    Rank(M);
    if (!M.isEmpty())
        pp54[3] = pp53[3] = M.first();
    W.clear();
    for (const PlayerVec* group : {&F, &D})
        for (CPlayer* p : *group)
            if (!pp54.contains(p))
            {
                p->m_dSecondSortScore = value(p);
                secondScores.append({p, p->m_dSecondSortScore});
                p->m_dRankingScore = value(p) + (group == &D ? 1 : 0) + (offence(p) ? 2 : 0);
                W.append(p);
            }
    if (!W.isEmpty())
    {
        RankBySecond(W);
        pp53[4] = W.first();
        Rank(W);
        pp54[4] = W.first();
    }
    const int mOutsideW =
        static_cast<int>(std::count_if(M.begin(), M.end(), [&W](CPlayer* p) { return !W.contains(p); }));
    const bool shortBench = W.size() + mOutsideW < 5;
    if (shortBench)
    {
        for (int slot = 0; slot < 5; ++slot)
            if (CPlayer* p = pp54[slot])
            {
                p->m_dRankingScore = value(p) + (p->IsDefenceman() ? 1 : 0) + (offence(p) ? 2 : 0);
                p->m_dSecondSortScore = value(p);
                secondScores.append({p, p->m_dSecondSortScore});
                W.append(p);
            }
        Rank(W);
    }
    auto usedIn = [shortBench](const PlayerVec& list, const CPlayer* p)
    { return Holds(list, shortBench ? 5 : 0, list.size(), p); };
    for (CPlayer* p : M)
    {
        if (pp54[8] && pp53[8])
            break;
        if (!pp54[8] && !usedIn(pp54, p))
            pp54[8] = p;
        if (!pp53[8] && !usedIn(pp53, p))
            pp53[8] = p;
    }
    for (CPlayer* p : W)
        if (!usedIn(pp54, p))
        {
            pp54[9] = p;
            break;
        }
    RankBySecond(W);
    for (CPlayer* p : W)
        if (!usedIn(pp53, p))
        {
            pp53[9] = p;
            break;
        }

    // 9. Penalty kill four on five: positional sense and the draw count.
    W.clear();
    W.append(F);
    for (CPlayer* p : W)
        p->m_dRankingScore = value(p) + p->m_aAttributes[CPlayer::AttrPositioning] / 4.0 +
                             p->m_aAttributes[CPlayer::AttrFaceoffs] / 6.0;
    PlayerVec& N = scratch.killers;
    N.clear();
    for (CPlayer* p : pairs)
        if (p)
        {
            p->m_dRankingScore = value(p);
            N.append(p);
        }
    // The defencemen of one penalty-kill unit: the first free man takes his
    // side, the best at the other side joins him.
    auto killDefence = [&](PlayerVec& list, int ldSlot, int rdSlot, const auto& used, bool rankFirst,
                           const auto& placed)
    {
        if (rankFirst)
            Rank(N);
        int open = -1;
        for (CPlayer* p : N)
            if (!used(p))
            {
                const bool left = bestPosition(p) == LD;
                list[left ? ldSlot : rdSlot] = p;
                placed(p);
                open = left ? RD : LD;
                break;
            }
        if (open < 0)
            return;
        for (CPlayer* p : N)
            if (!used(p))
                p->m_dRankingScore -= 20 - PositionRating(p, open);
        Rank(N);
        for (CPlayer* p : N)
            if (!used(p))
            {
                list[open == LD ? ldSlot : rdSlot] = p;
                placed(p);
                break;
            }
    };
    // The forwards' scores stay as they are through the three units (only the
    // defencemen's move), so one ranking serves them all.
    Rank(W);
    // The men in the four-on-five units so far, by game index: every place is
    // taken once, so a man is among them just when his bit is set.
    uint64_t killersPlaced = 0;
    auto placeKiller = [&g, &killersPlaced](const CPlayer* p)
    {
        if (const int i = g.GameIndexOf(p); i >= 0 && i < 64)
            killersPlaced |= uint64_t(1) << i;
    };
    for (int u = 0; u < 3; ++u)
    {
        const int wCount = static_cast<int>(W.size());
        const int all = wCount + static_cast<int>(N.size());
        const bool forwardsAnywhere = u == 0 || (u == 1 && wCount >= 4) || (u == 2 && wCount >= 6);
        const bool defenceAnywhere = u == 0 || (u == 1 && all >= 8) || (u == 2 && all >= 12);
        // Anywhere is as far as this unit: the units after it are still empty, and
        // the men looked for are all there.
        auto usedBy = [&, u ](bool anywhere, const CPlayer* p) __attribute__((always_inline))
        {
            if (const int i = g.GameIndexOf(p); anywhere && i >= 0 && i < 64)
                return ((killersPlaced >> i) & 1) != 0;
            return Holds(pk45, anywhere ? 0 : 4 * u, 4 * u + 4, p);
        };
        auto forwardUsed = [&](const CPlayer* p) { return usedBy(forwardsAnywhere, p); };
        // The best free man at the draw, rated 1 to 20 there; the first of
        // the ranking among equals.
        CPlayer* drawMan = nullptr;
        int drawRating = 0;
        for (CPlayer* p : W)
            if (const int r = PositionRating(p, C); r > drawRating && r <= 20 && !forwardUsed(p))
            {
                drawMan = p;
                drawRating = r;
            }
        if (drawMan)
        {
            pk45[4 * u] = drawMan;
            placeKiller(drawMan);
        }
        for (CPlayer* p : W)
            if (!forwardUsed(p))
            {
                pk45[4 * u + 1] = p;
                placeKiller(p);
                break;
            }
        // The defencemen come ranked from the unit before (a ranking that
        // changed nothing since would give the same order): only the first
        // unit ranks them afresh.
        killDefence(
            pk45, 4 * u + 2, 4 * u + 3, [&](const CPlayer* p) { return usedBy(defenceAnywhere, p); }, u == 0,
            placeKiller);
    }

    // 10. Penalty kill three on five.
    if (W.size() > 0)
        pk35[0] = W[0];
    if (W.size() > 1)
        pk35[3] = W[1];
    for (int u = 0; u < 2; ++u)
    {
        const bool anywhere = u == 0 || W.size() + N.size() >= 8;
        auto used = [&, u, anywhere](const CPlayer* p)
        { return anywhere ? Holds(pk35, 0, pk35.size(), p) : Holds(pk35, 3 * u, 3 * u + 3, p); };
        killDefence(pk35, 3 * u + 1, 3 * u + 2, used, false, [](const CPlayer*) {});
    }

    // 11. Extra attackers.
    W.clear();
    W.append(F);
    W.append(D);
    for (CPlayer* p : W)
        p->m_dRankingScore = value(p) + (read.HasKind(p, KindForward) ? 2 : 0);
    Rank(W);
    PlayerVec& extra = lines[CGameInPlay::LineExtraAttackers];
    if (W.size() > 0)
        extra[0] = W[0];
    if (W.size() > 1)
        extra[1] = W[1];

    // 12. The coach's last look down the bench.
    for (int i = 0; i < W.size(); ++i)
        g_Random.NextRealUpTo(10.0);

    built.valid = true;
    built.type = type;
    built.coachCares = coachCares;
    // Handed over in place: the lists keep their room for the next rebuild.
    std::swap(built.men, men);
    for (int l = 0; l < CGameInPlay::GameLineCount; ++l)
    {
        built.lines[l].clear();
        built.lines[l].append(lines[l]);
    }
    built.rankingScores.clear();
    for (const CGameInPlay::UnitsMan& man : std::as_const(built.men))
        built.rankingScores.append(man.player->m_dRankingScore);
    std::swap(built.secondScores, secondScores);
    built.draws = static_cast<int>(W.size());
}

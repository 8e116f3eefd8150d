// Ability and potential: group ratings on the 0..1000 scale, the overall
// ratings weighted by the rating template, and the ladders that map weighted
// ratings onto the ability scale. The arithmetic order is part of the rule:
// ratings are compared and truncated, so the last bit decides edge cases.

#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <initializer_list>

namespace
{
using A = CPlayer::Attribute;

// Term orders of the group values of the overall rating.
constexpr A kSkaterMental[] = {A::AttrAggression, A::AttrBravery,     A::AttrDetermination, A::AttrTeamplayer,
                               A::AttrLeadership, A::AttrTemperament, A::AttrAmbition};
constexpr A kGoalieMental[] = {A::AttrAggression, A::AttrMentalToughness, A::AttrDetermination,
                               A::AttrTeamplayer, A::AttrLeadership,      A::AttrGoalieStamina,
                               A::AttrAmbition};
constexpr A kPhysical[] = {A::AttrAcceleration, A::AttrSpeed,   A::AttrStamina, A::AttrStrength,
                           A::AttrAgility,      A::AttrBalance, A::AttrFighting};
constexpr A kDefensive[] = {A::AttrChecking,     A::AttrHitting,      A::AttrFaceoffs,     A::AttrPositioning,
                            A::AttrPokechecking, A::AttrShotBlocking, A::AttrDefensiveRead};
constexpr A kOffensive[] = {A::AttrScreening,    A::AttrPassing,          A::AttrGettingOpen,
                            A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange,
                            A::AttrOffensiveRead};
constexpr A kGoalie[] = {A::AttrBlocker,      A::AttrGlove,    A::AttrGPassing, A::AttrGPokecheck,
                         A::AttrGPositioning, A::AttrRebound,  A::AttrRecovery, A::AttrGPuckhandling,
                         A::AttrLowShots,     A::AttrGSkating, A::AttrReflexes};

// A group of 11 is taken for the goalie group, any other for one of seven. The divisors are the
// sums when each attribute is 20, so full marks give 1000. The result is truncated: a sum of 100
// in a group of seven gives 714.
template <size_t N> uint16_t GroupRating(const uint16_t* attributes, const A (&group)[N])
{
    int sum = 0;
    for (A a : group)
        sum += attributes[a];
    if (sum == 0)
        return 0;
    return static_cast<uint16_t>(sum / (N == 11 ? 220.0 : 140.0) * 1000);
}

// Group value of the overall rating: weighted by the template, or the plain
// factor (7.1 for a group of seven, 4.5 for the goalie group) without one.
template <size_t N>
double GroupValue(const uint16_t* attributes, const A (&group)[N], const CPlayerTemplate* t)
{
    const bool goalie = N == 11;
    double value = 0;
    if (!t)
    {
        for (A a : group)
            value += attributes[a] * (goalie ? 4.5 : 7.1);
        return value;
    }
    double weightSum = 0;
    for (A a : group)
        weightSum += t->GetAttributeWeight(a);
    if (weightSum == 0)
        return 0;
    for (A a : group)
    {
        // The long literals are 1/11 and 1/7: equal weights cancel out and leave 1000/140, about
        // 7.14 per point, in a group of seven. Uneven weights shift the emphasis between
        // attributes without changing the scale.
        const double factor = goalie
                                  ? t->GetAttributeWeight(a) / weightSum / 0.09090909090909091 / 220 * 1000
                                  : t->GetAttributeWeight(a) / weightSum / 0.14285714285714285 / 140 * 1000;
        value += attributes[a] * factor;
    }
    return value;
}

template <size_t N> double PlainValue(const uint16_t* attributes, const A (&group)[N])
{
    return GroupValue(attributes, group, nullptr);
}

// The group value rescaled to the potential: value / plain value x potential.
template <size_t N>
double PotentialValue(const uint16_t* attributes, const A (&group)[N], double value, int potential)
{
    // The ratio holds how far the template's weighting departs from the plain one, so the
    // potential sets the level: 500 against a plain 497 with a potential of 800 gives about 805.
    const double plain = PlainValue(attributes, group);
    if (plain == 0)
        return 0;
    return value / plain * potential;
}

// The weights add up to 4 in both cases, so dividing by 4 stays on the scale of the groups.
double SkaterOverall(double m, double p, double o, double d, bool defenceWeights)
{
    if (defenceWeights)
        return ((m * 0.7 + p * 0.7) + o * 0.7 + d * 1.9) / 4;
    return ((m * 0.7 + p * 0.7) + o * 1.9 + d * 0.7) / 4;
}

struct Rung
{
    double bound;
    double base;
    double divisor;
    double start;
};

// The first rung whose bound the composite reaches: (c - base) / divisor + start.
double Climb(double c, std::initializer_list<Rung> rungs)
{
    // Rungs must run from the highest bound down, since the first match ends the search.
    for (const Rung& r : rungs)
        if (c >= r.bound)
            return (c - r.base) / r.divisor + r.start;
    return 0;
}

double GoalieLadder(double x)
{
    // Without this the last rung would turn a composite of 0 into 1. Higher up, 800 lands on the
    // 770 rung: 30 / 35 + 8, about 8.86.
    if (x <= 0)
        return 0;
    return Climb(x, {{820, 820, 100, 10},
                     {805, 805, 15, 9},
                     {770, 770, 35, 8},
                     {730, 730, 40, 7},
                     {680, 680, 50, 6},
                     {620, 620, 50, 5},
                     {550, 550, 70, 4},
                     {470, 470, 80, 3},
                     {380, 380, 90, 2},
                     {0, 0, 380, 1}});
}

double TopLadder(double t, bool forward)
{
    // The -1e300 bound makes the last rung catch everything lower. CalcAbilityOrPotential comes
    // here from 675 up, where a forward gets 7.0 and a defenceman about 7.31.
    if (forward)
        return Climb(t, {{790, 790, 100, 10}, {775, 775, 15, 9}, {740, 740, 35, 8}, {-1e300, 675, 65, 7}});
    return Climb(t, {{770, 770, 100, 10}, {755, 755, 15, 9}, {720, 720, 35, 8}, {-1e300, 655, 65, 7}});
}

// Stays below 7, where the top ladder takes over: a forward's 700 gives 6.75, and from 724 the
// 6.99 cap holds.
double LowLadder(double l, bool forward)
{
    if (forward)
    {
        if (l >= 625)
            return std::min(6.99, (l - 625) / 100 + 6);
        return Climb(
            l, {{575, 575, 50, 5}, {500, 500, 75, 4}, {425, 425, 75, 3}, {325, 325, 100, 2}, {0, 0, 325, 1}});
    }
    if (l >= 605)
        return std::min(6.99, (l - 605) / 100 + 6);
    return Climb(
        l, {{555, 555, 50, 5}, {500, 480, 75, 4}, {405, 405, 75, 3}, {305, 305, 100, 2}, {0, 0, 305, 1}});
}

// A negative raise, for a player past the age of growth, counts as none. The result stops at 825,
// even for a rating already above it.
int RaisedRating(int rating, int raise)
{
    return std::min(825, rating + std::max(0, raise));
}
} // namespace

double CPlayer::LadderValue(double composite, Ladder ladder)
{
    switch (ladder)
    {
    case LadderGoalie:
        return GoalieLadder(composite);
    case LadderForwardTop:
        return TopLadder(composite, true);
    case LadderForwardLow:
        return composite < 0 ? 0 : LowLadder(composite, true);
    case LadderOtherTop:
        return TopLadder(composite, false);
    case LadderOtherLow:
        return composite < 0 ? 0 : LowLadder(composite, false);
    }
    return 0;
}

const CPlayerTemplate* CPlayer::GetTemplate() const
{
    return g_PlayerTemplates.at(m_iTemplateId);
}

uint16_t CPlayer::GetMentalRating() const
{
    return IsSkater() ? GroupRating(m_aAttributes, kSkaterMental) : GroupRating(m_aAttributes, kGoalieMental);
}

uint16_t CPlayer::GetPhysicalRating() const
{
    return GroupRating(m_aAttributes, kPhysical);
}

uint16_t CPlayer::GetDefensiveRating() const
{
    return GroupRating(m_aAttributes, kDefensive);
}

uint16_t CPlayer::GetOffensiveRating() const
{
    return GroupRating(m_aAttributes, kOffensive);
}

uint16_t CPlayer::GetGoalieRating() const
{
    return GroupRating(m_aAttributes, kGoalie);
}

// Mental and physical parts enter the potential at today's values; the hockey groups alone are
// rescaled to their potentials. UpdateReputation reads the stored results, so run this first when
// attributes have changed.
void CPlayer::CalcOverallRating(bool withPotential)
{
    const CPlayerTemplate* t = GetTemplate();
    if (IsSkater())
    {
        const double m = GroupValue(m_aAttributes, kSkaterMental, t);
        const double p = GroupValue(m_aAttributes, kPhysical, t);
        const double o = GroupValue(m_aAttributes, kOffensive, t);
        const double d = GroupValue(m_aAttributes, kDefensive, t);
        // Defencemen, and players without a playable position, are weighted for defence.
        const bool defence = GetBestPosition(1) < PosLeftWing;
        m_iOverall = static_cast<uint16_t>(SkaterOverall(m, p, o, d, defence));
        if (withPotential)
        {
            const double o2 = PotentialValue(m_aAttributes, kOffensive, o, m_iOffensivePotential);
            const double d2 = PotentialValue(m_aAttributes, kDefensive, d, m_iDefensivePotential);
            m_iPotentialOverall = static_cast<uint16_t>(SkaterOverall(m, p, o2, d2, defence));
        }
        return;
    }
    const double gm = GroupValue(m_aAttributes, kGoalieMental, t);
    const double g = GroupValue(m_aAttributes, kGoalie, t);
    // The weights sum to 2, hence the division; the physical rating has no part in a goalie's
    // overall.
    m_iOverall = static_cast<uint16_t>((g * 1.25 + gm * 0.75) / 2);
    if (withPotential)
    {
        const double g2 = PotentialValue(m_aAttributes, kGoalie, g, m_iGoaliePotential);
        m_iPotentialOverall = static_cast<uint16_t>((g2 * 1.25 + gm * 0.75) / 2);
    }
}

// Rates the player on a ladder and stores the result in one field chosen by the flags, where draft
// outranks potential. While he is still growing, a potential run replaces his hockey ratings by
// their potentials and adds foreseen growth to body and mind. Past that age it works from present
// ratings, as an ability run does.
void CPlayer::CalcAbilityOrPotential(bool potential, bool draft)
{
    const int age = GetAge();
    const bool young = potential && age < m_aAttributes[AttrAging] + 15;
    const double boost = draft ? 25 : 0;
    int m = GetMentalRating();
    double v = 0;
    if (!IsSkater())
    {
        int g = GetGoalieRating();
        if (young)
        {
            g = static_cast<uint16_t>(m_iGoaliePotential);
            m = RaisedRating(m, (42 - age) * 5);
        }
        v = LadderValue(g * 0.8 + m * 0.2 + boost, LadderGoalie);
    }
    else
    {
        int p = GetPhysicalRating();
        int d = GetDefensiveRating();
        int o = GetOffensiveRating();
        if (young)
        {
            d = static_cast<uint16_t>(m_iDefensivePotential);
            o = static_cast<uint16_t>(m_iOffensivePotential);
            // At 18 the body gains 150 and the mind 120; the body's raise ends at 24, the mind's
            // at 42.
            p = RaisedRating(p, (24 - age) * 25);
            m = RaisedRating(m, (42 - age) * 5);
        }
        const bool forward = IsForward();
        const double top =
            (forward ? o * 0.55 + d * 0.2 + p * 0.2 + m * 0.05 : o * 0.45 + d * 0.3 + p * 0.2 + m * 0.05) +
            boost;
        if (top >= 675)
            v = LadderValue(top, forward ? LadderForwardTop : LadderOtherTop);
        else
        {
            // Below 675 the composite is taken again with defence weighted more. A forward with
            // 700 in defence and 600 elsewhere scores 620 above and 640 here, which the low ladder
            // turns into 6.15.
            const double low =
                (forward ? o * 0.3 + d * 0.4 + p * 0.2 + m * 0.1 : o * 0.2 + d * 0.5 + p * 0.2 + m * 0.1) +
                boost;
            v = LadderValue(low, forward ? LadderForwardLow : LadderOtherLow);
        }
    }
    // Enforcers: an aggressive fighter is worth a roster spot below the top level.
    const int aggression = m_aAttributes[AttrAggression];
    if (aggression > 18 && v < 7.0)
    {
        // Fighting must exceed 14 for a bonus: aggression 20 with fighting 18 adds 2 x 0.6 = 1.2.
        // The gain is at most 2 and stops at a total of 7.
        const double bonus = (aggression - 18) * ((m_aAttributes[AttrFighting] - 14) * 0.15);
        if (bonus >= 2)
            v += 2;
        else if (bonus > 0)
            v += bonus;
        v = std::min(v, 7.0);
    }
    // The scouting error works as a percentage: a value of 6 with an error of 10 is stored as 6.6.
    if (draft)
        m_dDraftValue = v + v / 100 * m_iScoutingError;
    else if (potential)
        m_dPotential = v;
    else
        m_dAbility = v;
}

namespace
{
// Positive potentials come from negative levels: -16 with a draw of 0.5 gives 800 - 25 = 775.
int PotentialFromLevel(int level)
{
    return level * -50 - static_cast<int>(g_Random.NextReal() * 50);
}
} // namespace

void CPlayer::SetDefensivePotentialLevel(int level)
{
    m_iDefensivePotential = PotentialFromLevel(level);
}

void CPlayer::SetOffensivePotentialLevel(int level)
{
    m_iOffensivePotential = PotentialFromLevel(level);
}

void CPlayer::SetGoaliePotentialLevel(int level)
{
    m_iGoaliePotential = PotentialFromLevel(level);
}

void CPlayer::UpdateReputation()
{
    if (GetAge() >= 21)
    {
        // From 21 on, reputation is drawn afresh at each call: an overall of 700 gives a base of
        // 55 plus up to 15. The floor of 0 keeps a weak player's base from going negative before
        // the unsigned cast.
        const int base = std::max(0, m_iOverall / 10 - 15);
        m_iReputation = static_cast<uint16_t>(g_Random.NextReal() * 15 + base);
        return;
    }
    const int base = m_iPotentialOverall / 10 - 30;
    // Under 21 the potential counts, and a base no higher than the present reputation is ignored.
    if (base > m_iReputation)
        m_iReputation = static_cast<uint16_t>(g_Random.NextReal() * 15 + base);
}

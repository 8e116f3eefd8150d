// The two kinds of ageing that do not come from training: the career curve of a
// historical player, which follows his real career season by season, and the
// growth of young players.

#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerAttributeGroups.h"

#include <algorithm>

namespace
{
using A = CPlayer::Attribute;
namespace G = PlayerGroups;

// The mental attributes in the order the curve moves them.
constexpr A kCurveSkaterMental[] = {A::AttrAggression,    A::AttrCoachability, A::AttrBravery,
                                    A::AttrDetermination, A::AttrLeadership,   A::AttrTeamplayer,
                                    A::AttrTemperament};
constexpr A kCurveGoalieMental[] = {A::AttrAggression,     A::AttrCoachability, A::AttrDetermination,
                                    A::AttrLeadership,     A::AttrTeamplayer,   A::AttrGoalieStamina,
                                    A::AttrMentalToughness};

// Points per year over a band of the career; a band of no length has no slope.
double BandRate(double points, int from, int to)
{
    return to > from ? points / (to - from) : 0.0;
}

// A fixed list of attributes that a range-for can walk.
struct Members
{
    const A* first = nullptr;
    const A* last = nullptr;
    template <size_t N> constexpr Members(const A (&list)[N]) : first(list), last(list + N) {}
    const A* begin() const { return first; }
    const A* end() const { return last; }
};

struct CurveGroup
{
    int level;
    Members filled; // every attribute the fill may set
    Members moved;  // the counted attributes, in the order they move
};
} // namespace

void CPlayer::DevelopByAge(bool currentSeason)
{
    const CPlayerTemplate* t = GetTemplate();
    if (!t)
        return;

    const int season = CurrentSeason();
    const int reference = currentSeason ? season : season + 1;
    const int y0 = m_aCareerYears[0];
    const int y1 = m_aCareerYears[1];
    const int y2 = m_aCareerYears[2];
    const int y3 = m_aCareerYears[3];
    const int y4 = m_aCareerYears[4];
    // Without a first season there is no curve to follow; without a last one
    // the decline simply goes on.
    const bool onCurve = y0 != 0;
    const bool lastSeasonKnown = y4 != 0;
    enum Band
    {
        Growth,
        Rise,
        Peak,
        Decline,
        Late
    };
    Band band = Late;
    if (reference < y1)
        band = Growth;
    else if (reference < y2)
        band = Rise;
    else if (reference < y3)
        band = Peak;
    else if (!lastSeasonKnown || reference < y4)
        band = Decline;
    double rate = 0;
    if (band == Growth)
        rate = BandRate(100, y0, y1);
    else if (band == Rise)
        rate = BandRate(75, y1, y2);
    else if (band == Decline)
        rate = BandRate(75, y2, y3);

    G::FillPersonality(*this, *t, false);

    const bool skater = IsSkater();
    const CurveGroup groups[] = {
        {G::LevelMental, G::kMental, skater ? Members(kCurveSkaterMental) : Members(kCurveGoalieMental)},
        {G::LevelPhysical, G::kPhysical, G::kPhysical},
        {G::LevelOffence, G::kOffensive, G::kOffensive},
        {G::LevelDefence, G::kDefensive, G::kDefensive},
        {G::LevelGoalie, G::kGoalie, G::kGoalie},
    };
    for (const CurveGroup& group : groups)
    {
        int peak = 0;
        switch (group.level)
        {
        case G::LevelMental:
            peak = m_iPeakMental;
            break;
        case G::LevelPhysical:
            peak = m_iPeakPhysical;
            break;
        case G::LevelOffence:
            peak = m_iPeakOffensive;
            break;
        case G::LevelDefence:
            peak = m_iPeakDefensive;
            break;
        default:
            peak = m_iPeakGoalie;
            break;
        }
        const int scale = m_aTemplateLevels[group.level] != 0 ? m_aTemplateLevels[group.level] : peak;
        const double perAttribute = group.level == G::LevelGoalie ? 220.0 : 140.0;

        // Fill: the template's shape as it stands, or scaled to the group's level
        // when some of the group is known already.
        bool allUnset = true;
        int weightSum = 0;
        for (A a : group.moved)
        {
            allUnset = allUnset && m_aAttributes[a] == 0;
            weightSum += t->GetAttributeWeight(a);
        }
        for (A a : group.filled)
        {
            if (m_aAttributes[a] != 0)
                continue;
            const int weight = t->GetAttributeWeight(a);
            const double filled =
                allUnset || weightSum == 0 ? weight : weight * scale / (weightSum / perAttribute * 1000);
            m_aAttributes[a] = static_cast<uint16_t>(std::max(0, RoundHalfUp(filled)));
        }

        if (!onCurve)
            continue;
        // Only a goalie follows a goalie curve.
        if (group.level == G::LevelGoalie && m_iPeakOffensive != 0)
            m_iPeakGoalie = 0;
        if (group.level == G::LevelGoalie)
            peak = m_iPeakGoalie;
        if (peak == 0)
            continue;
        if (group.level == G::LevelOffence)
            m_iOffensivePotential = peak;
        else if (group.level == G::LevelDefence)
            m_iDefensivePotential = peak;
        else if (group.level == G::LevelGoalie)
            m_iGoaliePotential = peak;

        double target = peak;
        switch (band)
        {
        case Growth:
            target = peak - 100 - rate * (y1 - season);
            break;
        case Rise:
            target = peak - rate * (y2 - season);
            break;
        case Peak:
            break;
        case Decline:
            target = peak - rate * (season - y2);
            break;
        case Late:
            target = peak - 100 - 25.0 * (season - y4);
            break;
        }

        // Move the group's sum to the target, point by point in the group's
        // order, keeping every attribute within 1..20.
        const double wanted = target / 50 * (group.level == G::LevelGoalie ? 11 : 7);
        int sum = 0;
        for (A a : group.moved)
            sum += m_aAttributes[a];
        const bool byWholeTarget = group.level == G::LevelMental || group.level == G::LevelPhysical;
        if (sum > wanted)
        {
            int points = byWholeTarget ? sum - static_cast<int>(wanted) : static_cast<int>(sum - wanted);
            while (points > 0)
            {
                bool moved = false;
                for (A a : group.moved)
                    if (points > 0 && m_aAttributes[a] > 1)
                    {
                        --m_aAttributes[a];
                        --points;
                        moved = true;
                    }
                if (!moved)
                    break;
            }
        }
        else if (wanted > sum)
        {
            int points = static_cast<int>(wanted - sum);
            while (points > 0)
            {
                bool moved = false;
                for (A a : group.moved)
                    if (points > 0 && m_aAttributes[a] < 20)
                    {
                        ++m_aAttributes[a];
                        --points;
                        moved = true;
                    }
                if (!moved)
                    break;
            }
        }
    }
}

void CPlayer::GrowHeight()
{
    // Chance in percent of one more inch this month, by height (64 or less ..
    // 83) and age (14..20); 0 where nobody grows any more.
    static constexpr uint8_t chances[20][7] = {
        {20, 11, 6, 3, 2, 1, 1}, {20, 10, 6, 3, 2, 1, 1}, {19, 9, 5, 3, 2, 1, 1}, {19, 8, 5, 3, 2, 1, 1},
        {18, 7, 4, 3, 2, 1, 1},  {18, 7, 4, 3, 2, 1, 1},  {17, 6, 3, 3, 2, 1, 1}, {16, 5, 3, 3, 2, 1, 1},
        {15, 4, 2, 3, 2, 1, 1},  {14, 3, 2, 3, 2, 1, 1},  {13, 2, 1, 3, 2, 1, 1}, {11, 1, 1, 2, 2, 1, 1},
        {9, 1, 1, 2, 2, 1, 1},   {7, 1, 1, 1, 1, 1, 1},   {5, 1, 1, 1, 1, 1, 1},  {3, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1},   {1, 1, 1, 1, 1, 1, 0},   {1, 1, 1, 1, 0, 0, 0},  {1, 1, 0, 0, 0, 0, 0}};
    const int x = static_cast<int>(100 * g_Random.NextReal() + 1);
    const int age = GetAge();
    if (age < 14 || age > 20 || m_iHeight == 0 || m_iHeight > 83)
        return;
    const int row = std::max(0, m_iHeight - 64);
    if (x <= chances[row][age - 14])
        ++m_iHeight;
}

// Making players: prospects, tryout players, players rebuilt from a quality
// level, fictional variants and the completion of database players. Every rule
// draws from the one generator in a fixed order, and every step that fills a
// value treats 0 as unset, so known values survive.

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/people/PlayerAttributeGroups.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{
using A = CPlayer::Attribute;
namespace G = PlayerGroups;

double GenDraw()
{
    // The rules take the result as a real between 0 and 1. Adding, removing or reordering a call
    // changes every value drawn after it.
    return g_Random.NextReal();
}

// The whole part of a real, toward zero (the whole part of -1.6 is -1).
int Whole(double x)
{
    return static_cast<int>(x);
}

// First row whose bound lies above the draw; the last row otherwise.
template <class T, size_t N> T PickRow(const std::pair<double, T> (&rows)[N], double u)
{
    // Bounds are running totals, so a row's chance is its bound less the one before: 0.06 after
    // 0.02 is 4 percent. They must rise from row to row, and the 2.0 in a last row catches every
    // draw that is left.
    for (const auto& row : rows)
        if (row.first > u)
            return row.second;
    return rows[N - 1].second;
}

// One fitted group: its members in fill order and the rating level that fits it.
struct FittedGroup
{
    // An index into m_aTemplateLevels, not a level itself.
    int level;
    // Points at the array given to Fitted, which must outlive the row; nothing is copied.
    const A* members;
    int count;
};
// The count comes from the array's type, so a group can grow without a number to keep in step.
template <size_t N> constexpr FittedGroup Fitted(int level, const A (&members)[N])
{
    return {level, members, static_cast<int>(N)};
}
const FittedGroup kFittedGroups[] = {
    Fitted(G::LevelMental, G::kMental),     Fitted(G::LevelPhysical, G::kPhysical),
    Fitted(G::LevelOffence, G::kOffensive), Fitted(G::LevelDefence, G::kDefensive),
    Fitted(G::LevelGoalie, G::kGoalie),
};

// Secondary ratings of the skater positions by the best one (rows LD..RW,
// columns LD..RW; the best position's own cell is never used). A prospect's
// centre plays the wings better than a completed database centre.
using SecondaryTable = int[5][5];
// Not symmetric, so row and column must not be swapped. The fourth row is the centre: 12 on either
// wing here, 10 in the table below.
const SecondaryTable kProspectSecondary = {
    {0, 14, 8, 5, 5}, {14, 0, 5, 5, 8}, {8, 5, 0, 10, 12}, {8, 8, 12, 0, 12}, {5, 8, 12, 10, 0}};
const SecondaryTable kCompletionSecondary = {
    {0, 14, 8, 5, 5}, {14, 0, 5, 5, 8}, {8, 5, 0, 10, 12}, {8, 8, 10, 0, 10}, {5, 8, 12, 10, 0}};

// Turns an id without a nation record into -1, so callers need only test for 0 or more before
// storing it in an unsigned field.
int ValidNation(int nation)
{
    return DATABASE::GetNation(nation) ? nation : -1;
}

// Goes from city to state to nation; a missing link on the way gives -1.
int NationOfCity(int city)
{
    const CCity* c = city >= 0 ? DATABASE::GetCity(city) : nullptr;
    const CState* state = c ? DATABASE::GetState(c->GetStateId()) : nullptr;
    return state ? ValidNation(state->GetNationId()) : -1;
}

// A level lowered by the age reduction, never below 1.
int Reduced(int level, int r)
{
    // 300 less 40 is 260, while 30 less 40 gives 1. Levels are stored unsigned, so a negative
    // result would wrap to a huge one, and 0 would read as unset.
    return r >= level ? 1 : level - r;
}

// A level lowered by the league's strength deduction, 1 when the deduction is not smaller.
int Deducted(int level, int deduction)
{
    return deduction < level ? level - deduction : 1;
}

int ClampRating(int value)
{
    // The floor is 1 because a rating of 0 means "not known".
    return std::clamp(value, 1, 20);
}

// The share of a potential that a young player already shows as his level.
double LevelShare(int potential)
{
    // The share falls in steps as the potential rises: 400 shows at least 220 as a level, 700 at
    // least 315. Callers add a drawn part on top.
    if (potential <= 400)
        return 0.55;
    if (potential <= 600)
        return 0.5;
    if (potential <= 700)
        return 0.45;
    return 0.4;
}

// Splits a skater total between offence and defence by the archetype: an
// offensive archetype leans forward, a defensive one back, the rest stay near
// even. One draw.
std::pair<int, int> SplitByArchetype(const QString& name, double total)
{
    // The archetype's name decides, so renaming one can change its split. The second part is what
    // is left after the first is cut to a whole number: a total of 900 with a draw of 0.5 gives
    // 461 and 439.
    if (name.contains(QLatin1String("Off")))
    {
        const int offence = Whole(total * (0.51 + GenDraw() * 0.006));
        return {offence, Whole(total - offence)};
    }
    if (name.contains(QLatin1String("Def")))
    {
        const int defence = Whole(total * (0.51 + GenDraw() * 0.006));
        return {Whole(total - defence), defence};
    }
    // This range runs from 49 to 52 percent. An empty name, which callers pass when there is no
    // template, lands here too.
    const int offence = Whole(total * (0.49 + GenDraw() * 0.03));
    return {offence, Whole(total - offence)};
}

// A real changed by a drawn percentage: up when the direction draw says so.
double ChangedByPercent(double value, int percent, bool up)
{
    // 600 changed by 5 percent becomes 630 or 570.
    return value * (up ? 100 + percent : 100 - percent) / 100.0;
}
} // namespace

// --- Rating steps ---

void CPlayer::PickArchetype()
{
    using Row = std::pair<double, const char*>;
    static constexpr Row goalies[] = {{0.02, "StaPuc Goaltender"},  {0.06, "StaNon Goaltender"},
                                      {0.142, "HybPuc Goaltender"}, {0.446, "HybNon Goaltender"},
                                      {0.573, "ButPuc Goaltender"}, {2.0, "ButNon Goaltender"}};
    static constexpr Row defence[] = {{0.075, "TecTwo Defenceman"}, {0.118, "TecOff Defenceman"},
                                      {0.17, "TecDef Defenceman"},  {0.3, "PhyTwo Defenceman"},
                                      {0.327, "PhyOff Defenceman"}, {0.467, "PhyDef Defenceman"},
                                      {0.473, "Enf Defenceman"},    {0.737, "BalTwo Defenceman"},
                                      {0.818, "BalOff Defenceman"}, {2.0, "BalDef Defenceman"}};
    static constexpr Row centres[] = {
        {0.096, "TecTwo Centre"},    {0.16, "TecOffPla Centre"},  {0.176, "TecOffGoa Centre"},
        {0.245, "TecOffBal Centre"}, {0.277, "TecChe Centre"},    {0.344, "PhyTwo Centre"},
        {0.37, "PhyOffPla Centre"},  {0.379, "PhyOffGoa Centre"}, {0.406, "PhyOffBal Centre"},
        {0.442, "PhyChe Centre"},    {0.446, "EnfCen Centre"},    {0.706, "BalTwo Centre"},
        {0.788, "BalOffPla Centre"}, {0.812, "BalOffGoa Centre"}, {0.939, "BalOffBal Centre"},
        {2.0, "BalChe Centre"}};
    // The two-way technician is about as rare among wingers as among centres.
    static constexpr Row wingers[] = {
        {0.096, "TecTwo Winger"},    {0.112, "TecOffPla Winger"}, {0.151, "TecOffGoa Winger"},
        {0.226, "TecOffBal Winger"}, {0.242, "TecChe Winger"},    {0.332, "PhyTwo Winger"},
        {0.347, "PhyOffPla Winger"}, {0.372, "PhyOffGoa Winger"}, {0.418, "PhyOffBal Winger"},
        {0.492, "PhyChe Winger"},    {0.528, "EnfCen Winger"},    {0.725, "BalTwo Winger"},
        {0.759, "BalOffPla Winger"}, {0.811, "BalOffGoa Winger"}, {0.948, "BalOffBal Winger"},
        {2.0, "BalChe Winger"}};
    // One draw whatever the position, so goalies and skaters move the generator on by the same
    // amount.
    const double u = GenDraw();
    const char* archetype = nullptr;
    // Needs the position ratings, so a natural position must be set before this runs. The default
    // case takes the wings, and also a player who has no position yet.
    switch (GetBestPosition())
    {
    case PosGoalie:
        archetype = PickRow(goalies, u);
        break;
    case PosLeftDefence:
    case PosRightDefence:
        archetype = PickRow(defence, u);
        break;
    case PosCentre:
        archetype = PickRow(centres, u);
        break;
    default:
        archetype = PickRow(wingers, u);
        break;
    }
    // The id is found by name, so the names in the tables above must match the template records.
    // GetTemplate can still be null later, and the methods here that use it check for that.
    m_iTemplateId = HelperOrDefault().FindPlayerTemplateByName(QLatin1String(archetype));
}

// Draws a talent level from 1 to 10 by the nation's weights and turns it into potentials. Nation,
// natural position and archetype must be set first; without a known nation the old potentials stay
// as they are.
void CPlayer::DrawPotentials()
{
    const CNation* nation = m_iNationId < kNoNation ? DATABASE::GetNation(m_iNationId) : nullptr;
    if (!nation)
        return;

    // The talent level: the nation's ten weights read as a cumulative table.
    double total = 0;
    for (int k = 0; k < 10; ++k)
        total += nation->m_dStrength[k];
    // The draw is scaled by the sum, so the weights need not add up to a fixed number. With
    // weights 50, 30 and 20 and a draw of 0.6, d is 60; the running sum passes it at 80, which is
    // level 2. If all weights are 0, nothing passes and level 1 stays.
    const double d = GenDraw() * total;
    int level = 1;
    double running = 0;
    for (int k = 0; k < 10; ++k)
    {
        running += nation->m_dStrength[k];
        if (running > d)
        {
            level = k + 1;
            break;
        }
    }
    // Each level covers a band of 85 points: level 1 starts at 0, level 2 at 85, level 10 at 765.
    const double low = 85.0 * (level - 1);

    if (IsSkater())
    {
        m_iGoaliePotential = 0;
        // The total for both ends of the ice is a little under twice the band value. The highest
        // is about 1650, and the largest archetype share of it, 0.516, is about 851, close to the
        // cap of 850 set at the end.
        const double x = (low + GenDraw() * 85) * 1.942;
        // Without a template the split is the balanced one.
        const CPlayerTemplate* t = GetTemplate();
        const auto [offence, defence] = SplitByArchetype(t ? t->GetName() : QString(), x);
        m_iOffensivePotential = offence;
        m_iDefensivePotential = defence;
    }
    else
    {
        m_iOffensivePotential = 0;
        m_iDefensivePotential = 0;
        m_iGoaliePotential = Whole(low + GenDraw() * 85);
    }

    // The very top is rarer than the talent table alone would make it.
    if (m_iOffensivePotential > 825)
        m_iOffensivePotential -= Whole(GenDraw() * 25 + 1);
    // Takes off 1 to 25 points, so 830 ends between 805 and 829.
    if (m_iDefensivePotential > 825)
        m_iDefensivePotential -= Whole(GenDraw() * 25 + 1);
    // Good players are often clearly better at one end of the ice.
    if (m_iOffensivePotential > 650 || m_iDefensivePotential > 650)
        if (GenDraw() < 0.5)
        {
            // A reference, so the subtraction lands in the member itself. On a tie the defensive
            // side is the one lowered. Goalies do not get here because both values are 0.
            int& weaker =
                m_iOffensivePotential < m_iDefensivePotential ? m_iOffensivePotential : m_iDefensivePotential;
            weaker -= 25;
        }
    // Comes last, so none of the steps above can leave a potential over 850.
    for (int* potential : {&m_iOffensivePotential, &m_iDefensivePotential, &m_iGoaliePotential})
        *potential = std::min(*potential, 850);
}

// Turns potentials into the group levels that ApplyRatingTemplate fits the ratings to. The order
// matters: physical is drawn from offence, and mental from the mean of the other three. A level of
// 0 leaves its group unfitted.
void CPlayer::DrawRatingLevels()
{
    uint16_t* levels = m_aTemplateLevels;
    // A potential of 600 has a share of 0.5 plus up to 0.3, so its level lies between 300 and 480;
    // a draw of 0.5 gives 390.
    const auto levelOf = [](int potential)
    { return static_cast<uint16_t>(Whole(potential * (LevelShare(potential) + GenDraw() * 0.3001))); };
    if (IsSkater())
    {
        levels[G::LevelGoalie] = 0;
        levels[G::LevelOffence] = levelOf(m_iOffensivePotential);
        levels[G::LevelDefence] = levelOf(m_iDefensivePotential);
        // Between 90 and 110 percent of the offensive level, so a strong attacker also gets a
        // strong body.
        levels[G::LevelPhysical] =
            static_cast<uint16_t>(Whole(levels[G::LevelOffence] * (0.9 + GenDraw() * 0.2001)));
        // Levels of 390, 360 and 400 have a mean of 383; a draw of 0.5 multiplies that by about
        // 0.95 and gives a mental level of 363.
        const int m = (levels[G::LevelOffence] + levels[G::LevelDefence] + levels[G::LevelPhysical]) / 3;
        levels[G::LevelMental] = static_cast<uint16_t>(Whole(m * (0.7 + GenDraw() * 0.5001)));
        return;
    }
    levels[G::LevelOffence] = 0;
    levels[G::LevelDefence] = 0;
    levels[G::LevelPhysical] = 0;
    levels[G::LevelGoalie] = levelOf(m_iGoaliePotential);
    levels[G::LevelMental] =
        static_cast<uint16_t>(Whole(levels[G::LevelGoalie] * (0.9 + GenDraw() * 0.2001)));
}

// Fills unset ratings from the archetype's template, then moves the filled ones point by point
// until each group's sum fits its level. Levels must be set beforehand. Without a template nothing
// changes.
void CPlayer::ApplyRatingTemplate()
{
    const CPlayerTemplate* t = GetTemplate();
    if (!t)
        return;

    // Runs before the loop, so a rating it fills is no longer 0 there and counts as fixed.
    G::FillPersonality(*this, *t, true);

    const bool skater = IsSkater();
    for (const FittedGroup& group : kFittedGroups)
    {
        // Counted members in fill order; a value known before the fill is fixed:
        // it counts in the sum but never moves.
        QVector<int> counted;
        QVector<bool> adjustable;
        for (int i = 0; i < group.count; ++i)
        {
            const int a = group.members[i];
            // Noted before the fill, because afterwards a template value cannot be told from one
            // that was known.
            const bool free = m_aAttributes[a] == 0;
            if (free)
                m_aAttributes[a] = t->GetAttributeWeight(a);
            // Such a member keeps its template value but neither counts in the sum nor moves.
            if (group.level == G::LevelMental && !G::CountsInMentalSum(a, skater))
                continue;
            counted.append(a);
            adjustable.append(free);
        }
        const int level = m_aTemplateLevels[group.level];
        // Skips only the fitting; the template values are already written. A skater's goalie
        // group, for example, ends here.
        if (level == 0)
            continue;
        int sum = 0;
        for (int a : std::as_const(counted))
            sum += m_aAttributes[a];
        // A level of 500 is 10 steps of 50 and asks for a sum of 70, or 110 in the goalie group.
        const int target = Whole(level / 50.0 * (group.level == G::LevelGoalie ? 11 : 7));
        // When the sum already fits, points is 0 and the direction is never used.
        const int step = target > sum ? 1 : -1;
        int points = std::abs(target - sum);
        // A template value of 0 counts as standing at the lower bound.
        const auto atBound = [&](int a) { return step > 0 ? m_aAttributes[a] >= 20 : m_aAttributes[a] <= 1; };
        while (points > 0)
        {
            // Checked on every round, because without it the loop would never end once all free
            // members stand at a bound or all ratings were known beforehand.
            bool movable = false;
            for (int i = 0; i < counted.size(); ++i)
                movable = movable || (adjustable[i] && !atBound(counted[i]));
            if (!movable)
                break; // the group stays short of its level
            // One point for each free member in turn spreads the change evenly, and the earlier
            // members take the remainder: 10 points over 7 free members move all of them once and
            // the first three twice.
            for (int i = 0; i < counted.size() && points > 0; ++i)
            {
                if (!adjustable[i] || atBound(counted[i]))
                    continue;
                m_aAttributes[counted[i]] = static_cast<uint16_t>(m_aAttributes[counted[i]] + step);
                --points;
            }
        }
    }
}

void CPlayer::VaryHiddenAttributes()
{
    const auto change = [this](int a, int by)
    { m_aAttributes[a] = static_cast<uint16_t>(ClampRating(m_aAttributes[a] + by)); };
    // Whole cuts toward zero, which gives "no change" twice the range of the others: draws above
    // 0.2 and below 0.6 all leave the rating alone.
    change(AttrPassShootTendency, Whole(GenDraw() * 5 - 2));
    for (int a : {AttrAdaptability, AttrAging, AttrBigGames, AttrAmbition, AttrConsistency, AttrGreed,
                  AttrLoyalty, AttrSportmanship})
    {
        // Up to 5 points either way, again with 0 the likeliest. The draw for a second change is
        // made each time, but the change itself is drawn only when that one succeeds, about 5
        // times in 100.
        int c = Whole(GenDraw() * 11 - 5);
        // Now and then a second change piles onto the first.
        if (GenDraw() * 100 < 5)
            c = Whole(GenDraw() * 11 - 5 + c);
        change(a, c);
    }
}

// Raises or lowers four mental ratings by the ratio of potential to mental level. A mean potential
// of 600 over a level of 400 gives 1.5, so a rating of 8 becomes 12. It multiplies what is there:
// it must follow ApplyRatingTemplate, and a second call would scale again.
void CPlayer::ScaleMentalByPotential()
{
    const int mentalLevel = m_aTemplateLevels[G::LevelMental];
    // Without a mental level there is nothing to measure the ceiling against.
    if (mentalLevel == 0)
        return;
    // Skaters are measured by the mean of their two potentials, since the goalie potential says
    // nothing about them.
    const double base = GetBestPosition() != PosGoalie ? (m_iOffensivePotential + m_iDefensivePotential) / 2.0
                                                       : m_iGoaliePotential;
    const double f = base / mentalLevel;
    // Never 0 either: 0 would read as "not known yet" to the next fill.
    for (int a : {AttrAggression, AttrCoachability, AttrDetermination, AttrTemperament})
        m_aAttributes[a] = static_cast<uint16_t>(ClampRating(Whole(m_aAttributes[a] * f)));
}

// --- Drawing steps ---

void CPlayer::PickNaturalPosition(int position)
{
    // Every old rating is cleared first, because GetBestPosition goes by these values and an
    // earlier position could still win.
    for (int p = 0; p < kPositions; ++p)
        SetPositionValue(p, 0, 0);
    // Centre comes up in 22 percent of draws, each wing in 20, left defence in 13, right defence
    // in 10 and goalie in 15.
    static constexpr std::pair<double, int> rows[] = {{0.22, PosCentre},       {0.42, PosLeftWing},
                                                      {0.62, PosRightWing},    {0.75, PosLeftDefence},
                                                      {0.85, PosRightDefence}, {2.0, PosGoalie}};
    // A draw is made only when the position asked for is out of range, so a given position uses
    // none.
    if (position < PosGoalie || position > PosRightWing)
        position = PickRow(rows, GenDraw());
    SetPositionValue(position, 0, 20);
    m_iPosition = GetBestPosition();
}

namespace
{
void FillSecondaryPositions(CPlayer& player, const SecondaryTable& table)
{
    const int best = player.GetBestPosition();
    // Goalies get no second position, and a negative result, meaning no position at all, also
    // stops here before it could index the table.
    if (best <= CPlayer::PosGoalie)
        return;
    // Only ratings of 0 are filled, so a known second position survives. The tables start at left
    // defence, hence the - 1 on both indices.
    for (int p = CPlayer::PosLeftDefence; p <= CPlayer::PosRightWing; ++p)
        if (player.GetPositionValue(p, 0) == 0)
            player.SetPositionValue(p, 0, static_cast<int16_t>(table[best - 1][p - 1]));
}
} // namespace

void CPlayer::SetSecondaryPositionRatings()
{
    FillSecondaryPositions(*this, kProspectSecondary);
}

void CPlayer::PickHandedness()
{
    // Chances by position in the order goalie, left defence, right defence, left wing, centre,
    // right wing. In m_iShoots 2 is left and 1 is right, and 0 means not known yet.
    static constexpr double leftChance[kPositions] = {0.89, 0.96, 0.2, 0.83, 0.7, 0.4};
    const int best = GetBestPosition();
    if (best < 0)
        return;
    m_iShoots = GenDraw() < leftChance[best] ? 2 : 1;
}

// Goes by the franchise team, so that must be set before the call. Later sources are tried only
// when earlier ones gave no valid nation, and a nation already on the record is replaced when the
// club leads to one.
void CPlayer::PickOriginFromTeam()
{
    const CTeam* team = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (team && league)
    {
        // Born near the club: in its home nation, else in its region.
        if (DATABASE::GetCity(team->m_iCityId))
        {
            const int nation = NationOfCity(team->m_iCityId);
            if (nation >= 0)
            {
                m_iNationId = static_cast<uint16_t>(nation);
                // Drawn from the whole nation, not from the club's own city.
                m_iBirthCityId = DATABASE::GetNation(nation)->PickRandomCity();
            }
        }
        else if (const CRegion* region = DATABASE::FindRegionById(team->m_iRegionId))
        {
            // Here the order is reversed: the city is drawn first and the nation follows from it,
            // so the two agree.
            m_iBirthCityId = region->PickRandomCity();
            const int nation = NationOfCity(m_iBirthCityId);
            if (nation >= 0)
                m_iNationId = static_cast<uint16_t>(nation);
        }
        if (!DATABASE::GetNation(m_iNationId))
        {
            // Neither city nor region gave a nation, so the league's own is tried and then a
            // random one from the members region.
            int nation = ValidNation(league->GetNationRecordId());
            if (nation < 0)
                if (const CRegion* members = CRegion::Members())
                    nation = ValidNation(members->PickRandomNation(true));
            if (nation >= 0)
                m_iNationId = static_cast<uint16_t>(nation);
        }
    }
    const CNation* own = DATABASE::GetNation(m_iNationId);
    // Also serves a player without a club whose nation is known, and one who got his nation from
    // the league and still lacks a city.
    if (own && !DATABASE::GetCity(m_iBirthCityId))
        m_iBirthCityId = own->PickRandomCity();
}

void CPlayer::PickBody()
{
    static constexpr std::pair<double, int> heights[] = {
        {0.001, 65}, {0.008, 66}, {0.034, 67}, {0.079, 68}, {0.164, 69}, {0.313, 70}, {0.514, 71},
        {0.694, 72}, {0.834, 73}, {0.924, 74}, {0.974, 75}, {0.995, 76}, {0.999, 77}, {2.0, 78}};
    m_iHeight = static_cast<uint16_t>(PickRow(heights, GenDraw()));
    // A height of 71 with a draw of 0.5 gives 71 * 2.55, cut to 181. The height must be drawn
    // first.
    m_iWeight = static_cast<uint16_t>(Whole(m_iHeight * (2.1 + GenDraw() * 0.9)));
    PickInjuryProneness();
}

void CPlayer::PickInjuryProneness()
{
    // From 1 to 200, never 0.
    m_iInjuryProneness = static_cast<uint16_t>(Whole(GenDraw() * 200 + 1));
    // One part of the body shares the general proneness; the rest stay average.
    switch (Whole(GenDraw() * 4 + 1))
    {
    case 1:
        m_iLegProneness = m_iInjuryProneness;
        break;
    case 2:
        m_iTorsoProneness = m_iInjuryProneness;
        break;
    case 3:
        m_iArmProneness = m_iInjuryProneness;
        break;
    case 4:
        m_iHeadProneness = m_iInjuryProneness;
        break;
    default:
        break;
    }
}

// Draws a usual number for the position, so m_iPosition must be set first. The first draw picks
// the range, and most ranges then need a second one.
void CPlayer::PickPreferredNumber()
{
    const double p = GenDraw() * 100;
    int number = 0;
    switch (m_iPosition)
    {
    case PosGoalie:
        // Half the goalies want 1 and 48 percent want 29 to 35; 20 and 40 share the rest.
        if (p < 50)
            number = 1;
        else if (p < 98)
            number = Whole(GenDraw() * 7 + 29);
        else
            number = p < 99 ? 20 : 40;
        break;
    case PosLeftDefence:
    case PosRightDefence:
        // 80 percent want 2 to 6, 19 percent 20 to 26, and the last one percent 40 to 59.
        if (p < 80)
            number = Whole(GenDraw() * 5 + 2);
        else if (p < 99)
            number = Whole(GenDraw() * 7 + 20);
        else
            number = Whole(GenDraw() * 20 + 40);
        break;
    case PosLeftWing:
    case PosCentre:
    case PosRightWing:
        // 95 percent want 7 to 29, the others anything from 4 to 98.
        number = p < 95 ? Whole(GenDraw() * 23 + 7) : Whole(GenDraw() * 95 + 4);
        break;
    default:
        return; // no position, no wish
    }
    m_iPreferredNumber = static_cast<uint16_t>(number);
}

void CPlayer::PickSecondNationality()
{
    const int t = Whole(GenDraw() * 100);
    // t runs from 0 to 99: 0 to 93 take this way, 94 to 98 the larger population limit and 99 the
    // smaller. If no valid nation is found here, the old value stays.
    if (t <= 93)
    {
        if (const CRegion* members = CRegion::Members())
            if (const int nation = ValidNation(members->PickRandomNation(true)); nation >= 0)
                m_iSecondNationId = static_cast<uint16_t>(nation);
        return;
    }
    // Now and then a passport of a big nation, rarely of a smaller one.
    const int population = t <= 98 ? 2500000 : 300000;
    QVector<int> nations;
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i); nation && nation->GetPopulation() > population)
            nations.append(i);
    const int k = Whole(GenDraw() * nations.size());
    // With no nation over the limit the list is empty and k is 0, so this test keeps the empty
    // list from being read.
    if (k < nations.size())
        m_iSecondNationId = static_cast<uint16_t>(nations.at(k));
}

void CPlayer::PickJuniorPreference()
{
    // Drawn even when the path is already known, so the generator moves on by the same amount
    // either way.
    const double u = GenDraw();
    // 0 is both "unset" and a possible outcome, so a player who drew 0 is drawn for again on the
    // next call.
    if (m_iJuniorPath == 0)
    {
        const CHelper& helper = HelperOrDefault();
        const int canada = helper.FindNationByName(QStringLiteral("Canada"));
        const int states = helper.FindNationByName(QStringLiteral("The United States"));
        int path = 0;
        // The nested bounds are running totals. A Canadian gets path 1 in 10 percent of cases,
        // path 2 in 70 and 0 in 20; for the United States the shares of 1 and 2 are the other way
        // round.
        if (canada >= 0 && m_iNationId == canada)
            path = u < 0.1 ? 1 : (u < 0.8 ? 2 : 0);
        else if (states >= 0 && m_iNationId == states)
            path = u < 0.7 ? 1 : (u < 0.8 ? 2 : 0);
        else if (m_dPotential > 5.9)
            path = u < 0.03 ? 1 : (u < 0.3 ? 2 : (u < 0.81 ? 3 : 0));
        else
            path = u < 0.01 ? 1 : (u < 0.06 ? 2 : (u < 0.81 ? 3 : 0));
        m_iJuniorPath = static_cast<uint16_t>(path);
    }
    // A player of a junior league follows that league's route.
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (!league)
        return;
    // The league overrides both the draw and a known path. Types not listed, such as the -1 of a
    // league that is not a junior one, leave the path alone.
    switch (league->GetJuniorType())
    {
    case 2:
        m_iJuniorPath = 1;
        break;
    case 3:
        // A player on path 1 keeps it in this kind of league, whereas type 0 below moves everyone
        // to 2.
        if (m_iJuniorPath != 1)
            m_iJuniorPath = 2;
        break;
    case 0:
        m_iJuniorPath = 2;
        break;
    default:
        break;
    }
}

// One point for each unit of height above or below 70, held between 1 and 14: strength 10 becomes
// 14 at height 74 and 7 at height 67. Must follow PickBody and the template fit, and it moves the
// physical sum away from its fitted level.
void CPlayer::TieStrengthToHeight()
{
    // A tall boy is already the stronger one; no boy is as strong as a grown man.
    m_aAttributes[AttrStrength] =
        static_cast<uint16_t>(std::clamp(m_aAttributes[AttrStrength] + m_iHeight - 70, 1, 14));
}

void CPlayer::AddJuniorContract(int team)
{
    // A missing club or league is no error here; the salary is then the lower one.
    const CTeam* club = DATABASE::GetTeam(team);
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    AppendContract();
    if (CContract* contract = GetContract())
    {
        contract->m_iKind = CContract::KindJunior;
        contract->m_iContractTeamId = team;
        // Canadian junior clubs pay their players a little more.
        contract->SetYearSalary(0, 0, league && league->GetJuniorType() == 0 ? 3000 : 1000);
    }
}

// The last step of GenerateProspect and GenerateTryoutPlayer. It derives the overall values from
// the finished ratings, so anything that changes a rating belongs before it.
void CPlayer::CalcNewPlayerValues()
{
    CalcOverallRating(true);
    CalcAbilityOrPotential(true, false);
    CalcAbilityOrPotential(false, false);
    InitScoutingError();
    // A new player has made no name for himself yet: a junior's reputation
    // only ever rises from here, so it must not start at the record's 100.
    m_iReputation = 0;
    UpdateReputation();
}

// --- Player makers ---

void CPlayer::GenerateProspect(int team, uint16_t age, int position)
{
    m_bInactive = false;
    m_bRetired = false;
    UnattachedPlayers::NoteRenewed(m_iId);
    SetTeamId(team);
    // Must come before PickOriginFromTeam, which takes the club from this field.
    SetFranchiseTeamId(team);
    SetRandomBirthDate(age);

    // From here each step reads what earlier ones set: hand and archetype need the position,
    // potentials need nation and archetype, levels need potentials, and ratings need levels.
    PickNaturalPosition(position);
    SetSecondaryPositionRatings();
    PickHandedness();
    PickOriginFromTeam();
    PickBody();

    PickArchetype();
    DrawPotentials();
    DrawRatingLevels();
    // Fills only ratings that are 0, so ratings the record already holds stay and count in the
    // sums.
    ApplyRatingTemplate();
    VaryHiddenAttributes();
    ScaleMentalByPotential();
    // After fitting and scaling, so that the limit of 14 holds for the final strength.
    TieStrengthToHeight();

    PickPreferredNumber();
    if (Whole(GenDraw() * 100) < 2)
        PickSecondNationality();
    GenerateName();
    AssignTextId();
    PickJuniorPreference();
    CalcWeeklyGrowthRates();
    AddJuniorContract(team);
    CalcNewPlayerValues();

    if (g_bDebugMode)
        LogLine(QStringLiteral("%1,%2").arg(GetFullName()).arg(m_iGoaliePotential));
}

void CPlayer::GenerateTryoutPlayer(int position, int team, bool nearProspectsAge)
{
    // A fresh start as a new record would have it, but hoping for a spot.
    m_iJerseyNumber = 0;
    m_iInjuryId = -1;
    m_iInjuryDays = 0;
    m_iInjuryValue = 0;
    m_bDayToDay = false;
    m_bSevereInjury = false;
    m_iIrlDaysLeft = 0;
    m_iEmergencyLink = -1;
    ClearDraftRecords();
    ClearLeagueRights();
    m_iFitness = 100;
    m_iRosterStatus = RosterActive;
    m_bDressed = false;
    m_iFavouriteTeamId = -1;
    m_iDislikedTeamId = -1;
    m_bInactive = false;
    m_bRetired = false;
    UnattachedPlayers::NoteRenewed(m_iId);
    m_iHappiness = 50;
    m_iContentment = 60;
    m_iTeamRole = RoleBackupPlayer;

    SetTeamId(team);
    SetFranchiseTeamId(team);
    const CTeam* club = LogIfNull(DATABASE::GetTeam(team), "GenerateTryoutPlayer", "Team");
    const CLeague* league =
        club ? LogIfNull(DATABASE::GetLeague(club->GetLeagueId()), "GenerateTryoutPlayer", "League")
             : nullptr;
    const CRules* rules =
        league ? LogIfNull(DATABASE::GetLeagueRules(league), "GenerateTryoutPlayer", "Rules") : nullptr;
    // The player is already reset and placed on the team by now. Without rules or with a position
    // out of range he stays that way, with no new age, name or ratings.
    if (!rules || position < PosGoalie || position > PosRightWing)
        return;

    // An age the league's rules accept.
    int hi = rules->GetMaxAge() == 99 ? 35 : rules->GetMaxAge();
    if (rules->m_iContractAgeSetting > 0)
        --hi;
    // With limits of 99 and 0, hi is 35 and lo is 20. The upper end is not reached, so the draw
    // gives ages 20 to 34.
    const int lo = rules->GetMinAge() == 0 ? std::min(hi - 1, 20) : rules->GetMinAge();
    int age = 0;
    // Aims one year below the prospects age, held within the league's limits. The minimum is
    // applied last and wins if the limits contradict each other.
    if (nearProspectsAge)
        age = std::max(std::min(rules->m_iProspectsAge - 1, rules->GetMaxAge()), rules->GetMinAge());
    else
        age = Whole(lo + GenDraw() * (hi - lo));
    SetRandomBirthDate(age);

    SetPositionValue(position, 0, 20);
    m_iPosition = GetBestPosition();
    SetSecondaryPositionRatings();
    PickHandedness();
    PickOriginFromTeam();
    PickBody();

    // Rated for the league he tries out in.
    PickArchetype();
    // Supplies levels and potentials here in place of DrawPotentials and DrawRatingLevels. It
    // splits the skater total by the archetype, so PickArchetype goes first.
    FillMissingData(league, true);
    ApplyRatingTemplate();
    ScaleMentalByPotential();

    PickPreferredNumber();
    if (Whole(GenDraw() * 100) < 2)
        PickSecondNationality();
    GenerateName();
    AssignTextId();
    PickJuniorPreference();
    CalcWeeklyGrowthRates();
    CalcNewPlayerValues();
}

// Rebuilds position, hand, archetype, potentials, levels and ratings from a quality of 1 to 10.
// Name, team, nation and birth date stay; the age still counts, because it lowers the levels.
void CPlayer::GenerateByQuality(int quality, int position)
{
    quality = std::clamp(quality, 1, 10);
    // Every rating comes anew from the template, personality included.
    for (int a = 0; a < AttrCount; ++a)
        m_aAttributes[a] = 0;
    // Anything but 0 reads as known to the later fills.
    m_aAttributes[AttrPassShootTendency] = 10;

    if (position < PosGoalie || position > PosRightWing)
    {
        static constexpr std::pair<double, int> rows[] = {{0.2, PosCentre},         {0.39, PosLeftWing},
                                                          {0.565, PosRightWing},    {0.775, PosLeftDefence},
                                                          {0.905, PosRightDefence}, {2.0, PosGoalie}};
        position = PickRow(rows, GenDraw());
    }
    m_iPosition = position;

    static constexpr int leftChance[kPositions] = {89, 96, 20, 83, 70, 40};
    m_iShoots = Whole(GenDraw() * 100) < leftChance[position] ? 2 : 1;
    const bool left = m_iShoots == 2;

    // Position ratings by position and hand (columns G, LD, RD, LW, C, RW).
    static constexpr int16_t ratings[kPositions][2][kPositions] = {
        {{20, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},      // G
        {{0, 20, 12, 8, 5, 5}, {0, 20, 14, 8, 5, 8}},    // LD left, right
        {{0, 14, 20, 8, 5, 8}, {0, 12, 20, 5, 5, 8}},    // RD
        {{0, 8, 5, 20, 10, 12}, {0, 8, 8, 20, 10, 14}},  // LW
        {{0, 8, 5, 12, 20, 10}, {0, 5, 8, 10, 20, 12}},  // C
        {{0, 8, 8, 14, 10, 20}, {0, 5, 8, 12, 10, 20}}}; // RW
    // Overwrites all six ratings, known ones included. PickArchetype goes by the best of them, so
    // this has to come first.
    for (int p = 0; p < kPositions; ++p)
        SetPositionValue(p, 0, ratings[position][left ? 0 : 1][p]);

    PickArchetype();

    // Quality 8 starts at 600 and is moved up or down by 0 to 9 percent; 5 percent down gives 570.
    // A skater shares twice that, here 1140, between his two ends.
    double base = quality * 75;
    const bool raise = GenDraw() < 0.5;
    base = ChangedByPercent(base, Whole(GenDraw() * 10), raise);
    const double x = 2 * base;
    if (position == PosGoalie)
    {
        m_iOffensivePotential = 0;
        m_iDefensivePotential = 0;
        m_iGoaliePotential = Whole(base);
    }
    else
    {
        m_iGoaliePotential = 0;
        const CPlayerTemplate* t = GetTemplate();
        const QString name = t ? t->GetName() : QString();
        // Without a template the position tells a forward from a defenceman.
        const bool forward =
            t ? name.contains(QLatin1String("Winger")) || name.contains(QLatin1String("Centre"))
              : position >= PosLeftWing;
        // Balanced archetypes give 49 to 51 percent to the main side, all others 51 to 55. With x
        // at 1140 and a share of 53 the parts are 604 and 536.
        const int share =
            name.contains(QLatin1String("Bal")) ? Whole(GenDraw() * 3 + 49) : Whole(GenDraw() * 5 + 51);
        const int major = Whole(x / 100 * share);
        const int minor = Whole(x - major);
        // The main side follows the position, not the archetype's leaning: forwards get the larger
        // part in offence, defencemen in defence.
        m_iOffensivePotential = forward ? major : minor;
        m_iDefensivePotential = forward ? minor : major;
    }
    // Quality 10 can reach this: 750 raised by 9 percent doubles to 1635, and 55 percent of that
    // is 899, cut to 825.
    for (int* potential : {&m_iOffensivePotential, &m_iDefensivePotential, &m_iGoaliePotential})
        *potential = std::min(*potential, 825);

    int a = GetAge();
    // An age outside 10 to 50 counts as 23, where the skill levels lose nothing. The birth date is
    // not changed.
    if (a < 10 || a > 50)
        a = 23;
    // Levels: his potential less what his years keep from it.
    const auto skillLevel = [a](int potential) -> int
    {
        // Keeps the level of a role he does not play at 0, so its group is not fitted. No draw is
        // made for it.
        if (potential == 0)
            return 0;
        // Each year away from 23, in either direction, costs 15 to 35 points. At 28, a potential
        // of 600 with a drawn 20 loses 5 * 20 and gives 500.
        const int level = potential - std::abs(23 - a) * Whole(GenDraw() * 21 + 15);
        return level > 0 ? level : 0;
    };
    uint16_t* levels = m_aTemplateLevels;
    levels[G::LevelGoalie] = static_cast<uint16_t>(skillLevel(m_iGoaliePotential));
    levels[G::LevelDefence] = static_cast<uint16_t>(skillLevel(m_iDefensivePotential));
    levels[G::LevelOffence] = static_cast<uint16_t>(skillLevel(m_iOffensivePotential));
    // A body or a mind level around a base, with an age term; never below a floor.
    const auto aroundBase = [a](double p, int peakAge, double termLow, double termRange) -> int
    {
        // First down by 0 to 9 percent, then up by 0 to 19. A base of 600 less 5 percent is 570,
        // plus 10 percent is 627; for a body at 28, four years from its peak at a drawn 20, 547 is
        // left.
        p = ChangedByPercent(p, Whole(GenDraw() * 10), false);
        p = ChangedByPercent(p, Whole(GenDraw() * 20), true);
        p = std::min(p, 825.0);
        p -= std::abs(peakAge - a) * Whole(GenDraw() * termRange + termLow);
        // A value under 100, which many years from the peak can even make negative, is replaced by
        // a fresh one between 90 and 130.
        if (p < 100)
            p = 90 + GenDraw() * 40;
        return std::min(Whole(p), 1000);
    };
    const bool skater = position != PosGoalie;
    const int skaterBase = (m_iOffensivePotential + m_iDefensivePotential) / 2;
    // A goalie's physical level is 0, so his physical ratings keep their template values without
    // being fitted.
    levels[G::LevelPhysical] = skater ? static_cast<uint16_t>(aroundBase(skaterBase, 24, 15, 21)) : 0;
    // A goalie's mind grows with his goalie potential, not with skills he lacks.
    levels[G::LevelMental] =
        static_cast<uint16_t>(aroundBase(skater ? skaterBase : m_iGoaliePotential, 45, 3, 5));

    // Sets the ratings only; the overall values that CalcNewPlayerValues derives are not computed
    // here.
    ApplyRatingTemplate();
}

// Turns an existing player into a different but similar one. Identity, team, rights and records
// are replaced or cleared, while body, potentials and ratings are only shifted a little from their
// old values, so they must be filled in beforehand.
void CPlayer::MakeFictional()
{
    m_bInactive = false;
    m_bRetired = false;
    UnattachedPlayers::NoteRenewed(m_iId);
    SetTeamId(-1);
    SetFranchiseTeamId(-1);
    GenerateName();
    m_pNickName = nullptr;
    m_iNickNameId = -1;
    m_iPreferredNumber = 0;
    m_iSecondNationId = kNoNation;

    // A nation of the hockey world: his own when it belongs to it, else a strong one.
    const CNation* nation = DATABASE::GetNation(m_iNationId);
    const CRegion* members = CRegion::Members();
    // If the region or a strong nation cannot be found, he keeps his nation.
    if (nation && members && !members->ContainsNationIndex(nation->GetListIndex()))
        if (const int top = ValidNation(members->PickRandomStrongNation(0.001)); top >= 0)
            m_iNationId = static_cast<uint16_t>(top);
    // The birth city is drawn anew even when the nation stays.
    if (const CNation* own = DATABASE::GetNation(m_iNationId))
        m_iBirthCityId = own->PickRandomCity();

    PickPreferredNumber();
    m_iFavouriteTeamId = -1;
    m_iDislikedTeamId = -1;

    // Positions he learned shift a little; his natural one stays.
    for (int p = 0; p < kPositions; ++p)
    {
        const int rating = GetPositionValue(p, 0);
        // 0 is a position he cannot play and 20 his natural one; both are left alone. The limits
        // of 1 and 19 below keep a shifted rating from turning into either.
        if (rating < 1 || rating > 19)
            continue;
        const int moved = GenDraw() >= 0.5 ? std::min(rating + 1, 19) : std::max(rating - 1, 1);
        SetPositionValue(p, 0, static_cast<int16_t>(moved));
    }
    m_iPosition = GetBestPosition();

    // Body: a little taller or shorter, heavier or lighter (unknown stays unknown).
    const auto shift = [](uint16_t& value, int k)
    {
        // Drawn before the test, so an unknown height or weight uses as many draws as a known one.
        const bool up = GenDraw() >= 0.5;
        if (value > 0)
            value = static_cast<uint16_t>(std::max(1, up ? value + k : value - k));
    };
    shift(m_iHeight, Whole(GenDraw() * 2 + 1));
    shift(m_iWeight, Whole(GenDraw() * 15 + 1));

    // Moves the birth date by one or two years either way. Players of 21 or less keep theirs.
    if (GetAge() > 21)
    {
        const int k = Whole(GenDraw() * 2 + 1);
        m_dBirthDate = m_dBirthDate.addYears(GenDraw() < 0.5 ? -k : k);
    }

    PickInjuryProneness();

    const auto varyPotential = [](int& potential)
    {
        const int k = Whole(GenDraw() * 5 + 1);
        // A change of 1 to 5 percent: 700 by 3 percent becomes 679 or 721. The floor of 1 keeps
        // the result from reading as unset.
        potential = std::clamp(Whole(ChangedByPercent(potential, k, GenDraw() < 0.5)), 1, 825);
    };
    if (IsSkater())
    {
        varyPotential(m_iOffensivePotential);
        varyPotential(m_iDefensivePotential);
    }
    else
        varyPotential(m_iGoaliePotential);

    // The list order is also the order of the draws, so moving an entry changes which rating gets
    // which change.
    static constexpr A skaterOrder[] = {
        A::AttrGettingOpen,   A::AttrOffensiveRead,    A::AttrPassing,       A::AttrPuckhandling,
        A::AttrScreening,     A::AttrShootingAccuracy, A::AttrShootingRange, A::AttrChecking,
        A::AttrDefensiveRead, A::AttrFaceoffs,         A::AttrHitting,       A::AttrPokechecking,
        A::AttrPositioning,   A::AttrShotBlocking,     A::AttrAcceleration,  A::AttrAgility,
        A::AttrBalance,       A::AttrFighting,         A::AttrSpeed,         A::AttrStamina,
        A::AttrStrength,      A::AttrAggression,       A::AttrCoachability,  A::AttrBravery,
        A::AttrDetermination, A::AttrLeadership,       A::AttrTeamplayer,    A::AttrTemperament};
    static constexpr A goalieOrder[] = {A::AttrBlocker,       A::AttrGlove,           A::AttrLowShots,
                                        A::AttrGPassing,      A::AttrGPokecheck,      A::AttrGPositioning,
                                        A::AttrGPuckhandling, A::AttrRebound,         A::AttrRecovery,
                                        A::AttrReflexes,      A::AttrGSkating,        A::AttrAggression,
                                        A::AttrCoachability,  A::AttrMentalToughness, A::AttrDetermination,
                                        A::AttrLeadership,    A::AttrTeamplayer,      A::AttrGoalieStamina};
    const auto varyAttribute = [this](int a)
    {
        int c = Whole(GenDraw() * 2 + 1);
        if (GenDraw() < 0.5)
            c = -c;
        // Limited before the cast, because a sum below 0 would wrap round in the unsigned field.
        // The change is 1 or 2 points.
        m_aAttributes[a] = static_cast<uint16_t>(ClampRating(m_aAttributes[a] + c));
    };
    if (IsSkater())
        for (int a : skaterOrder)
            varyAttribute(a);
    else
        for (int a : goalieOrder)
            varyAttribute(a);

    // A new man: no rights, no contract in force, no statistics, no draft.
    ClearLeagueRights();
    // The contracts stay in the list and are only marked as ended.
    for (CContract& contract : m_vContracts)
        contract.m_iStatus = CContract::StatusEnded;
    m_pGameSkaterLine = nullptr;
    m_pGameGoalieLine = nullptr;
    m_lSkaterSeasonLines.clear();
    m_lGoalieSeasonLines.clear();
    ClearDraftRecords();
    m_sTextId.clear();
    ClearExtraTexts();
    AssignTextId();
}

// Completes a record step by step and leaves known values alone, except where they break a limit.
// Position comes first because hand and archetype need it, and levels come before potentials,
// which are built on them. Without a league it stops after the template. middleBases picks fixed
// bases instead of drawn ones for the levels.
void CPlayer::FillMissingData(const CLeague* league, bool middleBases)
{
    // 1. A natural position rated 20.
    const int best = GetBestPosition();
    if (best < 0)
        PickNaturalPosition();
    else if (GetPositionValue(best, 0) < 20)
        SetPositionValue(best, 0, 20);

    // 2. Secondary skater positions.
    FillSecondaryPositions(*this, kCompletionSecondary);

    // 3. Handedness.
    if (m_iShoots == 0)
        PickHandedness();

    // 4. An age inside the league's limits.
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (rules)
    {
        const int age = GetAge();
        // One year under the minimum is accepted, so a player about to reach the age is not given
        // a new birth date.
        if (age > rules->GetMaxAge() || age < rules->GetMinAge() - 1)
        {
            const int hi = rules->GetMaxAge() == 99 ? 35 : rules->GetMaxAge();
            const int lo = rules->GetMinAge() == 0 ? std::min(hi - 1, 20) : rules->GetMinAge();
            // The upper limit itself is not reached: limits of 16 and 20 give ages 16 to 19.
            const int newAge = Whole(lo + GenDraw() * (hi - lo));
            const int year = CurrentYear() - newAge;
            // The min calls here and for the day guard against a draw of exactly 1, which would
            // give month 13 or a day past the month's end.
            const int month = std::min(12, Whole(GenDraw() * 12 + 1));
            const int days = QDate(year, month, 1).daysInMonth();
            const int day = std::min(days, Whole(GenDraw() * days + 1));
            SetBirthDate(year, month, day);
        }
    }

    // 5.-6. Origin.
    if (!DATABASE::GetNation(m_iNationId))
        PickOriginFromTeam();
    // Covers a player whose nation was known all along but whose city was not.
    if (const CNation* nation = DATABASE::GetNation(m_iNationId))
        if (!DATABASE::GetCity(m_iBirthCityId))
            m_iBirthCityId = nation->PickRandomCity();

    // 7.-8. Body.
    if (m_iHeight == 0)
    {
        static constexpr std::pair<double, int> heights[] = {{0.03, 68}, {0.1, 69},  {0.24, 70},
                                                             {0.43, 71}, {0.64, 72}, {0.82, 73},
                                                             {0.92, 74}, {0.98, 75}, {2.0, 76}};
        m_iHeight = static_cast<uint16_t>(PickRow(heights, GenDraw()));
    }
    if (m_iWeight == 0)
        m_iWeight = static_cast<uint16_t>(Whole(m_iHeight * (2.3 + GenDraw() * 0.9)));

    // 9. A rating template.
    if (m_iTemplateId < 0)
        PickArchetype();

    if (!league)
        return;

    // 10. Levels the league's strength suggests for a player of his age.
    int total = 900;
    int mentalBase = 450;
    int goalieBase = 450;
    if (!middleBases)
    {
        // Each drawn base runs from 450 to 750 and the total from 900 to 1500, so the fixed values
        // above are the lowest of these ranges.
        const int b = Whole(GenDraw() * 301 + 450);
        total = Whole(GenDraw() * 301 + 450 + b);
        mentalBase = Whole(GenDraw() * 301 + 450);
        goalieBase = Whole(GenDraw() * 301 + 450);
    }
    const int yearAge = GetAgeThisYear();
    const bool junior = league->GetJuniorType() != -1;
    // Each year under 21 costs 20 to 30 points, so an 18-year-old with a draw of 0.5 loses 76.
    // Older players lose nothing, and junior leagues skip the reduction and its draw.
    const auto ageReduction = [&]()
    { return junior ? 0 : std::max(0, Whole((21 - yearAge) * (GenDraw() * 11 + 20))); };
    const uint16_t* deduction = league->m_aiLevelGaps;
    // The cap allows 10 percent over the league's figure: 400 becomes 440. It is applied to the
    // offence, defence and goalie levels, and only where m_bLevelCap is set.
    const int levelCap = Whole(league->m_iLevelCap * 1.1);
    uint16_t* levels = m_aTemplateLevels;

    if (GetBestPosition() != PosGoalie)
    {
        // Both come from one split of one total, so if either is missing both are made again.
        if (levels[G::LevelOffence] == 0 || levels[G::LevelDefence] == 0)
        {
            const CPlayerTemplate* t = GetTemplate();
            auto [offence, defence] = SplitByArchetype(t ? t->GetName() : QString(), total);
            // An offence of 454 less 76 for age is 378, and less a league deduction of 100 is 278.
            offence = Deducted(Reduced(offence, ageReduction()), deduction[CLeague::AreaOffence]);
            defence = Deducted(Reduced(defence, ageReduction()), deduction[CLeague::AreaDefence]);
            if (league->m_bLevelCap)
            {
                offence = std::min(offence, levelCap);
                defence = std::min(defence, levelCap);
            }
            levels[G::LevelOffence] = static_cast<uint16_t>(offence);
            levels[G::LevelDefence] = static_cast<uint16_t>(defence);
        }
        if (levels[G::LevelPhysical] == 0)
        {
            // The offence level already carries its own deduction, so that is added back before
            // the physical one comes off. With offence 278, deductions of 100 and 60 and a factor
            // of 0.95 the result is 304.
            double p = (0.8 + GenDraw() * 0.3) * levels[G::LevelOffence] + deduction[CLeague::AreaOffence] -
                       deduction[CLeague::AreaPhysical];
            // The floor of 1 is applied last, so the level cannot become 0 and read as unset.
            p = std::max(1.0, std::min(p, 800.0 - deduction[CLeague::AreaPhysical]));
            levels[G::LevelPhysical] = static_cast<uint16_t>(p);
        }
        if (levels[G::LevelMental] == 0)
            levels[G::LevelMental] = static_cast<uint16_t>(
                Reduced(Deducted(mentalBase, deduction[CLeague::AreaMental]), ageReduction()));
    }
    else
    {
        if (levels[G::LevelGoalie] == 0)
        {
            int g = Reduced(std::max(1, goalieBase - deduction[CLeague::AreaGoalie]), ageReduction());
            if (league->m_bLevelCap)
                g = std::min(g, levelCap);
            levels[G::LevelGoalie] = static_cast<uint16_t>(g);
        }
        // Taken from the goalie level at 90 to 105 percent, so age and league strength are already
        // in it and are not deducted again.
        if (levels[G::LevelMental] == 0)
            levels[G::LevelMental] =
                static_cast<uint16_t>(Whole(levels[G::LevelGoalie] * (0.9 + GenDraw() * 0.15)));
    }

    // 13. Potentials, capped by what his nation produces.
    const CNation* nation = DATABASE::GetNation(m_iNationId);
    // A strength level of 8 gives a ceiling of 640; a player with no known nation gets 300.
    const int ceiling = nation ? 80 * nation->GetStrengthLevel(0.0005) : 300;
    const auto fitPotential = [&](int& potential, int level)
    {
        // An unset potential is the level plus 5 to 20 points for each year under 23: level 278 at
        // 18 with a drawn 12 gives 338. From 23 on it equals the level.
        if (potential == 0)
            potential = level + std::max(0, (23 - yearAge) * Whole(GenDraw() * 16 + 5));
        if (potential > ceiling)
            potential = ceiling;
        // Comes after the ceiling and so wins over it: with a ceiling of 300 and a level of 320
        // the potential is 320. Known potentials pass through both limits too.
        if (potential < level)
            potential = level;
    };
    if (GetBestPosition() != PosGoalie)
    {
        fitPotential(m_iOffensivePotential, levels[G::LevelOffence]);
        fitPotential(m_iDefensivePotential, levels[G::LevelDefence]);
    }
    else
        fitPotential(m_iGoaliePotential, levels[G::LevelGoalie]);
}

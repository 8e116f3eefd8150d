/*
 * Completes a player whose record has gaps, treating 0 or an invalid id as not known yet.
 * FillMissingData is the main path: position, handedness, age, origin, body and rating template,
 * then, given a league, levels and potentials. ApplyRatingTemplate turns that template and those
 * levels into single attributes, and ScaleMentalByPotential scales four of them by the potentials,
 * so both need these values in place. The random choices share g_Random, so adding or dropping a
 * draw can change the results that follow.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <utility>

namespace
{
using A = CPlayer::Attribute;

// Callers treat the result as running from 0 to 1.
double Draw()
{
    return g_Random.NextReal();
}

// The fitted groups in their fill order, with the rating level that fits each
// (index into the template levels: mental, physical, offensive, defensive, goalie).
// The generator fits Coachability with the mental values and fills Ambition
// with the hidden ones, so a new player's mental rating, which counts Ambition,
// lands near his mental level rather than on it.
struct FittedGroup
{
    int level;
    // The list does not own its values; they live as long as the static table below.
    std::initializer_list<int> members;
};
// Order within a group counts: points are dealt one at a time from the front, so the remainder of
// the last round goes to the first members.
const FittedGroup kFittedGroups[] = {
    {0,
     {A::AttrAggression, A::AttrCoachability, A::AttrBravery, A::AttrDetermination, A::AttrLeadership,
      A::AttrTeamplayer, A::AttrTemperament, A::AttrMentalToughness, A::AttrGoalieStamina}},
    {1,
     {A::AttrAcceleration, A::AttrAgility, A::AttrBalance, A::AttrFighting, A::AttrSpeed, A::AttrStamina,
      A::AttrStrength}},
    {2,
     {A::AttrGettingOpen, A::AttrOffensiveRead, A::AttrPassing, A::AttrPuckhandling, A::AttrScreening,
      A::AttrShootingAccuracy, A::AttrShootingRange}},
    {3,
     {A::AttrChecking, A::AttrDefensiveRead, A::AttrFaceoffs, A::AttrHitting, A::AttrPokechecking,
      A::AttrPositioning, A::AttrShotBlocking}},
    {4,
     {A::AttrBlocker, A::AttrGlove, A::AttrLowShots, A::AttrGPassing, A::AttrGPokecheck, A::AttrGPositioning,
      A::AttrGPuckhandling, A::AttrRebound, A::AttrRecovery, A::AttrReflexes, A::AttrGSkating}},
};

// Whether a member of the mental group counts for this kind of player: a skater
// leaves out the two goalie values, a goalie Bravery and Temperament.
bool CountsInGroup(int attribute, bool skater)
{
    if (skater)
        return attribute != A::AttrMentalToughness && attribute != A::AttrGoalieStamina;
    return attribute != A::AttrBravery && attribute != A::AttrTemperament;
}

// First row whose bound lies above the draw; the last row otherwise.
template <class T, size_t N> T PickRow(const std::pair<double, T> (&rows)[N], double u)
{
    // Bounds are cumulative and must ascend; a row's chance is its bound minus the one before. A
    // draw equal to a bound falls to the next row, and the closing 2.0 catches whatever is left.
    for (const auto& row : rows)
        if (row.first > u)
            return row.second;
    return rows[N - 1].second;
}

// Secondary ratings of the skater positions by the best one (rows LD..RW,
// columns LD..RW); the completion of database players rates a centre's wings
// lower than a new prospect's.
using SecondaryTable = int[5][5];
// The row is the natural position, the column the other one. The table is not symmetric (row one
// holds 5 in column four, row four 8 in column one), so the indexes cannot be swapped.
const SecondaryTable kCompletionSecondary = {
    {0, 14, 8, 5, 5}, {14, 0, 5, 5, 8}, {8, 5, 0, 10, 12}, {8, 8, 10, 0, 10}, {5, 8, 12, 10, 0}};

int ValidNation(int nation)
{
    // Turns an id without a nation record into -1, so callers can test for a negative number and
    // move on to their next source.
    return DATABASE::GetNation(nation) ? nation : -1;
}

int NationOfCity(int city)
{
    // Follows city to state to nation; a missing link at any point ends in -1.
    const CCity* c = city >= 0 ? DATABASE::GetCity(city) : nullptr;
    const CState* state = c ? DATABASE::GetState(c->GetStateId()) : nullptr;
    return state ? ValidNation(state->GetNationId()) : -1;
}

int CurrentWorldYear()
{
    // Without a running simulation the system clock supplies the year.
    return g_pSim ? g_pSim->World().GetCurrentYear() : QDate::currentDate().year();
}

// A level lowered by the age reduction, never below 1.
int Reduced(int level, int r)
{
    // The floor is 1 and not 0 because a level of 0 reads as not set: FillMissingData would draw
    // it again and ApplyRatingTemplate would skip its group.
    return r >= level ? 1 : level - r;
}

// A level lowered by the league's strength deduction, 1 when the deduction is not smaller.
int Deducted(int level, int deduction)
{
    return deduction < level ? level - deduction : 1;
}
} // namespace

// Fills the unset attributes with the template's weights, then shifts them point by point until
// each group's sum matches its level. Attributes that were already set keep their value, so the
// ones just filled absorb the whole difference.
void CPlayer::ApplyRatingTemplate()
{
    const CPlayerTemplate* t = GetTemplate();
    if (!t)
        return;

    // Known values stay; Aging and Ambition below 2 only mean "not known yet".
    for (int a : {AttrAdaptability, AttrAging, AttrBigGames, AttrAmbition, AttrConsistency, AttrGreed})
        if (m_aAttributes[a] == 0 || ((a == AttrAging || a == AttrAmbition) && m_aAttributes[a] < 2))
            m_aAttributes[a] = t->GetAttributeWeight(a);
    if (m_iInjuryProneness == 0)
        m_iInjuryProneness = t->GetInjuryPronenessWeight();
    for (int a : {AttrLoyalty, AttrPassShootTendency, AttrSportmanship})
        if (m_aAttributes[a] == 0)
            m_aAttributes[a] = t->GetAttributeWeight(a);

    const bool skater = IsSkater();
    for (const FittedGroup& group : kFittedGroups)
    {
        // Adjustable members in fill order; fixed ones count but never move.
        QVector<int> counted;
        QVector<bool> adjustable;
        for (int a : group.members)
        {
            // Must be noted before the weight is written, since afterwards a filled value looks
            // like a known one.
            const bool free = m_aAttributes[a] == 0;
            if (free)
                m_aAttributes[a] = t->GetAttributeWeight(a);
            // Members that do not count have their weight by now, but stay out of the sum and the
            // fitting.
            if (group.level == 0 && !CountsInGroup(a, skater))
                continue;
            counted.append(a);
            adjustable.append(free);
        }
        // A group without a level keeps the plain template weights.
        const int level = m_aTemplateLevels[group.level];
        if (level == 0)
            continue;
        int sum = 0;
        for (int a : std::as_const(counted))
            sum += m_aAttributes[a];
        // Level / 50 is the average wanted per attribute, times the number that count: 11 for
        // goalie values and 7 for each other group, the mental one included once its two
        // exceptions are left out. Level 520 gives 10.4 * 7 = 72.8, so a target of 72.
        const int target = static_cast<int>(level / 50.0 * (group.level == 4 ? 11 : 7));
        const int step = target > sum ? 1 : -1;
        int points = std::abs(target - sum);
        // The bound depends on the direction: 20 when raising, 1 when lowering.
        const auto atBound = [&](int a) { return step > 0 ? m_aAttributes[a] >= 20 : m_aAttributes[a] <= 1; };
        while (points > 0)
        {
            bool movable = false;
            // Without this check the loop would run forever once every adjustable member has
            // reached its bound, because points would no longer fall.
            for (int i = 0; i < counted.size(); ++i)
                movable = movable || (adjustable[i] && !atBound(counted[i]));
            if (!movable)
                break; // the group stays short of its level
            // One point per member and round keeps the template's shape. With a sum of 68, a
            // target of 72 and all seven free, the first four members gain 1 each.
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

// Needs the potentials to be set, as potentials of 0 would turn all four attributes into 0. A
// second call would scale the scaled values again.
void CPlayer::ScaleMentalByPotential()
{
    const int mentalLevel = m_aTemplateLevels[0];
    // Without a mental level there is nothing to measure the ceiling against.
    if (mentalLevel == 0)
        return;
    const double base = GetBestPosition() != PosGoalie ? (m_iOffensivePotential + m_iDefensivePotential) / 2.0
                                                       : m_iGoaliePotential;
    // Potentials of 600 and 500 average 550; against a mental level of 500 the factor is 1.1, and
    // an attribute of 12 becomes 13 (13.2 cut off).
    const double f = base / mentalLevel;
    for (int a : {AttrAggression, AttrCoachability, AttrDetermination, AttrTemperament})
        m_aAttributes[a] = static_cast<uint16_t>(std::min(20, static_cast<int>(m_aAttributes[a] * f)));
}

void CPlayer::PickJuniorPreference()
{
    // Drawn even when a path is already stored, so the number of draws does not depend on it.
    const double u = Draw();
    if (m_iJuniorPath == 0)
    {
        const CHelper helper;
        const int canada = helper.FindNationByName(QStringLiteral("Canada"));
        const int states = helper.FindNationByName(QStringLiteral("The United States"));
        int path = 0;
        // The bounds are cumulative: 10% get path 1, 70% path 2 and 20% stay at 0. A player left
        // at 0 is drawn again on the next call.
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
    // This overrides the draw above and also a path stored earlier. Type 3 respects an existing
    // path 1, while types 2 and 0 do not look at the old value.
    switch (league->GetJuniorType())
    {
    case 2:
        m_iJuniorPath = 1;
        break;
    case 3:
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

void CPlayer::PickNaturalPosition()
{
    // Clearing first leaves the drawn position as the only one with a value, so GetBestPosition
    // has a single candidate and FillMissingData can fill the zeros with secondary ratings.
    for (int p = 0; p < kPositions; ++p)
        SetPositionValue(p, 0, 0);
    static constexpr std::pair<double, int> rows[] = {{0.22, PosCentre},       {0.42, PosLeftWing},
                                                      {0.62, PosRightWing},    {0.75, PosLeftDefence},
                                                      {0.85, PosRightDefence}, {2.0, PosGoalie}};
    SetPositionValue(PickRow(rows, Draw()), 0, 20);
    m_iPosition = GetBestPosition();
}

void CPlayer::PickHandedness()
{
    // Indexed by position number, so the order must follow the position constants.
    static constexpr double leftChance[kPositions] = {0.89, 0.96, 0.2, 0.83, 0.7, 0.4};
    const int best = GetBestPosition();
    if (best < 0)
        return;
    m_iShoots = Draw() < leftChance[best] ? 2 : 1;
}

// Tries the sources from near to far: the team's city, its region, the league's nation, and at
// last a nation from a named region. A source that yields no valid nation passes on to the next.
void CPlayer::PickOriginFromTeam()
{
    const CTeam* team = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (team && league)
    {
        int nation = -1;
        if (DATABASE::GetCity(team->m_iCityId))
        {
            nation = NationOfCity(team->m_iCityId);
            // The birthplace is any city of that nation, not the team's own.
            if (nation >= 0)
                m_iBirthCityId = DATABASE::GetNation(nation)->PickRandomCity();
        }
        else if (const CRegion* region = DATABASE::FindRegionById(team->m_iRegionId))
        {
            // Here the city is drawn first and the nation derived from it, so that the two agree.
            m_iBirthCityId = region->PickRandomCity();
            nation = NationOfCity(m_iBirthCityId);
        }
        if (nation < 0)
            nation = ValidNation(league->GetNationRecordId());
        if (nation < 0)
            for (const CRegion* region : g_Regions)
                if (region && region->GetName() == QLatin1String("IIHF Members"))
                {
                    nation = ValidNation(region->PickRandomNation(true));
                    break;
                }
        // The check keeps -1 out of the unsigned field, where it would turn into a large id.
        if (nation >= 0)
            m_iNationId = static_cast<uint16_t>(nation);
    }
    // Covers the later sources, which supply a nation but no city.
    const CNation* own = DATABASE::GetNation(m_iNationId);
    if (own && !DATABASE::GetCity(m_iBirthCityId))
        m_iBirthCityId = own->PickRandomCity();
}

void CPlayer::PickArchetype()
{
    using Row = std::pair<double, const char*>;
    // The names are lookup keys and must match the template records. Parts of them also steer
    // other code: FillMissingData looks for Off and Def, PrepareForGame for Enf.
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
    const double u = Draw();
    const char* archetype = nullptr;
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
    m_iTemplateId = HelperOrDefault().FindPlayerTemplateByName(QLatin1String(archetype));
}

// The steps build on each other: handedness and template need the position, weight needs the
// height, and the levels need the template's name and the corrected age. Most values that are
// present stay, but an age outside the limits is replaced and a potential may be moved.
void CPlayer::FillMissingData(const CLeague* league, bool middleBases)
{
    // 1. A natural position rated 20.
    const int best = GetBestPosition();
    if (best < 0)
        PickNaturalPosition();
    else if (GetPositionValue(best, 0) < 20)
        SetPositionValue(best, 0, 20);

    // 2. Secondary skater positions.
    const int natural = GetBestPosition();
    if (natural > PosGoalie)
        for (int p = PosLeftDefence; p <= PosRightWing; ++p)
            if (GetPositionValue(p, 0) == 0)
                SetPositionValue(p, 0, static_cast<int16_t>(kCompletionSecondary[natural - 1][p - 1]));

    // 3. Handedness.
    if (m_iShoots == 0)
        PickHandedness();

    // 4. An age inside the league's limits.
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    if (rules)
    {
        const int age = GetAge();
        // One year below the minimum is still accepted: with a minimum of 16, a player of 15 keeps
        // his birth date and one of 14 gets a new one.
        if (age > rules->GetMaxAge() || age < rules->GetMinAge() - 1)
        {
            // Limits of 99 and 0 are swapped for 35 and 20, which keeps the drawn ages in a
            // playing range. With these, a draw of 0.5 gives 20 + 7.5, cut to 27.
            const int hi = rules->GetMaxAge() == 99 ? 35 : rules->GetMaxAge();
            const int lo = rules->GetMinAge() == 0 ? std::min(hi - 1, 20) : rules->GetMinAge();
            const int newAge = static_cast<int>(lo + Draw() * (hi - lo));
            const int year = CurrentWorldYear() - newAge;
            const int month = std::min(12, static_cast<int>(Draw() * 12 + 1));
            // Taken from the drawn month and year, so a 30 February cannot come up and leap years
            // are respected.
            const int days = QDate(year, month, 1).daysInMonth();
            const int day = std::min(days, static_cast<int>(Draw() * days + 1));
            SetBirthDate(year, month, day);
        }
    }

    // 5.-6. Origin.
    if (!DATABASE::GetNation(m_iNationId))
        PickOriginFromTeam();
    // Serves the player who came with a nation but without a valid city.
    if (const CNation* nation = DATABASE::GetNation(m_iNationId))
        if (!DATABASE::GetCity(m_iBirthCityId))
            m_iBirthCityId = nation->PickRandomCity();

    // 7.-8. Body.
    if (m_iHeight == 0)
    {
        static constexpr std::pair<double, int> heights[] = {{0.03, 68}, {0.1, 69},  {0.24, 70},
                                                             {0.43, 71}, {0.64, 72}, {0.82, 73},
                                                             {0.92, 74}, {0.98, 75}, {2.0, 76}};
        m_iHeight = static_cast<uint16_t>(PickRow(heights, Draw()));
    }
    // A height of 72 gives a weight between 165 and 230.
    if (m_iWeight == 0)
        m_iWeight = static_cast<uint16_t>(m_iHeight * (2.3 + Draw() * 0.9));

    // 9. A rating template.
    if (m_iTemplateId < 0)
        PickArchetype();

    // Without a league there is no strength to measure against, so levels and potentials stay as
    // they are.
    if (!league)
        return;

    // 10. Levels the league's strength suggests for a player of his age.
    int total = 900;
    int mentalBase = 450;
    int goalieBase = 450;
    if (!middleBases)
    {
        // Each base runs from 450 to 750 and the total is the sum of two such draws, 900 to 1500.
        // Middle bases skip these draws and take the low end.
        const int b = static_cast<int>(Draw() * 301 + 450);
        total = static_cast<int>(Draw() * 301 + 450 + b);
        mentalBase = static_cast<int>(Draw() * 301 + 450);
        goalieBase = static_cast<int>(Draw() * 301 + 450);
    }
    const int yearAge = GetAgeInSeason(-1);
    const bool junior = league->GetJuniorType() != -1;
    // Each call draws anew, so offence and defence can lose different amounts. At 18 a draw of 0.5
    // costs 3 * 25.5, cut to 76; from 21 on, and in a junior league, it is 0.
    const auto ageReduction = [&]()
    { return junior ? 0 : std::max(0, static_cast<int>((21 - yearAge) * (Draw() * 11 + 20))); };
    const uint16_t* deduction = league->m_aiLevelGaps;
    const int levelCap = static_cast<int>(league->m_iLevelCap * 1.1);
    uint16_t* levels = m_aTemplateLevels;
    // The order must match the level numbers in kFittedGroups and the layout of both
    // m_aTemplateLevels and m_aiLevelGaps.
    enum
    {
        Mental,
        Physical,
        Offence,
        Defence,
        Goalie
    };

    if (GetBestPosition() != PosGoalie)
    {
        // Both levels share one total, so if either is missing both are drawn and a value already
        // present is replaced.
        if (levels[Offence] == 0 || levels[Defence] == 0)
        {
            const CPlayerTemplate* t = GetTemplate();
            const QString name = t ? t->GetName() : QString();
            int offence = 0;
            int defence = 0;
            // Tested before Def because a name such as TecOff Defenceman contains both. A total of
            // 1000 with a draw of 0.25 gives 511 for offence and leaves 489 for defence.
            if (name.contains(QLatin1String("Off")))
            {
                offence = static_cast<int>(total * (0.51 + Draw() * 0.006));
                defence = total - offence;
            }
            else if (name.contains(QLatin1String("Def")))
            {
                defence = static_cast<int>(total * (0.51 + Draw() * 0.006));
                offence = total - defence;
            }
            else
            {
                offence = static_cast<int>(total * (0.49 + Draw() * 0.03));
                defence = total - offence;
            }
            offence = Deducted(Reduced(offence, ageReduction()), deduction[Offence]);
            defence = Deducted(Reduced(defence, ageReduction()), deduction[Defence]);
            // The cap comes last, after both reductions. The physical and mental levels have no
            // such cap.
            if (league->m_bLevelCap)
            {
                offence = std::min(offence, levelCap);
                defence = std::min(defence, levelCap);
            }
            levels[Offence] = static_cast<uint16_t>(offence);
            levels[Defence] = static_cast<uint16_t>(defence);
        }
        if (levels[Physical] == 0)
        {
            // The offensive level already has its own deduction taken off, so that is added back
            // before the physical one applies. Offence 400 with deductions 50 and 30 and a draw of
            // 0.5 comes to about 400.
            double p = (0.8 + Draw() * 0.3) * levels[Offence] + deduction[Offence] - deduction[Physical];
            p = std::max(1.0, std::min(p, 800.0 - deduction[Physical]));
            levels[Physical] = static_cast<uint16_t>(p);
        }
        if (levels[Mental] == 0)
            levels[Mental] =
                static_cast<uint16_t>(Reduced(Deducted(mentalBase, deduction[Mental]), ageReduction()));
    }
    else
    {
        if (levels[Goalie] == 0)
        {
            int g = Reduced(std::max(1, goalieBase - deduction[Goalie]), ageReduction());
            if (league->m_bLevelCap)
                g = std::min(g, levelCap);
            levels[Goalie] = static_cast<uint16_t>(g);
        }
        // Follows the goalie level at 90 to 105 percent, so it has to come after it: 500 with a
        // draw of 0.5 gives 487.
        if (levels[Mental] == 0)
            levels[Mental] = static_cast<uint16_t>(levels[Goalie] * (0.9 + Draw() * 0.15));
    }

    // 13. Potentials, capped by what his nation produces.
    const CNation* nation = DATABASE::GetNation(m_iNationId);
    // A strength level of 7 allows 560; without a nation the limit is 300.
    const int ceiling = nation ? 80 * nation->GetStrengthLevel(0.0005) : 300;
    const auto fitPotential = [&](int& potential, int level)
    {
        // At 18, level 400 and a draw of 0.5 give 400 + 5 * 13 = 465. From 23 on nothing is added.
        if (potential == 0)
            potential = level + std::max(0, (23 - yearAge) * static_cast<int>(Draw() * 16 + 5));
        if (potential > ceiling)
            potential = ceiling;
        // Coming after the ceiling, this wins over it: a level of 400 under a ceiling of 300 ends
        // at 400, so the potential is not below the present level.
        if (potential < level)
            potential = level;
    };
    // The potentials of the other kind of player are left untouched.
    if (GetBestPosition() != PosGoalie)
    {
        fitPotential(m_iOffensivePotential, levels[Offence]);
        fitPotential(m_iDefensivePotential, levels[Defence]);
    }
    else
        fitPotential(m_iGoaliePotential, levels[Goalie]);
}

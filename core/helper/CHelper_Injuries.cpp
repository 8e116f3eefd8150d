/*
 * Draws injuries from g_Random and decides whether a hurt player is reason to stop for a manager.
 * Type, chance and length are drawn separately, while the weight helpers are plain arithmetic
 * without a draw. Both stop checks go through InjuredPlayer first, then hold one figure of the
 * player against a limit chosen by the manager's option.
 */
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <cmath>
#include <iterator>

CInjuryType* CHelper::PickInjuryType(bool kind1, bool kind2, bool kind3, bool skater, bool goalie,
                                     int severity, bool severe, bool offIce) const
{
    // Each fitting type stands in the pool as often as its weight says; the
    // pool is walked by running weight rather than spelled out entry by entry.
    std::vector<CInjuryType*> candidates;
    int poolSize = 0;
    const bool anyKind = kind1 || kind2 || kind3;
    for (CInjuryType* type : g_InjuryTypes)
    {
        // Both ends of the day range are included, and severe must equal the career-ending flag,
        // so a severe request never yields an ordinary type.
        if (!type || severity < type->m_iMinDays || severity > type->m_iMaxDays ||
            type->m_bCareerEnding != severe)
            continue;
        // With no kind asked for, this whole test is skipped and offIce has no say. Otherwise all
        // three flags must match: asking for kind1 alone rejects a type that also has kind2.
        if (anyKind && (type->m_bKind1 != kind1 || type->m_bKind2 != kind2 || type->m_bKind3 != kind3 ||
                        type->m_bOffIce != offIce))
            continue;
        // A type goes only when both flags differ: for a skater (true, false), one meant for both
        // stays and one for goalies alone goes.
        if (type->m_bForSkaters != skater && type->m_bForGoalies != goalie)
            continue;
        if (type->m_iWeight == 0)
            continue;
        candidates.push_back(type);
        poolSize += type->m_iWeight;
    }
    // This also keeps back() below from running on an empty vector.
    if (poolSize == 0)
        return nullptr;
    // With weights 3 and 2 the pool is 5; entry 3 is not below 3, drops to 0 and takes the second
    // type.
    int entry = PickIndex(g_Random.NextReal(), poolSize);
    for (CInjuryType* type : candidates)
    {
        if (entry < type->m_iWeight)
            return type;
        entry -= type->m_iWeight;
    }
    return candidates.back();
}

bool CHelper::RollChance(int scale, int weight, int percent) const
{
    if (weight <= 0)
        return false;
    // Rounds half up: weight 130 at 25 percent is 32.5 and becomes 33, which against a scale of
    // 1000 passes about 3.3% of rolls. The product is widened first so that it cannot overflow
    // int.
    const double chance =
        std::floor(static_cast<double>(static_cast<int64_t>(weight) * percent) / 100.0 + 0.5);
    return chance >= g_Random.NextReal() * scale;
}

int CHelper::GetInjuryBaseWeight(const CPlayer& player)
{
    // The torso counts double. Three figures of 40 sum to 160 and give 120; the cap of 300 is
    // reached at a sum of 1600.
    const int figures = player.m_iInjuryProneness + player.m_iLegProneness + 2 * player.m_iTorsoProneness;
    return std::min(300, figures / 8 + 100);
}

int CHelper::GetInjuryAgeWeight(int age)
{
    if (age > 40)
        return 50;
    if (age > 38)
        return 30;
    if (age > 34)
        return 20;
    if (age > 32)
        return 10;
    return 0;
}

// A weight of 120 becomes 10, 30 or 120. The lowest band ignores the weight, so it can also raise
// a smaller one to 10.
int CHelper::DampInjuryWeight(int weight, int proneness)
{
    if (proneness <= 10)
        return 10;
    if (proneness <= 50)
        return weight / 4;
    return weight;
}

int CHelper::DrawInjuryLength(const InjuryBands& bands) const
{
    // u picks the band, t the first day and v the place within the span. An outcome without injury
    // uses up one draw, the others three.
    const double u = g_Random.NextReal();
    if (u < bands.noneBelow)
        return 0;
    const double t = g_Random.NextReal();
    const double v = g_Random.NextReal();
    // Each row: first day and span; the last day comes only with v = 1.
    int first;
    int span;
    // The flag matters only when u equals longFrom exactly.
    const bool longInjury = bands.longInclusive ? u >= bands.longFrom : u > bands.longFrom;
    if (u < bands.mediumFrom)
    {
        first = t < 0.5 ? 1 : 3;
        span = t < 0.5 ? 7 : 5;
    }
    else if (!longInjury)
    {
        first = t < 0.5 ? 8 : t < 0.75 ? 14 : 22;
        // From day 14 the span is 17, so v = 0.5 gives 22.5, cut to day 22.
        span = 31 - first;
    }
    else
    {
        first = t < 0.5 ? 31 : t < 0.75 ? 61 : 91;
        span = 366 - first;
    }
    return static_cast<int>(first + span * v);
}

namespace
{
const CPlayer* InjuredPlayer(int playerId)
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    return player && player->m_iInjuryId >= 0 ? player : nullptr;
}
} // namespace

bool CHelper::IsInjuryStopForManager(const CPersonnel& manager, int playerId) const
{
    const CPlayer* player = InjuredPlayer(playerId);
    if (!player)
        return false;
    // The option is an index: 3 asks for at least 7 days, and 0 stops for any injured player. An
    // option outside the table never stops.
    static const uint16_t minimumDays[] = {0, 3, 5, 7, 14, 21, 30, 60};
    const int option = manager.m_iInjuryBreakLimit;
    if (option < 0 || option >= static_cast<int>(std::size(minimumDays)))
        return false;
    return player->m_iInjuryDays >= minimumDays[option];
}

bool CHelper::IsDayToDayStopForManager(const CPersonnel& manager, int playerId) const
{
    const CPlayer* player = InjuredPlayer(playerId);
    if (!player)
        return false;
    const int option = manager.m_iDtdBreakLimit;
    // Option 0 goes by the flag alone; options 1 to 6 turn into limits of 5 to 30.
    if (option == 0)
        return player->m_bDayToDay;
    // "Min. 5% performance drop" and its kin include the named drop.
    if (option >= 1 && option <= 6)
        return player->m_iInjuryValue >= option * 5;
    return false;
}

QString CHelper::GetInjuryNameText(const CInjuryType& injury) const
{
    return injury.HasShownName() ? injury.ShownName() : CapitalizeWords(injury.GetName());
}

// The averages that tune the match engine to a league's style of play, the
// choice of a penalty type, the league's money references, and its ability
// level for a position.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"

#include <algorithm>

double CLeague::GetGoalsPerGame() const
{
    const double* a = m_adEngineAverages;
    return a[EngineGoals1] + a[EngineGoals2] + a[EngineGoals3] + a[EngineGoals4];
}

double CLeague::GetShotsPerGame() const
{
    const double* a = m_adEngineAverages;
    return GetGoalsPerGame() + a[EngineShots1] + a[EngineShots2] + a[EngineShots3] + a[EngineShots4];
}

double CLeague::GetPenaltyFigure(int n) const
{
    if (n < 1 || n > 4)
        return 0;
    return m_adEngineAverages[EnginePenaltiesPerGame + n - 1];
}

double CLeague::GetPenaltyMinutesFigure() const
{
    return GetPenaltyFigure(1) + GetPenaltyFigure(2) + GetPenaltyFigure(3) + GetPenaltyFigure(4);
}

void CLeague::SetGoalsPerGame(double total)
{
    double* a = m_adEngineAverages;
    const int kinds[] = {EngineGoals1, EngineGoals2, EngineGoals3};
    const int shots[] = {EngineShots1, EngineShots2, EngineShots3};
    const double sum = a[EngineGoals1] + a[EngineGoals2] + a[EngineGoals3];
    // The fourth kind keeps its share; the three others never go below none.
    const double target = std::max(0.0, total - a[EngineGoals4]);
    for (int i = 0; i < 3; ++i)
    {
        // The kinds keep their proportions; kinds that are all 0 share the total evenly.
        const double now = sum > 0 ? a[kinds[i]] / sum * target : target / 3;
        // A shot that becomes a goal is a shot that no longer misses.
        a[shots[i]] -= now - a[kinds[i]];
        a[kinds[i]] = now;
    }
}

uint16_t CLeague::ChoosePenaltyType(uint16_t category, uint16_t column) const
{
    if ((category >= 1 && category <= 6) || category == 100)
    {
        uint16_t id = 9999;
        for (const CPenaltyType& type : m_vPenaltyTypes)
            if (category == 100 ? type.m_sName == QLatin1String("Roughing") : type.m_iClass == category)
                id = static_cast<uint16_t>(type.m_iId);
        return id;
    }
    const int weight = std::min<int>(column, 2);
    double total = 0;
    for (const CPenaltyType& type : m_vPenaltyTypes)
        if (type.m_iClass == category)
            total += type.m_adWeights[weight];
    if (!(total > 0))
        return 9999;
    const double threshold = g_Random.NextReal() * total;
    double running = 0;
    for (const CPenaltyType& type : m_vPenaltyTypes)
    {
        if (type.m_iClass != category)
            continue;
        running += type.m_adWeights[weight];
        if (running >= threshold)
            return static_cast<uint16_t>(type.m_iId);
    }
    return 9999;
}

double CLeague::GetSalaryScore(int amount) const
{
    // The references: the average, good and maximum contract basis. Each band
    // scores the amount against the band's own threshold, the inverse of how a
    // player's transfer value turns an ability into money: the maximum scores
    // 9, half of maximum and good together 8, a quarter of them 7.5, the good
    // salary 7 and the average 6. A reference of 0 or less scores nothing.
    const double low = m_aiContractBasis[2];
    const double good = m_aiContractBasis[1];
    const double top = m_aiContractBasis[0];
    const double both = top + good;
    const auto ratio = [amount](double reference) { return reference > 0 ? amount / reference : 0.0; };
    if (top > 0 && amount >= top)
        return ratio(top) * 9;
    if (both > 0 && amount >= both * 0.5)
        return ratio(both * 0.5) * 8;
    if (both > 0 && amount >= both * 0.25)
        return ratio(both * 0.25) * 7.5;
    if (good > 0 && amount >= good)
        return ratio(good) * 7;
    if (low > 0 && amount >= low)
        return ratio(low) * 6;
    return ratio(low) * 5;
}

int CLeague::GetMaximumSalary() const
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    if (!rules || rules->GetSalaryCap() <= 0)
        return 10000000;
    return rules->GetSalaryCap() / 100 * rules->m_iMaxSalaryPercent;
}

uint16_t CLeague::GetLevelForPosition(Level level, uint16_t position, bool blend) const
{
    const Area area = position == 0 ? AreaGoalie : position <= 2 ? AreaDefence : AreaOffence;
    const int value = GetAbilityLevel(area, level);
    if (!blend)
        return static_cast<uint16_t>(value);
    return static_cast<uint16_t>(
        (value + GetAbilityLevel(AreaPhysical, level) + GetAbilityLevel(AreaMental, level)) / 3);
}

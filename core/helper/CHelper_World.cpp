/*
 * Searches the world's record lists and makes random picks from them. Nations, templates, cities
 * and states are returned as list positions, leagues as pointers into the list, and null slots are
 * skipped throughout. What a failed search returns differs by method, so it must be checked method
 * by method. Cities are drawn by population, states and nicknames by an even pick over the list.
 */
#include "core/database/CCity.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <cmath>

namespace
{
// Nation whose states stand in for a nation without states of its own.
constexpr int kFallbackNation = 174;
// Nations from this number up get no state at all, not even one from the fallback nation.
constexpr int kNoNation = 9999;

} // namespace

bool CHelper::HasLeagueInNation(int nation, bool playableOnly) const
{
    for (const CLeague* league : g_Leagues)
    {
        if (league && league->IsActive() && league->GetNationId() == nation &&
            (!playableOnly || league->IsFullyManaged()))
            return true;
    }
    return false;
}

CLeague* CHelper::GetWeakestLeague() const
{
    CLeague* weakest = nullptr;
    // Only a sum of m_aiLevelGaps below 9999 can win. The strict comparison keeps the first of
    // equal leagues, and the result is null if none qualifies.
    uint16_t lowest = 9999;
    for (CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        uint16_t sum = 0;
        for (uint16_t strength : league->m_aiLevelGaps)
            sum = static_cast<uint16_t>(sum + strength);
        if (sum < lowest)
        {
            lowest = sum;
            weakest = league;
        }
    }
    return weakest;
}

// Great-circle distance by the haversine formula, with degrees in and kilometres out; one degree
// of latitude comes to about 111.2 km.
double CHelper::GetDistance(double lat1, double lon1, double lat2, double lon2) const
{
    constexpr double kRadians = 0.017453292519943295;
    constexpr double kEarthRadiusKm = 6372.797;
    const double halfLat = std::sin((lat2 - lat1) * kRadians / 2.0);
    const double halfLon = std::sin((lon2 - lon1) * kRadians / 2.0);
    const double a =
        halfLat * halfLat + std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * halfLon * halfLon;
    return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * kEarthRadiusKm;
}

// The name must match exactly, case included.
int CHelper::FindNationByName(const QString& name) const
{
    for (int i = 0; i < g_Nations.size(); ++i)
    {
        if (g_Nations.at(i) && g_Nations.at(i)->GetName() == name)
            return i;
    }
    return -1;
}

// Takes the first template whose name contains the text, so an empty text matches the first one
// present. No match gives 0, not the -1 of FindNationByName.
int CHelper::FindPlayerTemplateByName(const QString& text) const
{
    for (int i = 0; i < g_PlayerTemplates.size(); ++i)
    {
        if (g_PlayerTemplates.at(i) && g_PlayerTemplates.at(i)->m_sName.contains(text))
            return i;
    }
    return 0;
}

// Weighs each city by its inhabitants in two passes, which must use the same filter or the target
// would not fit the running sum.
int CHelper::PickRandomCityOfState(int state) const
{
    int64_t total = 0;
    for (const CCity* city : g_Cities)
    {
        if (city && city->GetStateId() == state)
            total += city->GetPopulation();
    }
    // The generator's largest word would aim one past the last inhabitant.
    const int64_t target = std::min(static_cast<int64_t>(g_Random.NextReal() * static_cast<double>(total)),
                                    std::max<int64_t>(total - 1, 0));
    // With populations 100 and 300 and target 250, the sum runs 100, then 400, and the second city
    // is taken. A city without inhabitants never lifts the sum past the target, so a state with no
    // population gives -1.
    int64_t running = 0;
    for (int i = 0; i < g_Cities.size(); ++i)
    {
        const CCity* city = g_Cities.at(i);
        if (!city || city->GetStateId() != state)
            continue;
        running += city->GetPopulation();
        if (running > target)
            return i;
    }
    return -1;
}

int CHelper::PickRandomStateOfNation(int nation) const
{
    // Must come before the lookup, which would otherwise find no states and draw from the fallback
    // nation.
    if (nation >= kNoNation)
        return -1;
    auto statesOf = [](int n)
    {
        QList<int> states;
        for (int i = 0; i < g_States.size(); ++i)
        {
            if (g_States.at(i) && g_States.at(i)->GetNationId() == n)
                states.append(i);
        }
        return states;
    };
    QList<int> states = statesOf(nation);
    // The log line below is reached only if the fallback nation has no states either.
    if (states.isEmpty())
        states = statesOf(kFallbackNation);
    if (states.isEmpty())
    {
        LogLine(QStringLiteral("Get Random State - No Matching States (%1)").arg(nation));
        return -1;
    }
    return states.at(PickIndex(g_Random.NextReal(), states.size()));
}

QString CHelper::PickRandomNickName() const
{
    // value() gives an empty string for a position outside the list, where at() would assert; that
    // covers both a short folder list here and an empty name list below.
    const QStringList names =
        CNamePool::ReadNickNames(g_FolderList.value(4) + QStringLiteral("/database/nick_names.txt"));
    // An empty or missing file still takes its draw and gives no name.
    return names.value(PickIndex(g_Random.NextReal(), names.size()));
}

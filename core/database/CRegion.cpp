/*
 * Decides which nations, states and cities fall inside a region and draws random ones from it. A
 * region borrows pointers to whole nations and single states, and a place counts when it is listed
 * itself or through a listed nation or state it is tied to. The picks walk the world lists, keep
 * what the Contains tests accept and draw among those, so they return positions in g_Nations or
 * g_Cities. PickRandomNation and PickRandomCity weigh by population, while PickRandomStrongNation
 * gives its candidates equal chances.
 */
#include "core/database/CRegion.h"

#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"

namespace
{
// Nation and state references of the world use 9999 and -1 for none.
bool IsPlaceIndex(int i)
{
    return i >= 0 && i <= 9998;
}
} // namespace

CRegion* CRegion::FindByName(const QString& name)
{
    for (CRegion* region : g_Regions)
        if (region && region->GetName() == name)
            return region;
    return nullptr;
}

int CRegion::GetListIndex() const
{
    return g_Regions.indexOfId(m_iId);
}

CContinent* CRegion::GetContinent() const
{
    // The first nation alone decides, even when the region spans several continents. States are
    // consulted only when no nation is listed, so a null first nation gives null without a look at
    // them.
    if (!m_lNations.isEmpty())
    {
        const CNation* nation = m_lNations.first();
        return nation ? DATABASE::GetContinent(nation->m_iContinentId) : nullptr;
    }
    if (!m_lStates.isEmpty() && m_lStates.first())
    {
        const CNation* nation = DATABASE::FindNationById(m_lStates.first()->m_iNationId);
        return nation ? DATABASE::GetContinent(nation->m_iContinentId) : nullptr;
    }
    return nullptr;
}

bool CRegion::ContainsNation(const CNation* nation) const
{
    if (!nation)
        return false;
    for (const CNation* member : m_lNations)
    {
        // Ids are compared rather than pointers, so another copy of the record matches too.
        if (member && member->m_iId == nation->m_iId)
            return true;
    }
    return false;
}

bool CRegion::ContainsNationIndex(int i) const
{
    if (!IsPlaceIndex(i))
        return false;
    const CNation* nation = DATABASE::GetNation(i);
    if (!nation)
        return false;
    if (ContainsNation(nation))
        return true;
    // One listed state is enough for its nation to count: a region made only of provinces still
    // yields their nation.
    for (const CState* state : m_lStates)
    {
        if (state && state->m_iNationId == nation->m_iId)
            return true;
    }
    return false;
}

bool CRegion::ContainsState(const CState* state) const
{
    if (!state)
        return false;
    for (const CState* member : m_lStates)
    {
        if (member && member->m_iId == state->m_iId)
            return true;
    }
    // A state that is not listed itself still belongs when its whole nation does.
    return IsPlaceIndex(state->m_iNationId) && ContainsNation(DATABASE::GetNation(state->m_iNationId));
}

bool CRegion::ContainsCity(const CCity* city) const
{
    if (!city || !IsPlaceIndex(city->m_iStateId))
        return false;
    const CState* state = DATABASE::GetState(city->m_iStateId);
    if (!state)
        return false;
    for (const CState* member : m_lStates)
    {
        if (member && member->m_iId == city->m_iStateId)
            return true;
    }
    if (!IsPlaceIndex(state->m_iNationId))
        return false;
    for (const CNation* member : m_lNations)
    {
        if (member && member->m_iId == state->m_iNationId)
            return true;
    }
    return false;
}

bool CRegion::Overlaps(const CRegion* other) const
{
    if (!other)
        return false;
    for (const CState* state : other->m_lStates)
    {
        // Pointers are compared here, unlike the id tests in the Contains methods.
        if (m_lStates.contains(state))
            return true;
    }
    for (const CNation* nation : other->m_lNations)
    {
        if (m_lNations.contains(nation))
            return true;
    }
    // A whole nation of the other region overlaps any of its states here.
    for (const CNation* nation : other->m_lNations)
    {
        const int index = nation ? nation->GetListIndex() : -1;
        for (const CState* state : m_lStates)
        {
            if (index >= 0 && state && state->m_iNationId == index)
                return true;
        }
    }
    return false;
}

namespace
{
// Walks candidates with integer weights and returns the one the draw falls on:
// the first whose running sum passes the draw. -1 when the draw is past the end
// (r = 1 or a zero total).
template <class Weight> int PickWeighted(const QList<int>& candidates, Weight weight)
{
    int64_t total = 0;
    for (int i : candidates)
        total = static_cast<int64_t>(total + weight(i));
    // Weights 30, 0 and 70 give a total of 100. A random 0.5 makes the draw 50, which is not below
    // the running sums 30 and 30 but is below 100, so the third candidate is returned; one of
    // weight 0 never is. A number is drawn even for an empty list.
    const int64_t draw = static_cast<int64_t>(g_Random.NextReal() * static_cast<double>(total));
    int64_t sum = 0;
    for (int i : candidates)
    {
        // Truncates exactly as the first loop does, so that the last sum equals the total.
        sum = static_cast<int64_t>(sum + weight(i));
        if (draw < sum)
            return i;
    }
    return -1;
}
} // namespace

int CRegion::PickRandomNation(bool useFactor) const
{
    QList<int> candidates;
    for (int i = 0; i < g_Nations.size(); ++i)
    {
        if (ContainsNationIndex(i))
            candidates.append(i);
    }
    return PickWeighted(candidates,
                        [useFactor](int i)
                        {
                            const CNation* nation = g_Nations.at(i);
                            const double factor = useFactor ? nation->m_dStrength[5] : 1.0;
                            return static_cast<double>(nation->m_iPopulation / 10) * factor;
                        });
}

int CRegion::PickRandomStrongNation(double x) const
{
    QList<int> candidates;
    for (int i = 0; i < g_Nations.size(); ++i)
    {
        if (ContainsNationIndex(i) && g_Nations.at(i)->m_dStrength[9] > x)
            candidates.append(i);
    }
    // Four candidates and a random 0.6 give index 2. A random value of exactly 1, or an empty
    // list, leaves the draw equal to the size, which the test below turns into -1.
    const int draw = static_cast<int>(g_Random.NextReal() * candidates.size());
    return draw < candidates.size() ? candidates.at(draw) : -1;
}

int CRegion::PickRandomCity() const
{
    QList<int> candidates;
    for (int i = 0; i < g_Cities.size(); ++i)
    {
        if (ContainsCity(g_Cities.at(i)))
            candidates.append(i);
    }
    // Cities with fewer than 10 inhabitants weigh 0 after the division and cannot be drawn.
    return PickWeighted(candidates,
                        [](int i) { return static_cast<int64_t>(g_Cities.at(i)->m_iPopulation / 10); });
}

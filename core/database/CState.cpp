#include "core/database/CState.h"

#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/RecordLists.h"

#include <algorithm>

CRegion* CState::PickRandomRegion() const
{
    QList<CRegion*> candidates;
    for (CRegion* region : g_Regions)
    {
        if (region && region->m_bPrimary && region->ContainsState(this))
            candidates.append(region);
    }
    if (candidates.isEmpty())
        return nullptr;
    // Every candidate gets an equal share of the draw; only r = 1 would reach past
    // the last one, so it is held there.
    const int n = candidates.size();
    const int pick = std::min(static_cast<int>(g_Random.NextReal() * n), n - 1);
    return candidates.at(pick);
}

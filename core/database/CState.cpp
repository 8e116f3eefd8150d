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
    // Every candidate gets an equal share of the draw.
    return candidates.at(g_Random.NextIndex(static_cast<int>(candidates.size())));
}

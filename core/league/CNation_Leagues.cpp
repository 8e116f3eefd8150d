// A nation as its leagues see it.
#include "core/database/CNation.h"

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"

bool CNation::HasManagedLeague() const
{
    for (const CLeague* league : g_Leagues)
    {
        if (league && league->IsActive() && league->IsFullyManaged() && league->GetNationRecordId() == m_iId)
            return true;
    }
    return false;
}

// League events in the order of their dates.
#include "core/sortkeys/RecordSortKeys.h"

#include "core/news/CLeagueEvent.h"
#include "core/sortkeys/RecordKeyOrder.h"

bool CompareLeagueEventDate(const CLeagueEvent* a, const CLeagueEvent* b)
{
    return RecordKeyOrder::SmallerFirst(RecordKeyOrder::Day(a ? &a->m_Date : nullptr),
                                        RecordKeyOrder::Day(b ? &b->m_Date : nullptr));
}

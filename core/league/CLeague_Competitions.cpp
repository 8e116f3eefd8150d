// The league's structure and the competitions that belong to it.
#include "core/league/CLeague.h"

#include "core/database/RecordLists.h"
#include "core/tournament/CTournament.h"

bool CLeague::HasConferencesOrDivisions() const
{
    for (const QString& name : m_lConferenceNames)
        if (!name.isEmpty())
            return true;
    for (const QString& name : m_lDivisionNames)
        if (!name.isEmpty())
            return true;
    return false;
}

CTournament* CLeague::GetPlayoffs(bool prePlayoffs) const
{
    for (CTournament* t : g_Tournaments)
        if (t && t->m_iKind == CTournament::KindPlayoffs && t->GetLeagueId() == m_iId && t->IsActive() &&
            t->m_bPrePlayoffs == prePlayoffs && !t->m_bRemoved)
            return t;
    return nullptr;
}

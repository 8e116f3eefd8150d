/*
 * Works out which draft a league's draft page shows and which league a given draft belongs to.
 * TodaysRoom chooses by the events of the day and uses the two lookup functions for initial and
 * expansion drafts. RoomOf goes the other way, from a draft to its league, and falls back on
 * TodaysRoom when the draft does not exist.
 */
#include "ui/screens/DraftRooms.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/sim/CSim.h"
#include "core/transactions/CDraft.h"

namespace DraftRoomsLocal
{
// The event type that marks the day of a league's second draft.
constexpr int kSecondDraft = 23;

bool HasEventToday(int type, int owner)
{
    return g_pDatabase && g_pDatabase->HasEventToday(type, owner);
}
} // namespace DraftRoomsLocal

using namespace DraftRoomsLocal;

CDraft* DraftRooms::ExpansionDraftOf(int league, int year, const QDate& after)
{
    // A negative year or an invalid date switches that condition off; the first match in list
    // order is returned.
    for (CDraft* draft : g_Drafts)
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == league &&
            (year < 0 || draft->m_usYear == year) && (!after.isValid() || draft->GetDate() > after))
            return draft;
    return nullptr;
}

CDraft* DraftRooms::InitialDraftOf(const CLeague& league)
{
    CDraft* draft = DATABASE::GetDraft(league.m_iCurrentDraftId);
    return draft && draft->m_bInitialDraft ? draft : nullptr;
}

DraftRef DraftRooms::TodaysRoom(const CLeague& league)
{
    const int owner = league.GetId();
    const CDraft* draft = nullptr;
    // The first event found wins, so an initial draft goes before an expansion draft on the same
    // day.
    if (HasEventToday(CLeagueEvent::TypeInitialDraft, owner))
        draft = InitialDraftOf(league);
    else if (HasEventToday(CLeagueEvent::TypeExpansionDraft, owner))
        draft = ExpansionDraftOf(owner, g_pSim ? g_pSim->World().m_iSeasonYear : 0);
    else if (HasEventToday(kSecondDraft, owner))
        draft = DATABASE::GetDraft(league.GetDraftTwoId());
    else
        draft = DATABASE::GetDraft(league.GetDraftOneId());
    // Without a draft the league is still passed on, so the page can open and say that there is
    // none.
    return {draft ? draft->GetId() : -1, owner};
}

DraftRef DraftRooms::RoomOf(int draft, int league)
{
    const CDraft* shown = draft >= 0 ? DATABASE::GetDraft(draft) : nullptr;
    if (!shown)
    {
        const CLeague* fallback = DATABASE::GetLeague(league);
        return fallback ? TodaysRoom(*fallback) : DraftRef{-1, league};
    }
    if (shown->m_bExpansionDraft && DATABASE::GetLeague(shown->m_iExpansionLeagueId))
        return {draft, shown->m_iExpansionLeagueId};
    // Several leagues may hold the same draft; the first in the list is taken.
    for (const CLeague* holder : g_Leagues)
        if (holder && (holder->GetDraftOneId() == draft || holder->GetDraftTwoId() == draft ||
                       holder->m_iCurrentDraftId == draft))
            return {draft, holder->GetId()};
    return {draft, league};
}

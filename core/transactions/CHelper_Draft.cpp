// The helper's questions about the draft.
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/world/CWorld.h"

// Tells whether the manager's league has an unfinished draft on the world's current date, going
// from manager to club to league and then testing the league's two drafts in turn.
bool CHelper::IsDraftDayForManager(const CPersonnel& manager) const
{
    const CTeam* team = DATABASE::GetTeam(manager.GetTeamId());
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    // A manager without a club ends here too, since his league stays null.
    if (!league || !CurrentWorld())
        return false;
    const CWorld& world = *CurrentWorld();
    const QDate today = world.GetDate();
    const CDraft* first = DATABASE::GetDraft(league->GetDraftOneId());
    // A finished first draft does not settle the answer: the second may still fall today.
    if (first && first->GetDate() == today && !first->m_bFinished)
        return true;
    const CDraft* second = DATABASE::GetDraft(league->GetDraftTwoId());
    if (!second || second->m_bFinished)
        return false;
    // A historical game keeps the second draft's date a year ahead.
    const QDate secondDate = world.m_iWorldKind == 2 ? second->GetDate().addYears(-1) : second->GetDate();
    return secondDate == today;
}

/*
 * Holds one shared set of callbacks that answer questions about rosters, playoffs and drafts. The
 * set is built on first access with neutral entries: the roster check does nothing and the roster
 * count is 0, while the playoff and draft entries already read the real league data. Switching to
 * the computer's roster check replaces just that entry, and a reset rebuilds the whole set, so the
 * switch has to be made again after a reset.
 */
#include "core/people/CPersonnelHooks.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

namespace
{
// A draft's class: nobody a league of the draft has closed its draft to, and
// only players whose age and nation or region fit one of the draft's groups.
bool IsDraftEligible(int draftId, const CPlayer* player)
{
    const CDraft* draft = DATABASE::GetDraft(draftId);
    if (!draft || !player)
        return false;
    for (const CLeague* league : g_Leagues)
        if (league && (league->GetDraftOneId() == draftId || league->GetDraftTwoId() == draftId) &&
            league->IsClosedToDraft(player))
            return false;
    auto fits = [&](int group)
    { return draft->IsAgeEligible(player, group) && draft->IsNationRegionEligible(player, group); };
    // One group must accept both age and nation: passing on age in group 1 and on nation in group
    // 2 is not enough.
    return fits(1) || (draft->UsesSecondGroup() && fits(2));
}

CPersonnelHooks MakeNeutralHooks()
{
    CPersonnelHooks h;
    h.checkRoster = [](CTeam*) {};
    h.countRosterPlayers = [](CTeam*) { return 0; };
    h.hasPlayoffs = [](const CLeague* league) { return league && league->GetPlayoffs(false); };
    h.bestPlayoffRound = [](const CLeague* league, const CTeam* team) -> int
    {
        const CTournament* playoffs = league && team ? league->GetPlayoffs(false) : nullptr;
        if (!playoffs)
            return -1;
        // 0 stands for the winner and -1 for a missing league, team or playoffs, so callers must
        // test for both before comparing rounds.
        return playoffs->GetWinnerId(false) == team->m_iId ? 0 : playoffs->GetBestRoundReached(team->m_iId);
    };
    h.playoffGap = [](const CTeam* team) -> int
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
        return playoffs ? playoffs->GetPlayoffGap(*team) : 0;
    };
    h.isDraftEligible = IsDraftEligible;
    return h;
}
} // namespace

CPersonnelHooks& PersonnelHooks()
{
    static CPersonnelHooks hooks = MakeNeutralHooks();
    return hooks;
}

void ResetPersonnelHooks()
{
    PersonnelHooks() = MakeNeutralHooks();
}

void UseComputerRosterCheck()
{
    PersonnelHooks().checkRoster = [](CTeam* team)
    {
        // The acting manager is looked up at each check, not when the callback is installed.
        if (team)
            team->KiCheckRoster(ActingManager());
    };
}

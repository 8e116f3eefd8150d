/*
 * Groups the leagues on offer by nation for the player's choice and then applies that choice to
 * the world. Choices only reads; the flags are changed between it and Apply, which hands the work
 * to NewGame::ApplyPlayableLeagues.
 */
#include "core/sim/PlayableLeagues.h"

#include "core/sim/NewGameLeagues.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace PlayableLeaguesLocal
{
// The same test as in NewGame::PlayableLeagues, so when AnyChosen is true the list Apply passes on
// is not empty.
bool IsOffered(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}
} // namespace PlayableLeaguesLocal

using namespace PlayableLeaguesLocal;

QList<PlayableLeagues::NationLeagues> PlayableLeagues::Choices()
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (IsOffered(league))
            leagues.append(league);
    // Sorted before the grouping, so each nation's list takes over this order without a sort of
    // its own.
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);

    QList<const CNation*> nations;
    // Nations without a league on offer are left out, so no group is empty.
    for (const CNation* nation : g_Nations)
        if (nation && std::any_of(leagues.begin(), leagues.end(), [nation](const CLeague* l)
                                  { return l->GetNationRecordId() == nation->m_iId; }))
            nations.append(nation);
    std::stable_sort(nations.begin(), nations.end(),
                     [](const CNation* a, const CNation* b) { return a->GetName() < b->GetName(); });

    QList<NationLeagues> choices;
    QList<CLeague*> placed;
    for (const CNation* nation : nations)
    {
        NationLeagues entry;
        entry.nation = nation;
        for (CLeague* league : leagues)
            if (league->GetNationRecordId() == nation->m_iId)
                entry.leagues.append(league);
        placed += entry.leagues;
        choices.append(entry);
    }
    // Collects what no nation took, so a league with an unknown nation can still be chosen; its
    // null nation must be expected by whoever shows the groups.
    NationLeagues stateless;
    for (CLeague* league : leagues)
        if (!placed.contains(league))
            stateless.leagues.append(league);
    if (!stateless.leagues.isEmpty())
        choices.append(stateless);
    return choices;
}

bool PlayableLeagues::AnyChosen()
{
    for (const CLeague* league : g_Leagues)
        if (IsOffered(league))
            return true;
    return false;
}

bool PlayableLeagues::Apply(const QList<const CLeague*>& initiallyManaged)
{
    // Checked before anything is touched, which is what leaves the world unchanged on false.
    if (!AnyChosen())
        return false;
    // The dialog's own step: every league played now is set up, every league
    // that was played and no longer is gives up its games and clubs.
    QHash<int, bool> before;
    // Only the leagues that were on need an entry, as a missing one is read as off. A league
    // switched off since then has true here against false now and is picked up as changed; one
    // kept on comes in through the list of playable leagues.
    for (const CLeague* league : initiallyManaged)
        if (league)
            before.insert(league->GetId(), true);
    NewGame::ApplyPlayableLeagues(NewGame::PlayableLeagues(), before);
    return true;
}

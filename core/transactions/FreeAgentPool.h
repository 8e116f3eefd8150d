#pragma once

#include "core/database/RecordLists.h"
#include "core/people/UnattachedPlayers.h"

#include <QList>

class CPlayer;

// The players a club's search for free agents weighs, in the order of the
// world's player list: the unattached players, or the whole world while a club
// of a background league holds players in its organisation but has none on its
// list (its players count as free then).
namespace FreeAgentPool
{
// No club's organisation keeps him from signing elsewhere: he has none, or his
// club is a background club with nobody on its list.
bool LeftFreeByOrganisation(const CPlayer& p);

bool EmptyClubsHoldPlayers();

template <class Visit> void ForEach(Visit&& visit)
{
    if (EmptyClubsHoldPlayers())
    {
        for (CPlayer* p : g_Players)
            visit(p);
        return;
    }
    // A copy: a signing made while visiting makes the kept list afresh.
    const QList<CPlayer*> pool = UnattachedPlayers::List();
    for (CPlayer* p : pool)
        visit(p);
}
} // namespace FreeAgentPool

#pragma once

// The walk that adds up a club's cap hit: the organisation's players and the
// players of other organisations who play for the club, each booked where the
// cap counts him. The payroll sums it; the roster page's footer shows it in
// parts, so both read the same walk.
#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QVector>

namespace OrganisationCapHits
{
// Where a player's cap hit is booked.
enum class Place
{
    // On the club's active roster: the roster page lists him.
    Listed,
    // On waivers: counts in full, not on the roster list.
    Waivers,
    // The organisation's player who plays for another club (buried in the
    // minors or lent out): his contract counts what the rules say it does.
    Elsewhere,
    // On the injured reserve: counts towards the floor only.
    Injured
};

// Calls visit for every player of both sorted id lists, once each, ascending.
template <class Visit> void ForEachIdOfEither(const QVector<int>& a, const QVector<int>& b, Visit&& visit)
{
    // The walk reads each man's record and his contract entries (the payroll
    // looks at every entry for a tryout): the records twice the distance down
    // a list are asked for meanwhile, and the heads of the entries of the man
    // at the distance, whose record has come by now.
    const auto askAhead = [](const QVector<int>& ids, int at)
    {
        Prefetch::RecordsAndTheirListsById(
            g_Players, ids, at, [](const CPlayer& next) { Prefetch::EntryHeads(next.m_vContracts, 4); });
    };
    int i = 0;
    int j = 0;
    while (i < a.size() || j < b.size())
    {
        int id = 0;
        askAhead(a, i);
        askAhead(b, j);
        if (j >= b.size() || (i < a.size() && a[i] < b[j]))
            id = a[i++];
        else if (i >= a.size() || b[j] < a[i])
            id = b[j++];
        else
        {
            id = a[i++];
            ++j;
        }
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            visit(player);
    }
}

// Calls book(player, amount, place) for every player whose contract counts on
// the club's cap, in player-list order. Status 0 (active) and 2 (waivers)
// count in full, 1 (injured reserve) towards the floor only, 3 (reserve list)
// not at all; retired players and tryouts not at all.
template <class Book> void Walk(const CTeam& club, Book&& book)
{
    const auto place = [&club](const CPlayer* p, Place away, double amount, Book& to)
    {
        switch (p->GetRosterStatus())
        {
        case 0:
            to(p, amount, p->GetTeamId() == club.m_iId ? Place::Listed : away);
            break;
        case 2:
            to(p, amount, Place::Waivers);
            break;
        case 1:
            to(p, amount, Place::Injured);
            break;
        default:
            break;
        }
    };
    ForEachIdOfEither(club.m_vOrganisationIds, club.m_vPlayingIds,
                      [&](const CPlayer* p)
                      {
                          const CContract* contract = p->GetContract();
                          if (p->m_bRetired || p->HasTryoutContract() || !contract)
                              return;
                          // A player lent out to another organisation's club
                          // counts there, not twice.
                          if (p->GetFranchiseTeamId() == club.m_iId && !p->IsOnLoan())
                              place(p, Place::Elsewhere, contract->GetCapHit(p, true), book);
                          else if (p->GetFranchiseTeamId() != club.m_iId && p->GetTeamId() == club.m_iId)
                              place(p, Place::Elsewhere, contract->GetCapHit(p, false), book);
                      });
}
} // namespace OrganisationCapHits

#pragma once

#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/PlayerRecordHead.h"
#include "core/people/UnattachedPlayers.h"

#include <QList>

#include <utility>
#include <vector>

class CTeam;

// The players a club's search for free agents weighs, in the order of the
// world's player list: the unattached players, and the players of a background
// club that holds players in its organisation but has none on its list (its
// players count as free then).
namespace FreeAgentPool
{
// No club's organisation keeps him from signing elsewhere: he has none, or his
// club is a background club with nobody on its list.
bool LeftFreeByOrganisation(const CPlayer& p);

// The day's unattached players and, while background clubs with nobody on
// their lists hold players in their organisations, those players too, in the
// order of the world's player list: everyone the organisation check can let
// through, without a walk over the whole world for every club that looks.
QList<CPlayer*> Candidates();

// The players a club of that league may weigh for its rights list or the
// market, in the order of the world's player list: those whose rights it
// holds, and those whose rights are open to every club of the league and whom
// no organisation holds or one of a league whose players move freely to this
// one (and perhaps some others, whom the club's look passes over).
QVector<int> RightsCandidates(const CTeam& club, int league);

template <class Visit> void ForEach(Visit&& visit)
{
    // A copy: a signing made while visiting makes the kept list afresh.
    const QList<CPlayer*> pool = Candidates();
    for (CPlayer* p : pool)
        visit(p);
}

// The pool's best positions, kept over the day's looks while the pool and the
// players' ratings stand.
const std::vector<KeptBestPositions::Entry>& BestPositionsOf(const QList<CPlayer*>& pool);

// As ForEach, with what is kept of each player's best position, for the
// players whose kept position `wanted` takes (asked of the whole pool before
// the first visit, so it may not ask what a visit changes): a look at a few
// positions passes over the others without reading their records.
template <class Wanted, class Visit> void ForEachWithPosition(Wanted&& wanted, Visit&& visit)
{
    // A copy of the pool, and of the kept entries of those wanted: a signing
    // made while visiting makes both afresh.
    const QList<CPlayer*> pool = Candidates();
    std::vector<std::pair<qsizetype, KeptBestPositions::Entry>> chosen;
    {
        const std::vector<KeptBestPositions::Entry>& kept = BestPositionsOf(pool);
        chosen.reserve(kept.size());
        for (size_t i = 0; i < kept.size(); ++i)
            if (wanted(kept[i]))
                chosen.emplace_back(static_cast<qsizetype>(i), kept[i]);
    }
    // A look at a free agent reads the head of his record (his club, his
    // fitness, his nation, where his contracts lie) and the heads of his
    // contract entries (a tryout's): the heads of the records twice the
    // distance down are asked for, and the entries of the man at the distance,
    // whose record has come by now.
    for (size_t k = 0; k < chosen.size(); ++k)
    {
        if (k + 2 * Prefetch::kAhead < chosen.size())
            PlayerRecordHead::AskFor(pool.at(chosen[k + 2 * Prefetch::kAhead].first));
        if (k + Prefetch::kAhead < chosen.size())
            if (const CPlayer* next = pool.at(chosen[k + Prefetch::kAhead].first))
                Prefetch::EntryHeads(next->m_vContracts, 2);
        visit(pool.at(chosen[k].first), chosen[k].second);
    }
}
} // namespace FreeAgentPool

#include "core/people/KeptBestPositions.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <atomic>

namespace KeptBestPositionsLocal
{
// A player who has not yet said whether he would cross to another continent.
constexpr uint16_t kContinentMoveUndecided = 99;

// Ratings change on the threads that play the day's games as well.
std::atomic<unsigned long long> g_Changes{0};
} // namespace KeptBestPositionsLocal

void KeptBestPositions::NoteChange()
{
    KeptBestPositionsLocal::g_Changes.fetch_add(1, std::memory_order_relaxed);
}

unsigned long long KeptBestPositions::Changes()
{
    return KeptBestPositionsLocal::g_Changes.load(std::memory_order_relaxed);
}

const std::vector<KeptBestPositions::Entry>& KeptBestPositions::For(const QList<CPlayer*>& players)
{
    using namespace KeptBestPositionsLocal;
    const unsigned long long changes = Changes();
    // A world loaded or closed frees every record at once, and the new
    // world's may lie where the old ones did: the list's addresses alone do
    // not tell it. A single record made into a new man is told of by the
    // player makers.
    const unsigned long long worlds = g_Players.WholeReplacements();
    // The day's list is handed out shared, so the same list is told at once;
    // a list made afresh for the call is compared player by player.
    if (m_bMade && changes == m_iChanges && worlds == m_iWorlds &&
        (players.isSharedWith(m_lPlayers) ||
         std::equal(players.cbegin(), players.cend(), m_lPlayers.cbegin(), m_lPlayers.cend())))
        return m_vEntries;
    m_lPlayers = players;
    m_iChanges = changes;
    m_iWorlds = worlds;
    m_bMade = true;
    ++m_iMakings;
    m_vEntries.assign(static_cast<size_t>(players.size()), Entry{});
    for (qsizetype i = 0; i < players.size(); ++i)
        if (const CPlayer* p = players.at(i); p && p->GetFranchiseTeamId() < 0)
        {
            Entry& entry = m_vEntries[static_cast<size_t>(i)];
            entry.best = static_cast<int8_t>(p->GetBestPosition());
            entry.undecidedMove = p->m_iContinentMove == kContinentMoveUndecided;
            entry.birthYear = static_cast<int16_t>(p->GetBirthYear());
        }
    return m_vEntries;
}

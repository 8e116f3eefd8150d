#include "core/people/LivingPlayers.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"

#include <algorithm>
#include <vector>

namespace LivingPlayersLocal
{
struct Places
{
    std::vector<int> places;
    bool made = false;
    // What the places were found for: the records renewed and the records
    // put in place of others until then, and how far down the list.
    unsigned long long renewals = 0;
    unsigned long long replacements = 0;
    int worldSize = 0;
    unsigned long long makings = 0;
};

// Every step of every walk reads it: no guard of a local static on the way.
constinit Places g_Kept;

bool MayHaveHisDay(const CPlayer* p)
{
    return p && !(p->m_bRetired && p->m_bInactive);
}

// The places found afresh, or the records added at the end put with them:
// out of the way of the steps, which nearly always find the places as they were.
[[gnu::noinline]] void Refresh(Places& kept, unsigned long long renewals, unsigned long long replacements)
{
    if (!kept.made || kept.renewals != renewals || kept.replacements != replacements ||
        g_Players.size() < kept.worldSize)
    {
        kept.places.clear();
        kept.worldSize = 0;
        kept.made = true;
        kept.renewals = renewals;
        kept.replacements = replacements;
        ++kept.makings;
    }
    for (; kept.worldSize < g_Players.size(); ++kept.worldSize)
        if (MayHaveHisDay(g_Players.at(kept.worldSize)))
            kept.places.push_back(kept.worldSize);
}

const Places& Current()
{
    Places& kept = g_Kept;
    const unsigned long long renewals = UnattachedPlayers::Renewals();
    const unsigned long long replacements = g_Players.Replacements();
    if (!kept.made || kept.renewals != renewals || kept.replacements != replacements ||
        g_Players.size() != kept.worldSize)
        Refresh(kept, renewals, replacements);
    return kept;
}
} // namespace LivingPlayersLocal

int LivingPlayers::Walk::Next()
{
    const LivingPlayersLocal::Places& kept = LivingPlayersLocal::Current();
    // Found afresh since the last step: the walk goes on after its last place.
    if (m_iMaking != kept.makings)
    {
        m_iAt = static_cast<std::size_t>(std::upper_bound(kept.places.cbegin(), kept.places.cend(), m_iLast) -
                                         kept.places.cbegin());
        m_iMaking = kept.makings;
    }
    if (m_iAt >= kept.places.size())
        return -1;
    m_iLast = kept.places[m_iAt++];
    return m_iLast;
}

int LivingPlayers::Walk::Ahead(std::size_t ahead) const
{
    const LivingPlayersLocal::Places& kept = LivingPlayersLocal::g_Kept;
    if (m_iAt == 0 || m_iMaking != kept.makings || m_iAt - 1 + ahead >= kept.places.size())
        return -1;
    return kept.places[m_iAt - 1 + ahead];
}

unsigned long long LivingPlayers::Makings()
{
    return LivingPlayersLocal::g_Kept.makings;
}

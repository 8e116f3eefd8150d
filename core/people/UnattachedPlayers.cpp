#include "core/people/UnattachedPlayers.h"

#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/LivingPlayers.h"

#include <QDate>
#include <algorithm>
#include <vector>

namespace UnattachedPlayersLocal
{
struct DayList
{
    QList<CPlayer*> players;
    // Records that may have come free since the list was made, to be put in
    // their places when it is next read.
    std::vector<int> pending;
    unsigned long long renewals = 0;
    unsigned long long closings = 0;
    // Per record, how often it was made into a new player.
    std::vector<unsigned> renewalsOf;
    bool made = false;
    // Whether every record stands at its own number in the player list, so
    // that a record's place in the list is told by his number.
    bool numbered = false;
    qsizetype worldSize = -1;
    // The player list's records put in others' places, as the list was made.
    unsigned long long replacements = 0;
    // The changes of organisation this list was told of, and the changes the
    // players' fields counted, since the list was made: they differ when one
    // was made without a word, by a loader or the building of a world.
    unsigned long long told = 0;
    unsigned long long counted = 0;
    // The changes of the retired flags, as the day's list was begun: a man
    // may have come back without a word.
    unsigned long long retirements = 0;
    QDate day;
};

// Every step of the walks over the living players asks how often a record
// was renewed: no guard of a local static on the way.
constinit DayList g_Kept;

bool Unattached(const CPlayer* p)
{
    return p && !p->m_bRetired && p->GetFranchiseTeamId() < 0;
}

void MakeAfresh(DayList& kept, const QDate& today)
{
    kept.players.clear();
    kept.numbered = true;
    // The empty places retired men left are no one's: they are passed over.
    // The walk reads two fields of each record: only their lines are asked
    // for ahead of it.
    LivingPlayers::Walk walk;
    for (int i = walk.Next(); i >= 0; i = walk.Next())
    {
        Prefetch::MembersOf(g_Players.at(walk.Ahead(Prefetch::kAhead)), &CPlayer::m_bRetired,
                            &CPlayer::m_iFranchiseTeamId);
        if (CPlayer* p = g_Players.at(i); Unattached(p))
        {
            kept.players.append(p);
            kept.numbered = kept.numbered && p->m_iId == i;
        }
    }
    kept.pending.clear();
    kept.made = true;
    kept.worldSize = g_Players.size();
    kept.replacements = g_Players.Replacements();
    kept.told = 0;
    kept.counted = FranchiseSlot::Changes();
    kept.retirements = RetiredFlag::Changes();
    kept.day = today;
}

// Whether the list holds every unattached record, but for the ones waiting
// to be put in: no record left the player list or took another's place, and
// every change of organisation came with its word.
bool HoldsEveryone(const DayList& kept)
{
    return kept.made && g_Players.size() >= kept.worldSize && g_Players.Replacements() == kept.replacements &&
           FranchiseSlot::Changes() - kept.counted == kept.told;
}

// A new day: the men who joined a club or retired since the list was made
// leave it. The walk reads the two fields the world's walk reads, of the
// list's men alone; a list of whom nobody left stays the one handed out, so
// that what was kept for it holds.
void DropTheAttached(DayList& kept, const QDate& today)
{
    kept.day = today;
    kept.retirements = RetiredFlag::Changes();
    const QList<CPlayer*>& players = kept.players;
    QList<CPlayer*> staying;
    bool dropped = false;
    for (qsizetype k = 0; k < players.size(); ++k)
    {
        Prefetch::MembersOf(players.value(k + Prefetch::kAhead), &CPlayer::m_bRetired,
                            &CPlayer::m_iFranchiseTeamId);
        CPlayer* p = players.at(k);
        if (Unattached(p))
        {
            if (dropped)
                staying.append(p);
        }
        else if (!dropped)
        {
            dropped = true;
            staying.reserve(players.size());
            staying.append(players.mid(0, k));
        }
    }
    if (dropped)
        kept.players = std::move(staying);
}

bool ComesBefore(const CPlayer* p, int id)
{
    return p->m_iId < id;
}

// Puts the pending records that are free now in their places; false when a
// record does not stand at its own place in the player list, so that the
// list's order cannot be told by the records' numbers.
bool PutInPending(DayList& kept)
{
    std::sort(kept.pending.begin(), kept.pending.end());
    kept.pending.erase(std::unique(kept.pending.begin(), kept.pending.end()), kept.pending.end());
    QList<CPlayer*> coming;
    for (int id : kept.pending)
    {
        CPlayer* p = id >= 0 && id < g_Players.size() ? g_Players.at(id) : nullptr;
        if (!Unattached(p))
            continue;
        if (p->m_iId != id)
            return false;
        const auto at = std::lower_bound(kept.players.cbegin(), kept.players.cend(), id, ComesBefore);
        if (at == kept.players.cend() || *at != p)
            coming.append(p);
        else
            // Back on the list he never left: what was kept of him while a
            // club held him is old.
            KeptBestPositions::NoteChange();
    }
    kept.pending.clear();
    if (coming.isEmpty())
        return true;
    QList<CPlayer*> merged(kept.players.size() + coming.size());
    std::merge(kept.players.cbegin(), kept.players.cend(), coming.cbegin(), coming.cend(), merged.begin(),
               [](const CPlayer* a, const CPlayer* b) { return a->m_iId < b->m_iId; });
    kept.players = std::move(merged);
    return true;
}
} // namespace UnattachedPlayersLocal

const QList<CPlayer*>& UnattachedPlayers::List()
{
    using namespace UnattachedPlayersLocal;
    DayList& kept = g_Kept;
    const QDate today = CPerson::Today();
    if (!HoldsEveryone(kept) || (kept.day != today && RetiredFlag::Changes() != kept.retirements))
    {
        MakeAfresh(kept, today);
        return kept.players;
    }
    if (kept.day != today)
        DropTheAttached(kept, today);
    for (qsizetype id = kept.worldSize; id < g_Players.size(); ++id)
        kept.pending.push_back(static_cast<int>(id));
    kept.worldSize = g_Players.size();
    if (!kept.pending.empty() && (!kept.numbered || !PutInPending(kept)))
        MakeAfresh(kept, today);
    return kept.players;
}

void UnattachedPlayers::NoteOrganisationChanged(int player, int organisation)
{
    UnattachedPlayersLocal::DayList& kept = UnattachedPlayersLocal::g_Kept;
    ++kept.told;
    // One who joins a club stays on the list until the day turns (every use
    // looks at his club again); one who leaves his club must come in.
    if (organisation < 0 && player >= 0)
        kept.pending.push_back(player);
}

void UnattachedPlayers::NoteRenewed(int player)
{
    UnattachedPlayersLocal::DayList& kept = UnattachedPlayersLocal::g_Kept;
    ++kept.renewals;
    if (player < 0)
        return;
    kept.pending.push_back(player);
    const size_t at = static_cast<size_t>(player);
    if (at >= kept.renewalsOf.size())
        kept.renewalsOf.resize(at + 1, 0);
    ++kept.renewalsOf[at];
}

unsigned UnattachedPlayers::RenewalsOf(int player)
{
    const std::vector<unsigned>& of = UnattachedPlayersLocal::g_Kept.renewalsOf;
    return player >= 0 && static_cast<size_t>(player) < of.size() ? of[static_cast<size_t>(player)] : 0;
}

unsigned long long UnattachedPlayers::Closings()
{
    return UnattachedPlayersLocal::g_Kept.closings;
}

unsigned long long UnattachedPlayers::Renewals()
{
    return UnattachedPlayersLocal::g_Kept.renewals;
}

void UnattachedPlayers::Forget()
{
    using namespace UnattachedPlayersLocal;
    DayList& kept = g_Kept;
    kept.players.clear();
    kept.pending.clear();
    kept.made = false;
    ++kept.renewals;
    ++kept.closings;
    kept.renewalsOf.clear();
}

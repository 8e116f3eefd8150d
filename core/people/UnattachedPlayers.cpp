#include "core/people/UnattachedPlayers.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <QDate>
#include <vector>

namespace UnattachedPlayersLocal
{
struct DayList
{
    QList<CPlayer*> players;
    unsigned long long changes = 0;
    unsigned long long renewals = 0;
    unsigned long long closings = 0;
    // Per record, how often it was made into a new player.
    std::vector<unsigned> renewalsOf;
    unsigned long long madeAt = ~0ull;
    int worldSize = -1;
    QDate day;
};

DayList& Store()
{
    static DayList kept;
    return kept;
}
} // namespace UnattachedPlayersLocal

const QList<CPlayer*>& UnattachedPlayers::List()
{
    using namespace UnattachedPlayersLocal;
    DayList& kept = Store();
    const QDate today = CPerson::Today();
    if (kept.madeAt == kept.changes && kept.worldSize == g_Players.size() && kept.day == today)
        return kept.players;
    kept.players.clear();
    for (CPlayer* p : g_Players)
        if (p && !p->m_bRetired && p->GetFranchiseTeamId() < 0)
            kept.players.append(p);
    kept.madeAt = kept.changes;
    kept.worldSize = g_Players.size();
    kept.day = today;
    return kept.players;
}

void UnattachedPlayers::NoteChanged()
{
    ++UnattachedPlayersLocal::Store().changes;
}

void UnattachedPlayers::NoteRenewed(int player)
{
    UnattachedPlayersLocal::DayList& kept = UnattachedPlayersLocal::Store();
    ++kept.changes;
    ++kept.renewals;
    if (player < 0)
        return;
    const size_t at = static_cast<size_t>(player);
    if (at >= kept.renewalsOf.size())
        kept.renewalsOf.resize(at + 1, 0);
    ++kept.renewalsOf[at];
}

unsigned UnattachedPlayers::RenewalsOf(int player)
{
    const std::vector<unsigned>& of = UnattachedPlayersLocal::Store().renewalsOf;
    return player >= 0 && static_cast<size_t>(player) < of.size() ? of[static_cast<size_t>(player)] : 0;
}

unsigned long long UnattachedPlayers::Closings()
{
    return UnattachedPlayersLocal::Store().closings;
}

unsigned long long UnattachedPlayers::Renewals()
{
    return UnattachedPlayersLocal::Store().renewals;
}

void UnattachedPlayers::Forget()
{
    using namespace UnattachedPlayersLocal;
    DayList& kept = Store();
    kept.players.clear();
    ++kept.changes;
    ++kept.renewals;
    ++kept.closings;
    kept.renewalsOf.clear();
}

#include "core/people/OpenRights.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"

#include <QDate>
#include <algorithm>

namespace OpenRightsLocal
{
struct DayLists
{
    QVector<QVector<int>> byLeague;
    // Of each league's list, those whom no club's organisation held when they
    // came in: the players a club may sign without asking any other club.
    QVector<QVector<int>> unattachedByLeague;
    // Whether the league's list has been read from the world today: a day's
    // market looks at the open players of one or two leagues, not of all.
    QVector<bool> made;
    unsigned long long opened = 0;
    unsigned long long madeAt = ~0ull;
    unsigned long long renewals = ~0ull;
    int worldSize = -1;
    int leagues = -1;
    QDate day;
};

DayLists& Store()
{
    static DayLists kept;
    return kept;
}

// Forgets the day's lists; each is read from the world when first asked for.
void MakeAfresh(DayLists& kept)
{
    const int leagueCount = static_cast<int>(g_Leagues.size());
    kept.byLeague = QVector<QVector<int>>(leagueCount);
    kept.unattachedByLeague = QVector<QVector<int>>(leagueCount);
    kept.made = QVector<bool>(leagueCount, false);
}

void MakeList(DayLists& kept, int league)
{
    const int players = static_cast<int>(g_Players.size());
    QVector<int>& list = kept.byLeague[league];
    QVector<int>& unattached = kept.unattachedByLeague[league];
    // Most players' rights stand open in most leagues: the list gets room for
    // the whole world at once rather than growing a player at a time.
    list.reserve(players);
    for (int i = 0; i < players; ++i)
    {
        const CPlayer* p = g_Players.at(i);
        if (p && league < p->m_vLeagueRights.size() && p->m_vLeagueRights.at(league) < -1)
        {
            list.append(i);
            if (!DATABASE::GetTeam(p->GetFranchiseTeamId()))
                unattached.append(i);
        }
    }
    kept.made[league] = true;
}

void InsertInOrder(QVector<int>& ids, int player)
{
    const auto at = std::lower_bound(ids.begin(), ids.end(), player);
    if (at == ids.end() || *at != player)
        ids.insert(at, player);
}

bool Current(const DayLists& kept)
{
    return kept.madeAt == kept.opened && kept.renewals == UnattachedPlayers::Renewals() &&
           kept.worldSize == g_Players.size() && kept.leagues == g_Leagues.size() &&
           kept.day == CPerson::Today();
}

// The day's lists of the league, made now if need be; null for no such league.
DayLists* ListsOf(int league)
{
    DayLists& kept = Store();
    if (!Current(kept))
    {
        MakeAfresh(kept);
        kept.madeAt = kept.opened;
        kept.renewals = UnattachedPlayers::Renewals();
        kept.worldSize = g_Players.size();
        kept.leagues = g_Leagues.size();
        kept.day = CPerson::Today();
    }
    if (league < 0 || league >= kept.byLeague.size())
        return nullptr;
    if (!kept.made.at(league))
        MakeList(kept, league);
    return &kept;
}
} // namespace OpenRightsLocal

const QVector<int>& OpenRights::List(int league)
{
    static const QVector<int> none;
    const OpenRightsLocal::DayLists* kept = OpenRightsLocal::ListsOf(league);
    return kept ? kept->byLeague.at(league) : none;
}

const QVector<int>& OpenRights::Unattached(int league)
{
    static const QVector<int> none;
    const OpenRightsLocal::DayLists* kept = OpenRightsLocal::ListsOf(league);
    return kept ? kept->unattachedByLeague.at(league) : none;
}

void OpenRights::NoteOpened(int player, int league)
{
    using namespace OpenRightsLocal;
    DayLists& kept = Store();
    // Lists that are to be made afresh anyway see him then.
    if (!Current(kept))
        return;
    if (league < 0 || league >= kept.byLeague.size() || player < 0 || player >= g_Players.size())
    {
        ++kept.opened;
        return;
    }
    // A list not yet read sees him when it is, his rights open by then.
    if (!kept.made.at(league))
        return;
    InsertInOrder(kept.byLeague[league], player);
    if (!DATABASE::GetTeam(g_Players.at(player) ? g_Players.at(player)->GetFranchiseTeamId() : -1))
        InsertInOrder(kept.unattachedByLeague[league], player);
}

void OpenRights::NoteLeftOrganisation(int player)
{
    using namespace OpenRightsLocal;
    DayLists& kept = Store();
    const CPlayer* p = player >= 0 && player < g_Players.size() ? g_Players.at(player) : nullptr;
    if (!Current(kept) || !p)
        return;
    // A league whose rights of his are closed takes him in when they open.
    for (int league = 0; league < kept.made.size(); ++league)
        if (kept.made.at(league) && p->GetRightsHolder(league) < -1)
            InsertInOrder(kept.unattachedByLeague[league], player);
}

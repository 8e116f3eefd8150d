#include "core/people/OpenRights.h"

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
    kept.made = QVector<bool>(leagueCount, false);
}

void MakeList(DayLists& kept, int league)
{
    const int players = static_cast<int>(g_Players.size());
    QVector<int>& list = kept.byLeague[league];
    // Most players' rights stand open in most leagues: the list gets room for
    // the whole world at once rather than growing a player at a time.
    list.reserve(players);
    for (int i = 0; i < players; ++i)
    {
        const CPlayer* p = g_Players.at(i);
        if (p && league < p->m_vLeagueRights.size() && p->m_vLeagueRights.at(league) < -1)
            list.append(i);
    }
    kept.made[league] = true;
}

bool Current(const DayLists& kept)
{
    return kept.madeAt == kept.opened && kept.renewals == UnattachedPlayers::Renewals() &&
           kept.worldSize == g_Players.size() && kept.leagues == g_Leagues.size() &&
           kept.day == CPerson::Today();
}
} // namespace OpenRightsLocal

const QVector<int>& OpenRights::List(int league)
{
    using namespace OpenRightsLocal;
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
    static const QVector<int> none;
    if (league < 0 || league >= kept.byLeague.size())
        return none;
    if (!kept.made.at(league))
        MakeList(kept, league);
    return kept.byLeague.at(league);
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
    QVector<int>& ids = kept.byLeague[league];
    const auto at = std::lower_bound(ids.begin(), ids.end(), player);
    if (at == ids.end() || *at != player)
        ids.insert(at, player);
}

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

void MakeAfresh(DayLists& kept)
{
    // Most players' rights stand open in most leagues: each list gets room for
    // the whole world at once rather than growing a player at a time.
    const int leagueCount = static_cast<int>(g_Leagues.size());
    const int players = static_cast<int>(g_Players.size());
    kept.byLeague = QVector<QVector<int>>(leagueCount);
    QVector<int>* lists = kept.byLeague.data();
    for (int league = 0; league < leagueCount; ++league)
        lists[league].reserve(players);
    for (int i = 0; i < players; ++i)
    {
        const CPlayer* p = g_Players.at(i);
        if (!p)
            continue;
        const int* rights = p->m_vLeagueRights.constData();
        const int leagues = std::min<int>(p->m_vLeagueRights.size(), leagueCount);
        for (int league = 0; league < leagues; ++league)
            if (rights[league] < -1)
                lists[league].append(i);
    }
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
    return league >= 0 && league < kept.byLeague.size() ? kept.byLeague.at(league) : none;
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
    QVector<int>& ids = kept.byLeague[league];
    const auto at = std::lower_bound(ids.begin(), ids.end(), player);
    if (at == ids.end() || *at != player)
        ids.insert(at, player);
}

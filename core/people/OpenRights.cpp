#include "core/people/OpenRights.h"

#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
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
    // Whether the league's lists have been read from the world today: a day's
    // market looks at the open players without a club of one or two leagues,
    // not of all, and at nobody's whole list.
    QVector<bool> made;
    QVector<bool> unattachedMade;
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
    kept.unattachedMade = QVector<bool>(leagueCount, false);
}

bool IsOpen(const CPlayer& p, int league)
{
    return league < p.m_vLeagueRights.size() && p.m_vLeagueRights.at(league) < -1;
}

// No club's organisation holds him (or one that is not there any more).
bool HeldByNoClub(const CPlayer& p)
{
    return !DATABASE::GetTeam(p.GetFranchiseTeamId());
}

void MakeList(DayLists& kept, int league)
{
    const int players = static_cast<int>(g_Players.size());
    QVector<int>& list = kept.byLeague[league];
    // Most players' rights stand open in most leagues: the list gets room for
    // the whole world at once rather than growing a player at a time.
    list.reserve(players);
    for (int i = 0; i < players; ++i)
        if (const CPlayer* p = g_Players.at(i); p && IsOpen(*p, league))
            list.append(i);
    kept.made[league] = true;
}

// The league's unattached list from the day's unattached players, in the
// world's order, instead of every record the world has made: the retired men
// a walk over the world let in are passed over by the list's reader anyway,
// and a career of ten seasons makes them a third of the records. False, and
// nothing listed, when a record does not stand at its own number in the
// player list, which the list's ids are.
bool FromUnattachedPlayers(QVector<int>& unattached, int league)
{
    const QList<CPlayer*>& players = UnattachedPlayers::List();
    for (qsizetype k = 0; k < players.size(); ++k)
    {
        // His organisation and his rights are read: the record's fields twice
        // the distance on are asked for, and the rights of the man at the
        // distance, whose record has come by now.
        Prefetch::MembersOf(players.value(k + 2 * Prefetch::kAhead), &CPlayer::m_iFranchiseTeamId,
                            &CPlayer::m_vLeagueRights);
        if (const CPlayer* next = players.value(k + Prefetch::kAhead))
            Prefetch::Head(next->m_vLeagueRights);
        const CPlayer* p = players.at(k);
        if (!p || p->m_iId < 0 || p->m_iId >= g_Players.size() || g_Players.at(p->m_iId) != p)
        {
            unattached.clear();
            return false;
        }
        if (HeldByNoClub(*p) && IsOpen(*p, league))
            unattached.append(p->m_iId);
    }
    return true;
}

void MakeUnattachedList(DayLists& kept, int league)
{
    QVector<int>& unattached = kept.unattachedByLeague[league];
    kept.unattachedMade[league] = true;
    if (FromUnattachedPlayers(unattached, league))
        return;
    // The organisation is read in the player's record; his rights only for
    // the few whom no club holds.
    const int players = static_cast<int>(g_Players.size());
    for (int i = 0; i < players; ++i)
        if (const CPlayer* p = g_Players.at(i); p && HeldByNoClub(*p) && IsOpen(*p, league))
            unattached.append(i);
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

// The day's lists, made afresh if the day or the world moved on; null for no
// such league. The caller makes the league's list it reads if need be.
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
    return &kept;
}

// One of the league's day lists, read from the world by make when first asked for.
const QVector<int>& DayList(int league, QVector<bool> DayLists::*made, QVector<QVector<int>> DayLists::*lists,
                            void (*make)(DayLists&, int))
{
    static const QVector<int> none;
    DayLists* kept = ListsOf(league);
    if (!kept)
        return none;
    if (!((*kept).*made).at(league))
        make(*kept, league);
    return ((*kept).*lists).at(league);
}
} // namespace OpenRightsLocal

const QVector<int>& OpenRights::List(int league)
{
    using namespace OpenRightsLocal;
    return DayList(league, &DayLists::made, &DayLists::byLeague, MakeList);
}

const QVector<int>& OpenRights::Unattached(int league)
{
    using namespace OpenRightsLocal;
    return DayList(league, &DayLists::unattachedMade, &DayLists::unattachedByLeague, MakeUnattachedList);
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
    if (kept.made.at(league))
        InsertInOrder(kept.byLeague[league], player);
    if (const CPlayer* p = g_Players.at(player); kept.unattachedMade.at(league) && (!p || HeldByNoClub(*p)))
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
    for (int league = 0; league < kept.unattachedMade.size(); ++league)
        if (kept.unattachedMade.at(league) && IsOpen(*p, league))
            InsertInOrder(kept.unattachedByLeague[league], player);
}

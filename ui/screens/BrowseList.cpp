/*
 * Turns player records into rows of id and retired flag, and walks those rows from one player to
 * the next. FromList puts the rows into a reference; Step finds the shown player through Place and
 * hands the same rows on, so browsing can continue from the result. EntryValues and Restored carry
 * the reference through a history entry.
 */
#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "ui/screens/HistoryEntry.h"

#include <QVariant>

namespace BrowseList
{
QList<BrowseRow> RowsOf(const QList<CPlayer*>& players)
{
    QList<BrowseRow> rows;
    rows.reserve(players.size());
    for (const CPlayer* player : players)
        if (player)
            rows.append({player->GetId(), DATABASE::GetRetiredPlayer(player->GetId()) == player});
    return rows;
}

PlayerRef FromList(PlayerRef player, const QList<CPlayer*>& players)
{
    player.list = RowsOf(players);
    return player;
}

int Place(const PlayerRef& shown)
{
    return static_cast<int>(shown.list.indexOf(BrowseRow{shown.id, shown.retired}));
}

std::optional<PlayerRef> Step(const PlayerRef& shown, int step)
{
    const int count = static_cast<int>(shown.list.size());
    if (count == 0)
        return std::nullopt;
    const int place = Place(shown);
    int target = 0;
    // With three rows, step -1 from place 0 gives (-1 % 3 + 3) % 3 = 2, the last row; C++ keeps
    // the sign of a negative remainder, hence the added count.
    if (place < 0)
        target = step > 0 ? 0 : count - 1;
    else
        target = ((place + step) % count + count) % count;
    const BrowseRow& row = shown.list.at(target);
    return PlayerRef{row.id, row.retired, shown.list};
}

CPlayer* PlayerOf(const PlayerRef& ref)
{
    if (ref.id < 0)
        return nullptr;
    return ref.retired ? DATABASE::GetRetiredPlayer(ref.id) : DATABASE::GetPlayer(ref.id);
}

QList<QVariant> EntryValues(QList<QVariant> values, const PlayerRef& shown)
{
    // Restored reads the player at the fixed place kEntryValue, so a shorter list is padded up to
    // it; values may hold at most kEntryValue entries.
    while (values.size() < kEntryValue)
        values.append(QVariant());
    values.append(QVariant::fromValue(shown));
    return values;
}

PlayerRef Restored(const HistoryEntry& entry, int playerId, bool retired)
{
    PlayerRef player{playerId, retired};
    const QVariant kept = entry.GetValue(kEntryValue);
    if (kept.metaType() == QMetaType::fromType<PlayerRef>() && kept.value<PlayerRef>() == player)
        player.list = kept.value<PlayerRef>().list;
    return player;
}
} // namespace BrowseList

#pragma once

#include "ui/screens/HistoryEntry.h"
#include "ui/screens/PlayerRef.h"

#include <QList>
#include <optional>

class CPlayer;

// The list a player page steps through travels in the page's PlayerRef; these
// read it. Rows name players by index, so a player who left the world since
// the list was shown names no one, and nothing points into a closed game.
namespace BrowseList
{
// The rows of the players, in the order given; a player of the retired list
// (a search's or a history's list holds them too) is a row of that list.
QList<BrowseRow> RowsOf(const QList<CPlayer*>& players);
// The player opened from a list showing those players.
PlayerRef FromList(PlayerRef player, const QList<CPlayer*>& players);
// The first place of the player in the list he carries; -1 when it does not
// hold him.
int Place(const PlayerRef& shown);
// The player after (step 1) or before (step -1) the one shown, wrapping round
// at the ends, with the same list; from a player the list does not hold, the
// first (last) row. None for an empty list.
std::optional<PlayerRef> Step(const PlayerRef& shown, int step);
// The record a reference names; null when there is none.
CPlayer* PlayerOf(const PlayerRef& ref);

// Where a player page's history entry keeps the player with his list, behind
// the page's own values.
constexpr int kEntryValue = HistoryEntry::kValueCount - 1;
// The values of a player page's history entry: the page's own, then the
// player shown with his list.
QList<QVariant> EntryValues(QList<QVariant> values, const PlayerRef& shown);
// The player of a page's history entry, stored there as the index and the
// retired flag given, with the list the entry kept for him (none when it kept
// none, or kept it for another player).
PlayerRef Restored(const HistoryEntry& entry, int playerId, bool retired);
} // namespace BrowseList

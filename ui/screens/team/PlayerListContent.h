#pragma once

#include <QList>
#include <cstdint>

class CPlayer;
struct ListSort;
class PlayerTable;
class QComboBox;
class QTreeWidgetItem;
class QWidget;

// The column sets a player list page offers in its content box, and the one
// way every such page applies them: the roster page (with "Training") and the
// protection, release and possible-free-agent pages (without it). Blind mode
// leaves the detailed rating groups and their separator out.
namespace PlayerListContent
{
enum class Set
{
    Roster,     // with "Training"
    Protection, // without it
};

// The content code of a place in the box; -1 for a separator or a place past
// the end.
int ContentAt(Set set, int position, bool blind);
// The place of a content code in the box; 0 when it has none.
int PositionOf(Set set, int content, bool blind);
// Whether the box has an entry for the content code in this mode.
bool HasEntry(Set set, int content, bool blind);
// The hidden column with each row's player index, by content code.
uint16_t IdColumnOf(int content);
// The four statistics sets, whose totals need a league and a season type.
bool IsStatistics(int content);
// The world's blind-mode option.
bool Blind();

// Refills the box with the set's entries (translated in the page's context)
// and selects the content's place; no signal is sent.
void FillBox(QComboBox* box, Set set, int content, bool blind);
// The season-type box: "Regular Season" (1) and "Playoffs" (5), hidden.
QComboBox* BuildSplitBox(QWidget* page);
// Selects the season type's entry without a signal and shows the box only for
// a statistics set.
void ShowSplit(QComboBox* box, int split, int content);

// An entry of the content box chosen: its content code (a separator keeps
// the one shown), and the page's lists sort by their first column again.
void ChooseContent(Set set, int number, uint16_t& content, ListSort& sort);
// An entry of the season-type box chosen: the split for the page and its
// table; false, and nothing changed, for an entry that names none.
bool ChooseSplit(const QComboBox* box, int number, PlayerTable* table, uint16_t& split);
// The player a row names in its id column; -1 for no row or no player.
int RowPlayerId(const QTreeWidgetItem* item, int idColumn);

// The lists of an organisation's players open "Info" by position and
// "Skater Stats 1" by points, ascending, at every rebuild: the page's sort.
void ApplyOwnSort(int content, ListSort& sort);

// The table takes the players, the view of the content code, the table type
// (its first column: 0 the dressed mark, 2 the injury-list counter; -1 keeps
// what the table has) and, for the
// statistics sets, the league whose totals it sums; the shared sort keys are
// set (position column 1, name column 2, the others off), then it is sorted by
// the column and order its page remembers and filled: the page of 100 rows given, or
// every row (-1).
void SortAndFill(PlayerTable* table, const QList<CPlayer*>& players, int content, int tableType, int leagueId,
                 int page = -1);
// The same fill for a page with a view of its own (the lineup's columns):
// the rows carry the player ids in the id column given.
void FillSorted(PlayerTable* table, const QList<CPlayer*>& players, int view, uint16_t idColumn,
                int page = -1);
} // namespace PlayerListContent

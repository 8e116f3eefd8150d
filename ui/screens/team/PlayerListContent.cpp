/*
 * Maps places in the content box to content codes and back, and brings a table into the state a
 * code needs before it is sorted and filled. One static list, filtered by page set and blind mode,
 * feeds both the box and the look-ups, so an index in the box and a position here mean the same
 * entry while set and mode are unchanged. SortAndFill adds the statistics league and the id
 * column, then hands over to FillSorted.
 */
#include "ui/screens/team/PlayerListContent.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/sim/CSim.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>

namespace PlayerListContentLocal
{
struct Entry
{
    const char* text;
    int content;   // -1 a separator
    bool detailed; // left out in blind mode
    bool training; // only on the roster page
};
// The row order is the order in the box, while the code is what pages store, so rows may move but
// codes must stay. The separator after the detailed group is marked detailed too: blind mode then
// leaves one separator between codes 4 and 10, not two in a row.
const Entry kEntries[] = {
    {QT_TRANSLATE_NOOP("PlayerListContent", "Info"), 0, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Contract"), 14, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Health Status"), 2, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Training"), 15, false, true},
    {"", -1, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Skater Ratings"), 3, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Goalie Ratings"), 4, false, false},
    {"", -1, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Mental Ratings"), 5, true, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Physical Ratings"), 6, true, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Offensive Ratings"), 7, true, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Defensive Ratings"), 8, true, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Goalie Ratings"), 9, true, false},
    {"", -1, true, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Skater Stats 1"), 10, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Skater Stats 2"), 11, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Skater Stats 3"), 12, false, false},
    {QT_TRANSLATE_NOOP("PlayerListContent", "Goalie Stats"), 13, false, false},
};

QList<const Entry*> BoxEntries(PlayerListContent::Set set, bool blind)
{
    QList<const Entry*> entries;
    for (const Entry& entry : kEntries)
        if ((!blind || !entry.detailed) && (set == PlayerListContent::Set::Roster || !entry.training))
            entries << &entry;
    return entries;
}
} // namespace PlayerListContentLocal

namespace PlayerListContent
{
using namespace PlayerListContentLocal;

int ContentAt(Set set, int position, bool blind)
{
    const QList<const Entry*> entries = BoxEntries(set, blind);
    // In the Protection set, without Training, place 3 is the separator (-1) and place 4 gives
    // code 3; in the Roster set place 3 gives 15.
    return position >= 0 && position < entries.size() ? entries[position]->content : -1;
}

int PositionOf(Set set, int content, bool blind)
{
    const QList<const Entry*> entries = BoxEntries(set, blind);
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i]->content == content)
            return i;
    return 0;
}

bool HasEntry(Set set, int content, bool blind)
{
    // PositionOf answers 0 for an unknown code too, so the place is turned back into a code: in
    // blind mode 7 leads to place 0, whose code is 0, not 7. The first test keeps -1 from matching
    // a separator.
    return content >= 0 && ContentAt(set, PositionOf(set, content, blind), blind) == content;
}

uint16_t IdColumnOf(int content)
{
    // Must agree with the column in which the table puts the ids for that view, since RowPlayerId
    // takes the number it finds there.
    switch (content)
    {
    case 14:
    case 9:
        return 16;
    case 2:
        return 9;
    case 3:
        return 14;
    case 4:
    case 5:
        return 12;
    case 6:
    case 7:
    case 8:
        return 10;
    case 10:
        return 19;
    case 13:
        return 18;
    default: // 0, 11, 12, 15
        return 17;
    }
}

bool IsStatistics(int content)
{
    return content >= 10 && content <= 13;
}

bool Blind()
{
    return g_pSim && g_pSim->World().m_bBlindMode;
}

void FillBox(QComboBox* box, Set set, int content, bool blind)
{
    box->blockSignals(true);
    box->clear();
    // A separator takes up an index of its own, which keeps the box's indexes equal to the places
    // that ContentAt counts.
    for (const Entry* entry : BoxEntries(set, blind))
    {
        if (entry->content < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(QCoreApplication::translate("PlayerListContent", entry->text));
    }
    box->setCurrentIndex(PositionOf(set, content, blind));
    box->blockSignals(false);
}

QComboBox* BuildSplitBox(QWidget* page)
{
    auto* box = new QComboBox(page);
    box->addItem(QCoreApplication::translate("PlayerListContent", "Regular Season"), 1);
    box->addItem(QCoreApplication::translate("PlayerListContent", "Playoffs"), 5);
    box->view()->setMinimumHeight(34);
    box->hide();
    return box;
}

void ShowSplit(QComboBox* box, int split, int content)
{
    box->blockSignals(true);
    box->setCurrentIndex(split == 5 ? 1 : 0);
    box->blockSignals(false);
    box->setVisible(IsStatistics(content));
}

void ChooseContent(Set set, int number, uint16_t& content, ListSort& sort)
{
    const int chosen = ContentAt(set, number, Blind());
    if (chosen >= 0)
        content = static_cast<uint16_t>(chosen);
    // Runs for a separator too; the sort direction stays as it was.
    sort.column = 1;
}

bool ChooseSplit(const QComboBox* box, int number, PlayerTable* table, uint16_t& split)
{
    // An index without data gives 0 here and is turned down before the page or the table changes.
    const int chosen = box->itemData(number).toInt();
    if (chosen != 1 && chosen != 5)
        return false;
    split = static_cast<uint16_t>(chosen);
    table->m_iStatsSplit = chosen;
    return true;
}

int RowPlayerId(const QTreeWidgetItem* item, int idColumn)
{
    if (!item)
        return -1;
    bool ok = false;
    // For text that is no number toInt returns 0 and clears ok, which keeps such a row from being
    // taken for player 0.
    const int id = item->text(idColumn).toInt(&ok);
    return ok && DATABASE::GetPlayer(id) ? id : -1;
}

void ApplyOwnSort(int content, ListSort& sort)
{
    if (content == 0)
        sort = {1, true};
    else if (content == 10)
        sort = {6, true};
}

void SortAndFill(PlayerTable* table, const QList<CPlayer*>& players, int content, int tableType, int leagueId,
                 int page)
{
    if (tableType >= 0)
        table->m_nFirstColumnMode = static_cast<uint16_t>(tableType);
    // Code 15, Training, takes the league as well; for other codes the table keeps the one it has.
    if (IsStatistics(content) || content == 15)
        table->m_iStatsLeagueId = leagueId;
    FillSorted(table, players, content, IdColumnOf(content), page);
}

void FillSorted(PlayerTable* table, const QList<CPlayer*>& players, int view, uint16_t idColumn, int page)
{
    table->m_PlayerList = players;
    table->m_iViewType = view;
    table->m_iPage = page;
    table->m_SortColumns = TableSortColumns::None();
    table->m_SortColumns.m_iIdColumn = idColumn;
    table->m_SortColumns.m_iPosition = 1;
    table->m_SortColumns.m_iLastName = 2;
    table->header()->setSortIndicator(table->SortMemory().column, table->SortMemory().Order());
    // Comes last because it works with the players, view, page and sort keys set above.
    table->customSortByColumn(table->header()->sortIndicatorSection());
}
} // namespace PlayerListContent

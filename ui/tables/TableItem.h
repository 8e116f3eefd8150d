#pragma once

#include <QTreeWidgetItem>

class QTreeWidget;

// The columns of a list whose order is not that of their cell texts: a
// position column runs by position code, a rating text by the number behind
// it, a flag by the nation's name. Each list widget carries its own set, so a
// screen's choices never reach the next screen's table; a screen that lets the
// toolkit sort sets the columns its rows need before it sorts. -1 gives a role
// to no column.
struct TableSortColumns
{
    int m_iIdColumn = 0; // the cell whose text is the row's record index
    int m_iPosition = 0;
    int m_iLastName = 0;
    int m_iAbility = -1;
    int m_iPotential = -1;
    int m_iContentment = -1;
    int m_iNation = -1;     // nation name of the nation the id names
    int m_iPopulation = -1; // population of the nation the id names
    int m_iCapHit = -1;
    int m_aiNumeric[5] = {-1, -1, -1, -1, -1}; // cells compared as numbers

    // Every role off: rows order by their cells alone.
    static TableSortColumns None();
};

// The record index a row carries in the id column of its table; -1 when the
// row belongs to no table.
int RowId(const QTreeWidgetItem* item);

// The retired flag a player row carries in the column after its id: a retired
// player and an active one may share an index, so a screen that opens a row's
// player asks both (RowPlayer).
bool RowRetired(const QTreeWidgetItem* item);
// The player a row of a player table names: from the retired players when the
// row is flagged retired, else from the active ones; null when none.
class CPlayer;
CPlayer* RowPlayer(const QTreeWidgetItem* item);

// The columns the table holding the row sorts by; a tree that is none of the
// game's lists gives the defaults.
const TableSortColumns& SortColumnsOf(const QTreeWidget* tree);

// One row of the game's lists. Created with the table as parent, it becomes
// the table's last row.
class TableItem : public QTreeWidgetItem
{
public:
    explicit TableItem(QTreeWidget* table);

    // True when this row sorts before the other under the tree's sort column.
    bool operator<(const QTreeWidgetItem& other) const override;

    // A cell whose text its column is too narrow to show whole (the list ends
    // it with an ellipsis) has that whole text as its tip, unless the screen
    // gave the cell a tip of its own.
    QVariant data(int column, int role) const override;

    // True when the cell's text stands whole in its column.
    bool FitsItsColumn(int column) const;

    // The room the list keeps free on either side of a cell's text.
    static constexpr int kTextMargin = 3;
};

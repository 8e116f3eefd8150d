/*
 * Gives a statistics table its column count before the widths and header texts go in, then aligns
 * each header by its place.
 */
#include "ui/screens/player/StatCells.h"

#include "ui/tables/Table.h"

void StatCells::SetUpColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& headers,
                             int leftColumns)
{
    table->setColumnCount(widths.size());
    Table::SetColumns(table, widths, headers);
    QTreeWidgetItem* header = table->headerItem();
    for (int column = 0; column < widths.size(); ++column)
        header->setTextAlignment(column, column < leftColumns ? kLeft : kRight);
}

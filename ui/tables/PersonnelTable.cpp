#include "ui/tables/PersonnelTable.h"

#include "core/database/GlobalState.h"
#include "ui/tables/Table.h"

#include <QHeaderView>
#include <QMouseEvent>

PersonnelTable::PersonnelTable(QWidget* parent) : QTreeWidget(parent)
{
    TableWidgets::SetUpLook(this);
    setSortingEnabled(false);
}

PersonnelTable::~PersonnelTable() = default;

void PersonnelTable::EnableCustomSort()
{
    TableWidgets::EnableCustomSort(this);
}

void PersonnelTable::prepareTooltip(int column)
{
    TableWidgets::PrepareTooltip(this, column, m_sHeaderTooltipText);
}

void PersonnelTable::customSortByColumn(int column)
{
    // The staff views' order and fill come with the staff lists; until then a
    // click only remembers the chosen sort, as every list does.
    g_iRememberedSortColumn = column;
    g_bRememberedSortAscending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
}

void PersonnelTable::mousePressEvent(QMouseEvent* event)
{
    // No screen lets a staff row be dragged yet; the press is handled alike.
    if (!TableWidgets::TakePress(this, event, m_DragStartPos))
        QTreeWidget::mousePressEvent(event);
}

void PersonnelTable::mouseReleaseEvent(QMouseEvent* event)
{
    TableWidgets::ReleaseAndStep(this, event);
}

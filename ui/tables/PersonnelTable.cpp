/*
 * Passes the staff list's look, sorting set-up, tooltips and mouse handling on to the TableWidgets
 * functions, as the class derives directly from QTreeWidget.
 */
#include "ui/tables/PersonnelTable.h"

#include "ui/tables/Table.h"

#include <QHeaderView>
#include <QMouseEvent>

PersonnelTable::PersonnelTable(QWidget* parent) : QTreeWidget(parent)
{
    TableWidgets::SetUpLook(this);
    // With Qt's own sorting on, rows could move while their cells are being filled.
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

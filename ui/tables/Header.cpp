/*
 * Tracks the mouse over a header of fixed-width sections and signals the section it is on and its
 * leaving.
 */
#include "ui/tables/Header.h"

#include <QCursor>
#include <QMouseEvent>

Header::Header(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignHCenter);
    // Without tracking, Qt sends move events only while a button is held down.
    setMouseTracking(true);
}

Header::~Header() = default;

void Header::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint local = mapFromGlobal(event->globalPosition().toPoint());
    m_iHoverSection = logicalIndexAt(orientation() == Qt::Horizontal ? local.x() : local.y());
    emit changeEnter(m_iHoverSection);
}

void Header::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    emit changeLeave();
}

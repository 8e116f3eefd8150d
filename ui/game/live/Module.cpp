/*
 * Gives a box its dragging and its skin background. A press in the top strip records where the box
 * was grabbed, and later moves keep that point under the pointer.
 */
#include "ui/game/live/Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

Module::Module(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
    m_DragOffset = QPoint(0, 0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
}

void Module::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Clamped to the range of the 16-bit field; runs on resize, so the grip follows the width.
    m_uDragZoneWidth = static_cast<uint16_t>(qBound(0, width(), 0xFFFF));
}

void Module::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && at.x() < m_uDragZoneWidth && at.y() < kDragStripHeight)
    {
        raise();
        m_DragOffset = at;
        m_bDragging = true;
    }
    else
        m_bDragging = false;
}

void Module::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_bDragging)
        return;
    // Past the screen's left or top edge the box stays where it is.
    const QPoint at = event->position().toPoint();
    const QPoint inParent = mapToParent(at);
    if (inParent.x() < 0 || inParent.y() < 0)
        return;
    // Grabbed at (10, 5) with the pointer now at (14, 8), the box moves by (4, 3).
    move(mapToParent(at - m_DragOffset));
}

void Module::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass has to draw PE_Widget itself for a style sheet background to
    // appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

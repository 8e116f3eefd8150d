/*
 * Lets a marker be dragged and reports the pointer entering and leaving it as requests to open and
 * close the pop-up. A left press stores the start point that later moves are measured against.
 */
#include "ui/widgets/PositionLabel.h"

#include <QDragEnterEvent>
#include <QMouseEvent>

PositionLabel::PositionLabel(QWidget* parent) : QLabel(parent) {}

void PositionLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDragEnabled)
        m_DragStartPosition = event->position().toPoint();
}

void PositionLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!DragText::ShouldStartDrag(event->buttons(), m_bDragEnabled, event->position().toPoint(),
                                   m_DragStartPosition))
        return;
    // The drag carries the marker's code alone, not the three-part text of a LineupLabel.
    DragText::RunDrag(this, QString::number(m_usLabel), m_pDrag, m_pMimeData);
}

void PositionLabel::mouseReleaseEvent(QMouseEvent*)
{
    // A release on a marker does nothing: the marker is moved by dragging.
}

// The false says that the player is not retired.
void PositionLabel::enterEvent(QEnterEvent*)
{
    emit OpenPlayerPopup(m_iPlayerId, false);
}

void PositionLabel::leaveEvent(QEvent*)
{
    emit ClosePlayerPopup();
}

void PositionLabel::dragEnterEvent(QDragEnterEvent* event)
{
    DragText::AcceptOwnDrag(event);
}

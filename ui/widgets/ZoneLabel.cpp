/*
 * Reports clicks and marker drops on a zone as signals carrying its m_usLabel, which the owner
 * must set to tell zones apart; it moves nothing itself.
 */
#include "ui/widgets/ZoneLabel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

ZoneLabel::ZoneLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void ZoneLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit labelClicked(m_usLabel);
}

void ZoneLabel::dragEnterEvent(QDragEnterEvent* event)
{
    DragText::AcceptOwnDrag(event);
}

void ZoneLabel::dropEvent(QDropEvent* event)
{
    if (!DragText::IsOwnDrag(event->mimeData()))
        return;
    const auto position = DragText::ReadPositionDrop(event->mimeData()->text());
    // Text that yields no position leaves the drop unaccepted and emits nothing.
    if (!position)
        return;
    event->acceptProposedAction();
    emit posDroped(*position, m_usLabel);
}

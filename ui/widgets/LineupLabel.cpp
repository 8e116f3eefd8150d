/*
 * Turns mouse and drop events on a slot into signals. A left press stores the start point, later
 * moves are measured against it before DragText runs the drag, and a release reports a click, a
 * clear or a step back or forward. A drop rewrites the slot's own fields before it emits, so a
 * directly connected owner already reads the new player there.
 */
#include "ui/widgets/LineupLabel.h"

#include "core/database/DATABASE.h"
#include "ui/screens/ScreenHistory.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

LineupLabel::LineupLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

QString LineupLabel::DragTextOfSlot() const
{
    return QStringLiteral("0/%1/%2").arg(m_iPlayerId).arg(m_usLabel);
}

void LineupLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDragEnabled)
        m_DragStartPosition = event->position().toPoint();
}

void LineupLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!DragText::ShouldStartDrag(event->buttons(), m_bDragEnabled, event->position().toPoint(),
                                   m_DragStartPosition))
        return;
    DragText::RunDrag(this, DragTextOfSlot(), m_pDrag, m_pMimeData);
}

void LineupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button())
    {
    case Qt::RightButton:
        if (m_bClearEnabled)
            emit clearLabel(m_usLabel);
        break;
    case Qt::LeftButton:
        emit labelClicked(m_usLabel);
        break;
    case Qt::BackButton:
        if (CanStepBack())
            emit BackSlotClicked();
        break;
    case Qt::ForwardButton:
        // A step forward needs a stored entry after the current one.
        if (CanStepForward())
            emit NextSlotClicked();
        break;
    default:
        break;
    }
}

void LineupLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // A read-only slot takes nothing, however the drop reaches it.
    if (acceptDrops())
        DragText::AcceptOwnDrag(event);
}

void LineupLabel::dropEvent(QDropEvent* event)
{
    if (!acceptDrops() || !DragText::IsOwnDrag(event->mimeData()))
        return;
    const auto drop = DragText::ReadPlayerDrop(event->mimeData()->text());
    // A slot shows a player of the world: anything else leaves it as it was.
    if (!drop || !DATABASE::GetPlayer(drop->player))
        return;
    event->acceptProposedAction();
    // This kind of drop reports only the target slot; m_iPlayerIdOld and m_usLabelOld keep their
    // earlier values.
    if (drop->first == 0)
    {
        m_iPlayerId = drop->player;
        emit playerDroped(m_usLabel);
        return;
    }
    // The old player has to be saved before it is overwritten. Slot 12 with player 7 that receives
    // player 30 from slot 15 ends with 7 in m_iPlayerIdOld and 30 in m_iPlayerId, and emits
    // playerDropedChange(12, 15).
    m_iPlayerIdOld = m_iPlayerId;
    m_iPlayerId = drop->player;
    m_usLabelOld = drop->slot;
    emit playerDropedChange(m_usLabel, m_usLabelOld);
}

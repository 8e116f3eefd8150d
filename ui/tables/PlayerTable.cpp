#include "ui/tables/PlayerTable.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "ui/tables/Table.h"
#include "ui/widgets/DragText.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PlayerTable::PlayerTable(QWidget* parent) : QTreeWidget(parent)
{
    TableWidgets::SetUpLook(this);
    setSortingEnabled(false);
}

PlayerTable::~PlayerTable() = default;

void PlayerTable::EnableCustomSort()
{
    TableWidgets::EnableCustomSort(this);
}

void PlayerTable::prepareTooltip(int column)
{
    TableWidgets::PrepareTooltip(this, column, m_sHeaderTooltipText);
}

void PlayerTable::mousePressEvent(QMouseEvent* event)
{
    if (!TableWidgets::TakePress(this, event, m_DragStartPos))
        QTreeWidget::mousePressEvent(event);
}

void PlayerTable::mouseReleaseEvent(QMouseEvent* event)
{
    TableWidgets::ReleaseAndStep(this, event);
}

void PlayerTable::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!DragText::ShouldStartDrag(event->buttons(), dragEnabled(), at, m_DragStartPos))
        return;
    // The row pressed, not the one under the pointer by now: a quick drag
    // may have crossed a row or two before the move arrives.
    QTreeWidgetItem* item = itemAt(m_DragStartPos);
    if (!item)
        return;
    // Only a dressed player goes onto a line; anyone else starts nothing.
    CPlayer* player = DATABASE::GetPlayer(RowId(item));
    if (!player || !player->m_bDressed)
        return;

    QPixmap picture(180, 20);
    picture.fill(Qt::transparent);
    {
        // A painter per drag: a pixmap cannot be filled while a painter is open on it.
        QPainter painter(&picture);
        painter.setFont(QFont("Ubuntu", 10));
        painter.setPen(Qt::black);
        painter.drawText(QRect(20, 0, 160, 20), player->GetFullName());
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(DragText::MakeMimeData(QString("0/%1").arg(player->GetId())));
    drag->setPixmap(picture);
    emit dragStarted(player->GetId());
    execDrag(drag);
}

void PlayerTable::execDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

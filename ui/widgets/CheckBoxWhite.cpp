/*
 * Lets the base class paint the check box, then draws a tick over the indicator rectangle the
 * style reports. A partially checked box gets no tick.
 */
#include "ui/widgets/CheckBoxWhite.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

QRect CheckBoxWhite::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

void CheckBoxWhite::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    if (checkState() != Qt::Checked)
        return;
    // The tick keeps two pixels clear of each edge: an indicator of 16 leaves 12 to draw in, while
    // one of 7 leaves 3, too small for a tick.
    const QRectF box = QRectF(IndicatorRect()).adjusted(2, 2, -2, -2);
    if (box.width() < 4 || box.height() < 4)
        return;
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.12, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.80);
    tick.lineTo(box.left() + box.width() * 0.88, box.top() + box.height() * 0.20);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? QColor(Qt::white) : QColor(0xb0, 0xb8, 0xc0), 2.0, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

/*
 * Paints the button pictures in code on transparent 20 by 20 pixmaps, one white for the normal
 * state and one greyish blue for the disabled state. Make puts each colour in the painter's pen,
 * and the shape helpers read it from there, so they need no colour argument.
 */
#include "app/TopBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace TopBarIconsLocal
{
constexpr int kSize = 20;

// The left arrow is the right one mirrored about x = 10: the tip moves from 16 to 4, the back from
// 8 to 12 and the tail from 3 to 17.
void Arrow(QPainter& painter, bool right)
{
    QPainterPath path;
    const qreal tip = right ? 16 : 4;
    const qreal back = right ? 8 : 12;
    path.moveTo(tip, 10);
    path.lineTo(back, 3);
    path.lineTo(back, 7);
    path.lineTo(right ? 3 : 17, 7);
    path.lineTo(right ? 3 : 17, 13);
    path.lineTo(back, 13);
    path.lineTo(back, 17);
    path.closeSubpath();
    painter.fillPath(path, painter.pen().color());
}

void House(QPainter& painter)
{
    QPainterPath roof;
    roof.moveTo(10, 2);
    roof.lineTo(18, 10);
    roof.lineTo(2, 10);
    roof.closeSubpath();
    painter.fillPath(roof, painter.pen().color());
    // The door lies inside the wall's rectangle, so the odd-even rule leaves it as a transparent
    // hole.
    QPainterPath body;
    body.addRect(4.5, 9.5, 11, 8);
    body.addRect(8.5, 12.5, 3, 5);
    body.setFillRule(Qt::OddEvenFill);
    painter.fillPath(body, painter.pen().color());
}

void Magnifier(QPainter& painter)
{
    QPen pen = painter.pen();
    pen.setWidthF(2.2);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    pen.setWidthF(3);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(12.5, 12.5), QPointF(17, 17));
}
} // namespace TopBarIconsLocal

QIcon TopBarIcons::Make(Kind kind)
{
    using namespace TopBarIconsLocal;
    QIcon icon;
    for (const QColor& colour : {QColor(Qt::white), QColor(0x7f, 0x93, 0xa4)})
    {
        QPixmap pixmap(kSize, kSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colour);
        switch (kind)
        {
        case Back:
            Arrow(painter, false);
            break;
        case Next:
            Arrow(painter, true);
            break;
        case Home:
            House(painter);
            break;
        case Search:
            Magnifier(painter);
            break;
        }
        // Painting ends before the icon takes the pixmap, which should not be copied under an
        // active painter.
        painter.end();
        icon.addPixmap(pixmap, colour == QColor(Qt::white) ? QIcon::Normal : QIcon::Disabled);
    }
    return icon;
}

/*
 * Redraws a logo faintly on a cleared pixmap; a null picture skips the painter.
 */
#include "ui/widgets/LogoLabel.h"

#include <QPainter>
#include <QPixmap>

void LogoLabel::SetFadedPixmap(const QPixmap& pixmap)
{
    QPixmap faded(pixmap.size());
    faded.fill(Qt::transparent);
    if (!pixmap.isNull())
    {
        // The block ends the painter before the label takes the pixmap.
        QPainter painter(&faded);
        painter.setOpacity(0.15);
        painter.drawPixmap(0, 0, pixmap);
    }
    setPixmap(faded);
}

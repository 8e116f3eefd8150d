#include "ui/widgets/FitCaption.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace
{
// The widest text the caption shows: a combo box shows each of its entries.
QString WidestText(const QWidget& caption, const QFontMetrics& metrics)
{
    if (const auto* label = qobject_cast<const QLabel*>(&caption))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&caption))
        return button->text();
    QString widest;
    if (const auto* combo = qobject_cast<const QComboBox*>(&caption))
        for (int i = 0; i < combo->count(); ++i)
            if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(widest))
                widest = combo->itemText(i);
    return widest;
}
} // namespace

int FittedPixelSize(const QFont& font, const QString& text, int room)
{
    QFont smaller = font;
    const int size = QFontInfo(font).pixelSize();
    int fitted = size;
    while (fitted * 4 > size * 3 && QFontMetrics(smaller).horizontalAdvance(text) > room)
        smaller.setPixelSize(--fitted);
    return fitted;
}

void FitCaption(QWidget* caption)
{
    if (!caption)
        return;
    caption->ensurePolished();
    const QFont font = caption->font();
    const QFontMetrics metrics(font);
    const QString text = WidestText(*caption, metrics);
    const int textWidth = metrics.horizontalAdvance(text);
    // What the caption needs besides its text: a check box's box, a combo
    // box's arrow, the margins.
    const int room = caption->width() - std::max(0, caption->sizeHint().width() - textWidth);
    if (text.isEmpty() || textWidth <= room)
        return;
    const int fitted = FittedPixelSize(font, text, room);
    caption->setStyleSheet(caption->styleSheet() + QStringLiteral(" * { font-size: %1px; }").arg(fitted));
    // Where even the smallest type runs past, the caption takes the room it
    // needs to its right, as far as its parent has it.
    const int needed = caption->sizeHint().width();
    if (const QWidget* parent = caption->parentWidget(); parent && needed > caption->width())
        caption->resize(std::max(caption->width(), std::min(needed, parent->width() - caption->x())),
                        caption->height());
}

// Draws the default skin's stars, rating bars, the rink's active zone, the
// arrows of its drop-down and number boxes and the league screens' tabs.
// Run from the repository root: "cmake --build build --target skin_pictures".
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cstdio>

namespace
{
const QString kIcons = QStringLiteral("data/skins/default/icons/");
const QString kGame = QStringLiteral("data/skins/default/game/");

struct StarColours
{
    QColor light, dark, rim, ghost;
};

QPolygonF StarShape(double size)
{
    QPolygonF star;
    const double cx = size / 2, cy = size / 2 + size * 0.04;
    const double outer = size * 0.47, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i)
    {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(cx + r * qCos(a), cy + r * qSin(a));
    }
    return star;
}

// A star lit from the top; a half star shows its right half as a faint ghost,
// so the row keeps its rhythm.
QImage DrawStar(const StarColours& c, bool half)
{
    const int size = 40;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF star = StarShape(size);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0.0, c.light);
    fill.setColorAt(1.0, c.dark);
    if (half)
    {
        p.setPen(QPen(c.ghost, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(star);
        p.setClipRect(QRectF(0, 0, size / 2.0, size));
    }
    p.setPen(QPen(c.rim, 1.6));
    p.setBrush(fill);
    p.drawPolygon(star);
    // A soft shine on the upper arms.
    p.setClipping(false);
    if (half)
        p.setClipRect(QRectF(0, 0, size / 2.0, size));
    QLinearGradient shine(0, 0, 0, size * 0.55);
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPolygon(star);
    return image;
}

// The colour band of a rating, as the rating texts colour them.
QColor BarColour(int rating)
{
    if (rating <= 4)
        return QColor(0xC6, 0x32, 0x2A);
    if (rating <= 8)
        return QColor(0xF0, 0x8C, 0x2E);
    if (rating <= 11)
        return QColor(0xE4, 0xC0, 0x32);
    if (rating <= 15)
        return QColor(0x2F, 0x80, 0xD6);
    return QColor(0x2E, 0xAE, 0x4F);
}

QImage DrawRatingBar(int rating)
{
    const int w = 100, h = 12;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(QColor(0x2B, 0x4A, 0x63), 1));
    p.setBrush(QColor(0x12, 0x22, 0x31));
    p.drawRoundedRect(track, 3, 3);
    // Notches every four points give the eye a scale.
    p.setPen(QPen(QColor(0x22, 0x3A, 0x50), 1));
    for (int notch = 4; notch < 20; notch += 4)
    {
        const double x = 2 + (w - 4) * notch / 20.0;
        p.drawLine(QPointF(x, 3), QPointF(x, h - 3));
    }
    if (rating > 0)
    {
        const QColor c = BarColour(rating);
        const QRectF filled(2, 2, (w - 4) * rating / 20.0, h - 4);
        QLinearGradient g(0, 2, 0, h - 2);
        g.setColorAt(0.0, c.lighter(135));
        g.setColorAt(0.5, c);
        g.setColorAt(1.0, c.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(filled, 2, 2);
    }
    return image;
}

// One end of the rink from the blue line to the end boards, white on black:
// the game recolours the white in the club's colour and drops the black.
QImage DrawActiveZone()
{
    const int w = 170, h = 200, corner = 56;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    QPainterPath zone;
    zone.moveTo(0, h);
    zone.lineTo(0, corner);
    zone.arcTo(QRectF(0, 0, 2 * corner, 2 * corner), 180, -90);
    zone.lineTo(w - corner, 0);
    zone.arcTo(QRectF(w - 2 * corner, 0, 2 * corner, 2 * corner), 90, -90);
    zone.lineTo(w, h);
    zone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(zone);
    return image;
}

// The small arrows of drop-down boxes and number boxes, light on the dark skin.
QImage DrawArrow(bool up)
{
    const int w = 10, h = 6;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xDC, 0xEA));
    QPolygonF arrow;
    if (up)
        arrow << QPointF(0, h) << QPointF(w / 2.0, 0) << QPointF(w, h);
    else
        arrow << QPointF(0, 0) << QPointF(w, 0) << QPointF(w / 2.0, h);
    p.drawPolygon(arrow);
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}
// The league screens' tab: a light plate with a soft top light so black text
// reads on it; the selected tab is brighter with a blue line along its foot.
enum class TabState
{
    Up,
    Over,
    Selected
};

QImage DrawTab(TabState state)
{
    const int w = 40, h = 28;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top(0xC9, 0xD6, 0xE0), bottom(0x9F, 0xB3, 0xC3);
    if (state == TabState::Over)
    {
        top = QColor(0xDD, 0xE9, 0xF2);
        bottom = QColor(0xB3, 0xC8, 0xD8);
    }
    else if (state == TabState::Selected)
    {
        top = QColor(0xFF, 0xFF, 0xFF);
        bottom = QColor(0xD9, 0xE6, 0xF0);
    }
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setPen(QPen(QColor(0x5D, 0x7A, 0x90), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h), 3, 3);
    if (state == TabState::Selected)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2B, 0x65, 0x91));
        p.drawRect(QRectF(1, h - 3, w - 2, 3));
    }
    return image;
}

bool SaveTabs()
{
    const QString buttons = QStringLiteral("data/skins/default/buttons/");
    bool ok = Save(DrawTab(TabState::Up), buttons + QStringLiteral("tab_first_up.png"));
    ok &= Save(DrawTab(TabState::Over), buttons + QStringLiteral("tab_first_over.png"));
    ok &= Save(DrawTab(TabState::Selected), buttons + QStringLiteral("tab_first_selected.png"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QDir().mkpath(kIcons);
    QDir().mkpath(kGame);
    const StarColours gold{QColor(0xFF, 0xE0, 0x6E), QColor(0xE0, 0x9A, 0x12), QColor(0x8E, 0x5E, 0x08),
                           QColor(0xE0, 0x9A, 0x12, 110)};
    const StarColours silver{QColor(0xF6, 0xF9, 0xFC), QColor(0xA4, 0xB1, 0xBE), QColor(0x5E, 0x6C, 0x7A),
                             QColor(0xA4, 0xB1, 0xBE, 110)};
    bool ok = Save(DrawStar(gold, false), kIcons + QStringLiteral("star_gold.png"));
    ok &= Save(DrawStar(silver, false), kIcons + QStringLiteral("star_silver.png"));
    ok &= Save(DrawStar(gold, true), kIcons + QStringLiteral("star_half_gold.png"));
    ok &= Save(DrawStar(silver, true), kIcons + QStringLiteral("star_half_silver.png"));
    for (int rating = 0; rating <= 20; ++rating)
        ok &= Save(DrawRatingBar(rating),
                   kIcons + QStringLiteral("rating_bar_%1.png").arg(rating, 2, 10, QLatin1Char('0')));
    ok &= Save(DrawActiveZone(), kGame + QStringLiteral("active_zone.png"));
    ok &= Save(DrawArrow(false), QStringLiteral("data/skins/default/buttons/arrow_down.png"));
    ok &= Save(DrawArrow(true), QStringLiteral("data/skins/default/buttons/arrow_up.png"));
    ok &= SaveTabs();
    return ok ? 0 : 1;
}

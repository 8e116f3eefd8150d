/*
 * Paints crests for clubs and leagues from their colours and hands them back as images or as PNG
 * bytes keyed by file path. A design number is reduced to 0..23 and split: the remainder by 4
 * picks the outline, the quotient by 4 the emblem. The painters scale once to board units, fill
 * the outline, clip to it for the emblem, then drop the clip and stroke the rim last.
 * ShippedLogoFiles walks the global team and league lists, which must be filled first, and the
 * order of the teams affects the designs.
 */
#include "tools/world/ClubLogos.h"

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPolygonF>
#include <QtMath>

namespace ClubLogosLocal
{
// Crests are laid out on a 200 by 200 board and scaled to the size asked.
constexpr double kBoard = 200.0;
// Four shapes times six emblems.
constexpr int kDesigns = 24;

// Weighted brightness, 0 to 255 because the weights add up to 1000. The deep blue (11, 61, 145)
// gives 55626 / 1000 = 55, below the 140 in Contrast, and so gets the light colour on top.
int Luminance(const QColor& c)
{
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

// A colour that reads on top of `c`.
QColor Contrast(const QColor& c)
{
    return Luminance(c) > 140 ? QColor(0x16, 0x1B, 0x26) : QColor(0xF4, 0xF6, 0xF8);
}

// Sums the differences of the three channels, so 90 is a total and not a limit per channel: (244,
// 246, 248) and (240, 240, 240) differ by 18 and count as alike. Alpha plays no part.
bool Alike(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
}

// Corners lie on a circle about the board's centre. The y axis points down, so a turn of minus a
// quarter circle puts the first corner at the top: four corners at radius 90 give (100, 10), (190,
// 100), (100, 190) and (10, 100). The last corner isn't joined to the first, hence the
// closeSubpath in CrestShape.
QPolygonF Regular(int corners, double radius, double turn)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i)
    {
        const double a = turn + 2 * M_PI * i / corners;
        polygon << QPointF(100 + radius * std::cos(a), 100 + radius * std::sin(a));
    }
    return polygon;
}

QPolygonF Star(double outer, double inner, QPointF centre)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i)
    {
        const double a = -M_PI / 2 + M_PI * i / 5;
        const double r = i % 2 == 0 ? outer : inner;
        star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return star;
}

// Takes the whole design number and uses its remainder by 4, while callers pass DrawEmblem the
// quotient; design 13 is thus outline 1 with emblem 3. The outlines keep about 10 units or more
// from the board's edge, which leaves room for the outer half of the rim.
QPainterPath CrestShape(int kind)
{
    QPainterPath path;
    switch (kind % 4)
    {
    case 0: // shield
        path.moveTo(28, 18);
        path.lineTo(172, 18);
        path.lineTo(172, 96);
        path.cubicTo(172, 146, 134, 170, 100, 188);
        path.cubicTo(66, 170, 28, 146, 28, 96);
        path.closeSubpath();
        break;
    case 1: // roundel
        path.addEllipse(QRectF(16, 16, 168, 168));
        break;
    case 2: // diamond
        path.addPolygon(Regular(4, 90, -M_PI / 2));
        path.closeSubpath();
        break;
    default: // hexagon
        path.addPolygon(Regular(6, 88, -M_PI / 2));
        path.closeSubpath();
        break;
    }
    return path;
}

// Paints across the board without regard to the outline, so the caller must set the crest as clip
// path first. Pen and brush are left changed; the rotated cases save and restore the painter so
// that the turn doesn't leak into later drawing.
void DrawEmblem(QPainter& p, int kind, const QColor& colour, const QColor& accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (kind % 6)
    {
    case 0: // a sash from the upper left
    {
        p.save();
        p.translate(100, 100);
        p.rotate(-38);
        p.drawRect(QRectF(-140, -24, 280, 48));
        p.setBrush(accent);
        p.drawRect(QRectF(-140, -30, 280, 6));
        p.drawRect(QRectF(-140, 24, 280, 6));
        p.restore();
        break;
    }
    case 1: // a chevron
    {
        QPolygonF chevron;
        chevron << QPointF(10, 120) << QPointF(100, 50) << QPointF(190, 120) << QPointF(190, 160)
                << QPointF(100, 90) << QPointF(10, 160);
        p.drawPolygon(chevron);
        break;
    }
    case 2: // a band with thin stripes
        p.drawRect(QRectF(0, 78, kBoard, 44));
        p.setBrush(accent);
        p.drawRect(QRectF(0, 64, kBoard, 7));
        p.drawRect(QRectF(0, 129, kBoard, 7));
        break;
    case 3: // a star
        // The larger star goes down first in the accent, and the smaller one over it leaves an
        // accent border.
        p.setBrush(accent);
        p.drawPolygon(Star(62, 26, QPointF(100, 104)));
        p.setBrush(colour);
        p.drawPolygon(Star(50, 21, QPointF(100, 104)));
        break;
    case 4: // crossed sticks over a puck
    {
        for (const int side : {-1, 1})
        {
            p.save();
            p.translate(100, 100);
            p.rotate(side * 35);
            p.drawRoundedRect(QRectF(-7, -78, 14, 140), 4, 4);
            // The blade turns outwards at the foot of the shaft.
            p.drawRoundedRect(QRectF(side > 0 ? -7 : -29, 52, 36, 14), 5, 5);
            p.restore();
        }
        p.setBrush(accent);
        p.drawEllipse(QRectF(72, 122, 56, 22));
        p.setBrush(colour);
        p.drawEllipse(QRectF(78, 124, 44, 14));
        break;
    }
    default: // two peaks under a sky line
    {
        QPolygonF peaks;
        peaks << QPointF(0, 170) << QPointF(70, 70) << QPointF(100, 110) << QPointF(132, 58)
              << QPointF(200, 170);
        p.drawPolygon(peaks);
        p.setBrush(accent);
        QPolygonF snow;
        snow << QPointF(132, 58) << QPointF(150, 84) << QPointF(138, 80) << QPointF(126, 90)
             << QPointF(118, 80);
        p.drawPolygon(snow);
        break;
    }
    }
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace ClubLogosLocal

using namespace ClubLogosLocal;

QImage DrawClubLogo(int design, const QColor& primary, const QColor& secondary, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // kBoard is a double, so a size of 100 scales by 0.5; whole-number division would give 0.
    p.scale(size / kBoard, size / kBoard);

    const int value = std::abs(design) % kDesigns;
    const QColor base = primary.isValid() ? primary : QColor(0x0B, 0x3D, 0x91);
    QColor second = secondary.isValid() ? secondary : Contrast(base);
    // A second colour too near the base would hide both emblem and rim.
    if (Alike(base, second))
        second = Contrast(base);
    const QColor accent = Contrast(second);

    const QPainterPath crest = CrestShape(value);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPath(crest);
    p.save();
    p.setClipPath(crest);
    // The accent contrasts with the second colour, yet it may still sink into the base; then the
    // base's own contrast is used. A near-black base with a white second colour is such a case.
    DrawEmblem(p, value / 4, second, Alike(accent, base) ? Contrast(base) : accent);
    p.restore();
    // A rim in the second colour with a fine edge that holds it on any ground.
    p.setBrush(Qt::NoBrush);
    // Stroked after the clip is gone, since the clip would cut off the outer half of the line.
    p.setPen(QPen(second, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crest);
    p.setPen(QPen(QColor(0x10, 0x14, 0x1C), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crest);
    return image;
}

// Uses the same design numbering as DrawClubLogo, so a template and a finished crest of one number
// share outline and emblem; a league ignores the number and gets the shield. Both images are
// replaced whatever they held, and they must be two different objects.
void DrawLogoTemplateLayers(int design, bool league, int size, QImage& shape, QImage& emblem)
{
    const int value = std::abs(design) % kDesigns;
    const QPainterPath crest = CrestShape(league ? 0 : value);
    for (QImage* layer : {&shape, &emblem})
    {
        *layer = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        layer->fill(Qt::transparent);
    }
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / kBoard, size / kBoard);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(crest);
    }
    QPainter p(&emblem);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kBoard, size / kBoard);
    p.save();
    p.setClipPath(crest);
    if (league)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(108 + i * 24, 0, 12, kBoard));
        p.setBrush(QColor(0x80, 0x80, 0x80));
        p.drawPolygon(Star(34, 14, QPointF(66, 80)));
    }
    else
        DrawEmblem(p, value / 4, Qt::black, QColor(0x90, 0x90, 0x90));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crest);
}

// The id picks one of five colour pairs by remainder, so leagues 0 and 5 look the same.
QImage DrawLeagueLogo(int id, int size)
{
    static const QColor kPairs[][2] = {{QColor(0x0B, 0x2A, 0x5C), QColor(0xC8, 0x10, 0x2E)},
                                       {QColor(0x1F, 0x4E, 0x3D), QColor(0xE8, 0xB5, 0x1A)},
                                       {QColor(0x4A, 0x1C, 0x6B), QColor(0xD9, 0xDD, 0xE3)},
                                       {QColor(0x7A, 0x12, 0x1E), QColor(0xF0, 0xF0, 0xF0)},
                                       {QColor(0x0F, 0x5E, 0x8C), QColor(0xF4, 0x7A, 0x20)}};
    const QColor* pair = kPairs[std::abs(id) % 5];
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kBoard, size / kBoard);

    const QPainterPath crest = CrestShape(0);
    p.setPen(Qt::NoPen);
    p.setBrush(pair[0]);
    p.drawPath(crest);
    p.save();
    p.setClipPath(crest);
    // Three stripes down the right half and a star over the left.
    p.setBrush(pair[1]);
    // The stripes start at 108, 132 and 156 and end at 168, inside the shield's right edge at 172;
    // the star stays left of 100.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(108 + i * 24, 0, 12, kBoard));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawPolygon(Star(34, 14, QPointF(66, 80)));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF4, 0xF6, 0xF8), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crest);
    p.setPen(QPen(QColor(0x10, 0x14, 0x1C), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crest);
    return image;
}

QMap<QString, QByteArray> ShippedLogoFiles()
{
    QMap<QString, QByteArray> files;
    // The clubs that wear a colour pair take its designs in turn; 5 is prime
    // to 24, so the turns run through every design before one comes again.
    QHash<QPair<QRgb, QRgb>, int> worn;
    for (const CTeam* team : g_Teams)
    {
        // A club without a file name is passed over before it takes a turn, so it doesn't shift
        // the designs of others.
        const QString name = team ? team->GetLogoFileName(true) : QString();
        if (name.isEmpty())
            continue;
        const QPair<QRgb, QRgb> colours{team->m_cPrimary.rgb(), team->m_cSecondary.rgb()};
        const int turn = worn.value(colours, 0);
        worn.insert(colours, turn + 1);
        // The colours set where a pair starts and the turn moves on by 5: a start of 7 gives 7,
        // 12, 17, 22 and then 27 % 24 = 3. Adding or moving a club can change the designs of later
        // clubs in the same colours.
        const int design =
            static_cast<int>((turn * 5 + (colours.first ^ colours.second) % kDesigns) % kDesigns);
        files.insert(QStringLiteral("graphics/logo_teams/") + name,
                     Png(DrawClubLogo(design, team->m_cPrimary, team->m_cSecondary)));
    }
    for (const CLeague* league : g_Leagues)
    {
        const QString name = league ? league->GetLogoFileStem(true) : QString();
        if (!name.isEmpty())
            files.insert(QStringLiteral("graphics/logo_leagues/") + name, Png(DrawLeagueLogo(league->m_iId)));
    }
    return files;
}

// Draws the default skin's stars, rating bars, the rink and its active zone, the
// arrows of its drop-down and number boxes, the players' mood faces, the
// injury status crosses of the player lists, the player pages' rating bars (also the job page's),
// the dialogs' pictures, the league screens' tabs, the start screen's logos and
// the pop-up menus' section icons, the live highlights' flags, the news
// screens' bars and the news network's teaser.
// Run from the repository root: "cmake --build build --target skin_pictures".
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <utility>

namespace
{
// All output folders are relative paths, so they resolve against the working directory. Each ends
// in a slash because file names are simply appended to it.
const QString kIcons = QStringLiteral("data/skins/default/icons/");
const QString kGame = QStringLiteral("data/skins/default/game/");
// The player pages' rating rows: the bars, the empty bar and the digit field.
const QString kImages = QStringLiteral("data/skins/default/images/");

// The colours of one star. The filling runs from light at the top to dark at the bottom, rim is
// the outline, and ghost is used only for the empty half of a half star. Both sets in main are
// filled by position, so the order of the members matters.
struct StarColours
{
    QColor light, dark, rim, ghost;
};

// Builds a five-pointed star as ten corners inside a square of the given size with its origin at
// 0, 0. DrawStar uses it for the whole picture; DrawHighlightFlag takes a small one and moves it
// onto the cloth.
QPolygonF StarShape(double size)
{
    QPolygonF star;
    // The centre sits 4 % low because the two bottom points reach less far down than the top point
    // reaches up. At size 40 the centre is at y 21.6 and the outer radius 18.8, so the star spans
    // y 2.8 to about 36.8 and the margins come out nearly equal.
    const double cx = size / 2, cy = size / 2 + size * 0.04;
    const double outer = size * 0.47, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i)
    {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts straight up, since y grows downwards, and moves on by 36 degrees. Even corners
        // lie on the outer radius and odd ones on the inner, so the star begins with its top
        // point.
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
    // The ghost outline goes round the whole star first. The clip then limits the filled star to x
    // below 20, so the rim and filling cover the ghost on the left and leave it visible on the
    // right.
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
    // setClipRect switches clipping on again, so for a half star the shine stays on the filled
    // half and does not brighten the ghost.
    if (half)
        p.setClipRect(QRectF(0, 0, size / 2.0, size));
    // The white fades to nothing at 55 % of the height, y 22 of 40. Below that the gradient keeps
    // its last, fully transparent colour, so the lower arms stay as they were although the whole
    // star is painted.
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
    // The tests run upwards and each relies on the earlier ones having returned: up to 4 red, 5 to
    // 8 orange, 9 to 11 yellow, 12 to 15 blue, above that green. Swapping two of them would
    // swallow a band.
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

// Paints a rating as a filled length on a dark track, in the colour BarColour gives it. The rating
// is expected to lie between 0 and 20 and is not clamped here; 0 leaves just the track with its
// notches.
QImage DrawRatingBar(int rating)
{
    const int w = 100, h = 12;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of the one-pixel outline on the middle of the border
    // pixels. On whole coordinates antialiasing would smear it over two rows.
    const QRectF track(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(QColor(0x2B, 0x4A, 0x63), 1));
    p.setBrush(QColor(0x12, 0x22, 0x31));
    p.drawRoundedRect(track, 3, 3);
    // Notches every four points give the eye a scale.
    p.setPen(QPen(QColor(0x22, 0x3A, 0x50), 1));
    // The notches at 4, 8, 12 and 16 use the same scale as the filling below, so a rating of 4
    // ends exactly on the first notch at x 21.2. They are drawn before the filling, which covers
    // those it passes.
    for (int notch = 4; notch < 20; notch += 4)
    {
        const double x = 2 + (w - 4) * notch / 20.0;
        p.drawLine(QPointF(x, 3), QPointF(x, h - 3));
    }
    if (rating > 0)
    {
        const QColor c = BarColour(rating);
        // The 96 pixels inside the border stand for 20 points, 4.8 pixels a point: a rating of 10
        // fills 48 pixels, from x 2 to 50. Dividing by 20.0 keeps the fraction that an integer
        // division would drop.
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

// The dark field at a rating bar's left end that carries the number.
QImage DrawDigitField()
{
    const int w = 18, h = 15;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(0x3A, 0x77, 0xA3));
    g.setColorAt(1.0, QColor(0x17, 0x3A, 0x55));
    // The border is partly transparent, so the blue of the field shows through its inner half and
    // softens the edge.
    p.setPen(QPen(QColor(0x8F, 0xD3, 0xFF, 160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    return image;
}

// One end of the rink from the blue line to the end boards, white on black:
// the game recolours the white in the club's colour and drops the black.
QImage DrawActiveZone()
{
    const int w = 170, h = 200, corner = 56;
    // The format has no alpha channel, as black stands for the part that is dropped. Antialiasing
    // is left off on purpose of the two-colour picture: switching it on would put grey pixels
    // along the curves, neither white nor black.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    QPainterPath zone;
    zone.moveTo(0, h);
    zone.lineTo(0, corner);
    // Angles count anticlockwise from three o'clock, so the negative sweep runs clockwise: from
    // the left side at 180 degrees to the top at 90, ending at (56, 0). The box is twice the
    // corner wide because corner is the radius. The second arc goes on from the top to the right
    // side in the same way.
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

// The rink of the live game, 640 x 320, the visitors' end on the left. The
// lines and faceoff circles stand where the live view's zone grid and faceoff
// spots put the puck: end-zone spots at x 122 and 523, neutral spots at 249
// and 397, the centre spot at 322, 160; rows at y 89, 160 and 229.
QImage DrawRink()
{
    const int w = 640, h = 320;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the strokes drawn last. The outer line runs on a rectangle two
    // pixels larger, starting at 1, and with its width of 2 it just reaches the picture's edge at
    // 0.
    const QRectF boards(3, 3, w - 6, h - 6);
    const double corner = 78;
    QPainterPath rink;
    rink.addRoundedRect(boards, corner, corner);
    QLinearGradient ice(0, 0, 0, h);
    ice.setColorAt(0, QColor(0xF4, 0xF9, 0xFC));
    ice.setColorAt(0.5, QColor(0xE6, 0xEF, 0xF5));
    ice.setColorAt(1, QColor(0xF4, 0xF9, 0xFC));
    p.fillPath(rink, ice);
    // From here on everything is cut to the rounded ice. That is why the blue, red and goal lines
    // can be drawn over the full height and still end at the curved corners.
    p.setClipPath(rink);

    const QColor red(0xC8, 0x1E, 0x32);
    const QColor blue(0x1F, 0x5F, 0xA8);
    // The markings are centred on x 322, not on the picture's middle at 320: the goal lines at 58
    // and 586 and the blue lines at 214 to 223 and 421 to 430 lie evenly on both sides of it.
    // Moving one of them means moving its partner.
    const double mid = 322, goalLeft = 58, goalRight = 586;
    // Blue lines, the centre line and the goal lines.
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(QRectF(214, 0, 9, h));
    p.drawRect(QRectF(421, 0, 9, h));
    p.setBrush(red);
    p.drawRect(QRectF(mid - 4, 0, 8, h));
    p.setBrush(QColor(0xF4, 0xF9, 0xFC));
    // Dashes in the ice colour are laid over the solid red bar, 8 pixels long with 8 pixels
    // between them, so the bar has to be drawn first.
    for (int y = 6; y < h; y += 16)
        p.drawRect(QRectF(mid - 1, y, 2, 8)); // the centre line's dashes
    p.setBrush(red);
    p.drawRect(QRectF(goalLeft - 1.5, 0, 3, h));
    p.drawRect(QRectF(goalRight - 1.5, 0, 3, h));

    // Creases and nets.
    p.setPen(QPen(red, 2));
    p.setBrush(QColor(0x8F, 0xC4, 0xEA, 150));
    // drawPie takes sixteenths of a degree, anticlockwise. The left crease starts at six o'clock
    // and sweeps 180 degrees through three o'clock, so it bulges to the right; the right crease
    // starts at twelve o'clock and bulges to the left. Both therefore face the centre.
    p.drawPie(QRectF(goalLeft - 24, 160 - 24, 48, 48), -90 * 16, 180 * 16);
    p.drawPie(QRectF(goalRight - 24, 160 - 24, 48, 48), 90 * 16, 180 * 16);
    p.setPen(QPen(QColor(0x55, 0x5F, 0x66), 2));
    p.setBrush(QColor(0xD8, 0xDE, 0xE2));
    // The nets stand on the board side of the goal lines: x 46 to 57 on the left, 587 to 598 on
    // the right. They come after the creases so that they cover the half disc's straight edge.
    p.drawRect(QRectF(goalLeft - 12, 160 - 10, 11, 20));
    p.drawRect(QRectF(goalRight + 1, 160 - 10, 11, 20));

    // Faceoff circles and spots.
    const auto circle = [&p, &red](double x, double y, double r)
    {
        // The circle sets its own pen and brush and leaves them set, so whatever is drawn after a
        // call must choose its colours again.
        p.setPen(QPen(red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), r, r);
        // One pass above and one below the circle, each adding two ticks of 7 pixels, 8 pixels
        // left and right of the middle. With y 89 and a radius of 42 the upper pair runs from y 47
        // to 40.
        for (const double side : {-1.0, 1.0})
        {
            p.drawLine(QPointF(x - 8, y + side * r), QPointF(x - 8, y + side * (r + 7)));
            p.drawLine(QPointF(x + 8, y + side * r), QPointF(x + 8, y + side * (r + 7)));
        }
    };
    for (const double x : {122.0, 523.0})
        for (const double y : {89.0, 229.0})
            circle(x, y, 42);
    // The centre circle is drawn by hand because it is blue and has no ticks, while the helper
    // always gives both red and ticks.
    p.setPen(QPen(blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(mid, 160), 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    for (const QPointF spot : {QPointF(122, 89), QPointF(122, 229), QPointF(523, 89), QPointF(523, 229),
                               QPointF(249, 89), QPointF(249, 229), QPointF(397, 89), QPointF(397, 229)})
        p.drawEllipse(spot, 6, 6);
    // The radius of 4 makes the spot exactly as wide as the red centre line beneath it, x 318 to
    // 326.
    p.setBrush(blue);
    p.drawEllipse(QPointF(mid, 160), 4, 4);

    // The boards.
    p.setClipping(false);
    // The clip is off by now because a stroke lies half outside its path; with the clip still on,
    // the outer half of the yellow line and nearly all of the outer blue one would be lost.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xD8, 0x4A), 3));
    p.drawRoundedRect(boards, corner, corner);
    p.setPen(QPen(QColor(0x2B, 0x4A, 0x63), 2));
    p.drawRoundedRect(boards.adjusted(-2, -2, 2, 2), corner + 2, corner + 2);
    return image;
}

// The game statistics' shot map: the live view's rink across the picture's
// width, between two empty bands; the popup scales the shots' rink
// positions onto it.
QImage DrawRinkGoal()
{
    // The rink is shrunk from 640 x 320 to 548 x 274, the same factor of 0.85625 both ways, so
    // circles stay round. It starts at y 82, which puts the rink point (322, 160) at about (275.7,
    // 219). Code that places shots on this picture depends on that offset and factor.
    QImage image(548, 439, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 82, 548, 274), DrawRink());
    return image;
}

// The small arrows of drop-down boxes and number boxes, light on the dark skin.
QImage DrawArrow(bool up)
{
    // The triangle uses the full 10 x 6 pixels; up and down differ only in which edge holds the
    // point.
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

// Small list pictures are drawn four times larger and scaled down, so their
// curves stay smooth at 16 pixels.
constexpr int kListIcon = 16;
// The highlight flags use this factor too. Pen widths and insets in the faces and crosses are
// given in enlarged pixels, so a pen of 3 ends up 0.75 pixels wide; a change here alters how heavy
// those outlines look.
constexpr int kScale = 4;

// A transparent picture four times the list size.
QImage LargeCanvas()
{
    QImage image(kListIcon * kScale, kListIcon * kScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The smooth scaling averages the enlarged pixels into each final one, alpha included. The result
// is always kListIcon pixels square, so pictures of another size have to do their own scaling.
QImage ScaledDown(const QImage& large)
{
    return large.scaled(kListIcon, kListIcon, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A mood face: the colour runs from green (great) to red (angry), the mouth
// from a wide smile to a deep frown; an angry face frowns with its brows too.
QImage DrawMoodFace(const QColor& colour, double smile, bool brows)
{
    const int size = kListIcon * kScale;
    QImage image = LargeCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(2, 2, size - 4, size - 4);
    // The gradient's centre is shifted up and to the left, so the face looks like a ball lit from
    // there, with its darkest tone at the lower right.
    QRadialGradient fill(face.center() - QPointF(size * 0.15, size * 0.18), size * 0.75);
    fill.setColorAt(0.0, colour.lighter(150));
    fill.setColorAt(0.6, colour);
    fill.setColorAt(1.0, colour.darker(140));
    p.setPen(QPen(colour.darker(220), 3));
    p.setBrush(fill);
    p.drawEllipse(face);

    const QColor ink(0x2A, 0x1E, 0x10);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // All features are fractions of the canvas, so they keep their places if the scale changes.
    // The eyes are 1.35 times as high as they are wide.
    const double eyeY = size * 0.40, eyeDx = size * 0.17, eyeR = size * 0.065;
    p.drawEllipse(QPointF(size / 2.0 - eyeDx, eyeY), eyeR, eyeR * 1.35);
    p.drawEllipse(QPointF(size / 2.0 + eyeDx, eyeY), eyeR, eyeR * 1.35);
    p.setPen(QPen(ink, size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (brows)
    {
        // Each brow drops from its outer end at 24 % of the height to its inner end at 32 %, and
        // this slope towards the nose makes the face look angry.
        p.drawLine(QPointF(size * 0.22, size * 0.24), QPointF(size * 0.42, size * 0.32));
        p.drawLine(QPointF(size * 0.78, size * 0.24), QPointF(size * 0.58, size * 0.32));
    }
    // smile: 1 a wide smile, 0 a straight mouth, -1 a deep frown.
    const double mouthY = size * 0.68, halfWidth = size * 0.22;
    QPainterPath mouth;
    // As y grows downwards, a positive smile lifts the corners and lowers the control point. On
    // the 64-pixel canvas mouthY is 43.52: a smile of 1 puts the corners at 40.32 and the control
    // point at 53.76, so the curve's middle hangs at 47.04. At -1 the corners drop to 46.72 and
    // the middle rises to 40; at 0 all points share one height and the mouth is straight.
    mouth.moveTo(size / 2.0 - halfWidth, mouthY - smile * size * 0.05);
    mouth.quadTo(QPointF(size / 2.0, mouthY + smile * size * 0.16),
                 QPointF(size / 2.0 + halfWidth, mouthY - smile * size * 0.05));
    p.drawPath(mouth);
    // Painting is finished before the canvas is handed on to be scaled.
    p.end();
    return ScaledDown(image);
}

// The injury mark of the player lists: a white cross on a round badge, red
// for an injury, amber for a day-to-day knock.
QImage DrawStatusCross(const QColor& colour)
{
    const int size = kListIcon * kScale;
    QImage image = LargeCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(2, 2, size - 4, size - 4);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0.0, colour.lighter(130));
    fill.setColorAt(1.0, colour.darker(125));
    p.setPen(QPen(colour.darker(180), 3));
    p.setBrush(fill);
    p.drawEllipse(badge);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Both are half measures from the centre: arm is half a bar's thickness and reach half its
    // length. On the 64-pixel canvas the bars are 19.2 by about 41 pixels, which leaves roughly 5
    // by 10 in the finished icon.
    const double arm = size * 0.15, reach = size * 0.32, c = size / 2.0;
    p.drawRoundedRect(QRectF(c - arm, c - reach, 2 * arm, 2 * reach), 2, 2);
    p.drawRoundedRect(QRectF(c - reach, c - arm, 2 * reach, 2 * arm), 2, 2);
    p.end();
    return ScaledDown(image);
}

// Writes one picture and reports a failure on stderr with its path. The result goes back instead
// of ending the program, so the callers can go on with the remaining pictures. The folder must
// exist, as saving does not create it.
bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

// --- The dialogs' pictures ---
const QString kSkin = QStringLiteral("data/skins/default/");

// The confirmation's tick: a white check in a green disc.
QImage DrawConfirmIcon()
{
    QImage image(70, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient disc(0, 2, 0, 58);
    disc.setColorAt(0.0, QColor(0x6E, 0xD8, 0x7A));
    disc.setColorAt(1.0, QColor(0x1E, 0x8A, 0x3C));
    p.setPen(QPen(QColor(0x14, 0x5C, 0x28), 2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(7, 2, 56, 56));
    // The tick is a single open path, so the round join shapes its corner; two separate lines
    // would meet there without one.
    QPainterPath tick;
    tick.moveTo(21, 31);
    tick.lineTo(31, 41);
    tick.lineTo(50, 19);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

// The frame both help pictures share: a card with the skin's blue ground.
void DrawHelpCard(QPainter& p, const QSize& size)
{
    // This is meant to be the first thing painted, since it fills nearly the whole picture. It
    // leaves its own pen and brush set in the caller's painter, so the callers choose theirs again
    // before drawing on the card.
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(0x1F, 0x4A, 0x6B));
    ground.setColorAt(1.0, QColor(0x0D, 0x1B, 0x28));
    p.setPen(QPen(QColor(0x5D, 0x8F, 0xB5), 3));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 14, 14);
}

// The assistant manager: head and shoulders in a dark suit, a clipboard under
// his arm.
QImage DrawAssistantPicture()
{
    const QSize size(278, 364);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawHelpCard(p, size);

    QPainterPath suit;
    suit.moveTo(34, 362);
    // The two curves mirror each other about x 139, the middle of the 278-pixel card: 34 and 244,
    // 80 and 198. The figure is built from back to front, and each later shape covers the edges of
    // the earlier ones, so the order of the blocks matters.
    suit.cubicTo(34, 250, 80, 222, 139, 222);
    suit.cubicTo(198, 222, 244, 250, 244, 362);
    suit.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x2B, 0x36));
    p.drawPath(suit);
    QPolygonF shirt;
    shirt << QPointF(112, 226) << QPointF(166, 226) << QPointF(139, 300);
    p.setBrush(QColor(0xF2, 0xF4, 0xF6));
    p.drawPolygon(shirt);
    QPolygonF tie;
    tie << QPointF(132, 232) << QPointF(146, 232) << QPointF(150, 290) << QPointF(139, 304)
        << QPointF(128, 290);
    p.setBrush(QColor(0xC8, 0x32, 0x3C));
    p.drawPolygon(tie);

    p.setBrush(QColor(0xE8, 0xB8, 0x94));
    // The neck comes before the head, whose oval reaches down to y 200 and hides the neck's upper
    // edge at 186.
    p.drawRect(QRectF(122, 186, 34, 40));
    QRadialGradient face(130, 128, 70);
    face.setColorAt(0.0, QColor(0xF6, 0xD2, 0xB4));
    face.setColorAt(1.0, QColor(0xD9, 0xA2, 0x7E));
    p.setBrush(face);
    p.drawEllipse(QRectF(94, 92, 90, 108));
    QPainterPath hair;
    hair.moveTo(92, 140);
    // The first curve arches over the head from left to right, the second returns lower down as
    // the hairline. Both share their end points, so the area between them is a closed cap of hair.
    hair.cubicTo(86, 84, 190, 74, 186, 140);
    hair.cubicTo(176, 110, 112, 104, 92, 140);
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawPath(hair);
    p.setBrush(QColor(0x22, 0x2B, 0x36));
    p.drawEllipse(QRectF(118, 138, 9, 9));
    p.drawEllipse(QRectF(151, 138, 9, 9));
    p.setPen(QPen(QColor(0x8E, 0x4E, 0x3A), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200 to 340 degrees by way of the lowest point at 270, which gives a
    // smiling mouth.
    p.drawArc(QRectF(122, 150, 34, 26), 200 * 16, 140 * 16);

    p.setPen(QPen(QColor(0x8E, 0x5E, 0x08), 2));
    p.setBrush(QColor(0xC9, 0x9A, 0x5B));
    p.drawRoundedRect(QRectF(176, 270, 62, 84), 5, 5);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(183, 282, 48, 64));
    p.setPen(QPen(QColor(0x5D, 0x8F, 0xB5), 2));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(188, 292 + line * 11), QPointF(226, 292 + line * 11));
    return image;
}

// The page help: a question mark on a puck below a lit spotlight.
QImage DrawPageHelpPicture()
{
    const QSize size(278, 364);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawHelpCard(p, size);

    // The gradient's radius matches that of the disc painted with it, so the glow has faded out
    // completely at the rim and no edge shows.
    QRadialGradient light(139, 150, 130);
    light.setColorAt(0.0, QColor(0x8F, 0xD3, 0xFF, 120));
    light.setColorAt(1.0, QColor(0x8F, 0xD3, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(139, 150), 130, 130);

    // The puck is stacked from below: the lower oval, then the side wall down to that oval's
    // middle at y 294, then the lighter top face, which hides the wall's upper edge. Another order
    // would show a box.
    p.setBrush(QColor(0x10, 0x12, 0x16));
    p.drawEllipse(QRectF(54, 268, 170, 52));
    p.drawRect(QRectF(54, 256, 170, 38));
    p.setBrush(QColor(0x2A, 0x2E, 0x36));
    p.drawEllipse(QRectF(54, 232, 170, 52));

    // Where this font is not installed, Qt falls back to a substitute, so the shape of the
    // question mark can differ from one machine to another.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(190);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(QRectF(0, 30, size.width(), 220), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}
// --- end of the dialogs' pictures ---
// The league screens' tab: a light plate with a soft top light so black text
// reads on it; the selected tab is brighter with a blue line along its foot.
enum class TabState
{
    Up,
    Over,
    Selected
};

// Draws one tab for the given state. Up has no branch of its own: its two colours are the starting
// values, and the other states replace them.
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
    // The rectangle is a full h high from y 0.5, so its lower outline falls at 28.5, just below
    // the last pixel row. The tab therefore has no line along its foot, unlike the other three
    // sides.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h), 3, 3);
    if (state == TabState::Selected)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2B, 0x65, 0x91));
        // The blue line takes the last three rows, y 25 to 28, and stops one pixel short of either
        // side so that it stays within the outline.
        p.drawRect(QRectF(1, h - 3, w - 2, 3));
    }
    return image;
}

// Saves the three states under the names of the first tab. The buttons folder has to be there
// already, as neither this function nor main creates it. A failed picture does not stop the
// others; it only turns the result false.
bool SaveTabs()
{
    const QString buttons = QStringLiteral("data/skins/default/buttons/");
    bool ok = Save(DrawTab(TabState::Up), buttons + QStringLiteral("tab_first_up.png"));
    ok &= Save(DrawTab(TabState::Over), buttons + QStringLiteral("tab_first_over.png"));
    ok &= Save(DrawTab(TabState::Selected), buttons + QStringLiteral("tab_first_selected.png"));
    return ok;
}

// The scouting page's six panel icons: a white sign on a round blue plate.
enum class ScoutingSign
{
    Personality,
    Strength,
    Weakness,
    Ability,
    Potential,
    CurrentRole
};

// Draws the shared plate and then the sign on it. White filling without a pen is set up before the
// switch, and a case that needs something else sets it itself. A new sign needs a case here and a
// row in SaveScoutingIcons.
QImage DrawScoutingIcon(ScoutingSign sign)
{
    const int size = 50;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient plate(20, 18, 30);
    plate.setColorAt(0.0, QColor(0x3E, 0x7F, 0xB0));
    plate.setColorAt(1.0, QColor(0x1C, 0x45, 0x66));
    p.setPen(QPen(QColor(0x10, 0x21, 0x2F), 1.5));
    p.setBrush(plate);
    p.drawEllipse(QRectF(3, 3, 44, 44));
    const QColor white(0xF4, 0xF8, 0xFB);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    switch (sign)
    {
    case ScoutingSign::Personality:
        p.drawEllipse(QPointF(25, 19), 7, 7);
        // Only the upper half of the oval is filled, from y 27 down to a flat edge at 39, which
        // gives shoulders below the head.
        p.drawChord(QRectF(12, 27, 26, 24), 0, 180 * 16);
        break;
    case ScoutingSign::Strength:
        p.setBrush(QColor(0x7E, 0xE0, 0x8A));
        p.drawPolygon(QPolygonF({QPointF(25, 11), QPointF(37, 25), QPointF(30, 25), QPointF(30, 38),
                                 QPointF(20, 38), QPointF(20, 25), QPointF(13, 25)}));
        break;
    case ScoutingSign::Weakness:
        p.setBrush(QColor(0xF2, 0xA2, 0x4E));
        p.drawPolygon(QPolygonF({QPointF(25, 39), QPointF(37, 25), QPointF(30, 25), QPointF(30, 12),
                                 QPointF(20, 12), QPointF(20, 25), QPointF(13, 25)}));
        break;
    case ScoutingSign::Ability:
        // The bars are 7, 14 and 21 pixels high. The top is worked out from the height, so all of
        // them stand on the same base line at y 34.
        for (int bar = 0; bar < 3; ++bar)
            p.drawRect(QRectF(14 + bar * 8, 34 - 7 * (bar + 1), 6, 7 * (bar + 1)));
        break;
    case ScoutingSign::Potential:
        // The rising line needs a pen and no filling, its arrow head a filling and no pen, so the
        // settings are switched back before the polygon.
        p.setPen(QPen(white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(13, 35), QPointF(21, 27), QPointF(27, 31), QPointF(36, 17)}));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPolygon(QPolygonF({QPointF(38, 13), QPointF(38, 22), QPointF(30, 16)}));
        break;
    case ScoutingSign::CurrentRole:
        p.drawPolygon(
            QPolygonF({QPointF(19, 12), QPointF(31, 12), QPointF(39, 18), QPointF(35, 24), QPointF(32, 22),
                       QPointF(32, 38), QPointF(18, 38), QPointF(18, 22), QPointF(15, 24), QPointF(11, 18)}));
        break;
    }
    return image;
}

bool SaveScoutingIcons()
{
    // Pairs each sign with its file name without the extension. The loop adds the images folder
    // and ".png", so a name here is enough to fix the path.
    const std::pair<ScoutingSign, const char*> icons[] = {
        {ScoutingSign::Personality, "scouting_icon_personality"},
        {ScoutingSign::Strength, "scouting_icon_strength"},
        {ScoutingSign::Weakness, "scouting_icon_weakness"},
        {ScoutingSign::Ability, "scouting_icon_ability"},
        {ScoutingSign::Potential, "scouting_icon_potential"},
        {ScoutingSign::CurrentRole, "scouting_icon_current_role"},
    };
    bool ok = true;
    for (const auto& [sign, name] : icons)
        ok &= Save(DrawScoutingIcon(sign), kImages + QLatin1String(name) + QStringLiteral(".png"));
    return ok;
}

// The pop-up menus' seven section icons: a white sign on a rounded plate,
// 20 pixels square, each section its own colour.
enum class MenuSign
{
    Basic,
    Advanced,
    Info,
    Job,
    Transactions,
    Logs,
    FrontOffice
};

// Draws the plate from the section's two colours and puts the white sign on top. Details within a
// sign are painted in the bottom colour, so they look like holes through to the plate; that holds
// only as long as the same colour is used for both.
QImage DrawMenuIcon(MenuSign sign, const QColor& top, const QColor& bottom)
{
    const int size = 20;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, size);
    plate.setColorAt(0.0, top);
    plate.setColorAt(1.0, bottom);
    p.setPen(QPen(bottom.darker(160), 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    const QColor white(0xF6, 0xFA, 0xFD);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    switch (sign)
    {
    case MenuSign::Basic: // a house
        p.drawPolygon(QPolygonF({QPointF(10, 3.5), QPointF(17, 10), QPointF(15, 10), QPointF(15, 16),
                                 QPointF(11.5, 16), QPointF(11.5, 12), QPointF(8.5, 12), QPointF(8.5, 16),
                                 QPointF(5, 16), QPointF(5, 10), QPointF(3, 10)}));
        break;
    case MenuSign::Advanced: // a cog
    {
        // With the origin at the icon's centre, one tooth is drawn eight times, turned by 45
        // degrees each time, which makes a full circle. The teeth reach inwards to 3.5, so the
        // disc of radius 5.2 covers their inner ends; the small disc then opens the hub.
        p.translate(10, 10);
        for (int tooth = 0; tooth < 8; ++tooth)
        {
            p.drawRect(QRectF(-1.6, -7.5, 3.2, 4));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 5.2, 5.2);
        p.setBrush(bottom);
        p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        p.resetTransform();
        break;
    }
    case MenuSign::Info: // an "i"
        p.drawEllipse(QPointF(10, 5.2), 1.9, 1.9);
        p.drawRoundedRect(QRectF(8.3, 8.3, 3.4, 8.5), 1, 1);
        break;
    case MenuSign::Job: // a briefcase
        p.drawRoundedRect(QRectF(3.5, 7, 13, 9), 1.5, 1.5);
        // The handle is outlined only, and the last line in the plate's colour divides the case
        // into lid and body.
        p.setPen(QPen(white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(7.5, 4, 5, 4), 1, 1);
        p.setPen(QPen(bottom, 1.2));
        p.drawLine(QPointF(3.5, 11), QPointF(16.5, 11));
        break;
    case MenuSign::Transactions: // two arrows passing each other
        p.drawRect(QRectF(4, 5.5, 8, 2.4));
        p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(16.5, 6.7), QPointF(12, 10.4)}));
        // The lower arrow is the upper one turned by 180 degrees about the centre (10, 10): the
        // tip at (16.5, 6.7) becomes (3.5, 13.3). A change to one has to be carried over to the
        // other in this way.
        p.drawRect(QRectF(8, 12.1, 8, 2.4));
        p.drawPolygon(QPolygonF({QPointF(8, 9.6), QPointF(3.5, 13.3), QPointF(8, 17)}));
        break;
    case MenuSign::Logs: // a written page
        p.drawRoundedRect(QRectF(5, 3, 10, 14), 1.2, 1.2);
        p.setPen(QPen(bottom, 1.3));
        // The rows lie 2.8 pixels apart from y 6.5 to 14.9. The last one stops at 10.5 instead of
        // 13, like the end of a paragraph.
        for (int line = 0; line < 4; ++line)
            p.drawLine(QPointF(7, 6.5 + line * 2.8), QPointF(line == 3 ? 10.5 : 13, 6.5 + line * 2.8));
        break;
    case MenuSign::FrontOffice: // an office building
        p.drawRect(QRectF(5, 3.5, 10, 13.5));
        p.setBrush(bottom);
        // Three rows of two windows, and below them a door that reaches the building's foot at y
        // 17.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                p.drawRect(QRectF(7 + column * 3.8, 5.5 + row * 3.4, 2.2, 2));
        p.drawRect(QRectF(8.8, 14.2, 2.4, 2.8));
        break;
    }
    return image;
}

bool SaveMenuIcons()
{
    // One row of the table below: the sign, the part of the file name that differs, and the
    // plate's upper and lower colours. For example "job" is saved as "complex_menu_icon_job.png".
    struct Icon
    {
        MenuSign sign;
        const char* name;
        QColor top, bottom;
    };
    const Icon icons[] = {
        {MenuSign::Basic, "basic", QColor(0x4F, 0x9B, 0xD3), QColor(0x23, 0x5E, 0x8C)},
        {MenuSign::Advanced, "advanced", QColor(0x8A, 0x98, 0xA6), QColor(0x46, 0x54, 0x62)},
        {MenuSign::Info, "info", QColor(0x4C, 0xB8, 0xC4), QColor(0x1D, 0x72, 0x7D)},
        {MenuSign::Job, "job", QColor(0xE0, 0xA2, 0x48), QColor(0x9A, 0x5E, 0x14)},
        {MenuSign::Transactions, "transactions", QColor(0x5F, 0xC0, 0x6C), QColor(0x24, 0x7A, 0x31)},
        {MenuSign::Logs, "logs", QColor(0xA0, 0x82, 0xD0), QColor(0x5A, 0x3F, 0x8E)},
        {MenuSign::FrontOffice, "front_office", QColor(0xD8, 0x6A, 0x5E), QColor(0x8E, 0x2E, 0x26)},
    };
    bool ok = true;
    for (const Icon& icon : icons)
        ok &= Save(DrawMenuIcon(icon.sign, icon.top, icon.bottom),
                   kIcons + QStringLiteral("complex_menu_icon_") + QLatin1String(icon.name) +
                       QStringLiteral(".png"));
    return ok;
}

} // namespace

// --- The sim page's animation ---
// Frame n of 15: a puck carried across the ice strip, a light trail behind it.
QImage DrawSimFrame(int frame)
{
    const QSize size(550, 24);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ice(0, 0, 0, size.height());
    ice.setColorAt(0.0, QColor(0xE8, 0xF4, 0xFC, 60));
    ice.setColorAt(1.0, QColor(0x8F, 0xD3, 0xFF, 30));
    p.fillRect(QRect(QPoint(0, 4), QSize(size.width(), 16)), ice);
    // Fifteen frames have fourteen steps between them, hence the 14. The puck's centre travels
    // from x 20 to 530, about 36.4 pixels a frame; frame 8 puts it in the middle at 275. Frames
    // count from 1, and changing their number means changing this divisor and the loop in main
    // together.
    const double step = (size.width() - 40) / 14.0;
    const double x = 20 + step * (frame - 1);
    // The dots follow 12 pixels apart and become smaller and fainter, with alpha 110, 80, 50 and
    // 20. A fifth would have a negative alpha, so a longer trail needs other factors. In the first
    // frames part of the trail lies left of the picture and is cut off.
    for (int i = 1; i <= 4; ++i)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8F, 0xD3, 0xFF, 140 - 30 * i));
        p.drawEllipse(QPointF(x - i * 12, 12), 4.0 - 0.6 * i, 2.5 - 0.4 * i);
    }
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.setPen(QPen(QColor(0x8F, 0xD3, 0xFF), 1));
    p.drawEllipse(QPointF(x, 12), 7, 4);
    p.end();
    return image;
}

// --- The start screen's logos ---
QFont HeadlineFont(int pixels)
{
    // The font file is registered once, on the first call, and later calls reuse its id. If
    // loading fails, no families are found for the id and the font below takes the fallback name.
    // The application object must exist by then, and the path is relative to the working
    // directory.
    static const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("data/fonts/Rimeholt-HEADLINE.TTF"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFont font(families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first());
    font.setPixelSize(pixels);
    return font;
}

// The game's word mark: a puck with its speed streaks, the name in ice white
// and the year on a blue bar.
QImage DrawGameLogo()
{
    QImage image(323, 157, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each streak starts 6 pixels further right and is fainter than the one above, but all end at
    // x 44, just short of the puck at 46.
    for (int i = 0; i < 4; ++i)
    {
        p.setPen(QPen(QColor(0x8F, 0xD3, 0xFF, 150 - 30 * i), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8 + i * 6, 34 + i * 9), QPointF(44, 34 + i * 9));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0B, 0x0E, 0x13));
    p.drawEllipse(QRectF(46, 44, 40, 16));
    p.drawRect(QRectF(46, 36, 40, 16));
    p.setBrush(QColor(0x3A, 0x44, 0x52));
    p.drawEllipse(QRectF(46, 28, 40, 16));

    QLinearGradient ice(0, 20, 0, 100);
    ice.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    ice.setColorAt(1.0, QColor(0xA9, 0xDC, 0xFF));
    QPainterPath word;
    // The name is added as a path and not drawn as text, so it can be measured, squeezed, outlined
    // and filled with a gradient. The point given is the left end of the base line.
    word.addText(QPointF(96, 68), HeadlineFont(62), QStringLiteral("RIMEHOLT"));
    const QRectF bounds = word.boundingRect();
    if (bounds.right() > 316)
    {
        // Makes the word end at x 316, level with the bar below, whatever font was loaded. If it
        // reached 426, the factor would be 220 / 330, about 0.67. The height is kept.
        const double scale = (316 - 96) / (bounds.right() - 96);
        QTransform squeeze;
        // The calls act on a point in reverse order: it is moved left by 96, scaled, then moved
        // back. This holds the word's start at x 96; scaling alone would pull it towards the puck.
        squeeze.translate(96, 0);
        squeeze.scale(scale, 1);
        squeeze.translate(-96, 0);
        word = squeeze.map(word);
    }
    // The dark outline goes first and the filling over it, so only the outer half of the 4-pixel
    // stroke shows and the letters keep their full thickness.
    p.setPen(QPen(QColor(0x06, 0x12, 0x1D, 200), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(ice);
    p.drawPath(word);

    p.setBrush(QColor(0x2B, 0x65, 0x91));
    p.drawRoundedRect(QRectF(96, 82, 220, 34), 4, 4);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(HeadlineFont(30));
    p.drawText(QRectF(96, 82, 220, 34), Qt::AlignCenter, QStringLiteral("2 0 1 4"));
    p.setPen(QColor(0x8F, 0xD3, 0xFF));
    p.setFont(HeadlineFont(17));
    p.drawText(QRectF(96, 122, 220, 24), Qt::AlignCenter, QStringLiteral("ICE HOCKEY MANAGEMENT"));
    return image;
}

// The maker's mark: a shield with two crossed sticks.
QImage DrawMakerLogo()
{
    QImage image(60, 62, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(30, 3);
    shield.lineTo(55, 11);
    // The two curves mirror each other about x 30 and meet in the point at the foot. The sticks
    // below follow the same symmetry.
    shield.cubicTo(55, 36, 45, 50, 30, 59);
    shield.cubicTo(15, 50, 5, 36, 5, 11);
    shield.closeSubpath();
    QLinearGradient fill(0, 0, 0, 62);
    fill.setColorAt(0.0, QColor(0x2B, 0x65, 0x91));
    fill.setColorAt(1.0, QColor(0x10, 0x2A, 0x40));
    p.setPen(QPen(QColor(0x8F, 0xD3, 0xFF), 2));
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(QPen(QColor(0xE8, 0xEE, 0xF3), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 16), QPointF(40, 44));
    p.drawLine(QPointF(43, 16), QPointF(20, 44));
    // The blades turn outwards from the lower ends of the crossed shafts, which leaves room for
    // the puck between and below them.
    p.drawLine(QPointF(40, 44), QPointF(47, 44));
    p.drawLine(QPointF(20, 44), QPointF(13, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0B, 0x0E, 0x13));
    p.drawEllipse(QRectF(24, 47, 12, 6));
    return image;
}
// --- end of the start screen's logos ---

// --- The highlights list's flags ---
// A pennant on a pole: yellow and green for the home club's and the
// visitors' shots, red and blue with a white star for their goals.
QImage DrawHighlightFlag(const QColor& colour, bool goal)
{
    constexpr int kFlag = 32;
    QImage large(kFlag * kScale, kFlag * kScale, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates and pen widths are in pixels of the finished 32-pixel flag, though
    // the canvas is four times larger.
    p.scale(kScale, kScale);
    p.setPen(QPen(QColor(0x3A, 0x3F, 0x46), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 4), QPointF(7, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3F, 0x46));
    p.drawEllipse(QRectF(5.5, 2.5, 3, 3));
    QPainterPath cloth;
    cloth.moveTo(8, 5);
    cloth.cubicTo(14, 3, 18, 8, 27, 5.5);
    // For a goal every point of the lower edge lies 3 pixels deeper, which makes room for the star
    // and keeps the same wave.
    cloth.lineTo(27, goal ? 19 : 16);
    cloth.cubicTo(18, goal ? 21.5 : 18.5, 14, goal ? 16.5 : 13.5, 8, goal ? 18.5 : 15.5);
    cloth.closeSubpath();
    QLinearGradient shade(8, 0, 27, 0);
    shade.setColorAt(0.0, colour.darker(115));
    shade.setColorAt(0.5, colour.lighter(112));
    shade.setColorAt(1.0, colour.darker(105));
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(shade);
    p.drawPath(cloth);
    if (goal)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The star's box starts at 0, 0, so it is moved to bring its middle to about x 17.5,
        // halfway between the cloth's edges at 8 and 27.
        QPolygonF star = StarShape(8.5);
        star.translate(13.2, 7.2);
        p.drawPolygon(star);
    }
    p.end();
    // ScaledDown cannot serve here, as it would shrink the flag to the 16-pixel list size.
    return large.scaled(kFlag, kFlag, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
// --- end of the highlights list's flags ---
// --- The news screens ---
// A bar of the news screens: a vertical gradient a few pixels wide that the
// style sheet stretches across the screen, with a light top edge.
QImage DrawNewsBar(const QColor& top, const QColor& bottom, int height)
{
    QImage image(8, height, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    // The gradient covers every pixel, so the picture is not cleared first. This relies on opaque
    // colours, as SaveNewsPictures passes them.
    p.fillRect(image.rect(), fill);
    p.setPen(top.lighter(135));
    // Both end points are included, so 0 to 7 spans all 8 columns; the 7 here and below has to
    // follow the picture's width. The last row gets a darker line in the same way.
    p.drawLine(0, 0, 7, 0);
    p.setPen(bottom.darker(140));
    p.drawLine(0, height - 1, 7, height - 1);
    p.end();
    return image;
}

// The news network's teaser: a studio wall of blue light, a rink seen from
// above with a puck on its way, the network's name and a ticker strip.
QImage DrawZevTeaser()
{
    const int w = 348, h = 230;
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient wall(0, 0, 0, h);
    wall.setColorAt(0.0, QColor(0x0C, 0x4E, 0x8B));
    wall.setColorAt(1.0, QColor(0x06, 0x1B, 0x33));
    p.fillRect(image.rect(), wall);
    QRadialGradient glow(QPointF(w * 0.7, h * 0.3), w * 0.6);
    glow.setColorAt(0.0, QColor(0x8F, 0xD3, 0xFF, 90));
    glow.setColorAt(1.0, QColor(0x8F, 0xD3, 0xFF, 0));
    p.fillRect(image.rect(), glow);
    // The rink, its lines and a puck with streaks.
    const QRectF rink(24, 22, w - 48, 110);
    p.setPen(QPen(QColor(0xE8, 0xF4, 0xFF, 200), 2));
    // The ice is mostly transparent, so the wall and its glow painted before remain visible
    // through it.
    p.setBrush(QColor(0xE8, 0xF4, 0xFF, 38));
    p.drawRoundedRect(rink, 40, 40);
    p.setPen(QPen(QColor(0xD2, 0x32, 0x28, 200), 2));
    p.drawLine(QPointF(rink.center().x(), rink.top()), QPointF(rink.center().x(), rink.bottom()));
    p.setPen(QPen(QColor(0x3A, 0x8E, 0xE0, 200), 2));
    // The rink is 300 pixels wide from x 24, so the blue lines stand at 124 and 224, with the red
    // one at 174 between them.
    p.drawLine(QPointF(rink.left() + rink.width() / 3, rink.top()),
               QPointF(rink.left() + rink.width() / 3, rink.bottom()));
    p.drawLine(QPointF(rink.right() - rink.width() / 3, rink.top()),
               QPointF(rink.right() - rink.width() / 3, rink.bottom()));
    p.setPen(QPen(QColor(0x8F, 0xD3, 0xFF, 180), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rink.center(), 18, 18);
    for (int i = 0; i < 4; ++i)
    {
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 150 - 32 * i), 2, Qt::SolidLine, Qt::RoundCap));
        // The streaks fan out to the left, starting at x 150, 134, 118 and 102, and all meet at
        // (206, 84). That is the left edge of the puck, which is drawn afterwards around (214,
        // 84).
        p.drawLine(QPointF(150 - i * 16, 90 + i * 4), QPointF(206, 84));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0B, 0x0E, 0x13));
    p.drawEllipse(QPointF(214, 84), 8, 5);
    // The name.
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(HeadlineFont(30));
    p.drawText(QRectF(0, 138, w, 34), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("HOCKEY NEWS"));
    p.setPen(QColor(0x8F, 0xD3, 0xFF));
    p.setFont(HeadlineFont(19));
    p.drawText(QRectF(0, 170, w, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("NETWORK"));
    // The ticker strip along the bottom.
    p.fillRect(QRectF(0, h - 28, w, 28), QColor(0xD2, 0x32, 0x28));
    // The black box covers the left 64 pixels of the red strip. The headlines start at 74, which
    // keeps them 10 pixels clear of it, and their field ends 6 pixels before the right edge.
    p.fillRect(QRectF(0, h - 28, 64, 28), QColor(0x0B, 0x0E, 0x13));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.setFont(HeadlineFont(14));
    p.drawText(QRectF(0, h - 28, 64, 28), Qt::AlignCenter, QStringLiteral("LIVE"));
    p.drawText(QRectF(74, h - 28, w - 80, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("PREVIEWS  \u2022  FREE AGENCY  \u2022  PLAYER POLL"));
    p.end();
    return image;
}

// Saves four bars and the teaser into the images folder. The bars share one routine and differ in
// colours and height; the result is false as soon as one picture could not be written, but the
// rest are still tried.
bool SaveNewsPictures()
{
    bool ok = Save(DrawNewsBar(QColor(0x2A, 0x5D, 0x86), QColor(0x17, 0x3A, 0x58), 25),
                   kImages + QStringLiteral("news_sub_bar.png"));
    ok &= Save(DrawNewsBar(QColor(0x1B, 0x33, 0x4A), QColor(0x0E, 0x1E, 0x2D), 20),
               kImages + QStringLiteral("news_footer_bar.png"));
    ok &= Save(DrawNewsBar(QColor(0x17, 0x66, 0xB0), QColor(0x0C, 0x4E, 0x8B), 25),
               kImages + QStringLiteral("zev_sub_bar.png"));
    ok &= Save(DrawNewsBar(QColor(0x1F, 0x4A, 0x6B), QColor(0x12, 0x2E, 0x45), 75),
               kImages + QStringLiteral("zev_header_bar.png"));
    ok &= Save(DrawZevTeaser(), kImages + QStringLiteral("zev_teaser.png"));
    return ok;
}

int main(int argc, char** argv)
{
    // The application object has to exist before the first picture that uses fonts or text, and it
    // stays alive until all of them are saved.
    QGuiApplication app(argc, argv);
    // Missing parent folders are created too, and a folder that exists already is left alone. This
    // has to come before the first Save into each of them.
    QDir().mkpath(kIcons);
    QDir().mkpath(kGame);
    QDir().mkpath(kImages);
    const StarColours gold{QColor(0xFF, 0xE0, 0x6E), QColor(0xE0, 0x9A, 0x12), QColor(0x8E, 0x5E, 0x08),
                           QColor(0xE0, 0x9A, 0x12, 110)};
    const StarColours silver{QColor(0xF6, 0xF9, 0xFC), QColor(0xA4, 0xB1, 0xBE), QColor(0x5E, 0x6C, 0x7A),
                             QColor(0xA4, 0xB1, 0xBE, 110)};
    bool ok = Save(DrawStar(gold, false), kIcons + QStringLiteral("star_gold.png"));
    // The right side of &= is evaluated even when ok is already false, unlike with &&, so one
    // failed picture does not keep the others from being drawn.
    ok &= Save(DrawStar(silver, false), kIcons + QStringLiteral("star_silver.png"));
    ok &= Save(DrawStar(gold, true), kIcons + QStringLiteral("star_half_gold.png"));
    ok &= Save(DrawStar(silver, true), kIcons + QStringLiteral("star_half_silver.png"));
    // Both ends count, which gives 21 bars. The number is padded to two digits, so a rating of 7
    // becomes "rating_bar_07.png".
    for (int rating = 0; rating <= 20; ++rating)
        ok &= Save(DrawRatingBar(rating),
                   kIcons + QStringLiteral("rating_bar_%1.png").arg(rating, 2, 10, QLatin1Char('0')));
    // The same bars once more for the images folder; a change to DrawRatingBar therefore reaches
    // both sets.
    for (int rating = 0; rating <= 20; ++rating)
        ok &= Save(DrawRatingBar(rating),
                   kImages + QStringLiteral("rating_bar_%1.png").arg(rating, 2, 10, QLatin1Char('0')));
    // The background is simply the bar for a rating of 0, so it has the same size and notches as
    // the filled ones.
    ok &= Save(DrawRatingBar(0), kImages + QStringLiteral("rating_bar_bg.png"));
    ok &= Save(DrawDigitField(), kImages + QStringLiteral("rating_bar_digit_bg_small.png"));
    ok &= Save(DrawActiveZone(), kGame + QStringLiteral("active_zone.png"));
    ok &= Save(DrawRink(), kGame + QStringLiteral("rink.png"));
    // The tactics pages' zone map lays its 8 x 3 zones over the same rink, smaller.
    ok &= Save(DrawRink().scaled(540, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
               kGame + QStringLiteral("rink_tactics.png"));
    // The flag without a goal has the shorter cloth and no star; the second argument and the
    // "_goal" in the file names go together.
    ok &= Save(DrawHighlightFlag(QColor(0xF2, 0xC8, 0x1E), false), kGame + QStringLiteral("flag_yellow.png"));
    ok &= Save(DrawHighlightFlag(QColor(0x3C, 0xB0, 0x48), false), kGame + QStringLiteral("flag_green.png"));
    ok &=
        Save(DrawHighlightFlag(QColor(0xD2, 0x2B, 0x2B), true), kGame + QStringLiteral("flag_red_goal.png"));
    ok &=
        Save(DrawHighlightFlag(QColor(0x24, 0x5C, 0xC8), true), kGame + QStringLiteral("flag_blue_goal.png"));
    ok &= Save(DrawRinkGoal(), kSkin + QStringLiteral("rink-goal.png"));
    ok &= Save(DrawArrow(false), QStringLiteral("data/skins/default/buttons/arrow_down.png"));
    ok &= Save(DrawArrow(true), QStringLiteral("data/skins/default/buttons/arrow_up.png"));
    // One row for each face. The smile falls from 1 to -1 down the table while the colour goes
    // from green to red, and only the last row sets the brows.
    struct Mood
    {
        const char* name;
        QColor colour;
        double smile;
        bool brows;
    };
    const Mood moods[] = {
        {"player_mood_great", QColor(0x3C, 0xB8, 0x4A), 1.0, false},
        {"player_mood_very_good", QColor(0x8C, 0xC8, 0x3C), 0.7, false},
        {"player_mood_good", QColor(0xC8, 0xD2, 0x3A), 0.4, false},
        {"player_mood_undecided", QColor(0xF2, 0xCC, 0x2E), 0.0, false},
        {"player_mood_unhappy", QColor(0xF2, 0x9A, 0x2E), -0.5, false},
        {"player_mood_very_unhappy", QColor(0xE8, 0x66, 0x2C), -0.9, false},
        {"player_mood_angry", QColor(0xD2, 0x32, 0x28), -1.0, true},
    };
    for (const Mood& mood : moods)
        ok &= Save(DrawMoodFace(mood.colour, mood.smile, mood.brows),
                   kIcons + QLatin1String(mood.name) + ".png");
    ok &=
        Save(DrawStatusCross(QColor(0xD2, 0x2B, 0x2B)), kIcons + QStringLiteral("player_status_injured.png"));
    ok &= Save(DrawStatusCross(QColor(0xE8, 0x9A, 0x1E)),
               kIcons + QStringLiteral("player_status_lightly_injured.png"));
    ok &= Save(DrawConfirmIcon(), kSkin + QStringLiteral("icon_confirm.png"));
    ok &= Save(DrawAssistantPicture(), kSkin + QStringLiteral("assistantGmPic.png"));
    ok &= Save(DrawPageHelpPicture(), kSkin + QStringLiteral("pageHelpPic.png"));
    ok &= SaveTabs();
    ok &= Save(DrawGameLogo(), kSkin + QStringLiteral("start_screen_gamelogo.png"));
    ok &= Save(DrawMakerLogo(), kSkin + QStringLiteral("start_screen_makerlogo.png"));
    ok &= SaveScoutingIcons();
    ok &= SaveMenuIcons();
    // This folder is not among those created at the start, so it is made here before the frames
    // are saved.
    QDir().mkpath(kSkin + QStringLiteral("sim animation"));
    for (int frame = 1; frame <= 15; ++frame)
        ok &= Save(DrawSimFrame(frame),
                   kSkin + QStringLiteral("sim animation/%1.png").arg(frame, 2, 10, QLatin1Char('0')));
    ok &= SaveNewsPictures();
    // A single failed picture is enough for an exit code of 1, which lets a build step notice it.
    return ok ? 0 : 1;
}

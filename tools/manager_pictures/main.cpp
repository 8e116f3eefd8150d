// Draws the manager portraits the new-game dialog offers ("data/ManagerPics"):
// head-and-shoulders figures in a suit, each with its own skin, hair, tie and
// backdrop, at the dialog's picture size.
// Run from the repository root: "cmake --build build --target manager_pictures".
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace
{
// A path relative to the working directory. File names are appended to it directly, so the slash
// at the end has to stay.
const QString kFolder = QStringLiteral("data/ManagerPics/");
constexpr int kWidth = 117;
constexpr int kHeight = 143;

// Everything that differs between two portraits; the shapes and positions in DrawManager are the
// same for all of them, apart from the hair and the glasses.
struct Look
{
    QColor skin, hair, suit, tie, backdrop;
    int hairStyle; // 0 short, 1 side parting, 2 bald with a rim, 3 grey and full
    bool glasses;
};

// Paints from back to front, so each part covers what lies behind it and the order of the blocks
// matters. The coordinates are pixels for a picture 117 wide and are mirrored about x = 58.5; a
// new kWidth or kHeight would not scale the figure.
QImage DrawManager(const Look& look)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0.0, look.backdrop.lighter(130));
    back.setColorAt(1.0, look.backdrop.darker(120));
    // A new QImage holds undefined pixels. This opaque fill covers the whole picture, so no
    // separate clearing is needed.
    p.fillRect(image.rect(), back);

    // Shoulders and jacket, shirt collar and tie.
    QPainterPath jacket;
    jacket.moveTo(4, kHeight);
    jacket.cubicTo(6, 108, 24, 98, 58.5, 96);
    jacket.cubicTo(93, 98, 111, 108, 113, kHeight);
    jacket.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.suit);
    p.drawPath(jacket);
    p.setBrush(QColor(245, 245, 240));
    p.drawPolygon(QPolygonF({QPointF(44, 96), QPointF(58.5, 124), QPointF(73, 96)}));
    p.setBrush(look.tie);
    p.drawPolygon(QPolygonF(
        {QPointF(55, 102), QPointF(62, 102), QPointF(64, 128), QPointF(58.5, 136), QPointF(53, 128)}));
    // The lapels come after the shirt and tie so that they overlap the edges of both. The right
    // one mirrors the left: 40 becomes 117 - 40 = 77.
    p.setBrush(look.suit.darker(130));
    p.drawPolygon(QPolygonF({QPointF(40, 98), QPointF(56, 130), QPointF(46, 140)}));
    p.drawPolygon(QPolygonF({QPointF(77, 98), QPointF(61, 130), QPointF(71, 140)}));

    // Neck, ears and head.
    p.setBrush(look.skin.darker(110));
    // The neck goes in before the head, whose chin then covers its upper end, and its darker tone
    // sets it apart from the face.
    p.drawRect(QRectF(48, 78, 21, 22));
    p.setBrush(look.skin);
    p.drawEllipse(QRectF(30, 50, 10, 16));
    p.drawEllipse(QRectF(77, 50, 10, 16));
    p.drawEllipse(QRectF(36, 26, 45, 58));

    // Hair.
    p.setBrush(look.hair);
    switch (look.hairStyle)
    {
    case 0:
        // Qt counts angles in sixteenths of a degree from three o'clock, counterclockwise, so 0 to
        // 180 * 16 fills the upper half of the ellipse. The rectangle spans y 22 to 58, so the
        // hair ends at y = 40.
        p.drawChord(QRectF(35, 22, 47, 36), 0, 180 * 16);
        break;
    case 1:
    {
        QPainterPath hair;
        hair.moveTo(35, 46);
        hair.cubicTo(34, 18, 80, 14, 82, 44);
        hair.lineTo(66, 32);
        hair.cubicTo(56, 36, 44, 36, 35, 46);
        p.drawPath(hair);
        break;
    }
    case 2:
        p.drawRect(QRectF(35, 44, 5, 12));
        p.drawRect(QRectF(77, 44, 5, 12));
        break;
    // Takes style 3 and any other number, so a Look with an unknown style still gets hair.
    default:
        p.drawChord(QRectF(33, 18, 51, 42), 0, 180 * 16);
        p.drawRect(QRectF(34, 38, 5, 14));
        p.drawRect(QRectF(78, 38, 5, 14));
        break;
    }

    // Eyes, brows, nose and mouth.
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QRectF(47, 50, 5, 4));
    p.drawEllipse(QRectF(65, 50, 5, 4));
    p.setPen(QPen(look.hair.darker(120), 2));
    p.drawLine(QPointF(45, 46), QPointF(53, 45));
    p.drawLine(QPointF(64, 45), QPointF(72, 46));
    p.setPen(QPen(look.skin.darker(135), 1.5));
    p.drawLine(QPointF(58.5, 55), QPointF(56, 65));
    p.drawLine(QPointF(56, 65), QPointF(60, 66));
    p.setPen(QPen(QColor(150, 70, 70), 2));
    // Runs from 200 to 340 degrees, evenly about the lowest point at 270, which makes the mouth a
    // smile.
    p.drawArc(QRectF(50, 64, 17, 8), 200 * 16, 140 * 16);
    if (look.glasses)
    {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        // The brush is still the dark one of the eyes; without this line the lenses would be
        // filled and hide them.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(43, 47, 13, 10), 3, 3);
        p.drawRoundedRect(QRectF(61, 47, 13, 10), 3, 3);
        p.drawLine(QPointF(56, 51), QPointF(61, 51));
    }
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QDir().mkpath(kFolder);
    const QColor skins[] = {QColor(241, 204, 170), QColor(224, 172, 130), QColor(176, 122, 86),
                            QColor(120, 80, 56)};
    const QColor hairs[] = {QColor(60, 40, 25), QColor(20, 20, 22), QColor(170, 120, 60),
                            QColor(160, 160, 165)};
    const QColor suits[] = {QColor(35, 45, 70), QColor(55, 55, 60), QColor(70, 50, 40), QColor(25, 25, 30)};
    const QColor ties[] = {QColor(170, 30, 40), QColor(30, 90, 160), QColor(200, 160, 40),
                           QColor(40, 120, 70)};
    const QColor backdrops[] = {QColor(120, 150, 190), QColor(150, 160, 170), QColor(110, 140, 120),
                                QColor(170, 140, 120)};
    int written = 0;
    for (int i = 0; i < 8; ++i)
    {
        // Pictures i and i + 4 share skin, suit and tie, so i / 4 shifts hair, backdrop and hair
        // style to tell them apart. For i = 5: skin 1, hair 6 % 4 = 2, suit 15 % 4 = 3, tie 2,
        // backdrop 26 % 4 = 2, style 16 % 4 = 0, and glasses since 5 % 3 is 2.
        const Look look{skins[i % 4],      hairs[(i + i / 4) % 4],         suits[(i * 3) % 4],
                        ties[(i + 1) % 4], backdrops[(i * 5 + i / 4) % 4], (i * 3 + i / 4) % 4,
                        i % 3 == 2};
        // Pads the number to two digits, giving manager_01.png to manager_08.png.
        const QString path = kFolder + QStringLiteral("manager_%1.png").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (DrawManager(look).save(path))
            ++written;
        else
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    std::printf("%d manager pictures written\n", written);
    // A failed picture does not stop the others, but the exit code then tells the caller that the
    // set is incomplete.
    return written == 8 ? 0 : 1;
}

/*
 * Measures the contrast of two colours and shifts one of them towards black or white until the
 * pair reads. On moves the text colour and GroundFor the ground, both through Mix in steps of 5
 * per cent, returning the first mix that passes so that it stays near the wanted colour. OnRows
 * and InTextColour take their colours from a widget's palette, which they polish first so that its
 * style is applied.
 */
#include "ui/widgets/ReadableColour.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace
{
// Undoes the sRGB gamma, since luminance has to be summed from linear light.
double Channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}
} // namespace

namespace ReadableColour
{
constexpr double kLeast = 4.5;

// The order of the colours does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An invalid colour counts as white. Black's and white's contrasts with one ground multiply to 21,
// so the better of them reaches at least about 4.58, just above kLeast.
QColor On(const QColor& wanted, const QColor& ground)
{
    const QColor colour = wanted.isValid() ? wanted.toRgb() : QColor(Qt::white);
    if (Contrast(colour, ground) >= kLeast)
        return colour;
    // A dark ground takes the colour towards white first, a light one towards black.
    const bool darkGround = Contrast(Qt::white, ground) >= Contrast(Qt::black, ground);
    // Held in a named array: the list a conditional picks would die before the loop ran.
    const QColor targets[2] = {darkGround ? QColor(Qt::white) : QColor(Qt::black),
                               darkGround ? QColor(Qt::black) : QColor(Qt::white)};
    for (const QColor& target : targets)
        for (int step = 1; step <= 20; ++step)
        {
            const QColor mixed = Mix(colour, target, step / 20.0);
            if (Contrast(mixed, ground) >= kLeast)
                return mixed;
        }
    return darkGround ? QColor(Qt::white) : QColor(Qt::black);
}

QColor OnRows(const QColor& wanted, const QAbstractItemView* list)
{
    if (!list)
        return wanted;
    list->ensurePolished();
    const QPalette& palette = list->palette();
    return On(On(wanted, palette.color(QPalette::Base)), palette.color(QPalette::AlternateBase));
}

QColor GroundFor(const QColor& wanted, const QColor& text, double least)
{
    const QColor colour = wanted.toRgb();
    const QColor target = Contrast(text, Qt::black) >= Contrast(text, Qt::white) ? QColor(Qt::black)
                                                                                   : QColor(Qt::white);
    // Step 0 tries the ground unchanged and step 20 the target itself, so the return below is for
    // a limit that even black or white misses.
    for (int step = 0; step <= 20; ++step)
    {
        const QColor mixed = Mix(colour, target, step / 20.0);
        if (Contrast(text, mixed) >= least)
            return mixed;
    }
    return target;
}

QString InTextColour(QLabel& label, const QString& html)
{
    label.ensurePolished();
    // Only six-digit hex colours are matched; named ones stay as written.
    static const QRegularExpression kColour(QStringLiteral("color\\s*:\\s*#[0-9a-fA-F]{6}"));
    QString shown = html;
    shown.replace(kColour, QStringLiteral("color: ") + label.palette().color(label.foregroundRole()).name());
    return shown;
}
} // namespace ReadableColour

#pragma once

#include <QColor>

// A club's colour as text on a fixed ground: the colour itself where it reads
// (a contrast of at least 4.5:1, the usual accessibility ratio), else the same
// hue taken towards white or black, whichever reads first.
namespace ReadableColour
{
double Contrast(const QColor& a, const QColor& b);
QColor On(const QColor& wanted, const QColor& ground);
} // namespace ReadableColour

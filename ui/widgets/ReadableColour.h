#pragma once

#include <QColor>

class QAbstractItemView;
class QLabel;
class QString;

// A club's colour as text on a fixed ground: the colour itself where it reads
// (a contrast of at least 4.5:1, the usual accessibility ratio), else the same
// hue taken towards white or black, whichever reads first.
namespace ReadableColour
{
double Contrast(const QColor& a, const QColor& b);
QColor On(const QColor& wanted, const QColor& ground);
// A colour the rules give a list row's text, as it reads on both row grounds
// of the list (the plain and the alternate), which the skin makes dark or
// light; the colour itself where no list holds the row yet.
QColor OnRows(const QColor& wanted, const QAbstractItemView* list);
// A ground as near `wanted` as lets `text` read on it by at least `least`:
// the wanted colour itself where it does, else taken towards black (under a
// light text) or white (under a dark one).
QColor GroundFor(const QColor& wanted, const QColor& text, double least);
// A rich text with every colour it names set to the colour the label's own
// text takes in the skin, so that its links read wherever the label's text
// does (the links' light blue of the dark pages on a light box, a white
// link on a strip in a light club colour).
QString InTextColour(QLabel& label, const QString& html);
} // namespace ReadableColour

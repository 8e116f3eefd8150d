#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// The checks a player's eye makes on a screen: every text that a visible
// widget shows is readable against what is drawn behind it, fits the room the
// widget gives it (or is cut with an ellipsis on purpose, its whole text in
// the tool tip), and nothing lies outside the window. Each finding is one line
// naming the screen, the widget's object name (or class) and its text.
namespace census
{
// The contrast ratio of two colours as the accessibility guidelines define it
// (1 for equal colours, 21 for black on white).
double Contrast(const QColor& a, const QColor& b);
// The colour that covers most of the rectangle of the image (the ground
// behind a text).
QColor Ground(const QImage& image, const QRect& rect);
// The colour that covers most of the text's own rectangle apart from the
// pixels of the text's colour, when it covers a quarter of the rectangle or
// more: the ground right under letters framed by a ring of their own colour.
QColor GroundUnderLetters(const QImage& image, const QRect& rect, const QColor& pen);
// The text colour as drawn: the pen where the rectangle shows it, else the
// drawn colour that stands out most from the ground.
QColor DrawnPen(const QImage& image, const QRect& rect, const QColor& pen, const QColor& ground);
// How far a label sets its letters in from its contents on the side it aligns
// them to, as QLabel does: its own indent, or for a framed label that names
// none half an 'x' less its margin.
int LetterIndent(const QLabel& label);

// What the player reads of the window: a dialog or pop-up menu that lays a
// layer over the whole window, else the window itself.
QWidget* ReadLayer(QWidget* window);

// Every finding on the window as it is shown now, its open drop-down lists
// included; `screen` heads each line.
QStringList Survey(QWidget* window, const QString& screen);
} // namespace census

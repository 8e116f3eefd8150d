#pragma once

class QFont;
class QString;
class QWidget;

// The pixel size of `font`'s type at which `text` fits `room` pixels, no
// smaller than three quarters of its own (that smallest where even it runs
// past).
int FittedPixelSize(const QFont& font, const QString& text, int room);

// A caption (a label, a check box, a button or a combo box) whose text would
// run past its width in the player's language takes a smaller type, down to
// three quarters of its own, and then the room it needs to its right inside
// its parent: "Date de naissance" in the room the English "Birthday" has.
void FitCaption(QWidget* caption);

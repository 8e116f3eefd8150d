#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Names (clubs, players) in rooms of a fixed width: a name that would run past
// the room is cut with an ellipsis, and the widget's tool tip holds it whole
// (no tool tip when the name fits).
namespace ElidedName
{
// The text as it fits `room` pixels in `font`; sets `widget`'s tool tip.
QString Fit(QWidget& widget, const QString& name, const QFont& font, int room);
// Shows the name in the label, cut to the label's contents width in its own font.
void Show(QLabel& label, const QString& name);
// Shows a link (`<a href=...>name</a>`) in the label, its name cut as Show cuts it.
void ShowLink(QLabel& label, const QString& link);
} // namespace ElidedName

#pragma once

#include "core/database/CSettings.h"

#include <QColor>
#include <QString>
#include <initializer_list>
#include <utility>

// The live view's settings and skin style lines. Without a settings record
// (a test, the first moments of the program) the defaults of a new record
// apply, and the styles are empty.
namespace LiveViewStyle
{
CSettings& Settings();
// A copy of the skin's style line.
QString SkinStyle(CSettings::SkinStyle style);
// "#rrggbb" as QColor::name writes it; an invalid colour gives "#000000".
QString ColourName(const QColor& colour);
// Every occurrence of each placeholder (exact letters) replaced, in order.
QString FillPlaceholders(QString style, std::initializer_list<std::pair<const char*, QString>> values);
} // namespace LiveViewStyle

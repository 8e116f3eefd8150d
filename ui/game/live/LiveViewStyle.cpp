/*
 * Gives access to the settings in use, with one lasting default record as the fallback, and fills
 * in style texts.
 */
#include "ui/game/live/LiveViewStyle.h"

namespace LiveViewStyle
{
CSettings& Settings()
{
    static CSettings defaults;
    return g_pSettings ? *g_pSettings : defaults;
}

QString SkinStyle(CSettings::SkinStyle style)
{
    return Settings().m_asSkinStyles[style];
}

QString ColourName(const QColor& colour)
{
    return colour.name();
}

QString FillPlaceholders(QString style, std::initializer_list<std::pair<const char*, QString>> values)
{
    // Replacements run one after another, so a later placeholder is also replaced inside text
    // inserted earlier.
    for (const auto& [placeholder, value] : values)
        style.replace(QLatin1String(placeholder), value, Qt::CaseSensitive);
    return style;
}
} // namespace LiveViewStyle

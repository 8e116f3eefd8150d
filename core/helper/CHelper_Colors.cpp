#include "core/helper/CHelper.h"

namespace CHelperColorsFileLocal
{
// The perceived brightness of a colour, 0..255, truncated.
int Brightness(const QColor& c)
{
    return static_cast<int>(0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue());
}
} // namespace CHelperColorsFileLocal

QColor CHelper::GetContrastTextColor(const QColor& first, const QColor& second)
{
    using CHelperColorsFileLocal::Brightness;
    const int a = Brightness(first);
    const int b = Brightness(second);
    // A club colour that stands out from the other one is used as it is; two
    // light or two dark colours give way to black or white.
    if (a > 128 && b > 128)
        return QColor(0x00, 0x00, 0x00);
    if (a < 128 && b < 128)
        return QColor(0xFF, 0xFF, 0xFF);
    return first;
}

/*
 * Checks the text colour chosen for a pair of colours. Two light colours give black, two dark ones
 * give white, and in the other cases the first colour comes back unchanged. A middle colour counts
 * as neither light nor dark, so it is returned beside white and navy alike.
 */
#include "core/helper/CHelper.h"

#include <gtest/gtest.h>

namespace
{
TEST(CHelperColors, ContrastTextColour)
{
    const QColor white(0xFF, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0x00), navy(0x00, 0x00, 0x80),
        darkRed(0x8B, 0x00, 0x00), middle(0x00, 179, 0x00); // brightness exactly 128
    struct Case
    {
        const char* name;
        QColor first, second, expected;
    } const cases[] = {
        {"two light colours give black", white, yellow, QColor(0, 0, 0)},
        {"two dark colours give white", navy, darkRed, white},
        {"a dark first colour stands out", navy, white, navy},
        {"a light first colour stands out", white, navy, white},
        {"a middle colour is neither light nor dark", middle, white, middle},
        {"nor with a dark one", middle, navy, middle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHelper::GetContrastTextColor(c.first, c.second), c.expected) << c.name;
}
} // namespace

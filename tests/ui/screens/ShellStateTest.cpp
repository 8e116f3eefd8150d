#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

// The skin styles the home-style screens by the window's width.
TEST(ShellState, TheScreensObjectNameFollowsTheWindowsWidth)
{
    const uint16_t saved = g_usWindowWidth;
    const struct
    {
        uint16_t width;
        const char* expected;
    } cases[] = {{1024, "HomeScreen"}, {1280, "HomeScreen1280"}, {1900, "HomeScreen1900"}};
    for (const auto& c : cases)
    {
        g_usWindowWidth = c.width;
        EXPECT_EQ(ScreenObjectName(), QLatin1String(c.expected)) << c.width;
    }
    g_usWindowWidth = saved;
}

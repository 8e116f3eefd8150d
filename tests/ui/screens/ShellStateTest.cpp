#include "ui/screens/ShellState.h"

#include "core/database/DATABASE.h"
#include "core/helper/PlayerListFilter.h"
#include "ui/screens/ListFilter.h"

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

// The lists' filter belongs to the window, not to a game: closing the game
// clears it, so the next game's lists show everyone.
TEST(ShellState, ClosingTheGameClearsTheListsFilter)
{
    DATABASE* const open = g_pDatabase;
    g_pDatabase = nullptr; // no game to free here
    ListFilter().m_iMinAge = 30;
    ListFilter().m_abPositions[0] = false;
    CloseGameOfWindow();
    EXPECT_EQ(ListFilter(), PlayerListFilter());
    g_pDatabase = open;
}

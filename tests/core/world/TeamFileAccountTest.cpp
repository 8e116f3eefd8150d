/*
 * Saves typed accounts into a fresh CWorld and compares both the stored fields and what
 * TeamFileAccount::Of gives back.
 */
#include "core/world/TeamFileAccount.h"
#include "core/world/CWorld.h"

#include <gtest/gtest.h>

namespace team_file_account_test
{
// What the team files dialog saves is what the game keeps and shows again.
TEST(TeamFileAccount, TheAccountIsKeptAsTheGameShowsIt)
{
    struct Case
    {
        const char* name;
        TeamFileAccount::Account typed;
        TeamFileAccount::Account kept;
    };
    // Blanks around the host and the folders behind it are dropped, while a port stays. An empty
    // user name is stored as "anonymous".
    const Case cases[] = {
        {"a host and a login", {"league.example:2121", "gm", "pw"}, {"league.example:2121", "gm", "pw"}},
        {"folders behind the host",
         {" league.example/teams/2014 ", "gm", "pw"},
         {"league.example", "gm", "pw"}},
        {"no user name", {"league.example", "", ""}, {"league.example", "anonymous", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWorld world;
        TeamFileAccount::Save(world, c.typed);
        EXPECT_EQ(world.m_sFtpAddress, c.kept.host);
        EXPECT_EQ(world.m_sFtpUserName, c.kept.user);
        EXPECT_TRUE(world.m_sFtpPassword == c.kept.password) << "the password differs"; // never printed
        const TeamFileAccount::Account shown = TeamFileAccount::Of(world);
        EXPECT_EQ(shown.host, c.kept.host);
        EXPECT_EQ(shown.user, c.kept.user);
    }
}

TEST(TeamFileAccount, AGameWithoutALoginShowsTheAnonymousOne)
{
    const CWorld world;
    EXPECT_EQ(TeamFileAccount::Of(world).user, QStringLiteral("anonymous"));
    // Of supplies the name for display only and leaves the world's field empty, whereas Save
    // writes "anonymous" into it.
    EXPECT_TRUE(world.m_sFtpUserName.isEmpty());
}
} // namespace team_file_account_test

#include "core/sortkeys/PlayerSortKeys.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// Public ability first, then last names; a missing player counts as nothing.
TEST(PlayerSortKeys, SeenAbilityDescending)
{
    TestWorld world;
    const auto player = [&](const char* last, double ability)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("A"), QString::fromUtf8(last));
        p->m_dAbility = ability;
        return p;
    };
    CPlayer* strong = player("Zahl", 70);
    CPlayer* berg = player("Berg", 60);
    CPlayer* aas = player("Aas", 60);
    CPlayer* weak = player("Ask", 0);
    EXPECT_TRUE(CompareSeenAbilityDescending(strong, berg));
    EXPECT_FALSE(CompareSeenAbilityDescending(berg, strong));
    EXPECT_TRUE(CompareSeenAbilityDescending(aas, berg));
    EXPECT_FALSE(CompareSeenAbilityDescending(berg, aas));
    EXPECT_FALSE(CompareSeenAbilityDescending(aas, aas));
    EXPECT_TRUE(CompareSeenAbilityDescending(nullptr, weak)); // both 0: the empty name first
    EXPECT_TRUE(CompareSeenAbilityDescending(berg, nullptr));
    EXPECT_FALSE(CompareSeenAbilityDescending(nullptr, berg));
}

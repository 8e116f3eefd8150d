#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Standard world: nations Canada 0, United States 1, Sweden 2, Finland 3, Czech
// Republic 4, Japan 5; Toronto is city 0, Stockholm city 8; regions "IIHF
// Members" 0, "Canada" 1, "The United States" 2, "Europe" 3.
class ForeignerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->m_iMaxForeignPlayers = 4;
        m_pRules->m_iMaxForeignPlayersAbroad = 4;
        m_pTeam = m_World.AddTeam(m_pLeague);
        m_pTeam->m_iCityId = 8; // Stockholm
    }
    bool Foreigner(int first, int second)
    {
        m_Player.m_iNationId = static_cast<uint16_t>(first);
        m_Player.m_iSecondNationId = static_cast<uint16_t>(second);
        return m_pLeague->IsPlayerForeigner(&m_Player, m_pTeam);
    }
    TestWorld m_World;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
    CPlayer m_Player;
};
} // namespace

TEST_F(ForeignerTest, ByTheNationOfTheHomeCity)
{
    struct Case
    {
        int first, second;
        bool foreigner;
    } const cases[] = {
        {2, 9999, false}, // a Swede in Stockholm
        {3, 2, false},    // the second nationality makes him a local
        {3, 9999, true},  {9999, 9999, true},
        {0, 77, true}, // an index outside the nation list counts as none
    };
    for (const Case& c : cases)
        EXPECT_EQ(Foreigner(c.first, c.second), c.foreigner) << c.first << "/" << c.second;

    m_pTeam->m_iCityId = -1;
    EXPECT_FALSE(Foreigner(3, 9999)) << "a club without a home nation has no foreigners";
}

TEST_F(ForeignerTest, NoLimitNoForeigners)
{
    m_pRules->m_iMaxForeignPlayers = 99;
    m_pRules->m_iMaxForeignPlayersAbroad = 99;
    EXPECT_FALSE(Foreigner(5, 9999));
    // A club from outside the league's nation plays under the limit for clubs abroad.
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    EXPECT_TRUE(Foreigner(5, 9999));
}

TEST_F(ForeignerTest, ByRegion)
{
    m_pLeague->m_bRegionForeigners = true;
    m_pTeam->m_iRegionId = -1;
    EXPECT_FALSE(Foreigner(5, 9999)) << "neither the team nor the league has a region";

    m_pLeague->m_iRegionId = 3; // Europe
    EXPECT_FALSE(Foreigner(3, 9999)) << "a Finn is at home in Europe";
    EXPECT_TRUE(Foreigner(0, 9999));
    EXPECT_FALSE(Foreigner(0, 4)) << "a Canadian with a Czech passport";

    m_pTeam->m_iRegionId = 1; // the team's own region comes first
    EXPECT_FALSE(Foreigner(0, 9999));
    EXPECT_TRUE(Foreigner(3, 9999));

    m_pTeam->m_iRegionId = 42;
    m_pLeague->m_iRegionId = 42;
    EXPECT_FALSE(Foreigner(3, 9999)) << "a region id that names no region";
}

TEST_F(ForeignerTest, NoPlayer)
{
    EXPECT_FALSE(m_pLeague->IsPlayerForeigner(nullptr, m_pTeam));
}

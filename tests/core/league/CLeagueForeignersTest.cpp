/*
 * Checks which players a league counts as foreigners for a club, and how it turns stored ability
 * levels into the levels it hands out. The fixture builds one league with its rules and a
 * Stockholm club; tests then vary the limits, the home city or the region ids and ask about one
 * shared player. A per-club check object is held against the league's own answer, so the two have
 * to change together.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/ForeignerCheck.h"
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
    // The league comes first because the rules and the club are both created for it. The limits of
    // 4 make the foreigner rule bite; with 99 in both it would answer false throughout.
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
    // Writes both nation indices into the shared m_Player before asking the league, and leaves
    // them there, so a test can put the same player to another check afterwards. 9999 lies outside
    // the six nations and so stands for no nationality.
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

using CLeagueForeigners = ForeignerTest;

TEST_F(CLeagueForeigners, ByTheNationOfTheHomeCity)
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

TEST_F(CLeagueForeigners, NoLimitNoForeigners)
{
    // A limit of 99 means unlimited, and then nobody counts as a foreigner. The Stockholm club
    // plays outside the league's nation, so lowering the abroad limit to 4 is enough to make the
    // Japanese player foreign, while the home limit stays at 99.
    m_pRules->m_iMaxForeignPlayers = 99;
    m_pRules->m_iMaxForeignPlayersAbroad = 99;
    EXPECT_FALSE(Foreigner(5, 9999));
    // A club from outside the league's nation plays under the limit for clubs abroad.
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    EXPECT_TRUE(Foreigner(5, 9999));
}

TEST_F(CLeagueForeigners, ByRegion)
{
    m_pLeague->m_bRegionForeigners = true;
    m_pTeam->m_iRegionId = -1;
    EXPECT_FALSE(Foreigner(5, 9999)) << "neither the team nor the league has a region";

    m_pLeague->m_iRegionId = 3; // Europe
    EXPECT_FALSE(Foreigner(3, 9999)) << "a Finn is at home in Europe";
    EXPECT_TRUE(Foreigner(0, 9999));
    // Either nationality can make a player local: Canada lies outside region 3, the Czech Republic
    // inside it.
    EXPECT_FALSE(Foreigner(0, 4)) << "a Canadian with a Czech passport";

    m_pTeam->m_iRegionId = 1; // the team's own region comes first
    EXPECT_FALSE(Foreigner(0, 9999));
    EXPECT_TRUE(Foreigner(3, 9999));

    // Both ids name no region, so neither the club nor the league can supply a home, and the
    // answer is the same as with -1.
    m_pTeam->m_iRegionId = 42;
    m_pLeague->m_iRegionId = 42;
    EXPECT_FALSE(Foreigner(3, 9999)) << "a region id that names no region";
}

// A club's free-agent search looks its home up once and asks about each player:
// every answer is the league's own, by nation and by region.
TEST_F(CLeagueForeigners, OneCheckForTheClubAnswersForEveryPlayer)
{
    struct Case
    {
        bool byRegion;
        int first, second;
    } const cases[] = {
        {false, 2, 9999}, {false, 3, 2},   {false, 3, 9999}, {false, 9999, 9999}, {false, 0, 77},
        {true, 3, 9999},  {true, 0, 9999}, {true, 0, 4},     {true, 5, 1},        {true, 9999, 9999},
    };
    m_pLeague->m_iRegionId = 3; // Europe
    for (bool byRegion : {false, true})
    {
        m_pLeague->m_bRegionForeigners = byRegion;
        // Built after the region flag is set, because the check looks the home up once and would
        // otherwise answer for the previous mode.
        const ForeignerCheck check(*m_pLeague, m_pTeam);
        for (const Case& c : cases)
        {
            if (c.byRegion != byRegion)
                continue;
            // Has to run before IsForeign: this call fills m_Player with the case's nations.
            const bool league = Foreigner(c.first, c.second);
            EXPECT_EQ(check.IsForeign(m_Player), league) << byRegion << " " << c.first << "/" << c.second;
        }
    }
    // Without a home nation or region nobody is a foreigner.
    m_pLeague->m_bRegionForeigners = false;
    m_pTeam->m_iCityId = -1;
    m_Player.m_iNationId = 5;
    EXPECT_FALSE(ForeignerCheck(*m_pLeague, m_pTeam).IsForeign(m_Player));
    m_pLeague->m_bRegionForeigners = true;
    m_pLeague->m_iRegionId = 42;
    EXPECT_FALSE(ForeignerCheck(*m_pLeague, m_pTeam).IsForeign(m_Player));
}

TEST_F(CLeagueForeigners, NoPlayer)
{
    EXPECT_FALSE(m_pLeague->IsPlayerForeigner(nullptr, m_pTeam));
}

TEST_F(CLeagueForeigners, AbilityLevels)
{
    // Stored values are fifty times the level, rounded to the nearest with halves going up: 475 /
    // 50 = 9.5 gives 10, 470 / 50 = 9.4 gives 9, and 524 / 50 = 10.48 stays at 10.
    struct Case
    {
        uint16_t stored;
        uint16_t level;
    } const cases[] = {{475, 10}, {470, 9}, {50, 1}, {1000, 20}, {0, 0}, {524, 10}, {525, 11}};
    for (const Case& c : cases)
    {
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaPhysical, CLeague::LevelGood)] =
            c.stored;
        EXPECT_EQ(m_pLeague->GetPhysicalGood(), c.level) << c.stored;
    }

    const auto set = [this](CLeague::Area area, uint16_t value)
    { m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelMinimum)] = value; };
    set(CLeague::AreaOffence, 600);
    set(CLeague::AreaDefence, 700);
    set(CLeague::AreaGoalie, 800);
    set(CLeague::AreaPhysical, 500);
    set(CLeague::AreaMental, 401);
    // Position 0 reads the goalie level, 1 and 2 defence, 3 to 5 offence. The blended value is the
    // mean of that level with the physical and mental ones, cut to a whole number: (800 + 500 +
    // 401) / 3 = 567, and (700 + 500 + 401) / 3 = 533.67 gives 533.
    struct Position
    {
        uint16_t position;
        uint16_t plain, blended;
    } const positions[] = {{0, 800, 567}, {1, 700, 533}, {2, 700, 533},
                           {3, 600, 500}, {4, 600, 500}, {5, 600, 500}};
    for (const Position& p : positions)
    {
        EXPECT_EQ(m_pLeague->GetMinimumLevelForPosition(p.position, false), p.plain) << p.position;
        EXPECT_EQ(m_pLeague->GetMinimumLevelForPosition(p.position, true), p.blended) << p.position;
    }
    EXPECT_EQ(m_pLeague->GetMaxLevelForPosition(4, true), 0) << "each kind reads its own levels";
}

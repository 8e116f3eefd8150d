/*
 * Checks whom a draft admits by age and by nation or region, what a new draft starts with, and
 * which league it belongs to. The age and nation tests each walk a table: a pass writes the rule
 * into the shared draft and the traits into the shared player, then compares the verdict. Both
 * objects outlive the pass, so a row has to set every field its verdict depends on. The two rule
 * groups are asked side by side to show that neither reads the other's fields.
 */
#include "core/transactions/CDraft.h"

#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// The standard world (nations 0 Canada .. 5 Japan; city 0 Toronto in Ontario,
// city 8 Stockholm) with one region more: "Ontario" (id 5), a single state.
class CDraftEligibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        // Added after the standard regions so that it gets the id 5 that the nation table relies
        // on; the states must exist before one can be put into it.
        m_World.AddRegion(QStringLiteral("Ontario"), false)->AddState(g_States.at(0));
        m_Draft.SetDateYMD(2018, 6, 23);
    }

    TestWorld m_World;
    CDraft m_Draft;
    CPlayer m_Player;
};
} // namespace

TEST_F(CDraftEligibility, ANewDraftAdmitsEveryoneCountedOnTheLastDayOfTheYear)
{
    const CDraft fresh;
    EXPECT_EQ(fresh.m_usNationOne, 9999);
    EXPECT_EQ(fresh.m_iRegionOne, -1);
    EXPECT_EQ(fresh.m_usCutOffMonth, 12);
    EXPECT_EQ(fresh.m_usCutOffDay, 31);
    EXPECT_EQ(fresh.GetRounds(), 1);
    EXPECT_TRUE(fresh.m_bUndraftedEligible);
    EXPECT_EQ(fresh.GetOrderTeam(0), 65535) << "outside the order: no club";

    m_Player.SetBirthDate(2000, 1, 1);
    m_Player.SetNationality(5);
    EXPECT_TRUE(m_Draft.IsAgeEligible(&m_Player, 1));
    EXPECT_TRUE(m_Draft.IsNationRegionEligible(&m_Player, 1));
    // 9999 stands both for a player without a nation and for a draft without a nation rule. He
    // passes here because no rule is set; the table further down refuses him once there is one.
    m_Player.SetNationality(9999);
    EXPECT_TRUE(m_Draft.IsNationRegionEligible(&m_Player, 1)) << "anyone: even without a nation";
    EXPECT_FALSE(m_Draft.IsAgeEligible(nullptr, 1));
    EXPECT_FALSE(m_Draft.IsNationRegionEligible(nullptr, 1));
}

TEST_F(CDraftEligibility, AgeOnTheCutOffDay)
{
    struct Case
    {
        const char* name;
        int draftYear;
        QDate birth;
        int cutOffMonth, cutOffDay;
        int minAge, maxAge; // group one
        bool eligible;
    };
    // A bound of -1 is open, and both bounds are inclusive, as the 18 to 18 row shows. Born 16
    // June 2000 with a cut-off on 15 June 2018, a player counts as 2018 - 2000 - 1 = 17. He has
    // turned 18 by the draft on 23 June, but that day does not matter.
    const Case cases[] = {
        {"18 at the end of 2018", 2018, QDate(2000, 1, 1), 12, 31, 18, 18, true},
        {"17 at the end of 2017", 2017, QDate(2000, 1, 1), 12, 31, 17, 17, true},
        {"not yet 18 at the end of 2017", 2017, QDate(2000, 1, 1), 12, 31, 18, 20, false},
        {"born a day after a 15 June cut-off: 17", 2018, QDate(2000, 6, 16), 6, 15, 18, 20, false},
        {"born on the cut-off day: 18", 2018, QDate(2000, 6, 15), 6, 15, 18, 20, true},
        {"born in a later month: 17", 2018, QDate(2000, 7, 1), 6, 30, 18, 20, false},
        {"above the oldest age", 2018, QDate(1990, 1, 1), 12, 31, 18, 20, false},
        {"no upper bound", 2018, QDate(1990, 1, 1), 12, 31, 18, -1, true},
        {"no lower bound", 2018, QDate(2010, 1, 1), 12, 31, -1, 20, true},
        {"below the youngest age", 2018, QDate(2010, 1, 1), 12, 31, 0 + 17, 20, false},
    };
    for (const Case& c : cases)
    {
        m_Draft.SetDateYMD(c.draftYear, 6, 23);
        m_Draft.m_usCutOffMonth = static_cast<uint16_t>(c.cutOffMonth);
        m_Draft.m_usCutOffDay = static_cast<uint16_t>(c.cutOffDay);
        m_Draft.SetMinAgeOne(c.minAge);
        m_Draft.SetMaxAgeOne(c.maxAge);
        m_Player.m_dBirthDate = c.birth;
        EXPECT_EQ(m_Draft.IsAgeEligible(&m_Player, 1), c.eligible) << c.name;
        // Group two reads its own ages.
        m_Draft.m_iMinAgeTwo = 0;
        // 0 to 99 covers the ages in the table, 8 to 28, so a refusal here would mean that group
        // one's bounds were read.
        m_Draft.m_iMaxAgeTwo = 99;
        EXPECT_TRUE(m_Draft.IsAgeEligible(&m_Player, 2)) << c.name;
    }
}

TEST_F(CDraftEligibility, NationOrRegionOfAGroup)
{
    struct Case
    {
        const char* name;
        int nation, region; // of group two
        int playerNation, birthCity;
        bool eligible;
    };
    // A region of states goes by birth city, not nation: region 5 takes a player of nation 1 born
    // in city 0 and refuses one of nation 0 born in city 2.
    const Case cases[] = {
        {"his nation", 2, -1, 2, -1, true},
        {"another nation", 2, -1, 3, 8, false},
        {"a nation rule ignores the region", 2, 3, 2, -1, true},
        {"a nation of the region", 9999, 3, 3, -1, true},
        {"a nation outside the region", 9999, 3, 0, 0, false},
        {"born in a city of a state region", 9999, 5, 1, 0, true},
        {"born elsewhere", 9999, 5, 0, 2, false},
        {"no nation: never through a region", 9999, 5, 9999, 0, false},
        {"no nation: never through a nation", 0, -1, 9999, 0, false},
        {"a region id that names no region", 9999, 77, 0, 0, false},
        {"a negative region other than 'any'", 9999, -5, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        m_Draft.m_usNationTwo = static_cast<uint16_t>(c.nation);
        m_Draft.m_iRegionTwo = c.region;
        m_Player.SetNationality(static_cast<uint16_t>(c.playerNation));
        m_Player.SetBirthCityId(c.birthCity);
        EXPECT_EQ(m_Draft.IsNationRegionEligible(&m_Player, 2), c.eligible) << c.name;
        EXPECT_TRUE(m_Draft.IsNationRegionEligible(&m_Player, 1)) << c.name << ": group one admits all";
    }
}

TEST_F(CDraftEligibility, TheFirstLeagueThatHoldsTheDraftOwnsIt)
{
    CLeague* first = m_World.AddLeague();
    CLeague* second = m_World.AddLeague();
    CLeague* third = m_World.AddLeague();
    // The second league holds draft 1 in its second slot, the third in its first slot. The answer
    // is the second league, so both slots of a league are looked at before the next league is.
    first->m_iDraftOneId = 0;
    second->m_iDraftTwoId = 1;
    third->m_iDraftOneId = 1;
    m_Draft.m_iId = 1;
    EXPECT_EQ(m_Draft.FindLeagueIndex(), second->m_iId);
    m_Draft.m_iId = 2;
    EXPECT_EQ(m_Draft.FindLeagueIndex(), -1);
}

/*
 * Checks how DevelopByAge moves a player's attribute groups along his career years and fills unset
 * values from his template, and how GrowHeight adds an inch. The season and the career years turn
 * a group's peak into a target level, the level becomes a sum over the group, and whole points are
 * added or taken to approach it. Filling and curve happen in the same call, so the fixture sets
 * each attribute to 10 to watch the curve alone, and sets the career years to 0 to watch the
 * filling alone.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "support/TestWorld.h"
#include "tests/core/people/GenerationTestSupport.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

using A = CPlayer::Attribute;

namespace
{
// The order matters: SetPhysical fills the group in it, and points are expected to be handed out
// in it.
constexpr A kPhysical[] = {A::AttrAcceleration, A::AttrAgility, A::AttrBalance, A::AttrFighting,
                           A::AttrSpeed,        A::AttrStamina, A::AttrStrength};

// A historical centre whose every attribute is 10, on an even template, with
// the career 2000 (first season), 2004, 2008 (peak from), 2011 (peak to), 2015
// (last season).
class CPlayerCareerCurve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pTemplate = AddEvenTemplate("BalTwo Centre");
        MakePlayer(m_Player, CPlayer::PosCentre, 25, 10);
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            m_Player.SetAttribute(a, 10);
        m_Player.m_iTemplateId = m_pTemplate->m_iId;
        SetCareer(2000, 2004, 2008, 2011, 2015);
    }
    void TearDown() override { g_Random.ClearScript(); }

    void SetCareer(int y0, int y1, int y2, int y3, int y4)
    {
        const int years[] = {y0, y1, y2, y3, y4};
        for (int i = 0; i < 5; ++i)
            m_Player.m_aCareerYears[i] = static_cast<uint16_t>(years[i]);
    }
    // Takes at most seven values, one for each entry of kPhysical; attributes without a value stay
    // as they were.
    void SetPhysical(std::initializer_list<int> values)
    {
        int i = 0;
        for (int v : values)
            m_Player.SetAttribute(kPhysical[i++], static_cast<uint16_t>(v));
    }
    static void SetSeason(int year) { g_pSim->World().m_iSeasonYear = year; }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
    CPlayerTemplate* m_pTemplate = nullptr;
    CPlayer m_Player;
};
} // namespace

// Level 1000 means 20 in each attribute, so a group of seven sums to level x 0.14. In 2002, two
// years before 2004, the target is 800 - 100 - 50 = 650, a sum of 91. In 2013, five years after
// 2008 at 75 / 3 = 25 a year, it is 675 or 94.5, and whole points from 70 end at 94.
TEST_F(CPlayerCareerCurve, GroupsFollowTheCareer)
{
    struct Case
    {
        const char* what;
        int season;
        // With false the coming season picks the band, but the distance counts from this season.
        // For 2003 that is the band from 2004 to 2008, with 75 / 4 = 18.75 a year: 5 x 18.75 =
        // 93.75 below 800 leaves 706.25, a sum of 98.875.
        bool currentSeason;
        int peak;
        std::initializer_list<int> physical; // the seven before
        int expectedSum;
    } const cases[] = {
        {"growing: 100 below the peak and 25 a year more before it",
         2002,
         true,
         800,
         {10, 10, 10, 10, 10, 10, 10},
         91},
        {"the coming season chooses the band, this season the distance",
         2003,
         false,
         800,
         {14, 14, 14, 14, 13, 13, 13},
         98},
        {"at the peak", 2008, true, 800, {10, 10, 10, 10, 10, 10, 10}, 112},
        {"the peak band's end already lies 75 below", 2011, true, 800, {10, 10, 10, 10, 10, 10, 10}, 101},
        {"declining by 75 over the peak band's length a year",
         2013,
         true,
         800,
         {10, 10, 10, 10, 10, 10, 10},
         94},
        {"after the last season: 100 below and 25 a year", 2017, true, 800, {16, 16, 16, 16, 16, 16, 16}, 91},
        {"a target below zero takes everything to 1", 2017, true, 100, {10, 10, 10, 10, 10, 10, 10}, 7},
        {"no attribute goes past 20: the rest take the points",
         2008,
         true,
         1000,
         {20, 20, 1, 1, 1, 1, 1},
         140},
    };
    for (const Case& c : cases)
    {
        SetSeason(c.season);
        m_Player.m_iPeakPhysical = c.peak;
        SetPhysical(c.physical);
        m_Player.DevelopByAge(c.currentSeason);
        EXPECT_EQ(m_Player.SumPhysicalAttributes(), c.expectedSum) << c.what;
        // The sum alone would not show a single attribute pushed below 1 or above 20.
        for (A a : kPhysical)
        {
            EXPECT_GE(m_Player.GetAttribute(a), 1) << c.what;
            EXPECT_LE(m_Player.GetAttribute(a), 20) << c.what;
        }
    }
}

TEST_F(CPlayerCareerCurve, PointsAreHandedOutInGroupOrder)
{
    SetSeason(2003);
    m_Player.m_iPeakPhysical = 800;
    SetPhysical({14, 14, 14, 14, 13, 13, 13});
    m_Player.DevelopByAge(false); // 95 to 98.875: three points
    const int expected[] = {15, 15, 15, 14, 13, 13, 13};
    // The sums above cannot show who gains: the first three attributes get one point each, rather
    // than one attribute getting all three.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_Player.GetAttribute(kPhysical[i]), expected[i]) << i;
}

TEST_F(CPlayerCareerCurve, PhysicalLosesToTheWholeTargetSkillsToTheWholeGap)
{
    // Target 98.875 from 105: the physical group drops to 98, a skill group to 99.
    SetSeason(2003);
    m_Player.m_iPeakPhysical = 800;
    m_Player.m_iPeakOffensive = 800;
    m_Player.m_iPeakDefensive = 800;
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        m_Player.SetAttribute(a, 15);
    m_Player.DevelopByAge(false);
    // 105 - 98.875 is 6.125. The skill groups lose only the whole 6 and stop at 99, while the
    // physical group goes on to 98, just under the target.
    EXPECT_EQ(m_Player.SumPhysicalAttributes(), 98);
    EXPECT_EQ(m_Player.SumOffensiveAttributes(), 99);
    EXPECT_EQ(m_Player.SumDefensiveAttributes(), 99);
    EXPECT_EQ(m_Player.m_iOffensivePotential, 800) << "the peak is his ceiling";
    EXPECT_EQ(m_Player.m_iDefensivePotential, 800);
}

TEST_F(CPlayerCareerCurve, DefenceFallsBelowZeroTargetsToo)
{
    SetSeason(2017);
    // Two years after the last season: 100 - 100 - 2 x 25 = -50. Seven attributes at the floor of
    // 1 sum to 7.
    m_Player.m_iPeakDefensive = 100; // target -50
    m_Player.DevelopByAge(true);
    EXPECT_EQ(m_Player.SumDefensiveAttributes(), 7);
}

// A year of 0 counts as unknown. Without a last season the 25 a year run on from 2008, so 2019
// lies 275 below: 525, or 73.5, ends at 73. With 2015 known it is 100 + 4 x 25 = 200 below, and
// 600 gives 84. If the first two years are both 2004, the season 2003 is measured on the line
// towards 2008, 93.75 below, and ends at 98.
TEST_F(CPlayerCareerCurve, CareersWithMissingYears)
{
    struct Case
    {
        const char* what;
        int years[5];
        int season;
        int expectedSum;
    } const cases[] = {
        {"a peak band of no length has no slope", {2000, 2004, 2008, 2008, 2015}, 2010, 112},
        {"without a last season the decline goes on", {2000, 2004, 2008, 2011, 0}, 2019, 73},
        {"with one the late band takes over", {2000, 2004, 2008, 2011, 2015}, 2019, 84},
        {"without a first season there is no curve", {0, 2004, 2008, 2011, 2015}, 2008, 70},
        {"a growth band of no length", {2004, 2004, 2008, 2011, 2015}, 2003, 98},
    };
    for (const Case& c : cases)
    {
        SetCareer(c.years[0], c.years[1], c.years[2], c.years[3], c.years[4]);
        SetSeason(c.season);
        m_Player.m_iPeakPhysical = 800;
        SetPhysical({10, 10, 10, 10, 10, 10, 10});
        m_Player.DevelopByAge(true);
        EXPECT_EQ(m_Player.SumPhysicalAttributes(), c.expectedSum) << c.what;
    }
}

TEST_F(CPlayerCareerCurve, UnsetValuesComeFromTheTemplate)
{
    SetCareer(0, 0, 0, 0, 0); // fill only
    // The template's 10 corresponds to level 500, so 600 scales it to 12, 700 to 14 and 525 to
    // 10.5, rounded to 11. With nothing known in the group the 600 is ignored and the 10 is taken
    // as it is.
    struct Case
    {
        const char* what;
        std::initializer_list<int> physical;
        int level;
        int peak;
        int expectedFill; // of each unset attribute
    } const cases[] = {
        {"nothing known: the template as it is", {0, 0, 0, 0, 0, 0, 0}, 600, 0, 10},
        {"some known: scaled to the group's level", {5, 0, 0, 0, 0, 0, 0}, 600, 0, 12},
        {"without a level the peak is the scale", {5, 0, 0, 0, 0, 0, 0}, 0, 700, 14},
        {"halves round up", {5, 0, 0, 0, 0, 0, 0}, 0, 525, 11},
    };
    for (const Case& c : cases)
    {
        SetPhysical(c.physical);
        m_Player.m_aTemplateLevels[1] = static_cast<uint16_t>(c.level);
        m_Player.m_iPeakPhysical = c.peak;
        m_Player.DevelopByAge(true);
        // Starts at 1 because index 0 holds the known 5 in most cases.
        for (int i = 1; i < 7; ++i)
            EXPECT_EQ(m_Player.GetAttribute(kPhysical[i]), c.expectedFill) << c.what;
    }

    // A goalie's mental test looks at his own seven: an unset skater's value
    // (Bravery) does not make his group "partly known".
    CPlayer goalie;
    MakePlayer(goalie, CPlayer::PosGoalie, 25, 10);
    goalie.m_iTemplateId = m_pTemplate->m_iId;
    goalie.SetAttribute(A::AttrBravery, 5);
    // Scaled to 900 the filled values would be 18. The 10 expected below shows that the Bravery of
    // 5 did not count as part of his group.
    goalie.m_aTemplateLevels[0] = 900;
    goalie.DevelopByAge(true);
    EXPECT_EQ(goalie.GetAttribute(A::AttrAggression), 10);
    EXPECT_EQ(goalie.GetAttribute(A::AttrTemperament), 10) << "all nine are filled";
    EXPECT_EQ(goalie.GetAttribute(A::AttrBravery), 5);

    // Personality: 0 is unset, and Aging below 2.
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 25, 1);
    p.m_iTemplateId = m_pTemplate->m_iId;
    SetTemplateValue(*m_pTemplate, A::AttrAmbition, 14);
    SetTemplateValue(*m_pTemplate, A::AttrAging, 13);
    // 1 is a real value here and stays, although the template offers 14.
    p.SetAttribute(A::AttrAmbition, 1);
    p.m_iInjuryProneness = 0;
    p.SetAttribute(A::AttrPassShootTendency, 0);
    p.DevelopByAge(true);
    EXPECT_EQ(p.GetAttribute(A::AttrAging), 13);
    EXPECT_EQ(p.GetAttribute(A::AttrAmbition), 1);
    EXPECT_EQ(p.GetAttribute(A::AttrPassShootTendency), 10);
    EXPECT_EQ(p.m_iInjuryProneness, 50);
}

TEST_F(CPlayerCareerCurve, GoalieCurveOnlyForGoalies)
{
    SetSeason(2008);
    m_Player.m_iPeakOffensive = 600;
    // A centre has no use for a goalie peak, so it is set back to 0 and his goalie attributes stay
    // at 11 x 10 = 110.
    m_Player.m_iPeakGoalie = 900;
    m_Player.DevelopByAge(true);
    EXPECT_EQ(m_Player.m_iPeakGoalie, 0);
    EXPECT_EQ(m_Player.SumGoalieAttributes(), 110) << "not moved";
    EXPECT_EQ(m_Player.m_iGoaliePotential, 0);
    EXPECT_EQ(m_Player.SumOffensiveAttributes(), 84);

    CPlayer goalie;
    MakePlayer(goalie, CPlayer::PosGoalie, 25, 10);
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        goalie.SetAttribute(a, 10);
    goalie.m_iTemplateId = m_pTemplate->m_iId;
    for (int i = 0; i < 5; ++i)
        goalie.m_aCareerYears[i] = m_Player.m_aCareerYears[i];
    goalie.m_iPeakGoalie = 600;
    goalie.DevelopByAge(true);
    // The goalie group has eleven attributes: 600 x 11 / 50 = 132.
    EXPECT_EQ(goalie.SumGoalieAttributes(), 132);
    EXPECT_EQ(goalie.m_iGoaliePotential, 600);

    CPlayer none;
    MakePlayer(none, CPlayer::PosCentre, 25, 10);
    none.m_iPeakPhysical = 800;
    none.m_aCareerYears[0] = 2000;
    none.DevelopByAge(true);
    // His physical attributes were never set, and without a template there is nothing to fill them
    // from.
    EXPECT_EQ(none.SumPhysicalAttributes(), 0) << "no template, no curve";
}

TEST_F(CPlayerCareerCurve, YoungPlayersGrow)
{
    struct Case
    {
        const char* what;
        int height, age;
        // He grows when x is not above the limit for his age and height. At 14 and 66 inches 0.185
        // gives x = 19, which is enough, and 0.195 gives 20, which is one too many.
        double u; // x = whole part of (100u + 1)
        bool grows;
    } const cases[] = {
        {"a 14-year-old of 66 inches grows with 19", 66, 14, 0.185, true},
        {"but not with 20", 66, 14, 0.195, false},
        {"the shortest use the 64-inch row", 60, 14, 0.195, true},
        {"at 20 one chance in a hundred", 72, 20, 0.0, true},
        {"at 20 one chance in a hundred", 72, 20, 0.015, false},
        {"a 21-year-old never grows", 66, 21, 0.0, false},
        {"a giant of 84 inches never grows", 84, 14, 0.0, false},
        {"nor does a 16-year-old of 83", 83, 16, 0.0, false},
        {"but a 15-year-old of 83 may", 83, 15, 0.0, true},
        {"a 17-year-old of 75 inches with 2", 75, 17, 0.015, true},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.SetBirthDate(2013 - c.age, 1, 10);
        p.m_iHeight = static_cast<uint16_t>(c.height);
        g_Random.ScriptReals({c.u});
        p.GrowHeight();
        // The draw is used up even by players who can never grow, so their cases consume the same
        // number of draws.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.what;
        EXPECT_EQ(p.m_iHeight, c.height + (c.grows ? 1 : 0)) << c.what;
    }
}

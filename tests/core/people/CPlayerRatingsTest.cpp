#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace
{
class PlayerRatingsTest : public ::testing::Test
{
protected:
    void TearDown() override { g_Random.ClearScript(); }
    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
};

void SetAll(CPlayer& p, uint16_t value)
{
    for (int a = 0; a < CPlayer::AttrAging; ++a)
        p.SetAttribute(a, value);
}
} // namespace

TEST(CPlayerRatingsLadders, EdgesOfEveryLadder)
{
    using L = CPlayer::Ladder;
    const struct
    {
        double composite;
        L ladder;
        double expected;
    } cases[] = {
        {820, L::LadderGoalie, 10.0},
        {819.99, L::LadderGoalie, 9.0 + 14.99 / 15},
        {805, L::LadderGoalie, 9.0},
        {770, L::LadderGoalie, 8.0},
        {730, L::LadderGoalie, 7.0},
        {680, L::LadderGoalie, 6.0},
        // The row from 620 divides by 50: just below 680 the value is above 6.
        {679.9, L::LadderGoalie, 5.0 + 59.9 / 50},
        {620, L::LadderGoalie, 5.0},
        {550, L::LadderGoalie, 4.0},
        {470, L::LadderGoalie, 3.0},
        {380, L::LadderGoalie, 2.0},
        {190, L::LadderGoalie, 1.5},
        {0, L::LadderGoalie, 0},
        {-5, L::LadderGoalie, 0},
        {890, L::LadderForwardTop, 11.0},
        {790, L::LadderForwardTop, 10.0},
        {775, L::LadderForwardTop, 9.0},
        {740, L::LadderForwardTop, 8.0},
        {675, L::LadderForwardTop, 7.0},
        {770, L::LadderOtherTop, 10.0},
        {755, L::LadderOtherTop, 9.0},
        {720, L::LadderOtherTop, 8.0},
        // Entered at 675 but based on 655: a defenceman leaving the low ladder starts above 7.3.
        {675, L::LadderOtherTop, 7.0 + 20.0 / 65},
        {700, L::LadderForwardLow, 6.75},
        {800, L::LadderForwardLow, 6.99},
        {625, L::LadderForwardLow, 6.0},
        {575, L::LadderForwardLow, 5.0},
        {500, L::LadderForwardLow, 4.0},
        {425, L::LadderForwardLow, 3.0},
        {325, L::LadderForwardLow, 2.0},
        {0, L::LadderForwardLow, 1.0},
        {-1, L::LadderForwardLow, 0},
        {605, L::LadderOtherLow, 6.0},
        {674, L::LadderOtherLow, 6.69},
        {555, L::LadderOtherLow, 5.0},
        // The row from 500 continues the row from 405 without a step.
        {500, L::LadderOtherLow, 4.0 + 20.0 / 75},
        {499.99, L::LadderOtherLow, 3.0 + 94.99 / 75},
        {405, L::LadderOtherLow, 3.0},
        {305, L::LadderOtherLow, 2.0},
        {0, L::LadderOtherLow, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CPlayer::LadderValue(c.composite, c.ladder), c.expected, 1e-9)
            << c.composite << " ladder " << c.ladder;
}

using CPlayerRatings = PlayerRatingsTest;

TEST_F(CPlayerRatings, GroupRatingsRunFromZeroToThousand)
{
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 25, 10);
    SetAll(p, 0);
    EXPECT_EQ(p.GetOffensiveRating(), 0);
    EXPECT_EQ(p.GetGoalieRating(), 0);
    SetAll(p, 20);
    for (uint16_t r : {p.GetMentalRating(), p.GetPhysicalRating(), p.GetDefensiveRating(),
                       p.GetOffensiveRating(), p.GetGoalieRating()})
        EXPECT_EQ(r, 1000);
    p.SetAttribute(CPlayer::AttrScreening, 13);
    EXPECT_EQ(p.GetOffensiveRating(), 950); // 133 / 140
}

// Ambition counts in the mental group of skaters and goalies; Coachability is a
// personality value and counts nowhere. The template weighs each attribute by
// the weight of the same name (Coachability's weight sits among the mental ones).
TEST_F(CPlayerRatings, MentalRatingsCountAmbitionNotCoachability)
{
    CPlayerTemplate* weights = m_World.AddPlayerTemplate("Test Centre");
    weights->m_iWeightAmbition = 7;
    weights->m_iWeightX10 = 7; // Coachability's weight
    weights->m_iWeightGoalieStamina = 7;

    using A = CPlayer::Attribute;
    struct Case
    {
        const char* name;
        int position;
        std::initializer_list<A> atTwenty;
        int mentalSum; // the kind's own sum of its seven mental values
        uint16_t mentalRating;
        uint16_t overall;             // without a template
        uint16_t overallWithTemplate; // weights on Ambition, Coachability and Goalie Stamina
    };
    const Case cases[] = {
        // 20 / 140: 142; the forward weighs the mental value by 0.7 of 4.
        {"SkaterAmbitionOnly", CPlayer::PosCentre, {A::AttrAmbition}, 20, 142, 24, 175},
        {"SkaterCoachabilityOnly", CPlayer::PosCentre, {A::AttrCoachability}, 0, 0, 0, 0},
        // 40 / 140: 285; a goalie weighs his mental value by 0.75 of 2.
        {"GoalieStaminaAndAmbition",
         CPlayer::PosGoalie,
         {A::AttrGoalieStamina, A::AttrAmbition},
         40,
         285,
         106,
         375},
        {"GoalieCoachabilityAndBravery",
         CPlayer::PosGoalie,
         {A::AttrCoachability, A::AttrBravery},
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer p;
        MakePlayer(p, c.position, 25, 0);
        for (A a : c.atTwenty)
            p.SetAttribute(a, 20);
        const bool goalie = c.position == CPlayer::PosGoalie;
        EXPECT_EQ(goalie ? p.SumGoalieMentalAttributes() : p.SumMentalAttributes(), c.mentalSum);
        EXPECT_EQ(p.GetMentalRating(), c.mentalRating);
        p.CalcOverallRating(false);
        EXPECT_EQ(p.m_iOverall, c.overall);
        p.m_iTemplateId = weights->m_iId;
        p.CalcOverallRating(false);
        EXPECT_EQ(p.m_iOverall, c.overallWithTemplate);
    }
}

TEST_F(CPlayerRatings, OverallRatingWithAndWithoutTemplate)
{
    auto* weights = new CPlayerTemplate();
    weights->m_iWeightChecking = 7; // the whole defensive weight on Checking
    g_PlayerTemplates.append(weights);

    const struct
    {
        const char* what;
        int position;
        int bestPosition; // -1: no position rating at all
        int uniform;      // every attribute, or -1 for Checking 15 alone
        int templateId;
        int potential; // defensive and offensive (goalie) potential
        int overall;
        int potentialOverall;
    } cases[] = {
        // M = P = 994 with O = D = 700: (994 x 1.4 + 700 x 2.6) / 4 = 802.9.
        {"forward, all 20", CPlayer::PosCentre, CPlayer::PosCentre, 20, -1, 700, 994, 802},
        {"defenceman, all 20", CPlayer::PosLeftDefence, CPlayer::PosLeftDefence, 20, -1, 700, 993, 0},
        {"goalie, all 20", CPlayer::PosGoalie, CPlayer::PosGoalie, 20, -1, 800, 991, 0},
        {"no position: weighted as a defenceman", CPlayer::PosCentre, -1, 20, -1, 700, 993, 0},
        // Checking 15 without template: D = 106.5, overall = 106.5 x 1.9 / 4.
        {"defenceman, checking only", CPlayer::PosLeftDefence, CPlayer::PosLeftDefence, -1, -1, 60, 50, 28},
        // With the template Checking carries the group: D = 15 x 50 = 750.
        {"defenceman, template", CPlayer::PosLeftDefence, CPlayer::PosLeftDefence, -1, 0, 60, 356, 200},
        {"bad template index", CPlayer::PosLeftDefence, CPlayer::PosLeftDefence, -1, 5, 60, 50, 28},
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        MakePlayer(p, c.position, 25, 10);
        if (c.bestPosition < 0)
            p.SetPositionValue(c.position, 0, 0);
        if (c.uniform >= 0)
            SetAll(p, static_cast<uint16_t>(c.uniform));
        else
            p.SetAttribute(CPlayer::AttrChecking, 15);
        p.m_iTemplateId = c.templateId;
        p.m_iDefensivePotential = c.potential;
        p.m_iOffensivePotential = c.potential;
        p.m_iGoaliePotential = c.potential;
        p.CalcOverallRating(true);
        EXPECT_EQ(p.m_iOverall, c.overall) << c.what;
        if (c.potentialOverall)
        {
            EXPECT_EQ(p.m_iPotentialOverall, c.potentialOverall) << c.what;
        }
    }
    // A goalie's potential overall replaces his goalie value by the potential.
    CPlayer g;
    MakePlayer(g, CPlayer::PosGoalie, 25, 10);
    SetAll(g, 20);
    g.m_iGoaliePotential = 800;
    g.CalcOverallRating(true);
    EXPECT_EQ(g.m_iPotentialOverall, static_cast<uint16_t>((800 * 1.25 + 994 * 0.75) / 2));
}

// Young players (age below Aging + 15) are valued from their potentials, with
// mental and physical ratings raised by age but never above 825.
TEST_F(CPlayerRatings, AbilityPotentialAndDraftValue)
{
    const struct
    {
        const char* what;
        int position;
        int age;
        int aging;
        int uniform; // every attribute
        int potential;
        double ability;
        double potentialValue;
        double draftValue; // scouting error 0
    } cases[] = {
        // Young forward of 34 (Aging 20): M = 0 + 40, P = 0; t = 0.55 x 1000 + 0.2 x 1000 + 2 = 752.
        {"young forward, top ladder", CPlayer::PosCentre, 34, 20, 0, 1000, 0, 8 + 12.0 / 35, 9 + 2.0 / 15},
        // The same composite on the defence ladders; with the draft boost 777 is above 770.
        {"young defenceman, top ladder", CPlayer::PosLeftDefence, 34, 20, 0, 1000, 0, 8 + 32.0 / 35, 10.07},
        // Potentials of 500: t = 377 stays low; l = 150 + 200 + 4 = 354.
        {"young forward, low ladder", CPlayer::PosLeftWing, 34, 20, 0, 500, 0, 2.29, 2.54},
        {"young defenceman, low ladder", CPlayer::PosRightDefence, 34, 20, 0, 500, 0, 2.49, 2.74},
        // Goalie: x = 0.8 x 840 + 0.2 x 40 = 680.
        {"young goalie", CPlayer::PosGoalie, 34, 20, 0, 840, 0, 6.0, 6.5},
        // All 20 at 30 with Aging 20: ratings of 1000 for the ability; the potential's
        // mental and physical ratings are cut to 825: t = 550 + 200 + 165 + 41.25.
        {"forward, all 20", CPlayer::PosCentre, 30, 20, 20, 1000, 12.1, 11.6625, 11.9125},
        // Not young (Aging 0): the potential is the ability.
        {"veteran forward", CPlayer::PosCentre, 30, 0, 20, 100, 12.1, 12.1, 12.35},
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        MakePlayer(p, c.position, c.age, c.aging);
        SetAll(p, static_cast<uint16_t>(c.uniform));
        p.SetAttribute(CPlayer::AttrAging, static_cast<uint16_t>(c.aging));
        p.m_iOffensivePotential = p.m_iDefensivePotential = p.m_iGoaliePotential = c.potential;
        p.CalcAbilityOrPotential(false, false);
        p.CalcAbilityOrPotential(true, false);
        p.CalcAbilityOrPotential(true, true);
        if (c.uniform > 0)
        {
            EXPECT_NEAR(p.m_dAbility, c.ability, 1e-9) << c.what;
        }
        EXPECT_NEAR(p.m_dPotential, c.potentialValue, 1e-9) << c.what;
        EXPECT_NEAR(p.m_dDraftValue, c.draftValue, 1e-9) << c.what;
    }
}

TEST_F(CPlayerRatings, DraftValueCarriesTheScoutingError)
{
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 34, 20);
    p.m_iOffensivePotential = p.m_iDefensivePotential = 500;
    p.m_iScoutingError = -20;
    p.CalcAbilityOrPotential(true, true);
    EXPECT_NEAR(p.m_dDraftValue, 2.54 * 0.8, 1e-9);
}

TEST_F(CPlayerRatings, EnforcerBonus)
{
    const struct
    {
        int aggression;
        int fighting;
        double bonus;
    } cases[] = {{20, 20, 1.8}, {19, 14, 0}, {20, 10, 0}, {18, 20, 0}};
    for (const auto& c : cases)
    {
        CPlayer p;
        MakePlayer(p, CPlayer::PosCentre, 30, 0);
        p.SetAttribute(CPlayer::AttrAggression, static_cast<uint16_t>(c.aggression));
        p.SetAttribute(CPlayer::AttrFighting, static_cast<uint16_t>(c.fighting));
        p.CalcAbilityOrPotential(false, false);
        const double m = p.GetMentalRating();
        const double ph = p.GetPhysicalRating();
        const double base = (ph * 0.2 + m * 0.1) / 325 + 1;
        EXPECT_NEAR(p.m_dAbility, base + c.bonus, 1e-9) << c.aggression << "/" << c.fighting;
    }
    // No bonus lifts a value above 7.0, and 7.0 or more gets none.
    CPlayer near7;
    MakePlayer(near7, CPlayer::PosCentre, 34, 20);
    near7.SetAttribute(CPlayer::AttrAggression, 20);
    near7.SetAttribute(CPlayer::AttrFighting, 20);
    near7.m_iOffensivePotential = 850;
    near7.m_iDefensivePotential = 800;
    near7.CalcAbilityOrPotential(true, false);
    EXPECT_DOUBLE_EQ(near7.m_dPotential, 7.0);
}

TEST_F(CPlayerRatings, PotentialLevelsAndReputation)
{
    const struct
    {
        double draw;
        int potential;
    } levels[] = {{0.0, 800}, {0.5, 775}, {0.999, 751}, {1.0, 750}};
    for (const auto& c : levels)
    {
        CPlayer p;
        g_Random.ScriptReals({c.draw});
        p.SetDefensivePotentialLevel(-16);
        EXPECT_EQ(p.m_iDefensivePotential, c.potential) << c.draw;
    }
    CPlayer adult;
    MakePlayer(adult, CPlayer::PosCentre, 21, 10);
    adult.m_iOverall = 149;
    for (double draw : {0.0, 0.99, 1.0})
    {
        g_Random.ScriptReals({draw});
        adult.UpdateReputation();
        EXPECT_EQ(adult.m_iReputation, static_cast<int>(draw * 15)) << draw;
    }
    CPlayer junior;
    MakePlayer(junior, CPlayer::PosCentre, 20, 10);
    junior.m_iPotentialOverall = 500;
    junior.m_iReputation = 25;
    g_Random.ScriptReals({0.5});
    junior.UpdateReputation();
    EXPECT_EQ(junior.m_iReputation, 25);
    junior.m_iReputation = 10;
    junior.UpdateReputation();
    EXPECT_EQ(junior.m_iReputation, 27); // 0.5 x 15 + 20
}

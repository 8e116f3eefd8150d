/*
 * Checks the generation of young prospects, first step by step and then as a whole. Each step test
 * puts a bare CPlayer into a known state, scripts the reals g_Random will hand out, calls one
 * method and compares the fields, often at the exact edge between two outcomes. The steps feed
 * each other: position leads to archetype, archetype and nation to potentials, potentials to
 * levels, and levels with the template to attributes. GenerateProspect is then run over many
 * seeds, where only ranges and relations between fields can be checked. The last test measures the
 * share of strong fighters in large generated classes.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerAttributeGroups.h"
#include "core/team/CTeam.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"
#include "tests/core/people/GenerationTestSupport.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>

using A = CPlayer::Attribute;

namespace
{
// Standard world (nations Canada 0, United States 1, Sweden 2, Finland 3, Czech
// Republic 4, Japan 5; regions "IIHF Members" 0 .. "Rest of World" 4) with the
// shipped templates, on 15 August 2013.
class CPlayerGeneration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        InstallShippedTemplates();
    }
    // Runs even when an ASSERT leaves a test early, so unused scripted reals cannot leak into the
    // next test through the shared generator.
    void TearDown() override { g_Random.ClearScript(); }

    // A player whose only rated position is the given one.
    static void Place(CPlayer& p, int position)
    {
        p.SetPositionValue(position, 0, 20);
        // Both the rating and this field are needed. Some steps work from the ratings alone, as
        // PickArchetype does below, while PickPreferredNumber is tested with only this field set.
        p.m_iPosition = position;
    }
    // A nation whose ten talent weights are all equal.
    CNation* EvenNation()
    {
        // Equal weights give each talent level a tenth of the draw, so a script can aim at a
        // level: 0.0 lands in level 1 and 0.95 in level 10.
        CNation* n = m_World.AddNation(QStringLiteral("Evenland"), QStringLiteral("EVE"), 0, 1000000);
        for (int k = 0; k < 10; ++k)
            n->m_dStrength[k] = 1.0;
        return n;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
};

using Values = std::map<int, int>;
} // namespace

TEST_F(CPlayerGeneration, TemplateFillsAndFitsEachGroup)
{
    // Mental template values: seven 8s but Temperament 12 (skater sum 60),
    // Mental Toughness and Goalie Stamina 9 (goalie sum 58); the rest 10.
    const Values mentalShape = {
        {A::AttrAggression, 8},    {A::AttrCoachability, 8},    {A::AttrBravery, 8},
        {A::AttrDetermination, 8}, {A::AttrLeadership, 8},      {A::AttrTeamplayer, 8},
        {A::AttrTemperament, 12},  {A::AttrMentalToughness, 9}, {A::AttrGoalieStamina, 9}};
    // A level is a share in thousandths of the most a group can hold, 20 per member. Mental has
    // seven members, so 500 means 0.5 x 140 = 70. From 60 that is ten points: one round gives each
    // member 1, and the three left go to Aggression, Coachability and Bravery.
    struct Case
    {
        const char* what;
        int position;
        // Set before the template is applied. With Aggression known at 3 and six free values that
        // cannot fall below 1, the lowest possible sum is 9, so a target of 7 is missed on
        // purpose.
        Values known;  // values the player has before
        int levels[5]; // mental, physical, offensive, defensive, goalie
        // Lists only the attributes worth checking in a case; those left out are not compared.
        Values expected;
    } const cases[] = {
        {"a group without a level takes the template as it is",
         CPlayer::PosCentre,
         {},
         {0, 0, 0, 0, 0},
         {{A::AttrGlove, 10}, {A::AttrTemperament, 12}, {A::AttrScreening, 10}}},
        {"raising hands out points round by round from the first member",
         CPlayer::PosCentre,
         {},
         {500, 0, 0, 0, 0}, // target 70 from 60
         {{A::AttrAggression, 10},
          {A::AttrCoachability, 10},
          {A::AttrBravery, 10},
          {A::AttrDetermination, 9},
          {A::AttrLeadership, 9},
          {A::AttrTeamplayer, 9},
          {A::AttrTemperament, 13},
          {A::AttrMentalToughness, 9},
          {A::AttrGoalieStamina, 9}}},
        {"lowering takes points the same way",
         CPlayer::PosCentre,
         {},
         {0, 430, 0, 0, 0}, // target 60 from 70
         {{A::AttrAcceleration, 8},
          {A::AttrAgility, 8},
          {A::AttrBalance, 8},
          {A::AttrFighting, 9},
          {A::AttrSpeed, 9},
          {A::AttrStamina, 9},
          {A::AttrStrength, 9}}},
        {"a known value counts in the sum but never moves",
         CPlayer::PosCentre,
         {{A::AttrAggression, 3}},
         {50, 0, 0, 0, 0}, // target 7: out of reach, the free ones stop at 1
         {{A::AttrAggression, 3}, {A::AttrCoachability, 1}, {A::AttrBravery, 1}, {A::AttrTemperament, 1}}},
        {"raising stops at 20",
         CPlayer::PosCentre,
         {{A::AttrScreening, 5}},
         {0, 0, 1000, 0, 0}, // target 140: 125 is as far as it gets
         {{A::AttrScreening, 5}, {A::AttrGettingOpen, 20}, {A::AttrShootingRange, 20}}},
        {"a goalie counts mental toughness and goalie stamina instead of bravery and temperament",
         CPlayer::PosGoalie,
         {},
         {500, 0, 0, 0, 0}, // target 70 from 58
         {{A::AttrAggression, 10},
          {A::AttrCoachability, 10},
          {A::AttrDetermination, 10},
          {A::AttrLeadership, 10},
          {A::AttrTeamplayer, 10},
          {A::AttrMentalToughness, 10},
          {A::AttrGoalieStamina, 10},
          {A::AttrBravery, 8},
          {A::AttrTemperament, 12}}},
        {"the goalie group fits all eleven",
         CPlayer::PosGoalie,
         {},
         {0, 0, 0, 0, 600}, // target 132 from 110
         {{A::AttrBlocker, 12}, {A::AttrReflexes, 12}, {A::AttrGSkating, 12}}},
        {"known personality stays; Aging and Ambition below 2 are not known yet",
         CPlayer::PosCentre,
         {{A::AttrBigGames, 1}, {A::AttrAging, 1}, {A::AttrAmbition, 1}, {A::AttrLoyalty, 15}},
         {0, 0, 0, 0, 0},
         {{A::AttrBigGames, 1},
          {A::AttrAging, 13},
          {A::AttrAmbition, 14},
          {A::AttrLoyalty, 15},
          {A::AttrPassShootTendency, 10},
          {A::AttrGreed, 10}}},
    };
    CPlayerTemplate* t = AddEvenTemplate("BalTwo Centre");
    for (const auto& [a, v] : mentalShape)
        SetTemplateValue(*t, a, static_cast<uint16_t>(v));
    SetTemplateValue(*t, A::AttrAging, 13);
    SetTemplateValue(*t, A::AttrAmbition, 14);
    // Set to 4 to prove that it is not used here: a new player already has a tendency of 10, which
    // counts as known, so the personality case expects 10.
    SetTemplateValue(*t, A::AttrPassShootTendency, 4);
    t->m_iWeightX1 = 77;
    for (const Case& c : cases)
    {
        CPlayer p;
        Place(p, c.position);
        p.m_iTemplateId = t->m_iId;
        // Zero stands for "not known yet", which lets the template's 77 through in each case.
        p.m_iInjuryProneness = 0;
        for (const auto& [a, v] : c.known)
            p.SetAttribute(a, static_cast<uint16_t>(v));
        for (int i = 0; i < 5; ++i)
            p.m_aTemplateLevels[i] = static_cast<uint16_t>(c.levels[i]);
        p.ApplyRatingTemplate();
        for (const auto& [a, v] : c.expected)
            EXPECT_EQ(p.GetAttribute(a), v) << c.what << ": attribute " << a;
        EXPECT_EQ(p.m_iInjuryProneness, 77) << c.what;

        // After the first call the values count as known, and known values do not move. The second
        // call would expose any step that adds to a value instead of filling it.
        uint16_t before[CPlayer::AttrCount];
        std::copy(std::begin(p.m_aAttributes), std::end(p.m_aAttributes), before);
        p.ApplyRatingTemplate();
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(p.m_aAttributes)))
            << c.what << ": a second call changes nothing";
    }
}

TEST_F(CPlayerGeneration, NoTemplateNoChange)
{
    // The two indices lie just outside the list on either side, -1 before the first template and
    // size() after the last.
    for (int index : {-1, g_PlayerTemplates.size()})
    {
        CPlayer p;
        Place(p, CPlayer::PosCentre);
        p.m_iTemplateId = index;
        p.m_aTemplateLevels[0] = 500;
        p.ApplyRatingTemplate();
        EXPECT_EQ(p.GetAttribute(A::AttrAggression), 0) << index;
        // The tendency of 10 is what a new player starts with, not something a template gave him.
        EXPECT_EQ(p.GetAttribute(A::AttrPassShootTendency), 10) << index;
    }
}

// The template's first block of values names the hidden ones in this order:
// injury proneness, Big Games, Consistency, Greed, Adaptability, Loyalty,
// Ambition, Aging, Sportmanship, Pass/Shoot Tendency; its tenth unnamed value,
// stored among the mental ones, is Coachability's.
TEST_F(CPlayerGeneration, EveryValueFillsTheAttributeItIsLabelledWith)
{
    // Pairs each template field, as a pointer to member, with the attribute it must reach, so one
    // loop can write the values and another can read them back.
    const struct
    {
        uint16_t CPlayerTemplate::*value;
        A attribute;
    } labels[] = {
        {&CPlayerTemplate::m_iWeightX2, A::AttrBigGames},
        {&CPlayerTemplate::m_iWeightX3, A::AttrConsistency},
        {&CPlayerTemplate::m_iWeightX4, A::AttrGreed},
        {&CPlayerTemplate::m_iWeightX5, A::AttrAdaptability},
        {&CPlayerTemplate::m_iWeightX6, A::AttrLoyalty},
        {&CPlayerTemplate::m_iWeightAmbition, A::AttrAmbition},
        {&CPlayerTemplate::m_iWeightX7, A::AttrAging},
        {&CPlayerTemplate::m_iWeightX8, A::AttrSportmanship},
        {&CPlayerTemplate::m_iWeightX9, A::AttrPassShootTendency},
        {&CPlayerTemplate::m_iWeightX10, A::AttrCoachability},
        {&CPlayerTemplate::m_iWeightGoalieStamina, A::AttrGoalieStamina},
        {&CPlayerTemplate::m_iWeightMentalToughness, A::AttrMentalToughness},
        {&CPlayerTemplate::m_iWeightReflexes, A::AttrReflexes},
        {&CPlayerTemplate::m_iWeightGSkating, A::AttrGSkating},
    };
    CPlayerTemplate* t = AddEvenTemplate("BalTwo Centre");
    // Fourteen different values, 2 to 15, go out in the order of the table. Because no two are
    // equal, two swapped fields cannot pass for each other.
    uint16_t next = 2;
    for (const auto& l : labels)
        t->*l.value = next++;
    t->m_iWeightX1 = 77;
    CPlayer p;
    Place(p, CPlayer::PosCentre);
    p.m_iTemplateId = t->m_iId;
    p.m_iInjuryProneness = 0;
    // The ninth label receives 10, the same number a new player's tendency starts with. Without
    // clearing it first, a tendency that was simply kept would look as if it had been filled.
    p.SetAttribute(A::AttrPassShootTendency, 0);
    p.ApplyRatingTemplate(); // no levels: every value is taken as it is
    for (const auto& l : labels)
        EXPECT_EQ(p.GetAttribute(l.attribute), t->*l.value) << "attribute " << l.attribute;
    EXPECT_EQ(p.m_iInjuryProneness, 77);
}

TEST_F(CPlayerGeneration, ArchetypeByBestPositionAndDraw)
{
    // Each band includes its lower bound and excludes its upper one: for goalies 0.0199 is still
    // the first archetype and 0.02 the second. A draw of exactly 1.0 must end in the last band.
    // Left and right defence share one table, as do the two wings.
    struct Case
    {
        std::vector<int> rated; // positions rated 20
        double u;
        const char* archetype;
    } const cases[] = {
        {{CPlayer::PosGoalie}, 0.0, "StaPuc Goaltender"},
        {{CPlayer::PosGoalie}, 0.0199, "StaPuc Goaltender"},
        {{CPlayer::PosGoalie}, 0.02, "StaNon Goaltender"},
        {{CPlayer::PosGoalie}, 1.0, "ButNon Goaltender"},
        {{CPlayer::PosRightDefence}, 0.0749, "TecTwo Defenceman"},
        {{CPlayer::PosLeftDefence}, 0.075, "TecOff Defenceman"},
        {{CPlayer::PosLeftDefence}, 0.467, "Enf Defenceman"},
        {{CPlayer::PosLeftDefence}, 1.0, "BalDef Defenceman"},
        {{CPlayer::PosCentre}, 0.442, "EnfCen Centre"},
        {{CPlayer::PosCentre}, 0.446, "BalTwo Centre"},
        {{CPlayer::PosCentre}, 1.0, "BalChe Centre"},
        {{CPlayer::PosLeftWing}, 0.0, "TecTwo Winger"},
        {{CPlayer::PosRightWing}, 0.0959, "TecTwo Winger"},
        {{CPlayer::PosRightWing}, 0.096, "TecOffPla Winger"},
        {{CPlayer::PosLeftWing}, 1.0, "BalChe Winger"},
        {{}, 0.5, "EnfCen Winger"}, // no position rated: a winger
        {{CPlayer::PosLeftDefence, CPlayer::PosLeftWing}, 0.5, "BalTwo Defenceman"}, // tie: the lower code
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        // m_iPosition is left alone because the pick goes by the ratings. When two are equal, as
        // with left defence and left wing at 20, the lower position code wins and he becomes a
        // defenceman.
        for (int position : c.rated)
            p.SetPositionValue(position, 0, 20);
        g_Random.ScriptReals({c.u});
        p.PickArchetype();
        ASSERT_NE(p.GetTemplate(), nullptr) << c.archetype;
        EXPECT_EQ(p.GetTemplate()->GetName(), QLatin1String(c.archetype)) << c.u;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(CPlayerGeneration, PotentialsFromTheNationsTalent)
{
    const int even = EvenNation()->m_iId;
    CNation* none = m_World.AddNation(QStringLiteral("Nowhere"), QStringLiteral("NOW"), 0, 1000);
    // The first draw picks the talent level and the second the place within its range; for a
    // goalie level 10 spans 765 to 850 and level 1 tops out at 85. Skaters use a third draw for
    // the split, and the two very high cases a fourth and a fifth. That fifth draw decides the
    // cut: 0.4 gives 799 - 25 = 774, 0.5 leaves 799.
    struct Case
    {
        const char* what;
        int position;
        const char* archetype; // nullptr: no template
        int nation;
        std::vector<double> draws;
        int offence, defence, goalie;
    } const cases[] = {
        {"a goalie of talent level 10 at the top of his range",
         CPlayer::PosGoalie,
         "HybNon Goaltender",
         even,
         {0.95, 1.0},
         0,
         0,
         850},
        {"a goalie of talent level 10 at the bottom",
         CPlayer::PosGoalie,
         "HybNon Goaltender",
         even,
         {0.95, 0.0},
         0,
         0,
         765},
        {"a two-way forward of level 1 splits near even",
         CPlayer::PosCentre,
         "BalTwo Centre",
         even,
         {0.0, 1.0, 0.5},
         83,
         82,
         0},
        {"a defensive defenceman leans back",
         CPlayer::PosLeftDefence,
         "PhyDef Defenceman",
         even,
         {0.5, 0.0, 0.0},
         405,
         420,
         0},
        {"the very top loses a point or more, and the weaker end 25 in half the cases",
         CPlayer::PosLeftDefence,
         "TecOff Defenceman",
         even,
         {0.95, 1.0, 1.0, 0.0, 0.4},
         850,
         774,
         0},
        {"or keeps it in the other half",
         CPlayer::PosLeftDefence,
         "TecOff Defenceman",
         even,
         {0.95, 1.0, 1.0, 0.0, 0.5},
         850,
         799,
         0},
        {"a nation without talent weights gives level 1",
         CPlayer::PosGoalie,
         "HybNon Goaltender",
         none->m_iId,
         {0.7, 1.0},
         0,
         0,
         85},
        {"without a template the split is the balanced one",
         CPlayer::PosCentre,
         nullptr,
         even,
         {0.0, 1.0, 0.5},
         83,
         82,
         0},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        Place(p, c.position);
        // With -1 there is no template, and the same draws must then give the same 83 and 82 as
        // the two-way centre above.
        p.m_iTemplateId = c.archetype ? TemplateIndex(c.archetype) : -1;
        p.m_iNationId = static_cast<uint16_t>(c.nation);
        g_Random.ScriptReals(c.draws);
        p.DrawPotentials();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.what;
        EXPECT_EQ(p.m_iOffensivePotential, c.offence) << c.what;
        EXPECT_EQ(p.m_iDefensivePotential, c.defence) << c.what;
        EXPECT_EQ(p.m_iGoaliePotential, c.goalie) << c.what;
    }

    // A player without a nationality has no talent weights to draw from. The old potential of 123
    // must survive, and the draw counter shows that the random sequence was not advanced.
    CPlayer stateless;
    Place(stateless, CPlayer::PosCentre);
    stateless.m_iOffensivePotential = 123;
    g_Random.ResetDrawCount();
    stateless.DrawPotentials();
    EXPECT_EQ(g_Random.DrawCount(), 0u) << "no nationality, no draw";
    EXPECT_EQ(stateless.m_iOffensivePotential, 123);
}

TEST_F(CPlayerGeneration, RatingLevelsFromThePotentials)
{
    CPlayer skater;
    Place(skater, CPlayer::PosCentre);
    skater.m_iOffensivePotential = 500; // share 0.5
    skater.m_iDefensivePotential = 700; // share 0.45
    // A leftover in the goalie slot, which must be cleared because a skater has no goalie level.
    skater.m_aTemplateLevels[4] = 99;
    // The draws go to offence, defence, physical and mental in that order. Offence at 0.0 keeps
    // the bare share, 500 x 0.5 = 250, while defence at 1.0 gets 0.3001 on top of its 0.45.
    // Physical and mental build on these results, so they have to come last.
    g_Random.ScriptReals({0.0, 1.0, 0.5, 0.0});
    skater.DrawRatingLevels();
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(skater.m_aTemplateLevels[2], 250);
    EXPECT_EQ(skater.m_aTemplateLevels[3], 525); // 700 x 0.7501
    EXPECT_EQ(skater.m_aTemplateLevels[1], 250); // 250 x 1.00005
    EXPECT_EQ(skater.m_aTemplateLevels[0], 238); // (250 + 525 + 250) / 3 = 341, x 0.7
    EXPECT_EQ(skater.m_aTemplateLevels[4], 0);

    // The share falls as the potential rises.
    struct Case
    {
        // With a first draw of 0.0 the level is the potential times its share: 0.55 up to 400, 0.5
        // up to 600, 0.45 up to 700 and 0.4 above. Hence 400 gives 220 but 401 only 200, with
        // fractions cut off.
        int potential, level;
    } const cases[] = {{400, 220}, {401, 200}, {600, 300}, {601, 270}, {700, 315}, {701, 280}};
    for (const Case& c : cases)
    {
        CPlayer goalie;
        Place(goalie, CPlayer::PosGoalie);
        goalie.m_iGoaliePotential = c.potential;
        goalie.m_aTemplateLevels[2] = 99;
        g_Random.ScriptReals({0.0, 1.0});
        goalie.DrawRatingLevels();
        EXPECT_EQ(goalie.m_aTemplateLevels[4], c.level) << c.potential;
        EXPECT_EQ(goalie.m_aTemplateLevels[0], static_cast<int>(c.level * 1.1001)) << c.potential;
        EXPECT_EQ(goalie.m_aTemplateLevels[2], 0);
    }
}

TEST_F(CPlayerGeneration, HiddenValuesVaryWithinTheirRange)
{
    // The results fit a change of -2 + 5u cut towards zero: 0.3 gives -0.5 and so 0, 0.9 gives 2.5
    // and so +2. The last two rows test the limits, as 1 cannot drop to 0 and 20 cannot rise to
    // 22.
    struct Case
    {
        int tendency;
        double u;
        int expected;
    } const tendencies[] = {{10, 0.0, 8},  {10, 0.1, 9},  {10, 0.3, 10}, {10, 0.7, 11},
                            {10, 0.9, 12}, {10, 1.0, 13}, {1, 0.1, 1},   {20, 0.9, 20}};
    for (const Case& c : tendencies)
    {
        CPlayer p;
        p.SetAttribute(A::AttrPassShootTendency, static_cast<uint16_t>(c.tendency));
        // The sixteen reals after the first are two for each of the eight other hidden values. At
        // 0.5 the first of a pair changes nothing and the second triggers no further change.
        g_Random.ScriptReals(Draws({c.u}, 16, 0.5)); // the others change by 0
        p.VaryHiddenAttributes();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(p.GetAttribute(A::AttrPassShootTendency), c.expected) << c.tendency << " " << c.u;
    }

    CPlayer p;
    for (int a : {A::AttrAdaptability, A::AttrAging, A::AttrBigGames, A::AttrAmbition, A::AttrLoyalty,
                  A::AttrSportmanship})
        p.SetAttribute(a, 10);
    p.SetAttribute(A::AttrConsistency, 18);
    p.SetAttribute(A::AttrGreed, 3);
    // Each value after the tendency takes one draw for its change, -5 + 11u cut towards zero, and
    // one that decides on a second change. Only a small second draw triggers it: 0.04 does, 0.06
    // does not, and then a third real is used. The order of the lines is therefore the order in
    // which the attributes are processed.
    g_Random.ScriptReals({0.5,            // tendency +0
                          1.0, 0.5,       // Adaptability +6
                          0.0, 0.5,       // Aging -5
                          0.5, 0.04, 1.0, // Big Games 0, then a second change +6
                          0.6, 0.06,      // Ambition +1, no second change
                          1.0, 0.9,       // Consistency +6, held at 20
                          0.0, 0.9,       // Greed -5, held at 1
                          0.0, 0.0, 0.0,  // Loyalty -5, then -5 on top: -10
                          0.5, 0.5});     // Sportmanship 0
    p.VaryHiddenAttributes();
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    const Values expected = {{A::AttrAdaptability, 16}, {A::AttrAging, 5},        {A::AttrBigGames, 16},
                             {A::AttrAmbition, 11},     {A::AttrConsistency, 20}, {A::AttrGreed, 1},
                             {A::AttrLoyalty, 1},       {A::AttrSportmanship, 10}};
    for (const auto& [a, v] : expected)
        EXPECT_EQ(p.GetAttribute(a), v) << a;
}

TEST_F(CPlayerGeneration, MentalFollowsTheCeiling)
{
    // The four values are multiplied by ceiling over mental level. For the skater that is (700 +
    // 500) / 2 = 600 over 400, or 1.5: 10 becomes 15, and 15 becomes 22.5, held at 20. The
    // goalie's 200 over 400 halves them, 7.5 being cut to 7, and his two skater potentials of 900
    // play no part. A level of 0 must not be divided by.
    struct Case
    {
        const char* what;
        int position;
        int offence, defence, goalie;
        int mentalLevel;
        int aggression, temperament; // expected, from 10 and 15
    } const cases[] = {
        {"a skater's ceiling is the mean of his two potentials", CPlayer::PosCentre, 700, 500, 0, 400, 15,
         20},
        {"a goalie's is his goalie potential", CPlayer::PosGoalie, 900, 900, 200, 400, 5, 7},
        {"no mental level: nothing to measure against", CPlayer::PosCentre, 700, 500, 0, 0, 10, 15},
        {"never below 1, which would read as unknown", CPlayer::PosGoalie, 0, 0, 0, 400, 1, 1},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        Place(p, c.position);
        // Bravery starts at the same 10 as the scaled values, so its staying at 10 shows that it
        // was left out.
        for (int a : {A::AttrAggression, A::AttrCoachability, A::AttrDetermination, A::AttrBravery})
            p.SetAttribute(a, 10);
        p.SetAttribute(A::AttrTemperament, 15);
        p.m_iOffensivePotential = c.offence;
        p.m_iDefensivePotential = c.defence;
        p.m_iGoaliePotential = c.goalie;
        p.m_aTemplateLevels[0] = static_cast<uint16_t>(c.mentalLevel);
        p.ScaleMentalByPotential();
        EXPECT_EQ(p.GetAttribute(A::AttrAggression), c.aggression) << c.what;
        EXPECT_EQ(p.GetAttribute(A::AttrCoachability), c.aggression) << c.what;
        EXPECT_EQ(p.GetAttribute(A::AttrDetermination), c.aggression) << c.what;
        EXPECT_EQ(p.GetAttribute(A::AttrTemperament), c.temperament) << c.what;
        EXPECT_EQ(p.GetAttribute(A::AttrBravery), 10) << c.what << ": not one of the four";
    }
}

TEST_F(CPlayerGeneration, NaturalPositionAndHandAtTheBounds)
{
    // Pairs such as 0.2199 and 0.22 pin each side of a bound: a position starts exactly at its
    // lower bound. Centre covers the first 0.22, and a draw of 1.0 still gives a goalie.
    struct Case
    {
        double u;
        int position;
    } const positions[] = {{0.0, CPlayer::PosCentre},       {0.2199, CPlayer::PosCentre},
                           {0.22, CPlayer::PosLeftWing},    {0.42, CPlayer::PosRightWing},
                           {0.62, CPlayer::PosLeftDefence}, {0.75, CPlayer::PosRightDefence},
                           {0.85, CPlayer::PosGoalie},      {1.0, CPlayer::PosGoalie}};
    for (const Case& c : positions)
    {
        CPlayer p;
        p.SetPositionValue(CPlayer::PosLeftWing, 0, 12); // an old rating goes
        g_Random.ScriptReals({c.u});
        p.PickNaturalPosition();
        EXPECT_EQ(p.m_iPosition, c.position) << c.u;
        // Goes through all the positions, so the old left wing rating of 12 must be gone unless
        // left wing is the position drawn.
        for (int q = 0; q < CPlayer::kPositions; ++q)
            EXPECT_EQ(p.GetPositionValue(q, 0), q == c.position ? 20 : 0) << c.u;
    }

    // Below the position's bound he shoots left, from the bound on right: a goalie at 0.8899 is
    // left, at 0.89 right. The right wing's bound of 0.4 is far below the left wing's, so the two
    // wings cannot share one.
    struct Hand
    {
        int position;
        double u;
        int shoots; // 2 left, 1 right
    } const hands[] = {{CPlayer::PosGoalie, 0.8899, 2},      {CPlayer::PosGoalie, 0.89, 1},
                       {CPlayer::PosLeftDefence, 0.9599, 2}, {CPlayer::PosRightDefence, 0.2, 1},
                       {CPlayer::PosLeftWing, 0.8299, 2},    {CPlayer::PosCentre, 0.7, 1},
                       {CPlayer::PosRightWing, 0.3999, 2},   {CPlayer::PosRightWing, 1.0, 1}};
    for (const Hand& h : hands)
    {
        CPlayer p;
        Place(p, h.position);
        g_Random.ScriptReals({h.u});
        p.PickHandedness();
        EXPECT_EQ(p.m_iShoots, h.shoots) << h.position << " " << h.u;
    }
    // Without a rated position there is no bound to compare with. Handedness stays 0, which means
    // unset, and no draw may be used up.
    CPlayer unrated;
    g_Random.ResetDrawCount();
    unrated.PickHandedness();
    EXPECT_EQ(unrated.m_iShoots, 0);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CPlayerGeneration, BodyFromTheTablesOfYoungPlayers)
{
    // Weight is height x (2.1 + 0.9u) with the fraction cut: 77 x 2.55 = 196.35 gives 196. Height
    // is drawn first because weight depends on it. The region draw works in quarters, 0.25 being
    // the first value for the torso, and 1.0 falls past the last quarter.
    struct Case
    {
        double height, weight, proneness, region;
        int inches, pounds, expectedProneness;
        int bodyRegion; // 1 leg, 2 torso, 3 arm, 4 head, 0 none
    } const cases[] = {
        {0.0, 0.0, 0.0, 0.0, 65, 136, 1, 1},       {0.000999, 1.0, 0.5, 0.25, 65, 195, 101, 2},
        {0.001, 0.0, 0.5, 0.5, 66, 138, 101, 3},   {0.6, 0.0, 0.5, 0.75, 72, 151, 101, 4},
        {0.6, 1.0, 0.999, 0.999, 72, 216, 200, 4}, {0.998999, 0.5, 0.5, 0.0, 77, 196, 101, 1},
        {0.999, 1.0, 0.5, 0.0, 78, 234, 101, 1},   {1.0, 0.0, 1.0, 1.0, 78, 163, 201, 0},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        g_Random.ScriptReals({c.height, c.weight, c.proneness, c.region});
        p.PickBody();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(p.m_iHeight, c.inches) << c.height;
        EXPECT_EQ(p.m_iWeight, c.pounds) << c.height << " " << c.weight;
        EXPECT_EQ(p.m_iInjuryProneness, c.expectedProneness);
        const uint16_t regions[] = {p.m_iLegProneness, p.m_iTorsoProneness, p.m_iArmProneness,
                                    p.m_iHeadProneness};
        // A new player's four regions start at 50. Only the drawn one takes over the general
        // proneness, and with region 0 all four must still be 50.
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(regions[r - 1], r == c.bodyRegion ? c.expectedProneness : 50) << c.region << " " << r;
    }
}

TEST_F(CPlayerGeneration, StrengthFollowsTheHeight)
{
    // The results fit strength + height - 70, held between 1 and 14. At 66 inches 8 becomes 4, at
    // 65 inches 4 would become -1 and is held at 1, and at 72 inches 13 would become 15 and is
    // held at 14.
    struct Case
    {
        int height, strength, expected;
    } const cases[] = {{78, 12, 14}, {65, 4, 1}, {70, 9, 9}, {72, 13, 14}, {66, 8, 4}};
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_iHeight = static_cast<uint16_t>(c.height);
        p.SetAttribute(A::AttrStrength, static_cast<uint16_t>(c.strength));
        p.TieStrengthToHeight();
        EXPECT_EQ(p.GetAttribute(A::AttrStrength), c.expected) << c.height << " " << c.strength;
    }
}

TEST_F(CPlayerGeneration, PreferredJerseyNumbers)
{
    // The first draw picks a band of numbers and the second a number in it; a band with a single
    // number takes no second draw. For goalies the middle band is 29 + 7u cut down, so 0.9999
    // gives 35 and exactly 1.0 gives 36.
    struct Case
    {
        int position;
        std::vector<double> draws;
        int number;
    } const cases[] = {
        {CPlayer::PosGoalie, {0.4999}, 1},
        {CPlayer::PosGoalie, {0.5, 0.0}, 29},
        {CPlayer::PosGoalie, {0.9799, 0.9999}, 35},
        {CPlayer::PosGoalie, {0.9799, 1.0}, 36},
        {CPlayer::PosGoalie, {0.985}, 20},
        {CPlayer::PosGoalie, {0.995}, 40},
        {CPlayer::PosGoalie, {1.0}, 40},
        {CPlayer::PosLeftDefence, {0.7999, 0.0}, 2},
        {CPlayer::PosRightDefence, {0.7999, 0.9999}, 6},
        {CPlayer::PosLeftDefence, {0.805, 0.0}, 20},
        {CPlayer::PosLeftDefence, {0.9899, 0.9999}, 26},
        {CPlayer::PosRightDefence, {0.995, 0.0}, 40},
        {CPlayer::PosRightDefence, {1.0, 1.0}, 60},
        {CPlayer::PosCentre, {0.9499, 0.0}, 7},
        {CPlayer::PosLeftWing, {0.9499, 0.9999}, 29},
        {CPlayer::PosRightWing, {0.955, 0.0}, 4},
        {CPlayer::PosCentre, {0.955, 0.9999}, 98},
        {CPlayer::PosNone, {0.3}, 33}, // no position: his old wish stays
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_iPosition = c.position;
        // A wish no other case expects, so it shows whether the number was replaced. The player
        // without a position keeps it, yet his one draw must still be consumed.
        p.m_iPreferredNumber = 33;
        g_Random.ScriptReals(c.draws);
        p.PickPreferredNumber();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.position << " " << c.draws.front();
        EXPECT_EQ(p.m_iPreferredNumber, c.number) << c.position << " " << c.draws.front();
    }
}

TEST_F(CPlayerGeneration, SecondaryPositionsOfAProspect)
{
    CPlayer centre;
    Place(centre, CPlayer::PosCentre);
    // A rating set beforehand must survive: left defence stays at 15 while right defence, which
    // had none, gets 8.
    centre.SetPositionValue(CPlayer::PosLeftDefence, 0, 15);
    centre.SetSecondaryPositionRatings();
    const int expected[] = {0, 15, 8, 12, 20, 12}; // G LD RD LW C RW: a rating he had stays
    for (int q = 0; q < CPlayer::kPositions; ++q)
        EXPECT_EQ(centre.GetPositionValue(q, 0), expected[q]) << q;

    CPlayer goalie;
    Place(goalie, CPlayer::PosGoalie);
    goalie.SetSecondaryPositionRatings();
    // Starts at 1 because code 0 is the goalie position itself, rated 20 by Place.
    for (int q = 1; q < CPlayer::kPositions; ++q)
        EXPECT_EQ(goalie.GetPositionValue(q, 0), 0) << "a goalie plays nowhere else";
}

TEST_F(CPlayerGeneration, SecondNationality)
{
    const int latvia = m_World.AddNation(QStringLiteral("Latvia"), QStringLiteral("LAT"), 0, 1900000)->m_iId;
    // With its population of 80,000 it lies under both size limits. It must not be counted, or
    // Latvia would no longer be the last of the smaller nations.
    m_World.AddNation(QStringLiteral("Andorra"), QStringLiteral("AND"), 0, 80000);
    struct Case
    {
        // The first draw chooses the group, the second an entry in it as a share of the group's
        // size. Of six big nations 0.5 gives index 3, Finland; of seven smaller ones 0.99 gives
        // index 6, Latvia. A second draw of 1.0 points one past the end and must leave him without
        // a second nation.
        const char* what;
        std::vector<double> draws;
        int nation; // 9999 none
    } const cases[] = {
        {"mostly a nation of the hockey world", {0.93, 0.0}, 0},
        {"sometimes a big nation", {0.945, 0.5}, 3}, // six above 2,500,000
        {"the last of them", {0.985, 0.99}, 5},
        {"rarely a smaller one", {0.995, 0.99}, latvia}, // seven above 300,000
        {"a draw past the end gives none", {1.0, 1.0}, 9999},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        g_Random.ScriptReals(c.draws);
        p.PickSecondNationality();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.what;
        EXPECT_EQ(p.m_iSecondNationId, c.nation) << c.what;
    }

    // The region is looked up by its name, so renaming it is enough to make it unfindable.
    g_Regions.at(0)->m_sName = QStringLiteral("Former Members");
    CPlayer p;
    g_Random.ScriptReals({0.5});
    p.PickSecondNationality();
    EXPECT_EQ(p.m_iSecondNationId, 9999) << "no IIHF region: nothing changes";
}

TEST_F(CPlayerGeneration, OriginNearTheClub)
{
    CLeague* league = m_World.AddLeague();
    CTeam* team = m_World.AddTeam();
    team->m_iLeagueId = league->m_iId;
    const CRegion* europe = g_Regions.at(3);
    // The cases remove one source after another: home town, region, league nation, and finally any
    // nation in the hockey world. The draws are not scripted, so each case lists the nations it
    // allows. The city check then ties birthplace and nationality together, also when the
    // nationality was there beforehand.
    struct Case
    {
        const char* what;
        int homeCity;
        int region; // region id
        int leagueNation;
        int ownNation;
        bool withTeam;
        QList<int> nations;
    } const cases[] = {
        {"born in the nation of the club's home town", 0, -1, 3, 9999, true, {0}},
        {"a club without a home town finds him in its region", -1, europe->m_iId, 0, 9999, true, {2, 3, 4}},
        {"then in the league's nation", -1, -1, 3, 9999, true, {3}},
        {"then anywhere in the hockey world", -1, -1, 9999, 9999, true, {0, 1, 2, 3, 4, 5}},
        {"a nationality he has stays", -1, -1, 3, 2, true, {2}},
        {"without a club only his birth place is drawn", 0, -1, 3, 4, false, {4}},
    };
    for (const Case& c : cases)
    {
        team->m_iCityId = c.homeCity;
        team->m_iRegionId = c.region;
        league->m_iNationId = static_cast<uint16_t>(c.leagueNation);
        CPlayer p;
        p.m_iNationId = static_cast<uint16_t>(c.ownNation);
        // Here the club is reached through the franchise id, not the team id; -1 stands for a
        // player without a club.
        p.m_iFranchiseTeamId = c.withTeam ? team->m_iId : -1;
        p.PickOriginFromTeam();
        EXPECT_TRUE(c.nations.contains(p.m_iNationId)) << c.what << ": " << p.m_iNationId;
        const CCity* city = g_Cities.at(p.m_iBirthCityId);
        ASSERT_NE(city, nullptr) << c.what;
        EXPECT_EQ(city->GetNationId(), p.m_iNationId) << c.what;
    }
}

TEST_F(CPlayerGeneration, ProspectsOverManySeeds)
{
    CLeague* league = m_World.AddLeague();
    CTeam* team = m_World.AddTeam();
    team->m_iLeagueId = league->m_iId;
    team->m_iCityId = 0;
    for (uint32_t seed = 1; seed <= 160; ++seed)
    {
        // Spreads the seeds evenly over the five league types, 32 each: seed 1 gives 0, seed 4
        // gives 3 and seed 5 gives -1.
        const int juniorType = static_cast<int>(seed % 5) - 1; // -1 .. 3
        league->m_iJuniorType = juniorType;
        // Reseeding in each round ties a failure to its own seed, which the messages name through
        // the helper below.
        g_Random.InitGenrand(seed);
        CPlayer* p = m_World.AddPlayer();
        p->GenerateProspect(team->m_iId, 14);
        const auto where = [&]() { return ::testing::Message() << "seed " << seed; };

        EXPECT_FALSE(p->m_bInactive || p->m_bRetired) << where();
        EXPECT_EQ(p->m_iTeamId, team->m_iId) << where();
        EXPECT_EQ(p->m_iFranchiseTeamId, team->m_iId) << where();
        EXPECT_TRUE(team->m_vPlayingIds.contains(p->m_iId)) << where();
        EXPECT_EQ(p->GetAgeThisYear(), 14) << where();

        ASSERT_GE(p->m_iPosition, 0) << where();
        EXPECT_EQ(p->GetPositionValue(p->m_iPosition, 0), 20) << where();
        ASSERT_NE(p->GetTemplate(), nullptr) << where();
        const QString name = p->GetTemplate()->GetName();
        // The archetype's name ends in the kind of player it was made for, so the suffix shows
        // whether the template was drawn from the table of his natural position. Left and right
        // wing share the last kind.
        const char* kind = p->m_iPosition == CPlayer::PosGoalie   ? "Goaltender"
                           : p->IsDefenceman()                    ? "Defenceman"
                           : p->m_iPosition == CPlayer::PosCentre ? "Centre"
                                                                  : "Winger";
        EXPECT_TRUE(name.endsWith(QLatin1String(kind))) << where() << " " << name.toStdString();

        for (int a = 0; a < CPlayer::AttrCount; ++a)
        {
            EXPECT_GE(p->GetAttribute(a), 1) << where() << " attribute " << a;
            EXPECT_LE(p->GetAttribute(a), 20) << where() << " attribute " << a;
        }
        EXPECT_LE(p->GetAttribute(A::AttrStrength), 14) << where();
        EXPECT_GE(p->m_iHeight, 65) << where();
        EXPECT_LE(p->m_iHeight, 78) << where();
        // These are the two ends of the weight formula, 2.1 and 3 pounds per inch. The lower one
        // is cut to a whole number just as the weight is; otherwise a 65-inch prospect of 136
        // pounds would fail against 136.5.
        EXPECT_GE(p->m_iWeight, static_cast<int>(p->m_iHeight * 2.1)) << where();
        EXPECT_LE(p->m_iWeight, p->m_iHeight * 3) << where();
        EXPECT_GE(p->m_iInjuryProneness, 1) << where();
        EXPECT_GE(p->m_iPreferredNumber, 1) << where();
        EXPECT_LE(p->m_iPreferredNumber, 99) << where();
        EXPECT_NE(g_Nations.at(p->m_iNationId), nullptr) << where();
        EXPECT_FALSE(p->GetTextId().isEmpty()) << where();
        // A junior's name comes from his promise alone, never from the record's default.
        EXPECT_LE(p->m_iReputation, std::max(0, p->m_iPotentialOverall / 10 - 30 + 15)) << where();

        if (p->IsSkater())
        {
            EXPECT_EQ(p->m_iGoaliePotential, 0) << where();
            EXPECT_EQ(p->m_aTemplateLevels[4], 0) << where();
            EXPECT_LE(std::max(p->m_iOffensivePotential, p->m_iDefensivePotential), 850) << where();
        }
        else
        {
            // One sum checks both skater potentials of a goalie at once.
            EXPECT_EQ(p->m_iOffensivePotential + p->m_iDefensivePotential, 0) << where();
            EXPECT_LE(p->m_iGoaliePotential, 850) << where();
        }

        ASSERT_EQ(p->m_vContracts.size(), 1) << where();
        const CContract* contract = p->GetContract();
        ASSERT_NE(contract, nullptr) << where();
        EXPECT_EQ(contract->m_iKind, CContract::KindJunior) << where();
        EXPECT_EQ(contract->m_iContractTeamId, team->m_iId) << where();
        EXPECT_EQ(contract->GetYearSalary(0, 0), juniorType == 0 ? 3000 : 1000) << where();

        // Junior types 0 and 2 dictate the path and type 3 narrows it to two, as in the junior
        // preference test. The other types leave his own choice, which can be anything from 0 to
        // 3.
        switch (juniorType)
        {
        case 0:
            EXPECT_EQ(p->m_iJuniorPath, 2) << where();
            break;
        case 2:
            EXPECT_EQ(p->m_iJuniorPath, 1) << where();
            break;
        case 3:
            EXPECT_TRUE(p->m_iJuniorPath == 1 || p->m_iJuniorPath == 2) << where();
            break;
        default:
            EXPECT_LE(p->m_iJuniorPath, 3) << where();
            break;
        }
    }
}

TEST_F(CPlayerGeneration, DebugModeLogsEveryProspect)
{
    CLeague* league = m_World.AddLeague();
    CTeam* team = m_World.AddTeam();
    team->m_iLeagueId = league->m_iId;
    TestFolders folders;
    const QString logPath = folders.Root() + QStringLiteral("/log.txt");
    ASSERT_TRUE(OpenLogFile(logPath));
    // Made while debug mode is still off. The log is already open, so a line written regardless of
    // the flag would show up as a second one.
    m_World.AddPlayer()->GenerateProspect(team->m_iId, 14);
    g_bDebugMode = true;
    CPlayer* logged = m_World.AddPlayer();
    logged->GenerateProspect(team->m_iId, 14);
    // The flag is global and has to be reset for later tests. No ASSERT stands between setting and
    // clearing it, so the reset is reached.
    g_bDebugMode = false;
    // The file is closed before it is read, so buffered text has reached the disk.
    CloseLogFiles();
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString expected =
        QStringLiteral("%1,%2\n").arg(logged->GetFullName()).arg(logged->m_iGoaliePotential);
    EXPECT_EQ(QString::fromUtf8(log.readAll()), expected) << "one line, for the prospect made in debug mode";
}

TEST_F(CPlayerGeneration, AClassKeepsItsHardMen)
{
    // A game weighs each side's toughest man on the ice against the league's
    // physical average less two and a quarter, 7.25 in a major league of 9.5:
    // the men fitted to 8 and more start its fights. When the opening world's
    // hard men retire, the clubs' toughest come from the classes generated
    // since, so a class grown to a regular's build (physical level 475) must
    // hold its share of them, not only the rare enforcer.
    constexpr int kRegularsBuild = 475;
    constexpr int kFighter = 8;
    constexpr int kClass = 1000;
    struct Case
    {
        const char* what;
        int position;
        double share; // at least, of the class
    } const cases[] = {
        {"defencemen", CPlayer::PosLeftDefence, 0.25},
        {"centres", CPlayer::PosCentre, 0.14},
        {"wingers", CPlayer::PosLeftWing, 0.24},
    };
    for (const Case& c : cases)
    {
        // Each position starts from the same seed, so its result does not depend on the cases that
        // ran before it.
        g_Random.InitGenrand(2014);
        int fighters = 0;
        for (int i = 0; i < kClass; ++i)
        {
            // A new player for each draw: values already filled in would count as known and would
            // not follow the next template.
            CPlayer p;
            Place(p, c.position);
            p.PickArchetype();
            // Must be set before the template is applied, because the fit reads it. 475 aims at
            // 0.475 x 140 = 66.5 points over the seven physical values, Fighting among them, so
            // the template's shape decides how many go to Fighting.
            p.m_aTemplateLevels[PlayerGroups::LevelPhysical] = kRegularsBuild;
            p.ApplyRatingTemplate();
            fighters += p.GetAttribute(A::AttrFighting) >= kFighter;
        }
        // A lower limit only, so more fighters are fine. Of 1000 players at least 250 defencemen,
        // 140 centres and 240 wingers must reach 8; changing template values or archetype bands
        // can move these counts.
        EXPECT_GE(fighters, c.share * kClass) << c.what;
    }
}

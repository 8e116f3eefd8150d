/*
 * Checks the calls that make a player complete or new: FillMissingData, GenerateTryoutPlayer,
 * GenerateByQuality and MakeFictional. Most tests script g_Random with draws in the order the code
 * takes them and compare ages, levels and potentials with numbers worked out by hand. Where
 * ScriptedLeft must be 0 or DrawCount must match, a changed number of draws fails the test even if
 * the results look right. League and rules come from SetUp, and a change to them holds for the
 * later players of the same test.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "tests/core/people/GenerationTestSupport.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

using A = CPlayer::Attribute;

namespace
{
// Standard world with the shipped templates, a league with rules and a club,
// on 15 August 2013.
class CPlayerCompletion : public ::testing::Test
{
protected:
    // World and templates go in before any player is made, as Complete looks up its template by
    // name.
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        InstallShippedTemplates();
        const LeagueWithClub made = AddLeagueWithClub(m_World, 8); // Stockholm
        m_pRules = made.rules;
        m_pLeague = made.league;
        m_pTeam = made.team;
    }
    // g_Random is global, so a script left over here would feed the next test.
    void TearDown() override { g_Random.ClearScript(); }

    // A Swedish centre whose data is complete but for what a test clears.
    static void Complete(CPlayer& p, int birthYear)
    {
        // FillMissingData takes 0 as missing, so the levels and potentials get nonzero values here
        // and a test sets to 0 what it wants filled. The rating of 20 and m_iPosition agree on
        // centre.
        p.SetPositionValue(CPlayer::PosCentre, 0, 20);
        p.m_iPosition = CPlayer::PosCentre;
        p.m_iShoots = 2;
        p.m_iNationId = 2;
        p.m_iBirthCityId = 8;
        p.m_iHeight = 72;
        p.m_iWeight = 190;
        p.m_iTemplateId = TemplateIndex("BalTwo Centre");
        p.SetBirthDate(birthYear, 1, 10);
        // The five levels are, in order, mental, physical, offensive, defensive and goalie.
        for (uint16_t& level : p.m_aTemplateLevels)
            level = 400;
        p.m_iOffensivePotential = 500;
        p.m_iDefensivePotential = 500;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
};
} // namespace

// Ages go by year alone: in 2013 a player born in 1996 is 17 and one born in 1997 is 16. The new
// age is the whole part of 18 + 3 x draw, so 0.5 gives 19 and 1994, 0.9999 gives 20 and 1993, and
// only 1.0 reaches 21 and 1992.
TEST_F(CPlayerCompletion, AgeBroughtInsideTheLeaguesLimits)
{
    m_pRules->m_iMinimumAge = 18;
    m_pRules->m_iMaximumAge = 21;
    struct Case
    {
        const char* what;
        int birthYear;
        // Empty when the birth date is to stay; the draw count must then be 0 as well.
        std::vector<double> draws; // age, month, day
        int expectedYear;
    } const cases[] = {
        {"one year below the minimum is still fine", 1996, {}, 1996},
        {"younger gets an age from the limits", 1997, {0.0, 0.0, 0.0}, 1995},
        {"near the top of the limits", 1997, {0.9999, 0.0, 0.0}, 1993},
        {"the top itself only for a draw of 1", 1997, {1.0, 0.0, 0.0}, 1992},
        {"older as well", 1991, {0.5, 0.0, 0.0}, 1994},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        Complete(p, c.birthYear);
        g_Random.ScriptReals(c.draws);
        // Counting starts here, so only the draws of FillMissingData are compared.
        g_Random.ResetDrawCount();
        p.FillMissingData(m_pLeague, true);
        EXPECT_EQ(g_Random.DrawCount(), c.draws.size()) << c.what;
        EXPECT_EQ(p.GetBirthYear(), c.expectedYear) << c.what;
        if (!c.draws.empty())
        {
            EXPECT_EQ(p.GetBirthDate(), QDate(c.expectedYear, 1, 1)) << c.what;
        }
    }
}

TEST_F(CPlayerCompletion, YoungPlayersOfASeniorLeagueStartLower)
{
    // 18 by year in a senior league: (21 - 18) x (20..31) off each level.
    CPlayer p;
    Complete(p, 1995);
    for (uint16_t& level : p.m_aTemplateLevels)
        level = 0;
    p.m_iOffensivePotential = 0;
    p.m_iDefensivePotential = 0;
    g_Random.ScriptReals({0.5,        // split: 454 / 446
                          0.0, 1.0,   // age reduction: 60 and 93
                          0.0,        // physical: 0.8 x 394
                          0.5,        // mental: 450 - 76
                          0.0, 1.0}); // potentials: 5 x 5 and 5 x 21 above the levels
    p.FillMissingData(m_pLeague, true);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    const uint16_t* levels = p.m_aTemplateLevels;
    // 454 - 60 = 394 and 446 - 93 = 353. Physical is 0.8 x 394 = 315.2, cut to 315. Mental is the
    // mean of the skills, 450, less the mean reduction of 76.5, which counts as 76.
    EXPECT_EQ(levels[2], 394);
    EXPECT_EQ(levels[3], 353);
    EXPECT_EQ(levels[1], 315);
    EXPECT_EQ(levels[0], 374);
    // The potentials build on the reduced levels: 394 + 25 = 419 and 353 + 105 = 458.
    EXPECT_EQ(p.m_iOffensivePotential, 419);
    EXPECT_EQ(p.m_iDefensivePotential, 458);

    // In a junior league nothing comes off.
    m_pLeague->m_iJuniorType = 1;
    CPlayer junior;
    Complete(junior, 1995);
    // Only the offensive level is cleared, yet the defensive one changes from 400 to 446 too, so
    // one missing skill level remakes the pair. A single draw is enough, as there is no reduction
    // to draw.
    junior.m_aTemplateLevels[2] = 0;
    g_Random.ScriptReals({0.5});
    junior.FillMissingData(m_pLeague, true);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(junior.m_aTemplateLevels[2], 454);
    EXPECT_EQ(junior.m_aTemplateLevels[3], 446);
}

TEST_F(CPlayerCompletion, LeagueLevelCapAndDeductions)
{
    m_pLeague->m_iJuniorType = 0;
    m_pLeague->m_bLevelCap = true;
    // Levels may pass the cap by a tenth, up to 550. The physical level follows from the held
    // value, 0.8 x 550 = 440, and not from the 758 before it.
    m_pLeague->m_iLevelCap = 500;
    CPlayer p;
    Complete(p, 1990);
    for (uint16_t& level : p.m_aTemplateLevels)
        level = 0;
    p.m_iOffensivePotential = 0;
    p.m_iDefensivePotential = 0;
    // The largest random bases: 751 + 751 for the two skills.
    g_Random.ScriptReals({1.0, 1.0, 0.0, 0.0, 0.5, 0.0, 0.5, 0.5});
    p.FillMissingData(m_pLeague, false);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(p.m_aTemplateLevels[2], 550) << "758 held at the cap x 1.1";
    EXPECT_EQ(p.m_aTemplateLevels[3], 550);
    EXPECT_EQ(p.m_aTemplateLevels[1], 440);
    EXPECT_EQ(p.m_aTemplateLevels[0], 450);
    EXPECT_EQ(p.m_iOffensivePotential, 550) << "23 by year: no room above the level";

    CPlayer goalie;
    Complete(goalie, 1990);
    // Complete made him a natural centre, so that rating has to go; otherwise he would have two
    // positions at 20.
    goalie.SetPositionValue(CPlayer::PosCentre, 0, 0);
    goalie.SetPositionValue(CPlayer::PosGoalie, 0, 20);
    goalie.m_iPosition = CPlayer::PosGoalie;
    goalie.m_aTemplateLevels[4] = 0;
    goalie.m_aTemplateLevels[0] = 0;
    goalie.m_iGoaliePotential = 0;
    // The gap comes off before the cap: 751 - 100 = 651, held at 550. Taken off after the cap it
    // would leave 450.
    m_pLeague->m_aiLevelGaps[CLeague::AreaGoalie] = 100;
    g_Random.ScriptReals({0.0, 0.0, 0.0, 1.0, 0.0, 0.0});
    goalie.FillMissingData(m_pLeague, false);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(goalie.m_aTemplateLevels[4], 550) << "751 - 100, held at the cap";
    EXPECT_EQ(goalie.m_aTemplateLevels[0], 495) << "550 x 0.9";
    EXPECT_EQ(goalie.m_iOffensivePotential, 500) << "a goalie's skater potentials are left alone";
}

// Without limits the age is the whole part of 20 + 15 x draw, so 0.9999 gives 34.99 and counts as
// 34. Near the prospects age it is that age less one, then held to the limits: 25 - 1 = 24 becomes
// 20, and 10 - 1 = 9 becomes 16.
TEST_F(CPlayerCompletion, TryoutAgeFromTheLeaguesRules)
{
    struct Case
    {
        const char* what;
        int minAge, maxAge, ageFlag, prospectsAge;
        bool nearProspects;
        double u;
        int age;
    } const cases[] = {
        {"no limits: from 20", 0, 99, 0, 0, false, 0.0, 20},
        {"no limits: to 34", 0, 99, 0, 0, false, 0.9999, 34},
        {"35 only for a draw of 1", 0, 99, 0, 0, false, 1.0, 35},
        {"the age flag lowers the top by one", 0, 99, 1, 0, false, 1.0, 34},
        {"inside the limits", 18, 21, 0, 0, false, 0.5, 19},
        {"one year below the prospects age", 16, 20, 0, 18, true, 0.0, 17},
        {"held at the maximum", 16, 20, 0, 25, true, 0.0, 20},
        {"raised to the minimum", 16, 20, 0, 10, true, 0.0, 16},
    };
    for (const Case& c : cases)
    {
        m_pRules->m_iMinimumAge = c.minAge;
        m_pRules->m_iMaximumAge = c.maxAge;
        m_pRules->m_iContractAgeSetting = static_cast<uint16_t>(c.ageFlag);
        m_pRules->m_iProspectsAge = static_cast<uint16_t>(c.prospectsAge);
        CPlayer* p = m_World.AddPlayer();
        // The age is the first number drawn. Near the prospects age it needs no draw, so a
        // scripted value would land in whatever is drawn next. Everything after the age is left to
        // the generator.
        if (!c.nearProspects)
            g_Random.ScriptReals({c.u});
        p->GenerateTryoutPlayer(CPlayer::PosLeftWing, m_pTeam->m_iId, c.nearProspects);
        EXPECT_EQ(p->GetAgeThisYear(), c.age) << c.what;
    }
}

TEST_F(CPlayerCompletion, TryoutPlayerIsReadyToSign)
{
    // Relies on the positions being numbered without gaps from goalie to right wing. The defence
    // comes before the left wing, which is why the template check below can use position >=
    // PosLeftWing.
    for (int position = CPlayer::PosGoalie; position <= CPlayer::PosRightWing; ++position)
    {
        CPlayer* p = m_World.AddPlayer();
        // Leftovers of an earlier life that a tryout player must not carry.
        p->m_iContentment = 10;
        p->m_iTeamRole = CPlayer::RoleKeyPlayer;
        p->m_iInjuryId = 3;
        p->m_iInjuryDays = 12;
        p->m_iJerseyNumber = 9;
        p->m_iFitness = 40;
        p->m_iRosterStatus = 3;
        p->m_bRetired = true;
        // 0 can be a real team id, and -1 means none, so this too is something to clear.
        p->m_iFavouriteTeamId = 0;
        p->AddDraftRecord();
        // A seed of its own for each position makes a failure repeatable, while the range checks
        // below do not depend on exact numbers.
        g_Random.InitGenrand(static_cast<uint32_t>(100 + position));
        p->GenerateTryoutPlayer(position, m_pTeam->m_iId, false);

        EXPECT_EQ(p->m_iContentment, 60);
        EXPECT_EQ(p->m_iTeamRole, CPlayer::RoleBackupPlayer);
        EXPECT_EQ(p->m_iInjuryId, -1);
        EXPECT_EQ(p->m_iInjuryDays, 0);
        EXPECT_EQ(p->m_iJerseyNumber, 0);
        EXPECT_EQ(p->m_iFitness, 100);
        EXPECT_EQ(p->m_iRosterStatus, 0);
        EXPECT_FALSE(p->m_bRetired || p->m_bInactive);
        EXPECT_EQ(p->m_iFavouriteTeamId, -1);
        EXPECT_EQ(p->m_iDraftRecordCount, 0);
        EXPECT_EQ(p->m_iTeamId, m_pTeam->m_iId);
        EXPECT_EQ(p->m_iFranchiseTeamId, m_pTeam->m_iId);
        EXPECT_TRUE(p->m_vContracts.isEmpty()) << "the caller signs him";

        EXPECT_EQ(p->m_iPosition, position);
        EXPECT_EQ(p->GetPositionValue(position, 0), 20);
        ASSERT_NE(p->GetTemplate(), nullptr);
        EXPECT_EQ(p->GetTemplate()->IsForwardTemplate(), position >= CPlayer::PosLeftWing) << position;
        EXPECT_EQ(p->m_iNationId, 2) << "born in the club's nation";
        EXPECT_GT(p->m_aTemplateLevels[0], 0) << position;
        for (int a = 0; a < CPlayer::AttrCount; ++a)
        {
            EXPECT_GE(p->GetAttribute(a), 1) << position << " attribute " << a;
            EXPECT_LE(p->GetAttribute(a), 20) << position << " attribute " << a;
        }
        // The potential must not lie below the present level, which is level 4 for a goalie and
        // level 2 for a skater's offence.
        if (position == CPlayer::PosGoalie)
            EXPECT_GE(p->m_iGoaliePotential, p->m_aTemplateLevels[4]);
        else
            EXPECT_GE(p->m_iOffensivePotential, p->m_aTemplateLevels[2]);
        EXPECT_FALSE(p->GetTextId().isEmpty());
    }
}

// The two skater potentials share 150 for each point of quality: 735 + 765 = 1500 at quality 10
// and 73 + 77 = 150 at quality 1. The pair for quality 15 stays far below 2250, with the defence
// stopped at 825.
TEST_F(CPlayerCompletion, QualityPlayers)
{
    struct Case
    {
        const char* what;
        // A position of -1 leaves the choice to a draw; the other cases fix it.
        int quality, position, birthYear;
        std::vector<double> draws;
        int position2;                        // the position he ends with
        int offence, defence, goalie;         // potentials
        // At 23 the skill levels equal the potentials. At 40, in the last case, both skills have
        // fallen to 0 although the potentials are 73 and 77, while mental and physical stop at 100
        // and 110.
        int levels[5];                        // mental, physical, offensive, defensive, goalie
        std::vector<int16_t> positionRatings; // G LD RD LW C RW
    } const cases[] = {
        {"a 23-year-old's skill levels are his potentials",
         10,
         CPlayer::PosCentre,
         1990,
         {0.5, 0.5, 0.4, 0.0, 0.0, 0.3, 0.3, 0, 0, 0, 0, 0, 0},
         CPlayer::PosCentre,
         735,
         765,
         0,
         {684, 735, 735, 765, 0},
         {0, 8, 5, 12, 20, 10}},
        {"a goalie's mind grows with his goalie potential",
         4,
         CPlayer::PosGoalie,
         1990,
         {0.5, 0.3, 0.6, 0.5, 0.1, 0, 0, 0},
         CPlayer::PosGoalie,
         0,
         0,
         285,
         {219, 0, 0, 0, 285},
         {20, 0, 0, 0, 0, 0}},
        {"a drawn position, a quality above 10 and the cap of 825",
         15,
         -1,
         1990,
         {0.9, 0.3, 0.5, 0.4, 0.99, 1.0, 0.5, 0.5, 0, 0, 0, 0, 0, 0},
         CPlayer::PosRightDefence,
         785,
         825,
         0,
         {739, 790, 785, 825, 0},
         {0, 12, 20, 5, 5, 8}},
        {"an old low-quality player falls to the floors",
         1,
         CPlayer::PosCentre,
         1973,
         {0.5, 0.5, 0.4, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0.25},
         CPlayer::PosCentre,
         73,
         77,
         0,
         {100, 110, 0, 0, 0},
         {0, 8, 5, 12, 20, 10}},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.SetBirthDate(c.birthYear, 1, 10);
        // This 17 must not survive: below, Consistency has to equal the weight in his template.
        p.SetAttribute(A::AttrConsistency, 17); // everything is made anew
        g_Random.ScriptReals(c.draws);
        p.GenerateByQuality(c.quality, c.position);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << c.what;
        EXPECT_EQ(p.m_iPosition, c.position2) << c.what;
        EXPECT_EQ(p.m_iOffensivePotential, c.offence) << c.what;
        EXPECT_EQ(p.m_iDefensivePotential, c.defence) << c.what;
        EXPECT_EQ(p.m_iGoaliePotential, c.goalie) << c.what;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(p.m_aTemplateLevels[i], c.levels[i]) << c.what << ": level " << i;
        for (int q = 0; q < CPlayer::kPositions; ++q)
            EXPECT_EQ(p.GetPositionValue(q, 0), c.positionRatings[q]) << c.what << ": position " << q;

        // The personality comes from the archetype, not from a flat 1.
        const CPlayerTemplate* t = p.GetTemplate();
        // Ends the test here without a template, because the loop below reads t.
        ASSERT_NE(t, nullptr) << c.what;
        for (int a : {A::AttrBigGames, A::AttrConsistency, A::AttrGreed, A::AttrAdaptability, A::AttrLoyalty,
                      A::AttrSportmanship, A::AttrAging, A::AttrAmbition})
            EXPECT_EQ(p.GetAttribute(a), t->GetAttributeWeight(a)) << c.what << ": attribute " << a;
        EXPECT_EQ(p.GetAttribute(A::AttrPassShootTendency), 10) << c.what;
    }
}

TEST_F(CPlayerCompletion, FictionalVariant)
{
    CPlayer* p = m_World.AddPlayer();
    // 19 and 1 lie right beside the limits for a secondary position: a step up must not make 20,
    // and a step down must not remove the rating.
    p->SetPositionValue(CPlayer::PosCentre, 0, 20);
    p->SetPositionValue(CPlayer::PosLeftWing, 0, 19);
    p->SetPositionValue(CPlayer::PosRightWing, 0, 1);
    p->m_iPosition = CPlayer::PosCentre;
    p->SetBirthDate(1988, 3, 1); // 25
    p->m_iNationId = 2;          // Sweden, a member of the hockey world
    p->m_iSecondNationId = 3;
    p->m_iBirthCityId = 9;
    p->m_iHeight = 72;
    p->m_iWeight = 190;
    p->m_iOffensivePotential = 500;
    p->m_iDefensivePotential = 400;
    p->m_iPreferredNumber = 91;
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        p->SetAttribute(a, 10);
    // One attribute at each end of the range, so the changes of -2 and +2 in the script must be
    // stopped at 1 and 20.
    p->SetAttribute(A::AttrGettingOpen, 1);
    p->SetAttribute(A::AttrOffensiveRead, 20);
    p->SetTeamId(m_pTeam->m_iId);
    p->m_iFranchiseTeamId = m_pTeam->m_iId;
    p->AppendContract();
    p->m_lSkaterSeasonLines.emplace_back();
    p->AddDraftRecord();
    p->m_vLeagueRights[0] = m_pTeam->m_iId;
    p->m_sTextId = QStringLiteral("oldid01");

    // In most pairs the first draw gives the size and the second the direction: 0.6, 0.1 takes 2
    // off and 0.0, 0.9 adds 1. For the two potentials the direction is the other way round, as 0.2
    // raises and 0.7 lowers. Each value must stay in its place, since one draw more or less shifts
    // all that follow.
    std::vector<double> draws = {0.9,       // named after his own nation, not his second
                                 0.0,       // birth city: Stockholm
                                 0.5, 0.0,  // jersey wish 7
                                 0.7, 0.2,  // LW 19 up: stays 19; RW 1 down: stays 1
                                 0.6, 0.5,  // 2 inches taller
                                 0.0, 0.4,  // 1 pound lighter
                                 0.5, 0.3,  // born 2 years earlier
                                 0.5, 0.9,  // proneness 101, head
                                 0.9, 0.2,  // offence 5 % up
                                 0.0, 0.7,  // defence 1 % down
                                 0.6, 0.1,  // Getting Open -2: stays 1
                                 0.6, 0.9}; // Offensive Read +2: stays 20
    // With the two above, these make 28 skater attributes at two draws each.
    for (int i = 0; i < 26; ++i)            // the other 26 skater attributes +1
    {
        draws.push_back(0.0);
        draws.push_back(0.9);
    }
    // The script holds no draws for picking a name, so the pool is emptied before it starts.
    DATABASE::ClearNamePool();
    g_Random.ScriptReals(draws);
    p->MakeFictional();
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);

    EXPECT_EQ(p->m_iTeamId, -1);
    // Leaving the club has to show on both sides, in the player's team id and in the club's own
    // list.
    EXPECT_FALSE(m_pTeam->m_vPlayingIds.contains(p->m_iId));
    EXPECT_EQ(p->m_iFranchiseTeamId, -1);
    EXPECT_EQ(p->m_iNationId, 2);
    EXPECT_EQ(p->m_iSecondNationId, 9999);
    EXPECT_EQ(p->m_iBirthCityId, 8);
    EXPECT_EQ(p->m_iPreferredNumber, 7);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosCentre, 0), 20);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosLeftWing, 0), 19) << "never becomes a second natural position";
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosRightWing, 0), 1);
    EXPECT_EQ(p->m_iHeight, 74);
    EXPECT_EQ(p->m_iWeight, 189);
    EXPECT_EQ(p->GetBirthDate(), QDate(1986, 3, 1));
    EXPECT_EQ(p->m_iInjuryProneness, 101);
    EXPECT_EQ(p->m_iHeadProneness, 101);
    // 5 % on 500 gives 525, and 1 % off 400 gives 396.
    EXPECT_EQ(p->m_iOffensivePotential, 525);
    EXPECT_EQ(p->m_iDefensivePotential, 396);
    EXPECT_EQ(p->GetAttribute(A::AttrGettingOpen), 1);
    EXPECT_EQ(p->GetAttribute(A::AttrOffensiveRead), 20);
    EXPECT_EQ(p->GetAttribute(A::AttrPassing), 11);
    EXPECT_EQ(p->GetAttribute(A::AttrTemperament), 11) << "the last skater attribute";
    EXPECT_EQ(p->GetAttribute(A::AttrGlove), 10) << "a skater's goalie ratings stay";
    EXPECT_EQ(p->GetAttribute(A::AttrConsistency), 10) << "hidden values stay";

    EXPECT_EQ(p->m_vLeagueRights.value(0), -1);
    // The contract stays in the list and is only marked as ended, so GetContract finds none in
    // force.
    ASSERT_EQ(p->m_vContracts.size(), 1);
    EXPECT_EQ(p->m_vContracts.first().m_iStatus, CContract::StatusEnded);
    EXPECT_EQ(p->GetContract(), nullptr) << "no contract in force";
    EXPECT_TRUE(p->m_lSkaterSeasonLines.empty());
    EXPECT_EQ(p->m_iDraftRecordCount, 0);
    EXPECT_FALSE(p->GetTextId().isEmpty());
    EXPECT_NE(p->GetTextId(), QStringLiteral("oldid01"));
}

// 1992 makes him 21 by year in 2013 and leaves the birth date alone; 1991 makes him 22, and the
// date moves.
TEST_F(CPlayerCompletion, FictionalNationAndAge)
{
    // Finland is the one strong member; Latvia is outside the hockey world.
    g_Nations.at(3)->m_dStrength[9] = 0.002;
    const int latvia = m_World.AddNation(QStringLiteral("Latvia"), QStringLiteral("LAT"), 0, 1900000)->m_iId;
    // A goalie's draws before his age: birth city, jersey wish, height and weight.
    struct Case
    {
        const char* what;
        int nation;
        int birthYear;
        // Scripts only what decides the case and leaves later draws to the generator. The six
        // zeros cover what comes before the age; then 0.0, 0.3 makes him one year older and 0.6,
        // 0.7 two years younger.
        std::vector<double> draws;
        int expectedNation;
        int expectedYear;
    } const cases[] = {
        {"an outsider becomes one of the strong nations", latvia, 1992, {0.0}, 3, 1992},
        {"a member keeps his nation; 21 keeps his birth date", 4, 1992, {}, 4, 1992},
        {"22 is made a year older", 4, 1991, {0, 0, 0, 0, 0, 0, 0.0, 0.3}, 4, 1990},
        {"or two years younger", 4, 1991, {0, 0, 0, 0, 0, 0, 0.6, 0.7}, 4, 1993},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.SetPositionValue(CPlayer::PosGoalie, 0, 20);
        p.m_iPosition = CPlayer::PosGoalie;
        p.m_iNationId = static_cast<uint16_t>(c.nation);
        p.SetBirthDate(c.birthYear, 1, 10);
        // Skater attributes get 10 as well, so the last two checks can show that a goalie's are
        // not touched.
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p.SetAttribute(a, 10);
        p.m_iGoaliePotential = 500;
        DATABASE::ClearNamePool();
        g_Random.ScriptReals(c.draws);
        p.MakeFictional();
        // Cleared before the next case, so no unused draw is carried over.
        g_Random.ClearScript();
        EXPECT_EQ(p.m_iNationId, c.expectedNation) << c.what;
        EXPECT_EQ(p.GetBirthYear(), c.expectedYear) << c.what;
        EXPECT_EQ(p.GetAttribute(A::AttrBravery), 10) << c.what << ": not a goalie's attribute";
        EXPECT_EQ(p.GetAttribute(A::AttrShootingAccuracy), 10) << c.what << ": not a goalie's attribute";
    }
}

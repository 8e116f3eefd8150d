/*
 * Checks how a CPlayer's body wears and recovers: injuries that heal, energy and goalie fitness
 * around a game, the per-game copies of his attributes, and the learning of positions. Many tests
 * walk a table of cases, build a fresh player for each row, set the fields the call reads and
 * compare the result. Where chance decides, the draws are scripted through g_Random just before
 * the call, so a row depends on an exact draw. Tests of shift and goalie fatigue call
 * PrepareForGame first, because those methods change the copies it fills.
 */
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing to ClubTest itself. It is the common base of the plain tests and of the
// parameterised HealTest, and the aliases further down give the two suites the names that show in
// the test output.
class ConditionTest : public ClubTest
{
};

struct HealCase
{
    int baseDays;
    // Also the index into the names in HealCaseName, so it must stay within 0 to 4; 0 is an injury
    // that belongs to no area.
    int bodyPart;
    int proneness;
    int expectedProneness;
    // Compared for the injured area alone, since the other areas must stay at 50. With bodyPart 0
    // no area matches and the value is never read.
    int expectedArea;
};

// "Base7DaysLegFrom50": the injury's base length, its body area and the proneness before it.
std::string HealCaseName(const HealCase& c)
{
    // GoogleTest accepts only letters, digits and underscores in these names and no duplicates. A
    // negative number would break a name, and two rows must not share length, area and starting
    // proneness.
    static const char* const areas[] = {"NoArea", "Arm", "Leg", "Torso", "Head"};
    return "Base" + std::to_string(c.baseDays) + "Days" + areas[c.bodyPart] + "From" +
           std::to_string(c.proneness);
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as HealCase.
void PrintTo(const HealCase& c, std::ostream* os)
{
    *os << HealCaseName(c);
}

class HealTest : public ConditionTest, public ::testing::WithParamInterface<HealCase>
{
};

// Maps the body part number of an injury type to the matching proneness field, which lets the heal
// test loop over the four areas. A number outside 1 to 4 gives 0.
uint16_t AreaValue(const CPlayer& p, int part)
{
    switch (part)
    {
    case 1:
        return p.m_iArmProneness;
    case 2:
        return p.m_iLegProneness;
    case 3:
        return p.m_iTorsoProneness;
    case 4:
        return p.m_iHeadProneness;
    default:
        return 0;
    }
}
} // namespace

using CPlayerConditionHeal = HealTest;

TEST_P(CPlayerConditionHeal, HealingRaisesPronenessByTheBaseLength)
{
    const HealCase c = GetParam();
    CInjuryType* type = m_World.AddInjuryType(c.baseDays, c.baseDays + 10, 1);
    type->m_iBodyPart = static_cast<uint16_t>(c.bodyPart);
    CPlayer* p = m_World.AddPlayer();
    p->m_iInjuryId = type->m_iId;
    // Two days left need two calls: the first must leave the injury in place, the second heals it,
    // clears its fields and raises the proneness.
    p->m_iInjuryDays = 2;
    p->m_bDayToDay = true;
    p->m_iInjuryValue = 30;
    p->m_iInjuryProneness = static_cast<uint16_t>(c.proneness);

    p->AdvanceInjuryDay();
    EXPECT_EQ(p->m_iInjuryProneness, c.proneness) << "nothing changes before the injury heals";
    EXPECT_EQ(p->m_iInjuryId, type->m_iId);

    p->AdvanceInjuryDay();
    EXPECT_EQ(p->m_iInjuryId, -1);
    EXPECT_FALSE(p->m_bDayToDay);
    EXPECT_EQ(p->m_iInjuryValue, 0);
    EXPECT_EQ(p->m_iInjuryProneness, c.expectedProneness);
    // The injured area must rise and the other three must not move. The 50 relies on players of
    // the test world starting with 50 in every area.
    for (int part = 1; part <= 4; ++part)
        EXPECT_EQ(AreaValue(*p, part), part == c.bodyPart ? c.expectedArea : 50) << "area " << part;
}

// The rows sit at the edges of the length bands: 6 days add nothing, 7 and 14 add 6, 15 and 29 add
// 10, 30 to 59 add 12, 60 adds 15, 90 and 119 add 23, 120 adds 30. Starting from 195, the 12 would
// make 207 and stops at 200, while the leg still takes its full 12 to reach 62.
INSTANTIATE_TEST_SUITE_P(BaseLengths, CPlayerConditionHeal,
                         ::testing::Values(HealCase{6, 2, 50, 50, 50}, HealCase{7, 2, 50, 56, 56},
                                           HealCase{14, 1, 50, 56, 56}, HealCase{15, 3, 50, 60, 60},
                                           HealCase{29, 3, 50, 60, 60}, HealCase{45, 2, 50, 62, 62},
                                           HealCase{59, 4, 50, 62, 62}, HealCase{60, 4, 50, 65, 65},
                                           HealCase{90, 1, 50, 73, 73}, HealCase{119, 1, 50, 73, 73},
                                           HealCase{120, 2, 50, 80, 80}, HealCase{30, 0, 50, 62, 0},
                                           HealCase{30, 2, 195, 200, 62}),
                         [](const auto& info) { return HealCaseName(info.param); });

using CPlayerCondition = ConditionTest;

TEST_F(CPlayerCondition, CountDownsStopAtZero)
{
    CPlayer* p = m_World.AddPlayer();
    p->m_iInjuryDays = 1;
    p->m_iIrlDaysLeft = 1;
    // The second pass finds both counts at zero already and must leave them there.
    for (int i = 0; i < 2; ++i)
    {
        p->CountDownInjuryDays();
        p->CountDownIrlDays();
    }
    EXPECT_EQ(p->m_iInjuryDays, 0);
    EXPECT_EQ(p->m_iIrlDaysLeft, 0);
}

TEST_F(CPlayerCondition, InjuryHistoryKeepsFiveValuesAnEntry)
{
    CPlayer* p = m_World.AddPlayer();
    p->AddInjuryRecord(3, 21, QDate(2013, 11, 2));
    // The history is one flat list of injury type, days, year, month and day, while the count
    // beside it goes up by one per entry and not by five.
    EXPECT_EQ(p->m_vInjuryHistory, (QVector<int16_t>{3, 21, 2013, 11, 2}));
    EXPECT_EQ(p->m_iInjuryHistoryCount, 1);
}

TEST_F(CPlayerCondition, EnergyRecoveryDependsOnHealth)
{
    struct Case
    {
        int injury;
        bool dayToDay;
        int stamina;
        int energy;
        int expected;
    };
    // A healthy player with stamina 10 gains 13 (50 to 63) and stops at 100. A day-to-day player
    // gains 5 (50 to 55) but is held to 80, so 95 even falls to 80. An injured player who is not
    // day-to-day gains nothing.
    const Case cases[] = {
        {-1, false, 10, 90, 100}, {-1, false, 10, 50, 63}, {-1, false, 3, 99, 100},
        {0, true, 10, 95, 80},    {0, true, 10, 50, 55},   {0, false, 10, 50, 50},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_iInjuryId = c.injury;
        p.m_bDayToDay = c.dayToDay;
        p.SetAttribute(CPlayer::AttrStamina, static_cast<uint16_t>(c.stamina));
        p.m_iEnergy = static_cast<uint16_t>(c.energy);
        p.RecoverEnergy();
        EXPECT_EQ(p.m_iEnergy, c.expected) << "injury " << c.injury << " energy " << c.energy;
    }
}

TEST_F(CPlayerCondition, PostGameLossFollowsTheSecondsLeft)
{
    struct Case
    {
        int secondsLeft;
        double draw;
        int energy;
        int expected;
    };
    // The rows fit a base loss by band plus the whole part of five times the draw. With 0 seconds
    // left the base is 21, so draw 0.999 adds 4 and 50 falls to 25. At 60 seconds the base is 16,
    // at 61 to 120 it is 11, at 150 it is 6, at 181 to 240 it is 1, and at 241 nothing is lost.
    // Energy ends no lower than 1: 21 minus 21 gives 1.
    const Case cases[] = {
        {0, 0.0, 50, 29},    {0, 0.999, 50, 25},  {0, 1.0, 50, 24},   {60, 0.0, 50, 34},
        {61, 0.5, 50, 37},   {120, 0.99, 50, 35}, {150, 0.0, 50, 44}, {181, 0.0, 50, 49},
        {240, 0.99, 50, 45}, {241, 0.5, 50, 50},  {0, 0.5, 10, 1},    {0, 0.0, 21, 1},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_Game.m_iGameTimeBudget = static_cast<uint16_t>(c.secondsLeft);
        p.m_iEnergy = static_cast<uint16_t>(c.energy);
        g_Random.ScriptReals({c.draw});
        p.ApplyGameFatigue();
        EXPECT_EQ(p.m_iEnergy, c.expected) << c.secondsLeft << " s left, draw " << c.draw;
    }
}

// --- Game-day copies ---

TEST_F(CPlayerCondition, PrepareForGameAddsLeagueLevelsAndHomeBonus)
{
    CLeague* league = m_World.AddLeague();
    const auto average = [](CLeague::Area area)
    { return CLeague::AbilityIndex(area, CLeague::LevelAverage); };
    // Levels are kept at fifty times their size, so 500 is level 10 and the 600 below is level 12.
    league->m_aiAbilityLevels[average(CLeague::AreaOffence)] = 500; // level 10
    league->m_aiAbilityLevels[average(CLeague::AreaDefence)] = 700; // level 14: nothing added
    league->m_aiAbilityLevels[average(CLeague::AreaPhysical)] = 600;
    CPlayer p;
    p.SetAttribute(CPlayer::AttrScreening, 12);
    p.SetAttribute(CPlayer::AttrShootingRange, 12);
    p.SetAttribute(CPlayer::AttrChecking, 12);
    p.SetAttribute(CPlayer::AttrFaceoffs, 12);
    p.SetAttribute(CPlayer::AttrStamina, 10);
    p.SetAttribute(CPlayer::AttrBravery, 20);
    p.SetAttribute(CPlayer::AttrHitting, 9);
    // Set beforehand so that the check after PrepareForGame shows the flag being cleared.
    p.m_Game.m_abGameFlags[2] = true;

    p.PrepareForGame(17, league, true);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrScreening), 15);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrShootingRange), 12);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrChecking), 12);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrStamina), 11);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrBravery), 21);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrHitting), 10);
    EXPECT_EQ(p.GetAttribute(CPlayer::AttrBravery), 20) << "the stored attribute stays";
    EXPECT_EQ(p.m_Game.m_iGameRef, 17);
    EXPECT_TRUE(p.m_Game.m_bGameHome);
    EXPECT_FALSE(p.m_Game.m_abGameFlags[2]);
    EXPECT_EQ(p.m_Game.m_aiGameValues[0], -1);

    // Preparing again for an away game starts from the stored 20, so the home point of the first
    // call is gone and does not pile up. The 21 above also shows that a copy may pass 20.
    p.PrepareForGame(18, league, false);
    EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrBravery), 20);
}

TEST_F(CPlayerCondition, FightingFollowsTheLeagueAndTheEnforcerCap)
{
    // The cases refer to these two templates as 0 and 1, so the order of the calls matters.
    m_World.AddPlayerTemplate("Enf Defenceman");
    m_World.AddPlayerTemplate("Defenceman");
    struct Case
    {
        double engineFactor;
        int templateId;
        int fighting;
        int expected;
    };
    // With factor 0.0 fighting drops by 8, 18 to 10, and no lower than 1; with 0.04 it drops by 2,
    // and at 0.041 it is kept whole. At 0.4 the plain defenceman is held to 12 while the "Enf"
    // template keeps 18, and a value of 11 is under the cap and stays.
    const Case cases[] = {
        {0.0, -1, 18, 10}, {0.04, -1, 18, 16}, {0.041, -1, 18, 18}, {0.0, -1, 5, 1},
        {0.4, 0, 18, 18},  {0.4, 1, 18, 12},   {0.4, 1, 11, 11},    {0.0, 0, 18, 10},
    };
    CLeague* league = m_World.AddLeague();
    for (const Case& c : cases)
    {
        league->SetEngineFactor(c.engineFactor);
        CPlayer p;
        p.m_iTemplateId = c.templateId;
        p.SetAttribute(CPlayer::AttrFighting, static_cast<uint16_t>(c.fighting));
        p.PrepareForGame(0, league, false);
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrFighting), c.expected)
            << "factor " << c.engineFactor << " template " << c.templateId;
    }
}

TEST_F(CPlayerCondition, ShiftEnergyAndBudgetFollowStaminaAndCondition)
{
    for (auto [position, max, budget] :
         {std::tuple{CPlayer::PosCentre, 74, 912}, std::tuple{CPlayer::PosLeftDefence, 79, 1104}})
    {
        CPlayer p;
        p.m_iPosition = position;
        p.SetAttribute(CPlayer::AttrStamina, 15);
        p.m_iEnergy = 80;
        p.PrepareForGame(0, nullptr, false);
        p.InitShiftEnergy();
        EXPECT_EQ(p.m_Game.m_iShiftEnergy, max);
        EXPECT_EQ(p.m_Game.m_iGameTimeBudget, budget);

        p.ChangeShiftEnergy(-100, false);
        EXPECT_EQ(p.m_Game.m_iShiftEnergy, max - 100) << "no lower limit";
        p.ChangeShiftEnergy(500, false);
        EXPECT_EQ(p.m_Game.m_iShiftEnergy, max);
        // Once the time budget is spent, even a change of 0 takes 30 off a full tank: 74 becomes
        // 44 for the centre.
        p.m_Game.m_iGameTimeBudget = 0;
        p.ChangeShiftEnergy(0, true);
        EXPECT_EQ(p.m_Game.m_iShiftEnergy, max - 30);
    }
}

TEST_F(CPlayerCondition, FatigueNeverTakesACopyBelowOne)
{
    struct Case
    {
        int shiftEnergy;
        int budget;
        int offence; // expected fall of a copy of 15
        int defence;
        int body;
    };
    // Above zero nothing is lost. From zero down, offence and body lose 1 plus one more per full
    // 30 below, and defence one more than that: -89 gives 3, 4, 3 and -90 gives 4, 5, 4. A spent
    // budget adds to this, so -10 costs 2, 6, 4 instead of 1, 2, 1.
    const Case cases[] = {
        {5, 100, 0, 0, 0},   {0, 100, 1, 2, 1},   {-29, 100, 1, 2, 1}, {-30, 100, 2, 3, 2},
        {-89, 100, 3, 4, 3}, {-90, 100, 4, 5, 4}, {-10, 0, 2, 6, 4},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p.SetAttribute(a, 15);
        p.PrepareForGame(0, nullptr, false);
        p.m_Game.m_iShiftEnergy = c.shiftEnergy;
        p.m_Game.m_iGameTimeBudget = static_cast<uint16_t>(c.budget);
        p.ApplyShiftFatigue();
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrShootingRange), 15 - c.offence) << c.shiftEnergy;
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrFaceoffs), 15 - c.defence) << c.shiftEnergy;
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrTeamplayer), 15 - c.body) << c.shiftEnergy;
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrReflexes), 15) << "goalie copies are not worn";
    }

    CPlayer low;
    low.SetAttribute(CPlayer::AttrPassing, 2);
    low.SetAttribute(CPlayer::AttrHitting, 1);
    low.PrepareForGame(0, nullptr, false);
    // By the pattern above -70 costs 3, more than either copy holds, so both must end at 1. The
    // two Lower calls then find hitting at that limit already.
    low.m_Game.m_iShiftEnergy = -70;
    low.ApplyShiftFatigue();
    EXPECT_EQ(low.GetGameAttribute(CPlayer::AttrPassing), 1);
    EXPECT_EQ(low.GetGameAttribute(CPlayer::AttrHitting), 1);
    low.LowerGameIntensity();
    low.LowerGameSpirit();
    EXPECT_EQ(low.GetGameAttribute(CPlayer::AttrHitting), 1);
}

// --- Goalie fitness ---

TEST_F(CPlayerCondition, GoalieFitnessAfterAGame)
{
    // The loss is 0 up to 10 seconds, 1 at 11, 39 at 88 and 40 from 89 on, however long the game.
    // Fitness stops at 0: 30 after 3600 seconds does not become -10.
    const std::tuple<int, int, int> cases[] = {
        {70, 3600, 30}, {30, 3600, 0}, {98, 2, 98},  {98, 10, 98},  {100, 11, 99},
        {50, 0, 50},    {50, 88, 11},  {50, 89, 10}, {50, 120, 10},
    };
    for (auto [fitness, seconds, expected] : cases)
    {
        CPlayer p;
        p.m_iFitness = static_cast<uint16_t>(fitness);
        p.LowerGoalieFitness(seconds);
        EXPECT_EQ(p.m_iFitness, expected) << fitness << " after " << seconds << " s";
    }
}

TEST_F(CPlayerCondition, GoalieFitnessRecoversByEraAndPlayoffs)
{
    CLeague* league = m_World.AddLeague();
    CTeam* team = m_World.AddTeam();
    team->m_iLeagueId = league->m_iId;
    struct Case
    {
        int year;
        int phase;
        bool withTeam;
        int expected;
    };
    // From 30, the years up to 1960, 1965 to 1970 and from 1971 give 100, 85 and 66, and season
    // phase 1 lifts the last to 78. The league is reached through the team, so a goalie without
    // one gets the full 100.
    const Case cases[] = {{2013, 0, true, 66}, {2013, 1, true, 78}, {1960, 0, true, 100}, {1965, 0, true, 85},
                          {1970, 0, true, 85}, {1971, 0, true, 66}, {2013, 0, false, 100}};
    for (const Case& c : cases)
    {
        g_pSim->World().m_iSeasonYear = c.year;
        league->m_iSeasonPhase = static_cast<uint16_t>(c.phase);
        CPlayer p;
        p.m_iTeamId = c.withTeam ? team->m_iId : -1;
        p.SetAttribute(CPlayer::AttrGoalieStamina, 15);
        p.SetAttribute(CPlayer::AttrBigGames, 12);
        p.m_iInjuryProneness = 50;
        p.m_iFitness = 30;
        p.RecoverGoalieFitness();
        EXPECT_EQ(p.m_iFitness, c.expected) << c.year << " phase " << c.phase;
    }
}

TEST_F(CPlayerCondition, TiredGoalieMayLoseAPoint)
{
    // A high draw is the one that costs a point: at fitness 50 the limit lies above 0.48 and no
    // higher than 0.5. Mental toughness is already at 1 and shooting accuracy is no goalie
    // attribute, so neither may move.
    for (auto [draw, lowered] : {std::pair{0.5, true}, std::pair{0.48, false}})
    {
        CPlayer p;
        p.SetAttribute(CPlayer::AttrGlove, 14);
        p.SetAttribute(CPlayer::AttrMentalToughness, 1);
        p.SetAttribute(CPlayer::AttrShootingAccuracy, 14);
        p.m_iFitness = 50;
        p.PrepareForGame(0, nullptr, false);
        g_Random.ScriptReals({draw});
        p.ApplyGoalieFatigue();
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrGlove), lowered ? 13 : 14) << draw;
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrMentalToughness), 1);
        EXPECT_EQ(p.GetGameAttribute(CPlayer::AttrShootingAccuracy), 14);
    }
}

TEST_F(CPlayerCondition, SkaterLearnsAPositionAndMayMakeItHisOwn)
{
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 25, 10);
    for (int pos : {1, 2, 5})
        p.SetPositionValue(pos, 0, 10);
    p.SetPositionValue(CPlayer::PosLeftWing, 0, 19);
    // Four open positions: 0.5 picks the third of them, LW; 0.1 x 100 < 75 - 25 - 19.
    g_Random.ScriptReals({0.5, 0.1});
    p.LearnPosition();
    EXPECT_EQ(p.GetPositionValue(CPlayer::PosLeftWing, 0), 20);
    // Reaching 20 makes left wing his position, and the old one drops to 19. Centre is thus open
    // to learning again in the calls that follow.
    EXPECT_EQ(p.GetPositionValue(CPlayer::PosCentre, 0), 19);
    EXPECT_EQ(p.m_iPosition, CPlayer::PosLeftWing);

    g_Random.ScriptReals({0.0, 0.41}); // LD 10: 41 is not below 75 - 25 - 10
    p.LearnPosition();
    EXPECT_EQ(p.GetPositionValue(CPlayer::PosLeftDefence, 0), 10);
    g_Random.ScriptReals({0.0, 0.0});
    p.LearnPosition();
    EXPECT_EQ(p.GetPositionValue(CPlayer::PosLeftDefence, 0), 11);
}

TEST_F(CPlayerCondition, MasterOfEveryPositionNeverChanges)
{
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 20, 10);
    for (int pos = 1; pos <= 5; ++pos)
        p.SetPositionValue(pos, 0, 20);
    g_Random.ResetDrawCount();
    g_Random.ScriptReals({0.0});
    p.LearnPosition();
    // One draw is spent although no position is open. The 0.0 would pass the learning chance, so
    // the unchanged values come from there being nothing left to learn.
    EXPECT_EQ(g_Random.DrawCount(), 1u);
    for (int pos = 1; pos <= 5; ++pos)
        EXPECT_EQ(p.GetPositionValue(pos, 0), 20);
}

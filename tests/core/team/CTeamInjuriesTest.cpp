/*
 * Drives the injury rules of a club by scripting the random numbers they draw. The fixture puts
 * one club in a league in mid-season, and the tests hand g_Random draws in the exact order the
 * code consumes them, then check days, flags and often the number of draws. The daily path draws a
 * group and a member first and then takes the same draws as an injury in training. One draw more
 * or less on that path shifts the meaning of those that follow.
 */
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A computer club of a fully managed league in mid-season (Tuesday 3 December
// 2013, the last game on 2 January), with one off-ice injury type that fits
// every length and lets a player play hurt.
class CTeamInjuries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global points at a member of the fixture, so TearDown has to clear it before m_Sim
        // is destroyed.
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2013, 12, 3));
        m_pLeague = m_World.AddLeague(2);
        m_pLeague->m_bFullyManaged = true;
        m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 1, 2); // listed first, played last
        m_pLeague->m_vSchedule[1].m_dDate = QDate(2013, 12, 20);
        m_pTeam = m_World.AddTeam(m_pLeague);
        m_pType = m_World.AddInjuryType(1, 366, 1);
        m_pType->m_bKind2 = true;
        m_pType->m_bOffIce = true;
        m_pType->m_iDayToDayBase = 10;
        g_Random.ClearScript();
        g_Random.ResetDrawCount();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pSim = nullptr;
        SetActingManager(0);
    }

    // A healthy player of the club at the position, aged 25, proneness 100.
    CPlayer* Player(int position, CTeam* organisation = nullptr)
    {
        // Team and franchise are separate links: the team is where he plays, the franchise the
        // organisation that holds him. He plays for m_pTeam in either case; passing an
        // organisation makes him another club's man there.
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 15);
        p->SetBirthDate(1988, 1, 1);
        p->m_iInjuryProneness = p->m_iLegProneness = p->m_iTorsoProneness = 100;
        p->SetAttribute(CPlayer::AttrAging, 5);
        p->SetTeamId(m_pTeam->m_iId);
        p->SetFranchiseTeamId((organisation ? organisation : m_pTeam)->m_iId);
        return p;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
    CInjuryType* m_pType = nullptr;
};

// The draws of a chance test that passes and an injury of `length` days
// (u 0.8, t below one half, v set for the length) with an even coin.
std::vector<double> HurtFor(int length)
{
    // The order is chance, band, row, place in the row, type, coin, and the value for playing
    // hurt. For 3 days the fourth draw is 2 / 7, which gives 1 + 2 = 3; the tiny addition keeps
    // rounding from ending at 2. The last draw counts on a length of a week or less.
    return {0.0, 0.8, 0.0, (length - 1) / 7.0 + 1e-9, 0.0, 0.9, 0.0};
}
} // namespace

struct ExposureCase
{
    const char* name;
    bool goalie, defenceman, forward;
    double group, index;
    int exposed; // group of the player hurt (0 goalies, 1 defence, 2 forwards), -1 nobody
};

void PrintTo(const ExposureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamInjuriesExposure : public CTeamInjuries, public ::testing::WithParamInterface<ExposureCase>
{
};

TEST_P(CTeamInjuriesExposure, DrawsTheGroupThenTheMember)
{
    const ExposureCase& c = GetParam();
    CPlayer* players[3] = {};
    if (c.goalie)
        players[0] = Player(CPlayer::PosGoalie);
    if (c.defenceman)
        players[1] = Player(CPlayer::PosLeftDefence);
    if (c.forward)
        players[2] = Player(CPlayer::PosCentre);
    std::vector<double> draws{c.group, c.index};
    for (double d : HurtFor(3))
        draws.push_back(d);
    g_Random.ScriptReals(draws);
    m_pTeam->ProcessDailyInjury();
    // With nobody exposed, drawing stops after group and member; otherwise the seven draws of
    // HurtFor follow, 2 + 7 = 9.
    EXPECT_EQ(g_Random.DrawCount(), c.exposed < 0 ? 2u : 9u);
    for (int group = 0; group < 3; ++group)
        if (players[group])
        {
            EXPECT_EQ(players[group]->m_iInjuryDays, group == c.exposed ? 3 : 0) << group;
        }
}

// A border belongs to the lower group: 0.07 is still goalies, 0.33 still defence. An empty group
// hurts nobody and does not pass the risk on to another. A member draw of 1.0 lands on place 1 in
// a group of one, which is past its end.
INSTANTIATE_TEST_SUITE_P(
    Groups, CTeamInjuriesExposure,
    ::testing::Values(ExposureCase{"GoalieGroupUpTo7Percent", true, true, true, 0.07, 0.0, 0},
                      ExposureCase{"DefenceGroupUpTo33Percent", true, true, true, 0.33, 0.0, 1},
                      ExposureCase{"ForwardsAbove", true, true, true, 0.331, 0.0, 2},
                      ExposureCase{"EmptyGroupExposesNobody", false, false, true, 0.05, 0.0, -1},
                      ExposureCase{"EmptyDefenceExposesNobody", false, false, true, 0.2, 0.5, -1},
                      ExposureCase{"IndexDrawOfOneExposesNobody", true, true, true, 0.5, 1.0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTeamInjuries, ExposesPlayersSentDownByAParentButNotInjuredOnes)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    m_pTeam->m_aiAffiliates[0] = parent->m_iId;
    // He would be the first candidate, the one a member draw of 0.0 takes, if injured men were not
    // left out.
    CPlayer* injured = Player(CPlayer::PosCentre);
    injured->m_iInjuryId = m_pType->m_iId;
    injured->m_iInjuryDays = 4;
    CPlayer* sentDown = Player(CPlayer::PosCentre, parent);
    CPlayer* elsewhere = Player(CPlayer::PosCentre);
    elsewhere->SetTeamId(parent->m_iId);
    std::vector<double> draws{0.5, 0.0};
    for (double d : HurtFor(5))
        draws.push_back(d);
    g_Random.ScriptReals(draws);
    m_pTeam->ProcessDailyInjury();
    EXPECT_EQ(sentDown->m_iInjuryDays, 5);
    EXPECT_EQ(elsewhere->m_iInjuryId, -1);
    EXPECT_EQ(injured->m_iInjuryDays, 4);
}

// The draw's group runs organisation by organisation: the club's own men who
// play for it, then its affiliate's, each in the order of the player list; a
// man another organisation lent to the club is not among them.
TEST_F(CTeamInjuries, TheGroupRunsOwnMenFirstThenTheAffiliatesAndLeavesOutALoanedMan)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    CTeam* lender = m_World.AddTeam(m_pLeague);
    m_pTeam->m_aiAffiliates[0] = parent->m_iId;
    // With two candidates the place is the draw times 2, cut to a whole number: 0.49 gives 0 and
    // 0.5 gives 1. If the loaned man counted as a third, 0.49 would give 1 and hit the wrong
    // player.
    const struct
    {
        double index;
        int hurt; // 0 the club's own man, 1 the parent's man sent down
    } cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 1}, {0.99, 1}};
    for (const auto& c : cases)
    {
        CPlayer* sentDown = Player(CPlayer::PosCentre, parent);
        CPlayer* own = Player(CPlayer::PosCentre);
        CPlayer* loaned = Player(CPlayer::PosCentre, lender);
        std::vector<double> draws{0.5, c.index};
        for (double d : HurtFor(5))
            draws.push_back(d);
        g_Random.ScriptReals(draws);
        m_pTeam->ProcessDailyInjury();
        EXPECT_EQ(own->m_iInjuryDays, c.hurt == 0 ? 5 : 0) << c.index;
        EXPECT_EQ(sentDown->m_iInjuryDays, c.hurt == 1 ? 5 : 0) << c.index;
        EXPECT_EQ(loaned->m_iInjuryId, -1) << c.index;
        // The three leave the club so that the next case starts again with two candidates, since
        // the players themselves stay in the world.
        for (CPlayer* p : {sentDown, own, loaned})
            p->SetTeamId(-1);
    }
}

struct WeightCase
{
    const char* name;
    int proneness, leg, torso;
    int birthYear;
    double frequency;
    int threshold; // the largest draw x 12000 that hurts
};

void PrintTo(const WeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamInjuriesWeight : public CTeamInjuries, public ::testing::WithParamInterface<WeightCase>
{
};

TEST_P(CTeamInjuriesWeight, ChanceFollowsPronenessAgeAndFrequency)
{
    const WeightCase& c = GetParam();
    CPlayer* p = Player(CPlayer::PosCentre);
    p->m_iInjuryProneness = static_cast<uint16_t>(c.proneness);
    p->m_iLegProneness = static_cast<uint16_t>(c.leg);
    p->m_iTorsoProneness = static_cast<uint16_t>(c.torso);
    p->SetBirthDate(c.birthYear, 1, 1);
    m_Sim.World().m_dTrainingInjuryFrequency = c.frequency;
    // At the threshold the chance passes (the length draw follows: 0 days);
    // just above it the chance fails and nothing more is drawn.
    g_Random.ScriptReals({(c.threshold - 0.001) / 12000.0, 0.1, (c.threshold + 0.001) / 12000.0});
    // Both calls return false, so only the draw count tells them apart: two draws for a passed
    // chance with a length of 0 days, one for a failed chance.
    EXPECT_FALSE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(g_Random.DrawCount(), 2u);
    EXPECT_FALSE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(g_Random.DrawCount(), 3u);
}

// Ages count on 3 December 2013, so birth year 1980 makes 33. Ten points of age add 175 to the
// average 2625: 2800 at 33, 2975 at 35, 3150 at 40, and fifty points make 3500 at 41. With a
// proneness of 10, neither the leg and torso values nor an age of 43 raise the 175. Frequency
// scales in proportion: 2625 / 1.25 = 2100.
INSTANTIATE_TEST_SUITE_P(Weights, CTeamInjuriesWeight,
                         ::testing::Values(WeightCase{"Average", 100, 100, 100, 1988, 1.25, 2625},
                                           WeightCase{"LowPronenessIsTen", 10, 200, 200, 1970, 1.25, 175},
                                           WeightCase{"UpToFiftyAQuarter", 50, 50, 50, 1988, 1.25, 543},
                                           WeightCase{"CappedAt300", 1000, 1000, 1000, 1988, 1.25, 5250},
                                           WeightCase{"Aged32Nothing", 100, 100, 100, 1981, 1.25, 2625},
                                           WeightCase{"Aged33Plus10", 100, 100, 100, 1980, 1.25, 2800},
                                           WeightCase{"Aged35Plus20", 100, 100, 100, 1978, 1.25, 2975},
                                           WeightCase{"Aged40Plus30", 100, 100, 100, 1973, 1.25, 3150},
                                           WeightCase{"Aged41Plus50", 100, 100, 100, 1972, 1.25, 3500},
                                           WeightCase{"FrequencyOne", 100, 100, 100, 1988, 1.0, 2100}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LengthCase
{
    const char* name;
    bool training;
    std::vector<double> draws;
    int length;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamInjuriesLength : public CTeamInjuries, public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(CTeamInjuriesLength, BandsRowsAndDays)
{
    const LengthCase& c = GetParam();
    // The three numbers are the lower borders of short, medium and long; below the first there is
    // no injury. The flag settles the last border itself: 0.99 is still medium in training, 0.993
    // is already long in a game.
    const CHelper::InjuryBands training{0.72, 0.85, 0.99, false};
    const CHelper::InjuryBands game{0.77, 0.875, 0.993, true};
    g_Random.ScriptReals(c.draws);
    EXPECT_EQ(HelperOrDefault().DrawInjuryLength(c.training ? training : game), c.length);
    EXPECT_EQ(g_Random.DrawCount(), c.draws.size());
}

// GameShort as an example: 0.77 opens the short band, 0.0 takes its first row, which starts at 1
// day, and 0.5 x 7 = 3.5 is cut to 3, so 1 + 3 = 4 days. A length of 0 costs one draw, the others
// three.
INSTANTIATE_TEST_SUITE_P(Bands, CTeamInjuriesLength,
                         ::testing::Values(LengthCase{"TrainingNoInjuryDrawsOnce", true, {0.7199}, 0},
                                           LengthCase{"TrainingShortFirstRow", true, {0.72, 0.49, 0.0}, 1},
                                           LengthCase{"TrainingShortSecondRowTop", true, {0.8, 0.5, 1.0}, 8},
                                           LengthCase{"TrainingMediumRows", true, {0.85, 0.74, 0.5}, 22},
                                           LengthCase{
                                               "TrainingMediumIncludes099", true, {0.99, 0.75, 1.0}, 31},
                                           LengthCase{"TrainingLongAbove099", true, {0.9901, 0.0, 0.0}, 31},
                                           LengthCase{"TrainingLongThirdRow", true, {1.0, 0.75, 1.0}, 366},
                                           LengthCase{"GameNoInjuryBelow077", false, {0.7699}, 0},
                                           LengthCase{"GameShort", false, {0.77, 0.0, 0.5}, 4},
                                           LengthCase{"GameMedium", false, {0.875, 0.5, 0.0}, 14},
                                           LengthCase{"GameLongFrom0993", false, {0.993, 0.6, 0.0}, 61}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DayToDayCase
{
    const char* name;
    int length;
    int base;
    double coin;
    bool dayToDay;
    unsigned draws;
};

void PrintTo(const DayToDayCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTeamInjuriesDayToDay : public CTeamInjuries, public ::testing::WithParamInterface<DayToDayCase>
{
};

TEST_P(CTeamInjuriesDayToDay, ShortKnocksLetHimPlayHurt)
{
    const DayToDayCase& c = GetParam();
    CPlayer* p = Player(CPlayer::PosCentre);
    m_pType->m_iDayToDayBase = static_cast<uint16_t>(c.base);
    // The second number is used up only when he may play hurt; it then sets how far m_iInjuryValue
    // lies above the base, here 5.
    g_Random.ScriptReals({c.coin, 0.99});
    p->SufferInjury(*m_pType, c.length, false);
    EXPECT_EQ(p->m_bDayToDay, c.dayToDay);
    EXPECT_EQ(g_Random.DrawCount(), c.draws);
    if (c.dayToDay)
    {
        EXPECT_EQ(p->m_iInjuryValue, c.base + 5);
    }
}

// The coin has to be above one half, so 0.5 loses at eight days. At seven days it is drawn but
// does not matter, as 0.1 shows; at fifteen days, or for a type with base 0, even 0.9 does not
// help.
INSTANTIATE_TEST_SUITE_P(Rules, CTeamInjuriesDayToDay,
                         ::testing::Values(DayToDayCase{"WeekAlways", 7, 10, 0.1, true, 2},
                                           DayToDayCase{"EightDaysOnTheCoin", 8, 10, 0.6, true, 2},
                                           DayToDayCase{"EightDaysCoinLost", 8, 10, 0.5, false, 1},
                                           DayToDayCase{"FifteenDaysNever", 15, 10, 0.9, false, 1},
                                           DayToDayCase{"TypeWithoutBaseNever", 3, 0, 0.9, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With 20 days left, a new injury of 5 makes 25. Type and date stay those of the first injury, yet
// the new one still counts in the history.
TEST_F(CTeamInjuries, AShorterInjuryAddsToTheDaysLeftAndKeepsTheOldType)
{
    CPlayer* p = Player(CPlayer::PosCentre);
    p->m_iInjuryId = 0;
    p->m_iInjuryDays = 20;
    p->m_dInjuryDate = QDate(2013, 11, 20);
    CInjuryType* other = m_World.AddInjuryType(1, 30, 1);
    g_Random.ScriptReals({0.9});
    EXPECT_EQ(p->SufferInjury(*other, 5, false), 25);
    EXPECT_EQ(p->m_iInjuryDays, 25);
    EXPECT_EQ(p->m_iInjuryId, 0);
    EXPECT_EQ(p->m_dInjuryDate, QDate(2013, 11, 20));
    EXPECT_EQ(p->m_iInjuryHistoryCount, 1);
}

TEST_F(CTeamInjuries, SeasonDaysCountUpToTheLastGameByDateNotByListPlace)
{
    // The draws pick the long band and its second row, which runs from 61 to 366 days: 61 + 39 =
    // 100.
    CPlayer* p = Player(CPlayer::PosCentre);
    // 100 days from 3 December; the last game (2 January, listed first) is 30 days away.
    g_Random.ScriptReals({0.0, 0.995, 0.5, 39 / 305.0 + 1e-9, 0.0, 0.9, 0.9});
    ASSERT_TRUE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(p->m_iInjuryDays, 100);
    // Only days within the season count: 3 December to 2 January is 30. Going by the last game in
    // list order, 20 December, would give 17.
    EXPECT_EQ(m_pTeam->m_iSeasonInjuryDays, 30);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0) << "the aging draw follows an injury of more than 90 days";
    EXPECT_TRUE(m_pTeam->m_iRosterChanged);
    EXPECT_TRUE(m_pTeam->m_bLineupRebuildPending);
}

TEST_F(CTeamInjuries, APlayerOnTheReserveListIsHurtButNoClubFlagChanges)
{
    CPlayer* p = Player(CPlayer::PosCentre);
    // Roster status 3 leaves the injury itself as it is and only keeps the club from marking a
    // roster change or a lineup rebuild.
    p->m_iRosterStatus = 3;
    g_Random.ScriptReals(HurtFor(6));
    ASSERT_TRUE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(p->m_iInjuryDays, 6);
    EXPECT_FALSE(m_pTeam->m_iRosterChanged);
    EXPECT_FALSE(m_pTeam->m_bLineupRebuildPending);
}

TEST_F(CTeamInjuries, AHumanClubHearsOfTheInjuryAndItsAssistantChecksTheRoster)
{
    m_pTeam->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddActiveManager(m_pTeam);
    m_pTeam->m_iGeneralManagerId = manager->m_iId; // he runs the club, as a manager taking it over does
    // While the manager makes his own roster moves, the injury is reported but the roster is not
    // marked as changed; once he gives them up, it is.
    manager->m_bOwnRosterMoves = true;
    CPlayer* p = Player(CPlayer::PosCentre);
    g_Random.ScriptReals(HurtFor(4));
    ASSERT_TRUE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(m_pTeam->m_iInjuredPlayerToReport, p->m_iId);
    EXPECT_FALSE(m_pTeam->m_iRosterChanged);
    manager->m_bOwnRosterMoves = false;
    p->m_iInjuryId = -1;
    p->m_iInjuryDays = 0;
    g_Random.ScriptReals(HurtFor(4));
    ASSERT_TRUE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_TRUE(m_pTeam->m_iRosterChanged);
}

TEST_F(CTeamInjuries, NoFittingTypeIsLoggedAndChangesNothing)
{
    LogCapture log;
    m_pType->m_bOffIce = false;
    CPlayer* p = Player(CPlayer::PosCentre);
    // The script covers the chance and a length of 1 day, with no number for a type, since the
    // only type has just been barred off the ice.
    g_Random.ScriptReals({0.0, 0.8, 0.0, 0.0});
    EXPECT_FALSE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_EQ(p->m_iInjuryId, -1);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("INJURY - No injury available!")));
}

TEST_F(CTeamInjuries, InjuriesSwitchedOffDrawNothing)
{
    m_Sim.World().m_bInjuriesEnabled = false;
    EXPECT_FALSE(m_pTeam->InjurePlayerInTraining(Player(CPlayer::PosCentre)));
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CTeamInjuries, AHistoricalWorldDrawsSeverityButNeverEndsACareer)
{
    m_pType->m_bCareerEnding = false;
    // Both types fit 366 days in training, so the career-ending one is a real candidate that the
    // world kind has to rule out.
    CInjuryType* ending = m_World.AddInjuryType(1, 366, 1);
    ending->m_bKind2 = ending->m_bOffIce = ending->m_bCareerEnding = true;
    m_Sim.World().m_iWorldKind = 2;
    CPlayer* p = Player(CPlayer::PosCentre);
    // 366 days, severity draw 1.0, type, coin, aging
    g_Random.ScriptReals({0.0, 1.0, 0.9, 1.0, 1.0, 0.0, 0.9, 0.9});
    ASSERT_TRUE(m_pTeam->InjurePlayerInTraining(p));
    EXPECT_FALSE(p->m_bSevereInjury);
    EXPECT_EQ(p->m_iInjuryId, m_pType->m_iId);
    // The severity draw is still spent although it has no effect here, so type, coin and aging
    // keep their places in the script.
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

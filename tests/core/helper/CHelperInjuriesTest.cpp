/*
 * Checks how an injury type is drawn, how a chance is rolled and when an injury or a draft stops
 * the game for a manager. The draw first filters the registered types by kind, property, length
 * and severity, then lets one random number pick from a pool in which a type appears as often as
 * its weight. Scripted values in the global g_Random make each pick predictable, and its draw
 * count shows when no number was used. The stop tests instead set a manager's options and a
 * player's injury and ask the helper for a yes or no.
 */
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/ScriptedDraws.h"
#include "support/TestWorld.h"

#include "core/helper/HelperTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// g_Random outlives each test, so scripted values and the draw count are reset before a test
// starts. Otherwise leftovers from an earlier test would shift the picks and spoil the checks on
// DrawCount.
class InjuryDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Random.ClearScript();
        g_Random.ResetDrawCount();
    }
    void TearDown() override { g_Random.ClearScript(); }

    // The common call of the daily team draw: kind (false, true, false), a
    // skater (property flags true, false), not severe, daily.
    CInjuryType* DailyDraw(int days)
    {
        return m_Helper.PickInjuryType(false, true, false, true, false, days, false, true);
    }

    // Sets both flags that DailyDraw asks for, so a type made here is turned away only for its
    // length, its weight or a flag the test changes afterwards.
    CInjuryType* DailyType(int minDays, int maxDays, int weight)
    {
        CInjuryType* t = m_World.AddInjuryType(minDays, maxDays, weight);
        t->m_bKind2 = true;
        t->m_bOffIce = true;
        return t;
    }

    TestWorld m_World;
    CHelper m_Helper;
};
} // namespace

using CHelperInjuries = InjuryDrawTest;

// Even u = 1.0 has to land on the last entry and not one past it. A lone candidate still costs one
// random number per call, which gives the three draws.
TEST_F(CHelperInjuries, OnlyCandidateOfWeightThreeIsAlwaysDrawn)
{
    CInjuryType* only = DailyType(1, 10, 3);
    for (double u : {0.0, 0.5, 1.0})
    {
        g_Random.ScriptReals({u});
        EXPECT_EQ(DailyDraw(5), only) << u;
    }
    EXPECT_EQ(g_Random.DrawCount(), 3u);
}

TEST_F(CHelperInjuries, EveryEntryOfThePoolHasAnEqualShare)
{
    CInjuryType* first = DailyType(1, 10, 1);
    CInjuryType* second = DailyType(1, 10, 1);
    g_Random.ScriptReals({0.0, 0.49, 0.5, 0.99});
    EXPECT_EQ(DailyDraw(5), first);
    EXPECT_EQ(DailyDraw(5), first);
    EXPECT_EQ(DailyDraw(5), second);
    EXPECT_EQ(DailyDraw(5), second);
    // The generator's largest word stays inside the pool.
    g_Random.ScriptWords({kLargestWord});
    EXPECT_EQ(DailyDraw(5), second);
}

TEST_F(CHelperInjuries, WeightsSplitThePool)
{
    CInjuryType* light = DailyType(1, 10, 1);
    CInjuryType* heavy = DailyType(1, 10, 3);
    // Pool: light, heavy, heavy, heavy.
    g_Random.ScriptReals({0.24, 0.25, 0.99});
    EXPECT_EQ(DailyDraw(3), light);
    EXPECT_EQ(DailyDraw(3), heavy);
    EXPECT_EQ(DailyDraw(3), heavy);
}

// Each of the four types fails a different condition, so the pool stays empty. No number may be
// used up then, as that would shift the results of later draws in a scripted sequence.
TEST_F(CHelperInjuries, NoCandidateMakesNoDraw)
{
    DailyType(1, 10, 0);                         // weight 0
    DailyType(20, 30, 5);                        // too long
    DailyType(1, 10, 5)->m_bCareerEnding = true; // severe
    CInjuryType* goalieOnly = DailyType(1, 10, 5);
    goalieOnly->m_bForSkaters = false;
    EXPECT_EQ(DailyDraw(5), nullptr);
    EXPECT_EQ(g_Random.DrawCount(), 0u);

    TestWorld::Clear();
    EXPECT_EQ(DailyDraw(5), nullptr);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

TEST_F(CHelperInjuries, KindFlagsCountOnlyWhenOneIsAsked)
{
    // A game injury type: no kind flag, not daily.
    CInjuryType* gameType = m_World.AddInjuryType(1, 10, 1);
    // The first call finds no candidate and leaves the script untouched, so the second takes the
    // first value. The last call fails on length alone, 11 days against a maximum of 10.
    g_Random.ScriptReals({0.0, 0.0});
    EXPECT_EQ(DailyDraw(5), nullptr) << "it is not of kind 2";
    EXPECT_EQ(m_Helper.PickInjuryType(false, false, false, true, false, 5, false, true), gameType)
        << "without kind flags, kind and daily flags are not looked at";
    EXPECT_EQ(m_Helper.PickInjuryType(false, false, false, true, false, 11, false, false), nullptr);
}

// A type passes when at least one of its two flags equals the matching argument. The last call
// asks (false, true) of a type holding (true, false), so neither flag matches and nothing is
// found.
TEST_F(CHelperInjuries, EitherPropertyFlagLetsATypeIn)
{
    CInjuryType* type = DailyType(1, 10, 1);
    type->m_bForSkaters = false; // not for skaters
    type->m_bForGoalies = false; // not for goalies either
    // A skater (true, false): not for skaters, but not for goalies either.
    g_Random.ScriptReals({0.0});
    EXPECT_EQ(DailyDraw(5), type);
    // A goalie (false, true): not for skaters.
    g_Random.ScriptReals({0.0});
    EXPECT_EQ(m_Helper.PickInjuryType(false, true, false, false, true, 5, false, true), type);
    type->m_bForSkaters = true;
    type->m_bForGoalies = false;
    EXPECT_EQ(m_Helper.PickInjuryType(false, true, false, false, true, 5, false, true), nullptr);
}

// Every injury the game can draw finds a type in the shipped file: each length
// from 1 to 366 days, career-ending ones above 200, for skaters and goalies, in
// games (asking no kind, kind 2 or kind 3) and in the clubs' daily draw.
TEST_F(CHelperInjuries, ShippedTypesFitEveryDrawOfTheGame)
{
    // Loading is asserted because without types each of the draws below would fail and bury the
    // real cause.
    ASSERT_GT(CInjuryType::LoadInjuryTypes(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database")), 0);
    struct Draw
    {
        const char* name;
        bool kind2, kind3, offIce;
    };
    const Draw draws[] = {{"in game, any kind", false, false, false},
                          {"in game, kind 2", true, false, false},
                          {"in game, kind 3", false, true, false},
                          {"daily", true, false, true}};
    // No values are scripted here, since it only matters that the pool is not empty, whichever
    // type is picked. Per draw and role there are 366 ordinary lengths and 166 career-ending ones,
    // 201 to 366 days.
    for (const Draw& d : draws)
        for (bool skater : {true, false})
            for (int days = 1; days <= 366; ++days)
                for (bool severe : {false, true})
                {
                    if (severe && days <= 200)
                        continue;
                    const CInjuryType* type = m_Helper.PickInjuryType(false, d.kind2, d.kind3, skater,
                                                                      !skater, days, severe, d.offIce);
                    EXPECT_NE(type, nullptr) << d.name << (skater ? ", skater, " : ", goalie, ") << days
                                             << (severe ? " days, career-ending" : " days");
                }
}

TEST_F(CHelperInjuries, ChanceTest)
{
    // round(50 x 3 / 100) = 2 >= u x 1 for every u.
    g_Random.ScriptWords({kLargestWord});
    EXPECT_TRUE(m_Helper.RollChance(1, 50, 3));
    // round(10 x 4 / 100) = 0: only u = 0 passes.
    g_Random.ScriptReals({0.0, 0.001});
    EXPECT_TRUE(m_Helper.RollChance(100, 10, 4));
    EXPECT_FALSE(m_Helper.RollChance(100, 10, 4));
    // round(30 x 5 / 100) = round(1.5) = 2 against u x 100.
    g_Random.ScriptReals({0.02, 0.021});
    EXPECT_TRUE(m_Helper.RollChance(100, 30, 5));
    EXPECT_FALSE(m_Helper.RollChance(100, 30, 5));
    EXPECT_EQ(g_Random.DrawCount(), 5u);

    // A chance of zero or less is refused before a number is drawn, so the count stays at 5.
    // Without that early answer, a zero chance could still pass on u = 0.
    EXPECT_FALSE(m_Helper.RollChance(1, 0, 100));
    EXPECT_FALSE(m_Helper.RollChance(1, -5, 100));
    EXPECT_EQ(g_Random.DrawCount(), 5u);
}

namespace
{
// Builds the smallest world the stop checks need: a manager with a club, the club's league and one
// player. The objects are linked by id, so they must be added before the links are set. g_pSim
// points at a member of the fixture and is cleared in TearDown, before that member is destroyed.
class StopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_pManager = m_World.AddPersonnel();
        m_pTeam = m_World.AddTeam();
        m_pLeague = m_World.AddLeague();
        m_pTeam->m_iLeagueId = m_pLeague->m_iId;
        m_pManager->m_iTeamId = m_pTeam->m_iId;
        SetActingManager(static_cast<uint16_t>(m_pManager->m_iId));
        m_pPlayer = m_World.AddPlayer();
    }
    void TearDown() override { g_pSim = nullptr; }

    void Injure(int days, bool dayToDay, int value)
    {
        // Id 0 is a real injury; -1 is the value that means none.
        m_pPlayer->m_iInjuryId = 0;
        m_pPlayer->m_iInjuryDays = static_cast<uint16_t>(days);
        m_pPlayer->m_bDayToDay = dayToDay;
        m_pPlayer->m_iInjuryValue = static_cast<uint16_t>(value);
    }

    CDraft* AddDraft(const QDate& date)
    {
        auto* d = new CDraft();
        // The league refers to its drafts by id, so the position that append returns is stored in
        // the draft for the tests to pass on.
        d->m_iId = g_Drafts.append(d);
        d->m_dateDraft = date;
        return d;
    }

    TestWorld m_World;
    CSim m_Sim;
    CHelper m_Helper;
    CPersonnel* m_pManager = nullptr;
    CTeam* m_pTeam = nullptr;
    CLeague* m_pLeague = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

using CHelperInjuriesStops = StopTest;

TEST_F(CHelperInjuriesStops, InjuryStopThresholds)
{
    struct Case
    {
        int iOption;
        int iDays;
        bool bStop;
    };
    // The cases on either side of a limit show that the limit itself counts: option 4 lets 13 days
    // pass and stops at 14, option 7 passes 59 and stops at 60. Option 0 stops even at 0 days,
    // while 8 and -1 do not stop even at 100.
    const Case cases[] = {{0, 0, true},   {1, 2, false}, {1, 3, true},    {2, 5, true},    {3, 6, false},
                          {4, 13, false}, {4, 14, true}, {5, 21, true},   {6, 29, false},  {6, 30, true},
                          {7, 59, false}, {7, 60, true}, {8, 100, false}, {-1, 100, false}};
    for (const Case& c : cases)
    {
        m_pManager->m_iInjuryBreakLimit = c.iOption;
        Injure(c.iDays, false, 0);
        EXPECT_EQ(m_Helper.IsInjuryStopForManager(*m_pManager, m_pPlayer->m_iId), c.bStop)
            << c.iOption << " " << c.iDays;
    }
    // An option that stops for everything still needs an injury, and a player id of -1 is answered
    // with false.
    m_pPlayer->m_iInjuryId = -1;
    m_pManager->m_iInjuryBreakLimit = 0;
    EXPECT_FALSE(m_Helper.IsInjuryStopForManager(*m_pManager, m_pPlayer->m_iId));
    EXPECT_FALSE(m_Helper.IsInjuryStopForManager(*m_pManager, -1));
}

TEST_F(CHelperInjuriesStops, StopsFollowTheNamedManagersOptions)
{
    // In a game of several human managers the top bar checks each one's club
    // with his own options, whoever holds the keys.
    CPersonnel* other = m_World.AddPersonnel();
    other->m_iTeamId = m_pTeam->m_iId;
    m_pManager->m_iInjuryBreakLimit = 7; // 60 days and more
    other->m_iInjuryBreakLimit = 1;      // 3 days and more
    m_pManager->m_iDtdBreakLimit = 6;    // a drop of 30% and more
    other->m_iDtdBreakLimit = 0;         // every day-to-day injury
    Injure(10, true, 10);
    EXPECT_FALSE(m_Helper.IsInjuryStopForManager(*m_pManager, m_pPlayer->m_iId));
    // The acting manager is still m_pManager, so a different answer here can only come from the
    // options of the manager passed in.
    EXPECT_TRUE(m_Helper.IsInjuryStopForManager(*other, m_pPlayer->m_iId));
    EXPECT_FALSE(m_Helper.IsDayToDayStopForManager(*m_pManager, m_pPlayer->m_iId));
    EXPECT_TRUE(m_Helper.IsDayToDayStopForManager(*other, m_pPlayer->m_iId));
}

TEST_F(CHelperInjuriesStops, DayToDayStopIncludesTheNamedDrop)
{
    struct Case
    {
        int iOption;
        bool bDayToDay;
        int iValue;
        bool bStop;
    };
    // Option 0 looks only at the day-to-day flag, so a drop of 50 without it does not stop. Option
    // 1 looks at the drop instead and stops at 5 even without the flag. Option 7 does not stop
    // even for a drop of 100.
    const Case cases[] = {{0, true, 0, true},   {0, false, 50, false}, {1, false, 4, false},
                          {1, false, 5, true},  {1, true, 6, true},    {2, true, 9, false},
                          {2, true, 10, true},  {5, true, 24, false},  {5, true, 25, true},
                          {6, true, 29, false}, {6, true, 30, true},   {7, true, 100, false}};
    for (const Case& c : cases)
    {
        m_pManager->m_iDtdBreakLimit = c.iOption;
        Injure(3, c.bDayToDay, c.iValue);
        EXPECT_EQ(m_Helper.IsDayToDayStopForManager(*m_pManager, m_pPlayer->m_iId), c.bStop)
            << c.iOption << " " << c.bDayToDay << " " << c.iValue;
    }
    m_pPlayer->m_iInjuryId = -1;
    m_pManager->m_iDtdBreakLimit = 0;
    EXPECT_FALSE(m_Helper.IsDayToDayStopForManager(*m_pManager, m_pPlayer->m_iId));
}

// Changes one condition at a time on the same objects, so the order of the steps matters: the
// first draft must be finished before the second is added, or it would answer for both.
TEST_F(CHelperInjuriesStops, DraftDay)
{
    const QDate today = m_Sim.World().GetDate();
    EXPECT_FALSE(m_Helper.IsDraftDayForManager(*m_pManager));

    CDraft* first = AddDraft(today);
    m_pLeague->m_iDraftOneId = first->m_iId;
    EXPECT_TRUE(m_Helper.IsDraftDayForManager(*m_pManager));
    first->m_bFinished = true;
    EXPECT_FALSE(m_Helper.IsDraftDayForManager(*m_pManager));

    CDraft* second = AddDraft(today.addYears(1));
    m_pLeague->m_iDraftTwoId = second->m_iId;
    EXPECT_FALSE(m_Helper.IsDraftDayForManager(*m_pManager));
    // The second draft is dated a year ahead and does not count in the ordinary world, but in this
    // kind it does until it is finished.
    m_Sim.World().m_iWorldKind = 2; // a historical game
    EXPECT_TRUE(m_Helper.IsDraftDayForManager(*m_pManager));
    second->m_bFinished = true;
    EXPECT_FALSE(m_Helper.IsDraftDayForManager(*m_pManager));

    // The draft is opened again so that the missing club is the only reason left for the answer to
    // be false.
    second->m_bFinished = false;
    m_pManager->m_iTeamId = -1;
    EXPECT_FALSE(m_Helper.IsDraftDayForManager(*m_pManager));
}

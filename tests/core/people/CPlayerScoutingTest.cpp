#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/SeenPotential.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class PlayerScoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Europe", "North America", "Asia"})
        {
            auto* c = new CContinent();
            c->m_sName = QString::fromLatin1(name);
            c->m_iId = static_cast<uint16_t>(g_Continents.append(c));
        }
        for (uint16_t continent : {0, 1, 2})
            m_World.AddNation(continent)->m_iContinentId = continent;
    }
    void TearDown() override { g_Random.ClearScript(); }

    CScoutReport* AddReport(CPlayer& p, int team, double abilityError, double potentialError)
    {
        auto* r = new CScoutReport();
        r->m_iTeamId = team;
        r->m_dAbilityError = abilityError;
        r->m_dPotentialError = potentialError;
        p.m_lScoutReports.append(r);
        return r;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
};
} // namespace

using CPlayerScouting = PlayerScoutingTest;

TEST_F(CPlayerScouting, InitialErrorPulledByAgeAndCappedByContinent)
{
    const struct
    {
        double r1, r2;
        int age;
        uint16_t nation; // 0 Europe, 1 North America, 2 Asia, 9999 none
        int expected;
    } cases[] = {
        {1.0, 0.4, 19, 0, 13},    // 17, pulled by four steps of 1 (15..18)
        {1.0, 0.4, 15, 0, 17},    // no pull at 15
        {0.5, 0.62, 30, 0, 0},    // 5 is pulled to 0 and stays there
        {0.0, 0.04, 30, 0, 0},    // -38: the steps from 15 to 29 add up to 40
        {0.0, 0.04, 27, 0, -5},   // steps 15..26 add up to 33
        {1.0, 0.72, 15, 0, 30},   // Europe keeps 30
        {1.0, 0.72, 15, 1, 30},   // so does North America
        {1.0, 0.72, 15, 2, 10},   // any other continent caps it at 10
        {0.0, 0.23, 15, 2, -30},  // a negative error is not limited
        {1.0, 0.72, 15, 9999, 30} // without a nation no cap
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        MakePlayer(p, CPlayer::PosCentre, c.age, 10);
        p.m_iNationId = c.nation;
        g_Random.ScriptReals({c.r1, c.r2});
        g_Random.ResetDrawCount();
        p.InitScoutingError();
        EXPECT_EQ(p.m_iScoutingError, c.expected) << c.r1 << "/" << c.r2 << " age " << c.age;
        EXPECT_EQ(g_Random.DrawCount(), 2u);
    }
}

TEST_F(CPlayerScouting, SeasonReductionBoundsTheReports)
{
    const struct
    {
        int age;
        int error;
        double reportError;
        int newError;
        double newReportError;
    } cases[] = {
        {22, -2, -2, 0, -2},                        // step 3, not past 0; -2 is not above 0
        {22, -13, -25, -10, -10},                   // raised to the new error
        {22, -13, -5, -10, -5},   {22, 3, 4, 0, 0}, // lowered to 0
        {22, 3, -4, 0, -4},                         // a negative report error stays below 0
        {30, 7, 9, 7, 7},                           // no step from 28 on, but the reports are bounded
        {19, 0, 9, 0, 9},                           // an error of 0 leaves everything alone
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        MakePlayer(p, CPlayer::PosCentre, c.age, 10);
        p.m_iScoutingError = c.error;
        CScoutReport* r = AddReport(p, 0, c.reportError, c.reportError);
        p.ReduceScoutingError();
        EXPECT_EQ(p.m_iScoutingError, c.newError) << c.error << " at " << c.age;
        EXPECT_EQ(r->m_dAbilityError, c.newReportError) << c.error << " at " << c.age;
        EXPECT_EQ(r->m_dPotentialError, c.newReportError) << c.error << " at " << c.age;
    }
}

TEST_F(CPlayerScouting, SeenAttributesStayWithinOnePoint)
{
    CTeam* computer = m_World.AddTeam();
    CTeam* human = m_World.AddTeam();
    human->m_bHumanManaged = true;
    CPlayer p;
    const struct
    {
        int error;
        CTeam* team;
        int scouting;
        double value;
        int seen;
    } cases[] = {
        {40, nullptr, 0, 10, 11},   {-40, nullptr, 0, 10, 9},   {40, human, 40, 10, 11},
        {40, computer, 40, 10, 10}, {20, computer, 20, 10, 11}, {4, nullptr, 0, 10, 10},
        {-40, nullptr, 0, 0, 0},    {-40, nullptr, 0, 0.5, 0},  {15, computer, 0, 20, 21},
    };
    for (const auto& c : cases)
    {
        p.m_iScoutingError = c.error;
        if (c.team)
            c.team->m_iAbilityScouting = static_cast<uint16_t>(c.scouting);
        EXPECT_EQ(p.GetScoutedRating(c.team, c.value), c.seen) << c.error << " " << c.value;
    }
    p.m_iScoutingError = 20;
    computer->m_iAbilityScouting = 20;
    EXPECT_DOUBLE_EQ(p.GetScoutingErrorFor(computer), 10.0);
    EXPECT_DOUBLE_EQ(p.GetScoutingErrorFor(human), 20.0);
}

TEST_F(CPlayerScouting, SeenAbilityAndPotential)
{
    CLeague* league = m_World.AddLeague();
    // Skater term: 0.375 x 10 + 0.35 x 20 + 0.2 x 40 + 0.075 x 100 = 26.25.
    league->m_aiLevelGaps[CLeague::AreaOffence] = 10;
    league->m_aiLevelGaps[CLeague::AreaDefence] = 20;
    league->m_aiLevelGaps[CLeague::AreaPhysical] = 40;
    league->m_aiLevelGaps[CLeague::AreaMental] = 100;
    league->m_aiLevelGaps[CLeague::AreaGoalie] = 50; // goalie term 0.8 x 50 + 0.2 x 100 = 60
    const double skaterTerm = 26.25 / 25 * 0.4;
    CTeam* human = m_World.AddTeam();
    human->m_bHumanManaged = true;
    human->m_iLeagueId = league->m_iId;
    CTeam* computer = m_World.AddTeam();
    computer->m_iLeagueId = league->m_iId;
    computer->m_iAbilityScouting = 30;
    computer->m_iPotentialScouting = 20;

    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 19, 10);
    p.m_dAbility = 6.0;
    p.m_dPotential = 8.0;
    p.m_iScoutingError = 20;

    // Without a report the human club sees the full error, held to half a point.
    EXPECT_NEAR(p.GetAbilityAsSeenBy(human, nullptr), 6.5 + skaterTerm, 1e-12);
    EXPECT_NEAR(p.GetAbilityAsSeenBy(nullptr, nullptr), 6.5, 1e-12);
    // A computer club's scouting of 30 leaves a quarter of the error: 6.0 x 1.05.
    EXPECT_NEAR(p.GetAbilityAsSeenBy(computer, nullptr), 6.3 + skaterTerm, 1e-12);
    // The potential is not held: 8.0 x 1.2, and 8.0 x 1.1 for the computer club.
    EXPECT_NEAR(p.GetPotentialAsSeenBy(human, nullptr), 9.6 + skaterTerm, 1e-12);
    EXPECT_NEAR(p.GetPotentialAsSeenBy(computer, nullptr), 8.8 + skaterTerm, 1e-12);

    // With a report the human club sees the report's values, the computer club does not.
    CScoutReport* report = AddReport(p, human->m_iId, 0, 0);
    report->m_dSeenAbility = 5.1;
    report->m_dSeenPotential = 7.7;
    EXPECT_DOUBLE_EQ(p.GetAbilityAsSeenBy(human, nullptr), 5.1);
    EXPECT_DOUBLE_EQ(p.GetPotentialAsSeenBy(human, league), 7.7);
    EXPECT_NEAR(p.GetAbilityAsSeenBy(computer, nullptr), 6.3 + skaterTerm, 1e-12);

    // A potential seen below the ability, or a player past his development, shows the ability.
    // Error -40: the potential 8.0 looks like 4.8, below the ability held at 5.5.
    p.m_iScoutingError = -40;
    EXPECT_NEAR(p.GetPotentialAsSeenBy(nullptr, nullptr), 5.5, 1e-12);
    p.SetAttribute(CPlayer::AttrAging, 4);
    p.m_dPotential = 9.0;
    EXPECT_NEAR(p.GetPotentialAsSeenBy(nullptr, nullptr), 5.5, 1e-12);

    // League-relative values ignore the error.
    EXPECT_NEAR(p.GetAbilityInLeague(league), 6.0 + 26.25 / 25 * 0.27, 1e-12);
    EXPECT_NEAR(p.GetPotentialInLeague(nullptr), 9.0, 1e-12);
    CPlayer goalie;
    MakePlayer(goalie, CPlayer::PosGoalie, 25, 10);
    goalie.m_dAbility = 5.0;
    EXPECT_NEAR(goalie.GetAbilityInLeague(league), 5.0 + 60.0 / 25 * 0.27, 1e-12);
}

TEST_F(CPlayerScouting, OtherClubsReportsGoStale)
{
    CPlayer p;
    MakePlayer(p, CPlayer::PosCentre, 25, 10);
    p.m_iTeamId = 1;
    p.m_iFranchiseTeamId = 2;
    auto report = [&](int team, int level, int daysOld, double error)
    {
        CScoutReport* r = AddReport(p, team, error, 0);
        r->m_usLevel = static_cast<uint16_t>(level);
        r->m_dateUpdated = QDate(2013, 8, 15).addDays(-daysOld);
        r->m_dSeenAbility = 5.0;
        r->m_dSeenPotential = 6.0;
        return r;
    };
    CScoutReport* own = report(1, 4, 700, 5);
    CScoutReport* organisation = report(2, 4, 700, 5);
    CScoutReport* fresh = report(3, 4, 6, 5);   // not a week old
    CScoutReport* lucky = report(4, 4, 70, -5); // 10 weeks: stale when r x 100 < 10
    CScoutReport* stale = report(5, 4, 70, -5);
    CScoutReport* levelThree = report(6, 3, 700, 5);
    g_Random.ScriptReals({0.1, 0.05, 0.5});
    g_Random.ResetDrawCount();
    p.AgeScoutReports();
    EXPECT_EQ(g_Random.DrawCount(), 3u); // one test each for the two old reports, one size for the stale one
    for (CScoutReport* r : {own, organisation, fresh, lucky})
    {
        EXPECT_DOUBLE_EQ(r->m_dSeenAbility, 5.0);
        EXPECT_EQ(r->m_usLevel, 4);
    }
    EXPECT_DOUBLE_EQ(levelThree->m_dSeenAbility, 5.0);
    EXPECT_EQ(stale->m_usLevel, 3);
    EXPECT_DOUBLE_EQ(stale->m_dAbilityError, -15.0); // moves away from 0 by 10
    EXPECT_DOUBLE_EQ(stale->m_dSeenAbility, 5.5);
    EXPECT_DOUBLE_EQ(stale->m_dSeenPotential, 6.6);
}

TEST_F(CPlayerScouting, PotentialAboveOrBelowABoundAnswersAsTheView)
{
    // The looks over the open players ask only whether the potential they see
    // lies beyond a bound, reckoning the age only where it decides: every
    // answer is the one the view itself gives, for each kind of club, on
    // either side of the years of growing, with the potential seen above or
    // below the ability, and at bounds on both sides of each value and on it.
    CLeague* league = m_World.AddLeague();
    league->m_aiLevelGaps[CLeague::AreaOffence] = 30;
    CTeam* computer = m_World.AddTeam();
    computer->m_iLeagueId = league->m_iId;
    computer->m_iPotentialScouting = 10;
    computer->m_iAbilityScouting = 25;
    CTeam* human = m_World.AddTeam();
    human->m_bHumanManaged = true;
    human->m_iLeagueId = league->m_iId;
    CTeam* reporting = m_World.AddTeam();
    reporting->m_bHumanManaged = true;
    reporting->m_iLeagueId = league->m_iId;

    const struct
    {
        int age;
        double ability, potential;
        int error;
    } players[] = {
        {19, 4.0, 7.5, 12},  // growing, the potential seen above the ability
        {34, 4.0, 7.5, 12},  // past growing: the ability is shown
        {19, 6.0, 5.0, 0},   // the potential seen below the ability
        {22, 3.0, 6.0, -30}, // an error that takes the potential under the ability
        {21, 5.0, 5.0, 20},  // both alike before the error
    };
    for (const auto& c : players)
    {
        CPlayer p;
        MakePlayer(p, CPlayer::PosCentre, c.age, 4);
        p.m_dAbility = c.ability;
        p.m_dPotential = c.potential;
        p.m_iScoutingError = c.error;
        CScoutReport* report = AddReport(p, reporting->m_iId, 0, 0);
        report->m_dSeenAbility = c.ability - 0.5;
        report->m_dSeenPotential = c.potential + 0.5;
        for (const CTeam* team : {static_cast<const CTeam*>(nullptr), static_cast<const CTeam*>(computer),
                                  static_cast<const CTeam*>(human), static_cast<const CTeam*>(reporting)})
        {
            const double view = p.GetPotentialAsSeenBy(team, league);
            const double ability = p.GetAbilityAsSeenBy(team, league);
            for (double bound : {view - 1.0, view, view + 1.0, ability - 0.25, ability, ability + 0.25,
                                 (view + ability) / 2, 6.0, 5.0})
            {
                EXPECT_EQ(PotentialSeenAbove(p, team, league, bound), view > bound)
                    << "age " << c.age << " bound " << bound << " view " << view;
                EXPECT_EQ(PotentialSeenBelow(p, team, league, bound), view < bound)
                    << "age " << c.age << " bound " << bound << " view " << view;
            }
        }
    }
}

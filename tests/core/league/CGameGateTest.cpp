/*
 * Works out one home game's attendance and income, then the injuries a game can cause, with the
 * random draws scripted so that results are exact. The fixture builds a league, two clubs, an
 * arena and a game that refers to the league and clubs by id; the tests change some inputs and run
 * CalculateAttendance or InjurePlayerInGame. Scripted draws are read in order, so a script must
 * follow the order in which the game code asks for them. The draw count then tells which branch
 * ran, which matters where two paths return the same value.
 */
#include "core/database/CArena.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A home club of basis attendance 15,000, market size 3 and fan loyalty 2 at
// the league's average price, in an arena of 18,000 seats, season 2013 of 82
// games per club.
class CGameGate : public ::testing::Test
{
protected:
    // g_pSim must point at the fixture's own sim, and the draw count goes back to 0 last, so the
    // counts in the tests cover only their own calls.
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().m_iSeasonYear = 2013;
        m_Sim.World().SetCurrentDate(QDate(2013, 12, 7)); // a Saturday
        m_pLeague = m_World.AddLeague(1);
        m_pLeague->m_iAverageTicketPrice = 40;
        m_World.AddRules(m_pLeague)->m_iRegularSeasonGames = 82;
        m_pArena = m_World.AddArena(QStringLiteral("Arena"));
        m_pArena->SetCapacity(18000);
        m_pHome = m_World.AddTeam(m_pLeague);
        m_pHome->m_iArenaId = m_pArena->m_iId;
        m_pHome->m_iBasisAttendance = 15000;
        m_pHome->m_iTicketPrice = 40;
        m_pHome->SetMarketSize(3);
        m_pHome->SetFanLoyalty(2);
        m_pAway = m_World.AddTeam(m_pLeague);
        m_Game.m_iLeagueId = m_pLeague->m_iId;
        m_Game.m_iHomeTeam = m_pHome->m_iId;
        m_Game.m_iAwayTeam = m_pAway->m_iId;
        g_Random.ClearScript();
        g_Random.ResetDrawCount();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        // m_Sim dies with the fixture, so the global pointer must not keep its address.
        g_pSim = nullptr;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CArena* m_pArena = nullptr;
    CTeam* m_pHome = nullptr;
    CTeam* m_pAway = nullptr;
    CGame m_Game;
};
} // namespace

struct GateCase
{
    const char* name;
    QDate date;
    int priceAboveAverage;
    int lastSeasonWins; // of 82; -1 no entry of last season
    // Read only when lastSeasonWins is not -1.
    int regulationWins; // of 40 games this season
    int capacity;
    int attendance; // with a random term of 0
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GateCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class CGameGateAttendance : public CGameGate, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(CGameGateAttendance, WorkedExamples)
{
    const GateCase& c = GetParam();
    m_Sim.World().SetCurrentDate(c.date);
    m_pHome->m_iTicketPrice = static_cast<uint16_t>(40 + c.priceAboveAverage);
    m_pArena->SetCapacity(c.capacity);
    // With -1 both the history and this season's record are left alone. Otherwise the pace is
    // compared: 41 of 82 and 20 of 40 are both .500 and change nothing, while 30 of 40 adds 600
    // people.
    if (c.lastSeasonWins >= 0)
    {
        CTeamHistoryEntry older(m_pHome->m_iId);
        older.m_iSeason = 2011; // an older season is not read
        older.m_iRegulationWins = 80;
        older.m_iRegulationLosses = 2;
        CTeamHistoryEntry last(m_pHome->m_iId);
        last.m_iSeason = 2012;
        last.m_iRegulationWins = static_cast<uint16_t>(c.lastSeasonWins);
        last.m_iRegulationLosses = static_cast<uint16_t>(82 - c.lastSeasonWins);
        m_pHome->m_vHistory = {older, last};
        m_pHome->m_currentSeason.m_iRegulationWins = static_cast<uint16_t>(c.regulationWins);
        m_pHome->m_currentSeason.m_iRegulationLosses = static_cast<uint16_t>(40 - c.regulationWins);
    }
    g_Random.ScriptReals({0.0, 0.0, 0.0});
    m_Game.CalculateAttendance();
    EXPECT_EQ(m_Game.m_iAttendance, c.attendance);
    EXPECT_EQ(m_Game.m_iGateRevenue, c.attendance * m_pHome->m_iTicketPrice);
    EXPECT_EQ(m_Game.m_iConcessionsRevenue, 4 * c.attendance);
    // The cast cuts the fraction off: 1.6 x 16238 = 25980.8 becomes 25980.
    EXPECT_EQ(m_Game.m_iMerchandisingRevenue, static_cast<int>(1.6 * c.attendance));
    EXPECT_EQ(m_Game.m_iLuxuryBoxRevenue, 0);
    EXPECT_EQ(g_Random.DrawCount(), 3u) << "no luxury draw without boxes";
}

// Ten dollars either way move the Wednesday crowd by about 291, and the Saturday crowd of 16238 is
// cut to the 15000 seats in the last row. The names become part of the test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Gate, CGameGateAttendance,
    ::testing::Values(GateCase{"Saturday", QDate(2013, 12, 7), 0, -1, 0, 18000, 16238},
                      GateCase{"Friday", QDate(2013, 12, 6), 0, -1, 0, 18000, 16238},
                      GateCase{"Sunday", QDate(2013, 12, 8), 0, -1, 0, 18000, 15562},
                      GateCase{"Wednesday", QDate(2013, 12, 4), 0, -1, 0, 18000, 15279},
                      GateCase{"TenDollarsDearer", QDate(2013, 12, 4), 10, -1, 0, 18000, 14988},
                      GateCase{"TenDollarsCheaper", QDate(2013, 12, 4), -10, -1, 0, 18000, 15571},
                      GateCase{"OnLastSeasonsPace", QDate(2013, 12, 4), 0, 41, 20, 18000, 15279},
                      GateCase{"AheadOfLastSeasonsPace", QDate(2013, 12, 4), 0, 41, 30, 18000, 15879},
                      GateCase{"SoldOut", QDate(2013, 12, 7), 0, -1, 0, 15000, 15000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGameGate, TheRandomTermsAndTheLuxuryBoxes)
{
    m_pArena->SetLuxuryBoxes(10);
    m_pArena->SetQuality(2); // attendance factor 1.05
    // One draw for the attendance and three for the incomes; without boxes the fourth is not made.
    g_Random.ScriptReals({1.0, 0.5, 0.5, 0.5});
    m_Game.CalculateAttendance();
    EXPECT_EQ(m_Game.m_iAttendance, 16288);
    EXPECT_EQ(m_Game.m_iConcessionsRevenue, 4 * 16288 + 750);
    EXPECT_EQ(m_Game.m_iMerchandisingRevenue, static_cast<int>(1.6 * 16288 + 450));
    // 1100 x 10 boxes x 16288 / 18000 is 9953.8, cut to 9953, so the income follows the share of
    // seats filled.
    EXPECT_EQ(m_Game.m_iLuxuryBoxRevenue, static_cast<int>((50 + 1050) * 10 * (16288 / 18000.0)));
    EXPECT_EQ(g_Random.DrawCount(), 4u);
}

TEST_F(CGameGate, AMissingArenaIsLoggedAndNobodyComes)
{
    LogCapture log;
    // The arena stays in the world, but the club's id no longer leads to it.
    m_pHome->m_iArenaId = -1;
    m_pHome->m_sName = QStringLiteral("Harbour");
    m_pLeague->SetAbbreviation(QStringLiteral("RHL"));
    m_pArena->SetCapacity(0);
    m_Game.CalculateAttendance();
    EXPECT_EQ(m_Game.m_iAttendance, 0);
    EXPECT_EQ(m_Game.m_iGateRevenue, 0);
    EXPECT_EQ(g_Random.DrawCount(), 0u);
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().contains(QStringLiteral("(RHL) -> Arena Missing!")));
}

// --- Injuries during a game ---

namespace
{
class CGameGateInjuries : public CGameGate
{
protected:
    void SetUp() override
    {
        CGameGate::SetUp();
        m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 3, 1);
        m_pType = m_World.AddInjuryType(1, 366, 1);
        // The only injury type carries this flag; the tests below find it with kinds 0 and -1, and
        // find none with kind 1.
        m_pType->m_bKind2 = true;
    }
    CPlayer* Skater(CTeam* team)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = CPlayer::PosCentre;
        p->SetPositionValue(CPlayer::PosCentre, 0, 15);
        p->SetBirthDate(1988, 1, 1);
        p->m_iInjuryProneness = p->m_iLegProneness = p->m_iTorsoProneness = 100;
        p->SetAttribute(CPlayer::AttrAging, 5);
        p->SetTeamId(team->m_iId);
        return p;
    }
    CInjuryType* m_pType = nullptr;
};
} // namespace

// threshold is the number of chances in 12000 that an exposure goes on to the length draw; an
// existing injury raises it from 188 to 563.
struct GameWeightCase
{
    const char* name;
    int proneness;
    uint16_t type;
    bool injured;
    int threshold;
};

void PrintTo(const GameWeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class CGameGateInjuriesWeight : public CGameGateInjuries, public ::testing::WithParamInterface<GameWeightCase>
{
};

TEST_P(CGameGateInjuriesWeight, ChanceOfAnExposure)
{
    const GameWeightCase& c = GetParam();
    CPlayer* p = Skater(m_pAway);
    p->m_iInjuryProneness = static_cast<uint16_t>(c.proneness);
    if (c.injured)
    {
        p->m_iInjuryId = m_pType->m_iId;
        p->m_iInjuryDays = 20;
    }
    m_Game.m_iType = c.type;
    // For 188 these are 187.999 / 12000, just inside, then a length draw that gives 0 days, then
    // 188.001 / 12000, just outside. Both calls return false, so only the draw count separates
    // them.
    g_Random.ScriptReals({(c.threshold - 0.001) / 12000.0, 0.5, (c.threshold + 0.001) / 12000.0});
    EXPECT_FALSE(m_Game.InjurePlayerInGame(-1, p));
    EXPECT_EQ(g_Random.DrawCount(), 2u) << "passed, then a length of 0";
    // This call meets the same threshold only if the first one left the player as he was.
    EXPECT_FALSE(m_Game.InjurePlayerInGame(-1, p));
    EXPECT_EQ(g_Random.DrawCount(), 3u) << "failed";
}

INSTANTIATE_TEST_SUITE_P(
    Weights, CGameGateInjuriesWeight,
    ::testing::Values(GameWeightCase{"Healthy", 100, CGame::TypeRegularSeason, false, 188},
                      GameWeightCase{"AlreadyInjured", 100, CGame::TypeRegularSeason, true, 563},
                      GameWeightCase{"PreSeason", 100, CGame::TypePreSeason, false, 206},
                      GameWeightCase{"LowProneness", 10, CGame::TypeRegularSeason, true, 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGameGateInjuries, AnInjuryCountsForTheLeagueTheClubAndTheNews)
{
    CPlayer* p = Skater(m_pAway);
    // 8 days (u medium, t 0, v 0), type, coin; a spare draw stays unread.
    g_Random.ScriptReals({0.0, 0.9, 0.0, 0.0, 0.0, 0.9, 0.1});
    ASSERT_TRUE(m_Game.InjurePlayerInGame(0, p));
    EXPECT_EQ(p->m_iInjuryDays, 8);
    EXPECT_EQ(m_pLeague->m_iInjuryCount, 1);
    // The days go to the club of the injured player, here the visitors.
    EXPECT_EQ(m_pAway->m_iSeasonInjuryDays, 8);
    EXPECT_TRUE(m_pAway->m_bLineupRebuildPending);
    EXPECT_EQ(p->GetAttribute(CPlayer::AttrAging), 5) << "no aging draw below 32 days";
    EXPECT_EQ(g_Random.ScriptedLeft(), 1);
}

TEST_F(CGameGateInjuries, AMonthOutMayAgeHim)
{
    CPlayer* p = Skater(m_pAway);
    // 32 days (the long band's first row), type, coin, and the aging draw of
    // a 32-90 day injury at its limit of 10.
    g_Random.ScriptReals({0.0, 0.995, 0.0, 1 / 335.0 + 1e-9, 0.0, 0.9, 0.1});
    // The 1e-9 in the script keeps that draw just past 1/335 despite rounding. All seven draws are
    // used, the last one being the aging draw that takes the attribute from 5 to 4.
    ASSERT_TRUE(m_Game.InjurePlayerInGame(0, p));
    EXPECT_EQ(p->m_iInjuryDays, 32);
    EXPECT_EQ(p->GetAttribute(CPlayer::AttrAging), 4);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CGameGateInjuries, AHistoricalWorldMakesNoSeverityDraw)
{
    // World kind 2 is the historical one. A severity draw after the length would take the 0.0
    // meant for the type and shift the later draws.
    m_Sim.World().m_iWorldKind = 2;
    CPlayer* p = Skater(m_pAway);
    // 366 days: no severity draw; type, coin, aging.
    g_Random.ScriptReals({0.0, 1.0, 0.9, 1.0, 0.0, 0.9, 0.9});
    ASSERT_TRUE(m_Game.InjurePlayerInGame(-1, p));
    EXPECT_EQ(p->m_iInjuryDays, 366);
    EXPECT_FALSE(p->m_bSevereInjury);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CGameGateInjuries, NoTypeOfTheKindIsLogged)
{
    LogCapture log;
    CPlayer* p = Skater(m_pAway);
    // The chance passes and three draws set a length, but no type fits kind 1, so the script needs
    // no type draw and the player stays healthy.
    g_Random.ScriptReals({0.0, 0.8, 0.0, 0.0});
    EXPECT_FALSE(m_Game.InjurePlayerInGame(1, p)) << "kind 1 asks for the third class";
    EXPECT_EQ(p->m_iInjuryId, -1);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("INJURY - No injury available!")));
}

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/people/CPersonnel.h"
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"
#include "core/team/MarketSalaryDay.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <limits>
#include <optional>

namespace
{
// The league pays 500,000 / 1,000,000 / 2,000,000 / 5,000,000 (poor, average,
// good, star) and is the weakest of the world, so its scale prices every
// established player. The player is 30, of middling greed and a free agent.
class MarketWorld : public ContractsWorld
{
protected:
    void SetUp() override
    {
        ContractsWorld::SetUp();
        SetBasis(m_pLeague, 500000, 1000000, 2000000, 5000000);
        m_pRules->m_iMinimumSalary = 400000;
        m_pRules->SetRegularSeasonGames(82);
        m_pPlayer = Signed(nullptr, nullptr, {});
        m_pPlayer->SetBirthDate(1983, 3, 3);
        m_pPlayer->SetAttribute(CPlayer::AttrGreed, 10);
        m_pPlayer->m_iPosition = CPlayer::PosCentre;
        m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 20);
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0;
    }

    static void SetBasis(CLeague* league, int min, int avg, int good, int max)
    {
        league->m_aiContractBasis[0] = max;
        league->m_aiContractBasis[1] = good;
        league->m_aiContractBasis[2] = avg;
        league->m_aiContractBasis[3] = min;
    }

    // The salary on the scale alone: no club, no performance, no experience cut.
    int Scale(double ability)
    {
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = ability;
        return m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, true);
    }

    void AddLine(int season, int games, int points)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(m_pRival->m_iId);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(points);
        m_pPlayer->m_lSkaterSeasonLines.push_back(line);
    }

    CPlayer* m_pPlayer = nullptr;
};
} // namespace

using CPlayerMarketSalary = MarketWorld;

TEST_F(CPlayerMarketSalary, SalaryScaleBands)
{
    struct Case
    {
        const char* name;
        double ability;
        int salary;
    };
    const Case cases[] = {
        {"6.0 is paid the poor basis", 6.0, 500000},
        {"6.5 halfway to the average", 6.5, 750000},
        {"7 the average", 7.0, 1000000},
        {"8 on the way to good", 8.0, 2000000},
        {"8.5 jumps above good", 8.5, 2250000},
        {"past 8.5 it climbs from good again", 8.75, 2375000},
        {"9 halfway to the star midpoint", 9.0, 2750000},
        {"10.5 the star basis", 10.5, 5000000},
        {"12.6 beyond the scale", 12.6, 6000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Scale(c.ability), c.salary);
    }
}

// An established player asks on the scale of the league that asks, not on the
// weakest league's: there he would ask a strong league's minimum whatever his
// class.
TEST_F(CPlayerMarketSalary, EstablishedPlayersAskOnTheScaleOfTheLeagueThatAsks)
{
    CLeague* strong = m_World.AddLeague();
    CRules* rules = m_World.AddRules(strong);
    rules->m_iMinimumSalary = 0;
    SetBasis(strong, 900000, 1800000, 3600000, 9000000);
    struct Case
    {
        const char* name;
        double ability;
        int weak, strong;
    };
    const Case cases[] = {{"the poor basis", 6.0, 500000, 900000},
                          {"on the way to good", 8.0, 2000000, 3600000},
                          {"the star basis", 10.5, 5000000, 9000000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = c.ability;
        EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, true), c.weak);
        EXPECT_EQ(m_pPlayer->GetMarketSalary(strong, nullptr, false, false, true), c.strong);
        EXPECT_EQ(m_pPlayer->GetMarketSalary(strong, nullptr, false, true, true), c.strong)
            << "his own league's scale when asked";
    }
}

TEST_F(CPlayerMarketSalary, GreedYouthAndTheMinimum)
{
    m_pPlayer->SetAttribute(CPlayer::AttrGreed, 20);
    EXPECT_EQ(Scale(7.0), 1100000);
    m_pPlayer->SetAttribute(CPlayer::AttrGreed, 0);
    EXPECT_EQ(Scale(5.0), 450000);
    m_pPlayer->SetAttribute(CPlayer::AttrGreed, 10);

    // 19 with ability 6 and potential 8, young up to 24: 0.9 more ability.
    m_Date.World().m_iPlayerPeakAge = 24;
    m_pPlayer->SetBirthDate(1994, 1, 1);
    m_pPlayer->m_dAbility = 6.0;
    m_pPlayer->m_dPotential = 8.0;
    EXPECT_NEAR(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, true), 950000, 1);
    EXPECT_NEAR(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false), 475000, 1)
        << "a young player without experience earns half";

    m_pRules->m_iMinimumSalary = 480000;
    EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false), 480000);
}

TEST_F(CPlayerMarketSalary, PerformanceAndExperience)
{
    m_World.AddPlayerTemplate("Playmaker");
    m_pPlayer->m_iTemplateId = 0;
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0; // 2,000,000 on the scale
    struct Case
    {
        const char* name;
        int points;
        int games;
        int olderGames;
        bool noExperienceCut;
        int salary;
    };
    // Every step keeps whole dollars.
    const int plus15 = int(2000000 * 1.15);
    const Case cases[] = {
        {"a point a game and more", 100, 82, 0, true, int(2000000 * 1.35)},
        {"a 100-point season's games are not counted", 100, 82, 82, false, int(2000000 * 1.35) / 2},
        {"80 points", 80, 82, 0, true, int(2000000 * 1.25)},
        {"41 points", 41, 82, 0, true, plus15},
        {"40 points", 40, 82, 0, true, 2000000},
        {"80 games and 82 three seasons ago: 162 of 164", 41, 80, 82, false, int(plus15 * (162.0 / 215))},
        {"enough games: no cut", 41, 82, 82, false, plus15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_lSkaterSeasonLines.clear();
        AddLine(2010, c.olderGames, 0);
        AddLine(2012, c.games, c.points);
        EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, c.noExperienceCut), c.salary);
    }

    // A veteran is weighed by his last three seasons however long his career:
    // the great seasons long past, a tournament and the season in play count
    // for nothing, and both lines of a season he was traded in count. His
    // finished seasons may rest packed.
    for (const bool packed : {false, true})
    {
        SCOPED_TRACE(packed ? "packed" : "open");
        m_pPlayer->m_lSkaterSeasonLines.clear();
        for (int season = 1995; season < 2010; ++season)
            AddLine(season, 82, 150);
        AddLine(2010, 82, 0);
        AddLine(2012, 79, 41);
        AddLine(2012, 1, 0);
        AddLine(2012, 82, 150);
        m_pPlayer->m_lSkaterSeasonLines.back().m_iCompetitionId = 3;
        AddLine(2013, 40, 80);
        if (packed)
            m_pPlayer->m_lSkaterSeasonLines.PackBefore(2013);
        EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false),
                  int(plus15 * (162.0 / 215)));
    }

    // The bonus stops at 1.15 x the league's star basis.
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 10.5;
    m_pPlayer->m_lSkaterSeasonLines.clear();
    AddLine(2012, 82, 100);
    EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, true), int(1.15 * 5000000));

    // A restricted free agent to be is cut by his experience however much he has played.
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0;
    m_pPlayer->m_lSkaterSeasonLines.clear();
    AddLine(2010, 100, 0);
    AddLine(2012, 82, 40);
    EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false), 2000000);
    m_pRules->SetRestrictedFreeAgents(true);
    m_pPlayer->m_bUnrestrictedFreeAgent = false;
    EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false),
              int(2000000 * (182.0 / 215)));
}

// A man's seasons in other leagues tell the market he is no newcomer: each
// counts the share of its league's schedule he played, at the asking league's
// length, weighed by that league's strength beside the asking one. Counted as
// nothing, the farm league's regulars and the European veterans all signed
// with the major league at its minimum.
TEST_F(CPlayerMarketSalary, SeasonsInEveryLeagueCountAsExperienceByTheirStrength)
{
    m_World.AddPlayerTemplate("Playmaker");
    m_World.AddPlayerTemplate("Grinder");
    m_pPlayer->m_iTemplateId = 1; // no scoring bonus: the experience alone moves the price
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0; // 2,000,000 on the scale
    m_pLeague->m_dLeagueValue = 1.0;
    CLeague* weaker = m_pFarmLeague;
    weaker->m_dLeagueValue = 0.5;
    m_World.AddRules(weaker)->SetRegularSeasonGames(60);
    CLeague* shortSeason = m_World.AddLeague();
    shortSeason->m_dLeagueValue = 1.0;
    m_World.AddRules(shortSeason)->SetRegularSeasonGames(60);
    struct Line
    {
        const CLeague* league;
        int season;
        int games;
    };
    struct Case
    {
        const char* name;
        int askingGames;
        std::vector<Line> lines;
        double weight;
    };
    const Case cases[] = {
        {"no lines: a newcomer", 82, {}, 0.5},
        {"three full seasons of a league half as strong", 82,
         {{weaker, 2010, 60}, {weaker, 2011, 60}, {weaker, 2012, 60}}, 123.0 / 215},
        {"half a season of his own and a full one half as strong", 82,
         {{m_pLeague, 2012, 41}, {weaker, 2011, 60}}, 0.5},
        {"two full seasons of a league as strong with a shorter schedule", 82,
         {{shortSeason, 2011, 60}, {shortSeason, 2012, 60}}, 1.0},
        {"a season and a half of his own", 82, {{m_pLeague, 2011, 41}, {m_pLeague, 2012, 82}}, 123.0 / 215},
        {"a season weaker, two of his own: no cut", 82,
         {{m_pLeague, 2011, 82}, {m_pLeague, 2012, 82}, {weaker, 2010, 30}}, 1.0},
        {"the season in play and four seasons ago count for nothing", 82,
         {{weaker, 2013, 60}, {weaker, 2009, 60}}, 0.5},
        {"a shorter season asks: three seasons half as strong", 60,
         {{weaker, 2010, 60}, {weaker, 2011, 60}, {weaker, 2012, 60}}, 90.0 / (215.0 * 60 / 82)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetRegularSeasonGames(c.askingGames);
        m_pPlayer->m_lSkaterSeasonLines.clear();
        for (const Line& line : c.lines)
        {
            AddLine(line.season, line.games, 0);
            m_pPlayer->m_lSkaterSeasonLines.back().m_iLeagueId = static_cast<uint16_t>(line.league->m_iId);
        }
        EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, nullptr, false, false, false), int(2000000 * c.weight));
    }
}

TEST_F(CPlayerMarketSalary, WhatHeThinksOfTheClub)
{
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 7.0; // 1,000,000
    const auto forClub = [this]
    { return m_pPlayer->GetMarketSalary(m_pLeague, m_pClub, false, false, true); };
    EXPECT_EQ(forClub(), 1000000);
    EXPECT_EQ(m_pPlayer->GetMarketSalary(m_pLeague, m_pClub, true, false, true), 1000000)
        << "the club's own view knows nothing of his feelings";

    m_pPlayer->SetTeamId(m_pClub->m_iId);
    m_pPlayer->SetAttribute(CPlayer::AttrLoyalty, 20);
    EXPECT_EQ(forClub(), 900000) << "loyal to his club";
    m_pPlayer->SetTeamId(-1);
    m_pPlayer->m_iFavouriteTeamId = m_pClub->m_iId;
    EXPECT_EQ(forClub(), 900000);
    m_pPlayer->m_iFavouriteTeamId = -1;
    m_pPlayer->m_iDislikedTeamId = m_pClub->m_iId;
    EXPECT_EQ(forClub(), 1300000);
    m_pPlayer->m_iDislikedTeamId = -1;

    // A winning club: 60 wins in 80 games, a coachable player gives 30 % x 75 %.
    CTeamHistoryEntry last(m_pClub->m_iId);
    last.m_iSeason = 2012;
    last.m_iRegulationWins = 50;
    last.m_iOvertimeWins = 5;
    last.m_iShootoutWins = 5;
    last.m_iRegulationLosses = 20;
    m_pClub->m_vHistory = {last};
    m_pPlayer->SetAttribute(CPlayer::AttrCoachability, 60);
    EXPECT_EQ(forClub(), 775000);
    m_pClub->m_vHistory[0].m_iSeason = 2011;
    EXPECT_EQ(forClub(), 1000000) << "only last season counts";

    CPersonnel* manager = m_World.AddPersonnel();
    manager->m_iNegotiating = 15;
    m_pClub->m_iGeneralManagerId = manager->m_iId;
    EXPECT_EQ(forClub(), 950000) << "a shrewd manager";
    m_pClub->m_iGeneralManagerId = -1;

    m_World.AddContinent(QStringLiteral("Europe"));
    m_World.AddContinent(QStringLiteral("North America"));
    CNation* sweden = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CNation* canada = m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 1, 1000);
    CState* state = m_World.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    m_pClub->m_iCityId = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
    m_pPlayer->m_iNationId = static_cast<uint16_t>(canada->m_iId);
    EXPECT_EQ(forClub(), 1000000) << "abroad, but the league is among the strongest";
    m_pLeague->m_dLeagueValue = 0.8;
    EXPECT_EQ(forClub(), 1200000) << "a weaker league across the ocean costs more";
    m_pPlayer->m_iSecondNationId = static_cast<uint16_t>(sweden->m_iId);
    EXPECT_EQ(forClub(), 900000) << "a home-coming";
}

TEST_F(CPlayerMarketSalary, ContractDemand)
{
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 7.0; // 1,000,000
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 1000000);
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 6.0123; // about 506,150: up to 5,000
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 510000);

    // Entry level: capped by the rules' maximum, but never below the poor basis.
    m_pRules->SetEntryLevelContracts(true);
    m_pRules->SetEntryLevelMax(505000);
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 505000);
    m_pRules->SetEntryLevelMax(450000);
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 500000);
    m_pRules->SetEntryLevelContracts(false);

    // A veteran free agent past 30 asks at least three quarters of his last contract.
    CContract ended;
    ended.m_iStatus = CContract::StatusEnded;
    ended.SetYearSalary(0, 0, 2000000);
    ended.m_dEndDate = QDate(2013, 6, 30);
    m_pPlayer->m_vContracts = {ended};
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 510000) << "30 is not past 30";
    m_pPlayer->SetBirthDate(1982, 3, 3);
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 1500000);

    // A junior league asks nothing.
    m_pLeague->m_iJuniorType = 1;
    EXPECT_EQ(m_pPlayer->GetContractDemand(m_pLeague, m_pClub, false, true), 0);
}

TEST_F(CPlayerMarketSalary, ReSigningVeteransAndRestrictedFreeAgents)
{
    CPlayer* p = Signed(m_pClub, m_pClub, {2000000});
    p->SetAttribute(CPlayer::AttrGreed, 10);
    p->m_dAbility = p->m_dPotential = 7.0;
    p->SetAttribute(CPlayer::AttrLoyalty, 10); // no loyalty discount
    struct Case
    {
        const char* name;
        int born;
        double draw;
        int demand;
        int drawsUsed;
    };
    const Case cases[] = {
        {"35, the low end", 1978, 0.0, 1300000, 1},
        {"35, the high end", 1978, 1.0, 1900000, 1},
        {"34", 1979, 0.5, 1700000, 1},
        {"37", 1976, 0.0, 1000000, 1},
        {"33 has no floor", 1980, 0.5, 1000000, 0},
        {"under 32 asks a raise", 1985, 0.0, 2100000, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        p->SetBirthDate(c.born, 3, 3);
        g_Random.ScriptReals(Draws({c.draw}));
        EXPECT_EQ(p->GetContractDemand(m_pLeague, m_pClub, false, true), c.demand);
        EXPECT_EQ(1 - g_Random.ScriptedLeft(), c.drawsUsed);
        g_Random.ClearScript();
        EXPECT_EQ(p->GetContractDemand(m_pLeague, m_pRival, false, true), 1000000)
            << "another club: no floor";
    }

    // A restricted free agent asks at least his qualifying offer.
    p->SetBirthDate(1980, 3, 3);
    m_pRules->SetRestrictedFreeAgents(true);
    p->m_bUnrestrictedFreeAgent = false;
    p->m_vContracts[0].SetYearSalary(0, 0, 1000001);
    EXPECT_EQ(p->GetContractDemand(m_pLeague, m_pRival, false, true), 1010000);
}

TEST_F(CPlayerMarketSalary, LeagueDemandsAndTransferValue)
{
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 7.0;
    m_pLeague->m_bFullyManaged = true;
    m_pPlayer->RefillLeagueDemands();
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands, QList<int>({500000, 0}))
        << "half for a player the league has not seen; nothing in a league that is not fully managed";
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.capacity(), 2) << "made in its final size, kept all season";
    CContract ended;
    ended.m_iStatus = CContract::StatusEnded;
    ended.SetYearSalary(0, 0, 3000001);
    ended.m_dEndDate = QDate(2013, 6, 30);
    m_pPlayer->SetBirthDate(1988, 3, 3); // 25: no veteran floor
    m_pPlayer->m_vContracts = {ended};
    m_pPlayer->RefillLeagueDemands();
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.first(), 1500000) << "half his last contract";

    CPlayer* p = Signed(m_pClub, m_pClub, {1000000});
    struct Case
    {
        double ability;
        int value;
    };
    // Good 2,000,000, star 5,000,000.
    const Case cases[] = {{9.0, 5000000}, {8.0, 3500000}, {7.5, 1750000}, {7.0, 2000000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ability);
        p->m_dAbility = c.ability;
        EXPECT_EQ(p->GetTransferValue(m_pRival, 0.0), c.value);
    }
    EXPECT_EQ(p->GetTransferValue(m_pRival, 0.5), 1750000) << "7.0 + 0.5";
    EXPECT_EQ(p->GetTransferValue(nullptr, 0.0), 0);

    LogCapture log;
    p->SetFranchiseTeamId(-1);
    EXPECT_EQ(p->GetTransferValue(m_pRival, 0.0), 2000000);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("Get Transfer Value - Team -> No League 1")));
}

TEST_F(CPlayerMarketSalary, AHugeScaleDoesNotWrap)
{
    SetBasis(m_pLeague, 500000, 1000000, 2000000, 2000000000);
    EXPECT_EQ(Scale(12.6), std::numeric_limits<int>::max());
    EXPECT_GT(m_pPlayer->GetContractDemand(m_pLeague, nullptr, false, true), 2000000000);
    CPlayer* p = Signed(m_pClub, m_pClub, {1000000});
    p->m_dAbility = 11.0;
    EXPECT_EQ(p->GetTransferValue(m_pRival, 0.0), std::numeric_limits<int>::max() / 10000 * 10000);
}

// While the day's work runs, what a player's past seasons add to his price is
// weighed once per asking league; after a day of signings, a game, a record
// made into a new player and a record come into the world, every kept price
// equals the one worked out afresh.
TEST_F(CPlayerMarketSalary, KeptSeasonWeightsEqualFreshOnesAfterADayOfChanges)
{
    m_World.AddPlayerTemplate("Playmaker");
    CLeague* minor = m_World.AddLeague();
    CRules* minorRules = m_World.AddRules(minor);
    minorRules->SetRegularSeasonGames(60);
    SetBasis(minor, 900000, 1800000, 3600000, 9000000);
    minor->m_dLeagueValue = 0.5;
    CTeam* minorClub = AddClub(minor);
    const int season = CPerson::CurrentSeason();
    const auto line = [](CPlayer* p, const CLeague* league, int season, int games, int points)
    {
        CSkaterSeasonLine l;
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
        l.m_iCompetitionId = -1;
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iGoals = static_cast<uint16_t>(points);
        p->m_lSkaterSeasonLines.push_back(l);
    };
    QList<CPlayer*> players{m_pPlayer};
    for (int i = 0; i < 4; ++i)
    {
        CPlayer* p = Signed(i % 2 ? m_pRival : nullptr, nullptr, {});
        p->SetBirthDate(1984 - i, 5, 5);
        p->m_iPosition = CPlayer::PosCentre;
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->m_dAbility = p->m_dPotential = 7.5 + i * 0.5;
        players.append(p);
    }
    for (int i = 0; i < players.size(); ++i)
    {
        CPlayer* p = players.at(i);
        p->m_iTemplateId = 0;
        // Seasons in both leagues: the minor league's count only when it asks.
        line(p, m_pLeague, season - 1, 82, 40 + 20 * i);
        line(p, minor, season - 2, 50 + 5 * i, 10 * i);
        line(p, m_pLeague, season - 3, 82, 0);
    }
    const auto prices = [&]
    {
        QList<int> out;
        for (const CPlayer* p : std::as_const(g_Players))
            for (const CLeague* league : {static_cast<const CLeague*>(m_pLeague), static_cast<const CLeague*>(minor)})
                for (const CTeam* club : {static_cast<const CTeam*>(nullptr), static_cast<const CTeam*>(m_pClub),
                                          static_cast<const CTeam*>(minorClub)})
                {
                    out.append(p->GetMarketSalary(league, club, club != nullptr, false, false));
                    out.append(p->GetMarketSalary(league, club, false, false, true));
                }
        return out;
    };

    std::optional<MarketSalaryDay::Scope> day;
    day.emplace();
    const QList<int> morning = prices();
    // The day: a signing, a game of this season, a new record, then a
    // player's record made into a new player's with his first season behind
    // him, after every price was asked again.
    players.at(2)->SetFranchiseTeamId(minorClub->m_iId);
    line(players.at(1), m_pLeague, season, 1, 3);
    CPlayer* newcomer = Signed(nullptr, nullptr, {});
    newcomer->m_dAbility = newcomer->m_dPotential = 9.0;
    newcomer->m_iTemplateId = 0;
    line(newcomer, m_pLeague, season - 1, 82, 100);
    prices();
    CPlayer& renewed = players.at(3)->Reset();
    renewed.m_iTemplateId = 0;
    renewed.SetBirthDate(1990, 1, 1);
    renewed.m_iPosition = CPlayer::PosCentre;
    renewed.SetPositionValue(CPlayer::PosCentre, 0, 20);
    renewed.m_dAbility = renewed.m_dPotential = 8.0;
    line(&renewed, minor, season - 1, 10, 2);
    const QList<int> kept = prices();
    day.reset();
    const QList<int> fresh = prices();
    EXPECT_EQ(kept, fresh);
    EXPECT_NE(morning, fresh) << "the day changed what some of them are worth";
}

// A tryout made during the day is a record made into a new player: his own
// kept weights go, everybody else's stay for the clubs that look after him.
TEST_F(CPlayerMarketSalary, ARenewedRecordDropsOnlyItsOwnKeptWeights)
{
    m_World.AddPlayerTemplate("Playmaker");
    CPlayer* other = Signed(nullptr, nullptr, {});
    for (CPlayer* p : {m_pPlayer, other})
    {
        p->m_iTemplateId = 0;
        p->SetBirthDate(1984, 5, 5);
        p->m_dAbility = p->m_dPotential = 8.0;
    }
    const MarketSalaryDay::Scope day;
    MarketSalaryDay::Performance weights;
    for (const CPlayer* p : {m_pPlayer, other})
        p->GetMarketSalary(m_pLeague, m_pClub, true, false, false);
    ASSERT_TRUE(MarketSalaryDay::Find(other->m_iId, m_pLeague->m_iId, weights));

    m_pPlayer->Reset();
    EXPECT_FALSE(MarketSalaryDay::Find(m_pPlayer->m_iId, m_pLeague->m_iId, weights)) << "a new man";
    EXPECT_TRUE(MarketSalaryDay::Find(other->m_iId, m_pLeague->m_iId, weights)) << "still the same man";
}

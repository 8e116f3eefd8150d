/*
 * Checks how a club's filler player gets what he lacks: birthplace and nationality, a junior
 * contract, injury proneness, an archetype, template levels and a junior path. The fixture builds
 * a world with one player, whom tests pass through SetUpFillerPlayer or FillMissingData before
 * reading his fields back; the tests of a single pick call it on a bare CPlayer. Chance is
 * controlled by loading g_Random with a script of reals consumed in call order, so adding,
 * dropping or reordering a draw in the tested code shifts the value that later steps receive. The
 * birthplace test leaves the draws free and accepts a set of nations instead.
 */
#include "core/database/CCity.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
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
// Standard world: nations Canada 0, United States 1, Sweden 2, Finland 3, Czech
// Republic 4, Japan 5; cities 0..4 Canadian, 10 and 11 Finnish; regions "IIHF
// Members" 0, "Canada" 1, "The United States" 2, "Europe" 3.
class FillerTest : public ClubTest
{
protected:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_pPlayer = m_World.AddPlayer();
        // What the prospect generation leaves before the set-up.
        MakePlayer(*m_pPlayer, CPlayer::PosCentre, 17, 10);
    }
    // Returns -1 when he has no valid birth city. No expected nation has that id, so a missing
    // city fails the comparison instead of crashing the test.
    int NationOfBirthCity() const
    {
        const CCity* city = g_Cities.at(m_pPlayer->m_iBirthCityId);
        return city ? city->GetNationId() : -1;
    }
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

using CPlayerFiller = FillerTest;

// The cases fix the order for a filler: the team's region, then the league's nation, then the home
// town. PickOriginFromTeam, called alone on a bare player, ranks the home town before the league's
// nation, so the two orders must not be merged.
TEST_F(CPlayerFiller, BirthPlaceFollowsRegionLeagueOrHomeTown)
{
    CRegion* empty = m_World.AddRegion(QStringLiteral("Nowhere"), false);
    struct Case
    {
        int region; // team's region id
        int leagueNation;
        int homeCity;       // team's city
        QList<int> nations; // the nationality he may get
        const char* what;
    } const cases[] = {
        {3, 9999, 0, {2, 3, 4}, "a European club's region decides before its home town"},
        {-1, 3, 0, {3}, "no region: the league's nation"},
        {-1, 9999, 0, {0}, "no region, no league nation: the nation of the home town"},
        {empty->m_iId, 2, 0, {2}, "a region without cities leaves it to the league"},
    };
    for (const Case& c : cases)
    {
        // Both fields go back to "none" because the same player serves every case and a
        // nationality he already has would be kept, carrying the first case's result into the
        // second.
        m_pPlayer->m_iBirthCityId = -1;
        m_pPlayer->m_iNationId = CPlayer::kNoNation;
        m_pTeam->m_iRegionId = c.region;
        m_pLeague->m_iNationId = static_cast<uint16_t>(c.leagueNation);
        m_pTeam->m_iCityId = c.homeCity;
        m_pPlayer->SetUpFillerPlayer(m_pTeam);
        EXPECT_TRUE(c.nations.contains(m_pPlayer->m_iNationId)) << c.what << ": " << m_pPlayer->m_iNationId;
        EXPECT_EQ(NationOfBirthCity(), m_pPlayer->m_iNationId) << c.what;
    }
}

TEST_F(CPlayerFiller, JoinsTheClubOnAOneYearJuniorDeal)
{
    for (int kind : {0, 1, -1})
    {
        // The player is reused for each league type, so the old deal has to go before the size
        // check can mean "exactly one contract added".
        m_pPlayer->m_vContracts.clear();
        m_pLeague->m_iJuniorType = kind;
        m_pPlayer->SetUpFillerPlayer(m_pTeam);
        EXPECT_EQ(m_pPlayer->m_iTeamId, m_pTeam->m_iId);
        EXPECT_EQ(m_pPlayer->m_iFranchiseTeamId, m_pTeam->m_iId) << "his organisation is his team";
        EXPECT_TRUE(m_pTeam->m_vPlayingIds.contains(m_pPlayer->m_iId));
        ASSERT_EQ(m_pPlayer->m_vContracts.size(), 1);
        const CContract* contract = m_pPlayer->GetContract();
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->m_iKind, CContract::KindJunior);
        EXPECT_EQ(contract->m_iContractTeamId, m_pTeam->m_iId);
        // The first index is the contract year, the second the salary column. Only junior type 0
        // pays 3000; types 1 and -1 both pay 1000. The -1 expected below marks a salary that does
        // not exist.
        EXPECT_EQ(contract->GetYearSalary(0, 0), kind == 0 ? 3000 : 1000) << kind;
        EXPECT_EQ(contract->GetYearSalary(0, 1), -1) << "no minor-league salary";
        EXPECT_EQ(contract->GetYearSalary(1, 0), -1) << "one year";
    }
    EXPECT_EQ(m_pPlayer->m_iPosition, CPlayer::PosCentre);
}

TEST_F(CPlayerFiller, NothingWithoutATeam)
{
    m_pPlayer->SetUpFillerPlayer(nullptr);
    EXPECT_EQ(m_pPlayer->m_iTeamId, -1);
    EXPECT_TRUE(m_pPlayer->m_vContracts.isEmpty());
}

TEST_F(CPlayerFiller, InjuryPronenessAndItsBodyRegion)
{
    // A player whose data is complete draws only the four level bases and the
    // junior path before his proneness; a junior league draws no age reduction.
    m_pLeague->m_iJuniorType = 0;
    m_pTeam->m_iRegionId = -1;
    m_pPlayer->m_iBirthCityId = 0;
    m_pPlayer->m_iNationId = 0;
    m_pPlayer->m_iShoots = 2;
    m_pPlayer->m_iHeight = 72;
    m_pPlayer->m_iWeight = 190;
    m_pPlayer->m_iTemplateId = m_World.AddPlayerTemplate("BalTwo Centre")->m_iId;
    for (uint16_t& level : m_pPlayer->m_aTemplateLevels)
        level = 500;
    m_pPlayer->m_iOffensivePotential = 600;
    m_pPlayer->m_iDefensivePotential = 600;

    struct Case
    {
        // The expected proneness fits 1 + 200u cut to a whole number: 0.5 gives 101, 0.999 gives
        // 200, 1.0 gives 201. The draw k picks the body region by quarters, and k = 1.0 lies past
        // the last quarter, so no region is marked.
        double u, k;
        int proneness;
        int region; // 1 leg, 2 torso, 3 arm, 4 head, 0 none
    } const cases[] = {
        {0.0, 0.0, 1, 1}, {0.5, 0.3, 101, 2}, {0.5, 0.5, 101, 3}, {0.999, 0.8, 200, 4}, {1.0, 1.0, 201, 0},
    };
    for (const Case& c : cases)
    {
        // The region marked in the previous case would otherwise keep its raised value and fail
        // the check that the regions not drawn stay at 50.
        m_pPlayer->m_iLegProneness = m_pPlayer->m_iTorsoProneness = 50;
        m_pPlayer->m_iArmProneness = m_pPlayer->m_iHeadProneness = 50;
        m_pPlayer->m_vContracts.clear();
        // The first five reals feed the four level bases and the junior path; only the last two
        // belong to this test. A new draw earlier in the set-up needs another entry in front of
        // c.u.
        g_Random.ScriptReals({0.5, 0.5, 0.5, 0.5, 0.5, c.u, c.k});
        m_pPlayer->SetUpFillerPlayer(m_pTeam);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(m_pPlayer->m_iInjuryProneness, c.proneness) << c.u;
        const uint16_t regions[] = {m_pPlayer->m_iLegProneness, m_pPlayer->m_iTorsoProneness,
                                    m_pPlayer->m_iArmProneness, m_pPlayer->m_iHeadProneness};
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(regions[r - 1], r == c.region ? c.proneness : 50) << c.k << " region " << r;
    }
}

TEST(CPlayerFillerJuniorPreference, ByNationPotentialAndLeague)
{
    TestWorld world;
    world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 1000);
    world.AddNation(QStringLiteral("The United States"), QStringLiteral("USA"), 0, 1000);
    world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CLeague* league = world.AddLeague();
    CTeam* team = world.AddTeam(league);

    struct Case
    {
        // Read the rows as pairs. The Swede with draw 0.2 gets path 2 at potential 6.0 but 3 at
        // potential 3.0. League type then overrides: for that same 3.0 Swede type 2 forces 1,
        // types 0 and 3 give 2, and type 1 leaves 3. The Canadian's path 1 survives type 3.
        int nation;
        double potential;
        double u;
        int leagueType;
        int expected;
    } const cases[] = {
        {0, 3.0, 0.05, -1, 1}, {0, 3.0, 0.5, -1, 2}, {0, 3.0, 0.9, -1, 0}, {1, 3.0, 0.5, -1, 1},
        {1, 3.0, 0.75, -1, 2}, {2, 6.0, 0.2, -1, 2}, {2, 3.0, 0.2, -1, 3}, {2, 3.0, 0.9, -1, 0},
        {2, 3.0, 0.2, 2, 1},   {0, 3.0, 0.05, 3, 1}, {2, 3.0, 0.2, 3, 2},  {2, 3.0, 0.2, 0, 2},
        {2, 3.0, 0.2, 1, 3},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        p.m_iNationId = static_cast<uint16_t>(c.nation);
        p.m_dPotential = c.potential;
        // The player belongs to no record list; this id is his link to the team and through it to
        // the league whose type changes from case to case.
        p.m_iTeamId = team->m_iId;
        league->m_iJuniorType = c.leagueType;
        g_Random.ScriptReals({c.u});
        p.PickJuniorPreference();
        EXPECT_EQ(p.m_iJuniorPath, c.expected)
            << c.nation << " " << c.potential << " " << c.u << " " << c.leagueType;
    }
    // This test has no fixture to tidy up after it, and g_Random is shared with the tests that
    // follow.
    g_Random.ClearScript();
}

TEST_F(CPlayerFiller, CompletionOfAPlayerWithoutALeague)
{
    // The expected template is deliberately added second: a failed name lookup falls back to the
    // first template, which would then give a different id and be noticed.
    m_World.AddPlayerTemplate("TecTwo Centre");
    const int balancedTwoWay = m_World.AddPlayerTemplate("BalTwo Centre")->m_iId;
    m_World.AddPlayerTemplate("BalChe Centre");
    m_pPlayer->m_aTemplateLevels[2] = 0;
    // Without a nationality and a club he gets no origin: the draws are his
    // handedness, height, weight and archetype.
    g_Random.ScriptReals({0.5, 0.5, 0.5, 0.5});
    m_pPlayer->FillMissingData(nullptr, false);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(m_pPlayer->GetPositionValue(CPlayer::PosLeftWing, 0), 10) << "a completed centre's wing";
    EXPECT_EQ(m_pPlayer->GetPositionValue(CPlayer::PosRightWing, 0), 10);
    EXPECT_EQ(m_pPlayer->GetPositionValue(CPlayer::PosLeftDefence, 0), 8);
    EXPECT_EQ(m_pPlayer->GetPositionValue(CPlayer::PosGoalie, 0), 0);
    EXPECT_EQ(m_pPlayer->m_iShoots, 2) << "a centre shoots left below 0.7";
    EXPECT_EQ(m_pPlayer->m_iHeight, 72) << "0.5 lies in the 72-inch band, 0.43 to 0.64";
    EXPECT_EQ(m_pPlayer->m_iWeight, 198) << "72 x (2.3 + 0.5 x 0.9)";
    EXPECT_EQ(m_pPlayer->m_iTemplateId, balancedTwoWay)
        << "0.5 falls in its band of the centres, 0.446 to 0.706";
    EXPECT_EQ(m_pPlayer->m_aTemplateLevels[2], 0) << "without a league the levels stay unset";
}

TEST_F(CPlayerFiller, ArchetypeDrawFindsTheTemplateByName)
{
    const char* const names[] = {"HybNon Goaltender", "Enf Defenceman", "TecTwo Centre",
                                 "BalTwo Centre",     "BalChe Centre",  "TecOffPla Winger"};
    // Order matters: the fallback is the first template in the list, so names[0] must be added
    // first for the last case to recognise it.
    for (const char* name : names)
        m_World.AddPlayerTemplate(name);
    struct Case
    {
        int position; // -1 no position rated
        double u;
        const char* archetype; // nullptr: no template carries its name
    } const cases[] = {
        {CPlayer::PosGoalie, 0.3, "HybNon Goaltender"},
        {CPlayer::PosLeftDefence, 0.47, "Enf Defenceman"},
        {CPlayer::PosRightDefence, 0.47, "Enf Defenceman"},
        {CPlayer::PosCentre, 0.0, "TecTwo Centre"},
        {CPlayer::PosCentre, 0.446, "BalTwo Centre"},
        {CPlayer::PosCentre, 1.0, "BalChe Centre"},
        {CPlayer::PosLeftWing, 0.1, "TecOffPla Winger"},
        {CPlayer::PosRightWing, 0.1, "TecOffPla Winger"},
        {-1, 0.1, "TecOffPla Winger"},
        {CPlayer::PosCentre, 0.2, nullptr},
    };
    for (const Case& c : cases)
    {
        CPlayer p;
        // With -1 he stays without a rating, and the draw is then read from the wingers' table.
        if (c.position >= 0)
            p.SetPositionValue(c.position, 0, 20);
        g_Random.ScriptReals({c.u});
        p.PickArchetype();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        const CPlayerTemplate* picked = g_PlayerTemplates.at(p.m_iTemplateId);
        ASSERT_NE(picked, nullptr) << c.position << " " << c.u;
        EXPECT_EQ(picked->m_sName, QString::fromUtf8(c.archetype ? c.archetype : names[0]))
            << "position " << c.position << ", draw " << c.u << (c.archetype ? "" : ": the first template");
    }
}

TEST_F(CPlayerFiller, LeagueLevelsAndPotentialCeiling)
{
    // Flag on: the skater total 900, split evenly for a two-way archetype.
    m_pPlayer->m_iTemplateId = m_World.AddPlayerTemplate("BalTwo Centre")->m_iId;
    m_pPlayer->m_iNationId = 77; // no nation record: the ceiling is 300
    m_pPlayer->m_iBirthCityId = 0;
    m_pLeague->m_iJuniorType = 0;
    m_pLeague->m_aiLevelGaps[CLeague::AreaOffence] = 100;
    g_Random.ScriptReals({0.0, 0.0, 0.0});
    // Handedness, height and weight are given, as is the template, so these steps take nothing
    // from the script.
    m_pPlayer->m_iShoots = 1;
    m_pPlayer->m_iHeight = 70;
    m_pPlayer->m_iWeight = 180;
    // Keep the nationality: an invalid one would be replaced from the team.
    m_pPlayer->m_iFranchiseTeamId = -1;
    m_pPlayer->FillMissingData(m_pLeague, true);
    const uint16_t* levels = m_pPlayer->m_aTemplateLevels;
    EXPECT_EQ(levels[2], 441 - 100) << "offence: 900 x 0.49, less the league's offence gap";
    EXPECT_EQ(levels[3], 459);
    // The physical level comes from the offence level after the gap is taken off: 0.8 x 341 + 100
    // = 372.8, cut to 372. Using 441 would give 452.
    EXPECT_EQ(levels[1], static_cast<int>(0.8 * 341 + 100));
    EXPECT_EQ(levels[0], 450);
    EXPECT_EQ(m_pPlayer->m_iOffensivePotential, 341) << "raised to the level above the ceiling";
    EXPECT_EQ(m_pPlayer->m_iDefensivePotential, 459);
}

/*
 * Checks when a team's scouts produce a report on a player and how strong that report is. The
 * fixture builds a small world around one player at a club in Bergen and one scout of the team
 * under test. A test gives the scout a region and league, asks the team to generate a report, then
 * looks it up through the team, where null means none was made. The first test varies region,
 * league and home ground; the second removes the player's place and checks the log as well.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "support/ClubTest.h"
#include "support/LogCapture.h"

namespace
{
// A player of a club in Bergen, inside the scouting region "Nordic" and the
// home region "West Coast"; the scouting club's scout works in "Nordic" or
// elsewhere.
class CTeamScoutReports : public ClubTest
{
protected:
    // Runs in a member initializer below, before SetUp, so the base class must already have set
    // m_pTeam during construction.
    CPersonnel* Staff(int role) { return m_World.AddStaff(role, m_pTeam->m_iId); }
    void SetUp() override
    {
        m_World.AddContinent(QStringLiteral("Europe"));
        CNation* norway = m_World.AddNation(QStringLiteral("Norway"), QStringLiteral("NOR"), 0, 5000000);
        CState* vestland = m_World.AddState(norway->m_iId, QStringLiteral("Vestland"), QStringLiteral("VL"));
        m_pBergen = m_World.AddCity(vestland->m_iId, QStringLiteral("Bergen"), 280000);
        m_pNordic = m_World.AddRegion(QStringLiteral("Nordic"), true);
        // Nordic reaches Bergen through the nation, West Coast through the state; Alps gets
        // neither, so it never covers the player.
        m_pNordic->AddNation(norway);
        m_pWest = m_World.AddRegion(QStringLiteral("West Coast"), false);
        m_pWest->AddState(vestland);
        m_pOther = m_World.AddRegion(QStringLiteral("Alps"), true);
        m_pClub->m_iCityId = m_pBergen->m_iId;
        m_pPlayer->m_dAbility = 50;
        m_pPlayer->m_dPotential = 60;
        m_pPlayer->m_iScoutingError = 20;
        m_pPlayer->SetBirthDate(1990, 1, 1);
        m_pPlayer->SetTeamId(m_pClub->m_iId);
        m_pScout->m_iScoutAbilities = 50;
        m_pScout->m_iScoutPotential = 25;
    }
    void Assign(const CRegion* region, int league)
    {
        // Only region and league vary between cases; the other arguments stay fixed so that they
        // cannot explain a different result.
        m_pScout->AssignScoutJob(region->m_iId, league, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 30,
                                 false, false, false, 0, false);
    }
    // The seen ability a report gets from the club's best ability strength.
    double SeenWith(double abilityStrength, double potentialStrength)
    {
        // Uses the same SetSeenValues on a fresh report, so a comparison tests the strengths
        // passed in, not the formula behind them.
        CScoutReport expected;
        expected.SetSeenValues(*m_pPlayer, *m_pTeam, abilityStrength, potentialStrength);
        return expected.m_dSeenAbility;
    }

    // Members initialize in declaration order: the league must come before the club that is added
    // to it.
    CLeague* m_pOtherLeague = m_World.AddLeague();
    CTeam* m_pClub = m_World.AddTeam(m_pOtherLeague);
    CPlayer* m_pPlayer = m_World.AddPlayer();
    CPersonnel* m_pScout = Staff(CPersonnel::RoleScout);
    CCity* m_pBergen = nullptr;
    CRegion* m_pNordic = nullptr;
    CRegion* m_pWest = nullptr;
    CRegion* m_pOther = nullptr;
};
} // namespace

TEST_F(CTeamScoutReports, ScoutsReportFromTheirAssignedRegion)
{
    struct Case
    {
        const char* name;
        bool nordic;
        int league; // -2: the player's league
        bool homeIsWestCoast;
        bool everywhere;
        double strength; // 50 / 25 x 5 per assignment, twice on home ground
    } const cases[] = {
        {"in the region, any league", true, -1, false, false, 10},
        {"in the region, the player's league", true, -2, false, false, 10},
        {"on home ground", true, -1, true, false, 20},
        {"in the region, another league", true, 0, false, false, 0},
        {"in another region", false, -1, false, false, 0},
        {"in another region, everywhere asked", false, 0, false, true, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // qDeleteAll leaves dangling pointers in the list, so the clear must follow. Without this
        // reset a case expecting no report would find the one from the case before.
        qDeleteAll(m_pPlayer->m_lScoutReports);
        m_pPlayer->m_lScoutReports.clear();
        Assign(c.nordic ? m_pNordic : m_pOther, c.league == -2 ? m_pOtherLeague->m_iId : c.league);
        m_pScout->m_iScoutRegionId = c.homeIsWestCoast ? m_pWest->m_iId : -1;
        m_pTeam->GenerateScoutReport(m_pPlayer, c.everywhere);
        const CScoutReport* report = m_pTeam->GetScoutReport(m_pPlayer);
        // Strength 0 stands for "no report expected". A mismatch ends the whole test, so later
        // cases do not run.
        ASSERT_EQ(report != nullptr, c.strength > 0);
        if (report)
        {
            // Potential strength is half the ability strength because the scout has 25 against 50:
            // 25 / 25 x 5 = 5 beside 10, or 10 beside 20 on home ground.
            EXPECT_DOUBLE_EQ(report->m_dSeenAbility, SeenWith(c.strength, c.strength / 2));
        }
    }
}

TEST_F(CTeamScoutReports, PlacesWithoutACityOrRegion)
{
    Assign(m_pNordic, -1);
    LogCapture log;
    m_pClub->m_iCityId = -1; // and no region either: passed over quietly
    m_pTeam->GenerateScoutReport(m_pPlayer, true);
    EXPECT_EQ(m_pTeam->GetScoutReport(m_pPlayer), nullptr);
    EXPECT_TRUE(log.Lines().isEmpty());

    m_pPlayer->SetTeamId(-1); // a free agent is seen in his home town
    m_World.SetName(m_pPlayer, QStringLiteral("Ola"), QStringLiteral("Nordmann"));
    m_pTeam->GenerateScoutReport(m_pPlayer, true);
    EXPECT_EQ(m_pTeam->GetScoutReport(m_pPlayer), nullptr);
    // The capture spans both calls, so this exact match also shows that the club without a city
    // added no line.
    EXPECT_EQ(log.Lines(),
              QStringList{QStringLiteral("Generate Scout Report - Ola Nordmann Hometown -> NULL ")});
    m_pPlayer->SetBirthCityId(m_pBergen->m_iId);
    // With everywhere off, the report now depends on the Nordic assignment matching the birth
    // city, Bergen.
    m_pTeam->GenerateScoutReport(m_pPlayer, false);
    EXPECT_NE(m_pTeam->GetScoutReport(m_pPlayer), nullptr);
}

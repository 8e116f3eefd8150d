#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Two active clubs with two roster places each, and a third that has withdrawn:
// the best five free agents make up the estimate.
class PayrollEstimate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pRules->SetActiveRosterSize(2);
        m_pRules->SetRegularSeasonGames(82);
        const int basis[4] = {5000000, 2000000, 1000000, 500000}; // star, good, average, poor
        std::copy(std::begin(basis), std::end(basis), m_pLeague->m_aiContractBasis);
        m_pClub = m_World.AddTeam(m_pLeague);
        m_World.AddTeam(m_pLeague);
        m_World.AddTeam(m_pLeague)->m_bActive = false;
    }

    CPlayer* Player(double ability, int team = -1)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(1983, 3, 3);
        p->SetAttribute(CPlayer::AttrGreed, 10);
        p->m_iPosition = CPlayer::PosCentre;
        p->m_dAbility = p->m_dPotential = ability;
        p->SetFranchiseTeamId(team);
        return p;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 10, 15)};
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pClub = nullptr;
};
} // namespace

using CLeaguePayrollEstimate = PayrollEstimate;

TEST_F(CLeaguePayrollEstimate, TheBestFreeAgentsOverTheRosterPlaces)
{
    // Market salaries of players the league has not seen are halved:
    // 2,500,000, 1,375,000, 1,000,000, 500,000, 375,000, then 250,000 left out.
    for (double ability : {6.0, 7.0, 10.5, 6.5, 9.0, 8.0})
        Player(ability);
    Player(12.0, m_pClub->m_iId); // under contract
    Player(11.0)->m_bRetired = true;
    EXPECT_EQ(m_pLeague->EstimateTeamPayroll(), (2500000 + 1375000 + 1000000 + 500000 + 375000) / 2);
}

TEST_F(CLeaguePayrollEstimate, FewerFreeAgentsAndNoClubs)
{
    Player(7.0);
    EXPECT_EQ(m_pLeague->EstimateTeamPayroll(), 500000 / 2);
    for (CTeam* team : g_Teams)
        team->m_bActive = false;
    EXPECT_EQ(m_pLeague->EstimateTeamPayroll(), 0);
}

/*
 * Checks how a club is brought within its roster, foreigner and salary limits by
 * KiFitOrganisationRoster and KiFitPayrollToCap. Fill sets up goalies, defencemen and forwards in
 * that order, the weakest of a group first, and the tests rely on this when they pick players out
 * of g_Players by index. Each test then pushes one limit and reads the outcome from the franchise
 * club, the contracts and the recorded moves. Tests that move or release players end with
 * ExpectConsistentWorld.
 */
#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamOrganisationFit : public RosterWorld
{
public:
    QList<int> SalariesOf(const CPlayer* p) const
    {
        QList<int> salaries;
        for (int slot = 0; slot < 3; ++slot)
            salaries.append(p->GetContract()->GetYearSalary(slot, 0));
        return salaries;
    }
};

TEST_F(CTeamOrganisationFit, RosterOnlyCountsEveryStatusAndLetsNobodyGo)
{
    // Fill gives 22 players, and the two centres make 24, one over the limit of 23. The single
    // move is expected because both count, although they are added with different last arguments.
    Fill(2, 7, 13);
    Add(m_pClub, m_pClub, CPlayer::PosCentre, 1.0, 600000, 3);
    Add(m_pClub, m_pClub, CPlayer::PosCentre, 1.1, 600000, 1);
    const qsizetype players = g_Players.size();
    m_pClub->KiFitOrganisationRoster(true);
    EXPECT_EQ(g_Players.size(), players) << "nobody generated";
    EXPECT_EQ(Moves(QStringLiteral("Sent To Reserve")).size(), 1);
    // A player sent to the reserve list still belongs to the club; nobody may be released in this
    // mode.
    for (const CPlayer* p : g_Players)
        EXPECT_EQ(p->GetFranchiseTeamId(), m_pClub->m_iId);
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationFit, TheWeakestForeignerBeyondTheLimitGoes)
{
    UseRegionForeigners(1);
    Fill(2, 7, 13);
    CPlayer* strong = Add(m_pClub, m_pClub, CPlayer::PosCentre, 6.0);
    CPlayer* weak = Add(m_pClub, m_pClub, CPlayer::PosCentre, 5.0);
    // The loop also resets the two centres, so it has to run before they are made foreigners.
    for (CPlayer* p : g_Players)
        p->m_iNationId = 0;
    strong->m_iNationId = weak->m_iNationId = 1;
    m_pClub->KiFitOrganisationRoster(false);
    EXPECT_EQ(strong->GetFranchiseTeamId(), m_pClub->m_iId);
    // A release clears both the franchise and the team and ends the contract; the player himself
    // stays in the world.
    EXPECT_EQ(weak->GetFranchiseTeamId(), -1);
    EXPECT_EQ(weak->GetTeamId(), -1);
    EXPECT_EQ(weak->m_vContracts.first().m_iStatus, CContract::StatusEnded);
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationFit, WithoutAffiliatesTheExcessGoesToTheReserveList)
{
    Fill(2, 10, 16); // five over the limit, goalies exactly as required
    m_pClub->KiFitOrganisationRoster(false);
    EXPECT_EQ(Moves(QStringLiteral("Sent To Reserve")).size(), 5);
    EXPECT_EQ(ActiveCount(m_pClub), 23);
    EXPECT_EQ(m_pClub->m_lGoalieRoster.size(), 2) << "no goalie goes with exactly the required number";
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationFit, AnAffiliateThatCannotTakeHimMeansARelease)
{
    AddFarm();
    // The affiliate is there but can't take a player of 23, so the one man too many, 2 + 9 + 13 =
    // 24 against 23, has nowhere to be sent.
    DATABASE::GetLeagueRules(m_pFarmLeague)->m_iMaximumAge = 20; // the club's players are 23
    Fill(2, 9, 13);
    m_pClub->KiFitOrganisationRoster(false);
    EXPECT_TRUE(Moves(QStringLiteral("Sent Down")).isEmpty());
    EXPECT_EQ(ActiveCount(m_pClub), 23);
    // Indexes 0 and 1 are the goalies, so index 2 is the first and weakest defenceman.
    EXPECT_EQ(g_Players.at(2)->GetFranchiseTeamId(), -1) << "the weakest defenceman is released";
    ExpectConsistentWorld();
}

TEST_F(CTeamOrganisationFit, ASmallSalaryIsFlattenedButNotRaisedByTheFloor)
{
    m_pRules->m_iMinimumSalary = 0;
    m_pRules->m_iSalaryCap = 100000000;
    // The floor lies far above a payroll of about 13 million, so a raise made to reach it would
    // show in the small salary too. That one is just levelled to its first year's 50,000.
    m_pRules->m_iSalaryFloor = 50000000;
    Fill(2, 7, 13);
    CPlayer* cheap = g_Players.at(0);
    CContract* c = cheap->GetContract();
    c->SetYearSalary(0, 0, 50000);
    c->SetYearSalary(1, 0, 40000);
    c->SetYearSalary(2, 0, 30000);
    CPlayer* earner = g_Players.at(1);
    m_pClub->KiFitOrganisationRoster(false);
    EXPECT_EQ(SalariesOf(cheap), (QList<int>{50000, 50000, 50000}));
    EXPECT_EQ(SalariesOf(earner), (QList<int>{700000, 700000, 700000})) << "600,000 steps up by 100,000";
}

TEST_F(CTeamOrganisationFit, TheCapCutStopsAboveTheMinimumSalary)
{
    // The 22 salaries of 600,000 make 13.2 million, which no cut by a tenth brings under this cap.
    // Each salary still drops just once, to 540,000; another tenth off would make it 486,000.
    m_pRules->m_iSalaryCap = 1000000;
    Fill(2, 7, 13);
    m_pClub->KiFitOrganisationRoster(false);
    for (const CPlayer* p : g_Players)
        EXPECT_EQ(SalariesOf(p), (QList<int>{540000, 540000, 540000})) << p->m_iId;
}
} // namespace

namespace
{
// Room for two average salaries under the cap: the best players' cap hits
// are cut by a tenth until the excess (and a twentieth more) is gone.
TEST_F(CTeamOrganisationFit, FittingThePayrollToTheCapCutsTheBestFirst)
{
    // Two average salaries of 1,000,000 off the cap leave 12,600,000, and 22 * 600,000 =
    // 13,200,000 is 600,000 too much. With a twentieth more, 630,000 has to go; at 60,000 a cut
    // this takes 10.5, so 11 players.
    m_pRules->m_iSalaryCap = 14600000;
    m_pLeague->m_aiContractBasis[2] = 1000000;
    Fill(2, 7, 13); // 22 cap hits of 600,000, the weakest first
    // This second contract has no salary set, so it is ended for being next season's and not for
    // its cost.
    CContract* next = g_Players.at(5)->AppendContract();
    next->m_iStatus = CContract::StatusNext;
    next->m_iContractTeamId = m_pClub->m_iId;
    m_pClub->KiFitPayrollToCap();
    int cut = 0;
    for (const CPlayer* p : g_Players)
    {
        const CContract* c = p->GetContract();
        // Each player must be either cut once or left alone; a second cut would give 486,000 and
        // fail in the other branch.
        if (c->GetYearSalary(0, 0) == 540000)
        {
            ++cut;
            EXPECT_EQ(c->m_iFixedCapHit, 540000);
            EXPECT_EQ(SalariesOf(p), (QList<int>{540000, 540000, 540000}));
        }
        else
            EXPECT_EQ(SalariesOf(p), (QList<int>{600000, 600000, 600000}));
    }
    EXPECT_EQ(cut, 11);
    EXPECT_EQ(g_Players.at(g_Players.size() - 1)->GetContract()->m_iFixedCapHit, 540000) << "the best is cut";
    // A fixed cap hit of 0 shows that none was set, so a player who isn't cut keeps the cap hit of
    // his contract.
    EXPECT_EQ(g_Players.at(0)->GetContract()->m_iFixedCapHit, 0) << "the weakest is not";
    EXPECT_EQ(next->m_iStatus, CContract::StatusEnded) << "next season's contracts end under a cap";
}
} // namespace

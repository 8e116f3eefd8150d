// The summer's signings as the season benchmark and the market test read
// them from a league's log.
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/SummerMarket.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Each of three signings on one day is written twice, as a contract on the player and as an entry
// in the league's log, and SummerMarket::Take then sums them up over July to September. In one
// case the contract has passed to a second club by the time it is read, so contract and log name
// different clubs, and that signing must still count with its salary.
TEST(SummerMarket, ASigningTradedOnWithinTheSummerStillCounts)
{
    TestWorld world;
    CLeague* league = world.AddLeague(82);
    CRules* rules = world.AddRules(league);
    rules->m_iMinimumSalary = 500000;
    league->m_aiContractBasis[3] = 500000;
    CTeam* signer = world.AddTeam(league);
    CTeam* receiver = world.AddTeam(league);
    const QDate day(2014, 7, 4);
    struct Case
    {
        const char* name;
        int salary;
        bool tradedOn;
    };
    const Case cases[] = {
        {"signed at the minimum and kept", 500000, false},
        {"signed at the minimum, traded on in August", 500000, true},
        {"signed above it and kept", 2000000, false},
    };
    for (const Case& c : cases)
    {
        CPlayer* player = world.AddPlayer();
        CContract* contract = player->AppendContract();
        contract->m_iContractTeamId = signer->m_iId;
        contract->m_iKind = CContract::KindStandard;
        contract->m_iStatus = CContract::StatusCurrent;
        contract->SetSignDate(day);
        contract->SetYearSalary(0, 0, c.salary);
        contract->SetYearSalary(0, 1, c.salary);
        // The trade hands the contract to the club that receives him.
        if (c.tradedOn)
            contract->m_iContractTeamId = receiver->m_iId;
        // The entry keeps the signer as the receiving club even for the player traded on, so a
        // reader that insists on the contract's club matching the log would lose him.
        CTransaction signing;
        signing.m_dDate = day;
        signing.m_iKind = CTransaction::KindSigning;
        signing.m_iPlayerId = player->m_iId;
        signing.m_iTeamTo = signer->m_iId;
        signing.m_sText = QStringLiteral("Free Agent Signing");
        league->m_vTransactions.append(signing);
    }
    const SummerMarket market = SummerMarket::Take(*league, QDate(2014, 7, 1), QDate(2014, 9, 30));
    EXPECT_EQ(market.signings, 3);
    EXPECT_EQ(market.salaries, (QVector<int>{500000, 500000, 2000000}));
    // Two of the three signed at 500000. Were the traded player dropped, the share would come out
    // as 1 of 2 instead.
    EXPECT_DOUBLE_EQ(market.minimumShare, 2.0 / 3);
}
} // namespace

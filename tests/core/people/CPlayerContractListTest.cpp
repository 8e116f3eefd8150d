#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The contracts world and one player of the club, without contracts yet.
class CPlayerContractList : public ContractsWorld
{
protected:
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_pPlayer = Signed(nullptr, m_pClub, {});
        m_pPlayer->SetFranchiseTeamId(m_pClub->m_iId);
    }

    // A contract entry of the club with main salaries by year; a two-way
    // contract pays `minors` in the minors, a one-way one the main salary.
    // Gives the entry's place: entries move when the list grows.
    int Add(uint16_t status, std::initializer_list<int> salaries, int minors = -1,
            uint16_t kind = CContract::KindStandard, int team = -2)
    {
        CContract* c = m_pPlayer->AppendContract();
        c->m_iStatus = status;
        c->m_iKind = kind;
        c->m_iContractTeamId = team == -2 ? m_pClub->m_iId : team;
        int slot = 0;
        for (int salary : salaries)
        {
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot++, 1, minors < 0 ? salary : minors);
        }
        return m_pPlayer->GetContractCount() - 1;
    }
    CContract* At(int place) { return m_pPlayer->GetContractAt(static_cast<uint16_t>(place)); }

    CPlayer* m_pPlayer = nullptr;
};
} // namespace

TEST_F(CPlayerContractList, PlayerWithoutEntriesGivesNeutralAnswers)
{
    EXPECT_EQ(m_pPlayer->GetContract(), nullptr);
    EXPECT_EQ(m_pPlayer->GetContract(true), nullptr);
    EXPECT_EQ(m_pPlayer->GetContract(false, true), nullptr);
    EXPECT_EQ(m_pPlayer->GetContractAt(0), nullptr);
    EXPECT_EQ(m_pPlayer->GetSalary(), 0);
    EXPECT_EQ(m_pPlayer->GetCapHit(1), 0);
    EXPECT_EQ(m_pPlayer->GetRemainingSalary(), 0);
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(true), 0);
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(false), 0);
    EXPECT_EQ(m_pPlayer->GetSendDownCapChange(true), 0);
    EXPECT_FALSE(m_pPlayer->HasOpenContractOffer());
    EXPECT_TRUE(m_pPlayer->IsOpenToTeam(m_pClub->m_iId));
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), nullptr);
    m_pPlayer->PayDailySalary();
    EXPECT_EQ(m_pClub->m_dSalaryRemainder, 0.0);
    EXPECT_EQ(m_pClub->m_iSalaryPaidToday, 0);
}

TEST_F(CPlayerContractList, QueriesFindTheFirstMatchingEntry)
{
    const int tryout = Add(CContract::StatusEnded, {0}, -1, CContract::KindTryout);
    const int current = Add(CContract::StatusCurrent, {1000000, 1100000});
    const int next = Add(CContract::StatusNext, {1500000, 1500000, 1500000});
    Add(CContract::StatusCurrent, {9000000}); // a second current entry is never taken
    const int unassigned = Add(CContract::StatusOffer, {0}, -1, CContract::KindUnassignedTryout);

    EXPECT_EQ(m_pPlayer->GetContract(), At(current));
    EXPECT_EQ(m_pPlayer->GetContract(false, true), At(tryout)) << "an ended tryout still comes first";
    EXPECT_EQ(m_pPlayer->GetContract(true), At(next));
    EXPECT_EQ(m_pPlayer->GetTryoutContract(), At(tryout));
    EXPECT_EQ(m_pPlayer->GetUnassignedTryoutContract(), At(unassigned));
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(true), 2);
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(false), 3);
    EXPECT_EQ(m_pPlayer->GetRemainingSalary(), 2100000);
    At(current)->m_iCurrentYear = 1;
    EXPECT_EQ(m_pPlayer->GetRemainingSalary(), 1100000);
    EXPECT_EQ(m_pPlayer->GetContractCount(), 5);
}

TEST_F(CPlayerContractList, AppendNumbersEntriesAndRemovalKeepsTheNumbers)
{
    const int first = Add(CContract::StatusEnded, {100});
    Add(CContract::StatusNext, {200});
    Add(CContract::StatusCurrent, {300});
    EXPECT_EQ(At(first)->m_iNumber, 0);
    EXPECT_EQ(m_pPlayer->GetContractAt(2)->m_iNumber, 2);

    m_pPlayer->RemoveNextContract();
    ASSERT_EQ(m_pPlayer->GetContractCount(), 2);
    EXPECT_EQ(m_pPlayer->GetContractAt(1)->m_iNumber, 2) << "the later entry keeps its number";
    m_pPlayer->RemoveNextContract(); // none left: nothing happens
    EXPECT_EQ(m_pPlayer->GetContractCount(), 2);

    CContract stranger;
    m_pPlayer->RemoveContract(&stranger); // not in the list: nothing happens
    EXPECT_EQ(m_pPlayer->GetContractCount(), 2);
    m_pPlayer->RemoveContract(m_pPlayer->GetContractAt(0));
    ASSERT_EQ(m_pPlayer->GetContractCount(), 1);
    EXPECT_EQ(m_pPlayer->GetContractAt(0)->GetYearSalary(0, 0), 300);
}

TEST_F(CPlayerContractList, SalaryByWhereHePlays)
{
    struct Case
    {
        const char* name;
        bool onFarm;
        int minors; // -1 a one-way contract
        bool nextSeason, mainOnly;
        int currentYear;
        int expected;
    };
    const Case cases[] = {
        {"one-way with his club", false, -1, false, false, 0, 1000000},
        {"one-way on the farm pays the main salary", true, -1, false, false, 0, 1000000},
        {"two-way on the farm pays the minors", true, 90000, false, false, 0, 90000},
        {"two-way on the farm, main only", true, 90000, false, true, 0, 1000000},
        {"two-way with his club", false, 90000, false, false, 0, 1000000},
        {"next season", false, -1, true, false, 0, 1200000},
        {"next season in the last year is nothing", false, -1, true, false, 1, 0},
        {"the slot after the fourteenth", false, -1, true, false, 13, 0},
    };
    for (const Case& c : cases)
    {
        m_pPlayer->m_vContracts.clear();
        const int contract = Add(CContract::StatusCurrent, {1000000, 1200000}, c.minors);
        At(contract)->m_iCurrentYear = static_cast<uint16_t>(c.currentYear);
        m_pPlayer->SetTeamId(c.onFarm ? m_pFarm->m_iId : m_pClub->m_iId);
        EXPECT_EQ(m_pPlayer->GetSalary(c.nextSeason, c.mainOnly), c.expected) << c.name;
    }
}

TEST_F(CPlayerContractList, DailySalaryIsPaidByTheOrganisation)
{
    struct Case
    {
        const char* name;
        QDate today;
        bool onFarm;
        int minors;
        int currentYear;
        double dayAmount;
    };
    const Case cases[] = {
        {"third year of a rising contract", QDate(2013, 10, 15), false, -1, 2, 3650000.0 / 365},
        {"31 December of a leap year", QDate(2016, 12, 31), false, -1, 2, 3650000.0 / 366},
        {"two-way on the farm pays the minors", QDate(2013, 10, 15), true, 73000, 0, 73000.0 / 365},
        {"one-way on the farm", QDate(2013, 10, 15), true, -1, 0, 1095000.0 / 365},
        {"an unset slot pays nothing", QDate(2013, 10, 15), false, -1, 5, 0.0},
    };
    for (const Case& c : cases)
    {
        GameDate date(c.today);
        m_pPlayer->m_vContracts.clear();
        At(Add(CContract::StatusCurrent, {1095000, 2190000, 3650000}, c.minors))->m_iCurrentYear =
            static_cast<uint16_t>(c.currentYear);
        m_pPlayer->SetTeamId(c.onFarm ? m_pFarm->m_iId : m_pClub->m_iId);
        m_pClub->m_dSalaryRemainder = 0.25;
        m_pClub->m_iSalaryPaidToday = 7;
        m_pPlayer->PayDailySalary();
        EXPECT_DOUBLE_EQ(m_pClub->m_dSalaryRemainder, 0.25 + c.dayAmount) << c.name;
        EXPECT_EQ(m_pClub->m_iSalaryPaidToday, static_cast<int>(7 + c.dayAmount)) << c.name;
        EXPECT_EQ(m_pFarm->m_dSalaryRemainder, 0.0) << c.name << ": the farm club never pays";
    }
    // Without an organisation nobody pays.
    m_pPlayer->SetFranchiseTeamId(-1);
    m_pClub->m_dSalaryRemainder = 0;
    m_pPlayer->PayDailySalary();
    EXPECT_EQ(m_pClub->m_dSalaryRemainder, 0.0);
}

TEST_F(CPlayerContractList, WithdrawingAndClosingOffersGiveBackReservedMoney)
{
    CTeam* rival = m_World.AddTeam();
    m_pPlayer->SetFranchiseTeamId(-1);
    const int a = Add(CContract::StatusOffer, {400000}, -1, CContract::KindStandard, rival->m_iId);
    const int b = Add(CContract::StatusOffer, {300000}, -1, CContract::KindStandard, rival->m_iId);
    const int gone = Add(CContract::StatusOffer, {200000}, -1, CContract::KindStandard, 57);
    const int closed = Add(CContract::StatusClosed, {100000}, -1, CContract::KindStandard, rival->m_iId);
    rival->m_iOfferedSalaryTotal = 1000000;

    m_pPlayer->WithdrawContractOffers();
    EXPECT_EQ(At(a)->m_iStatus, CContract::StatusWithdrawn);
    EXPECT_EQ(At(b)->m_iStatus, CContract::StatusWithdrawn);
    EXPECT_EQ(rival->m_iOfferedSalaryTotal, 300000) << "both offers of the club give their money back";
    EXPECT_EQ(At(gone)->m_iStatus, CContract::StatusOffer)
        << "an offer of a club that no longer exists stays open";
    EXPECT_EQ(At(closed)->m_iStatus, CContract::StatusClosed);
    EXPECT_TRUE(m_pPlayer->HasOpenContractOffer());
}

TEST_F(CPlayerContractList, ClosingOffersWhenHeSigns)
{
    CTeam* computer = m_World.AddTeam();
    CTeam* human = m_World.AddTeam();
    human->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, human->m_iId);
    manager->m_bHumanManager = true;
    manager->m_bOwnTransactions = true;
    human->m_iGeneralManagerId = manager->m_iId;

    const int agreed = Add(CContract::StatusOffer, {400000}, -1, CContract::KindStandard, computer->m_iId);
    const int unagreed = Add(CContract::StatusOffer, {300000}, -1, CContract::KindStandard, computer->m_iId);
    At(unagreed)->m_bAgreed = false;
    const int humans = Add(CContract::StatusOffer, {250000}, -1, CContract::KindStandard, human->m_iId);
    At(humans)->m_bAgreed = false;
    const int gone = Add(CContract::StatusOffer, {250000}, -1, CContract::KindStandard, 57);
    computer->m_iOfferedSalaryTotal = 700000;
    human->m_iOfferedSalaryTotal = 250000;

    m_pPlayer->CloseContractOffers();
    for (int c : {agreed, unagreed, humans, gone})
        EXPECT_EQ(At(c)->m_iStatus, CContract::StatusClosed);
    EXPECT_EQ(computer->m_iOfferedSalaryTotal, 300000) << "only the agreed offer gives its money back";
    EXPECT_EQ(human->m_iOfferedSalaryTotal, 0) << "a human who handles transactions gets it back";
    EXPECT_FALSE(m_pPlayer->HasOpenContractOffer());
    EXPECT_FALSE(m_pPlayer->IsOpenToTeam(computer->m_iId));
    EXPECT_TRUE(m_pPlayer->IsOpenToTeam(m_pClub->m_iId));
}

TEST_F(CPlayerContractList, LastEndedContractIsTheLatestToEnd)
{
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), nullptr);
    const int undated = Add(CContract::StatusEnded, {1});
    const int early = Add(CContract::StatusEnded, {2});
    At(early)->m_dEndDate = QDate(2010, 6, 30);
    const int late = Add(CContract::StatusEnded, {3});
    At(late)->m_dEndDate = QDate(2012, 6, 30);
    const int tie = Add(CContract::StatusEnded, {4});
    At(tie)->m_dEndDate = QDate(2012, 6, 30);
    const int ancient = Add(CContract::StatusEnded, {5});
    At(ancient)->m_dEndDate = QDate(1899, 12, 31);
    At(Add(CContract::StatusCurrent, {6}))->m_dEndDate = QDate(2013, 1, 1);
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), At(late)) << "ties keep the first";
    At(late)->m_dEndDate = QDate(2009, 1, 1);
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), At(tie));
    EXPECT_NE(m_pPlayer->GetLastEndedContract(), At(undated));
}

TEST_F(CPlayerContractList, SendDownCapChange)
{
    struct Case
    {
        const char* name;
        int fixedCapHit;
        std::vector<int> salaries;
        int allowance; // the rules' buried-contract allowance
        int expected;  // roster charge minus minors charge
    };
    // The buried allowance is 500,000 + the allowance.
    const Case cases[] = {
        {"fixed hit above the allowance", 4000000, {4000000}, 1000000, 1500000},
        {"fixed hit below the allowance is all relief", 1200000, {1200000}, 1000000, 1200000},
        {"no allowance: all relief", 4000000, {4000000}, -1, 4000000},
        {"year table averaged", 0, {1000000, 3000000, 5000000}, 1000000, 3000000 - 5000000 / 3},
        {"year table, a year below the allowance buried for nothing",
         0,
         {1000000, 2000000},
         1000000,
         1250000},
        {"no remaining years", 0, {}, 1000000, 0},
    };
    for (const Case& c : cases)
    {
        m_pRules->m_iBuryAllowance = c.allowance;
        m_pPlayer->m_vContracts.clear();
        const int contract = Add(CContract::StatusCurrent, {});
        for (int slot = 0; slot < int(c.salaries.size()); ++slot)
            At(contract)->SetYearSalary(slot, 0, c.salaries[slot]);
        At(contract)->m_iFixedCapHit = c.fixedCapHit;
        EXPECT_EQ(m_pPlayer->GetSendDownCapChange(true), c.expected) << c.name;
        EXPECT_EQ(m_pPlayer->GetSendDownCapChange(false), -c.expected) << c.name;
    }
}

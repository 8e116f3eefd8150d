/*
 * Checks the contract list a CPlayer carries: which entry each query picks, what he is paid and by
 * whom, and how offers tie up and release a club's money. The fixture adds entries to one player
 * and hands out their places in the list, and tests then change status, dates or team and ask the
 * player again. The last tests cover the shared index of players with open offers or closed talks,
 * which is pruned as days pass. They compare its answers with a plain walk over all players, so
 * the index must match that walk in both content and order.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
// The contracts world and one player of the club, without contracts yet.
class CPlayerContractList : public ContractsWorld
{
protected:
    void SetUp() override
    {
        // The base builds the clubs and the rules first; Signed needs m_pClub to exist.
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
        // -2 stands for the fixture's own club, because a default argument cannot name a member.
        // -1 is not used for this, since it means no team elsewhere in these tests.
        c->m_iContractTeamId = team == -2 ? m_pClub->m_iId : team;
        int slot = 0;
        for (int salary : salaries)
        {
            // Column 0 is the main salary and column 1 the minors one; the slot moves on only
            // after both are written.
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot++, 1, minors < 0 ? salary : minors);
        }
        return m_pPlayer->GetContractCount() - 1;
    }
    // Fetches the entry anew at each use, so a test can hold a place across further calls to Add.
    // Places shift when an entry ahead is removed, so they must not be kept across a removal.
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
    // With no contract there is nothing to pay, so neither the remainder nor the amount paid today
    // may move.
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
    // The second flag lets a tryout answer, and it wins over the running contract although it has
    // ended. Without the flag the same list gives the current entry.
    EXPECT_EQ(m_pPlayer->GetContract(false, true), At(tryout)) << "an ended tryout still comes first";
    EXPECT_EQ(m_pPlayer->GetContract(true), At(next));
    EXPECT_EQ(m_pPlayer->GetTryoutContract(), At(tryout));
    EXPECT_EQ(m_pPlayer->GetUnassignedTryoutContract(), At(unassigned));
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(true), 2);
    EXPECT_EQ(m_pPlayer->GetContractYearsLeft(false), 3);
    // Both years count while the first is running, 1,000,000 + 1,100,000. After the current year
    // moves to 1, only the last 1,100,000 remains.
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
    // An entry takes the place it is appended at as its number: 0, 1 and 2 here.
    EXPECT_EQ(At(first)->m_iNumber, 0);
    EXPECT_EQ(m_pPlayer->GetContractAt(2)->m_iNumber, 2);

    m_pPlayer->RemoveNextContract();
    ASSERT_EQ(m_pPlayer->GetContractCount(), 2);
    EXPECT_EQ(m_pPlayer->GetContractAt(1)->m_iNumber, 2) << "the later entry keeps its number";
    m_pPlayer->RemoveNextContract(); // none left: nothing happens
    EXPECT_EQ(m_pPlayer->GetContractCount(), 2);

    CContract stranger;
    // The contract is matched by being the entry itself, so an object outside the list removes
    // nothing.
    m_pPlayer->RemoveContract(&stranger); // not in the list: nothing happens
    EXPECT_EQ(m_pPlayer->GetContractCount(), 2);
    m_pPlayer->RemoveContract(m_pPlayer->GetContractAt(0));
    ASSERT_EQ(m_pPlayer->GetContractCount(), 1);
    // The ended entry went, and the 300 identifies the survivor as the current contract added
    // last.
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
    // Next season reads the slot after the current year. From year 0 that is slot 1 with
    // 1,200,000, from year 1 it is the empty slot 2, and from year 13 it would be slot 14, past
    // the end of the fourteen slots, which must give 0 too.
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
        // Only the team he plays for changes; the franchise set in SetUp stays the club. That is
        // how he can be on the farm with the club's contract.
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
    // A day costs the current year's salary divided by the days of the calendar year: 3,650,000 /
    // 365 is 10,000, and in 2016 the divisor is 366. The farm case uses the minors salary, 73,000
    // / 365, so 200 a day.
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
        // Starting values other than zero show that the payment is added and does not replace what
        // was there: 10,000 a day leaves 10,000.25 and 10,007. The second total holds whole money,
        // hence the cast to int in the check.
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
    // No club has the id 57, so nobody could take this offer's money back.
    const int gone = Add(CContract::StatusOffer, {200000}, -1, CContract::KindStandard, 57);
    const int closed = Add(CContract::StatusClosed, {100000}, -1, CContract::KindStandard, rival->m_iId);
    // The sum of all four amounts. Only the two open offers of the rival are released, 400,000 +
    // 300,000, so 300,000 must be left.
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

// A computer club takes its money back the day the player turns its offer
// down, though the offer may stay open over the summer: no later way out of
// the offer gives it back a second time, and the club's total stays the sum of
// the offers that still hold its money.
TEST_F(CPlayerContractList, ATurnedDownOfferGivesItsMoneyBackOnce)
{
    CTeam* rival = m_World.AddTeam();
    m_pPlayer->SetFranchiseTeamId(-1);
    struct Exit
    {
        const char* name;
        std::function<void(CContract& turned)> leave;
        int left; // the rival's total after
    };
    // Only the first offer, 400,000, still counts when the exit is taken. Exits that end both
    // offers leave 0, and exits that end only the refused one leave 400,000; giving its 300,000
    // back again would leave 100,000.
    const Exit exits[] = {
        {"the player withdraws every offer", [&](CContract&) { m_pPlayer->WithdrawContractOffers(); }, 0},
        {"the club withdraws it", [&](CContract& turned) { rival->WithdrawContractOffer(turned); }, 400000},
        {"he signs elsewhere", [&](CContract&) { m_pPlayer->CloseContractOffers(); }, 0},
        {"the season turns", [&](CContract&) { m_pPlayer->PruneContractsForNewSeason(); }, 400000},
    };
    for (const Exit& exit : exits)
    {
        // The list is built afresh for each exit, because each one changes statuses or drops
        // entries.
        m_pPlayer->m_vContracts.clear();
        Add(CContract::StatusOffer, {400000}, -1, CContract::KindStandard, rival->m_iId);
        const int turned = Add(CContract::StatusOffer, {300000}, -1, CContract::KindStandard, rival->m_iId);
        At(turned)->m_bAgreed = false;
        EXPECT_FALSE(CPlayer::OfferHoldsClubMoney(*At(turned)));
        rival->m_iOfferedSalaryTotal = 400000;
        // The reference is good only for this call, since pruning may remove the entry it names;
        // nothing reads it afterwards.
        exit.leave(*At(turned));
        EXPECT_EQ(rival->m_iOfferedSalaryTotal, exit.left) << exit.name;
    }
}

// An offer that outlives the pruning is graded and written by its number: the
// number must still name its own entry, not the place it held before the
// ended and withdrawn entries ahead of it went.
TEST_F(CPlayerContractList, EntriesThatStayKeepTheirOwnNumbers)
{
    CTeam* rival = m_World.AddTeam();
    const std::pair<const char*, std::function<void()>> prunes[] = {
        {"finished entries pruned", [&] { m_pPlayer->PruneFinishedContracts(); }},
        {"the season turns", [&] { m_pPlayer->PruneContractsForNewSeason(); }},
    };
    for (const auto& [name, prune] : prunes)
    {
        m_pPlayer->m_vContracts.clear();
        Add(CContract::StatusEnded, {500000});
        Add(CContract::StatusWithdrawn, {450000}, -1, CContract::KindStandard, rival->m_iId);
        Add(CContract::StatusClosed, {420000}, -1, CContract::KindStandard, rival->m_iId);
        // It is added fourth and so starts with number 3. After the three entries ahead of it are
        // pruned it stands at place 0, and its number must follow.
        const int kept = Add(CContract::StatusOffer, {400000}, -1, CContract::KindStandard, rival->m_iId);
        At(kept)->m_bAgreed = true;
        prune();
        ASSERT_EQ(m_pPlayer->GetContractCount(), 1) << name;
        EXPECT_EQ(At(0)->m_iNumber, 0) << name;
        // The salary shows that the entry left is the offer and not one of the finished ones.
        EXPECT_EQ(At(0)->GetYearSalary(0, 0), 400000) << name;
    }
}

TEST_F(CPlayerContractList, ClosingOffersWhenHeSigns)
{
    CTeam* computer = m_World.AddTeam();
    CTeam* human = m_World.AddTeam();
    // All of this makes the club one whose human manager handles its transactions himself: the
    // mark on the team, the two on the manager, and the link from the team to him.
    human->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, human->m_iId);
    manager->m_bHumanManager = true;
    manager->m_bOwnTransactions = true;
    human->m_iGeneralManagerId = manager->m_iId;

    const int agreed = Add(CContract::StatusOffer, {400000}, -1, CContract::KindStandard, computer->m_iId);
    const int unagreed = Add(CContract::StatusOffer, {300000}, -1, CContract::KindStandard, computer->m_iId);
    // This is the offer whose money must stay out: 700,000 minus the agreed 400,000 leaves
    // 300,000. The human club's offer is not agreed either, yet its 250,000 comes back.
    At(unagreed)->m_bAgreed = false;
    const int humans = Add(CContract::StatusOffer, {250000}, -1, CContract::KindStandard, human->m_iId);
    At(humans)->m_bAgreed = false;
    const int gone = Add(CContract::StatusOffer, {250000}, -1, CContract::KindStandard, 57);
    computer->m_iOfferedSalaryTotal = 700000;
    human->m_iOfferedSalaryTotal = 250000;

    m_pPlayer->CloseContractOffers();
    // Closing reaches the offer of the club that does not exist as well, whereas withdrawing
    // leaves such an offer open.
    for (int c : {agreed, unagreed, humans, gone})
        EXPECT_EQ(At(c)->m_iStatus, CContract::StatusClosed);
    EXPECT_EQ(computer->m_iOfferedSalaryTotal, 300000) << "only the agreed offer gives its money back";
    EXPECT_EQ(human->m_iOfferedSalaryTotal, 0) << "a human who handles transactions gets it back";
    EXPECT_FALSE(m_pPlayer->HasOpenContractOffer());
    // Closed talks shut out the club that made the offer, while a club that never offered can
    // still approach him.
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
    // It has the latest date of the list, but it is still running and must be passed over.
    At(Add(CContract::StatusCurrent, {6}))->m_dEndDate = QDate(2013, 1, 1);
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), At(late)) << "ties keep the first";
    // Moving the first of the two equal dates back to 2009 leaves the tied entry as the latest,
    // which shows it was skipped only for its place.
    At(late)->m_dEndDate = QDate(2009, 1, 1);
    EXPECT_EQ(m_pPlayer->GetLastEndedContract(), At(tie));
    EXPECT_NE(m_pPlayer->GetLastEndedContract(), At(undated));
}

TEST_F(CPlayerContractList, SendDownCapChange)
{
    struct Case
    {
        const char* name;
        // 0 means no fixed hit, and the charge then comes from the year table.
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
        // Starts without any salary so that the last case really has no years, where an average
        // would have nothing to divide by.
        const int contract = Add(CContract::StatusCurrent, {});
        for (int slot = 0; slot < int(c.salaries.size()); ++slot)
            At(contract)->SetYearSalary(slot, 0, c.salaries[slot]);
        At(contract)->m_iFixedCapHit = c.fixedCapHit;
        EXPECT_EQ(m_pPlayer->GetSendDownCapChange(true), c.expected) << c.name;
        // Calling him up is the exact reverse of sending him down, so the same amount comes back
        // with the opposite sign.
        EXPECT_EQ(m_pPlayer->GetSendDownCapChange(false), -c.expected) << c.name;
    }
}

namespace
{
// The players of the world with an entry of the status, in player-list order:
// the walk the index of offer holders saves.
QVector<int> WalkForStatus(std::initializer_list<uint16_t> statuses)
{
    QVector<int> ids;
    for (const CPlayer* p : g_Players)
    {
        bool holds = false;
        for (const CContract& c : p->m_vContracts)
            for (uint16_t status : statuses)
                holds = holds || c.m_iStatus == status;
        // A player is added once however many of his entries match, as the index must list him
        // once too. The result is compared as a list, so the order counts.
        if (holds)
            ids.append(p->m_iId);
    }
    return ids;
}
} // namespace

TEST_F(CPlayerContractList, OfferHoldersAreThePlayersWithAnOpenOffer)
{
    // Four free agents, each offered a contract by the rival today.
    std::vector<CPlayer*> agents;
    for (int i = 0; i < 4; ++i)
    {
        CPlayer* p = Signed(nullptr, nullptr, {});
        CContract* offer = p->AppendContract();
        offer->m_iContractTeamId = m_pRival->m_iId;
        offer->m_iStatus = CContract::StatusOffer;
        agents.push_back(p);
    }
    // Each agent has a single entry, so place 0 is his offer until one of the steps removes it.
    const auto entry = [](CPlayer* p) { return p->GetContractAt(0); };
    // These statuses are written straight into the entries, and the index does not hear of it.
    // That is why all four players are still listed below, until the change of day sorts them out.
    entry(agents[1])->m_iStatus = CContract::StatusWithdrawn;
    entry(agents[2])->m_iStatus = CContract::StatusClosed;
    entry(agents[3])->m_iStatus = CContract::StatusWithdrawn;
    EXPECT_EQ(CPlayer::OfferHolders().size(), 4)
        << "today's new entries keep their players until the day is over";

    // The steps build on one another, so their order matters. Where a status is written directly
    // or an entry is removed, the day has to change before the index is compared; reopening talks
    // must show at once, and so does without a new day.
    const struct Step
    {
        const char* what;
        std::function<void()> change;
        bool nextDay;
    } steps[] = {
        {"the next day", [] {}, true},
        {"closed talks opened again the same day", [&] { agents[2]->ReopenContractOffer(*entry(agents[2])); },
         false},
        {"an offer closed, the next day", [&] { entry(agents[0])->m_iStatus = CContract::StatusClosed; },
         true},
        {"the closed talks dropped, the next day", [&] { agents[0]->RemoveContract(entry(agents[0])); },
         true},
    };
    QDate day = m_Date.World().GetDate();
    for (const Step& step : steps)
    {
        step.change();
        if (step.nextDay)
            m_Date.SetToday(day = day.addDays(1));
        EXPECT_EQ(CPlayer::OfferHolders(), WalkForStatus({CContract::StatusOffer})) << step.what;
        EXPECT_EQ(CPlayer::TalkHolders(), WalkForStatus({CContract::StatusOffer, CContract::StatusClosed}))
            << step.what;
    }
    EXPECT_FALSE(CPlayer::OfferHolders().contains(agents[1]->m_iId))
        << "a withdrawn offer is never opened again";
}

TEST_F(CPlayerContractList, ASecondGameStartsWithItsOwnOfferHolders)
{
    const QDate today = m_Date.World().GetDate();
    Add(CContract::StatusOffer, {600000}, -1, CContract::KindStandard, m_pRival->m_iId);
    m_Date.SetToday(today.addDays(1));
    // This look also prunes the first game's index on the day after today. The second game is
    // asked on the very same date, so a pruning day carried over from here would make it skip its
    // own pruning.
    ASSERT_EQ(CPlayer::OfferHolders(), QVector<int>{m_pPlayer->m_iId});

    // The game is closed and another begins on the same day, one of its
    // players signed the day before.
    TestWorld::Clear();
    EXPECT_TRUE(g_OfferHolders.open.isEmpty() && g_OfferHolders.closedTalks.isEmpty())
        << "the first game's holders are gone with it";
    m_Date.SetToday(today);
    // Ids start from 0 again in the cleared world, so this player is 0 and the one with closed
    // talks is 1, the id expected at the end. The fixture's old player is not used from here on.
    CPlayer* signedBefore = m_World.AddPlayer();
    signedBefore->AppendContract()->m_iStatus = CContract::StatusCurrent;
    m_World.AddPlayer()->AppendContract()->m_iStatus = CContract::StatusClosed;
    CPlayer::RebuildTeamIndexes(); // as a load and a new game do
    m_Date.SetToday(today.addDays(1));
    EXPECT_EQ(CPlayer::OfferHolders(), QVector<int>{})
        << "the new game prunes its own index: the first game's day of pruning is not its own";
    EXPECT_EQ(CPlayer::TalkHolders(), QVector<int>{1});
}

namespace
{
// Every club's offered-salary total as a rebuild from zero leaves it.
std::vector<int> OfferedTotals(const std::function<void()>& rebuild)
{
    // The totals are cleared before every rebuild, so neither way of counting can lean on what the
    // other left behind.
    for (CTeam* team : g_Teams)
        team->m_iOfferedSalaryTotal = 0;
    rebuild();
    std::vector<int> totals;
    for (const CTeam* team : g_Teams)
        totals.push_back(team->m_iOfferedSalaryTotal);
    // The totals follow the order of g_Teams. The test below looks one up by club id and so needs
    // ids to match places in that list.
    return totals;
}
} // namespace

// The day starts from the offered-salary totals of the players the index of
// offer holders names: the totals are those a walk over every player's
// contract list gives, whatever made, closed or reopened an offer, and after a
// load, which makes the index afresh.
TEST_F(CPlayerContractList, TheDaysOfferedTotalsAreThoseOfTheWalkOverEveryPlayer)
{
    const CHelper helper;
    const auto offer = [&](CPlayer* p, int salary, bool agreed = true)
    {
        CContract* c = p->AppendContract();
        c->m_iStatus = CContract::StatusOffer;
        c->m_iContractTeamId = m_pRival->m_iId;
        c->m_bAgreed = agreed;
        c->SetYearSalary(0, 0, salary);
        return c;
    };
    std::vector<CPlayer*> agents;
    for (int i = 0; i < 4; ++i)
        agents.push_back(Signed(nullptr, nullptr, {}));
    CPlayer* retired = Signed(nullptr, nullptr, {});
    offer(retired, 700000);
    // He is marked retired only after his offer is in the list, so both ways of counting meet a
    // retired player with an open offer and must treat him alike.
    retired->m_bRetired = true;
    offer(agents[0], 500000);
    // An offer that is not agreed goes through both counts as well, next to agreed ones and closed
    // talks.
    offer(agents[1], 400000, false);
    // The pointer is kept for a later step. That holds because this agent gets no further entry,
    // which could move the ones he has.
    CContract* talks = offer(agents[2], 300000);
    talks->m_iStatus = CContract::StatusClosed;

    QDate day = m_Date.World().GetDate();
    // Each step starts from the state the one before left. Between them they make, reopen and
    // close offers both with and without a change of day, and rebuild the index in the middle.
    const struct Step
    {
        const char* what;
        std::function<void()> change;
        bool nextDay;
    } steps[] = {
        {"offers made today", [] {}, false},
        {"the next day", [] {}, true},
        {"closed talks opened again", [&] { agents[2]->ReopenContractOffer(*talks); }, false},
        {"a new offer on a later day", [&] { offer(agents[3], 250000); }, true},
        {"he signs elsewhere", [&] { agents[0]->CloseContractOffers(); }, false},
        {"a load makes the index afresh", [&] { CPlayer::RebuildTeamIndexes(); }, true},
        {"an offer after the load", [&] { offer(agents[0], 650000); }, false},
    };
    for (const Step& step : steps)
    {
        step.change();
        if (step.nextDay)
        {
            m_Date.SetToday(day = day.addDays(1));
            CPlayer::OfferHolders(); // the day's first look prunes the index
        }
        // The walk over every player sets the expected totals, and the quicker count over the
        // offer holders must then reach the same figure for every club.
        const std::vector<int> walked = OfferedTotals([&] { helper.RebuildOfferedSalaryTotals(); });
        EXPECT_EQ(OfferedTotals([&] { helper.RebuildOfferedSalaryTotalsOfOfferHolders(); }), walked) << step.what;
        // Guards against two empty results agreeing: the rival must have some money out at every
        // step. After the first agent closes his offers, the reopened talks and the 250,000 offer
        // still provide it.
        EXPECT_GT(walked.at(static_cast<size_t>(m_pRival->m_iId)), 0) << step.what;
    }
}

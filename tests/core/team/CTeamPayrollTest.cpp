/*
 * Checks a club's money: payroll, cap room, budget, compensation, staff costs, television money
 * and the ranks among the league's clubs. Signed builds a man from the club that holds his
 * contract, the club he plays for and his yearly salaries, then optionally his roster status and
 * his pay in the minors. GetPayroll answers three questions by its two flags: what the men playing
 * here earn (false, false), the bill of the season (true, false) and the cap hits (true, true).
 * Amounts are chosen to divide evenly, so that an expected sum shows which contracts went into it.
 */
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/LogCapture.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The contracts world with a cap of 70,000,000 and no floor.
class CTeamPayroll : public ContractsWorld
{
protected:
    // The cap and the floor come after the base set-up, so its own values cannot replace them.
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_pRules->SetSalaryCap(70000000);
        m_pRules->SetSalaryFloor(0);
    }
};
} // namespace

TEST_F(CTeamPayroll, SalariesOfThePlayersWhoPlayForTheClub)
{
    Signed(m_pClub, m_pClub, {1000000});
    Signed(m_pClub, m_pClub, {300000}, 3);         // the reserve list counts here
    Signed(m_pClub, m_pFarm, {800000}, 0, 100000); // sent down: the farm's
    Signed(m_pRival, m_pClub, {600000});           // lent to the club
    Signed(m_pClub, m_pClub, {2000000})->m_vContracts[0].m_iKind = CContract::KindTryout;
    Signed(m_pClub, m_pClub, {3000000})->m_bRetired = true;
    m_World.AddPlayer()->SetTeamId(m_pClub->m_iId); // no contract
    // The place of play decides, not the holder of the contract: 1,000,000 + 300,000 + 600,000 for
    // the lent man. The try-out, the retired man and the one without a contract add nothing.
    EXPECT_EQ(m_pClub->GetPayroll(false, false), 1900000);
    EXPECT_EQ(m_pFarm->GetPayroll(false, false), 100000) << "a two-way contract pays the minors there";
}

TEST_F(CTeamPayroll, SeasonBillIsWhatWasPaidAndWhatRemainsByContract)
{
    m_pClub->m_iSalarySpending = 1000000;
    // 3,650,000 over 365 days is 10,000 a day, and the 365,000 below is 1,000 a day.
    Signed(m_pClub, m_pClub, {3650000});
    Signed(m_pClub, m_pFarm, {3650000}, 0, 365000); // two-way, on the farm
    Signed(m_pRival, m_pClub, {7300000});           // not the club's contract
    // From 1 October to 30 June: 272 days.
    EXPECT_EQ(m_pClub->GetRemainingSalaryExpenses(true), 272 * 10000 + 272 * 1000);
    // Here the holder of the contract pays, wherever the man plays: the one on the farm costs his
    // minors' pay, the lent one nothing. With the 1,000,000 already spent this makes 3,992,000.
    EXPECT_EQ(m_pClub->GetPayroll(true, false), 1000000 + 272 * 11000);
}

TEST_F(CTeamPayroll, RemainingExpensesCountTheDaysLeft)
{
    // Without contracts the rest of the season is estimated as today's payments times the days
    // left.
    m_pClub->m_iSalaryPaidToday = 12345;
    struct Case
    {
        const char* name;
        QDate today;
        qint64 days;
    };
    // 30 June itself is not counted: from 1 October there are 272 days, not 273. On 30 October the
    // count still runs from the 1st, and a day later it drops by 30, to 242.
    const Case cases[] = {
        {"last day of a month: from today", QDate(2013, 10, 31), 242},
        {"any other day: from the first of the month", QDate(2013, 10, 30), 272},
        {"first day of a month", QDate(2013, 11, 1), 241},
        {"the season end has passed: thirty days", QDate(2014, 7, 5), 30},
    };
    for (const Case& c : cases)
    {
        GameDate today(c.today);
        EXPECT_EQ(m_pClub->GetRemainingSalaryExpenses(false), 12345 * c.days) << c.name;
    }
    // A club without a league has no season end to count towards, so both ways of reckoning give
    // 0.
    m_pClub->m_iLeagueId = -1;
    EXPECT_EQ(m_pClub->GetRemainingSalaryExpenses(false), 0) << "no league";
    EXPECT_EQ(m_pClub->GetRemainingSalaryExpenses(true), 0) << "no league";
}

TEST_F(CTeamPayroll, CapHitPayrollOfTheOrganisation)
{
    Signed(m_pClub, m_pClub, {4000000, 6000000}); // average of the years
    Signed(m_pClub, m_pClub, {1000000}, 2);       // on waivers counts
    Signed(m_pClub, m_pClub, {9000000}, 3);       // the reserve list never counts
    Signed(m_pClub, m_pFarm, {2000000});          // buried: 2,000,000 - 1,500,000
    Signed(m_pRival, m_pClub, {5000000});         // lent here: the club's minimum salary
    Signed(m_pClub, m_pRival, {8000000});         // lent out: the rival's, not ours
    Signed(m_pClub, m_pClub, {2000000})->m_vContracts[0].m_iKind = CContract::KindTryout;
    // The average of 4,000,000 and 6,000,000 counts, not this year's salary. With the man on
    // waivers, the rest of the buried contract and the minimum salary for the lent one, the sum is
    // 7,000,000.
    EXPECT_EQ(m_pClub->GetPayroll(true, true), 5000000 + 1000000 + 500000 + 500000);
    EXPECT_EQ(m_pRival->GetPayroll(true, true), 500000) << "the rival counts the player it borrowed";
}

// Players on the injured reserve list count towards the floor only: while the
// payroll and this season's compensation stay below it.
TEST_F(CTeamPayroll, InjuredReserveCountsTowardsTheFloorOnly)
{
    Signed(m_pClub, m_pClub, {30000000});
    Signed(m_pClub, m_pClub, {4000000}, 1);
    // Compensation helps to decide whether the floor is met but is never part of the result:
    // 30,000,000 + 2,000,000 just meets a floor of 32,000,000. One dollar more and the injured
    // man's 4,000,000 is added. The payroll is not lifted to the floor itself, as the last row
    // shows.
    m_pClub->m_viCompensation[0] = 2000000;
    struct Case
    {
        const char* name;
        int floor;
        int payroll;
    };
    const Case cases[] = {
        {"no floor", 0, 30000000},
        {"floor met by payroll and compensation", 32000000, 30000000},
        {"floor above them", 32000001, 34000000},
        {"a high floor", 60000000, 34000000},
    };
    for (const Case& c : cases)
    {
        m_pRules->SetSalaryFloor(c.floor);
        EXPECT_EQ(m_pClub->GetPayroll(true, true), c.payroll) << c.name;
    }
}

TEST_F(CTeamPayroll, CapRoomNowAndNextSeason)
{
    Signed(m_pClub, m_pClub, {20000000});
    m_pClub->m_viCompensation[0] = 1000000;
    m_pClub->m_viCompensation[1] = 3000000;
    // Offers still open lower the room of next season only; neither figure for this season takes
    // them off.
    m_pClub->m_iOfferedSalaryTotal = 2000000;
    m_pClub->m_iRunningSalaryCeiling = 65000000;

    m_pLeague->m_iSeasonPhase = 0;
    EXPECT_EQ(m_pClub->GetCapRoom(), 65000000 - 20000000 - 1000000) << "the running ceiling of the season";
    m_pLeague->m_iSeasonPhase = 2;
    // Outside phase 0 the running ceiling no longer matters: 70,000,000 and a tenth make
    // 77,000,000, which leaves 56,000,000.
    EXPECT_EQ(m_pClub->GetCapRoom(), 77000000 - 20000000 - 1000000) << "the cap and a tenth more";

    // Next season: the contracts the club holds for it.
    CPlayer* extended = Signed(m_pClub, m_pClub, {1000000}); // last year, extended with the club
    CContract* next = extended->AppendContract();
    next->m_iStatus = CContract::StatusNext;
    next->m_iContractTeamId = m_pClub->m_iId;
    next->SetYearSalary(0, 0, 4000000);
    CPlayer* leaving = Signed(m_pClub, m_pClub, {1500000}); // last year, signed elsewhere next
    CContract* elsewhere = leaving->AppendContract();
    elsewhere->m_iStatus = CContract::StatusNext;
    // The next contract belongs to the rival, so its 9,000,000 must not show up in the club's sum.
    elsewhere->m_iContractTeamId = m_pRival->m_iId;
    elsewhere->SetYearSalary(0, 0, 9000000);
    // He is in the second of three years, so next season costs the third year's 5,000,000, not the
    // average of 4,000,000.
    Signed(m_pClub, m_pClub, {2000000, 5000000, 5000000})->m_vContracts[0].m_iCurrentYear = 1;
    // The first player's 20,000,000 is a one-year contract: nothing next season.
    EXPECT_EQ(m_pClub->GetCapSpaceNextSeason(), 70000000 - (4000000 + 5000000 + 3000000 + 2000000));

    // No cap is reported in three ways: a constant for this season, 99,000,000 for the next, and a
    // ceiling of 0. That 0 must not be read as having no room.
    m_pRules->SetSalaryCap(0);
    EXPECT_EQ(m_pClub->GetCapRoom(), CTeam::kNoCapRoom);
    EXPECT_EQ(m_pClub->GetCapSpaceNextSeason(), 99000000);
    EXPECT_EQ(m_pClub->GetSalaryCeiling(true), 0);
}

TEST_F(CTeamPayroll, MoneyForSigningsAndExtensions)
{
    m_pClub->m_iBudget = 50000000;
    m_pClub->m_iTransferFeesReceived = 300000;
    m_pClub->m_iTransferFeesPaid = 200000;
    m_pClub->m_iSalarySpending = 5000000;
    m_pClub->m_iSalaryPaidToday = 100000;
    m_pClub->m_viCompensation[0] = 700000;
    m_pClub->m_iOfferedSalaryTotal = 1000000;
    Signed(m_pClub, m_pClub, {3650000});          // ends this season
    Signed(m_pClub, m_pClub, {7300000, 7300000}); // runs on

    // The daily pay of both contracts for the 272 days left: 8,160,000.
    const int byContract = 272 * (10000 + 20000);
    // True reckons the remaining salaries by contract and leaves 35,240,000; false goes by today's
    // payments, 27,200,000 for the rest, and leaves 16,200,000.
    EXPECT_EQ(m_pClub->GetAvailableMoney(true),
              50000000 + 300000 - 5000000 - byContract - 700000 - 200000 - 1000000);
    EXPECT_EQ(m_pClub->GetAvailableMoney(false),
              50000000 + 300000 - 5000000 - 272 * 100000 - 700000 - 200000 - 1000000);
    // The ending contract gives back its whole yearly salary, not just the part still unpaid:
    // 50,000,000 - 13,160,000 + 3,650,000 = 40,490,000. Transfer fees and compensation play no
    // part.
    EXPECT_EQ(m_pClub->GetPayrollRoomNextSeason(), 50000000 - (5000000 + byContract) + 3650000)
        << "the contract that ends frees its salary";
}

TEST_F(CTeamPayroll, CompensationForAReleasedPlayer)
{
    LogCapture log;
    CPlayer* p = Signed(m_pClub, m_pClub, {5000000, 5000000});
    // 67 % of the 10,000,000 still due is 6,700,000, spread over four seasons.
    EXPECT_EQ(m_pClub->GetPlayerCompensationValue(p), 1675000);
    m_pClub->PayPlayerCompensation(p);
    const QVector<int32_t> booked = {1675000, 1675000, 1675000, 1675000, 0};
    EXPECT_EQ(m_pClub->m_viCompensation.mid(0, 5), booked) << "67 % over twice the two years";
    EXPECT_EQ(m_pClub->GetPlayerCompensation(), 1675000);

    // The cap saving of releasing him: his cap hit less what he would still cost.
    EXPECT_EQ(p->GetReleaseCapSaving(), 5000000 - 1675000);
    CPlayer* free = m_World.AddPlayer();
    EXPECT_EQ(free->GetReleaseCapSaving(), 0);
    EXPECT_EQ(m_pClub->GetPlayerCompensationValue(free), 0) << "no contract, no years";

    // A short list books only what it holds.
    m_pRival->m_viCompensation = {100, 200, 300};
    m_pRival->PayPlayerCompensation(p);
    EXPECT_EQ(m_pRival->m_viCompensation, (QVector<int32_t>{1675100, 1675200, 1675300}));

    // With an empty list there is no entry for this season to read: the answer is 0 and a line in
    // the log.
    m_pRival->m_viCompensation.clear();
    EXPECT_EQ(m_pRival->GetPlayerCompensation(), 0);
    m_pClub->PayPlayerCompensation(nullptr);
    EXPECT_EQ(m_pClub->GetPlayerCompensationValue(nullptr), 0);
    // Read after the last call, so that all three messages are in. The comparison is with whole
    // lines, hence the trailing blanks in two of the texts.
    const QStringList lines = log.Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("GetPlayerCompensation size 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Pay Player Compensation - Player -> NULL ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("GetPlayerCompensationValue - Player -> NULL ")));
}

TEST_F(CTeamPayroll, CapHitsOfPendingOffersOutsideTheRegularSeason)
{
    CPlayer* target = Signed(m_pRival, m_pRival, {1000000});
    // Adds an offer by the club as a further contract, so a man can be under contract elsewhere
    // and still have one.
    const auto offer = [&](CPlayer* p, int salary, bool agreed, bool own)
    {
        CContract* c = p->AppendContract();
        c->m_iStatus = CContract::StatusOffer;
        c->m_iContractTeamId = m_pClub->m_iId;
        c->SetYearSalary(0, 0, salary);
        c->m_bAgreed = agreed;
        c->m_bOwnTeamOffer = own;
    };
    offer(target, 2000000, true, false);
    offer(m_World.AddPlayer(), 3000000, true, false);
    offer(m_World.AddPlayer(), 4000000, false, false);         // not agreed
    offer(Signed(m_pClub, m_pClub, {1}), 5000000, true, true); // his own club's offer
    m_pLeague->m_iSeasonPhase = 0;
    EXPECT_EQ(m_pClub->GetOfferedCapHits(), 0) << "the regular season";
    m_pLeague->m_iSeasonPhase = 2;
    // 2,000,000 + 3,000,000: an agreed offer counts whether or not the man has a club, but not one
    // to the club's own player.
    EXPECT_EQ(m_pClub->GetOfferedCapHits(), 5000000);
}

TEST_F(CTeamPayroll, StaffMoney)
{
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
    coach->SetSalary(400000);
    CPersonnel* scout = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
    scout->SetSalary(101);
    m_World.AddStaff(CPersonnel::RoleScout, m_pRival->m_iId)->SetSalary(999999);
    m_pClub->m_iStaffBudget = 1000000;
    EXPECT_EQ(m_pClub->GetStaffPayroll(), 400101);
    // A quarter of the salary with the fraction cut off: 101 / 4 gives 25. An id that names nobody
    // gives 0.
    EXPECT_EQ(m_pClub->GetStaffCompensationValue(scout->m_iId), 25);
    EXPECT_EQ(m_pClub->GetStaffCompensationValue(-1), 0);
    m_pClub->AddStaffExpense(coach->m_iId);
    // Nobody has this id, so the expenses stay at the coach's quarter, 100,000.
    m_pClub->AddStaffExpense(57);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 100000);
    EXPECT_EQ(m_pClub->GetStaffBudgetLeft(), 1000000 - 400101 - 100000);
}

TEST_F(CTeamPayroll, NationalTvMoneyIsSharedByTheActiveClubs)
{
    m_pLeague->m_iNationalTvMoney = 30000001;
    m_pClub->m_dNationalTvShare = 1.5;
    AddClub(m_pLeague)->m_bActive = false;
    // Only the club and its rival share: the inactive club would have brought the part down to
    // 10,000,000. Half the money times 1.5 is 22,500,000.
    EXPECT_EQ(m_pClub->GetNationalTvRevenue(), static_cast<int>(15000000 * 1.5));
    m_pClub->m_iLeagueId = -1;
    EXPECT_EQ(m_pClub->GetNationalTvRevenue(), 0);
}

TEST_F(CTeamPayroll, RankTextsAmongTheLeaguesClubs)
{
    // 25 clubs with budgets 1..25 million; a club of another league and an
    // inactive one with more do not count.
    QVector<CTeam*> clubs = {m_pClub, m_pRival};
    while (clubs.size() < 25)
        clubs.append(AddClub(m_pLeague));
    for (int i = 0; i < clubs.size(); ++i)
        clubs[i]->m_iBudget = (25 - i) * 1000000;
    m_pFarm->m_iBudget = 90000000;
    CTeam* idle = AddClub(m_pLeague);
    idle->m_bActive = false;
    idle->m_iBudget = 90000000;
    struct Case
    {
        int index;
        const char* text;
    };
    // The index is one less than the rank. The rows from 11 to 13 keep their "th", while 21 to 23
    // go back to "st", "nd" and "rd".
    const Case cases[] = {{0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {10, "11th"}, {11, "12th"},
                          {12, "13th"}, {20, "21st"}, {21, "22nd"}, {22, "23rd"}, {24, "25th"}};
    for (const Case& c : cases)
        EXPECT_EQ(clubs[c.index]->GetBudgetRankText(), QLatin1String(c.text)) << c.text;
    // Both now have 23,000,000: clubs that tie share the better rank, and the star marks it.
    clubs[3]->m_iBudget = clubs[2]->m_iBudget;
    EXPECT_EQ(clubs[2]->GetBudgetRankText(), QStringLiteral("3rd*"));
    EXPECT_EQ(clubs[3]->GetBudgetRankText(), QStringLiteral("3rd*"));

    // Nobody is signed here, so what was already spent decides. A single dollar puts the club
    // first and leaves the others tied at 0.
    m_pClub->m_iSalarySpending = 1;
    EXPECT_EQ(m_pClub->GetPayrollRankText(), QStringLiteral("1st"));
    EXPECT_EQ(m_pRival->GetPayrollRankText(), QStringLiteral("2nd*"));
}

// A German or French player reads the club's ranks with his language's ordinals.
TEST_F(CTeamPayroll, RankTextsInGermanAndFrench)
{
    CTeam* third = AddClub(m_pLeague);
    m_pClub->m_iBudget = 3000000;
    m_pRival->m_iBudget = 2000000;
    third->m_iBudget = 2000000;
    CSettings settings;
    // The settings are a local object, so the global pointer must be put back before it dies, or
    // later tests would read a dead one. EXPECT carries on after a failure and still gets there;
    // an ASSERT would leave early and skip it.
    CSettings* const saved = g_pSettings;
    g_pSettings = &settings;
    settings.m_iLanguage = 1;
    EXPECT_EQ(m_pClub->GetBudgetRankText(), QStringLiteral("1."));
    EXPECT_EQ(third->GetBudgetRankText(), QStringLiteral("2.*"));
    settings.m_iLanguage = 2;
    EXPECT_EQ(m_pClub->GetBudgetRankText(), QStringLiteral("1er"));
    EXPECT_EQ(third->GetBudgetRankText(), QStringLiteral("2e*"));
    g_pSettings = saved;
}

TEST_F(CTeamPayroll, CommittingTheDaysPayments)
{
    m_pClub->m_iSalarySpending = 1000;
    m_pClub->m_dSalaryRemainder = 2739.726;
    m_pClub->m_iStaffSalarySpending = 50;
    m_pClub->m_dStaffSalariesPaid = 99.99;
    // Both sums are cut, not rounded: 1,000 + 2,739.726 gives 3,739 and 50 + 99.99 gives 149. The
    // day's amounts then start again at 0, with no fraction carried over.
    m_pClub->CommitAccumulatedExpenses();
    EXPECT_EQ(m_pClub->m_iSalarySpending, 3739);
    EXPECT_EQ(m_pClub->m_dSalaryRemainder, 0.0);
    EXPECT_EQ(m_pClub->m_iStaffSalarySpending, 149);
    EXPECT_EQ(m_pClub->m_dStaffSalariesPaid, 0.0);
}

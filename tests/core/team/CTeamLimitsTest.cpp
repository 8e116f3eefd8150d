/*
 * Checks what a club can afford under its league's money rules, and which players it may take on.
 * SetUp builds one small payroll; the tests then change the cap, the daily marker, the season
 * phase or a player's record and ask the club again. The payroll answers build on the 6,000,000
 * already carried, so each can be worked out by hand.
 */
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// A cap of 10,000,000 and a floor of 5,000,000; the club carries 6,000,000 in
// two one-year contracts and has 1,000,000 to spend today.
class CTeamLimits : public ContractsWorld
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the lines below use the rules and the clubs, which
        // this class never creates itself.
        ContractsWorld::SetUp();
        m_pRules->SetSalaryCap(10000000);
        m_pRules->SetSalaryFloor(5000000);
        m_pBig = Signed(m_pClub, m_pClub, {4000000});
        m_pSmall = Signed(m_pClub, m_pClub, {2000000});
        m_pTarget = Signed(m_pRival, m_pRival, {1500000});
        m_pClub->m_iDailyMarker = 1000000;
    }
    CPlayer* m_pBig = nullptr;
    CPlayer* m_pSmall = nullptr;
    CPlayer* m_pTarget = nullptr;
};
} // namespace

TEST_F(CTeamLimits, PayrollRoomForMoneyCapAndFloor)
{
    struct Case
    {
        const char* name;
        CPlayer* add;
        CPlayer* drop;
        // Each case turns on exactly one of these three tests, so a wrong answer points to one
        // limit.
        bool money, cap, floor;
        // An amount on top of the players' salaries. With 6,000,000 carried, an extra 4,000,000
        // lands exactly on the cap and passes, while 4,000,001 does not.
        int extra;
        int salaryCap;
        // Compensation weighs on both limits. Against the cap, 6,000,000 + 3,000,000 + 1,500,000
        // is over 10,000,000. For the floor, dropping the big contract leaves 2,000,000, and the
        // 3,000,000 owed brings it to exactly 5,000,000, which is enough.
        int owed;
        bool room;
    } const cases[] = {
        {"today's money", nullptr, nullptr, true, false, false, 0, 10000000, 0, true},
        {"his salary is more than today's money", m_pTarget, nullptr, true, false, false, 0, 10000000, 0,
         false},
        {"dropping a salary pays for him", m_pTarget, m_pSmall, true, false, false, 0, 10000000, 0, true},
        {"up to the cap", nullptr, nullptr, false, true, false, 4000000, 10000000, 0, true},
        {"a dollar over the cap", nullptr, nullptr, false, true, false, 4000001, 10000000, 0, false},
        {"his cap hit fits", m_pTarget, nullptr, false, true, false, 2500000, 10000000, 0, true},
        {"his cap hit does not", m_pTarget, nullptr, false, true, false, 2500001, 10000000, 0, false},
        {"compensation owed counts against the cap", nullptr, nullptr, false, true, false, 1500000, 10000000,
         3000000, false},
        {"no cap: the cap test is off", nullptr, nullptr, false, true, false, 90000000, 0, 0, true},
        {"above the floor", nullptr, nullptr, false, false, true, 0, 10000000, 0, true},
        {"dropping below the floor", nullptr, m_pBig, false, false, true, 0, 10000000, 0, false},
        {"compensation owed counts toward the floor", nullptr, m_pBig, false, false, true, 0, 10000000,
         3000000, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cap and compensation are written for every case, because the club and its rules are
        // shared by the whole loop and would otherwise keep the last case's values.
        m_pRules->SetSalaryCap(c.salaryCap);
        m_pClub->m_viCompensation[0] = c.owed;
        // An id of -1 means nobody joins or nobody leaves. When both are given, only the
        // difference counts: 1,500,000 in and 2,000,000 out needs no money today.
        EXPECT_EQ(m_pClub->CheckPayrollRoom(c.add ? c.add->m_iId : -1, c.drop ? c.drop->m_iId : -1, c.money,
                                            c.cap, c.floor, false, c.extra),
                  c.room);
    }
    // The day's reset leaves no money to spend until the day's figure is set.
    m_pClub->m_iDailyMarker = -999999999;
    // Even a move that costs nothing is refused while the marker is this far below zero.
    EXPECT_FALSE(m_pClub->CheckPayrollRoom(-1, -1, true, false, false, false, 0));
}

// A free agent is checked at what he asks of the club, not at the league's
// minimum salary: for today's money and for the cap alike.
TEST_F(CTeamLimits, AFreeAgentCostsWhatHeAsks)
{
    m_pLeague->m_aiContractBasis[3] = 1200000; // nobody here signs for less
    CPlayer* agent = Signed(nullptr, nullptr, {});
    const int demand = agent->GetContractDemand(m_pLeague, m_pClub, false, false);
    // The checks below need a demand above today's 1,000,000, so the test stops here if he asks
    // for less than the raised minimum.
    ASSERT_GE(demand, 1200000);
    EXPECT_FALSE(m_pClub->CheckPayrollRoom(agent->m_iId, -1, true, false, false, false, 0))
        << "today's 1,000,000 does not pay " << demand;
    m_pClub->m_iDailyMarker = demand + 1;
    EXPECT_TRUE(m_pClub->CheckPayrollRoom(agent->m_iId, -1, true, false, false, false, 0));
    // 6,000,000 carried: room for his demand and not a dollar more.
    m_pRules->SetSalaryCap(6000000 + demand);
    EXPECT_TRUE(m_pClub->CheckPayrollRoom(agent->m_iId, -1, false, true, false, false, 0));
    m_pRules->SetSalaryCap(6000000 + demand - 1);
    EXPECT_FALSE(m_pClub->CheckPayrollRoom(agent->m_iId, -1, false, true, false, false, 0));
}

TEST_F(CTeamLimits, SalaryCeilingByPhase)
{
    // Without a cap the ceiling is 0, whatever the running ceiling holds. In phase 0 the running
    // ceiling is returned as it stands, with no tolerance added.
    struct Case
    {
        const char* name;
        int cap;
        int phase;
        bool tolerance;
        // Tolerance adds ten times a whole hundredth of the cap. For 60,000,050 the hundredth is
        // 600,000, so 6,000,000 is added and the result is 66,000,050; a plain tenth would give
        // 66,000,055.
        int ceiling;
    } const cases[] = {
        {"no cap", 0, 2, true, 0},
        {"regular season: the running ceiling", 60000000, 0, true, 61234567},
        {"offseason", 60000000, 2, false, 60000000},
        {"offseason with tolerance", 60000000, 2, true, 66000000},
        {"the hundredth is rounded down first", 60000050, 3, true, 66000050},
    };
    m_pClub->m_iRunningSalaryCeiling = 61234567;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetSalaryCap(c.cap);
        m_pLeague->m_iSeasonPhase = static_cast<uint16_t>(c.phase);
        EXPECT_EQ(m_pClub->GetSalaryCeiling(c.tolerance), c.ceiling);
    }
}

TEST_F(CTeamLimits, WhoMayJoinTheClub)
{
    m_pRules->SetMinAge(18);
    m_pRules->SetMaxAge(30);
    EXPECT_TRUE(m_pClub->CanAddPlayer(m_pTarget));
    m_pTarget->SetBirthDate(1980, 3, 3); // 33 this season
    EXPECT_FALSE(m_pClub->CanAddPlayer(m_pTarget));
    // Back inside the age limits, so that retirement alone decides the next answer.
    m_pTarget->SetBirthDate(1990, 3, 3);
    m_pTarget->m_bRetired = true;
    EXPECT_FALSE(m_pClub->CanAddPlayer(m_pTarget));
    // He is eligible again here, which leaves the farm club's league as the reason for the last
    // refusal.
    m_pTarget->m_bRetired = false;
    EXPECT_FALSE(m_pFarm->CanAddPlayer(m_pTarget)) << "a league without rules";
}

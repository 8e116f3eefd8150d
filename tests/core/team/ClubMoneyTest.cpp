#include "core/team/ClubMoney.h"

#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// A cap of 10,000,000 for the club, whose farm club plays in a league
// without rules; minimum salary 500,000 and a buried allowance of 1,000,000
// above it.
class ClubMoneyMoves : public ContractsWorld
{
protected:
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_pRules->SetSalaryCap(10000000);
        m_pClub->m_iRunningSalaryCeiling = 10000000;
        Signed(m_pClub, m_pClub, {3000000});
    }
};
} // namespace

// The change a move makes to the club's cap hit is the one the cap rules
// book afterwards: the question before a call-up shows what the pages then show.
TEST_F(ClubMoneyMoves, AMoveChangesTheCapHitByWhatTheRulesBook)
{
    struct Case
    {
        const char* name;
        bool ownOrganisation;
        int salary;
        bool callUp;
        int change;
    } const cases[] = {
        {"his own buried player counts the rest of his salary", true, 2000000, true, 1500000},
        {"a farm club's own player counts the minimum salary", false, 825000, true, 500000},
        {"sending his own player down frees what the allowance covers", true, 2000000, false, -1500000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CTeam* organisation = c.ownOrganisation ? m_pClub : m_pFarm;
        CPlayer* p = Signed(organisation, c.callUp ? m_pFarm : m_pClub, {c.salary, c.salary});
        const int before = GetClubMoney(*m_pClub).capHit;
        const QVector<int> farmIndex = m_pFarm->m_vPlayingIds;
        const int to = c.callUp ? m_pClub->m_iId : m_pFarm->m_iId;
        EXPECT_EQ(ClubCapHitChange(*p, *m_pClub, to), c.change);
        EXPECT_EQ(p->GetTeamId(), c.callUp ? m_pFarm->m_iId : m_pClub->m_iId) << "he stays where he is";
        EXPECT_EQ(m_pFarm->m_vPlayingIds, farmIndex);
        p->SetTeamId(to);
        EXPECT_EQ(GetClubMoney(*m_pClub).capHit - before, c.change) << "the pages after the move";
        p->SetTeamId(-1);
        p->SetFranchiseTeamId(-1);
    }
}

// Without a cap the roster lists each player's salary as his cap hit; its
// footer and the finances' "Salary" add up those same figures, not the
// season's bill paid by the day (which the finances show as the payroll).
TEST_F(ClubMoneyMoves, WithoutACapTheFooterAddsUpTheListedSalaries)
{
    m_pRules->SetSalaryCap(0);
    m_pClub->m_iRunningSalaryCeiling = 0;
    CPlayer* rising = Signed(m_pClub, m_pClub, {1000000, 3000000});
    m_pClub->m_iSalarySpending = 400000; // paid since the summer
    const ClubMoney money = GetClubMoney(*m_pClub);
    ASSERT_FALSE(money.capped);
    qint64 listed = 0;
    for (const CPlayer* p : g_Players)
        if (p && p->GetTeamId() == m_pClub->m_iId)
            listed += p->GetCapHit(2);
    EXPECT_EQ(rising->GetCapHit(2), 2000000) << "the average of his two years";
    EXPECT_EQ(listed, 5000000);
    EXPECT_EQ(money.footerSalary, listed);
    EXPECT_EQ(money.capHit, listed) << "the finances' Salary";
    EXPECT_NE(money.payroll, listed) << "the season's bill is another figure";
}

// The regular season's ceiling grows by a day's share of the room under the
// league's cap: a club that stays 6,000,000 under a cap of 60,000,000 over a
// season of 180 days gains 33,333 a day, however far its ceiling has grown.
TEST_F(ClubMoneyMoves, TheCeilingGrowsByTheDaysShareOfTheRoomUnderTheCap)
{
    m_pRules->SetSalaryCap(60000000);
    Signed(m_pClub, m_pClub, {51000000}); // with the fixture's 3,000,000: 54,000,000
    // A season of 180 days, from 1 October to 30 March; today is 15 October.
    CGame first;
    first.m_dDate = QDate(2013, 10, 1);
    first.m_iHomeTeam = m_pClub->m_iId;
    first.m_iAwayTeam = m_pRival->m_iId;
    CGame last = first;
    last.m_dDate = QDate(2013, 10, 1).addDays(180);
    m_pLeague->m_vSchedule = {first, last};
    ASSERT_EQ(m_pLeague->GetSeasonLengthDays(), 180);
    ASSERT_EQ(m_pClub->GetPayroll(true, true), 54000000);
    for (const int ceiling : {60000000, 70000000})
    {
        SCOPED_TRACE(ceiling);
        m_pClub->m_iRunningSalaryCeiling = ceiling;
        m_pClub->AccrueCapSpace();
        EXPECT_EQ(m_pClub->m_iRunningSalaryCeiling, ceiling + 333333 - 300000);
    }
}

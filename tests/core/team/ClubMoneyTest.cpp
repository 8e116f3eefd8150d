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

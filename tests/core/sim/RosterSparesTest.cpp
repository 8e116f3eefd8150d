#include "core/sim/RosterSpares.h"
#include "tests/core/team/RosterTestSupport.h"

#include <ostream>

namespace
{
// A club of the 23-man league with its farm club: two goalies, its
// defencemen and fourteen forwards, the first defencemen on the injury list.
struct Case
{
    const char* name;
    int defence;
    int hurt;
    int sentDown; // fit men of the club at the farm club afterwards
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class RosterSpares : public RosterWorld, public ::testing::WithParamInterface<Case>
{
protected:
    void HurtDefencemen(int n)
    {
        for (CPlayer* p : g_Players)
            if (n > 0 && p->GetTeamId() == m_pClub->m_iId && p->IsDefenceman())
            {
                p->m_iInjuryDays = 30;
                p->m_iRosterStatus = RosterInjuredReserve;
                --n;
            }
    }
    int Count(const CTeam* playsFor, bool goalies) const
    {
        int n = 0;
        for (const CPlayer* p : g_Players)
            n += p->GetTeamId() == playsFor->m_iId && p->GetFranchiseTeamId() == m_pClub->m_iId &&
                         (!goalies || p->m_iPosition == CPlayer::PosGoalie)
                     ? 1
                     : 0;
        return n;
    }
};

// A club with two goalies lacks its spare in goal. The men on its injury list
// hold no place of the 23: the goalie takes a free place and nobody fit is
// sent to the farm club for him (three sent down for one goalie left a club
// unable to dress its defence, and its roster check called them back and let
// the new goalie go).
TEST_P(RosterSpares, TheSpareGoalieTakesAPlaceTheHurtLeaveFree)
{
    const Case& c = GetParam();
    AddFarm();
    Fill(2, c.defence, 14);
    HurtDefencemen(c.hurt);
    m_pClub->UpdateRosterCounts(false);
    ::RosterSpares::AddSpares(2013);
    EXPECT_EQ(Count(m_pClub, true), 3);
    EXPECT_EQ(Count(m_pFarm, false), c.sentDown);
    EXPECT_LE(m_pClub->CountRosterPlayers(), m_pRules->GetActiveRosterSize());
    ExpectConsistentWorld();
}

const Case kCases[] = {
    {"FullAndNobodyHurt", 7, 0, 1},
    {"OneHurtLeavesThePlace", 7, 1, 0},
    {"ThreeHurtOfTwentyFive", 9, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(RosterSpares, RosterSpares, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
} // namespace

#include "core/team/SignablePlayers.h"

#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

// A computer club that plans its roster lists the players it may sign. It asks
// only the players some rule of its league could let go to it, and the list
// it gets is the one it got by asking every player of the world, whichever way
// the player could come: as a free agent, by free movement or in the transfer
// window from his league, by a termination clause or a transfer agreement.
namespace
{
class SignablePlayersList : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_pOwn = m_World.AddLeague();
        m_pOther = m_World.AddLeague();
        m_pClosed = m_World.AddLeague();
        for (CLeague* league : {m_pOwn, m_pOther, m_pClosed})
        {
            league->m_viTransferRules = QVector<int>(3, 0);
            league->SetSeasonPhase(2);
        }
        m_pClub = m_World.AddTeam(m_pOwn);
        m_pRival = m_World.AddTeam(m_pOwn);
        m_pAbroad = m_World.AddTeam(m_pOther);
        m_pShut = m_World.AddTeam(m_pClosed);
        // Players of every club and free ones, mixed as the world's list mixes them.
        const CTeam* clubs[] = {nullptr, m_pRival, m_pAbroad, m_pShut};
        for (int i = 0; i < 16; ++i)
        {
            CPlayer* p = m_World.AddPlayer();
            p->m_dBirthDate = QDate(1990, 1, 1);
            if (const CTeam* club = clubs[i % 4])
            {
                p->SetFranchiseTeamId(club->m_iId);
                p->SetTeamId(club->m_iId);
                p->AppendContract()->m_iContractTeamId = club->m_iId;
            }
        }
    }
    void TearDown() override { TestWorld::Clear(); }

    // The club's list as it plans its roster.
    QList<CPlayer*> Listed() const
    {
        return HelperOrDefault().BuildPlayerList(-18, m_pClub->m_iId, 0, nullptr, nullptr);
    }
    // Every player of the world asked in turn.
    QList<CPlayer*> AskedOneByOne() const
    {
        QList<CPlayer*> out;
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && !p->m_bInactive && m_pClub->is_signing_possible(p, true))
                out.append(p);
        return out;
    }

    GameDate m_Date{QDate(2014, 10, 1)};
    TestWorld m_World;
    CLeague* m_pOwn = nullptr;
    CLeague* m_pOther = nullptr;
    CLeague* m_pClosed = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pAbroad = nullptr;
    CTeam* m_pShut = nullptr;
};

// A way a player under contract elsewhere may come to the club, and the player
// of the shut league's club it is tried on.
struct Way
{
    const char* what;
    std::function<void(SignablePlayersList&, CPlayer&)> open;
};
} // namespace

TEST_F(SignablePlayersList, EveryWayAPlayerMayComeListsHimAsAskingEveryPlayerDid)
{
    const Way ways[] = {
        {"free movement from his league",
         [](SignablePlayersList& t, CPlayer&) { t.m_pOwn->m_viTransferRules[t.m_pClosed->m_iId] = -1; }},
        {"free movement in the signing window",
         [](SignablePlayersList& t, CPlayer&)
         {
             t.m_pOwn->m_viTransferRules[t.m_pClosed->m_iId] = -2;
             t.m_Date.SetToday(QDate(2014, 7, 1));
         }},
        {"a transfer from another league in the window",
         [](SignablePlayersList& t, CPlayer&)
         {
             t.m_pOwn->m_viTransferRules[t.m_pClosed->m_iId] = 2;
             t.m_Date.SetToday(QDate(2014, 8, 1));
         }},
        {"a termination clause naming the club's league", [](SignablePlayersList& t, CPlayer& p)
         { p.GetContract()->m_iTerminationLeagueId = t.m_pOwn->m_iId; }},
        {"a transfer agreement with the club",
         [](SignablePlayersList& t, CPlayer& p) {
             t.m_pClub->m_lTransferAgreements.append({p.m_iId, 1000, 5});
         }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.what);
        // The same player each time, from a world where no rule lets him go.
        for (CLeague* league : {m_pOwn, m_pOther, m_pClosed})
            league->m_viTransferRules = QVector<int>(3, 0);
        m_pClub->m_lTransferAgreements.clear();
        m_Date.SetToday(QDate(2014, 10, 1));
        CPlayer* shut = g_Players.at(3);
        shut->GetContract()->m_iTerminationLeagueId = -1;
        ASSERT_FALSE(AskedOneByOne().contains(shut));

        way.open(*this, *shut);
        const QList<CPlayer*> asked = AskedOneByOne();
        EXPECT_TRUE(asked.contains(shut));
        EXPECT_EQ(Listed(), asked);
        EXPECT_TRUE(SignablePlayers::MaySomeRuleLetGo(*m_pClub, *shut));
    }
}

TEST_F(SignablePlayersList, PlayersNoRuleLetsGoAreLeftOutAndTheFreeOnesComeInTheWorldsOrder)
{
    const QList<CPlayer*> listed = Listed();
    EXPECT_EQ(listed, AskedOneByOne());
    ASSERT_FALSE(listed.isEmpty());
    for (const CPlayer* p : g_Players)
    {
        // Only the free players: every other league holds its players.
        EXPECT_EQ(listed.contains(p), p->GetFranchiseTeamId() < 0) << p->m_iId;
        EXPECT_EQ(SignablePlayers::MaySomeRuleLetGo(*m_pClub, *p), p->GetFranchiseTeamId() < 0) << p->m_iId;
    }
    // A free player who has stopped playing or retired is left out as before.
    g_Players.at(4)->m_bInactive = true;
    g_Players.at(8)->m_bRetired = true;
    EXPECT_EQ(Listed(), AskedOneByOne());
    EXPECT_FALSE(Listed().contains(g_Players.at(4)));
    EXPECT_FALSE(Listed().contains(g_Players.at(8)));
}

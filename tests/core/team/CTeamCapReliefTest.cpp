#include "core/database/ActingManager.h"
#include "core/transactions/CDraft.h"
#include "tests/core/team/RosterTestSupport.h"

namespace
{
class CTeamCapRelief : public RosterWorld
{
};
} // namespace

TEST_F(CTeamCapRelief, SurplusSkatersGoDownToTheTargetsThenTheBestFittingOnes)
{
    AddFarm();
    m_pLeague->m_aiContractBasis[2] = 1000000; // releases only above 1,150,000 over
    Fill(2, 9, 15);
    m_pClub->UpdateRosterCounts(false);
    int capRoom = -3000000;
    m_pClub->KiReduceCapHit(capRoom, ActingManager());
    // 23 on the roster: 13 forwards and 7 defencemen are the targets; the
    // 600,000 still over go with two more send-downs, the weakest skaters,
    // until the club is a minimum salary under the cap.
    EXPECT_EQ(m_pClub->m_lForwardRoster.size(), 13);
    EXPECT_EQ(m_pClub->m_lDefenceRoster.size(), 5);
    EXPECT_EQ(capRoom, 600000);
    EXPECT_EQ(Moves(QStringLiteral("Sent Down")).size(), 6);
    EXPECT_TRUE(Moves(QStringLiteral("Released")).isEmpty());
    ExpectConsistentWorld();
}

TEST_F(CTeamCapRelief, ALentPlayerWhomNoAffiliateTakesStays)
{
    CTeam* parent = m_World.AddTeam(m_pLeague);
    CPlayer* lent = Add(parent, m_pClub, CPlayer::PosCentre, 5.0);
    AddFarm();
    DATABASE::GetLeagueRules(m_pFarmLeague)->m_iMaximumAge = 20; // the farm cannot take him
    m_pClub->UpdateRosterCounts(false);
    int overage = 600000;
    EXPECT_FALSE(m_pClub->KiSendDownPlayer(lent, overage));
    EXPECT_EQ(lent->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(overage, 600000);
}

TEST_F(CTeamCapRelief, AFranchisePlayerWithoutContractIsLoggedAndKept)
{
    Fill(2, 7, 13);
    CPlayer* uncontracted = Add(m_pClub, m_pClub, CPlayer::PosCentre, 1.0);
    uncontracted->m_vContracts.clear();
    m_pLeague->m_aiContractBasis[2] = 100000;
    m_pClub->UpdateRosterCounts(false);
    int capRoom = -20000000;
    m_pClub->KiReduceCapHit(capRoom, ActingManager());
    EXPECT_EQ(uncontracted->GetFranchiseTeamId(), m_pClub->m_iId);
}

namespace
{
// A capped league with a six-round draft: the club's star earns far above the
// expensive line, and a computer club of the league has the room for him.
class CTeamCapReliefTrades : public RosterWorld
{
protected:
    void SetUp() override
    {
        RosterWorld::SetUp();
        m_pRules->m_iSalaryCap = 30000000;
        m_pLeague->m_aiContractBasis[2] = 1000000;
        Fill(2, 7, 12);
        m_pStar = Add(m_pClub, m_pClub, CPlayer::PosCentre, 9.0, 5000000);
        m_pBuyer = m_World.AddTeam(m_pLeague);
        m_pBuyer->m_sName = QStringLiteral("Buyer");
        m_pBuyer->m_iBudget = 60000000;
        m_pBuyer->m_iRunningSalaryCeiling = 30000000;
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->SetRounds(6);
        draft->SetDateYMD(2014, 6, 27);
        m_pLeague->m_iDraftOneId = draft->m_iId;
        m_pDraft = draft;
        for (int round = 1; round <= 6; ++round)
            m_pClub->m_viFirstPicks << 2014 << round << m_pClub->m_iId;
        m_pClub->SetDraftPickTableSize(6);
        m_pClub->UpdateRosterCounts(false);
    }

    CPlayer* m_pStar = nullptr;
    CTeam* m_pBuyer = nullptr;
    CDraft* m_pDraft = nullptr;
};
} // namespace

TEST_F(CTeamCapReliefTrades, AnExpensivePlayerGoesWithALatePickToAClubWithRoom)
{
    int capRoom = -3000000;
    m_pClub->KiReduceCapHit(capRoom, ActingManager());

    ASSERT_EQ(m_pStar->GetFranchiseTeamId(), m_pBuyer->m_iId);
    EXPECT_EQ(m_pClub->GetDraftPicks(2, 2), m_pBuyer->m_iId) << "the third round's pick goes with him";
    EXPECT_EQ(m_pClub->GetDraftPicks(1, 2), m_pClub->m_iId);
    EXPECT_EQ(capRoom, 2000000);
    EXPECT_TRUE(Moves(QStringLiteral("Released")).isEmpty());
    ExpectConsistentWorld();
}

TEST_F(CTeamCapReliefTrades, WithoutTradingOrALongEnoughDraftTheExpensivePlayerIsReleased)
{
    const struct
    {
        const char* name;
        bool trading;
        int rounds;
    } cases[] = {{"trading off", false, 6}, {"three rounds", true, 3}};
    for (const auto& c : cases)
    {
        m_pRules->m_bTrading = c.trading;
        m_pDraft->SetRounds(c.rounds);
        int capRoom = -3000000;
        m_pClub->KiReduceCapHit(capRoom, ActingManager());
        EXPECT_NE(m_pStar->GetFranchiseTeamId(), m_pBuyer->m_iId) << c.name;
        EXPECT_EQ(m_pClub->GetDraftPicks(2, 2), m_pClub->m_iId) << c.name;
    }
}

TEST_F(CTeamCapReliefTrades, AManTradedAwayStaysWithTheClubThatTookHimWhenTheReliefStillReleases)
{
    // The buyer's defence has its six; the star it takes is a defenceman.
    m_pStar->m_iPosition = CPlayer::PosLeftDefence;
    m_pStar->SetPositionValue(CPlayer::PosCentre, 0, 0);
    m_pStar->SetPositionValue(CPlayer::PosLeftDefence, 0, 20);
    for (int i = 0; i < 6; ++i)
        Add(m_pBuyer, m_pBuyer, i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence, 5.0);
    m_pBuyer->UpdateRosterCounts(false);
    // After the trade the club is still far enough over the cap to release
    // its expensive men: the star was one of them when the relief began.
    int capRoom = -9000000;
    m_pClub->KiReduceCapHit(capRoom, ActingManager());

    ASSERT_EQ(m_pStar->GetFranchiseTeamId(), m_pBuyer->m_iId) << "traded, and not released by his old club";
    EXPECT_EQ(m_pStar->GetTeamId(), m_pBuyer->m_iId);
    EXPECT_TRUE(m_pBuyer->m_lDefenceRoster.contains(m_pStar));
    EXPECT_TRUE(Moves(QStringLiteral("Released")).isEmpty());
    ExpectConsistentWorld();
}

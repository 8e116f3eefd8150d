#include "tests/core/team/RosterTestSupport.h"

namespace
{
// A rich club without a cap and a free centre its scouts like.
class CTeamBudgetSigning : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        m_pClub->m_iBudget = 50000000;
        m_pLeague->m_aiContractBasis[0] = 5000000;
        m_pAgent = Add(nullptr, nullptr, CPlayer::PosCentre, 7.0);
        m_pAgent->m_lLeagueDemands = {2000000};
    }

    int Countdown() const { return m_pClub->m_lTriples.value(2, -1); }
    bool HasOffer() const { return m_pClub->GetContractOffer(m_pAgent->m_iId) >= 0; }

    CPlayer* m_pAgent = nullptr;
};

TEST_F(CTeamBudgetSigning, FindNeedMatchesSidesAndAnySkater)
{
    m_pClub->AddNeed(CPlayer::PosLeftDefence, 0);
    m_pClub->AddNeed(-1, 0);
    m_pClub->AddNeed(CPlayer::PosGoalie, 2 + CTeam::kNeedOfferMark);
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosRightDefence, 0), 0) << "either defence side";
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosLeftWing, 0), 1) << "any skater";
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosGoalie, 0), -1) << "the goalie need has an offer";
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosCentre, 2), 3);
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosRightWing, 2), -1);
}

TEST_F(CTeamBudgetSigning, AWatchedPlayerIsDroppedAfterFourDays)
{
    m_pClub->AddToWatchList(m_pAgent->m_iId, 1500000);
    for (int day = 3; day >= 0; --day)
    {
        m_pClub->KiSignPlayers(3);
        EXPECT_EQ(Countdown(), day);
    }
    m_pClub->KiSignPlayers(3);
    EXPECT_TRUE(m_pClub->m_lTriples.isEmpty());
    EXPECT_EQ(m_pClub->m_iTripleCount, 0);
    EXPECT_FALSE(HasOffer());
}

TEST_F(CTeamBudgetSigning, AWatchedPlayerIsOfferedOnceHisDemandComesDown)
{
    m_pClub->AddToWatchList(m_pAgent->m_iId, 1500000);
    m_pClub->KiSignPlayers(3);
    EXPECT_FALSE(HasOffer());
    m_pAgent->m_lLeagueDemands = {1500000};
    m_pClub->KiSignPlayers(3);
    ASSERT_TRUE(HasOffer());
    m_pClub->KiSignPlayers(3);
    EXPECT_TRUE(m_pClub->m_lTriples.isEmpty()) << "an open offer ends the watch";
}

TEST_F(CTeamBudgetSigning, TooLittleCapRoomDoesNothingAtAll)
{
    m_pRules->m_iSalaryCap = 1000000; // below three minimum salaries
    m_pClub->m_iRunningSalaryCeiling = 1000000;
    m_pClub->AddToWatchList(m_pAgent->m_iId, 1500000);
    m_pClub->KiSignPlayers(3);
    EXPECT_EQ(Countdown(), 4);
}

TEST_F(CTeamBudgetSigning, AnEntryLevelPlayerIsNeverOfferedAboveTheMaximum)
{
    m_pRules->m_bEntryLevelContracts = true;
    m_pRules->m_iEntryLevelMax = 900000;
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    int foreignRoom = 99;
    int money = 40000000;
    int capMoney = 999999999;
    int demand = 0;

    m_pAgent->m_lLeagueDemands = {1000000};
    EXPECT_FALSE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    EXPECT_EQ(demand, 1000000);
    EXPECT_FALSE(HasOffer());

    m_pAgent->m_lLeagueDemands = {800000};
    ASSERT_TRUE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    ASSERT_TRUE(HasOffer());
    const CContract* offer = m_pAgent->GetContractAt(uint16_t(m_pClub->GetContractOffer(m_pAgent->m_iId)));
    EXPECT_LE(offer->GetFirstYearSalary(), 900000);
    EXPECT_EQ(m_pClub->GetNeedValue(0, 1), 2 + CTeam::kNeedOfferMark) << "the need waits for his answer";
    EXPECT_EQ(money, 40000000 - offer->GetFirstYearSalary());
    EXPECT_EQ(capMoney, 999999999) << "no cap: the cap money stays";
}

TEST_F(CTeamBudgetSigning, OneOfferToAForeignerFillsTheForeignRoom)
{
    UseRegionForeigners(2);
    m_pAgent->m_iNationId = 1;
    m_pAgent->m_lLeagueDemands = {1000000};
    ASSERT_TRUE(m_pLeague->IsPlayerForeigner(m_pAgent, m_pClub));
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    int money = 40000000;
    int capMoney = 999999999;
    int demand = 0;

    int foreignRoom = 0;
    EXPECT_FALSE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    EXPECT_FALSE(HasOffer());

    foreignRoom = 2;
    EXPECT_TRUE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    EXPECT_EQ(foreignRoom, 0);
}

TEST_F(CTeamBudgetSigning, ASkaterDepthNeedWithoutOffersWidensToAnySkater)
{
    m_pClub->AddNeed(CPlayer::PosLeftWing, 0);
    m_pClub->AddNeed(CPlayer::PosGoalie, 0);
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    m_pClub->KiSignPlayers(3);
    EXPECT_EQ(m_pClub->GetNeedValue(0, 0), -1);
    EXPECT_EQ(m_pClub->GetNeedValue(1, 0), CPlayer::PosGoalie);
    EXPECT_EQ(m_pClub->GetNeedValue(2, 0), CPlayer::PosCentre);
}
} // namespace

namespace
{
TEST_F(CTeamBudgetSigning, AnOfferBelowTheDemandIsWithdrawnAndItsNeedReopens)
{
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    int foreignRoom = 99;
    int money = 40000000;
    int capMoney = 999999999;
    int demand = 0;
    m_pAgent->m_lLeagueDemands = {1000000};
    ASSERT_TRUE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    CContract* offer = m_pAgent->GetContractAt(uint16_t(m_pClub->GetContractOffer(m_pAgent->m_iId)));
    offer->m_iAskedSalary = offer->GetFirstYearSalary() + 500000;
    const int places = m_pClub->m_iFreeContractSlots;
    m_pClub->KiReviewContractOffers();
    EXPECT_EQ(offer->m_iStatus, CContract::StatusWithdrawn);
    EXPECT_EQ(m_pClub->m_iFreeContractSlots, places + 1);
    EXPECT_EQ(m_pClub->FindNeed(CPlayer::PosCentre, 2), 0) << "the need is open again";
}

TEST_F(CTeamBudgetSigning, AnOfferAboveTheDemandStands)
{
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    int foreignRoom = 99;
    int money = 40000000;
    int capMoney = 999999999;
    int demand = 0;
    m_pAgent->m_lLeagueDemands = {1000000};
    ASSERT_TRUE(m_pClub->KiOfferForNeed(m_pAgent, 0, foreignRoom, money, capMoney, demand));
    CContract* offer = m_pAgent->GetContractAt(uint16_t(m_pClub->GetContractOffer(m_pAgent->m_iId)));
    offer->m_iAskedSalary = offer->GetFirstYearSalary() - 100000;
    m_pClub->KiReviewContractOffers();
    EXPECT_TRUE(HasOffer());
    EXPECT_EQ(m_pClub->GetNeedValue(0, 1), 2 + CTeam::kNeedOfferMark);
}
} // namespace

namespace
{
// A club three players short of its roster of 23, in a world whose free agents
// are all below what the club would sign to round off a full roster: it fills
// the places with the best of them it can afford, as a player's club would.
// A club with a full roster still signs nobody below its weakest.
TEST_F(CTeamBudgetSigning, AClubBelowItsRosterSizeFillsItWithTheBestItCanGet)
{
    // A free centre below the club's weakest, asking no more than his worth.
    m_pAgent->m_dAbility = m_pAgent->m_dPotential = 4.0;
    m_pAgent->m_lLeagueDemands = {500000};
    for (int full : {0, 1})
    {
        SCOPED_TRACE(full ? "a full roster" : "three places open");
        Fill(2, 8, full ? 13 : 10, 5.0);
        CPlayer* wing = Add(nullptr, nullptr, CPlayer::PosLeftWing, 4.5);
        CPlayer* weakWing = Add(nullptr, nullptr, CPlayer::PosLeftWing, 2.0);
        for (CPlayer* p : {wing, weakWing})
            p->m_lLeagueDemands = {500000};
        g_Random.InitGenrand(2014); // the forward needs' positions are drawn
        m_pClub->KiBuildRosterNeeds();
        ASSERT_GT(m_pClub->GetNeedCount(), 0) << "depth needs of a club without a farm club";
        const QList<CPlayer*>& shortlist = m_pClub->m_lKiRosterNeedPlayers;
        if (full)
            EXPECT_TRUE(shortlist.isEmpty());
        else
            EXPECT_LT(shortlist.indexOf(wing), shortlist.indexOf(weakWing)) << "the better wing comes first";
        m_pClub->KiSignPlayers(3);
        const bool wingOffered = m_pClub->GetContractOffer(wing->m_iId) >= 0;
        const bool centreOffered = HasOffer();
        EXPECT_EQ(wingOffered, !full);
        EXPECT_EQ(centreOffered, !full);
        // The next case starts from an empty club.
        for (CPlayer* p : g_Players)
            if (p && p != m_pAgent)
            {
                p->m_vContracts.clear();
                p->SetTeamId(-1);
                p->SetFranchiseTeamId(-1);
                p->m_bRetired = true;
            }
        m_pAgent->m_vContracts.clear();
        CPlayer::RebuildTeamIndexes();
        m_pClub->ClearNeeds();
        m_pClub->m_lKiRosterNeedPlayers.clear();
    }
}
} // namespace

namespace
{
// A signing day takes off the shortlist exactly the players it let go, every
// place each of them held, and keeps the others in their order: the retired
// and the inactive stay for the day the list is made again, a free agent who
// asks too much stays to be asked again, the player offered and the one
// another club holds under contract leave.
TEST_F(CTeamBudgetSigning, TheShortlistLosesOnlyThePlayersTheDayLetGo)
{
    m_pClub->AddNeed(CPlayer::PosCentre, 2);
    m_pClub->AddNeed(-1, 2);
    CTeam* other = m_World.AddTeam(m_pLeague);
    CPlayer* retired = Add(nullptr, nullptr, CPlayer::PosCentre, 7.5);
    retired->m_bRetired = true;
    CPlayer* inactive = Add(nullptr, nullptr, CPlayer::PosLeftWing, 7.5);
    inactive->m_bInactive = true;
    CPlayer* held = Add(other, other, CPlayer::PosCentre, 7.5);
    CPlayer* dear = Add(nullptr, nullptr, CPlayer::PosLeftWing, 7.5);
    dear->m_lLeagueDemands = {200000000};
    ASSERT_FALSE(m_pClub->is_signing_possible(held, true));
    m_pClub->m_lKiRosterNeedPlayers = {retired, held, m_pAgent, inactive, held, dear, m_pAgent, retired};
    m_pClub->KiSignPlayers(3);
    ASSERT_TRUE(HasOffer());
    const QList<CPlayer*> kept = {retired, inactive, dear, retired};
    EXPECT_EQ(m_pClub->m_lKiRosterNeedPlayers, kept);
}
} // namespace

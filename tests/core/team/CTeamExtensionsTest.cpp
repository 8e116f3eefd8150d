// The computer's contract talks: the day's extension step, what an extension
// ends in when the club cannot pay, raises of open offers and their limits.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class CTeamExtensions : public ContractsWorld
{
protected:
    void TearDown() override { g_Random.ClearScript(); }

    // The club's open offer to a free agent who asks 1,000,000: a year slot
    // for each of the given salaries, the club willing to go to the limit.
    CContract* OpenOffer(CPlayer* p, std::initializer_list<int> salaries, int limit)
    {
        CContract* offer = p->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = m_pClub->m_iId;
        offer->m_iAskedSalary = 1000000;
        offer->m_iSalaryLimit = limit;
        int slot = 0;
        for (int s : salaries)
        {
            offer->SetYearSalary(slot, 0, s);
            offer->SetYearSalary(slot++, 1, s);
        }
        m_pClub->m_iOfferedSalaryTotal += offer->GetFirstYearSalary();
        return offer;
    }

    // The club's talks with the player, broken off: he asked 700,000.
    CContract* ClosedTalks(CPlayer* p)
    {
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = m_pClub->m_iId;
        c->m_iStatus = CContract::StatusClosed;
        c->m_iAskedSalary = 700000;
        return c;
    }

    // A centre still growing, rated only there.
    static CPlayer* GrowingCentre(CPlayer* p, double ability, double potential)
    {
        p->m_iPosition = CPlayer::PosCentre;
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->SetAttribute(CPlayer::AttrAging, 20);
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        return p;
    }

    // Talks opened again with the first draw 1.0: an open offer with trunc(5 x 1 + 7) rounds.
    static void ExpectReopened(const CContract& again, int previousAnswer)
    {
        EXPECT_EQ(again.m_iStatus, CContract::StatusOffer);
        EXPECT_EQ(again.m_iRoundsLeft, 12);
        EXPECT_EQ(again.m_iPreviousAnswer, previousAnswer);
    }
};
} // namespace

TEST_F(CTeamExtensions, RaiseReplacesTheReservedFirstYearSalary)
{
    CPlayer* p = Signed(nullptr, nullptr, {});
    CContract* offer = OpenOffer(p, {900000}, 2000000);
    g_Random.ScriptReals({0.0}); // a raise of 10 % on what he asks
    EXPECT_TRUE(m_pClub->MakeContractOffer(p->m_iId, -1));
    offer = p->GetContractAt(0);
    EXPECT_EQ(offer->GetYearSalary(0, 0), 1100000);
    EXPECT_TRUE(offer->m_bAgreed);
    EXPECT_EQ(offer->m_iDecisionDays, 2);
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 1100000) << "the old first year is given back first";
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CTeamExtensions, RaiseStopsAtTheFinalOfferAndTheClubsLimit)
{
    CPlayer* p = Signed(nullptr, nullptr, {});
    OpenOffer(p, {900000}, 2000000)->m_bFinalOffer = true;
    EXPECT_FALSE(m_pClub->MakeContractOffer(p->m_iId, -1));
    EXPECT_EQ(p->GetContractAt(0)->m_iStatus, CContract::StatusOffer) << "unchanged";
    EXPECT_EQ(p->GetContractAt(0)->GetYearSalary(0, 0), 900000);

    CPlayer* q = Signed(nullptr, nullptr, {});
    OpenOffer(q, {900000}, 1000000); // he asks what the club will pay at most
    EXPECT_FALSE(m_pClub->MakeContractOffer(q->m_iId, -1));
    EXPECT_EQ(q->GetContractAt(0)->m_iStatus, CContract::StatusClosed);
}

TEST_F(CTeamExtensions, RaiseOfAOneYearOfferGoesThroughWithoutCapRoom)
{
    m_pRules->SetSalaryCap(10000000);
    CPlayer* oneYear = Signed(nullptr, nullptr, {});
    OpenOffer(oneYear, {900000}, 2000000);
    CPlayer* twoYears = Signed(nullptr, nullptr, {});
    OpenOffer(twoYears, {900000, 900000}, 2000000);
    m_pClub->m_iOfferedSalaryTotal = 20000000; // far beyond the cap room

    g_Random.ScriptReals({0.0});
    EXPECT_FALSE(m_pClub->MakeContractOffer(twoYears->m_iId, -1));
    EXPECT_EQ(twoYears->GetContractAt(0)->m_iStatus, CContract::StatusClosed);
    g_Random.ScriptReals({0.0});
    EXPECT_TRUE(m_pClub->MakeContractOffer(oneYear->m_iId, -1));
    EXPECT_EQ(oneYear->GetContractAt(0)->GetYearSalary(0, 0), 1100000);
}

TEST_F(CTeamExtensions, ExtensionStepTakesTheFirstPlayerOffTheList)
{
    CPlayer* elsewhere = Signed(m_pRival, m_pRival, {500000});
    CPlayer* next = Signed(m_pClub, m_pClub, {500000});
    m_pClub->m_lResigningList = {elsewhere->m_iId, next->m_iId};
    m_pClub->ProcessNextExtension();
    EXPECT_EQ(m_pClub->m_lResigningList, QList<int32_t>({next->m_iId}));
    EXPECT_EQ(elsewhere->GetContractCount(), 1) << "not the club's player: no talks";

    m_pClub->m_lResigningList = {12345};
    m_pClub->ProcessNextExtension();
    EXPECT_TRUE(m_pClub->m_lResigningList.isEmpty()) << "an unknown player leaves the list too";
}

TEST_F(CTeamExtensions, JuniorClubKeepsItsPlayerOnABareContract)
{
    struct Case
    {
        int juniorType;
        int salary;
    };
    for (const Case& c : {Case{0, 3000}, Case{3, 1000}})
    {
        m_pLeague->m_iJuniorType = c.juniorType;
        CPlayer* p = Signed(m_pClub, m_pClub, {1000});
        p->m_bUnrestrictedFreeAgent = false; // he stays whatever the draw
        m_pClub->m_lResigningList = {p->m_iId};
        m_pClub->ProcessNextExtension();
        const CContract* next = p->GetContract(true);
        ASSERT_NE(next, nullptr) << c.juniorType;
        EXPECT_EQ(next->GetYearSalary(0, 0), c.salary);
        EXPECT_EQ(next->GetYearSalary(0, 1), c.salary);
        EXPECT_EQ(next->GetRemainingYears(), m_pClub->GetMaxContractLength(p, true, true));
    }
}

TEST_F(CTeamExtensions, UnaffordableExtensionLetsAnUnrestrictedPlayerGo)
{
    m_pClub->m_iBudget = 0; // no room next season
    CPlayer* p = Signed(m_pClub, m_pClub, {800000});
    p->m_iContentment = 50;
    m_pClub->OfferExtension(p);
    EXPECT_EQ(p->GetContractCount(), 1) << "his offer is gone";
    EXPECT_EQ(p->GetContract(true), nullptr);
    EXPECT_EQ(p->m_iContentment, 35);

    CPlayer* restricted = Signed(m_pClub, m_pClub, {800000});
    restricted->m_bUnrestrictedFreeAgent = false;
    m_pClub->OfferExtension(restricted);
    EXPECT_EQ(restricted->GetContractCount(), 1) << "below his qualifying offer: no offer either";
    EXPECT_FALSE(restricted->m_bQualifyingOfferMade);
}

TEST_F(CTeamExtensions, AffordableExtensionIsSignedAsTheNextContract)
{
    m_pClub->m_iBudget = 90000000;
    m_pLeague->m_aiContractBasis[0] = 20000000;
    CPlayer* p = Signed(m_pClub, m_pClub, {800000});
    m_pClub->OfferExtension(p);
    const CContract* next = p->GetContract(true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_iContractTeamId, m_pClub->m_iId);
    EXPECT_EQ(next->m_iKind, CContract::KindStandard);
    EXPECT_TRUE(next->m_bOwnTeamOffer);
    EXPECT_GE(next->GetRemainingYears(), 1);
    EXPECT_EQ(next->m_iSalaryLimit, next->GetYearSalary(0, 0)) << "no front-loading without a cap";
    EXPECT_EQ(m_pClub->CountSignedExtensions(), 1);
}

TEST_F(CTeamExtensions, ClubSignsOneOfItsRightsPlayersADay)
{
    m_pRules->SetEntryLevelContracts(true);
    m_pClub->m_iBudget = 10000000;
    GrowingCentre(Signed(m_pClub, m_pClub, {500000}), 3.0, 3.0); // the weakest centre
    auto prospect = [&](double ability, double potential)
    {
        CPlayer* p = GrowingCentre(Signed(nullptr, nullptr, {}), ability, potential);
        p->SetBirthDate(1994, 5, 5);
        p->SetRightsHolder(m_pLeague->GetId(), m_pClub->m_iId);
        return p;
    };
    CPlayer* good = prospect(5.0, 7.0);
    CPlayer* better = prospect(5.0, 8.0);
    CPlayer* unlikely = prospect(4.0, 4.0); // too little promise

    m_pClub->SignRightsPlayers();
    EXPECT_GE(m_pClub->GetContractOffer(better->m_iId), 0);
    EXPECT_LT(m_pClub->GetContractOffer(good->m_iId), 0) << "one a day";
    m_pClub->SignRightsPlayers();
    EXPECT_GE(m_pClub->GetContractOffer(good->m_iId), 0) << "the next day the next one";
    m_pClub->SignRightsPlayers();
    EXPECT_LT(m_pClub->GetContractOffer(unlikely->m_iId), 0);
}

// Without entry-level contracts the club puts its rights player on the
// shortlist with a need at his position; while he waits there, the days after
// add neither him nor his need again.
TEST_F(CTeamExtensions, AShortlistedRightsPlayerIsNotShortlistedAgain)
{
    m_pRules->SetEntryLevelContracts(false);
    m_pClub->m_iBudget = 10000000;
    GrowingCentre(Signed(m_pClub, m_pClub, {500000}), 3.0, 3.0); // the weakest centre
    CPlayer* p = GrowingCentre(Signed(nullptr, nullptr, {}), 5.0, 8.0);
    p->SetBirthDate(1994, 5, 5);
    p->SetRightsHolder(m_pLeague->GetId(), m_pClub->m_iId);
    const int needsBefore = m_pClub->GetNeedCount();
    for (int day = 1; day <= 3; ++day)
    {
        SCOPED_TRACE(day);
        m_pClub->SignRightsPlayers();
        EXPECT_EQ(m_pClub->m_lKiRosterNeedPlayers.count(p), 1);
        EXPECT_EQ(m_pClub->GetNeedCount(), needsBefore + 1);
        EXPECT_EQ(m_pClub->GetNeedValue(0, 0), CPlayer::PosCentre);
        EXPECT_LT(m_pClub->GetContractOffer(p->m_iId), 0) << "the signing makes the offer";
    }
}

// The club's best prospect is held by a contract it cannot break: the club
// makes its offer to the next one rather than to him, day after day.
TEST_F(CTeamExtensions, AProspectHisContractKeepsAwayLetsTheNextOneBeAsked)
{
    m_pRules->SetEntryLevelContracts(true);
    m_pClub->m_iBudget = 10000000;
    auto centre = [&](CPlayer* p, double potential)
    {
        p->m_iPosition = CPlayer::PosCentre;
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->SetAttribute(CPlayer::AttrAging, 20); // still growing
        p->m_dAbility = 5.0;
        p->m_dPotential = potential;
        p->SetBirthDate(1994, 5, 5);
        p->SetRightsHolder(m_pLeague->GetId(), m_pClub->m_iId);
        return p;
    };
    CPlayer* weakest = centre(Signed(m_pClub, m_pClub, {500000}), 3.0);
    weakest->m_dAbility = 3.0;
    // Under contract with a club of the same league: no club of it signs him away.
    CPlayer* heldAway = centre(Signed(m_pRival, m_pRival, {500000}), 8.0);
    CPlayer* free = centre(Signed(nullptr, nullptr, {}), 7.0);
    ASSERT_FALSE(m_pClub->is_signing_possible(heldAway, true));
    m_pClub->SignRightsPlayers();
    EXPECT_LT(m_pClub->GetContractOffer(heldAway->m_iId), 0);
    EXPECT_GE(m_pClub->GetContractOffer(free->m_iId), 0) << "the prospect it can sign is asked at once";
}

TEST_F(CTeamExtensions, RightsPlayerMustClearTheWeakestOfHisOwnPosition)
{
    m_pRules->SetEntryLevelContracts(true);
    auto at = [&](CPlayer* p, int position, double ability, double potential)
    {
        p->m_iPosition = static_cast<uint16_t>(position);
        p->SetPositionValue(position, 0, 20);
        p->SetAttribute(CPlayer::AttrAging, 20); // still growing
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        return p;
    };
    auto prospect = [&](CTeam* club, int position, double ability, double potential)
    {
        CPlayer* p = at(Signed(nullptr, nullptr, {}), position, ability, potential);
        p->SetBirthDate(1994, 5, 5);
        p->SetRightsHolder(m_pLeague->GetId(), club->m_iId);
        return p;
    };
    // Each club's weakest goalie is poor and its weakest centre good: one bar
    // for both positions would let the wrong prospect through, or neither,
    // whichever of them the club's list of rights names first.
    struct Case
    {
        const char* name;
        CTeam* club;
        bool centreFirst;
    };
    for (const Case& c :
         {Case{"centre first in the list", m_pClub, true}, Case{"goalie first in the list", m_pRival, false}})
    {
        SCOPED_TRACE(c.name);
        c.club->m_iBudget = 10000000;
        at(Signed(c.club, c.club, {500000}), CPlayer::PosGoalie, 2.0, 2.0);
        at(Signed(c.club, c.club, {500000}), CPlayer::PosCentre, 6.0, 6.0);
        CPlayer* centre = nullptr;
        CPlayer* goalie = nullptr;
        if (c.centreFirst)
            centre = prospect(c.club, CPlayer::PosCentre, 5.0, 8.0);
        goalie = prospect(c.club, CPlayer::PosGoalie, 5.0, 7.0);
        if (!centre)
            centre = prospect(c.club, CPlayer::PosCentre, 5.0, 8.0);
        c.club->SignRightsPlayers();
        EXPECT_GE(c.club->GetContractOffer(goalie->m_iId), 0) << "better than the club's weakest goalie";
        EXPECT_LT(c.club->GetContractOffer(centre->m_iId), 0) << "no better than its weakest centre";
    }
}

TEST_F(CTeamExtensions, ClosedTalksWithAFreeAgentOpenAgainForAHumanManager)
{
    m_pClub->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pClub->m_iId);
    manager->m_bHumanManager = true;
    m_pClub->m_iGeneralManagerId = manager->m_iId;
    CPlayer* p = Signed(nullptr, nullptr, {});
    ClosedTalks(p)->SetYearSalary(0, 0, 600000);
    // A day later only the closed talks keep him in the index of offer holders.
    m_Date.SetToday(m_Date.World().GetDate().addDays(1));
    ASSERT_TRUE(CPlayer::OfferHolders().isEmpty());

    g_Random.ScriptReals({1.0});
    m_pClub->ReopenFreeAgentTalks();
    ExpectReopened(p->m_vContracts[0], 100);
    EXPECT_EQ(m_pClub->m_iOfferedSalaryTotal, 600000);
    EXPECT_EQ(CPlayer::OfferHolders(), QVector<int>{p->m_iId}) << "the open offer is found at once";
}

TEST_F(CTeamExtensions, BrokenOffTalksWithAnExpiringPlayerOpenAgain)
{
    auto talks = [&](bool endedByTeam)
    {
        CPlayer* p = Signed(m_pClub, m_pClub, {500000});
        ClosedTalks(p)->m_bEndedByTeam = endedByTeam;
        return p;
    };
    CPlayer* reopened = talks(false);
    CPlayer* endedByManager = talks(true);
    CPlayer* extended = talks(false);
    extended->AppendContract()->m_iStatus = CContract::StatusNext;

    g_Random.ScriptReals({1.0});
    m_pClub->ReopenExpiringTalks();
    ExpectReopened(reopened->m_vContracts[1], 99);
    EXPECT_EQ(endedByManager->GetContractCount(), 1) << "talks he ended himself are dropped";
    EXPECT_EQ(extended->m_vContracts[1].m_iStatus, CContract::StatusClosed) << "already extended";
}

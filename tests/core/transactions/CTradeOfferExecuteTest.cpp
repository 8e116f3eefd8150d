#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/transactions/TradeTestSupport.h"

#include <algorithm>

namespace
{
using CTradeOfferExecute = TradeWorld;
} // namespace

// A trade moves the players with their contracts, the rights and the picks,
// books the cash on both clubs, logs the moves and frees the offer.
TEST_F(CTradeOfferExecute, EverythingMoves)
{
    AddDraft();
    CPlayer* given = Player(m_pProposer, 7.0, CPlayer::PosCentre, {1000000, 1000000});
    CPlayer* asked = Player(m_pPartner, 6.0);
    CPlayer* rights = RightsPlayer(m_pPartner, 5.0);
    m_pRules->m_bLeagueRights = true;
    const int pick = AddPick(m_pPartner, 1);
    CTradeOffer* offer = Offer({given}, {asked});
    offer->m_vecPartnerRights.append(rights->m_iId);
    offer->AddPartnerPick(pick, m_pPartner->m_iId);
    offer->m_iProposerMoney = 250000;
    offer->SetState(CTradeOffer::StateAccepted);

    offer->Execute(ActingManager());

    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(given->GetContract()->m_iContractTeamId, m_pPartner->m_iId);
    EXPECT_TRUE(m_pPartner->m_lPlayers.contains(given));
    EXPECT_FALSE(m_pProposer->m_lPlayers.contains(given));
    EXPECT_EQ(given->GetTeamId(), m_pPartner->m_iId); // placed by the club's organisation set-up
    EXPECT_EQ(given->GetRightsHolder(m_pLeague->GetId()), m_pPartner->m_iId);
    EXPECT_TRUE(given->m_bTraded);
    EXPECT_EQ(asked->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_TRUE(m_pProposer->m_lResigningList.contains(asked->m_iId)); // one year left
    EXPECT_FALSE(m_pPartner->m_lResigningList.contains(given->m_iId));
    EXPECT_EQ(rights->GetRightsHolder(m_pLeague->GetId()), m_pProposer->m_iId);
    EXPECT_EQ(m_pPartner->GetDraftPicks(pick, 2), m_pProposer->m_iId);
    EXPECT_EQ(m_pPartner->m_iTransferFeesReceived, 250000);
    EXPECT_EQ(m_pProposer->m_iTransferFeesPaid, 250000);
    // The two players and the rights each show in the league's log.
    const QList<CTransaction> moves = DealMoves();
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                            [](const CTransaction& t) { return t.m_sText == QStringLiteral("Trade"); }),
              3);
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(),
                            [&](const CTransaction& t)
                            {
                                return t.m_iPlayerId == rights->m_iId && t.m_iTeamFrom == m_pPartner->m_iId &&
                                       t.m_iTeamTo == m_pProposer->m_iId;
                            }));
}

// The manager handed in who makes his roster moves himself places the player
// his club receives, whoever sits at the keys; with none handed in the club's
// organisation set-up places him though that manager sits there.
TEST_F(CTradeOfferExecute, TheManagerHandedInPlacesHisNewPlayerHimself)
{
    CPersonnel* manager = m_World.AddActiveManager(m_pPartner);
    manager->m_bOwnRosterMoves = true;
    for (const bool handedIn : {true, false})
    {
        CPlayer* given = Player(m_pProposer, 7.0, CPlayer::PosCentre, {1000000, 1000000});
        CPlayer* asked = Player(m_pPartner, 6.0);
        CTradeOffer* offer = Offer({given}, {asked});
        offer->SetState(CTradeOffer::StateAccepted);
        SetActingManager(handedIn ? kNoManager : static_cast<uint16_t>(manager->m_iId));
        offer->Execute(handedIn ? manager : nullptr);
        EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
        EXPECT_EQ(given->GetTeamId() == m_pPartner->m_iId, !handedIn)
            << (handedIn ? "he places him himself" : "the organisation set-up places him");
    }
}

// Every other live offer that shares a traded player or pick is void; one that
// shares only a right stays open.
TEST_F(CTradeOfferExecute, StaleOffersVoid)
{
    AddDraft();
    CPlayer* given = Player(m_pProposer, 7.0);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CPlayer* rights = RightsPlayer(m_pPartner, 5.0);
    const int pick = AddPick(m_pPartner, 1);
    CTradeOffer* offer = Offer({given}, {asked});
    offer->m_vecPartnerRights.append(rights->m_iId);
    offer->AddPartnerPick(pick, m_pPartner->m_iId);

    CTradeOffer* samePlayer = Offer({}, {asked});
    CTradeOffer* samePick = Offer({}, {});
    samePick->AddPartnerPick(pick, m_pPartner->m_iId);
    CTradeOffer* sameRights = Offer({}, {});
    sameRights->m_vecPartnerRights.append(rights->m_iId);
    CTradeOffer* otherPick = Offer({}, {});
    otherPick->AddPartnerPick(pick, m_pProposer->m_iId); // same row, another club's pick

    offer->Execute(ActingManager());

    EXPECT_EQ(samePlayer->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(samePick->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(sameRights->GetState(), CTradeOffer::StateComputerProposal);
    EXPECT_EQ(otherPick->GetState(), CTradeOffer::StateComputerProposal);
}

// An offer whose player, right or pick the giving club no longer holds is
// voided and nothing moves.
TEST_F(CTradeOfferExecute, OfferNoLongerValidIsVoided)
{
    AddDraft();
    struct Case
    {
        const char* what;
        void (*spoil)(CTradeOffer&, CTeam& partner, CTeam& third);
    } const cases[] = {
        {"player", [](CTradeOffer& o, CTeam&, CTeam& third)
         { DATABASE::GetPlayer(o.m_vecPartnerPlayers.at(0))->SetFranchiseTeamId(third.m_iId); }},
        {"rights",
         [](CTradeOffer& o, CTeam& partner, CTeam& third) {
             DATABASE::GetPlayer(o.m_vecPartnerRights.at(0))
                 ->SetRightsHolder(partner.GetLeagueId(), third.m_iId);
         }},
        {"pick", [](CTradeOffer& o, CTeam& partner, CTeam& third)
         { partner.SetDraftPicksDirect(o.m_vecPartnerPicks.at(0), 2, static_cast<uint16_t>(third.m_iId)); }},
    };
    CTeam* third = m_World.AddTeam(m_pLeague);
    for (const Case& c : cases)
    {
        CPlayer* given = Player(m_pProposer, 7.0);
        CPlayer* asked = Player(m_pPartner, 6.0);
        CTradeOffer* offer = Offer({given}, {asked});
        offer->m_vecPartnerRights.append(RightsPlayer(m_pPartner, 5.0)->m_iId);
        offer->AddPartnerPick(AddPick(m_pPartner, 1), m_pPartner->m_iId);
        c.spoil(*offer, *m_pPartner, *third);

        offer->Execute(ActingManager());

        EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree) << c.what;
        EXPECT_EQ(given->GetFranchiseTeamId(), m_pProposer->m_iId) << c.what;
        EXPECT_TRUE(DealMoves().isEmpty()) << c.what;
    }
}

// A transfer to a computer club ends the player's contracts and gives him one
// with the buyer; the fee is booked and logged as a money text.
TEST_F(CTradeOfferExecute, TransferToComputerBuyer)
{
    CPlayer* key = Player(m_pPartner, 6.0, CPlayer::PosCentre, {1000000, 1000000});
    CTradeOffer* offer = TransferOffer(key, 400000, CTradeOffer::StateAccepted);
    offer->m_vecPartnerPlayers.append(key->m_iId);
    key->m_iTransferFeeAsked = 400000;

    offer->Execute(ActingManager());

    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(key->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(key->GetTeamId(), m_pProposer->m_iId); // placed by the club's organisation set-up
    ASSERT_NE(key->GetContract(), nullptr);
    EXPECT_EQ(key->GetContract()->m_iContractTeamId, m_pProposer->m_iId);
    EXPECT_EQ(key->m_iTransferFeeAsked, 0);
    EXPECT_EQ(key->m_vContracts.at(0).GetStatus(), CContract::StatusEnded);
    EXPECT_EQ(m_pPartner->m_iTransferFeesReceived, 400000);
    EXPECT_EQ(m_pProposer->m_iTransferFeesPaid, 400000);
    ASSERT_EQ(DealMoves().size(), 1);
    EXPECT_TRUE(DealMoves().at(0).m_sText.startsWith(QStringLiteral("Transfer (")));
}

// A human buyer only has the fee agreed: he signs the player himself.
TEST_F(CTradeOfferExecute, TransferToHumanBuyerOnlyAgreesTheFee)
{
    m_pProposer->m_bHumanManaged = true;
    CPlayer* key = Player(m_pPartner, 6.0);
    CTradeOffer* offer = TransferOffer(key, 400000, CTradeOffer::StateAccepted);

    offer->Execute(ActingManager());

    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(key->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_TRUE(m_pProposer->HasTransferFee(key->m_iId));
    EXPECT_EQ(m_pProposer->m_iTransferFeesPaid, 0);
}

// A farm club that loses the man its parent lent it when the parent trades
// him puts its roster in order that day, though the lines he stood in are
// left with a hole: it used to wait for its next check, and a minor-league
// club played days with one goalie while a healthy one sat on its reserve list.
TEST_F(CTradeOfferExecute, AFarmClubThatLosesAManInTheTradeFillsItsRosterThatDay)
{
    CLeague* farmLeague = m_World.AddLeague();
    CRules* farmRules = m_World.AddRules(farmLeague);
    farmLeague->m_bFullyManaged = true;
    farmLeague->m_aiMinRoster[0] = 2;
    farmLeague->m_aiMinRoster[1] = 0;
    farmLeague->m_aiMinRoster[2] = 0;
    farmRules->m_iPlayersDressed = 2;
    CTeam* farm = m_World.AddTeam(farmLeague);
    farm->m_iBudget = 100000000;
    farm->m_aiAffiliates[0] = m_pProposer->m_iId;
    const auto goalie = [this](CTeam* club, double ability)
    {
        CPlayer* p = Player(club, ability, CPlayer::PosGoalie);
        p->SetPositionValue(CPlayer::PosGoalie, 0, 20);
        p->m_bDressed = true;
        return p;
    };
    CPlayer* lent = goalie(m_pProposer, 5.0);
    lent->SetTeamId(farm->m_iId);
    goalie(farm, 4.0);
    CPlayer* reserve = goalie(farm, 4.0);
    reserve->m_bDressed = false;
    reserve->m_iRosterStatus = RosterReserveList;
    // Its first forward line has a share of the ice and nobody on it.
    farm->m_Tactics.IcetimeForwards[0] = 40;
    ASSERT_TRUE(farm->HasIncompleteLines(false));
    farm->UpdateRosterCounts(true);
    CTradeOffer* offer = Offer({lent}, {goalie(m_pPartner, 5.0)});
    offer->SetState(CTradeOffer::StateAccepted);

    // The proposer's own set-up is its caller's, and left undone here: the
    // farm club's repair after the deal is what puts it in order.
    offer->Execute(ActingManager(), true);

    ASSERT_EQ(lent->GetFranchiseTeamId(), m_pPartner->m_iId);
    int inGoal = 0;
    for (const CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->IsSkater() && p->GetTeamId() == farm->m_iId && p->GetRosterStatus() == 0)
            ++inGoal;
    EXPECT_GE(inGoal, 2) << "the farm club plays with one goalie";
}

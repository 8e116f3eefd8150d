#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/TradeTestSupport.h"

namespace
{
using CTeamTradeAppraisal = TradeWorld;
} // namespace

// Equal packages are fair: every comparison of the totals is strict.
TEST_F(CTeamTradeAppraisal, EqualPackagesAreFair)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 6);
    EXPECT_EQ(offer->m_iReason, CTradeOffer::kReasonNone);
}

// Rights carry no contract terms: the totals are the abilities, the best
// item counted three times, and the answer moves along the ratio bands.
TEST_F(CTeamTradeAppraisal, CodeFollowsTheRatioOfTheTotals)
{
    struct Case
    {
        double given;
        int code;
    } const cases[] = {
        {6.0, 6}, {7.3, 7}, {8.2, 8}, {9.5, 9}, {11.0, 10}, {5.5, 5},
        {5.1, 4}, {4.5, 3}, {3.8, 2}, {3.3, 1}, {2.9, 0},
    };
    for (const Case& c : cases)
    {
        CTradeOffer* offer = Offer({}, {});
        offer->m_vecProposerRights.append(RightsPlayer(m_pProposer, c.given)->m_iId);
        offer->m_vecPartnerRights.append(RightsPlayer(m_pPartner, 6.0)->m_iId);
        EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), c.code) << c.given;
        EXPECT_EQ(offer->m_iReason, c.code == 0 ? 0 : CTradeOffer::kReasonNone) << c.given;
    }
}

// With swap the proposer answers: the totals change places.
TEST_F(CTeamTradeAppraisal, SwapAnswersForTheProposer)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 7.5)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 7);
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pProposer, offer, true), 3);
}

// Each further pick of the proposer counts 0.75 times the one before; a package
// whose best item is a pick counts it 2.9 times.
TEST_F(CTeamTradeAppraisal, FurtherPicksCountLess)
{
    AddDraft();
    struct Case
    {
        int picks;
        int code;
    } const cases[] = {{1, 6}, {2, 7}, {3, 8}};
    for (const Case& c : cases)
    {
        CTradeOffer* offer = Offer({}, {});
        for (int i = 0; i < c.picks; ++i)
            offer->AddProposerPick(AddPick(m_pProposer, 1), m_pProposer->m_iId);
        offer->AddPartnerPick(AddPick(m_pPartner, 1), m_pPartner->m_iId);
        EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), c.code) << c.picks << " picks";
    }
}

// Without a first draft the picks of both sides count nothing.
TEST_F(CTeamTradeAppraisal, PicksCountNothingWithoutADraft)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    offer->AddProposerPick(AddPick(m_pProposer, 1), m_pProposer->m_iId);
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 6);
}

// Taking two players for one costs a roster spot: the partner adds 6 to what
// it gives, which here evens the two sides out exactly.
TEST_F(CTeamTradeAppraisal, ExtraPlayersCostRosterSpots)
{
    CTradeOffer* offer =
        Offer({Player(m_pProposer, 6.0), Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 6);
}

// A computer-run club's manager bargains: his skill / 20 goes on what his club
// gives, and / 50 on each of its own items.
TEST_F(CTeamTradeAppraisal, ManagersBargain)
{
    CPersonnel* manager = m_World.AddStaff(0, m_pPartner->m_iId);
    m_pPartner->m_iGeneralManagerId = manager->m_iId;
    manager->m_iNegotiating = 20;
    // Out = (6 + 0.4) x 3 + 1 = 20.2 against In = 18: 1.12 times, just too little.
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 5);
}

// A goalie coming in counts the whole part of his gap to the club's best kept
// goalie: 0.78 behind costs nothing, 1.83 behind costs 1.
TEST_F(CTeamTradeAppraisal, GoalieBehindTheKeptGoalieLosesTheWholeGap)
{
    struct Case
    {
        double incoming;
        int code;
    } const cases[] = {{6.4, 6}, {5.4, 4}};
    Player(m_pPartner, 7.3, CPlayer::PosGoalie);
    for (const Case& c : cases)
    {
        CPlayer* in = Player(m_pProposer, c.incoming, CPlayer::PosGoalie, {300000});
        CPlayer* out = Player(m_pPartner, c.incoming, CPlayer::PosGoalie, {300000});
        CTradeOffer* offer = Offer({in}, {out});
        EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), c.code) << c.incoming;
        m_pProposer->m_lPlayers.removeOne(in);
        m_pPartner->m_lPlayers.removeOne(out);
    }
}

// Money refusals override the value: too much salary for the money, for the
// cap room, or a payroll that falls below the floor.
TEST_F(CTeamTradeAppraisal, MoneyRefusals)
{
    m_pPartner->m_iBudget = 0;
    CTradeOffer* offer =
        Offer({Player(m_pProposer, 9.0, CPlayer::PosCentre, {3000000})}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 0);
    EXPECT_EQ(offer->m_iReason, 1);
    EXPECT_EQ(offer->GetAnswerText(), QStringLiteral("We can't add so much money to our payroll."));

    m_pPartner->m_iBudget = 100000000;
    m_pRules->SetSalaryCap(1500000);
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), 0);
    EXPECT_EQ(offer->m_iReason, 1);

    m_pRules->SetSalaryCap(-1);
    m_pRules->SetSalaryFloor(50000000);
    CTradeOffer* cheaper = Offer({Player(m_pProposer, 6.0, CPlayer::PosCentre, {500000})},
                                 {Player(m_pPartner, 6.0, CPlayer::PosCentre, {3000000})});
    EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, cheaper, false), 0);
    EXPECT_EQ(cheaper->m_iReason, 4);
    EXPECT_EQ(cheaper->GetAnswerText(), QStringLiteral("We can't remove so much money from our payroll."));
}

// A transfer fee is rated against the player's price; below it the seller
// haggles and may lower the price, but never in a preview.
TEST_F(CTeamTradeAppraisal, TransferCodes)
{
    CPlayer* key = Player(m_pPartner, 6.0);
    key->m_iTransferFeeAsked = 1000000;
    struct Case
    {
        int fee;
        int code;
    } const cases[] = {{499999, 1},  {500000, 2},  {700000, 3},  {800000, 4},  {999999, 5},
                       {1000000, 6}, {1200000, 6}, {1500000, 7}, {1700000, 8}, {1700001, 9}};
    for (const Case& c : cases)
    {
        CTradeOffer* offer = TransferOffer(key, c.fee);
        EXPECT_EQ(TeamTrades::EvaluateTransferOffer(*m_pPartner, offer, true), c.code) << c.fee;
        EXPECT_EQ(offer->m_usRounds, 0) << c.fee;
        EXPECT_EQ(key->m_iTransferFeeAsked, 1000000);
        EXPECT_EQ(key->m_dTransferTalkDate, QDate(2013, 10, 15));
    }
}

TEST_F(CTeamTradeAppraisal, TransferHagglingLowersThePriceWithinTheAskingPrice)
{
    CPlayer* key = Player(m_pPartner, 6.0);
    const int value = key->GetTransferValue(m_pPartner, 0.2);
    key->m_iTransferFeeAsked = value + 1000000;
    CTradeOffer* offer = TransferOffer(key, 1);
    offer->m_iAskingPrice = value;
    EXPECT_EQ(TeamTrades::EvaluateTransferOffer(*m_pPartner, offer, false), 1);
    EXPECT_EQ(offer->m_usRounds, 1);
    EXPECT_EQ(key->m_iTransferFeeAsked, value);
}

// A player nobody has priced yet is not sold for any fee: he is rated against
// the price he is worth to his club.
TEST_F(CTeamTradeAppraisal, UnpricedPlayerIsRatedAgainstHisValue)
{
    CPlayer* key = Player(m_pPartner, 6.0);
    ASSERT_EQ(key->m_iTransferFeeAsked, 0);
    CTradeOffer* offer = TransferOffer(key, 1);
    EXPECT_EQ(TeamTrades::EvaluateTransferOffer(*m_pPartner, offer, true), 1);
    EXPECT_EQ(key->m_iTransferFeeAsked, 0); // a preview fixes nothing
    EXPECT_EQ(TeamTrades::EvaluateTransferOffer(*m_pPartner, offer, false), 1);
    EXPECT_GT(key->m_iTransferFeeAsked, 0);
}

// After the proposer's trading deadline an offer is rejected unanswered; before
// it a computer proposer's accepted offer is carried out at once.
TEST_F(CTeamTradeAppraisal, ProcessTradeOffer)
{
    CPlayer* given = Player(m_pProposer, 7.5);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CTradeOffer* offer = Offer({given}, {asked});
    m_pRules->SetHasTradingDeadline(true);
    m_pRules->SetTradingDeadlineDate(QDate(2013, 10, 15));
    TeamTrades::ProcessTradeOffer(*m_pPartner, offer->m_iId, ActingManager());
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateRejected);
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pProposer->m_iId);

    m_pRules->SetTradingDeadlineDate(QDate(2014, 2, 1));
    offer->SetState(CTradeOffer::StateComputerProposal);
    TeamTrades::ProcessTradeOffer(*m_pPartner, offer->m_iId, ActingManager());
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(asked->GetFranchiseTeamId(), m_pProposer->m_iId);
}

// The scout's word follows the code; between two human clubs he says nothing.
TEST_F(CTeamTradeAppraisal, ScoutAppraisal)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::GetScoutTradeAppraisal(*m_pProposer, offer->m_iId),
              QStringLiteral("Scout appraisal: I think that they will probably accept this offer."));
    CTradeOffer* poor = Offer({Player(m_pProposer, 2.0)}, {Player(m_pPartner, 6.0)});
    EXPECT_EQ(TeamTrades::GetScoutTradeAppraisal(*m_pProposer, poor->m_iId),
              QStringLiteral("Scout appraisal: They will never accept this offer!"));
    m_pProposer->m_bHumanManaged = true;
    m_pPartner->m_bHumanManaged = true;
    EXPECT_TRUE(TeamTrades::GetScoutTradeAppraisal(*m_pProposer, offer->m_iId).isEmpty());
}

// The first look at a transfer fixes the price and asks 20 to 40 % above it.
TEST_F(CTeamTradeAppraisal, TransferInfoFixesTheAskingPrice)
{
    CPlayer* key = Player(m_pPartner, 6.0);
    CTradeOffer* offer = TransferOffer(key, 0);
    g_Random.ScriptReals({1.0});
    TeamTrades::GetTradeInfoText(*m_pProposer, -1, offer);
    ASSERT_GT(key->m_iTransferFeeAsked, 0);
    EXPECT_GE(offer->m_iAskingPrice, static_cast<int>(key->m_iTransferFeeAsked * 1.4));
    const int asking = offer->m_iAskingPrice;
    TeamTrades::GetTradeInfoText(*m_pProposer, -1, offer);
    EXPECT_EQ(offer->m_iAskingPrice, asking);
}

// A teenager's rights count towards his potential by the receiving club's
// strategy, half as much in a junior league.
TEST_F(CTeamTradeAppraisal, YoungRightsCountTowardsTheirPotential)
{
    struct Case
    {
        uint16_t strategy;
        int juniorType;
        int code;
    } const cases[] = {{1, -1, 8}, {0, -1, 7}, {1, 0, 6}};
    for (const Case& c : cases)
    {
        m_pPartner->m_iStrategy = c.strategy;
        m_pLeague->m_iJuniorType = c.juniorType;
        CPlayer* young = RightsPlayer(m_pProposer, 4.0, 19);
        young->m_dPotential = 8.0;
        young->m_aAttributes[CPlayer::AttrAging] = 20;
        CTradeOffer* offer = Offer({}, {});
        offer->m_vecProposerRights.append(young->m_iId);
        offer->m_vecPartnerRights.append(RightsPlayer(m_pPartner, 5.7)->m_iId);
        EXPECT_EQ(TeamTrades::EvaluateTradeOffer(*m_pPartner, offer, false), c.code)
            << c.strategy << " " << c.juniorType;
    }
}

/*
 * Checks how a club's answer to a trade offer is graded, delayed, mirrored and tested for validity
 * before it is carried out. The tests share TradeWorld's proposer, partner and rules, and script
 * the random draws so that every delay is known beforehand. Offers are built with one or two
 * players and then altered step by step, so the order of the lines within a test matters.
 */
#include "core/transactions/TradeAnswer.h"

#include "TradeTestSupport.h"

#include <vector>

namespace trade_answer_test
{
class TradeAnswerRules : public TradeWorld
{
};

TEST_F(TradeAnswerRules, TheGradeSaysHowFarTheOfferStandsFromADeal)
{
    using TradeAnswer::Verdict;
    // The position is the grade: 0 is Reasoned, 1 and 2 are FarTooWeak, 3 and 4 TooWeak, 5
    // NearlyThere, 6 and 7 a Deal.
    const std::vector<Verdict> verdicts = {Verdict::Reasoned, Verdict::FarTooWeak, Verdict::FarTooWeak,
                                           Verdict::TooWeak,  Verdict::TooWeak,    Verdict::NearlyThere,
                                           Verdict::Deal,     Verdict::Deal};
    for (uint16_t grade = 0; grade < verdicts.size(); ++grade)
    {
        SCOPED_TRACE(grade);
        EXPECT_EQ(TradeAnswer::VerdictOf(grade), verdicts[grade]);
    }
}

TEST_F(TradeAnswerRules, TheAnswerTakesOneToThreeDaysByTheDraw)
{
    struct Case
    {
        double draw;
        uint16_t days;
    };
    // The days are 1 + floor(draw * 3), with draws on both sides of each step: 0.33 gives 0.99 and
    // so 1 day, 0.34 gives 1.02 and so 2. A draw of exactly 1.0 gives 4.
    for (const Case c : {Case{0.0, 1}, Case{0.33, 1}, Case{0.34, 2}, Case{0.66, 2}, Case{0.67, 3},
                         Case{0.999, 3}, Case{1.0, 4}})
    {
        SCOPED_TRACE(c.draw);
        g_Random.ScriptReals({c.draw});
        EXPECT_EQ(TradeAnswer::ReplyDelay(), c.days);
        // Nothing left in the script shows that the delay used up its draw.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(TradeAnswerRules, TheMirroredOfferSwapsTheSidesAndFreesTheOriginal)
{
    AddDraft();
    CPlayer* given = Player(m_pProposer, 60);
    CPlayer* asked = Player(m_pPartner, 55);
    CPlayer* rights = RightsPlayer(m_pPartner, 40, 19);
    CTradeOffer* offer = Offer({given}, {asked});
    // Rights, first picks and second picks each stand on one side only, so a list that was not
    // swapped shows up at once.
    offer->m_vecPartnerRights.append(rights->m_iId);
    offer->AddProposerPick(AddPick(m_pProposer, 1), m_pProposer->m_iId);
    offer->AddPartnerPickTwo(7, m_pPartner->m_iId);
    offer->m_iProposerMoney = 250000;
    // Set to false so that the true expected below must come from Mirror and not from a copy.
    offer->m_bTrade = false;
    // Gives the mirrored offer its delay: 1 + floor(0.5 * 3) = 2 days.
    g_Random.ScriptReals({0.5});

    const CTradeOffer* mirror = TradeAnswer::Mirror(*offer);
    ASSERT_NE(mirror, offer);
    EXPECT_EQ(mirror->m_iProposerId, m_pPartner->m_iId);
    EXPECT_EQ(mirror->m_iPartnerId, m_pProposer->m_iId);
    EXPECT_EQ(mirror->m_vecProposerPlayers, QVector<int>{asked->m_iId});
    EXPECT_EQ(mirror->m_vecPartnerPlayers, QVector<int>{given->m_iId});
    EXPECT_EQ(mirror->m_vecProposerRights, QVector<int>{rights->m_iId});
    EXPECT_TRUE(mirror->m_vecPartnerRights.isEmpty());
    // Read from the original after it was freed, so freeing must leave its pick lists filled.
    EXPECT_EQ(mirror->m_vecPartnerPicks, offer->m_vecProposerPicks);
    EXPECT_TRUE(mirror->m_vecProposerPicks.isEmpty());
    EXPECT_EQ(mirror->m_vecProposerPicksTwo, offer->m_vecPartnerPicksTwo);
    EXPECT_EQ(mirror->m_iPartnerMoney, 250000);
    EXPECT_EQ(mirror->m_iProposerMoney, 0);
    EXPECT_TRUE(mirror->m_bTrade);
    EXPECT_EQ(mirror->GetState(), CTradeOffer::StateHumanProposal);
    EXPECT_EQ(mirror->m_usReplyDelay, 2);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
}

TEST_F(TradeAnswerRules, AnAcceptedOfferIsVoidWhenTheWorldMovedOn)
{
    CPlayer* given = Player(m_pProposer, 60);
    CPlayer* asked = Player(m_pPartner, 55);
    CTradeOffer* offer = Offer({given}, {asked});
    m_pRules->m_bTrading = true;
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::None);

    m_pRules->SetHasTradingDeadline(true);
    // The day before this world's date, so the deadline has just passed.
    m_pRules->SetTradingDeadlineDate(QDate(2013, 10, 14));
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::TradingClosed);
    // A transfer (of the key player) knows no trading deadline.
    offer->m_iKeyPlayerId = asked->m_iId;
    offer->m_bTrade = false;
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::None);
    offer->m_bTrade = true;
    // Lifted again, or the closed trading would hide the reasons tested next.
    m_pRules->SetHasTradingDeadline(false);

    // One more than the proposer can pay.
    offer->m_iProposerMoney = m_pProposer->GetAvailableMoney(true) + 1;
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::NoMoney);
    offer->m_iProposerMoney = 0;

    // The asked player is already with the proposer, so the partner no longer has him to give.
    asked->SetFranchiseTeamId(m_pProposer->m_iId);
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::ItemsMoved);

    // The moved player is not put back, so a missing club has to be reported ahead of moved items.
    offer->m_iPartnerId = 99;
    EXPECT_EQ(TradeAnswer::CheckStillValid(*offer), TradeAnswer::Void::ClubGone);
}

TEST_F(TradeAnswerRules, PlayersMovedOnlyWhenEveryPlayerIsWithHisNewClub)
{
    CPlayer* given = Player(m_pProposer, 60);
    CPlayer* asked = Player(m_pPartner, 55);
    const CTradeOffer* offer = Offer({given}, {asked});
    EXPECT_FALSE(TradeAnswer::PlayersMoved(*offer));
    // Only half of the exchange is done here, which must not count as moved.
    given->SetFranchiseTeamId(m_pPartner->m_iId);
    EXPECT_FALSE(TradeAnswer::PlayersMoved(*offer));
    asked->SetFranchiseTeamId(m_pProposer->m_iId);
    EXPECT_TRUE(TradeAnswer::PlayersMoved(*offer));
}
} // namespace trade_answer_test

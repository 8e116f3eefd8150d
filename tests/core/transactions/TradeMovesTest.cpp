#include "core/transactions/TradeMoves.h"
#include "core/database/ActingManager.h"
#include "tests/core/transactions/TradeTestSupport.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace trade_moves_test
{
class TradeMovesWorld : public TradeWorld
{
};

struct CheckCase
{
    const char* name;
    int maximum; // the rules' contract maximum, 0 none
    int extraOwn; // players more under contract with the proposer
    const char* refusal; // %1 the proposer's name
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class TradeMovesCheck : public TradeWorld, public ::testing::WithParamInterface<CheckCase>
{
};

// The proposer gives one man and asks two: the trade takes it one player up.
TEST_P(TradeMovesCheck, TheContractMaximum)
{
    const CheckCase& c = GetParam();
    m_pRules->SetContractMaximum(c.maximum);
    CPlayer* given = Player(m_pProposer, 6.0);
    for (int i = 0; i < c.extraOwn; ++i)
        Player(m_pProposer, 5.0);
    CTradeOffer* offer = Offer({given}, {Player(m_pPartner, 6.0), Player(m_pPartner, 6.0)});
    EXPECT_EQ(TradeMoves::Check(*offer), QString::fromLatin1(c.refusal).arg(m_pProposer->GetFullName()));
}

INSTANTIATE_TEST_SUITE_P(TradeMoves, TradeMovesCheck,
                         ::testing::Values(CheckCase{"NoMaximum", 0, 5, ""},
                                           CheckCase{"ExactlyAtTheMaximumAfter", 3, 1, ""},
                                           CheckCase{"PastTheMaximum", 3, 2, "%1 have already 3 players under contract."}),
                         [](const ::testing::TestParamInfo<CheckCase>& info)
                         { return std::string(info.param.name); });

// The manager's club proposes: its offer waits the drawn reply delay, and the
// message that asked for it is answered.
TEST_F(TradeMovesWorld, AnOfferOfAHumanClubWaitsItsReplyDelay)
{
    m_pProposer->m_bHumanManaged = true;
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    g_Random.ScriptReals({0.5});
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    CTradeOffer* sent = TradeMoves::Send(*offer, false, ActingManager());
    EXPECT_EQ(sent, offer);
    EXPECT_TRUE(offer->m_bTrade);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateHumanProposal);
    EXPECT_EQ(offer->m_usReplyDelay, 2) << "1 + floor(0.5 * 3)";
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<WorldChange>(), WorldChange::Trades);
}

TEST_F(TradeMovesWorld, AComputerClubsProposalIsTurnedRound)
{
    CPlayer* given = Player(m_pProposer, 6.0);
    CTradeOffer* offer = Offer({given}, {Player(m_pPartner, 6.0)});
    g_Random.ScriptReals({0.0});
    CTradeOffer* sent = TradeMoves::Send(*offer, true, ActingManager());
    ASSERT_NE(sent, offer);
    EXPECT_EQ(sent->m_iProposerId, m_pPartner->m_iId);
    EXPECT_EQ(sent->m_vecPartnerPlayers, QVector<int>{given->m_iId});
}

// An accepted offer is carried out; one whose player has moved on since is
// freed and changes nothing.
TEST_F(TradeMovesWorld, CompletionCarriesOutOnlyAnOfferThatStands)
{
    AddDraft();
    CPlayer* given = Player(m_pProposer, 7.0);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CTradeOffer* offer = Offer({given}, {asked});
    offer->SetState(CTradeOffer::StateAccepted);
    EXPECT_EQ(TradeMoves::CompletionRefusal(*offer), QString());
    EXPECT_TRUE(TradeMoves::Complete(*offer, ActingManager()));
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(asked->GetFranchiseTeamId(), m_pProposer->m_iId);

    CTeam* third = m_World.AddTeam(m_pLeague);
    CPlayer* wanted = Player(m_pPartner, 6.0);
    CPlayer* own = Player(m_pProposer, 6.0);
    CTradeOffer* stale = Offer({own}, {wanted});
    stale->SetState(CTradeOffer::StateAccepted);
    wanted->SetFranchiseTeamId(third->m_iId);
    EXPECT_EQ(TradeMoves::CompletionRefusal(*stale),
              QStringLiteral("This offer is void: a player, a right or a pick of it has changed clubs since."));
    EXPECT_FALSE(TradeMoves::Complete(*stale, ActingManager()));
    EXPECT_EQ(stale->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(own->GetFranchiseTeamId(), m_pProposer->m_iId) << "nothing moved";
}
} // namespace trade_moves_test

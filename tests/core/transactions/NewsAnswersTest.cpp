#include "core/transactions/NewsAnswers.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "support/StoreInUse.h"
#include "tests/core/transactions/TradeTestSupport.h"

#include <QSignalSpy>
#include <ostream>
#include <utility>

namespace news_answers_test
{
// The trade world with the proposer's manager at the keys, the store that
// holds his inbox and the helper the deals read.
class NewsAnswersWorld : public TradeWorld
{
protected:
    void SetUp() override
    {
        TradeWorld::SetUp();
        m_pOldHelper = std::exchange(g_pHelper, &m_Helper);
        m_pProposer->m_bHumanManaged = true;
        m_pManager = m_World.AddActiveManager(m_pProposer);
        g_HumanManagers.append(m_pManager);
    }
    void TearDown() override
    {
        g_HumanManagers.clear();
        g_pHelper = m_pOldHelper;
        TradeWorld::TearDown();
    }

    // A message to the manager that waits for his answer.
    CMessage* Waiting(int answerCode, int refId, int daysAgo = 0)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = m_pManager->m_iId;
        message->m_iAnswerCode = answerCode;
        message->m_iRefId = refId;
        message->m_Date = CPerson::Today().addDays(-daysAgo);
        message->SetSubject(QStringLiteral("Answer me"));
        m_Store.Store().AddMessage(message, true);
        return message;
    }
    CMessageLink* Link(const CMessage* message)
    {
        return m_Store.Store().FindMessageLink(message->m_iNumber, m_pManager->m_iId);
    }

    StoreInUse m_Store{QStringLiteral("test")};
    CHelper m_Helper;
    CPersonnel* m_pManager = nullptr;

private:
    CHelper* m_pOldHelper = nullptr;
};

// The answers to a trade the partner accepted: the deal carried out or
// turned down; a deal the world has moved past, or an offer no longer
// between the clubs the message names, changes nothing.
struct TradeCase
{
    const char* name;
    NewsAnswers::Answer answer;
    bool playerMovedOn;  // the asked player joined a third club since
    bool otherClubNamed; // the message names a club that is no side of the offer
    const char* refusal;
    bool done;
    bool answered;
    uint16_t state; // of the offer after
    bool moved;     // the given player is the partner's
};

void PrintTo(const TradeCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewsAnswersTrade : public NewsAnswersWorld, public ::testing::WithParamInterface<TradeCase>
{
};

TEST_P(NewsAnswersTrade, TheDealIsCarriedOutOnlyWhileItStands)
{
    const TradeCase& c = GetParam();
    AddDraft();
    CTeam* third = m_World.AddTeam(m_pLeague);
    CPlayer* given = Player(m_pProposer, 6.0);
    CPlayer* asked = Player(m_pPartner, 6.0);
    CTradeOffer* offer = Offer({given}, {asked});
    offer->SetState(CTradeOffer::StateAccepted);
    if (c.playerMovedOn)
        asked->SetFranchiseTeamId(third->m_iId);
    CMessage* message = Waiting(offer->m_iId, (c.otherClubNamed ? third : m_pPartner)->m_iId);
    const NewsAnswers::Reply reply{message, c.answer, m_pManager};
    EXPECT_EQ(NewsAnswers::Check(reply), QString::fromLatin1(c.refusal));
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_EQ(NewsAnswers::Execute(reply), c.done);
    EXPECT_EQ(Link(message)->m_bAnswered, c.answered);
    EXPECT_EQ(offer->GetState(), c.state);
    EXPECT_EQ(given->GetFranchiseTeamId(), (c.moved ? m_pPartner : m_pProposer)->m_iId);
    EXPECT_EQ(changed.isEmpty(), !c.answered);
}

using A = NewsAnswers::Answer;
const TradeCase kTradeCases[] = {
    {"Completed", A::CompleteTrade, false, false, "", true, true, CTradeOffer::StateFree, true},
    {"VoidSinceThePlayerMovedOn", A::CompleteTrade, true, false,
     "This offer is void: a player, a right or a pick of it has changed clubs since.", false, true,
     CTradeOffer::StateFree, false},
    {"TurnedDown", A::RejectTrade, false, false, "", true, true, CTradeOffer::StateRejected, false},
    {"NoLongerBetweenTheClubsNamed", A::CompleteTrade, false, true, "", false, false,
     CTradeOffer::StateAccepted, false},
};

INSTANTIATE_TEST_SUITE_P(NewsAnswers, NewsAnswersTrade, ::testing::ValuesIn(kTradeCases),
                         [](const ::testing::TestParamInfo<TradeCase>& info)
                         { return std::string(info.param.name); });

// An owner whose job offer is turned down loses 25 of his confidence, never
// going below 25 that way.
TEST_F(NewsAnswersWorld, AJobTurnedDownCostsTheOwnersConfidence)
{
    struct Case
    {
        int before;
        int after;
    };
    for (const Case c : {Case{60, 35}, Case{26, 1}, Case{25, 25}})
    {
        CTeam* offering = m_World.AddTeam(m_pLeague);
        CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, offering->m_iId);
        owner->m_iConfidence = static_cast<uint16_t>(c.before);
        CMessage* message = Waiting(CMessage::AnswerJobOffer, offering->m_iId, 1);
        const NewsAnswers::Reply reply{message, A::RejectJob, m_pManager};
        EXPECT_EQ(NewsAnswers::Check(reply), QString());
        EXPECT_TRUE(NewsAnswers::Execute(reply));
        EXPECT_EQ(owner->m_iConfidence, c.after) << c.before;
        EXPECT_TRUE(Link(message)->m_bAnswered);
    }
}

// The manager's own offer the player took as an offer sheet, withdrawn: the
// money it held is free again and the player stays unsigned. Matching a
// sheet that is not there leaves the message waiting.
TEST_F(NewsAnswersWorld, AnOfferWithdrawnFreesItsMoney)
{
    CPlayer* player = Player(nullptr, 6.0);
    CContract& entry = *player->AppendContract();
    entry.m_iContractTeamId = m_pProposer->m_iId;
    entry.m_iStatus = CContract::StatusOffer;
    entry.m_bFinalOffer = true;
    entry.m_bAgreed = true;
    entry.SetYearSalary(0, 0, 400000);
    m_pProposer->ReserveOfferMoney(entry);
    const int reserved = m_pProposer->m_iOfferedSalaryTotal;
    CMessage* message = Waiting(CMessage::AnswerCompensation, player->m_iId);
    EXPECT_TRUE(NewsAnswers::Execute({message, A::WithdrawOffer, m_pManager}));
    EXPECT_EQ(entry.m_iStatus, CContract::StatusClosed);
    EXPECT_FALSE(entry.m_bAgreed);
    EXPECT_EQ(m_pProposer->m_iOfferedSalaryTotal, reserved - 400000);
    EXPECT_TRUE(Link(message)->m_bAnswered);

    CMessage* sheet = Waiting(CMessage::AnswerOfferSheet, Player(nullptr, 6.0)->m_iId);
    EXPECT_FALSE(NewsAnswers::Execute({sheet, A::MatchOfferSheet, m_pManager}));
    EXPECT_FALSE(Link(sheet)->m_bAnswered);
}

// A message deleted from the inbox turns down the trade it asked about, and
// only the manager's own link of it goes.
TEST_F(NewsAnswersWorld, DeletingATradesMessageTurnsTheTradeDown)
{
    CTradeOffer* offer = Offer({Player(m_pProposer, 6.0)}, {Player(m_pPartner, 6.0)});
    offer->SetState(CTradeOffer::StateHumanProposal);
    CMessage* message = Waiting(offer->m_iId, m_pPartner->m_iId);
    NewsAnswers::Delete(*message, *m_pManager);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateRejected);
    EXPECT_EQ(Link(message), nullptr);
}

// A job offer is talked about on the day after it was made only.
TEST_F(NewsAnswersWorld, AJobOfferIsOpenTheDayAfter)
{
    const QDate today = CPerson::Today();
    CMessage message;
    for (const auto& [daysAgo, open] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}})
    {
        message.m_Date = today.addDays(-daysAgo);
        EXPECT_EQ(NewsAnswers::IsJobOfferOpen(message, today), open) << daysAgo;
    }
}
} // namespace news_answers_test

#include "core/transactions/CTradeOffer.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/news/CMessage.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(CTradeOfferLists, PickPairsAreKeptOnceWithTheirCounts)
{
    CTradeOffer offer;
    offer.AddProposerPick(4, 7);
    offer.AddProposerPick(4, 7);
    EXPECT_EQ(offer.m_vecProposerPicks, (QVector<int>{4, 7}));
    EXPECT_EQ(offer.m_usProposerPickCount, 1);
    offer.AddProposerPick(4, 8); // the same row of another club: another pick
    offer.AddProposerPick(7, 4);
    EXPECT_EQ(offer.m_usProposerPickCount, 3);
    EXPECT_TRUE(offer.IsPickListed(4, 8, true));
    EXPECT_FALSE(offer.IsPickListed(4, 8, false)) << "not a second-draft pick";
    offer.RemoveProposerPick(4, 7);
    EXPECT_EQ(offer.m_vecProposerPicks, (QVector<int>{4, 8, 7, 4}));
    EXPECT_EQ(offer.m_usProposerPickCount, 2);
    offer.RemoveProposerPick(4, 7); // no longer listed
    EXPECT_EQ(offer.m_usProposerPickCount, 2);
    offer.RemoveProposerPick(8, 4); // row and club the other way round: not listed
    EXPECT_EQ(offer.m_usProposerPickCount, 2);

    // Each of the four lists keeps its own pairs.
    offer.AddPartnerPick(1, 1);
    offer.AddProposerPickTwo(2, 2);
    offer.AddPartnerPickTwo(3, 3);
    EXPECT_TRUE(offer.IsPickListed(1, 1, true));
    EXPECT_TRUE(offer.IsPickListed(2, 2, false));
    EXPECT_TRUE(offer.IsPickListed(3, 3, false));
    EXPECT_FALSE(offer.IsPickListed(1, 1, false));
    offer.RemovePartnerPick(1, 1);
    offer.RemoveProposerPickTwo(2, 2);
    offer.RemovePartnerPickTwo(3, 3);
    EXPECT_TRUE(offer.m_vecPartnerPicks.isEmpty());
    EXPECT_EQ(offer.m_usPartnerPickCount + offer.m_usProposerPickTwoCount + offer.m_usPartnerPickTwoCount, 0);
    // Picks are 16-bit values: row 65540 is row 4.
    EXPECT_TRUE(offer.IsPickListed(65536 + 4, 8, true));
}

TEST(CTradeOfferLists, PlayersAndRights)
{
    CTradeOffer offer;
    offer.m_vecProposerPlayers = {5, 6, 7, 6};
    offer.m_vecPartnerPlayers = {9};
    offer.m_vecProposerRights = {11};
    offer.m_vecPartnerRights = {12, 13};
    offer.RemoveProposerPlayer(6);
    EXPECT_EQ(offer.m_vecProposerPlayers, (QVector<int>{5, 7, 6})) << "the first, keeping the order";
    offer.RemoveProposerPlayer(99);
    EXPECT_EQ(offer.m_vecProposerPlayers.size(), 3);
    offer.RemovePartnerRights(12);
    EXPECT_EQ(offer.m_vecPartnerRights, (QVector<int>{13}));
    EXPECT_TRUE(offer.IsPlayerListed(9, false));
    EXPECT_FALSE(offer.IsPlayerListed(9, true));
    EXPECT_TRUE(offer.IsPlayerListed(13, true));
    EXPECT_FALSE(offer.IsPlayerListed(13, false));
    offer.RemovePartnerPlayer(9);
    offer.RemoveProposerRights(11);
    EXPECT_FALSE(offer.InvolvesPlayerId(9));
    EXPECT_FALSE(offer.InvolvesPlayerId(11));

    TestWorld world;
    CPlayer* p = world.AddPlayer();
    offer.m_vecPartnerRights = {p->m_iId};
    EXPECT_TRUE(offer.InvolvesPlayer(p));
    EXPECT_FALSE(offer.InvolvesPlayer(nullptr));
}

// A reused offer starts as new: a new offer for a player the selling club once
// priced no longer shows that price or the old answer.
TEST(CTradeOfferLists, ResetMakesAFreeOfferNewButKeepsItsPlaceAndDate)
{
    CTradeOffer offer;
    offer.m_iId = 4;
    offer.m_dateMade = QDate(2014, 2, 2);
    offer.m_iAskingPrice = 2500000;
    offer.m_iReason = 1;
    offer.m_usState = CTradeOffer::StateFree;
    offer.m_usAnswerDays = 0;
    offer.m_usReplyDelay = 2;
    offer.m_usRounds = 3;
    offer.m_iProposerMoney = 10;
    offer.m_iPartnerMoney = 20;
    offer.m_bTrade = false;
    offer.m_iKeyPlayerId = 8;
    offer.m_iProposerId = 1;
    offer.m_iPartnerId = 2;
    offer.m_vecProposerPlayers = {1};
    offer.m_vecPartnerRights = {2};
    offer.AddPartnerPickTwo(1, 2);
    offer.Reset();
    EXPECT_EQ(offer.m_iId, 4);
    EXPECT_EQ(offer.m_dateMade, QDate(2014, 2, 2));
    EXPECT_EQ(offer.m_iAskingPrice, 0);
    EXPECT_EQ(offer.m_iReason, CTradeOffer::kReasonNone);
    EXPECT_EQ(offer.m_usState, CTradeOffer::StateOpen);
    EXPECT_EQ(offer.m_usAnswerDays, 14);
    EXPECT_EQ(offer.m_usReplyDelay + offer.m_usRounds, 0);
    EXPECT_EQ(offer.m_iProposerMoney + offer.m_iPartnerMoney, 0);
    EXPECT_TRUE(offer.m_bTrade);
    EXPECT_EQ(offer.m_iKeyPlayerId, -1);
    EXPECT_EQ(offer.m_iProposerId, -1);
    EXPECT_EQ(offer.m_iPartnerId, -1);
    EXPECT_TRUE(offer.m_vecProposerPlayers.isEmpty());
    EXPECT_TRUE(offer.m_vecPartnerRights.isEmpty());
    EXPECT_TRUE(offer.m_vecPartnerPicksTwo.isEmpty());
    EXPECT_EQ(offer.m_usPartnerPickTwoCount, 0);
}

// New offers take the first free place that no message names, so an offer's
// id stays its place in the list and a message's offer is never another one.
TEST(CTradeOfferLists, NewOffersReuseFreePlacesNoMessageNames)
{
    TestWorld world;
    DATABASE store(QStringLiteral("test"));
    g_pDatabase = &store;
    world.AddTradeOffer(CTradeOffer::StateRejected);
    CTradeOffer* named = world.AddTradeOffer(CTradeOffer::StateFree);
    CTradeOffer* free = world.AddTradeOffer(CTradeOffer::StateFree);
    world.AddTradeOffer(CTradeOffer::StateOpen);
    auto* proposal = new CMessage();
    proposal->m_iAnswerCode = named->m_iId;
    proposal->m_bDeleted = true; // deleted or not, it still names the offer
    store.Messages().append(proposal);
    store.Messages().append(new CMessage()); // carries no offer

    free->m_iProposerId = 3;
    CTradeOffer* first = DATABASE::NewTradeOffer();
    EXPECT_EQ(first, free);
    EXPECT_EQ(first->m_iId, 2);
    EXPECT_EQ(first->GetState(), CTradeOffer::StateOpen);
    EXPECT_EQ(first->m_iProposerId, -1);

    first->SetState(CTradeOffer::StateComputerProposal);
    CTradeOffer* appended = DATABASE::NewTradeOffer();
    EXPECT_EQ(appended->m_iId, 4);
    EXPECT_EQ(g_TradeOffers.at(4), appended);
    EXPECT_EQ(named->GetState(), CTradeOffer::StateFree) << "the named offer keeps its place";

    store.Messages().clear();
    EXPECT_EQ(DATABASE::NewTradeOffer(), named) << "once no message names it, it is free to use";
    for (int i = 0; i < g_TradeOffers.size(); ++i)
        EXPECT_EQ(g_TradeOffers.at(i)->m_iId, i);
    g_pDatabase = nullptr;
}

// The offers the messages carry are counted as the store files them: a
// message filed in a deleted one's place frees the offer the old one carried
// and holds its own, and one filed at the end holds its offer too.
TEST(CTradeOfferLists, FiledMessagesHoldTheirOffersAsTheyComeAndGo)
{
    TestWorld world;
    DATABASE store(QStringLiteral("test"));
    g_pDatabase = &store;
    CTradeOffer* named = world.AddTradeOffer(CTradeOffer::StateFree);
    const auto file = [&store](int offer)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindNews;
        message->m_iAnswerCode = offer;
        store.AddMessage(message, false);
        return message->m_iNumber;
    };
    // Each new offer is given up at once, so that its place is free again.
    const auto next = []
    {
        CTradeOffer* offer = DATABASE::NewTradeOffer();
        const int id = offer->m_iId;
        offer->SetState(CTradeOffer::StateFree);
        return id;
    };
    const int first = file(named->m_iId);
    EXPECT_NE(next(), named->m_iId) << "carried by a message";

    store.DeleteMessage(first);
    const int second = file(CMessage::AnswerNone);
    ASSERT_EQ(second, first) << "the new message takes the deleted one's place";
    EXPECT_EQ(next(), named->m_iId) << "the message that carried it is gone";

    store.DeleteMessage(second);
    ASSERT_EQ(file(named->m_iId), first);
    EXPECT_NE(next(), named->m_iId) << "carried by the message in the same place";

    CTradeOffer* later = world.AddTradeOffer(CTradeOffer::StateFree);
    file(later->m_iId);
    const int taken = next();
    EXPECT_NE(taken, named->m_iId);
    EXPECT_NE(taken, later->m_iId) << "carried by a message filed at the end";
    g_pDatabase = nullptr;
}

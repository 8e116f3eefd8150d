/*
 * Sets a reason code on a fresh offer for each row and compares the sentence GetAnswerText builds
 * from it; reasons -1 and 3 give an empty text.
 */
#include "core/transactions/CTradeOffer.h"

#include <gtest/gtest.h>

// The asked club's refusal in words, by the reason of its appraisal.
TEST(CTradeOfferAnswer, ByTheReason)
{
    struct Case
    {
        int reason;
        int playersOffered;
        const char* text;
    } const cases[] = {
        {-1, 1, ""},
        {0, 1, "The offer is not interesting and it is no basis for negotiations!"},
        {1, 1, "We can't add so much money to our payroll."},
        {2, 1, "We are not interested in the offered player."},
        {2, 2, "We are not interested in the offered players."},
        {3, 1, ""},
        {4, 1, "We can't remove so much money from our payroll."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "reason " << c.reason << ", " << c.playersOffered << " players");
        CTradeOffer offer;
        offer.m_iReason = c.reason;
        for (int i = 0; i < c.playersOffered; ++i)
            offer.m_vecProposerPlayers.append(10 + i);
        // Three asked players in every row, so the choice between "player" and "players" has to
        // come from the proposer's list: one offered against three asked still reads "player".
        offer.m_vecPartnerPlayers = {20, 21, 22};
        EXPECT_EQ(offer.GetAnswerText(), QString::fromUtf8(c.text));
    }
}

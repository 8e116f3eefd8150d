/*
 * Saves drafts and trade offers to bytes and loads them back through DATABASE's static stream
 * functions. The fixture fills the global lists g_Drafts and g_TradeOffers; saving reads them, and
 * a successful load replaces their contents. Written and Read wrap a save or load function in a
 * QDataStream, and both call PrepareGameStream first so that the two ends agree on the stream
 * settings.
 */
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A save that reports failure marks the test as failed, yet the bytes written so far are still
// returned and the test goes on.
QByteArray Written(const std::function<bool(QDataStream&)>& save)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    EXPECT_TRUE(save(out));
    return bytes;
}

bool Read(const QByteArray& bytes, const std::function<bool(QDataStream&)>& load)
{
    QDataStream in(bytes);
    PrepareGameStream(in);
    return load(in);
}

// Two drafts and three trade offers (the middle one free) between two clubs.
class DATABASETransactionFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.AddTeam();
        m_World.AddTeam();
        m_World.AddPlayer();
        for (const char* name : {"Amateur Draft", "Initial Draft"})
        {
            auto* draft = new CDraft();
            draft->m_strName = QLatin1String(name);
            // The id is taken from append, so it agrees with the draft's place in the list.
            draft->m_iId = g_Drafts.append(draft);
        }
        for (uint16_t state :
             {CTradeOffer::StateOpen, CTradeOffer::StateFree, CTradeOffer::StateComputerProposal})
        {
            CTradeOffer* offer = m_World.AddTradeOffer(state);
            offer->m_iProposerId = 0;
            offer->m_iPartnerId = 1;
            offer->m_vecPartnerPlayers = {0};
        }
    }

    TestWorld m_World;
};
} // namespace

TEST_F(DATABASETransactionFiles, DraftsAndOffersRoundTripInListOrder)
{
    const QByteArray drafts = Written(DATABASE::SaveDrafts);
    const QByteArray offers = Written(DATABASE::SaveTradeOffers);
    // Integers are stored big-endian: four bytes of version, then four bytes of record count.
    EXPECT_EQ(drafts.left(8), QByteArray::fromHex("0000000000000002")) << "version 0, two drafts";
    EXPECT_EQ(offers.left(8), QByteArray::fromHex("0000000000000003")) << "free offers are kept too";

    // Emptying both lists first means that the records checked below come from the load.
    g_Drafts.clear();
    g_TradeOffers.clear();
    ASSERT_TRUE(Read(drafts, DATABASE::LoadDrafts));
    ASSERT_TRUE(Read(offers, DATABASE::LoadTradeOffers));
    ASSERT_EQ(g_Drafts.size(), 2);
    EXPECT_EQ(g_Drafts.at(1)->GetName(), QStringLiteral("Initial Draft"));
    ASSERT_EQ(g_TradeOffers.size(), 3);
    EXPECT_EQ(g_TradeOffers.at(1)->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(g_TradeOffers.at(2)->GetState(), CTradeOffer::StateComputerProposal);
    // Saving the loaded records again and comparing bytes covers the stored fields that are not
    // checked one by one.
    EXPECT_EQ(Written(DATABASE::SaveDrafts), drafts);
    EXPECT_EQ(Written(DATABASE::SaveTradeOffers), offers);
}

TEST_F(DATABASETransactionFiles, IdsAreThePlacesInTheList)
{
    LogCapture log;
    // Id 7 sits at place 2 and id -1 at place 0. Loading gives both records their place as id, and
    // the log gets one line for each of the two mismatches.
    g_TradeOffers.at(2)->m_iId = 7;
    g_Drafts.at(0)->m_iId = -1;
    const QByteArray drafts = Written(DATABASE::SaveDrafts);
    const QByteArray offers = Written(DATABASE::SaveTradeOffers);
    ASSERT_TRUE(Read(drafts, DATABASE::LoadDrafts));
    ASSERT_TRUE(Read(offers, DATABASE::LoadTradeOffers));
    EXPECT_EQ(g_Drafts.at(0)->GetId(), 0);
    EXPECT_EQ(g_TradeOffers.at(2)->m_iId, 2);
    EXPECT_EQ(log.Lines().size(), 2);
}

// A damaged file is refused whole: the lists keep what they held.
TEST_F(DATABASETransactionFiles, ADamagedFileChangesNothing)
{
    const QByteArray drafts = Written(DATABASE::SaveDrafts);
    const QByteArray offers = Written(DATABASE::SaveTradeOffers);
    QByteArray newer = offers;
    // Byte 3 is the low byte of the big-endian version, so this turns version 0 into 1 and leaves
    // the rest intact.
    newer[3] = 1; // a version this game does not know
    struct Case
    {
        const char* name;
        QByteArray bytes;
        std::function<bool(QDataStream&)> load;
    };
    // The count case keeps the four version bytes, replaces the count 2 with 0x00100000, which is
    // 1048576, and then appends the unchanged records. The load has to fail when the bytes run
    // out.
    const Case cases[] = {
        {"drafts cut short", drafts.left(drafts.size() - 2), DATABASE::LoadDrafts},
        {"offers cut short", offers.left(offers.size() - 2), DATABASE::LoadTradeOffers},
        {"an unknown version", newer, DATABASE::LoadTradeOffers},
        {"a count beyond the file", drafts.left(4) + QByteArray::fromHex("00100000") + drafts.mid(8),
         DATABASE::LoadDrafts},
        {"an empty file", QByteArray(), DATABASE::LoadDrafts},
    };
    for (const Case& c : cases)
    {
        // Addresses are compared, not contents: the very records held before the load must still
        // be in the lists.
        CDraft* draft = g_Drafts.at(0);
        CTradeOffer* offer = g_TradeOffers.at(0);
        EXPECT_FALSE(Read(c.bytes, c.load)) << c.name;
        EXPECT_EQ(g_Drafts.at(0), draft) << c.name;
        EXPECT_EQ(g_TradeOffers.at(0), offer) << c.name;
        EXPECT_EQ(g_Drafts.size(), 2) << c.name;
        EXPECT_EQ(g_TradeOffers.size(), 3) << c.name;
    }
}

/*
 * Saves trade offers to bytes and loads them back, checking three things: that nothing is lost,
 * where each value sits in an entry, and what loading does with bad input. Damaged bytes make Load
 * fail and leave the target offer as it was. An intact entry that names an absent player or club
 * loads, but as a free offer. The tests share one filled offer and compare offers through the text
 * that Fields builds.
 */
#include "core/transactions/CTradeOffer.h"

#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A world of four clubs and twelve players, and an offer between two of them
// with every field away from its default.
class CTradeOfferFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ids run from 0, so clubs 0 to 3 and players 0 to 11 exist. The cases further down rely
        // on club 9 and player 12 being absent.
        for (int i = 0; i < 4; ++i)
            m_World.AddTeam();
        for (int i = 0; i < 12; ++i)
            m_World.AddPlayer();
        CTradeOffer& o = m_Offer;
        o.m_iId = 6;
        o.m_dateMade = QDate(2014, 1, 31);
        o.m_iKeyPlayerId = 3;
        o.m_iProposerId = 1;
        o.m_iPartnerId = 2;
        o.m_usState = CTradeOffer::StateAccepted;
        o.m_iReason = 4;
        o.m_vecProposerPlayers = {3, 4};
        o.m_vecPartnerPlayers = {5};
        // Left empty on purpose among filled lists, so an entry with both kinds is covered.
        o.m_vecProposerRights = {};
        o.m_vecPartnerRights = {8, 9, 10};
        // Each call adds a pair of row and club to one flat list and raises the pair count: after
        // these two the list is {2, 1, 5, 3} and the count 2.
        o.AddProposerPick(2, 1);
        o.AddProposerPick(5, 3);
        o.AddPartnerPick(0, 2);
        o.AddPartnerPickTwo(7, 2);
        o.m_usAnswerDays = 9;
        o.m_usReplyDelay = 2;
        o.m_iProposerMoney = 1500000;
        o.m_iPartnerMoney = -1;
        o.m_bTrade = false;
        o.m_usRounds = 2;
        o.m_iAskingPrice = 3000000;
    }

    TestWorld m_World;
    CTradeOffer m_Offer;
};

// Every field of an offer, for comparing two offers.
QString Fields(const CTradeOffer& o)
{
    QStringList out;
    for (const QVector<int>* list :
         {&o.m_vecProposerPlayers, &o.m_vecPartnerPlayers, &o.m_vecProposerRights, &o.m_vecPartnerRights,
          &o.m_vecProposerPicks, &o.m_vecPartnerPicks, &o.m_vecProposerPicksTwo, &o.m_vecPartnerPicksTwo})
    {
        for (int v : *list)
            out << QString::number(v);
        // The bar marks where a list ends. Without it {3, 4} and {5} would read the same as {3}
        // and {4, 5}.
        out << QStringLiteral("|");
    }
    out << o.m_dateMade.toString(Qt::ISODate);
    // The cast gives members of different widths the one type that a braced list in a range-for
    // needs.
    for (qint64 v :
         {qint64(o.m_iId), qint64(o.m_iKeyPlayerId), qint64(o.m_iProposerId), qint64(o.m_iPartnerId),
          qint64(o.m_usState), qint64(o.m_iReason), qint64(o.m_usProposerPickCount),
          qint64(o.m_usPartnerPickCount), qint64(o.m_usProposerPickTwoCount),
          qint64(o.m_usPartnerPickTwoCount), qint64(o.m_usAnswerDays), qint64(o.m_usReplyDelay),
          qint64(o.m_iProposerMoney), qint64(o.m_iPartnerMoney), qint64(o.m_bTrade), qint64(o.m_usRounds),
          qint64(o.m_iAskingPrice)})
        out << QString::number(v);
    return out.join(QLatin1Char(' '));
}

} // namespace

TEST_F(CTradeOfferFile, RoundTripKeepsEveryField)
{
    CTradeOffer loaded;
    ASSERT_TRUE(ReloadsUnchanged(SaveEntry(m_Offer), 2, loaded));
    EXPECT_EQ(Fields(loaded), Fields(m_Offer));
}

// A new offer writes its empty lists as zero counts; the layout of the entry
// in the order of "trade.dat".
TEST_F(CTradeOfferFile, EntryLayout)
{
    CTradeOffer fresh;
    fresh.m_iId = 2;
    const QByteArray bytes = SaveEntry(fresh);
    // The reader moves on with each call, so the order of the checks below is itself the layout
    // under test.
    EntryReader in(bytes);
    EXPECT_EQ(in.Int32(), 2);
    for (int value : {0, 0, 0})
        EXPECT_EQ(in.Int32(), value) << "no date: year, month and day 0";
    for (int value : {-1, -1, -1})
        EXPECT_EQ(in.Int32(), value) << "key player, proposer, partner";
    EXPECT_EQ(in.UInt16(), 0);
    EXPECT_EQ(in.Int32(), -1);
    for (int list = 0; list < 4; ++list)
        EXPECT_EQ(in.Int32(), 0) << "player list " << list;
    for (int list = 0; list < 4; ++list)
    {
        EXPECT_EQ(in.Int32(), 0) << "pick list " << list;
        EXPECT_EQ(in.UInt16(), 0) << "pair count " << list;
    }
    EXPECT_EQ(in.UInt16(), 14);
    EXPECT_EQ(in.UInt16(), 0);
    EXPECT_EQ(in.Int32(), 0);
    EXPECT_EQ(in.Int32(), 0);
    EXPECT_TRUE(in.Flag());
    EXPECT_EQ(in.UInt16(), 0);
    EXPECT_EQ(in.Int32(), 0);
    EXPECT_TRUE(in.AtCleanEnd());
    // Eight 32-bit values and the 16-bit state, four empty lists of 4 bytes, four empty pick lists
    // of 4 + 2, then the closing fields: 93 bytes in all.
    EXPECT_EQ(bytes.size(), 4 * 8 + 2 + 4 * 4 + 4 * (4 + 2) + 2 + 2 + 4 + 4 + 1 + 2 + 4);

    // The pick list: the element count, the pairs, then the pair count.
    EntryReader picks(SaveEntry(m_Offer));
    // Jumps 74 bytes to the first pick list: 34 up to and including the reason, then four lists of
    // 2, 1, 0 and 3 ids, each behind a 4-byte count.
    picks.Skip(4 * 4 + 3 * 4 + 2 + 4 + (4 + 8) + (4 + 4) + 4 + (4 + 12));
    for (int value : {4, 2, 1, 5, 3})
        EXPECT_EQ(picks.Int32(), value);
    EXPECT_EQ(picks.UInt16(), 2);
}

TEST_F(CTradeOfferFile, DamagedEntriesAreRefused)
{
    const QByteArray good = SaveEntry(m_Offer);
    // Seven 32-bit values come before the state: the id, the three parts of the date, and the key
    // player, proposer and partner.
    const int stateAt = 4 * 7;
    const int firstListAt = stateAt + 2 + 4;
    const int picksAt = firstListAt + (4 + 8) + (4 + 4) + 4 + (4 + 12);
    QByteArray badState = good;
    // The stream stores the high byte first, so changing the second byte of the state makes it 6.
    badState[stateAt + 1] = char(6);
    QByteArray oddPicks = WithInt32At(good, picksAt, 3);
    QByteArray wrongPairs = good;
    // Past the 4-byte element count and four 4-byte elements lies the 16-bit pair count; the extra
    // 1 picks its low byte.
    wrongPairs[picksAt + 4 + 16 + 1] = char(3); // the pair count says 3 pairs
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The two cuts end inside a value: one leaves a single byte of the last 32-bit field, the
    // other stops two bytes into the first list's first id.
    const Case cases[] = {
        {"a state the game does not have", badState},
        {"a negative list count", WithInt32At(good, firstListAt, -1)},
        {"a list count beyond the file", WithInt32At(good, firstListAt, 1 << 24)},
        {"a pick list of an odd length", oddPicks},
        {"a pair count that is not the pairs held", wrongPairs},
        {"cut short", good.left(good.size() - 3)},
        {"cut short in the lists", good.left(firstListAt + 6)},
    };
    // Writing 4 over the count of 4 must change nothing. If the layout moves, this stops the test
    // before cases are refused for the wrong reason.
    ASSERT_EQ(WithInt32At(good, picksAt, 4), good) << "the offset points at the first pick list";
    for (const Case& c : cases)
    {
        CTradeOffer kept;
        // Values away from the defaults, so a failed load that resets or half fills the offer
        // shows up in the comparison.
        kept.m_iId = 9;
        kept.m_vecPartnerPlayers = {1};
        const QString before = Fields(kept);
        EXPECT_FALSE(LoadEntry(c.bytes, [&](QDataStream& in) { return kept.Load(in); })) << c.name;
        EXPECT_EQ(Fields(kept), before) << c.name;
    }
}

// An offer that names a player or club the loaded world lacks could never be
// carried out: it comes back free.
TEST_F(CTradeOfferFile, AnOfferOfMissingPlayersOrClubsComesBackFree)
{
    struct Case
    {
        const char* name;
        std::function<void(CTradeOffer&)> change;
        bool free;
    };
    // An id of -1 is judged by its field: as key player it means there is none and the offer stays
    // live, as proposer it counts as missing.
    const Case cases[] = {
        {"all present", [](CTradeOffer&) {}, false},
        {"a missing key player", [](CTradeOffer& o) { o.m_iKeyPlayerId = 40; }, true},
        {"no key player", [](CTradeOffer& o) { o.m_iKeyPlayerId = -1; }, false},
        {"a missing partner", [](CTradeOffer& o) { o.m_iPartnerId = 9; }, true},
        {"a missing proposer", [](CTradeOffer& o) { o.m_iProposerId = -1; }, true},
        {"a missing player", [](CTradeOffer& o) { o.m_vecPartnerPlayers = {12}; }, true},
        {"missing rights", [](CTradeOffer& o) { o.m_vecProposerRights = {-4}; }, true},
        {"a free offer stays as it is",
         [](CTradeOffer& o)
         {
             o.m_usState = CTradeOffer::StateFree;
             o.m_iPartnerId = 9;
         },
         true},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so the lines counted below are its own.
        LogCapture log;
        CTradeOffer stored = m_Offer;
        c.change(stored);
        CTradeOffer loaded;
        // Loading succeeds even when the offer comes back free: an absent player or club is not
        // damage to the entry.
        ASSERT_TRUE(LoadEntry(SaveEntry(stored), [&](QDataStream& in) { return loaded.Load(in); })) << c.name;
        EXPECT_EQ(loaded.GetState() == CTradeOffer::StateFree, c.free) << c.name;
        // One line is logged when loading frees a live offer. The offer stored as free logs
        // nothing, although its partner is missing too.
        EXPECT_EQ(log.Lines().size(), c.free && stored.GetState() != CTradeOffer::StateFree ? 1 : 0)
            << c.name;
        // The state is the one field loading may change, so it is put back before all the others
        // are compared.
        loaded.SetState(stored.GetState());
        EXPECT_EQ(Fields(loaded), Fields(stored)) << c.name << ": everything else as stored";
    }
}

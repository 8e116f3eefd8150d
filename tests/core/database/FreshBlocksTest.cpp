#include "core/database/FreshBlocks.h"
#include "core/database/FreedMemory.h"
#include "core/news/CMessage.h"

#include <gtest/gtest.h>

// A list that alone holds its block moves to a new one, with its values and
// no room beyond them; a list another copy shares, or an empty one, stays.
TEST(FreshBlocks, AListAloneInItsBlockMovesAndASharedOneStays)
{
    QList<int> kept;
    kept.reserve(64);
    kept << 3 << 14 << 2013;
    const int* before = kept.constData();
    MoveToFreshBlock(kept);
    EXPECT_NE(kept.constData(), before);
    EXPECT_EQ(kept, (QList<int>{3, 14, 2013}));
    EXPECT_EQ(kept.capacity(), kept.size());

    const QList<int> copy = kept;
    MoveToFreshBlock(kept);
    EXPECT_EQ(kept.constData(), copy.constData()) << "the two copies stay one block";

    QList<int> empty;
    MoveToFreshBlock(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(FreshBlocks, ATextAloneInItsBlockMovesAndASharedOneStays)
{
    QString text = QStringLiteral("Ryan Black is out for two weeks with a sprained wrist.");
    text.detach();
    const QChar* before = text.constData();
    MoveToFreshBlock(text);
    EXPECT_NE(text.constData(), before);
    EXPECT_EQ(text, QStringLiteral("Ryan Black is out for two weeks with a sprained wrist."));

    const QString copy = text;
    MoveToFreshBlock(text);
    EXPECT_EQ(text.constData(), copy.constData());
}

// A message's texts move while they are in memory; texts left in the save's
// file are not read in for it.
TEST(FreshBlocks, AMessageMovesTheTextsItHolds)
{
    CMessage message;
    message.SetSubject(QStringLiteral("Injury"));
    message.SetBody(QStringLiteral("%1 is out for two weeks.").arg(QStringLiteral("Ryan Black")));
    const void* before = message.GetBody().constData();
    message.MoveTextsToFreshBlocks();
    EXPECT_NE(message.GetBody().constData(), before);
    EXPECT_EQ(message.GetSubject(), QStringLiteral("Injury"));
    EXPECT_EQ(message.GetBody(), QStringLiteral("Ryan Black is out for two weeks."));

    message.ReleaseTexts();
    message.MoveTextsToFreshBlocks();
    EXPECT_FALSE(message.HasTextsInMemory());
}

// The thread's store of freed blocks stands aside only under the slab
// allocator; the system's allocator has nothing to set aside.
TEST(FreshBlocks, TheThreadsStoreStandsAsideOnlyUnderTheSlabAllocator)
{
    {
        const ThreadStoreAside aside;
        EXPECT_EQ(aside.SetAside(), UsesSlabAllocator());
    }
    const ThreadStoreAside again;
    EXPECT_EQ(again.SetAside(), UsesSlabAllocator()) << "the store came back when the first one ended";
}

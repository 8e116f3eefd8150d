#include "core/database/PrunedMessages.h"
#include "core/database/GameStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace
{
using Header = std::array<char, PrunedMessages::kHeaderBytes>;

// A pruned news item's header as a save writes it: its number, a player and
// a club named, every other id of nobody, small codes, a date, the flags.
Header NewsHeader(int number)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PrepareGameStream(out);
    out << qint32(number) << qint32(4711);
    for (int i = 0; i < 4; ++i)
        out << qint32(-1);
    out << qint32(117);
    for (int i = 0; i < 4; ++i)
        out << qint32(-1);
    out << qint32(0) << qint32(-1);
    out << qint32(3) << qint32(8) << qint32(2) << qint32(4711) << qint32(0) << qint32(-1);
    out << quint32(2457000) << true << false << quint8(2) << qint32(-1);
    Header header{};
    EXPECT_EQ(bytes.size(), PrunedMessages::kHeaderBytes);
    std::memcpy(header.data(), bytes.constData(), header.size());
    return header;
}

// Every byte drawn: a header of a damaged or foreign save keeps its bytes too.
Header DrawnHeader(unsigned seed)
{
    std::mt19937 dice(seed);
    Header header{};
    for (char& b : header)
        b = static_cast<char>(dice());
    return header;
}

Header Written(const PrunedMessages& pruned, int slot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_TRUE(pruned.WriteHeader(out, slot));
    Header header{};
    EXPECT_EQ(bytes.size(), PrunedMessages::kHeaderBytes);
    std::memcpy(header.data(), bytes.constData(), std::min<size_t>(header.size(), size_t(bytes.size())));
    return header;
}
} // namespace

// The kept headers are written back byte for byte, whatever their bytes, also
// once copied into a new list; a place without a header writes nothing.
TEST(PrunedMessages, HeadersAreWrittenBackByteForByte)
{
    const std::array<Header, 5> headers = {NewsHeader(1), NewsHeader(20140), DrawnHeader(7),
                                           DrawnHeader(2014), Header{}};
    PrunedMessages pruned;
    for (int i = 0; i < int(headers.size()); ++i)
        pruned.Add(3 * i, i == 2 ? 41 : -1, headers[size_t(i)].data());
    for (int i = 0; i < int(headers.size()); ++i)
        EXPECT_EQ(Written(pruned, 3 * i), headers[size_t(i)]) << "header " << i;

    PrunedMessages copied;
    for (int slot : {3, 6, 12})
        EXPECT_TRUE(copied.AddFrom(pruned, slot));
    EXPECT_FALSE(copied.AddFrom(pruned, 4));
    EXPECT_EQ(Written(copied, 3), headers[1]);
    EXPECT_EQ(Written(copied, 6), headers[2]);
    EXPECT_EQ(Written(copied, 12), headers[4]);
    QList<int> offers;
    copied.ForEachOffer([&offers](int offer) { offers << offer; });
    EXPECT_EQ(offers, QList<int>{41});

    QByteArray none;
    QBuffer buffer(&none);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_FALSE(copied.WriteHeader(out, 9));
    EXPECT_TRUE(none.isEmpty());
}

// A year of pruned news is thousands of headers: each is held in well under
// the 87 bytes the file gives it.
TEST(PrunedMessages, ANewsHeaderTakesLessThanHalfItsFileBytes)
{
    PrunedMessages pruned;
    for (int i = 0; i < 1000; ++i)
        pruned.Add(i, -1, NewsHeader(i + 1).data());
    pruned.ShrinkToFit();
    EXPECT_LT(pruned.BytesHeld(), size_t(1000 * PrunedMessages::kHeaderBytes / 2));
}

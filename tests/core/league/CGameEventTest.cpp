/*
 * Saves one game event to bytes, checks where its coordinates lie, loads it back and compares,
 * then makes sure a cut-off record is refused.
 */
#include "core/league/CGameEvent.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

namespace
{
TEST(CGameEvent, CoordinatesAreStoredAfterThePlayers)
{
    CGameEvent e;
    e.m_iKind = CGameEvent::Goal;
    e.m_iDetail = 2;
    e.m_iTime = 754;
    e.m_iPeriod = 4;
    e.m_iOvertimeNumber = 1;
    e.m_iTeam = 17;
    e.m_iX = 310;
    e.m_iY = 95;
    e.m_iPlayer1 = 1200;
    e.m_iPlayer2 = -1;
    e.m_iPlayer3 = 33;
    e.m_iPlayer4 = 44;
    const QByteArray bytes = SaveEntry(e);
    // Six 2-byte values, four 4-byte player ids and two 2-byte coordinates: 12 + 16 + 4 = 32
    // bytes.
    ASSERT_EQ(bytes.size(), 6 * 2 + 4 * 4 + 2 * 2);

    QDataStream in(bytes);
    PrepareGameStream(in);
    in.skipRawData(6 * 2 + 4 * 4);
    uint16_t x = 0, y = 0;
    in >> x >> y;
    EXPECT_EQ(x, 310);
    EXPECT_EQ(y, 95);

    CGameEvent loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return loaded.Load(s); }));
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_EQ(loaded.m_iX, 310);
    EXPECT_EQ(loaded.m_iY, 95);
    EXPECT_EQ(loaded.m_iPlayer2, -1);
    EXPECT_EQ(loaded.m_iOvertimeNumber, 1);
    // One byte short cuts into the y coordinate, so the load must fail.
    EXPECT_FALSE(
        LoadEntry(bytes.left(bytes.size() - 1), [](QDataStream& s) { return CGameEvent().Load(s); }));
}
} // namespace

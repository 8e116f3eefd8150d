/*
 * Checks a freshly built CPlayer and its plain data: the defaults the constructor sets, the flat
 * list behind the draft record rows, and the sums over groups of attributes. The players are
 * locals that no list holds, and the test of the defaults needs its leagues in place before the
 * player is built. The group sums are compared with loops over ranges of the CPlayer::Attr
 * indices, so these tests also depend on the order of that enumeration.
 */
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(CPlayer, NewPlayerDefaults)
{
    TestWorld world;
    // The leagues come before the player, whose rights list is expected to open with one -1 for
    // each of the two.
    world.AddLeague();
    world.AddLeague();
    CPlayer player;
    EXPECT_EQ(player.m_vLeagueRights, QVector<int>({-1, -1}));
    EXPECT_EQ(player.m_vPositionTable, PositionTable{});
    EXPECT_EQ(player.GetPositionCount(), 6);
    EXPECT_EQ(player.m_iDraftRecordCount, 0);
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        EXPECT_EQ(player.GetAttribute(a), a == CPlayer::AttrPassShootTendency ? 10 : 0) << a;
    for (uint16_t proneness : {player.m_iInjuryProneness, player.m_iLegProneness, player.m_iTorsoProneness,
                               player.m_iArmProneness, player.m_iHeadProneness})
        EXPECT_EQ(proneness, 50);
    EXPECT_EQ(player.m_iContentment, 55);
    EXPECT_EQ(player.m_iHappiness, 50);
    EXPECT_EQ(player.m_iNationId, 9999);
    EXPECT_EQ(player.m_iRole, -1);
    EXPECT_EQ(player.m_iTeamRole, 7);
    EXPECT_EQ(player.m_iReputation, 100);
}

TEST(CPlayer, DraftRecordRows)
{
    CPlayer player;
    player.AddDraftRecord();
    player.AddDraftRecord();
    // Two rows of seven numbers lie end to end in one list, so removing row 0 must take out
    // indices 0 to 6 and move 7 to 13 to the front.
    for (int i = 0; i < 14; ++i)
        player.m_lDraftRecords[i] = i;
    player.RemoveDraftRecord(0);
    EXPECT_EQ(player.m_lDraftRecords, QList<int>({7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(player.m_iDraftRecordCount, 1);
    player.RemoveDraftRecord(5); // no such row
    EXPECT_EQ(player.m_iDraftRecordCount, 1);
    player.ClearDraftRecords();
    EXPECT_TRUE(player.m_lDraftRecords.isEmpty());
    EXPECT_EQ(player.m_iDraftRecordCount, 0);
}

TEST(CPlayer, GroupSumsCountTheirAttributes)
{
    CPlayer player;
    // The values run from 1 to 20 and are never zero, so a sum that misses one attribute or takes
    // in one too many cannot match.
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        player.SetAttribute(a, static_cast<uint16_t>(a % 20 + 1));
    int offensive = 0, defensive = 0, goalie = 0, physical = 0;
    for (int a = CPlayer::AttrScreening; a <= CPlayer::AttrOffensiveRead; ++a)
        offensive += player.GetAttribute(a);
    for (int a = CPlayer::AttrChecking; a <= CPlayer::AttrDefensiveRead; ++a)
        defensive += player.GetAttribute(a);
    for (int a = CPlayer::AttrGPositioning; a <= CPlayer::AttrReflexes; ++a)
        goalie += player.GetAttribute(a);
    for (int a = CPlayer::AttrAcceleration; a <= CPlayer::AttrFighting; ++a)
        physical += player.GetAttribute(a);
    EXPECT_EQ(player.SumOffensiveAttributes(), offensive);
    EXPECT_EQ(player.SumDefensiveAttributes(), defensive);
    EXPECT_EQ(player.SumGoalieAttributes(), goalie);
    EXPECT_EQ(player.SumPhysicalAttributes(), physical);
    int mental = 0;
    for (int a = CPlayer::AttrAggression; a <= CPlayer::AttrAmbition; ++a)
        mental += player.GetAttribute(a);
    EXPECT_EQ(player.SumMentalAttributes(), mental);
    // The goalie sum leaves out two traits of the mental range and takes in two attributes that
    // the loop above does not add for it.
    EXPECT_EQ(player.SumGoalieMentalAttributes(), mental - player.GetAttribute(CPlayer::AttrBravery) -
                                                      player.GetAttribute(CPlayer::AttrTemperament) +
                                                      player.GetAttribute(CPlayer::AttrGoalieStamina) +
                                                      player.GetAttribute(CPlayer::AttrMentalToughness));
}

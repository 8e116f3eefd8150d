/*
 * Checks how a player's six position ratings and his position code turn into playable positions,
 * names and one natural position. A rating of 15 makes a position playable and 20 makes it
 * natural. Ratings are written first and then read back through the text, best-position and word
 * methods, while SettleNaturalPosition rewrites both the ratings and the code so that they agree.
 */
#include "core/people/CPlayer.h"
#include "core/people/PlayerEdits.h"

#include <gtest/gtest.h>

TEST(CPlayerPositions, PlayablePositionsAndBest)
{
    const struct
    {
        int ratings[6]; // G LD RD LW C RW
        const char* text;
        // The highest rating wins and the lower index wins a tie, so 20 for both G and LD gives 0.
        // No rating at all gives -1. A 14 can still be the best although it is not playable.
        int best;
    } cases[] = {
        {{0, 18, 18, 0, 16, 0}, "LD/RD/C", 1}, {{15, 20, 0, 0, 0, 0}, "G", 1},
        {{0, 0, 0, 15, 20, 16}, "C/RW/LW", 4}, {{0, 0, 0, 14, 0, 0}, "", 3},
        {{0, 0, 0, 0, 0, 0}, "", -1},          {{20, 20, 0, 0, 0, 0}, "G", 0},
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        for (int pos = 0; pos < 6; ++pos)
            p.SetPositionValue(pos, 0, static_cast<int16_t>(c.ratings[pos]));
        EXPECT_EQ(p.GetPlayablePositionsText(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(p.GetBestPosition(1), c.best) << c.text;
    }
}

TEST(CPlayerPositions, CodesNamesAndWords)
{
    const struct
    {
        // 7 and -1 are outside the table. Both count as skaters because they are not the goalie's
        // 0, and 7 also counts as a forward, but neither has a name.
        int code;
        bool skater, defenceman, forward;
        const char* shortText;
        const char* name;
        const char* lower;
    } cases[] = {
        {0, false, false, false, "G", "Goalie", "goalie"},
        {1, true, true, false, "LD", "Defenceman", "defenceman"},
        {2, true, true, false, "RD", "Defenceman", "defenceman"},
        {3, true, false, true, "LW", "Left Wing", "left wing"},
        {4, true, false, true, "C", "Centre", "centre"},
        {5, true, false, true, "RW", "Right Wing", "right wing"},
        {7, true, false, true, "", "", ""},
        {-1, true, false, false, "", "", ""},
    };
    for (const auto& c : cases)
    {
        CPlayer p;
        p.m_iPosition = c.code;
        EXPECT_EQ(p.IsSkater(), c.skater) << c.code;
        EXPECT_EQ(p.IsDefenceman(), c.defenceman) << c.code;
        EXPECT_EQ(p.IsForward(), c.forward) << c.code;
        EXPECT_EQ(p.GetPositionShort(), QString::fromLatin1(c.shortText)) << c.code;
        EXPECT_EQ(p.GetPositionName(), QString::fromLatin1(c.name)) << c.code;
        EXPECT_EQ(p.GetPositionNameLower(), QString::fromLatin1(c.lower)) << c.code;
    }
    CPlayer w;
    w.m_iPosition = CPlayer::PosLeftWing;
    // For a forward the word follows his ratings and not his code: this left wing is a "center"
    // while centre is his best rating.
    w.SetPositionValue(CPlayer::PosCentre, 0, 20);
    EXPECT_EQ(w.GetPositionWord(), QStringLiteral("center"));
    w.SetPositionValue(CPlayer::PosRightWing, 0, 20);
    w.SetPositionValue(CPlayer::PosCentre, 0, 10);
    EXPECT_EQ(w.GetPositionWord(), QStringLiteral("winger"));
    // The forward ratings from above remain, yet the word follows the code as soon as it is a
    // defenceman's or a goalie's.
    w.m_iPosition = CPlayer::PosRightDefence;
    EXPECT_EQ(w.GetPositionWord(), QStringLiteral("defenceman"));
    w.m_iPosition = CPlayer::PosGoalie;
    EXPECT_EQ(w.GetPositionWord(), QStringLiteral("goalie"));
}

TEST(CPlayerPositions, MarkingPlayablePositions)
{
    CPlayer left;
    left.m_iShoots = 2;
    // Marking a defence position goes by the shooting side: with 2 the 15 lands on right defence
    // and left defence stays at 0, with 1 it lands on left defence.
    left.SetPositionPlayable(CPlayer::PosLeftDefence, true);
    EXPECT_EQ(left.GetPositionValue(CPlayer::PosRightDefence, 0), 15);
    EXPECT_EQ(left.GetPositionValue(CPlayer::PosLeftDefence, 0), 0);
    CPlayer right;
    right.m_iShoots = 1;
    right.SetPositionPlayable(CPlayer::PosLeftDefence, true);
    EXPECT_EQ(right.GetPositionValue(CPlayer::PosLeftDefence, 0), 15);
    // Unmarking writes 7, not 0, so the position keeps a rating below the playable 15.
    right.SetPositionPlayable(CPlayer::PosCentre, false);
    EXPECT_EQ(right.GetPositionValue(CPlayer::PosCentre, 0), 7);
    right.SetPositionPlayable(9, true); // outside the table: ignored
    EXPECT_EQ(right.m_vPositionTable.size(), 12);
}

TEST(CPlayerPositions, SettlingLeavesExactlyOneNaturalPosition)
{
    const struct
    {
        const char* name;
        int before[6]; // G LD RD LW C RW
        // A second natural skater position drops to 19 and stays playable, whereas a natural
        // goalie loses his skater ratings entirely. Raising a skater to 20 leaves a goalie rating
        // of 12 alone.
        int after[6];
        int position;
    } cases[] = {
        {"a natural goalie plays no skater position", {20, 20, 0, 0, 20, 0}, {20, 0, 0, 0, 0, 0}, 0},
        {"the first natural skater position stays", {0, 20, 0, 20, 15, 0}, {0, 20, 0, 19, 15, 0}, 1},
        {"without one the best rating becomes natural", {12, 12, 0, 0, 15, 0}, {12, 12, 0, 0, 20, 0}, 4},
        {"equal best ratings favour the goalie", {12, 0, 0, 12, 0, 0}, {20, 0, 0, 12, 0, 0}, 0},
        {"no rating at all makes a goalie", {0, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}, 0},
        {"one natural position is left as it is", {0, 0, 18, 0, 0, 20}, {0, 0, 18, 0, 0, 20}, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer p;
        for (int pos = 0; pos < 6; ++pos)
            p.SetPositionValue(pos, 0, static_cast<int16_t>(c.before[pos]));
        PlayerEdits::SettleNaturalPosition(p);
        for (int pos = 0; pos < 6; ++pos)
            EXPECT_EQ(p.GetPositionValue(pos, 0), c.after[pos]) << "position " << pos;
        // The code must follow the natural position; in the fourth case the goalie's 12 ties with
        // left wing, becomes 20 and gives 0.
        EXPECT_EQ(p.m_iPosition, c.position);
    }
}

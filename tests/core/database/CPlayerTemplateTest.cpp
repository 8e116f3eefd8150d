/*
 * Checks a player template's starting weights, its weight sums per skill group, the forward test
 * made on its name, and the bytes of its saved entry. Each test builds its own templates, so no
 * state passes from one to the next. The weights are public 16-bit fields that the tests set
 * directly, and a sum asked for later reflects the new values. The entry test saves one template,
 * then reads the same bytes twice: by hand to pin the order at the start, and through Load to
 * compare all fields.
 */
#include "core/database/CPlayerTemplate.h"
#include "support/EntryStreams.h"

#include <gtest/gtest.h>

TEST(CPlayerTemplate, NewTemplateSumsToZero)
{
    CPlayerTemplate t;
    // This weight starts at 10 while the sums below are all 0, so it belongs to none of these
    // groups.
    EXPECT_EQ(t.m_iWeightX9, 10);
    EXPECT_EQ(t.GetGoalieWeightSum(), 0);
    EXPECT_EQ(t.GetPhysicalWeightSum(), 0);
    EXPECT_EQ(t.GetOffensiveWeightSum(), 0);
    EXPECT_EQ(t.GetDefensiveWeightSum(), 0);
    EXPECT_EQ(t.GetMentalWeightSum(true), 0);
    EXPECT_EQ(t.GetMentalWeightSum(false), 0);
}

TEST(CPlayerTemplate, GroupSums)
{
    CPlayerTemplate t;
    // The values are chosen so that a sum shows which weights went into it. With true the result
    // is 3 + 5 + 1 = 9, which leaves out mental toughness and goalie stamina. With false it is 19,
    // which the other four weights cannot reach (3 + 5 + 7 + 1 = 16), so goalie stamina must be
    // counted there.
    t.m_iWeightBravery = 3;
    t.m_iWeightTemperament = 5;
    t.m_iWeightMentalToughness = 7;
    t.m_iWeightGoalieStamina = 11;
    t.m_iWeightAmbition = 1;
    EXPECT_EQ(t.GetMentalWeightSum(true), 9);
    EXPECT_EQ(t.GetMentalWeightSum(false), 19);
    t.m_iWeightReflexes = 4;
    t.m_iWeightGSkating = 2;
    t.m_iWeightLowShots = 1;
    t.m_iWeightScreening = 9; // offensive, not goalie
    // 4 + 2 + 1 = 7. The goalie stamina of 11 is still set from above, so this also shows that it
    // counts as a mental weight and not in this group.
    EXPECT_EQ(t.GetGoalieWeightSum(), 7);
    EXPECT_EQ(t.GetOffensiveWeightSum(), 9);
    // Goalie mental sum wraps at 16 bits.
    t.m_iWeightAggression = 65535;
    // 19 + 65535 = 65554, and 65554 - 65536 = 18. Aggression is therefore part of the sum for
    // false.
    EXPECT_EQ(t.GetMentalWeightSum(false), 18);
}

TEST(CPlayerTemplate, PositionByName)
{
    struct Case
    {
        const char* name;
        bool forward;
    };
    // A template is a forward unless its name contains "Defenceman" or "Goaltender". The word may
    // stand anywhere in the name, but it must be complete and match in case: "two-way defenceman"
    // and "Defencema" both count as forwards, and so does an empty name.
    for (Case c : {Case{"Offensive Defenceman", false}, Case{"Goaltender", false},
                   Case{"Power Forward", true}, Case{"two-way defenceman", true}, Case{"", true},
                   Case{"Stay-at-home Defenceman", false}, Case{"Defencema", true}, Case{"Goaltende", true},
                   Case{"Backup Goaltender Prospect", false}})
    {
        CPlayerTemplate t;
        t.SetName(QLatin1String(c.name));
        EXPECT_EQ(t.IsForwardTemplate(), c.forward) << c.name;
    }
}

TEST(CPlayerTemplate, EntryKeepsEveryWeightInItsPlace)
{
    CPlayerTemplate stored;
    stored.SetName(QStringLiteral("Sniper"));
    // Distinct values in field order: a swapped pair shows up.
    uint16_t CPlayerTemplate::*const fields[] = {&CPlayerTemplate::m_iValue0,
                                                 &CPlayerTemplate::m_iWeightX1,
                                                 &CPlayerTemplate::m_iWeightX2,
                                                 &CPlayerTemplate::m_iWeightX3,
                                                 &CPlayerTemplate::m_iWeightX4,
                                                 &CPlayerTemplate::m_iWeightX5,
                                                 &CPlayerTemplate::m_iWeightX6,
                                                 &CPlayerTemplate::m_iWeightAmbition,
                                                 &CPlayerTemplate::m_iWeightX7,
                                                 &CPlayerTemplate::m_iWeightX8,
                                                 &CPlayerTemplate::m_iWeightX9,
                                                 &CPlayerTemplate::m_iWeightAggression,
                                                 &CPlayerTemplate::m_iWeightBravery,
                                                 &CPlayerTemplate::m_iWeightDetermination,
                                                 &CPlayerTemplate::m_iWeightTeamplayer,
                                                 &CPlayerTemplate::m_iWeightLeadership,
                                                 &CPlayerTemplate::m_iWeightTemperament,
                                                 &CPlayerTemplate::m_iWeightX10,
                                                 &CPlayerTemplate::m_iWeightAcceleration,
                                                 &CPlayerTemplate::m_iWeightAgility,
                                                 &CPlayerTemplate::m_iWeightBalance,
                                                 &CPlayerTemplate::m_iWeightSpeed,
                                                 &CPlayerTemplate::m_iWeightStamina,
                                                 &CPlayerTemplate::m_iWeightStrength,
                                                 &CPlayerTemplate::m_iWeightFighting,
                                                 &CPlayerTemplate::m_iWeightReflexes,
                                                 &CPlayerTemplate::m_iWeightGoalieStamina,
                                                 &CPlayerTemplate::m_iWeightScreening,
                                                 &CPlayerTemplate::m_iWeightGettingOpen,
                                                 &CPlayerTemplate::m_iWeightPassing,
                                                 &CPlayerTemplate::m_iWeightPuckhandling,
                                                 &CPlayerTemplate::m_iWeightShootingAccuracy,
                                                 &CPlayerTemplate::m_iWeightShootingRange,
                                                 &CPlayerTemplate::m_iWeightOffensiveRead,
                                                 &CPlayerTemplate::m_iWeightChecking,
                                                 &CPlayerTemplate::m_iWeightFaceoffs,
                                                 &CPlayerTemplate::m_iWeightHitting,
                                                 &CPlayerTemplate::m_iWeightPositioning,
                                                 &CPlayerTemplate::m_iWeightShotBlocking,
                                                 &CPlayerTemplate::m_iWeightPokechecking,
                                                 &CPlayerTemplate::m_iWeightDefensiveRead,
                                                 &CPlayerTemplate::m_iWeightGPositioning,
                                                 &CPlayerTemplate::m_iWeightGPassing,
                                                 &CPlayerTemplate::m_iWeightGPokecheck,
                                                 &CPlayerTemplate::m_iWeightBlocker,
                                                 &CPlayerTemplate::m_iWeightGlove,
                                                 &CPlayerTemplate::m_iWeightRebound,
                                                 &CPlayerTemplate::m_iWeightRecovery,
                                                 &CPlayerTemplate::m_iWeightGPuckhandling,
                                                 &CPlayerTemplate::m_iWeightLowShots,
                                                 &CPlayerTemplate::m_iWeightMentalToughness,
                                                 &CPlayerTemplate::m_iWeightGSkating};
    // Counting starts at 1, so the 52 fields get 1 to 52. X9 is eleventh and gets 11, which its
    // starting value of 10 cannot be mistaken for.
    uint16_t value = 1;
    for (auto f : fields)
        stored.*f = value++;
    const QByteArray bytes = SaveEntry(stored);
    // QDataStream writes a QString as a 4-byte length and two bytes per UTF-16 unit, so "Sniper"
    // takes 16 bytes and the whole entry 120.
    EXPECT_EQ(bytes.size(), 4 + 2 * 6 + 52 * 2); // name, then 52 values

    // The entry starts X3, X2, X1 after the name.
    QDataStream in(bytes);
    // Stream settings affect how later values are decoded, so they are applied before the first
    // read.
    PrepareGameStream(in);
    QString name;
    uint16_t first = 0, second = 0, third = 0;
    in >> name >> first >> second >> third;
    // X3, X2 and X1 hold 4, 3 and 2 here. Reading them by hand matters because a round trip would
    // still pass if Save and Load both used the same wrong order.
    EXPECT_EQ(first, stored.m_iWeightX3);
    EXPECT_EQ(second, stored.m_iWeightX2);
    EXPECT_EQ(third, stored.m_iWeightX1);

    CPlayerTemplate loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& s) { return loaded.Load(s); }));
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Sniper"));
    for (auto f : fields)
        EXPECT_EQ(loaded.*f, stored.*f);
    // With 119 of 120 bytes, the last 16-bit value is cut in half, and Load must report failure
    // even though everything before it is complete.
    EXPECT_FALSE(
        LoadEntry(bytes.left(bytes.size() - 1), [](QDataStream& s) { return CPlayerTemplate().Load(s); }));
}

#include "core/sortkeys/LeagueSortKeys.h"
#include "core/league/CLeague.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <limits>

// Stronger leagues first; a missing league or one whose value is no number
// comes last, so the order is a strict weak ordering whatever the values hold.
TEST(LeagueSortKeys, StrongerLeaguesFirstMissingOnesLast)
{
    CLeague strong, middle, weak, broken, tied;
    strong.SetLeagueValue(3.5);
    middle.SetLeagueValue(2.0);
    tied.SetLeagueValue(2.0);
    weak.SetLeagueValue(0.5);
    broken.SetLeagueValue(std::numeric_limits<double>::quiet_NaN());
    QList<const CLeague*> leagues{&weak, nullptr, &middle, &broken, &strong, &tied};
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);
    // Equal values keep their order, as the stable sort promises.
    EXPECT_EQ(leagues.mid(0, 4), (QList<const CLeague*>{&strong, &middle, &tied, &weak}));
    for (const CLeague* a : leagues)
    {
        EXPECT_FALSE(CompareLeagueValueDesc(a, a));
        for (const CLeague* b : leagues)
            EXPECT_FALSE(CompareLeagueValueDesc(a, b) && CompareLeagueValueDesc(b, a));
    }
    EXPECT_FALSE(CompareLeagueValueDesc(nullptr, &broken));
    EXPECT_FALSE(CompareLeagueValueDesc(&broken, nullptr));
    EXPECT_TRUE(CompareLeagueValueDesc(&weak, &broken));
}

// The weakest first for the ascending twin; names in text order.
TEST(LeagueSortKeys, WeakestFirstAndNames)
{
    CLeague strong, weak, broken;
    strong.SetLeagueValue(3.5);
    weak.SetLeagueValue(0.5);
    broken.SetLeagueValue(std::numeric_limits<double>::quiet_NaN());
    QList<const CLeague*> leagues{&broken, &strong, nullptr, &weak};
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueAsc);
    EXPECT_EQ(leagues.mid(0, 2), (QList<const CLeague*>{&weak, &strong}));
    strong.m_sName = QStringLiteral("Elite League");
    weak.m_sName = QStringLiteral("Division One");
    EXPECT_TRUE(CompareLeagueName(&weak, &strong));
    EXPECT_FALSE(CompareLeagueName(&strong, &weak));
    EXPECT_TRUE(CompareLeagueName(&strong, nullptr));
}

TEST(LeagueSortKeys, DivisionsByNameCapitalsFirst)
{
    const QPair<QString, int> west{QStringLiteral("West"), 0}, east{QStringLiteral("east"), 1};
    EXPECT_TRUE(CompareDivisionName(west, east));
    EXPECT_FALSE(CompareDivisionName(east, west));
    EXPECT_FALSE(CompareDivisionName(west, west));
}

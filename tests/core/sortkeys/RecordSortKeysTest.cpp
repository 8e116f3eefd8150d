// Comparators of games, league events, transactions, season lines, nations and
// cities.
#include "core/sortkeys/RecordSortKeys.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/league/CGame.h"
#include "core/league/CTransaction.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CStaffSeasonLine.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

namespace
{
// Checks the comparators on small hand-built records, either by calling them on a pair or by
// running std::stable_sort over a list of pointers. The records live on the stack of each test and
// the lists hold only their addresses, so an expected list names the very objects and their
// places. Where a null pointer is tried, it must come after the real records. MakeLine fills in
// season and sequence, the two fields the season line checks vary.
template <class Line> Line MakeLine(int season, int sequence)
{
    Line line;
    line.m_iSeason = static_cast<uint16_t>(season);
    line.m_iSequence = static_cast<uint16_t>(sequence);
    return line;
}

// Lines of one season keep the order they were opened in, whichever way the
// seasons run.
TEST(RecordSortKeys, SeasonLinesBySeasonThenSequence)
{
    CSkaterSeasonLine late = MakeLine<CSkaterSeasonLine>(2012, 1);
    CSkaterSeasonLine early = MakeLine<CSkaterSeasonLine>(2012, 0);
    CSkaterSeasonLine before = MakeLine<CSkaterSeasonLine>(2011, 0);
    // The later line of 2012 goes in ahead of the earlier one: a comparator that ignored the
    // sequence would leave them so, as the sort is stable, and fail the check.
    QList<const CSkaterSeasonLine*> lines{&late, &before, &early};
    std::stable_sort(lines.begin(), lines.end(), CompareStatLineSeasonAsc);
    EXPECT_EQ(lines, (QList<const CSkaterSeasonLine*>{&before, &early, &late}));
    // Only the seasons turn round: 2012/0, 2012/1, 2011/0. Reversing the sequence too would put
    // 2012/1 first.
    std::stable_sort(lines.begin(), lines.end(), CompareStatLineSeasonDesc);
    EXPECT_EQ(lines, (QList<const CSkaterSeasonLine*>{&early, &late, &before}));

    CGoalieSeasonLine goalieLate = MakeLine<CGoalieSeasonLine>(2013, 0);
    // The higher sequence sits on the older season, so 2010/3 before 2013/0 shows that the season
    // decides first.
    CGoalieSeasonLine goalieEarly = MakeLine<CGoalieSeasonLine>(2010, 3);
    QList<CGoalieSeasonLine*> goalie{&goalieLate, nullptr, &goalieEarly};
    std::stable_sort(goalie.begin(), goalie.end(), CompareStatLineSeasonAsc);
    EXPECT_EQ(goalie, (QList<CGoalieSeasonLine*>{&goalieEarly, &goalieLate, nullptr}));
}

TEST(RecordSortKeys, DatesOfGamesEventsAndTransactions)
{
    CGame march1, march3, unset;
    march1.m_dDate = QDate(2013, 3, 1);
    march3.m_dDate = QDate(2013, 3, 3);
    EXPECT_TRUE(CompareGameDate(&march1, &march3));
    EXPECT_TRUE(CompareGameDate(&unset, &march1)) << "a date never set is the earliest";
    EXPECT_TRUE(CompareGameDate(&march3, nullptr));

    CLeagueEvent first, second;
    first.m_Date = QDate(2013, 9, 1);
    second.m_Date = QDate(2013, 9, 2);
    EXPECT_TRUE(CompareLeagueEventDate(&first, &second));
    // A record must not sort before itself, as std::stable_sort requires a strict weak ordering.
    EXPECT_FALSE(CompareLeagueEventDate(&first, &first));

    CTransaction one, three;
    one.m_dDate = QDate(2013, 3, 1);
    three.m_dDate = QDate(2013, 3, 3);
    EXPECT_TRUE(CompareTransactionDate(&three, &one)) << "the latest first";
    EXPECT_FALSE(CompareTransactionDate(&one, &three));
    // Null stays last although the dates run downwards here.
    EXPECT_TRUE(CompareTransactionDate(&one, nullptr));
}

TEST(RecordSortKeys, StaffLinesNationsAndCities)
{
    CStaffSeasonLine y2012, y2010;
    y2012.m_iSeason = 2012;
    y2010.m_iSeason = 2010;
    EXPECT_TRUE(CompareSeasonYear(&y2010, &y2012));
    EXPECT_FALSE(CompareSeasonYear(&y2012, &y2012));

    CNation sweden, canada;
    sweden.m_sName = QStringLiteral("Sweden");
    canada.m_sName = QStringLiteral("Canada");
    EXPECT_TRUE(CompareNationName(&canada, &sweden));
    EXPECT_TRUE(CompareNationName(&sweden, nullptr));

    CCity big, small;
    big.m_iPopulation = 2800000;
    small.m_iPopulation = 240000;
    // Largest population first, so both the small city and the null must move.
    QList<const CCity*> cities{&small, nullptr, &big};
    std::stable_sort(cities.begin(), cities.end(), CompareCityPopulation);
    EXPECT_EQ(cities, (QList<const CCity*>{&big, &small, nullptr}));
}
} // namespace

// The day a league schedule shows, kept as a distance from today.
#include "ui/screens/league/ScheduleDay.h"

#include "support/GameDate.h"

#include <gtest/gtest.h>

namespace schedule_day_test
{
TEST(ScheduleDay, IsADistanceFromToday)
{
    GameDate date(QDate(2014, 2, 27));
    ScheduleDay day;
    EXPECT_EQ(day.Day(), QDate(2014, 2, 27));
    day.Show(QDate(2014, 3, 2));
    EXPECT_EQ(day.m_iDaysFromToday, 3);
    date.SetToday(QDate(2014, 2, 28));
    EXPECT_EQ(day.Day(), QDate(2014, 3, 3));
    day.Show(QDate());
    EXPECT_EQ(day.Day(), QDate(2014, 2, 28)) << "an invalid day shows today";
}
} // namespace schedule_day_test

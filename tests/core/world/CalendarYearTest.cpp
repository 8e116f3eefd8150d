#include "core/world/CalendarYear.h"

#include <gtest/gtest.h>

// The year of a date is the calendar's to the day: every day of eight
// centuries, the turns of the years around the first one, the null date and
// dates far outside the game's.
TEST(CalendarYear, IsTheCalendarsYear)
{
    const qint64 first = QDate(1600, 1, 1).toJulianDay();
    const qint64 last = QDate(2400, 12, 31).toJulianDay();
    int wrong = 0;
    for (qint64 day = first; day <= last; ++day)
    {
        const QDate date = QDate::fromJulianDay(day);
        if (CalendarYear(date) != date.year() && ++wrong <= 5)
            ADD_FAILURE() << date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(wrong, 0);

    const QDate cases[] = {QDate(),
                           QDate(1, 1, 1),
                           QDate(-1, 12, 31),
                           QDate(-1, 1, 1),
                           QDate(1, 3, 1),
                           QDate(99999, 12, 31),
                           QDate(100000, 1, 1),
                           QDate(100001, 6, 15),
                           QDate(-4713, 1, 2),
                           QDate(2000, 2, 29),
                           QDate(1900, 2, 28),
                           QDate(1900, 3, 1)};
    for (const QDate& date : cases)
        EXPECT_EQ(CalendarYear(date), date.year()) << date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(CalendarYear(QDate()), 0);
}

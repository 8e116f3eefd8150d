#pragma once

#include <QDate>

#include <cstdint>

// The year of a date, as QDate::year() gives it: 0 for a null date, and no
// year 0 (the year before 1 is -1). The people's ages are reckoned from their
// birth years thousands of times a day, so the usual dates are worked out from
// the day number directly.
inline int CalendarYear(const QDate& date)
{
    // 1 January of the year 1 and of the year 100000.
    constexpr qint64 kFirstDay = 1721426;
    constexpr qint64 kLastDay = 38245310;
    const qint64 julian = date.toJulianDay();
    // A null date stands below every valid one.
    if (julian < kFirstDay || julian > kLastDay)
        return date.year();
    // Days since 1 March of the year 0, counted in 400-year cycles.
    const uint32_t days = static_cast<uint32_t>(julian - 1721120);
    const uint32_t cycle = days / 146097;
    const uint32_t dayOfCycle = days - cycle * 146097;
    const uint32_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const uint32_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    // The year counted from March: January and February close it.
    const uint32_t month = (5 * dayOfYear + 2) / 153;
    return static_cast<int>(yearOfCycle + cycle * 400 + (month >= 10 ? 1 : 0));
}

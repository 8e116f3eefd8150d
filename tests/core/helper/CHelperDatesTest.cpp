#include "core/helper/HelperTestSupport.h"

#include <QLocale>

namespace
{
QString LocaleMonth(int month, QLocale::FormatType form)
{
    return QLocale::system().monthName(month, form);
}
} // namespace

using CHelperDates = HelperTest;

TEST_F(CHelperDates, DatesInTheNorthAmericanOrder)
{
    m_Settings.m_iDateFormat = 0;
    const QDate date(2013, 8, 15);
    EXPECT_EQ(m_Helper.GetDateTextLong(date), "August 15th, 2013");
    EXPECT_EQ(m_Helper.GetDateTextShort(date), "Aug. 15th, 2013");
    EXPECT_EQ(m_Helper.GetDateTextNumeric(date), "8/15/2013");
    EXPECT_EQ(m_Helper.GetDateTextColumn(QDate(2013, 10, 6)), "10/06/2013") << "the month first, as set";
    EXPECT_EQ(m_Helper.GetDayMonthText(date), "Aug. 15th");
    EXPECT_EQ(m_Helper.GetDateTextShort(QDate(2014, 5, 1)), "May 1st, 2014");
    EXPECT_EQ(m_Helper.GetDateTextLong(QDate(2014, 1, 2)), "January 2nd, 2014");
}

TEST_F(CHelperDates, DatesInTheEuropeanOrderUseTheLocaleNames)
{
    m_Settings.m_iDateFormat = 1;
    const QDate date(2013, 8, 15);
    EXPECT_EQ(m_Helper.GetDateTextLong(date), "15. " + LocaleMonth(8, QLocale::LongFormat) + ", 2013");
    EXPECT_EQ(m_Helper.GetDateTextShort(date), "15. " + LocaleMonth(8, QLocale::ShortFormat) + ", 2013");
    EXPECT_EQ(m_Helper.GetDateTextNumeric(date), "15/8/2013");
    EXPECT_EQ(m_Helper.GetDateTextColumn(QDate(2013, 10, 6)), "06/10/2013");
    EXPECT_EQ(m_Helper.GetDayMonthText(date), "15. " + LocaleMonth(8, QLocale::ShortFormat));
}

TEST_F(CHelperDates, WeekdayDateIsTheSameInBothOrders)
{
    const QDate date(2013, 8, 15);
    const QString expected = QLocale::system().dayName(date.dayOfWeek(), QLocale::ShortFormat) + ". " +
                             LocaleMonth(8, QLocale::ShortFormat) + ". 15 2013";
    for (uint16_t format : {0, 1})
    {
        m_Settings.m_iDateFormat = format;
        EXPECT_EQ(m_Helper.GetDateTextWithWeekday(date), expected);
    }
}

TEST_F(CHelperDates, UnknownDateFormatGivesEmptyDates)
{
    m_Settings.m_iDateFormat = 2;
    const QDate date(2013, 8, 15);
    EXPECT_EQ(m_Helper.GetDateTextLong(date), "");
    EXPECT_EQ(m_Helper.GetDateTextShort(date), "");
    EXPECT_EQ(m_Helper.GetDateTextNumeric(date), "");
    EXPECT_EQ(m_Helper.GetDateTextColumn(date), "");
    EXPECT_EQ(m_Helper.GetDayMonthText(date), "");
    EXPECT_EQ(m_Helper.GetDateTextWithWeekday(date), "");
}

TEST_F(CHelperDates, MonthNames)
{
    EXPECT_EQ(m_Helper.GetMonthName(1), "January");
    EXPECT_EQ(m_Helper.GetMonthName(12), "December");
    EXPECT_EQ(m_Helper.GetMonthName(0), "");
    EXPECT_EQ(m_Helper.GetMonthName(13), "");
    EXPECT_EQ(m_Helper.GetShortMonthName(5), "May");
    EXPECT_EQ(m_Helper.GetShortMonthName(9), "Sep.");
    EXPECT_EQ(m_Helper.GetShortMonthName(-1), "");
}

TEST_F(CHelperDates, Ordinals)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0th"},     {-3, "-3th"},   {1, "1st"},       {2, "2nd"},     {3, "3rd"},     {4, "4th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},     {20, "20th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {24, "24th"},   {31, "31st"},     {101, "101st"}, {111, "111th"}, {112, "112th"},
        {113, "113th"}, {121, "121st"}, {1002, "1002nd"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(m_Helper.GetOrdinalText(number), text) << number;
}

TEST_F(CHelperDates, ClockAndIceTimes)
{
    EXPECT_EQ(m_Helper.GetTimeText(-1, false), "00:00");
    EXPECT_EQ(m_Helper.GetTimeText(0, false), "0:00");
    EXPECT_EQ(m_Helper.GetTimeText(65, false), "1:05");
    EXPECT_EQ(m_Helper.GetTimeText(754, false), "12:34");
    EXPECT_EQ(m_Helper.GetTimeText(3600, false), "60:00");
    EXPECT_EQ(m_Helper.GetTimeText(59, true), "0");
    EXPECT_EQ(m_Helper.GetTimeText(754, true), "12");

    EXPECT_EQ(m_Helper.GetIceTimeText(0), "0:00");
    EXPECT_EQ(m_Helper.GetIceTimeText(-20), "0:00");
    EXPECT_EQ(m_Helper.GetIceTimeText(9), "0:09");
    EXPECT_EQ(m_Helper.GetIceTimeText(65), "1:05");
    EXPECT_EQ(m_Helper.GetIceTimeText(600), "10:00");
    EXPECT_EQ(m_Helper.GetIceTimeText(1234), "20:34");

    EXPECT_EQ(m_Helper.GetSeasonText(2013), "2013/2014");
}

TEST_F(CHelperDates, DaysAndDurations)
{
    EXPECT_EQ(m_Helper.GetDaysText(1), "1 day");
    EXPECT_EQ(m_Helper.GetDaysText(0), "0 days");
    EXPECT_EQ(m_Helper.GetDaysText(400), "400 days");

    const std::pair<uint16_t, const char*> cases[] = {
        {0, "0 days"},    {1, "1 day"},     {2, "2 days"},      {13, "13 days"},
        {14, "2 weeks"},  {17, "2 weeks"},  {18, "3 weeks"},    {64, "9 weeks"},
        {65, "2 months"}, {75, "3 months"}, {365, "12 months"},
    };
    for (const auto& [days, text] : cases)
        EXPECT_EQ(m_Helper.GetDurationText(days), text) << days;
}

/*
 * Pins down the texts the helper builds for dates, ordinals, ranks, clock times and durations.
 * Tests whose result depends on a setting write the date format or language to m_Settings first
 * and then ask m_Helper, so the assignment has to come before the call. Date format 0 puts the
 * month first and 1 the day first, while 2 stands for an unknown value. Language 0 reads as
 * English, 1 as German and 2 as French.
 */
#include "core/helper/HelperTestSupport.h"

#include <QLocale>
#include <string>
#include <tuple>

namespace
{
// Expected month names come from the same system locale that the helper's text follows, so the
// tests hold on a machine set to another language.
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
    EXPECT_EQ(m_Helper.GetDayMonthText(date), "15. " + LocaleMonth(8, QLocale::ShortFormat));
}

// One expected string serves both formats, because the weekday form ignores the order of day and
// month. QDate counts weekdays from 1 for Monday to 7 for Sunday, which is the numbering
// QLocale::dayName takes.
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

// Format 2 is neither order, and each getter then answers with an empty string instead of falling
// back to one of the two.
TEST_F(CHelperDates, UnknownDateFormatGivesEmptyDates)
{
    m_Settings.m_iDateFormat = 2;
    const QDate date(2013, 8, 15);
    EXPECT_EQ(m_Helper.GetDateTextLong(date), "");
    EXPECT_EQ(m_Helper.GetDateTextShort(date), "");
    EXPECT_EQ(m_Helper.GetDateTextNumeric(date), "");
    EXPECT_EQ(m_Helper.GetDayMonthText(date), "");
    EXPECT_EQ(m_Helper.GetDateTextWithWeekday(date), "");
}

// Months count from 1 to 12, and a number outside that range gives an empty name. May is already
// complete in its short form, so it takes no full stop, unlike "Sep.".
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

// The last two digits decide before the last one does: 111 ends in 11 and takes "th", while 121
// ends in 21 and takes "st". Zero and negative numbers take "th" as well, so -3 is not "-3rd".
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

// German and French write the day first with their own month names and
// ordinals, whichever order the settings choose for English.
TEST_F(CHelperDates, GermanAndFrenchDatesReadAsThoseLanguagesWriteThem)
{
    struct Case
    {
        uint16_t language;
        QDate date;
        const char* longText;
        const char* shortText;
        const char* dayMonth;
        const char* withWeekday;
    };
    // The short form keeps "März" and "mars" whole but cuts "Januar" to "Jan.". In French only the
    // first of the month is an ordinal, "1er"; the 5th and 21st stay plain numbers.
    const Case cases[] = {
        {1, QDate(2013, 3, 5), "5. März 2013", "5. März 2013", "5. März", "Di., 5. März 2013"},
        {1, QDate(2014, 1, 1), "1. Januar 2014", "1. Jan. 2014", "1. Jan.", "Mi., 1. Jan. 2014"},
        {2, QDate(2013, 3, 5), "5 mars 2013", "5 mars 2013", "5 mars", "mar. 5 mars 2013"},
        {2, QDate(2013, 3, 1), "1er mars 2013", "1er mars 2013", "1er mars", "ven. 1er mars 2013"},
        {2, QDate(2013, 8, 21), "21 août 2013", "21 août 2013", "21 août", "mer. 21 août 2013"},
    };
    for (const Case& c : cases)
        for (uint16_t format : {0, 1})
        {
            m_Settings.m_iLanguage = c.language;
            m_Settings.m_iDateFormat = format;
            const std::string where = c.longText + std::string(", format ") + std::to_string(format);
            EXPECT_EQ(m_Helper.GetDateTextLong(c.date), c.longText) << where;
            EXPECT_EQ(m_Helper.GetDateTextShort(c.date), c.shortText) << where;
            EXPECT_EQ(m_Helper.GetDayMonthText(c.date), c.dayMonth) << where;
            EXPECT_EQ(m_Helper.GetDateTextWithWeekday(c.date), c.withWeekday) << where;
            // The numeric date is the one form here that still follows the format setting: 5 March
            // 2013 is 3/5/2013 under format 0 and 5/3/2013 under format 1.
            EXPECT_EQ(m_Helper.GetDateTextNumeric(c.date),
                      format == 0 ? c.date.toString("M/d/yyyy") : c.date.toString("d/M/yyyy"))
                << where;
        }
    // The language is still French from the last case, so this shows that an unknown format gives
    // empty text there too.
    m_Settings.m_iDateFormat = 2;
    EXPECT_EQ(m_Helper.GetDateTextLong(QDate(2013, 3, 5)), "");
    EXPECT_EQ(m_Helper.GetDayMonthText(QDate(2013, 3, 5)), "");
}

TEST_F(CHelperDates, GermanAndFrenchOrdinals)
{
    const std::tuple<uint16_t, int, const char*> cases[] = {
        {1, 1, "1."},  {1, 2, "2."}, {1, 11, "11."}, {1, 21, "21."},
        {2, 1, "1er"}, {2, 2, "2e"}, {2, 11, "11e"}, {2, 21, "21e"},
    };
    for (const auto& [language, number, text] : cases)
    {
        m_Settings.m_iLanguage = language;
        EXPECT_EQ(m_Helper.GetOrdinalText(number), text) << language << " " << number;
    }
}

// A shared place carries the language's own mark: a German reader has no use
// for the English "t-" of "tied".
TEST_F(CHelperDates, ASharedRankReadsInEachLanguage)
{
    // Without a tie the rank is the bare number in each language, so French 12 is "12" and not
    // "12e". The ordinal form appears only together with the tie mark.
    struct Case
    {
        uint16_t language;
        int rank;
        bool tied;
        const char* text;
    } const cases[] = {
        {0, 6, true, "t-6"}, {0, 6, false, "6"}, {1, 6, true, "6.*"},
        {1, 6, false, "6"},  {2, 1, true, "1er*"}, {2, 6, true, "6e*"}, {2, 12, false, "12"},
    };
    for (const Case& c : cases)
    {
        m_Settings.m_iLanguage = c.language;
        EXPECT_EQ(m_Helper.GetRankText(c.rank, c.tied), c.text) << c.language << " " << c.rank;
    }
}

// With the second argument true only whole minutes are left, cut and not rounded: 59 seconds give
// "0" and 754 = 12 x 60 + 34 give "12". Minutes do not roll over into hours, so 3600 is "60:00".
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

    // Days are counted singly up to 13, then in weeks, and from 65 on in months, rounded to the
    // nearest. 17 / 7 = 2.43 gives 2 weeks and 18 / 7 = 2.57 gives 3; with months of 30 days, 75 /
    // 30 = 2.5 gives 3.
    const std::pair<uint16_t, const char*> cases[] = {
        {0, "0 days"},    {1, "1 day"},     {2, "2 days"},      {13, "13 days"},
        {14, "2 weeks"},  {17, "2 weeks"},  {18, "3 weeks"},    {64, "9 weeks"},
        {65, "2 months"}, {75, "3 months"}, {365, "12 months"},
    };
    for (const auto& [days, text] : cases)
        EXPECT_EQ(m_Helper.GetDurationText(days), text) << days;
}

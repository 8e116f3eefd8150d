/*
 * Turns dates, ordinals, ranks, clock times and durations into display text. The date order and
 * the interface language are read from the settings at each call, so a changed setting shows in
 * the next text built. The worded dates follow one path: an unknown order gives an empty text,
 * then German and French take their own form, and only English goes on to the chosen order or its
 * single weekday layout. The numeric date looks at the order alone. Nothing is cached between
 * calls.
 */
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/people/CPerson.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace
{
// The dates of the North American order name their months in the game's own
// words (translated with the interface); the European order takes the
// system's month names.
const char* const kMonthNames[12] = {
    QT_TRANSLATE_NOOP("CHelper", "January"),   QT_TRANSLATE_NOOP("CHelper", "February"),
    QT_TRANSLATE_NOOP("CHelper", "March"),     QT_TRANSLATE_NOOP("CHelper", "April"),
    QT_TRANSLATE_NOOP("CHelper", "May"),       QT_TRANSLATE_NOOP("CHelper", "June"),
    QT_TRANSLATE_NOOP("CHelper", "July"),      QT_TRANSLATE_NOOP("CHelper", "August"),
    QT_TRANSLATE_NOOP("CHelper", "September"), QT_TRANSLATE_NOOP("CHelper", "October"),
    QT_TRANSLATE_NOOP("CHelper", "November"),  QT_TRANSLATE_NOOP("CHelper", "December")};

// Indexed by month minus one. These words are also the keys of the translation, so changing one
// here loses its translated form until the translation files follow. "May" has no full stop
// because it is not shortened.
const char* const kShortMonthNames[12] = {
    QT_TRANSLATE_NOOP("CHelper", "Jan."), QT_TRANSLATE_NOOP("CHelper", "Feb."),
    QT_TRANSLATE_NOOP("CHelper", "Mar."), QT_TRANSLATE_NOOP("CHelper", "Apr."),
    QT_TRANSLATE_NOOP("CHelper", "May"),  QT_TRANSLATE_NOOP("CHelper", "Jun."),
    QT_TRANSLATE_NOOP("CHelper", "Jul."), QT_TRANSLATE_NOOP("CHelper", "Aug."),
    QT_TRANSLATE_NOOP("CHelper", "Sep."), QT_TRANSLATE_NOOP("CHelper", "Oct."),
    QT_TRANSLATE_NOOP("CHelper", "Nov."), QT_TRANSLATE_NOOP("CHelper", "Dec.")};

enum class DateOrder
{
    MonthDayYear,
    DayMonthYear,
    Unknown
};

// Without settings the month comes first, as for format 0. A stored value other than 0 or 1
// becomes Unknown, which the date methods answer with an empty text.
DateOrder Order()
{
    const int format = g_pSettings ? g_pSettings->m_iDateFormat : 0;
    if (format == 0)
        return DateOrder::MonthDayYear;
    if (format == 1)
        return DateOrder::DayMonthYear;
    return DateOrder::Unknown;
}

// Takes the operating system's language, not the game's, so an English interface on a Spanish
// system shows Spanish month names in the day-first order.
QString LocaleMonthName(const QDate& date, QLocale::FormatType form)
{
    return QLocale::system().monthName(date.month(), form);
}

// The interface language the game runs in: German and French write their dates
// as those languages do, day first, whatever order the settings choose for
// English ("5. März 2013", "1er mars 2013", "5 mars 2013").
enum class DateLanguage
{
    English,
    German,
    French
};

// Missing settings and codes other than 1 and 2 count as English.
DateLanguage Language()
{
    const int language = g_pSettings ? g_pSettings->m_iLanguage : 0;
    if (language == 1)
        return DateLanguage::German;
    if (language == 2)
        return DateLanguage::French;
    return DateLanguage::English;
}

// Meant for German and French only: English would get the French locale, so callers rule it out
// first.
QLocale LanguageLocale(DateLanguage language)
{
    return QLocale(language == DateLanguage::German ? QLocale::German : QLocale::French);
}

// The day of the month as German and French write it in a date.
QString DayInDate(DateLanguage language, int day)
{
    if (language == DateLanguage::German)
        return QString::number(day) + QLatin1Char('.');
    // French uses the ordinal only for the first of the month: "1er mars", but "2 mars".
    return day == 1 ? QStringLiteral("1er") : QString::number(day);
}

// "5. März" or "1er mars", with the language's long or short month name.
QString LanguageDayMonth(DateLanguage language, const QDate& date, QLocale::FormatType form)
{
    return DayInDate(language, date.day()) + QLatin1Char(' ') +
           LanguageLocale(language).monthName(date.month(), form);
}

// "August 15th, 2013" or "15. August, 2013", with long or short month names;
// "15. August 2013" or "15 août 2013" in German and French.
QString DateText(const CHelper& helper, const QDate& date, QLocale::FormatType form)
{
    // The order is tested before the language, so an unknown order empties German and French dates
    // too, although they do not otherwise depend on it.
    const DateOrder order = Order();
    if (order == DateOrder::Unknown)
        return QString();
    if (const DateLanguage language = Language(); language != DateLanguage::English)
        return LanguageDayMonth(language, date, form) + QLatin1Char(' ') + QString::number(date.year());
    if (order == DateOrder::MonthDayYear)
    {
        const QString month = form == QLocale::LongFormat ? helper.GetMonthName(date.month())
                                                          : helper.GetShortMonthName(date.month());
        // The three texts go into one arg() call, which fills all places in a single pass; a
        // percent sign inside a translated month name is not taken for a place marker.
        return QStringLiteral("%1 %2, %3")
            .arg(month, helper.GetOrdinalText(date.day()), QString::number(date.year()));
    }
    return QStringLiteral("%1. %2, %3")
        .arg(QString::number(date.day()), LocaleMonthName(date, form), QString::number(date.year()));
}
} // namespace

QString CHelper::GetMonthName(int month) const
{
    // An invalid QDate reports month 0, which ends here as an empty text instead of reading before
    // the table.
    if (month < 1 || month > 12)
        return QString();
    return CHelper::tr(kMonthNames[month - 1]);
}

QString CHelper::GetShortMonthName(int month) const
{
    if (month < 1 || month > 12)
        return QString();
    return CHelper::tr(kShortMonthNames[month - 1]);
}

QString CHelper::GetDateTextLong(const QDate& date) const
{
    return DateText(*this, date, QLocale::LongFormat);
}

QString CHelper::GetBirthDateText(const CPerson& person) const
{
    return GetDateTextLong(person.GetBirthDate());
}

QString CHelper::GetDateTextShort(const QDate& date) const
{
    return DateText(*this, date, QLocale::ShortFormat);
}

// Ignores the interface language and pads nothing: 5 March 2013 is "3/5/2013" with the month first
// and "5/3/2013" with the day first.
QString CHelper::GetDateTextNumeric(const QDate& date) const
{
    switch (Order())
    {
    case DateOrder::MonthDayYear:
        return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
    case DateOrder::DayMonthYear:
        return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
    default:
        return QString();
    }
}

// The month is in its short form in all languages, and the year is left out: "Mar. 5th" with the
// month first in English.
QString CHelper::GetDayMonthText(const QDate& date) const
{
    const DateOrder order = Order();
    if (order == DateOrder::Unknown)
        return QString();
    if (const DateLanguage language = Language(); language != DateLanguage::English)
        return LanguageDayMonth(language, date, QLocale::ShortFormat);
    if (order == DateOrder::MonthDayYear)
        return QStringLiteral("%1 %2").arg(GetShortMonthName(date.month()), GetOrdinalText(date.day()));
    return QStringLiteral("%1. %2").arg(QString::number(date.day()),
                                        LocaleMonthName(date, QLocale::ShortFormat));
}

// In English both known orders give the same layout, with the system's day and month names: 15
// March 2013 reads "Fri. Mar. 15 2013" on an English system.
QString CHelper::GetDateTextWithWeekday(const QDate& date) const
{
    if (Order() == DateOrder::Unknown)
        return QString();
    if (const DateLanguage language = Language(); language != DateLanguage::English)
        return LanguageLocale(language).dayName(date.dayOfWeek(), QLocale::ShortFormat) +
               QLatin1String(language == DateLanguage::German ? ", " : " ") +
               LanguageDayMonth(language, date, QLocale::ShortFormat) + QLatin1Char(' ') +
               QString::number(date.year());
    const QLocale locale = QLocale::system();
    return QStringLiteral("%1. %2. %3 %4")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat),
             locale.monthName(date.month(), QLocale::ShortFormat), QString::number(date.day()),
             QString::number(date.year()));
}

// Follows the interface language, so the same number gives "2nd", "2." or "2e". The English
// month-first dates rely on it for their day.
QString CHelper::GetOrdinalText(int number) const
{
    const QString digits = QString::number(number);
    // German marks an ordinal with a full stop, French with "er" for the first
    // and "e" for every other.
    if (const DateLanguage language = Language(); language == DateLanguage::German)
        return digits + QLatin1Char('.');
    else if (language == DateLanguage::French)
        return digits + (number == 1 ? QLatin1String("er") : QLatin1String("e"));
    // 1, 2 and 3 go straight to the switch, since the test below 21 would wrongly give them "th".
    if (number < 1 || number > 3)
    {
        // 11th, 12th, 13th (and 111th, 212th ...) despite their last digit.
        const int lastTwo = number % 100;
        // The first test covers 4 to 20, and zero and negative numbers as well. From 21 on the
        // last two digits decide: 112 leaves 12 and gets "th", while 122 leaves 22 and goes on to
        // the switch for "nd".
        if (number < 21 || (lastTwo >= 11 && lastTwo <= 13))
            return digits + QLatin1String("th");
    }
    switch (number % 10)
    {
    case 1:
        return digits + QLatin1String("st");
    case 2:
        return digits + QLatin1String("nd");
    case 3:
        return digits + QLatin1String("rd");
    default:
        return digits + QLatin1String("th");
    }
}

QString CHelper::GetRankText(int rank, bool tied) const
{
    if (!tied)
        return QString::number(rank);
    if (Language() == DateLanguage::English)
        return QStringLiteral("t-%1").arg(rank);
    // The ordinal already carries the German full stop or the French ending, so only the star is
    // added; a shared first place in French is "1er*".
    return GetOrdinalText(rank) + QLatin1Char('*');
}

// Takes the year the season starts in: 2013 gives "2013/2014".
QString CHelper::GetSeasonText(int year) const
{
    return QStringLiteral("%1/%2").arg(year).arg(year + 1);
}

// There is no hour part, so minutes run past 59: 3725 seconds give "62:05". With minutesOnly the
// seconds are cut off, not rounded: 119 gives "1".
QString CHelper::GetTimeText(int seconds, bool minutesOnly) const
{
    // The clock of a game that has not started shows -1; no time is negative.
    if (seconds < 0)
        return QStringLiteral("00:00");
    const int minutes = seconds / 60;
    if (minutesOnly)
        return QString::number(minutes);
    // Only the seconds are padded to two digits; 65 seconds give "1:05".
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CHelper::GetIceTimeText(int seconds) const
{
    // Zero is caught together with negative values, so a player without ice time reads "0:00".
    if (seconds <= 0)
        return QStringLiteral("0:00");
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString CHelper::GetDaysText(uint16_t days) const
{
    // The singular is a text of its own, so that it can be translated separately; 0 takes the
    // plural.
    if (days == 1)
        return CHelper::tr("%1 day").arg(days);
    return CHelper::tr("%1 days").arg(days);
}

// Weeks and months are rounded to the nearest whole number, halves upward: 17 days are 2 weeks, 18
// are 3, and 75 are 3 months. The limits keep both results at 2 or more (14 days give 2 weeks, 65
// give 2 months), so neither text needs a singular.
QString CHelper::GetDurationText(uint16_t days) const
{
    if (days < 14)
        return GetDaysText(days);
    if (days < 65)
        return CHelper::tr("%1 weeks").arg(static_cast<int>(std::floor(days / 7.0 + 0.5)));
    return CHelper::tr("%1 months").arg(static_cast<int>(std::floor(days / 30.0 + 0.5)));
}

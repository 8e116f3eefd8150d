/*
 * Serves writing and translating from one table of English templates: English fills a template
 * with the two years, and Shown rebuilds that text from the year found in the stored one and
 * translates it on an exact match.
 */
#include "core/sim/ShippedSetTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{
struct SetText
{
    const char* name;
    const char* description;
};

// %1-%2: the season's two years.
constexpr SetText kSetTexts[] = {
    {"OpeningDay", QT_TRANSLATE_NOOP("ShippedSets", "Opening day of the %1-%2 season: every club ready for its "
                                                    "first game, the rosters set, the schedule ahead.")},
    {"Majors", QT_TRANSLATE_NOOP("ShippedSets", "The %1-%2 season as of 5 March: the standings taking shape, "
                                                "the trading deadline near, the playoff race on.")},
};

const SetText* Find(const QString& setName)
{
    for (const SetText& text : kSetTexts)
        if (setName == QLatin1String(text.name))
            return &text;
    return nullptr;
}
} // namespace

QString ShippedSetTexts::English(const QString& setName, int startYear)
{
    const SetText* text = Find(setName);
    return text ? QString::fromLatin1(text->description).arg(startYear).arg(startYear + 1) : QString();
}

QString ShippedSetTexts::Shown(const QString& setName, const QString& stored)
{
    const SetText* text = Find(setName);
    if (!text)
        return stored;
    // The season is read back from the stored text; only the shipped words
    // with that season are the shipped description.
    static const QRegularExpression kSeason(QStringLiteral("(\\d{4})-\\d{4}"));
    const QRegularExpressionMatch season = kSeason.match(stored);
    if (!season.hasMatch())
        return stored;
    const int startYear = season.captured(1).toInt();
    // A stored "2014-2016" is rebuilt as "2014-2015", so it differs here and stays as it is; so
    // does a text with a single changed word.
    if (stored != English(setName, startYear))
        return stored;
    // Without a loaded translation, translate returns the English template, and the result equals
    // the stored text.
    return QCoreApplication::translate("ShippedSets", text->description).arg(startYear).arg(startYear + 1);
}

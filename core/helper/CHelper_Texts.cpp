/*
 * Turns codes and figures into the words, colours and records shown to the user. Code tables are
 * read by position through WordAt, range tables by ascending upper bound through WordInRange; the
 * tables hold source strings only, which are translated at each call. For home and away records
 * the form with separate overtime and shootout losses does the work, and the shorter one only
 * decides which of the two its single figure stands for. Records are the one conversion here that
 * depends on a league's rules.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"

#include <QCoreApplication>
#include <cmath>
#include <iterator>

namespace
{
// The translated word at a code of a table, empty outside it.
template <size_t N> QString WordAt(const char* const (&words)[N], int code, int first = 0)
{
    // first is the code of the table's first word. Training focus starts at -1, so code -1 reads
    // entry 0, \"None\", and code 12 reads entry 13, the last.
    const int i = code - first;
    if (i < 0 || i >= static_cast<int>(N))
        return QString();
    // QT_TRANSLATE_NOOP merely marks the words for extraction under the context CHelper; the
    // lookup happens here, so the word follows the translator installed at the time of the call.
    return CHelper::tr(words[i]);
}

// The word of the first range whose upper bound holds the value.
struct RangeWord
{
    int iUpTo;
    const char* pWord;
};

// The first row that holds the value wins, so rows must stand in ascending order. Values above the
// last bound get beyond, which is returned as passed and must already be translated.
template <size_t N> QString WordInRange(const RangeWord (&ranges)[N], int value, const QString& beyond)
{
    for (const RangeWord& r : ranges)
    {
        if (value <= r.iUpTo)
            return CHelper::tr(r.pWord);
    }
    return beyond;
}

// The position in the table is the code, here and in the two tables below: a word put in the
// middle would shift the meaning of those after it.
const char* const kMarketSizes[] = {
    QT_TRANSLATE_NOOP("CHelper", "Very Small"), QT_TRANSLATE_NOOP("CHelper", "Small"),
    QT_TRANSLATE_NOOP("CHelper", "Average"),    QT_TRANSLATE_NOOP("CHelper", "Big"),
    QT_TRANSLATE_NOOP("CHelper", "Very Big"),   QT_TRANSLATE_NOOP("CHelper", "Huge")};

const char* const kLoyalties[] = {
    QT_TRANSLATE_NOOP("CHelper", "Disloyal"), QT_TRANSLATE_NOOP("CHelper", "Normal"),
    QT_TRANSLATE_NOOP("CHelper", "Loyal"), QT_TRANSLATE_NOOP("CHelper", "Very Loyal"),
    QT_TRANSLATE_NOOP("CHelper", "Fanatic")};

const char* const kPlayerRoles[] = {
    QT_TRANSLATE_NOOP("CHelper", "Key Player"),    QT_TRANSLATE_NOOP("CHelper", "Core Player"),
    QT_TRANSLATE_NOOP("CHelper", "Normal Player"), QT_TRANSLATE_NOOP("CHelper", "Backup Player"),
    QT_TRANSLATE_NOOP("CHelper", "Top Prospect"),  QT_TRANSLATE_NOOP("CHelper", "Decent Young Player"),
    QT_TRANSLATE_NOOP("CHelper", "Not Needed"),    QT_TRANSLATE_NOOP("CHelper", "No Team")};

// From code -1 on.
const char* const kTrainingFocus[] = {QT_TRANSLATE_NOOP("CHelper", "None"),
                                      QT_TRANSLATE_NOOP("CHelper", "Off. Skill"),
                                      QT_TRANSLATE_NOOP("CHelper", "Off. Mental"),
                                      QT_TRANSLATE_NOOP("CHelper", "Def. Skill"),
                                      QT_TRANSLATE_NOOP("CHelper", "Def. Mental"),
                                      QT_TRANSLATE_NOOP("CHelper", "G. Skill"),
                                      QT_TRANSLATE_NOOP("CHelper", "G. Mental"),
                                      QT_TRANSLATE_NOOP("CHelper", "Phy. Skating"),
                                      QT_TRANSLATE_NOOP("CHelper", "Phy. Non-Skating"),
                                      QT_TRANSLATE_NOOP("CHelper", "New Pos. LD"),
                                      QT_TRANSLATE_NOOP("CHelper", "New Pos. RD"),
                                      QT_TRANSLATE_NOOP("CHelper", "New Pos. LW"),
                                      QT_TRANSLATE_NOOP("CHelper", "New Pos. C"),
                                      QT_TRANSLATE_NOOP("CHelper", "New Pos. RW")};

// Bounds are inclusive: only 0 is a Greenhorn, 1 to 9 is the next row, and 90 or more falls
// through to the text GetExperienceText passes for values beyond the table.
const RangeWord kExperience[] = {{0, QT_TRANSLATE_NOOP("CHelper", "Greenhorn")},
                                 {9, QT_TRANSLATE_NOOP("CHelper", "Very Inexperienced")},
                                 {19, QT_TRANSLATE_NOOP("CHelper", "Still Inexperienced")},
                                 {29, QT_TRANSLATE_NOOP("CHelper", "Bad")},
                                 {39, QT_TRANSLATE_NOOP("CHelper", "Below Average")},
                                 {49, QT_TRANSLATE_NOOP("CHelper", "Average")},
                                 {59, QT_TRANSLATE_NOOP("CHelper", "Solid")},
                                 {69, QT_TRANSLATE_NOOP("CHelper", "Good")},
                                 {79, QT_TRANSLATE_NOOP("CHelper", "Very Good")},
                                 {89, QT_TRANSLATE_NOOP("CHelper", "Great")}};

// Read by both GetRatingWord and GetRatingWordIndex, so a changed row moves the word and its index
// together.
const RangeWord kRatingWords[] = {
    {2, QT_TRANSLATE_NOOP("CHelper", "Very Poor")}, {4, QT_TRANSLATE_NOOP("CHelper", "Poor")},
    {6, QT_TRANSLATE_NOOP("CHelper", "Low")},       {8, QT_TRANSLATE_NOOP("CHelper", "Below Average")},
    {10, QT_TRANSLATE_NOOP("CHelper", "Average")},  {12, QT_TRANSLATE_NOOP("CHelper", "Above Average")},
    {14, QT_TRANSLATE_NOOP("CHelper", "Good")},     {16, QT_TRANSLATE_NOOP("CHelper", "Very Good")},
    {18, QT_TRANSLATE_NOOP("CHelper", "Great")},    {20, QT_TRANSLATE_NOOP("CHelper", "Excellent")}};
} // namespace

QString CHelper::GetMarketSizeText(int code) const
{
    return WordAt(kMarketSizes, code);
}

QString CHelper::GetLoyaltyText(int code) const
{
    return WordAt(kLoyalties, code);
}

QString CHelper::GetPlayerRoleText(int code) const
{
    return WordAt(kPlayerRoles, code);
}

QString CHelper::GetTrainingFocusText(int code) const
{
    return WordAt(kTrainingFocus, code, -1);
}

QString CHelper::GetPositionText(int position) const
{
    // These letters are returned untranslated, unlike the words from the tables above.
    static const char* const letters[] = {"G", "LD", "RD", "LW", "C", "RW"};
    if (position < 0 || position >= static_cast<int>(std::size(letters)))
        return QString();
    return QLatin1String(letters[position]);
}

QString CHelper::GetExperienceText(uint16_t experience) const
{
    return WordInRange(kExperience, experience, CHelper::tr("Living Legend"));
}

QString CHelper::GetRatingWord(uint16_t rating) const
{
    // 0 still counts as \"Very Poor\"; the dash appears from 21 on.
    return WordInRange(kRatingWords, rating, QStringLiteral("-"));
}

// Gives the row whose word GetRatingWord would show: 11 passes the bounds 2 to 10 and stops at
// index 5, \"Above Average\". A rating over 20 gives 10, one past the last row, so the result
// needs a check before it is used as an index into the table.
int CHelper::GetRatingWordIndex(uint16_t rating)
{
    int index = 0;
    for (const RangeWord& r : kRatingWords)
    {
        if (rating <= r.iUpTo)
            return index;
        ++index;
    }
    return index;
}

uint16_t CHelper::GetRatingBucket(uint16_t rating) const
{
    // The steps are uneven and each bound belongs to its own bucket: 200 gives 0, 201 gives 1, 640
    // gives 7, and anything over 800 gives 10.
    static const uint16_t upperBounds[] = {200, 300, 350, 400, 450, 500, 550, 650, 700, 800};
    uint16_t bucket = 0;
    for (uint16_t bound : upperBounds)
    {
        if (rating <= bound)
            return bucket;
        ++bucket;
    }
    return bucket;
}

// The colour bands do not follow the rating words: 15 and 16 are both \"Very Good\" but differ in
// colour.
QString CHelper::GetRatingColor(int rating) const
{
    if (rating <= 4)
        return QStringLiteral("#A20000");
    if (rating <= 8)
        return QStringLiteral("#FF9933");
    // The middle band, 9 to 11, has no colour of its own, so callers must cope with an empty
    // string.
    if (rating <= 11)
        return QString();
    if (rating <= 15)
        return QStringLiteral("#003EAF");
    return QStringLiteral("#00870A");
}

QString CHelper::GetRatingBarImageName(uint16_t rating) const
{
    // The number is padded to two digits to form the name: 7 gives rating_bar_07, and 25 is held
    // at rating_bar_20.
    const int shown = rating > 20 ? 20 : rating;
    return QStringLiteral("rating_bar_%1").arg(shown, 2, 10, QLatin1Char('0'));
}

uint16_t CHelper::CapRatingValue(uint16_t rating) const
{
    // The cap is 21 and not 20, so a rating beyond the scale stays beyond it and still reads as a
    // dash in GetRatingWord.
    return rating > 21 ? 21 : rating;
}

QString CHelper::GetDecimalText(double value, int decimals) const
{
    return QString::number(value, 'f', decimals);
}

// Gives three decimals without the leading zero, as in .925. The negated comparison also catches
// NaN, the result of 0.0 / 0.0, which a plain <= 0.0 would let through.
QString CHelper::GetSavePercentageText(double fraction) const
{
    // A goalie without shots has no percentage: show it as none saved.
    if (!(fraction > 0.0))
        return QStringLiteral(".000");
    const double scaled = fraction * 1000.0;
    // The form follows the rounded value, so .9996 reads 1.000 and not .1000.
    const qint64 rounded = QString::number(scaled, 'f', 0).toLongLong();
    // From here on the zeros lost in the whole number are put back by hand: 0.0457 rounds to 46
    // and reads .046, and 0.004 gives 4 and reads .004.
    if (rounded >= 1000)
        return QString::number(fraction, 'f', 3);
    if (rounded >= 100)
        return QStringLiteral(".%1").arg(rounded);
    if (rounded >= 10)
        return QStringLiteral(".0%1").arg(rounded);
    return QStringLiteral(".00%1").arg(rounded);
}

QString CHelper::ConvertHomeAwayRecordToString(CLeague* league, uint16_t wins, uint16_t losses,
                                               uint16_t otLosses, uint16_t ties) const
{
    // One figure for the overtime and shootout losses: it earns what the
    // overtime loss earns, or, where only the shootout gives a point, that.
    const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
    // Missing rules count as no overtime point here; the call below looks the rules up again and
    // returns an empty text, after logging if the league itself is null.
    const bool overtimePoint = rules && rules->GetPointsLossOvertime() > 0;
    // The figure goes into exactly one of the two columns, so no loss is counted twice.
    return ConvertHomeAwayRecordToString(league, wins, losses, overtimePoint ? otLosses : 0,
                                         overtimePoint ? 0 : otLosses, ties);
}

QString CHelper::ConvertHomeAwayRecordToString(CLeague* league, uint16_t wins, uint16_t losses,
                                               uint16_t otLosses, uint16_t soLosses, uint16_t ties) const
{
    if (!league)
    {
        LogLine(QStringLiteral("ConvertHomeAwayRecordToString League -> NULL"));
        return QString();
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules)
        return QString();
    // The third column holds the results that earn a point; pointless results
    // count as losses, each kind by its own points: a league that gives the
    // shootout loser a point but not the overtime loser counts an overtime
    // loss as a loss, as its standings do.
    const bool overtimePoint = rules->GetPointsLossOvertime() > 0;
    const bool shootoutPoint = rules->GetPointsLossPenalties() > 0;
    // Example with a point for overtime losses only and none for draws: 40 wins, 30 losses, 5
    // overtime and 3 shootout losses make pointed 5 and pointless 3, shown as 40-33-5.
    const int pointed = (overtimePoint ? otLosses : 0) + (shootoutPoint ? soLosses : 0);
    const int pointless = otLosses + soLosses - pointed;
    const bool lossPoints = overtimePoint || shootoutPoint;
    const int draw = rules->GetPointsDraw();
    auto record = [](int w, int l, int x) { return QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(x); };
    // Where draws earn points too, ties share the third column with the pointed losses.
    if (lossPoints && draw > 0)
        return record(wins, losses + pointless, pointed + ties);
    // A draw worth nothing is counted with the losses.
    if (lossPoints && draw == 0)
        return record(wins, losses + pointless + ties, pointed);
    if (!lossPoints && draw > 0)
        return record(wins, losses + pointless, ties);
    // Reached when neither a late loss nor a draw earns points, and also for a negative draw
    // value.
    return QString();
}

QString CHelper::GetPairText(int a, int b) const
{
    return QStringLiteral("%1-%2").arg(a).arg(b);
}

QString CHelper::GetScoreboardNumberText(uint16_t number) const
{
    // Two is the least width, not the most: 7 becomes 07, while 100 stays whole.
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

int CHelper::GetNationFromFileValue(uint16_t value) const
{
    // File values are offset by 1000: 1000 is nation 0, and anything smaller comes out negative.
    return static_cast<int>(value) - 1000;
}

// Only a space starts a new word, so the part after a hyphen keeps its case. Other letters are
// left alone rather than lowered: \"torn ACL\" becomes \"Torn ACL\".
QString CHelper::CapitalizeWords(const QString& text) const
{
    QString result = text;
    bool wordStart = true;
    for (QChar& c : result)
    {
        if (c == QLatin1Char(' '))
        {
            wordStart = true;
            continue;
        }
        if (wordStart)
            c = c.toUpper();
        wordStart = false;
    }
    return result;
}

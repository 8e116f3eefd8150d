/*
 * Reads a league's infractions from a comma-separated text file and gives their names in the
 * player's language. ReadFile walks the file and hands each data line to ParseLine on a fresh
 * object, which is filled only when the whole line is valid; accepted types join the list and
 * rejected lines are logged. The name is kept as the file has it, and ShownName looks up its
 * translation on each call.
 */
#include "core/league/CPenaltyType.h"

#include "core/database/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace CPenaltyTypeFileLocal
{
// The infractions of the shipped "penalties.csv", named here for the translators.
[[maybe_unused]] const char* const kShippedNames[] = {
    QT_TRANSLATE_NOOP("CPenaltyType", "Hooking"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Hi-Sticking"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Slashing"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Tripping"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Cross-Checking"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Holding"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Holding the Stick"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Interference"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Goaltender Interference"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Roughing"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Boarding"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Charging"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Elbowing"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Kneeing"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Delay of Game"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Too Many Men on the Ice"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Unsportsmanlike Conduct"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Embellishment"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Spearing"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Checking from Behind"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Boarding (Major)"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Misconduct"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Game Misconduct"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Fighting"),
    QT_TRANSLATE_NOOP("CPenaltyType", "Hi-Sticking (Double Minor)")};
} // namespace CPenaltyTypeFileLocal

QString CPenaltyType::ShownName() const
{
    // The context must match the one in kShippedNames, since the lookup goes by context and exact
    // text; a name without a translation comes back unchanged.
    return QCoreApplication::translate("CPenaltyType", m_sName.toUtf8().constData());
}

bool CPenaltyType::ParseLine(const QString& line, int id)
{
    const QStringList fields = line.split(QLatin1Char(','));
    // Fields 0 to 9 are needed and further ones are ignored. Quotes have no meaning here, so a
    // comma inside a name shifts every later field.
    if (fields.size() < 10)
        return false;
    CPenaltyType t;
    t.m_iId = id;
    t.m_sName = fields.at(0).trimmed();
    bool ok[6] = {};
    const int cls = fields.at(1).trimmed().toInt(&ok[0]);
    const int minutes = fields.at(2).trimmed().toInt(&ok[1]);
    const int code = fields.at(3).trimmed().toInt(&ok[2]);
    for (int f = 0; f < 3; ++f)
        t.m_abFlags[f] = fields.at(4 + f).trimmed() == QLatin1String("1");
    for (int w = 0; w < 3; ++w)
        t.m_adWeights[w] = fields.at(7 + w).trimmed().toDouble(&ok[3 + w]);
    // Slots 0 to 2 belong to the whole numbers, 3 to 5 to the weights. A failed conversion gives
    // 0, which would pass the range checks below, so only these marks reveal it.
    for (bool b : ok)
        if (!b)
            return false;
    // Checked as int before the casts below: 65536 cast to uint16_t would become 0.
    if (t.m_sName.isEmpty() || cls < 0 || cls > 0xFFFF || minutes < 0 || minutes > 0xFFFF || code < 0 ||
        code > 0xFFFF)
        return false;
    for (double w : t.m_adWeights)
        if (!(w >= 0 && w <= 1e6)) // rejects NaN and absurd weights alike
            return false;
    t.m_iClass = static_cast<uint16_t>(cls);
    t.m_iMinutes = static_cast<uint16_t>(minutes);
    t.m_iCode = static_cast<uint16_t>(code);
    *this = t;
    return true;
}

bool CPenaltyType::ReadFile(const QString& path, QList<CPenaltyType>& types)
{
    types.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        LogLine(QStringLiteral("CPenaltyType::ReadFile - cannot read %1 ").arg(path));
        return false;
    }
    QTextStream text(&file);
    int lineNumber = 0;
    // A database's list is short; a huge file is damaged and is not read on.
    constexpr int kMaxLines = 1000;
    while (!text.atEnd() && lineNumber < kMaxLines)
    {
        const QString line = text.readLine(4096);
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        CPenaltyType t;
        // The id is the count of types accepted so far, so a rejected line leaves no gap: a good,
        // a bad and a good line give ids 0 and 1.
        if (t.ParseLine(line, types.size()))
            types.append(t);
        else
            LogLine(
                QStringLiteral("CPenaltyType::ReadFile - %1 line %2 unreadable ").arg(path).arg(lineNumber));
    }
    // True means the file could be opened, even when no line was usable or reading stopped at the
    // line limit.
    return true;
}

/*
 * Fills the global injury-type list from comma-separated text, one type for each line after the
 * header. LoadInjuryTypes reads the file as UTF-8 and hands it to ReadInjuryTypes, which lets
 * ReadLine fill a new type and then appends it to g_InjuryTypes. What the append returns becomes
 * the type's id, so the order of the lines matters.
 */
#include "core/database/CInjuryType.h"

#include "core/database/RecordLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <utility>

QString CInjuryType::GetBodyPartText() const
{
    static const char* const parts[] = {
        QT_TRANSLATE_NOOP("CInjuryType", "Undisclosed"), QT_TRANSLATE_NOOP("CInjuryType", "Arm"),
        QT_TRANSLATE_NOOP("CInjuryType", "Leg"), QT_TRANSLATE_NOOP("CInjuryType", "Torso"),
        QT_TRANSLATE_NOOP("CInjuryType", "Head")};
    // The array follows the numbering of m_iBodyPart: 2 gives "Leg", while 5 or more has no word
    // and returns a null string.
    if (m_iBodyPart >= sizeof(parts) / sizeof(parts[0]))
        return QString();
    return QCoreApplication::translate("CInjuryType", parts[m_iBodyPart]);
}

void CInjuryType::ReadLine(const QString& line)
{
    // There is no quoting: a comma inside a name or description pushes every later column one
    // place along.
    const QStringList cols = line.split(QLatin1Char(','));
    // The line "7,14" has columns 0 and 1 only, so it sets the two day limits and nothing else.
    auto has = [&cols](int col) { return col < cols.size(); };
    // Not a number reads as 0.
    auto number = [&cols](int col) { return static_cast<uint16_t>(cols.at(col).trimmed().toUShort()); };
    auto flag = [&cols](int col) { return cols.at(col).trimmed() == QLatin1String("1"); };

    if (has(ColMinDays))
        m_iMinDays = number(ColMinDays);
    if (has(ColMaxDays))
        m_iMaxDays = number(ColMaxDays);
    if (has(ColDayToDayBase))
        m_iDayToDayBase = number(ColDayToDayBase);
    const std::pair<int, bool*> flags[] = {{ColCareerEnding, &m_bCareerEnding},
                                           {ColForSkaters, &m_bForSkaters},
                                           {ColForGoalies, &m_bForGoalies},
                                           {ColKind2, &m_bKind2},
                                           {ColKind3, &m_bKind3},
                                           {ColKind1, &m_bKind1},
                                           {ColOffIce, &m_bOffIce}};
    for (const auto& [col, value] : flags)
    {
        if (has(col))
            *value = flag(col);
    }
    if (has(ColBodyPart))
        m_iBodyPart = number(ColBodyPart);
    if (has(ColName))
        m_sName = cols.at(ColName);
    if (has(ColDescription))
        m_sDescription = cols.at(ColDescription);
    if (has(ColWeight))
        m_iWeight = number(ColWeight);
    if (has(ColDescriptionCapital))
        m_sDescriptionCapital = cols.at(ColDescriptionCapital);
}

int CInjuryType::ReadInjuryTypes(const QString& text)
{
    QString content = text;
    QTextStream stream(&content, QIODevice::ReadOnly);
    stream.readLine(); // header
    int count = 0;
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        auto* type = new CInjuryType();
        // A blank line still takes its index (players store injury indexes); with no
        // weight it is never drawn.
        if (!line.trimmed().isEmpty())
            type->ReadLine(line);
        else
            type->m_iWeight = 0;
        // The list is not cleared here: a second read adds its types after those already present.
        type->m_iId = g_InjuryTypes.append(type);
        ++count;
    }
    return count;
}

// Returns 0 both for a file that cannot be opened and for one with no lines after the header.
int CInjuryType::LoadInjuryTypes(const QString& databaseFolder)
{
    QFile file(QDir(databaseFolder).filePath(QStringLiteral("injuries.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return ReadInjuryTypes(QString::fromUtf8(file.readAll()));
}

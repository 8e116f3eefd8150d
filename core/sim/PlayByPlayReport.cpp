/*
 * Writes and reads a flat list in which a time line comes before the text lines of its moment.
 */
#include "core/sim/PlayByPlayReport.h"

#include "core/helper/CHelper.h"

namespace PlayByPlayReport
{
QString TimeLine(int gameSecond)
{
    return QString::number(gameSecond) + QLatin1Char(';');
}

void AppendMoment(QStringList& report, int gameSecond, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    report << TimeLine(gameSecond);
    report << lines;
}

QList<Row> Read(const QStringList& report)
{
    QList<Row> rows;
    // -1 means no time is waiting, which keeps second 0 usable as a real time.
    int pending = -1;
    for (const QString& line : report)
    {
        // A semicolon anywhere marks a time line, so text lines must not contain one.
        if (line.contains(QLatin1Char(';')))
        {
            QString number = line;
            number.remove(QLatin1Char(';'));
            bool ok = false;
            const int value = number.trimmed().toInt(&ok, 10);
            // "754;" gives 754; "abc;" and "-5;" both give 0.
            pending = ok && value >= 0 ? value : 0;
            continue;
        }
        Row row;
        if (pending != -1)
            row.time = HelperOrDefault().GetTimeText(pending, false);
        row.text = line;
        pending = -1;
        rows << row;
    }
    return rows;
}
} // namespace PlayByPlayReport

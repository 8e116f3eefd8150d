// Turns a league schedule kept as a semicolon-separated list into a schedule
// file of the form the schedule reader takes.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/Log.h"
#include "core/team/CTeam.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace CLeagueScheduleExportLocal
{
// A field of a list line as a number; a missing or unreadable field is 0.
int Field(const QStringList& fields, int i)
{
    return fields.value(i).trimmed().toInt();
}
uint16_t ClubField(const QStringList& fields, int i)
{
    return fields.value(i).trimmed().toUShort();
}
} // namespace CLeagueScheduleExportLocal

void CLeague::ExportScheduleXml()
{
    using namespace CLeagueScheduleExportLocal;
    const QString abbreviation = GetAbbreviation();
    QFile list(QStringLiteral("./data/") +
               SanitizeFileName(QStringLiteral("schedule_%1.csv").arg(abbreviation)));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QTextStream in(&list);
        while (!in.atEnd())
        {
            const QStringList fields = in.readLine().split(QLatin1Char(';'));
            // The list's games go after those the schedule already holds.
            const int i = GetGameCount();
            AddGame();
            m_vSchedule[i].m_iLeagueId = m_iId;
            SetGameNumber(i, i);
            SetGameDate(i, Field(fields, 0), Field(fields, 1), Field(fields, 2));
            SetGameHomeTeam(i, ClubField(fields, 4));
            SetGameAwayTeam(i, ClubField(fields, 3));
        }
    }
    if (m_vSchedule.isEmpty())
        return;

    const QVector<CTeam*> clubs = GetScheduleTeams();
    if (clubs.isEmpty())
    {
        LogLine(QStringLiteral("ExportScheduleXml - league %1 has games but no active club; nothing written ")
                    .arg(abbreviation));
        return;
    }
    for (int n = 0; n < clubs.size(); ++n)
        clubs[n]->SetSortValue(n);

    // Day 1 is the earliest game, so that no game of a list out of date order
    // falls before the schedule's start.
    QDate first;
    for (const CGame& game : m_vSchedule)
        if (game.m_dDate.isValid() && (!first.isValid() || game.m_dDate < first))
            first = game.m_dDate;
    if (!first.isValid())
    {
        LogLine(QStringLiteral("ExportScheduleXml - league %1 has no game with a date; nothing written ")
                    .arg(abbreviation));
        return;
    }
    const int gamesPerTeam = m_vSchedule.size() / clubs.size() * 2;

    QSaveFile file(QStringLiteral("./data/") +
                   SanitizeFileName(QStringLiteral("%1_2013.xml").arg(abbreviation)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    out << "<SCHEDULE type=\"" << GetScheduleTypeCode(gamesPerTeam) << "\" games_per_team=\"" << gamesPerTeam
        << "\" start_day_of_week=\"" << first.dayOfWeek() << "\" start_month=\"" << first.month()
        << "\" start_day=\"" << first.day() << "\" start_year=\"-1\" allstar_game_day=\"\">\n\n";
    out << "<GAMES>\n";
    for (int i = 0; i < m_vSchedule.size(); ++i)
    {
        const CGame& game = m_vSchedule[i];
        if (!game.m_dDate.isValid())
        {
            LogLine(
                QStringLiteral("ExportScheduleXml - game %1 of league %2 has no valid date and is left out ")
                    .arg(i)
                    .arg(abbreviation));
            continue;
        }
        const int day = static_cast<int>(first.daysTo(game.m_dDate)) + 1;
        const int away = clubs.indexOf(DATABASE::GetTeam(game.m_iAwayTeam));
        const int home = clubs.indexOf(DATABASE::GetTeam(game.m_iHomeTeam));
        // A club this league does not number is written by its index, marked
        // by an arena the reader cannot take.
        const bool numbered = away >= 0 && home >= 0;
        out << "<GAME day=\"" << day << "\" time=\"2005\" away=\"" << (numbered ? away : game.m_iAwayTeam)
            << "\" home=\"" << (numbered ? home : game.m_iHomeTeam) << "\" arena=\""
            << (numbered ? QStringLiteral("-1") : QStringLiteral("??")) << "\" />\n";
    }
    out << "</GAMES>\n</SCHEDULE>";
    out.flush();
    if (out.status() == QTextStream::Ok)
        file.commit();
}

// The league's own pages of the HTML export: the standings and the schedule,
// linking to the clubs' roster pages in "teams".
#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace CLeagueHtmlLocal
{
QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// A page written aside and put in place whole once every line is out.
class Page
{
public:
    Page(const QDir& folder, const QString& name) : m_File(folder.filePath(name))
    {
        if (!m_File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        m_Out.setDevice(&m_File);
        m_Out.setEncoding(QStringConverter::Utf8);
    }
    bool IsOpen() const { return m_File.isOpen(); }
    QTextStream& Out() { return m_Out; }
    // The frame's head: title, heading and the links to both league pages.
    void Head(const CLeague& league, const QString& heading)
    {
        const QString abbreviation = Esc(league.GetAbbreviation());
        m_Out << "<HTML>\n<HEAD>\n";
        m_Out << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n";
        m_Out << "<TITLE>" << Esc(league.GetName()) << " Rimeholt Online League</TITLE>\n";
        m_Out << "</HEAD>\n<BODY>\n";
        m_Out << "<H1>" << heading << "</H1>\n";
        m_Out << "<A HREF=\"" << FileNameHref(league.StandingsPageName()) << "\">" << abbreviation
              << " Standings</A> | <A HREF=\"" << FileNameHref(league.SchedulePageName()) << "\">"
              << abbreviation << " Schedule</A>\n";
    }
    void Close()
    {
        m_Out << "</BODY>\n</HTML>";
        m_Out.flush();
        if (m_Out.status() == QTextStream::Ok)
            m_File.commit();
    }

private:
    QSaveFile m_File;
    QTextStream m_Out;
};

// A club's link to its roster page in "teams"; empty for an index that finds no club.
QString ClubLink(int index, const CLeague& league)
{
    const CTeam* club = DATABASE::GetTeam(index);
    if (!club)
        return QString();
    return QStringLiteral("<A HREF=\"./teams/%1\">%2</A>")
        .arg(FileNameHref(club->RosterPageName(league)), Esc(club->GetFullName(-1)));
}

const char* const kHeaderCell = "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"";
} // namespace CLeagueHtmlLocal

QString CLeague::StandingsPageName() const
{
    return SanitizeFileName(GetAbbreviation() + QStringLiteral("_standings.html"));
}

QString CLeague::SchedulePageName() const
{
    return SanitizeFileName(GetAbbreviation() + QStringLiteral("_schedule.html"));
}

void CLeague::WriteStandingsHtml(QDir folder)
{
    using namespace CLeagueHtmlLocal;
    Page page(folder, StandingsPageName());
    if (!page.IsOpen())
        return;
    page.Head(*this, Esc(GetName()) + QStringLiteral(" Standings"));
    QTextStream& out = page.Out();
    out << "<BR><BR>";

    const CRules* rules = DATABASE::GetLeagueRules(this);
    const bool overtimeLossIsLoss = !rules || rules->m_iPointsLossOvertime == 0;
    const bool shootoutLossIsLoss = !rules || rules->m_iPointsLossPenaltys == 0;
    const auto table = [&](const QString& secondHeading, int conference, int division)
    {
        out << "<TABLE BORDER=\"0\">\n";
        out << "<TR>" << kHeaderCell << "LEFT\">Pos\n";
        out << "    " << secondHeading << "\n";
        for (const char* column : {"GP", "W", "L", "T", "OTL", "PTS", "GF", "GA", "SW", "SL"})
            out << "    " << kHeaderCell << "RIGHT\">" << column << "\n";
        QList<CTeam*> clubs;
        GetStandings(clubs, conference, division);
        int place = 0;
        for (const CTeam* club : clubs)
        {
            const CStandingRecord& r = club->m_currentSeason;
            const uint16_t wins =
                static_cast<uint16_t>(r.GetStandingsLine().wins);
            const uint16_t losses =
                static_cast<uint16_t>(r.m_iRegulationLosses + (overtimeLossIsLoss ? r.m_iOvertimeLosses : 0) +
                                      (shootoutLossIsLoss ? r.m_iShootoutLosses : 0));
            out << "<TR><TD BGCOLOR=\"#EAEAEA\" WIDTH=50>" << ++place << "\n";
            out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200>" << ClubLink(club->m_iId, *this) << "\n";
            for (int value :
                 {int(r.GetGamesPlayed()), int(wins), int(losses), int(r.m_iTies), int(r.m_iOvertimeLosses),
                  int(r.m_iPoints), int(r.m_iCount[CStandingRecord::GoalsFor]),
                  int(r.m_iCount[CStandingRecord::GoalsAgainst]), int(r.m_iShootoutWins),
                  int(r.m_iShootoutLosses)})
                out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">" << value << "\n";
        }
        out << "</TABLE>\n";
    };
    // Division tables as soon as one division is named, else conference
    // tables, else one table of the whole league.
    if (GetDivisionCount() > 0)
    {
        for (int d = 0; d < m_vDivisionNames.size(); ++d)
            if (!m_vDivisionNames[d].isEmpty())
                table(QStringLiteral("<TH ALIGN=\"LEFT\">") + Esc(m_vDivisionNames[d]), -1, d);
    }
    else if (GetConferenceCount() > 0)
    {
        for (int c = 0; c < m_vConferenceNames.size(); ++c)
            if (!m_vConferenceNames[c].isEmpty())
                table(QStringLiteral("<TH ALIGN=\"LEFT\">") + Esc(m_vConferenceNames[c]), c, -1);
    }
    else
        table(QString::fromLatin1(kHeaderCell) + QStringLiteral("LEFT\">Team"), -1, -1);
    page.Close();
}

void CLeague::WriteScheduleHtml(QDir folder) const
{
    using namespace CLeagueHtmlLocal;
    Page page(folder, SchedulePageName());
    if (!page.IsOpen())
        return;
    page.Head(*this, Esc(GetName()) + QStringLiteral(" Schedule"));
    QTextStream& out = page.Out();
    out << "\n<BR><BR><TABLE BORDER=0>\n";
    out << "<TR>" << kHeaderCell << "LEFT\">Date\n";
    out << "    " << kHeaderCell << "LEFT\">Arena\n";
    out << "    " << kHeaderCell << "LEFT\">Away\n";
    out << "    " << kHeaderCell << "LEFT\">Home\n";
    out << "    " << kHeaderCell << "CENTER\">Score\n";
    const CHelper& helper = HelperOrDefault();
    for (const CGame& game : m_vSchedule)
    {
        const CArena* arena = DATABASE::GetArena(game.m_iArenaId);
        out << "<TR><TD BGCOLOR=\"#EAEAEA\" WIDTH=125>" << Esc(helper.GetDateTextNumeric(game.m_dDate))
            << "\n";
        out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200>" << (arena ? Esc(arena->GetName()) : QString())
            << "\n";
        out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200>" << ClubLink(game.m_iAwayTeam, *this) << "\n";
        out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200>" << ClubLink(game.m_iHomeTeam, *this) << "\n";
        out << "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">"
            << (game.m_bPlayed ? QStringLiteral("%1 - %2").arg(game.m_iAwayGoals).arg(game.m_iHomeGoals)
                               : QStringLiteral(" - "))
            << "\n";
    }
    out << "</TABLE>\n";
    page.Close();
}

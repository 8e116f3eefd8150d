// The HTML export of a tiny world: the league pages against pages written by
// hand, and every relative link of every page reaching a file.
#include "ExportWorld.h"
#include "export/LeagueExport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{
class HtmlExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Club 0 leads the table with one win; club 1 lost once in overtime.
        CStandingRecord& first = m_W.club[0]->m_currentSeason;
        // The points are set by hand beside the win, since no game is played here to add them up.
        first.m_iRegulationWins = 1;
        first.m_iPoints = 2;
        first.m_iCount[CStandingRecord::GoalsFor] = 3;
        first.m_iCount[CStandingRecord::GoalsAgainst] = 2;
        CStandingRecord& second = m_W.club[1]->m_currentSeason;
        // On the expected page this one loss shows as 1 under both L and OTL, while GP stays 1: an
        // overtime loss is part of the losses and must not be counted as a second game.
        second.m_iOvertimeLosses = 1;
        second.m_iCount[CStandingRecord::GoalsFor] = 2;
        second.m_iCount[CStandingRecord::GoalsAgainst] = 3;
        // Names that mean something in a link or in HTML.
        m_W.club[1]->m_sName = QStringLiteral("Ridge #2 <&>");
    }

    // This gives the path without creating the folder. The tests that write a single page create
    // it themselves, while the test of the whole export leaves that to LeagueExport::WriteHtml.
    QString Html() const { return m_Dir.path() + QStringLiteral("/html"); }

    ExportWorld m_W;
    QTemporaryDir m_Dir;
};

// The second club's name appears in two encodings. In the link the characters < and > of "Ridge #2
// <&>" become underscores because they go into a file name, then "#" becomes %23 and "&" becomes
// &amp;, giving "Ridge %232 _&amp;__Owls_TST_roster.html". In the visible text nothing is replaced
// by an underscore and the characters are escaped for HTML alone. The space stays a space in both.
const char* const kStandings =
    "<HTML>\n<HEAD>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n"
    "<TITLE>Test League Rimeholt Online League</TITLE>\n</HEAD>\n<BODY>\n<H1>Test League Standings</H1>\n"
    "<A HREF=\"TST_standings.html\">TST Standings</A> | <A HREF=\"TST_schedule.html\">TST Schedule</A>\n"
    "<BR><BR><TABLE BORDER=\"0\">\n"
    "<TR><TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">Pos\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">Team\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">GP\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">W\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">L\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">T\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">OTL\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">PTS\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">GF\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">GA\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">SW\n"
    "    <TH BGCOLOR=\"#BCCDFF\" ALIGN=\"RIGHT\">SL\n"
    "<TR><TD BGCOLOR=\"#EAEAEA\" WIDTH=50>1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200><A HREF=\"./teams/Harbour_Gulls, Ltd_TST_roster.html\">Harbour "
    "Gulls, "
    "Ltd</A>\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">2\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">3\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">2\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "<TR><TD BGCOLOR=\"#EAEAEA\" WIDTH=50>2\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=200><A HREF=\"./teams/Ridge %232 _&amp;__Owls_TST_roster.html\">Ridge "
    "#2 "
    "&lt;&amp;&gt; Owls</A>\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">1\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">2\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">3\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">0\n"
    "</TABLE>\n</BODY>\n</HTML>";

TEST_F(HtmlExport, TheStandingsPageAsWrittenByHand)
{
    QDir().mkpath(Html());
    m_W.league->WriteStandingsHtml(QDir(Html()));
    // The whole page is compared, so line ends, attribute order and the missing newline after the
    // closing tag are fixed as well.
    EXPECT_EQ(ExportWorld::Read(Html() + QStringLiteral("/TST_standings.html")).toStdString(), kStandings);
}

TEST_F(HtmlExport, TheSchedulePageShowsTheAwayGoalsFirstAndAnOpenGameAsADash)
{
    QDir().mkpath(Html());
    m_W.league->WriteScheduleHtml(QDir(Html()));
    const QString page = QString::fromUtf8(ExportWorld::Read(Html() + QStringLiteral("/TST_schedule.html")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("TST Schedule</A>\n\n<BR><BR><TABLE BORDER=0>\n<TR><TH BGCOLOR=\"#BCCDFF\" "
                       "ALIGN=\"LEFT\">Date\n")));
    // A played game puts both scores around the dash, and an open one keeps the dash and its
    // spaces with nothing on either side.
    EXPECT_TRUE(page.contains(QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">2 - 3\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\"> - \n")));
    // The header row begins with "<TR><TH", so this counts game rows alone: one played and one
    // open.
    EXPECT_EQ(page.count(QStringLiteral("<TR><TD")), 2);
    EXPECT_TRUE(page.endsWith(QStringLiteral("</TABLE>\n</BODY>\n</HTML>")));
}

// Names are given to division slots 0 and 2, with slot 1 left alone, so the page has to cope with
// a gap between them and still put North before South. The clubs point at those slots by index.
TEST_F(HtmlExport, DivisionTablesWinOverConferencesAndKeepTheirSlotOrder)
{
    m_W.league->m_vConferenceNames[0] = QStringLiteral("East");
    m_W.league->m_vDivisionNames[0] = QStringLiteral("North");
    m_W.league->m_vDivisionNames[2] = QStringLiteral("South");
    m_W.club[0]->m_iDivisionId = 0;
    m_W.club[1]->m_iDivisionId = 2;
    QDir().mkpath(Html());
    m_W.league->WriteStandingsHtml(QDir(Html()));
    const QString page = QString::fromUtf8(ExportWorld::Read(Html() + QStringLiteral("/TST_standings.html")));
    EXPECT_EQ(page.count(QStringLiteral("<TABLE")), 2);
    EXPECT_LT(page.indexOf(QStringLiteral("<TH ALIGN=\"LEFT\">North\n")),
              page.indexOf(QStringLiteral("<TH ALIGN=\"LEFT\">South\n")));
    // A conference name is set as well, so its absence shows that the divisions replaced the
    // conference tables rather than being added to them.
    EXPECT_FALSE(page.contains(QStringLiteral("East")));
}

TEST_F(HtmlExport, EveryRelativeLinkReachesAFile)
{
    int steps = 0;
    // The second of the three callbacks is called once for each step, and the sum below makes 7 of
    // them. The other two callbacks and the last argument are null, so the export has to run
    // without them.
    LeagueExport::WriteHtml(QDir(Html()), {nullptr, [&](int, const QString&) { ++steps; }, nullptr}, nullptr);
    // Two league pages, two rosters (the inactive club's too), two profiles.
    EXPECT_EQ(steps, 2 + 3 + 2);
    // A club that is not active still gets its roster page, while no standings page may appear
    // under the OLD prefix.
    EXPECT_TRUE(QFile::exists(Html() + QStringLiteral("/teams/Gone_Ghosts_TST_roster.html")));
    EXPECT_FALSE(QFile::exists(Html() + QStringLiteral("/OLD_standings.html")));

    // The pattern takes everything up to the next double quote, which works because quotes inside
    // a link are written as &quot;.
    static const QRegularExpression href(QStringLiteral("HREF=\"([^\"]*)\""));
    int links = 0;
    // Subfolders are included because the roster pages lie in "teams" and have links of their own.
    QDirIterator it(Html(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString page = it.next();
        const QString text = QString::fromUtf8(ExportWorld::Read(page));
        for (const QRegularExpressionMatch& m : href.globalMatch(text))
        {
            QString target = m.captured(1);
            target.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            target.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            target.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            // The ampersand comes last among the entities: done first, it would turn "&amp;lt;"
            // into "&lt;" and the next step would wrongly make that "<".
            target.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // Percent decoding follows the HTML unescaping, the reverse of how the link was built.
            // "Ridge %232 _&amp;__Owls" first becomes "Ridge %232 _&__Owls" and then "Ridge #2
            // _&__Owls", the name on disk.
            target = QUrl::fromPercentEncoding(target.toUtf8());
            // A browser resolves a relative link from the folder of the page that holds it, so the
            // same is done here and not from the export's root.
            const QString resolved = QFileInfo(page).dir().filePath(target);
            EXPECT_TRUE(QFile::exists(resolved))
                << page.toStdString() << " links to " << target.toStdString();
            ++links;
        }
    }
    // Without this lower bound the test would also pass if the pattern matched nothing and no link
    // was checked.
    EXPECT_GT(links, 10);
}
} // namespace

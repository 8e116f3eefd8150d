// The club's roster page of the league export: skaters and goalies with their
// contracts, ratings as the club sees them and this season's numbers.
#include "core/team/CTeam.h"

#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>

namespace CTeamRosterPageLocal
{
// Passed as the same argument to the skater and goalie sums below, so both tables count the same
// kind of stat line.
constexpr int kLeagueLineKind = 1;

// One table heading. The flag aligns the heading only; the cells below get their own alignment
// from WriteCell's callers, so a change here has to be repeated there.
struct Column
{
    const char* title;
    bool right;
};

// The order is a contract with the row writers: the first nine headings match WritePersonCells,
// the last six the list handed to WriteStatCells. Nothing checks this, so a column added here
// needs its cell in the same place.
const Column kSkaterColumns[] = {
    {"Position", false},   {"Name", false},   {"Nationality", false}, {"Age", true},       {"Number", true},
    {"Con. Length", true}, {"Cap Hit", true}, {"Ability", true},      {"Potential", true}, {"GP", true},
    {"G", true},           {"A", true},       {"PTS", true},          {"\u00B1", true},    {"PIM", true}};

// The same nine leading columns as for skaters, then six of the goalies' own.
const Column kGoalieColumns[] = {{"Position", false}, {"Name", false},   {"Nationality", false},
                                 {"Age", true},       {"Number", true},  {"Con. Length", true},
                                 {"Cap Hit", true},   {"Ability", true}, {"Potential", true},
                                 {"GP", true},        {"Min", true},     {"W", true},
                                 {"L", true},         {"OT", true},      {"S%", true}};

// For text from the game's data that goes into the page: a name with an ampersand or an angle
// bracket would otherwise be read as markup.
QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// Taking the array by reference lets the compiler supply N, so the loop follows the table's length
// by itself. The titles are decoded as UTF-8, which the plus-minus sign needs.
template <size_t N> void WriteHeader(QTextStream& out, const Column (&columns)[N])
{
    for (size_t i = 0; i < N; ++i)
        out << (i == 0 ? "<TR>" : "    ") << "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\""
            << (columns[i].right ? "RIGHT" : "LEFT") << "\">" << QString::fromUtf8(columns[i].title) << "\n";
}

// Rows and cells are never closed, as HTML allows; the next opening tag ends them. So exactly the
// first cell of a row must pass true for first. The value is written as it comes, since the name
// cell holds a link: callers escape plain text themselves.
void WriteCell(QTextStream& out, bool first, int width, bool right, const QString& value)
{
    out << (first ? "<TR>" : "    ") << "<TD BGCOLOR=\"#EAEAEA\" WIDTH=" << width << " ALIGN=\""
        << (right ? "RIGHT" : "LEFT") << "\">" << value << "\n";
}

// The cells every row starts with: who he is, his contract and his ratings as
// the club sees them.
void WritePersonCells(QTextStream& out, const CTeam& club, const CLeague& league, const CPlayer& p,
                      int ratingWidth, const CTeam* viewerClub)
{
    const CHelper& helper = HelperOrDefault();
    // The id 9999 stands for no nation and skips the lookup; the nationality cell is then left
    // empty.
    const CNation* nation = p.GetNationId() == 9999 ? nullptr : DATABASE::GetNation(p.GetNationId());
    const CContract* contract = p.GetContract();
    QString length;
    QString capHit;
    // Without a contract both texts stay empty, but their cells are still written, or the ratings
    // would slide under the wrong headings.
    if (contract)
    {
        length = QString::number(contract->GetRemainingYears()) + QLatin1Char(' ') +
                 QCoreApplication::translate("CTeam", "years");
        const CRules* rules = DATABASE::GetLeagueRules(&league);
        const bool cap = rules && rules->GetSalaryCap() > 0;
        // The cap hit is asked for in one of three modes: 2 in a league without a cap or without
        // rules, 1 when this club is the player's franchise team, 0 when another club is.
        const int mode = !cap ? 2 : (p.m_iFranchiseTeamId == club.m_iId ? 1 : 0);
        capHit = helper.GetMoneyText(p.GetCapHit(mode));
    }
    WriteCell(out, true, 50, false, Esc(p.GetPositionShort()));
    // Both values go in through a single arg call, so a percent sign and digit in the link cannot
    // be mistaken for the placeholder of the name.
    WriteCell(out, false, 150, false,
              QStringLiteral("<A HREF=\"../players/%1\">%2</A>")
                  .arg(FileNameHref(SanitizeFileName(p.GetTextId() + QStringLiteral("_profile.html"))),
                       Esc(p.GetFullName())));
    WriteCell(out, false, 150, false, nation ? Esc(nation->ShownName()) : QString());
    WriteCell(out, false, 70, true, QString::number(p.GetAge()));
    WriteCell(out, false, 70, true, QString::number(p.GetJerseyNumber()));
    WriteCell(out, false, 90, true, length);
    WriteCell(out, false, 90, true, Esc(capHit));
    WriteCell(out, false, ratingWidth, true,
              Esc(helper.GetScoutedRatingText(p.GetAbilityAsSeenBy(&club, &league), &p, viewerClub)));
    WriteCell(out, false, ratingWidth, true,
              Esc(helper.GetScoutedRatingText(p.GetPotentialAsSeenBy(&club, &league), &p, viewerClub)));
}

void WriteStatCells(QTextStream& out, const QStringList& values)
{
    for (const QString& value : values)
        WriteCell(out, false, 50, true, value);
}
} // namespace CTeamRosterPageLocal

// The whole name is sanitised after it is put together, so odd characters in any of its three
// parts are covered. The abbreviation sets apart the pages of one club in different leagues.
QString CTeam::RosterPageName(const CLeague& league) const
{
    return SanitizeFileName(
        QStringLiteral("%1_%2_%3_roster.html").arg(m_sName, m_sNickname, league.GetAbbreviation()));
}

// Although const for the club, this changes its players: the sums below leave their totals on each
// player. The league supplies the rules, the links and the stat lines, while the viewing club only
// affects how ratings are worded. Without a league nothing is written.
void CTeam::WriteRosterPage(const QString& folder, const CLeague* league, const CTeam* viewerClub) const
{
    using namespace CTeamRosterPageLocal;
    if (!league)
        return;
    // Written aside and put in place whole: a failed write leaves the last page.
    QSaveFile file(QDir(folder).filePath(RosterPageName(*league)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;

    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    // Membership is decided by the player's own team id over the whole world list, not by the
    // club's roster lists, so those need not be up to date.
    for (CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->m_bInactive && p->m_iTeamId == m_iId)
            (p->IsSkater() ? skaters : goalies).append(p);
    // Skaters go by position, then last name, and equal ones keep their world order. Goalies are
    // not sorted at all.
    std::stable_sort(skaters.begin(), skaters.end(),
                     [](const CPlayer* a, const CPlayer* b)
                     {
                         if (a->m_iPosition != b->m_iPosition)
                             return a->m_iPosition < b->m_iPosition;
                         return a->GetLastName() < b->GetLastName();
                     });

    const QString fullName = Esc(GetFullName());
    const QString abbreviation = Esc(league->GetAbbreviation());
    const QString standingsPage = FileNameHref(league->StandingsPageName());
    const QString schedulePage = FileNameHref(league->SchedulePageName());
    const int season = CPlayer::CurrentSeason();
    const CHelper& helper = HelperOrDefault();

    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "<HTML>\n<HEAD>\n";
    out << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n";
    out << "<TITLE>"
        << QCoreApplication::translate("CTeam", "%1 Rimeholt Online League").arg(Esc(league->GetName()))
        << "</TITLE>\n";
    out << "</HEAD>\n<BODY>\n";
    out << "<H1>" << QCoreApplication::translate("CTeam", "%1 Roster").arg(fullName) << "</H1>\n";
    out << QStringLiteral("<A HREF=\"../%1\">").arg(standingsPage)
        << QCoreApplication::translate("CTeam", "%1 Standings").arg(abbreviation) << "</A> | "
        << QStringLiteral("<A HREF=\"../%1\">").arg(schedulePage)
        << QCoreApplication::translate("CTeam", "%1 Schedule").arg(abbreviation) << "</A>\n\n";
    out << "<BR><BR><H3>" << QCoreApplication::translate("CTeam", "%1 Skater").arg(fullName) << "</H3>\n";
    out << "<TABLE BORDER=0>\n";
    WriteHeader(out, kSkaterColumns);
    for (CPlayer* p : skaters)
    {
        WritePersonCells(out, *this, *league, *p, 70, viewerClub);
        // The sum has to come before SkaterTotals, which reads back what it left on the player.
        p->SumSkaterStats(season, league->GetId(), -1, kLeagueLineKind, -1);
        const CSkaterTotals& t = p->SkaterTotals();
        WriteStatCells(out, {QString::number(t.m_iGamesPlayed), QString::number(t.m_iGoals),
                             QString::number(t.m_iAssists), QString::number(t.m_iPoints),
                             QString::number(t.m_iPlusMinus), QString::number(t.m_iPenaltyMinutes)});
    }
    out << "</TABLE>\n";
    out << "<H3>" << QCoreApplication::translate("CTeam", "%1 Goalies").arg(fullName) << "</H3>\n";
    out << "<TABLE BORDER=0>\n";
    WriteHeader(out, kGoalieColumns);
    for (CPlayer* p : goalies)
    {
        // The goalies' rating cells are 90 wide against 70 for the skaters.
        WritePersonCells(out, *this, *league, *p, 90, viewerClub);
        p->SumGoalieStats(season, league->GetId(), -1, kLeagueLineKind, -1);
        const CGoalieTotals& t = p->GoalieTotals();
        // Time on ice and save percentage go through the helper for their text; the rest are plain
        // counts.
        WriteStatCells(out, {QString::number(t.m_iGamesPlayed), helper.GetTimeText(t.m_iTimeOnIce, true),
                             QString::number(t.m_iWins), QString::number(t.m_iLosses),
                             QString::number(t.m_iOvertimeLosses),
                             helper.GetSavePercentageText(t.m_dSavePercentage)});
    }
    out << "</TABLE>\n</BODY>\n</HTML>";
    // The stream buffers its text, so only after the flush does its status tell of a failed write.
    // Without the commit, QSaveFile drops its temporary file when it goes out of scope.
    out.flush();
    if (out.status() == QTextStream::Ok)
        file.commit();
}

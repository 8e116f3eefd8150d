// Schedule files: a league plays this year's file of its own, else last
// year's file with division rivals swapped, else any file of its shape, else a
// generated schedule.
#include "core/league/CLeague.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace CLeagueScheduleFileLocal
{
// The calendar year of today's date in the world; schedules start in autumn, so
// a season's file carries the year it starts in.
int ScheduleYear()
{
    // Without a loaded world the computer's own clock supplies the year.
    return CurrentWorld() ? CurrentWorld()->GetCurrentYear() : QDate::currentDate().year();
}

// The 1994 season of a historical world was cut to 48 games.
bool IsShortenedHistoricalSeason()
{
    return IsHistoricalGame() && ScheduleYear() == 1994;
}

// A rejection is only a log entry: the caller goes on to its next choice of schedule. The folder
// is cut from the path, so the entry shows the bare file name.
void LogRejected(const QString& path, const QString& why)
{
    LogLine(QStringLiteral("Schedule file %1 not used: %2").arg(QFileInfo(path).fileName(), why));
}

// A missing attribute also reads as 0. For a day that means rejection, but for a team number 0 is
// a valid value, the first club.
int ReadNumber(const QXmlStreamAttributes& attributes, const char* name)
{
    // Numbers that cannot be read count as 0, as a hand-edited file expects.
    return attributes.value(QLatin1String(name)).toString().trimmed().toInt();
}
} // namespace CLeagueScheduleFileLocal

// A club's position in this list is its team number in schedule files: ExportScheduleXml writes
// these positions and ReadScheduleXml looks them up. A change to the filter or the order would
// hand the games of existing files to other clubs.
QVector<CTeam*> CLeague::GetScheduleTeams() const
{
    QVector<CTeam*> teams;
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->m_iLeagueId == m_iId)
            teams.append(team);
    return teams;
}

uint16_t CLeague::GetScheduleGamesPerTeam() const
{
    if (CLeagueScheduleFileLocal::IsShortenedHistoricalSeason())
        return 48;
    // A league without rules counts 0 games, which puts G0 at the head of its type code.
    const CRules* rules = DATABASE::GetLeagueRules(this);
    return rules ? rules->GetRegularSeasonGames() : 0;
}

QString CLeague::GetScheduleTypeCode() const
{
    return GetScheduleTypeCode(GetScheduleGamesPerTeam());
}

// Describes the league's shape as text. For 82 games and two conferences, each with divisions of 7
// and 8 clubs, it gives G82_C1_D1_T7_D2_T8_C2_D1_T7_D2_T8; 30 clubs without any grouping give
// G82_T30.
QString CLeague::GetScheduleTypeCode(int gamesPerTeam) const
{
    QString code = QStringLiteral("G%1").arg(gamesPerTeam);
    if (GetConferenceCount() > 0)
    {
        int base = 0;
        for (int i = 0; i < kConferenceSlots; ++i)
        {
            if (m_vConferenceNames[i].isEmpty())
                continue;
            // Conferences carry their slot number, so an empty slot leaves a gap in the numbering.
            // Divisions are counted on without gaps and start again at 1 in each conference.
            code += QStringLiteral("_C%1").arg(i + 1);
            if (GetConferenceDivisionCount(i) > 0)
            {
                int counter = 1;
                for (int j = base; j < base + 4; ++j)
                    if (!m_vDivisionNames.value(j).isEmpty())
                        code += QStringLiteral("_D%1_T%2").arg(counter++).arg(CountTeams(i, j));
                // Each conference with divisions owns the next four division slots. One without
                // divisions takes none, so the base stays put for the conference after it.
                base += 4;
            }
            else
                code += QStringLiteral("_T%1").arg(CountTeams(i, -1));
        }
    }
    else if (GetDivisionCount() > 0)
    {
        int counter = 1;
        for (int k = 0; k < kDivisionSlots; ++k)
            if (!m_vDivisionNames[k].isEmpty())
                code += QStringLiteral("_D%1_T%2").arg(counter++).arg(CountTeams(-1, k));
    }
    else
        code += QStringLiteral("_T%1").arg(CountTeams(-1, -1));
    return code;
}

// Returns a table indexed by club id that holds the id of the club to swap with. Swaps are mutual:
// if 4 points to 9, then 9 points to 4, so a swapped schedule still gives each club one full set
// of games.
QVector<int> CLeague::DrawDivisionPartners() const
{
    // A club no draw reaches keeps its own games.
    QVector<int> partners(g_Teams.size());
    for (int i = 0; i < partners.size(); ++i)
        partners[i] = i;
    // Each division is drawn once, and the clubs without a division once as a
    // group of their own, so every club has exactly one partner.
    const QVector<CTeam*> teams = GetScheduleTeams();
    for (int division = -1; division < kDivisionSlots; ++division)
    {
        QVector<int> ids;
        for (const CTeam* team : teams)
            if (team->m_iDivisionId == division)
                ids.append(team->m_iId);
        while (ids.size() >= 3)
        {
            const double u = g_Random.NextInt32() / 4294967295.0;
            // The offset of 1 keeps the first club from drawing itself. With five clubs left and u
            // = 0.5, p is int(0.5 * 3 + 1) = 2, the third club in the list.
            const int p = static_cast<int>(u * (ids.size() - 2) + 1);
            const int first = ids.first();
            const int other = ids.at(p);
            if (first >= 0 && first < partners.size() && other >= 0 && other < partners.size())
            {
                partners[first] = other;
                partners[other] = first;
            }
            // The later position goes first; removing the front club before it would shift p onto
            // a different club.
            ids.removeAt(p);
            ids.removeFirst();
        }
        // The last two are paired without a draw. In a group of odd size one club is left over and
        // stays its own partner.
        if (ids.size() == 2 && ids[0] >= 0 && ids[0] < partners.size() && ids[1] >= 0 && ids[1] < partners.size())
        {
            partners[ids[0]] = ids[1];
            partners[ids[1]] = ids[0];
        }
    }
    return partners;
}

// Returns true only after m_vSchedule has been replaced; on every false return the old schedule
// still stands, so the caller can try another file.
bool CLeague::ReadScheduleXml(const QString& path, bool swapPartners, bool checkType)
{
    using namespace CLeagueScheduleFileLocal;
    // The partners are drawn before the file is opened, so even a file that does not exist uses up
    // random numbers. One draw serves the whole file, which keeps its swaps consistent.
    const QVector<int> partners = swapPartners ? DrawDivisionPartners() : QVector<int>();
    const int expectedGames = GetScheduleGamesPerTeam();
    const QVector<CTeam*> teams = GetScheduleTeams();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // The games are collected apart and take the schedule's place only when
    // the whole file has been read without a fault.
    QVector<CGame> games;
    bool accepted = false;
    QDate start;
    QXmlStreamReader xml(&file);
    // Turns a file's team number into a club, or null when it is out of range. Club ids serve as
    // positions in g_Teams here; a partner whose entry is null leaves the original club in place.
    auto teamAt = [&](int number) -> const CTeam* {
        if (number < 0 || number >= teams.size())
            return nullptr;
        const CTeam* team = teams[number];
        if (swapPartners)
        {
            const int partner = partners.value(team->m_iId, team->m_iId);
            if (const CTeam* swapped = g_Teams.at(partner))
                team = swapped;
        }
        return team;
    };
    while (!xml.atEnd())
    {
        // Damaged XML also ends this loop, which is why the error is checked after it and before
        // the games are used.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("SCHEDULE"))
        {
            if (checkType && !MatchesScheduleType(a.value(QLatin1String("type")).toString()))
                return false; // made for another league's shape: not an error
            if (checkType && ReadNumber(a, "games_per_team") != expectedGames)
                return false;
            accepted = true;
            // A negative year stands for the current one, so the same file can serve any season. A
            // missing year reads as 0, which QDate does not accept, and the file is rejected.
            int year = ReadNumber(a, "start_year");
            if (year < 0)
                year = ScheduleYear();
            start = QDate(year, ReadNumber(a, "start_month"), ReadNumber(a, "start_day"));
            if (!start.isValid())
            {
                LogRejected(path, QStringLiteral("its start date is not a day of the calendar"));
                return false;
            }
        }
        else if (xml.name() == QLatin1String("GAME"))
        {
            // Game dates are counted from the header's start date, so a game cannot be dated
            // before the header has been read.
            if (!accepted)
            {
                LogRejected(path, QStringLiteral("a game stands before the schedule's header"));
                return false;
            }
            const int day = ReadNumber(a, "day");
            const CTeam* away = teamAt(ReadNumber(a, "away"));
            const CTeam* home = teamAt(ReadNumber(a, "home"));
            if (day < 1)
            {
                LogRejected(path, QStringLiteral("game %1 has no valid day").arg(games.size() + 1));
                return false;
            }
            if (!away || !home)
            {
                LogRejected(path, QStringLiteral("game %1 names a team number the league does not have (%2 teams)")
                                      .arg(games.size() + 1)
                                      .arg(teams.size()));
                return false;
            }
            if (away == home)
            {
                LogRejected(path, QStringLiteral("game %1 has a club playing itself").arg(games.size() + 1));
                return false;
            }
            CGame game;
            game.m_iLeagueId = m_iId;
            game.m_iGameNumber = games.size();
            // Day 1 is the start date itself: with a start on 1 October, day 5 falls on 5 October.
            game.m_dDate = start.addDays(day - 1);
            game.m_iAwayTeam = away->m_iId;
            game.m_iHomeTeam = home->m_iId;
            const int arena = ReadNumber(a, "arena");
            // After a swap the file's arena would belong to the club that was replaced, so the
            // actual host's arena is taken, as it is for -1.
            game.m_iArenaId = (arena == -1 || swapPartners) ? home->GetArenaId() : arena;
            games.append(game);
        }
    }
    if (xml.hasError())
    {
        LogRejected(path, QStringLiteral("damaged at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
        return false;
    }
    // An XML file without a schedule header is passed over without a log entry, since the folder
    // may hold other files.
    if (!accepted)
        return false;
    if (games.isEmpty())
    {
        LogRejected(path, QStringLiteral("it holds no games"));
        return false;
    }
    // A file made for fewer clubs, of whatever type, would leave the others
    // without a game all season.
    QSet<int> scheduled;
    for (const CGame& game : std::as_const(games))
        scheduled << game.m_iHomeTeam << game.m_iAwayTeam;
    int idle = 0;
    for (const CTeam* team : teams)
        idle += scheduled.contains(team->m_iId) ? 0 : 1;
    if (idle > 0)
    {
        LogRejected(path, QStringLiteral("it gives %1 of the league's %2 clubs no game").arg(idle).arg(teams.size()));
        return false;
    }
    m_vSchedule = games;
    // Announced after the games are in place, as the generator does once it has cleared the
    // schedule.
    ScheduleDatesHeld::Changed();
    return true;
}

// With generateOnly no file is tried. acceptAnyType lifts the type and game count checks for this
// year's own file alone; last year's and the other files must still match the league's shape.
bool CLeague::BuildSchedule(bool generateOnly, bool acceptAnyType)
{
    const int year = CLeagueScheduleFileLocal::ScheduleYear();
    if (!generateOnly)
    {
        const QString folder = g_FolderList.value(DMPT_CUST) + QStringLiteral("/schedules/");
        const QString name = QStringLiteral("%1_%2.xml");
        // The abbreviation comes from the game's files: keep it inside the folder.
        const QString abbreviation = SanitizeFileName(m_sAbbreviation);
        // With no folder set, the path would shrink to /schedules/ at the root of the drive, so
        // the files are skipped altogether.
        if (!g_FolderList.value(DMPT_CUST).isEmpty())
        {
            if (ReadScheduleXml(folder + name.arg(abbreviation).arg(year), false, !acceptAnyType))
                return true;
            if (ReadScheduleXml(folder + name.arg(abbreviation).arg(year - 1), true, true))
                return true;
            const QFileInfoList entries =
                QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files);
            // The first file that fits wins. The scan also meets the two files tried above, now
            // with freshly drawn partners and the type check on.
            for (const QFileInfo& entry : entries)
                if (entry.isFile() && ReadScheduleXml(entry.filePath(), true, true))
                    return true;
        }
    }
    return GenerateSchedule();
}

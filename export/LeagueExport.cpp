/*
 * Writes web pages for the playable leagues and a fixed set of CSV files, telling the caller about
 * each step through callbacks that may be unset. The HTML run has three progress phases, for
 * leagues, clubs and players; each is opened with its own maximum and closed before the next one
 * opens. One shared test decides what is playable: clubs and players are traced to their league
 * first and skipped when that league fails it. The CSV run is a single phase driven by a table of
 * texts and writer functions.
 */
#include "export/LeagueExport.h"

#include "core/database/DATABASE.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace LeagueExportLocal
{
// The hook runs even when no update callback is set, so a caller without a dialog still gets its
// turns.
void Step(const ExportProgress& progress, int step, const QString& text)
{
    if (progress.update)
        progress.update(step, text);
    RunProgressHook();
}
void Open(const ExportProgress& progress, int maximum)
{
    if (progress.open)
        progress.open(maximum);
    RunProgressHook();
}
void Close(const ExportProgress& progress)
{
    if (progress.close)
        progress.close();
}

// Null is accepted, so callers can pass the result of a failed lookup straight in.
bool IsPlayable(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}

// The folder is taken by value, so the caller's QDir keeps its path. When cd fails, QDir stays
// where it was and the parent folder is returned.
QDir Into(QDir folder, const QString& name)
{
    folder.mkpath(name);
    folder.cd(name);
    return folder;
}
} // namespace LeagueExportLocal

QDir LeagueExport::ExportsFolder(const QString& sub)
{
    const QString game = g_pDatabase ? g_pDatabase->GameFolderPath() : QString();
    // The path may name a folder or something else. If "saves/Cup" is not a folder, the base
    // becomes "saves".
    QDir base = QFileInfo(game).isDir() ? QDir(game) : QFileInfo(game).absoluteDir();
    return LeagueExportLocal::Into(LeagueExportLocal::Into(base, QStringLiteral("exports")), sub);
}

void LeagueExport::WriteHtml(QDir html, const ExportProgress& progress, const CTeam* viewerClub)
{
    using namespace LeagueExportLocal;
    const CHelper& helper = HelperOrDefault();
    html.mkpath(QStringLiteral("."));

    // Each league takes two steps: with 3 playable leagues the maximum is 6, and the third (k = 2)
    // reports steps 5 and 6. Skipped leagues do not raise k, so the numbers have no gaps.
    Open(progress, 2 * helper.CountPlayableLeagues());
    int k = 0;
    for (CLeague* league : g_Leagues)
    {
        if (!IsPlayable(league))
            continue;
        Step(progress, 2 * k + 1, QStringLiteral("%1: Create Standings").arg(league->GetAbbreviation()));
        league->WriteStandingsHtml(html);
        Step(progress, 2 * k + 2, QStringLiteral("%1: Create Schedule").arg(league->GetAbbreviation()));
        league->WriteScheduleHtml(html);
        ++k;
    }
    Close(progress);

    const QDir teams = Into(html, QStringLiteral("teams"));
    Open(progress, helper.CountPlayableTeams());
    k = 0;
    for (const CTeam* club : g_Teams)
    {
        // A null club gives a null league, which IsPlayable refuses, so the club is not
        // dereferenced below.
        const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        if (!IsPlayable(league))
            continue;
        Step(progress, ++k, QStringLiteral("%1: Create Roster").arg(club->GetAbbreviation()));
        club->WriteRosterPage(teams.path(), league, viewerClub);
    }
    Close(progress);

    const QDir players = Into(html, QStringLiteral("players"));
    Open(progress, helper.CountPlayersInPlayableLeagues());
    k = 0;
    for (const CPlayer* player : g_Players)
    {
        // The league comes from the club GetTeamId names; a player for whom no club is found gets
        // no page.
        const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        if (!IsPlayable(league))
            continue;
        Step(progress, ++k, QStringLiteral("%1: Create Player Bio").arg(player->GetFullName()));
        player->WriteHtmlProfile(players, league);
    }
    Close(progress);
}

void LeagueExport::WriteCsv(const QDir& csv, const ExportProgress& progress)
{
    using namespace LeagueExportLocal;
    const CHelper& helper = HelperOrDefault();
    using Writer = void (CHelper::*)(QDir) const;
    struct Row
    {
        const char* text;
        Writer writer;
    };
    // The table's order is the order of writing. QT_TRANSLATE_NOOP only marks a text for
    // translation; the loop translates it under the same context, so the two context names must
    // match.
    static const Row kRows[] = {
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Player Bios"), &CHelper::WritePlayerBioCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Player Ratings"), &CHelper::WritePlayerRatingsCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Skater Stats"), &CHelper::WriteSkaterStatsCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Goalie Stats"), &CHelper::WriteGoalieStatsCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Injured Player"), &CHelper::WritePlayerInjuriesCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Personnel Bios"), &CHelper::WritePersonnelCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Teams"), &CHelper::WriteTeamsCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Leagues"), &CHelper::WriteLeaguesCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Schedules"), &CHelper::WriteSchedulesCsv},
        {QT_TRANSLATE_NOOP("CreateTeamFile", "Create Injuries"), &CHelper::WriteInjuryTypesCsv},
    };
    Open(progress, 10 * helper.CountPlayableLeagues());
    // The steps start at 4, as the export has always counted them.
    int step = 4;
    for (const Row& row : kRows)
    {
        Step(progress, step++, QCoreApplication::translate("CreateTeamFile", row.text));
        (helper.*row.writer)(csv);
    }
    Close(progress);
}

#pragma once

#include <QDir>
#include <QString>
#include <functional>

class CTeam;

// How an export reports its progress: the team-file dialog hands in its three
// progress signals; each step is followed by one turn of the progress hook, so
// the progress dialog repaints.
struct ExportProgress
{
    std::function<void(int maximum)> open;
    std::function<void(int step, const QString& text)> update;
    std::function<void()> close;
};

// The exports of league data: the HTML pages of the playable leagues and the
// ten CSV files. Both write below the game folder's "exports".
class LeagueExport
{
public:
    // The game folder's "exports/<sub>", made when missing. Without a game
    // folder on disk, "exports" lies in the saved-games folder itself.
    static QDir ExportsFolder(const QString& sub);

    // Standings and schedule pages of every playable league into the folder,
    // roster pages of their clubs into its "teams" and profile pages of their
    // players into its "players". The roster pages word the ratings by what
    // the viewer's club knows of each player (null: no club).
    static void WriteHtml(QDir html, const ExportProgress& progress, const CTeam* viewerClub);
    // The ten CSV files into the folder.
    static void WriteCsv(const QDir& csv, const ExportProgress& progress);
};

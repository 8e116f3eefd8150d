/*
 * Picks the folders the game works in and fills the player's data folder from the shipped
 * defaults. Make weighs the installed data, the installer's markers and paths.cfg, and returns a
 * Plan with six folders, the startup text and the first-start flag. StoredFolderKeys and Install
 * then read the plan's entries by index, so the three share one fixed order. Make is not a dry
 * run: it already creates the chosen data folder and the saved games folder on disk. New folders
 * go through MakeFolder, which refuses a root and a folder directly beneath one.
 */
#include "app/FolderSetup.h"

#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace
{
// Lends the code below a tr() whose translations are filed under the context FolderSetup.
struct FolderSetupText
{
    Q_DECLARE_TR_FUNCTIONS(FolderSetup)
};

// Adds the slash without looking at folder: an empty folder gives "/name", a path at the root.
// Callers therefore test for an empty folder before they join or copy.
QString Join(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool HoldsInstalledData(const QString& dataFolder)
{
    return QFileInfo(Join(dataFolder, QStringLiteral("database/names.txt"))).isFile();
}

// The documents folder's home of the player's data.
QString DocumentsData(const QString& documents)
{
    // Without this test an empty documents path would be joined into a path that starts at the
    // root. The empty result tells callers to pass over this candidate.
    if (!FolderSetup::IsAcceptableFolder(documents))
        return QString();
    return Join(
        Join(Join(documents, PlatformFolders::OrganisationName()), PlatformFolders::ApplicationName()),
        QStringLiteral("data"));
}

// The first candidate that exists or can be made; the first one when none can.
QString FirstUsable(const QStringList& candidates)
{
    // The test has a side effect: the folder chosen is created if it is missing. Candidates after
    // it are left untouched, so the order of the list is the order of preference.
    for (const QString& folder : candidates)
    {
        if (FolderSetup::IsAcceptableFolder(folder) && FolderSetup::MakeFolder(folder))
            return QDir(folder).absolutePath();
    }
    // This fallback was neither made nor checked, so a returned path is no proof that the folder
    // exists.
    return candidates.isEmpty() ? QString() : candidates.first();
}

void AddLabel(QString& text, int number, const QString& path)
{
    // The path is appended after arg() has run, so a "%1" inside a folder name stays as it is.
    text += QStringLiteral("\ng_FolderList path (%1):\n").arg(number) + path;
}

// Copies the regular files directly inside source into target, by name order.
// Keep leaves a file the target already has; replace deletes it first.
void CopyFiles(const QString& source, const QString& target, bool replace)
{
    // A missing source or target makes the whole copy a quiet no-op. Subfolders are not entered
    // either, which is why Install names each one it wants copied.
    if (!IsFolder(source) || !IsFolder(target))
        return;
    const QDir from(source);
    const QStringList files = from.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : files)
    {
        const QString destination = Join(target, name);
        if (QFileInfo::exists(destination))
        {
            if (!replace)
                continue;
            // QFile::copy does not overwrite, so the old file has to go first.
            QFile::remove(destination);
        }
        QFile::copy(from.filePath(name), destination);
    }
}
} // namespace

// Accepts an absolute path that is not a root. The path is cleaned before the root test, so
// "/games/.." counts as "/" and is refused.
bool FolderSetup::IsAcceptableFolder(const QString& path)
{
    if (path.trimmed().isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    return !QDir(QDir::cleanPath(path)).isRoot();
}

// Returns true when the folder exists at the end, whether it was there before or was made now, so
// it can be called again for the same path.
bool FolderSetup::MakeFolder(const QString& path)
{
    if (!IsAcceptableFolder(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    // The nearest folder that exists must not be a root: the game never puts a
    // folder of its own directly into "/".
    QString existing = clean;
    // Climbs to the nearest ancestor that exists. For "/home/u/games/data" with only "/home/u"
    // present it stops at "/home/u", and the two missing levels may be made. For "/games/data"
    // with no "/games" it stops at "/", and the request is refused below.
    while (!QFileInfo(existing).exists())
    {
        // The parent of a root is the root itself. If even that does not exist, such as a drive
        // that is not there, the climb would never end without this test.
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    // The nearest existing entry can also be a plain file, and no folder can be made beneath one.
    if (!QFileInfo(existing).isDir() || QDir(existing).isRoot())
    {
        LogLine(QStringLiteral("Startup - Not able to create folder %1!").arg(clean));
        return false;
    }
    return QDir().mkpath(clean) && QFileInfo(clean).isDir();
}

// Returns the user folder first and the custom folder second. A file that cannot be opened, or a
// key that is absent, leaves its part empty, and FirstUsable in Make then passes over it.
QPair<QString, QString> FolderSetup::ReadPathsFile(const QString& path)
{
    QPair<QString, QString> folders;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return folders;
    QTextStream in(&file);
    QStringList lines;
    while (!in.atEnd())
        lines.append(in.readLine().simplified());
    // The value stands on the line after its key: "path_user_data" followed by "/games/a" gives
    // "/games/a". The loop ends one line early so that i + 1 stays in range, and a key on the last
    // line has no value. If a key comes twice, the later one wins.
    for (int i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines.at(i).contains(QLatin1String("path_user_data")))
            folders.first = lines.at(i + 1);
        else if (lines.at(i).contains(QLatin1String("path_cust_data")))
            folders.second = lines.at(i + 1);
    }
    return folders;
}

// The folder is read from the third line by position; the text before the equals sign is not
// checked.
QString FolderSetup::ReadNamedFolder(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    QStringList lines;
    while (lines.size() < 3 && !in.atEnd())
        lines.append(in.readLine());
    // value(2) gives an empty string for a file of fewer than three lines, which then fails the
    // search for '='.
    const QString line = lines.value(2);
    const int first = line.indexOf(QLatin1Char('='));
    if (first < 0)
        return QString();
    // Takes the text between the first and the second equals sign: "dir=/games=x" gives "/games".
    return line.mid(first + 1).section(QLatin1Char('='), 0, 0);
}

QString FolderSetup::FindSkinFolder(const QString& programFolder)
{
    QDir dir(programFolder);
    // A successful cd has already entered "data", so the loop ends inside it. Otherwise it tries
    // one folder higher each time, until there is no parent left.
    while (!dir.cd(QStringLiteral("data")))
    {
        if (!dir.cdUp())
            break;
    }
    // A cd that fails leaves the directory where it was, so the result is the deepest folder
    // reached and need not end in "skins/default".
    dir.cd(QStringLiteral("skins"));
    dir.cd(QStringLiteral("default"));
    return dir.absolutePath();
}

// The cases are tried in a fixed order: a newer marker beats paths.cfg, and paths.cfg beats the
// regular start. Those need installed data; without it a default marker may name the folder, and
// the working folder comes last.
FolderSetup::Plan FolderSetup::Make(const Input& input)
{
    Plan plan;
    plan.markerTime = input.markerTime;
    QString& text = plan.startupText;

    const QString app = QDir(input.programFolder).absolutePath();
    text += QStringLiteral("\nQt application dir path (1):\n") + input.programFolder;
    text += QStringLiteral("\ng_FolderList path (1, DMPT_APP):\n") + app;

    // The installation's data: beside the program, one folder up, or in the
    // documents folder where an earlier start installed it.
    const QString documentsData = DocumentsData(input.documentsFolder);
    QString dataFolder;
    for (const QString& candidate :
         {Join(app, QStringLiteral("data")), Join(QFileInfo(app).absolutePath(), QStringLiteral("data")),
          documentsData})
    {
        // The first candidate with data wins, so data beside the program hides data in the
        // documents folder.
        if (!candidate.isEmpty() && HoldsInstalledData(candidate))
        {
            dataFolder = QDir(candidate).absolutePath();
            break;
        }
    }
    plan.dataFound = !dataFolder.isEmpty();

    // The installer's markers: the custom one counts only without a default one.
    const QString working = QDir(input.workingFolder).absolutePath();
    const QFileInfo defaultMarker(Join(working, QStringLiteral("default_folders.ini")));
    const QFileInfo customMarker(Join(working, QStringLiteral("custom_folders.ini")));
    const QFileInfo& marker = defaultMarker.isFile() ? defaultMarker : customMarker;
    // Strictly later: a marker whose time equals the input time has been dealt with. The plan
    // carries the marker's time onward, so passing it in as the next input keeps the same marker
    // from counting as new again.
    const bool markerNewer = marker.isFile() && marker.lastModified() > input.markerTime;
    if (marker.isFile())
        plan.markerTime = marker.lastModified();

    const QString pathsFile = Join(input.configFolder, QStringLiteral("paths.cfg"));
    const bool hasPathsFile = plan.dataFound && QFileInfo(pathsFile).isFile();

    const QString workingData = Join(working, QStringLiteral("data"));
    QString user;
    QString cust;
    QList<int> labels;
    if (plan.dataFound && markerNewer && defaultMarker.isFile())
    {
        plan.folderCase = Case::DefaultMarker;
        user = cust = FirstUsable({documentsData, dataFolder});
        labels = {23, 24, 25, 26};
    }
    else if (plan.dataFound && markerNewer)
    {
        // Reached only when there is no default marker, so the newer marker must be the custom
        // one.
        plan.folderCase = Case::CustomMarker;
        user = cust = FirstUsable({workingData, dataFolder});
        labels = {31, 32, 33, 34};
    }
    else if (hasPathsFile)
    {
        // A key the file lacks, or a folder that is no absolute path, leaves
        // that folder where a regular start has it.
        plan.folderCase = Case::PathsFile;
        const auto named = ReadPathsFile(pathsFile);
        user = FirstUsable({named.first, dataFolder});
        cust = FirstUsable({named.second, dataFolder});
        labels = {18, 19, 20, 22};
    }
    else if (plan.dataFound)
    {
        plan.folderCase = Case::Regular;
        user = cust = dataFolder;
        labels = {35, 36, 37, 38};
    }
    else if (defaultMarker.isFile())
    {
        // A marker that names no usable folder sends the data to the documents
        // folder, where the next start looks for it.
        plan.folderCase = Case::NamedFolder;
        const QString named = ReadNamedFolder(defaultMarker.absoluteFilePath());
        QStringList candidates;
        // Tested before the join, because an empty name would turn into "/data".
        if (IsAcceptableFolder(named))
            candidates.append(Join(named, QStringLiteral("data")));
        candidates << documentsData << workingData;
        user = cust = FirstUsable(candidates);
        labels = {6, 7, 8, 9};
    }
    else
    {
        plan.folderCase = Case::WorkingFolder;
        user = cust = FirstUsable({workingData, documentsData});
        labels = {10, 11, 12, 13};
    }

    // The saved games always live in the player's data folder.
    const QString saves = Join(user, QStringLiteral("saved_games"));
    // Must come before the entries are built, which give the saves an absolute path only if the
    // folder exists.
    MakeFolder(saves);

    // Looked at only now because FirstUsable may just have created the working data folder; asked
    // earlier, the answer could have been the working folder itself.
    const QString data = IsFolder(workingData) ? QDir(workingData).absolutePath() : working;
    const QString config = QDir(input.configFolder).absolutePath();
    // The order is a contract: 0 program, 1 data, 2 configuration, 3 user, 4 custom, 5 saved
    // games. StoredFolderKeys and Install pick entries by these numbers.
    plan.entries = {app, data, config, user, cust, IsFolder(saves) ? QDir(saves).absolutePath() : saves};

    AddLabel(text, labels.at(0), data);
    AddLabel(text, labels.at(1), config);
    AddLabel(text, labels.at(2), user);
    // Only this case can have a custom folder that differs from the user folder. Its label 21 is
    // the number left out of 18, 19, 20, 22.
    if (plan.folderCase == Case::PathsFile)
        AddLabel(text, 21, cust);
    AddLabel(text, labels.at(3), plan.entries.at(5));

    // A user folder without names.txt also counts as a first start, even when no marker is newer.
    plan.firstStart = markerNewer || !HoldsInstalledData(user);

    // The shipped data sits beside the program, or one folder up as the
    // installation's data may.
    for (const QString& candidate : {Join(app, QStringLiteral("default_data")),
                                     Join(QFileInfo(app).absolutePath(), QStringLiteral("default_data"))})
    {
        if (IsFolder(candidate))
        {
            plan.defaultData = QDir(candidate).absolutePath();
            break;
        }
    }
    return plan;
}

// Turns the plan into key and path pairs with backslashes: "C:/Games/data" becomes
// "C:\Games\data". pref_data is the parent of the configuration folder, not the folder itself.
QList<QPair<QString, QString>> FolderSetup::StoredFolderKeys(const Plan& plan)
{
    auto backslashed = [](QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); };
    QList<QPair<QString, QString>> keys = {
        {QStringLiteral("pref_data"), backslashed(QFileInfo(plan.entries.value(2)).absolutePath())},
        {QStringLiteral("user_data"), backslashed(plan.entries.value(3))},
        {QStringLiteral("cust_data"), backslashed(plan.entries.value(4))},
        {QStringLiteral("app_path"), backslashed(plan.entries.value(0))},
    };
    // An entry the plan does not have yields an empty path, and its key is dropped rather than
    // handed on blank.
    keys.removeIf([](const QPair<QString, QString>& key) { return key.second.isEmpty(); });
    return keys;
}

// Fills the user folder from plan.defaultData. Without shipped data the folders are still made and
// the progress still runs; only the copying is left out. The callbacks and startupText are
// optional, and each is tested before use.
void FolderSetup::Install(const Plan& plan, const Progress& progress, QString* startupText)
{
    auto step = [&progress](int value)
    {
        if (progress.update)
            progress.update(value, FolderSetupText::tr("Copy Data..."));
    };
    auto label = [&plan, startupText](int number)
    {
        if (startupText)
            *startupText += QStringLiteral("\ndefault_data path (%1):\n").arg(number) + plan.defaultData;
    };
    auto makeOrSay = [&progress](const QString& folder, const char* failure)
    {
        // MakeFolder stands first in the condition so that the folder is made even when there is
        // no message callback.
        if (!MakeFolder(folder) && progress.message)
            progress.message(FolderSetupText::tr("Error!"), FolderSetupText::tr(failure));
    };

    if (progress.open)
        progress.open(5);

    const QString source = plan.defaultData;
    const QString user = plan.entries.value(3);
    // Guards the copies below: with an empty source, Join would give paths such as "/misc" at the
    // root.
    const bool haveSource = IsFolder(source);
    const QString sets = Join(user, QStringLiteral("quickstart_games"));
    MakeFolder(sets);

    // The two modern quick-start sets with their pictures. Logos the player
    // replaced stay his; the default pictures are the installation's.
    for (const QString& set : {QStringLiteral("Majors.quick"), QStringLiteral("OpeningDay.quick")})
    {
        const QString from = Join(Join(source, QStringLiteral("quickstart_games")), set);
        const QString to = Join(sets, set);
        MakeFolder(to);
        if (haveSource)
            CopyFiles(from, to, true);
        const QString graphics = Join(to, QStringLiteral("graphics"));
        makeOrSay(graphics, "Could not create graphics folder!");
        makeOrSay(Join(graphics, QStringLiteral("logo_teams")), "Could not create logo_teams folder!");
        makeOrSay(Join(graphics, QStringLiteral("logo_leagues")), "Could not create logo_leagues folder!");
        makeOrSay(Join(graphics, QStringLiteral("player_pics")), "Could not create player_pics folder!");
        makeOrSay(Join(graphics, QStringLiteral("personnel_pics")),
                  "Could not create personnel_pics folder!");
        if (haveSource)
        {
            const QString fromGraphics = Join(from, QStringLiteral("graphics"));
            for (const char* sub : {"logo_teams", "logo_leagues"})
                CopyFiles(Join(fromGraphics, QLatin1String(sub)), Join(graphics, QLatin1String(sub)), false);
            for (const char* sub : {"player_pics", "personnel_pics"})
                CopyFiles(Join(fromGraphics, QLatin1String(sub)), Join(graphics, QLatin1String(sub)), true);
            // Copies just the files lying directly in graphics, so the logos kept above are not
            // touched by this replace.
            CopyFiles(fromGraphics, graphics, true);
        }
        step(1);
    }

    // The rest: (shipped folder, folder in the player's data, progress, label).
    const struct
    {
        const char* folder;
        // The position reported once the row is done; 0 reports nothing. The values never fall and
        // end at 5, the number given to progress.open.
        int progress;
        // The number written to the startup text; 0 writes none, as for the flags, which belong to
        // the database row before them.
        int label;
        bool replace;
    } rest[] = {
        {"quickstart_games/Historical.quick", 2, 1, true},
        {"misc", 2, 2, true},
        {"database", 3, 3, true},
        {"database/nation_flags", 3, 0, true},
        {"schedules", 4, 4, true},
        {"text", 4, 5, true},
        {"logo_templates", 5, 6, true},
        // The shipped list of saved games only starts a list; the player's own
        // list names his games and is never replaced.
        {"saved_games", 0, 7, false},
    };
    for (const auto& r : rest)
    {
        if (r.label > 0)
            label(r.label);
        const QString to = Join(user, QLatin1String(r.folder));
        // Makes missing parents too, so a row such as "database/nation_flags" does not depend on
        // the row before it.
        MakeFolder(to);
        if (haveSource)
            CopyFiles(Join(source, QLatin1String(r.folder)), to, r.replace);
        if (r.progress > 0)
            step(r.progress);
    }

    if (progress.close)
        progress.close();
}

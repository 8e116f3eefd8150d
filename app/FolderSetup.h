#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Where this start finds the game's folders, and whether it must install the
// player's data first. The plan is made from the installation's folders, the
// installer's marker files in the working folder ("default_folders.ini",
// "custom_folders.ini") and the config folder's "paths.cfg":
//
// - the installation's data is found where "data/database/names.txt" lies:
//   beside the program, one folder up, or under the documents folder's
//   "Tallowmere Dodivozaziru/Rimeholt 2014";
// - a marker newer than the time kept in the settings makes the documents
//   folder (default marker) or the working folder (custom marker) the home of
//   the player's data; "paths.cfg" may name the two data folders instead;
// - without installation data the player's data goes to the folder that
//   "default_folders.ini" names, else to the working folder's "data".
//
// A start installs the player's data when a marker is newer than the kept time
// or when the chosen data folder has never been filled; an installed folder is
// never filled again until the installer leaves a newer marker, so the
// player's own changes survive every ordinary start.
class FolderSetup
{
public:
    enum class Case
    {
        Regular,       // the installation's data folder is the player's
        DefaultMarker, // a newer "default_folders.ini": the documents folder
        CustomMarker,  // a newer "custom_folders.ini": the working folder
        PathsFile,     // "paths.cfg" names the folders
        NamedFolder,   // no installation data; "default_folders.ini" names the folder
        WorkingFolder, // no installation data; the working folder's "data"
    };

    struct Input
    {
        QString programFolder;
        QString workingFolder;
        QString configFolder;
        QString documentsFolder;
        // The marker time kept in the settings.
        QDateTime markerTime;
    };

    struct Plan
    {
        // Entries DMPT_APP to DMPT_SAVES.
        QStringList entries;
        Case folderCase = Case::Regular;
        bool dataFound = false;
        bool firstStart = false;
        // The marker time to keep once the installation has run (unchanged
        // when no marker file is there).
        QDateTime markerTime;
        // The shipped "default_data" that an installation copies from; empty
        // when the installation has none.
        QString defaultData;
        // The start-up text of the folders, for the trace log.
        QString startupText;
    };

    // What the installation shows while it copies; each may be left empty.
    struct Progress
    {
        std::function<void(int max)> open;
        std::function<void(int step, const QString& text)> update;
        std::function<void()> close;
        std::function<void(const QString& title, const QString& text)> message;
    };

    // Decides the case and the folders; creates the folders the case needs
    // (the player's data folders and the saved games folder). Writes nothing
    // else.
    static Plan Make(const Input& input);

    // Copies the shipped data into the player's data folder. Steps whose
    // source or target folder cannot be reached are left out; a file the
    // player replaced in the team and league logo folders, and a list of saved
    // games he already has, are kept. Appends the sources to the start-up text.
    static void Install(const Plan& plan, const Progress& progress, QString* startupText);

    // Keys of the platform settings store written on a first start without
    // installation data, in order, with their values (backslashes for slashes).
    static QList<QPair<QString, QString>> StoredFolderKeys(const Plan& plan);

    // A folder path taken from a file may be used only when it is absolute,
    // not empty and not a file-system root.
    static bool IsAcceptableFolder(const QString& path);
    // Creates the folder with its missing parents; never creates a folder
    // directly in a file-system root. True when the folder exists afterwards.
    static bool MakeFolder(const QString& path);

    // The folder of "paths.cfg" values: "path_user_data" and "path_cust_data"
    // each name the folder on the line after them; the last value wins.
    static QPair<QString, QString> ReadPathsFile(const QString& path);
    // The folder named on the third line of "default_folders.ini" (the text
    // between the first "=" and the next "=" or the line's end).
    static QString ReadNamedFolder(const QString& path);

    // The skin folder "data/skins/default", searched from the program's folder
    // upwards, as the style sheet and the button styles find it.
    static QString FindSkinFolder(const QString& programFolder);
};

#pragma once

#include <QString>

// Where the game finds the user's folders on this machine. Tests point both at
// temporary folders.
class PlatformFolders
{
public:
    // The environment variable APPDATA when set, otherwise the desktop's config
    // location.
    static QString AppDataFolder();
    // The user's documents folder.
    static QString DocumentsFolder();
    // AppData/"Tallowmere Dodivozaziru"/"Rimeholt 2014"/"config": settings.dat lives here.
    static QString ConfigFolder();

    static void SetDocumentsFolder(const QString& folder);

    static QString OrganisationName() { return QStringLiteral("Tallowmere Dodivozaziru"); }
    static QString ApplicationName() { return QStringLiteral("Rimeholt 2014"); }
};

/*
 * Works out the user's folders from the APPDATA variable, the system's standard locations and a
 * process-wide override for documents.
 */
#include "core/database/PlatformFolders.h"

#include <QStandardPaths>

namespace
{
QString& DocumentsOverride()
{
    static QString s;
    return s;
}
} // namespace

QString PlatformFolders::AppDataFolder()
{
    const QString env = qEnvironmentVariable("APPDATA");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString PlatformFolders::DocumentsFolder()
{
    // An empty override counts as none, so setting an empty folder brings the system's location
    // back.
    if (!DocumentsOverride().isEmpty())
        return DocumentsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PlatformFolders::ConfigFolder()
{
    return AppDataFolder() + QLatin1Char('/') + OrganisationName() + QLatin1Char('/') + ApplicationName() +
           QStringLiteral("/config");
}

void PlatformFolders::SetDocumentsFolder(const QString& folder)
{
    DocumentsOverride() = folder;
}

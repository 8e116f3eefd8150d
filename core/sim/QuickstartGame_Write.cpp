// Writing a quick-start set: the open game's record files into a set folder.
#include "core/sim/QuickstartGame.h"

#include "core/database/DATABASE.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameFolderCopy.h"
#include "core/database/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QMap<QString, QByteArray> QuickstartGame::SetFiles()
{
    QMap<QString, QByteArray> files;
    QTemporaryDir saves;
    if (!saves.isValid() || !g_pDatabase)
        return files;
    // A set starts without news: the message texts live beside the game.
    g_pDatabase->ClearMessages();
    if (!g_pDatabase->SaveGameTo(saves.path() + QStringLiteral("/set")))
        return files;
    return FolderFiles(saves.path() + QStringLiteral("/set"));
}

QMap<QString, QByteArray> QuickstartGame::FolderFiles(const QString& path)
{
    QMap<QString, QByteArray> files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

bool QuickstartGame::WriteSet(const QString& folder, const QMap<QString, QByteArray>& files,
                              const QString& pictures)
{
    // The set is written whole beside the old one and takes its place at
    // once: a program that ends midway leaves the old set or the new one.
    const auto addPictures = [&](const QString& staging, QString* failed)
    {
        return GameFolderCopy::MakePictureFolders(staging, failed) &&
               (pictures.isEmpty() || GameFolderCopy::CopyTree(pictures, staging + QStringLiteral("/graphics"), failed));
    };
    QString error;
    if (FolderSwap::WriteFolder(folder, files, addPictures, &error))
        return true;
    LogLine(QStringLiteral("QuickstartGame::WriteSet - %1: %2 could not be written ").arg(folder, error));
    return false;
}

QString QuickstartGame::KeepDatabaseWorld(const QString& setName)
{
    const QString folder = DatabaseSetFolder(setName);
    const QMap<QString, QByteArray> files = SetFiles();
    const QString own = SetFolder(setName);
    if (folder.isEmpty() || files.isEmpty() ||
        !WriteSet(folder, files, own.isEmpty() ? QString() : own + QStringLiteral("/graphics")))
        return QString();
    return folder;
}

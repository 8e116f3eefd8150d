// Writing a quick-start set: the open game's record files into a set folder.
#include "core/sim/QuickstartGame.h"

#include "core/database/DATABASE.h"
#include "core/database/GameFolderCopy.h"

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
    QDir().mkpath(folder);
    bool ok = QFileInfo(folder).isDir();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    {
        const QString path = folder + QLatin1Char('/') + it.key();
        // Pictures go into their sub-folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == it.value())
            continue;
        existing.close();
        QFile out(path + QStringLiteral(".new"));
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size() || !out.flush())
        {
            ok = false;
            continue;
        }
        out.close();
        QFile::remove(path);
        ok = QFile::rename(path + QStringLiteral(".new"), path) && ok;
    }
    ok = GameFolderCopy::MakePictureFolders(folder) && ok;
    if (!pictures.isEmpty())
        ok = GameFolderCopy::CopyTree(pictures, folder + QStringLiteral("/graphics")) && ok;
    return ok;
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

/*
 * Keeps the step lines of a game in memory and writes them out as one text file at the end. Append
 * drops its lines unless the text is wanted, and Write asks TargetFolder for a place before it
 * opens the file. A failure on the way is logged and answered with an empty path.
 */
#include "core/sim/GameStepText.h"

#include "core/database/GlobalState.h"
#include "core/database/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

GameStepText::GameStepText() : m_bWanted(g_bDebugMode) {}

void GameStepText::Append(const QStringList& lines)
{
    if (m_bWanted)
        m_lLines += lines;
}

QString GameStepText::TargetFolder()
{
    auto writable = [](const QString& folder)
    {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isDir() && info.isWritable();
    };
    // The size is checked first, as the folder list can be shorter than the index.
    if (g_FolderList.size() > DMPT_DATA && !g_FolderList[DMPT_DATA].isEmpty())
    {
        const QString beside = QFileInfo(g_FolderList[DMPT_DATA]).absolutePath();
        if (writable(beside))
            return beside;
    }
    if (g_FolderList.size() > DMPT_CUST && !g_FolderList[DMPT_CUST].isEmpty())
    {
        const QString debug = QDir(g_FolderList[DMPT_CUST]).filePath(QStringLiteral("debug"));
        // The result is not looked at: the check below tells whether the folder can be used.
        QDir().mkpath(debug);
        if (writable(debug))
            return debug;
    }
    return QString();
}

QString GameStepText::Write() const
{
    if (!m_bWanted)
        return QString();
    const QString folder = TargetFolder();
    if (folder.isEmpty())
    {
        LogLine(QStringLiteral("GameStepText - no writable folder for game.txt"));
        return QString();
    }
    const QString path = QDir(folder).filePath(QStringLiteral("game.txt"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LogLine(QStringLiteral("GameStepText - cannot write %1").arg(path));
        return QString();
    }
    for (const QString& line : m_lLines)
    {
        file.write(line.toUtf8());
        file.write("\n");
    }
    // QSaveFile writes to a temporary file; an earlier write error surfaces here, and game.txt is
    // replaced only when this succeeds.
    if (!file.commit())
    {
        LogLine(QStringLiteral("GameStepText - cannot write %1").arg(path));
        return QString();
    }
    return path;
}

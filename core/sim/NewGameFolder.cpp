/*
 * Makes the folder of a new game, fills it and takes it away again. Check turns the entry into
 * m_sName, and Create and CreateFromSet run it before they touch the disk. m_sPath is where the
 * copy steps write, and m_bMadeHere is what lets Discard remove that folder. Check, both create
 * methods and MakePictureFolders leave their reason in m_sError when they return false, while a
 * file that fails to copy is only logged. AbandonOpenGame uses none of this state: it works from
 * the open database.
 */
#include "core/sim/NewGameFolder.h"

#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GameFolderCopy.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/ShellServices.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const char* const NewGameFolder::kPictureFolders[4] = {"logo_teams", "logo_leagues", "player_pics",
                                                       "personnel_pics"};

namespace NewGameFolderLocal
{
// Supplies tr() with the context "NewGameFolder", the same one the QT_TRANSLATE_NOOP texts below
// are marked with, so both kinds of text are looked up together.
struct NewGameFolderText
{
    Q_DECLARE_TR_FUNCTIONS(NewGameFolder)
};

QString NewGameSavesFolder()
{
    // Empty when the folder list is too short. Callers test for that, because QDir takes an empty
    // path as the current directory.
    return DMPT_SAVES < g_FolderList.size() ? g_FolderList.at(DMPT_SAVES) : QString();
}
} // namespace NewGameFolderLocal

using namespace NewGameFolderLocal;

QString NewGameFolder::FolderName(const QString& entered)
{
    const QString name = entered.simplified();
    // Tested before the suffix goes on, so a blank entry stays empty instead of turning into a
    // name made of ".lg".
    if (name.isEmpty())
        return QString();
    return SanitizeFileName(name) + QStringLiteral(".lg");
}

bool NewGameFolder::Check(const QString& entered)
{
    m_sError.clear();
    m_sName = FolderName(entered);
    // A name the folder would have to alter is refused with the reason, never
    // changed behind the player's back.
    m_sError = GameNameRefusal(entered.simplified());
    if (!m_sError.isEmpty())
    {
        // A refused name is cleared, but one refused below because the game exists stays readable
        // through Name().
        m_sName.clear();
        return false;
    }
    const QString saves = NewGameSavesFolder();
    // Without a saves folder there is nothing to compare with and the check passes; Create and
    // CreateFromSet then fail on the empty path themselves.
    if (!saves.isEmpty() && QFileInfo::exists(saves + QLatin1Char('/') + m_sName))
    {
        m_sError = NewGameFolderText::tr("This game name already exists!");
        return false;
    }
    return true;
}

bool NewGameFolder::Create(const QString& entered)
{
    // Reset before the check, so that a Discard after a failed attempt cannot remove the folder of
    // an earlier successful one.
    m_bMadeHere = false;
    m_sPath.clear();
    if (!Check(entered))
        return false;
    const QString saves = NewGameSavesFolder();
    QDir folder(saves);
    // The empty test has to come first: mkpath on an empty QDir would make the game folder in the
    // current directory.
    if (saves.isEmpty() || !folder.mkpath(m_sName))
    {
        m_sError = NewGameFolderText::tr("Could not create game folder!");
        LogLine(QStringLiteral("NewGameFolder - cannot make the game folder %1").arg(m_sName));
        return false;
    }
    m_sPath = folder.absoluteFilePath(m_sName);
    m_bMadeHere = true;
    return true;
}

bool NewGameFolder::CreateFromSet(const QString& entered, const QString& setFolder,
                                  const NewGameProgress& progress)
{
    m_bMadeHere = false;
    m_sPath.clear();
    if (!Check(entered))
        return false;
    const QString saves = NewGameSavesFolder();
    const QString target = saves.isEmpty() ? QString() : QDir(saves).absoluteFilePath(m_sName);
    // The copy steps write to m_sPath, so it points at the staging folder while they run. Only a
    // picture folder that cannot be made fails the whole; files and pictures that do not copy are
    // logged and left out.
    const auto fill = [&](const QString& staging, QString*)
    {
        m_sPath = staging;
        CopySetFiles(setFolder, progress);
        if (!MakePictureFolders())
            return false;
        CopySetPictures(setFolder, progress);
        return true;
    };
    m_sError.clear();
    if (target.isEmpty() || !GameFolderCopy::MakeFolderWhole(target, fill))
    {
        // The path may still name the staging folder here.
        m_sPath.clear();
        // A message from MakePictureFolders is more exact and is kept; the general one covers the
        // other failures.
        if (m_sError.isEmpty())
            m_sError = NewGameFolderText::tr("Could not create game folder!");
        LogLine(QStringLiteral("NewGameFolder - cannot make the game folder %1").arg(m_sName));
        return false;
    }
    // Moves the path from the staging folder to the final one; later steps and Discard work on it.
    m_sPath = target;
    m_bMadeHere = true;
    return true;
}

void NewGameFolder::UseFolder(const QString& path)
{
    // Made absolute before the name is taken, so a relative path such as "." gives the real
    // folder's name.
    m_sPath = QDir(path).absolutePath();
    m_sName = QFileInfo(m_sPath).fileName();
    m_sError.clear();
    m_bMadeHere = false;
}

void NewGameFolder::CopyFiles(const QString& from, const QString& to, const NewGameProgress& progress) const
{
    // Without QDir::Hidden in the filter, hidden files are not listed and so not copied.
    const QStringList files = QDir(from).entryList(QDir::Files, QDir::Name);
    progress.Open(static_cast<int>(files.size()));
    for (int i = 0; i < files.size(); ++i)
    {
        // Reported before the copy: three files give the steps 0, 1 and 2 of a maximum of 3.
        progress.Update(i, NewGameFolderText::tr("Copy Files ..."));
        const QString target = QStringLiteral("%1/%2").arg(to, files.at(i));
        // QFile::copy does not overwrite, so a file already in the target stays as it is and is
        // logged as not copied.
        if (!QFile::copy(from + QLatin1Char('/') + files.at(i), target))
            LogLine(QStringLiteral("NewGameFolder - %1 was not copied").arg(files.at(i)));
    }
}

void NewGameFolder::CopySetFiles(const QString& setFolder, const NewGameProgress& progress) const
{
    // With an empty path the targets would become "/name", at the root of the file system.
    if (!m_sPath.isEmpty())
        CopyFiles(setFolder, m_sPath, progress);
}

bool NewGameFolder::MakePictureFolders()
{
    // Entry 0 belongs to "graphics" itself and entry i + 1 to kPictureFolders[i], so both arrays
    // must keep the same order: index 2, "player_pics", reports entry 3.
    static const char* const kMessages[5] = {
        QT_TRANSLATE_NOOP("NewGameFolder", "Could not create graphics folder!"),
        QT_TRANSLATE_NOOP("NewGameFolder", "Could not create logo_teams folder!"),
        QT_TRANSLATE_NOOP("NewGameFolder", "Could not create logo_leagues folder!"),
        QT_TRANSLATE_NOOP("NewGameFolder", "Could not create player_pics folder!"),
        QT_TRANSLATE_NOOP("NewGameFolder", "Could not create personnel_pics folder!")};
    // mkpath also succeeds for a folder that is already there, so this can run again on the same
    // game folder.
    QDir game(m_sPath);
    if (m_sPath.isEmpty() || !game.mkpath(QStringLiteral("graphics")))
    {
        m_sError = NewGameFolderText::tr(kMessages[0]);
        return false;
    }
    QDir graphics(game.filePath(QStringLiteral("graphics")));
    for (int i = 0; i < 4; ++i)
        if (!graphics.mkpath(QLatin1String(kPictureFolders[i])))
        {
            m_sError = NewGameFolderText::tr(kMessages[i + 1]);
            return false;
        }
    return true;
}

void NewGameFolder::CopySetPictures(const QString& setFolder, const NewGameProgress& progress) const
{
    // Every picture of the set goes, in whichever folder of its "graphics".
    const QString from = setFolder + QStringLiteral("/graphics");
    // CopyFiles leaves its bar open, so it is ended here before one with the picture count as its
    // maximum is opened.
    progress.Close();
    progress.Open(static_cast<int>(GameFolderCopy::TreeFiles(from).size()));
    QString failed;
    if (!m_sPath.isEmpty() &&
        !GameFolderCopy::CopyTree(from, m_sPath + QStringLiteral("/graphics"), &failed,
                                  [&progress](const QString&, int done, int)
                                  { progress.Update(done, NewGameFolderText::tr("Copy Files ...")); }))
        LogLine(QStringLiteral("NewGameFolder - graphics/%1 was not copied").arg(failed));
}

void NewGameFolder::NewTextEngine()
{
    // The old engine is freed here, so no pointer to it may be used after this call.
    delete g_pTextEngine;
    g_pTextEngine = new TextEngine();
    g_pTextEngine->LoadGameTextFiles(g_pSettings ? g_pSettings->m_iLanguage : 0);
}

void NewGameFolder::Discard()
{
    if (m_bMadeHere && !m_sPath.isEmpty())
    {
        QDir(m_sPath).removeRecursively();
        LogLine(
            QStringLiteral("NewGameFolder - the game folder %1 of a failed start was removed").arg(m_sName));
    }
    // Cleared so that a second call does nothing; m_sPath keeps its value.
    m_bMadeHere = false;
}

bool NewGameFolder::AbandonOpenGame()
{
    if (!g_pDatabase)
        return false;
    // Name and path are read while the database is still open, as the close comes before they are
    // used.
    const QString name = g_pDatabase->GetFolderName();
    const QString path = g_pDatabase->GameFolderPath();
    CloseOpenGame();
    // Done even when the folder is left alone below, so the settings stop naming the game either
    // way.
    if (g_pSettings && !name.isEmpty() && g_pSettings->m_sLastGameName == name)
        g_pSettings->SetLastGameName(QString());
    // Only a game folder directly inside the saved games goes: whatever the
    // game's name says, nothing above or beside them.
    const QString saves = NewGameSavesFolder();
    // Canonical paths are compared so that links and different spellings of the saves folder still
    // match. A folder "A.lg" directly in it passes; the saves folder itself or a folder inside
    // "A.lg" does not, as their parents differ.
    const QFileInfo folder(path);
    if (saves.isEmpty() || path.isEmpty() || !folder.isDir() ||
        QFileInfo(folder.absolutePath()).canonicalFilePath() != QFileInfo(saves).canonicalFilePath())
        return false;
    const bool removed = QDir(folder.absoluteFilePath()).removeRecursively();
    LogLine(QStringLiteral("NewGameFolder - the game %1 was abandoned before its first day%2")
                .arg(name, removed ? QString() : QStringLiteral("; its folder could not be removed")));
    return removed;
}

#include "core/database/CSavedGameList.h"

#include "core/database/FileNames.h"
#include "core/database/FileVersions.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/StreamCounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

CSavedGameList* g_pSavedGames = nullptr;

namespace
{
// The smallest entry on disk: seven texts and four dates of at least 4 bytes each,
// four flags and one int. A count that the file cannot hold is refused.
constexpr qint64 kMinEntryBytes = 7 * 4 + 4 * 4 + 4 * 1 + 4;

const QString kWorldFile = QStringLiteral("world.dat");

bool HasWorldFile(const QDir& saves, const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(saves.filePath(folder + QLatin1Char('/') + kWorldFile)).isFile();
}

QString Damaged(const char* text, const QString& file)
{
    return QCoreApplication::translate("CSavedGameList", text).arg(file);
}

// The game's date as its save wrote it: "world.dat" opens with its version and
// the date. Null when the head cannot be read.
QDate WorldFileDate(const QString& path)
{
    QFile world(path);
    if (!world.open(QIODevice::ReadOnly))
        return QDate();
    QDataStream in(&world);
    PrepareGameStream(in);
    int32_t version = -1;
    in >> version;
    const QDate date = ReadDate(in);
    if (!StreamOk(in) || version < 0 || version > kWorldFileVersion)
        return QDate();
    return date;
}

// The folder that holds a listed game's last save: its own, or the whole
// copy a save left beside it when the program ended in the middle of its
// swap (the game's loading puts that copy in its place; a save on its way
// may be at its swap while the list is read, so nothing is moved here).
// Empty when none is there.
QString FolderOnDisk(const QDir& saves, const QString& folder)
{
    if (folder.isEmpty() || HasWorldFile(saves, folder))
        return folder.isEmpty() ? QString() : folder;
    const QString whole = QFileInfo(FolderSwap::WholeCopy(saves.filePath(folder))).fileName();
    return HasWorldFile(saves, whole) ? whole : QString();
}

// What the game's folder says of its save: the date, the league, and whether
// every file the save wrote is still there at the size it was written with.
// Folders saved before they kept an entry of their own give the date alone.
void ReadGameFolder(const QDir& saves, const QString& onDisk, CSavedGameEntry& entry)
{
    const QDir game(saves.filePath(onDisk));
    QString damage;
    const QDate date = WorldFileDate(game.filePath(kWorldFile));
    if (date.isValid())
        entry.m_dGameDate = date;
    else
        damage = Damaged(QT_TRANSLATE_NOOP("CSavedGameList", "The file \"%1\" is damaged."), kWorldFile);

    const QString ownPath = game.filePath(CSavedGameList::FolderEntryFileName());
    if (QFileInfo::exists(ownPath))
    {
        CSavedGameEntry own;
        CSavedGameEntry::FileSizes files;
        // The entry only describes the save, which the game loads without it:
        // an unreadable one is told in the log and leaves the list's own text.
        if (!ReadGameFile(ownPath, [&](QDataStream& in) { return own.LoadFromFolder(in, files); }))
            LogLine(QStringLiteral("CSavedGameList::Scan - %1 of %2 cannot be read ")
                        .arg(CSavedGameList::FolderEntryFileName(), entry.m_sFolderName));
        else if (!own.m_sLeagueName.isEmpty())
            entry.m_sLeagueName = own.m_sLeagueName;
        for (const auto& [name, size] : files)
        {
            if (!damage.isEmpty())
                break;
            // A name that would lead out of the folder names no file of the save.
            if (SanitizeFileName(name) != name)
                continue;
            const QFileInfo file(game.filePath(name));
            if (!file.isFile())
                damage = Damaged(QT_TRANSLATE_NOOP("CSavedGameList", "The file \"%1\" is missing."), name);
            else if (file.size() != size)
                damage = Damaged(
                    QT_TRANSLATE_NOOP("CSavedGameList", "The file \"%1\" is not the size it was saved with."),
                    name);
        }
    }
    if (!damage.isEmpty() && damage != entry.m_sDamage)
        LogLine(QStringLiteral("CSavedGameList::Scan - %1: %2 ").arg(entry.m_sFolderName, damage));
    entry.m_sDamage = damage;
}
} // namespace

bool CSavedGameList::Read(const QString& savesFolder)
{
    const QString path = QDir(savesFolder).filePath(FileName());
    RecordList<CSavedGameEntry> read;
    const bool ok = ReadGameFile(
        path,
        [&read, &path](QDataStream& in)
        {
            int32_t count = 0;
            in >> count;
            // An empty file holds no list at all; it replaces nothing.
            if (in.status() != QDataStream::Ok)
                return false;
            if (!CountFits(in, count, kMinEntryBytes))
            {
                LogLine(QStringLiteral("CSavedGameList::Read - %1 holds a damaged count -> %2 ")
                            .arg(path)
                            .arg(count));
                return false;
            }
            for (int32_t i = 0; i < count; ++i)
            {
                auto entry = std::make_unique<CSavedGameEntry>();
                if (!entry->Load(in))
                {
                    LogLine(
                        QStringLiteral("CSavedGameList::Read - %1 ends inside entry %2 ").arg(path).arg(i));
                    return false;
                }
                if (!entry->m_bMissing)
                    read.append(std::move(entry));
            }
            return true;
        });
    if (!ok)
        return false;
    m_lEntries.swap(read);
    return true;
}

bool CSavedGameList::Write(const QString& savesFolder) const
{
    const QString path = QDir(savesFolder).filePath(FileName());
    return SaveGameFile(path,
                        [this](QDataStream& out)
                        {
                            out << static_cast<int32_t>(m_lEntries.size());
                            for (const CSavedGameEntry* entry : m_lEntries)
                            {
                                if (!entry || !entry->Save(out))
                                    return false;
                            }
                            return true;
                        });
}

void CSavedGameList::ReadAtStart(const QString& savesFolder)
{
    FolderSwap::RecoverAll(savesFolder);
    Read(savesFolder);
    Scan(savesFolder);
}

bool CSavedGameList::Scan(const QString& savesFolder)
{
    const QDir saves(savesFolder);
    for (CSavedGameEntry* entry : m_lEntries)
    {
        if (entry->m_bMissing)
            continue;
        const QString onDisk = FolderOnDisk(saves, entry->m_sFolderName);
        if (onDisk.isEmpty())
            entry->m_bMissing = true;
        else
            ReadGameFolder(saves, onDisk, *entry);
    }
    QStringList folders = saves.entryList(
        {QStringLiteral("*.lg"), QStringLiteral("*.lg.ready"), QStringLiteral("*.lg.previous")},
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (folders.isEmpty())
        return false;
    for (QString folder : folders)
    {
        FolderSwap::IsSideName(folder, &folder);
        const QString onDisk = FolderOnDisk(saves, folder);
        if (onDisk.isEmpty())
            continue;
        const QString gameName = folder.left(folder.size() - 3);
        if (Find(gameName, false))
            continue;
        auto* entry = new CSavedGameEntry();
        entry->m_sGameName = gameName;
        entry->m_sFolderName = folder;
        entry->m_sFolderPath = saves.absoluteFilePath(folder);
        ReadGameFolder(saves, onDisk, *entry);
        m_lEntries.append(entry);
    }
    return true;
}

CSavedGameEntry* CSavedGameList::Find(const QString& gameName, bool add)
{
    if (gameName.isNull())
        return nullptr;
    for (CSavedGameEntry* entry : m_lEntries)
        if (!entry->m_bMissing && entry->m_sGameName == gameName)
            return entry;
    if (!add)
        return nullptr;
    auto* entry = new CSavedGameEntry();
    entry->m_sGameName = gameName;
    m_lEntries.append(entry);
    return entry;
}

int CSavedGameList::CountValid() const
{
    int n = 0;
    for (const CSavedGameEntry* entry : m_lEntries)
        if (!entry->m_bMissing)
            ++n;
    return n;
}

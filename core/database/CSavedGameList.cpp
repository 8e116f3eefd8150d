#include "core/database/CSavedGameList.h"

#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/StreamCounts.h"

#include <QDir>
#include <QFileInfo>

CSavedGameList* g_pSavedGames = nullptr;

namespace
{
// The smallest entry on disk: seven texts and four dates of at least 4 bytes each,
// four flags and one int. A count that the file cannot hold is refused.
constexpr qint64 kMinEntryBytes = 7 * 4 + 4 * 4 + 4 * 1 + 4;

bool HasWorldFile(const QDir& saves, const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(saves.filePath(folder + QStringLiteral("/world.dat"))).isFile();
}
} // namespace

bool CSavedGameList::Read(const QString& savesFolder)
{
    const QString path = QDir(savesFolder).filePath(FileName());
    RecordList<CSavedGameEntry> read;
    const bool ok = ReadGameFile(path, [&read, &path](QDataStream& in) {
        int32_t count = 0;
        in >> count;
        // An empty file holds no list at all; it replaces nothing.
        if (in.status() != QDataStream::Ok)
            return false;
        if (!CountFits(in, count, kMinEntryBytes))
        {
            LogLine(QStringLiteral("CSavedGameList::Read - %1 holds a damaged count -> %2 ").arg(path).arg(count));
            return false;
        }
        for (int32_t i = 0; i < count; ++i)
        {
            auto entry = std::make_unique<CSavedGameEntry>();
            if (!entry->Load(in))
            {
                LogLine(QStringLiteral("CSavedGameList::Read - %1 ends inside entry %2 ").arg(path).arg(i));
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
    return SaveGameFile(path, [this](QDataStream& out) {
        out << static_cast<int32_t>(m_lEntries.size());
        for (const CSavedGameEntry* entry : m_lEntries)
        {
            if (!entry || !entry->Save(out))
                return false;
        }
        return true;
    });
}

bool CSavedGameList::Scan(const QString& savesFolder)
{
    const QDir saves(savesFolder);
    for (CSavedGameEntry* entry : m_lEntries)
    {
        if (entry->m_bMissing)
            continue;
        if (!saves.exists(entry->m_sFolderName) || !HasWorldFile(saves, entry->m_sFolderName))
            entry->m_bMissing = true;
    }
    const QStringList folders =
        saves.entryList({QStringLiteral("*.lg")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (folders.isEmpty())
        return false;
    for (const QString& folder : folders)
    {
        if (!HasWorldFile(saves, folder))
            continue;
        const QString gameName = folder.left(folder.size() - 3);
        if (Find(gameName, false))
            continue;
        auto* entry = new CSavedGameEntry();
        entry->m_sGameName = gameName;
        entry->m_sFolderName = folder;
        entry->m_sFolderPath = saves.absoluteFilePath(folder);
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

#include "core/database/HistoricalStartSet.h"

#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordListFiles.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QDir>

namespace
{
// No player entry, however empty, takes fewer bytes.
constexpr qint64 kMinPlayerBytes = 64;
// Nor a club entry.
constexpr qint64 kMinClubBytes = 600;

// Reads one record list file of the set, each entry by the rules of the file's
// own version; a refusal empties the list and writes one log line naming the
// file and the step that is skipped.
template <class Record, class LoadEntry>
bool ReadSetList(const char* fileName, int newest, qint64 minEntryBytes, const char* step,
                 RecordList<Record>& list, LoadEntry&& load)
{
    list.clear();
    const QString path = HistoricalStartSetFile(QLatin1String(fileName));
    int version = 0;
    const bool read = !path.isEmpty() &&
                      ReadGameFile(path,
                                   [&](QDataStream& in)
                                   {
                                       return LoadRecordList(in, newest, minEntryBytes, fileName, list, version,
                                                             [&in, &load](Record& record, int v, int, int)
                                                             { return load(in, record, v); });
                                   });
    if (!read)
    {
        list.clear();
        LogLine(QStringLiteral("Historical start set - %1 cannot be read; the historical %2 step is skipped ")
                    .arg(path.isEmpty() ? QLatin1String(fileName) : path, QLatin1String(step)));
    }
    return read;
}
} // namespace

QString HistoricalStartSetFile(const QString& fileName)
{
    const QString user = g_FolderList.value(DMPT_USER);
    if (user.isEmpty())
        return QString();
    return QDir(user).filePath(QStringLiteral("quickstart_games/Historical.quick/") + fileName);
}

bool ReadHistoricalStartSetPlayers(RecordList<CPlayer>& players)
{
    return ReadSetList("players.dat", CPlayer::kFileVersion, kMinPlayerBytes, "players", players,
                       [](QDataStream& in, CPlayer& p, int v) { return p.Load(in, v); });
}

bool ReadHistoricalStartSetClubs(RecordList<CTeam>& clubs)
{
    return ReadSetList("teams.dat", CTeam::kFileVersion, kMinClubBytes, "clubs", clubs,
                       [](QDataStream& in, CTeam& club, int v) { return club.Load(in, v); });
}

/*
 * Finds the set's files below the user folder and reads its players through ReadGameFile and
 * LoadRecordList, with CPlayer::Load taking in each record.
 */
#include "core/database/HistoricalStartSet.h"

#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordListFiles.h"
#include "core/people/CPlayer.h"

#include <QDir>

namespace
{
// No player entry, however empty, takes fewer bytes.
constexpr qint64 kMinPlayerBytes = 64;
} // namespace

QString HistoricalStartSetFile(const QString& fileName)
{
    // value() gives an empty string while the table is too short to hold this id, where operator[]
    // would be out of range.
    const QString user = g_FolderList.value(DMPT_USER);
    if (user.isEmpty())
        return QString();
    return QDir(user).filePath(QStringLiteral("quickstart_games/Historical.quick/") + fileName);
}

bool ReadHistoricalStartSetPlayers(RecordList<CPlayer>& players)
{
    players.clear();
    const QString path = HistoricalStartSetFile(QStringLiteral("players.dat"));
    int version = 0;
    const bool read =
        !path.isEmpty() &&
        ReadGameFile(path,
                     [&](QDataStream& in)
                     {
                         return LoadRecordList(in, CPlayer::kFileVersion, kMinPlayerBytes, "players.dat",
                                               players, version,
                                               [&in](CPlayer& p, int v, int, int) { return p.Load(in, v); });
                     });
    if (!read)
    {
        // A read that broke off midway may have added players already; the caller gets either the
        // whole list or an empty one.
        players.clear();
        LogLine(QStringLiteral(
                    "Historical start set - %1 cannot be read; the historical players step is skipped ")
                    .arg(path.isEmpty() ? QStringLiteral("players.dat") : path));
    }
    return read;
}

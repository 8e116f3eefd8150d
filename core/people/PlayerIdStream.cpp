/*
 * Writes player lists as a count and 32-bit ids, and looks the ids up again on reading to get the
 * record pointers back. It also feeds such lists to a fingerprint and keeps one counter of id
 * moves.
 */
#include "core/database/PlayerIdStream.h"

#include "core/database/ChangeCount.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordFingerprint.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"
#include "core/people/CPlayer.h"

void WritePlayerIds(QDataStream& out, const QList<CPlayer*>& players)
{
    // Null entries are not written, so they must not be counted: three entries with one null give
    // a count of 2 and two ids.
    int32_t count = 0;
    for (const CPlayer* p : players)
        count += p ? 1 : 0;
    RecordWriter block(out);
    block << count;
    for (const CPlayer* p : players)
        if (p)
            block << static_cast<int32_t>(p->m_iId);
}

namespace
{
ChangeCount g_PlayerIdMoves;
} // namespace

quint64 PlayerIdMoves()
{
    return g_PlayerIdMoves.Value();
}

void NotePlayerIdMoved()
{
    g_PlayerIdMoves.Note();
}

void FeedPlayerIds(RecordFingerprint& print, const QList<CPlayer*>& players)
{
    // Nulls count here, each fed as 64 one-bits, which no id equals: even -1 widens only to
    // 0xFFFFFFFF.
    print.Word(static_cast<quint64>(players.size()));
    for (const CPlayer* p : players)
        print.Word(p ? static_cast<quint32>(p->m_iId) : ~quint64(0));
}

bool ReadPlayerIds(QDataStream& in, QList<CPlayer*>& players, const QString& owner)
{
    // Filled aside, so that a failed read leaves the caller's list as it was.
    QList<CPlayer*> read;
    int unknown = 0;
    {
        // A game's dressed men and a club's lists: thousands of ids in a load.
        RecordReader r(in);
        int32_t count = 0;
        if (!ReadCount(r, sizeof(int32_t), count))
            return false;
        read.reserve(ReserveFor(in, count));
        for (int32_t i = 0; i < count; ++i)
        {
            int32_t id = -1;
            r >> id;
            if (CPlayer* p = DATABASE::GetPlayer(id))
                read.append(p);
            else
                ++unknown;
        }
    }
    if (!StreamOk(in))
        return false;
    if (unknown > 0)
        LogLine(QStringLiteral("%1 - %2 unknown player ids dropped ").arg(owner).arg(unknown));
    players = read;
    return true;
}

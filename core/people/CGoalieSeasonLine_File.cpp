/*
 * Writes and reads back one goalie season line as a fixed sequence of fields, so both methods must
 * name them in the same order and at the same widths. The key's kind, sequence and competition are
 * wider in the stream than in memory: Save widens them, and Load reads them into locals before
 * narrowing them.
 */
#include "core/people/CGoalieSeasonLine.h"

#include "core/database/FileVersions.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/people/StatSums.h"

#include <QDataStream>

void CGoalieSeasonLine::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << m_iSeason << m_iTeamId << m_iLeagueId << quint16(m_iKind) << quint16(m_iSequence)
        << qint32(m_iCompetitionId);
    out << m_iGamesPlayed << qint32(m_iTimeOnIce);
    out << m_iWins << m_iLosses << m_iOvertimeLosses << m_iEmptyNetGoalsAgainst << m_iShutouts
        << m_iGoalsAgainst << m_iShotsAgainst << m_iPenaltyMinutes << m_iShootoutShotsAgainst
        << m_iShootoutGoalsAgainst;
    // The fields above take 14 bytes of key, 6 of games and time and 20 of counters, which is
    // kMinStoredSize; these two come on top.
    out << m_iGoals << m_iAssists;
}

void CGoalieSeasonLine::Load(QDataStream& in, int version)
{
    // A field the file version lacks stays 0, whatever the record held before.
    *this = CGoalieSeasonLine();
    // A goalie's game and season lines, thousands in a load: the fields come
    // straight from the file's bytes.
    RecordReader r(in);
    qint32 competition = 0, time = 0;
    quint16 kind = 0, sequence = 0;
    r >> m_iSeason >> m_iTeamId >> m_iLeagueId >> kind >> sequence >> competition;
    r >> m_iGamesPlayed >> time;
    r >> m_iWins >> m_iLosses >> m_iOvertimeLosses >> m_iEmptyNetGoalsAgainst >> m_iShutouts >>
        m_iGoalsAgainst >> m_iShotsAgainst >> m_iPenaltyMinutes >> m_iShootoutShotsAgainst >>
        m_iShootoutGoalsAgainst;
    if (version >= kPlayersV14SeasonIceCounts)
        r >> m_iGoals >> m_iAssists;
    // A plain cast would turn a stored 300 into 44, which is another kind.
    m_iKind = ClampedToField<uint8_t>(kind);
    m_iSequence = ClampedToField<uint8_t>(sequence);
    m_iCompetitionId = ClampedToField<int16_t>(competition);
    m_iTimeOnIce = time;
    if (!IsStoredStatTime(time))
        r.SetStatus(QDataStream::ReadCorruptData);
}

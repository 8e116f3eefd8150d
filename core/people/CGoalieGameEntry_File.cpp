#include "core/people/CGoalieGameEntry.h"

#include "core/database/FileVersions.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/people/StatSums.h"

#include <QDataStream>

// The two situation counters of the goals against are not stored.
void CGoalieGameEntry::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << m_iSeason << m_iTeamId << m_iLeagueId << m_iGameId << m_iKind << qint32(m_iCompetitionId);
    out << m_iGamesPlayed << m_iGamesDressed << qint32(m_iTimeOnIce);
    out << m_iWins << m_iLosses << m_iOvertimeLosses << m_iEmptyNetGoalsAgainst << m_iShutouts
        << m_iGoalsAgainst << m_iShotsAgainst << m_iPenaltyMinutes << m_iShootoutShotsAgainst
        << m_iShootoutGoalsAgainst << m_aiReserved[0] << m_aiReserved[1];
    out << m_iGoals << m_iAssists;
}

void CGoalieGameEntry::Load(QDataStream& in, int version)
{
    // A field the file version lacks stays 0, whatever the record held before.
    *this = CGoalieGameEntry();
    // A goalie's game and season lines, thousands in a load: the fields come
    // straight from the file's bytes.
    RecordReader r(in);
    qint32 competition = 0, time = 0;
    r >> m_iSeason >> m_iTeamId >> m_iLeagueId >> m_iGameId >> m_iKind >> competition;
    r >> m_iGamesPlayed >> m_iGamesDressed >> time;
    r >> m_iWins >> m_iLosses >> m_iOvertimeLosses >> m_iEmptyNetGoalsAgainst >> m_iShutouts >>
        m_iGoalsAgainst >> m_iShotsAgainst >> m_iPenaltyMinutes >> m_iShootoutShotsAgainst >>
        m_iShootoutGoalsAgainst >> m_aiReserved[0] >> m_aiReserved[1];
    if (version >= kPlayersV14SeasonIceCounts)
        r >> m_iGoals >> m_iAssists;
    m_iCompetitionId = competition;
    m_iTimeOnIce = time;
    if (!IsStoredStatTime(time))
        r.SetStatus(QDataStream::ReadCorruptData);
}

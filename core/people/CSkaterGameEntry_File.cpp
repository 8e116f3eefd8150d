/*
 * Writes one game of a skater into a player's stored record and reads it back. Save and Load walk
 * the same fields in the same order with nothing between them to mark a field, so one that is
 * moved, added or widened in Save must change in Load too. Save takes no version and writes the
 * whole layout, while Load leaves out the two closing fields when the file is too old to hold
 * them. Load returns nothing: damage shows in the stream's status, which the caller has to look
 * at.
 */
#include "core/people/CSkaterGameEntry.h"

#include "core/database/FileVersions.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/people/StatSums.h"

#include <QDataStream>

void CSkaterGameEntry::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << m_iSeason << m_iTeamId << m_iLeagueId << m_iGameId << m_iKind << qint32(m_iCompetitionId);
    out << m_iGamesPlayed << m_iGoals << m_iAssists << m_iPenaltyMinutes << m_iPowerPlayGoals
        << m_iPowerPlayAssists << m_iShortHandedGoals << m_iShortHandedAssists << m_iGameWinningGoals
        << m_iShootoutGoals << m_iShootoutAttempts << m_iFaceoffsTaken << m_iFaceoffsWon << m_iFirstGoals
        << m_iHits << m_iGiveaways << m_iTakeaways << m_iShotsBlocked;
    // The casts pin the times to 32 bits in the file, the width of the locals that Load reads them
    // into.
    out << qint32(m_iTimeEven) << qint32(m_iTimePowerPlay) << qint32(m_iTimeShortHanded);
    out << m_iFights << m_iFightsWon << m_iShots << m_iMissedShots << m_iShifts << m_iPlusMinus;
    out << m_iMinorPenalties << m_iMajorPenalties << m_iMisconducts << m_iGameMisconducts;
    for (uint16_t count : m_OnIce.m_a)
        out << count;
    for (uint16_t count : m_OffIce.m_a)
        out << count;
    out << qint32(m_iOffIceTimeEven);
    out << m_iGameTyingGoals;
}

void CSkaterGameEntry::Load(QDataStream& in, int version)
{
    // A field the file version lacks stays 0, whatever the record held before.
    *this = CSkaterGameEntry();
    RecordReader r(in);
    qint32 competition = 0, even = 0, powerPlay = 0, shortHanded = 0, offIceEven = 0;
    r >> m_iSeason >> m_iTeamId >> m_iLeagueId >> m_iGameId >> m_iKind >> competition;
    r >> m_iGamesPlayed >> m_iGoals >> m_iAssists >> m_iPenaltyMinutes >> m_iPowerPlayGoals >>
        m_iPowerPlayAssists >> m_iShortHandedGoals >> m_iShortHandedAssists >> m_iGameWinningGoals >>
        m_iShootoutGoals >> m_iShootoutAttempts >> m_iFaceoffsTaken >> m_iFaceoffsWon >> m_iFirstGoals >>
        m_iHits >> m_iGiveaways >> m_iTakeaways >> m_iShotsBlocked;
    r >> even >> powerPlay >> shortHanded;
    r >> m_iFights >> m_iFightsWon >> m_iShots >> m_iMissedShots >> m_iShifts >> m_iPlusMinus;
    r >> m_iMinorPenalties >> m_iMajorPenalties >> m_iMisconducts >> m_iGameMisconducts;
    r.Values(m_OnIce.m_a);
    r.Values(m_OffIce.m_a);
    // Each closing field has its own version test, since a file between the two versions holds the
    // off-ice time but no game-tying goals. Reading a field the file lacks would use up bytes that
    // belong to whatever follows the entry.
    if (version >= kPlayersV5OffIceTime)
        r >> offIceEven;
    if (version >= kPlayersV14SeasonIceCounts)
        r >> m_iGameTyingGoals;
    m_iCompetitionId = competition;
    m_iTimeEven = even;
    m_iTimePowerPlay = powerPlay;
    m_iTimeShortHanded = shortHanded;
    m_iOffIceTimeEven = offIceEven;
    // An off-ice time the file did not hold is still 0 here and passes. QDataStream keeps the
    // first error set on it, so an earlier failed read is not replaced by this one.
    if (!IsStoredStatTime(even) || !IsStoredStatTime(powerPlay) || !IsStoredStatTime(shortHanded) ||
        !IsStoredStatTime(offIceEven))
        r.Stream().setStatus(QDataStream::ReadCorruptData);
}

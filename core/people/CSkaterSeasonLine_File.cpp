/*
 * Stores a skater's season line, reads back the layouts of older player files, and adds a single
 * game to a line. Save writes just the newest layout, without the reals, so its output reads back
 * correctly only with a version of at least kPlayersV15SeasonLinesWithoutReals. Load follows the
 * version through the older layouts, then narrows the key to the small fields the line keeps in
 * memory. Both must keep the same field order, which differs from that of a game entry.
 */
#include "core/people/CSkaterSeasonLine.h"

#include "core/database/FileVersions.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/StatSums.h"

#include <QDataStream>

// Stored order: the short-handed goals come before the power-play assists; three
// unused reals (until kPlayersV15SeasonLinesWithoutReals), the shots (from
// kPlayersV10SeasonShots on), then the game-tying goals and the ice counts (from
// kPlayersV14SeasonIceCounts on) close the line.
void CSkaterSeasonLine::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    // Kind and stint are widened to 16 bits and the competition to 32, so the file layout does not
    // depend on the narrower fields in memory.
    out << m_iSeason << m_iTeamId << m_iLeagueId << quint16(m_iKind) << quint16(m_iSequence)
        << qint32(m_iCompetitionId);
    out << m_iGamesPlayed << m_iGoals << m_iAssists << m_iPenaltyMinutes << m_iPowerPlayGoals
        << m_iShortHandedGoals << m_iPowerPlayAssists << m_iShortHandedAssists << m_iGameWinningGoals
        << m_iShootoutGoals << m_iShootoutAttempts << m_iFaceoffsTaken << m_iFaceoffsWon << m_iFirstGoals
        << m_iHits << m_iGiveaways << m_iTakeaways << m_iShotsBlocked;
    out << qint32(m_iTimeEven) << qint32(m_iTimePowerPlay) << qint32(m_iTimeShortHanded);
    out << m_iFights << m_iFightsWon << m_iPlusMinus;
    out << m_iMinorPenalties << m_iMajorPenalties << m_iMisconducts << m_iGameMisconducts;
    out << m_iShots;
    out << m_iGameTyingGoals;
    for (uint16_t count : m_OnIce.m_a)
        out << count;
    for (uint16_t count : m_OffIce.m_a)
        out << count;
    out << qint32(m_iOffIceTimeEven);
}

void CSkaterSeasonLine::Load(QDataStream& in, int version)
{
    // A field the file version lacks stays 0, whatever the record held before.
    *this = CSkaterSeasonLine();
    // A career holds a line a season and club: the fields come straight from
    // the file's bytes.
    RecordReader r(in);
    // These locals have the widths of the file, not of the members. Reading straight into the
    // 8-bit kind or stint would take too few bytes and shift every later field.
    qint32 competition = 0, even = 0, powerPlay = 0, shortHanded = 0, offIceEven = 0;
    quint16 kind = 0, sequence = 0;
    r >> m_iSeason >> m_iTeamId >> m_iLeagueId >> kind >> sequence >> competition;
    r >> m_iGamesPlayed >> m_iGoals >> m_iAssists >> m_iPenaltyMinutes >> m_iPowerPlayGoals >>
        m_iShortHandedGoals >> m_iPowerPlayAssists >> m_iShortHandedAssists >> m_iGameWinningGoals >>
        m_iShootoutGoals >> m_iShootoutAttempts >> m_iFaceoffsTaken >> m_iFaceoffsWon >> m_iFirstGoals >>
        m_iHits >> m_iGiveaways >> m_iTakeaways >> m_iShotsBlocked;
    r >> even >> powerPlay >> shortHanded;
    r >> m_iFights >> m_iFightsWon >> m_iPlusMinus;
    r >> m_iMinorPenalties >> m_iMajorPenalties >> m_iMisconducts >> m_iGameMisconducts;
    // The reals have to be read even though their values are dropped: they stand before the shots,
    // which would otherwise be filled from their bytes.
    if (version < kPlayersV15SeasonLinesWithoutReals)
    {
        double reserved = 0;
        r >> reserved >> reserved >> reserved;
    }
    if (version >= kPlayersV10SeasonShots)
        r >> m_iShots;
    if (version >= kPlayersV14SeasonIceCounts)
    {
        r >> m_iGameTyingGoals;
        r.Values(m_OnIce.m_a);
        r.Values(m_OffIce.m_a);
        r >> offIceEven;
    }
    // A plain cast would wrap: a stored kind of 256 would become 0, which matches every kind in
    // the sums. Clamped, it becomes 255, and a competition of 40000 becomes 32767.
    m_iKind = ClampedToField<uint8_t>(kind);
    m_iSequence = ClampedToField<uint8_t>(sequence);
    m_iCompetitionId = ClampedToField<int16_t>(competition);
    m_iTimeEven = even;
    m_iTimePowerPlay = powerPlay;
    m_iTimeShortHanded = shortHanded;
    m_iOffIceTimeEven = offIceEven;
    // The times are checked as read from the file, after the line is filled, so a refused line
    // still holds the bad values.
    if (!IsStoredStatTime(even) || !IsStoredStatTime(powerPlay) || !IsStoredStatTime(shortHanded) ||
        !IsStoredStatTime(offIceEven))
        in.setStatus(QDataStream::ReadCorruptData);
}

// The line's key is left alone, so the caller must pick the line that fits the game's season,
// team, league and kind. The entry's missed shots and shifts are dropped.
void CSkaterSeasonLine::Add(const CSkaterGameEntry& d)
{
    AddCounters(d);
    AddIceCounts(d.m_OnIce, d.m_OffIce, d.m_iOffIceTimeEven);
}

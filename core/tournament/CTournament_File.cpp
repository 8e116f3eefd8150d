// The competition's entry of "tournaments.dat", with its games. The file has
// one layout (version 0); the entry has no version of its own.
#include "core/tournament/CTournament.h"

#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/StreamCounts.h"

namespace CTournamentFile
{
// Each value takes 32 bits whatever the width of int, so the four take 16 bytes. No count goes
// with them, and ReadInts relies on finding exactly four.
void WriteInts(QDataStream& out, const int (&values)[4])
{
    for (int v : values)
        out << static_cast<int32_t>(v);
}

void ReadInts(QDataStream& in, int (&values)[4])
{
    for (int& v : values)
    {
        // QDataStream reads into a variable of the exact stored type. ReadInts reports no failure
        // itself; Load notices one at its next StreamOk check.
        int32_t stored = 0;
        in >> stored;
        v = stored;
    }
}

} // namespace CTournamentFile

// Fields carry no names or tags, so their order and width are the format: a change here needs the
// same change in Load, or every later field shifts. QDataStream keeps its first error, so one
// check at the end covers all the writes.
bool CTournament::Save(QDataStream& out) const
{
    using namespace CTournamentFile;
    out << static_cast<int32_t>(m_iId) << m_sName << static_cast<int32_t>(m_iLeagueId)
        << static_cast<int32_t>(m_iSpareId);
    // An unset date goes out as 0, 0, 0, from which Load builds an invalid QDate again.
    out << static_cast<int32_t>(m_dStartDate.year()) << static_cast<int32_t>(m_dStartDate.month())
        << static_cast<int32_t>(m_dStartDate.day());
    // No count is stored for the names. Load reads as many as a newly constructed tournament
    // holds, so that number belongs to the layout too.
    for (const QString& name : m_asRoundNames)
        out << name;
    for (uint16_t length : m_aiSeriesLength)
        out << length;
    WriteCountedList(out, m_vRoundOfSixteen);
    WriteCountedList(out, m_vQuarterfinals);
    WriteCountedList(out, m_vSemifinals);
    // CalcParticipants adds two values per club here, the id and a 0, so three clubs make six
    // values.
    WriteCountedList(out, m_vFinal);
    // Without a cast a member is stored at the width of its declared type, so changing that type
    // changes the layout.
    out << m_iCurrentRound << m_iStartRound << m_bSpareFlag;
    WriteKeptEntryList(out, m_vGames);
    out << m_bActive << m_bRunning << static_cast<int32_t>(m_iPrePlayoffsId) << m_bPrePlayoffs;
    out << m_iFirstRoundTeams << m_iPrePlayoffQualifiers;
    WriteInts(out, m_aiFixedArena);
    WriteInts(out, m_aiRestBeforeRound);
    out << static_cast<int32_t>(m_iOtherLeagueId) << m_iRelegationLeagueTeams << m_iPromotionLeagueTeams
        << m_bRoundRobin;
    WriteCountedList(out, m_lParticipants);
    out << m_iParticipantsDivisionSeeding << m_iParticipantsConferenceSeeding << m_iFixturesDivisionSeeding
        << m_iFixturesConferenceSeeding << m_iParticipantsMode << m_iFixturesMode;
    out << m_bDivisionBracket << m_bRemoved << m_iKind << m_bDoubleRoundRobin
        << static_cast<int32_t>(m_iHostTeam);
    out << m_bGroupStage << m_bFirstTeamSeeded << m_bHostMode << m_bTieBreaker << m_bTieBreakerPlayed;
    WriteCountedList(out, m_lMemberCompetitions);
    WriteInts(out, m_aiDaysBetweenGames);
    out << m_bKeepBracket;
    for (bool twoLegs : m_abTwoLegs)
        out << twoLegs;
    // A negative id means no feeder, so the id is stored signed.
    out << static_cast<int32_t>(m_iFeederId) << m_bQualifyingStage << m_iFeederTeamsOwnLeague
        << m_iFeederTeamsOtherLeague;
    WriteCountedList(out, m_lMemberLeagues);
    return StreamOk(out);
}

// Everything is read into a local tournament that replaces this one only at the end. On false this
// object is unchanged, but the stream has already moved on.
bool CTournament::Load(QDataStream& in)
{
    using namespace CTournamentFile;
    CTournament t;
    int32_t id = 0, league = 0, spare = 0, year = 0, month = 0, day = 0;
    in >> id >> t.m_sName >> league >> spare >> year >> month >> day;
    t.m_iId = id;
    t.m_iLeagueId = league;
    t.m_iSpareId = spare;
    t.m_dStartDate = QDate(year, month, day);
    // Built once the id is known, so that a log line about surplus slots can name the entry.
    const QString owner = QStringLiteral("CTournament %1").arg(id);
    for (QString& name : t.m_asRoundNames)
        in >> name;
    for (uint16_t& length : t.m_aiSeriesLength)
        in >> length;
    // The first three rounds keep the slots construction made (a damaged file
    // that stores more loses the excess, with a log line); the final takes what
    // was stored, as a relegation final holds one slot per club taken.
    if (!StreamOk(in) || !ReadIntoSlots(in, t.m_vRoundOfSixteen, owner, "round of sixteen slots") ||
        !ReadIntoSlots(in, t.m_vQuarterfinals, owner, "quarterfinal slots") ||
        !ReadIntoSlots(in, t.m_vSemifinals, owner, "semifinal slots") || !ReadCountedList(in, t.m_vFinal))
        return false;
    in >> t.m_iCurrentRound >> t.m_iStartRound >> t.m_bSpareFlag;
    // The stream is checked first, so that no game is read after an earlier failure.
    if (!StreamOk(in) || !ReadRecords(in, t.m_vGames, CGame::kMinStoredBytes))
        return false;
    // These ids are stored as 32 bits and pass through locals, reaching their members after the
    // last check.
    int32_t prePlayoffs = 0, otherLeague = 0, host = 0, feeder = 0;
    in >> t.m_bActive >> t.m_bRunning >> prePlayoffs >> t.m_bPrePlayoffs;
    in >> t.m_iFirstRoundTeams >> t.m_iPrePlayoffQualifiers;
    ReadInts(in, t.m_aiFixedArena);
    ReadInts(in, t.m_aiRestBeforeRound);
    in >> otherLeague >> t.m_iRelegationLeagueTeams >> t.m_iPromotionLeagueTeams >> t.m_bRoundRobin;
    if (!StreamOk(in) || !ReadCountedList(in, t.m_lParticipants))
        return false;
    in >> t.m_iParticipantsDivisionSeeding >> t.m_iParticipantsConferenceSeeding >>
        t.m_iFixturesDivisionSeeding >> t.m_iFixturesConferenceSeeding >> t.m_iParticipantsMode >>
        t.m_iFixturesMode;
    in >> t.m_bDivisionBracket >> t.m_bRemoved >> t.m_iKind >> t.m_bDoubleRoundRobin >> host;
    in >> t.m_bGroupStage >> t.m_bFirstTeamSeeded >> t.m_bHostMode >> t.m_bTieBreaker >>
        t.m_bTieBreakerPlayed;
    if (!StreamOk(in) || !ReadCountedList(in, t.m_lMemberCompetitions))
        return false;
    ReadInts(in, t.m_aiDaysBetweenGames);
    in >> t.m_bKeepBracket;
    for (bool& twoLegs : t.m_abTwoLegs)
        in >> twoLegs;
    in >> feeder >> t.m_bQualifyingStage >> t.m_iFeederTeamsOwnLeague >> t.m_iFeederTeamsOtherLeague;
    // This check also covers the plain fields read since the previous list.
    if (!StreamOk(in) || !ReadCountedList(in, t.m_lMemberLeagues))
        return false;
    t.m_iPrePlayoffsId = prePlayoffs;
    t.m_iOtherLeagueId = otherLeague;
    t.m_iHostTeam = host;
    t.m_iFeederId = feeder;
    *this = std::move(t);
    // True means the entry was read to its end. None of the ids is looked up here.
    return true;
}

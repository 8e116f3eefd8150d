// An archived season's entry inside the club's entry of "teams.dat".
#include "core/team/CTeamHistoryEntry.h"

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

// Load reads the fields back in exactly this order, so a field added, removed or moved here must
// change there too.
bool CTeamHistoryEntry::Save(QDataStream& stream) const
{
    // Every club keeps a line a season, all of them saved each week: the
    // fields go out in one block.
    {
        RecordWriter out(stream);
        out << m_iSeason << m_sName << m_sNickname << m_sAbbreviation;
        out << m_iTeamId << m_iReserved1 << m_iLeagueId << m_iConferenceId << m_iDivisionId;
        out << m_bMadePlayoffs << m_bChampion << m_bReservedFlag3;
        out << m_iReserved2 << m_iRegulationWins << m_iRegulationLosses << m_iTies << m_iOvertimeWins
            << m_iOvertimeLosses << m_iShootoutWins << m_iShootoutLosses << m_iPoints << m_iReserved3
            << m_iReserved4;
        out << m_iReserved5 << m_bReservedFlag4 << m_bReservedFlag5;
        out << m_iCityId << m_iArenaId << m_iBasisAttendance;
        out << m_Record.m_iKind << m_Record.m_iCompetition;
        // Only the first nine of the eighteen counters are written, from goals for to shorthanded
        // chances. Shots, hits, assists and the others don't reach the file.
        for (int i = 0; i < CStandingRecord::kArchivedCounters; ++i)
            out << m_Record.m_iCount[i];
    }
    // The writer's scope has closed by now, so its destructor has run before the stream's status
    // is read.
    return StreamOk(stream);
}

bool CTeamHistoryEntry::Load(QDataStream& in)
{
    // The fields go into a separate entry, which replaces this one only after the stream has
    // passed its check. When the check fails, the method returns false and the old season stays as
    // it was.
    CTeamHistoryEntry e(m_iTeamId);
    RecordReader r(in);
    r >> e.m_iSeason >> e.m_sName >> e.m_sNickname >> e.m_sAbbreviation;
    r >> e.m_iTeamId >> e.m_iReserved1 >> e.m_iLeagueId >> e.m_iConferenceId >> e.m_iDivisionId;
    r >> e.m_bMadePlayoffs >> e.m_bChampion >> e.m_bReservedFlag3;
    r >> e.m_iReserved2 >> e.m_iRegulationWins >> e.m_iRegulationLosses >> e.m_iTies >> e.m_iOvertimeWins >>
        e.m_iOvertimeLosses >> e.m_iShootoutWins >> e.m_iShootoutLosses >> e.m_iPoints >> e.m_iReserved3 >>
        e.m_iReserved4;
    r >> e.m_iReserved5 >> e.m_bReservedFlag4 >> e.m_bReservedFlag5;
    r >> e.m_iCityId >> e.m_iArenaId >> e.m_iBasisAttendance;
    r >> e.m_Record.m_iKind >> e.m_Record.m_iCompetition;
    for (int i = 0; i < CStandingRecord::kArchivedCounters; ++i)
        r >> e.m_Record.m_iCount[i];
    if (!StreamOk(in))
        return false;
    *this = e;
    return true;
}

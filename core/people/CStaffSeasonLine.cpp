/*
 * Keeps a staff member's season record: merges lines, resets them, and stores them in the staff
 * file. Accumulate treats the three groups of fields differently, and the two clearing methods
 * follow the same grouping, leaving the identity in place. Save and Load share one field order for
 * every version, and the version only decides whether the counters are halved after reading.
 */
#include "core/people/CStaffSeasonLine.h"

#include "core/database/FileVersions.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

#include <QDataStream>

CStaffSeasonLine& CStaffSeasonLine::Accumulate(const CStaffSeasonLine& source)
{
    m_iSeason = source.m_iSeason;
    m_iTeam = source.m_iTeam;
    m_iLeague = source.m_iLeague;
    m_iKind = source.m_iKind;
    m_iNumber = source.m_iNumber;
    m_iCompetition = source.m_iCompetition;
    // The flags are joined with "or", so merging a line without a flag does not erase one set by
    // an earlier line.
    m_bFlag1 = m_bFlag1 || source.m_bFlag1;
    m_bFlag2 = m_bFlag2 || source.m_bFlag2;
    m_bFlag3 = m_bFlag3 || source.m_bFlag3;
    m_iGames += source.m_iGames;
    m_iWins += source.m_iWins;
    m_iLosses += source.m_iLosses;
    m_iDraws += source.m_iDraws;
    m_iOvertimeLosses += source.m_iOvertimeLosses;
    m_iPoints += source.m_iPoints;
    return *this;
}

void CStaffSeasonLine::ClearCounters()
{
    m_iGames = m_iWins = m_iLosses = m_iDraws = m_iOvertimeLosses = m_iPoints = 0;
}

void CStaffSeasonLine::ClearFlagsAndCounters()
{
    m_bFlag1 = m_bFlag2 = m_bFlag3 = false;
    ClearCounters();
}

void CStaffSeasonLine::Save(QDataStream& out) const
{
    RecordWriter w(out);
    w << m_iSeason << m_iTeam << m_iLeague << m_iKind << m_iNumber << m_iCompetition << m_bFlag1 << m_bFlag2
        << m_bFlag3 << m_iGames << m_iWins << m_iLosses << m_iDraws << m_iOvertimeLosses << m_iPoints;
}

void CStaffSeasonLine::Load(QDataStream& in, int version)
{
    RecordReader r(in);
    r >> m_iSeason >> m_iTeam >> m_iLeague >> m_iKind >> m_iNumber >> m_iCompetition >> m_bFlag1 >>
        m_bFlag2 >> m_bFlag3 >> m_iGames >> m_iWins >> m_iLosses >> m_iDraws >> m_iOvertimeLosses >>
        m_iPoints;
    // A stored 82 becomes 41. Save writes the halved counters, so they must go out under a version
    // of at least kStaffV6Passwords, or the next Load would halve them again.
    if (version < kStaffV6Passwords)
    {
        for (uint16_t* counter : {&m_iGames, &m_iWins, &m_iLosses, &m_iDraws, &m_iOvertimeLosses, &m_iPoints})
            *counter = static_cast<uint16_t>(*counter >> 1);
    }
}

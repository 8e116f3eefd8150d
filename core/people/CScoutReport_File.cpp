#include "core/people/CScoutReport.h"

#include <QDataStream>

// A report's entry inside its player's record of players.dat and retired.dat.
// Old players files lack the later fields; they keep their new-report values.

bool CScoutReport::Save(QDataStream& out) const
{
    out << qint32(m_iReportIndex) << qint32(m_iPlayerId) << qint32(m_iScoutId);
    // A null date is written as 0/0/0 and reads back as null.
    out << qint32(m_dateUpdated.isValid() ? m_dateUpdated.year() : 0)
        << qint32(m_dateUpdated.isValid() ? m_dateUpdated.month() : 0)
        << qint32(m_dateUpdated.isValid() ? m_dateUpdated.day() : 0);
    out << m_bComplete << m_dSeenAbility << m_dSeenPotential;
    out << qint32(m_iTeamId) << quint16(m_usLevel) << m_dAbilityError << m_dPotentialError;
    out << m_sStrength << m_sWeakness << m_sPersonality << m_sAbilityText << m_sPotentialText
        << m_sRecommendation;
    return true;
}

bool CScoutReport::Load(QDataStream& in, int version)
{
    // Starts from a new report: an old file's missing fields keep their defaults.
    *this = CScoutReport();
    qint32 index = 0;
    qint32 player = 0;
    qint32 scout = 0;
    qint32 year = 0;
    qint32 month = 0;
    qint32 day = 0;
    in >> index >> player >> scout >> year >> month >> day;
    m_iReportIndex = index;
    m_iPlayerId = player;
    m_iScoutId = scout;
    m_dateUpdated = QDate(year, month, day);
    if (version < kPlayersV2ScoutReports)
    {
        qint16 dropped = 0;
        in >> dropped >> dropped >> dropped;
    }
    in >> m_bComplete >> m_dSeenAbility >> m_dSeenPotential;
    if (version >= kPlayersV2ScoutReports)
    {
        qint32 team = -1;
        in >> team;
        m_iTeamId = team;
    }
    if (version >= kPlayersV6DevelopmentAndReportDetail)
    {
        quint16 level = 0;
        in >> level >> m_dAbilityError >> m_dPotentialError;
        m_usLevel = level;
        in >> m_sStrength >> m_sWeakness >> m_sPersonality >> m_sAbilityText >> m_sPotentialText >>
            m_sRecommendation;
    }
    return in.status() == QDataStream::Ok;
}

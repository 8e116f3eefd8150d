#include "core/people/CContract.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"

#include <QDataStream>

// The contract entry inside a player's record of players.dat and retired.dat.
// Its date is three ints while the end date is a Julian day: both layouts stay
// as they are because saved games depend on them.

bool CContract::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << qint32(m_iNumber) << qint32(m_iContractTeamId);
    out << quint16(m_iStatus) << quint16(m_iKind);
    out << qint32(m_iTerminationLeagueId);
    out.Ymd(m_dDate);
    out.Date(m_dEndDate);
    out << qint32(m_vSalaries.size());
    for (int value : m_vSalaries)
        out << qint32(value);
    out << quint16(m_iSlotCount) << quint16(m_iCurrentYear) << quint16(m_iTeamRole) << qint32(m_iDecisionDays)
        << quint16(m_iRoundsLeft) << m_bFinalOffer << qint32(m_iSalaryLimit) << qint32(m_iAskedSalary)
        << quint16(m_usAskedYears) << m_bAskedForResponse << m_bAgreed << qint32(m_iLastAnswer)
        << qint32(m_iPreviousAnswer) << qint32(m_iLengthVerdict) << qint32(m_iSalaryVerdict)
        << m_bMinorsSalaryOk << m_bOwnTeamOffer << m_bOfferSheet << m_bMinorOption << qint32(m_iAskedRole);
    out << m_bNoTradeClause << m_bNoMovementClause << qint32(m_iFixedCapHit) << m_bAskNoTrade
        << m_bAskNoMovement;
    out << qint32(m_lNoTradeTeams.size());
    for (int team : m_lNoTradeTeams)
        out << qint32(team);
    out << m_bRetirementCharge << qint32(m_iClaimTeamId) << quint16(m_usClaimValue) << qint32(m_iOfferAmount)
        << m_bAnswerReady << m_bEndedByTeam;
    return true;
}

namespace
{
template <class T> T ReadValue(RecordReader& in)
{
    T value{};
    in >> value;
    return value;
}
} // namespace

bool CContract::Load(QDataStream& in, int version)
{
    // Starts from a new contract, so the fields an older file lacks and the
    // salary slots past the stored count hold their defaults, not a former entry.
    *this = CContract();
    // Every player's contracts, thousands in a load: the fields are read
    // from the file's bytes.
    RecordReader r(in);
    m_iNumber = ReadValue<qint32>(r);
    m_iContractTeamId = ReadValue<qint32>(r);
    m_iStatus = ReadValue<quint16>(r);
    m_iKind = ReadValue<quint16>(r);
    m_iTerminationLeagueId = ReadValue<qint32>(r);
    const int year = ReadValue<qint32>(r);
    const int month = ReadValue<qint32>(r);
    const int day = ReadValue<qint32>(r);
    m_dDate = QDate(year, month, day);
    m_dEndDate = r.Date();
    const qint32 count = ReadValue<qint32>(r);
    // The table keeps its 28 values; a damaged count cannot make it grow.
    if (count < 0 || count > m_vSalaries.size())
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (count > 0)
        r.Values(&m_vSalaries[0], count);
    m_iSlotCount = ReadValue<quint16>(r);
    m_iCurrentYear = ReadValue<quint16>(r);
    m_iTeamRole = ReadValue<quint16>(r);
    m_iDecisionDays = ReadValue<qint32>(r);
    m_iRoundsLeft = ReadValue<quint16>(r);
    r >> m_bFinalOffer;
    m_iSalaryLimit = ReadValue<qint32>(r);
    m_iAskedSalary = ReadValue<qint32>(r);
    m_usAskedYears = ReadValue<quint16>(r);
    r >> m_bAskedForResponse >> m_bAgreed;
    m_iLastAnswer = ReadValue<qint32>(r);
    m_iPreviousAnswer = ReadValue<qint32>(r);
    m_iLengthVerdict = ReadValue<qint32>(r);
    m_iSalaryVerdict = ReadValue<qint32>(r);
    r >> m_bMinorsSalaryOk >> m_bOwnTeamOffer >> m_bOfferSheet >> m_bMinorOption;
    m_iAskedRole = ReadValue<qint32>(r);
    r >> m_bNoTradeClause >> m_bNoMovementClause;
    m_iFixedCapHit = ReadValue<qint32>(r);
    r >> m_bAskNoTrade >> m_bAskNoMovement;
    qint32 teams = 0;
    if (!ReadCount(r, 4, teams))
        return false;
    m_lNoTradeTeams.clear();
    for (int i = 0; i < teams; ++i)
    {
        const int team = ReadValue<qint32>(r);
        // A team that no longer exists leaves the clause.
        if (DATABASE::GetTeam(team))
            m_lNoTradeTeams.append(team);
    }
    r >> m_bRetirementCharge;
    m_iClaimTeamId = ReadValue<qint32>(r);
    m_usClaimValue = ReadValue<quint16>(r);
    m_iOfferAmount = ReadValue<qint32>(r);
    r >> m_bAnswerReady;
    if (version >= kPlayersV12ContractEndedByTeam)
        r >> m_bEndedByTeam;
    return in.status() == QDataStream::Ok;
}

/*
 * Saves and loads one rules entry as a plain run of fields without names or tags. Save and Load
 * must therefore list the same fields in the same order and with the same types. Save always
 * writes the newest layout, while Load takes the file's version and skips or substitutes what
 * older files lack. The age tables and the trading deadline go through the helpers, and both
 * deadlines are adjusted to the season once the whole entry has been read.
 */
#include "core/database/CRules.h"

#include "core/database/Log.h"
#include "core/database/StreamCounts.h"

namespace
{
// The three tables travel as an int count of u16 values followed by the number
// of rows the rule reads.
void WriteTable(QDataStream& out, const QVector<uint16_t>& table, uint16_t rows)
{
    // The list carries its own count of single values, so the row count after it is a second,
    // independent number.
    WriteCountedList(out, table);
    out << rows;
}

// A row count that promises more rows than the table holds would send the rules
// that walk the table past its end; it is cut to the rows present.
bool ReadTable(QDataStream& in, QVector<uint16_t>& table, uint16_t& rows, int rowWidth)
{
    if (!ReadCountedList(in, table))
        return false;
    in >> rows;
    if (!StreamOk(in))
        return false;
    // Integer division drops an incomplete last row: 7 values at width 3 make 2 rows, so a stored
    // count of 8 is cut to 2. A stored count lower than the rows present is kept.
    const int present = static_cast<int>(table.size() / rowWidth);
    if (rows > present)
    {
        LogLine(QStringLiteral("CRules::Load - table of %1 rows holds %2 ").arg(rows).arg(present));
        rows = static_cast<uint16_t>(present);
    }
    return true;
}

// The trading deadline is stored as three ints rather than as a day number.
void WriteYearMonthDay(QDataStream& out, const QDate& date)
{
    // An unset QDate reports 0 for year, month and day, so it is written as three zeros.
    out << static_cast<int32_t>(date.year()) << static_cast<int32_t>(date.month())
        << static_cast<int32_t>(date.day());
}

QDate ReadYearMonthDay(QDataStream& in)
{
    // Three zeros, or any impossible day, give an invalid QDate, which RepairDeadline later passes
    // through unchanged.
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    return QDate(year, month, day);
}
} // namespace

// The width of each value in the file follows from the member's type, so changing a uint16_t
// member to int32_t changes the format just as a new field does.
bool CRules::Save(QDataStream& out) const
{
    out << m_iId;
    out << m_iRegularSeasonGames << m_iSkaterOvertime << m_iLengthOvertime << m_iPenaltyShots
        << m_bSuddenDeath << m_iPeriodLength;
    out << m_iPointsWin << m_iPointsWinOvertime << m_iPointsWinPenaltys << m_iPointsLossOvertime
        << m_iPointsLossPenaltys << m_iPointsDraw;
    out << m_iSkaterOvertimePlayoffs << m_iLengthOvertimePlayoffs << m_iPenaltyShotsPlayoffs
        << m_bSuddenDeathPlayoffs << m_iPeriodLengthPlayoffs;
    out << m_iSalaryCap << m_iSalaryFloor << m_bEntryLevelContracts << m_iEntryLevelMax;
    // The flag that switches entry-level contracts on is written apart from the table, so a table
    // can be stored while the rule is off.
    WriteTable(out, m_vEntryLevelLength, m_iEntryLevelLengthCount);
    out << m_bFreeAgents << m_bRestrictedFreeAgents;
    out << m_iEligibleSkaters << m_iEligibleGoalies << m_iPlayersDressed << m_iActiveRoster
        << m_iContractMaximum << m_iRosterSetting1 << m_iRosterSetting2 << m_iPlayerProtectedList;
    out << m_iMaxForeignPlayersRoster;
    out << m_bAllstarGame << m_iSetting156 << m_iSetting158 << m_iInjuryCounter << m_bLeagueRights
        << m_bWaivers;
    WriteTable(out, m_vWaiverYears, m_iWaiverYearsCount);
    out << m_bWaiverYears;
    WriteTable(out, m_vWaiverGames, m_iWaiverGamesCount);
    out << m_bWaiverGames;
    out << m_iWaiverCounter;
    out << m_bTradingDeadline;
    // Only this deadline uses the three-number form; the other dates go through WriteDate, and
    // Load has to make the same distinction.
    WriteYearMonthDay(out, m_dTradingDeadline);
    out << m_iMaximumAge << m_iMinimumAge;
    out << m_iContractAgeSetting << m_iSetting0C << m_bSetting0E;
    out << m_iRelegationLeague << m_iRelegationTeams << m_bPlaydowns;
    out << m_iMinimumSalary;
    out << m_bTrading << m_bTransferPlayers << m_bBuyPlayers << m_bOvertimeDrawPlayoffs << m_bOvertimeDraw
        << m_bMinorOption;
    out << m_iMinorOptionMaxAge << m_iMinProspects << m_iProspectsAge;
    out << m_bBuyoutRegSeason << m_bUnconditionalWaivers;
    out << m_iMaxSalaryPercent;
    out << m_bSetting2A << m_bSetting2B;
    WriteDate(out, m_dDate2C);
    out << m_bSetting30;
    // The third contract setting comes last.
    out << m_iContractSettings[0] << m_iContractSettings[1] << m_iContractSettings[3]
        << m_iContractSettings[4] << m_iContractSettings[5] << m_iContractSettings[6]
        << m_iContractSettings[7] << m_iContractSettings[8] << m_iContractSetting10 << m_iContractSettings[2];
    out << m_iSeasonEndOffset;
    WriteDate(out, m_dOfferSheetsDate);
    WriteDate(out, m_dOfferSheetsDate2);
    out << m_iMaxForeignPlayers << m_iMaxForeignPlayersAbroad;
    out << m_bRosterLimitRule << m_iMoney1 << m_iMoney2;
    // No count precedes these values: the array size is part of the format, so changing
    // kTable60Count would shift everything after it.
    for (uint16_t v : m_iTable60)
        out << v;
    out << m_iSetting80 << m_iBuryAllowance;
    out << m_bSetting22 << m_bSetting23 << m_bWaiverSetting << m_bSetting84 << m_bSetting85;
    out << m_dGoalsPerGame << m_dPenaltiesPerGame << m_dAssistsPerGoal;
    for (double v : m_dEngineAverages)
        out << v;
    out << m_dEngineFactor;
    out << m_iPlayoffs << m_bSetting86 << m_bTransferDeadline;
    WriteDate(out, m_dTransferDeadline);
    out << m_iSettingEC;
    // This field and the next exist only in newer versions, and Load reads each behind its own
    // version test. A further field needs such a test too, or older files would be read out of
    // step from there on.
    out << m_bTerminationClauseLocked;
    out << m_iMinimumGames;
    return StreamOk(out);
}

// Returns false as soon as a check finds the stream bad. By then the old rules are gone and the
// new ones are only partly filled, so the caller should not use the object after a failure.
bool CRules::Load(QDataStream& in, int version, int seasonYear)
{
    // Starts from new rules: what an older file lacks keeps its defaults.
    *this = CRules();
    in >> m_iId;
    in >> m_iRegularSeasonGames >> m_iSkaterOvertime >> m_iLengthOvertime >> m_iPenaltyShots >>
        m_bSuddenDeath >> m_iPeriodLength;
    in >> m_iPointsWin >> m_iPointsWinOvertime >> m_iPointsWinPenaltys >> m_iPointsLossOvertime >>
        m_iPointsLossPenaltys >> m_iPointsDraw;
    in >> m_iSkaterOvertimePlayoffs >> m_iLengthOvertimePlayoffs >> m_iPenaltyShotsPlayoffs >>
        m_bSuddenDeathPlayoffs >> m_iPeriodLengthPlayoffs;
    in >> m_iSalaryCap >> m_iSalaryFloor >> m_bEntryLevelContracts >> m_iEntryLevelMax;
    // The stream is checked before each table because the table's length comes from the stream
    // itself. The last argument is the row width: 2 for age and years, 3 for the waiver tables
    // with skaters and goalies.
    if (!StreamOk(in) || !ReadTable(in, m_vEntryLevelLength, m_iEntryLevelLengthCount, 2))
        return false;
    in >> m_bFreeAgents >> m_bRestrictedFreeAgents;
    in >> m_iEligibleSkaters >> m_iEligibleGoalies >> m_iPlayersDressed >> m_iActiveRoster >>
        m_iContractMaximum >> m_iRosterSetting1 >> m_iRosterSetting2 >> m_iPlayerProtectedList;
    in >> m_iMaxForeignPlayersRoster;
    in >> m_bAllstarGame >> m_iSetting156 >> m_iSetting158 >> m_iInjuryCounter >> m_bLeagueRights >>
        m_bWaivers;
    if (!StreamOk(in) || !ReadTable(in, m_vWaiverYears, m_iWaiverYearsCount, 3))
        return false;
    in >> m_bWaiverYears;
    if (!StreamOk(in) || !ReadTable(in, m_vWaiverGames, m_iWaiverGamesCount, 3))
        return false;
    in >> m_bWaiverGames;
    in >> m_iWaiverCounter;
    in >> m_bTradingDeadline;
    // Stored as read for now; the year is adjusted at the end, after the stream check.
    m_dTradingDeadline = ReadYearMonthDay(in);
    in >> m_iMaximumAge >> m_iMinimumAge;
    in >> m_iContractAgeSetting >> m_iSetting0C >> m_bSetting0E;
    in >> m_iRelegationLeague >> m_iRelegationTeams >> m_bPlaydowns;
    in >> m_iMinimumSalary;
    in >> m_bTrading >> m_bTransferPlayers >> m_bBuyPlayers >> m_bOvertimeDrawPlayoffs >> m_bOvertimeDraw >>
        m_bMinorOption;
    in >> m_iMinorOptionMaxAge >> m_iMinProspects >> m_iProspectsAge;
    in >> m_bBuyoutRegSeason >> m_bUnconditionalWaivers;
    in >> m_iMaxSalaryPercent;
    in >> m_bSetting2A >> m_bSetting2B;
    m_dDate2C = ReadDate(in);
    in >> m_bSetting30;
    in >> m_iContractSettings[0] >> m_iContractSettings[1] >> m_iContractSettings[3] >>
        m_iContractSettings[4] >> m_iContractSettings[5] >> m_iContractSettings[6] >>
        m_iContractSettings[7] >> m_iContractSettings[8] >> m_iContractSetting10 >> m_iContractSettings[2];
    in >> m_iSeasonEndOffset;
    m_dOfferSheetsDate = ReadDate(in);
    m_dOfferSheetsDate2 = ReadDate(in);
    in >> m_iMaxForeignPlayers >> m_iMaxForeignPlayersAbroad;
    in >> m_bRosterLimitRule >> m_iMoney1 >> m_iMoney2;
    // Needs the reference: a copy would take the value and leave the array at its defaults.
    for (uint16_t& v : m_iTable60)
        in >> v;
    in >> m_iSetting80 >> m_iBuryAllowance;
    in >> m_bSetting22 >> m_bSetting23 >> m_bWaiverSetting >> m_bSetting84 >> m_bSetting85;
    in >> m_dGoalsPerGame >> m_dPenaltiesPerGame >> m_dAssistsPerGoal;
    // Older files kept only the first three engine averages.
    if (version >= kRulesV2EngineAverages)
    {
        // When this block is skipped, all the averages and the factor keep the defaults set by the
        // reset at the top.
        for (double& v : m_dEngineAverages)
            in >> v;
        in >> m_dEngineFactor;
    }
    in >> m_iPlayoffs >> m_bSetting86 >> m_bTransferDeadline;
    m_dTransferDeadline = ReadDate(in);
    // Without this field m_iSettingEC stays 0, which its getters take as no threshold and no cap.
    if (version >= kRulesV1SettingEC)
        in >> m_iSettingEC;
    // Older files kept the lock in the buyout's byte: they read as before.
    if (version >= kRulesV4TerminationLock)
        in >> m_bTerminationClauseLocked;
    else
        m_bTerminationClauseLocked = m_bSetting86;
    // Older files had no minimum: every contract year counted.
    if (version >= kRulesV5MinimumGames)
        in >> m_iMinimumGames;
    else
        m_iMinimumGames = 0;
    // One check covers all plain fields since the last table, as a QDataStream keeps its first
    // error status until it is reset.
    if (!StreamOk(in))
        return false;
    // Only the two deadlines are brought near the season; the preseason and offer sheet dates stay
    // as stored. With season year 2024, a deadline of 29 February 2020 becomes 28 February 2025.
    m_dTradingDeadline = RepairDeadline(m_dTradingDeadline, seasonYear);
    m_dTransferDeadline = RepairDeadline(m_dTransferDeadline, seasonYear);
    return true;
}

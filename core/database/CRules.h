#pragma once

#include "core/database/FileVersions.h"

#include <QDataStream>
#include <QDate>
#include <QVector>
#include <cstdint>

class CTeam;

// The rules of a league: game rules, roster and lineup limits, foreigners,
// contracts and the salary cap, waivers, deadlines, ages, relegation, playoffs and
// the game engine's scoring averages. A league refers to its rules by index.
class CRules
{
public:
    // Format version that Save writes into "rules.dat".
    static constexpr int kFileVersion = kRulesFileVersion;
    static constexpr int kContractSettingCount = 9;
    static constexpr int kTable60Count = 16;
    static constexpr int kEngineAverageCount = 7;

    CRules();

    bool m_bOvertimeDraw = true;
    bool m_bOvertimeDrawPlayoffs = false;
    uint16_t m_iMaxForeignPlayersRoster = 99;
    uint16_t m_iMaxForeignPlayers = 99;       // dressed, team of the league's nation
    uint16_t m_iMaxForeignPlayersAbroad = 99; // dressed, team from another nation
    bool m_bWaiverSetting = false;
    uint16_t m_iContractAgeSetting = 0;
    uint16_t m_iSetting0C = 99;
    bool m_bSetting0E = false;
    int32_t m_iMinimumSalary = 0;
    uint16_t m_iMaxSalaryPercent = 20; // of the salary cap
    int32_t m_iBuryAllowance = -1;
    bool m_bTrading = true;
    bool m_bTransferPlayers = false;
    bool m_bBuyPlayers = false;
    bool m_bMinorOption = false;
    uint16_t m_iMinorOptionMaxAge = 0;
    bool m_bSetting22 = false;
    bool m_bSetting23 = true;
    uint16_t m_iMinProspects = 0;
    uint16_t m_iProspectsAge = 0;
    bool m_bBuyoutRegSeason = true;
    bool m_bUnconditionalWaivers = false;
    bool m_bSetting2A = false;
    bool m_bSetting2B = false;
    QDate m_dDate2C;
    bool m_bSetting30 = true;
    // The fourth is an age up to which a new contract lasts at most 2 years when
    // the ninth is 1.
    uint16_t m_iContractSettings[kContractSettingCount] = {0, 99, 0, 0, 0, 0, 99, 99, 0};
    uint16_t m_iContractSetting10 = 1;
    int32_t m_iSeasonEndOffset = -12; // months when negative, days when positive
    QDate m_dOfferSheetsDate;
    QDate m_dOfferSheetsDate2;
    bool m_bRosterLimitRule = false;
    int32_t m_iMoney1 = 212500;
    int32_t m_iMoney2 = 850000;
    // [12] longest contract with another team or as a free agent, [13] longest
    // contract when re-signing with one's own team (years).
    uint16_t m_iTable60[kTable60Count] = {6, 3, 20, 35, 60, 4, 3, 10, 25, 40, 1800, 20, 7, 8, 0, 0};
    int32_t m_iSetting80 = -1;
    bool m_bSetting84 = false;
    bool m_bSetting85 = true;
    // The fictional-league wizard's "2-Week Buyout".
    bool m_bSetting86 = false;
    // No termination clause can be offered in the league; its own field from
    // kRulesV4TerminationLock on (older files shared the buyout's byte).
    bool m_bTerminationClauseLocked = false;
    double m_dGoalsPerGame = 5.32;
    double m_dPenaltiesPerGame = 7.09;
    double m_dAssistsPerGoal = 1.72;
    double m_dEngineAverages[kEngineAverageCount] = {59.5, 23.14, 28.29, 45.5, 13.74, 15.5, 21.7};
    double m_dEngineFactor = 0.24;
    int32_t m_iPlayoffs = -1; // -1: no playoffs
    bool m_bTransferDeadline = false;
    QDate m_dTransferDeadline;
    int32_t m_iSettingEC = 0;
    int32_t m_iId = -1; // index in the rules list, set when appended
    uint16_t m_iRegularSeasonGames = 0;
    uint16_t m_iSkaterOvertime = 0;
    uint16_t m_iLengthOvertime = 0;
    uint16_t m_iPenaltyShots = 0;
    bool m_bSuddenDeath = false;
    uint16_t m_iPeriodLength = 20;
    int32_t m_iPointsWin = 0;
    int32_t m_iPointsWinOvertime = 0;
    int32_t m_iPointsWinPenaltys = 0;
    int32_t m_iPointsLossOvertime = 0;
    int32_t m_iPointsLossPenaltys = 0;
    int32_t m_iPointsDraw = 0;
    uint16_t m_iSkaterOvertimePlayoffs = 0;
    uint16_t m_iLengthOvertimePlayoffs = 0;
    uint16_t m_iPenaltyShotsPlayoffs = 0;
    bool m_bSuddenDeathPlayoffs = false;
    uint16_t m_iPeriodLengthPlayoffs = 5;
    int32_t m_iSalaryCap = -1;   // 0 or less: no cap
    int32_t m_iSalaryFloor = -1; // 0 or less: no floor
    bool m_bEntryLevelContracts = false;
    int32_t m_iEntryLevelMax = -1;
    QVector<uint16_t> m_vEntryLevelLength; // (age, years) pairs
    uint16_t m_iEntryLevelLengthCount = 0;
    bool m_bFreeAgents = false;
    bool m_bRestrictedFreeAgents = false;
    uint16_t m_iEligibleSkaters = 0;
    uint16_t m_iEligibleGoalies = 0;
    uint16_t m_iPlayersDressed = 0;
    uint16_t m_iActiveRoster = 0;
    uint16_t m_iContractMaximum = 0; // 0 or 99: no limit
    uint16_t m_iRosterSetting1 = 0;
    uint16_t m_iRosterSetting2 = 0;
    uint16_t m_iPlayerProtectedList = 0; // 99: no limit
    bool m_bAllstarGame = false;
    uint16_t m_iSetting156 = 0;
    uint16_t m_iSetting158 = 0;
    int32_t m_iInjuryCounter = 0; // days on the injury reserve list
    bool m_bLeagueRights = false;
    bool m_bWaivers = false;
    QVector<uint16_t> m_vWaiverYears; // (age, years skaters, years goalies) triples
    uint16_t m_iWaiverYearsCount = 0;
    bool m_bWaiverYears = false;
    QVector<uint16_t> m_vWaiverGames; // (age, games skaters, games goalies) triples
    uint16_t m_iWaiverGamesCount = 0;
    bool m_bWaiverGames = false;
    uint16_t m_iWaiverCounter = 0; // waiver period in days
    bool m_bPlaydowns = false;
    int32_t m_iRelegationLeague = -1;
    uint16_t m_iRelegationTeams = 0;
    bool m_bTradingDeadline = false;
    QDate m_dTradingDeadline;
    int32_t m_iMaximumAge = 99;
    int32_t m_iMinimumAge = 0;
    // Regular-season games a player must play (at his club or one of its two
    // farm levels) for a contract year to count; 0 no minimum. The league
    // editor sets it.
    uint16_t m_iMinimumGames = 0;

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    uint16_t GetRegularSeasonGames() const { return m_iRegularSeasonGames; }
    void SetRegularSeasonGames(uint16_t v) { m_iRegularSeasonGames = v; }
    uint16_t GetMinimumGames() const { return m_iMinimumGames; }
    // The match engine's scoring averages a league takes over.
    double GetGoalsPerGame() const { return m_dGoalsPerGame; }
    void SetGoalsPerGame(double v) { m_dGoalsPerGame = v; }
    double GetAssistsPerGoal() const { return m_dAssistsPerGoal; }
    void SetAssistsPerGoal(double v) { m_dAssistsPerGoal = v; }
    double GetPenaltiesPerGame() const { return m_dPenaltiesPerGame; }
    void SetPenaltiesPerGame(double v) { m_dPenaltiesPerGame = v; }
    void SetOvertimeSkaters(uint16_t v) { m_iSkaterOvertime = v; }
    uint16_t GetOvertimeLength() const { return m_iLengthOvertime; }
    void SetOvertimeLength(uint16_t v) { m_iLengthOvertime = v; }
    void SetPenaltyShots(uint16_t v) { m_iPenaltyShots = v; }
    bool IsSuddenDeath() const { return m_bSuddenDeath; }
    void SetSuddenDeath(bool v) { m_bSuddenDeath = v; }
    uint16_t GetPeriodLength() const { return m_iPeriodLength; }
    void SetPeriodLength(uint16_t v) { m_iPeriodLength = v; }
    int GetPointsWin() const { return m_iPointsWin; }
    void SetPointsWin(int v) { m_iPointsWin = v; }
    void SetPointsWinOvertime(int v) { m_iPointsWinOvertime = v; }
    void SetPointsWinPenalties(int v) { m_iPointsWinPenaltys = v; }
    int GetPointsLossOvertime() const { return m_iPointsLossOvertime; }
    void SetPointsLossOvertime(int v) { m_iPointsLossOvertime = v; }
    int GetPointsLossPenalties() const { return m_iPointsLossPenaltys; }
    void SetPointsLossPenalties(int v) { m_iPointsLossPenaltys = v; }
    int GetPointsDraw() const { return m_iPointsDraw; }
    void SetPointsDraw(int v) { m_iPointsDraw = v; }
    void SetOvertimeSkatersPlayoffs(uint16_t v) { m_iSkaterOvertimePlayoffs = v; }
    void SetOvertimeLengthPlayoffs(uint16_t v) { m_iLengthOvertimePlayoffs = v; }
    void SetPenaltyShotsPlayoffs(uint16_t v) { m_iPenaltyShotsPlayoffs = v; }
    bool IsSuddenDeathPlayoffs() const { return m_bSuddenDeathPlayoffs; }
    void SetSuddenDeathPlayoffs(bool v) { m_bSuddenDeathPlayoffs = v; }
    void SetPeriodLengthPlayoffs(uint16_t v) { m_iPeriodLengthPlayoffs = v; }
    int GetSalaryCap() const { return m_iSalaryCap; }
    void SetSalaryCap(int v) { m_iSalaryCap = v; }
    int GetSalaryFloor() const { return m_iSalaryFloor; }
    void SetSalaryFloor(int v) { m_iSalaryFloor = v; }
    bool HasEntryLevelContracts() const { return m_bEntryLevelContracts; }
    void SetEntryLevelContracts(bool v) { m_bEntryLevelContracts = v; }
    int GetEntryLevelMax() const { return m_iEntryLevelMax; }
    void SetEntryLevelMax(int v) { m_iEntryLevelMax = v; }
    bool HasFreeAgency() const { return m_bFreeAgents; }
    void SetFreeAgency(bool v) { m_bFreeAgents = v; }
    bool HasRestrictedFreeAgents() const { return m_bRestrictedFreeAgents; }
    void SetRestrictedFreeAgents(bool v) { m_bRestrictedFreeAgents = v; }
    uint16_t GetEligibleSkaters() const { return m_iEligibleSkaters; }
    uint16_t GetEligibleGoalies() const { return m_iEligibleGoalies; }
    void SetEligibleSkaters(uint16_t v) { m_iEligibleSkaters = v; }
    void SetEligibleGoalies(uint16_t v) { m_iEligibleGoalies = v; }
    void SetPlayersDressed(uint16_t v) { m_iPlayersDressed = v; }
    uint16_t GetActiveRosterSize() const { return m_iActiveRoster; }
    void SetActiveRosterSize(uint16_t v) { m_iActiveRoster = v; }
    uint16_t GetContractMaximum() const { return m_iContractMaximum; }
    void SetContractMaximum(uint16_t v) { m_iContractMaximum = v; }
    void SetRosterSetting1(uint16_t v) { m_iRosterSetting1 = v; }
    void SetRosterSetting2(uint16_t v) { m_iRosterSetting2 = v; }
    uint16_t GetProtectedListSize() const { return m_iPlayerProtectedList; }
    void SetProtectedListSize(uint16_t v) { m_iPlayerProtectedList = v; }
    void SetAllstarGame(bool v) { m_bAllstarGame = v; }
    int GetInjuryCounter() const { return m_iInjuryCounter; }
    void SetInjuryCounter(int v) { m_iInjuryCounter = v; }
    bool HasLeagueRights() const { return m_bLeagueRights; }
    void SetLeagueRights(bool v) { m_bLeagueRights = v; }
    bool HasWaivers() const { return m_bWaivers; }
    void SetWaivers(bool v) { m_bWaivers = v; }
    void SetWaiverYears(bool v) { m_bWaiverYears = v; }
    void SetWaiverGames(bool v) { m_bWaiverGames = v; }
    uint16_t GetWaiverCounter() const { return m_iWaiverCounter; }
    void SetWaiverCounter(uint16_t v) { m_iWaiverCounter = v; }
    void SetPlaydowns(bool v) { m_bPlaydowns = v; }
    void SetRelegationLeague(int v) { m_iRelegationLeague = v; }
    void SetRelegationTeams(uint16_t v) { m_iRelegationTeams = v; }
    bool HasTransferDeadline() const { return m_bTransferDeadline; }
    QDate GetTransferDeadlineDate() const { return m_dTransferDeadline; }
    // The league below that relegation plays against; negative for none.
    int GetRelegationLeagueId() const { return m_iRelegationLeague; }
    bool HasTradingDeadline() const { return m_bTradingDeadline; }
    void SetHasTradingDeadline(bool v) { m_bTradingDeadline = v; }
    QDate GetTradingDeadlineDate() const { return m_dTradingDeadline; }
    void SetTradingDeadlineDate(const QDate& d) { m_dTradingDeadline = d; }
    // The first day of the league's preseason camp; the season set-up sets it.
    QDate GetPreseasonDate() const { return m_dDate2C; }
    void SetPreseasonDate(const QDate& d) { m_dDate2C = d; }
    int GetMinAge() const { return m_iMinimumAge; }
    void SetMinAge(int v) { m_iMinimumAge = v; }
    int GetMaxAge() const { return m_iMaximumAge; }
    void SetMaxAge(int v) { m_iMaximumAge = v; }

    bool HasPlayoffs() const { return m_iPlayoffs >= 0; }
    // Foreign players the team may dress in a game of this league.
    uint16_t GetMaxForeignDressed(const CTeam* team) const;
    void AddEntryLevelLength(uint16_t age, uint16_t years);
    void AddWaiverYears(uint16_t age, uint16_t skaters, uint16_t goalies);
    void AddWaiverGames(uint16_t age, uint16_t skaters, uint16_t goalies);
    // The tables every new game gives a league with waivers or entry-level
    // contracts, and its deadlines moved into the coming season.
    void ApplyNewGameTables(int seasonYear);
    // Moves a stored deadline outside the seasons [year, year + 2] into year + 1.
    static QDate RepairDeadline(const QDate& date, int seasonYear);
    static QDate SameDayInYear(const QDate& date, int year);

    bool Save(QDataStream& out) const;
    // Reads an entry of the given "rules.dat" version (a RulesFileVersion); the
    // deadlines are then moved into reach of the season year.
    bool Load(QDataStream& in, int version, int seasonYear);

    // --- The contract settings by what they mean ---
    // Above 0: that many players may be at the maximum age; the regular limit
    // is one year below it.
    uint16_t GetOverAgeSlots() const { return m_iContractAgeSetting; }
    void SetOverAgeSlots(uint16_t v) { m_iContractAgeSetting = v; }
    // A player is one-way eligible above this age, two-way eligible below the other.
    uint16_t GetOneWayMinimumAge() const { return m_iContractSettings[0]; }
    uint16_t GetTwoWayAgeLimit() const { return m_iContractSettings[6]; }
    // Seasons in the league up to which a player stays restricted.
    uint16_t GetUnrestrictedSeasonsLimit() const { return m_iContractSettings[1]; }
    // Nonzero: entry-level contracts are not handed out by the entry-level rules.
    uint16_t GetEntryLevelException() const { return m_iContractSettings[2]; }
    // Up to this age a player is restricted; with the age mode of the qualifying
    // offer his new contracts last at most 2 years.
    uint16_t GetRestrictedAgeLimit() const { return m_iContractSettings[3]; }
    // 0 the qualifying offer goes by cap hit, 1 by age.
    uint16_t GetQualifyingOfferMode() const { return m_iContractSettings[8]; }
    // The longest contract (years) for a player of the club's own organisation,
    // and for any other player.
    uint16_t GetLongestContractOwn() const { return m_iTable60[13]; }
    uint16_t GetLongestContractOthers() const { return m_iTable60[12]; }
    // The least a two-way contract must pay in the minors when its minor-league
    // salary is low against the main one; 0 none.
    int GetMinorSalaryThreshold() const { return m_iSettingEC; }
    // The same stored number read by the contract offer page: the highest
    // minor-league salary of an entry-level contract; 0 no cap.
    int GetEntryLevelMinorsMax() const { return m_iSettingEC; }
    // The shortest contract (years) for a player who becomes a restricted free agent.
    uint16_t GetMinRestrictedLength() const { return m_iContractSetting10; }
    int GetMinSalary() const { return m_iMinimumSalary; }
    // Contracts carry a minor-league salary of their own.
    bool HasMinorSalaries() const { return m_bSetting85; }
    // The minor option: the rule applies up to an age; foreigners may qualify;
    // a qualifying player may get it without asking.
    bool IsMinorOptionNeeded() const { return m_bMinorOption; }
    // A club that claimed a player from waivers may not offer him on to the
    // other claiming clubs. Only a league's database sets it; the editor does not.
    bool WithholdsTradeEligibleOffer() const { return m_bSetting84; }
    uint16_t GetMinorOptionMaxAge() const { return m_iMinorOptionMaxAge; }
    bool MinorOptionForeigners() const { return m_bSetting23; }
    bool MinorOptionAutomatic() const { return m_bSetting22; }
    // No termination clause can be offered.
    bool LocksTerminationClause() const { return m_bTerminationClauseLocked; }
    bool HasTwoWeekBuyout() const { return m_bSetting86; }
    // --- end of the contract settings ---
};

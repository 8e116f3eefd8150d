#pragma once

#include "core/league/CAward.h"
#include "core/league/CGame.h"
#include "core/league/CPenaltyType.h"
#include "core/league/CTransaction.h"
#include "core/league/Rounding.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class CPlayer;
class CTeam;
class CTournament;
class QDataStream;

// One league of the world: its names and structure with their history, its
// rules record, its schedule, its market (trading block, waiver wire,
// transaction log), the levels that say how strong it is, the averages that tune
// the match engine for its games, its awards and penalty types and its season
// state. Its index in the world's league list is its id.
//
// Sources by topic: CLeague_File (the "leagues.dat" entry), CLeague_Market
// (transactions, waivers, trading block, the team-file block), CLeague_Schedule
// (games by position, today's game of a club, the kind text), CLeague_Competitions
// (the league's playoffs and relegation), CLeague_Foreigners, CLeague_Staff,
// CLeague_World.
class CLeague
{
public:
    static constexpr int kFileVersion = 5;
    enum FileVersion
    {
        kLeaguesV1RelationsList = 1,  // league relations as one value per league
        kLeaguesV2GamesPerWeek = 2,   // the weekly game limit became a real
        kLeaguesV4ExtraGoalKinds = 4, // the fourth shot and goal kinds; the old figures were dropped
        kLeaguesV5ShootingRange = 5,  // the shooting-range averages
    };
    static constexpr int kConferenceSlots = 8;
    static constexpr int kDivisionSlots = 32; // four a conference slot
    static constexpr int kStructureColumns = 42;

    // Junior and amateur kinds; -1 is a professional league.
    enum Kind
    {
        KindProfessional = -1,
        KindMajorJunior = 0,
        KindEuropeanJunior = 1,
        KindCollege = 2,
        KindJuniorA = 3,
    };
    // The areas of the ability and strength levels, in stored order.
    enum Area
    {
        AreaMental,
        AreaPhysical,
        AreaOffence,
        AreaDefence,
        AreaGoalie,
        AreaCount
    };
    // The four ability levels of an area, in stored order.
    enum Level
    {
        LevelMinimum,
        LevelAverage,
        LevelGood,
        LevelMaximum,
        LevelCount
    };
    // Positions in the engine averages (the stored order skips some).
    enum EngineAverage
    {
        EngineAssistsPerGoal = 0,
        EngineShots1 = 1,
        EngineShots2 = 2,
        EngineShots3 = 3,
        EngineGoals1 = 4,
        EngineGoals2 = 5,
        EngineGoals3 = 6,
        EngineShots4 = 13,
        EngineGoals4 = 14,
        EngineFactor = 17, // set from the rules when a game is made; not saved
        EnginePenaltiesPerGame = 22,
        EngineAverageCount = 27
    };

    CLeague();

    // --- Identity and structure ---
    int m_iId = -1;
    bool m_bActive = true;
    bool m_bFullyManaged = false; // played game by game, clubs run by managers
    bool m_bOtherLeague = false;  // offered under "Other Leagues" in the league menu
    QString m_sName;
    QString m_sAbbreviation; // names schedule files, logos and pages
    QString m_sCupName;
    // Kind of junior league; a value of Kind (other values a plain junior league).
    int m_iJuniorType = KindProfessional;
    // Its clubs are refilled with young prospects at the season change, every
    // goalie plays a background matchday, and movers pick clubs near home.
    bool m_bYouthLeague = false;
    uint16_t m_iNationId = 9999; // nation index, 9999 none
    int32_t m_iRegionId = -1;
    uint16_t m_iRulesId = 0;
    int32_t m_iAffiliatedLeagueOne = -1; // leagues this one co-operates with
    int32_t m_iAffiliatedLeagueTwo = -1;
    uint16_t m_iDetailLevel = 0; // chosen when the game was made: 0 low, 1 medium, 2 full detail
    // Name slots; an empty text is a free slot. Division slots 4i..4i+3 belong to conference i.
    QVector<QString> m_vConferenceNames = QVector<QString>(kConferenceSlots);
    QVector<QString> m_vDivisionNames = QVector<QString>(kDivisionSlots);
    // The structure of every archived season, kStructureColumns values a season:
    // the year, the conference slots' and division slots' entries in the name
    // tables (9999 empty), the name's position in the name history.
    QVector<uint16_t> m_viStructureHistory;
    uint16_t m_iArchivedSeasons = 0;
    // Every conference and division name an archived season used, two texts an
    // entry (the name, then an empty text); entries are only added.
    QStringList m_lConferenceNameTable;
    uint16_t m_iConferenceNameEntries = 0;
    QStringList m_lDivisionNameTable;
    uint16_t m_iDivisionNameEntries = 0;
    QStringList m_lNameHistory;   // every name carried in an archived season
    QStringList m_lImportedTexts; // texts the database import brings along; kept as they are

    // --- Season and schedule ---
    uint16_t m_iSeasonPhase = 0;                 // 0 regular season, 1 playoffs, 2 off-season, 3 preseason
    QDate m_dSeasonEnd = QDate(2013, 6, 30);     // the season and the contract year end on this day
    QVector<CGame> m_vSchedule;                  // the regular season
    QDate m_dScheduleStart = QDate(2013, 10, 1); // day and month of a generated schedule's first day
    uint16_t m_iGamesVsDivision = 0;
    uint16_t m_iGamesVsConference = 0;
    double m_dMaxGamesPerWeek = 3.5;
    uint16_t m_iDefencePairs = 3;
    uint16_t m_iAverageTicketPrice = 15;
    int32_t m_iAverageAttendance = 0;
    // Leagues not played game by game: matchdays accrued and played this season.
    double m_dBackgroundMatchdays = 0;
    uint16_t m_iBackgroundMatchdaysPlayed = 0;
    bool m_bBackgroundMatchdayDue = false; // not saved
    uint16_t m_iInjuryCount = 0;           // injuries of this league's games; not saved

    // --- Rosters ---
    uint16_t m_aiMinRoster[3] = {2, 7, 13}; // fewest goalies, defencemen, forwards on an active roster
    // Foreigners are judged by the club's (else the league's) region instead of
    // the nation of the club's home city.
    bool m_bRegionForeigners = false;
    // The scouts' home-area test passes this league by.
    bool m_bNationRestriction = false;

    // --- The market ---
    QList<CPlayer*> m_lTradingBlock; // offered for trade, in order of addition; not owned
    // Waiver entries, two ints each: player id (-1 a freed entry), days left.
    QVector<int32_t> m_viWaivers;
    uint16_t m_iWaiverEntryCount = 0; // freed entries included
    QVector<CTransaction> m_vTransactions;
    uint16_t m_iTradeFrequency = 50;
    // How a club of this league may take a player under contract in league i:
    // -1 at any time, -2 between 23 June and 31 August, above 0 a fee in the same
    // window, 0 or -3 not at all (-3 also keeps that league's clubs from this
    // league's free agents); one entry per league, a missing one reads 0.
    QVector<int> m_viTransferRules;
    // Seasons a contract records its rights-holding club when signed with a
    // player whose draft rights a club of this league holds; 0 none.
    uint16_t m_iSigningSeasons = 0;
    // Background leagues: a player is placed into this league only at this value
    // or more, moves up above the upper threshold, and moves at random with this
    // chance in percent.
    uint16_t m_iLowerValueThreshold = 0;
    uint16_t m_iUpperValueThreshold = 0;
    uint16_t m_iRandomMoveChance = 2;

    // --- Strength and value levels ---
    // Minimum, average, good and maximum of each area, 50 times the 1-20 level.
    uint16_t m_aiAbilityLevels[AreaCount * int(LevelCount)] = {};
    // How far the league's play lies below the strongest league, by area: taken
    // off the levels of players made for it, and weighed into what scouts see.
    uint16_t m_aiLevelGaps[AreaCount] = {};
    uint16_t m_aiValueLevels[LevelCount] = {}; // player value: minimum, average, good, maximum
    double m_dLeagueValue = 1.0;               // prestige, 1.0 the strongest
    uint16_t m_iForwardShootingRange = 0;
    uint16_t m_iDefenceShootingRange = 0;
    // Levels of players made for the league stay at most a tenth above the cap when set.
    bool m_bLevelCap = false;
    uint16_t m_iLevelCap = 0;

    // --- Engine averages and penalty types ---
    double m_adEngineAverages[EngineAverageCount] = {};
    QVector<CPenaltyType> m_vPenaltyTypes;

    // --- Money ---
    // Contract basis salaries: maximum, good, average, minimum. They are also the
    // reference salaries of the trade search (average, good, maximum).
    int m_aiContractBasis[4] = {0, 0, 0, 0};
    // Average yearly salaries above which an offer sheet costs picks, ascending.
    int m_aiOfferSheetThresholds[6] = {0, 0, 0, 0, 0, 0};
    // First-, second- and third-round picks owed for an offer sheet, by tier.
    uint16_t m_aiOfferSheetPicks[6][3] = {};
    // Pairs (player value, money amount), flat; a table the database brings along.
    QVector<int32_t> m_viValueTable;
    uint16_t m_iValueTablePairs = 0;
    int32_t m_iAverageBudget = 0;
    int m_iNationalTvMoney = 0;
    uint16_t m_iNationalTvYears = 1;
    // Staff salary demands: reference (0 or less: not set) and the base of their
    // lower bound; without a reference they follow the clubs' budgets.
    int m_iStaffSalaryRef = -1;
    int m_iStaffSalaryBase = 0;          // not saved
    uint16_t m_iResigningThreshold = 75; // not saved
    QDate m_dFreeAgentsFileDate;         // not saved

    // --- Awards and drafts ---
    QVector<CAward> m_vAwards;
    int32_t m_iDraftOneId = -1;
    int32_t m_iDraftTwoId = -1;
    int32_t m_iCurrentDraftId = -1; // the draft running for the league
    double m_dDraftClock = 0;       // not saved

    // --- Accessors ---
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    bool IsActive() const { return m_bActive; }
    bool IsFullyManaged() const { return m_bFullyManaged; }
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    void SetAbbreviation(const QString& abbreviation) { m_sAbbreviation = abbreviation; }
    void SetCupName(const QString& name) { m_sCupName = name; }
    int GetJuniorType() const { return m_iJuniorType; }
    uint16_t GetNationId() const { return m_iNationId; }
    void SetNationId(uint16_t nation) { m_iNationId = nation; }
    int GetRegionId() const { return m_iRegionId; }
    void SetRegionId(int region) { m_iRegionId = region; }
    uint16_t GetRulesId() const { return m_iRulesId; }
    int GetAffiliatedLeagueOne() const { return m_iAffiliatedLeagueOne; }
    void SetDetailLevel(uint16_t level) { m_iDetailLevel = level; }
    uint16_t GetSeasonPhase() const { return m_iSeasonPhase; }
    double GetLeagueValue() const { return m_dLeagueValue; }
    void SetLeagueValue(double value) { m_dLeagueValue = value; }
    void SetFreeAgentsFileDate(const QDate& date) { m_dFreeAgentsFileDate = date; }
    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    int GetTransferRule(int league) const { return m_viTransferRules.value(league, 0); }
    double GetEngineFactor() const { return m_adEngineAverages[EngineFactor]; }
    void SetEngineFactor(double f) { m_adEngineAverages[EngineFactor] = f; }
    static constexpr int AbilityIndex(Area area, Level level)
    {
        return int(area) * int(LevelCount) + int(level);
    }
    uint16_t GetAbilityLevel(Area area, Level level) const
    {
        return m_aiAbilityLevels[AbilityIndex(area, level)];
    }
    // The average levels on the 1..20 scale.
    int GetOffenseAverage() const { return RoundHalfUp(GetAbilityLevel(AreaOffence, LevelAverage) / 50.0); }
    int GetDefenseAverage() const { return RoundHalfUp(GetAbilityLevel(AreaDefence, LevelAverage) / 50.0); }
    int GetPhysicalAverage() const { return RoundHalfUp(GetAbilityLevel(AreaPhysical, LevelAverage) / 50.0); }

    // Name slots and the archived structure. Out-of-range positions read as empty
    // (or 9999 in the structure history) and are not written.
    static int GetConferenceSlotCount() { return kConferenceSlots; }
    static int GetDivisionSlotCount() { return kDivisionSlots; }
    QString GetConferenceName(int i) const { return m_vConferenceNames.value(i); }
    void SetConferenceName(uint16_t i, const QString& name);
    QString GetDivisionName(int i) const { return m_vDivisionNames.value(i); }
    void SetDivisionName(uint16_t i, const QString& name);
    // Some conference or division name slot is in use (CLeague_Competitions.cpp).
    bool HasConferencesOrDivisions() const;
    uint16_t GetStructureHistory(int season, int column) const;
    QString GetPastConferenceName(int entry, int column) const
    {
        return m_lConferenceNameTable.value(entry * 2 + column);
    }
    QString GetPastDivisionName(int entry, int column) const
    {
        return m_lDivisionNameTable.value(entry * 2 + column);
    }

    // --- CLeague_Market.cpp ---
    // Records a move dated today: from = the club the player leaves, to = the club
    // he joins. A human manager's club on either side also puts a copy into the
    // active manager's own log (the joining side only for a kind other than 0).
    void AddTransaction(int player, int teamFrom, uint8_t kind, int teamTo, const QString& text);
    void ClearTransactions() { m_vTransactions.clear(); }
    void ClearWaivers();
    // Adds (player, days left) unless the player is already on the wire.
    void AddWaiverEntry(int player, int daysLeft);
    // Value c (0 player id, 1 days left) of waiver entry i; -1 outside the list.
    int GetWaiverValue(uint16_t i, uint16_t c) const;
    void SetWaiverValue(uint16_t i, uint16_t c, int value);
    uint16_t GetWaiverEntryCount() const { return m_iWaiverEntryCount; }
    void AddFromTradingBlock(CPlayer* player);
    void RemoveFromTradingBlock(CPlayer* player);
    // Whether a player of a human manager's club is on the block.
    bool CheckTradingBlock() const;
    // The league's part of a club's team file: the club's waiver entries,
    // trading-block players and transactions.
    bool WriteTeamFileData(int teamId, QDataStream& out) const;
    // Reads such a block and adds it: waiver entries, block players and the
    // transactions of today. A damaged block changes nothing and gives false.
    bool ReadTeamFileData(QDataStream& in);

    // --- CLeague_Schedule.cpp ---
    int GetGameCount() const { return m_vSchedule.size(); }
    // Null for a position outside the schedule.
    CGame* GetGame(int i) { return i >= 0 && i < m_vSchedule.size() ? &m_vSchedule[i] : nullptr; }
    const CGame* GetGame(int i) const { return i >= 0 && i < m_vSchedule.size() ? &m_vSchedule[i] : nullptr; }
    // The game accessors by schedule position read neutral values (a null date,
    // 0, an empty list) outside the schedule.
    QDate GetGameDate(int i) const;
    uint16_t GetGameHomeScore(int i) const;
    uint16_t GetGameAwayScore(int i) const;
    void SetGameNumber(int i, int number);
    uint16_t GetGameAttendance(int i) const;
    int CountGameGoalRows(int i, bool home) const;
    int GetGameGoalTableValue(int i, int row, int column) const;
    uint16_t GetGameGoalTableRows(int i) const;
    int GetGameFirstTableValue(int i, int row, int column) const;
    uint16_t GetGameFirstTableRows(int i) const;
    QStringList GetGameTexts(int i) const;
    // The club's first unplayed game of today in the schedule, or null.
    CGame* FindGameTodayOfTeam(int team);
    void ClearSchedule() { m_vSchedule.clear(); }
    // Earliest and latest scheduled game; 2999-01-01 and 1900-01-01 without games.
    QDate GetFirstGameDate() const;
    QDate GetLastGameDate() const;
    // The league's junior or amateur kind as the players say it.
    QString GetKindText() const;

    // --- CLeague_Competitions.cpp ---
    // The league's competitions that are not switched off; null when none.
    CTournament* GetPlayoffs(bool prePlayoffs) const;
    CTournament* GetInterleaguePlayoffs() const;
    CTournament* GetInterleagueFinal() const;
    CTournament* GetRelegation() const;

    // --- CLeague_World.cpp ---
    // The id stored in the league's nation record; 9999 without a nation.
    uint16_t GetNationRecordId() const;

    // --- Staff rules (CLeague_Staff.cpp) ---
    // 65 for a league value of exactly 1.0, then 55, 40, 20 or 0.
    int GetPrestigeLevel() const;
    // Mean budget of the active teams of the league with a positive budget.
    int GetAverageTeamBudget() const;

    // --- Foreigners (CLeague_Foreigners.cpp) ---
    // Whether the player counts against the team's foreigner limit; false
    // without a player or without a limit.
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;

    // --- CLeague_File.cpp ---
    bool Save(QDataStream& out) const;
    // Reads an entry of the given "leagues.dat" version into this league, all or
    // nothing: a damaged entry leaves the league as it was and gives false.
    // `worldLeagues` is the number of leagues of the file (old relation lists are
    // padded to it). Player references resolve against the loaded player list.
    bool Load(QDataStream& in, int version = kFileVersion, int worldLeagues = 0);
};

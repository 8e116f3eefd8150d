#pragma once

#include "core/database/FileVersions.h"
#include "core/league/CAward.h"
#include "core/league/CGame.h"
#include "core/league/CPenaltyType.h"
#include "core/league/CTransaction.h"
#include "core/league/Rounding.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <vector>

class QDir;

class CDraft;
class CPersonnel;
class CPlayer;
class CRules;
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
// (waivers, reading the team-file block), CLeague_Schedule (games by position,
// season dates, today's game of a club, the kind text), CLeague_Structure
// (conference and division counts, co-operation), CLeague_Figures (engine
// averages, penalty types, money, ability levels), CLeague_Logo, CLeague_Staff,
// CLeague_World. The members that read clubs, players or competitions stand
// above the league, in core/people, core/team, core/tournament and
// core/transactions, in the file each section names (core/README.md lists them).
class CLeague
{
public:
    static constexpr int kFileVersion = kLeaguesFileVersion;
    static constexpr int kConferenceSlots = 8;
    static constexpr int kDivisionSlots = 32; // four a conference slot
    static constexpr int kStructureColumns = 42;

    // Where a league stands in its year; the number is stored with the league.
    enum SeasonPhase : uint16_t
    {
        PhaseRegularSeason = 0,
        PhasePlayoffs = 1,
        PhaseOffSeason = 2,
        PhasePreseason = 3,
    };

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
        EngineShots1 = 1, // saves of the three shot ranges, then goals, misses and blocks
        EngineMisses1 = 7,
        EngineBlocks1 = 10,
        EngineShots2 = 2,
        EngineShots3 = 3,
        EngineGoals1 = 4,
        EngineGoals2 = 5,
        EngineGoals3 = 6,
        EngineShots4 = 13,
        EngineGoals4 = 14,
        EngineMisses4 = 15, // a follow-up shot: saves, goals and misses
        EngineShotAttemptsPerGame = 16,
        EngineFactor = 17, // set from the rules when a game is made; not saved
        EngineGiveawaysPerGame = 18,
        EngineTakeawaysPerGame = 19,
        EngineHitsPerGame = 20,
        EngineStoppagesPerGame = 21,
        EnginePenaltiesPerGame = 22,
        // 22 to 25 hold the league's penalty figures.
        EngineFightsPerGame = 26, // its own slot: the rules' engine factor never overwrites it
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
    uint16_t m_iSeasonPhase = PhaseRegularSeason; // a SeasonPhase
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
    // Clubs of other leagues may take this league's players on tryouts. Not saved.
    bool m_bTryoutSource = false;

    // --- The market ---
    QList<CPlayer*> m_lTradingBlock; // offered for trade, in order of addition; not owned
    // Waiver entries, two ints each: player id (-1 a freed entry), days left.
    QVector<int32_t> m_viWaivers;
    uint16_t m_iWaiverEntryCount = 0; // freed entries included
    QVector<CTransaction> m_vTransactions;
    uint16_t m_iTradeFrequency = 50;
    // The league is never a market for other leagues' transfers. Not stored yet.
    bool m_bMarketExcluded = false;
    // How a club of this league may take a player under contract in league i:
    // -1 at any time, -2 between 23 June and 31 August, above 0 a fee in the same
    // window, 0 or -3 not at all (-3 also keeps that league's clubs from this
    // league's free agents); one entry per league, a missing one reads 0.
    QVector<int> m_viTransferRules;
    // The junior age limit: the age up to which a drafted junior may stay with
    // a club of this league, recorded in the contract he signs with the club
    // that drafted him; 0 none.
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
    // How hard the league comes down on fighting: the higher, the lower the
    // fighting ratings a game lets its skaters keep; stored from
    // kLeaguesV6EngineRates on.
    uint16_t m_iFightingLevel = 0;
    // The level a new game gives a league made without one: it keeps a
    // league's busiest fighter to about a fight every third game, where at
    // 250 he fought every other night.
    static constexpr uint16_t kUsualFightingLevel = 400;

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
    QImage m_Logo;                       // read from the game folder's logo files; not saved

    // --- Awards and drafts ---
    QVector<CAward> m_vAwards;
    int32_t m_iDraftOneId = -1;
    int32_t m_iDraftTwoId = -1;
    int32_t m_iCurrentDraftId = -1; // the draft running for the league
    double m_dDraftClock = 0;       // not saved
    // The pick values' standings of the day (CLeague_Draft.cpp); not saved.
    struct PickStandings
    {
        QDate day;
        int gamesPlayed = -1;
        int points = -1;
        QHash<int, int> positions; // team id -> standing position
    };
    PickStandings m_aPickStandings[2];

    // --- Accessors ---
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    bool IsActive() const { return m_bActive; }
    bool IsFullyManaged() const { return m_bFullyManaged; }
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    void SetAbbreviation(const QString& abbreviation) { m_sAbbreviation = abbreviation; }
    const QString& GetCupName() const { return m_sCupName; }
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
    void SetSeasonPhase(uint16_t phase) { m_iSeasonPhase = phase; }
    // The end of the season and of the contract year.
    const QDate& GetSeasonEndDate() const { return m_dSeasonEnd; }
    double GetLeagueValue() const { return m_dLeagueValue; }
    void SetLeagueValue(double value) { m_dLeagueValue = value; }
    void SetFreeAgentsFileDate(const QDate& date) { m_dFreeAgentsFileDate = date; }
    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    int GetTransferRule(int league) const { return m_viTransferRules.value(league, 0); }
    double GetEngineFactor() const { return m_adEngineAverages[EngineFactor]; }
    // How freely goals come: the goal weights of the three shot ranges and of
    // the follow-up shot added up.
    double GetScoringLevel() const
    {
        return m_adEngineAverages[EngineGoals1] + m_adEngineAverages[EngineGoals2] +
               m_adEngineAverages[EngineGoals3] + m_adEngineAverages[EngineGoals4];
    }
    void SetEngineFactor(double f) { m_adEngineAverages[EngineFactor] = f; }
    static constexpr int AbilityIndex(Area area, Level level)
    {
        return int(area) * int(LevelCount) + int(level);
    }
    uint16_t GetAbilityLevel(Area area, Level level) const
    {
        return m_aiAbilityLevels[AbilityIndex(area, level)];
    }
    // An ability level on the 1..20 scale: the stored value / 50, rounded half up.
    uint16_t GetLevel(Area area, Level level) const
    {
        return static_cast<uint16_t>(RoundHalfUp(GetAbilityLevel(area, level) / 50.0));
    }
    uint16_t GetMentalMinimum() const { return GetLevel(AreaMental, LevelMinimum); }
    uint16_t GetMentalAverage() const { return GetLevel(AreaMental, LevelAverage); }
    uint16_t GetMentalGood() const { return GetLevel(AreaMental, LevelGood); }
    uint16_t GetMentalMax() const { return GetLevel(AreaMental, LevelMaximum); }
    uint16_t GetPhysicalMinimum() const { return GetLevel(AreaPhysical, LevelMinimum); }
    uint16_t GetPhysicalAverage() const { return GetLevel(AreaPhysical, LevelAverage); }
    uint16_t GetPhysicalGood() const { return GetLevel(AreaPhysical, LevelGood); }
    uint16_t GetPhysicalMax() const { return GetLevel(AreaPhysical, LevelMaximum); }
    uint16_t GetOffenseMinimum() const { return GetLevel(AreaOffence, LevelMinimum); }
    uint16_t GetOffenseAverage() const { return GetLevel(AreaOffence, LevelAverage); }
    uint16_t GetOffenseGood() const { return GetLevel(AreaOffence, LevelGood); }
    uint16_t GetOffenseMax() const { return GetLevel(AreaOffence, LevelMaximum); }
    uint16_t GetDefenseMinimum() const { return GetLevel(AreaDefence, LevelMinimum); }
    uint16_t GetDefenseAverage() const { return GetLevel(AreaDefence, LevelAverage); }
    uint16_t GetDefenseGood() const { return GetLevel(AreaDefence, LevelGood); }
    uint16_t GetDefenseMax() const { return GetLevel(AreaDefence, LevelMaximum); }
    uint16_t GetGoalieMinimum() const { return GetLevel(AreaGoalie, LevelMinimum); }
    uint16_t GetGoalieAverage() const { return GetLevel(AreaGoalie, LevelAverage); }
    uint16_t GetGoalieGood() const { return GetLevel(AreaGoalie, LevelGood); }
    uint16_t GetGoalieMax() const { return GetLevel(AreaGoalie, LevelMaximum); }

    // Name slots and the archived structure. Out-of-range positions read as empty
    // (or 9999 in the structure history) and are not written.
    static int GetConferenceSlotCount() { return kConferenceSlots; }
    static int GetDivisionSlotCount() { return kDivisionSlots; }
    QString GetConferenceName(int i) const { return m_vConferenceNames.value(i); }
    void SetConferenceName(uint16_t i, const QString& name);
    QString GetDivisionName(int i) const { return m_vDivisionNames.value(i); }
    void SetDivisionName(uint16_t i, const QString& name);
    // Some conference or division name slot is in use (CLeague_Structure.cpp).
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
    // active manager's own log (the joining side only for a kind other than 0; CLeague_Clubs.cpp).
    void AddTransaction(int player, int teamFrom, uint8_t kind, int teamTo, const QString& text);
    // A new season's log starts empty and gives back the room of the last one
    // (a list's clear keeps its room).
    void ClearTransactions() { QVector<CTransaction>().swap(m_vTransactions); }
    void ClearWaivers();
    // Adds (player, days left) unless the player is already on the wire.
    void AddWaiverEntry(int player, int daysLeft);
    // Frees the player's waiver entry (its player becomes -1); nothing when he has none.
    void RemoveFromWaivers(int player);
    // Value c (0 player id, 1 days left) of waiver entry i; -1 outside the list.
    int GetWaiverValue(uint16_t i, uint16_t c) const;
    void SetWaiverValue(uint16_t i, uint16_t c, int value);
    uint16_t GetWaiverEntryCount() const { return m_iWaiverEntryCount; }
    // --- The waiver wire (CLeague_Waivers.cpp; its outcomes are in
    // core/transactions/LeagueWaivers.h) ---
    // Puts the player on the wire for the days (a free entry is reused); the
    // caller then sets where he goes when he clears (a club, or -2 to be
    // released). A player already on the wire keeps his one entry with the
    // new days.
    void MoveOnWaiver(int playerId, int days);
    // The trading block's entries (CLeague_Players.cpp).
    void AddFromTradingBlock(CPlayer* player);
    void RemoveFromTradingBlock(CPlayer* player);
    // Whether a player of a human manager's club is on the block (CLeague_Clubs.cpp).
    bool CheckTradingBlock() const;
    // The rating a yearly amount stands for on the league's contract basis.
    double GetMoneyRating(int amount) const;
    // Empties the list and appends the league's active clubs in team-list order (CLeague_Clubs.cpp).
    void GetTeams(QList<CTeam*>& out) const;
    // The league's part of a club's team file: the club's waiver entries,
    // trading-block players and transactions (written, and added, in CLeague_Players.cpp).
    bool WriteTeamFileData(int teamId, QDataStream& out) const;
    // Reads such a block and adds it: waiver entries, block players and the
    // transactions of today. A damaged block changes nothing and gives false.
    bool ReadTeamFileData(QDataStream& in);
    // The same block read aside (StageTeamFileData changes nothing) and added
    // later (ApplyTeamFileData), so a team file is taken whole or not at all.
    struct TeamFileBlock
    {
        QVector<int32_t> waivers; // pairs of player id and waiver counter
        QList<int32_t> blockIds;
        QVector<CTransaction> transactions;
    };
    static bool StageTeamFileData(QDataStream& in, TeamFileBlock& block);
    void ApplyTeamFileData(const TeamFileBlock& block);

    // --- The league's pages of the HTML export (export/CLeague_Html.cpp) ---
    // "<abbreviation>_standings.html" and "<abbreviation>_schedule.html", made
    // safe as file names; the roster and profile pages link to them.
    QString StandingsPageName() const;
    QString SchedulePageName() const;
    // Writes the standings page (a table per named division, else per named
    // conference, else one) or the schedule page into the folder. A page that
    // cannot be written leaves the last one in place.
    void WriteStandingsHtml(QDir folder);
    void WriteScheduleHtml(QDir folder) const;
    // --- end of the league's pages ---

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
    int GetGameFirstTableValue(int i, int row, int column) const;
    uint16_t GetGameFirstTableRows(int i) const;
    QStringList GetGameTexts(int i) const;
    // The club's first unplayed game of today in the schedule, or null.
    CGame* FindGameTodayOfTeam(int team);
    void ClearSchedule()
    {
        m_vSchedule.clear();
        ScheduleDatesHeld::Changed();
    }
    // Earliest and latest scheduled game; 2999-01-01 and 1900-01-01 without games.
    QDate GetFirstGameDate() const;
    QDate GetLastGameDate() const;
    // While one lives, no schedule moves (the day's work before the turn of the
    // season), so each league finds its first and last game dates once instead
    // of walking its schedule at every ask. A change of a schedule made anyway
    // calls Changed().
    class ScheduleDatesHeld
    {
    public:
        ScheduleDatesHeld();
        ~ScheduleDatesHeld();
        ScheduleDatesHeld(const ScheduleDatesHeld&) = delete;
        ScheduleDatesHeld& operator=(const ScheduleDatesHeld&) = delete;
        static void Changed();
    };
    // Days from the first to the last scheduled game (negative without games).
    int GetSeasonLengthDays() const;
    // Days from today to the last scheduled game, less one.
    int GetDaysLeftInSeason() const;
    // "Regular Season", "Playoffs", "Offseason" or "Preseason"; empty otherwise.
    QString GetSeasonPhaseText() const;

    // --- Link texts of the top bar, the calendar strip and the game preview
    // (CLeague_Links.cpp) ---
    // Names shown in a link are escaped.
    // The league's link "league#<index>": its name, its abbreviation (shortText)
    // or, for the top bar, "ABB PHASE" upper-cased in the club's contrast colour
    // when team colours are on (else black).
    QString GetLink(bool shortText, bool upperArea, const CTeam* team) const;
    // The league's name as the large white headline link of the top bar.
    QString GetHeadlineLink() const;
    // A club's game of the day as the viewer's club (the one the caller shows;
    // null: told from the home side) sees it: a played game links to its report
    // with the result, an unplayed one to the lineup screen with the opponent.
    // tournament null: game i of this league's schedule; else of the competition.
    QString GetGameResultLink(int game, const CTournament* tournament, const CTeam* viewerClub) const;
    // The season series of two clubs in this league's schedule, each as
    // "wins-regulation losses-extra-time losses and ties vs. ABB".
    void GetHeadToHeadTexts(int teamA, int teamB, QString& textA, QString& textB) const;
    // --- end of the link texts ---
    // --- The turn of the season (CLeague_Season.cpp) ---
    // On the league's season end date: a structure row of this season's
    // conference and division names (not in a historical world) and a history
    // entry for every active club, whose season counters and competition
    // records then start anew. A second call the same season adds nothing.
    void ArchiveSeason();
    // The new season: the trading block and transaction log are cleared, the
    // managers' contracts run down (and are extended when they run out), the
    // clubs are set up, board goals given, the schedule built and the national
    // TV deal renewed when it runs out. `activeManager` is the human manager at
    // the keys (null for none): his open offers and protected list stay his.
    void StartNewSeason(const CPersonnel* activeManager);
    // Each active club's board goal for the season, from its strength this
    // summer and last season's table; a patient owner asks for less.
    void SetBoardGoals();
    // The fully managed league's schedule and the season's dates: the
    // preseason and regular-season start events, the next season end, the
    // offer-sheet window and the yearly deadlines.
    void SetupSeasonSchedule();
    // Places the league's playoffs (and pre-playoffs) and relegation after
    // its last regular-season game, with their events; an interleague
    // tournament keeps its own date.
    void ScheduleCompetitionEvents();
    // Dates the league's relegation after its own season and the promotion
    // league's playoffs, behind the pre-relegation that feeds it, and moves
    // the start on both leagues' calendars.
    void ScheduleRelegationEvents(CTournament* relegation);
    // The pre-relegation stage a relegation waits for: its named feeder, else
    // the pre-relegation of either league; null when none.
    CTournament* GetPreRelegationFeeding(const CTournament* relegation) const;
    // Players of computer clubs leave the trading block at the new season; a
    // human manager's stay when he asked to keep them there.
    void CleanTradingBlock();
    // Every active human-managed club of the league gets a scout report of
    // the player (drafted, signed or released).
    void GenerateScoutReportsForPlayer(CPlayer* player);
    // --- end of the turn of the season ---
    // --- Building the regular season: schedule files and the generator
    // (CLeague_ScheduleFile.cpp, CLeague_ScheduleGenerator.cpp) ---
    // Fills the empty schedule from this year's file, last year's file, any
    // file of the "schedules" folder, or else the generator; true when a file
    // was accepted or the generated schedule is balanced.
    bool BuildSchedule(bool generateOnly, bool acceptAnyType);
    // Reads one schedule file. The schedule changes only when the whole file is
    // sound (a matching header, at least one game, known clubs, no club against
    // itself); a damaged file leaves it as it was and logs why.
    bool ReadScheduleXml(const QString& path, bool swapPartners, bool checkType);
    // The league's shape as written in a schedule file's "type", e.g.
    // "G82_C1_D1_T5_D2_T5_C2_D1_T5_D2_T5".
    QString GetScheduleTypeCode() const;
    // The same shape behind another number of games per club.
    QString GetScheduleTypeCode(int gamesPerTeam) const;
    // Adds the games of "./data/schedule_<abbreviation>.csv" (day;month;year;
    // away;home, club indexes) to the schedule and writes the whole schedule
    // as "./data/<abbreviation>_2013.xml" in the form ReadScheduleXml reads,
    // counting the days from the earliest game (CLeague_ScheduleExport.cpp).
    void ExportScheduleXml();
    bool MatchesScheduleType(const QString& type) const { return type == GetScheduleTypeCode(); }
    // Pairs each active club with a drawn rival of its own division (clubs
    // without a division among themselves), indexed by club id; a club no draw
    // reaches is its own partner.
    QVector<int> DrawDivisionPartners() const;
    // Regular-season games per club that a schedule of this league must give.
    uint16_t GetScheduleGamesPerTeam() const;
    // Makes the whole schedule: pairings, dates, games, the balance report in
    // the log and the rest repair. True when every club has its games, half at
    // home, and no club waits 99 days or more between two games.
    bool GenerateSchedule();
    // The active clubs of the league in the order of the world's club list;
    // a schedule file's team numbers are positions in it.
    QVector<CTeam*> GetScheduleTeams() const;
    // --- end of building the regular season ---
    // Appends an empty game to the schedule.
    void AddGame() { m_vSchedule.append(CGame()); }
    // Setters and getters of a scheduled game by position; a position outside
    // the schedule is not written and reads -1 or false.
    void SetGameDate(int i, int day, int month, int year);
    void SetGameArena(int i, int arena);
    void SetGameHomeTeam(int i, int team);
    int GetGameHomeTeam(int i) const;
    void SetGameAwayTeam(int i, int team);
    int GetGameAwayTeam(int i) const;
    bool IsGameToday(int i) const;
    bool IsGameOnDate(int i, const QDate& date) const;
    bool IsGamePlayed(int i) const;
    // The average ticket price of the games played since the game was loaded
    // (prices are not saved with a game, so earlier games do not count); it
    // stays as it was when none of them has a price.
    void ComputeAverageTicketPrice();
    // The league's junior or amateur kind as the players say it.
    QString GetKindText() const;

    // --- CLeague_Competitions.cpp ---
    // The league's competitions; each finder gives the first of the world's
    // list that matches, and never one taken out in the editor.
    // The active playoffs, or with the flag the active pre-playoffs.
    CTournament* GetPlayoffs(bool prePlayoffs) const;
    // The league's active relegation against the league below it.
    CTournament* GetOwnRelegation() const;
    // The league's pre-relegation, whichever end of its table it serves.
    CTournament* GetPreRelegation() const;
    // The active relegation of the league above, which this league's top clubs join.
    CTournament* GetRelegationUp() const;
    // The interleague tournament that includes the league.
    CTournament* GetInterleagueTournament() const;
    // True when no competition that concerns the league is still to be decided.
    bool AreCompetitionsFinished() const;
    // The last day of the season's play: the end of the playoffs, else the
    // last scheduled game.
    QDate GetLastPlayDate() const;

    // --- Expected draft picks (CLeague_Draft.cpp) ---
    // The league's expansion draft of this year; null when none.
    CDraft* GetExpansionDraft() const;
    // The expected true potential of the team's pick in a round of the draft:
    // the worst team picks first; 0 when the draft's list has no such pick.
    double GetPickValue(uint16_t round, CTeam* team, CDraft* draft);
    // The standing positions the pick values read, worked out at most once a
    // day for each table (this season's, or last season's early on) and again
    // only when games were played or points changed since; 0 for a club not in the table.
    int GetPickStandingPosition(const CTeam& team, bool byLastSeason);
    // Fills the draft's pick values with the true potentials of the league's
    // youngest players in the draft-prospect order.
    void BuildPickValues(CDraft* draft) const;
    // Closes the league's draft (rights -2) to players too old for both of its
    // groups who are free agents, or (unless freePlayersOnly) belong to a club
    // of another league; and a player under contract with an active club of an
    // active league to the draft of every other active league. Rights a club
    // holds are never touched.
    void UpdateDraftEligibility(bool freePlayersOnly);
    // The player is closed to this league's draft.
    bool IsClosedToDraft(const CPlayer* player) const;

    // --- CLeague_World.cpp ---
    // The id stored in the league's nation record; 9999 without a nation.
    uint16_t GetNationRecordId() const;

    // --- Staff rules (CLeague_Staff.cpp) ---
    // 65 for a league value of exactly 1.0, then 55, 40, 20 or 0.
    int GetPrestigeLevel() const;
    // Mean budget of the active teams of the league with a positive budget; 0
    // without one (CLeague_Clubs.cpp).
    int GetAverageTeamBudget() const;

    // --- Strength figures (CLeague_PlayerFigures.cpp), engine averages and money (CLeague_Figures.cpp) ---
    // Recomputes the average of each rating group and the two shooting-range
    // averages from the players of the league's teams (the goalie average from
    // two goalies a team); a group without players keeps its average.
    void CalculateAbilityAverages();
    // Stores the mean attendance of the schedule's played games (whole-number
    // division) as the league's average attendance; before the first game the
    // last figure stays (CLeague_Attendance.cpp).
    void UpdateAverageAttendance();
    // Recomputes the four value levels from the overall values of the players
    // of the league's teams; without players they follow the offence levels.
    void CalculateValueLevels();
    double GetGoalsPerGame() const;
    double GetShotsPerGame() const;
    double GetAssistsPerGoal() const { return m_adEngineAverages[EngineAssistsPerGoal]; }
    // Penalty figure 1..4; 0 for another number.
    double GetPenaltyFigure(int n) const;
    double GetPenaltyMinutesFigure() const;
    // Scales the three goal kinds to the total (their proportions kept) and
    // moves each kind's change out of its non-goal shots.
    void SetGoalsPerGame(double total);
    void SetPenaltiesPerGame(double value) { m_adEngineAverages[EnginePenaltiesPerGame] = value; }
    // A goal has at most two assists.
    void SetAssistsPerGoal(double value)
    {
        m_adEngineAverages[EngineAssistsPerGoal] = value < 0                    ? 0
                                                   : value > kMaxAssistsPerGoal ? kMaxAssistsPerGoal
                                                                                : value;
    }
    static constexpr double kMaxAssistsPerGoal = 2.0;
    // A penalty type id of the class: the last type of classes 1 to 6, the last
    // "Roughing" for class 100, else a draw weighted by the column's weights;
    // 9999 for none.
    uint16_t ChoosePenaltyType(uint16_t category, uint16_t column) const;
    // A score of a yearly salary against the league's reference salaries
    // (average, good, maximum contract basis): about 6 at the average, 9 at
    // the maximum.
    double GetSalaryScore(int amount) const;
    // The rules' cap share of one contract; 10,000,000 without a cap.
    int GetMaximumSalary() const;
    // What a club of the league would pay, on average, for a roster of the best
    // free agents (by the ability seen without a club): their market salaries
    // in the league summed over the league's active clubs' roster places (one
    // more, or all free agents when fewer), divided by the active clubs; 0
    // without active clubs (CLeague_PlayerFigures.cpp).
    int EstimateTeamPayroll() const;
    // Ids of up to 20 injured players of the league's teams, -1 filled (CLeague_PlayerFigures.cpp).
    QVector<int> GetInjuredPlayers() const;

    // --- Logos (CLeague_Logo.cpp) ---
    const QImage& GetLogo() const { return m_Logo; }
    // The league's logo file stem in the game's "logo_leagues" folder (its name
    // made safe for a file name, lower case); writer and reader use it.
    QString GetLogoFileStem(bool withExtension) const;
    // Loads the season's logo, else the latest earlier season's, else the
    // season-less one; false when none loads.
    bool LoadLogo();
    // The same without the season-less picture; the logo stays when none exists.
    bool ReloadSeasonLogo();

    // --- Foreigners (CLeague_Foreigners.cpp) and ability levels (CLeague_Figures.cpp) ---
    // Whether the player counts against the team's foreigner limit; false
    // without a player or without a limit.
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
    // A level of the position's area on the stored scale (50..1000): goalie for
    // position 0, defence for 1 and 2, offence above. blend averages it with the
    // physical and mental level of the same kind.
    uint16_t GetLevelForPosition(Level level, uint16_t position, bool blend) const;
    uint16_t GetMinimumLevelForPosition(uint16_t position, bool blend) const
    {
        return GetLevelForPosition(LevelMinimum, position, blend);
    }
    uint16_t GetAverageLevelForPosition(uint16_t position, bool blend) const
    {
        return GetLevelForPosition(LevelAverage, position, blend);
    }
    uint16_t GetGoodLevelForPosition(uint16_t position, bool blend) const
    {
        return GetLevelForPosition(LevelGood, position, blend);
    }
    uint16_t GetMaxLevelForPosition(uint16_t position, bool blend) const
    {
        return GetLevelForPosition(LevelMaximum, position, blend);
    }

    // --- Standings and team rankings (CLeague_Standings.cpp) ---
    // Ranking categories of RankTeamsByStat.
    enum StatCategory : uint16_t
    {
        StatGoalsFor = 0,
        StatPowerPlayGoals,
        StatShorthandedGoals,
        StatGoalsAgainst,
        StatPowerPlayGoalsAgainst,
        StatShorthandedGoalsAgainst,
        StatPowerPlayChances,
        StatShorthandedChances,
        StatPowerPlayPercentage,
        StatPenaltyKillPercentage,
        StatCategoryCount
    };
    // Computes and stores the standings positions of the league's active teams
    // of a scope: conference and division -1 for the whole league. With
    // seedingMode 1 the division leaders go first, with m >= 2 the best m of
    // every division; a scope of one division is never seeded. byLastSeason
    // orders by last season's archived record instead.
    void CalculateStandingPositions(int conference, int division, uint16_t seedingMode, bool byLastSeason);
    // A team of a standings scope with the position CalculateStandingPositions
    // would give it.
    struct StandingPlace
    {
        CTeam* team = nullptr;
        int position = 0;
    };
    // The same positions, computed and handed out without storing them in the
    // teams (whose stored positions the competitions keep for their seeding):
    // the scope's active teams in standings order. tiers, when given, receives
    // each team's seeding tier (-1 unseeded) in the same order.
    QList<StandingPlace> ComputeStandingPositions(int conference, int division, uint16_t seedingMode,
                                                  bool byLastSeason, QVector<int>* tiers = nullptr) const;
    // The league's active teams of the scope in standings order, seeded as the
    // league's playoffs seed (division leaders first without playoffs).
    void GetStandings(QList<CTeam*>& out, int conference, int division);
    // The column titles of a standings table; the scope title names the
    // division (with its conference), the conference or the league.
    QStringList GetStandingsHeader(int division, int conference) const;
    // Fills the list with the league's active teams ordered by a category; each
    // team's value is left in its stat value. A category above 9 leaves the
    // list in team-list order.
    void RankTeamsByStat(QList<CTeam*>& out, uint16_t category);
    // The rank of the team in such a list (1 first, equal values share a rank)
    // and whether it shares it; rank 0 for a team not in the list.
    uint16_t GetTeamRank(const QList<CTeam*>& ranked, int teamId, bool* tied) const;

    // --- League leaders (CLeague_Leaders.cpp) ---
    // Statistic codes of the leaderboards: 501..533 skater, 601..612 goalie.
    static bool IsSkaterStatCode(int code) { return code >= 501 && code <= 533; }
    static bool IsGoalieStatCode(int code) { return code >= 601 && code <= 612; }
    // The games a player must exceed to lead: a third of the games each club has
    // played this season, at most 25; 0 before the first game.
    uint16_t GetLeaderMinimumGames() const;
    // The league's players of a season (0 the current one) who played more games
    // than the minimum, leader of the statistic first; each listed player's
    // totals block holds his regular-season sums of that season in the league.
    // filter 1 keeps the league's rookies only; mode 3 also weighs players of
    // the league's clubs without a line of that season.
    void GetLeaders(QList<CPlayer*>& out, int code, bool skipSkaters, uint16_t filter, int season, int mode);
    // The same over careers in the league; activeOnly leaves retired players out.
    void GetCareerLeaders(QList<CPlayer*>& out, int code, bool skipSkaters, uint16_t filter, bool activeOnly,
                          int mode);
    // Decides the season's awards that the game decides: after the regular
    // season those flagged for it, after the playoffs the others
    // (CLeague_Awards.cpp).
    void DecideAwards(bool afterRegularSeason);
    // Forgets the sums the leaderboards keep for the day; for changes of stat
    // lines that play no game (editors, a loaded game).
    static void ClearLeaderCache();

    // --- Counts and structure (CLeague_Structure.cpp; what reads the clubs in CLeague_Clubs.cpp) ---
    uint16_t GetConferenceCount() const;
    uint16_t GetDivisionCount() const;
    // Named divisions among the conference's four division slots.
    uint16_t GetConferenceDivisionCount(uint16_t conference) const;
    // Active teams of the league in the conference and division, -1 any.
    uint16_t CountTeams(int conference, int division) const;
    uint16_t CountTeamsInDivision(int division) const { return CountTeams(-1, division); }
    uint16_t CountTeamsInConference(int conference) const { return CountTeams(conference, -1); }
    // Archived seasons (the season before the given one) of the league's teams
    // in the conference and division, -1 any; each counted name is logged.
    uint16_t CountHistoricalTeams(uint16_t season, int conference, int division) const;
    // The league's active teams in team-list order.
    void GetActiveTeams(QList<CTeam*>& out) const;
    // The n-th (from 1) active league that co-operates with this one; -1 none.
    int GetCoopLeague(short n) const;
    // The n-th (from 1) affiliated league: an active league that names this one
    // as its parent, or, where none does, one in which this league's clubs
    // keep their affiliates, in league-list order; -1 none (CLeague_Clubs.cpp).
    int GetAffiliatedLeagueId(uint16_t n) const;
    // Rules with free agency and no offer-sheet window get the season's: from
    // two weeks before the season's end to one week before it.
    void SetOfferSheetWindow();
    // The league editor's removal of a conference or of a division slot: the
    // clubs there leave the league (CTeam::WithdrawFromLeague) and the later
    // conferences or divisions move down one place (CLeague_Clubs.cpp).
    void DeleteConference(int conference);
    void DeleteDivision(int conference, int division);

    // --- Leagues played in the background (CLeague_Background.cpp; the
    // matchday itself is core/sim/LeagueBackground.h) ---
    // Matchdays a background league owes a day: its games per club over the
    // 210 days from October to April; 0 without rules.
    double GetBackgroundMatchdaysPerDay() const;
    // Background leagues play from October to April.
    static bool IsBackgroundSeasonMonth(int month);
    // The day's accrual of a background league that still owes matchdays; a
    // whole matchday accrued makes one due.
    void AccrueBackgroundMatchdays(int month);

    // --- Player movement of background leagues (CLeague_Movement.cpp) ---
    // The season rollover's moves of this background league's players: up,
    // down, out by age, and at random.
    void PromoteBackgroundPlayers();
    // Its clubs give away players beyond the roster and foreigner limits.
    void FillBackgroundRosters();

    // Draws a league from the player's current club's destination table (a
    // CTeam::Destination) and moves him to a club there; true when done (also
    // when he was released or retired instead).
    bool PlacePlayerInListedLeague(int table, CPlayer* player, bool releaseIfUnplaced);
    // Moves the player of this league to the club, contract and rights included.
    void MovePlayerToTeam(CPlayer* player, CTeam* team);

private:
    // The first and last game dates found while the schedules are held, and
    // the hold they were found in (0 for none).
    void FindHeldGameDates() const;
    mutable quint64 m_iHeldDatesAt = 0;
    mutable QDate m_dHeldFirstGame;
    mutable QDate m_dHeldLastGame;

public:
    // --- CLeague_File.cpp ---
    bool Save(QDataStream& out) const;
    // Reads an entry of the given "leagues.dat" version into this league, all or
    // nothing: a damaged entry leaves the league as it was and gives false.
    // `worldLeagues` is the number of leagues of the file (old relation lists are
    // padded to it). Player references resolve against the loaded player list.
    bool Load(QDataStream& in, int version = kFileVersion, int worldLeagues = 0);
};

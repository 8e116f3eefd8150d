#pragma once

#include "core/database/FileVersions.h"
#include "core/database/RecordPool.h"
#include "core/people/CContract.h"
#include "core/people/CGameDayCopy.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CPerson.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"
#include "core/people/FranchiseSlot.h"
#include "core/people/PlayerBlocks.h"
#include "core/people/PositionTable.h"
#include "core/people/RosterStatus.h"
#include "core/people/SeasonLineList.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class CGame;
class CInjuryType;
class CLeague;
class QDataStream;
class QDir;
class CPersonnel;
class CPlayerTemplate;
class CScoutReport;
class CRules;
class CTeam;

// One player of the world, active (player list) or retired (retired list).
// Methods are spread over sources by topic: CPlayer_Ratings (ability and
// potential), CPlayer_Scouting (ratings as a team sees them), CPlayer_Positions.
class CPlayer : public CPerson, public PooledRecord<CPlayer>
{
public:
    // The fifty attributes on the 0..20 scale, in the order of the record.
    enum Attribute : int
    {
        // Offensive
        AttrScreening,
        AttrGettingOpen,
        AttrPassing,
        AttrPuckhandling,
        AttrShootingAccuracy,
        AttrShootingRange,
        AttrOffensiveRead,
        // Defensive
        AttrChecking,
        AttrFaceoffs,
        AttrHitting,
        AttrPositioning,
        AttrShotBlocking,
        AttrPokechecking,
        AttrDefensiveRead,
        // Goalie
        AttrGPositioning,
        AttrGPassing,
        AttrGPokecheck,
        AttrBlocker,
        AttrGlove,
        AttrRebound,
        AttrRecovery,
        AttrGPuckhandling,
        AttrLowShots,
        AttrGSkating,
        AttrReflexes,
        // Physical
        AttrAcceleration,
        AttrAgility,
        AttrBalance,
        AttrSpeed,
        AttrStamina,
        AttrStrength,
        AttrFighting,
        // Mental (a skater counts the first seven, a goalie swaps Bravery and
        // Temperament for Goalie Stamina and Mental Toughness)
        AttrAggression,
        AttrBravery,
        AttrDetermination,
        AttrTeamplayer,
        AttrLeadership,
        AttrTemperament,
        AttrAmbition,
        AttrGoalieStamina,
        AttrMentalToughness,
        // Personality (hidden)
        AttrBigGames,
        AttrConsistency,
        AttrGreed,
        AttrAdaptability,
        AttrLoyalty,
        AttrCoachability,
        AttrAging,
        AttrSportmanship,
        AttrPassShootTendency,
        AttrCount
    };

    enum Position : int
    {
        PosNone = -1,
        PosGoalie = 0,
        PosLeftDefence = 1,
        PosRightDefence = 2,
        PosLeftWing = 3,
        PosCentre = 4,
        PosRightWing = 5
    };
    static constexpr int kPositions = 6;
    static constexpr int kDraftRecordSize = 7;
    static constexpr int kInjuryHistorySize = 5;

    CPlayer();
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // What the day's passes over every man read stands by the record's head, in few of its lines.
    QVector<CContract> m_vContracts;
    FranchiseSlot m_iFranchiseTeamId = -1;
    int m_iRosterStatus = RosterActive; // a RosterStatus
    int m_iInjuryId = -1;
    int m_iTrainingFocus = -1;
    uint16_t m_iEnergy = 100;
    uint16_t m_iFitness = 100;
    uint16_t m_iInjuryDays = 0;
    uint16_t m_iIrlDaysLeft = 0;
    bool m_bDayToDay = false;
    bool m_bSevereInjury = false;
    // Decline flags, set for good: the technical and physical decline have begun.
    bool m_bSkillDecline = false;
    bool m_bPhysicalDecline = false;
    // Progress marker: under 21 the months since a training gain; from 21 on the
    // highest ability x 10 seen at a month end.
    int m_iTrainingValue = 0;
    int m_iPosition = PosNone;
    uint16_t m_iContinentMove = 99;
    bool m_bDressed = false;

    // In-game scratch, valid while the player takes part in a game; never saved.
    // The match engine reads these at every step of a game: they stay in the
    // record itself.
    CSkaterGameEntry* m_pGameSkaterEntry = nullptr;
    CSkaterSeasonLine* m_pGameSkaterLine = nullptr;
    CGoalieGameEntry* m_pGameGoalieEntry = nullptr;
    CGoalieSeasonLine* m_pGameGoalieLine = nullptr;
    // Game copies of the attributes and the fatigue meters (CPlayer_GameDay.cpp).
    CGameDayCopy m_Game;

    // Attributes (PassShootTendency starts at 10, the rest at 0)
    uint16_t m_aAttributes[AttrCount] = {};

    // Potentials, career curve, template
    int m_iDefensivePotential = 0;
    int m_iOffensivePotential = 0;
    int m_iGoaliePotential = 0;
    uint16_t m_aCareerYears[5] = {};
    // Target group ratings: mental, physical, offensive, defensive, goalie.
    uint16_t m_aTemplateLevels[5] = {};
    int m_iPeakPhysical = 0;
    int m_iPeakMental = 0;
    int m_iTemplateId = -1;
    int m_iEmergencyLink = -1;

    // Waivers, rights, transfers
    QList<int> m_lWaiverClaims;
    QList<int> m_lLeagueDemands;
    int m_iTransferFeeAsked = 0;
    int m_iCareerLastSeason = 0; // scratch of the career sums, with the first below; not saved
    QDate m_dTransferTalkDate;
    double m_dOffensiveGrowth = 0;
    double m_dDefensiveGrowth = 0;
    double m_dGoalieGrowth = 0;
    int m_iTeamFileValueB = 0;
    int m_iTerminationLeagueId = -1;
    int m_iCareerFirstSeason = -1;
    int m_iCapRelief = 0;

    // Ability scale values
    double m_dAbility = 0;
    double m_dPotential = 0;
    double m_dDraftValue = 0; // not saved
    // Work values that a caller fills just before it sorts players by them (the
    // draft log's row index, a line value, a ranking score); never saved, and
    // nobody may expect them to hold anything after the next sort.
    int m_iSortValue = 0;
    int m_iSecondSortValue = 0;
    double m_dRankingScore = 0;
    double m_dSecondSortScore = 0;
    // Owned; at most one per team.
    QList<CScoutReport*> m_lScoutReports;
    uint16_t m_aDevelopmentPoints[10] = {};
    // Scratch of the draft log; not saved.
    int m_iHomeTeamHold = -1;
    QString m_sTextId;
    // The five texts a database record may carry beyond the text id; a null
    // text where none was set.
    const QString& GetExtraText(int k) const;
    void SetExtraText(int k, const QString& text);
    void ClearExtraTexts() { m_pExtraTexts.reset(); }

    PositionTable m_vPositionTable;
    QImage m_pPicture; // loaded once on demand; not saved
    int m_iRightsLeagueId = -1;
    // Signed percentage; every team's view of the player passes through it.
    int m_iScoutingError = 0;
    // Seven ints a row: league, year, round, pick, drafting team, overall pick,
    // organisation before the pick (-1 none).
    QList<int> m_lDraftRecords;
    // Five values an entry: injury id, length in days, year, month, day. A
    // career keeps every entry, so each is held in the 16 bits its values
    // need (the files keep 32; a stored value beyond the field is held at its
    // limit).
    QVector<int16_t> m_vInjuryHistory;
    // Per league, the team holding his rights there; -1 none.
    QVector<int> m_vLeagueRights;
    QDate m_dWaiverDate;
    QDate m_dInjuryDate;
    QDate m_dRetiredDate;
    // The day his contract list last grew; not saved (the index of offer holders
    // keeps him at least until the day is over).
    QDate m_dContractsGrown;
    // --- Written by the display helper's name search ---
    int m_iSearchMark = 0; // 0 found among the active players, 1 among the retired
    // --- end of the display helper's block ---
    // The flags and small counters, side by side so that the record wastes no room on them.
    uint16_t m_iPreferredNumber = 0;
    uint16_t m_iBestAbility = 0;
    uint16_t m_iInjuryValue = 0;
    uint16_t m_iInjuryProneness = 50;
    uint16_t m_iLegProneness = 50;
    uint16_t m_iTorsoProneness = 50;
    uint16_t m_iArmProneness = 50;
    uint16_t m_iHeadProneness = 50;
    uint16_t m_iTeamFileValueA = 0;
    uint16_t m_iRoleState = 2;
    uint16_t m_iJuniorPath = 0;
    uint16_t m_iPeakOffensive = 0;
    uint16_t m_iPeakDefensive = 0;
    uint16_t m_iPeakGoalie = 0;
    uint16_t m_iReputation = 100;
    uint16_t m_iShoots = 0; // 1 right, 2 left
    uint16_t m_iPositionCount = kPositions;
    uint16_t m_iJerseyNumber = 0;
    uint16_t m_iDraftRecordCount = 0;
    uint16_t m_iInjuryHistoryCount = 0;
    uint16_t m_iReservedB = 0;
    uint16_t m_iTeamRole = 7;
    uint16_t m_iReservedC = 1;
    uint16_t m_iOverall = 0;
    uint16_t m_iPotentialOverall = 0;
    bool m_bUnrestrictedFreeAgent = true;
    bool m_bPhysicalDeclineDue = false; // the physical decline is ready to begin (set for good)
    bool m_bPrefersStrongLeague = true;
    bool m_bWantsMinorSalary = false;
    bool m_bWaiverClaimed = false;
    bool m_bWaiverCleared = false;
    bool m_bQualifyingOfferMade = false;
    bool m_bInjuryListFlag = false;
    bool m_bTraded = false;
    // Set when the background leagues' movement placed him at this turn of the
    // season, so that no random move follows; cleared as the turn begins. Not
    // saved: the turn of the season ends within its day.
    bool m_bMovedThisRollover = false;
    bool m_bTeamFileChanged = false;
    bool m_bTeamFileContractsChanged = false;
    bool m_bActiveInDatabase = false;
    uint8_t m_iPictureState = 0; // 0 not looked for, 1 loaded, 2 none found
    // Beside the flags, where it fills the room before the lists.
    int m_iWaiverTeamId = 0;

    // --- Record accessors ---
    uint16_t GetAttribute(int a) const { return m_aAttributes[a]; }
    void SetAttribute(int a, uint16_t value) { m_aAttributes[a] = value; }
    int16_t GetPositionValue(int position, int kind) const
    {
        return m_vPositionTable.value(2 * position + kind);
    }
    void SetPositionValue(int position, int kind, int16_t value);
    void SetPositionTableEntry(int index, int16_t value);
    uint16_t GetPositionCount() const { return m_iPositionCount; }
    uint16_t GetJerseyNumber() const { return m_iJerseyNumber; }
    void SetJerseyNumber(uint16_t number) { m_iJerseyNumber = number; }
    int GetFranchiseTeamId() const { return m_iFranchiseTeamId; }
    int GetRosterStatus() const { return m_iRosterStatus; }
    int SumOffensiveAttributes() const;
    int SumDefensiveAttributes() const;
    int SumGoalieAttributes() const;
    int SumPhysicalAttributes() const;
    int SumMentalAttributes() const;
    int SumGoalieMentalAttributes() const;
    void AppendDraftRecordValue(int value) { m_lDraftRecords.append(value); }
    void AppendLeagueRight(int team) { m_vLeagueRights.append(team); }
    void AddDraftRecord();
    void RemoveDraftRecord(int row);
    void ClearDraftRecords();
    // The rows of his draft table (seven values a row: 1 year, 2 round, 3 pick,
    // 4 drafting team, 5 overall, 6 team drafted from); a value outside the
    // table reads -1.
    int GetDraftEntryCount() const;
    int GetDraftEntryValue(int row, int column) const;
    // The first row of his draft table for the draft and year (columns 0 and
    // 1); -1 when he was not taken there. A player drafted twice in one draft
    // and year is listed by the first row.
    int FindDraftEntry(int draft, int year) const;
    // One -1 per league of the open game.
    void ClearLeagueRights();

    // Body texts in the unit of the settings.
    QString GetWeightText() const;
    QString GetHeightText() const;
    QString GetHappinessText() const;
    QImage GetHappinessIcon() const;
    static QString GetHappinessIconName(int happiness);

    // --- Positions (CPlayer_Positions.cpp) ---
    bool IsSkater() const { return m_iPosition != PosGoalie; }
    bool IsDefenceman() const { return m_iPosition == PosLeftDefence || m_iPosition == PosRightDefence; }
    bool IsForward() const { return m_iPosition > PosRightDefence; }
    QString GetPositionShort() const;
    static QString GetPositionShort(int position);
    QString GetPositionName() const;
    QString GetPositionNameLower() const;
    QString GetPositionWord() const;
    int GetBestPosition(int unused = 1) const;
    QString GetPlayablePositionsText() const;
    void SetPositionPlayable(int16_t position, bool playable);

    // --- Ability and potential (CPlayer_Ratings.cpp) ---
    uint16_t GetMentalRating() const;
    uint16_t GetPhysicalRating() const;
    uint16_t GetDefensiveRating() const;
    uint16_t GetOffensiveRating() const;
    uint16_t GetGoalieRating() const;
    void CalcOverallRating(bool withPotential);
    void CalcAbilityOrPotential(bool potential, bool draft);
    // A young player (younger than his Aging rating + 15) still grows toward
    // his potential; once a skater's ability has reached it his body and mind
    // train no further than his hockey skills may.
    bool IsGrowingTowardPotential() const;
    bool HasReachedPotential() const;
    // The turn of the season's new look at his potential: his ratings count
    // anew, but what a young player has already outgrown in body and mind
    // does not raise what he can become.
    void RenewPotentialForSeason();
    void SetDefensivePotentialLevel(int level);
    void SetOffensivePotentialLevel(int level);
    void SetGoaliePotentialLevel(int level);
    void UpdateReputation();
    // The ladders that map a weighted rating composite onto the ability scale.
    enum Ladder
    {
        LadderGoalie,
        LadderForwardTop,
        LadderForwardLow,
        LadderOtherTop,
        LadderOtherLow
    };
    static double LadderValue(double composite, Ladder ladder);
    // The rating template, or null when the index finds none.
    const CPlayerTemplate* GetTemplate() const;

    // --- Ratings as a team sees them (CPlayer_Scouting.cpp) ---
    void InitScoutingError();
    void ReduceScoutingError();
    void AgeScoutReports();
    double GetScoutingErrorFor(const CTeam* team) const;
    int GetScoutedRating(const CTeam* team, double value) const;
    double GetAbilityAsSeenBy(const CTeam* team, const CLeague* league) const;
    double GetPotentialAsSeenBy(const CTeam* team, const CLeague* league) const;
    double GetAbilityInLeague(const CLeague* league) const;
    // The league's strength as it counts for him (skater or goalie weights of its
    // five strength values); 0 without a league.
    double GetLeagueStrength(const CLeague* league) const;
    double GetPotentialInLeague(const CLeague* league) const;
    // The first report of the team on the player, or null.
    CScoutReport* FindScoutReport(int team) const;
    // The age step by which scouting errors shrink each year.
    static int ScoutingAgeStep(int age);

    // --- Day-to-day rules: eligibility, happiness, condition, game day, values ---
    static_assert(AttrCount == CGameDayCopy::kAttributes);

    enum HappinessReason : uint16_t
    {
        ReasonNone = 0,
        ReasonRoleRaised = 1,
        ReasonRoleLowered = 2,
        ReasonContract = 3,
        ReasonPromotion = 4,
        ReasonSentDown = 5,
        ReasonPlayingTime = 6,
        ReasonTooLittlePlayingTime = 7,
        ReasonTeamPerformance = 8,
        ReasonBadTeamPerformance = 9,
        ReasonInjured = 10,
        ReasonHealthy = 11
    };
    enum TeamRole : uint16_t
    {
        RoleKeyPlayer = 0,
        RoleCorePlayer = 1,
        RoleNormalPlayer = 2,
        RoleBackupPlayer = 3,
        RoleTopProspect = 4,
        RoleDecentYoungPlayer = 5,
        RoleNotNeeded = 6,
        RoleNone = 7
    };

    // Eligibility and roster queries (CPlayer_Eligibility.cpp)
    bool IsEligibleForLeague(const CLeague* league) const;
    // Whether he would join the team (may be none) on another continent:
    // m_iContinentMove 1 willing, 0 not.
    void DecideContinentMove(const CTeam* team);
    // Whether one of his past clubs played on a continent other than one of his
    // nationalities'.
    bool HasPlayedAbroad() const;
    void AssignJerseyNumber(bool renumber);
    bool IsEmergencyCallupPossible(bool countLive) const;
    bool HasMinorOption(bool nextSeason) const;
    bool IsOnLoan() const;
    // Moves the player to another current team and keeps the clubs' indexes of
    // who plays for them (CTeam::m_vPlayingIds) in step; -1 for none.
    void SetTeamId(int team);
    // Moves the player to another organisation (the club holding his contract)
    // and keeps the clubs' organisation indexes (CTeam::m_vOrganisationIds) in
    // step; -1 for none.
    void SetFranchiseTeamId(int team);
    // Rebuilds every club's indexes of who plays for it and who belongs to it, and
    // the index of offer holders and the clubs' indexes of rights, from the player
    // list (after a load or a new game).
    static void RebuildTeamIndexes();
    // Takes him off the franchise roster of the club he plays for: the club he is
    // on loan to, else his organisation. A miss is logged.
    void RemoveFromFranchiseRoster();
    // Rights code of a league: the club holding his rights there, -1 nobody (he
    // can be drafted there), -2 free for every club of that league. Reads give
    // -1 outside the vector; writes outside it are ignored (GrowRights first).
    // A club named as holder gets the player in its index of rights
    // (CTeam::m_vRightsIds).
    int GetRightsHolder(int league) const { return m_vLeagueRights.value(league, -1); }
    void SetRightsHolder(int league, int code);
    // Every league's rights code at once, as a team file brings them.
    void SetLeagueRights(const QVector<int>& codes);
    // Makes room for the league's rights code, -1 where there was none.
    void GrowRights(int league)
    {
        if (m_vLeagueRights.size() <= league)
            m_vLeagueRights.resize(league + 1, -1);
    }
    // Whether any league's rights code names the club.
    bool HoldsRightsFor(int team) const { return m_vLeagueRights.contains(team); }
    uint16_t GetRightsCount() const { return static_cast<uint16_t>(m_vLeagueRights.size()); }

    // Waivers (CPlayer_Waivers.cpp)
    // His index stands on the waiver wire of his organisation's league.
    bool IsOnWaivers() const;
    // He would have to clear waivers to be sent down.
    bool IsWaiverEligible() const;

    // --- Contract list and contract queries (CPlayer_ContractQueries.cpp) ---
    // Every query takes the first entry that matches. The current contract is
    // the first entry of status 0, the next one the first of status 1.
    // next: the next contract. Otherwise, with tryoutFirst, a tryout entry when
    // there is one, else the current contract.
    CContract* GetContract(bool next = false, bool tryoutFirst = false);
    const CContract* GetContract(bool next = false, bool tryoutFirst = false) const;
    // The first entry of kind 4 (Tryout) whatever its status.
    CContract* GetTryoutContract();
    const CContract* GetTryoutContract() const;
    // The first entry of kind 5 (a tryout no club holds yet).
    CContract* GetUnassignedTryoutContract();
    // Null for an index outside the list.
    CContract* GetContractAt(uint16_t index);
    const CContract* GetContractAt(uint16_t index) const;
    int GetContractCount() const { return m_vContracts.size(); }
    // A new default entry at the end of the list, numbered with its place. Every
    // new entry goes through here: it keeps the index of offer holders. Entries
    // are held by value: a pointer into the list lasts until the next append or
    // removal.
    CContract* AppendContract();
    // Takes that very entry out of the list; later entries keep their numbers.
    void RemoveContract(const CContract* entry);
    void RemoveNextContract();
    bool HasOpenContractOffer() const;
    // False once he has closed talks with the team (an entry of status 5).
    bool IsOpenToTeam(int team) const;
    // The ended contract with the latest end date (the first of equals).
    const CContract* GetLastEndedContract() const;
    // Open offers of existing clubs become withdrawn and give back their clubs'
    // reserved offer money.
    void WithdrawContractOffers();
    // He has signed: every open offer becomes closed, and a club gets back the
    // money the offer held (OfferHoldsClubMoney).
    void CloseContractOffers();
    // Whether the open offer `offer` holds its club's money: the first year of
    // every offer the player has not turned down, and of every open offer of a
    // human manager who makes his own transactions (his turned-down offers stay
    // his to better or withdraw). A computer club takes its money back the day
    // the player turns its offer down, though the offer may stay open over the
    // summer for better terms. A club's offered-salary total is the sum of the
    // offers that hold its money.
    static bool OfferHoldsClubMoney(const CContract& offer);
    // This season's (or, with nextSeason, next season's) salary of the current
    // contract: the main salary with his organisation, the minor-league one of a
    // two-way contract elsewhere unless mainOnly; 0 without one.
    int GetSalary(bool nextSeason = false, bool mainOnly = false) const;
    // The main salaries from the current year to the contract's end.
    qint64 GetRemainingSalary() const;
    // Mode 2 counts him on the roster when he plays for his organisation, any
    // other mode but 0 always.
    int GetCapHit(int mode) const;
    // The cap charge on the roster less the charge buried in the minors (or the
    // reverse), both a yearly average over the contract's remaining years.
    int GetSendDownCapChange(bool rosterMinusMinors) const;
    // Remaining years of the current (or the next) contract; 0 without it.
    uint16_t GetContractYearsLeft(bool current) const;
    // One day of the current contract's salary, paid by his organisation; days
    // books that many equal days at once, as that many single days would.
    void PayDailySalary(int days = 1);
    // What releasing him saves against the cap: his cap hit less the
    // compensation his organisation would owe for him each season.
    int GetReleaseCapSaving() const;

    // The players who may hold an open offer, in player-list order: those with
    // an open offer and those whose contract list grew today. The clubs' offer
    // queries walk it instead of the whole world; a summer's withdrawn and
    // closed offers do not lengthen it. Players who no longer qualify are
    // dropped as it is read (once a day).
    static QVector<int> OfferHolders();
    // The offer holders and the players whose talks with a club were closed
    // (such talks may open again), in player-list order.
    static QVector<int> TalkHolders();
    // Opens one of his entries again as an open offer (talks a club broke off
    // and takes up again). Every entry that becomes an open offer again does so
    // here, so that the index of offer holders takes him back.
    void ReopenContractOffer(CContract& entry);
    // False when the index of offer holders knows he holds no open offer: a
    // look at the index spares the walk over his entries.
    bool MayHoldOpenOffer() const;
    // --- end of the contract list ---

    // Happiness, team role and injury status (CPlayer_Happiness.cpp; what his
    // club does to his mood: core/team/CPlayer_ClubHappiness.cpp)
    void ChangeHappiness(uint16_t reason, uint16_t amount);
    QString GetHappinessReasonText() const;
    static QString GetHappinessReasonText(int reason);
    int GetTeamRoleValue(int role) const;
    void SetTeamRole(int role);
    // The happiness the manager of the player's organisation adds to every change.
    int GetCoachHappinessEffect() const;
    // What his role asks for: minutes on ice per game for a skater, the share of
    // games started for a goalie; -1 when the role asks nothing.
    double GetRequiredPlayingTime() const;
    // The monthly playing-time check over the games of the last month.
    void CheckPlayingTime();
    // The check given his time on ice per game in minutes (skater) or his share
    // of games started (goalie); NaN for a goalie who was never dressed.
    void ApplyPlayingTimeCheck(double value);
    bool IsWillingToRenew() const;
    bool IsFitToPlay() const;
    QString GetInjuryStatusText() const;

    // Injury upkeep and condition (CPlayer_Condition.cpp)
    void AdvanceInjuryDay();
    void CountDownInjuryDays();
    void CountDownIrlDays();
    void AddInjuryRecord(int injuryType, int days, const QDate& date);
    // A new injury of the type and length (in the game or in training): a
    // shorter one than what keeps him out adds its days to it and keeps the
    // old type and date; a severe one ends his career. Draws the day-to-day
    // coin (and his injury value when he plays hurt). Returns the days out
    // that count from now on.
    int SufferInjury(const CInjuryType& type, int length, bool severe);
    // A long injury may age him: a draw of 100 x a at the limit or below
    // takes a point off his aging attribute (none below 2).
    void DrawInjuryAging(int limit);
    void RecoverEnergy();
    void ApplyGameFatigue();
    // The proneness an injury of this base length leaves behind when it heals.
    static int ProneIncreaseForLength(int baseDays);

    // Game-day copies and fatigue (CPlayer_GameDay.cpp)
    void PrepareForGame(int game, const CLeague* league, bool home);
    int GetShiftEnergyMax() const;
    void InitShiftEnergy();
    void ChangeShiftEnergy(int change, bool reset);
    void ApplyShiftFatigue();
    void LowerGameSpirit();
    void LowerGameIntensity();
    uint16_t GetGameAttribute(int a) const { return m_Game.m_aAttributes[a]; }
    // What the shooter puts on net: from a distance his getting open and his liking
    // for the shot, close in his accuracy; never below 0.
    double GetShotValue(bool fromDistance) const;
    // The goalie against a shot at a target (0 blocker side, 1 low, 2 glove side);
    // a goalie not yet set after the first save is a fifth weaker.
    double GetGoalieValueVsShot(int target, bool notSet) const;

    // Goalie fitness and position learning (CPlayer_Fitness.cpp)
    void LowerGoalieFitness(int seconds);
    void RecoverGoalieFitness();
    void ApplyGoalieFatigue();
    void LearnPosition();

    // Values for trades, projections and transactions (CPlayer_Values.cpp)
    double GetTradeValue(const CTeam* asking, const CTeam* viewing) const;
    uint16_t GetPeakAge() const;
    double GetProjectedAbility(bool strong, int purpose) const;
    void CalcWeeklyGrowthRates();
    QString GetOfferSheetCompensationText(const CTeam* signingTeam) const;
    bool CountsAgainstRosterLimit(const CTeam* team) const;
    bool AreFranchiseAffiliates(const CTeam* a, const CTeam* b) const;
    bool HasTryoutContract() const;
    void AddTryoutOffer(const CTeam* team);
    void PruneContractsForNewSeason();
    void PruneFinishedContracts();

    // Ties a generated player to a club whose roster a new game fills up: birth
    // place, organisation, ratings, a one-year junior contract and his derived
    // values (CPlayer_Filler.cpp); nothing without a club.
    void SetUpFillerPlayer(CTeam* team);

    // --- end of the day-to-day rules ---

    // --- Generation steps (CPlayer_Generation.cpp) ---
    // Player makers. Every step that fills a value treats 0 as unset, so a
    // prospect or a tryout player wants an empty record (new or Reset).
    // A new prospect of the club, born age years before this year, with a junior
    // contract; the caller puts him on a roster. A natural position of 0..5
    // makes him a player of that position, -1 draws one.
    void GenerateProspect(int team, uint16_t age, int position = -1);
    // A player of the given natural position (0..5) for the club, rated for its
    // league; nearProspectsAge makes him one year younger than the league's
    // prospects age. The caller signs him.
    void GenerateTryoutPlayer(int position, int team, bool nearProspectsAge);
    // New ratings from a quality 1..10 for a natural position (0..5, -1 drawn).
    void GenerateByQuality(int quality, int position);
    // A fictional variant of this player: new name and origin, small changes to
    // his body, age, potentials and ratings, and no club or history.
    void MakeFictional();
    // Completes what a database player or a new player lacks for the league (may
    // be null): positions, handedness, age, origin, body, template, rating levels
    // and potentials; values already set stay. middleBases replaces the random
    // bases of the levels by fixed middle ones.
    void FillMissingData(const CLeague* league, bool middleBases);

    // Rating steps: archetype, potentials, levels, template, hidden values.
    void PickArchetype();
    void DrawPotentials();
    void DrawRatingLevels();
    // Fills unset attributes from the rating template and fits each group to its
    // rating level.
    void ApplyRatingTemplate();
    void VaryHiddenAttributes();
    // Aggression, Coachability, Determination and Temperament follow the ratio of
    // his potential to his mental level.
    void ScaleMentalByPotential();

    // Drawing steps on the player's own fields.
    void PickNaturalPosition(int position = -1);
    void SetSecondaryPositionRatings();
    void PickHandedness();
    void PickOriginFromTeam();
    // Height from the table of young players, weight, injury proneness.
    void PickBody();
    void PickInjuryProneness();
    void PickPreferredNumber();
    void PickSecondNationality();
    void PickJuniorPreference();
    // A prospect's Strength moves with his height around 70 inches, within 1..14.
    void TieStrengthToHeight();
    // One junior year with the club: 3,000 in a Canadian junior league, else 1,000.
    void AddJuniorContract(int team);
    // Overall rating, potential, ability, scouting error and reputation of a new player.
    void CalcNewPlayerValues();

    // Historical career curve and growth (CPlayer_CareerCurve.cpp).
    // Fills unset values from the template and moves the five groups to where his
    // career years put them this season (or the coming one).
    void DevelopByAge(bool currentSeason);
    // One inch more, now and then, for a player of 14 to 20.
    void GrowHeight();

    // Reuse, league debut and rights (CPlayer_Reset.cpp).
    // Back to an empty record, marked removed and retired: free for a new prospect.
    CPlayer& Reset();
    // Whether today's game is his first in the league (a goalie: his first start).
    bool IsLeagueDebut(int league) const;
    // Where another club keeps his rights next season: the league of the club
    // holding his rights in this league, when restricted free agency applies and
    // he has played for that club; -1 otherwise (core/team/CPlayer_RightsLeague.cpp).
    void SetNextSeasonRightsLeague(const CLeague* league);
    // Records for a batch of new prospects: the records of the player list that
    // are both removed and retired, lowest index first, then new records appended
    // to the list. One walk of the list finds the free records when the batch
    // starts, so a season's prospects do not search the list again and again.
    class FreeRecords
    {
    public:
        FreeRecords();
        // Only the records freed before the day (m_dRetiredDate of a record left
        // behind by a player who left the game); a record without that date is
        // never taken.
        explicit FreeRecords(const QDate& freedBefore);
        // A reused record, emptied, or a new one with its list index as id.
        CPlayer* Take();

    private:
        QVector<int> m_vFree;
        int m_iNext = 0;
    };
    // --- end of the generation steps ---

    // --- Training and decline ---
    // The ten training areas in the order of the point counters (m_aDevelopmentPoints).
    enum TrainingArea : int
    {
        AreaOffensiveMental,
        AreaOffensiveSkill,
        AreaDefensiveMental,
        AreaDefensiveSkill,
        AreaNonSkating,
        AreaSkating,
        AreaOnIceMental,
        AreaOffIceMental,
        AreaGoalieMental,
        AreaGoalieSkill,
        AreaCount
    };
    // An area trains at the month end when its counter is above this.
    static constexpr int kTrainingThreshold = 8700;
    // Position training points above this raise the position rating.
    static constexpr int kPositionThreshold = 6000;

    // Training points (CPlayer_TrainingPoints.cpp). One day's practice with the
    // coach of his unit and the prospects coach (either may be null).
    void AddDailyTrainingPoints(const CPersonnel* coach, const CPersonnel* prospectsCoach);
    // One game's points. Ice time in seconds and goals plus assists; -1 takes
    // them from his game lines of the game just played. league may be null.
    void DevelopFromGame(const CPersonnel* coach, int iceSeconds, int points, const CLeague* league);
    // The position's rating one higher, up to 20; only one position stays at 20.
    void RaisePositionRating(int position);
    // Whether the area collects points for him now (decline flags, age, goalie).
    bool IsTrainingAreaOpen(int area) const;
    // The coaching kind that serves him: 0 goalies, 1 defence, 2 forwards
    // (CTeam::GetBestStaffByRating).
    int GetCoachKind() const;
    // The coach's rating for his unit, or his prospects coaching when that is
    // higher and the player is under 23; 0 without a coach.
    int GetCoachUnitRating(const CPersonnel* coach) const;

    // Month-end training (CPlayer_Training.cpp). Each routine returns its gain
    // texts joined by ", " (empty without withTexts); a force flag trains its area
    // whatever its counter.
    void ClacTraining();
    QString TrainTechnical(bool withTexts, bool forceOffMen, bool forceOffSki, bool forceDefMen,
                           bool forceDefSki, bool forceGoaMen, bool forceGoaSki);
    QString TrainPhysical(bool withTexts, bool forceSkating, bool forceNonSkating);
    QString TrainMental(bool withTexts, bool forceOnIce, bool forceOffIce);
    // Blocker, Glove and Low Shots one point toward the goalie's other skills.
    QString AdjustGoalieBlocking(bool withText);
    // Body weight follows strength and stamina.
    void GainWeight(bool skaterForm, bool conditional);
    // The head start the counters keep into the month that follows monthEnd.
    static uint16_t GetMonthlyCarry(const QDate& monthEnd);
    // The name of an attribute in the development texts ("Shooting Range").
    static QString GetDevelopmentName(int attribute);
    // Overall rating and ability after his ratings changed, and the reports that
    // human-managed clubs hold on him rewritten (one pass each, date kept;
    // core/development/CPlayer_RatingRefresh.cpp).
    void RefreshAfterRatingChange();

    // Ageing decline (CPlayer_Decline.cpp).
    int GetTechnicalDeclineAge() const;
    void CheckTechnicalDecline();
    void CheckPhysicalDecline();
    void CheckPhysicalDeclineReady();
    QString DeclineTechnical(bool withTexts);
    QString DeclinePhysical(bool withTexts);
    QString DeclineMental(bool withTexts);

    // Training progress (CPlayer_TrainingProgress.cpp): the area's points
    // projected to the month end against the bar of his age, in percent.
    double GetTrainingProgress(int area) const;
    double GetOffMenProgress() const { return GetTrainingProgress(AreaOffensiveMental); }
    double GetOffSkiProgress() const { return GetTrainingProgress(AreaOffensiveSkill); }
    double GetDefMenProgress() const { return GetTrainingProgress(AreaDefensiveMental); }
    double GetDefSkiProgress() const { return GetTrainingProgress(AreaDefensiveSkill); }
    double GetPhyNSkaProgress() const { return GetTrainingProgress(AreaNonSkating); }
    double GetPhySkaProgress() const { return GetTrainingProgress(AreaSkating); }
    double GetMenOnProgress() const { return GetTrainingProgress(AreaOnIceMental); }
    double GetMenOffProgress() const { return GetTrainingProgress(AreaOffIceMental); }
    double GetGoaMenProgress() const { return GetTrainingProgress(AreaGoalieMental); }
    double GetGoaSkiProgress() const { return GetTrainingProgress(AreaGoalieSkill); }
    // "icon_training_red" .. "icon_training_green" for a progress value, and the
    // picture from the skin's icons folder (null when the file is missing).
    // The three brakes on his development the training list marks: he is
    // unhappy (happiness below 50); his team's league is too weak for him (its
    // value below 1.0 while his team rates him above 9.0); his coaches teach
    // poorly (the best coach of his group on his team rates below 10) in a
    // fully managed league, the one the user views.
    struct DevelopmentBrakes
    {
        bool m_bUnhappy = false;
        bool m_bCompetition = false;
        bool m_bCoaching = false;
    };
    DevelopmentBrakes GetDevelopmentBrakes(const CLeague* viewedLeague) const;
    static QString GetTrainingIconName(double progress);
    static QImage GetTrainingIcon(double progress);
    // --- end of training and decline ---
    // --- Stat lines (CPlayer_Stats.cpp) ---
    // Results of the last skater and goalie sum; not saved. A const read of a
    // record that has summed nothing since it retired sees empty totals.
    CSkaterTotals& SkaterTotals() { return Sums().m_Skater; }
    const CSkaterTotals& SkaterTotals() const { return SumsOrEmpty().m_Skater; }
    CGoalieTotals& GoalieTotals() { return Sums().m_Goalie; }
    const CGoalieTotals& GoalieTotals() const { return SumsOrEmpty().m_Goalie; }
    bool HoldsSums() const { return m_pSums != nullptr; }
    // A retiring player or an emptied record gives back the results of his
    // last sums, which only a page or a board that sums him again needs.
    void ReleaseSums() { m_pSums.reset(); }
    // Held by value: a career adds one game entry per game, and a save streams
    // them in one pass. The in-game pointers above point into the open lines
    // and these vectors; the appenders below keep them valid. The lines of
    // finished seasons rest packed from the turn of the season on.
    CSeasonLineList<CSkaterSeasonLine> m_lSkaterSeasonLines;
    CSeasonLineList<CGoalieSeasonLine> m_lGoalieSeasonLines;
    std::vector<CSkaterGameEntry> m_lSkaterGameEntries;
    std::vector<CGoalieGameEntry> m_lGoalieGameEntries;

    void SumSkaterStats(int season, int league, int team, int kind, int competition);
    void SumGoalieStats(int season, int league, int team, int kind, int competition);
    void SumSkaterGameStats(int league, int competition, int team, int split);
    void SumGoalieGameStats(int league, int competition, int team, int split);
    void SumSkaterGameStatsSince(const QDate& date, int league);
    void SumGoalieGameStatsSince(const QDate& date, int league);
    void SumSkaterCareer(int league, int kind, int ageLimit);
    void SumGoalieCareer(int league, int kind, int ageLimit);
    // --- The turn of the season's game count (CPlayer_Stats.cpp) ---
    // This season's regular-season games in the league, as the season's sum of
    // his game entries counts them, without summing the rest of his numbers:
    // the turn of the season asks it of every player.
    int CountSeasonGames(int league) const;
    // --- end of the turn of the season's game count ---
    // The lines of one kind, newest first, as values: a line of a finished
    // season rests packed.
    void CollectSkaterStatLines(QList<CSkaterSeasonLine>& list, int season, int league, int team, int kind,
                                int competition) const;
    void CollectGoalieStatLines(QList<CGoalieSeasonLine>& list, int season, int league, int team, int kind,
                                int competition) const;
    CSkaterSeasonLine* FindSkaterSeasonLine(int league, int competition, int team, int kind);
    CGoalieSeasonLine* FindGoalieSeasonLine(int league, int competition, int team, int kind);
    // The oldest entry of the game in the league of his current team.
    CSkaterGameEntry* FindSkaterGameEntry(int gameId);
    CGoalieGameEntry* FindGoalieGameEntry(int gameId);
    // The first entry of that kind and game number, or with game < 0 of that kind and league.
    CSkaterGameEntry* FindSkaterGameEntry(int league, int game, int kind);
    CGoalieGameEntry* FindGoalieGameEntry(int league, int game, int kind);
    uint16_t NextLineSequence(int league, int season, int kind, bool goalie) const;
    void StartGameSkaterStats(const CGame* game);
    void StartGameGoalieStats(const CGame* game, bool started);
    void AddGameToSkaterStats(const CSkaterGameEntry& delta, const CGame* game);
    // Only the shot counts while he was on and off the ice, as AddGameToSkaterStats adds them.
    void AddGameIceCounts(const CSkaterIceCounts& onIce, const CSkaterIceCounts& offIce, const CGame* game);
    // One shift more in the game (the season line keeps no shifts), and seconds
    // of ice time by manpower, as AddGameToSkaterStats adds them.
    void AddGameShift(const CGame* game);
    void AddGameIceTime(int even, int powerPlay, int shortHanded, const CGame* game);
    void AddGameToGoalieStats(const CGoalieGameEntry& delta, const CGame* game);
    void AddSkaterGameEntry(int gameId);
    void AddGoalieGameEntry(int gameId);
    // A background matchday of his club's league: this season's league line
    // (made when missing) counts one more game, and a matchday entry is added.
    // The two are handed back for the matchday's numbers; both null without a club.
    void AddBackgroundGameEntries(int matchday, CSkaterSeasonLine*& line, CSkaterGameEntry*& entry);
    void AddBackgroundGoalieEntries(int matchday, CGoalieSeasonLine*& line, CGoalieGameEntry*& entry);
    // Forgets the game entries of the leagues (their background matchdays);
    // the season lines keep the numbers.
    void DropGameEntriesOfLeagues(const std::vector<bool>& leagues);
    // Forgets every game entry and gives their room back: the season lines
    // keep the numbers, and a player who leaves the game keeps no room for
    // the games of a season he will not play.
    void ReleaseGameEntries();
    // Packs the lines of the seasons before `season` (the turn of the season
    // packs the one just finished). No game may be in play.
    void PackSeasonLinesBefore(int season);
    // Moves what his career keeps for good (the packed season lines, the
    // injury history, his contracts, positions, rights and text id, the
    // results of his last sums) to blocks made now, as the turn of the season
    // does for the whole world (KeptBlocks.h). No game may be in play.
    void MoveKeptBlocks();
    // Every line open to be changed or reordered in place; the game's line
    // pointer keeps its place in the list.
    std::vector<CSkaterSeasonLine>& EditSkaterSeasonLines();
    bool HasPlayedInLeague(int league, int season) const;
    bool HasPlayedForTeam(int team, int season) const;
    bool HasPlayedForTeamRecord(const CTeam* team, int season) const;
    bool HasEverPlayedForTeam(int team) const;
    bool IsRookie(int league);
    QString GetSeasonStatSummaryText();
    // The stat kind of a game type: 1 league game (type 0), 5 (type 3), 8 (type 5), else 0.
    static uint16_t StatKindOfGameType(int type);
    // --- end of stat lines ---

    // --- File entry (CPlayer_File.cpp) ---
    // Format version of "players.dat" and "retired.dat" written by Save.
    static constexpr int kFileVersion = kPlayersFileVersion;
    bool Save(QDataStream& out) const;
    // Reads an entry of the given players-file version (a PlayersFileVersion),
    // handing it down to the contracts, scout reports and stat lines. It takes a
    // freshly constructed player: the fields an older file lacks keep the values
    // of a new player. Every list the entry holds is replaced, never appended to.
    // False when the stream ran short or a count does not fit the bytes left.
    bool Load(QDataStream& in, int version = kFileVersion);
    void WriteTeamFileEntry(int team, QDataStream& out) const;
    // A player's part of a team file, read aside: the roster values when the
    // roster mark was set, the contracts with the file's club when either mark was.
    struct TeamFilePart
    {
        bool changed = false, contractsChanged = false;
        uint16_t jersey = 0, teamRole = 0, valueA = 0, roleState = 0, continentMove = 0;
        qint32 franchise = 0, teamId = 0, rosterStatus = 0, valueB = 0, termination = 0, waiverTeam = 0,
               position = 0, trainingFocus = 0, trainingValue = 0;
        bool dressed = false, qualifyingOffer = false;
        QList<int> rights;
        QVector<CContract> contracts;
    };
    // Reads the player's part of a team file of the club into `part` and changes
    // nothing. False (with a log line) when the part is cut short, names a club,
    // league or position this game does not have, or carries a contract with
    // another club.
    bool StageTeamFileEntry(int team, QDataStream& in, TeamFilePart& part) const;
    // Takes over a part read by StageTeamFileEntry and clears both marks.
    void ApplyTeamFileEntry(int team, const TeamFilePart& part);
    bool ReadTeamFileEntry(int team, QDataStream& in);
    // --- end of file entry ---

    QString GetTextId() const { return m_sTextId; }

    // --- Status texts and marks (CPlayer_Status.cpp; the info line, the marked
    // short name and the trading block: core/team/CPlayer_ClubTexts.cpp; the open
    // trade offers: core/transactions/CPlayer_TradeOffers.cpp) ---
    QImage GetInjuryIcon() const;
    QImage GetDressedIcon() const;
    static QString GetInjuryIconName(bool injured, bool dayToDay, int injuryValue);
    QString GetHealthText() const;
    QString GetFitnessText() const;
    QString GetInjuredFitnessText() const;
    QString GetShootsText() const;
    // "Right", "Left" or the given text for a hand not known (1 right, 2 left).
    static QString GetHandednessText(uint16_t shoots, const char* unknown);
    QString GetNumberedName() const;
    QString GetNumberedNameLink() const;
    QString GetInfoLine() const;
    QString GetShortNameWithMarks(bool withTeam) const;
    bool IsOnTradingBlock() const;
    bool IsInOpenTradeOffer() const;
    uint16_t GetTeamRole() const { return m_iTeamRole; }
    // --- end of status texts ---

    // --- Rating composites (CPlayer_Composites.cpp) ---
    int GetSkatingComposite() const;
    int GetShootingComposite() const;
    int GetPlaymakingComposite() const;
    int GetDefendingComposite() const;
    int GetPhysicalityComposite() const;
    int GetCharacterComposite() const;
    int GetConditioningComposite() const;
    int GetHockeySenseComposite() const;
    int GetTechniqueComposite() const;
    int GetGoaliePositioningComposite() const;
    int GetHighShotsComposite() const;
    int GetGoalieConditioningComposite() const;
    int GetGoalieCharacterComposite() const;
    int GetOffensiveSkillValue() const;
    int GetScoringValue() const;
    double GetGameDefensiveAwareness() const;
    double GetGameShootingValue(bool passing) const;
    double GetGameSaveValue(int16_t side, bool reduced) const;
    // --- end of rating composites ---

    // --- Picture, text id and display texts (CPlayer_Texts.cpp) ---
    const QImage& GetPicture();
    bool LoadPicture();
    void AssignTextId();
    const QString& GetNameRef(bool full) const;
    QString GetGameNameText(bool full, bool withMeters) const;
    // The lower-case base of a text id: five letters of the last name, two of the first.
    static QString TextIdBase(const QString& firstName, const QString& lastName);
    // The bytes the index of text ids in use holds (for the benchmark's census).
    static qsizetype TextIdIndexBytes();
    // --- end of display texts ---

    // --- HTML profile page (export/CPlayer_Profile.cpp) ---
    // Writes "<text id>_profile.html" into the folder; false when it could not be written.
    bool WriteHtmlProfile(const QDir& folder, const CLeague* league) const;
    // --- end of HTML profile page ---

    // --- Contract rules of a league (CPlayer_ContractRules.cpp) ---
    // The kind (CContract::Kind) of his next contract in the league: standard,
    // entry level or junior; 0, logged, for a league that does not exist.
    int GetContractNextTyp(int league) const;
    // What his organisation must offer a restricted free agent (type 1 or 2
    // under the age mode); 0 when nothing is due.
    int GetQualifyingOffer(const CLeague* league, short type) const;
    // False when his qualifying offer in the league must be one-way.
    bool IsTwoWayQualifyingAllowed(const CLeague* league) const;
    // Whether he becomes an unrestricted free agent when the contract being
    // signed ends (m_bUnrestrictedFreeAgent).
    void UpdateFreeAgentClass(const CContract& contract);
    bool IsTwoWayEligible(const CLeague* league) const;
    bool IsOneWayEligible(const CLeague* league) const;
    // His contract with the club would be an entry-level one.
    bool IsEntryLevelEligible(int team) const;
    // --- end of the contract rules ---

    // --- Market salary, demand and transfer value (CPlayer_MarketSalary.cpp) ---
    // The yearly salary he is worth in the league: as the club (may be null)
    // judges him with teamView, else as he sees himself towards it. Never below
    // the league's minimum salary.
    int GetMarketSalary(const CLeague* league, const CTeam* team, bool teamView, bool ownLeagueBasis,
                        bool noExperienceCut) const;
    // The yearly salary he asks of the club (may be null) under the league's
    // contract rules, rounded up; 0 for a junior contract.
    int GetContractDemand(const CLeague* league, const CTeam* team, bool ownLeagueBasis,
                          bool noExperienceCut) const;
    // Appends what he asks in the league to the per-league demands (0 for a
    // league that is not fully managed).
    void AddLeagueDemand(int league);
    // The per-league demands anew, one for every league in league order; the
    // free-agent market refills them once a season.
    void RefillLeagueDemands();
    // The fee basis of a trade with the club, rounded up; 0 without a club.
    int GetTransferValue(const CTeam* team, double bonus) const;
    // --- end of the market salary ---

    // --- The player's view of an offer (CPlayer_OfferTerms.cpp) ---
    // Offers are entries of his contract list, named by their index.
    // Whether he would take two-way terms (the stored flag beside the
    // stronger-league preference; only then does a two-way offer's minor-league
    // salary matter to him).
    bool AcceptsTwoWayTerms() const { return m_bWantsMinorSalary; }
    void SetAcceptsTwoWayTerms(bool accepts) { m_bWantsMinorSalary = accepts; }
    // What the offer is worth to him a year: its average salary weighed by the
    // length, the role and the clauses against his asks. Sets the offer's salary
    // and length verdicts and whether its minor-league salary will do.
    double GetOfferValue(uint16_t index);
    // 0 (he takes the salary) .. 29 (far apart, or terms he refuses).
    uint16_t GradeContractOffer(uint16_t index);
    // Offer a is better for him than offer b; both are first held to the same asks.
    bool IsBetterOffer(uint16_t a, uint16_t b);
    // One step down of his asked years and salary after an answer of that
    // grade; the offer becomes agreed once everything he asks is met.
    void ReduceContractDemand(uint16_t grade, uint16_t index);
    // Opens an offer of the club (its first year unpaid until the club fills
    // it in) and names his terms on it.
    void SetNewContractOfferIni(int team);
    // Names his terms on the offer: salary, years, clauses and whether he takes
    // two-way terms; an offer he will not talk about is closed.
    void SetContractTerms(uint16_t index, bool ownLeagueBasis, bool noExperienceCut);
    // --- end of the player's view of an offer ---

    // --- Contracts made by the world (CPlayer_WorldContract.cpp) ---
    // Ends his current contract and gives him a new one with his organisation,
    // without talks: byMarket takes his own terms under a professional league's
    // rules (standardOnly: never an entry-level contract), otherwise a junior
    // contract; years 0 lets the rules and his terms decide the length, and
    // atLeastOneYear never leaves him with none. Nothing without an organisation.
    void CreateNewContract(bool byMarket, short years, bool standardOnly, bool atLeastOneYear,
                           bool noExperienceCut);
    // The length of an entry-level contract for him under the rules: 3 years,
    // or what the last row of the rules' length table for his age or older says.
    short GetEntryLevelYears(const CRules& rules) const;

    // --- Negotiation ---
    // (The rounds of talks on an offer: core/transactions/ContractNegotiation.h.)
    // (The day's look at his agreed offers: core/transactions/OfferDecision.h.)
    // The offer becomes his contract (CPlayer_SignContract.cpp). placeNow puts him
    // on the new club at once; announce files the league's signing news.
    // `manager` is the human manager at the keys (null for none).
    void SignContract(CContract* offer, bool placeNow, bool announce, const CPersonnel* manager);

    // --- Release and retirement (CPlayer_Release.cpp) ---
    // Releases him from his organisation (nothing without one): off its roster,
    // lines, waiver wire, trading block and trade offers; his contract ends.
    // byTeam: the club let him go (kind 7 "Released"; the next contract ends
    // too and the league's rights open whatever its free agency); otherwise
    // his contract ran out (kind 8). keepRights leaves every rights code alone.
    void Release(bool byTeam, bool keepRights);
    // He leaves the game: every list lets go of him, his offers are withdrawn,
    // his contracts end. On 30 June his record moves to the retired list at once.
    void Retire();
    // Moves the record to the retired list, leaving a placeholder at its index
    // in the player list, and renames him in every award he won; a player who
    // never played in a fully managed league is cleared for reuse instead.
    // team (null: the team of his latest season line) gets the news and, with
    // withTransaction, the transaction.
    void MoveToRetiredList(CTeam* team, bool withTransaction);
    // Frees every live trade offer that names him
    // (core/transactions/CPlayer_TradeOffers.cpp).
    void CloseTradeOffers();
    // The forward line or defence pair (from 0) he skates on for his team; 99 none.
    int GetLineNumber() const;
    // The team of his latest season line; -1 without one.
    int GetLatestSeasonLineTeam() const;
    // --- end of release and retirement ---

    // --- Signing rules (CPlayer_Signing.cpp) ---
    // May the club (or, with team -1, a club of the league) sign him as a free agent now.
    bool IsAvailableFreeAgent(int team, int league) const;
    // Another club of the team's league holds the rights of this unsigned
    // restricted free agent of that league.
    bool IsRightsHeldElsewhere(const CTeam* team) const;
    // Today lies between 23 June and 31 August, both days included.
    static bool IsInSigningWindow();
    // "College Leagues", "Junior Leagues", "European Junior" or "None" by his junior path.
    QString GetJuniorTypeText() const;
    // What the unsigned-draftee list shows under "SIGNING DEADLINE" for the club.
    QString GetSigningDeadlineText(const CTeam* team) const;
    // --- end of the signing rules ---

private:
    CPlayerSums& Sums()
    {
        if (!m_pSums) [[unlikely]]
            m_pSums = std::make_unique<CPlayerSums>();
        return *m_pSums;
    }
    const CPlayerSums& SumsOrEmpty() const { return m_pSums ? *m_pSums : s_NoSums; }
    static inline const CPlayerSums s_NoSums{};

    std::unique_ptr<CPlayerSums> m_pSums;
    std::unique_ptr<CPlayerExtraTexts> m_pExtraTexts;
};

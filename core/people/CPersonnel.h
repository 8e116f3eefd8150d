#pragma once

#include "core/database/FileVersions.h"
#include "core/database/RecordPool.h"
#include "core/people/CPerson.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/people/CTrainingSchedule.h"
#include "core/people/HumanManagerFlag.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class CGame;
class CTransaction;
class CLeague;
class CPlayer;
class CRegion;
class CTeam;
class QDataStream;

// Every person of the world who is not a player: general managers, coaches,
// scouts, owners, the commissioner and the human managers themselves. Methods are
// spread by topic: CPersonnel_File (personal.dat), CPersonnel_Generation,
// CPersonnel_Jobs (negotiation, taking over and leaving teams, season lines),
// CPersonnel_Board (owner's evaluation and upkeep), CPersonnel_Salary (demands,
// texts, picture), CPersonnel_Scouting (assignments).
class CPersonnel : public CPerson, public PooledRecord<CPersonnel>
{
public:
    // Role codes of the head's m_iRole.
    enum Role : int
    {
        RoleManagerCoach = 0,
        RoleGeneralManager = 1,
        RoleHeadCoach = 2,
        RoleOwner = 3,
        RoleScout = 4,
        RoleAssistantCoach = 5,
        RoleCommissioner = 6
    };

    // Indexes of the 19 values of a scouting assignment (m_lScoutJob). Flags are
    // stored inverted: 0 yes, 1 no.
    enum ScoutJob : int
    {
        JobRegion = 0,
        JobLeague,
        JobTeam,
        JobDraft,
        JobMinBirthYear,
        JobMaxBirthYear,
        JobPosition,
        JobRightsOnly,
        JobFocus,
        JobMinAbility,
        JobMaxAbility,
        JobMinPotential,
        JobMaxPotential,
        JobDaysLeft,
        JobOrderMode,
        JobNoForeigners,
        JobShortlist,
        JobInterval,
        JobFreeAgents,
        JobValueCount
    };

    static constexpr int kFileVersion = kStaffFileVersion;
    static constexpr int kAttributeCount = 16;
    static constexpr int kNewsFlagCount = 12;
    static constexpr int kDelegationCount = 8;
    static constexpr int kNoDemand = 10000001;

    CPersonnel();
    ~CPersonnel();
    CPersonnel(const CPersonnel&) = delete;
    CPersonnel& operator=(const CPersonnel&) = delete;

    // Scouting assignment
    QList<double> m_lScoutJob;
    uint16_t m_iScoutJobActive = 0;
    uint16_t m_iScoutCursor = 0;
    QDate m_dScoutJobStart;
    QList<CPlayer*> m_lScoutTargets; // not owned

    // Season lines
    CStaffSeasonLine m_totals;               // scratch sum of the screens; never saved
    QList<CStaffSeasonLine*> m_lSeasonLines; // owned, newest last

    QList<CPlayer*> m_lShortlist; // not owned

    // Auto-play stops
    bool m_bBreakDtdInjury = true;
    bool m_bBreakInjury = true;
    bool m_bBreakMessage = true;
    bool m_bBreakTradeProposal = true;
    bool m_bBreakDraftDay = true;
    bool m_bBreakDisabledList = true;
    int m_iInjuryBreakLimit = 0; // 0 any injury, 1-7: out for at least 3, 5, 7, 14, 21, 30, 60 days
    int m_iDtdBreakLimit = 0;    // 0 any day-to-day injury, 1-6: a drop of at least 5, 10 ... 30 percent

    // What the human does himself (clear: the assistant does it)
    bool m_bOwnLineups = true;
    bool m_bOwnRosterMoves = true;
    bool m_bOwnTransactions = true;
    bool m_bOwnTrades = true;
    bool m_bOwnTactics = true;
    bool m_bOwnDraft = true;
    bool m_bOwnScouting = true;
    bool m_bOwnTraining = true;
    // He does the area (a CTeam::AiArea) himself; an unknown area is never his.
    bool HandlesArea(uint16_t area) const;
    // A human manager's season options: his players on the trading block stay
    // there, and the computer leaves his protected list alone, when a new
    // season starts. Not saved yet.
    bool m_bKeepTradingBlock = false;
    bool m_bKeepProtectedList = false;

    uint16_t m_iReputation = 0;
    uint16_t m_iConfidence = 0; // an owner's confidence in his team's manager, 0..100
    uint16_t m_iContractYears = 0;

    // Job negotiation
    int32_t m_iOfferSalary = 0;
    uint16_t m_iOfferYears = 0;
    uint16_t m_iNegotiationRounds = 0;
    bool m_bDealAgreed = false;
    int32_t m_iLastDemandSalary = 0;
    uint16_t m_iLastDemandYears = 0;

    QList<CTransaction*> m_lTransactions; // copies of his clubs' moves; owned; never saved

    // Job history: eight values an entry (team, salary, start y/m/d, end y/m/d).
    uint16_t m_iHistoryCount = 0;
    QList<int32_t> m_lHistory;

    int32_t m_iScoutRegionId = -1; // home area
    int32_t m_iScoutStateId = -1;
    uint16_t m_iFinancialPatience = 5;
    bool m_bStaffRetired = false;
    int32_t m_iEarnings = 0;
    int32_t m_iCandidateValue = 0; // scratch of the hiring search; never saved

    bool m_bUsePassword = false;
    // The password in its salted hash form (see SetPassword); never shown or logged.
    QString m_sPasswordHash;

    QString m_sReservedText;
    int32_t m_iReservedA = -1;
    bool m_bInStaffPool = true;
    uint16_t m_iReservedB = 0;
    HumanManagerFlag m_bHumanManager;
    bool m_bCommissionerMode = false;
    QImage m_pPicture;           // cached; never saved
    uint8_t m_iPictureState = 0; // 0 not tried, 1 found, 2 none

    // News subscriptions (the file's block of twelve bytes)
    int32_t m_iNewsLevel = 3;
    bool m_bNewsShortlisted = true;
    bool m_bNewsGeneral = true;
    bool m_bNewsTrades = true;
    bool m_bNewsContracts = true;
    bool m_bNewsStories = true;
    bool m_bNewsGamePerformances = true;
    bool m_bNewsAccomplishments = true;
    bool m_bNewsMajorAwards = true;
    bool m_bNewsMinorAwards = true;
    bool m_bNewsInjuries = true;
    bool m_bMuteNews = false;
    bool m_bReservedFlag = true;

    // The sixteen attributes (the file's block, in this order)
    uint16_t m_iPatience = 5;
    uint16_t m_iNegotiating = 5;
    uint16_t m_iTacticAdjustment = 0;
    uint16_t m_iTrainingAdjustment = 0;
    uint16_t m_iPlayerManagement = 5;
    uint16_t m_iPlayerPreference = 0;
    uint16_t m_iCoachDefense = 0;
    uint16_t m_iCoachForwards = 0;
    uint16_t m_iCoachGoalies = 0;
    uint16_t m_iCoachProspects = 0;
    uint16_t m_iCoachFifth = 0;
    uint16_t m_iScoutAbilities = 0;
    uint16_t m_iScoutPotential = 0;
    uint16_t m_iScoutThird = 0;
    uint16_t m_iScoutFourth = 0;
    uint16_t m_iReservedC = 0;

    uint16_t m_iReservedD = 1000;
    int32_t m_iSalary = 0;
    int32_t m_iHistorySalary = 0;
    std::vector<std::unique_ptr<CTrainingSchedule>> m_vTrainingSchedules;
    bool m_bCanBeFired = true;

    // --- Record (CPersonnel.cpp) ---
    int GetRole() const { return m_iRole; }
    // A human manager playing with the commissioner's view of every player.
    bool IsCommissionerMode() const { return m_bCommissionerMode; }
    void SetCanBeFired(bool v) { m_bCanBeFired = v; }
    // A human manager's standing, kept in the stored u16 beside the staff-pool
    // flag: 2 once a board has dismissed him, 1 while he has asked the run of
    // days to stop (Escape, the sim page's stop), 0 otherwise.
    static constexpr uint16_t kStopRequested = 1;
    static constexpr uint16_t kManagerDismissed = 2;
    // Escape or the stop button: the run of days ends after the day in
    // progress. A dismissal waiting to be told is never overwritten.
    void RequestStop()
    {
        if (m_iReservedB != kManagerDismissed)
            m_iReservedB = kStopRequested;
    }
    uint16_t GetManagerStatus() const { return m_iReservedB; }
    void SetManagerStatus(uint16_t status) { m_iReservedB = status; }
    int GetSalary() const { return m_iSalary; }
    void SetSalary(int salary) { m_iSalary = salary; }
    // Moves the staff member to another team (-1 none) and keeps the clubs'
    // staff indexes in step. Every change of a staff member's team goes here
    // (core/team/CPersonnel_StaffIndex.cpp).
    void SetTeamId(int team);
    bool IsOnShortlist(int playerId) const;
    void AddToShortlist(int playerId);
    void RemoveFromShortlist(int playerId);
    void AddHistoryEntry(int team, int salary, int year, int month, int day);
    // Counts the changes to any staff member's job history in this run (an
    // entry added, closed, edited or read from a file) and the records made
    // and gone: what is kept of the histories stands while the count does.
    // Whoever writes m_lHistory other than through these notes it here.
    static quint64 HistoryChanges();
    static void NoteHistoryChanged();
    void SetLastHistorySalary(int salary);
    void CloseHistoryEntry();
    QDate GetLatestHistoryStart() const;
    int GetHistoryCell(int row, int column) const;
    void SetHistoryCell(int row, int column, int value);
    void AddTrainingSchedule(const QString& name, uint16_t first, uint16_t second, uint16_t third,
                             uint16_t fourth, uint16_t fifth, uint16_t sixth);
    CTrainingSchedule* GetTrainingSchedule(int index) const;

    // The password: stored as a salted PBKDF2 hash; an empty text clears it.
    void SetPassword(const QString& password);
    bool CheckPassword(const QString& typed) const;
    // True when the stored value already has the hash form (a value read from an
    // older file may still be the typed text itself), with an iteration count
    // within the small range the game accepts.
    static bool IsPasswordHash(const QString& stored);
    // True when the value is marked as a hash, sound or not.
    static bool HasPasswordHashTag(const QString& stored);
    static QString HashPassword(const QString& password);

    // The staff ids of a club in staff-list order, from the club's staff index
    // (the index: core/team/CPersonnel_StaffIndex.cpp).
    static const QVector<int>& StaffOfTeam(int team);
    // Rebuilds every club's staff index from the staff list (after a load or a
    // new game).
    static void RebuildStaffIndex();
    // The same list by walking the whole staff list; the index must agree with it.
    static QVector<int> CollectStaffOfTeam(int team);

    // --- File (CPersonnel_File.cpp) ---
    bool Save(QDataStream& out) const;
    // Reads one entry of the given personal.dat version (a StaffFileVersion). It
    // takes a freshly constructed staff member: the fields an older file lacks
    // keep the values of a new one. The lists it reads are replaced, never
    // appended to.
    bool Load(QDataStream& in, int version = kFileVersion);

    // --- Generation (CPersonnel_Generation.cpp) ---
    void Generate(int role, int teamId);
    // Draws his home from the hockey world's member nations: his birth town
    // in the nation drawn, and the state and region a scout knows best.
    // Returns the nation drawn, not yet his (an invalid index when none).
    int DrawHomeFrom(const CRegion& members);
    void GenerateRatings(bool withReputation);
    void CalcReputation(const CLeague* league);

    // --- Jobs and season lines (CPersonnel_Jobs.cpp) ---
    // The owner's answer to the manager who talks terms with him (null: none).
    QString GetJobNegotiationAnswer(CPersonnel* manager, int salary, uint16_t years, bool opening, bool repeat);
    // (A manager taking over or leaving a club: core/transactions/StaffJobs.h.)
    CStaffSeasonLine* FindSeasonLine(int league, int competition, int team, int kind, int season) const;
    int GetNextSeasonLineNumber(int league, int season, int kind) const;
    void AddGameToSeasonLines(const CStaffSeasonLine& gameLine, const CGame& game);
    void CollectSeasonLines(QList<CStaffSeasonLine*>& list, int season, int league, int team, int kind,
                            int competition) const;

    // --- Board and upkeep (CPersonnel_Board.cpp) ---
    // The acting manager (the human at the keys, or null) is not an owner who
    // judges himself.
    void UpdateOwnerConfidence(bool seasonEnd, const CPersonnel* acting);
    bool CheckRetirement();
    void GrowReputation();
    // One day of his salary, paid by his club; days books that many equal days
    // at once, as that many single days would.
    void PayDailySalary(int days = 1);
    void AddTransactionCopy(uint8_t kind, int player, int team1, int team2, const QString& text,
                            bool secondSide);

    // --- Salary, texts and picture (CPersonnel_Salary.cpp; the picture:
    // core/helper/CPersonnel_Picture.cpp) ---
    int GetSalaryDemand(const CLeague* league) const;
    // A free staff member would take a job in the league (null: no).
    bool WouldJoinLeague(const CLeague* league) const;
    QString GetConfidenceText() const;
    QString GetPatienceText(bool financial) const;
    QString GetTacticAdjustmentText() const;
    QString GetTrainingAdjustmentText() const;
    QString GetPlayerPreferenceText() const;
    QString GetNameHeader() const;
    QImage GetPicture();
    // Files the picture in the open game's staff picture folder under his
    // name and birthday, where every later look-up finds it. False when there
    // is no such folder or it cannot be written.
    bool KeepPicture(const QImage& picture);

    // --- Scouting (CPersonnel_Scouting.cpp; his week of work: core/development/ScoutWeek.h) ---
    void AssignScoutJob(int region, int league, int team, int draft, int minBirthYear, int maxBirthYear,
                        int position, bool rightsOnly, bool focusAbility, double minAbility,
                        double maxAbility, double minPotential, double maxPotential, int days,
                        bool rescanWeekly, bool noForeigners, bool shortlist, int interval, bool freeAgents);
    void ClearScoutJob();
    bool IsInScoutHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const;
    int GetWeeklyScoutCount(const CRegion* region, const CLeague* league, const CTeam* team) const;
    bool MatchesScoutJob(const CPlayer* player, bool areaOnly, bool skipReported) const;
    QString GetScoutJobDurationText() const;
    QString GetScoutJobText() const;
    // The value at an index of the assignment; -1 when the assignment lacks it.
    double ScoutJobValue(int index) const;

private:
    void FreeOwned();
};

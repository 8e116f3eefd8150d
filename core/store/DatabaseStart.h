#pragma once

#include "core/database/NewGameProgress.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QVector>

struct DatabaseStaging;
class CLeague;
class CPerson;
class CPersonnel;
class CPlayer;
class CTeam;

// Decides when a long walk over the world reports its progress: at the first
// and the last step, whenever another hundredth of the walk is done, and
// whenever 100 ms passed since the last report, so that the bar moves and the
// interface stays live without a report per record.
class ProgressThrottle
{
public:
    static constexpr qint64 kIntervalMs = 100;

    void Start(int max);
    // True when step (0-based) should be reported at msSinceReport
    // milliseconds after the last report; a true answer counts as reported.
    bool Due(int step, qint64 msSinceReport);

private:
    int m_iMax = 0;
    int m_iNext = 0;
};

// A new world from a read database: chooses the records of the kind of start
// out of the import's staged lists, renumbers every reference between them to
// the world's lists, and then generates what a running world needs (ratings,
// contracts, staff, club set-up, awards, the season so far, scouting regions,
// calendar events, jersey numbers). Headless; long runs report through the
// progress record.
class DatabaseStart
{
public:
    enum class Kind
    {
        Current,
        OpeningDay,
        Historical
    };

    // The database's own cup of the current and opening-day starts.
    static constexpr const char* kCupName = "CHL Cup";
    // The region whose towns give a birthplace to people without a club.
    static constexpr const char* kNorthAmericaRegion = "USA & CANADA: All of USA + Canada";
    // Free staff every new world starts with: ten rounds of a general manager,
    // a head coach and an assistant coach, then twenty scouts.
    static constexpr int kFreeStaffRounds = 10;
    static constexpr int kFreeScouts = 20;
    // The region the British league judges foreigners by, and the nation it
    // gains.
    static constexpr int kBritishRegionId = 45;
    static constexpr int kBritishNationId = 100;
    // A youth club of "DNL" sends this many juniors to each of its two parent
    // clubs, on this yearly salary.
    static constexpr int kJuniorsPerAffiliate = 7;
    static constexpr int kJuniorAffiliateSalary = 10000;
    // A lesser league's roster target that means no limit, and the roster its
    // youngest leagues are filled to instead.
    static constexpr int kNoRosterTarget = 99;
    static constexpr int kYouthRosterTarget = 50;

    DatabaseStart(DatabaseStaging& staging, Kind kind, const NewGameProgress& progress = {});

    // Moves the records of this kind of start into the world's lists and
    // translates their references; ends with the playoffs attached and, but
    // in a historical start, the schedules built and the game dated the day
    // before their first game.
    void SelectWorld();
    // Everything the selected world still lacks, in the order the rules of one
    // step rely on the step before. `manager` is the human manager at the keys
    // (null for none), handed to the clubs' roster checks.
    void BuildWorld(const CPersonnel* manager);

    // Import index -> world index; -1 for a record that was not taken.
    const QVector<int>& TeamMap() const { return m_vTeams; }
    const QVector<int>& LeagueMap() const { return m_vLeagues; }
    const QVector<int>& CompetitionMap() const { return m_vCompetitions; }
    const QVector<int>& RulesMap() const { return m_vRules; }
    const QVector<int>& ArenaMap() const { return m_vArenas; }

    // The day before the first game of the world's playable leagues; null
    // when none is scheduled.
    static QDate OpeningDate();
    // The season a world read from a database is built on: the program's own,
    // as at launch, never that of a game still open behind the new-game
    // dialog (a historical season would date every contract and season end
    // of the new world in that year).
    static int NewWorldSeason();

    // The twelve scouting regions, in the order their preference lists count them.
    static const QStringList& ScoutingRegionNames();

    // The steps of BuildWorld, callable one by one.
    void SetUpLevelsAndRatings();
    void SetUpContractsAndStaff();
    void ProcessTeams(const CPersonnel* manager);
    void AddScoutingRegions();
    void FileCalendarEvents();
    void NumberJerseys();

    // Gives the person a nation and a birth town where the database left
    // them out: from his birth town, else from the North American region
    // without a club, else from his club's league.
    static void CompleteOrigin(CPerson& person);

    // Contracts, rights and draft entries of one player as the world starts.
    // Rights in a league whose draft he has grown too old for are renounced.
    static void RenounceRightsPastDraftAge(CPlayer& player);
    // Entries of clubs that left the world: a second club is forgotten, an
    // entry of a drafting club is removed.
    static void DropDraftsOfVanishedClubs(CPlayer& player);
    // The club that holds a player outside his organisation, else the first
    // holder of his rights in a league that records it, goes on his contract.
    static void RecordHoldingClub(CPlayer& player);
    // The pick numbers a draft entry lacks, from the clubs of the draft's
    // leagues that season; a drafting club's league without his rights
    // renounces them.
    static void CompleteDraftEntries(CPlayer& player);
    // A club of a lesser league the world does not run is filled up to its
    // roster with new players of the league's ages.
    static void FillLesserLeagueRoster(CTeam& team);
    // Every run league's gates start from the mean ticket price of its active
    // clubs; a league without one keeps its price.
    static void SetAverageTicketPrices();
    // Days from a year before the league's season end up to the game date
    // (the game date not counted); 0 without a league.
    static int DaysSinceLastSeason(const CLeague* league);

private:
    bool Historical() const { return m_Kind == Kind::Historical; }
    void AddCup();
    void ClearInactiveLeagueReferences();
    void TakeRecords();
    void TranslateReferences();
    void AttachPlayoffs();
    // The game date and season become those of the schedules just built.
    void DateTheWorld();
    void SetClubHomes();
    void SendJuniorsToAffiliates();
    void OpenSteps(int max);
    void Step(int step, const QString& text);

    DatabaseStaging& m_Staging;
    Kind m_Kind;
    NewGameProgress m_Progress;
    QVector<int> m_vTeams;
    QVector<int> m_vLeagues;
    QVector<int> m_vCompetitions;
    QVector<int> m_vRules;
    QVector<int> m_vArenas;
    ProgressThrottle m_Throttle;
    QElapsedTimer m_StepTimer;
};

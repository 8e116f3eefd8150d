#pragma once

#include "core/sim/NewGameFolder.h"

#include <QStringList>
#include <QVector>

struct DatabaseStaging;
class CPerson;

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

    DatabaseStart(DatabaseStaging& staging, Kind kind, const NewGameProgress& progress = {});

    // Moves the records of this kind of start into the world's lists and
    // translates their references; ends with the playoffs attached and, but
    // in a historical start, the schedules built.
    void SelectWorld();
    // Everything the selected world still lacks, in the order the rules of one
    // step rely on the step before.
    void BuildWorld();

    // Import index -> world index; -1 for a record that was not taken.
    const QVector<int>& TeamMap() const { return m_vTeams; }
    const QVector<int>& LeagueMap() const { return m_vLeagues; }
    const QVector<int>& CompetitionMap() const { return m_vCompetitions; }
    const QVector<int>& RulesMap() const { return m_vRules; }
    const QVector<int>& ArenaMap() const { return m_vArenas; }

    // The twelve scouting regions, in the order their preference lists count them.
    static const QStringList& ScoutingRegionNames();

    // The steps of BuildWorld, callable one by one.
    void SetUpLevelsAndRatings();
    void SetUpContractsAndStaff();
    void ProcessTeams();
    void AddScoutingRegions();
    void FileCalendarEvents();
    void NumberJerseys();

    // Gives the person a nation and a birth town where the database left
    // them out: from his birth town, else from the North American region
    // without a club, else from his club's league.
    static void CompleteOrigin(CPerson& person);

private:
    bool Historical() const { return m_Kind == Kind::Historical; }
    void AddCup();
    void ClearInactiveLeagueReferences();
    void TakeRecords();
    void TranslateReferences();
    void AttachPlayoffs();

    DatabaseStaging& m_Staging;
    Kind m_Kind;
    NewGameProgress m_Progress;
    QVector<int> m_vTeams;
    QVector<int> m_vLeagues;
    QVector<int> m_vCompetitions;
    QVector<int> m_vRules;
    QVector<int> m_vArenas;
};

#pragma once

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/RecordList.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QDataStream>
#include <QDate>
#include <QString>
#include <functional>

// Small readers the entry families share.
namespace DatabaseEntries
{
// Values a database carries that no rule of the game reads: read and dropped.
template <class T> void SkipStored(QDataStream& in, int n)
{
    for (int i = 0; i < n; ++i)
    {
        T value{};
        in >> value;
    }
}
// A date stored as three ints: year, month, day.
inline QDate ReadStoredYmd(QDataStream& in)
{
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    return QDate(year, month, day);
}
// A player entry's 48 ratings, in the order of the player editor's rows.
inline constexpr CPlayer::Attribute kPlayerRatingOrder[48] = {
    CPlayer::AttrGreed,         CPlayer::AttrAdaptability,      CPlayer::AttrCoachability,
    CPlayer::AttrLeadership,    CPlayer::AttrLoyalty,           CPlayer::AttrAmbition,
    CPlayer::AttrAging,         CPlayer::AttrSportmanship,      CPlayer::AttrTemperament,
    CPlayer::AttrAggression,    CPlayer::AttrBravery,           CPlayer::AttrDetermination,
    CPlayer::AttrTeamplayer,    CPlayer::AttrPassShootTendency, CPlayer::AttrAcceleration,
    CPlayer::AttrAgility,       CPlayer::AttrBalance,           CPlayer::AttrSpeed,
    CPlayer::AttrStamina,       CPlayer::AttrStrength,          CPlayer::AttrFighting,
    CPlayer::AttrReflexes,      CPlayer::AttrGoalieStamina,     CPlayer::AttrChecking,
    CPlayer::AttrFaceoffs,      CPlayer::AttrHitting,           CPlayer::AttrPositioning,
    CPlayer::AttrShotBlocking,  CPlayer::AttrPokechecking,      CPlayer::AttrDefensiveRead,
    CPlayer::AttrPuckhandling,  CPlayer::AttrScreening,         CPlayer::AttrPassing,
    CPlayer::AttrGettingOpen,   CPlayer::AttrShootingAccuracy,  CPlayer::AttrShootingRange,
    CPlayer::AttrOffensiveRead, CPlayer::AttrBlocker,           CPlayer::AttrGlove,
    CPlayer::AttrGPassing,      CPlayer::AttrGPokecheck,        CPlayer::AttrGPositioning,
    CPlayer::AttrRebound,       CPlayer::AttrRecovery,          CPlayer::AttrGPuckhandling,
    CPlayer::AttrLowShots,      CPlayer::AttrMentalToughness,   CPlayer::AttrGSkating};

// The values in which a player's two starts ("Current", "Opening Day") differ.
struct PlayerStartValues
{
    int32_t playTeam = -1;
    int32_t contractTeam = -1;
    bool active = false;
    uint16_t jersey = 0;
    QList<int32_t> rights;
    uint16_t slotCount = 0;
    QList<int32_t> salaries;
    int32_t termination = -1;
    // A player whose club now and next season differ moves on at the season's end.
    int32_t secondTeam = -1;
    int32_t nextTeam = -1;
    bool flags[2] = {false, false}; // no-trade and no-movement clauses
};

// A club history row's nine goal and special-team counters: the slot (from 1)
// of the season record that each of them fills.
inline constexpr int kHistoryCounterSlot[9] = {1, 2, 3, 4, 8, 7, 5, 9, 6};
} // namespace DatabaseEntries

// The league-dependent records of a database, held aside until the new-game
// dialog's "League Detail" step decides how much of each league enters the world.
struct DatabaseStaging
{
    RecordList<CLeague> leagues;
    RecordList<CTeam> teams;
    RecordList<CPlayer> players;
    RecordList<CPersonnel> staff;
    RecordList<CRules> rules;
    RecordList<CArena> arenas;
    RecordList<CTournament> competitions;
    // Per staged player: taken out of the database (never enters the world).
    QList<bool> playerRemoved;
    // Per staged staff member: active in the start in use (only these enter the world).
    QList<bool> staffActive;
};

// The world records of a database that go straight into the new game's lists,
// with the name pool the people were linked to. Built aside and put in place of
// the world's lists only when every file was read.
struct DatabaseWorld
{
    RecordList<CNation> nations;
    RecordList<CState> states;
    RecordList<CContinent> continents;
    RecordList<CCity> cities;
    RecordList<CRegion> regions;
    RecordList<CPlayerTemplate> templates;
    RecordList<CDraft> drafts;
    CNamePool names;
};

// Reads a database folder: a folder holding "master_info.dat" and one record file
// per kind ("master_nations.dat", "master_teams.dat", ...), each a count, a format
// number and the entries. Headless: the new-game dialog shows the progress.
//
// A file that is missing yields no records of its kind. A file that is damaged or
// cut short refuses the whole database: the error names the file, and neither the
// world's lists nor the name pool are touched.
class DatabaseImport
{
public:
    struct Options
    {
        // "Opening Day" start: the values of the season's first day are kept
        // rather than the current ones ("Current" and "Historical" starts).
        bool openingDay = false;
        // The season year the leagues' season-end dates are built on.
        int seasonYear = 2013;
    };
    // Called with the step value and its text before each step.
    using Progress = std::function<void(int, const QString&)>;

    // The record kinds in reading order, each the word that takes the place of
    // "info" in the file name.
    static const QStringList& RecordWords();
    // The path of a record file: "info" is replaced in the file name only, so a
    // folder whose name holds "info" reads as well as any other.
    static QString RecordFilePath(const QString& masterInfoPath, const QString& word);

    explicit DatabaseImport(const Options& options) : m_Options(options) {}

    // Reads the name files of nameFolder into the pool, then every record file of
    // the database of masterInfoPath in order, links the cities to their nations
    // and gives every staged league the penalty types of penaltiesPath. False,
    // with ErrorFile() naming the file, when a record file is damaged.
    bool Read(const QString& masterInfoPath, const QString& nameFolder, const QString& penaltiesPath,
              const Progress& progress = {});
    const QString& ErrorFile() const { return m_sErrorFile; }

    // True when a club of the database played a season in one of the two old
    // major leagues (import leagues 0 and 72): only then can a historical start
    // find its clubs. Reads the clubs file alone; a missing or damaged file
    // gives false.
    static bool HasHistoricalClubs(const QString& masterInfoPath);

    DatabaseStaging& Staging() { return m_Staging; }
    DatabaseWorld& World() { return m_World; }

    // Puts the world records and the name pool read in place of the world's own
    // lists (the old ones are freed with this import).
    void CommitWorld();

private:
    friend class DatabaseImportEntries;

    // One record file: the count (bounded by the bytes the file holds, entries
    // being at least minEntryBytes long), the format number and count entries.
    // A missing file reads as no entries.
    bool ReadRecordFile(const QString& masterInfoPath, const QString& word, qint64 minEntryBytes,
                        const std::function<bool(QDataStream&)>& readEntry);

    // Small entries (DatabaseImport.cpp).
    bool ReadNation(QDataStream& in);
    bool ReadRegion(QDataStream& in);
    bool ReadArena(QDataStream& in);
    void LinkCitiesToNations();
    void GivePenaltyTypes(const QString& penaltiesPath);

    // Leagues, rules, drafts and competitions (DatabaseImport_League.cpp).
    bool ReadLeague(QDataStream& in, int fileLeagueCount);
    bool ReadRules(QDataStream& in);
    bool ReadDraft(QDataStream& in);
    bool ReadCompetition(QDataStream& in);

    // Clubs (DatabaseImport_Team.cpp).
    bool ReadTeam(QDataStream& in);

    // Players, templates and staff (DatabaseImport_Person.cpp).
    bool ReadPersonHead(QDataStream& in, CPerson& person, int& id, int minYear, int maxYear);
    int LinkName(const QString& name, int kind, CNamePoolEntry*& entry);
    bool ReadPlayer(QDataStream& in);
    bool ReadTemplate(QDataStream& in);
    bool ReadStaff(QDataStream& in);
    // A staff member a database brings with some abilities at 0: each such
    // ability is drawn from 0 up to twice his nation's strength level (10
    // without a nation); a reputation of 0 is worked out from his club's league.
    static void FillMissingRatings(CPersonnel& staff, const CNation* nation, const CLeague* league);

    Options m_Options;
    DatabaseStaging m_Staging;
    DatabaseWorld m_World;
    QString m_sErrorFile;
    int m_iLeagueCount = 0;
};

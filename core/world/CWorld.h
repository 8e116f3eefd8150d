#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

// The state of the world: today's date, the season and the game-wide options.
// Held by the one simulation controller; its users read and write the members
// directly. A fresh program and a closed game hold the same values: the
// defaults below. It stands at the bottom of the engine: the records and the
// store read the date and the options without knowing the simulation.
class CWorld
{
public:
    // Year of the running season. A season runs across New Year, so between
    // New Year and the rollover it is one less than the year of today's date.
    int m_iSeasonYear = 2014;
    // Multipliers of the in-game and of the clubs' daily injury chance.
    double m_dInjuryFrequency = 1.25;
    double m_dTrainingInjuryFrequency = 1.25;
    bool m_bInjuriesEnabled = true;
    uint16_t m_iPlayerPeakAge = 25;
    // 30, 35, 40, 45 or 50, from "Very Slow" to "Very Fast".
    uint16_t m_iAgingSpeed = 40;
    uint16_t m_iPhysicalPeakAge = 24;
    bool m_bDevelopmentEnabled = true;
    // How the world was started: 0 a database or quick-start world, 1 a
    // fictional league, 2 a historical season.
    uint16_t m_iWorldKind = 0;
    static constexpr uint16_t kFictionalWorld = 1;
    static constexpr uint16_t kHistoricalWorld = 2;
    bool IsHistorical() const { return m_iWorldKind == kHistoricalWorld; }

    // --- The options of a historical start ---
    bool m_bDraftRookies = true;
    bool m_bRookiesAt17 = false;
    bool m_bBlindMode = false;
    // A historical world's development: 0 recalculates the ratings before each
    // season, 1 lets players train and decline month by month.
    uint16_t m_iHistoricalDevelopmentMode = 0;
    bool m_bRetireInActualYear = false;
    bool m_bHoldExpansionDraft = false;
    bool m_bExpandAutomatically = false;
    // --- end of the historical options ---

    // 0 daily, 1 weekly, 2 monthly, 3 yearly.
    uint16_t m_iAutosave = 1;

    // The season whose retirement day (1 August) the world has played; 0
    // while it has played none. A world that opens after 1 August has seen
    // no retirement day in its first season, and the turn of that season
    // brings in the juniors for the retirements the summer would have had.
    int m_iRetirementDaySeason = 0;

    // --- Preferred jersey numbers, best first: goalies, defencemen, forwards ---
    QList<uint16_t> m_lGoalieNumbers;
    QList<uint16_t> m_lDefenceNumbers;
    QList<uint16_t> m_lForwardNumbers;
    // --- end of the jersey numbers ---

    // The computer clubs' free-agent rounds of the month: the clubs in their
    // order, and how many of them take their round each day.
    QList<int> m_lQueue;
    uint16_t m_iQueueBatch = 0;

    bool m_bSeveralHumanManagers = false;
    // The human manager at the keys, as the save keeps him: an index into the
    // staff list, kNoManager for none (a game of several human managers asks
    // who plays when it is loaded). A new game leaves here the manager it made
    // and a load the one who held the keys when the game was saved; the
    // interface takes him from here and records each change of the keys.
    static constexpr uint16_t kNoManager = 65535;
    uint16_t m_usKeysManager = 0;
    // Set when the game was made with a manager playing in commissioner mode:
    // a commissioner may then act for every club, not only his own.
    bool m_bCommissionerOption = false;

    // --- Team-file exchange of an online league ---
    QString m_sFtpAddress;
    QString m_sFtpUserName;
    // A secret: never logged or shown, and saved with the game only in a
    // protected form.
    QString m_sFtpPassword;
    // --- end of the team-file exchange ---

    // The run of days offers the expansion on 1 July 2015 while this is set.
    bool m_bExpandIn2015 = false;
    // The world takes part in an online league (team files over FTP).
    bool m_bOnlineLeague = false;

    QDate m_dToday = QDate(2014, 8, 15);
    // The date the sim-to-date dialog chose for the run of days; not saved.
    QDate m_dSimTarget;
    // Set by a freshly created world until its first day is simulated.
    bool m_bNewGame = false;

    // The day each club was last told of a morning stop that is told once a
    // day (by the stop's kind and the club); not saved: a loaded game tells
    // again. A stop that stands all day (the release day, a short lineup)
    // would otherwise stop every pass of the day, and the day never ends.
    QHash<quint64, QDate> m_hToldToday;
    // True the first time today the club is told of the stop, false after.
    bool TellOnceToday(int stop, int club);
    // The club is told of the stop again when it comes back.
    void ForgetTold(int stop, int club);

    // Today's date and its parts; the year is the calendar year, not the season.
    QDate GetDate() const { return m_dToday; }
    int GetCurrentYear() const { return m_dToday.year(); }
    int GetCurrentMonth() const { return m_dToday.month(); }
    int GetDay() const { return m_dToday.day(); }
    void SetCurrentDate(int year, int month, int day) { m_dToday = QDate(year, month, day); }
    void SetCurrentDate(const QDate& date) { m_dToday = date; }
    void SetNewGameFlag(bool newGame) { m_bNewGame = newGame; }

    // A closed game leaves the world as a freshly started program holds it.
    void Reset();
    // Fills the three preferred jersey-number lists of a new world.
    void InitJerseyNumberLists();
};

// The world of the running simulation (the one controller, g_pSim); null while
// none exists. The simulation owns the world and answers this.
CWorld* CurrentWorld();

// What kind of game is running, for code that may also run with none loaded.
inline bool IsHistoricalGame()
{
    const CWorld* world = CurrentWorld();
    return world && world->IsHistorical();
}
inline bool HasSeveralHumanManagers()
{
    const CWorld* world = CurrentWorld();
    return world && world->m_bSeveralHumanManagers;
}
// Records the manager at the keys in the running world, when one runs.
inline void RecordKeysManager(uint16_t id)
{
    if (CWorld* world = CurrentWorld())
        world->m_usKeysManager = id;
}

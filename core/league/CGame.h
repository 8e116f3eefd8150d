#pragma once

#include "core/league/CGameEvent.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class CPlayer;
class QDataStream;

// One scheduled or played game. A league's schedule and every competition own
// their games; the schedule builders give a game its date, clubs and arena, the
// match engine plays it once (attendance, dressed players, events, scores,
// stars) and marks it played, and standings, statistics and box scores read it.
class CGame
{
public:
    enum Type : uint16_t
    {
        TypeRegularSeason = 0,
        TypePreSeason = 2,
        TypeCompetition = 3, // playoffs, pre-playoffs and interleague tournaments
        TypeRelegation = 5,  // a relegation competition's game
    };
    enum StoredTable
    {
        FirstTable = 0, // rows of 27 values
        SecondTable,
        GoalTable, // rows of 10 values: side (0 home, 1 away), game second, ...
        FourthTable,
        StoredTableCount
    };
    static constexpr int kFirstTableRowWidth = 27;
    static constexpr int kGoalRowWidth = 10;

    // A table of old stored games: kept and written back as it stands.
    struct Table
    {
        QVector<int32_t> values;
        uint16_t rows = 0;
        bool operator==(const Table&) const = default;
    };

    // --- Schedule: where and when ---
    int m_iGameNumber = 0; // the game's position in its schedule
    QDate m_dDate;
    int m_iLeagueId = -1;         // league whose schedule holds the game; -1 for a competition game
    int m_iCompetitionId = -1;    // competition whose schedule holds the game; -1 for a league game
    int m_iCompetitionRound = -1; // the competition's round when the game was added; -1 for league games
    int m_iHomeTeam = -1;         // stored as a 16-bit club index
    int m_iAwayTeam = -1;
    int m_iArenaId = -1; // -1 plays in the home club's arena
    uint16_t m_iType = TypeRegularSeason;

    // --- The result ---
    bool m_bPlayed = false;
    uint16_t m_iHomeGoals = 0; // the shootout winner is credited one goal
    uint16_t m_iAwayGoals = 0;
    // The last period played: 1 to 3 regulation, 4 and up overtime, 0 before the
    // game. The match engine writes it; an overtime without a shot, goal or
    // penalty leaves no event to tell it.
    uint16_t m_iLastPeriod = 0;
    int m_iPlayingLeagueId = -1; // league under whose rules the engine ran the game
    int m_iFirstStar = -1;
    int m_iSecondStar = -1;
    int m_iThirdStar = -1;
    QVector<CGameEvent> m_vEvents;     // in the order they happened
    QList<CPlayer*> m_lDressedPlayers; // both clubs' players who dressed; not owned

    // --- The gate ---
    int m_iAttendance = 0;
    uint16_t m_iTicketPrice = 0; // the home club's price when the gate was counted; not saved
    int m_iGateRevenue = 0;
    int m_iConcessionsRevenue = 0;
    int m_iLuxuryBoxRevenue = 0;
    int m_iMerchandisingRevenue = 0;

    // --- Kept from old saved games ---
    Table m_aTables[StoredTableCount];
    QStringList m_lTexts;

    int GetHomeTeamId() const { return m_iHomeTeam; }
    int GetAwayTeamId() const { return m_iAwayTeam; }
    void SetHomeTeamId(uint16_t team) { m_iHomeTeam = team; }
    void SetAwayTeamId(uint16_t team) { m_iAwayTeam = team; }
    uint16_t GetGameType() const { return m_iType; }
    uint16_t GetHomeScore() const { return m_iHomeGoals; }
    uint16_t GetAwayScore() const { return m_iAwayGoals; }
    const QDate& GetDate() const { return m_dDate; }
    bool IsPlayed() const { return m_bPlayed; }
    bool Involves(int team) const { return team >= 0 && (m_iHomeTeam == team || m_iAwayTeam == team); }

    // The engine's event is copied with its overtime number.
    void AddEvent(const CGameEvent& event);
    bool IsToday() const;
    // The first unplayed game of today in the list with the club at home or away; null when none.
    static CGame* FindUnplayedToday(QVector<CGame>& games, int team);
    bool IsOnDate(const QDate& date) const { return m_dDate == date; }
    // "Pre-Season", "Regular-Season", or empty for a competition game.
    QString GetGameTypeName() const;
    // Shots on goal of the home or away club in regulation and overtime, goals
    // included; shootout attempts are no shots.
    int CountShots(bool home) const;
    // Rows of the goal table scored by the home or away side.
    int CountGoalRows(bool home) const;
    // An event in any period after the third: overtime or the shootout.
    bool HasOvertimeEvent() const;
    // A value of a stored table; 0 outside its rows.
    int GetTableValue(StoredTable table, int row, int column, int rowWidth) const;

    // The gate, once when the game starts: attendance from the home club's
    // basis, prices, market, fans, the weekday and last season's record, and
    // the four revenues (CGame_Gate.cpp).
    void CalculateAttendance();
    // Tries to hurt a player exposed on the ice during this game; kind 0 asks
    // for an injury of the second class, 1 of the third, others any. True
    // when an injury was applied (CGame_Injuries.cpp).
    bool InjurePlayerInGame(int kind, CPlayer* player);
    // The same with the weight of his exposure worked out beforehand: it moves
    // with his injury only, so a game in play may keep it for the man.
    bool InjurePlayerInGame(int kind, CPlayer* player, int weight);
    int InjuryWeightInGame(const CPlayer& player) const;
    // Files the injury news of a career-ending injury, of a long one of a
    // good player, or of any of more than three days at a manager's club.
    void PostInjuryNewsIfNotable(const CPlayer* player);

    // Save writes the entry of "leagues.dat" and "tournaments.dat". Load replaces
    // the whole game with the stored one, or changes nothing and returns false
    // when the entry is damaged.
    bool Save(QDataStream& out) const;
    // The fingerprint of every value Save writes: a save keeps the bytes the
    // last one streamed for a game whose fingerprint stands.
    quint64 StoredFingerprint() const;
    bool Load(QDataStream& in);
    static constexpr qint64 kMinStoredBytes = 117; // a game without events, texts or table values
    // A list's fingerprint as it was taken (below).
    struct KeptListPrint
    {
        const void* data = nullptr;
        qsizetype count = -1;
        quint64 idMoves = 0;
        quint64 value = 0;
    };

private:
    // The fingerprints of the events and of the dressed men's ids. A played
    // game's never change, yet a weekly save took them anew for every game of
    // the season: each is kept with the list it was taken of, and taken again
    // when the list is another one or holds another count. The ids are taken
    // again too once any listed man has taken a new id (PlayerIdMoves).
    quint64 EventsFingerprint() const;
    quint64 DressedFingerprint() const;
    mutable KeptListPrint m_KeptEventsPrint;
    mutable KeptListPrint m_KeptDressedPrint;
};

#pragma once

#include <QDataStream>
#include <cstdint>

// A season as the standings show it: the games, the wins of every kind, the
// losses in regulation, the losses after overtime or the shootout, the ties
// and the points. The columns add up to the games played. The club's running
// record and its archived season give it alike, so the league history reads
// what the standings read.
struct StandingsLine
{
    int games = 0;
    int wins = 0;
    int losses = 0;
    int overtimeLosses = 0;
    int ties = 0;
    int points = 0;

    static StandingsLine Of(int regulationWins, int regulationLosses, int overtimeWins, int overtimeLosses,
                            int shootoutWins, int shootoutLosses, int ties, int points)
    {
        StandingsLine line;
        line.wins = regulationWins + overtimeWins + shootoutWins;
        line.losses = regulationLosses;
        line.overtimeLosses = overtimeLosses + shootoutLosses;
        line.ties = ties;
        line.games = line.wins + line.losses + line.overtimeLosses + line.ties;
        line.points = points;
        return line;
    }
};

// The counters of one club's games in one competition and season: goals and
// special teams, results by kind, points, the same results at home, and the place
// in the standings. A club keeps one for its league season, one as a scratch total
// and one per competition game it played. Stored inside the club's entry.
class CStandingRecord
{
public:
    // The eighteen game counters, by position (counter n of the match engine is
    // m_iCount[n - 1]).
    enum Counter
    {
        GoalsFor = 0,
        GoalsAgainst,
        PenaltyMinutes, // counter 3
        PowerPlayGoalsFor,
        PowerPlayGoalsAgainst,
        ShorthandedGoalsFor,
        ShorthandedGoalsAgainst,
        PowerPlayChances,
        ShorthandedChances,
        Shots, // counter 10
        MissedShots,
        Hits,
        FaceoffsTaken,
        BlockedShots,
        Takeaways,
        Giveaways,
        Penalties,
        Assists, // counter 18
        CounterCount
    };
    // The first nine counters travel with a club's archived season.
    static constexpr int kArchivedCounters = 9;

    uint16_t m_iKind = 0;       // 8 relegation game, 9 other competition game, 0 league season
    int32_t m_iCompetition = 0; // index of the competition counted
    uint16_t m_iCount[CounterCount] = {};
    uint16_t m_iRegulationWins = 0;
    uint16_t m_iRegulationLosses = 0;
    uint16_t m_iOvertimeWins = 0;
    uint16_t m_iOvertimeLosses = 0;
    uint16_t m_iShootoutWins = 0;
    uint16_t m_iShootoutLosses = 0;
    uint16_t m_iTies = 0;
    uint16_t m_iPoints = 0;
    uint16_t m_iHomeRegulationWins = 0;
    uint16_t m_iHomeRegulationLosses = 0;
    uint16_t m_iHomeOvertimeWins = 0;
    uint16_t m_iHomeOvertimeLosses = 0;
    uint16_t m_iHomeShootoutWins = 0;
    uint16_t m_iHomeShootoutLosses = 0;
    uint16_t m_iHomeTies = 0;
    uint16_t m_iHomeValue8 = 0;
    uint16_t m_iStandingPosition = 0;

    uint16_t GetGamesPlayed() const
    {
        return static_cast<uint16_t>(m_iRegulationWins + m_iRegulationLosses + m_iOvertimeWins +
                                     m_iOvertimeLosses + m_iShootoutWins + m_iShootoutLosses + m_iTies);
    }
    StandingsLine GetStandingsLine() const
    {
        return StandingsLine::Of(m_iRegulationWins, m_iRegulationLosses, m_iOvertimeWins, m_iOvertimeLosses,
                                 m_iShootoutWins, m_iShootoutLosses, m_iTies, m_iPoints);
    }
    // Zeroes every counter; kind and competition stay.
    void ClearCounters();
    // Adds the other record's counters, results and points into this one. Ties and
    // the standings position are a season's own and are not added.
    CStandingRecord& Accumulate(const CStandingRecord& other);

    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};

// The club's season record under the name the team file uses for it.
using CTeamSeason = CStandingRecord;

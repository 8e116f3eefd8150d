#pragma once

#include <QDate>
#include <cstdint>
#include <map>
#include <vector>

class CLeague;
class CPlayer;

// One player's regular-season numbers in a league: of one season, or of his
// whole career there. Only the numbers the record books rank are kept, so a
// long history of a large world stays small.
struct CRecordLine
{
    CPlayer* m_pPlayer = nullptr;
    bool m_bRetired = false; // m_iIndex points into the retired list
    int m_iIndex = -1;
    int m_iSeason = 0; // 0 for a career
    uint16_t m_iGamesPlayed = 0;
    // Skaters.
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;
    uint16_t m_iPoints = 0;
    int16_t m_iPlusMinus = 0;
    uint16_t m_iFaceoffsWon = 0;
    uint16_t m_iHits = 0;
    uint16_t m_iPenaltyMinutes = 0;
    uint16_t m_iPowerPlayGoals = 0;
    uint16_t m_iShortHandedGoals = 0;
    // Goalies.
    uint16_t m_iWins = 0;
    uint16_t m_iLosses = 0;
    uint16_t m_iShutouts = 0;
    double m_dSavePercentage = 0;
    double m_dGoalsAgainstAverage = 0;

    // The number a leaderboard's statistic code ranks; 0 for a code the record
    // books do not keep (a goalie's goals and assists among them).
    double Value(int code) const;
};

// The record books' view of a league's history: every player's regular-season
// lines of the league, bucketed by season in one pass over both player lists,
// and his career in the league. A book is kept per league and served again
// until the day changes, a game of the league is played or a player list
// changes, so paging through the boards sums nothing twice.
class CRecordBook
{
public:
    // The book of the league, built when the kept one no longer holds.
    static const CRecordBook& Of(const CLeague& league);
    // Forgets every kept book (stat lines changed without a game).
    static void ClearCache();

    // The skater or goalie lines of a season year, in player-list order.
    const std::vector<CRecordLine>& SeasonLines(int season, bool goalie) const;
    const std::vector<CRecordLine>& CareerLines(bool goalie) const;

    // How many times a book was built; the tests see the cache work.
    static int BuildCount();

private:
    void Build(const CLeague& league);
    bool StillInPlace() const;

    std::map<int, std::vector<CRecordLine>> m_SkaterSeasons;
    std::map<int, std::vector<CRecordLine>> m_GoalieSeasons;
    std::vector<CRecordLine> m_SkaterCareers;
    std::vector<CRecordLine> m_GoalieCareers;
};

#pragma once

class CCity;
class CGame;
class CGoalieSeasonLine;
class CLeagueEvent;
class CNation;
struct CRecordLine;
class CSkaterSeasonLine;
class CStaffSeasonLine;
class CTransaction;

// Comparators of the smaller records: true when the first record sorts before
// the second. A missing record sorts after every record; equal keys are
// equivalent. A date that was never set counts as the earliest day.

bool CompareGameDate(const CGame* a, const CGame* b);
// Defined beside the event, in core/news/CLeagueEvent_Order.cpp.
bool CompareLeagueEventDate(const CLeagueEvent* a, const CLeagueEvent* b);
// The latest transaction first.
bool CompareTransactionDate(const CTransaction* a, const CTransaction* b);

// A player's season lines by season, earlier (Asc) or later (Desc) first; the
// lines of one season in the order they were opened. One object serves skater
// and goalie lines.
struct StatLineSeasonOrder
{
    bool m_bLaterFirst = false;
    bool operator()(const CSkaterSeasonLine* a, const CSkaterSeasonLine* b) const;
    bool operator()(const CGoalieSeasonLine* a, const CGoalieSeasonLine* b) const;
};
inline constexpr StatLineSeasonOrder CompareStatLineSeasonAsc{false};
inline constexpr StatLineSeasonOrder CompareStatLineSeasonDesc{true};

// A staff member's season lines, the earliest season first.
bool CompareSeasonYear(const CStaffSeasonLine* a, const CStaffSeasonLine* b);

// The nation's name in text order.
bool CompareNationName(const CNation* a, const CNation* b);
// The most populous city first.
bool CompareCityPopulation(const CCity* a, const CCity* b);

// Record-book lines (CRecordBook) by a leaderboard's statistic code, the leader
// first: the greater value, for the goals-against average (605) the smaller;
// points go on by goals, greater first, then by games, fewer first. Equal
// numbers go by the player's last name in plain character order. A missing
// line sorts after every line.
struct RecordLineOrder
{
    int m_iCode = 0;
    bool operator()(const CRecordLine* a, const CRecordLine* b) const;
    bool operator()(const CRecordLine& a, const CRecordLine& b) const { return (*this)(&a, &b); }
};

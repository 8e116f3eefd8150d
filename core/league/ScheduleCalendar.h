#pragma once

#include <QDate>
#include <cstdint>
#include <utility>
#include <vector>

// The dated games of a schedule being made, with the checks that keep a club
// from playing twice a day, three days running or more than the weekly cap.
// Games are numbered in the order they were added; a check may leave one game
// out (`ignore`), as when that game is the one being moved. Each check reads
// an index kept per day, per club and per week, so the schedule of a large
// league is made without walking every game for every day it tries.
class ScheduleCalendar
{
public:
    explicit ScheduleCalendar(double maxPerWeek) : m_dMaxPerWeek(maxPerWeek) {}

    int Add(int home, int away, const QDate& date);
    // No game any more; the room the days and clubs took is kept for the
    // games added next.
    void Clear();
    // The game `game` is played on another day.
    void Move(int game, const QDate& date);
    int Count() const { return static_cast<int>(m_vGames.size()); }
    int Home(int game) const { return m_vGames[static_cast<size_t>(game)].home; }
    int Away(int game) const { return m_vGames[static_cast<size_t>(game)].away; }
    QDate Date(int game) const { return QDate::fromJulianDay(m_vGames[static_cast<size_t>(game)].day); }

    // The club's games on the day.
    int OnDay(int club, const QDate& day, int ignore = -1) const;
    // The club's games in the day's week (by its week number).
    int InWeek(int club, const QDate& day, int ignore = -1) const;
    // False when the club would play a third day running; sets backToBack
    // when the day joins a game the day before or after.
    bool NeighboursAllow(int club, const QDate& day, bool& backToBack, int ignore = -1) const;
    // The club's games of the day's week that a later-numbered game of the
    // same week follows the next day: a club already with a back-to-back in
    // the week gets no second one.
    int BackToBacksInWeek(int club, const QDate& day, int ignore = -1) const;
    // Days from the club's closest game before the day to its closest game
    // after it (99 on a side without one); games on the day itself do not count.
    int Spacing(int club, const QDate& day) const;
    // The week's cap of games; a cap with a fraction rounds up half the time.
    int WeekCap() const;

private:
    struct Game
    {
        int home = 0;
        int away = 0;
        qint64 day = 0; // Julian day
    };
    struct Day
    {
        std::vector<int> games;     // in ascending number
        std::vector<uint8_t> clubs; // games of each club on the day
    };
    const Day* DayAt(qint64 day) const;
    int OnJulianDay(int club, qint64 day, int ignore) const;
    Day& DayFor(qint64 day);
    void CountOnDay(Day& day, int club, int change);
    int WeekOf(qint64 day) const;
    std::vector<int>& ClubWeeks(int club);
    void WidenSpan(int club, qint64 day);
    bool Involves(int game, int club) const
    {
        const Game& g = m_vGames[static_cast<size_t>(game)];
        return g.home == club || g.away == club;
    }

    double m_dMaxPerWeek;
    std::vector<Game> m_vGames;
    qint64 m_iFirstDay = 0; // Julian day of m_vDays[0]
    std::vector<Day> m_vDays;
    std::vector<std::vector<int>> m_vClubGames;     // games of each club
    std::vector<std::vector<int>> m_vClubWeekGames; // games of each club by week number
    // The first and last day each club has played on, a game moved since
    // counting on both: the far ends of its games.
    std::vector<std::pair<qint64, qint64>> m_vClubSpans;
    // The years that week numbers were asked in: the first Julian day of each
    // and of the year after (a season spans two).
    struct Year
    {
        qint64 start = 0;
        qint64 next = 0;
    };
    mutable Year m_aYears[2];
};

// The day checks run for every day a schedule tries for every pairing: they
// are compiled into their callers.
inline const ScheduleCalendar::Day* ScheduleCalendar::DayAt(qint64 day) const
{
    const qint64 at = day - m_iFirstDay;
    if (m_vDays.empty() || at < 0 || at >= static_cast<qint64>(m_vDays.size()))
        return nullptr;
    return &m_vDays[static_cast<size_t>(at)];
}

inline int ScheduleCalendar::OnJulianDay(int club, qint64 jd, int ignore) const
{
    const Day* on = DayAt(jd);
    if (!on || club < 0 || static_cast<size_t>(club) >= on->clubs.size())
        return 0;
    int n = on->clubs[static_cast<size_t>(club)];
    if (ignore >= 0 && ignore < Count() && m_vGames[static_cast<size_t>(ignore)].day == jd &&
        Involves(ignore, club))
        --n;
    return n;
}

inline int ScheduleCalendar::OnDay(int club, const QDate& day, int ignore) const
{
    return OnJulianDay(club, day.toJulianDay(), ignore);
}

inline bool ScheduleCalendar::NeighboursAllow(int club, const QDate& d, bool& backToBack, int ignore) const
{
    const qint64 jd = d.toJulianDay();
    const int m2 = OnJulianDay(club, jd - 2, ignore);
    const int m1 = OnJulianDay(club, jd - 1, ignore);
    const int p1 = OnJulianDay(club, jd + 1, ignore);
    const int p2 = OnJulianDay(club, jd + 2, ignore);
    if (m1 + p1 >= 2 || m2 + m1 >= 2 || p1 + p2 >= 2)
        return false;
    if (m1 + p1 == 1)
        backToBack = true;
    return true;
}

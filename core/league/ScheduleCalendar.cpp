#include "core/league/ScheduleCalendar.h"

#include "core/database/CRandom.h"

#include <algorithm>

const ScheduleCalendar::Day* ScheduleCalendar::DayAt(qint64 day) const
{
    const qint64 at = day - m_iFirstDay;
    if (m_vDays.empty() || at < 0 || at >= static_cast<qint64>(m_vDays.size()))
        return nullptr;
    return &m_vDays[static_cast<size_t>(at)];
}

ScheduleCalendar::Day& ScheduleCalendar::DayFor(qint64 day)
{
    if (m_vDays.empty())
        m_iFirstDay = day;
    if (day < m_iFirstDay)
    {
        m_vDays.insert(m_vDays.begin(), static_cast<size_t>(m_iFirstDay - day), Day());
        m_iFirstDay = day;
    }
    const size_t at = static_cast<size_t>(day - m_iFirstDay);
    if (at >= m_vDays.size())
        m_vDays.resize(at + 1);
    return m_vDays[at];
}

void ScheduleCalendar::CountOnDay(Day& day, int club, int change)
{
    const size_t at = static_cast<size_t>(club);
    if (at >= day.clubs.size())
        day.clubs.resize(at + 1, 0);
    day.clubs[at] = static_cast<uint8_t>(day.clubs[at] + change);
}

// The ISO week number, as QDate::weekNumber gives it: the week belongs to the
// year of its Thursday and counts from that year's first Thursday.
int ScheduleCalendar::WeekOf(qint64 day) const
{
    const qint64 thursday = day - day % 7 + 3; // Julian day 0 is a Monday
    for (const Year& year : m_aYears)
        if (thursday >= year.start && thursday < year.next)
            return static_cast<int>((thursday - year.start) / 7) + 1;
    const int number = QDate::fromJulianDay(thursday).year();
    m_aYears[1] = m_aYears[0];
    m_aYears[0] = {QDate(number, 1, 1).toJulianDay(), QDate(number + 1, 1, 1).toJulianDay()};
    return static_cast<int>((thursday - m_aYears[0].start) / 7) + 1;
}

std::vector<int>& ScheduleCalendar::ClubWeeks(int club)
{
    const size_t at = static_cast<size_t>(club);
    if (at >= m_vClubWeekGames.size())
    {
        // Week numbers run from 1 to 53.
        m_vClubWeekGames.resize(at + 1, std::vector<int>(54, 0));
        m_vClubGames.resize(at + 1);
    }
    return m_vClubWeekGames[at];
}

int ScheduleCalendar::Add(int home, int away, const QDate& date)
{
    const int game = Count();
    const qint64 day = date.toJulianDay();
    m_vGames.push_back({home, away, day});
    Day& on = DayFor(day);
    on.games.push_back(game);
    const int week = WeekOf(day);
    for (const int club : {home, away})
    {
        CountOnDay(on, club, 1);
        ++ClubWeeks(club)[static_cast<size_t>(week)];
        m_vClubGames[static_cast<size_t>(club)].push_back(game);
    }
    return game;
}

void ScheduleCalendar::Move(int game, const QDate& date)
{
    Game& g = m_vGames[static_cast<size_t>(game)];
    const qint64 day = date.toJulianDay();
    const qint64 oldDay = g.day;
    DayFor(day); // may move the days: the old day is looked up after
    Day& from = DayFor(oldDay);
    from.games.erase(std::find(from.games.begin(), from.games.end(), game));
    Day& to = DayFor(day);
    to.games.insert(std::upper_bound(to.games.begin(), to.games.end(), game), game);
    const int oldWeek = WeekOf(oldDay);
    const int newWeek = WeekOf(day);
    for (const int club : {g.home, g.away})
    {
        CountOnDay(DayFor(oldDay), club, -1);
        CountOnDay(DayFor(day), club, 1);
        std::vector<int>& weeks = ClubWeeks(club);
        --weeks[static_cast<size_t>(oldWeek)];
        ++weeks[static_cast<size_t>(newWeek)];
    }
    g.day = day;
}

int ScheduleCalendar::OnDay(int club, const QDate& day, int ignore) const
{
    return OnJulianDay(club, day.toJulianDay(), ignore);
}

int ScheduleCalendar::OnJulianDay(int club, qint64 jd, int ignore) const
{
    const Day* on = DayAt(jd);
    if (!on || club < 0 || static_cast<size_t>(club) >= on->clubs.size())
        return 0;
    int n = on->clubs[static_cast<size_t>(club)];
    if (ignore >= 0 && ignore < Count() && m_vGames[static_cast<size_t>(ignore)].day == jd && Involves(ignore, club))
        --n;
    return n;
}

int ScheduleCalendar::InWeek(int club, const QDate& day, int ignore) const
{
    if (club < 0 || static_cast<size_t>(club) >= m_vClubWeekGames.size())
        return 0;
    const int week = WeekOf(day.toJulianDay());
    int n = m_vClubWeekGames[static_cast<size_t>(club)][static_cast<size_t>(week)];
    if (ignore >= 0 && ignore < Count() && Involves(ignore, club) &&
        WeekOf(m_vGames[static_cast<size_t>(ignore)].day) == week)
        --n;
    return n;
}

bool ScheduleCalendar::NeighboursAllow(int club, const QDate& d, bool& backToBack, int ignore) const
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

int ScheduleCalendar::BackToBacksInWeek(int club, const QDate& d, int ignore) const
{
    if (club < 0 || static_cast<size_t>(club) >= m_vClubGames.size())
        return 0;
    const qint64 jd = d.toJulianDay();
    const int week = WeekOf(jd);
    const qint64 monday = jd - jd % 7; // Julian day 0 is a Monday
    int n = 0;
    for (const int game : m_vClubGames[static_cast<size_t>(club)])
    {
        const qint64 day = m_vGames[static_cast<size_t>(game)].day;
        if (game == ignore)
            continue;
        // Monday to Saturday of the day's own week keep the next day in the
        // week. Any other day less than 358 days away is a Sunday of the week
        // or lies in another week, and two weeks of one number are 52 weeks
        // apart or more: only a day that far away is asked for its number.
        const qint64 offset = day - monday;
        if (offset < 0 || offset > 5)
        {
            if (offset > -358 && offset < 358)
                continue;
            if (WeekOf(day) != week || WeekOf(day + 1) != week)
                continue;
        }
        const Day* next = DayAt(day + 1);
        if (!next)
            continue;
        // The day's games are in ascending number: the later ones stand last.
        for (auto it = next->games.rbegin(); it != next->games.rend() && *it > game; ++it)
            if (*it != ignore)
            {
                ++n;
                break;
            }
    }
    return n;
}

int ScheduleCalendar::Spacing(int club, const QDate& date) const
{
    int previous = 99, next = 99;
    if (club < 0 || static_cast<size_t>(club) >= m_vClubGames.size())
        return previous + next;
    const qint64 day = date.toJulianDay();
    for (const int game : m_vClubGames[static_cast<size_t>(club)])
    {
        const qint64 other = m_vGames[static_cast<size_t>(game)].day;
        if (other == day)
            continue;
        const int days = static_cast<int>(other - day);
        if (days < 0)
            previous = std::min(previous, -days);
        else
            next = std::min(next, days);
    }
    return previous + next;
}

int ScheduleCalendar::WeekCap() const
{
    int cap = static_cast<int>(m_dMaxPerWeek);
    if (m_dMaxPerWeek != cap && g_Random.NextReal() < 0.5)
        ++cap;
    return cap;
}

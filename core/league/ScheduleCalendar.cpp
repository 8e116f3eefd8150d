#include "core/league/ScheduleCalendar.h"

#include "core/database/CRandom.h"

#include <algorithm>

const std::vector<int>* ScheduleCalendar::GamesOn(qint64 day) const
{
    const qint64 at = day - m_iFirstDay;
    if (m_vDays.empty() || at < 0 || at >= static_cast<qint64>(m_vDays.size()))
        return nullptr;
    return &m_vDays[static_cast<size_t>(at)];
}

std::vector<int>& ScheduleCalendar::GamesOnDay(qint64 day)
{
    if (m_vDays.empty())
        m_iFirstDay = day;
    if (day < m_iFirstDay)
    {
        const size_t more = static_cast<size_t>(m_iFirstDay - day);
        m_vDays.insert(m_vDays.begin(), more, std::vector<int>());
        m_vWeekNumbers.insert(m_vWeekNumbers.begin(), more, 0);
        m_iFirstDay = day;
    }
    const size_t at = static_cast<size_t>(day - m_iFirstDay);
    if (at >= m_vDays.size())
    {
        m_vDays.resize(at + 1);
        m_vWeekNumbers.resize(at + 1, 0);
    }
    return m_vDays[at];
}

int ScheduleCalendar::WeekOf(qint64 day) const
{
    const qint64 at = day - m_iFirstDay;
    if (at < 0 || at >= static_cast<qint64>(m_vWeekNumbers.size()))
        return QDate::fromJulianDay(day).weekNumber();
    signed char& week = m_vWeekNumbers[static_cast<size_t>(at)];
    if (week == 0)
        week = static_cast<signed char>(QDate::fromJulianDay(day).weekNumber());
    return week;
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
    GamesOnDay(day).push_back(game);
    const int week = WeekOf(day);
    for (const int club : {home, away})
    {
        ++ClubWeeks(club)[static_cast<size_t>(week)];
        m_vClubGames[static_cast<size_t>(club)].push_back(game);
    }
    return game;
}

void ScheduleCalendar::Move(int game, const QDate& date)
{
    Game& g = m_vGames[static_cast<size_t>(game)];
    const qint64 day = date.toJulianDay();
    std::vector<int>& from = GamesOnDay(g.day);
    from.erase(std::find(from.begin(), from.end(), game));
    std::vector<int>& to = GamesOnDay(day);
    to.insert(std::upper_bound(to.begin(), to.end(), game), game);
    const int oldWeek = WeekOf(g.day);
    const int newWeek = WeekOf(day);
    for (const int club : {g.home, g.away})
    {
        std::vector<int>& weeks = ClubWeeks(club);
        --weeks[static_cast<size_t>(oldWeek)];
        ++weeks[static_cast<size_t>(newWeek)];
    }
    g.day = day;
}

int ScheduleCalendar::OnDay(int club, const QDate& day, int ignore) const
{
    const std::vector<int>* games = GamesOn(day.toJulianDay());
    if (!games)
        return 0;
    int n = 0;
    for (const int game : *games)
        n += game != ignore && Involves(game, club);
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
    const int m2 = OnDay(club, d.addDays(-2), ignore);
    const int m1 = OnDay(club, d.addDays(-1), ignore);
    const int p1 = OnDay(club, d.addDays(1), ignore);
    const int p2 = OnDay(club, d.addDays(2), ignore);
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
    const int week = WeekOf(d.toJulianDay());
    int n = 0;
    for (const int game : m_vClubGames[static_cast<size_t>(club)])
    {
        const qint64 day = m_vGames[static_cast<size_t>(game)].day;
        if (game == ignore || WeekOf(day) != week || WeekOf(day + 1) != week)
            continue;
        const std::vector<int>* next = GamesOn(day + 1);
        if (!next)
            continue;
        // The day's games are in ascending number: the later ones stand last.
        for (auto it = next->rbegin(); it != next->rend() && *it > game; ++it)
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

#include "core/league/ScheduleCalendar.h"

#include "core/database/CRandom.h"

#include <algorithm>
#include <limits>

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
        m_vClubSpans.resize(at + 1, {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()});
    }
    return m_vClubWeekGames[at];
}

void ScheduleCalendar::WidenSpan(int club, qint64 day)
{
    auto& [first, last] = m_vClubSpans[static_cast<size_t>(club)];
    first = std::min(first, day);
    last = std::max(last, day);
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
        WidenSpan(club, day);
    }
    return game;
}

void ScheduleCalendar::Clear()
{
    m_vGames.clear();
    // The days keep their range: a day of it without games reads as a day
    // outside it.
    for (Day& day : m_vDays)
    {
        day.games.clear();
        std::fill(day.clubs.begin(), day.clubs.end(), uint8_t{0});
    }
    for (std::vector<int>& games : m_vClubGames)
        games.clear();
    for (std::vector<int>& weeks : m_vClubWeekGames)
        std::fill(weeks.begin(), weeks.end(), 0);
    std::fill(m_vClubSpans.begin(), m_vClubSpans.end(),
              std::pair{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()});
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
        WidenSpan(club, day);
    }
    g.day = day;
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

int ScheduleCalendar::BackToBacksInWeek(int club, const QDate& d, int ignore) const
{
    if (club < 0 || static_cast<size_t>(club) >= m_vClubGames.size())
        return 0;
    const qint64 jd = d.toJulianDay();
    const qint64 monday = jd - jd % 7; // Julian day 0 is a Monday
    int n = 0;
    // A later-numbered game the day after the club's game, other than the one left out.
    const auto followed = [&](int game, qint64 day)
    {
        const Day* next = DayAt(day + 1);
        if (!next)
            return false;
        // The day's games are in ascending number: the later ones stand last.
        for (auto it = next->games.rbegin(); it != next->games.rend() && *it > game; ++it)
            if (*it != ignore)
                return true;
        return false;
    };
    // Monday to Saturday of the day's own week keep the next day in the week:
    // the days the club plays, read from the days' own lists.
    for (qint64 day = monday; day <= monday + 5; ++day)
    {
        const Day* on = DayAt(day);
        if (!on || static_cast<size_t>(club) >= on->clubs.size() || on->clubs[static_cast<size_t>(club)] == 0)
            continue;
        for (const int game : on->games)
            if (game != ignore && Involves(game, club) && followed(game, day))
                ++n;
    }
    // Any other day less than 358 days away is a Sunday of the week or lies in
    // another week, and two weeks of one number are 52 weeks apart or more:
    // only a club whose games reach that far is walked for them.
    const auto [first, last] = m_vClubSpans[static_cast<size_t>(club)];
    if (first > monday - 358 && last < monday + 358)
        return n;
    const int week = WeekOf(jd);
    for (const int game : m_vClubGames[static_cast<size_t>(club)])
    {
        const qint64 day = m_vGames[static_cast<size_t>(game)].day;
        const qint64 offset = day - monday;
        if (game == ignore || (offset > -358 && offset < 358))
            continue;
        if (WeekOf(day) == week && WeekOf(day + 1) == week && followed(game, day))
            ++n;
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

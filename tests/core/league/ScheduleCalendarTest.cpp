// The schedule calendar's indexes against a walk over every dated game, on a
// calendar filled and changed at random (games added, games moved, a game
// left out of the check, the calendar emptied and filled again), over a turn
// of the year.
#include "core/league/ScheduleCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
struct Dated
{
    int home;
    int away;
    QDate date;
};

// The checks as a walk over every game.
struct Walk
{
    std::vector<Dated> games;

    bool Counts(int i, int ignore, int club) const
    {
        return i != ignore && (games[i].home == club || games[i].away == club);
    }
    int OnDay(int club, const QDate& day, int ignore) const
    {
        int n = 0;
        for (int i = 0; i < static_cast<int>(games.size()); ++i)
            n += Counts(i, ignore, club) && games[i].date == day;
        return n;
    }
    int InWeek(int club, const QDate& day, int ignore) const
    {
        int n = 0;
        for (int i = 0; i < static_cast<int>(games.size()); ++i)
            n += Counts(i, ignore, club) && games[i].date.weekNumber() == day.weekNumber();
        return n;
    }
    int BackToBacksInWeek(int club, const QDate& day, int ignore) const
    {
        int n = 0;
        for (int i = 0; i < static_cast<int>(games.size()); ++i)
        {
            if (!Counts(i, ignore, club) || games[i].date.weekNumber() != day.weekNumber())
                continue;
            for (int j = i; j < static_cast<int>(games.size()); ++j)
                if (j != ignore && games[j].date.weekNumber() == day.weekNumber() &&
                    games[j].date == games[i].date.addDays(1))
                {
                    ++n;
                    break;
                }
        }
        return n;
    }
    int Spacing(int club, const QDate& day) const
    {
        int previous = 99, next = 99;
        for (int i = 0; i < static_cast<int>(games.size()); ++i)
        {
            if (!Counts(i, -1, club) || games[i].date == day)
                continue;
            const int days = static_cast<int>(day.daysTo(games[i].date));
            if (days < 0)
                previous = std::min(previous, -days);
            else
                next = std::min(next, days);
        }
        return previous + next;
    }
};

// The calendars the checks are tried on: games over ten weeks across the turn
// of the year, and games over more than a year, where two weeks of one number
// both hold games.
struct Span
{
    const char* what;
    QDate first;
    int days;
    int steps;
    int checkEvery;
};

void PrintTo(const Span& span, std::ostream* out)
{
    *out << span.what << " from " << span.first.toString(Qt::ISODate).toStdString() << ", " << span.days
         << " days";
}

class ScheduleCalendarSpan : public ::testing::TestWithParam<Span>
{
};
} // namespace

TEST_P(ScheduleCalendarSpan, EveryCheckEqualsAWalkOverTheGames)
{
    const Span& span = GetParam();
    std::mt19937 dice(2014);
    const QDate first = span.first;
    const auto anyDay = [&] { return first.addDays(static_cast<int>(dice() % span.days)); };
    const int clubs = 6;
    ScheduleCalendar calendar(3.5);
    Walk walk;
    for (int step = 0; step < span.steps; ++step)
    {
        // Halfway the calendar is emptied and filled again, as the rest
        // repair refills it: nothing of the first games may stay in a check.
        if (step == span.steps / 2)
        {
            calendar.Clear();
            walk.games.clear();
            ASSERT_EQ(calendar.Count(), 0);
        }
        if (step % 4 == 3 && !walk.games.empty())
        {
            const int game = static_cast<int>(dice() % walk.games.size());
            const QDate day = anyDay();
            calendar.Move(game, day);
            walk.games[game].date = day;
        }
        else
        {
            const int home = static_cast<int>(dice() % clubs);
            const int away = (home + 1 + static_cast<int>(dice() % (clubs - 1))) % clubs;
            const QDate day = anyDay();
            EXPECT_EQ(calendar.Add(home, away, day), static_cast<int>(walk.games.size()));
            walk.games.push_back({home, away, day});
        }
        if (step % span.checkEvery != span.checkEvery - 1)
            continue;
        ASSERT_EQ(calendar.Count(), static_cast<int>(walk.games.size()));
        for (int i = 0; i < calendar.Count(); ++i)
            EXPECT_EQ(calendar.Date(i), walk.games[i].date);
        for (int club = 0; club <= clubs; ++club)
            for (QDate day = first.addDays(-3); day <= first.addDays(span.days + 3); day = day.addDays(1))
                for (const int ignore : {-1, static_cast<int>(dice() % walk.games.size())})
                {
                    SCOPED_TRACE(qPrintable(QStringLiteral("club %1 on %2 without %3")
                                                .arg(club)
                                                .arg(day.toString(Qt::ISODate))
                                                .arg(ignore)));
                    EXPECT_EQ(calendar.OnDay(club, day, ignore), walk.OnDay(club, day, ignore));
                    EXPECT_EQ(calendar.InWeek(club, day, ignore), walk.InWeek(club, day, ignore));
                    EXPECT_EQ(calendar.BackToBacksInWeek(club, day, ignore),
                              walk.BackToBacksInWeek(club, day, ignore));
                    if (ignore < 0)
                    {
                        EXPECT_EQ(calendar.Spacing(club, day), walk.Spacing(club, day));
                    }
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, ScheduleCalendarSpan,
                         ::testing::Values(Span{"TenWeeksOverTheTurnOfTheYear", QDate(2014, 12, 1), 70, 160,
                                                16},
                                           Span{"MoreThanAYear", QDate(2014, 10, 1), 400, 320, 160}),
                         [](const ::testing::TestParamInfo<Span>& info)
                         { return std::string(info.param.what); });

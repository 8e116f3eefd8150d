#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>

// How often the page of a run of days is drawn anew. The run reports its
// progress far more often than a player can see (at every club of the club
// day, at every stage of the day's work), and a refresh of the page and the
// top bar costs more than a club's day: the page moves on at most once a
// frame, some thirty times a second by the wall clock, and its tables (the
// leaders, the standings, the bracket, the transfer centre's lists), which
// take longest to fill and to draw, at most five times a second. What a step
// that was passed over asked for is done by the next refresh that is due.
class SimPagePace
{
public:
    static constexpr qint64 kFrameMs = 33;
    static constexpr qint64 kTablesMs = 200;
    // Milliseconds from any fixed moment; the monotonic clock when none is given.
    using Clock = std::function<qint64()>;
    explicit SimPagePace(Clock clock = {});

    struct Step
    {
        bool due = false;       // refresh the page now
        bool standings = false; // with its tables
        bool start = false;     // with what the day's start refreshes
        bool operator==(const Step&) const = default;
    };
    // One progress step of the run, with what it asks the page for.
    Step Take(bool standings, bool start);
    // A new page: its first step is shown at once, tables and all.
    void Restart();

private:
    qint64 Now() const;
    static bool Passed(qint64 since, qint64 now, qint64 interval);

    Clock m_Clock;
    QElapsedTimer m_Timer;
    qint64 m_iFrameMs = -1;
    qint64 m_iTablesMs = -1;
    bool m_bStandings = false;
    bool m_bStart = false;
};

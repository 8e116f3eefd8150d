#pragma once
// A check of the whole world against the rules that hold for it on every
// day: who stands on which roster, who holds whose rights, what the clubs
// owe and hold for offers, the standings against the games played, the
// scores against the goals, the season lines against the game lines, the
// jersey numbers of a club, the records' links to each other and the log's
// failed lookups. It reads the world and the log and changes neither, nor
// draws a number: a career played with the audit after every day is the
// same career as one played without it.
//
// The season benchmark, the headless careers and the tests that play days
// run it after every day; the game runs it in debug mode and writes what it
// finds to the log.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class CStandingRecord;

namespace WorldAudit
{
// The rules, each a fault of its own kind.
enum class Rule
{
    // A player on the franchise rosters of two clubs, or twice on one.
    RosterTwoClubs,
    // A club's franchise roster and its players' records disagree: a listed
    // player whose organisation (or the club he is lent to) is another, or a
    // player of an organisation missing from its list.
    RosterListRecord,
    // A player of the free-agent pool (no club, no organisation) on a club's
    // roster or lines.
    RosterFreeAgent,
    // An active club of a managed league below its league's fewest goalies,
    // defencemen or forwards (and never fewer than two goalies) after the
    // day's repairs, on a day of the league's regular season.
    RosterMinimum,
    // An affiliate slot naming no club, the club itself, or a parent club
    // that no longer takes part in any league.
    AffiliateParent,
    // A player whose rights a club holds missing from that club's rights
    // index, or a rights holder that is no club.
    RightsIndex,
    // A player drafted this year by a club who is a free agent nobody holds,
    // although the club never signed him and let him go.
    RightsDraftee,
    // The money a club holds for its open offers differs from the sum of
    // those offers.
    MoneyOffered,
    // A player's salary of the season below his league's minimum salary or
    // above its maximum (a junior contract's fixed pay stands outside the scale).
    MoneySalaryRange,
    // A club's cap payroll, the figure every page shows and the cap and floor
    // are held against, differs from the cap hits of the contracts that count
    // on it; or its league's floor lies above the cap.
    MoneyPayroll,
    // A club's wins, losses, ties and points differ from the sum of its
    // played league games.
    StandingsGames,
    // A finished season's history row differs from the standings of its
    // last day.
    HistoryStandings,
    // A scheduled game of a past day that was never played.
    GamesUnplayed,
    // A played game's score differs from its goals.
    GamesScore,
    // A player's season line differs from the sum of his game lines.
    SeasonLines,
    // Two players who play for one club wear the same number.
    JerseyNumbers,
    // A player without a birth date, or whose age no player can have.
    BirthDates,
    // A record that points at a record which is not there: a player's club or
    // organisation, a club's league, a line's or captain's player, a club's
    // coach or manager.
    DanglingLinks,
    // A line of the failed-lookup kind written to the log since the last check.
    LogLookups,
    // A managed league's regular-season schedule out of balance: a club
    // playing twice on one day, a club's home and away games apart by more
    // than one, clubs of one league with different numbers of games, or clubs
    // of one division (conference) with different numbers of games against
    // the clubs of their own division (conference).
    ScheduleBalance,
    // A player in the game whom the daily walks over the players' places do
    // not come to: a record made into a new player, or put in the player
    // list, without the places hearing of it.
    PlayerPlaces,
    Count
};
constexpr int kRuleCount = static_cast<int>(Rule::Count);

// The rule's key as reports and the exceptions table write it ("roster.two-clubs").
QString RuleName(Rule rule);

// One broken rule: which rule, the records involved (player and club ids) and
// what was seen, in words.
struct Finding
{
    Rule rule = Rule::Count;
    QVector<int> players;
    QVector<int> clubs;
    QString seen;

    // "rule: seen (players 1 2, clubs 3)".
    QString Text() const;
};

// A finding the game makes on purpose, or one whose mend belongs to work
// under way elsewhere: it is reported apart, with the reason, and never
// counts as a fault. `matches` is a piece of the finding's text that the
// exception covers (empty: every finding of the rule).
struct Exception
{
    Rule rule;
    const char* matches;
    const char* reason;
};
// The game's table of exceptions.
const QVector<Exception>& Exceptions();

struct Report
{
    QVector<Finding> findings; // the faults
    QVector<Finding> excused;  // findings the table of exceptions covers, with their reason
    QStringList reasons;       // one a finding of `excused`

    bool Clean() const { return findings.isEmpty(); }
    // The count of findings by rule.
    std::array<int, kRuleCount> CountByRule() const;
    // The first `limit` findings, one a line, grouped by rule.
    QStringList FirstLines(int limit) const;
    // The day's count in one line: "no finding, 12 excused" or
    // "3 findings (lines.season 2, money.payroll 1), 12 excused".
    QString Summary() const;
};

// The audit of a running world. It keeps what a check must compare with the
// day before: the clubs' standings, so that a season's history row can be set
// against them, and the log's count of failed lookups.
class Auditor
{
public:
    Auditor();

    // Checks the world as it stands now, with the table of exceptions.
    Report Check();
    // The same with a table of one's own (the tests' fixtures use none).
    Report Check(const QVector<Exception>& exceptions);

private:
    struct Remembered
    {
        int historyRows = 0;
        int season = -1;
        int regulationWins = 0, regulationLosses = 0, overtimeWins = 0, overtimeLosses = 0;
        int shootoutWins = 0, shootoutLosses = 0, ties = 0, points = 0;
    };
    QHash<int, Remembered> m_clubs;
    qint64 m_logMark = 0;
    bool m_started = false;

    void CheckHistory(QVector<Finding>& out);
    void Remember();
};

// The debug build's daily check: the world checked by `auditor`, written to
// the trace log as the day's summary line (on a clean day too, so the trace
// shows the check ran) and its first `limit` findings, each dated today.
void TraceDay(Auditor& auditor, int limit);

// Every finding of the world now, without the memory of a day before (no
// history rule, every log line of the failed-lookup kind counted).
QVector<Finding> FindAll();
} // namespace WorldAudit

// The schedule generator: who plays whom how often and at whose arena, then a
// date for every game under the league's limits on back-to-backs and games a
// week, and a repair that fills long idle stretches when the league allows it.
#include "core/league/CLeague.h"

#include "core/league/ScheduleCalendar.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

namespace CLeagueScheduleGeneratorLocal
{
struct Club
{
    CTeam* team = nullptr;
    int conference = -1;
    int division = -1;
    int home = 0;
    int away = 0;
    int extra = 0;
    int carried = 0;
    int Total() const { return home + away; }
};

// One future game; clubs are positions in the league's club list.
struct Pairing
{
    int home = 0;
    int away = 0;
    QDate date;
};

using Member = std::function<bool(int)>;
using PairTest = std::function<bool(int, int)>;

class PairingMaker
{
public:
    explicit PairingMaker(const QVector<CTeam*>& teams)
    {
        for (CTeam* team : teams)
        {
            Club club;
            club.team = team;
            club.conference = team->m_iConferenceId;
            club.division = team->m_iDivisionId;
            m_Clubs.append(club);
        }
    }

    QVector<Club> m_Clubs;
    QVector<Pairing> m_Pairings;
    int m_iRotatingStart = 0;

    int Count() const { return m_Clubs.size(); }

    void Pair(int home, int away)
    {
        AppendPairing(home, away);
        ++m_Clubs[home].home;
        ++m_Clubs[away].away;
    }
    // The pairings are changed through these two, which keep each club's
    // count of home and away pairings.
    void AppendPairing(int home, int away)
    {
        m_Pairings.append({home, away, QDate()});
        ++HomeCount(home);
        ++AwayCount(away);
    }
    void ReplaceAway(int pairing, int away)
    {
        --AwayCount(m_Pairings[pairing].away);
        m_Pairings[pairing].away = away;
        ++AwayCount(away);
    }
    int CountHome(int club) const { return m_vHome.value(club); }
    int CountAway(int club) const { return m_vAway.value(club); }
    void ResetCounters()
    {
        for (Club& club : m_Clubs)
            club.home = club.away = club.extra = 0;
    }
    void Recount()
    {
        for (int i = 0; i < Count(); ++i)
        {
            m_Clubs[i].home = CountHome(i);
            m_Clubs[i].away = CountAway(i);
        }
    }

    // Every pair plays w times; a club's host turn flips after each game and
    // carries on to its next opponent.
    void RoundRobin(int w, const Member& member, const PairTest& pairs)
    {
        for (int i = 0; i < Count(); ++i)
        {
            if (!member(i))
                continue;
            bool host = true;
            for (int j = i + 1; j < Count(); ++j)
            {
                if (!member(j) || !pairs(i, j))
                    continue;
                for (int k = 0; k < w; ++k)
                {
                    host ? Pair(i, j) : Pair(j, i);
                    host = !host;
                }
            }
        }
    }

    // Brings the clubs short of the target up to it against each other.
    void Balance(int target, const Member& member, const PairTest& partners)
    {
        QVector<int> short_;
        for (int i = 0; i < Count(); ++i)
            if (member(i) && m_Clubs[i].Total() != target)
                short_.append(i);
        for (int u : short_)
        {
            bool wish = m_Clubs[u].home <= m_Clubs[u].away;
            for (int pass = 0; pass <= target && m_Clubs[u].Total() < target; ++pass)
            {
                for (int c : short_)
                {
                    if (c == u || !partners(u, c) || m_Clubs[c].Total() >= target)
                        continue;
                    if (wish && m_Clubs[c].home >= m_Clubs[c].away)
                    {
                        Pair(u, c);
                        if (m_Clubs[u].away <= m_Clubs[u].home)
                            wish = false;
                    }
                    else if (!wish && m_Clubs[c].home <= m_Clubs[c].away)
                    {
                        Pair(c, u);
                        if (m_Clubs[u].home <= m_Clubs[u].away)
                            wish = true;
                    }
                    if (m_Clubs[u].Total() >= target)
                        break;
                }
            }
        }
    }

    // The odd games left over, each club's share r, against clubs the test allows.
    void RemainderA(int r, const Member& member, const PairTest& candidates)
    {
        for (int g = 0; g < Count(); ++g)
        {
            if (!member(g) || m_Clubs[g].extra >= r)
                continue;
            bool wish = m_Clubs[g].home <= m_Clubs[g].away;
            for (int sweep = 0; sweep < 99 && m_Clubs[g].extra < r; ++sweep)
            {
                if (m_iRotatingStart >= Count())
                    m_iRotatingStart = 0;
                int c = m_iRotatingStart;
                for (; c < Count() && m_Clubs[g].extra < r; ++c)
                {
                    if (c == g || !member(c) || !candidates(g, c) || m_Clubs[c].extra >= r)
                        continue;
                    if (wish && m_Clubs[c].home >= m_Clubs[c].away)
                    {
                        Pair(g, c);
                        wish = false;
                    }
                    else if (!wish && m_Clubs[c].home <= m_Clubs[c].away)
                    {
                        Pair(c, g);
                        wish = true;
                    }
                    else
                        continue;
                    ++m_Clubs[g].extra;
                    ++m_Clubs[c].extra;
                    m_iRotatingStart = c + 1;
                }
                if (c >= Count())
                    m_iRotatingStart = 0;
            }
        }
    }

    // The remainder with each club's carried shortfall, evening out home and
    // away over all games made so far.
    void RemainderB(int r, const Member& member)
    {
        auto target = [&](int i) { return r + m_Clubs[i].carried; };
        for (int g = 0; g < Count(); ++g)
        {
            if (!member(g) || target(g) <= 0 || m_Clubs[g].extra >= target(g))
                continue;
            int gH = CountHome(g);
            int gA = CountAway(g);
            for (int sweep = 0; sweep < 2 && m_Clubs[g].extra < target(g); ++sweep)
            {
                if (m_iRotatingStart >= Count())
                    m_iRotatingStart = 0;
                int c = m_iRotatingStart;
                for (; c < Count() && m_Clubs[g].extra < target(g); ++c)
                {
                    if (c == g || !member(c) || m_Clubs[c].extra >= target(c))
                        continue;
                    const int cH = CountHome(c);
                    const int cA = CountAway(c);
                    if (gA >= gH && cH >= cA)
                    {
                        Pair(g, c);
                        ++gH;
                    }
                    else if (gA <= gH && cH <= cA)
                    {
                        Pair(c, g);
                        ++gA;
                    }
                    else
                        continue;
                    ++m_Clubs[g].extra;
                    ++m_Clubs[c].extra;
                    m_iRotatingStart = c + 1;
                }
                if (c >= Count())
                    m_iRotatingStart = 0;
            }
        }
    }

    // A club left one game short with home equal to away takes over the away
    // side of another pairing and hosts that pairing's visitor: the others
    // keep their counts and the club gains a home and an away game.
    void FixUp(int n, const std::function<int(int)>& groupSize,
               const std::function<bool(int, int, int)>& swapTest)
    {
        for (int u = 0; u < Count(); ++u)
        {
            const int m = groupSize(u);
            if (m < 2 || m_Clubs[u].Total() >= n || m_Clubs[u].home != m_Clubs[u].away)
                continue;
            const int t = n / (m - 1);
            const int p = n - (m - 1) * t;
            int need = p - m_Clubs[u].extra;
            for (int k = 0; k < need; ++k)
            {
                for (int i = 0; i < m_Pairings.size(); ++i)
                {
                    const int x = m_Pairings[i].home;
                    const int y = m_Pairings[i].away;
                    if (!swapTest(u, x, y))
                        continue;
                    ReplaceAway(i, u);
                    AppendPairing(u, y);
                    ++m_Clubs[u].home;
                    ++m_Clubs[u].away;
                    --need;
                    break;
                }
            }
        }
    }

private:
    int& HomeCount(int club)
    {
        if (club >= m_vHome.size())
            m_vHome.resize(club + 1);
        return m_vHome[club];
    }
    int& AwayCount(int club)
    {
        if (club >= m_vAway.size())
            m_vAway.resize(club + 1);
        return m_vAway[club];
    }
    QVector<int> m_vHome; // pairings each club hosts
    QVector<int> m_vAway; // pairings each club visits
};

int WeekdayWeight(const QDate& d)
{
    static const int kWeights[7] = {88, 98, 83, 98, 93, 98, 93};
    // Julian day 0 is a Monday: the weekday without a calendar lookup, for
    // every day every pairing tries.
    return kWeights[d.toJulianDay() % 7];
}

// The day after or before, by its Julian day: the pairings try thousands of days.
QDate DayAfter(const QDate& d, int days = 1)
{
    return QDate::fromJulianDay(d.toJulianDay() + days);
}

// The longest wait of the club between two games of the date-sorted schedule:
// 0 with one game, -1 with none.
int LongestRest(const QVector<CGame>& schedule, int teamId)
{
    int longest = -1;
    QDate previous;
    for (const CGame& game : schedule)
    {
        if (game.m_iHomeTeam != teamId && game.m_iAwayTeam != teamId)
            continue;
        longest = std::max(longest, previous.isValid() ? static_cast<int>(previous.daysTo(game.m_dDate)) : 0);
        previous = game.m_dDate;
    }
    return longest;
}

// A stable sort by date. The order is found on the games' days and the games
// are moved once, so a schedule sorted again after a few games moved costs a
// pass, not a shuffle of whole games.
void SortByDate(QVector<CGame>& schedule)
{
    const int count = static_cast<int>(schedule.size());
    std::vector<qint64> day(static_cast<size_t>(count));
    int descents = 0;
    for (int i = 0; i < count; ++i)
    {
        day[static_cast<size_t>(i)] = schedule[i].m_dDate.toJulianDay();
        descents += i > 0 && day[static_cast<size_t>(i)] < day[static_cast<size_t>(i - 1)];
    }
    if (descents == 0)
        return;
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    const auto earlier = [&day](int a, int b)
    { return day[static_cast<size_t>(a)] < day[static_cast<size_t>(b)]; };
    // The rest repair sorts again after each club whose games moved: the rest
    // of the schedule stands in order, and each moved game slides back to its
    // day past the games it skipped, after those of its day that stood before
    // it, as a stable sort puts it.
    constexpr int kFewDescents = 32;
    if (descents <= kFewDescents)
        for (int i = 1; i < count; ++i)
        {
            const int game = order[static_cast<size_t>(i)];
            int j = i;
            for (; j > 0 && earlier(game, order[static_cast<size_t>(j - 1)]); --j)
                order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
            order[static_cast<size_t>(j)] = game;
        }
    else
        std::stable_sort(order.begin(), order.end(), earlier);
    QVector<CGame> games;
    games.reserve(count);
    for (int i : order)
        games.append(std::move(schedule[i]));
    schedule.swap(games);
}

// w games against each of v opponents and r left over; an odd w gives one
// round to the remainder, so that every pair splits its games home and away.
void EvenOut(int count, int v, int& w, int& r)
{
    w = count / v;
    r = count - w * v;
    if (w % 2 == 1)
    {
        --w;
        r += v;
    }
}

// The making of one league's schedule, step by step: the season's games
// shared out between conference, league-wide and division opponents, the
// pairings of each share, the rivals that clubs still short meet and the
// verdict on the balance; then the calendar: the pairings drawn into a random
// order and dated, the games written, the balance report, the rest repair
// and the check on the longest rest.
class ScheduleGenerator
{
public:
    explicit ScheduleGenerator(CLeague& league) : m_league(league), m_Maker(QVector<CTeam*>()) {}
    ScheduleGenerator(const ScheduleGenerator&) = delete;
    ScheduleGenerator& operator=(const ScheduleGenerator&) = delete;

    // True when every club has its games, half at home, and no club waits 99
    // days or more between two games.
    bool Run();

private:
    int CountWhere(const std::function<bool(const Club&)>& test) const
    {
        return static_cast<int>(std::count_if(m_Maker.m_Clubs.begin(), m_Maker.m_Clubs.end(), test));
    }
    int ConferenceSize(int k) const
    {
        return CountWhere([k](const Club& c) { return c.conference == k; });
    }
    int DivisionSize(int d) const
    {
        return CountWhere([d](const Club& c) { return c.division == d; });
    }
    // Without divisions every other club of the conference is an opponent.
    bool OtherDivision(int a, int b) const
    {
        return m_bNoDivisions || m_Maker.m_Clubs[a].division != m_Maker.m_Clubs[b].division;
    }

    // The steps, in the order the schedule takes them.
    void ShareOutGames();
    void FindSmallestDivision();
    void PairConferenceGames();
    void CarryConferenceShortfall();
    void PairLeagueWideGames();
    void PairDivisionGames();
    void MeetDivisionRivals();
    bool FinishAndJudgePairings();
    void CheckGamesPerWeek();
    QVector<Pairing> DrawPairingOrder();
    void DateGames(QVector<Pairing>& pairings, ScheduleCalendar& calendar) const;
    void WriteGames(const ScheduleCalendar& calendar);
    void LogBalance(const ScheduleCalendar& calendar) const;
    void RepairRest();
    bool CheckLongestRest();
    // The days a season of the league's games takes at its games a week, with
    // the days its weekday draws and rests leave empty.
    double SeasonDays() const { return 1.15 * 7.0 * m_iGames / m_dPerWeek; }
    // The days two clubs that meet this often wait between two of their games:
    // half the season shared out over their meetings.
    qint64 PairGap(int meetings) const
    {
        return meetings > 1 ? static_cast<qint64>(SeasonDays() / (2 * meetings)) : 0;
    }

    CLeague& m_league;
    PairingMaker m_Maker;
    int m_iGames = 0;
    int m_iConferences = 0;
    int m_iDivisions = 0;
    int m_iConferenceGames = 0;
    int m_iDivisionGames = 0;
    int m_iLeagueGames = 0;
    int m_iSmallestDivision = 999;
    bool m_bNoDivisions = false;
    double m_dPerWeek = 0.0;
};

bool ScheduleGenerator::Run()
{
    m_league.m_vSchedule.clear();
    CLeague::ScheduleDatesHeld::Changed();
    m_Maker = PairingMaker(m_league.GetScheduleTeams());
    const CRules* rules = DATABASE::GetLeagueRules(&m_league);
    m_iGames = rules ? rules->GetRegularSeasonGames() : 0;
    m_iConferences = m_league.GetConferenceCount();
    m_iDivisions = m_league.GetDivisionCount();

    ShareOutGames();
    FindSmallestDivision();
    if (m_iConferenceGames > 0)
        PairConferenceGames();
    CarryConferenceShortfall();
    if (m_iLeagueGames > 0)
        PairLeagueWideGames();
    if (m_iDivisionGames > 0)
        PairDivisionGames();
    m_Maker.Recount();
    MeetDivisionRivals();
    bool balanced = FinishAndJudgePairings();
    for (const Club& club : m_Maker.m_Clubs)
        club.team->SetSortValue(club.carried);

    // --- The calendar ---
    CheckGamesPerWeek();
    QVector<Pairing> pairings = DrawPairingOrder();
    ScheduleCalendar calendar(m_dPerWeek);
    DateGames(pairings, calendar);
    WriteGames(calendar);
    LogBalance(calendar);
    if (m_dPerWeek > 3.0 && !m_league.m_vSchedule.isEmpty())
        RepairRest();
    if (!CheckLongestRest())
        balanced = false;
    return balanced;
}

// One conference or one division is the whole league: their games are
// league-wide games, so they are zeroed before the league-wide share is
// worked out, never after.
void ScheduleGenerator::ShareOutGames()
{
    if (m_iDivisions < 2)
        m_league.m_iGamesVsDivision = 0;
    if (m_iConferences < 2)
        m_league.m_iGamesVsConference = 0;
    int gc = m_league.m_iGamesVsConference;
    int gd = m_league.m_iGamesVsDivision;
    int ge = m_iGames - gc - gd;
    if (ge < 0)
    {
        LogLine(
            QStringLiteral("%1: %2 division and %3 conference games are more than the %4 games of a season")
                .arg(m_league.m_sName)
                .arg(gd)
                .arg(gc)
                .arg(m_iGames));
        ge = 0;
    }
    QVector<int> sizes;
    for (int k = 0; k < CLeague::kConferenceSlots; ++k)
        if (!m_league.m_vConferenceNames[k].isEmpty())
            sizes.append(ConferenceSize(k));
    if (std::adjacent_find(sizes.begin(), sizes.end(), std::not_equal_to<int>()) != sizes.end())
    {
        // Conferences of different sizes cannot share league-wide games evenly.
        if (m_iConferences >= 2)
            gc += ge;
        else if (m_iDivisions >= 2)
            gd += ge;
        ge = 0;
    }
    m_league.m_iGamesVsConference = static_cast<uint16_t>(gc);
    m_league.m_iGamesVsDivision = static_cast<uint16_t>(gd);
    m_iConferenceGames = gc;
    m_iDivisionGames = gd;
    m_iLeagueGames = ge;
}

void ScheduleGenerator::FindSmallestDivision()
{
    m_iSmallestDivision = 999;
    for (int k = 0; k < CLeague::kDivisionSlots; ++k)
    {
        const int size = DivisionSize(k);
        if (size > 0 && size < m_iSmallestDivision)
            m_iSmallestDivision = size;
    }
    m_bNoDivisions = m_iDivisions == 0;
}

void ScheduleGenerator::PairConferenceGames()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int gc = m_iConferenceGames;
    const PairTest otherDivision = [this](int a, int b) { return OtherDivision(a, b); };
    for (int k = 0; k < CLeague::kConferenceSlots; ++k)
    {
        const int size = ConferenceSize(k);
        const int v = size - (m_bNoDivisions ? 1 : m_iSmallestDivision);
        if (size == 0 || v <= 0)
            continue;
        int w = 0, r = 0;
        EvenOut(gc, v, w, r);
        const Member member = [&, k](int i) { return clubs[i].conference == k; };
        m_Maker.RoundRobin(w, member, otherDivision);
        m_Maker.Balance(gc - r, member, otherDivision);
        m_Maker.m_iRotatingStart = 0;
        if (r > 0)
            m_Maker.RemainderA(r, member, otherDivision);
    }
    m_Maker.FixUp(
        gc,
        [&](int u)
        {
            const int k = clubs[u].conference;
            return k < 0 ? 0 : ConferenceSize(k);
        },
        [&](int u, int x, int y)
        {
            return x != u && y != u && clubs[x].conference == clubs[u].conference &&
                   clubs[y].conference == clubs[u].conference && otherDivision(x, y);
        });
}

// What a club lacks of its conference games it carries into the remainder of
// the league-wide ones.
void ScheduleGenerator::CarryConferenceShortfall()
{
    const int gc = m_iConferenceGames;
    for (Club& club : m_Maker.m_Clubs)
        club.carried = club.Total() < gc ? gc - club.Total() : 0;
    m_Maker.ResetCounters();
}

void ScheduleGenerator::PairLeagueWideGames()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int n = m_Maker.Count();
    const int ge = m_iLeagueGames;
    const Member everyone = [](int) { return true; };
    m_Maker.m_iRotatingStart = 0;
    if (m_iConferences < 2 && m_iDivisions < 2)
    {
        const int v = n - 1;
        if (v > 0)
        {
            const int w = ge / v;
            const int r = ge - w * v;
            m_Maker.RoundRobin(w, everyone, [](int, int) { return true; });
            m_Maker.RemainderB(r, everyone);
            m_Maker.FixUp(
                ge, [n](int) { return n; }, [](int u, int x, int y) { return x != u && y != u; });
        }
    }
    else
    {
        const bool acrossConferences = m_iConferences >= 2;
        int smallest = m_iSmallestDivision;
        if (acrossConferences)
        {
            smallest = 999;
            for (int k = 0; k < CLeague::kConferenceSlots; ++k)
            {
                const int size = ConferenceSize(k);
                if (size > 0 && size < smallest)
                    smallest = size;
            }
        }
        const PairTest apart =
            acrossConferences
                ? PairTest([&clubs](int a, int b) { return clubs[a].conference != clubs[b].conference; })
                : PairTest([this](int a, int b) { return OtherDivision(a, b); });
        const int v = m_league.CountTeams(-1, -1) - smallest;
        if (v > 0)
        {
            int w = 0, r = 0;
            EvenOut(ge, v, w, r);
            m_Maker.RoundRobin(w, everyone, apart);
            m_Maker.Balance(ge - r, everyone, apart);
            if (r > 0)
                m_Maker.RemainderA(r, everyone, apart);
            m_Maker.FixUp(
                ge, [n](int) { return n; },
                [&](int u, int x, int y)
                {
                    const bool sameGroup = acrossConferences ? clubs[y].conference == clubs[u].conference
                                                             : clubs[y].division == clubs[u].division;
                    return x != u && y != u && sameGroup && apart(x, y);
                });
        }
    }
    m_Maker.ResetCounters();
}

void ScheduleGenerator::PairDivisionGames()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int gd = m_iDivisionGames;
    for (int d = 0; d < CLeague::kDivisionSlots; ++d)
    {
        const int size = DivisionSize(d);
        if (size < 2)
            continue;
        const int w = gd / (size - 1);
        const int r = gd - (size - 1) * w;
        const Member member = [&, d](int i) { return clubs[i].division == d; };
        m_Maker.RoundRobin(w, member, [](int, int) { return true; });
        m_Maker.m_iRotatingStart = 0;
        m_Maker.RemainderB(r, member);
    }
    m_Maker.FixUp(
        gd,
        [&](int u)
        {
            const int d = clubs[u].division;
            return d < 0 ? 0 : DivisionSize(d);
        },
        [&](int u, int x, int y)
        {
            return x != u && y != u && clubs[x].division == clubs[u].division &&
                   clubs[y].division == clubs[u].division;
        });
}

// Clubs still short with uneven home and away games meet a division rival.
void ScheduleGenerator::MeetDivisionRivals()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int n = m_Maker.Count();
    const int games = m_iGames;
    for (int u = 0; u < n; ++u)
    {
        if (clubs[u].Total() >= games || clubs[u].home == clubs[u].away)
            continue;
        const int repeats = games - clubs[u].Total();
        for (int k = 0; k < repeats && clubs[u].Total() < games; ++k)
        {
            const bool hosts = clubs[u].home < clubs[u].away;
            for (int c = 0; c < n; ++c)
            {
                if (c == u || clubs[c].division != clubs[u].division)
                    continue;
                if (hosts && clubs[c].away < games / 2)
                {
                    m_Maker.Pair(u, c);
                    break;
                }
                if (!hosts && clubs[c].home < games / 2)
                {
                    m_Maker.Pair(c, u);
                    break;
                }
            }
        }
    }
}

// The verdict: every club has its games, half of them at home. A club short
// with as many home as away games takes over the away side of division
// rivals' pairings first.
bool ScheduleGenerator::FinishAndJudgePairings()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int n = m_Maker.Count();
    const int games = m_iGames;
    bool balanced = true;
    for (int u = 0; u < n; ++u)
    {
        if (clubs[u].Total() < games && clubs[u].home == clubs[u].away)
        {
            int need = (games - clubs[u].Total()) / 2;
            const int existing = m_Maker.m_Pairings.size();
            for (int i = 0; i < existing && need >= 1; ++i)
            {
                Pairing& p = m_Maker.m_Pairings[i];
                if (p.home == u || p.away == u || clubs[p.home].division != clubs[u].division ||
                    clubs[p.away].division != clubs[u].division)
                    continue;
                const int y = p.away;
                m_Maker.ReplaceAway(i, u);
                m_Maker.AppendPairing(u, y);
                --need;
            }
            if (need > 0)
                balanced = false;
        }
        else if (clubs[u].Total() != games || clubs[u].home != clubs[u].away)
            balanced = false;
    }
    m_Maker.Recount();
    for (const Club& club : clubs)
        if (club.Total() != games || club.home != club.away)
            balanced = false;
    return balanced;
}

void ScheduleGenerator::CheckGamesPerWeek()
{
    m_dPerWeek = m_league.m_dMaxGamesPerWeek;
    if (!(m_dPerWeek >= 1.0))
    {
        LogLine(QStringLiteral("%1: %2 games a week allow no schedule; one a week is used")
                    .arg(m_league.m_sName)
                    .arg(m_dPerWeek));
        m_dPerWeek = 1.0;
    }
}

QVector<Pairing> ScheduleGenerator::DrawPairingOrder()
{
    QVector<Pairing> pairings;
    while (!m_Maker.m_Pairings.isEmpty())
    {
        const int count = m_Maker.m_Pairings.size();
        const int k = std::min(static_cast<int>(g_Random.NextRealUpTo(count)), count - 1);
        pairings.append(m_Maker.m_Pairings.takeAt(k));
    }
    return pairings;
}

// Each pairing takes the first day from its earliest day that its weekday
// draw allows and both clubs are free, within the limits on back-to-backs and
// games a week. Two clubs that meet several times meet once in each share of
// the season: the k-th of their n games is dated from k/n of the season's
// length on, and the pairings are dated in the order of those days, so that a
// club's first weeks go round its opponents instead of meeting a few of them
// again and again. Between two of their games they wait half the season
// shared out over their meetings; a pairing that finds no such day within
// the season's expected length asks half the wait, then none, from the
// season's first day.
void ScheduleGenerator::DateGames(QVector<Pairing>& pairings, ScheduleCalendar& calendar) const
{
    const QDate& scheduleStart = m_league.m_dScheduleStart;
    const int year = CurrentWorld() ? CurrentWorld()->GetCurrentYear() : scheduleStart.year();
    const QDate monthStart(year, scheduleStart.month(), 1);
    const QDate start = monthStart.addDays(std::min(scheduleStart.day(), monthStart.daysInMonth()) - 1);
    const QDate lastTry = start.addYears(10);
    const int clubs = m_Maker.Count();
    const auto pairKey = [clubs](int x, int y) { return std::min(x, y) * clubs + std::max(x, y); };
    QHash<int, int> meetings;
    for (const Pairing& p : pairings)
        ++meetings[pairKey(p.home, p.away)];
    // The earliest day of each pairing, its pair's meetings numbered in the drawn order.
    QHash<int, int> numbered;
    QVector<qint64> earliest(pairings.size());
    for (int i = 0; i < pairings.size(); ++i)
    {
        const int key = pairKey(pairings[i].home, pairings[i].away);
        const int k = numbered[key]++;
        earliest[i] = static_cast<qint64>(SeasonDays() * k / meetings.value(key));
    }
    QVector<int> order(pairings.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&earliest](int a, int b) { return earliest[a] < earliest[b]; });

    QHash<int, QVector<qint64>> met; // the days each pair's dated games are played on
    const QDate spacedUntil = start.addDays(static_cast<qint64>(SeasonDays() * 1.1));
    for (int i : order)
    {
        Pairing& p = pairings[i];
        const int h = p.home;
        const int a = p.away;
        const int key = pairKey(h, a);
        qint64 gap = PairGap(meetings.value(key));
        QVector<qint64>& days = met[key];
        const auto tooSoon = [&days, &gap](const QDate& d)
        {
            const qint64 day = d.toJulianDay();
            return std::any_of(days.begin(), days.end(),
                               [day, gap](qint64 other) { return std::abs(day - other) < gap; });
        };
        QDate d = start.addDays(earliest[i]);
        for (; d < lastTry; d = DayAfter(d))
        {
            if (gap > 0 && d > spacedUntil)
            {
                gap = gap > 2 ? gap / 2 : 0;
                d = DayAfter(start, -1);
                continue;
            }
            if (g_Random.NextRealUpTo(100.0) + 1 > WeekdayWeight(d))
                continue;
            if (calendar.OnDay(h, d) > 0 || calendar.OnDay(a, d) > 0)
                continue;
            if (gap > 0 && tooSoon(d))
                continue;
            bool backToBack = false;
            if (!calendar.NeighboursAllow(h, d, backToBack) || !calendar.NeighboursAllow(a, d, backToBack))
                continue;
            if (backToBack &&
                (calendar.BackToBacksInWeek(h, d) >= 1 || calendar.BackToBacksInWeek(a, d) >= 1) &&
                calendar.OnDay(h, DayAfter(d, -1)) + calendar.OnDay(h, DayAfter(d)) +
                        calendar.OnDay(a, DayAfter(d, -1)) + calendar.OnDay(a, DayAfter(d)) >=
                    1)
                continue;
            const int cap = calendar.WeekCap();
            if (1 + calendar.InWeek(h, d) > cap || 1 + calendar.InWeek(a, d) > cap)
                continue;
            p.date = d;
            calendar.Add(h, a, d);
            days.append(d.toJulianDay());
            break;
        }
    }
}

void ScheduleGenerator::WriteGames(const ScheduleCalendar& calendar)
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    QVector<CGame>& schedule = m_league.m_vSchedule;
    for (int i = 0; i < calendar.Count(); ++i)
    {
        CGame game;
        game.m_iLeagueId = m_league.m_iId;
        game.m_iGameNumber = schedule.size();
        game.m_dDate = calendar.Date(i);
        game.m_iAwayTeam = clubs[calendar.Away(i)].team->m_iId;
        game.m_iHomeTeam = clubs[calendar.Home(i)].team->m_iId;
        game.m_iArenaId = clubs[calendar.Home(i)].team->GetArenaId();
        schedule.append(game);
    }
}

// The balance report.
void ScheduleGenerator::LogBalance(const ScheduleCalendar& calendar) const
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    const int n = m_Maker.Count();
    const int games = m_iGames;
    const int gc = m_iConferenceGames;
    const int gd = m_iDivisionGames;
    QVector<int> home(n), away(n), division(n);
    QVector<double> conference(n);
    for (int i = 0; i < calendar.Count(); ++i)
    {
        const Pairing p{calendar.Home(i), calendar.Away(i), calendar.Date(i)};
        ++home[p.home];
        ++away[p.away];
        if (clubs[p.home].division == clubs[p.away].division)
        {
            ++division[p.home];
            ++division[p.away];
        }
        else if (clubs[p.home].conference == clubs[p.away].conference)
        {
            conference[p.home] += 1.0;
            conference[p.away] += 1.0;
        }
    }
    LogLine(QStringLiteral("-------------------------------"));
    LogLine(QStringLiteral("Games: %1, Div: %2, Conf: %3").arg(games).arg(gd).arg(gc));
    for (int i = 0; i < n; ++i)
    {
        const QString name = clubs[i].team->GetDisplayName();
        if (home[i] != away[i] || home[i] + away[i] != games)
            LogLine(QStringLiteral("%1: Home %2, Away %3").arg(name).arg(home[i]).arg(away[i]));
        if (division[i] != gd)
            LogLine(QStringLiteral("%1: Games in Div: %2").arg(name).arg(division[i]));
        if (conference[i] != gc)
            LogLine(
                QStringLiteral("%1: Games in Conf: %2").arg(name, QString::number(conference[i], 'g', 6)));
    }
}

// Rest repair: with more than three games a week allowed, a game of a tight
// stretch moves into the middle of one of the club's long breaks.
void ScheduleGenerator::RepairRest()
{
    QVector<CGame>& schedule = m_league.m_vSchedule;
    SortByDate(schedule);
    const QDate last = schedule.last().m_dDate;
    // The whole schedule by club ids, numbered in date order. It is filled
    // again only after a club's games moved: until then the games stand in the
    // same order on the same days, and a calendar filled afresh would be this one.
    ScheduleCalendar around(m_dPerWeek);
    bool current = false;
    for (const Club& club : m_Maker.m_Clubs)
    {
        const int teamId = club.team->m_iId;
        QVector<QDate> breaks;
        if (!current)
        {
            SortByDate(schedule);
            around.Clear();
            for (const CGame& g : schedule)
                around.Add(g.m_iHomeTeam, g.m_iAwayTeam, g.m_dDate);
            current = true;
        }
        QVector<int> own;
        for (int i = 0; i < schedule.size(); ++i)
            if (schedule[i].m_iHomeTeam == teamId || schedule[i].m_iAwayTeam == teamId)
                own.append(i);
        for (int k = 1; k < own.size(); ++k)
        {
            const QDate previous = schedule[own[k - 1]].m_dDate;
            const int gap = static_cast<int>(previous.daysTo(schedule[own[k]].m_dDate));
            if (gap > 5)
                breaks.append(previous.addDays(gap / 2));
        }
        if (!own.isEmpty())
        {
            const QDate previous = schedule[own.last()].m_dDate;
            const int gap = static_cast<int>(previous.daysTo(last));
            if (gap > 5)
                breaks.append(previous.addDays(gap / 2));
        }
        bool moved = false;
        for (int k = 1; k < own.size() && !breaks.isEmpty(); ++k)
        {
            CGame& game = schedule[own[k]];
            const int opponent = game.m_iHomeTeam == teamId ? game.m_iAwayTeam : game.m_iHomeTeam;
            if (around.Spacing(teamId, game.m_dDate) >= 6 || around.Spacing(opponent, game.m_dDate) >= 6)
                continue;
            // The pair's other games, which the move keeps its wait from.
            QVector<QDate> pairDays;
            for (int other : own)
                if (other != own[k] && (schedule[other].m_iHomeTeam == opponent ||
                                        schedule[other].m_iAwayTeam == opponent))
                    pairDays.append(schedule[other].m_dDate);
            const qint64 gap = PairGap(static_cast<int>(pairDays.size()) + 1);
            for (int b = 0; b < breaks.size(); ++b)
            {
                const QDate m = breaks[b];
                if (std::any_of(pairDays.begin(), pairDays.end(),
                                [&m, gap](const QDate& other) { return std::abs(other.daysTo(m)) < gap; }))
                    continue;
                bool backToBack = false;
                if (around.OnDay(opponent, m, own[k]) > 0 ||
                    !around.NeighboursAllow(opponent, m, backToBack, own[k]))
                    continue;
                if (backToBack && around.BackToBacksInWeek(opponent, m, own[k]) >= 1 &&
                    around.OnDay(opponent, m.addDays(-1), own[k]) +
                            around.OnDay(opponent, m.addDays(1), own[k]) >=
                        1)
                    continue;
                if (1 + around.InWeek(opponent, m, own[k]) > around.WeekCap())
                    continue;
                game.m_dDate = m;
                around.Move(own[k], m);
                moved = true;
                breaks.removeAt(b);
                break;
            }
        }
        if (moved)
            current = false;
    }
}

// Longest rest: a schedule that idles a club for 99 days or more is no season
// and is discarded (false). The games are numbered in date order.
bool ScheduleGenerator::CheckLongestRest()
{
    const QVector<Club>& clubs = m_Maker.m_Clubs;
    QVector<CGame>& schedule = m_league.m_vSchedule;
    bool kept = true;
    SortByDate(schedule);
    int longest = 0;
    for (const Club& club : clubs)
        longest = std::max(longest, LongestRest(schedule, club.team->m_iId));
    LogLine(QStringLiteral("-------------------------------"));
    if (longest >= 99)
    {
        LogLine(QStringLiteral(
                    "%1: the generated schedule leaves a club %2 days without a game and was discarded")
                    .arg(m_league.m_sName)
                    .arg(longest));
        schedule.clear();
        kept = false;
    }
    for (int i = 0; i < schedule.size(); ++i)
        schedule[i].m_iGameNumber = i;
    for (const Club& club : clubs)
        LogLine(QStringLiteral("%1: Max Days Rest %2")
                    .arg(club.team->GetDisplayName())
                    .arg(LongestRest(schedule, club.team->m_iId)));
    return kept;
}
} // namespace CLeagueScheduleGeneratorLocal

bool CLeague::GenerateSchedule()
{
    return CLeagueScheduleGeneratorLocal::ScheduleGenerator(*this).Run();
}

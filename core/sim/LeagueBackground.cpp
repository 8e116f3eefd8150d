// Leagues played in the background: the matchday that gives every player of
// their clubs the statistics of one game without the match engine.
#include "core/sim/LeagueBackground.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <cmath>

namespace LeagueBackgroundLocal
{
// Added to the best goalie's weight: he plays most matchdays.
constexpr int kStarterWeight = 1000000;

bool IsDefenceman(const CPlayer& p)
{
    return p.m_iPosition == CPlayer::PosLeftDefence || p.m_iPosition == CPlayer::PosRightDefence;
}

// Both lines of a matchday take the same numbers.
template <class Season, class Day, class Counters> struct BothLines
{
    Season* season;
    Day* day;
    // The field pointer names a member of Counters, the base that Season and Day share, so one
    // call reaches the same counter in the season's totals and in the day's entry.
    template <class Field> void Add(Field Counters::*field, int n)
    {
        AddClamped(season->*field, n);
        AddClamped(day->*field, n);
    }
};
using SkaterLines = BothLines<CSkaterSeasonLine, CSkaterGameEntry, CSkaterCounters>;
using GoalieLines = BothLines<CGoalieSeasonLine, CGoalieGameEntry, CGoalieCounters>;

// The figures of one matchday, worked out once from the league.
struct Matchday
{
    // Also the number of scoring chances PlayGoalie draws for each side, and a divisor of the
    // per-skater figures, so it must not be 0.
    int dressed = 0;
    double goalChance = 0;     // b: one goal per skater slot
    double forwardGoals = 0;   // c
    double defenceGoals = 0;   // d
    double defenceAssists = 0; // f
    double forwardAssists = 0; // g
    double penaltyFigure = 0;
    double shotsPerSkater = 0;
    // Scales only the chance of a goal against in PlayGoalie; skaters' goals and the goals of the
    // goalie's own side leave it out.
    double leagueValue = 1.0;
    // Both gaps are taken off the divisor of a skater's strength, so a larger gap makes the same
    // ratings count for more.
    int offenceLevel = 0;
    int physicalLevel = 0;
};

// Draws one skater's goals, assists, penalties and ice time into both lines, then passes the day's
// totals on to his development. The draws share g_Random, so changing their order or number shifts
// every later result.
void PlaySkater(CPlayer& p, const CTeam& team, const CLeague& league, const Matchday& m, int matchday)
{
    SkaterLines lines{};
    p.AddBackgroundGameEntries(matchday, lines.season, lines.day);
    // Add writes through both pointers unchecked, so a man without either line gets no figures and
    // no development.
    if (!lines.season || !lines.day)
        return;
    const bool defence = IsDefenceman(p);
    const int t = p.GetAttribute(CPlayer::AttrPassShootTendency);
    const double goalFactor = defence ? m.defenceGoals : m.forwardGoals;
    const double assistFactor = defence ? m.defenceAssists : m.forwardAssists;
    // The tendency shifts a man between scoring and passing: at 10 both factors stay as they are,
    // at 0 goals count 1.5 times and assists half, at 20 the other way round.
    const double v = (goalFactor + (20 - t) / 10.0 * goalFactor) / 2;
    const double w = (assistFactor + t / 10.0 * assistFactor) / 2;

    const double divisor = 1950 - 3 * m.offenceLevel - m.physicalLevel;
    const double a = divisor > 0 ? (2.0 * p.GetOffensiveRating() + p.GetPhysicalRating()) / divisor : 0;
    // The square and the straight line meet at 1 with the same slope, so there is no jump: 0.5
    // gives 0.25, 1 gives 1 and 1.5 gives 2.
    double strength = a > 1 ? (a - 1) * 2 + 1 : a * a;
    if (defence)
        strength *= 1.5;

    // Each further goal is a third as likely as the one before: with 0.3 the first comes at 0.3, a
    // second after it at 0.1. Dividing is also what ends the loop when the chance starts above 1.
    for (double x = v * strength; g_Random.NextReal() < x; x /= 3)
        lines.Add(&CSkaterCounters::m_iGoals, 1);
    for (double y = w * strength; g_Random.NextReal() < y; y /= 3)
        lines.Add(&CSkaterCounters::m_iAssists, 1);

    const int aggression = p.GetAttribute(CPlayer::AttrAggression);
    const double tendency = (2.0 * aggression + (20 - p.GetAttribute(CPlayer::AttrTemperament))) / 3;
    // The rate climbs slowly up to 18 and steeply from there: 10 gives 0.07, 17 gives 0.119, 18
    // gives 0.169 and 20 gives 0.269.
    const double rate = tendency < 18 ? tendency * 0.007 : (tendency - 17) * 0.05 + 0.119;
    double g = m.penaltyFigure / 6.27 * rate;
    if (g < 0.027)
        g = aggression / 100.0 + 0.27;
    const LeagueBackground::BackgroundPenalties penalties =
        LeagueBackground::SplitBackgroundPenalties(RoundHalfUp(g_Random.NextReal() * 280 / m.dressed * g));
    lines.Add(&CSkaterCounters::m_iMisconducts, penalties.misconducts);
    lines.Add(&CSkaterCounters::m_iMajorPenalties, penalties.majors);
    lines.Add(&CSkaterCounters::m_iMinorPenalties, penalties.minors);
    // The minutes are rebuilt from the counts so that the two agree, even where the split changed
    // the number drawn: a drawn 3 is one minor and 2 minutes.
    lines.Add(&CSkaterCounters::m_iPenaltyMinutes,
              10 * penalties.misconducts + 5 * penalties.majors + 2 * penalties.minors);

    const double ability = p.GetAbilityAsSeenBy(&team, nullptr);
    static constexpr int kForwardBase[] = {19, 17, 14, 9, 1};
    static constexpr int kDefenceBase[] = {22, 20, 15, 10, 5};
    // The limits are strict, so an ability of exactly 9 falls in the second band. A forward there
    // plays from 18 up to 28 minutes.
    const int band = ability > 9 ? 0 : ability > 8 ? 1 : ability > 7 ? 2 : ability > 6 ? 3 : 4;
    const double minutes = (defence ? kDefenceBase : kForwardBase)[band] + 1 + g_Random.NextReal() * 10;
    const int powerPlay = static_cast<int>(minutes * (defence ? 0.07 : 0.1));
    const int shortHanded = static_cast<int>(minutes * (defence ? 0.13 : 0.09));
    lines.Add(&CSkaterCounters::m_iTimePowerPlay, powerPlay * 60);
    lines.Add(&CSkaterCounters::m_iTimeShortHanded, shortHanded * 60);
    // Even strength takes what the two special shares leave, so the three add up to the whole
    // minutes: a forward's 25.5 split into 2, 2 and 21.
    lines.Add(&CSkaterCounters::m_iTimeEven, (static_cast<int>(minutes) - powerPlay - shortHanded) * 60);

    const CSkaterGameEntry& day = *lines.day;
    p.DevelopFromGame(nullptr, day.m_iTimeEven + day.m_iTimePowerPlay + day.m_iTimeShortHanded,
                      day.m_iGoals + day.m_iAssists, &league);
}

void PlayGoalie(CPlayer& p, const Matchday& m, int matchday)
{
    GoalieLines lines{};
    p.AddBackgroundGoalieEntries(matchday, lines.season, lines.day);
    if (!lines.season || !lines.day)
        return;
    lines.Add(&CGoalieCounters::m_iTimeOnIce, 3600);

    const int stopping = 3 * p.GetGoalieRating() + p.GetMentalRating();
    // A goalie twice as good lets in half as many: at a league value of 1, a sum of 2600 gives
    // just the goal chance and 1300 doubles it. A sum of 0 would divide by zero, so every chance
    // goes in instead.
    const double q = stopping > 0 ? m.goalChance * m.leagueValue * 650 * 4 / stopping : 1.0;
    int against = 0;
    for (int k = 0; k < m.dressed; ++k)
        if (g_Random.NextReal() <= q)
            ++against;
    lines.Add(&CGoalieCounters::m_iGoalsAgainst, against);
    if (against == 0)
        lines.Add(&CGoalieCounters::m_iShutouts, 1);
    // The own side's goals are drawn here for the decision alone; they are not the sum of what its
    // skaters were given.
    int scored = 0;
    for (int k = 0; k < m.dressed; ++k)
        if (g_Random.NextReal() <= m.goalChance)
            ++scored;
    // Each game leaves exactly one decision: a level score is settled by a coin, as a win or an
    // overtime loss.
    if (scored > against)
        lines.Add(&CGoalieCounters::m_iWins, 1);
    else if (scored < against)
        lines.Add(&CGoalieCounters::m_iLosses, 1);
    else if (g_Random.NextReal() < 0.5)
        lines.Add(&CGoalieCounters::m_iWins, 1);
    else
        lines.Add(&CGoalieCounters::m_iOvertimeLosses, 1);

    double shots = 0;
    for (int k = 0; k < m.dressed; ++k)
        shots += g_Random.NextReal() * m.shotsPerSkater;
    // Shots may not fall below the goals let in, or the saves would come out negative.
    lines.Add(&CGoalieCounters::m_iShotsAgainst, std::max(against, static_cast<int>(std::ceil(shots))));
}
} // namespace LeagueBackgroundLocal

// Takes n as penalty minutes and pays them off in tens, fives and twos: 17 becomes one misconduct,
// one major and one minor. Zero or less gives no penalties.
LeagueBackground::BackgroundPenalties LeagueBackground::SplitBackgroundPenalties(int n)
{
    BackgroundPenalties out;
    while (n > 4)
    {
        if (n > 9)
        {
            ++out.misconducts;
            n -= 10;
        }
        if (n > 4)
        {
            ++out.majors;
            n -= 5;
        }
    }
    // At most 4 is left here. A 4 becomes two minors, one in this step and one in the step for 2.
    if (n > 3)
    {
        ++out.minors;
        n -= 2;
    }
    // The odd minute of a 3 is dropped, not put to the coin.
    if (n == 3)
        n = 2;
    if (n == 2)
    {
        ++out.minors;
        n -= 2;
    }
    // Only a 1 still gets here, so the loop runs at most once and turns it into a minor half the
    // time.
    for (; n > 0; n -= 2)
        if (g_Random.NextReal() <= 0.5)
            ++out.minors;
    return out;
}

// The index is the club id. Old contents are thrown away, and players whose id lies outside the
// club list are left out.
void LeagueBackground::BuildTeamRosters(TeamRosters& out)
{
    out.assign(g_Teams.size(), {});
    for (CPlayer* p : g_Players)
        if (p && p->GetTeamId() >= 0 && p->GetTeamId() < static_cast<int>(out.size()))
            out[p->GetTeamId()].push_back(p);
}

bool LeagueBackground::PlayDueBackgroundMatchday(CLeague& league, int month, const TeamRosters* rosters)
{
    if (!league.m_bActive || league.m_bFullyManaged || !CLeague::IsBackgroundSeasonMonth(month) ||
        !league.m_bBackgroundMatchdayDue)
        return false;
    // One matchday is paid from the accrued amount and any fraction stays: 1.4 leaves 0.4. The
    // count goes up first, so the first matchday is number 1.
    league.m_dBackgroundMatchdays -= 1.0;
    ++league.m_iBackgroundMatchdaysPlayed;
    SimulateBackgroundMatchday(league, league.m_iBackgroundMatchdaysPlayed, rosters);
    league.m_bBackgroundMatchdayDue = false;
    return true;
}

void LeagueBackground::SimulateBackgroundMatchday(CLeague& league, int matchday, const TeamRosters* rosters)
{
    using namespace LeagueBackgroundLocal;
    // The number of eligible skaters divides several figures below, so a league without it plays
    // nothing.
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    if (!rules || rules->m_iEligibleSkaters == 0)
        return;
    TeamRosters own;
    if (!rosters)
    {
        BuildTeamRosters(own);
        rosters = &own;
    }

    Matchday m;
    m.dressed = rules->m_iEligibleSkaters;
    m.goalChance = league.GetGoalsPerGame() / (2.0 * m.dressed);
    // The shares of forwards and defencemen add up to 2 here and for the assists below, so the two
    // groups average the plain chance.
    m.forwardGoals = m.goalChance * 1.58;
    m.defenceGoals = m.goalChance * 0.42;
    const double assists = league.GetAssistsPerGoal() * m.goalChance;
    m.defenceAssists = assists * 0.78;
    m.forwardAssists = assists * 1.22;
    m.penaltyFigure = league.GetPenaltyMinutesFigure();
    m.shotsPerSkater = league.GetShotsPerGame() / m.dressed;
    m.leagueValue = league.m_dLeagueValue;
    m.offenceLevel = league.m_aiLevelGaps[CLeague::AreaOffence];
    m.physicalLevel = league.m_aiLevelGaps[CLeague::AreaPhysical];

    // Every club's pass starts with all sort values at 0: the whole list is
    // cleared once, and after a club only the values it set.
    bool cleared = false;
    const std::vector<CPlayer*>* previous = nullptr;
    for (CTeam* team : g_Teams)
    {
        if (!team || team->GetLeagueId() != league.m_iId || !team->IsActive())
            continue;
        if (!cleared)
        {
            for (CPlayer* p : g_Players)
                if (p)
                    p->m_iSortValue = 0;
            cleared = true;
        }
        else if (previous)
            for (CPlayer* p : *previous)
                p->m_iSortValue = 0;
        // Static because previous may still point at it when the next club's turn begins.
        static const std::vector<CPlayer*> kNobody;
        const std::vector<CPlayer*>& players =
            team->GetId() < static_cast<int>(rosters->size()) ? (*rosters)[team->GetId()] : kNobody;
        previous = &players;

        // The bonus is counted in advance, since it ends up on one goalie only: weights 900 and
        // 400 make 1001300.
        int64_t goalieTotal = kStarterWeight;
        CPlayer* bestGoalie = nullptr;
        int bestWeight = 0;
        for (CPlayer* p : players)
        {
            // Rosters may have been built earlier in the day, so a man who has since changed clubs
            // is passed over.
            if (p->GetTeamId() != team->GetId())
                continue;
            if (p->m_iPosition == CPlayer::PosGoalie)
            {
                const int rating = p->GetGoalieRating() + p->GetMentalRating();
                const int weight = rating * rating;
                p->m_iSortValue = weight;
                goalieTotal += weight;
                // The bonus moves on to each better goalie found; between equals the first in the
                // list keeps it.
                if (weight > bestWeight)
                {
                    if (bestGoalie)
                        bestGoalie->m_iSortValue -= kStarterWeight;
                    p->m_iSortValue += kStarterWeight;
                    bestGoalie = p;
                    bestWeight = weight;
                }
                continue;
            }
            // A value of 0 plays 80 per cent of matchdays, 100 plays 90 and 200 plays all.
            const double plays = 1 - (20 - p->m_iInjuryProneness / 10) / 100.0;
            if (g_Random.NextReal() < plays)
                PlaySkater(*p, *team, league, m, matchday);
        }

        int64_t passed = 0;
        for (CPlayer* p : players)
        {
            if (p->GetTeamId() != team->GetId() || p->m_iPosition != CPlayer::PosGoalie)
                continue;
            bool plays;
            if (!league.m_bYouthLeague)
            {
                // Each goalie draws anew against the running sum of weights, so the best one
                // nearly always plays and a passed-over one raises the next one's odds.
                const auto u = static_cast<int64_t>(g_Random.NextReal() * goalieTotal);
                plays = u < passed + p->m_iSortValue;
                if (!plays)
                    passed += p->m_iSortValue;
            }
            else
            {
                // Youth goalies are drawn independently, at about two chances in three, so several
                // of a club may play the same matchday, or none.
                const int u = static_cast<int>(g_Random.NextReal() * 100);
                plays = u < static_cast<int>(g_Random.NextReal() * 30 + 52);
            }
            if (!plays)
                continue;
            PlayGoalie(*p, m, matchday);
            if (!league.m_bYouthLeague)
                break;
        }
    }
}

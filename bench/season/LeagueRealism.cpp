/*
 * Boils one league's regular season down to a set of realism figures and prints them as text lines
 * for the bench. Take walks the schedule for results and score states, then the players for their
 * season lines, then the rosters as they stand; Line, DefenceLine and Pairs only format what it
 * stored. ClubLines and RetirementLine are static and gather their own figures from the global
 * lists, so they need no Take before them. Club figures built from players go by the club a man is
 * on at the moment of the call, so a roster change between calls shifts them.
 */
#include "LeagueRealism.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CGameEvent.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"

#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <numeric>

namespace
{
// Regular-season league lines, as the leaderboards sum them.
constexpr int kLeagueLineKind = 1;
// A defenceman's ice time counts once he has played a good part of the season.
constexpr int kIceTimeGames = 40;
// Period number that marks a shootout attempt among a game's events. Take counts the game once,
// however many such events it holds.
constexpr int kShootoutEventPeriod = 5;

// One skater's season in the league, added up over his lines. Seconds cover even strength, power
// play and short-handed together, and misconducts joins the ordinary and the game ones.
struct SeasonSum
{
    int games = 0;
    int goals = 0;
    int assists = 0;
    int penaltyMinutes = 0;
    int fights = 0;
    int minors = 0;
    int misconducts = 0;
    long seconds = 0;
};
// A regular-season game's points for one club: two a win, one a loss after regulation.
int PointsOf(const CGame& game, bool home)
{
    // A last period of 4 or more means the game went past regulation, which is what earns the
    // loser his point.
    const bool extra = game.m_iLastPeriod >= 4;
    // The bracket tells whether the home side won, and comparing it with home turns the answer
    // round for the visitors. A 3-2 overtime game gives 2 for home and 1 for away; the same score
    // in regulation gives 2 and 0.
    const bool won = (game.GetHomeScore() > game.GetAwayScore()) == home;
    return won ? 2 : extra ? 1 : 0;
}

// Length of a regulation period, on the clock of an event's m_iTime, which runs up from the
// period's start.
constexpr int kPeriodSeconds = 1200;

// The third period of a game by how it stands: seconds played tied, and with
// a one-goal margin, and the shots and goals of each side in those stretches
// (index 0 tied, both sides; 1 the leading side; 2 the trailing side).
struct ThirdPeriodByScore
{
    // Two slots against three for shots and goals: at a one-goal margin the leading and the
    // trailing side share the same stretch of time, so GoalsPer60 reads slot 1 for both.
    double seconds[2] = {};
    int shots[3] = {};
    int goals[3] = {};
    // Goals of the last two minutes a goal apart: the leading side's, the trailing side's.
    int lateGoals[3] = {};

    // Replays one game and adds to the running sums, so a single object takes a whole season. The
    // events must stand in the order they happened, since the score at each event is known only
    // from the goals counted before it.
    void Add(const CGame& game)
    {
        int home = 0, away = 0, from = 0;
        // Ends the stretch that began at from and books its seconds under the margin that held
        // during it. With a third period starting 1-1 and goals by home at 300 and away at 900,
        // the tied slot gets 300 + 300 seconds and the one-goal slot 600.
        const auto close = [&](int to)
        {
            const int margin = std::abs(home - away);
            if (margin <= 1)
                seconds[margin] += std::max(0, to - from);
            // Moved on even when the margin was two or more, so that a lopsided stretch is dropped
            // and not charged to the next close one.
            from = to;
        };
        for (const CGameEvent& e : game.m_vEvents)
        {
            // Regulation is over here, and nothing later may touch the sums. Leaving the loop
            // still runs the closing call below it.
            if (e.m_iPeriod > 3 || e.m_iOvertimeNumber > 0)
                break;
            if (e.m_iKind != CGameEvent::ShotOnGoal && e.m_iKind != CGameEvent::Goal)
                continue;
            // An event that is not the home team's counts as the visitors'.
            const bool byHome = e.m_iTeam == game.m_iHomeTeam;
            // Goals of the first two periods skip this block but still move the score further
            // down, so the third period opens at the right margin.
            if (e.m_iPeriod == 3)
            {
                // The score before this event, seen from the shooter's side. A goal is booked
                // under the state it was scored in: the one that breaks a tie counts as a tied
                // goal, the one that levels the game as a trailing one.
                const int own = byHome ? home : away, opp = byHome ? away : home;
                if (std::abs(own - opp) <= 1)
                {
                    const int at = own == opp ? 0 : own > opp ? 1 : 2;
                    // Both kinds of event add a shot, so a goal event counts among the shots too.
                    ++shots[at];
                    goals[at] += e.m_iKind == CGameEvent::Goal;
                    // The last two minutes start at second 1080 of the period, that second
                    // included.
                    lateGoals[at] += e.m_iKind == CGameEvent::Goal && e.m_iTime >= kPeriodSeconds - 120;
                }
            }
            // Only goals change the score or end a stretch.
            if (e.m_iKind != CGameEvent::Goal)
                continue;
            // The stretch must be closed before the score changes below, or its seconds would land
            // under the new margin.
            if (e.m_iPeriod == 3)
                close(e.m_iTime);
            (byHome ? home : away) += 1;
        }
        // Books the rest of the period after its last goal. Without a goal in the third period
        // this is the full 1200 seconds under the margin it opened with.
        close(kPeriodSeconds);
    }
    // Goals a side scores in sixty minutes of a state.
    double GoalsPer60(int at) const
    {
        // While tied, both sides' goals are in one count, so the time is doubled to keep the rate
        // per side: 2 goals in 1200 tied seconds give 2 * 3600 / 2400 = 3.0. At one goal apart
        // each side has its own count and the time stands as it is. No time in a state gives 0.
        const double s = seconds[at == 0 ? 0 : 1] * (at == 0 ? 2 : 1);
        return s > 0 ? goals[at] * 3600.0 / s : 0.0;
    }
};
} // namespace

// Fills a fresh LeagueRealism in passes that build on one another: the schedule names the club of
// the fewest points, the skaters' lines name the best defenceman, and the rosters then describe
// that club beside the league's mean. Shares and rates whose base is zero stay 0.
LeagueRealism LeagueRealism::Take(const CLeague& league, int season)
{
    LeagueRealism r;
    int overtime = 0, shootout = 0;
    // The clubs' points: two a win, one a loss after regulation.
    QHash<int, int> points;
    ThirdPeriodByScore third;
    for (const CGame& game : league.m_vSchedule)
    {
        // Unplayed games and other game types are left out, so all shares per game below rest on
        // the same count, r.games.
        if (!game.m_bPlayed || game.m_iType != CGame::TypeRegularSeason)
            continue;
        ++r.games;
        third.Add(game);
        const bool extra = game.m_iLastPeriod >= 4;
        overtime += extra;
        // A shootout has no period of its own to start: its attempts are the game's period-5 events.
        shootout += std::any_of(game.m_vEvents.cbegin(), game.m_vEvents.cend(),
                                [](const CGameEvent& e) { return e.m_iPeriod == kShootoutEventPeriod; });
        points[game.GetHomeTeamId()] += PointsOf(game, true);
        points[game.GetAwayTeamId()] += PointsOf(game, false);
    }
    // Stays -1 when no game was played, and then no club matches it in the roster pass.
    int leastClub = -1;
    if (!points.isEmpty())
    {
        // The hash has no set order, so among clubs level on the fewest points the one named is
        // whichever it yields first. The points themselves do not depend on that.
        const auto [least, most] = std::minmax_element(points.cbegin(), points.cend());
        r.mostClubPoints = *most;
        r.leastClubPoints = *least;
        leastClub = least.key();
    }
    r.overtimeShare = r.games ? double(overtime) / r.games : 0.0;
    for (int at = 0; at < 3; ++at)
        r.thirdPeriodGoalsPer60[at] = third.GoalsPer60(at);
    // Only shots at a one-goal margin make up the base; tied shots are in slot 0 and stay out.
    // With 400 leading and 600 trailing shots the share is 0.6.
    const int marginShots = third.shots[1] + third.shots[2];
    r.trailingShotShare = marginShots ? double(third.shots[2]) / marginShots : 0.0;
    r.lateLeadingGoals = third.lateGoals[1];
    r.lateTyingGoals = third.lateGoals[2];
    r.shootoutShare = r.games ? double(shootout) / r.games : 0.0;

    r.averageLevels[0] = league.GetMentalAverage();
    r.averageLevels[1] = league.GetPhysicalAverage();
    r.averageLevels[2] = league.GetLevel(CLeague::AreaOffence, CLeague::LevelAverage);
    r.averageLevels[3] = league.GetLevel(CLeague::AreaDefence, CLeague::LevelAverage);
    // The floating divisor keeps the fraction: a stored 525 reads 10.5.
    r.physicalLevel = league.GetAbilityLevel(CLeague::AreaPhysical, CLeague::LevelAverage) / 50.0;

    int fightingMajors = 0, misconducts = 0;
    QList<int> defencePoints, defenceOverall;
    long allPoints = 0, allShots = 0, defenceAllPoints = 0, defenceShots = 0;
    // The power-play seconds of each club's defencemen.
    QHash<int, long> clubDefencePowerPlay;
    // The best defenceman so far, with his sums kept beside him, so that only his ice time by
    // situation has to be collected again after the loop.
    const CPlayer* best = nullptr;
    SeasonSum bestSum;
    int bestPowerPlayPoints = 0, bestShots = 0;
    QList<CSkaterSeasonLine> lines;
    // For each club the highest and second highest fighting among its regulars, in that order.
    QHash<int, std::array<int, 2>> clubToughest;
    for (const CPlayer* player : g_Players)
    {
        if (!player || !player->IsSkater())
            continue;
        // A man traded within the league has a line for each club: his season is their sum.
        player->CollectSkaterStatLines(lines, season, league.m_iId, -1, kLeagueLineKind, -1);
        // No line in this league this season: he must not enter the counts or the defencemen's
        // ranks as a man of zero points.
        if (lines.isEmpty())
            continue;
        SeasonSum sum;
        int powerPlayPoints = 0, shots = 0;
        long powerPlaySeconds = 0;
        for (const CSkaterSeasonLine& line : lines)
        {
            powerPlayPoints += line.m_iPowerPlayGoals + line.m_iPowerPlayAssists;
            shots += line.m_iShots;
            powerPlaySeconds += line.m_iTimePowerPlay;
            sum.games += line.m_iGamesPlayed;
            sum.goals += line.m_iGoals;
            sum.assists += line.m_iAssists;
            sum.penaltyMinutes += line.m_iPenaltyMinutes;
            sum.fights += line.m_iFights;
            sum.minors += line.m_iMinorPenalties;
            sum.misconducts += line.m_iMisconducts + line.m_iGameMisconducts;
            sum.seconds += line.m_iTimeEven + line.m_iTimePowerPlay + line.m_iTimeShortHanded;
        }
        // The skater's own points; inside this loop the name hides the clubs' points above.
        const int points = sum.goals + sum.assists;
        r.topPoints = std::max(r.topPoints, points);
        r.mostGoals = std::max(r.mostGoals, sum.goals);
        r.scorers30 += sum.goals >= 30;
        r.scorers40 += sum.goals >= 40;
        r.scorers50 += sum.goals >= 50;
        r.points100 += points >= 100;
        // A strict comparison: of two men level on minutes the first in the list stays, and the
        // details below always belong to the man whose minutes are stored. If nobody has a penalty
        // minute they keep their zeros.
        if (sum.penaltyMinutes > r.mostPenaltyMinutes)
        {
            r.mostPenaltyMinutes = sum.penaltyMinutes;
            r.mostPenaltyFights = sum.fights;
            r.mostPenaltyMinors = sum.minors;
            r.mostPenaltyMisconducts = sum.misconducts;
            r.mostPenaltyAggression = player->GetAttribute(CPlayer::AttrAggression);
            r.mostPenaltyFighting = player->GetAttribute(CPlayer::AttrFighting);
            r.mostPenaltyAge = player->GetAge();
            r.mostPenaltyIceMinutes = sum.games ? sum.seconds / 60.0 / sum.games : 0.0;
        }
        r.penaltyMinutes100 += sum.penaltyMinutes >= 100;
        r.mostFights = std::max(r.mostFights, sum.fights);
        r.fighters15 += sum.fights >= 15;
        // The twenty games are counted over all his lines in the league, while the club is the one
        // he is on now.
        if (sum.games >= 20)
        {
            std::array<int, 2>& two = clubToughest[player->GetTeamId()];
            const int fighting = player->GetAttribute(CPlayer::AttrFighting);
            // A new first pushes the old first down to second: {60, 40} meets 70 and becomes {70,
            // 60}. An equal value takes the second place, so {60, 40} meets 60 and becomes {60,
            // 60}.
            if (fighting > two[0])
                two = {fighting, two[0]};
            else if (fighting > two[1])
                two[1] = fighting;
        }
        fightingMajors += sum.fights;
        misconducts += sum.misconducts;
        allPoints += points;
        allShots += shots;
        if (player->IsDefenceman())
        {
            defencePoints.append(points);
            defenceOverall.append(player->m_iOverall);
            defenceAllPoints += points;
            defenceShots += shots;
            // A traded man's seconds all go to his present club. The best defenceman's share below
            // uses the same sum of his, so his own time is part of what it is divided by.
            clubDefencePowerPlay[player->GetTeamId()] += powerPlaySeconds;
            // Must stand before the maximum is raised below, or no later defenceman could beat it.
            // The test for no best yet lets the first one in even with zero points, which the
            // comparison alone would refuse.
            if (!best || points > r.bestDefencePoints)
            {
                best = player;
                bestSum = sum;
                bestPowerPlayPoints = powerPlayPoints;
                bestShots = shots;
            }
            r.bestDefencePoints = std::max(r.bestDefencePoints, points);
            // The threshold keeps a man with a few long nights from setting the figure. It also
            // makes sum.games more than zero for the division.
            if (sum.games >= kIceTimeGames)
                r.topDefenceIceMinutes = std::max(r.topDefenceIceMinutes, sum.seconds / 60.0 / sum.games);
        }
    }

    if (best)
    {
        BestDefence& d = r.bestDefence;
        d.goals = bestSum.goals;
        d.assists = bestSum.assists;
        d.powerPlayPoints = bestPowerPlayPoints;
        d.shots = bestShots;
        long even = 0, powerPlay = 0, shortHanded = 0;
        // Collected anew because the loop kept only the total of his seconds, and the list has
        // since served other players.
        best->CollectSkaterStatLines(lines, season, league.m_iId, -1, kLeagueLineKind, -1);
        for (const CSkaterSeasonLine& line : lines)
        {
            even += line.m_iTimeEven;
            powerPlay += line.m_iTimePowerPlay;
            shortHanded += line.m_iTimeShortHanded;
        }
        // Seconds divided by games times sixty are minutes a game: 98400 seconds over 82 games are
        // 98400 / 4920 = 20.0. At least one game is assumed, to keep the divisor above zero.
        const double minutes = std::max(1, bestSum.games) * 60.0;
        d.evenMinutes = even / minutes;
        d.powerPlayMinutes = powerPlay / minutes;
        d.shortMinutes = shortHanded / minutes;
        const long club = clubDefencePowerPlay.value(best->GetTeamId());
        d.clubPowerPlayShare = club > 0 ? double(powerPlay) / club : 0.0;
        d.overall = best->m_iOverall;
        d.id = best->GetId();
        d.age = best->GetAge();
        // The order fixes what each slot of ratings means, and DefenceLine labels them in this
        // same order.
        const int attributes[5] = {CPlayer::AttrPassing, CPlayer::AttrPuckhandling,
                                   CPlayer::AttrShootingAccuracy, CPlayer::AttrShootingRange,
                                   CPlayer::AttrOffensiveRead};
        for (int i = 0; i < 5; ++i)
            d.ratings[i] = best->GetAttribute(attributes[i]);
    }
    // Points and overall are sorted apart, so the same rank in the two lists need not be the same
    // man.
    std::sort(defencePoints.begin(), defencePoints.end(), std::greater<int>());
    std::sort(defenceOverall.begin(), defenceOverall.end(), std::greater<int>());
    // Ranks count from one, so rank 2 is read at index 1. A league with fewer defencemen than a
    // rank asks for shows 0 there.
    const int pointRanks[4] = {2, 5, 10, 20}, overallRanks[4] = {1, 2, 5, 10};
    for (int i = 0; i < 4; ++i)
    {
        r.defenceRankPoints[i] =
            pointRanks[i] <= defencePoints.size() ? defencePoints.at(pointRanks[i] - 1) : 0;
        r.defenceRankOverall[i] =
            overallRanks[i] <= defenceOverall.size() ? defenceOverall.at(overallRanks[i] - 1) : 0;
    }
    r.defencePointShare = allPoints ? double(defenceAllPoints) / allPoints : 0.0;
    r.defenceShotShare = allShots ? double(defenceShots) / allShots : 0.0;

    // A fight puts one man of each side in the box.
    r.fightsPerGame = r.games ? fightingMajors / 2.0 / r.games : 0.0;
    // Adds each club's part of the mean, so the size is never used as a divisor when no club has a
    // regular. Only clubs with at least one man of twenty games are in the hash.
    for (const std::array<int, 2>& two : std::as_const(clubToughest))
        for (int i : {0, 1})
            r.toughest[i] += two[i] / static_cast<double>(clubToughest.size());
    r.misconductsPerGame = r.games ? double(misconducts) / r.games : 0.0;

    // The clubs' rosters as they stand: players on a club of the league, by nation.
    QHash<int, QHash<int, int>> nationsOfClub;
    // Each active club of the league gets its entry at zero first. From then on, having a key here
    // is the test for a club of this league.
    QHash<int, int> rosterOfClub;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == league.m_iId)
            rosterOfClub.insert(team->m_iId, 0);
    for (const CPlayer* player : g_Players)
        if (player && !player->m_bRetired && rosterOfClub.contains(player->GetTeamId()))
        {
            ++rosterOfClub[player->GetTeamId()];
            ++nationsOfClub[player->GetTeamId()][player->GetNationId()];
        }
    for (auto club = rosterOfClub.cbegin(); club != rosterOfClub.cend(); ++club)
    {
        // An empty roster has no share to take and would divide by zero.
        if (club.value() == 0)
            continue;
        int most = 0;
        for (const int count : nationsOfClub.value(club.key()))
            most = std::max(most, count);
        // Whole percent, rounded down: 9 men of one nation among 23 give 900 / 23 = 39.
        r.mostOneNationPercent = std::max(r.mostOneNationPercent, 100 * most / club.value());
    }

    // The club of the fewest points as the season leaves it: its roster's size
    // and the strength of its best eighteen skaters and best goalie beside the
    // league's mean of the same.
    QHash<int, QList<int>> skaters;
    // The best goalie's overall for each club. Whoever is not a skater counts as a goalie, and a
    // club without one reads as 0.
    QHash<int, int> goalie;
    for (const CPlayer* player : g_Players)
        if (player && !player->m_bRetired && rosterOfClub.contains(player->GetTeamId()))
        {
            if (player->IsSkater())
                skaters[player->GetTeamId()].append(player->m_iOverall);
            else
                goalie[player->GetTeamId()] = std::max(goalie.value(player->GetTeamId()), int(player->m_iOverall));
        }
    double skaterSum = 0, goalieSum = 0;
    // Runs over the clubs that have a skater, and both means are divided by their number; a club
    // with none is in neither.
    for (auto club = skaters.begin(); club != skaters.end(); ++club)
    {
        QList<int>& overall = club.value();
        std::sort(overall.begin(), overall.end(), std::greater<int>());
        // The smaller of the two sizes only ever shortens the list. A club with 12 skaters is
        // averaged over 12, not filled up to 18.
        overall.resize(std::min<qsizetype>(overall.size(), 18));
        const double mean =
            overall.isEmpty() ? 0.0 : std::accumulate(overall.cbegin(), overall.cend(), 0.0) / overall.size();
        skaterSum += mean;
        goalieSum += goalie.value(club.key());
        if (club.key() == leastClub)
        {
            r.leastClubSkaters = mean;
            r.leastClubGoalie = goalie.value(club.key());
        }
    }
    if (!skaters.isEmpty())
    {
        r.meanClubSkaters = skaterSum / skaters.size();
        r.meanClubGoalie = goalieSum / skaters.size();
    }
    // The lookup also covers a season without games, where leastClub is still -1: the name is
    // filled in only if a club comes back.
    if (const CTeam* club = DATABASE::GetTeam(leastClub))
    {
        r.leastClub = club->GetAbbreviation();
        r.leastClubRoster = rosterOfClub.value(leastClub);
    }
    return r;
}

// Gathers all it prints into one Club for each team, then sorts and formats. Unlike Take it has no
// season argument: the fights are read for the current season, and the points from the schedule as
// it stands.
QByteArray LeagueRealism::ClubLines(const CLeague& league)
{
    // A star by the top league's measure: an overall the best few dozen reach.
    constexpr int kStar = 650;
    struct Club
    {
        const CTeam* team = nullptr;
        int points = 0;
        QList<int> skaters;
        int goalie = 0;
        int stars = 0;
        double ages = 0;
        int players = 0;
        double top18 = 0;
        // The club's fighters this season: fights and willingness (aggression
        // with fighting) of each skater who dropped the gloves, most fights first.
        QList<std::pair<int, int>> fighters;
        int fights = 0;
    };
    QHash<int, Club> clubs;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == league.m_iId)
            clubs[team->m_iId].team = team;
    for (const CGame& game : league.m_vSchedule)
    {
        if (!game.m_bPlayed || game.m_iType != CGame::TypeRegularSeason)
            continue;
        // The brackets add an entry for a club that is not among the league's active ones. It has
        // no team and is dropped before the table is built.
        clubs[game.GetHomeTeamId()].points += PointsOf(game, true);
        clubs[game.GetAwayTeamId()].points += PointsOf(game, false);
    }
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || !clubs.contains(player->GetTeamId()))
            continue;
        Club& club = clubs[player->GetTeamId()];
        if (player->IsSkater())
            club.skaters.append(player->m_iOverall);
        else
            club.goalie = std::max(club.goalie, int(player->m_iOverall));
        // Goalies count among the stars, the ages and the players too; only the strength of the
        // best eighteen is for skaters alone.
        club.stars += player->m_iOverall >= kStar;
        club.ages += player->GetAge();
        ++club.players;
    }
    QList<CSkaterSeasonLine> lines;
    for (const CPlayer* player : g_Players)
    {
        if (!player || !player->IsSkater() || !clubs.contains(player->GetTeamId()))
            continue;
        // Asks for his present club's lines only, where Take passes -1 to sum the season over
        // clubs. Fights for an earlier club therefore do not show under the new one.
        player->CollectSkaterStatLines(lines, CPerson::CurrentSeason(), league.m_iId, player->GetTeamId(),
                                       kLeagueLineKind, -1);
        int fights = 0;
        for (const CSkaterSeasonLine& line : lines)
            fights += line.m_iFights;
        if (fights == 0)
            continue;
        Club& club = clubs[player->GetTeamId()];
        club.fights += fights;
        club.fighters.append({fights, player->GetAttribute(CPlayer::AttrAggression) +
                                          player->GetAttribute(CPlayer::AttrFighting)});
    }
    QList<Club> table;
    for (Club& club : clubs)
    {
        if (!club.team)
            continue;
        std::sort(club.skaters.begin(), club.skaters.end(), std::greater<int>());
        club.skaters.resize(std::min<qsizetype>(club.skaters.size(), 18));
        club.top18 = club.skaters.isEmpty()
                         ? 0.0
                         : std::accumulate(club.skaters.cbegin(), club.skaters.cend(), 0.0) / club.skaters.size();
        // Pairs compare by fights first and by willingness when those are level, so {12, 130}
        // stands before {12, 110}.
        std::sort(club.fighters.begin(), club.fighters.end(), std::greater<>());
        table.append(club);
    }
    std::sort(table.begin(), table.end(), [](const Club& a, const Club& b) { return a.top18 > b.top18; });
    QByteArray out;
    for (const Club& club : table)
    {
        QString fighters;
        // At most three fighters are printed, each as fights@willingness: 12 fights and a sum of
        // 130 read 12@130.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, club.fighters.size()); ++i)
            fighters += QString::asprintf(" %d@%d", club.fighters.at(i).first, club.fighters.at(i).second);
        out += QString::asprintf("  club %s points=%d skaters=%.0f goalie=%d stars=%d age=%.1f players=%d "
                                 "cap_hit_k=%d budget_k=%d fights=%d fighters=%s\n",
                                 qPrintable(club.team->GetAbbreviation()), club.points, club.top18, club.goalie,
                                 club.stars, club.players ? club.ages / club.players : 0.0, club.players,
                                 club.team->GetPayroll(true, true) / 1000, club.team->m_iBudget / 1000,
                                 club.fights, qPrintable(fighters.trimmed()))
                   .toUtf8();
    }
    return out;
}

// Only asks about each player and changes none. Every spared man falls under signed or offer, by
// whether he has a contract.
QByteArray LeagueRealism::RetirementLine(const QDate& day)
{
    constexpr int kVeteranAge = 30;
    int pool = 0, signedSpared = 0, offerSpared = 0, veteranFree = 0, veteranSpared = 0;
    double expected = 0.0;
    const bool sawTheSeason = g_pSim && g_pSim->SawTheSeasonBeforeRetirementDay();
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        ++pool;
        const bool spared = CSim::IsRetirementProtected(*player, day);
        // A free agent here has neither a franchise nor a contract. An unsigned man whose rights a
        // franchise holds is in the pool but not among the free veterans.
        const bool free = player->GetFranchiseTeamId() < 0 && !player->GetContract();
        signedSpared += spared && player->GetContract();
        offerSpared += spared && !player->GetContract();
        if (free && player->GetAge() >= kVeteranAge)
        {
            ++veteranFree;
            veteranSpared += spared;
        }
        // Chances add up to the number of retirements to expect: ten men at 0.3 make 3. Spared men
        // add nothing.
        if (!spared)
            expected += CSim::RetirementChance(*player, sawTheSeason);
    }
    return QString::asprintf("  retirement day=%s pool=%d expected=%.0f spared_signed=%d spared_offer=%d "
                             "free_30plus=%d free_30plus_spared=%d\n",
                             qPrintable(day.toString(Qt::ISODate)), pool, expected, signedSpared, offerSpared,
                             veteranFree, veteranSpared)
        .toUtf8();
}

QByteArray LeagueRealism::Line() const
{
    // Pairs starts with a space of its own, so none is needed after the word.
    return QByteArray("  realism") + Pairs() + '\n';
}

QByteArray LeagueRealism::DefenceLine() const
{
    // The arguments below must follow the format's placeholders one for one in order and type,
    // since nothing converts them; the slashed groups take their array slots in rising order.
    const BestDefence& d = bestDefence;
    return QString::asprintf(
               "  defence best=%d:%d+%d pp_points=%d shots=%d toi=%.1f/%.1f/%.1f club_pp_share=%.2f "
               "overall=%d age=%d pass/hands/accuracy/range/read=%d/%d/%d/%d/%d "
               "points_2/5/10/20=%d/%d/%d/%d overall_1/2/5/10=%d/%d/%d/%d points_share=%.3f "
               "shots_share=%.3f\n",
               d.id, d.goals, d.assists, d.powerPlayPoints, d.shots, d.evenMinutes, d.powerPlayMinutes,
               d.shortMinutes, d.clubPowerPlayShare, d.overall, d.age, d.ratings[0], d.ratings[1],
               d.ratings[2], d.ratings[3], d.ratings[4], defenceRankPoints[0], defenceRankPoints[1],
               defenceRankPoints[2], defenceRankPoints[3], defenceRankOverall[0], defenceRankOverall[1],
               defenceRankOverall[2], defenceRankOverall[3], defencePointShare, defenceShotShare)
        .toUtf8();
}

// Texts handed to %s live only until the whole expression ends, which is long enough for the
// formatting. A league without a played game shows a dash as its club of the fewest points.
QByteArray LeagueRealism::Pairs() const
{
    return QString::asprintf(
               " overtime_share=%.3f shootout_share=%.3f top_points=%d most_goals=%d scorers_30=%d "
               "scorers_40=%d scorers_50=%d points_100=%d best_defence_points=%d most_pim=%d "
               "most_pim_fights=%d most_pim_minors=%d most_pim_misconducts=%d pim_100=%d "
               "top_defence_toi=%.1f most_one_nation_pct=%d club_points=%d-%d least_club=%s roster=%d "
               "skaters=%.0f/%.0f goalie=%d/%.0f third_g60=%.2f/%.2f/%.2f trailing_shots=%.3f "
               "late_goals=%d/%d most_pim_man=%d/%d/%d/%.1f season_fights=%.3f levels=%d/%d/%d/%d "
               "physical_level=%.2f most_fights=%d fighters_15=%d misconducts_per_game=%.3f "
               "toughest=%.1f/%.1f",
               overtimeShare, shootoutShare, topPoints, mostGoals, scorers30, scorers40, scorers50, points100,
               bestDefencePoints, mostPenaltyMinutes, mostPenaltyFights, mostPenaltyMinors,
               mostPenaltyMisconducts, penaltyMinutes100, topDefenceIceMinutes, mostOneNationPercent,
               leastClubPoints, mostClubPoints,
               qPrintable(leastClub.isEmpty() ? QStringLiteral("-") : leastClub), leastClubRoster,
               leastClubSkaters, meanClubSkaters, leastClubGoalie, meanClubGoalie, thirdPeriodGoalsPer60[0],
               thirdPeriodGoalsPer60[1], thirdPeriodGoalsPer60[2], trailingShotShare, lateLeadingGoals,
               lateTyingGoals, mostPenaltyAggression, mostPenaltyFighting, mostPenaltyAge,
               mostPenaltyIceMinutes, fightsPerGame, averageLevels[0], averageLevels[1], averageLevels[2],
               averageLevels[3], physicalLevel, mostFights, fighters15, misconductsPerGame, toughest[0],
               toughest[1])
        .toUtf8();
}

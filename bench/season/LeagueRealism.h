#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class CLeague;

// The figures a reader of a real league's leaderboards would check first,
// taken from one league's regular season as its last day leaves it: how often
// games go past regulation, how the scoring spreads over the roster (the top
// scorer, the 30-, 40- and 50-goal men, the 100-point men, the best
// defenceman), the penalty box's busiest men, the first defenceman's ice time,
// and how the clubs' rosters mix nations.
struct LeagueRealism
{
    int games = 0;
    double overtimeShare = 0;
    double shootoutShare = 0;
    int topPoints = 0;
    int scorers30 = 0;
    int scorers40 = 0;
    int scorers50 = 0;
    int mostGoals = 0;
    int points100 = 0;
    int bestDefencePoints = 0;
    int mostPenaltyMinutes = 0;
    // The standings' spread: the most and the fewest points of a club.
    int mostClubPoints = 0;
    int leastClubPoints = 0;
    // The club of the fewest points: its abbreviation and roster, the mean of its
    // best eighteen skaters' and its best goalie's overall beside the league's.
    QString leastClub;
    int leastClubRoster = 0;
    double leastClubSkaters = 0, meanClubSkaters = 0;
    int leastClubGoalie = 0;
    double meanClubGoalie = 0;
    // What the most penalised man's minutes were made of: fights, minors, misconducts.
    int mostPenaltyFights = 0;
    int mostPenaltyMinors = 0;
    int mostPenaltyMisconducts = 0;
    // Who he is: his aggression and fighting, his age and his ice time a game.
    int mostPenaltyAggression = 0;
    int mostPenaltyFighting = 0;
    int mostPenaltyAge = 0;
    double mostPenaltyIceMinutes = 0;
    int penaltyMinutes100 = 0;
    double topDefenceIceMinutes = 0;
    // Score effects in the third period: the goals a side scores in sixty
    // minutes when tied, when leading by one and when trailing by one, and the
    // trailing side's share of the shots while the margin is one goal.
    double thirdPeriodGoalsPer60[3] = {};
    double trailingShotShare = 0;
    // Goals of the last two minutes of a one-goal game: the leading side's
    // (into an empty net mostly) and the trailing side's, which tie it.
    int lateLeadingGoals = 0, lateTyingGoals = 0;
    // The season's fights a game, and the league's averages as the engine reads
    // them on the 1..20 scale (mental, physical, offence, defence): the play's
    // rates are weighed against them, the fights against the physical one.
    double fightsPerGame = 0;
    // Ten-minute misconducts and game misconducts, both sides together.
    double misconductsPerGame = 0;
    int averageLevels[4] = {};
    // The physical level as the league stores it, on the 1..20 scale with its
    // fraction: a league near a whole step of the scale fights as the step reads it.
    double physicalLevel = 0;
    // The league's busiest fighter's fights, and the men with fifteen fights or more.
    int mostFights = 0;
    int fighters15 = 0;
    // The clubs' toughest and second toughest regulars (twenty games or more)
    // by their fighting, the means over the league's clubs.
    double toughest[2] = {0, 0};
    // The largest share of one nation on any club's roster, in percent.
    int mostOneNationPercent = 0;
    // Who the best defenceman is and where his points come from: his goals,
    // assists and power-play points, shots, ice time a game (even, power play,
    // short-handed), his share of his club's defencemen's power-play time, his
    // overall and age, and the ratings a scoring defenceman lives on (passing,
    // puckhandling, shooting accuracy and range, offensive read); beside him the
    // points of the league's 2nd, 5th, 10th and 20th defenceman, and the
    // defencemen's share of the league's points and shots.
    struct BestDefence
    {
        int goals = 0, assists = 0, powerPlayPoints = 0, shots = 0;
        double evenMinutes = 0, powerPlayMinutes = 0, shortMinutes = 0, clubPowerPlayShare = 0;
        int overall = 0, age = 0;
        int id = -1;
        int ratings[5] = {};
    } bestDefence;
    int defenceRankPoints[4] = {};
    // The overall of the league's 1st, 2nd, 5th and 10th defenceman by it.
    int defenceRankOverall[4] = {};
    double defencePointShare = 0, defenceShotShare = 0;

    static LeagueRealism Take(const CLeague& league, int season);
    // A line for each club of the league as the season leaves it, strongest
    // roster first: points, the mean of its best eighteen skaters, its best
    // goalie, its men of star strength, the mean age, the cap hit and budget
    // (in thousands), so that one sees where the league's talent gathers.
    static QByteArray ClubLines(const CLeague& league);
    // The world's retirement day seen before it runs: the players it weighs,
    // those it spares (a contract signed within ninety days, or none and an
    // open offer), the retirements their chances add up to, and the free
    // agents of thirty and older with those of them an open offer spares.
    static QByteArray RetirementLine(const QDate& day);
    // "  realism games=... overtime_share=..." with a line break.
    QByteArray Line() const;
    // "  defence best=..." with a line break: the best defenceman's season.
    QByteArray DefenceLine() const;
    // The same figures as key=value pairs for the summary line, with a leading space.
    QByteArray Pairs() const;
};

#pragma once
// What a league's clubs paid the free agents they signed between two days:
// how many signed (draft picks signed by their drafting clubs counted apart), the median and the 90th percentile of the first-year
// salaries, the share signed at the least a free agent asks there, and what the best
// fifth of them by ability earn on average. The season benchmark prints it for
// every summer and a test holds the shipped world's market to it, so that a
// market where every free agent costs the minimum shows at once.
#include <QDate>
#include <QVector>

class CLeague;

struct SummerMarket
{
    int signings = 0;          // free agents on the market
    int draftPicks = 0;        // picks signed by the club that drafted them, counted apart
    int fromOtherLeagues = 0;  // men under contract with a club of another league, signed away
    int minimumSalary = 0;     // of the league's rules
    int floorSalary = 0;       // the least a free agent asks there: the larger of the minimum and the
                               // league's poor basis, rounded as demands are
    int median = 0;            // first-year salaries
    int percentile90 = 0;
    double minimumShare = 0;   // signed at the floor or below
    double bestFifthMean = 0;  // mean salary of the best fifth by ability
    QVector<int> salaries;     // in the order of the league's log

    // The free-agent signings of the league's clubs from the first day to the
    // last, both included, as the league's log of transactions names them.
    static SummerMarket Take(const CLeague& league, const QDate& first, const QDate& last);
};

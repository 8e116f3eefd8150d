#pragma once

#include <QString>

class CLeague;
class CPersonnel;
class CTeam;

// The owner's monthly word to the manager of a human-run club.
struct BoardReport
{
    CTeam* team = nullptr;
    CPersonnel* manager = nullptr; // the addressee
    int seasonGrade = 3;           // the season so far, 1 best .. 5 worst
    int monthGrade = 3;            // the last month, same scale
    QString monthRecord;           // "W-L-X" of the last 30 days
    bool onCourse = false;         // the club meets its objective now
};

// League news: a manager took over the club.
void PostNewJobNews(CTeam* team, CPersonnel* manager, CLeague* league);

// "Board Confidence Update" to the manager: the season so far, the last month
// and the owner's long-term view. A club without an owner hears from "The
// board", which says nothing about its long-term confidence.
void PostBoardReportNews(const BoardReport& report);

// The owner's review of the season just ended, sent to the manager at the
// start of the new season with the new objective, budget, deadline and salary
// rules. previousGoal is the club's board goal of the season just ended.
void PostSeasonReviewNews(CTeam* team, CPersonnel* manager, int previousGoal);

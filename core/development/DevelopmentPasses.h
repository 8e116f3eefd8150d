#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

class CPersonnel;
class CPlayer;
class CTeam;

// The development work of the world's day: the day's practice (and the focus
// picks of the lesser leagues) and the month-end decline and training with the
// development report of the active manager. `manager` is the human manager at
// the keys (null for none), whom the report is for.
namespace DevelopmentPasses
{
// Every day: players of leagues without staff get a training focus when they
// have none (and anew on their birthday) and practise, unless their league
// plays a matchday; so do the unattached juniors, every day; the clubs of the
// fully managed leagues without a game today practise with their coaches.
void RunDailyPractice();

// The age from which a boy no club holds is past junior hockey.
constexpr int kJuniorAgeLimit = 21;
// A boy under that age whom no club holds, with no contract: he plays junior
// or school hockey outside the world's leagues, as the juniors of a new class
// do until a club drafts or signs them.
bool IsUnattachedJunior(const CPlayer& player);
// The unattached juniors' game days: two a week, Friday and Saturday, in the
// months the lesser leagues play (October to April); on the other days they practise.
bool IsJuniorGameDay(const QDate& day);
// A junior's ice time in such a game: a regular's, by his position.
int JuniorGameSeconds(const CPlayer& player);

// Today is the last day of its month.
bool IsMonthEnd();
// The world lets players train at month ends: the development switch of a
// normal world, the development choice of a historical one.
bool IsDevelopmentAllowed();

// The lines of one month end's report: what training did, what age took.
struct MonthEndLines
{
    QStringList training;
    QStringList decline;
};

// Whether the active manager follows the player: he plays for a club with a
// human manager, or the active manager's club holds his rights in its league.
bool IsInReportSet(const CPlayer& player, const CPersonnel* manager);
// "C J. Smith (24), Rivertown Hawks (RHL)" with links, or "..., Free Agent".
QString LinePrefix(const CPlayer& player);

// The month's ageing of one player, run by the day's player pass on the
// ageing day (a month end the development options let players age on); the
// line of a followed player goes to the lines.
bool IsAgeingDay();
void AgePlayer(CPlayer& player, QStringList& lines, const CPersonnel* manager);
// The month-end passes, in the order the day's work runs them; each does
// nothing on other days.
void RunDeclinePass(MonthEndLines& lines, const CPersonnel* manager);
void RunTrainingPass(MonthEndLines& lines, const CPersonnel* manager);
// Files the report to the active manager's club when there is anything to say.
void PostMonthEndReport(const MonthEndLines& lines, const CPersonnel* manager);
// The three steps above in one call.
void RunMonthEnd(const CPersonnel* manager);

// A goalie made fresh from his rating levels, as the month-end training of his
// years would have left him: every month keeps his Blocker, Glove and Low Shots
// within a point of his other goalie skills. A grown man of a new world made
// without those months would lose the difference in his first season. A
// skater is left as he is.
void SettleGoalieBlocking(CPlayer& goalie);
} // namespace DevelopmentPasses

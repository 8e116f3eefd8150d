// The manager's standing with his club: the news of a new job, the owner's
// monthly report and his review of the season.
#include "core/news/BoardNews.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"
#include "core/tournament/CTournament.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

using namespace NewsSupport;

namespace
{
// The owner's long-term view: a column by how the season went, a row by his
// confidence in the manager (0-25, 26-35, 36-55, 56-80, 81-90, 91 and more).
enum class SeasonColumn
{
    // The callers choose the column differently: the monthly report goes by the season grade and,
    // at grade 4, by the goal, while the season review goes by the final rating q alone.
    Good,
    Normal,
    Bad
};

// Indexed by ConfidenceRow, so the order of the six texts must match its bars. This is the one
// table with all the rows; the good and bad columns hold three each and fall back on it for the
// rest.
const char* const kLongTermNormal[6] = {
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is very unhappy about your work as General Manager "
                      "of the %2. You better start winning or you have to find a new job."),
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is unhappy about your work as General Manager of "
                      "the %2. You have to get the team back on track very soon."),
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is concerned about your work as General Manager "
                      "of the %2. You have to make the necessary changes to get back on track."),
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is satisfied with your work as General Manager of "
                      "the %2 and he looks forward to a promising future."),
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is happy with your work as General Manager of the "
                      "%2 and he looks forward to a successful future."),
    QT_TRANSLATE_NOOP("News",
                      "From a long-term perspective, %1 is very happy with your work as General Manager "
                      "of the %2 and he looks forward to a successful future.")};

// Rows 0 to 2; the good column's higher rows read as the normal ones.
const char* const kLongTermGood[3] = {
    QT_TRANSLATE_NOOP("News",
                      "Despite the good current performance of the team, in general %1 is very unhappy "
                      "about your work as General Manager of the %2. You have to sustain the good work of "
                      "this season."),
    QT_TRANSLATE_NOOP("News",
                      "Despite the good current performance of the team, in general %1 is unhappy about "
                      "your work as General Manager of the %2. You have to continue the good work of this "
                      "season."),
    QT_TRANSLATE_NOOP("News",
                      "Despite the good current performance of the team, in general %1 is concerned about "
                      "your work as General Manager of the %2. You have to sustain the good work of this "
                      "season.")};

// Rows 3 to 5; the bad column's lower rows read as the normal ones.
const char* const kLongTermBad[3] = {
    QT_TRANSLATE_NOOP("News",
                      "Despite the bad performance in this season, in general, %1 is satisfied with your "
                      "work as General Manager of the %2 and he thinks that you are able to bring the team "
                      "back on track."),
    QT_TRANSLATE_NOOP("News",
                      "Despite the bad performance in this season, in general, %1 is happy with your work "
                      "as General Manager of the %2 and he is sure that you are able to bring the team "
                      "back on track."),
    QT_TRANSLATE_NOOP("News",
                      "Despite the bad performance in this season, in general, %1 is very happy with your "
                      "work as General Manager of the %2 and he is sure that you will lead the team to a "
                      "successful future.")};

// Returns the first row whose upper bound is not below the confidence, so the bounds are
// inclusive: 35 gives row 1 and 36 gives row 2. Values below nought land in row 0 and anything
// above 90 in row 5, so the result is a valid table index for any input.
int ConfidenceRow(int confidence)
{
    // Must stay in ascending order, because the loop stops at the first bar that fits.
    static const int upper[5] = {25, 35, 55, 80, 90};
    for (int row = 0; row < 5; ++row)
        if (confidence <= upper[row])
            return row;
    return 5;
}

// Starts from the normal text and swaps it only where season and confidence pull apart: a good
// season under a doubtful owner, or a bad one under a contented owner. With a bad season and
// confidence 85 the row is 4, so the text is kLongTermBad[1]; with a bad season and confidence 30
// it stays kLongTermNormal[1].
QString LongTermParagraph(SeasonColumn column, int confidence, const QString& owner, const QString& club)
{
    const int row = ConfidenceRow(confidence);
    const char* text = kLongTermNormal[row];
    if (column == SeasonColumn::Good && row < 3)
        text = kLongTermGood[row];
    else if (column == SeasonColumn::Bad && row >= 3)
        text = kLongTermBad[row - 3];
    // The tables hold source text that is only marked for translation, so the lookup happens here,
    // when the news is made. The two-argument form of arg fills both places in one pass, so a
    // percent sign in the owner's name is not taken for a placeholder.
    return NewsText::tr(text).arg(owner, club);
}

// The result may be null for a club without an owner. The monthly report and the season review
// both test it before they read the confidence; OwnerLink takes null itself.
const CPersonnel* OwnerOf(const CTeam& team)
{
    return DATABASE::GetPersonnel(team.GetOwnerIndex());
}

// The owner as a link with his full or short name; "The board" speaks for a
// club without an owner.
QString OwnerLink(const CPersonnel* owner, bool fullName)
{
    // Gives plain words instead of a link, so the sentences built around the owner still have a
    // subject when there is nobody to link to.
    if (!owner)
        return NewsText::tr("The board");
    return owner->GetLink(fullName, owner->m_bRetired);
}

// --- The monthly report ---

QString SeasonSoFar(int s, int g, bool onCourse, const QString& owner)
{
    // A higher goal number means a humbler objective (0 is the championship, 3 and 4 are
    // rebuilding or staying up), so the same season grade is worded more kindly as g rises. Every
    // branch below sets the text, the default included, so it is not null when it is translated.
    const char* text = nullptr;
    // Set for the two texts that end without a full stop; the clause about the course then
    // finishes the sentence. Where it stays false, onCourse has no influence on the paragraph.
    bool courseEnding = false;
    switch (s)
    {
    case 1:
        // For a club that aims at the title, a top grade is merely what was asked, so goal 0 gets
        // the cooler praise.
        text = g == 0
                   ? QT_TRANSLATE_NOOP("News", "%1 thinks that this season is successful so far and the team "
                                               "plays very well.")
                   : QT_TRANSLATE_NOOP("News", "%1 thinks that this season is a great success so far and the "
                                               "team is in outstanding shape.");
        break;
    case 2:
        text =
            g > 1
                ? QT_TRANSLATE_NOOP("News", "%1 thinks that this season has proceeded very promisingly so "
                                            "far, the team plays much better than expected.")
                : QT_TRANSLATE_NOOP("News", "%1 thinks that this season has proceeded promisingly so far and "
                                            "you should continue with your good work.");
        break;
    case 3:
        // Grade 3 reads as promising for goals 2 and up. For goals 0 and 1 it is only decent, and
        // whether that is enough is left to the closing clause.
        if (g == 2)
            text = QT_TRANSLATE_NOOP("News",
                                     "%1 thinks that this season has proceeded quite promising so far, the "
                                     "team appears to be in decent shape.");
        else if (g >= 3)
            text = QT_TRANSLATE_NOOP("News",
                                     "%1 thinks that this season has proceeded promisingly so far, the team "
                                     "appears to be in good shape.");
        else
        {
            text = QT_TRANSLATE_NOOP("News", "%1 thinks that this season has progressed decently so far");
            courseEnding = true;
        }
        break;
    case 4:
        // Grade 4 disappoints an owner with goal 0, 1 or 2 but is decent for goals 3 and 4.
        // PostBoardReportNews draws the same line when it picks the column for the long-term view,
        // so the two paragraphs agree; change both together.
        if (g < 3)
            text = QT_TRANSLATE_NOOP("News", "%1 thinks that this season has been disappointing so far. The "
                                             "performance of the team needs to improve significanty.");
        else
        {
            text = QT_TRANSLATE_NOOP("News", "%1 thinks that this season has progressed decently so far");
            courseEnding = true;
        }
        break;
    // Grade 5 in practice, since the caller clamps the grade to 1 to 5 first. Goals 0 and 1 fall
    // to the harshest text at the end.
    default:
        if (g == 2)
            text = QT_TRANSLATE_NOOP("News",
                                     "%1 thinks that this season is very disappointing so far, you really "
                                     "need to improve the team in order to achieve our goal.");
        else if (g >= 3)
            text = QT_TRANSLATE_NOOP("News",
                                     "%1 thinks that this season is disappointing so far, you really need "
                                     "to improve the team.");
        else
            text = QT_TRANSLATE_NOOP("News",
                                     "%1 thinks that this season is a complete failure so far, you really "
                                     "need to improve the team significanty.");
        break;
    }
    QString paragraph = NewsText::tr(text).arg(owner);
    // The clause starts with a comma because it continues an open sentence. Adding it after one of
    // the finished texts would leave a comma behind a full stop.
    if (courseEnding)
        paragraph +=
            onCourse ? NewsText::tr(
                           ", but the team needs to maintain this performance in order to achieve our goal.")
                     : NewsText::tr(", but the team needs to improve in order to achieve our goal.");
    return paragraph;
}

// How the last month went, when it tells something the season grade does not:
// a sentence and the month's record, by month grade and season so far.
struct MonthLine
{
    // Both strings are source text, translated when LastMonth joins them. The record starts with a
    // space of its own because nothing is put between the two.
    const char* sentence;
    const char* record;
};

// MonthLineIndex returns bare positions in this array, so inserting or moving an entry means
// changing the numbers there too.
const MonthLine kMonthLines[] = {
    // 0: month 1
    {QT_TRANSLATE_NOOP("News",
                       "In the last few weeks, the team plays very well and it would be great to maintain "
                       "this excellent performance."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month is %1.")},
    // 1, 2: month 2 after a season of grade 1, or of grade 3 and worse
    {QT_TRANSLATE_NOOP("News",
                       "In the last few weeks, the team plays good but you need to ensure that the team "
                       "remains successful."),
     QT_TRANSLATE_NOOP("News", " In the last month your record dropped to %1.")},
    {QT_TRANSLATE_NOOP("News",
                       "In the last few weeks, the team plays promisingly and the team needs to build on "
                       "this performance."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month has improved to %1.")},
    // 3, 4, 5: month 3 after a better season, or after a worse one by goal
    {QT_TRANSLATE_NOOP("News", "However, the team plays worse in the last few weeks, the performance has to "
                               "improve."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month has dropped to %1.")},
    {QT_TRANSLATE_NOOP("News", "In the last few weeks the team plays decently and is on the right track."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month has improved to %1.")},
    {QT_TRANSLATE_NOOP("News",
                       "In the last few weeks the team plays decently, but the team needs to improve even "
                       "further."),
     QT_TRANSLATE_NOOP("News", " The record in the last month is %1.")},
    // 6, 7, 8: month 4 after a season of grade 5, or after a better one by goal
    {QT_TRANSLATE_NOOP("News",
                       "In the last few weeks, the team has been slightly better, but the performance needs "
                       "to improve significanty."),
     QT_TRANSLATE_NOOP("News", " The record in the last month is %1.")},
    {QT_TRANSLATE_NOOP("News", "However, the team has not been very successful in the last few weeks, the "
                               "performance of the team needs to improve again."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month is only %1.")},
    {QT_TRANSLATE_NOOP("News",
                       "However, the team has not been successful in the last few weeks, the performance "
                       "needs to improve significanty."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month is only %1.")},
    // 9, 10: month 5 after a season of grade 4, or a better one
    {QT_TRANSLATE_NOOP("News",
                       "The team shows a very bad performance in the last few weeks, you must change this "
                       "urgently."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month is only %1.")},
    {QT_TRANSLATE_NOOP("News",
                       "However, the team shows a very bad performance in the last few weeks, you must "
                       "change this urgently."),
     QT_TRANSLATE_NOOP("News", " Your record in the last month has dropped to %1.")}};

// Expects grades from 1 to 5 that differ, since LastMonth handles equal ones itself. That is why m
// 1 needs no look at s: the season can only have been worse. With s 4, m 3 and g 2 the result is
// 4, the line about being on the right track; with g 1 it is 5, which asks for more.
int MonthLineIndex(int s, int m, int g)
{
    switch (m)
    {
    case 1:
        return 0;
    case 2:
        // With equal grades excluded, a season that is not grade 1 must be grade 3, 4 or 5 here,
        // so the month is an improvement and the record may be said to have improved.
        return s == 1 ? 1 : 2;
    case 3:
        // Seasons 1 and 2 were better than the month, so the record dropped. After seasons 4 and 5
        // the month is a rise, and the goal decides whether that is good enough.
        return s < 3 ? 3 : g > 1 ? 4 : 5;
    case 4:
        // Season 5 is the one grade worse than this month, so it alone is told of a slight rise.
        // For seasons 1 to 3 the month is a fall, put more mildly for goal 4.
        return s == 5 ? 6 : g > 3 ? 7 : 8;
    default:
        return s == 4 ? 9 : 10;
    }
}

// Equal grades add no news, so the month is said to confirm the season. Otherwise the pair of
// sentences comes from the table. The record must already be escaped, as it goes into the HTML
// body as it is.
QString LastMonth(int s, int m, int g, const QString& record)
{
    if (m == s)
        return NewsText::tr(" The performance in the last few weeks confirms this impression") +
               NewsText::tr(", your record in the last month is %1").arg(record);
    const MonthLine& line = kMonthLines[MonthLineIndex(s, m, g)];
    return NewsText::tr(line.sentence) + NewsText::tr(line.record).arg(record);
}

// --- The season review ---

// How the club's season went in the playoffs.
enum class Outcome
{
    Won,
    // Also the answer for any best round outside 1 to 4, as ReadPlayoffs maps everything else to
    // it.
    Missed,
    LostRoundOf16,
    LostQuarterfinal,
    LostSemifinal,
    LostFinal
};

// Gathers what the wording functions need. PostSeasonReviewNews fills it in steps: goal, owner,
// relegation and grade first, then the playoffs pointer, and last the names and flags through
// ReadPlayoffs. Those last fields stay empty or false for a league without playoffs, so
// TableOutcome must not use them.
struct Review
{
    // The objective of the season just ended, 0 to 4, not the one the club holds now for the new
    // season.
    int goal = 0;
    int grade = 5; // R: the place in the standings as a grade, 1 .. 5
    bool relegation = false;
    QString owner;
    // With playoffs:
    const CTournament* playoffs = nullptr;
    // Ready for the HTML body, already escaped. The loser stays empty when no club is found for
    // the beaten finalist.
    QString name, r16, qf, sf, f, loser;
    // Each tells that the playoffs began with that round, so a club that lost there has no earlier
    // round to be praised for. At most one of them is true.
    bool qfFirst = false, sfFirst = false, finalOnly = false;
};

// Leaves the sentence open, without a full stop, for PlayoffOutcome or TableOutcome to finish. A
// goal outside 0 to 4 gives an empty string, which the review takes as a sign to drop the whole
// paragraph and skip both outcome functions.
QString ObjectiveSentence(const Review& r)
{
    const bool playoffs = r.playoffs != nullptr;
    switch (r.goal)
    {
    case 0:
        return NewsText::tr("Your objective was to win the Championship");
    case 1:
        return playoffs ? NewsText::tr("Your objective was to reach the playoffs")
                        : NewsText::tr("Your objective was to finish in the upper third of the standings");
    case 2:
        return playoffs ? NewsText::tr("%1 has hoped that it would have been possible to reach the playoffs")
                              .arg(r.owner)
                        : NewsText::tr("Your objective was to finish in the upper half of the standings");
    case 3:
        // Every outcome goes on from here with a full stop or a clause of its own.
        return NewsText::tr("Your objective was to rebuild the team");
    // Staying up is an objective only where a club can go down. Without a league below, goal 4 is
    // worded just like goal 3.
    case 4:
        return r.relegation ? NewsText::tr("Your objective was to stay in the league")
                            : NewsText::tr("Your objective was to rebuild the team");
    default:
        return QString();
    }
}

// Returns the second half of the sentence begun by ObjectiveSentence and rates the season in q,
// from 1 for the best to 5. The caller hands q in holding the place grade; most branches overwrite
// it, and the review then picks the long-term column from it. ReadPlayoffs must have filled the
// names and flags before.
QString PlayoffOutcome(const Review& r, Outcome outcome, int& q)
{
    // Shared by goals 1 and 2, where the title goes beyond what was asked.
    const QString wonAgainst =
        NewsText::tr(". You have not only achieved this objective but also won the %1 against %2. "
                     "The season was a complete success.")
            .arg(r.f, r.loser);
    // Kept with its two places open: the branches fill in the last round won and the round
    // reached, which is the one lost.
    const QString wonAndReached = NewsText::tr(". You have won the %1 and reached the %2.");
    switch (r.goal)
    {
    // For a club that had to win the title, nothing short of the final rates better than 3:
    // missing the playoffs is 5, the round of sixteen 4, the quarterfinals and semifinals 3, the
    // lost final 2.
    case 0:
        switch (outcome)
        {
        case Outcome::Won:
            q = 1;
            return NewsText::tr(
                       ". You have achieved this objective by winning the %1 against %2. The season was a "
                       "complete "
                       "success.")
                .arg(r.f, r.loser);
        case Outcome::Missed:
            q = 5;
            return NewsText::tr(
                " but you have not even reached the playoffs. The season was a complete failure.");
        case Outcome::LostRoundOf16:
            q = 4;
            return NewsText::tr(" but you have lost in the %1. The season was very disappointing.")
                .arg(r.r16);
        case Outcome::LostQuarterfinal:
            q = 3;
            // If the playoffs began here, the club won no round and there is no consolation to
            // name. Otherwise it must have come through the round before, which the second text
            // names.
            return NewsText::tr(" but you have lost in the %1.").arg(r.qf) +
                   (r.qfFirst
                        ? NewsText::tr(" The season was very disappointing.")
                        : NewsText::tr(" The season was a disappointment, but at least we have won the %1.")
                              .arg(r.r16));
        case Outcome::LostSemifinal:
            q = 3;
            return NewsText::tr(" but you have lost in the %1.").arg(r.sf) +
                   (r.sfFirst
                        ? NewsText::tr(" The season was disappointing.")
                        : NewsText::tr(" The season was not successful, but at least we have won the %1.")
                              .arg(r.qf));
        case Outcome::LostFinal:
            q = 2;
            return r.finalOnly
                       ? NewsText::tr(
                             ". Although you have not won the championship, you have almost succeeded and "
                             "reached the %1.")
                             .arg(r.f)
                       : NewsText::tr(
                             ". Although you have not won the championship, you have almost succeeded, won "
                             "the %1 and reached the %2.")
                             .arg(r.sf, r.f);
        }
        break;
    // The playoffs were the target, so missing them is the worst rating, 5, while an early exit is
    // still a middling 3. A lost semifinal gives 2 and a lost final 1.
    case 1:
        switch (outcome)
        {
        case Outcome::Won:
            q = 1;
            return wonAgainst;
        case Outcome::Missed:
            q = 5;
            return NewsText::tr(" but you have not reached the %1. The season was a disappointment.")
                .arg(r.name);
        case Outcome::LostRoundOf16:
            q = 3;
            return NewsText::tr(
                       " and you have reached the %1 but lost directly in the %2. This was a decent season.")
                .arg(r.name, r.r16);
        case Outcome::LostQuarterfinal:
            q = 3;
            return NewsText::tr(" and you have reached the %1").arg(r.name) +
                   (r.qfFirst
                        ? NewsText::tr(" but lost directly in the %1. This was a decent season.").arg(r.qf)
                        : wonAndReached.arg(r.r16, r.qf) + NewsText::tr(" This was a successful season."));
        case Outcome::LostSemifinal:
            q = 2;
            return NewsText::tr(" and you have reached the %1").arg(r.name) +
                   (r.sfFirst
                        ? NewsText::tr(" but lost directly in the %1. Anyway, this was a successful season.")
                              .arg(r.sf)
                        : wonAndReached.arg(r.qf, r.sf) + NewsText::tr(" This was a successful season."));
        case Outcome::LostFinal:
            q = 1;
            return r.finalOnly
                       ? NewsText::tr(
                             " but lost directly in the %1. Anyway, this was a very successful season.")
                             .arg(r.f)
                       : wonAndReached.arg(r.sf, r.f) + NewsText::tr(" This was a very successful season.");
        }
        break;
    // The owner only hoped for the playoffs, so the ratings run a step kinder than for goal 1: 4
    // when they are missed, 2 for the first two rounds, 1 from the semifinals on.
    case 2:
    {
        // The shorter endings start a sentence of their own after "you have
        // reached the playoffs".
        const QString lostDirectly =
            NewsText::tr(". This was a successful season, although you lost directly in the %1.");
        const QString veryGood = NewsText::tr(" This was a very successful season.");
        switch (outcome)
        {
        case Outcome::Won:
            q = 1;
            return wonAgainst;
        case Outcome::Missed:
            q = 4;
            return NewsText::tr(" but you didn't make it.");
        case Outcome::LostRoundOf16:
            q = 2;
            return NewsText::tr(
                       " and you have reached the %1. This was a successful season, although you lost "
                       "directly in the "
                       "%2.")
                .arg(r.name, r.r16);
        case Outcome::LostQuarterfinal:
            q = 2;
            return NewsText::tr(" and you have reached the %1").arg(r.name) +
                   (r.qfFirst ? lostDirectly.arg(r.qf) : wonAndReached.arg(r.r16, r.qf) + veryGood);
        case Outcome::LostSemifinal:
            q = 1;
            return NewsText::tr(" and you have reached the %1").arg(r.name) +
                   (r.sfFirst ? lostDirectly.arg(r.sf) : wonAndReached.arg(r.qf, r.sf) + veryGood);
        case Outcome::LostFinal:
            q = 1;
            return NewsText::tr(" and you have reached the %1").arg(r.name) +
                   (r.finalOnly
                        ? NewsText::tr(". This was a very successful season, although you lost in the %1.")
                              .arg(r.f)
                        : wonAndReached.arg(r.sf, r.f) + veryGood);
        }
        break;
    }
    case 3:
    case 4:
    {
        // Goal 4 (stay in the league) is graded by the standings unless the
        // club wins it all.
        const bool graded = r.goal == 3;
        const QString reachedOf =
            NewsText::tr(". You have not only achieved this objective but also reached the %1 of the %2.");
        switch (outcome)
        {
        case Outcome::Won:
            q = 1;
            return NewsText::tr(
                       ". You have not only achieved this objective but also won the %1 against %2. The "
                       "season was a "
                       "huge success.")
                .arg(r.f, r.loser);
        case Outcome::LostRoundOf16:
            q = graded ? 2 : q;
            return NewsText::tr(
                       ". You have not only achieved this objective but also reached the %1. This was a very "
                       "successful season.")
                .arg(r.name);
        case Outcome::LostQuarterfinal:
            q = graded ? 1 : q;
            return reachedOf.arg(r.qf, r.name) + NewsText::tr(" This was a very successful season.");
        case Outcome::LostSemifinal:
            q = graded ? 1 : q;
            return reachedOf.arg(r.sf, r.name) + NewsText::tr(" This season was a great success.");
        case Outcome::LostFinal:
            q = graded ? 1 : q;
            return reachedOf.arg(r.f, r.name) + NewsText::tr(" This season was a huge success.");
        // Missing the playoffs does not fail these two goals, so the words follow the place grade
        // and q is left as it was. A club in fifth place of 12 has grade 3 (5 is below 7.2 but not
        // below 4.8) and is told that the season was promising.
        case Outcome::Missed:
            if (r.grade <= 3)
                return NewsText::tr(
                    " and your are on a good path with rebuilding the team. This was a promising season.");
            if (r.grade == 4)
                return NewsText::tr(
                    " and your are on a decent path with rebuilding the team but you still have to "
                    "improve the "
                    "team.");
            return r.relegation
                       ? NewsText::tr(
                             " and you have reached the objective, but it was close. You really need to "
                             "improve the team in the new season.")
                       : NewsText::tr(
                             " but there was no progress in the last season. You really need to improve the "
                             "team this season.");
        }
        break;
    }
    // Not reached from the season review, which asks for an outcome only when ObjectiveSentence
    // knew the goal.
    default:
        break;
    }
    return QString();
}

// The counterpart of PlayoffOutcome for a league without playoffs. It changes no rating, so the
// place grade goes on to pick the long-term column. The goal must be 0 to 4, because it becomes a
// column index with no lower bound check; the caller ensures this by its test for an empty
// objective.
QString TableOutcome(const Review& r, bool leader)
{
    // Without playoffs the first place is the championship, so the leader is handled before the
    // grades. The table below can therefore treat goal 0 as missed in every row.
    if (leader)
        return r.goal == 0
                   ? NewsText::tr(
                         " and you have won the Championship. Your team has been outstanding and the season "
                         "was a complete success.")
                   : NewsText::tr(
                         ". You have not only achieved this objective but also won the Championship. Your "
                         "team has been outstanding and the season was a complete success.");
    const int g = std::min(r.goal, 3); // goals 3 and 4 read alike but for one case
    // Rows are the place grade, 1 to 5, and columns the goal, 0 to 3. A club second of 20 has
    // grade 1 (2 is below 4): with goal 0 it reads that the objective was not reached, with goal 1
    // that the season was brilliant.
    static const char* const byGrade[5][4] = {
        {QT_TRANSLATE_NOOP("News",
                           "  but you did not reach this objective. This was a rather decent season, the "
                           "performance of the team was not bad but it has far too rarely reached his "
                           "potential."),
         QT_TRANSLATE_NOOP("News",
                           ". You have not only achieved this objective but also made significant progress "
                           "and developt a great team. This was a brilliant season."),
         QT_TRANSLATE_NOOP("News",
                           ". You have not only achieved this objective but also made significant progress "
                           "and developt a great team. This was a brilliant season."),
         QT_TRANSLATE_NOOP("News",
                           ". You have not only achieved this objective but also made significant progress "
                           "and developt a great team. This was a brilliant season.")},
        {QT_TRANSLATE_NOOP("News",
                           "  but you did not reach this objective. This was a rather disappointing season, "
                           "the team has not reached his potential."),
         QT_TRANSLATE_NOOP("News",
                           " and the team has shown a really decent performance. This was a promising "
                           "season, the team has made significant progres."),
         QT_TRANSLATE_NOOP("News",
                           " and the team has shown a really good performance. This was a promising season, "
                           "the team has made significant progres."),
         QT_TRANSLATE_NOOP("News",
                           ". You have achieved this objective, the team has made significant progress in "
                           "the last season. This was a very promising season.")},
        {QT_TRANSLATE_NOOP("News", " but you did not reach this objective, the performance of the team was "
                                   "inadequate and this was a disappointing season."),
         QT_TRANSLATE_NOOP("News",
                           " and the team has shown a decent performance. This was a quite promising season "
                           "but you still have to improve the team."),
         QT_TRANSLATE_NOOP("News",
                           " and the team has shown a good performance. This was a promising season but you "
                           "have to further improve the team."),
         QT_TRANSLATE_NOOP("News",
                           " and your are on a good path with rebuilding the team. This was a promising "
                           "season.")},
        {QT_TRANSLATE_NOOP("News",
                           " but you did not reach this objective, the performance of the team was alarming "
                           "and the season was very disappointing. You really need to improve the team this "
                           "season."),
         QT_TRANSLATE_NOOP("News", " but you did not reach this objective, the performance of the team was "
                                   "inadequate and this was a disappointing season."),
         QT_TRANSLATE_NOOP("News", " but you did not reach this objective, the performance of the team was "
                                   "inadequate and this was a disappointing season."),
         QT_TRANSLATE_NOOP("News",
                           " and your are on a decent path with rebuilding the team but you still have to "
                           "improve the team.")},
        {QT_TRANSLATE_NOOP("News",
                           " but you did not reach this objective, the performance of the team was very "
                           "alarming and the season was a total disaster."),
         QT_TRANSLATE_NOOP("News",
                           " but you did not reach this objective, the performance of the team was alarming "
                           "and the season was very disappointing. You really need to improve the team this "
                           "season."),
         QT_TRANSLATE_NOOP("News",
                           " but you did not reach this objective, the performance of the team was alarming "
                           "and the season was very disappointing. You really need to improve the team this "
                           "season."),
         QT_TRANSLATE_NOOP("News",
                           " but there was no progress in the last season. You really need to improve the "
                           "team this season.")}};
    // Must come before the table lookup, because goal 4 shares the column of goal 3, whose last
    // row speaks of no progress. That would not fit a club that had only to stay up.
    if (r.grade == 5 && r.goal == 4 && r.relegation)
        return NewsText::tr(
            " and you have reached the objective, but it was close. You really need to improve the "
            "team in the "
            "new season.");
    return NewsText::tr(byGrade[std::clamp(r.grade, 1, 5) - 1][g]);
}

// The names the review needs of the playoffs, and how far the club went.
Outcome ReadPlayoffs(Review& r, const CTournament& p, int team)
{
    // Names are escaped once, here, so the outcome texts can insert them into HTML directly.
    // Escaping them again later would show the entities to the reader.
    r.name = p.GetName().toHtmlEscaped();
    r.r16 = p.GetRoundName(CTournament::RoundOfSixteen).toHtmlEscaped();
    r.qf = p.GetRoundName(CTournament::RoundQuarterfinals).toHtmlEscaped();
    r.sf = p.GetRoundName(CTournament::RoundSemifinals).toHtmlEscaped();
    r.f = p.GetRoundName(CTournament::RoundFinal).toHtmlEscaped();
    // The winner lookup with true is read as the beaten finalist, the one with false further down
    // as the champion. The club may be missing, and then the name stays empty.
    if (const CTeam* loser = DATABASE::GetTeam(p.GetWinnerId(true)))
        r.loser = loser->GetFullName().toHtmlEscaped();
    r.qfFirst = p.m_iStartRound == CTournament::RoundQuarterfinals;
    r.sfFirst = p.m_iStartRound == CTournament::RoundSemifinals;
    r.finalOnly = p.m_iStartRound == CTournament::RoundFinal;
    // Tested before the rounds, so that a best round of 1 below can only mean a lost final. The
    // rounds count down towards the final: 4 is the round of sixteen and 2 the semifinals.
    if (p.GetWinnerId(false) == team)
        return Outcome::Won;
    switch (p.GetBestRoundReached(team))
    {
    case 1:
        return Outcome::LostFinal;
    case 2:
        return Outcome::LostSemifinal;
    case 3:
        return Outcome::LostQuarterfinal;
    case 4:
        return Outcome::LostRoundOf16;
    default:
        return Outcome::Missed;
    }
}

// Place of the club among the active clubs of its league in the standings,
// from 1; 99 when it is not among them.
int StandingsPlace(const CTeam& team, int& count)
{
    std::vector<const CTeam*> table;
    if (team.GetLeagueId() >= 0)
        for (const CTeam* t : g_Teams)
            if (t && t->IsActive() && t->GetLeagueId() == team.GetLeagueId())
                table.push_back(t);
    // A stable sort keeps clubs that the comparison holds equal in the order of g_Teams, so their
    // places do not change from one call to the next while that list stays the same.
    std::stable_sort(table.begin(), table.end(), CompareTeamStandings);
    count = static_cast<int>(table.size());
    // Compares addresses, not ids, so the team passed in must be the very object held in g_Teams;
    // a copy would come out as place 99.
    const auto at = std::find(table.begin(), table.end(), &team);
    return at == table.end() ? 99 : static_cast<int>(at - table.begin()) + 1;
}

// The place as a grade: below a fifth of the table 1, below two fifths 2, and
// so on (the place counts from 1, so a table of five has no grade 1).
int PlaceGrade(int place, int count)
{
    static const double bars[4] = {0.2, 0.4, 0.6, 0.8};
    for (int grade = 1; grade <= 4; ++grade)
        if (place < bars[grade - 1] * count)
            return grade;
    return 5;
}

// A limit of nought or less counts as none, and missing rules count as no limits at all. The order
// of the tests matters: once the case without both is gone, a missing cap implies a floor, and a
// missing floor implies a cap.
QString SalaryClause(const CTeam& team, const CLeague& league, const CRules* rules)
{
    const QString abbreviation = league.GetAbbreviation().toHtmlEscaped();
    const int cap = rules ? rules->GetSalaryCap() : 0;
    const int floor = rules ? rules->GetSalaryFloor() : 0;
    const QString payroll = Money(team.GetPayroll(false, false));
    if (cap <= 0 && floor <= 0)
        return NewsText::tr("The %1 has no Salary Cap and no Salary Floor.").arg(abbreviation);
    if (cap <= 0)
        return NewsText::tr(
                   "the %1 has no Salary Cap, the Salary Floor is %2 and your Active Roster Payroll is "
                   "%3.<br>")
            .arg(abbreviation, Money(floor), payroll);
    if (floor <= 0)
        return NewsText::tr(
                   "the %1 has no Salary Floor, the Salary Cap is %2 and your Active Roster Payroll is "
                   "%3.<br>")
            .arg(abbreviation, Money(cap), payroll);
    return NewsText::tr(
               "the Salary Cap is %1, the Salary Floor is %2 and your Active Roster Payroll is %3.<br>")
        .arg(Money(cap), Money(floor), payroll);
}

// Addresses the message to the manager and ties it to his club, but leaves the body empty. The
// caller owns the message, sets the body and hands it on to File. The monthly report and the
// season review share it, so both arrive under the same subject.
std::unique_ptr<CMessage> NewOwnerMessage(const CTeam& team, const CPersonnel& manager)
{
    auto message = NewMessage(CMessage::KindPersonal, 0);
    message->m_iRecipientId = manager.m_iId;
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = team.m_iId;
    message->SetSubject(NewsText::tr("Board Confidence Update"));
    return message;
}
} // namespace

// Only the team is required, as its ids are read here; the manager and the league go straight to
// the text builder. The news is filed under the league the team belongs to, not under the league
// parameter.
void PostNewJobNews(CTeam* team, CPersonnel* manager, CLeague* league)
{
    if (!team)
        return;
    auto message = NewMessage(CMessage::KindNews, 0);
    message->AddLeague(team->GetLeagueId());
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = team->m_iId;
    using namespace TextKind;
    // The arguments come in pairs, a value followed by its kind, and subject and body take the
    // same ones in the same order.
    message->SetSubject(Text(3, team, Team, manager, Person, league, League));
    message->SetBody(Text(2, team, Team, manager, Person, league, League));
    // Moves the message away, so anything to be set on it must be set before this call.
    File(std::move(message), false);
}

// Builds up to three paragraphs: the season so far, the last month against it, and the owner's
// long-term view. Nothing is posted unless both the team and the manager are given.
void PostBoardReportNews(const BoardReport& report)
{
    if (!report.team || !report.manager)
        return;
    const CTeam& team = *report.team;
    const CPersonnel* owner = OwnerOf(team);
    // The grades are clamped before any use, since the wording functions treat everything outside
    // 1 to 4 as the worst. A grade of 0 becomes 1 here; unclamped it would read as a complete
    // failure. LastMonth also relies on comparing two clamped grades.
    const int s = std::clamp(report.seasonGrade, 1, 5);
    const int m = std::clamp(report.monthGrade, 1, 5);
    const int g = team.m_iBoardGoal;

    QString body = SeasonSoFar(s, g, report.onCourse, OwnerLink(owner, true));
    // The record comes in as plain text and is escaped here, because LastMonth puts it into the
    // HTML body unchanged.
    body += kParagraph + LastMonth(s, m, g, report.monthRecord.toHtmlEscaped());
    // Without an owner nobody holds a long-term view of the manager.
    if (owner)
    {
        // Grade 4 counts as normal for goals 3 and 4, in step with SeasonSoFar, which calls such a
        // season decent. With goal 2 the same grade falls into the bad column.
        const SeasonColumn column = s <= 2                         ? SeasonColumn::Good
                                    : s == 3 || (s == 4 && g >= 3) ? SeasonColumn::Normal
                                                                   : SeasonColumn::Bad;
        body +=
            kParagraph + LongTermParagraph(column, owner->m_iConfidence, owner->GetFullName().toHtmlEscaped(),
                                           team.GetLink(true, false, false));
    }
    auto message = NewOwnerMessage(team, *report.manager);
    message->SetBody(body);
    File(std::move(message), false);
}

// Looks back on the old season and opens the new one. The old objective comes in as previousGoal,
// because the team's own goal is printed further down as the one for the new season; the new goal
// must therefore be set on the team before this call.
void PostSeasonReviewNews(CTeam* team, CPersonnel* manager, int previousGoal)
{
    if (!team || !manager)
        return;
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CPersonnel* owner = OwnerOf(*team);

    Review r;
    r.goal = previousGoal;
    r.owner = OwnerLink(owner, false);
    // A relegation league id of nought or more means that there is a league to drop into. It
    // decides how goal 4 is worded and whether a weak finish can count as having stayed up.
    r.relegation = rules && rules->GetRelegationLeagueId() >= 0;
    int count = 0;
    // Must run before the grade is taken, as it also fills in the count that PlaceGrade measures
    // the place against.
    const int place = StandingsPlace(*team, count);
    r.grade = PlaceGrade(place, count);
    // Starts as the place grade and stays so unless PlayoffOutcome rates the season by the round
    // reached. It is kept apart from r.grade, which the outcome texts still need unchanged.
    int q = r.grade;

    QString body;
    // A historical game skips both the verdict on the old season and the long-term view; the new
    // objective, the budget and the league's terms are still sent.
    const bool historical = IsHistoricalGame();
    if (!historical)
    {
        // Has to be set before ObjectiveSentence, which words goals 1 and 2 by whether there are
        // playoffs. Without a league there are none, and the standings decide.
        r.playoffs = league ? league->GetPlayoffs(false) : nullptr;
        QString outcome;
        const QString objective = ObjectiveSentence(r);
        // ReadPlayoffs runs as an argument, so it is done before the body of PlayoffOutcome
        // starts. Since r is passed by reference, the names and flags it writes are there when the
        // text is built.
        if (!objective.isEmpty() && r.playoffs)
            outcome = PlayoffOutcome(r, ReadPlayoffs(r, *r.playoffs, team->m_iId), q);
        else if (!objective.isEmpty())
            outcome = TableOutcome(r, place == 1);
        if (!objective.isEmpty())
            body += objective + outcome + kParagraph;
        if (owner)
        {
            // Uses the rating, not the place. With goal 0 and a lost final, q is 2 and the good
            // column applies, even if the club finished low in the standings. Unlike in the
            // monthly report, the goal plays no further part here.
            const SeasonColumn column = q <= 2   ? SeasonColumn::Good
                                        : q == 3 ? SeasonColumn::Normal
                                                 : SeasonColumn::Bad;
            body +=
                LongTermParagraph(column, owner->m_iConfidence, r.owner, team->GetLink(true, false, false)) +
                kParagraph;
        }
    }

    // From here on everything concerns the new season, so the goal text is taken from the team and
    // not from r.goal. Without an owner the sentence begins with the board.
    body += NewsText::tr("%1 has specified the following objective for the new season: %2")
                .arg(r.owner, team->GetBoardGoalText().toHtmlEscaped()) +
            kParagraph;
    // This payroll is asked for with a different first flag than the one in SalaryClause, so the
    // two figures in the same message need not agree.
    body += NewsText::tr("Your budget to achieve this is %1 and the current payroll of your team is %2")
                .arg(Money(team->m_iBudget), Money(team->GetPayroll(true, false))) +
            kParagraph;
    // Both clauses need a league to name, so a club without one goes straight to the closing
    // words.
    if (league)
        body += DeadlineClause(*league, rules) + SalaryClause(*team, *league, rules);
    body += kParagraph + NewsText::tr("Good Luck");

    auto message = NewOwnerMessage(*team, *manager);
    message->SetBody(body);
    File(std::move(message), false);
}

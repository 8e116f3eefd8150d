/*
 * Checks the news a club's board sends: the announcement of a new general manager, the monthly
 * confidence report and the review at the season's end. The tests build a league whose standings
 * put the club on a chosen place, may add playoffs with a chosen outcome, set the owner's
 * confidence and the club's goal, post the news and compare the last message with expected text.
 * Grades and goals are plain numbers: grade 1 is the best and 5 the worst, goal 0 is the
 * championship and higher goals ask for less.
 */
#include "NewsTestSupport.h"

#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/BoardNews.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

namespace
{
// None and Missed lead to different reviews. With None the league gets no tournament and the
// standings decide; with Missed there are playoffs, but the club stands in no round of them.
enum class Outcome
{
    None, // the league has no playoffs
    Won,
    LostFinal,
    LostSemifinal,
    LostQuarterfinal,
    LostRoundOf16,
    Missed
};

// The owner's long-term column, told apart by his words at two confidences.
enum class Column
{
    // Low confidence after a good season is introduced with "Despite the good", high confidence
    // after a bad one with "Despite the bad"; a normal season gets neither opening.
    Good,
    Normal,
    Bad
};

// Holds the league from the constructor on, but no clubs yet: a test picks the size of the table
// and the club's place through BuildTable, and then may add playoffs. The tests use m_pClub,
// m_pManager and m_pOwner after BuildTable has run StaffClub.
class BoardNews : public NewsTest
{
protected:
    BoardNews() { BuildLeague(); }

    // A league of n clubs with the club (team 0) on the given place. Team 1
    // is the Bergen Bears, the other finalist of the playoffs.
    void BuildTable(int n, int place)
    {
        // The list of teams has to be empty here, because the clubs are reached below by the
        // indexes 0, 1 and place - 1. At least two clubs are needed, as team 1 gets a name of its
        // own, and place has to lie between 1 and n.
        for (int i = 0; i < n; ++i)
        {
            CTeam* t = m_World.AddTeam();
            t->m_iLeagueId = m_pLeague->m_iId;
            t->m_sName = QStringLiteral("Club %1").arg(i);
            // Points fall by one from club to club, 100, 99, 98 and so on, so no two clubs are
            // level and the index gives the place until the steps below change it.
            t->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - i);
        }
        StaffClub(g_Teams.at(0));
        g_Teams.at(1)->m_sName = QStringLiteral("Bergen");
        g_Teams.at(1)->m_sNickname = QStringLiteral("Bears");
        // The club takes the points that belong to its place, and the team that had them moves to
        // the top with 100. For place 4 the club gets 97 and team 3 goes from 97 to 100, which
        // gives the order team 3, team 1, team 2, club, with no tie.
        m_pClub->m_currentSeason.m_iPoints = static_cast<uint16_t>(101 - place);
        if (place > 1)
            g_Teams.at(place - 1)->m_currentSeason.m_iPoints = 100;
        m_pClub->m_iBudget = 12000000;
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pClub->m_bHumanManaged = true;
    }

    // startRound is the round the playoffs open with: 3 the round of sixteen, 2 the quarterfinals,
    // 1 the semifinals, 0 the final alone. It must not be later than the round the outcome names,
    // so a club that goes out in the quarterfinals needs 2 or 3.
    CTournament* AddPlayoffs(uint16_t startRound, Outcome outcome)
    {
        CTournament* p = m_World.AddTournament();
        p->m_iLeagueId = m_pLeague->m_iId;
        p->SetName(QStringLiteral("NOHL Playoffs"));
        p->SetRounds(startRound);
        // Team ids follow the order in which BuildTable adds the clubs, so BuildTable has to run
        // first and give at least three of them.
        const int club = 0, bears = 1, third = 2;
        // A pairing is kept as a club, its score, the other club and its score, the higher score
        // marking the winner. The final starts out between the Bears and a third club, which
        // stands for the outcomes in which the club doesn't get that far.
        p->m_vFinal = {bears, 3, third, 1};
        switch (outcome)
        {
        case Outcome::Won:
            p->m_vFinal = {club, 3, bears, 1};
            break;
        case Outcome::LostFinal:
            p->m_vFinal = {bears, 3, club, 2};
            break;
        case Outcome::LostSemifinal:
            // The club is entered in the round it lost and left out of the rounds before. The
            // review still credits it with the quarterfinals when the playoffs began earlier, so
            // that credit has to come from the starting round and not from a search for the club.
            p->m_vSemifinals[2] = club;
            break;
        case Outcome::LostQuarterfinal:
            p->m_vQuarterfinals[4] = club;
            break;
        case Outcome::LostRoundOf16:
            p->m_vRoundOfSixteen[6] = club;
            break;
        // Missed: the club is in no round. None doesn't come here, as the season review test adds
        // no playoffs for it.
        default:
            break;
        }
        return p;
    }

    // The monthly report opens with the full link and the season review uses the short one, so the
    // flag has to fit the news being checked.
    QString OwnerLink(bool full) const { return m_pOwner->GetLink(full, false); }
    QString ClubLink() const { return m_pClub->GetLink(true, false, false); }
};

// %O the owner's link, %N his plain full name, %C the club's link.
QString Fill(const char* text, const QString& owner, const QString& name, const QString& club)
{
    // The steps run one after another over the same string, so a link or name must not itself
    // contain %N or %C, or a later step would fill it again.
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1String("%O"), owner);
    s.replace(QLatin1String("%N"), name);
    s.replace(QLatin1String("%C"), club);
    return s;
}
} // namespace

TEST_F(BoardNews, NewJobIsLeagueNewsOfTheClub)
{
    BuildTable(5, 1);
    // The raw string needs its own delimiter x, since the subject ends in a bracket followed by a
    // quote, which would close a plain raw string early. Category 3 gives the subject and category
    // 2 the body.
    LoadTexts(QStringLiteral(
        R"x(<CAT id="3"><OBJ id="1" text="[%teamname] hire [%personname f l] ([%leagueabbr])"/></CAT>
                                <CAT id="2"><OBJ id="2" text="[%personlink] takes over [%teamlink nick] in the [%leaguename]."/></CAT>)x"));
    PostNewJobNews(m_pClub, m_pManager, m_pLeague);
    ASSERT_EQ(Filed(), 1);
    CMessage* m = Last();
    EXPECT_EQ(m->m_iKind, CMessage::KindNews);
    EXPECT_EQ(m->m_iCategory, 0);
    EXPECT_EQ(m->m_byLevel, 3);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
    // The club isn't listed among the teams although the news is about it; the reference below is
    // what leads to the club.
    EXPECT_EQ(m->m_iTeamIds[0], -1);
    EXPECT_EQ(m->m_iPlayerIds[0], -1);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
    EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
    EXPECT_EQ(m->m_Date, QDate(2014, 9, 1));
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Tromsø hire Kari Lund (NOHL)"));
    EXPECT_EQ(m->GetBody(), m_pManager->GetLink(true, false) + QStringLiteral(" takes over ") + ClubLink() +
                                QStringLiteral(" in the Nordic Hockey League."));
}

TEST_F(BoardNews, MonthlyReportHeaderAndRecipient)
{
    BuildTable(5, 1);
    // In order: the club, the manager who receives it, the grade of the season, the grade of the
    // last month, the month's record and the on-course flag.
    PostBoardReportNews({m_pClub, m_pManager, 2, 2, QStringLiteral("5-2-1"), true});
    ASSERT_EQ(Filed(), 1);
    CMessage* m = Last();
    EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
    EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
    // The report is for reading: neither the message nor its link waits for a reply.
    EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerNone);
    EXPECT_EQ(m->m_byLevel, 3);
    // Only the manager's inbox shows it: no club, league or player is named.
    EXPECT_EQ(m->m_iLeagueIds[0], -1);
    EXPECT_EQ(m->m_iTeamIds[0], -1);
    EXPECT_EQ(m->m_iPlayerIds[0], -1);
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Board Confidence Update"));
    ASSERT_EQ(m_Store.Links().size(), 1);
    EXPECT_EQ(m_Store.Links().at(0)->m_iRecipientId, m_pManager->m_iId);
    EXPECT_FALSE(m_Store.Links().at(0)->m_bAwaitsAnswer);
}

// The rows show three separate choices: the first paragraph goes by the season's grade and the
// goal, the second by the month's grade set against the season's, and the third by the owner's
// confidence set against how the season went.
TEST_F(BoardNews, MonthlyReportParagraphs)
{
    struct Case
    {
        // s grades the season and m the last month, from 1, the best, to 5, the worst. g is
        // written to the club as its goal and k to the owner as his confidence, for which the rows
        // go from 0 to 95.
        int s, m, g, k;
        bool onCourse;
        const char* p1;
        const char* p2;
        const char* p3;
    };
    // Several rows sit on the borders of the confidence bands: 25 is very unhappy and 26 unhappy,
    // 55 concerned and 56 satisfied, 80 satisfied and 81 happy, 90 happy and 91 very happy. The
    // goal softens the first paragraph: season grade 5 is a complete failure with goal 0 or 1,
    // very disappointing with goal 2 and disappointing with goal 3. In the second, the month's
    // grade 2 reads as a drop after season grade 1 and as an improvement after 3 or 5.
    const Case cases[] = {
        {1, 1, 0, 50, false, "%O thinks that this season is successful so far and the team plays very well.",
         " The performance in the last few weeks confirms this impression, your record in the last month is "
         "5-2-1",
         "Despite the good current performance of the team, in general %N is concerned about your work as "
         "General "
         "Manager of the %C. You have to sustain the good work of this season."},
        {5, 5, 1, 25, false,
         "%O thinks that this season is a complete failure so far, you really need to improve the team "
         "significanty.",
         " The performance in the last few weeks confirms this impression, your record in the last month is "
         "5-2-1",
         "From a long-term perspective, %N is very unhappy about your work as General Manager of the %C. You "
         "better "
         "start winning or you have to find a new job."},
        {3, 1, 2, 26, false,
         "%O thinks that this season has proceeded quite promising so far, the team appears to be in decent "
         "shape.",
         "In the last few weeks, the team plays very well and it would be great to maintain this excellent "
         "performance. Your record in the last month is 5-2-1.",
         "From a long-term perspective, %N is unhappy about your work as General Manager of the %C. You have "
         "to get "
         "the team back on track very soon."},
        {3, 2, 0, 91, true,
         "%O thinks that this season has progressed decently so far, but the team needs to maintain this "
         "performance "
         "in order to achieve our goal.",
         "In the last few weeks, the team plays promisingly and the team needs to build on this performance. "
         "Your "
         "record in the last month has improved to 5-2-1.",
         "From a long-term perspective, %N is very happy with your work as General Manager of the %C and he "
         "looks "
         "forward to a successful future."},
        {4, 3, 3, 60, false,
         "%O thinks that this season has progressed decently so far, but the team needs to improve in order "
         "to "
         "achieve our goal.",
         "In the last few weeks the team plays decently and is on the right track. Your record in the last "
         "month has "
         "improved to 5-2-1.",
         "From a long-term perspective, %N is satisfied with your work as General Manager of the %C and he "
         "looks "
         "forward to a promising future."},
        {3, 4, 4, 45, false,
         "%O thinks that this season has proceeded promisingly so far, the team appears to be in good shape.",
         "However, the team has not been very successful in the last few weeks, the performance of the team "
         "needs to "
         "improve again. Your record in the last month is only 5-2-1.",
         "From a long-term perspective, %N is concerned about your work as General Manager of the %C. You "
         "have to "
         "make the necessary changes to get back on track."},
        {4, 5, 2, 90, false,
         "%O thinks that this season has been disappointing so far. The performance of the team needs to "
         "improve "
         "significanty.",
         "The team shows a very bad performance in the last few weeks, you must change this urgently. Your "
         "record in "
         "the last month is only 5-2-1.",
         "Despite the bad performance in this season, in general, %N is happy with your work as General "
         "Manager of "
         "the %C and he is sure that you are able to bring the team back on track."},
        {2, 1, 4, 81, false,
         "%O thinks that this season has proceeded very promisingly so far, the team plays much better than "
         "expected.",
         "In the last few weeks, the team plays very well and it would be great to maintain this excellent "
         "performance. Your record in the last month is 5-2-1.",
         "From a long-term perspective, %N is happy with your work as General Manager of the %C and he looks "
         "forward "
         "to a successful future."},
        {1, 2, 1, 35, false,
         "%O thinks that this season is a great success so far and the team is in outstanding shape.",
         "In the last few weeks, the team plays good but you need to ensure that the team remains "
         "successful. In the "
         "last month your record dropped to 5-2-1.",
         "Despite the good current performance of the team, in general %N is unhappy about your work as "
         "General "
         "Manager of the %C. You have to continue the good work of this season."},
        {2, 3, 1, 55, false,
         "%O thinks that this season has proceeded promisingly so far and you should continue with your good "
         "work.",
         "However, the team plays worse in the last few weeks, the performance has to improve. Your record "
         "in the "
         "last month has dropped to 5-2-1.",
         "Despite the good current performance of the team, in general %N is concerned about your work as "
         "General "
         "Manager of the %C. You have to sustain the good work of this season."},
        {5, 3, 0, 10, false,
         "%O thinks that this season is a complete failure so far, you really need to improve the team "
         "significanty.",
         "In the last few weeks the team plays decently, but the team needs to improve even further. The "
         "record in "
         "the last month is 5-2-1.",
         "From a long-term perspective, %N is very unhappy about your work as General Manager of the %C. You "
         "better "
         "start winning or you have to find a new job."},
        {5, 4, 3, 80, false,
         "%O thinks that this season is disappointing so far, you really need to improve the team.",
         "In the last few weeks, the team has been slightly better, but the performance needs to improve "
         "significanty. The record in the last month is 5-2-1.",
         "Despite the bad performance in this season, in general, %N is satisfied with your work as General "
         "Manager "
         "of the %C and he thinks that you are able to bring the team back on track."},
        {2, 4, 2, 56, false,
         "%O thinks that this season has proceeded very promisingly so far, the team plays much better than "
         "expected.",
         "However, the team has not been successful in the last few weeks, the performance needs to improve "
         "significanty. Your record in the last month is only 5-2-1.",
         "From a long-term perspective, %N is satisfied with your work as General Manager of the %C and he "
         "looks "
         "forward to a promising future."},
        {3, 5, 2, 0, false,
         "%O thinks that this season has proceeded quite promising so far, the team appears to be in decent "
         "shape.",
         "However, the team shows a very bad performance in the last few weeks, you must change this "
         "urgently. Your "
         "record in the last month has dropped to 5-2-1.",
         "From a long-term perspective, %N is very unhappy about your work as General Manager of the %C. You "
         "better "
         "start winning or you have to find a new job."},
        {5, 2, 2, 95, false,
         "%O thinks that this season is very disappointing so far, you really need to improve the team in "
         "order to "
         "achieve our goal.",
         "In the last few weeks, the team plays promisingly and the team needs to build on this performance. "
         "Your "
         "record in the last month has improved to 5-2-1.",
         "Despite the bad performance in this season, in general, %N is very happy with your work as General "
         "Manager "
         "of the %C and he is sure that you will lead the team to a successful future."},
    };
    BuildTable(5, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "S" << c.s << " M" << c.m << " G" << c.g << " K" << c.k);
        // The monthly report reads the goal from the club. The season review is different: it gets
        // the past season's goal as an argument and takes this field as the goal for the season to
        // come.
        m_pClub->m_iBoardGoal = static_cast<uint16_t>(c.g);
        m_pOwner->m_iConfidence = static_cast<uint16_t>(c.k);
        PostBoardReportNews({m_pClub, m_pManager, c.s, c.m, QStringLiteral("5-2-1"), c.onCourse});
        // The paragraphs themselves must hold no double break, or the split would give more than
        // three parts. The size check that follows stops the test before a missing part is
        // indexed.
        const QStringList paragraphs = Last()->GetBody().split(QStringLiteral("<br><br>"));
        ASSERT_EQ(paragraphs.size(), 3);
        const QString owner = OwnerLink(true);
        const QString name = QStringLiteral("Olav Brekke");
        EXPECT_EQ(paragraphs[0], Fill(c.p1, owner, name, ClubLink()));
        // The blank that opens the text for equal grades of 1 or 5 is part of the expected output,
        // as the paragraph is compared whole.
        EXPECT_EQ(paragraphs[1], Fill(c.p2, owner, name, ClubLink()));
        EXPECT_EQ(paragraphs[2], Fill(c.p3, owner, name, ClubLink()));
    }
}

// A club without an owner hears from the board, which has no long-term view.
TEST_F(BoardNews, MonthlyReportWithoutOwner)
{
    BuildTable(5, 1);
    // The owner isn't removed, just detached from the club, which is enough for the report to
    // speak of the board. The body then has two paragraphs, and the confidence he still holds
    // isn't mentioned.
    m_pOwner->SetTeamId(-1);
    m_pClub->m_iBoardGoal = 0;
    PostBoardReportNews({m_pClub, m_pManager, 1, 1, QStringLiteral("9-0-0"), true});
    EXPECT_EQ(Last()->GetBody(),
              QStringLiteral(
                  "The board thinks that this season is successful so far and the team plays very well."
                  "<br><br> The performance in the last few weeks confirms this impression, your record in "
                  "the last month is 9-0-0"));
}

// The review as one table over standings, goals and playoff outcomes.
TEST_F(BoardNews, SeasonReviewByGoalStandingAndPlayoffs)
{
    // A row describes a finished season. goal is what had been asked of the club in it, teams and
    // place give the standings, and review is the expected first paragraph.
    struct Case
    {
        const char* name;
        int goal;
        // A start before the round that was lost lets the review say the club has won a round: out
        // in the quarterfinals, it has won the round of sixteen with 3 and nothing with 2.
        int startRound; // of the playoffs; ignored without them
        Outcome outcome;
        int teams, place;
        // Matters for goal 4: with relegation the last club has just stayed in the league, without
        // it the goal is worded as rebuilding the team.
        bool relegation;
        const char* review; // %O the owner's short link
        // Tested apart from the words, because the two can differ: with goal 4 and eighth place,
        // reaching the semifinals is called a great success but the column stays bad.
        Column column;
    };
    // With playoffs the round reached counts more than the table: first place with goal 1 is a bad
    // season when the playoffs were missed, ninth place a good one when the final was lost. The
    // table decides for goal 3 when the playoffs were missed, where fifth of ten is normal and
    // seventh bad. Without playoffs the place counts as a share of the table: fourth of ten and
    // second of five get the same words, while third of twenty is praised more than second of ten.
    const Case cases[] = {
        {"champion", 0, 3, Outcome::Won, 10, 4, false,
         "Your objective was to win the Championship. You have achieved this objective by winning the Finals "
         "against "
         "Bergen Bears. The season was a complete success.",
         Column::Good},
        {"goal 0, missed", 0, 3, Outcome::Missed, 10, 2, false,
         "Your objective was to win the Championship but you have not even reached the playoffs. The season "
         "was a "
         "complete failure.",
         Column::Bad},
        {"goal 0, out in the round of sixteen", 0, 3, Outcome::LostRoundOf16, 10, 2, false,
         "Your objective was to win the Championship but you have lost in the Round Of Sixteen. The season "
         "was very "
         "disappointing.",
         Column::Bad},
        {"goal 0, out in the quarterfinals", 0, 3, Outcome::LostQuarterfinal, 10, 1, false,
         "Your objective was to win the Championship but you have lost in the Quarterfinals. The season was "
         "a "
         "disappointment, but at least we have won the Round Of Sixteen.",
         Column::Normal},
        {"goal 0, out in the first round, the quarterfinals", 0, 2, Outcome::LostQuarterfinal, 10, 1, false,
         "Your objective was to win the Championship but you have lost in the Quarterfinals. The season was "
         "very "
         "disappointing.",
         Column::Normal},
        {"goal 0, out in the semifinals", 0, 3, Outcome::LostSemifinal, 10, 1, false,
         "Your objective was to win the Championship but you have lost in the Semifinals. The season was not "
         "successful, but at least we have won the Quarterfinals.",
         Column::Normal},
        {"goal 0, out in the first round, the semifinals", 0, 1, Outcome::LostSemifinal, 10, 1, false,
         "Your objective was to win the Championship but you have lost in the Semifinals. The season was "
         "disappointing.",
         Column::Normal},
        {"goal 0, lost the final", 0, 3, Outcome::LostFinal, 10, 9, false,
         "Your objective was to win the Championship. Although you have not won the championship, you have "
         "almost "
         "succeeded, won the Semifinals and reached the Finals.",
         Column::Good},
        {"goal 0, lost the only round", 0, 0, Outcome::LostFinal, 10, 9, false,
         "Your objective was to win the Championship. Although you have not won the championship, you have "
         "almost "
         "succeeded and reached the Finals.",
         Column::Good},
        {"goal 1, champion", 1, 3, Outcome::Won, 10, 9, false,
         "Your objective was to reach the playoffs. You have not only achieved this objective but also won "
         "the Finals "
         "against Bergen Bears. The season was a complete success.",
         Column::Good},
        {"goal 1, missed", 1, 3, Outcome::Missed, 10, 1, false,
         "Your objective was to reach the playoffs but you have not reached the NOHL Playoffs. The season "
         "was a "
         "disappointment.",
         Column::Bad},
        {"goal 1, out in the round of sixteen", 1, 3, Outcome::LostRoundOf16, 10, 1, false,
         "Your objective was to reach the playoffs and you have reached the NOHL Playoffs but lost directly "
         "in the "
         "Round Of Sixteen. This was a decent season.",
         Column::Normal},
        {"goal 1, out in the quarterfinals", 1, 3, Outcome::LostQuarterfinal, 10, 9, false,
         "Your objective was to reach the playoffs and you have reached the NOHL Playoffs. You have won the "
         "Round Of "
         "Sixteen and reached the Quarterfinals. This was a successful season.",
         Column::Normal},
        {"goal 1, out in the first round, the quarterfinals", 1, 2, Outcome::LostQuarterfinal, 10, 9, false,
         "Your objective was to reach the playoffs and you have reached the NOHL Playoffs but lost directly "
         "in the "
         "Quarterfinals. This was a decent season.",
         Column::Normal},
        {"goal 1, out in the semifinals", 1, 3, Outcome::LostSemifinal, 10, 9, false,
         "Your objective was to reach the playoffs and you have reached the NOHL Playoffs. You have won the "
         "Quarterfinals and reached the Semifinals. This was a successful season.",
         Column::Good},
        {"goal 1, out in the first round, the semifinals", 1, 1, Outcome::LostSemifinal, 10, 9, false,
         "Your objective was to reach the playoffs and you have reached the NOHL Playoffs but lost directly "
         "in the "
         "Semifinals. Anyway, this was a successful season.",
         Column::Good},
        {"goal 1, lost the final", 1, 3, Outcome::LostFinal, 10, 9, false,
         "Your objective was to reach the playoffs. You have won the Semifinals and reached the Finals. This "
         "was a "
         "very successful season.",
         Column::Good},
        {"goal 1, lost the only round", 1, 0, Outcome::LostFinal, 10, 9, false,
         "Your objective was to reach the playoffs but lost directly in the Finals. Anyway, this was a very "
         "successful season.",
         Column::Good},
        {"goal 2, champion", 2, 3, Outcome::Won, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs. You have not only achieved "
         "this "
         "objective but also won the Finals against Bergen Bears. The season was a complete success.",
         Column::Good},
        {"goal 2, missed", 2, 3, Outcome::Missed, 10, 1, false,
         "%O has hoped that it would have been possible to reach the playoffs but you didn't make it.",
         Column::Bad},
        {"goal 2, out in the round of sixteen", 2, 3, Outcome::LostRoundOf16, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs and you have reached the NOHL "
         "Playoffs. "
         "This was a successful season, although you lost directly in the Round Of Sixteen.",
         Column::Good},
        {"goal 2, out in the first round, the quarterfinals", 2, 2, Outcome::LostQuarterfinal, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs and you have reached the NOHL "
         "Playoffs. "
         "This was a successful season, although you lost directly in the Quarterfinals.",
         Column::Good},
        {"goal 2, out in the quarterfinals", 2, 3, Outcome::LostQuarterfinal, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs and you have reached the NOHL "
         "Playoffs. "
         "You have won the Round Of Sixteen and reached the Quarterfinals. This was a very successful "
         "season.",
         Column::Good},
        {"goal 2, out in the semifinals", 2, 3, Outcome::LostSemifinal, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs and you have reached the NOHL "
         "Playoffs. "
         "You have won the Quarterfinals and reached the Semifinals. This was a very successful season.",
         Column::Good},
        {"goal 2, lost the only round", 2, 0, Outcome::LostFinal, 10, 9, false,
         "%O has hoped that it would have been possible to reach the playoffs and you have reached the NOHL "
         "Playoffs. "
         "This was a very successful season, although you lost in the Finals.",
         Column::Good},
        {"goal 3, champion", 3, 3, Outcome::Won, 10, 9, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also won the "
         "Finals "
         "against Bergen Bears. The season was a huge success.",
         Column::Good},
        {"goal 3, out in the round of sixteen", 3, 3, Outcome::LostRoundOf16, 10, 9, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also reached "
         "the NOHL "
         "Playoffs. This was a very successful season.",
         Column::Good},
        {"goal 3, out in the quarterfinals", 3, 3, Outcome::LostQuarterfinal, 10, 9, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also reached "
         "the "
         "Quarterfinals of the NOHL Playoffs. This was a very successful season.",
         Column::Good},
        {"goal 3, out in the semifinals", 3, 3, Outcome::LostSemifinal, 10, 9, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also reached "
         "the "
         "Semifinals of the NOHL Playoffs. This season was a great success.",
         Column::Good},
        {"goal 3, lost the final", 3, 3, Outcome::LostFinal, 10, 9, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also reached "
         "the "
         "Finals of the NOHL Playoffs. This season was a huge success.",
         Column::Good},
        {"goal 3, missed, middle of the table", 3, 3, Outcome::Missed, 10, 5, false,
         "Your objective was to rebuild the team and your are on a good path with rebuilding the team. This "
         "was a "
         "promising season.",
         Column::Normal},
        {"goal 3, missed, lower table", 3, 3, Outcome::Missed, 10, 7, false,
         "Your objective was to rebuild the team and your are on a decent path with rebuilding the team but "
         "you "
         "still have to improve the team.",
         Column::Bad},
        {"goal 3, missed, bottom", 3, 3, Outcome::Missed, 10, 10, false,
         "Your objective was to rebuild the team but there was no progress in the last season. You really "
         "need to "
         "improve the team this season.",
         Column::Bad},
        {"goal 4, missed, bottom, relegation", 4, 3, Outcome::Missed, 10, 10, true,
         "Your objective was to stay in the league and you have reached the objective, but it was close. You "
         "really "
         "need to improve the team in the new season.",
         Column::Bad},
        {"goal 4 keeps the table's grade in the semifinals", 4, 3, Outcome::LostSemifinal, 10, 8, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also reached "
         "the "
         "Semifinals of the NOHL Playoffs. This season was a great success.",
         Column::Bad},
        {"goal 4, champion from the bottom", 4, 3, Outcome::Won, 10, 8, false,
         "Your objective was to rebuild the team. You have not only achieved this objective but also won the "
         "Finals "
         "against Bergen Bears. The season was a huge success.",
         Column::Good},
        // Leagues without playoffs: the standings decide.
        {"no playoffs, goal 0, leader", 0, 0, Outcome::None, 10, 1, false,
         "Your objective was to win the Championship and you have won the Championship. Your team has been "
         "outstanding and the season was a complete success.",
         Column::Good},
        {"no playoffs, goal 1, leader of five", 1, 0, Outcome::None, 5, 1, false,
         "Your objective was to finish in the upper third of the standings. You have not only achieved this "
         "objective but also won the Championship. Your team has been outstanding and the season was a "
         "complete "
         "success.",
         Column::Good},
        {"no playoffs, goal 0, second of ten", 0, 0, Outcome::None, 10, 2, false,
         "Your objective was to win the Championship  but you did not reach this objective. This was a "
         "rather "
         "disappointing season, the team has not reached his potential.",
         Column::Good},
        {"no playoffs, goal 1, second of ten", 1, 0, Outcome::None, 10, 2, false,
         "Your objective was to finish in the upper third of the standings and the team has shown a really "
         "decent "
         "performance. This was a promising season, the team has made significant progres.",
         Column::Good},
        {"no playoffs, goal 1, third of twenty", 1, 0, Outcome::None, 20, 3, false,
         "Your objective was to finish in the upper third of the standings. You have not only achieved this "
         "objective but also made significant progress and developt a great team. This was a brilliant "
         "season.",
         Column::Good},
        {"no playoffs, goal 2, fourth of ten", 2, 0, Outcome::None, 10, 4, false,
         "Your objective was to finish in the upper half of the standings and the team has shown a good "
         "performance. "
         "This was a promising season but you have to further improve the team.",
         Column::Normal},
        {"no playoffs, goal 2, second of five", 2, 0, Outcome::None, 5, 2, false,
         "Your objective was to finish in the upper half of the standings and the team has shown a good "
         "performance. "
         "This was a promising season but you have to further improve the team.",
         Column::Normal},
        {"no playoffs, goal 2, sixth of ten", 2, 0, Outcome::None, 10, 6, false,
         "Your objective was to finish in the upper half of the standings but you did not reach this "
         "objective, the "
         "performance of the team was inadequate and this was a disappointing season.",
         Column::Bad},
        {"no playoffs, goal 3, third of ten", 3, 0, Outcome::None, 10, 3, false,
         "Your objective was to rebuild the team. You have achieved this objective, the team has made "
         "significant "
         "progress in the last season. This was a very promising season.",
         Column::Good},
        {"no playoffs, goal 0, ninth of ten", 0, 0, Outcome::None, 10, 9, false,
         "Your objective was to win the Championship but you did not reach this objective, the performance "
         "of the "
         "team was very alarming and the season was a total disaster.",
         Column::Bad},
        {"no playoffs, goal 4, last, relegation", 4, 0, Outcome::None, 10, 10, true,
         "Your objective was to stay in the league and you have reached the objective, but it was close. You "
         "really "
         "need to improve the team in the new season.",
         Column::Bad},
        {"no playoffs, goal 4, last, no relegation", 4, 0, Outcome::None, 10, 10, false,
         "Your objective was to rebuild the team but there was no progress in the last season. You really "
         "need to "
         "improve the team this season.",
         Column::Bad},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture's constructor has built a league already, and the row before left its clubs
        // behind. Without a cleared world BuildTable would staff the first club of the old table
        // and change that club's points, while the new clubs were merely added.
        ClearWorld();
        BuildLeague();
        m_pRules->SetRelegationLeague(c.relegation ? 0 : -1);
        BuildTable(c.teams, c.place);
        if (c.outcome != Outcome::None)
            AddPlayoffs(static_cast<uint16_t>(c.startRound), c.outcome);

        // The long-term words at confidence 30 tell the good column, at 60 the bad.
        m_pOwner->m_iConfidence = 30;
        PostSeasonReviewNews(m_pClub, m_pManager, c.goal);
        const QString atThirty = Last()->GetBody();
        // Posts the same review again with nothing changed but the confidence, so the two bodies
        // should differ in the long-term paragraph alone.
        m_pOwner->m_iConfidence = 60;
        PostSeasonReviewNews(m_pClub, m_pManager, c.goal);
        const QString atSixty = Last()->GetBody();

        // The reviews contain no placeholder but %O, so the name and the club can stay empty.
        const QString review = Fill(c.review, OwnerLink(false), QString(), QString());
        // The double break is part of the comparison: it proves that the review ends there and no
        // further sentence follows.
        EXPECT_TRUE(atThirty.startsWith(review + QStringLiteral("<br><br>"))) << atThirty.toStdString();
        // For the row with goal 0 and missed playoffs the text at 30 has no phrase of contrast and
        // the one at 60 says "Despite the bad", so the column is Bad. If neither phrase turns up
        // the column counts as Normal, which means that a changed wording in the news would show
        // here as Normal too.
        const Column column = atThirty.contains(QStringLiteral("Despite the good")) ? Column::Good
                              : atSixty.contains(QStringLiteral("Despite the bad")) ? Column::Bad
                                                                                    : Column::Normal;
        EXPECT_EQ(static_cast<int>(column), static_cast<int>(c.column));
    }
}

// A league without deadlines, cap and floor; the whole message in order.
TEST_F(BoardNews, SeasonReviewWholeBody)
{
    BuildTable(10, 1);
    m_pClub->m_iBoardGoal = 1; // the new season's goal; no playoffs: "Upper Third"
    // Lies in the band from 56 to 80 that reads as satisfied. The season was good, so high
    // confidence needs no word of contrast and the paragraph opens with the long-term phrase.
    m_pOwner->m_iConfidence = 60;
    PostSeasonReviewNews(m_pClub, m_pManager, 1);
    CMessage* m = Last();
    EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
    EXPECT_EQ(m->m_iLeagueIds[0], -1);
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Board Confidence Update"));
    // The review writes the owner as a link in the long-term paragraph too, where the monthly
    // report has his plain name.
    const QString owner = OwnerLink(false);
    // The parts come in a fixed order, parted by double breaks: the review, the owner's long-term
    // view, the new goal, budget and payroll, deadlines and salary limits, the farewell. The
    // payroll is $0 as the club has been given no players.
    EXPECT_EQ(m->GetBody(),
              QStringLiteral(
                  "Your objective was to finish in the upper third of the standings. You have not only "
                  "achieved this objective but also won the Championship. Your team has been outstanding "
                  "and the season was a complete success.<br><br>From a long-term perspective, ") +
                  owner + QStringLiteral(" is satisfied with your work as General Manager of the ") +
                  ClubLink() + QStringLiteral(" and he looks forward to a promising future.<br><br>") +
                  owner +
                  QStringLiteral(
                      " has specified the following objective for the new season: Upper "
                      "Third<br><br>Your budget to achieve this is $12,000,000 and the current payroll of "
                      "your team is $0<br><br>The NOHL has no trading deadline, The NOHL has no Salary Cap "
                      "and no Salary Floor.<br><br>Good Luck"));
}

TEST_F(BoardNews, SeasonReviewDeadlineAndSalaryClauses)
{
    struct Case
    {
        const char* name;
        bool trading, transfer;
        int cap, floor;
        const char* clauses;
    };
    // When both deadlines are on, the trading deadline alone is named. A cap of -5 reads like 0,
    // as no cap. As soon as a cap or a floor is set, the active payroll is added and the clause
    // ends in a line break of its own, so three breaks stand before the farewell in those rows.
    const Case cases[] = {
        {"both deadlines: the trading deadline", true, true, 0, 0,
         "The NOHL trading deadline is on February 27th, 2015, The NOHL has no Salary Cap and no Salary "
         "Floor."},
        {"transfer deadline", false, true, -5, 0,
         "The NOHL transfer deadline is on January 31st, 2015, The NOHL has no Salary Cap and no Salary "
         "Floor."},
        {"floor only", false, false, 0, 50000000,
         "The NOHL has no trading deadline, the NOHL has no Salary Cap, the Salary Floor is $50,000,000 and "
         "your "
         "Active Roster Payroll is $0.<br>"},
        {"cap only", false, false, 64000000, 0,
         "The NOHL has no trading deadline, the NOHL has no Salary Floor, the Salary Cap is $64,000,000 and "
         "your "
         "Active Roster Payroll is $0.<br>"},
        {"cap and floor", false, false, 64000000, 44000000,
         "The NOHL has no trading deadline, the Salary Cap is $64,000,000, the Salary Floor is $44,000,000 "
         "and your "
         "Active Roster Payroll is $0.<br>"},
    };
    // One world serves all rows, because SetRules is given all four settings anew each time and a
    // row doesn't lean on the one before.
    BuildTable(10, 1);
    for (const Case& c : cases)
    {
        SetRules(c.trading, c.transfer, c.cap, c.floor);
        PostSeasonReviewNews(m_pClub, m_pManager, 1);
        // The end of the body is compared, so the review and the goal before it play no part; a
        // failure prints the row's name and the whole body.
        EXPECT_TRUE(
            Last()->GetBody().endsWith(QString::fromUtf8(c.clauses) + QStringLiteral("<br><br>Good Luck")))
            << c.name << ": " << Last()->GetBody().toStdString();
    }
}

// A historical game has no last season to review; a club without an owner
// hears from the board, which has no long-term view.
TEST_F(BoardNews, SeasonReviewInHistoricalGameAndWithoutOwner)
{
    BuildTable(10, 3);
    m_pClub->m_iBoardGoal = 0;
    // World kind 2 is the historical game. The body has to start with the new objective, which
    // shows that neither the review nor the long-term paragraph was put before it, even though the
    // owner is there.
    m_Sim.World().m_iWorldKind = 2;
    PostSeasonReviewNews(m_pClub, m_pManager, 2);
    EXPECT_TRUE(Last()->GetBody().startsWith(
        OwnerLink(false) + QStringLiteral(" has specified the following objective for the new "
                                          "season: Championship<br><br>")));

    // Back to a normal game, or the second half would get no review either.
    m_Sim.World().m_iWorldKind = 0;
    m_pOwner->SetTeamId(-1);
    // Playoffs turn goal 2 into reaching them; without them the review would speak of the upper
    // half of the standings.
    AddPlayoffs(CTournament::RoundOfSixteen, Outcome::Missed);
    PostSeasonReviewNews(m_pClub, m_pManager, 2);
    const QString body = Last()->GetBody();
    // section with 0 and 1 takes the first two paragraphs with the break between them. The new
    // objective following the review directly shows that the long-term paragraph was left out.
    EXPECT_EQ(
        body.section(QStringLiteral("<br><br>"), 0, 1),
        QStringLiteral("The board has hoped that it would have been possible to reach the playoffs but you "
                       "didn't make it.<br><br>The board has specified the following objective for the new "
                       "season: Championship"));
    // The phrase occurs in the long-term paragraph at every confidence tested above, which makes
    // it a mark for the whole paragraph.
    EXPECT_FALSE(body.contains(QStringLiteral("General Manager of the")));
}

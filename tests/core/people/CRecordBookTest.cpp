/*
 * Checks how season lines stored on players become ranked record lines of a league. The fixture
 * appends lines to players of the test world, and CRecordBook::Of then gathers them into one line
 * per player for a season and one for the career, skaters and goalies apart. The book is shared
 * between calls and rebuilt only after certain changes, so lines have to be in place before the
 * first Of that should see them. The ranking order is tested on record lines made by hand, without
 * a book.
 */
#include "core/people/CRecordBook.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "support/ClubTest.h"
#include "support/SuiteNames.h"

namespace record_book_test
{
class RecordBookTest : public ClubTest
{
protected:
    // Appends to the player's own list and returns the stored line, so a test can set further
    // fields on it. League and kind are open here because they decide whether the book counts a
    // line.
    CSkaterSeasonLine& Skater(CPlayer* p, int season, int league, int kind, int games, int goals)
    {
        CSkaterSeasonLine& l = p->m_lSkaterSeasonLines.emplace_back();
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iLeagueId = static_cast<uint16_t>(league);
        l.m_iKind = static_cast<uint16_t>(kind);
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iGoals = static_cast<uint16_t>(goals);
        return l;
    }
    CGoalieSeasonLine& Goalie(CPlayer* p, int season, int games, int shots, int against)
    {
        CGoalieSeasonLine& l = p->m_lGoalieSeasonLines.emplace_back();
        l.m_iSeason = static_cast<uint16_t>(season);
        l.m_iLeagueId = static_cast<uint16_t>(m_pLeague->GetId());
        l.m_iKind = 1;
        l.m_iGamesPlayed = static_cast<uint16_t>(games);
        l.m_iShotsAgainst = static_cast<uint16_t>(shots);
        l.m_iGoalsAgainst = static_cast<uint16_t>(against);
        // A full hour per game makes the goals-against average simply goals against divided by
        // games.
        l.m_iTimeOnIce = games * 3600;
        return l;
    }
};
TEST_F_IN(CRecordBook, RecordBookTest, BucketsTheLeaguesRegularSeasonLinesBySeason)
{
    const int league = m_pLeague->GetId();
    CPlayer* p = m_World.AddPlayer();
    Skater(p, 2011, league, 1, 40, 10);
    Skater(p, 2011, league, 1, 20, 5); // a second club that season
    Skater(p, 2011, league, 0, 2, 1);  // a line of every kind
    Skater(p, 2011, 9999, 5, 10, 7);   // playoffs
    // 80 games in another league, which must stay out of both the 2012 line and the career.
    Skater(p, 2012, league + 1, 1, 80, 30);
    Skater(p, 2012, league, 1, 30, 3);
    const CRecordBook& book = CRecordBook::Of(*m_pLeague);
    ASSERT_EQ(book.SeasonLines(2011, false).size(), 1u);
    const CRecordLine& season = book.SeasonLines(2011, false)[0];
    EXPECT_EQ(season.m_pPlayer, p);
    EXPECT_EQ(season.m_iSeason, 2011);
    // 40 + 20 + 2 games: the second club and the line of kind 0 are added, the 10 playoff games
    // are not. Goals go the same way, 10 + 5 + 1 = 16.
    EXPECT_EQ(season.m_iGamesPlayed, 62);
    EXPECT_EQ(season.Value(518), 16);
    ASSERT_EQ(book.SeasonLines(2012, false).size(), 1u);
    EXPECT_EQ(book.SeasonLines(2012, false)[0].Value(518), 3);
    EXPECT_TRUE(book.SeasonLines(2013, false).empty());
    ASSERT_EQ(book.CareerLines(false).size(), 1u);
    // 62 games from 2011 plus 30 from 2012.
    EXPECT_EQ(book.CareerLines(false)[0].m_iGamesPlayed, 92);
    EXPECT_TRUE(book.CareerLines(true).empty());
}

TEST_F_IN(CRecordBook, RecordBookTest, CareerRatesComeFromTheSummedCounters)
{
    CPlayer* p = m_World.AddPlayer();
    Goalie(p, 2011, 10, 100, 10); // .900
    Goalie(p, 2012, 10, 900, 45); // .950
    const CRecordBook& book = CRecordBook::Of(*m_pLeague);
    ASSERT_EQ(book.CareerLines(true).size(), 1u);
    // Saves are 90 + 855 = 945 of 1000 shots. Averaging the two seasons' percentages would give
    // .925, so this value tells the two methods apart.
    EXPECT_DOUBLE_EQ(book.CareerLines(true)[0].Value(606), 945.0 / 1000.0);
    EXPECT_DOUBLE_EQ(book.CareerLines(true)[0].Value(605), 55.0 / 20.0);
}

TEST_F_IN(CRecordBook, RecordBookTest, IsKeptUntilAGameIsPlayedOrTheDayChanges)
{
    m_pLeague->m_vSchedule.resize(2);
    CPlayer* p = m_World.AddPlayer();
    Skater(p, 2011, m_pLeague->GetId(), 1, 40, 10);
    // The build counter is static and keeps counting across tests, so only differences from this
    // value mean anything.
    const int before = CRecordBook::BuildCount();
    CRecordBook::Of(*m_pLeague);
    CRecordBook::Of(*m_pLeague);
    EXPECT_EQ(CRecordBook::BuildCount(), before + 1);
    // From here each step changes one thing, the played games, then the day, then the cleared
    // cache, and expects exactly one more build.
    m_pLeague->m_vSchedule[0].m_bPlayed = true;
    CRecordBook::Of(*m_pLeague);
    EXPECT_EQ(CRecordBook::BuildCount(), before + 2);
    m_Date.SetToday(QDate(2013, 8, 16));
    CRecordBook::Of(*m_pLeague);
    EXPECT_EQ(CRecordBook::BuildCount(), before + 3);
    CLeague::ClearLeaderCache();
    CRecordBook::Of(*m_pLeague);
    EXPECT_EQ(CRecordBook::BuildCount(), before + 4);
}

TEST_F_IN(CRecordBook, RecordBookTest, LinesRankByTheStatisticThenByName)
{
    CPlayer* a = m_World.AddPlayer();
    CPlayer* b = m_World.AddPlayer();
    m_World.SetName(a, QStringLiteral("A"), QStringLiteral("Berg"));
    m_World.SetName(b, QStringLiteral("B"), QStringLiteral("Adler"));
    CRecordLine la{a}, lb{b};
    la.m_iPoints = lb.m_iPoints = 50;
    la.m_iGoals = 20;
    lb.m_iGoals = 20;
    la.m_iGamesPlayed = 60;
    lb.m_iGamesPlayed = 70;
    // By name b would come first, so this also shows that games played are compared before names.
    EXPECT_TRUE(RecordLineOrder{521}(la, lb)) << "equal points and goals: fewer games";
    lb.m_iGamesPlayed = 60;
    // With points, goals and games level, Adler goes before Berg.
    EXPECT_TRUE(RecordLineOrder{521}(lb, la)) << "then the last name";
    la.m_dGoalsAgainstAverage = 2.1;
    lb.m_dGoalsAgainstAverage = 2.5;
    EXPECT_TRUE(RecordLineOrder{605}(la, lb)) << "the lowest average leads";
    // The order also takes pointers, and a null one ranks behind a real line whichever side it is
    // on.
    EXPECT_TRUE(RecordLineOrder{518}(&la, nullptr));
    EXPECT_FALSE(RecordLineOrder{518}(nullptr, &la));
}
} // namespace record_book_test

/*
 * Drives SimScreen against a league supplied by the base fixture and reads back what its tables,
 * labels and buttons show. The tests of standings marks and of ties call static functions and need
 * no page; the rest set up league data, build a page and read it, mostly after UpdateSimScreen.
 * With true as its second argument that call refreshes tables and bracket, while the animation
 * test leaves the argument out and counts frames. Calling it twice on one page shows whether rows
 * are reused and stale ones dropped.
 */
#include "ui/screens/SimScreen.h"
#include "core/helper/CHelper.h"
#include "core/tournament/CTournament.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/PlayoffLabel.h"

#include <QHeaderView>
#include <QPushButton>

namespace
{
class SimScreenPage : public LeagueScreenWorld
{
protected:
    // Adds a playoff competition to the major league. The pre flag makes it the pre-playoffs,
    // startRound sets the round it begins with, and mode says whether places go by the complete
    // league or by conference. The pointer is returned so that a test can go on to name rounds and
    // fill slots.
    CTournament* Competition(bool pre, uint16_t startRound, uint16_t mode)
    {
        CTournament* t = world.AddTournament();
        t->m_iKind = CTournament::KindPlayoffs;
        t->m_iLeagueId = major->GetId();
        t->m_bPrePlayoffs = pre;
        t->SetRounds(startRound);
        t->m_iParticipantsMode = mode;
        return t;
    }
    static QString Header(const Table* table, int column) { return table->headerItem()->text(column); }
    // Reads the top-level rows from top to bottom, so comparing the list checks the number of rows
    // and their order at once.
    static QStringList Column(const Table* table, int column)
    {
        QStringList texts;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            texts << table->topLevelItem(i)->text(column);
        return texts;
    }
};

// The marked places of a one-table standings of 20 clubs.
struct MarkCase
{
    const char* name;
    int playoffRound; // -1 none
    // Read only when playoffRound is not negative.
    uint16_t playoffMode;
    int preRound; // -1 none
    int relegated;
    // Positions count from 1 and stand in rising order, as the test collects them.
    std::vector<int> marked;
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimScreenMarks : public SimScreenPage, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(SimScreenMarks, MarkTheLastPlaces)
{
    const MarkCase& c = GetParam();
    // -1 has to be caught before the cast, which would turn it into 65535 and pass it on as a
    // round.
    if (c.playoffRound >= 0)
        Competition(false, static_cast<uint16_t>(c.playoffRound), c.playoffMode);
    if (c.preRound >= 0)
        Competition(true, static_cast<uint16_t>(c.preRound), CTournament::ModeCompleteLeague);
    majorRules->m_iRelegationTeams = static_cast<uint16_t>(c.relegated);
    // The size of the table is an argument, so the fixture's eight clubs can stand for a league of
    // 20.
    const SimScreen::Marks marks = SimScreen::StandingsMarks(*major, 20);
    std::vector<int> marked;
    for (int position = 1; position <= 20; ++position)
        if (marks.Marked(position))
            marked.push_back(position);
    EXPECT_EQ(marked, c.marked);
}

// A mark sits on the last place of a group. Sixteen playoff clubs mark 16, and two relegated of 20
// mark 20 - 2 = 18, the last place that stays up. With eight clubs in the pre-playoffs, four of
// the sixteen places are decided there, so 16 - 4 = 12 go straight in and the pre-playoffs reach
// down to 12 + 8 = 20. Playoffs by conference give no mark in a table of the whole league.
INSTANTIATE_TEST_SUITE_P(
    SimScreen, SimScreenMarks,
    ::testing::Values(MarkCase{"SixteenOfTheCompleteLeagueAndTwoRelegated",
                               CTournament::RoundOfSixteen,
                               CTournament::ModeCompleteLeague,
                               -1,
                               2,
                               {16, 18}},
                      MarkCase{"WithEightInThePrePlayoffs",
                               CTournament::RoundOfSixteen,
                               CTournament::ModeCompleteLeague,
                               CTournament::RoundQuarterfinals,
                               2,
                               {12, 18, 20}},
                      MarkCase{"PlayoffsByConferenceMarkNoPlayoffPlace",
                               CTournament::RoundOfSixteen,
                               CTournament::ModeConferences,
                               -1,
                               2,
                               {18}},
                      MarkCase{"NothingToMark", -1, CTournament::ModeCompleteLeague, -1, 0, {}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The relegation belongs to the minor league and names the major league as the other side. The
// three clubs come from minorRules, so the mark in a table of 20 falls on 20 - 3 = 17.
TEST_F(SimScreenPage, TheRelegationOfTheLeagueAboveMarksItsPlace)
{
    CTournament* relegation = world.AddTournament();
    relegation->m_iKind = CTournament::KindRelegation;
    relegation->m_iLeagueId = minor->GetId();
    relegation->m_iOtherLeagueId = major->GetId();
    minorRules->m_iRelegationTeams = 3;
    EXPECT_EQ(SimScreen::StandingsMarks(*major, 20).upperRelegation, 17);
}

TEST_F(SimScreenPage, TiesOrOvertimeLossesFollowTheRules)
{
    CTeam& c = *clubs[0];
    // With 1, 2 and 4 each sum tells which counters went into it: 6 is overtime plus shootout
    // losses, 3 is ties plus overtime losses, 1 is ties alone.
    c.m_currentSeason.m_iTies = 1;
    c.m_currentSeason.m_iOvertimeLosses = 2;
    c.m_currentSeason.m_iShootoutLosses = 4;
    majorRules->m_iLengthOvertime = 5;
    majorRules->m_bOvertimeDraw = false;
    majorRules->m_iPointsLossOvertime = 1;
    EXPECT_EQ(SimScreen::TiesOrOvertime(majorRules, c), 6);
    EXPECT_FALSE(SimScreen::ShowsTies(majorRules));
    // Once overtime may end in a draw, ties count and the shootout losses drop out: 1 + 2 = 3.
    majorRules->m_bOvertimeDraw = true;
    EXPECT_EQ(SimScreen::TiesOrOvertime(majorRules, c), 3);
    EXPECT_TRUE(SimScreen::ShowsTies(majorRules));
    // An overtime loss that earns no point is not counted in this column, which leaves the one
    // tie.
    majorRules->m_iPointsLossOvertime = 0;
    EXPECT_EQ(SimScreen::TiesOrOvertime(majorRules, c), 1);
    majorRules->m_iLengthOvertime = 0;
    EXPECT_EQ(SimScreen::TiesOrOvertime(majorRules, c), 1);
    EXPECT_TRUE(SimScreen::ShowsTies(majorRules));
}

TEST_F(SimScreenPage, OneConferenceGetsOneTenColumnTableWithTheManagersClubInRed)
{
    // Five wins and ten points put this club on top, which the check of the first row relies on.
    clubs[3]->m_currentSeason.m_iRegulationWins = 5;
    clubs[3]->m_currentSeason.m_iPoints = 10;
    SimScreen page(nullptr, LeagueInView());
    page.UpdateSimScreen(QString(), true);
    const Table* table = page.StandingsTable();
    EXPECT_EQ(table->columnCount(), 10);
    EXPECT_EQ(Header(table, 2), QStringLiteral("MAJOR LEAGUE"));
    EXPECT_EQ(page.StandingsTableTwo()->columnCount(), 0);
    EXPECT_TRUE(page.StandingsTableTwo()->isHidden());
    ASSERT_EQ(table->topLevelItemCount(), 8);
    EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("Club D"));
    EXPECT_EQ(table->topLevelItem(0)->text(9), QStringLiteral("10"));
    for (int i = 0; i < 8; ++i)
    {
        const QTreeWidgetItem* row = table->topLevelItem(i);
        // The ten visible columns are 0 to 9. Column 10 is not shown but carries the club's id,
        // which tells the manager's row from the others whatever the sorting.
        const bool mine = row->text(10).toInt() == clubs[0]->GetId();
        EXPECT_EQ(row->foreground(2).color(), mine ? QColor(147, 15, 15) : QColor(Qt::black)) << i;
    }
    // A second refresh reuses the rows.
    page.UpdateSimScreen(QString(), true);
    EXPECT_EQ(table->topLevelItemCount(), 8);
}

TEST_F(SimScreenPage, ConferencesShowTheManagersFirstThenTheLowestOther)
{
    major->SetConferenceName(0, QStringLiteral("Eastern"));
    major->SetConferenceName(1, QStringLiteral("Western"));
    major->SetConferenceName(2, QStringLiteral("Northern"));
    for (size_t i = 0; i < clubs.size(); ++i)
        clubs[i]->m_iConferenceId = static_cast<int>(i % 3);
    // The loop spreads the clubs over conferences 0, 1 and 2 in turn. Moving the manager's club
    // from 0 to 2 makes his conference differ from the lowest one, so the order of the pair can be
    // seen.
    clubs[0]->m_iConferenceId = 2;
    EXPECT_EQ(SimScreen::ShownConferences(*major, clubs[0]), std::make_pair(2, 0));
    EXPECT_EQ(SimScreen::ShownConferences(*major, nullptr), std::make_pair(0, 1));
    // No conference has the number 7, so the first of the pair becomes -1 and the second is still
    // the lowest one, 0.
    clubs[0]->m_iConferenceId = 7;
    EXPECT_EQ(SimScreen::ShownConferences(*major, clubs[0]), std::make_pair(-1, 0));
    clubs[0]->m_iConferenceId = 2;

    SimScreen page(nullptr, LeagueInView());
    page.UpdateSimScreen(QString(), true);
    EXPECT_EQ(page.StandingsTable()->columnCount(), 8);
    EXPECT_EQ(Header(page.StandingsTable(), 2), QStringLiteral("NORTHERN"));
    EXPECT_EQ(Header(page.StandingsTableTwo(), 2), QStringLiteral("EASTERN"));
    EXPECT_FALSE(page.StandingsTableTwo()->isHidden());
    // The two tables stand side by side: 262 + 382 = 644, which leaves four pixels before the
    // second begins at 648.
    EXPECT_EQ(page.StandingsTable()->x(), 262);
    EXPECT_EQ(page.StandingsTable()->width(), 382);
    EXPECT_EQ(page.StandingsTableTwo()->x(), 648);
}

TEST_F(SimScreenPage, LeaderRowsFollowTheLeadersAndDropFormerOnes)
{
    PlayGames(major, 8);
    CPlayer* a = Skater(clubs[0], "Alpha", 8, 9, 1);
    CPlayer* b = Skater(clubs[1], "Bravo", 8, 7, 2);
    CPlayer* c = Skater(clubs[2], "Charlie", 8, 5, 3);
    // He keeps his rank among the leaders without a club; only the club column changes, to "FA".
    b->m_iTeamId = -1; // now a free agent
    SimScreen page(nullptr, LeagueInView());
    page.UpdateSimScreen(QString(), true);
    const Table* goals = page.GoalsTable();
    ASSERT_EQ(goals->topLevelItemCount(), 3);
    EXPECT_EQ(Column(goals, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(goals, 2), QStringList({"T. Alpha (C)", "T. Bravo (C)", "T. Charlie (C)"}));
    EXPECT_EQ(Column(goals, 3), QStringList({"9", "7", "5"}));
    EXPECT_EQ(Column(goals, 1), QStringList({"", "FA", ""}));
    // Column 4 carries the player's id.
    EXPECT_EQ(goals->topLevelItem(0)->text(4).toInt(), a->m_iId);
    page.UpdateSimScreen(QString(), true);
    EXPECT_EQ(goals->topLevelItemCount(), 3);

    // A leader who no longer qualifies leaves no row of his behind.
    c->m_lSkaterSeasonLines.clear();
    // The leaders come from a cache, so the emptied season lines would not be noticed until it is
    // cleared.
    CLeague::ClearLeaderCache();
    page.UpdateSimScreen(QString(), true);
    EXPECT_EQ(goals->topLevelItemCount(), 2);
}

TEST_F(SimScreenPage, GoaliesAreSortedAgainBySavePercentageAndGoalsAgainst)
{
    PlayGames(major, 8);
    // Adams gets the larger last argument, 5 against 3, yet Baker has to lead both tables.
    CPlayer* first = Goalie(clubs[0], "Adams", 8, 5);
    CPlayer* second = Goalie(clubs[1], "Baker", 8, 3);
    first->m_lGoalieSeasonLines.front().m_iShotsAgainst = 200;
    first->m_lGoalieSeasonLines.front().m_iGoalsAgainst = 20; // .900
    // Both have eight hours on the ice, so goals against alone decide: 20 / 8 = 2.50 an hour for
    // Adams and 17 / 8 = 2.125 for Baker.
    first->m_lGoalieSeasonLines.front().m_iTimeOnIce = 8 * 3600;
    second->m_lGoalieSeasonLines.front().m_iShotsAgainst = 200;
    second->m_lGoalieSeasonLines.front().m_iGoalsAgainst = 17; // .915
    second->m_lGoalieSeasonLines.front().m_iTimeOnIce = 8 * 3600;
    SimScreen page(nullptr, LeagueInView());
    page.UpdateSimScreen(QString(), true);
    ASSERT_EQ(page.SavePctTable()->topLevelItemCount(), 2);
    EXPECT_EQ(Column(page.SavePctTable(), 2), QStringList({"T. Baker (G)", "T. Adams (G)"}));
    EXPECT_EQ(Column(page.GaaTable(), 2), QStringList({"T. Baker (G)", "T. Adams (G)"}));
}

TEST_F(SimScreenPage, TheBracketShowsThePairingsOfTheRunningCompetition)
{
    CTournament* playoffs =
        Competition(false, CTournament::RoundQuarterfinals, CTournament::ModeCompleteLeague);
    playoffs->m_asRoundNames[3] = QStringLiteral("Finals");
    // Entry 0 of a slot holds the club's id and entry 1 its wins. The opposing slot stays unset,
    // and its labels show "-".
    playoffs->SetFinalSlot(0, 0, clubs[0]->GetId());
    playoffs->SetFinalSlot(0, 1, 2);
    major->SetSeasonPhase(1);
    SimScreen page(nullptr, LeagueInView());
    auto* box2Header = page.findChild<HeaderLabel*>(QStringLiteral("header_box2"));
    ASSERT_NE(box2Header, nullptr);
    // A text the page would not write itself: if the refresh touched this header, the word would
    // be gone.
    box2Header->setText(QStringLiteral("kept"));
    page.UpdateSimScreen(QString(), true);
    EXPECT_TRUE(page.StandingsTable()->isHidden());
    EXPECT_TRUE(page.MessageTable()->isHidden());
    EXPECT_EQ(box2Header->text(), QStringLiteral("kept"));
    EXPECT_EQ(page.findChild<HeaderLabel*>(QStringLiteral("header_Box5"))->text(), QStringLiteral("Finals"));
    EXPECT_EQ(Text<PlayoffLabel>(page, QStringLiteral("Team_AwayOneBox5")), clubs[0]->GetFullName(-1));
    EXPECT_EQ(Text<PlayoffLabel>(page, QStringLiteral("Wins_AwayOneBox5")), QStringLiteral("2"));
    EXPECT_EQ(Text<PlayoffLabel>(page, QStringLiteral("Team_HomeOneBox5")), QStringLiteral("-"));
    EXPECT_EQ(Text<PlayoffLabel>(page, QStringLiteral("Wins_HomeOneBox5")), QStringLiteral("-"));
    EXPECT_FALSE(page.findChild<QLabel*>(QStringLiteral("PicAwayOneBox5"))->isHidden());

    // Back in the regular season the bracket goes and the tables come back.
    major->SetSeasonPhase(0);
    page.UpdateSimScreen(QString(), true);
    EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("Team_AwayOneBox5"))->isHidden());
    EXPECT_FALSE(page.StandingsTable()->isHidden());
}

TEST_F(SimScreenPage, MessagesShowTenAtMostWithTodayNamed)
{
    // Twelve are added for ten rows. The last one is dated today and must come first; the others
    // are three days old, so 12 January stands for a today of 15 January 2014.
    for (int i = 0; i < 12; ++i)
        AddNews(major, QStringLiteral("News %1").arg(i), QString(), i == 11 ? 0 : 3);
    SimScreen page(nullptr, LeagueInView());
    ASSERT_EQ(page.MessageTable()->topLevelItemCount(), 10);
    EXPECT_EQ(page.MessageTable()->topLevelItem(0)->text(1), QStringLiteral("News 11"));
    EXPECT_EQ(page.MessageTable()->topLevelItem(0)->text(2), QStringLiteral("Today"));
    EXPECT_EQ(page.MessageTable()->topLevelItem(1)->text(2), HelperOrDefault().GetDateTextNumeric(QDate(2014, 1, 12)))
        << "the date in the order the preferences choose";
}

TEST_F(SimScreenPage, TheAnimationCyclesThroughFifteenFrames)
{
    SimScreen page(nullptr, LeagueInView());
    EXPECT_EQ(page.FrameFile(), QStringLiteral("01.png"));
    // The page starts on frame 1, so fourteen updates bring it to 15. The next one wraps to 1, not
    // to 16 or 0.
    for (int i = 2; i <= 15; ++i)
        page.UpdateSimScreen(QString());
    EXPECT_EQ(page.FrameFile(), QStringLiteral("15.png"));
    EXPECT_EQ(page.NextFrame(), 1);
    page.UpdateSimScreen(QString());
    EXPECT_EQ(page.FrameFile(), QStringLiteral("01.png"));
}

TEST_F(SimScreenPage, TheStopButtonAsksTheRunToStop)
{
    SimScreen page(nullptr, LeagueInView());
    auto* stop = page.findChild<QPushButton*>(QStringLiteral("sub_first"));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), QStringLiteral("Press ESC or click to stop sim!"));
    stop->click();
    // The second click must leave the request standing and not switch it off again.
    stop->click();
    EXPECT_EQ(manager->GetManagerStatus(), CPersonnel::kStopRequested);
}
} // namespace

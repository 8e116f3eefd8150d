/*
 * Builds players with made-up careers, lets the watch screen list them and reads the rows back to
 * check who is near a milestone and in what order. The career helpers append season lines to a
 * player, the screen is built on the league in view and refreshed, and Sections turns its tree
 * into a map from section title to rows. Careers must be in place before the refresh that is to
 * show them. A table of cases covers the limits, and separate tests cover ties, refreshes, clicks
 * and the history.
 */
#include "ui/screens/history/MilestoneWatchScreen.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTestWorld.h"

#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace history_milestone_test
{
using history_test::HistoryScreenTest;

// OtherClub is public because the careers in the case table are lambdas outside the class and
// reach the fixture through a reference.
class MilestoneTest : public HistoryScreenTest
{
public:
    // A club of no league.
    CTeam* OtherClub() { return m_World.AddTeam(nullptr); }

protected:
    // A skater of a club of the league.
    CPlayer* AddSkater(const QString& last)
    {
        CPlayer* p = AddPlayer(last);
        // The club ties a skater to the league: the case that moves one to a club of no league
        // expects him to be left out.
        p->m_iTeamId = Club()->GetId();
        return p;
    }
    CTeam* Club()
    {
        if (!m_pClub)
            m_pClub = AddClub(QStringLiteral("Oaks"));
        return m_pClub;
    }
    // The rows of each section: the players' full names under the section's title.
    static QMap<QString, QStringList> Sections(Table* list)
    {
        QMap<QString, QStringList> sections;
        QString title;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
        {
            QTreeWidgetItem* item = list->topLevelItem(r);
            // A title row carries a QLabel as the widget of its first column and a player row does
            // not; nothing else tells them apart here.
            if (auto* label = qobject_cast<QLabel*>(list->itemWidget(item, 0)))
            {
                title = label->text();
                // Indexing a QMap inserts a missing key, so a section without players still
                // appears with an empty list and the four titles can be counted.
                sections[title];
            }
            else
                sections[title] << item->text(0) + QLatin1Char('|') + item->text(3) + QLatin1Char('|') +
                                       item->text(4) + QLatin1Char('|') + item->text(5);
        }
        return sections;
    }
    CTeam* m_pClub = nullptr;
};

// One player's career and the section row the case expects ("" for none).
struct MilestoneCase
{
    const char* name;
    bool goalie;
    std::function<void(CPlayer*, MilestoneTest&)> career;
    const char* section;
    const char* row; // "" when the player is not listed in the section
};
// GoogleTest finds this through the namespace of the argument, so it must stay beside the struct;
// failures then print the case name instead of raw bytes.
void PrintTo(const MilestoneCase& c, std::ostream* out)
{
    *out << c.name;
}

class MilestoneWatchScreenRule : public MilestoneTest, public ::testing::WithParamInterface<MilestoneCase>
{
};

TEST_P(MilestoneWatchScreenRule, ListsAPlayerOnlyNearAMilestoneAboveTheFloor)
{
    const MilestoneCase& c = GetParam();
    CPlayer* p = c.goalie ? AddPlayer(QStringLiteral("Watched"), true) : AddSkater(QStringLiteral("Watched"));
    // Runs after the player has his club, so a case can move him elsewhere or retire him, and
    // before the screen exists.
    c.career(p, *this);
    MilestoneWatchScreen screen(nullptr, LeagueInView());
    if (c.goalie)
        screen.setGoalies();
    else
        screen.updateScreen();
    const QMap<QString, QStringList> sections = Sections(screen.List());
    ASSERT_EQ(sections.size(), 4);
    // Checked first because value() gives an empty list for an unknown title too, and a misspelt
    // section would pass as not listed.
    ASSERT_TRUE(sections.contains(QLatin1String(c.section)));
    if (*c.row)
        EXPECT_EQ(sections.value(QLatin1String(c.section)), QStringList{QLatin1String(c.row)});
    else
        EXPECT_TRUE(sections.value(QLatin1String(c.section)).isEmpty());
}

// Adds a further season line rather than replacing one, so repeated calls build up a career: 700
// games and then 20 make 720.
void Skater(CPlayer* p, int games, int goals, int assists = 0)
{
    CSkaterSeasonLine& l = p->m_lSkaterSeasonLines.emplace_back();
    l.m_iSeason = 2013;
    l.m_iLeagueId = static_cast<uint16_t>(LeagueInView().league);
    l.m_iKind = 1;
    l.m_iGamesPlayed = static_cast<uint16_t>(games);
    l.m_iGoals = static_cast<uint16_t>(goals);
    l.m_iAssists = static_cast<uint16_t>(assists);
}
void Goalie(CPlayer* p, int games, int wins, int shots = 0, int against = 0, int kind = 1)
{
    CGoalieSeasonLine& l = p->m_lGoalieSeasonLines.emplace_back();
    l.m_iSeason = 2013;
    l.m_iLeagueId = static_cast<uint16_t>(kind == 5 ? 9999 : LeagueInView().league);
    l.m_iKind = static_cast<uint16_t>(kind);
    l.m_iGamesPlayed = static_cast<uint16_t>(games);
    l.m_iWins = static_cast<uint16_t>(wins);
    l.m_iShotsAgainst = static_cast<uint16_t>(shots);
    l.m_iGoalsAgainst = static_cast<uint16_t>(against);
}

// Several cases sit right at a limit. 720 games are 30 short of 750 and listed, 719 are 31 short
// and not; 150 wins are 50 short of 200 and listed, 149 are not. 199 goals are one short of 200
// and still left out, so nearness alone is not enough. Points are goals plus assists, 125 + 400 =
// 525, and saves are shots minus goals against, 10000 - 500 = 9500.
const MilestoneCase kCases[] = {
    {"Games720Listed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 720, 0); }, "MILESTONE GAMES PLAYED",
     "Test Watched|750 GP|720 GP|30 GP"},
    {"Games719NotListed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 719, 0); },
     "MILESTONE GAMES PLAYED", ""},
    {"Games500NotListed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 500, 0); },
     "MILESTONE GAMES PLAYED", ""},
    {"Games750NotListed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 750, 0); },
     "MILESTONE GAMES PLAYED", ""},
    {"Goals270Listed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 10, 270); }, "MILESTONE GOALS",
     "Test Watched|300 Goals|270 Goals|30 Goals"},
    {"Goals199NotListed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 10, 199); }, "MILESTONE GOALS",
     ""},
    {"Points525Listed", false, [](CPlayer* p, MilestoneTest&) { Skater(p, 10, 125, 400); },
     "MILESTONE POINTS", "Test Watched|600 Points|525 Points|75 Points"},
    {"Wins150Listed", true, [](CPlayer* p, MilestoneTest&) { Goalie(p, 10, 150); }, "MILESTONE WINS",
     "Test Watched|200 Wins|150 Wins|50 Wins"},
    {"Wins149NotListed", true, [](CPlayer* p, MilestoneTest&) { Goalie(p, 10, 149); }, "MILESTONE WINS", ""},
    {"Saves9500Listed", true, [](CPlayer* p, MilestoneTest&) { Goalie(p, 10, 0, 10000, 500); },
     "MILESTONE SAVES", "Test Watched|10000 Saves|9500 Saves|500 Saves"},
    {"PlayoffWinsDoNotCount", true,
     [](CPlayer* p, MilestoneTest&)
     {
         // 140 and 10 make 150, which would be listed if the second line counted; 140 alone is 60
         // short of 200.
         Goalie(p, 10, 140);
         Goalie(p, 10, 10, 0, 0, 5);
     },
     "MILESTONE WINS", ""},
    {"AGoalieElsewhereIsWatched", true,
     [](CPlayer* p, MilestoneTest& t)
     {
         Goalie(p, 10, 150);
         p->m_iTeamId = t.OtherClub()->GetId();
     },
     "MILESTONE WINS", "Test Watched|200 Wins|150 Wins|50 Wins"},
    {"ASkaterElsewhereIsNot", false,
     [](CPlayer* p, MilestoneTest& t)
     {
         Skater(p, 720, 0);
         p->m_iTeamId = t.OtherClub()->GetId();
     },
     "MILESTONE GAMES PLAYED", ""},
    {"ARetiredPlayerIsNever", false,
     [](CPlayer* p, MilestoneTest&)
     {
         Skater(p, 720, 0);
         p->m_bRetired = true;
     },
     "MILESTONE GAMES PLAYED", ""},
};

// GoogleTest builds the test names from these, so case names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(MilestoneWatchScreen, MilestoneWatchScreenRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MilestoneCase>& info)
                         { return std::string(info.param.name); });

TEST_F_IN(MilestoneWatchScreen, MilestoneTest, EqualPointsGoByGoalsThenFewerGamesThenLastName)
{
    // The four are level at 530 points, 70 short of 600. 210 goals beat 200, then 100 games beat
    // 120, and Alpha comes before More by name. They are added in another order, so the order of
    // adding cannot pass for the sorting.
    Skater(AddSkater(QStringLiteral("Fewer")), 100, 200, 330);
    Skater(AddSkater(QStringLiteral("More")), 120, 200, 330);
    Skater(AddSkater(QStringLiteral("Goals")), 100, 210, 320);
    Skater(AddSkater(QStringLiteral("Alpha")), 120, 200, 330);
    MilestoneWatchScreen screen(nullptr, LeagueInView());
    screen.updateScreen();
    QStringList names;
    for (const QString& row : Sections(screen.List()).value(QStringLiteral("MILESTONE POINTS")))
        names << row.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(names, (QStringList{"Test Goals", "Test Fewer", "Test Alpha", "Test More"}));
}

TEST_F_IN(MilestoneWatchScreen, MilestoneTest, ASubTabClickedDuringTheRefreshWaitsAndTheGoalieViewFollows)
{
    Goalie(AddPlayer(QStringLiteral("Keeper"), true), 10, 150);
    MilestoneWatchScreen screen(nullptr, LeagueInView());
    bool clicked = false;
    QObject::connect(&screen, &MilestoneWatchScreen::updateProgressDialog, &screen,
                     [&](int step, const QString&)
                     {
                         // The slot runs directly inside the emit, so the click lands in the
                         // middle of the refresh. The flag keeps it to one click, since a later
                         // refresh may report the same step.
                         if (step == 1 && !clicked)
                         {
                             clicked = true;
                             screen.PageButton(1)->click();
                         }
                     });
    QSignalSpy closed(&screen, &MilestoneWatchScreen::closeProgressDialog);
    screen.updateScreen();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(screen.GetView(), MilestoneWatchScreen::ViewGoalies);
    const QMap<QString, QStringList> sections = Sections(screen.List());
    EXPECT_EQ(screen.List()->topLevelItemCount(), 5); // four titles and the keeper, nothing twice
    EXPECT_EQ(sections.value(QStringLiteral("MILESTONE WINS")).size(), 1);
}

TEST_F_IN(MilestoneWatchScreen, MilestoneTest, CareersAreSummedOncePerDayUntilALineOrAGameIsAdded)
{
    CPlayer* p = AddSkater(QStringLiteral("Steady"));
    Skater(p, 700, 0);
    MilestoneWatchScreen screen(nullptr, LeagueInView());
    screen.updateScreen();
    // The counter belongs to the class and not to this screen, so the test compares with a
    // starting value instead of a fixed number.
    const int sums = MilestoneWatchScreen::SumCount();
    screen.updateScreen();
    EXPECT_EQ(MilestoneWatchScreen::SumCount(), sums);
    EXPECT_TRUE(Sections(screen.List()).value(QStringLiteral("MILESTONE GAMES PLAYED")).isEmpty());
    // 700 games are 50 short of 750 and not listed; the new line brings them to 720, which is
    // listed, and forces one new sum.
    Skater(p, 20, 0);
    screen.updateScreen();
    EXPECT_EQ(MilestoneWatchScreen::SumCount(), sums + 1);
    EXPECT_EQ(Sections(screen.List()).value(QStringLiteral("MILESTONE GAMES PLAYED")).size(), 1);
}

TEST_F_IN(MilestoneWatchScreen, MilestoneTest, ClicksOpenThePlayerOnlyFromAPlayerRowWithTheLeftButton)
{
    CPlayer* p = AddSkater(QStringLiteral("Target"));
    Skater(p, 720, 0);
    MilestoneWatchScreen screen(nullptr, LeagueInView());
    screen.updateScreen();
    QSignalSpy opened(&screen, &MilestoneWatchScreen::openPlayerInfoScreen);
    // The games section comes first, so row 0 is its title and row 1 the skater with 720 games.
    QTreeWidgetItem* title = screen.List()->topLevelItem(0);
    QTreeWidgetItem* row = screen.List()->topLevelItem(1);
    ASSERT_NE(row, nullptr);
    screen.OpenPlayerSlot(title, 0);
    screen.OpenPlayerSlot(row, 1);
    EXPECT_EQ(opened.count(), 0);
    screen.OpenPlayerSlot(row, 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_FALSE(opened.at(0).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().id, p->GetId());
    // The slot reads the player's number from this column, so a number that no player has opens
    // nothing.
    row->setText(MilestoneWatchScreen::kIdColumn, QStringLiteral("4711"));
    screen.OpenPlayerSlot(row, 0);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F_IN(MilestoneWatchScreen, MilestoneTest,
          ARestoredScreenShowsItsViewOfItsOwnLeagueAndEveryViewRenders)
{
    {
        MilestoneWatchScreen screen(nullptr, LeagueInView());
        EXPECT_EQ(screen.List()->topLevelItemCount(), 0); // filled once shown
        screen.setGoalies();
        history_test::ExpectRenders(screen);
    }
    ASSERT_GT(Nav().m_iCurrent, 0);
    MilestoneWatchScreen restored(history_test::LastEntry(), nullptr);
    EXPECT_EQ(restored.GetView(), MilestoneWatchScreen::ViewGoalies);
    // Another league in view: the page brought back keeps its own.
    const int own = LeagueInView().league;
    ViewLeague(m_World.AddLeague()->GetId());
    // With the same league in both places the check of the restored page's league would prove
    // nothing.
    ASSERT_NE(LeagueInView().league, own);
    restored.updateScreen();
    EXPECT_EQ(restored.GetLeagueId(), own);
    EXPECT_EQ(restored.List()->topLevelItemCount(), 4);
    restored.setSkater();
    history_test::ExpectRenders(restored);
}
} // namespace history_milestone_test

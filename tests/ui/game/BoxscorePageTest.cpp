/*
 * Players, events and scores are written into the fixture's league, a box score page is built from
 * them, and the labels and tables that come out are checked. The data goes in first: a page takes
 * its figures while it is built, so a test that changes the game afterwards builds another page.
 * The checks find their widgets by object name, position or column caption, and so hold the layout
 * as well as the texts. Finished games are addressed by league, competition and game index, while
 * the tests of a game in play set the state of a scripted engine and let the page find the game
 * there.
 */
#include "core/database/CCity.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/sim/GameStatSums.h"
#include "ui/game/BoxscoreFixture.h"
#include "ui/game/ScrollBoxGameLabel.h"
#include "ui/game/ScrollBoxLabel.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/screens/ShellState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <functional>
#include <memory>
#include <ostream>

namespace
{
// Makes the page of one finished game. The three ids must be set before SetBoxscore(), which fills
// the page from them, and the height is asked for only after that. Most tests pass -1 as the
// competition for a game of the league's own schedule.
std::unique_ptr<ScrollBoxLabel> BuildBoxscore(int league, int competition, int game)
{
    auto page = std::make_unique<ScrollBoxLabel>(nullptr);
    page->m_iLeagueId = league;
    page->m_iCompetitionId = competition;
    page->m_iGameIndex = game;
    page->SetBoxscore();
    // PageHeight() is known only once the page is filled. The lower bound of 1 matters for a page
    // without content: QWidget::grab() on a widget of no height gives a null pixmap, and the tests
    // check that the picture is not null.
    page->resize(g_iScreenWidth - 13, std::max(1, page->PageHeight()));
    return page;
}

QStringList List(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}
} // namespace

// --- A table of games: the line score and the period titles ---

struct GameCase
{
    const char* name;
    // Adds the events of the case. The fixture is passed in because the table is built before a
    // fixture exists, so a case can't hold pointers to clubs or players itself.
    std::function<void(BoxscoreFixture&, CPlayer* away, CPlayer* home)> play;
    // The stored score, set on the game apart from the events. The T column shows it: in the case
    // without events the home club still reads 0, 0, 0 and then 3.
    int awayScore;
    int homeScore;
    // Expected heads of the line score after the club column. OT appears once a game has overtime
    // or shootout events, SO once it has shootout tries, and T comes last.
    QStringList heads;
    QStringList awayRow;
    QStringList homeRow;
    // Expected summary titles in page order. An overtime gets a title by its own number when it
    // has events, so a lone goal in the seventh gives OT 7 without OT 1 to OT 6. The shootout
    // title is there even when there was no shootout.
    QStringList titles;
    int shootoutRows;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// message instead of the raw bytes of the struct.
void PrintTo(const GameCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoxscorePageGames : public BoxscoreFixture, public ::testing::WithParamInterface<GameCase>
{
};

// The cases below copy this list while they are initialised, so it has to be defined above them.
const QStringList kRegulationTitles = {"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY",
                                       "SHOOTOUT SUMMARY"};

const GameCase kGames[] = {
    {"Regulation",
     [](BoxscoreFixture& f, CPlayer* a, CPlayer* h)
     {
         f.AddEvent(CGameEvent::Goal, 1, f.m_pAway, a);
         // A saved shot must not count as a goal: the home row stays at 0 for the first period and
         // reads 0, 1, 1 with a total of 2.
         f.AddEvent(CGameEvent::ShotOnGoal, 1, f.m_pHome, h);
         f.AddEvent(CGameEvent::Goal, 2, f.m_pHome, h);
         f.AddEvent(CGameEvent::Goal, 3, f.m_pHome, h);
     },
     1, 2, List({"1", "2", "3", "T"}), List({"1", "0", "0", "1"}), List({"0", "1", "1", "2"}),
     kRegulationTitles, 0},
    {"OneOvertime",
     [](BoxscoreFixture& f, CPlayer* a, CPlayer* h)
     {
         // All three goals count in the line score. The last one has 0 as its overtime number and
         // is still listed under OT 1, and the home row becomes 0, 0, 1, 1 with a total of 2.
         f.AddEvent(CGameEvent::Goal, 1, f.m_pAway, a);
         f.AddEvent(CGameEvent::Goal, 3, f.m_pHome, h);
         // As the game's own event list keeps it: no overtime number.
         f.AddEvent(CGameEvent::Goal, 4, f.m_pHome, h, 130, 1, 0);
     },
     1, 2, List({"1", "2", "3", "OT", "T"}), List({"1", "0", "0", "0", "1"}), List({"0", "0", "1", "1", "2"}),
     List({"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY", "OT 1 SUMMARY", "SHOOTOUT SUMMARY"}),
     0},
    {"TwoOvertimes",
     [](BoxscoreFixture& f, CPlayer* a, CPlayer* h)
     {
         // The penalty alone is enough to give the first overtime its summary, though nobody
         // scored in it. Two overtimes make two titles but share a single OT column in the line
         // score.
         f.AddEvent(CGameEvent::Penalty, 4, f.m_pAway, a, 100, 1, 1);
         f.AddEvent(CGameEvent::Goal, 4, f.m_pHome, h, 50, 2, 2);
     },
     0, 1, List({"1", "2", "3", "OT", "T"}), List({"0", "0", "0", "0", "0"}), List({"0", "0", "0", "1", "1"}),
     List({"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY", "OT 1 SUMMARY", "OT 2 SUMMARY",
           "SHOOTOUT SUMMARY"}),
     0},
    {"SeventhOvertime",
     [](BoxscoreFixture& f, CPlayer*, CPlayer* h)
     { f.AddEvent(CGameEvent::Goal, 4, f.m_pHome, h, 50, 1, 7); },
     0, 1, List({"1", "2", "3", "OT", "T"}), List({"0", "0", "0", "0", "0"}), List({"0", "0", "0", "1", "1"}),
     List({"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY", "OT 7 SUMMARY", "SHOOTOUT SUMMARY"}),
     0},
    {"Shootout",
     [](BoxscoreFixture& f, CPlayer* a, CPlayer* h)
     {
         // One goal each in the second period leaves the game level, so the shootout has to supply
         // the away club's second goal.
         f.AddEvent(CGameEvent::Goal, 2, f.m_pAway, a);
         f.AddEvent(CGameEvent::Goal, 2, f.m_pHome, h);
         // The tries end 3 : 1 for the away club, but the SO column gives the winner 1 and the
         // loser 0, which fits the total: 1 + 1 = 2. Missed tries have rows too, so five tries
         // make five rows.
         f.AddEvent(CGameEvent::Goal, 5, f.m_pAway, a, 0, 0);
         f.AddEvent(CGameEvent::ShotOnGoal, 5, f.m_pHome, h, 0, 0);
         f.AddEvent(CGameEvent::Goal, 5, f.m_pAway, a, 0, 0);
         f.AddEvent(CGameEvent::Goal, 5, f.m_pHome, h, 0, 0);
         f.AddEvent(CGameEvent::Goal, 5, f.m_pAway, a, 0, 0);
     },
     2, 1, List({"1", "2", "3", "OT", "SO", "T"}), List({"0", "1", "0", "0", "1", "2"}),
     List({"0", "1", "0", "0", "0", "1"}), kRegulationTitles, 5},
    {"ShootoutWithEqualCounts",
     [](BoxscoreFixture& f, CPlayer* a, CPlayer* h)
     {
         // One goal each names no winner by count. Both SO cells then read 1, and the totals stay
         // at the stored 0 : 1 instead of being worked out from the tries.
         f.AddEvent(CGameEvent::Goal, 5, f.m_pAway, a, 0, 0);
         f.AddEvent(CGameEvent::Goal, 5, f.m_pHome, h, 0, 0);
         f.AddEvent(CGameEvent::ShotOnGoal, 5, f.m_pAway, a, 0, 0);
     },
     0, 1, List({"1", "2", "3", "OT", "SO", "T"}), List({"0", "0", "0", "0", "1", "0"}),
     List({"0", "0", "0", "0", "1", "1"}), kRegulationTitles, 3},
    {"NoEventsShowTheStoredScore", [](BoxscoreFixture&, CPlayer*, CPlayer*) {}, 0, 3,
     List({"1", "2", "3", "T"}), List({"0", "0", "0", "0"}), List({"0", "0", "0", "3"}), kRegulationTitles,
     0},
};

TEST_P(BoxscorePageGames, LineScoreTitlesAndShootout)
{
    const GameCase& c = GetParam();
    CPlayer* away = AddSkater(m_pAway, CPlayer::PosCentre, "Aho");
    CPlayer* home = AddSkater(m_pHome, CPlayer::PosCentre, "Hall");
    c.play(*this, away, home);
    // Set after the events so that the stored score is the case's own, whatever adding events does
    // to the game.
    Game().m_iAwayGoals = static_cast<uint16_t>(c.awayScore);
    Game().m_iHomeGoals = static_cast<uint16_t>(c.homeScore);

    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    // The heads are read from one pixel further right than the rows. The rows therefore have one
    // text more at the front, the club's letters, which is taken off before the period cells are
    // compared.
    EXPECT_EQ(RowTexts(page.get(), BoxscorePage::kTitle, 3, kScoringX + 1), c.heads);
    QStringList awayRow = RowTexts(page.get(), BoxscorePage::kCell, 23, kScoringX);
    QStringList homeRow = RowTexts(page.get(), BoxscorePage::kCell, 43, kScoringX);
    // These must be ASSERT and not EXPECT, because takeFirst() may not be called on an empty list.
    ASSERT_FALSE(awayRow.isEmpty());
    ASSERT_FALSE(homeRow.isEmpty());
    EXPECT_EQ(awayRow.takeFirst(), QStringLiteral("AWY"));
    EXPECT_EQ(homeRow.takeFirst(), QStringLiteral("HOM"));
    EXPECT_EQ(awayRow, c.awayRow);
    EXPECT_EQ(homeRow, c.homeRow);
    EXPECT_EQ(SummaryTitles(page.get()), c.titles);

    const QList<Table*> shootout = TablesWithCaption(page.get(), 2, QStringLiteral("RESULT"));
    // The table exists in every case, with or without tries. Its absence must end the test, as the
    // next lines index it.
    ASSERT_EQ(shootout.size(), 1);
    EXPECT_EQ(shootout.at(0)->topLevelItemCount(), c.shootoutRows);
    // A table's height is its rows plus one for the heading, at 22 pixels each: 5 tries give 6 *
    // 22 = 132. Without rows the heading goes too and the height is 0.
    EXPECT_EQ(shootout.at(0)->height(), c.shootoutRows ? (c.shootoutRows + 1) * 22 : 0);
    EXPECT_FALSE(page->grab().isNull());
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Games, BoxscorePageGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

// --- The sections ---

class BoxscorePageSections : public BoxscoreFixture
{
protected:
    // The power play summary's "PPO" cells: the visitors' row, then the home club's.
    static QStringList PowerPlayColumn(const QWidget* page)
    {
        // The column is located by its heading, not by a fixed x: the cells are looked up 20 and
        // 40 pixels below it, so the check survives a move of the whole panel.
        QList<QLabel*> titles;
        for (QLabel* label : Labels(page, BoxscorePage::kTitle))
            if (label->text() == QLatin1String("PPO"))
                titles << label;
        // With no heading, or more than one, the column is not certain. The empty list then fails
        // the caller's comparison instead of reading from a wrong place.
        if (titles.size() != 1)
            return {};
        const int x = titles[0]->x(), y = titles[0]->y();
        return RowTexts(page, BoxscorePage::kCell, y + 20, x) +
               RowTexts(page, BoxscorePage::kCell, y + 40, x);
    }
};

// The section titles and column heads speak the language the player chose.
TEST_F(BoxscorePageSections, TitlesAndHeadsSpeakTheChosenLanguage)
{
    const struct
    {
        const char* file;
        const char* powerPlay;
        const char* shots;
    } languages[] = {{"rimeholt_de", "ÜBERZAHLSTATISTIK", "SCHÜSSE AUFS TOR"},
                     {"rimeholt_fr", "AVANTAGE NUMÉRIQUE", "TIRS AU BUT"}};
    for (const auto& language : languages)
    {
        QTranslator translator;
        // The path is relative, so the test has to run from the directory that holds data.
        // QTranslator adds the .qm ending itself.
        ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(language.file)));
        // The translator is installed only while the page is built. The labels keep the text they
        // were given then, so they can be read after its removal, and the next language starts
        // from the untranslated texts.
        QCoreApplication::installTranslator(&translator);
        const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
        QCoreApplication::removeTranslator(&translator);
        QStringList titles;
        for (QLabel* label : Labels(page.get(), BoxscorePage::kTitle))
            titles << label->text();
        EXPECT_TRUE(titles.contains(QString::fromUtf8(language.powerPlay)))
            << titles.join(", ").toStdString();
        EXPECT_TRUE(titles.contains(QString::fromUtf8(language.shots))) << titles.join(", ").toStdString();
    }
}

TEST_F(BoxscorePageSections, TheRunningScoreAndTheShootoutScoreCountOnAcrossRows)
{
    CPlayer* away = AddSkater(m_pAway, CPlayer::PosCentre, "Aho");
    CPlayer* home = AddSkater(m_pHome, CPlayer::PosCentre, "Hall");
    // The time is in seconds: 425 = 7 * 60 + 5, shown as 7:05. The last argument gives the mark
    // behind the scorer's name: 2 shows PP here, 3 shows SH and 7 shows ES.
    AddEvent(CGameEvent::Goal, 1, m_pHome, home, 425, 2);
    AddEvent(CGameEvent::Goal, 2, m_pAway, away, 30, 3);
    AddEvent(CGameEvent::Goal, 3, m_pHome, home, 59, 7);
    // Shootout tries must stay out of the goal tables and out of the running score, which ends at
    // 1 : 2 with the third period's goal.
    AddEvent(CGameEvent::Goal, 5, m_pAway, away, 0, 0);
    AddEvent(CGameEvent::ShotOnGoal, 5, m_pHome, home, 0, 0);
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);

    const QList<Table*> goals = TablesWithCaption(page.get(), 2, QStringLiteral("SCORER"));
    // One goal table per regulation period.
    ASSERT_EQ(goals.size(), 3);
    EXPECT_EQ(Column(goals[0], 0), List({"7:05"}));
    EXPECT_EQ(Column(goals[0], 2), List({"Jon Hall (PP)"}));
    EXPECT_EQ(Column(goals[1], 2), List({"Jon Aho (SH)"}));
    EXPECT_EQ(Column(goals[2], 2), List({"Jon Hall (ES)"}));
    // Each goal table goes on from the score of the one before: 0 : 1, then 1 : 1, then 1 : 2. A
    // count begun afresh for every period would show 0 : 1 here.
    EXPECT_EQ(Column(goals[2], 5), List({"1"}));
    EXPECT_EQ(Column(goals[2], 6), List({"2"}));
    EXPECT_EQ(goals[0]->headerItem()->text(5), QStringLiteral("AWY"));
    EXPECT_EQ(goals[0]->headerItem()->text(6), QStringLiteral("HOM"));
    const QList<Table*> shootout = TablesWithCaption(page.get(), 2, QStringLiteral("RESULT"));
    ASSERT_EQ(shootout.size(), 1);
    EXPECT_EQ(Column(shootout[0], 2), List({"SCORE", "MISS"}));
    // The shootout keeps a score of its own from 0 : 0. The away goal makes it 1 : 0, and the miss
    // repeats 1 : 0 in its row.
    EXPECT_EQ(Column(shootout[0], 3), List({"1", "1"}));
    EXPECT_EQ(Column(shootout[0], 4), List({"0", "0"}));
    // The id column ties each row to its player, in the order the tries were taken.
    EXPECT_EQ(
        Column(shootout[0], BoxscorePage::kIdColumn),
        List({QByteArray::number(away->m_iId).constData(), QByteArray::number(home->m_iId).constData()}));
}

TEST_F(BoxscorePageSections, PenaltiesNameTheirTypeOnlyWhenTheLeagueKnowsIt)
{
    CPlayer* away = AddSkater(m_pAway, CPlayer::PosLeftWing, "Aho");
    AddEvent(CGameEvent::Penalty, 1, m_pAway, away, 61, 1);
    // A type the league doesn't list still makes a row, with the name alone and no brackets. The
    // same goes for type 7 below.
    AddEvent(CGameEvent::Penalty, 1, m_pAway, away, 62, 9999);
    AddEvent(CGameEvent::Penalty, 2, m_pAway, away, 63, 7);
    // A penalty without a player keeps its row with an empty name, so that no event is lost from
    // the table.
    AddEvent(CGameEvent::Penalty, 2, m_pHome, nullptr, 64, 1);
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    const QList<Table*> penalties = TablesWithCaption(page.get(), 2, QStringLiteral("PENALTY"));
    ASSERT_EQ(penalties.size(), 3);
    EXPECT_EQ(Column(penalties[0], 2), List({"Jon Aho (Hooking, 2 Minutes)", "Jon Aho"}));
    // A type beyond the league's list, and a player who cannot be found.
    EXPECT_EQ(Column(penalties[1], 2), List({"Jon Aho", ""}));
    EXPECT_EQ(penalties[2]->height(), 0);
    // Three penalties of the away club are the home club's power plays.
    const QStringList ppo =
        RowTexts(page.get(), BoxscorePage::kCell, Named(page.get(), "pim_away")->y() > 0 ? 0 : 0, 0);
    Q_UNUSED(ppo);
    // Each club's power plays are the other's penalties: one home penalty gives the visitors 1,
    // three away penalties give the home club 3. Those with an unknown type or player count as
    // well.
    EXPECT_EQ(PowerPlayColumn(page.get()), List({"1", "3"}));
}

// A game played since its penalties keep the power plays they gave shows
// those: a double minor cut by a goal gave two, matching minors none.
TEST_F(BoxscorePageSections, ThePowerPlaysAreTheOnesTheGameKept)
{
    CPlayer* away = AddSkater(m_pAway, CPlayer::PosLeftWing, "Aho");
    CPlayer* home = AddSkater(m_pHome, CPlayer::PosCentre, "Berg");
    AddEvent(CGameEvent::Penalty, 1, m_pAway, away, 61, 1);
    AddEvent(CGameEvent::Penalty, 2, m_pAway, away, 300, 1);
    AddEvent(CGameEvent::Penalty, 2, m_pHome, home, 300, 1);
    // One number for each event, in the order they were added above: the first away penalty gave
    // two power plays, the second and the home club's gave none.
    const int kept[3] = {2, 0, 0};
    for (int i = 0; i < 3; ++i)
    {
        // This value in m_iX marks m_iY as the number of power plays given. Without it the
        // penalties themselves would be counted, as in the test above, and the visitors would read
        // 1 instead of 0.
        Game().m_vEvents[i].m_iX = kPenaltyKeepsPowerPlays;
        Game().m_vEvents[i].m_iY = static_cast<uint16_t>(kept[i]);
    }
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    // The home club gets 2 + 0 from the two away penalties, the visitors 0 from the home club's.
    // Plain counting would also give the home club 2, so the visitors' cell is the one that tells
    // the two ways apart.
    EXPECT_EQ(PowerPlayColumn(page.get()), List({"0", "2"}));
}

TEST_F(BoxscorePageSections, SkatersSitUnderTheClubOfTheirLineSortedByPositionThenName)
{
    // His line of the game was made for the away club before his team changed. The page must go by
    // the line, so he is listed with the visitors and the home table stays empty.
    CPlayer* traded = AddSkater(m_pAway, CPlayer::PosCentre, "Zed");
    traded->m_iTeamId = m_pHome->m_iId; // traded since the game
    // The small first letter tests the order of names: capitals sort before small letters, so Zed
    // comes before abel among the centres.
    CPlayer* lower = AddSkater(m_pAway, CPlayer::PosCentre, "abel");
    CPlayer* defence = AddSkater(m_pAway, CPlayer::PosLeftDefence, "Young");
    // With -1 as the position of the line, the page falls back on the player's own position and
    // shows RW.
    CPlayer* noPosition = AddSkater(m_pAway, CPlayer::PosRightWing, "Nil", -1);
    // A line with the goaltender's position doesn't belong among the skaters, so this player is
    // missing from the expected names.
    AddSkater(m_pAway, CPlayer::PosCentre, "Goalie", CPlayer::PosGoalie);
    // A goaltender who did not play is left out of a finished game's table, which lists only the
    // starter.
    AddGoalie(m_pAway, "Backup", 0, 0, 0, 0);
    AddGoalie(m_pAway, "Starter", 1, 30, 2, 3600);
    CPlayer* ownGoalie = AddGoalie(m_pHome, "Keeper", 1, 0, 0, 65);
    traded->m_lSkaterGameEntries.back().m_iShots = 4;
    traded->m_lSkaterGameEntries.back().m_iFaceoffsTaken = 7;
    traded->m_lSkaterGameEntries.back().m_iFaceoffsWon = 4;
    traded->m_lSkaterGameEntries.back().m_iTimeEven = 903;
    traded->m_lSkaterGameEntries.back().m_iTimePowerPlay = 130;
    traded->m_lSkaterGameEntries.back().m_iPlusMinus = -2;
    traded->m_lSkaterGameEntries.back().m_iPowerPlayGoals = 1;
    lower->m_lSkaterGameEntries.back().m_iShots = 1;
    Q_UNUSED(defence);
    Q_UNUSED(noPosition);
    Q_UNUSED(ownGoalie);
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);

    const QList<Table*> skaters = TablesWithCaption(page.get(), 4, QStringLiteral("+/-"));
    ASSERT_EQ(skaters.size(), 2);
    // The club's whole name, markup and all as plain letters, is the
    // heading's tool tip; a narrow heading shows its start.
    EXPECT_EQ(skaters[0]->headerItem()->data(1, Qt::ToolTipRole).toString(),
              QStringLiteral("AWAY <B>TOWN</B>"));
    // A shortened heading ends in one extra character that marks the cut. Without it the rest must
    // be the beginning of the full name.
    EXPECT_TRUE(QStringLiteral("AWAY <B>TOWN</B>").startsWith(skaters[0]->headerItem()->text(1).chopped(1)) ||
                skaters[0]->headerItem()->text(1) == QStringLiteral("AWAY <B>TOWN</B>"))
        << skaters[0]->headerItem()->text(1).toStdString();
    EXPECT_EQ(Column(skaters[0], 1), List({"Jon Young", "Jon Zed", "Jon abel", "Jon Nil"}));
    EXPECT_EQ(Column(skaters[0], 0), List({"LD", "C", "C", "RW"}));
    EXPECT_EQ(skaters[1]->topLevelItemCount(), 0);
    // The traded centre's figures: faceoffs, times and a negative plus/minus.
    const QTreeWidgetItem* zed = skaters[0]->topLevelItem(1);
    EXPECT_EQ(zed->text(4), QStringLiteral("-2"));
    // The total is the sum of the parts: 903 + 130 = 1033 seconds, or 17:13. The columns after it
    // split it into 2:10, 0:00 and 15:03.
    EXPECT_EQ(zed->text(13), QStringLiteral("17:13"));
    EXPECT_EQ(zed->text(14), QStringLiteral("2:10"));
    EXPECT_EQ(zed->text(15), QStringLiteral("0:00"));
    EXPECT_EQ(zed->text(16), QStringLiteral("15:03"));
    // Of 7 draws he won 4 and so lost 3, and 4 / 7 is shown as 57.1. A player who took none gets a
    // dash, which avoids a division by zero.
    EXPECT_EQ(zed->text(17), QStringLiteral("4"));
    EXPECT_EQ(zed->text(18), QStringLiteral("3"));
    EXPECT_EQ(zed->text(19), QStringLiteral("57.1"));
    EXPECT_EQ(skaters[0]->topLevelItem(0)->text(19), QStringLiteral("-"));
    // Both tables leave room for 18 skaters.
    EXPECT_EQ(skaters[0]->height(), 19 * 22);
    EXPECT_EQ(skaters[1]->height(), 19 * 22);

    // The club's shots are added up from its skaters' lines: 4 of the traded centre and 1 of the
    // other make 5.
    EXPECT_EQ(Named(page.get(), "shots_away")->text(), QStringLiteral("AWY: 5"));
    EXPECT_EQ(Named(page.get(), "shots_home")->text(), QStringLiteral("HOM: 0"));
    EXPECT_EQ(Named(page.get(), "fow_away")->text(), QStringLiteral("AWY: 4"));

    const QList<Table*> goalies = TablesWithCaption(page.get(), 2, QStringLiteral("SA"));
    ASSERT_EQ(goalies.size(), 2);
    EXPECT_EQ(Column(goalies[0], 1), List({"J. Starter"}));
    // Saves are shots against less goals against, 30 - 2 = 28, and 28 / 30 reads .933. A
    // goaltender who faced no shot gets .000 instead of a division by zero.
    EXPECT_EQ(Column(goalies[0], 4), List({"28"}));
    EXPECT_EQ(Column(goalies[0], 5), List({".933"}));
    EXPECT_EQ(Column(goalies[0], 6), List({"60:00"}));
    EXPECT_EQ(Column(goalies[1], 5), List({".000"}));
    EXPECT_EQ(Column(goalies[1], 6), List({"1:05"}));
    // One goaltender is listed, yet the table keeps room for two rows and the heading.
    EXPECT_EQ(goalies[0]->height(), 3 * 22);
}

// A centre who won every draw reads "100.0" whole in the faceoff column, and
// a time "18:42" in its column, in the font the window draws the lists with:
// the system's, which a screen of more dots per inch makes larger.
TEST_F(BoxscorePageSections, AWholeFaceoffShareFitsItsColumn)
{
    CPlayer* centre = AddSkater(m_pAway, CPlayer::PosCentre, "Dot");
    centre->m_lSkaterGameEntries.back().m_iFaceoffsTaken = 12;
    centre->m_lSkaterGameEntries.back().m_iFaceoffsWon = 12;
    centre->m_lSkaterGameEntries.back().m_iTimeEven = 18 * 60 + 42;
    for (const int pixels : {12, 13, 16})
    {
        const QFont oldFont = QApplication::font();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        // The font must be in place before the page is built, because its widgets take the
        // application's font.
        QApplication::setFont(font);
        const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
        // Showing the page and handling the pending events lets the style and the layout settle
        // before anything is measured.
        page->show();
        QCoreApplication::processEvents();
        const QList<Table*> skaters = TablesWithCaption(page.get(), 4, QStringLiteral("+/-"));
        ASSERT_EQ(skaters.size(), 2);
        Table* table = skaters[0];
        const QTreeWidgetItem* row = table->topLevelItem(0);
        ASSERT_EQ(row->text(19), QStringLiteral("100.0"));
        // Column 13 is the total time on ice and column 19 the share of faceoffs won, the two with
        // the widest texts here.
        for (const int column : {13, 19})
        {
            // The room the list's style leaves the text of the cell.
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.rect = QRect(table->header()->sectionViewportPosition(column), 0, table->columnWidth(column),
                                table->visualItemRect(row).height());
            // An item's own font may set only some properties, such as bold. resolve() takes the
            // rest from the table, which gives the font the cell is drawn with.
            option.font = row->font(column).resolve(table->font());
            option.text = row->text(column);
            option.features = QStyleOptionViewItem::HasDisplay;
            const QRect textRect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
            // Qt's common style keeps this margin free on both sides of an item's text when it
            // draws it, and cuts text that is wider than what remains. That is why it is taken off
            // twice below.
            const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
            EXPECT_LE(QFontMetrics(option.font).horizontalAdvance(option.text), textRect.width() - 2 * margin)
                << option.text.toStdString() << " at " << pixels << "px in " << table->columnWidth(column);
        }
        QApplication::setFont(oldFont);
    }
}

TEST_F(BoxscorePageSections, TablesGrowWithTheirRows)
{
    // The number of skaters on the home side is set above the allowance here, so the table has to
    // follow the rows it really has.
    m_pRules->m_iEligibleSkaters = 20;
    for (int i = 0; i < 22; ++i)
        AddSkater(m_pHome, CPlayer::PosLeftWing, QByteArray("Wing").append(char('A' + i)).constData());
    for (const char* name : {"One", "Two", "Three"})
        AddGoalie(m_pAway, name, 1, 10, 1, 1200);
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    const QList<Table*> skaters = TablesWithCaption(page.get(), 4, QStringLiteral("+/-"));
    ASSERT_EQ(skaters.size(), 2);
    EXPECT_EQ(skaters[1]->topLevelItemCount(), 22);
    EXPECT_EQ(skaters[1]->height(), 23 * 22);
    // Both clubs' tables take the height of the longer one, so that what follows starts level: 22
    // skaters and the heading make 23 rows, though the visitors have no skater. The goaltenders'
    // tables do the same with 3 + 1 rows.
    EXPECT_EQ(skaters[0]->height(), 23 * 22);
    const QList<Table*> goalies = TablesWithCaption(page.get(), 2, QStringLiteral("SA"));
    ASSERT_EQ(goalies.size(), 2);
    EXPECT_EQ(goalies[0]->topLevelItemCount(), 3);
    EXPECT_EQ(goalies[0]->height(), 4 * 22);
    EXPECT_EQ(goalies[1]->height(), 4 * 22);
    // The last panels stand below the goaltenders and the page holds them.
    EXPECT_GE(page->PageHeight(), goalies[0]->y() + goalies[0]->height() + 75);
}

TEST_F(BoxscorePageSections, StarsShowTheirFiguresOfTheGame)
{
    CPlayer* skater = AddSkater(m_pAway, CPlayer::PosCentre, "Aho");
    // He belongs to the home club now, but his star line must name the club he played for in this
    // game, AWY.
    skater->m_iTeamId = m_pHome->m_iId;
    skater->m_lSkaterGameEntries.back().m_iGoals = 2;
    skater->m_lSkaterGameEntries.back().m_iAssists = 1;
    CPlayer* idle = AddGoalie(m_pHome, "Idle", 1, 0, 0, 3600);
    CPlayer* busy = AddGoalie(m_pHome, "Busy", 1, 30, 2, 3600);
    Game().m_iFirstStar = idle->m_iId;
    Game().m_iSecondStar = skater->m_iId;
    // No player was chosen as third star, so his line is a dash.
    Game().m_iThirdStar = -1;
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    // Left edge of the stars' panel. With kScoringX as the right limit, only cells of this panel
    // are read and not those of the line score on the same rows.
    const int xs = 2 + 552 + 4;
    EXPECT_EQ(RowTexts(page.get(), BoxscorePage::kCell, 23, xs, kScoringX),
              List({"J. Idle (HOM - G) SV: 0, SV%: .000"}));
    EXPECT_EQ(RowTexts(page.get(), BoxscorePage::kCell, 43, xs, kScoringX),
              List({"J. Aho (AWY - C)  G: 2,  A: 1"}));
    EXPECT_EQ(RowTexts(page.get(), BoxscorePage::kCell, 63, xs, kScoringX), List({"-"}));

    // The first page has its texts already, so the new star needs a new page. His share is written
    // as a percentage, 28 / 30 = 93.3, while no shots at all gave .000 above.
    Game().m_iFirstStar = busy->m_iId;
    const auto again = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    EXPECT_EQ(RowTexts(again.get(), BoxscorePage::kCell, 23, xs, kScoringX),
              List({"J. Busy (HOM - G) SV: 28, SV%: 93.3"}));
}

TEST_F(BoxscorePageSections, ClubNamesReachThePageEscaped)
{
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    // Without this flag the test would pass if no label named the club, as the check in the loop
    // would not run.
    bool found = false;
    for (QLabel* label : Labels(page.get(), BoxscorePage::kFinalLine))
        if (label->text().contains(QStringLiteral("team#%1").arg(m_pAway->m_iId)))
        {
            found = true;
            EXPECT_TRUE(label->text().contains(QLatin1String("&lt;b&gt;Town&lt;/b&gt;")));
        }
    EXPECT_TRUE(found);
    QSignalSpy links(page.get(), &BoxscorePage::openLabelLink);
    for (QLabel* label : Labels(page.get(), BoxscorePage::kFinalLine))
        emit label->linkActivated(QStringLiteral("team#1"));
    // Every label of the final line sends the signal, and exactly two of those signals may come
    // out of the page.
    EXPECT_EQ(links.count(), 2);
}

TEST_F(BoxscorePageSections, ALeftClickOnAPlayerRowOpensHim)
{
    CPlayer* scorer = AddSkater(m_pHome, CPlayer::PosCentre, "Hall");
    AddEvent(CGameEvent::Goal, 1, m_pHome, scorer);
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    QSignalSpy opened(page.get(), &BoxscorePage::openPlayerInfoScreen);
    const QList<Table*> goals = TablesWithCaption(page.get(), 2, QStringLiteral("SCORER"));
    ASSERT_FALSE(goals.isEmpty());
    // The second argument decides: only 0 opens the player, and 1 must do nothing.
    emit goals[0]->itemClicked(goals[0]->topLevelItem(0), 1);
    EXPECT_EQ(opened.count(), 0) << "another button";
    // A click can come without a row, so the handler has to check the item before it reads a
    // player from it.
    emit goals[0]->itemClicked(nullptr, 0);
    EXPECT_EQ(opened.count(), 0) << "no row";
    emit goals[0]->itemClicked(goals[0]->topLevelItem(0), 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<PlayerRef>(), (PlayerRef{scorer->m_iId, false}));
}

TEST_F(BoxscorePageSections, AMissingGameOrClubLeavesAnEmptyPage)
{
    // No game has this index. The page stays without a single label but can still be drawn, thanks
    // to the minimum height given by BuildBoxscore().
    const auto noGame = BuildBoxscore(m_pLeague->m_iId, -1, 40);
    EXPECT_TRUE(noGame->findChildren<QLabel*>().isEmpty());
    EXPECT_FALSE(noGame->grab().isNull());
    // A club that can't be found empties the whole page, instead of leaving it half filled with
    // one club's figures.
    Game().m_iAwayTeam = 77;
    const auto noClub = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    EXPECT_TRUE(noClub->findChildren<QLabel*>().isEmpty());
    const auto noCompetition = BuildBoxscore(m_pLeague->m_iId, 3, kGameIndex);
    EXPECT_TRUE(noCompetition->findChildren<QLabel*>().isEmpty());
}

TEST_F(BoxscorePageSections, GameInformationFindsTheArenasCity)
{
    CArena* arena = m_World.AddArena(QStringLiteral("Big Rink"));
    auto* city = new CCity();
    city->m_sName = QStringLiteral("Rinkton");
    // append() returns the id, so the city must be in the list before the tenant can refer to it.
    city->m_iId = g_Cities.append(city);
    // The arena is given no city here. The page gets it from a club that plays in the arena, even
    // one that takes no part in this game.
    CTeam* tenant = m_World.AddTeam(m_pLeague);
    tenant->m_iArenaId = arena->GetId();
    tenant->m_iCityId = city->m_iId;
    Game().m_iArenaId = arena->GetId();
    Game().m_iAttendance = 18532;
    const auto page = BuildBoxscore(m_pLeague->m_iId, -1, kGameIndex);
    const QStringList values = [&]
    {
        QStringList texts;
        // The value labels have no object name, so they are told apart by their common left edge.
        // Only direct children count, and they come in the order they were created.
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->objectName().isEmpty() && label->x() == 152)
                texts << label->text();
        return texts;
    }();
    EXPECT_EQ(values, List({"Big Rink", "Rinkton", "18,532"}));
}

// --- The game report's page: the game in play ---

class BoxscorePageInPlay : public BoxscoreFixture
{
public:
    // Stands in for the running game. Its state must be set before SetBoxscore(), since the page
    // is given no game index and takes the game from here.
    ScriptedLiveEngine m_Engine;
};

TEST_F(BoxscorePageInPlay, CurrentGameLinesAndPresentClubsDecide)
{
    CPlayer* traded = AddSkater(m_pAway, CPlayer::PosCentre, "Zed");
    // The reverse of the finished game's page: while the game is on, the present club decides, so
    // he is listed with the home club.
    traded->m_iTeamId = m_pHome->m_iId;
    // His line has the goaltender's position, yet this page lists him as a skater by his own
    // position.
    CPlayer* goalieSkating = AddSkater(m_pAway, CPlayer::PosCentre, "Odd", CPlayer::PosGoalie);
    CPlayer* noLine = AddPlayer(m_pAway, CPlayer::PosLeftWing, "None", -2);
    // On this page a goaltender who has not played is listed too, with .000 as his share.
    CPlayer* backup = AddGoalie(m_pAway, "Backup", 0, 0, 0, 0);
    CPlayer* inPlay = AddSkater(m_pAway, CPlayer::PosRightWing, "Live");
    CSkaterGameEntry live;
    live.m_iShots = 3;
    // The page must read the line of the game in progress, and the 3 shots expected below come
    // from it. The entry is a local variable, so the pointer is cleared at the end of the test,
    // before the fixture is torn down.
    inPlay->m_pGameSkaterEntry = &live;
    Q_UNUSED(goalieSkating);
    Q_UNUSED(noLine);
    Q_UNUSED(backup);
    m_Engine.State().game = &Game();

    ScrollBoxGameLabel page(nullptr);
    page.m_iLeagueId = m_pLeague->m_iId;
    page.SetBoxscore();
    const QList<Table*> skaters = TablesWithCaption(&page, 4, QStringLiteral("+/-"));
    ASSERT_EQ(skaters.size(), 2);
    EXPECT_EQ(Column(skaters[0], 1), List({"Jon Odd", "Jon Live"}));
    EXPECT_EQ(Column(skaters[1], 1), List({"Jon Zed"}));
    EXPECT_EQ(Named(&page, "shots_away")->text(), QStringLiteral("AWY: 3"));
    const QList<Table*> goalies = TablesWithCaption(&page, 2, QStringLiteral("SA"));
    ASSERT_EQ(goalies.size(), 2);
    EXPECT_EQ(Column(goalies[0], 1), List({"J. Backup"}));
    EXPECT_EQ(Column(goalies[0], 5), List({".000"}));
    EXPECT_EQ(goalies[0]->columnWidth(5), 60);
    inPlay->m_pGameSkaterEntry = nullptr;
}

// The live game's page is made in every break too: its score panel names the
// break or the period, and says "FINAL" only once the game is over.
TEST_F(BoxscorePageInPlay, TheScorePanelSaysFinalOnlyOnceTheGameIsOver)
{
    m_Engine.State().game = &Game();
    // Sets the three values the title depends on and builds a new page for each call. If no title
    // stands at that place, the empty string fails the comparison.
    const auto title = [&](int period, int phase, int clock)
    {
        m_Engine.State().period = period;
        m_Engine.State().phase = phase;
        m_Engine.State().gameClock = clock;
        ScrollBoxGameLabel page(nullptr);
        page.m_iLeagueId = m_pLeague->m_iId;
        page.SetBoxscore();
        for (QLabel* label : page.findChildren<QLabel*>(QStringLiteral("title_label")))
            if (label->x() == 2 && label->y() == 3)
                return label->text();
        return QString();
    };
    // Periods count from 0, so period 1 waiting to start is the second one, and the break before
    // it is the first intermission.
    EXPECT_EQ(title(1, CGameInPlay::PhasePeriodStart, 1200), QStringLiteral("1st INTERMISSION"));
    EXPECT_EQ(title(2, CGameInPlay::PhasePeriodStart, 1200), QStringLiteral("2nd INTERMISSION"));
    EXPECT_EQ(title(2, CGameInPlay::PhasePuckInPlay, 431), QStringLiteral("3rd PERIOD"));
    EXPECT_EQ(title(CGameInPlay::PeriodOvertime, CGameInPlay::PhaseFaceoff, 100), QStringLiteral("OVERTIME"));
    // Period and phase are the same as in the "3rd PERIOD" check. Only the clock differs, and -1
    // marks the game as over.
    EXPECT_EQ(title(2, CGameInPlay::PhasePuckInPlay, -1), QStringLiteral("FINAL"));
}

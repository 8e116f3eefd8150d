/*
 * Tests the Hall of Fame page: which members it lists, how it sums their careers, how it sorts
 * them and what a click or a return through the history does. The page reads the hall through the
 * global g_pHallOfFame, so the fixture puts a hall of its own there and restores the former one
 * afterwards. Tests induct retired players and give them season lines before opening a screen,
 * because the list is filled when the screen is built or updated.
 */
#include "ui/screens/history/HofScreen.h"
#include "core/league/CHallOfFame.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTestWorld.h"

#include <QPushButton>
#include <QSignalSpy>

namespace history_hof_test
{
using history_test::HistoryScreenTest;

class HofTest : public HistoryScreenTest
{
protected:
    void SetUp() override
    {
        HistoryScreenTest::SetUp();
        m_pSaved = g_pHallOfFame;
        g_pHallOfFame = &m_Hof;
    }
    void TearDown() override
    {
        // m_Hof dies with the fixture soon after this, so the global must stop pointing at it
        // here.
        g_pHallOfFame = m_pSaved;
        HistoryScreenTest::TearDown();
    }
    // Makes a retired player and enters him in the hall. The inductees are a flat list of id and
    // year pairs, so both values must go in together and in this order.
    CPlayer* Induct(const QString& last, int position, int year)
    {
        CPlayer* p = AddRetired(last, position == CPlayer::PosGoalie);
        // AddRetired() knows goalies and centres only; this sets the exact position, which decides
        // the view and the sort order.
        p->m_iPosition = position;
        m_Hof.m_lInductees << p->GetId() << year;
        ++m_Hof.m_iInducteeCount;
        return p;
    }
    // Reads the names in the order shown. AddRetired() gives the first name "Old", which the page
    // shortens, so "Orr" reads "O. Orr".
    static QStringList Names(const Table* list)
    {
        QStringList names;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            names << list->topLevelItem(r)->text(1);
        return names;
    }
    CHallOfFame m_Hof;
    CHallOfFame* m_pSaved = nullptr;
};

TEST_F_IN(HofScreen, HofTest, AMembersTotalsSumHisRegularSeasonsOfEveryLeague)
{
    CPlayer* p = Induct(QStringLiteral("Gretzky"), CPlayer::PosCentre, 2010);
    AddSkaterLine(p, 2000, 80, 50, 60).m_iGameTyingGoals = 3;
    CSkaterSeasonLine& other = AddSkaterLine(p, 2001, 70, 40, 50);
    // AddSkaterLine() books regular lines on the fixture's league, so the other league has to be
    // set afterwards.
    other.m_iLeagueId = 5; // another league
    other.m_iGameTyingGoals = 2;
    AddSkaterLine(p, 2001, 20, 15, 15, 0, 5, 2).m_iGameTyingGoals = 4; // playoffs
    HofScreen screen(nullptr);
    ASSERT_EQ(screen.List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = screen.List()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("C"));
    EXPECT_EQ(row->text(1), QStringLiteral("O. Gretzky"));
    EXPECT_EQ(row->text(2), QStringLiteral("2010"));
    // 80 + 70 games: the other league counts and the 20 playoff games do not. Likewise the
    // game-tying goals are 3 + 2 = 5, not 9.
    EXPECT_EQ(row->text(3), QStringLiteral("150")); // GP
    EXPECT_EQ(row->text(4), QStringLiteral("90"));  // G
    EXPECT_EQ(row->text(5), QStringLiteral("110")); // A
    EXPECT_EQ(row->text(6), QStringLiteral("200")); // PTS
    EXPECT_EQ(row->text(14), QStringLiteral("5"));  // GTG
}

TEST_F_IN(HofScreen, HofTest, EachMemberStandsInTheViewOfHisPositionAndAGoaliesMinutesAreSummed)
{
    Induct(QStringLiteral("Orr"), CPlayer::PosLeftDefence, 2001);
    CPlayer* g = Induct(QStringLiteral("Hasek"), CPlayer::PosGoalie, 2012);
    AddGoalieLine(g, 2000, 60, 1800, 120);
    AddGoalieLine(g, 2001, 40, 1200, 80).m_iLeagueId = 5;
    // Entered directly, since Induct() would create the record that has to be absent. Neither view
    // may list him.
    m_Hof.m_lInductees << 999 << 2013; // a member whose record is gone
    HofScreen screen(nullptr);
    EXPECT_EQ(Names(screen.List()), QStringList{QStringLiteral("O. Orr")});
    // The button of the view on show is disabled: 0 for the skaters, 1 for the goalies.
    EXPECT_FALSE(screen.PageButton(0)->isEnabled());
    screen.setGoalie();
    EXPECT_TRUE(screen.PageButton(0)->isEnabled());
    EXPECT_FALSE(screen.PageButton(1)->isEnabled());
    ASSERT_EQ(Names(screen.List()), QStringList{QStringLiteral("O. Hasek")});
    QTreeWidgetItem* row = screen.List()->topLevelItem(0);
    EXPECT_EQ(row->text(3), QStringLiteral("100"));
    // AddGoalieLine() gives 3600 seconds a game, so 60 + 40 games make 6000 minutes.
    EXPECT_EQ(row->text(4), QStringLiteral("6000"));  // minutes
    EXPECT_EQ(row->text(11), QStringLiteral("3000")); // SA
}

TEST_F_IN(HofScreen, HofTest, ANewListStartsWithRightWingsAndEndsWithLeftDefendersNamesZToA)
{
    Induct(QStringLiteral("Bossy"), CPlayer::PosRightWing, 1991);
    Induct(QStringLiteral("Lafleur"), CPlayer::PosRightWing, 1988);
    Induct(QStringLiteral("Potvin"), CPlayer::PosLeftDefence, 1991);
    Induct(QStringLiteral("Beliveau"), CPlayer::PosCentre, 1972);
    HofScreen screen(nullptr);
    EXPECT_EQ(Names(screen.List()), (QStringList{"O. Lafleur", "O. Bossy", "O. Beliveau", "O. Potvin"}));
    screen.List()->sortByColumn(0, Qt::AscendingOrder);
    // Ascending order is the exact reverse of the first one, names within a position included:
    // Bossy now stands before Lafleur.
    EXPECT_EQ(Names(screen.List()), (QStringList{"O. Potvin", "O. Beliveau", "O. Bossy", "O. Lafleur"}));
}

TEST_F_IN(HofScreen, HofTest, ALeftClickOpensTheRetiredPlayerARightClickOnlyRemembersTheRow)
{
    Induct(QStringLiteral("Howe"), CPlayer::PosRightWing, 1972);
    CPlayer* second = Induct(QStringLiteral("Esposito"), CPlayer::PosCentre, 1984);
    HofScreen screen(nullptr);
    QSignalSpy opened(&screen, &HofScreen::openPlayerInfoScreen);
    // Right wings come before centres, so Howe has row 0 and Esposito row 1.
    QTreeWidgetItem* row = screen.List()->topLevelItem(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->text(1), QStringLiteral("O. Esposito"));
    screen.OpenPlayerSlot(row, 1);
    EXPECT_EQ(opened.count(), 0);
    // The row is remembered even though no player was opened.
    EXPECT_EQ(screen.GetLastRow(), 1);
    screen.OpenPlayerSlot(row, 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.at(0).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().id, second->GetId());
}

TEST_F_IN(HofScreen, HofTest, TheHistoryKeepsTheViewAndTheRowAndEveryViewRenders)
{
    Induct(QStringLiteral("Roy"), CPlayer::PosGoalie, 2006);
    {
        HofScreen screen(nullptr);
        history_test::ExpectRenders(screen);
        screen.setGoalie();
        // A right click on the only goalie sets the row that the restored screen must bring back.
        screen.OpenPlayerSlot(screen.List()->topLevelItem(0), 1);
        history_test::ExpectRenders(screen);
    }
    ASSERT_GT(Nav().m_iCurrent, 0);
    // Built from the entry that the closed screen left behind, not from a fresh start, which would
    // show the skaters.
    HofScreen restored(history_test::LastEntry(), nullptr);
    EXPECT_EQ(restored.GetView(), HofScreen::ViewGoalies);
    EXPECT_EQ(restored.GetLastRow(), 0);
    EXPECT_EQ(Names(restored.List()), QStringList{QStringLiteral("O. Roy")});
    // The screen stays open while the hall is emptied, so updateScreen() has to read the members
    // again. The goalie view keeps its 13 columns without any rows.
    m_Hof.m_lInductees.clear();
    restored.updateScreen();
    EXPECT_EQ(restored.List()->topLevelItemCount(), 0);
    EXPECT_EQ(restored.List()->columnCount(), 13);
}
} // namespace history_hof_test

/*
 * Checks the register of skaters and goalies by giving players season lines in a test league,
 * opening a HistoryPlayerScreen and comparing the rows it lists. The tests add their data before
 * they construct the screen, since they read the list straight after construction or after a call
 * that switches letter or register. Rows turns the key cells back into last names, so one
 * expectation covers both the order and the keys, and SortBy stands in for a header click. Other
 * tests follow the signal a click sends and the state a screen leaves in the navigation history.
 */
#include "ui/screens/history/HistoryPlayerScreen.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>

namespace history_player_test
{
using history_test::HistoryScreenTest;

// Adds row reading and sorting to HistoryScreenTest, which supplies m_pLeague. A new screen starts
// at the letter A, so tests that list players without calling TableContentSlot use last names
// beginning with A.
class PlayerRegisterTest : public HistoryScreenTest
{
protected:
    void SetUp() override { HistoryScreenTest::SetUp(); }
    void TearDown() override { HistoryScreenTest::TearDown(); }
    // The players of the list in row order, by last name.
    static QStringList Rows(const PlayerTable* list)
    {
        QStringList names;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
        {
            const int id = list->topLevelItem(r)->text(HistoryPlayerScreen::kIdColumn).toInt();
            // An id is looked up in one of two separate lists, and cell 27 tells which: "1" means
            // retired. The cell is read from the item, so this also works in the goalie register,
            // whose view has only 13 columns.
            const bool retired = list->topLevelItem(r)->text(27) == QLatin1String("1");
            const CPlayer* p = retired ? g_RetiredPlayers.at(id) : g_Players.at(id);
            // A key that finds no player becomes "?", which makes the comparison fail with a
            // readable list instead of reading through a null pointer.
            names << (p ? p->GetLastName() : QStringLiteral("?"));
        }
        return names;
    }
    static void SortBy(PlayerTable* list, int column, bool ascending)
    {
        // customSortByColumn is given the column alone, so the direction must already stand in the
        // header's indicator when it runs. In the reverse order the rows would be sorted in the
        // previous direction.
        list->header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        list->customSortByColumn(column);
    }
};

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, TheLetterIsMatchedWithoutCaseAndTheRetiredAreListed)
{
    AddSkaterLine(AddPlayer(QStringLiteral("Dalton")), 2013, 10, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("de Vries")), 2013, 10, 1);
    AddSkaterLine(AddRetired(QStringLiteral("Dunn")), 2010, 10, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("Adams")), 2013, 10, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("Dplayoff")), 2013, 4, 1, 0, 0, 5, 3); // playoff games only
    // An empty last name has no first letter to compare, so this player checks that the letter
    // filter copes with that.
    AddPlayer(QString());
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // The slot takes the letter's position counted from 0: 3 is D here, and further down 1 is B
    // and 10 is K.
    screen.TableContentSlot(3);
    EXPECT_EQ(screen.GetLetter(), QStringLiteral("D"));
    // Case is ignored when matching but not when ordering: "de Vries" follows "Dunn" because
    // capitals sort before small letters. Adams fails the letter, and Dplayoff has no regular
    // season line.
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Dalton", "Dunn", "de Vries"}));
    EXPECT_EQ(screen.BrowsePlayers().size(), 3);
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest,
          FromToComesFromRegularSeasonLinesWhileTheTotalsAlsoHoldKindZero)
{
    CPlayer* p = AddPlayer(QStringLiteral("Archer"));
    AddSkaterLine(p, 2010, 60, 20, 10);
    AddSkaterLine(p, 2012, 70, 30, 5);
    // The seventh argument is the line's kind, here 0. The league id is set by hand so that the
    // line counts for this league.
    AddSkaterLine(p, 2014, 5, 1, 0, 0, 0).m_iLeagueId = static_cast<uint16_t>(m_pLeague->GetId());
    AddSkaterLine(p, 2013, 12, 9, 0, 0, 5, 3); // playoffs
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    ASSERT_EQ(screen.List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = screen.List()->topLevelItem(0);
    // The 2014 line of kind 0 and the 2013 playoffs both lie after 2012, so either would show up
    // here if it stretched the span.
    EXPECT_EQ(row->text(2), QStringLiteral("2010-2012"));
    // 60 + 70 + 5 = 135, and column 4 gives 20 + 30 + 1 = 51. The playoff line's 12 and 9 are in
    // neither sum.
    EXPECT_EQ(row->text(3), QStringLiteral("135")); // GP: both league seasons and the kind-0 line
    EXPECT_EQ(row->text(4), QStringLiteral("51"));
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, TotalsSortHighestFirstWithLastNameTiesAToZInBothDirections)
{
    // Ayres is added before Axel with the same 50 games, so the tie cannot come out A to Z merely
    // by keeping the order of adding.
    AddSkaterLine(AddPlayer(QStringLiteral("Ayres")), 2013, 50, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("Axel")), 2013, 50, 1);
    AddSkaterLine(AddRetired(QStringLiteral("Amos")), 2010, 90, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("Abbot")), 2013, 10, 1);
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // On a totals column the ascending indicator means highest first: 90, 50, 50, 10. The
    // descending one turns the totals round but leaves Axel before Ayres.
    SortBy(screen.List(), 3, true);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Amos", "Axel", "Ayres", "Abbot"}));
    SortBy(screen.List(), 3, false);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Abbot", "Axel", "Ayres", "Amos"}));
    // Column 1 has no such inversion: descending gives the last names from Z to A.
    SortBy(screen.List(), 1, false);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Ayres", "Axel", "Amos", "Abbot"}));
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, FromToSortsByTheFirstSeasonThenTheLast)
{
    CPlayer* a = AddPlayer(QStringLiteral("Ash"));
    AddSkaterLine(a, 2008, 10, 1);
    AddSkaterLine(a, 2013, 10, 1);
    CPlayer* b = AddPlayer(QStringLiteral("Alm"));
    AddSkaterLine(b, 2008, 10, 1);
    AddSkaterLine(b, 2010, 10, 1);
    AddSkaterLine(AddPlayer(QStringLiteral("Aspen")), 2011, 10, 1);
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    SortBy(screen.List(), 2, true);
    // Ascending puts the latest first season on top, so Aspen (2011) leads. Ash and Alm both begin
    // in 2008, and the last season decides, 2013 before 2010; a tie broken by name would put Alm
    // first.
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Aspen", "Ash", "Alm"}));
    SortBy(screen.List(), 2, false);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Alm", "Ash", "Aspen"}));
}

// The register holds each career's span itself: opening it writes no player,
// and the milestone watch summing careers or the engine's work values
// meanwhile change neither its FROM-TO column nor that column's order.
TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, FromToIsTheRegistersOwnAndSurvivesOtherSumsOfThePlayers)
{
    CPlayer* a = AddPlayer(QStringLiteral("Ash"));
    AddSkaterLine(a, 2008, 10, 1);
    AddSkaterLine(a, 2013, 10, 1);
    CPlayer* b = AddPlayer(QStringLiteral("Alm"));
    AddSkaterLine(b, 2011, 10, 1);
    struct Kept
    {
        int sort;
        int second;
        int first;
        int last;
    };
    auto kept = [](const CPlayer* p) {
        return Kept{p->m_iSortValue, p->m_iSecondSortValue, p->m_iCareerFirstSeason, p->m_iCareerLastSeason};
    };
    // Four different marker values, so that a write to one field or a mix-up between two would
    // show after the screen is opened.
    for (CPlayer* p : {a, b})
    {
        p->m_iSortValue = 41;
        p->m_iSecondSortValue = 42;
        p->m_iCareerFirstSeason = 43;
        p->m_iCareerLastSeason = 44;
    }
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    for (const CPlayer* p : {a, b})
    {
        const Kept k = kept(p);
        EXPECT_EQ(k.sort, 41);
        EXPECT_EQ(k.second, 42);
        EXPECT_EQ(k.first, 43);
        EXPECT_EQ(k.last, 44);
    }

    // Other sums leave their values in the players meanwhile.
    for (CPlayer* p : {a, b})
    {
        // These values would give the opposite order if the sort read them: highest first under
        // ascending would put Ash (9999) above Alm (0), while the spans put Alm (2011) above Ash
        // (2008).
        p->m_iSortValue = p == a ? 9999 : 0;
        p->m_iCareerFirstSeason = 0;
        p->m_iCareerLastSeason = 0;
    }
    SortBy(screen.List(), 2, false);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Ash", "Alm"}));
    SortBy(screen.List(), 2, true);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Alm", "Ash"}));
    // The last sort was ascending, so row 1 is Ash and row 0 is Alm. A single season is still
    // written as a span, 2011-2011.
    EXPECT_EQ(screen.List()->topLevelItem(1)->text(2), QStringLiteral("2008-2013"));
    EXPECT_EQ(screen.List()->topLevelItem(0)->text(2), QStringLiteral("2011-2011"));
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest,
          TheGoalieRegisterKeepsTheLetterAndAColumnItLacksKeepsTheOrderFound)
{
    AddGoalieLine(AddRetired(QStringLiteral("Bower"), true), 2009, 60, 1500, 120);
    AddGoalieLine(AddPlayer(QStringLiteral("Brodeur"), true), 2013, 40, 1000, 90);
    AddGoalieLine(AddPlayer(QStringLiteral("Belfour"), true), 2013, 50, 1000, 90);
    AddSkaterLine(AddPlayer(QStringLiteral("Bure")), 2013, 50, 30);
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.TableContentSlot(1);
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Bure"}));
    // The goalie register has columns 0 to 12, so 15 cannot be sorted by when setGoalies fills the
    // list.
    screen.RememberedSort().column = 15;
    screen.setGoalies();
    EXPECT_EQ(screen.GetLetter(), QStringLiteral("B"));
    // Without a sort the active players come in the order they were added, then the retired,
    // although Bower was added first. Sorting by name would give Belfour, Bower, Brodeur.
    EXPECT_EQ(Rows(screen.List()), (QStringList{"Brodeur", "Belfour", "Bower"}));
    EXPECT_EQ(screen.List()->columnCount(), 13);
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest,
          ClicksOpenTheActiveOrTheRetiredPlayerAndAKeyOfNobodyOpensNothing)
{
    CPlayer* active = AddPlayer(QStringLiteral("Able"));
    AddSkaterLine(active, 2013, 10, 1);
    CPlayer* retired = AddRetired(QStringLiteral("Acorn"));
    AddSkaterLine(retired, 2010, 10, 1);
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    QSignalSpy opened(&screen, &HistoryPlayerScreen::openPlayerInfoScreen);
    PlayerTable* list = screen.List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The second argument is the clicked column; only column 0 opens a player.
    screen.OpenPlayerSlot(list->topLevelItem(1), 1);
    EXPECT_EQ(opened.count(), 0);
    screen.OpenPlayerSlot(list->topLevelItem(1), 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.at(0).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().id, retired->GetId());
    screen.OpenPlayerSlot(list->topLevelItem(0), 0);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_FALSE(opened.at(1).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().id, active->GetId());
    // The row still counts as active but its id now matches nobody, so the signal count has to
    // stay at 2.
    list->topLevelItem(0)->setText(HistoryPlayerScreen::kIdColumn, QStringLiteral("4711"));
    screen.OpenPlayerSlot(list->topLevelItem(0), 0);
    EXPECT_EQ(opened.count(), 2);
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, TheHistoryKeepsLetterRegisterAndTheSharedSortState)
{
    AddGoalieLine(AddPlayer(QStringLiteral("Kane"), true), 2013, 40, 1000, 90);
    {
        HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
        screen.TableContentSlot(10);
        screen.setGoalies();
        SortBy(screen.List(), 3, false);
    }
    // Makes sure an entry exists before LastEntry is used. The first screen is already destroyed,
    // so the restored one can take its state only from the history.
    ASSERT_GT(Nav().m_iCurrent, 0);
    HistoryPlayerScreen restored(history_test::LastEntry(), nullptr);
    EXPECT_EQ(restored.GetLetter(), QStringLiteral("K"));
    EXPECT_FALSE(restored.ShowsSkaters());
    EXPECT_EQ(restored.RememberedSort().column, 3);
    EXPECT_FALSE(restored.RememberedSort().ascending);
    EXPECT_EQ(restored.LetterCombo()->currentText(), QStringLiteral("K"));
    EXPECT_EQ(Rows(restored.List()), (QStringList{"Kane"}));
    history_test::ExpectRenders(restored);
}

TEST_F_IN(HistoryPlayerScreen, PlayerRegisterTest, BothRegistersRenderForALeagueWithoutHistoryOrWithoutLeague)
{
    HistoryPlayerScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    history_test::ExpectRenders(screen);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    screen.setGoalies();
    history_test::ExpectRenders(screen);
    // The id 77 stands for the case without a league; switching the register must still leave an
    // empty list that can be drawn.
    HistoryPlayerScreen none(nullptr, {77});
    none.setGoalies();
    EXPECT_EQ(none.List()->topLevelItemCount(), 0);
    history_test::ExpectRenders(none);
}
} // namespace history_player_test

/*
 * Runs the player list through its pages, views, colours, sorting, clicks and drags on the world
 * of PlayerTableFixture. Most tests change some records, fill a table with Show and read the cells
 * back; cells hold what was true at the fill, so Show is called again after each change. The
 * manager's club, its scout reports and the league's rules decide what a row tells, and the tests
 * vary these. Mouse tests send events straight to the viewport, and the drags they start end in
 * DragCatchingTable.
 */
#include "ui/tables/PlayerTable.h"
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTableFixture.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

namespace
{
// A player table whose drags are caught instead of run by the platform.
class DragCatchingTable : public PlayerTable
{
public:
    using PlayerTable::PlayerTable;
    QStringList m_Dragged;

protected:
    // Running a drag would hand control to the platform until the drop, which a test cannot give.
    // The text is read first, because the mime data belongs to the drag and goes with it. The drag
    // is deleted here, as it is never run.
    void execDrag(QDrag* drag) override
    {
        m_Dragged << drag->mimeData()->text();
        delete drag;
    }
};

TEST_F_IN(PlayerTable, PlayerTableFixture, PagesOfAHundredRows)
{
    struct Case
    {
        const char* name;
        int page;
        int rows;
        int firstId;
        int pageAfter;
    };
    // With 250 players and 100 rows a page, page 2 starts at 2 * 100 = 200 and holds the 50 that
    // are left. Page 3 would start at 300, past the end, so the table goes back to page 0 and
    // stores that. Page -1 turns paging off and stays as it is.
    const Case cases[] = {
        {"first page", 0, 100, 0, 0},
        {"last, short page", 2, 50, 200, 2},
        {"past the end: back to the first page", 3, 100, 0, 0},
        {"every row", -1, 250, 0, -1},
    };
    const QList<CPlayer*> players = AddPlayers(250);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayerTable table(&m_Screen);
        Show(table, players, 0, c.page);
        ASSERT_EQ(table.topLevelItemCount(), c.rows);
        EXPECT_EQ(table.m_iPage, c.pageAfter);
        // The counter restarts on every page; the id column names the player.
        EXPECT_EQ(table.topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 1);
        EXPECT_EQ(table.topLevelItem(c.rows - 1)->data(0, Qt::DisplayRole).toInt(), c.rows);
        // The first id of a case also serves as an index into the players: in a new world they get
        // their ids from 0 in the order they are added.
        EXPECT_EQ(table.topLevelItem(0)->data(17, Qt::DisplayRole).toInt(), c.firstId);
        EXPECT_EQ(RowId(table.topLevelItem(c.rows - 1)), c.firstId + c.rows - 1);
        EXPECT_EQ(table.topLevelItem(0)->text(2), players[c.firstId]->GetShortNameWithMarks(false));
    }
}

TEST_F_IN(PlayerTable, PlayerTableFixture, InfoViewHeadersColoursAndEmptyCells)
{
    QList<CPlayer*> players = AddPlayers(3);
    // Player 2 plays elsewhere while the club holds his rights in its league.
    players[2]->SetTeamId(m_pOther->GetId());
    players[2]->ClearLeagueRights();
    // The rights are indexed by league id, so the list grows with -1 until it has an entry for
    // this league; id 1, for instance, needs two entries.
    while (players[2]->m_vLeagueRights.size() <= m_pLeague->m_iId)
        players[2]->AppendLeagueRight(-1);
    players[2]->m_vLeagueRights[m_pLeague->m_iId] = m_pClub->GetId();

    PlayerTable table(&m_Screen);
    // A cap of 0 means a league without one: column 12 is then headed SALARY, and CAPHIT once a
    // cap is set below.
    m_pRules->m_iSalaryCap = 0;
    Show(table, players, 0, 0, 2);
    EXPECT_EQ(table.headerItem()->text(0), "CTR");
    EXPECT_EQ(table.headerItem()->text(12), "SALARY");
    EXPECT_EQ(table.topLevelItem(0)->text(11), "-") << "no contract";
    EXPECT_EQ(table.topLevelItem(0)->text(12), "-");

    // A contract in force shows its terms; a tryout hides them.
    CContract contract;
    contract.m_iStatus = CContract::StatusCurrent;
    contract.m_iContractTeamId = m_pClub->GetId();
    contract.m_vSalaries = CContract::SalaryTable(CContract::kYearSlots, 500000);
    players[1]->m_vContracts.append(contract);
    // The earlier fill knows nothing of the new contract, so the list is filled again and the row
    // is fetched anew.
    Show(table, players, 0, 0, 2);
    EXPECT_NE(table.topLevelItem(1)->text(12), "-");
    // The tryout differs from the contract only in its kind, and that contract is still in the
    // player's list. The dashes therefore come from the tryout alone.
    CContract tryout = contract;
    tryout.m_iKind = CContract::KindTryout;
    players[1]->m_vContracts.append(tryout);
    Show(table, players, 0, 0, 2);
    EXPECT_EQ(table.topLevelItem(1)->text(11), "-") << "tryout";
    EXPECT_EQ(table.topLevelItem(1)->text(12), "-");
    // The rules' green, as it reads on the list's rows.
    const QColor rightsGreen = ReadableColour::OnRows(QColor(0, 150, 0), &table);
    EXPECT_EQ(Colour(table.topLevelItem(2), 2), rightsGreen) << "rights held, playing elsewhere";
    EXPECT_EQ(Colour(table.topLevelItem(1), 1), QColor(95, 95, 95)) << "no report: grey";
    EXPECT_NE(Colour(table.topLevelItem(0), 1), QColor(95, 95, 95));

    m_pRules->m_iSalaryCap = 80000000;
    Show(table, players, 0, 0, 0);
    EXPECT_EQ(table.headerItem()->text(0), " ");
    EXPECT_EQ(table.headerItem()->text(12), "CAPHIT");

    // Without a manager record the lists read as a manager's without a club.
    SetActingManager(kNoManager);
    // Both marks hang on the manager's club: without it player 0 turns grey in spite of his
    // report, and player 2 loses the green of the rights.
    Show(table, players, 0, 0);
    EXPECT_EQ(Colour(table.topLevelItem(0), 1), QColor(95, 95, 95));
    EXPECT_NE(Colour(table.topLevelItem(2), 2), rightsGreen);
}

// A man of the club who plays for its farm club shows the cap hit his
// contract carries on the club's roster, not the little it counts while he is
// down there (nothing below the buried allowance, which the list showed as
// $0); the tip says what it counts now.
TEST_F_IN(PlayerTable, PlayerTableFixture, AFarmedOutPlayerShowsHisContractsCapHit)
{
    struct Case
    {
        const char* name;
        int salary;
        int buried;
    };
    // The part that is forgiven is the minimum salary plus the allowance, 500000 + 375000 =
    // 875000. A salary of 800000 stays under it and counts 0; one of 1000000 counts 1000000 -
    // 875000 = 125000.
    const Case cases[] = {
        {"below the allowance", 800000, 0},
        {"above the allowance", 1000000, 125000},
    };
    m_pRules->m_iSalaryCap = 80000000;
    m_pRules->m_iMinimumSalary = 500000;
    m_pRules->m_iBuryAllowance = 375000;
    CTeam* farm = m_World.AddTeam(m_World.AddLeague());
    // The farm club plays in a league of its own and is tied to the club only by this entry.
    farm->m_aiAffiliates[0] = m_pClub->GetId();
    const CHelper& helper = HelperOrDefault();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new player for each case, so that the contract of the one before does not count again.
        CPlayer* down = AddPlayers(1).first();
        // The franchise and the contract stay with the club, and only the team he plays for
        // changes. That split is what makes him a player sent down.
        down->SetFranchiseTeamId(m_pClub->GetId());
        down->SetTeamId(farm->GetId());
        CContract contract;
        contract.m_iStatus = CContract::StatusCurrent;
        contract.m_iContractTeamId = m_pClub->GetId();
        // Every year starts at -1, and the loop puts the salary into the first two slots only.
        contract.m_vSalaries = CContract::SalaryTable(CContract::kYearSlots, -1);
        for (int slot = 0; slot < 2; ++slot)
        {
            contract.SetYearSalary(slot, 0, c.salary);
            contract.SetYearSalary(slot, 1, c.salary);
        }
        down->m_vContracts.append(contract);
        // Checked first, because the cell below proves something only if the reduced figure really
        // differs from the salary.
        ASSERT_EQ(down->GetCapHit(1), c.buried) << "what the cap counts while he is down";

        PlayerTable table(&m_Screen);
        Show(table, {down}, 0, 0);
        // The cell gives the full salary and the tip opens with the reduced figure, so in the
        // second case they read 1000000 and 125000 in the helper's money format.
        EXPECT_EQ(table.topLevelItem(0)->text(12), helper.GetMoneyText(c.salary));
        EXPECT_TRUE(table.topLevelItem(0)->toolTip(12).startsWith(helper.GetMoneyText(c.buried)))
            << table.topLevelItem(0)->toolTip(12).toStdString();
    }
}

// On the skin's dark lists the grey of an unscouted player still reads on
// both row grounds, as the grey of the rules does on a light list.
TEST_F_IN(PlayerTable, PlayerTableFixture, AnUnscoutedPlayersGreyReadsOnADarkList)
{
    QList<CPlayer*> players = AddPlayers(2);
    PlayerTable table(&m_Screen);
    QPalette dark = table.palette();
    dark.setColor(QPalette::Base, QColor(0x0d, 0x1b, 0x28));
    dark.setColor(QPalette::AlternateBase, QColor(0x17, 0x2e, 0x42));
    // The colours are stored in the items, so the dark palette has to be in place before the fill.
    table.setPalette(dark);
    // Without a manager no report counts, so even player 0, who has one, is shown as unscouted.
    SetActingManager(kNoManager);
    Show(table, players, 0, 0);
    const QColor grey = Colour(table.topLevelItem(0), 1);
    EXPECT_NE(grey, QColor(95, 95, 95));
    // Rows alternate between the two grounds and a player can land on either, so one shade has to
    // stand out from both.
    EXPECT_GE(ReadableColour::Contrast(grey, dark.color(QPalette::Base)), 4.5);
    EXPECT_GE(ReadableColour::Contrast(grey, dark.color(QPalette::AlternateBase)), 4.5);
}

// The training list marks a player's development brakes in the rules' dark
// red, which stays readable in his row on the skin's dark list too.
TEST_F_IN(PlayerTable, PlayerTableFixture, TheBrakesReadOnADarkList)
{
    QList<CPlayer*> players = AddPlayers(2);
    PlayerTable table(&m_Screen);
    QPalette dark = table.palette();
    dark.setColor(QPalette::Base, QColor(0x0d, 0x1b, 0x28));
    dark.setColor(QPalette::AlternateBase, QColor(0x17, 0x2e, 0x42));
    table.setPalette(dark);
    Show(table, players, 15, 0);
    ASSERT_GT(table.topLevelItemCount(), 0);
    // In this view columns 3 to 5 hold the brakes.
    for (int column = 3; column <= 5; ++column)
    {
        const QColor brake = Colour(table.topLevelItem(0), column);
        // Contrast alone would also be met by white, so the hue is checked as well.
        EXPECT_GT(brake.red(), brake.green()) << "still a red, column " << column;
        EXPECT_GE(ReadableColour::Contrast(brake, dark.color(QPalette::Base)), 4.5) << column;
        EXPECT_GE(ReadableColour::Contrast(brake, dark.color(QPalette::AlternateBase)), 4.5) << column;
    }
}

TEST_F_IN(PlayerTable, PlayerTableFixture, HeaderClicksOrderTheListAndRememberTheSort)
{
    struct Case
    {
        const char* name;
        int column;
        Qt::SortOrder order;
        QStringList names;
    };
    // Happiness: the happiest first under the ascending indicator; names tie-break.
    const Case cases[] = {
        {"name ascending", 2, Qt::AscendingOrder, {"Adams", "Berg", "Cole", "Dahl"}},
        {"name descending", 2, Qt::DescendingOrder, {"Dahl", "Cole", "Berg", "Adams"}},
        {"happiness: happiest first, ties by name", 5, Qt::AscendingOrder, {"Cole", "Adams", "Dahl", "Berg"}},
        {"counter column: no comparator", 0, Qt::AscendingOrder, {"Dahl", "Adams", "Cole", "Berg"}},
        {"a column past the last", 40, Qt::DescendingOrder, {"Dahl", "Adams", "Cole", "Berg"}},
    };
    const char* names[] = {"Dahl", "Adams", "Cole", "Berg"};
    // Under the ascending indicator Cole leads with 90. Dahl and Adams both have 50, and the name
    // puts Adams first although Dahl was added before him; Berg is last with 10. The starting
    // order Dahl, Adams, Cole, Berg is what remains for columns without a comparator.
    const int happiness[] = {50, 50, 90, 10};
    QList<CPlayer*> players;
    for (int i = 0; i < 4; ++i)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, "First", names[i]);
        p->m_iHappiness = happiness[i];
        players << p;
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayerTable table(&m_Screen);
        auto* header = new Header(Qt::Horizontal, &table);
        // The order of the steps matters: the header is in place before the custom sort is
        // enabled, and the indicator is set before the sort, which gets the column but no
        // direction.
        table.setHeader(header);
        table.EnableCustomSort();
        table.m_PlayerList = players;
        table.m_iViewType = 0;
        table.header()->setSortIndicator(c.column, c.order);
        // Set after the indicator, so that anything the indicator change may have stored is wiped.
        // The column found below can then only come from the call that follows.
        m_Screen.RememberedSort().column = -7;
        table.customSortByColumn(c.column);
        QStringList order;
        // The test never fills the table itself, so rows in the right order also show that sorting
        // fills it.
        for (int i = 0; i < table.topLevelItemCount(); ++i)
            order << DATABASE::GetPlayer(RowId(table.topLevelItem(i)))->GetLastName();
        EXPECT_EQ(order, c.names);
        EXPECT_EQ(m_Screen.RememberedSort().column, c.column) << "the page remembers the sort";
        EXPECT_EQ(m_Screen.RememberedSort().ascending, c.order == Qt::AscendingOrder);
    }
}

TEST_F_IN(PlayerTable, PlayerTableFixture, ReleasesReportTheButtonAndStepTheHistory)
{
    PlayerTable table(&m_Screen);
    table.resize(800, 300);
    Show(table, AddPlayers(2), 0, -1);
    QSignalSpy clicked(&table, &QTreeWidget::itemClicked);
    QSignalSpy back(&table, &PlayerTable::BackSlotClicked);
    QSignalSpy next(&table, &PlayerTable::NextSlotClicked);
    const QPoint row = table.visualItemRect(table.topLevelItem(0)).center();
    // Only releases are sent, with no press before them, so every click counted below was raised
    // by a release alone.
    auto release = [&](Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, row, table.viewport()->mapToGlobal(row), button,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &event);
    };

    release(Qt::RightButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].value<QTreeWidgetItem*>(), table.topLevelItem(0));
    EXPECT_EQ(clicked[0][1].toInt(), 1);

    // Three entries make 0 and 2 the ends of the history. Back is signalled from 2 but not from 0,
    // and forward from 1 but not from 2.
    Nav().m_iCount = 3;
    Nav().m_iCurrent = 0; // at the first entry: no way back
    release(Qt::BackButton);
    EXPECT_EQ(back.count(), 0);
    Nav().m_iCurrent = 2; // at the last entry: no way forward
    release(Qt::ForwardButton);
    EXPECT_EQ(next.count(), 0);
    release(Qt::BackButton);
    EXPECT_EQ(back.count(), 1);
    // Set by hand, so the next step does not depend on whether the one before moved the position.
    Nav().m_iCurrent = 1;
    release(Qt::ForwardButton);
    EXPECT_EQ(next.count(), 1);
    // One click for each of the five releases, including the two that found no step to take in the
    // history.
    EXPECT_EQ(clicked.count(), 5);
}

TEST_F_IN(PlayerTable, PlayerTableFixture, OnlyADressedPlayerIsDragged)
{
    // These tables stand on no screen, which the list has to bear while it is filled and dragged
    // from.
    DragCatchingTable table(nullptr);
    table.resize(800, 300);
    QList<CPlayer*> players = AddPlayers(2);
    players[0]->m_bDressed = true;
    Show(table, players, 0, -1);
    table.setDragEnabled(true);
    QSignalSpy started(&table, &PlayerTable::dragStarted);
    // A drag starts only once the pointer has gone the platform's start distance from the press,
    // and the move covers exactly that. A move event names no button of its own; the held left
    // button is in its button state.
    auto drag = [&](int row)
    {
        const QPoint at = table.visualItemRect(table.topLevelItem(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, table.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &press);
        const QPoint to = at + QPoint(QApplication::startDragDistance(), 0);
        QMouseEvent move(QEvent::MouseMove, to, table.viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &move);
    };
    // The player who is not dressed goes first, so the single drag and the single signal counted
    // afterwards belong to the dressed one.
    drag(1);
    EXPECT_TRUE(table.m_Dragged.isEmpty());
    EXPECT_EQ(started.count(), 0);
    drag(0);
    // The drag carries the text "0/" and the player's id, while the signal gives the id alone.
    EXPECT_EQ(table.m_Dragged, QStringList{QString("0/%1").arg(players[0]->GetId())});
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].toInt(), players[0]->GetId());
}

TEST_F_IN(PlayerTable, PlayerTableFixture, AQuickDragTakesThePressedRow)
{
    DragCatchingTable table(nullptr);
    table.resize(800, 300);
    QList<CPlayer*> players = AddPlayers(3);
    // All are dressed, so a drag that took the row under the pointer would run as well and betray
    // itself by the id of the third player.
    for (CPlayer* p : players)
        p->m_bDressed = true;
    Show(table, players, 0, -1);
    table.setDragEnabled(true);
    // Pressed on the first row, the first move event already two rows down.
    const QPoint at = table.visualItemRect(table.topLevelItem(0)).center();
    const QPoint to = table.visualItemRect(table.topLevelItem(2)).center() + QPoint(20, 0);
    QMouseEvent press(QEvent::MouseButtonPress, at, table.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, to, table.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
    // The row comes from the place of the press, not from where the first move was seen.
    EXPECT_EQ(table.m_Dragged, QStringList{QString("0/%1").arg(RowId(table.topLevelItem(0)))});
}

TEST_F_IN(PlayerTable, PlayerTableFixture, RatingsShowAsTheClubSeesThem)
{
    struct Case
    {
        const char* name;
        bool commissioner;
        bool report;
        bool detailed;
        bool club;
        int view;
        bool shown;
        bool grey;
    };
    // Two questions are kept apart here: whether the numbers are shown and whether the name is
    // grey. A plain report opens the ratings of view 3, but the attributes of view 6 need a
    // detailed one. A commissioner sees the numbers without any report, yet the name stays grey,
    // because grey stands for the missing report and not for hidden numbers.
    const Case cases[] = {
        {"report: skater ratings shown", false, true, false, true, 3, true, false},
        {"report without detail: attributes hidden, not grey", false, true, false, true, 6, false, false},
        {"detailed report: attributes shown", false, true, true, true, 6, true, false},
        {"no report: hidden and grey", false, false, false, true, 4, false, true},
        {"commissioner without report: shown, still grey", true, false, false, true, 8, true, true},
        {"commissioner without club: shown and grey", true, false, false, false, 5, true, true},
        {"no club: hidden and grey", false, false, false, false, 7, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, "First", "Ek");
        // 25 lies above the 21 that the attribute views show at most, so there the cell must read
        // exactly 21. View 3 shows computed ratings instead, which are only held to the range 1 to
        // 26.
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 25);
        if (c.report)
            Scout(p, c.detailed);
        // Both settings are written in every case, since the manager is the same one throughout
        // and would keep those of the case before.
        m_pManager->m_bCommissionerMode = c.commissioner;
        m_pManager->SetTeamId(c.club ? m_pClub->GetId() : -1);
        PlayerTable table(&m_Screen);
        Show(table, {p}, c.view, -1);
        const QTreeWidgetItem* row = table.topLevelItem(0);
        if (c.shown)
        {
            // A shown value is stored as a number and a hidden one as the text "-", so the type is
            // checked before the range.
            EXPECT_EQ(row->data(3, Qt::DisplayRole).typeId(), QMetaType::Int);
            EXPECT_LE(row->data(3, Qt::DisplayRole).toInt(), c.view == 3 ? 26 : 21) << "capped at 21";
            EXPECT_GE(row->data(3, Qt::DisplayRole).toInt(), c.view == 3 ? 1 : 21);
        }
        else
            EXPECT_EQ(row->text(3), "-");
        EXPECT_EQ(Colour(row, 2) == QColor(95, 95, 95), c.grey);
        EXPECT_EQ(RowId(row), p->GetId());
        EXPECT_EQ(table.headerItem()->text(0), " ");
    }
}

TEST_F_IN(PlayerTable, PlayerTableFixture, HealthViewShowsTheInjury)
{
    // The 2 and the 9 given here come back in columns 7 and 8 of the injured player's row.
    CInjuryType* type = m_World.AddInjuryType(2, 9, 1);
    QList<CPlayer*> players = AddPlayers(3);
    players[0]->m_iInjuryId = type->m_iId;
    // A single day tests the singular wording, and the value of 0 must give a dash and not a
    // number.
    players[0]->m_iInjuryDays = 1;
    players[0]->m_iInjuryValue = 0;
    players[1]->m_iInjuryId = 999; // names no injury type: healthy
    PlayerTable table(&m_Screen);
    Show(table, players, 2, -1, 2);
    EXPECT_EQ(table.headerItem()->text(0), "CTR");
    EXPECT_EQ(table.topLevelItem(0)->text(3), "1 day");
    EXPECT_EQ(table.topLevelItem(0)->text(4), "-") << "day-to-day 0";
    EXPECT_EQ(table.topLevelItem(0)->data(7, Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(table.topLevelItem(0)->data(8, Qt::DisplayRole).toInt(), 9);
    // Row 1 has an unknown injury id and row 2 has none at all; both must show the same dashes.
    for (int c = 3; c <= 8; ++c)
    {
        EXPECT_EQ(table.topLevelItem(1)->text(c), "-");
        EXPECT_EQ(table.topLevelItem(2)->text(c), "-");
    }
    EXPECT_EQ(RowId(table.topLevelItem(2)), players[2]->GetId());
}

TEST_F_IN(PlayerTable, PlayerTableFixture, EveryViewRenders)
{
    QList<CPlayer*> players = AddPlayers(5);
    players[0]->m_bDressed = true;
    // The remainder by 3 spreads the three modes over the views: 0, 3 and 6 run in mode 0, 4 and 7
    // in mode 1, and 2, 5 and 8 in mode 2.
    for (int view : {0, 2, 3, 4, 5, 6, 7, 8})
    {
        SCOPED_TRACE(view);
        PlayerTable table(&m_Screen);
        table.resize(900, 300);
        Show(table, players, view, -1, view % 3);
        EXPECT_EQ(table.topLevelItemCount(), 5);
        EXPECT_FALSE(table.grab().isNull());
    }
    // A view without columns leaves the table empty.
    PlayerTable table(&m_Screen);
    Show(table, players, 1, -1);
    EXPECT_EQ(table.topLevelItemCount(), 0);
}
} // namespace

/*
 * Drives PlayerTable through its numbered view types against a small in-memory world and checks
 * the cells, links, icons, colours and sort orders that come out. A test sets raw fields on
 * players, contracts, scout reports or draft rows, then either calls the fixture's Show with a
 * player list and a view number, or fills m_PlayerList and m_iViewType by hand and calls
 * customSortByColumn, which builds the rows as well. Expectations address cells by column index,
 * so they are tied to the column layout of each view. The world, the club, the league, the rules
 * and m_Screen come from PlayerTableFixture, and some tests also append to the global draft and
 * retired-player lists.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/SuiteNames.h"
#include "support/WindowView.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/PlayerTableFixture.h"
#include "ui/widgets/StandartLabelClick.h"
#include "ui/widgets/StarLabel.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMap>

namespace
{
// The helpers added here build players and draft data on top of the fixture's world. SetUp and
// TearDown pass straight through to the fixture, which must run first because AddNamed relies on
// m_World and m_pClub.
class PlayerTableViews : public PlayerTableFixture
{
protected:
    void SetUp() override
    {
        PlayerTableFixture::SetUp();
    }
    void TearDown() override
    {
        PlayerTableFixture::TearDown();
    }
    // Puts the new player into the fixture's club, so club-dependent cells have a club to work
    // with. The position defaults to centre, which makes him a skater; pass PosGoalie for tests
    // about goalie columns.
    CPlayer* AddNamed(const QString& last, int position = CPlayer::PosCentre)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, "First", last);
        p->m_iPosition = position;
        p->SetTeamId(m_pClub->GetId());
        return p;
    }
    // Appends one row to the player's draft table. Round, pick and overall are stored counting
    // from zero, so round 1, pick 4, overall 34 is what the views print as round 2 and overall 35.
    // A from of -1 means he came from no club.
    static void AddDraftRow(CPlayer* p, int draft, int year, int round, int pick, int team, int overall,
                            int from)
    {
        // The record has to be added first: the row index is taken from the grown count, and the
        // write below goes into the space that this call made.
        p->AddDraftRecord();
        const int row = p->GetDraftEntryCount() - 1;
        // The order here is the column order inside m_lDraftRecords, a flat list where row r
        // starts at r * kDraftRecordSize. The array needs one value for each of those columns,
        // since the loop copies exactly that many.
        const int values[] = {draft, year, round, pick, team, overall, from};
        for (int c = 0; c < CPlayer::kDraftRecordSize; ++c)
            p->m_lDraftRecords[row * CPlayer::kDraftRecordSize + c] = values[c];
    }
    CDraft* AddDraft(int picksPerRound)
    {
        auto* draft = new CDraft();
        draft->m_usPicksPerRound = uint16_t(picksPerRound);
        // The id is the value append returns, so a table finds the draft only through m_iId after
        // this step. The list keeps the raw pointer.
        draft->m_iId = g_Drafts.append(draft);
        return draft;
    }

private:
};

TEST_F(PlayerTableViews, CellsFormatTheirNumbers)
{
    CPlayer* p = AddNamed("Ek");
    Scout(p, true);
    // Times are kept in seconds. 3725 is 62 * 60 + 5 and prints as 62:05 rather than 1:02:05,
    // while the 3599 set below is 59 minutes and 59 seconds and prints as 59, cut off and not
    // rounded up.
    p->SkaterTotals().m_iTimeEven = 3725;
    p->SkaterTotals().m_iGoals = 3;
    p->SkaterTotals().m_iAssists = 4;
    p->SkaterTotals().m_iPoints = 7;
    p->GoalieTotals().m_dGoalsAgainstAverage = 2.5;
    p->GoalieTotals().m_iTimeOnIce = 3599;
    CContract contract;
    contract.m_iStatus = CContract::StatusCurrent;
    contract.m_iContractTeamId = m_pClub->GetId();
    contract.m_bMinorOption = true;
    p->m_vContracts.append(contract);
    AddDraftRow(p, 0, 2013, 0, 4, m_pClub->GetId(), 34, -1);

    struct Case
    {
        const char* name;
        int view;
        int column;
        double savePercentage;
        const char* text;
    };
    // The save percentage is the one input that changes between cases; everything else was set on
    // the player above. Values below one lose their leading zero (.915), but 1.000 keeps its first
    // digit.
    const Case cases[] = {
        {"view 12: minutes are not folded into hours", 12, 3, 0, "62:05"},
        {"view 12: no games, no time", 12, 6, 0, "0:00"},
        {"view 13: no saves", 13, 13, 0, ".000"},
        {"view 13: three decimals", 13, 13, 0.915, ".915"},
        {"view 13: every shot saved", 13, 13, 1.0, "1.000"},
        {"view 13: goals-against average", 13, 10, 0, "2.50"},
        {"view 13: whole minutes on ice", 13, 17, 0, "59"},
        {"view 10: no faceoffs", 10, 13, 0, "0.0"},
        {"view 10: points", 10, 6, 0, "7"},
        {"view 14: minor option without the rule", 14, 9, 0, "-"},
        {"view 16: the club's pick", 16, 7, 0, "Round 1, Pick 5, Overall: 35, Year: 2013"},
    };
    // A fresh table is built for each case, so no cell or header state carries over from the view
    // shown before.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        p->GoalieTotals().m_dSavePercentage = c.savePercentage;
        PlayerTable table(&m_Screen);
        Show(table, {p}, c.view, -1);
        ASSERT_EQ(table.topLevelItemCount(), 1);
        EXPECT_EQ(table.topLevelItem(0)->text(c.column), QString::fromUtf8(c.text));
    }

    // With the rule the minor option reads as the contract has it.
    m_pRules->m_bMinorOption = true;
    PlayerTable table(&m_Screen);
    Show(table, {p}, 14, -1);
    EXPECT_EQ(table.topLevelItem(0)->text(9), "Yes");
}

TEST_F(PlayerTableViews, DraftLogShowsRoundAndOverallPick)
{
    // With 30 picks per round, the second round's fifth pick is 1 * 30 + 4 = 34 counting from
    // zero, shown as 35.
    const CDraft* draft = AddDraft(30);
    CPlayer* drafted = AddNamed("Ek");
    AddDraftRow(drafted, 0, 2013, 1, 4, m_pClub->GetId(), 34, -1);
    CPlayer* strayRow = AddNamed("Berg");
    PlayerTable table(&m_Screen);
    // The first number of a row key selects the row of the player's draft table. Key 0 is Ek's
    // single row; Berg has no rows at all, so key 3 must give dashes instead of a read outside his
    // list.
    table.m_RowKeys.Set(drafted, {0, 0});
    table.m_RowKeys.Set(strayRow, {3, 0}); // names no row of his draft table
    table.m_iDraftId = draft->m_iId;
    Show(table, {drafted, strayRow}, 27, -1);
    EXPECT_EQ(table.topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(table.topLevelItem(0)->data(1, Qt::DisplayRole).toInt(), 35);
    EXPECT_EQ(table.topLevelItem(0)->text(8), m_pClub->GetFullName(-1));
    EXPECT_EQ(table.topLevelItem(0)->text(9), "-") << "drafted from no club";
    // No scout of the club has seen him: his potential shows as the club sees it.
    ASSERT_FALSE(m_pClub->HasScoutReport(drafted));
    EXPECT_NE(qobject_cast<StarLabel*>(table.itemWidget(table.topLevelItem(0), 3)), nullptr)
        << "the POTENTIAL column of the draft log";
    for (int c : {0, 1, 8, 9})
        EXPECT_EQ(table.topLevelItem(1)->text(c), "-") << c;

    // Without its draft the overall pick is unknown.
    table.m_iDraftId = -1;
    // The round comes from the player's own record and survives without the draft. The overall
    // pick turns into a dash even though the record holds 34, so the cell depends on finding the
    // draft.
    Show(table, {drafted}, 27, -1);
    EXPECT_EQ(table.topLevelItem(0)->text(0), "2");
    EXPECT_EQ(table.topLevelItem(0)->text(1), "-");
}

TEST_F(PlayerTableViews, DraftLogListsADraftee)
{
    CPlayer* twice = AddNamed("Ek");
    AddDraftRow(twice, 1, 2012, 0, 0, m_pClub->GetId(), 0, -1);
    AddDraftRow(twice, 0, 2013, 2, 1, m_pClub->GetId(), 61, -1);
    AddDraftRow(twice, 0, 2013, 0, 3, m_pOther->GetId(), 3, -1);
    // Row 0 belongs to draft 1 of 2012, so the search has to match both draft and year. Rows 1 and
    // 2 both match, and the lower index wins.
    EXPECT_EQ(twice->FindDraftEntry(0, 2013), 1) << "the first of two rows of one draft and year";
    EXPECT_EQ(twice->FindDraftEntry(0, 2011), -1);
    EXPECT_EQ(twice->GetDraftEntryValue(7, 1), -1) << "a row past the table";

    // A retired draftee shares his index with an active player; his row says
    // which list he is in.
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    m_World.SetName(retired, "Old", "Timer");
    // Guards the premise: active and retired players are numbered separately, so both ids can be
    // equal. Without the clash, a lookup by id alone would pass the checks below.
    ASSERT_EQ(retired->GetId(), twice->GetId());
    PlayerTable table(&m_Screen);
    Show(table, {retired, twice}, 28, -1);
    EXPECT_EQ(RowPlayer(table.topLevelItem(0)), retired);
    EXPECT_EQ(RowPlayer(table.topLevelItem(1)), twice);
}

// The draft pick column sorts by the picks of the club of the page the list
// stands on, whatever club the top bar has in view (it sorted by the view's).
TEST_F(PlayerTableViews, TheDraftPickColumnSortsByTheClubOfItsPage)
{
    CPlayer* able = AddNamed("Able");
    AddDraftRow(able, 0, 2013, 1, 3, m_pClub->GetId(), 34, -1);
    CPlayer* baker = AddNamed("Baker");
    AddDraftRow(baker, 0, 2013, 0, 4, m_pClub->GetId() + 1000, 5, -1);
    ViewNoClub();

    PlayerTable table(&m_Screen);
    // The starting order is the opposite of what the first sort must give, and the second sort
    // must turn it back. A sort that does nothing fails the first check, and one that ignores the
    // page's club fails the second.
    table.m_PlayerList = {able, baker};
    table.m_iViewType = 16;
    table.m_iPage = -1;
    table.header()->setSortIndicator(7, Qt::AscendingOrder);
    table.customSortByColumn(7);
    ASSERT_EQ(table.m_PlayerList.size(), 2);
    EXPECT_EQ(table.m_PlayerList.at(0), baker) << "no pick of the club in view before its 35th";
    // Only the page's club changes here. Able now has no pick of that club and goes first, ahead
    // of Baker's stored overall of 5.
    m_Screen.scope.club = m_pClub->GetId() + 1000;
    table.customSortByColumn(7);
    EXPECT_EQ(table.m_PlayerList.at(0), able) << "the other club's 6th pick after no pick of its own";
}

TEST_F(PlayerTableViews, DraftLogSumsBeforeItSortsAndBlanksTheOtherKind)
{
    // The season line below carries this same league id, so it counts towards the totals of the
    // page.
    m_Screen.scope.league = m_pLeague->m_iId;
    CPlayer* skater = AddNamed("Ek");
    CPlayer* goalie = AddNamed("Berg", CPlayer::PosGoalie);
    CSkaterSeasonLine line;
    line.m_iSeason = 2012;
    line.m_iLeagueId = m_pLeague->m_iId;
    line.m_iKind = 1;
    line.m_iGoals = 9;
    line.m_iGamesPlayed = 20;
    skater->m_lSkaterSeasonLines.push_back(line);
    goalie->SkaterTotals().m_iGoals = 50; // left over from an earlier sum

    PlayerTable table(&m_Screen);
    // The goalie starts first, and his stale 50 goals would keep him there if sorting ran before
    // summing. On this column the ascending indicator puts the larger number on top, so the
    // skater's 9 must lead.
    table.m_PlayerList = {goalie, skater};
    table.m_iViewType = 28;
    table.m_iPage = -1;
    table.header()->setSortIndicator(6, Qt::AscendingOrder);
    table.customSortByColumn(6);
    ASSERT_EQ(table.topLevelItemCount(), 2);
    EXPECT_EQ(RowId(table.topLevelItem(0)), skater->GetId()) << "sorted by the fresh totals";
    EXPECT_EQ(table.topLevelItem(0)->data(6, Qt::DisplayRole).toInt(), 9);
    EXPECT_EQ(table.topLevelItem(0)->data(5, Qt::DisplayRole).toInt(), 20);
    EXPECT_FALSE(table.topLevelItem(1)->data(6, Qt::DisplayRole).isValid())
        << "a goalie's skater columns stay empty";
}

TEST_F(PlayerTableViews, TrainingMarksTheBrakes)
{
    // The marks are tested for a club run by a human. The league flag set next is overwritten by
    // each case in the loop.
    m_pClub->m_bHumanManaged = true;
    m_pLeague->m_bFullyManaged = true;
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->GetId());
    struct Case
    {
        const char* name;
        int happiness;
        double leagueValue;
        double seenAbility;
        int coaching;
        bool fullyManaged;
        const char* marks; // U, C, T
    };
    // Each pair of cases sits on either side of a limit: happiness 50 against 49, coaching 10
    // against 9, and in a league of value 0.9 a seen ability of 9.0 against 9.01. The limit itself
    // gives no mark. In a league of value 1.0 even an ability of 12.0 stays unmarked.
    const Case cases[] = {
        {"happiness 50: content enough", 50, 1.0, 9.5, 12, true, "   "},
        {"happiness 49: unhappy", 49, 1.0, 9.5, 12, true, "X  "},
        {"the strongest league challenges anybody", 50, 1.0, 12.0, 12, true, "   "},
        {"a weaker league, ability exactly 9.0", 50, 0.9, 9.0, 12, true, "   "},
        {"a weaker league, ability 9.01", 50, 0.9, 9.01, 12, true, " X "},
        {"coaching 10", 50, 1.0, 9.5, 10, true, "   "},
        {"coaching 9", 50, 1.0, 9.5, 9, true, "  X"},
        {"coaching 9 in a league not fully managed", 50, 1.0, 9.5, 9, false, "   "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddNamed("Ek");
        p->m_iHappiness = uint16_t(c.happiness);
        Scout(p, true);
        // The ability mark reads the value in the scout report, so the report must exist before it
        // is changed here; Scout on the line above adds it.
        p->m_lScoutReports.last()->m_dSeenAbility = c.seenAbility;
        m_pLeague->m_dLeagueValue = c.leagueValue;
        m_pLeague->m_bFullyManaged = c.fullyManaged;
        // The forwards rating is the one that matters because AddNamed made the player a centre.
        coach->m_iCoachForwards = uint16_t(c.coaching);
        PlayerTable table(&m_Screen);
        Show(table, {p}, 15, -1);
        const QTreeWidgetItem* row = table.topLevelItem(0);
        // Empty cells become a space so that the string is always three characters wide and a mark
        // in the wrong column shows up as a mismatch, for example "X  " against " X ".
        const QString marks = QString("%1%2%3").arg(row->text(3).isEmpty() ? " " : row->text(3),
                                                    row->text(4).isEmpty() ? " " : row->text(4),
                                                    row->text(5).isEmpty() ? " " : row->text(5));
        EXPECT_EQ(marks, QString::fromLatin1(c.marks));
    }
}

TEST_F(PlayerTableViews, TrainingShowsEachKindItsOwnAreasAndKeepsTheMarksDarkRed)
{
    CPlayer* skater = AddNamed("Ek");
    CPlayer* goalie = AddNamed("Berg", CPlayer::PosGoalie);
    Scout(skater, true);
    PlayerTable table(&m_Screen);
    Show(table, {skater, goalie}, 15, -1);
    const QTreeWidgetItem* skaterRow = table.topLevelItem(0);
    const QTreeWidgetItem* goalieRow = table.topLevelItem(1);
    // Columns 7 to 14 hold the skater training areas and 15 to 16 the goalie ones. A player has
    // icons in his own group only.
    for (int c = 7; c <= 14; ++c)
    {
        EXPECT_FALSE(skaterRow->icon(c).isNull()) << c;
        EXPECT_TRUE(goalieRow->icon(c).isNull()) << c;
    }
    for (int c = 15; c <= 16; ++c)
    {
        EXPECT_TRUE(skaterRow->icon(c).isNull()) << c;
        EXPECT_FALSE(goalieRow->icon(c).isNull()) << c;
    }
    // The goalie has no report: a grey row whose marks stay dark red.
    EXPECT_EQ(Colour(goalieRow, 2), QColor(95, 95, 95));
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(Colour(goalieRow, c), QColor(153, 0, 0)) << c;
}

TEST_F(PlayerTableViews, TrainingMarksSortByTheMarkItself)
{
    m_pClub->m_bHumanManaged = true;
    m_pLeague->m_dLeagueValue = 0.8;
    CPlayer* marked = AddNamed("Zed");
    CPlayer* plain = AddNamed("Abel");
    Scout(marked, true);
    Scout(plain, true);
    marked->m_lScoutReports.last()->m_dSeenAbility = 9.5;
    // A better player whose mark the other's ability would not give.
    plain->m_lScoutReports.last()->m_dSeenAbility = 8.0;
    // His true ability is far above the other's, while his report says 8.0 and gives no mark.
    // Sorting by true ability, by name or not at all would leave him first, so the check passes
    // only if the sort uses the mark.
    plain->m_dAbility = 15;
    PlayerTable table(&m_Screen);
    table.m_PlayerList = {plain, marked};
    table.m_iViewType = 15;
    table.header()->setSortIndicator(4, Qt::AscendingOrder);
    table.customSortByColumn(4);
    EXPECT_EQ(table.topLevelItem(0)->text(4), "X") << "marked players first";
    EXPECT_EQ(RowId(table.topLevelItem(0)), marked->GetId());
}

TEST_F(PlayerTableViews, ReportsDecideWhatViewsNineAndFourteenShow)
{
    struct Case
    {
        const char* name;
        bool report;
        bool completed;
        bool grey;
        const char* firstRating;
    };
    // Hiding and greying are separate: any report removes the grey, but only a completed one
    // reveals the ratings. A null firstRating stands for a real number in the cell, which is
    // checked by its type because its value does not matter here.
    const Case cases[] = {
        {"an unfinished report: hidden, not grey", true, false, false, "-"},
        {"no report: hidden and grey", false, false, true, "-"},
        {"a completed report: shown", true, true, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddNamed("Ek", CPlayer::PosGoalie);
        if (c.report)
            Scout(p, c.completed);
        PlayerTable table(&m_Screen);
        Show(table, {p}, 9, -1);
        const QTreeWidgetItem* row = table.topLevelItem(0);
        if (c.firstRating)
            EXPECT_EQ(row->text(3), c.firstRating);
        else
            EXPECT_EQ(row->data(3, Qt::DisplayRole).typeId(), QMetaType::Int);
        EXPECT_EQ(Colour(row, 13) == QColor(95, 95, 95), c.grey);
        EXPECT_EQ(RowId(row), p->GetId());
    }

    // Only a next contract: nothing in force to show.
    CPlayer* p = AddNamed("Ek");
    // StatusNext is a contract that has not started, so the contract columns 3 to 11 must read as
    // if he had none.
    CContract next;
    next.m_iStatus = CContract::StatusNext;
    p->m_vContracts.append(next);
    PlayerTable table(&m_Screen);
    Show(table, {p}, 14, -1);
    for (int c = 3; c <= 11; ++c)
        EXPECT_EQ(table.topLevelItem(0)->text(c), "-") << c;
}

TEST_F(PlayerTableViews, HistoryLinksNameTheRightListAndShowNamesAsText)
{
    CPlayer* active = AddNamed("<b>Bold</b>");
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    m_World.SetName(retired, "Old", "Timer");
    ASSERT_EQ(retired->GetId(), active->GetId());
    // A ranking score of 1.0 on an active player does not make him retired.
    active->m_dRankingScore = 1.0;
    retired->m_dRankingScore = 0.0;
    PlayerTable table(&m_Screen);
    // The history view uses the key as a span of years, here printed as 2004-2004. In the draft
    // log the same pair selects a draft row.
    table.m_RowKeys.Set(retired, {2004, 2004});
    Show(table, {active, retired}, 25, -1);
    // The name cell is a label widget placed over the item, so its text has to be read from the
    // widget and not from the item's own column.
    auto link = [&](int row)
    { return qobject_cast<StandartLabelClick*>(table.itemWidget(table.topLevelItem(row), 1))->text(); };
    // The blank after the id ends the match there, so player 1 cannot pass for player 10.
    EXPECT_TRUE(link(0).contains(QString("href=player#%1 ").arg(active->GetId())));
    EXPECT_TRUE(link(0).contains("&lt;b&gt;Bold&lt;/b&gt;")) << "the name is shown as text";
    EXPECT_TRUE(link(1).contains(QString("href=player_retired#%1 ").arg(retired->GetId())));
    EXPECT_EQ(table.topLevelItem(1)->text(2), "2004-2004");
    EXPECT_EQ(table.topLevelItem(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(RowPlayer(table.topLevelItem(1)), retired);
}

TEST(PlayerTableViewsLineup, NarrowWindowsTakeTheShortViews)
{
    // 1280 is the first width that keeps the full view; one pixel less moves to the next code, as
    // with 30 to 31 and 36 to 37.
    EXPECT_EQ(PlayerTable::LineupViewCode(30, 1279), 31);
    EXPECT_EQ(PlayerTable::LineupViewCode(30, 1280), 30);
    EXPECT_EQ(PlayerTable::LineupViewCode(36, 1279), 37);
    EXPECT_EQ(PlayerTable::LineupViewCode(38, 1920), 38);
}

TEST_F(PlayerTableViews, NarrowOffenceViewShowsAndSortsGoals)
{
    CPlayer* scorer = AddNamed("Zed");
    CPlayer* passer = AddNamed("Abel");
    // Goals and points rank the two in opposite order: 5 goals against 1, but 5 points against 9.
    // A column that showed or sorted points would put the passer first.
    scorer->SkaterTotals().m_iGoals = 5;
    scorer->SkaterTotals().m_iPoints = 5;
    passer->SkaterTotals().m_iGoals = 1;
    passer->SkaterTotals().m_iPoints = 9;
    PlayerTable table(&m_Screen);
    table.m_PlayerList = {passer, scorer};
    table.m_iViewType = 33;
    table.m_iStatsSplit = 0; // keep the totals as they are
    table.header()->setSortIndicator(3, Qt::AscendingOrder);
    table.customSortByColumn(3);
    EXPECT_EQ(table.headerItem()->text(3), "G");
    EXPECT_EQ(table.topLevelItem(0)->data(3, Qt::DisplayRole).toInt(), 5);
    EXPECT_EQ(RowId(table.topLevelItem(0)), scorer->GetId());
}

TEST_F(PlayerTableViews, TheLineupsFitnessReadsAnInjuredPlayerAsTheRosterDoes)
{
    CPlayer* healthy = AddNamed("Able");
    CPlayer* hurt = AddNamed("Bent");
    CPlayer* sore = AddNamed("Cole");
    for (CPlayer* p : {healthy, hurt, sore})
        p->m_iFitness = 97;
    // Injury id 0 is a real injury, so a check for a non-zero id would miss it. Hurt therefore
    // reads 0 whatever his stored fitness of 97.
    hurt->m_iInjuryId = 0;
    sore->m_iInjuryId = 0;
    sore->m_bDayToDay = true;
    // A day-to-day injury takes its value from 100, not from the stored fitness: 100 - 30 = 70,
    // where 97 - 30 would give 67.
    sore->m_iInjuryValue = 30;
    PlayerTable table(&m_Screen);
    Show(table, {healthy, hurt, sore}, 30, -1);
    // Collected by player id so that the checks do not depend on the row order of the view.
    QMap<int, int> fitness;
    for (int row = 0; row < table.topLevelItemCount(); ++row)
        fitness[RowId(table.topLevelItem(row))] = table.topLevelItem(row)->data(3, Qt::DisplayRole).toInt();
    ASSERT_EQ(table.headerItem()->text(3), "FIT");
    EXPECT_EQ(fitness.value(healthy->GetId()), 97);
    EXPECT_EQ(fitness.value(hurt->GetId()), 0);
    EXPECT_EQ(fitness.value(sore->GetId()), 70);
}

TEST_F(PlayerTableViews, EveryViewRenders)
{
    AddDraft(30);
    // The mix covers different paths in one list: a dressed player, a goalie, one with a draft row
    // and one left plain. The others have no draft row, so the draft views must cope with keys
    // that lead nowhere.
    QList<CPlayer*> players = AddPlayers(4);
    players[0]->m_bDressed = true;
    players[1]->m_iPosition = CPlayer::PosGoalie;
    AddDraftRow(players[2], 0, 2013, 0, 1, m_pClub->GetId(), 1, m_pOther->GetId());
    // A new view type has to be added to this list by hand to be covered.
    for (int view : {9,  10, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26,
                     27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})
    {
        SCOPED_TRACE(view);
        PlayerTable table(&m_Screen);
        for (CPlayer* p : players)
            table.m_RowKeys.Set(p, {0, 2013});
        table.resize(1100, 300);
        Show(table, players, view, -1, view % 3);
        EXPECT_EQ(table.topLevelItemCount(), 4);
        EXPECT_GT(table.columnCount(), 4);
        // grab() paints the widget into a pixmap, so the drawing code of each view runs too, not
        // just the filling of its rows.
        EXPECT_FALSE(table.grab().isNull());
    }
}
} // namespace

// The three table views of the league statistics page: the team statistics in
// two column sets, the players' statistics in four and the teams' attendance.
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/team/CTeam.h"
#include "core/team/TeamStandings.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/league/LeagueStatsScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"

#include <QComboBox>
#include <QHeaderView>

namespace LeagueStatsTablesLocal
{
using Counter = CStandingRecord::Counter;

// Without the helper Qt formats the number itself, with the same count of decimals.
QString Decimal(double value, int decimals)
{
    return g_pHelper ? g_pHelper->GetDecimalText(value, decimals) : QString::number(value, 'f', decimals);
}

// A per-game or ratio cell; "0.00" when there is nothing to divide by.
QString Ratio(int value, int divisor)
{
    // The cast keeps the fraction: 7 goals in 2 games give 3.50, where integer division would give
    // 3.
    return divisor > 0 ? Decimal(double(value) / divisor, 2) : QStringLiteral("0.00");
}

// A percentage cell; "-" when there is nothing to divide by.
QString Percent(int value, int divisor)
{
    // Multiplying by 100.0 first moves the sum to floating point: 1 of 8 gives 12.5, not 0 or 12.
    return divisor > 0 ? Decimal(value * 100.0 / divisor, 1) : QStringLiteral("-");
}

QString AttendanceFigure(int number)
{
    return g_pHelper ? g_pHelper->GetGroupedNumberText(number) : QString::number(number);
}

int Count(const CTeam& team, Counter counter)
{
    return team.m_currentSeason.m_iCount[counter];
}

// The attendance rows order their grouped figures ("1,234") by the number
// behind them, which each such cell keeps as its user data.
class AttendanceItem : public TableItem
{
public:
    using TableItem::TableItem;
    // Qt calls this while sorting the tree. As text "1,234" would come before "987"; by the
    // numbers kept in the cells 987 comes first.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // Only a row that sits in a tree knows the sorted column; a loose one is compared by its
        // first.
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(c, Qt::UserRole);
        const QVariant theirs = other.data(c, Qt::UserRole);
        // The name and the games played carry no user data, so those columns are left to the
        // ordinary comparison.
        if (mine.isValid() && theirs.isValid())
            return mine.toLongLong() < theirs.toLongLong();
        return TableItem::operator<(other);
    }
};

// The player statistics' column sets: content code, id column, default sort.
struct PlayerSet
{
    // The content code goes to the table's m_iViewType; the id column goes both to the page and to
    // the table's sort columns, which have to agree.
    int content;
    uint16_t idColumn;
    int defaultSort;
};
// Indexed by m_iPlayerStatsSet: set 1 shows content 11, keeps the id in column 17 and starts out
// sorted by column 3.
constexpr PlayerSet kPlayerSets[4] = {{10, 19, 6}, {11, 17, 3}, {12, 17, 6}, {13, 18, 4}};

// The table's header and sort roles for a team view: the id in column 24,
// the listed numeric-text columns compared as numbers.
void PrepareTeamTable(Table* table, const QList<int>& widths, const QStringList& labels,
                      std::initializer_list<int> numeric)
{
    // Team statistics and attendance share one table, so rows, columns and sort roles are all set
    // anew on every change of view. Widths and labels must have the same length, as the column
    // count is taken from the widths alone.
    table->clear();
    table->setColumnCount(int(widths.size()));
    table->SetColumns(widths, labels);
    table->m_SortColumns = TableSortColumns::None();
    // The id column lies beyond the 20, 13 or 11 columns set up here, so a row can carry its
    // team's id without a visible cell for it.
    table->m_SortColumns.m_iIdColumn = LeagueStatsScreen::kTeamIdColumn;
    // Fills the slots from the front after None() has reset them. The list must fit into
    // m_aiNumeric; the callers pass two to five columns.
    int k = 0;
    for (int column : numeric)
        table->m_SortColumns.m_aiNumeric[k++] = column;
}

// The column has to exist already, because Qt's model ignores header data for one beyond its
// count; hence the calls come after PrepareTeamTable().
void AlignHeader(Table* table, int column, int alignment)
{
    table->model()->setHeaderData(column, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
}
} // namespace LeagueStatsTablesLocal

// Scope 0 takes the whole league and scope n the conference with id n - 1, so 2 lists conference
// 1. The teams come in the order of g_Teams, and inactive ones are left out.
QList<CTeam*> LeagueStatsScreen::ListedTeams() const
{
    QList<CTeam*> teams;
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == m_iLeague &&
            (m_iTeamScope == 0 || team->m_iConferenceId == m_iTeamScope - 1))
            teams.append(team);
    return teams;
}

// The entries stand in the order of the scopes ListedTeams() understands: the league first, then
// conference i at index i + 1. A missing league leaves a single blank entry.
void LeagueStatsScreen::FillScopeChoice()
{
    m_pScopeChoice->clear();
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    m_pScopeChoice->addItem(league ? league->GetName() : QString());
    for (int i = 0; league && i < league->GetConferenceCount(); ++i)
        m_pScopeChoice->addItem(league->GetConferenceName(i));
    // Keeps a scope from a league with more conferences inside the list: scope 3 with two
    // conferences has three entries to choose from and selects index 2.
    m_pScopeChoice->setCurrentIndex(std::min<int>(m_iTeamScope, m_pScopeChoice->count() - 1));
}

// Builds one row for each listed team and a Total row at the end. Both kinds go through fillRow,
// so a formula changed there holds for teams and total alike.
void LeagueStatsScreen::FillTeamStats()
{
    using namespace LeagueStatsTablesLocal;
    m_iIdColumn = kTeamIdColumn;
    const QList<CTeam*> teams = ListedTeams();
    // Any set other than 0 shows the special teams columns.
    const bool first = m_iTeamStatsSet == 0;
    if (first)
        PrepareTeamTable(m_pTeamTable,
                         {1, 1, 0, 45, 45, 45, 45, 45, 50, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 40},
                         {QString(), QString(), tr("TEAM"), tr("GP"),  tr("G"),    tr("G/G"), tr("A"),
                          tr("A/G"), tr("S"),   tr("S/G"),  tr("SM"),  tr("SM/G"), tr("SB"),  tr("SB/G"),
                          tr("H"),   tr("FO"),  tr("FO/G"), tr("TkA"), tr("GvA"),  tr("InD")},
                         {5, 7, 9, 11, 13});
    else
        PrepareTeamTable(m_pTeamTable, {1, 1, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                         {QString(), QString(), tr("TEAM"), tr("PEN"), tr("PEN/G"), tr("PPG"), tr("SHG"),
                          tr("SH GA"), tr("PP GA"), tr("PP Ch"), tr("SH Ch"), tr("PP%"), tr("SH%")},
                         {11, 12});
    // Read after the table was prepared, so it is 20 or 13 and the loops over columns fit either
    // set.
    const int columns = m_pTeamTable->columnCount();
    AlignHeader(m_pTeamTable, 2, Qt::AlignLeft);
    for (int c = 3; c < columns; ++c)
        AlignHeader(m_pTeamTable, c, Qt::AlignRight);

    // Sums of the listed teams. The Total row is every column's sum, and its
    // ratios are those of the sums, so that it reads as the clubs' rows do: a
    // club's game counts once for each club in it.
    int sum[Counter::CounterCount] = {};
    int games = 0, injuryDays = 0;
    // Writes the figures from column 3 on and takes plain counters, not a team, so that the sums
    // can be passed in just like a single club's numbers. Name and id are set by the caller.
    const auto fillRow = [&](TableItem* row, const int* count, int gp, int injured, bool total)
    {
        // Counts are stored as integers, while Ratio() and Percent() deliver text; such text is
        // compared as a number only in columns named to PrepareTeamTable().
        const auto cell = [&](int c, const QVariant& value) { row->setData(c, Qt::DisplayRole, value); };
        const int g = count[Counter::GoalsFor];
        if (first)
        {
            cell(3, gp);
            cell(4, g);
            cell(5, Ratio(g, gp));
            cell(6, count[Counter::Assists]);
            // Assists are divided by goals, not by games like the other ratios: 150 assists on 90
            // goals read 1.67.
            cell(7, Ratio(count[Counter::Assists], g));
            cell(8, count[Counter::Shots]);
            cell(9, Ratio(count[Counter::Shots], gp));
            cell(10, count[Counter::MissedShots]);
            cell(11, Ratio(count[Counter::MissedShots], gp));
            cell(12, count[Counter::BlockedShots]);
            cell(13, Ratio(count[Counter::BlockedShots], gp));
            cell(14, count[Counter::Hits]);
            cell(15, count[Counter::FaceoffsTaken]);
            cell(16, Ratio(count[Counter::FaceoffsTaken], gp));
            cell(17, count[Counter::Takeaways]);
            cell(18, count[Counter::Giveaways]);
            cell(19, injured);
        }
        else
        {
            const int chances = count[Counter::PowerPlayChances];
            const int shortHanded = count[Counter::ShorthandedChances];
            const int ppAgainst = count[Counter::PowerPlayGoalsAgainst];
            cell(3, count[Counter::Penalties]);
            cell(4, Ratio(count[Counter::Penalties], gp));
            cell(5, count[Counter::PowerPlayGoalsFor]);
            cell(6, count[Counter::ShorthandedGoalsFor]);
            cell(7, count[Counter::ShorthandedGoalsAgainst]);
            cell(8, ppAgainst);
            cell(9, chances);
            cell(10, shortHanded);
            // Goals per chance: 10 goals from 50 chances read 20.0, and a team without a chance
            // gets "-".
            cell(11, Percent(count[Counter::PowerPlayGoalsFor], chances));
            // The share of shorthanded situations without a goal against: 50 of them with 8 goals
            // conceded give 42 / 50, shown as 84.0.
            cell(12, Percent(shortHanded - ppAgainst, shortHanded));
        }
        for (int c = 3; c < columns; ++c)
            row->setTextAlignment(c, total ? (Qt::AlignLeft | Qt::AlignRight)
                                           : (Qt::AlignRight | Qt::AlignVCenter));
        row->setTextAlignment(0, Qt::AlignLeft);
    };

    for (CTeam* team : teams)
    {
        int count[Counter::CounterCount];
        // Copies every counter, also those the current column set doesn't show, so the same loop
        // serves both sets.
        for (int c = 0; c < Counter::CounterCount; ++c)
        {
            count[c] = Count(*team, Counter(c));
            sum[c] += count[c];
        }
        // Summed for the Total row's ratios. Teams with 30 goals in 10 games and 10 goals in 5
        // give 40 / 15 = 2.67 there, not 2.50, the mean of their own 3.00 and 2.00.
        games += team->GetGamesPlayed();
        injuryDays += team->m_iSeasonInjuryDays;
        // Creating the item with the table as its parent also adds it as a row and makes the table
        // its owner.
        auto* row = new TableItem(m_pTeamTable);
        row->setText(2, team->GetFullName());
        fillRow(row, count, team->GetGamesPlayed(), team->m_iSeasonInjuryDays, false);
        row->setData(kTeamIdColumn, Qt::DisplayRole, team->GetId());
    }
    auto* total = new TableItem(m_pTeamTable);
    total->setText(2, tr("Total"));
    fillRow(total, sum, games, injuryDays, true);
    // No team stands behind this row, so it carries -1 where the others have their team's id.
    total->setData(kTeamIdColumn, Qt::DisplayRole, -1);
    // The first column is empty in every row, so the rows keep their order
    // until a header click sorts them; the Total row sorts with the teams.
    m_pTeamTable->sortItems(0, Qt::AscendingOrder);
    m_pTeamTable->show();
}

// Reuses the team table for attendance, with one row for each listed team and no total.
void LeagueStatsScreen::FillAttendance()
{
    using namespace LeagueStatsTablesLocal;
    m_iIdColumn = kTeamIdColumn;
    PrepareTeamTable(m_pTeamTable, {1, 1, 0, 100, 100, 100, 100, 100, 100, 100, 100},
                     {QString(), QString(), tr("TEAM"), tr("Games Played"), tr("Home Total"),
                      tr("Away Total"), tr("Home Avg"), tr("Away Avg"), tr("Sellouts Home"),
                      tr("Sellouts Away"), tr("Capacity Use %")},
                     {6, 7, 8, 9, 10});
    // Indexed by column and used for both headers and cells. The first two entries only keep the
    // index in step, as the loops start at 2 or later.
    const int alignments[11] = {0,
                                0,
                                Qt::AlignLeft,
                                Qt::AlignHCenter,
                                Qt::AlignRight,
                                Qt::AlignRight,
                                Qt::AlignRight,
                                Qt::AlignRight,
                                Qt::AlignHCenter,
                                Qt::AlignHCenter,
                                Qt::AlignHCenter};
    for (int c = 2; c < 11; ++c)
        AlignHeader(m_pTeamTable, c, alignments[c]);

    for (CTeam* team : ListedTeams())
    {
        // This item type is what makes the grouped figures sort by value; a plain TableItem would
        // not look at the user data set below.
        auto* row = new AttendanceItem(m_pTeamTable);
        row->setText(2, team->GetNickname().isEmpty() ? team->GetFullName() : team->GetNickname());
        row->setData(3, Qt::DisplayRole, team->GetGamesPlayed());
        // The order must match columns 4 to 10. In GetAttendanceTotal() the first flag picks the
        // total or the average, the second home or away.
        const int figures[7] = {TeamStandings::GetAttendanceTotal(*team, true, true),
                                TeamStandings::GetAttendanceTotal(*team, true, false),
                                TeamStandings::GetAttendanceTotal(*team, false, true),
                                TeamStandings::GetAttendanceTotal(*team, false, false),
                                TeamStandings::CountSellouts(*team, true),
                                TeamStandings::CountSellouts(*team, false),
                                TeamStandings::GetAttendancePercent(*team)};
        for (int k = 0; k < 7; ++k)
        {
            // The text is for reading and the number for sorting: 18500 may be shown with a
            // separator while operator< still sees 18500.
            row->setText(4 + k, AttendanceFigure(figures[k]));
            row->setData(4 + k, Qt::UserRole, figures[k]);
        }
        row->setTextAlignment(0, Qt::AlignLeft);
        for (int c = 3; c < 11; ++c)
            row->setTextAlignment(c, Qt::Alignment(alignments[c]) | Qt::AlignVCenter);
        row->setData(kTeamIdColumn, Qt::DisplayRole, team->GetId());
    }
    m_pTeamTable->sortItems(0, Qt::AscendingOrder);
    m_pTeamTable->show();
}

// Collects the players who have a statistics line for the chosen league and split this season,
// then hands the list and the view's settings to the player table.
void LeagueStatsScreen::FillPlayerStats()
{
    using namespace LeagueStatsTablesLocal;
    m_BrowsePlayers.clear();
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
    // -1 is passed on when there is no league or it has no playoffs.
    const int competition = playoffs ? playoffs->GetId() : -1;
    const int season = CPerson::CurrentSeason();
    QList<CSkaterSeasonLine> skaterLines;
    QList<CGoalieSeasonLine> goalieLines;
    for (CPlayer* p : g_Players)
    {
        // A missing league skips every player and so leaves the list empty. The player filter
        // applies only when the helper exists.
        if (!league || !p || p->m_bRetired || (g_pHelper && !g_pHelper->PassesPlayerFilter(p, ListFilter(), ActingManager())))
            continue;
        // Goalie lines are asked for only if there are no skater lines, so nobody is listed twice.
        // Both lists are reused from player to player, so the isEmpty() tests rely on the
        // collecting calls to drop the former player's lines.
        p->CollectSkaterStatLines(skaterLines, season, m_iLeague, -1, m_iSplit, competition);
        if (!skaterLines.isEmpty())
        {
            m_BrowsePlayers.append(p);
            continue;
        }
        p->CollectGoalieStatLines(goalieLines, season, m_iLeague, -1, m_iSplit, competition);
        if (!goalieLines.isEmpty())
            m_BrowsePlayers.append(p);
    }

    // Any set number above 3 falls back to the last set, which keeps the index inside the array.
    const PlayerSet& set = kPlayerSets[std::min<int>(m_iPlayerStatsSet, 3)];
    m_iIdColumn = set.idColumn;
    // The list, the view type and the sort columns are all in place before customSortByColumn()
    // runs at the end.
    m_pPlayerTable->m_PlayerList = m_BrowsePlayers;
    m_pPlayerTable->m_nFirstColumnMode = 1;
    m_pPlayerTable->m_bShowTeam = true;
    m_pPlayerTable->m_iStatsLeagueId = m_iLeague;
    m_pPlayerTable->m_iStatsSplit = m_iSplit;
    m_pPlayerTable->m_iViewType = set.content;
    m_pPlayerTable->m_iPage = -1;
    m_pPlayerTable->m_SortColumns = TableSortColumns::None();
    m_pPlayerTable->m_SortColumns.m_iIdColumn = set.idColumn;
    m_pPlayerTable->m_SortColumns.m_iPosition = 1;
    m_pPlayerTable->m_SortColumns.m_iLastName = 2;
    // A negative column means that no sort has been chosen yet, so the set's own default is taken
    // and kept in m_Sort.
    if (m_Sort.column < 0)
        m_Sort.column = set.defaultSort;
    if (m_iPlayerStatsSet == 0)
        m_Sort.ascending = true;
    // The indicator has to be set first, because the sort below reads its column back from the
    // header.
    m_pPlayerTable->header()->setSortIndicator(m_Sort.column,
                                               m_Sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_pPlayerTable->customSortByColumn(m_pPlayerTable->header()->sortIndicatorSection());
    m_pPlayerTable->show();
}

// The profile page's two statistics tables: the season splits and the last
// four seasons.
#include "ui/screens/player/PlayerInfoScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CStatLine.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <algorithm>

namespace PlayerInfoScreenStatsLocal
{
// The cells of a row right of its label, right-aligned.
constexpr Qt::Alignment kNumberCell = Qt::AlignLeft | Qt::AlignRight;

struct Column
{
    const char* header;
    int width;
};

// Clears the table and sets its columns; headers of columns from rightFrom up
// to (not including) rightTo are right-aligned, those below leftTo left-aligned.
void SetUpColumns(Table* table, const std::vector<Column>& columns, int leftTo, int rightTo,
                  const QObject* tr)
{
    // Drops the rows of the previous fill, so a caller that returns right after this leaves
    // headers over an empty table.
    table->clear();
    QList<int> widths;
    QStringList labels;
    for (const Column& c : columns)
    {
        widths.append(c.width);
        // QT_TR_NOOP only marks the literals. The lookup happens here, under the class name of the
        // object passed in, because a free function has no tr() of its own and the context must
        // match the one the literals were marked in.
        labels.append(QCoreApplication::translate(tr->metaObject()->className(), c.header));
    }
    table->setColumnCount(widths.size());
    table->SetColumns(widths, labels);
    QTreeWidgetItem* header = table->headerItem();
    // With leftTo 1 and rightTo 13, column 0 goes left and columns 1 to 12 go right. Columns from
    // rightTo on keep the alignment they had.
    for (int column = 0; column < widths.size(); ++column)
    {
        if (column < leftTo)
            header->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        else if (column < rightTo)
            header->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void SetCount(QTreeWidgetItem* item, int column, int value)
{
    // Stored as a number rather than text, so Qt's own item comparison puts 9 before 10; as text,
    // 10 would come first.
    item->setData(column, Qt::DisplayRole, value);
    item->setTextAlignment(column, kNumberCell);
}

void SetText(QTreeWidgetItem* item, int column, const QString& text, Qt::Alignment alignment = kNumberCell)
{
    item->setText(column, text);
    item->setTextAlignment(column, alignment);
}

QString Decimal(double value, int decimals)
{
    // Without a helper the number is still rounded to the decimals asked for: 2.456 with two
    // decimals gives 2.46.
    return g_pHelper ? g_pHelper->GetDecimalText(value, decimals) : QString::number(value, 'f', decimals);
}

QString Time(int seconds, bool minutesOnly)
{
    // The fallback gives whole minutes and ignores minutesOnly: 3599 seconds give 59.
    return g_pHelper ? g_pHelper->GetTimeText(seconds, minutesOnly) : QString::number(seconds / 60);
}

QString SavePercentage(double fraction)
{
    return g_pHelper ? g_pHelper->GetSavePercentageText(fraction) : QString::number(fraction, 'f', 3);
}

// The player's league lines from the season `oldest` on, newest season first
// and each season's lines in the order they were played. The page reads a
// copy: the career keeps its lines oldest first, as the game added them and
// as the save writes and packs them.
template <class Line> std::vector<Line> NewestSeasonsFirst(const CSeasonLineList<Line>& career, int oldest)
{
    std::vector<Line> lines;
    for (const Line& line : career)
        if (line.m_iSeason >= oldest && line.m_iKind == 1)
            lines.push_back(line);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return CompareStatLineSeasonDesc(&a, &b); });
    return lines;
}
} // namespace PlayerInfoScreenStatsLocal

using namespace PlayerInfoScreenStatsLocal;

// Writes the total, home and away rows by having the player sum his games in his club's league
// once per row and reading the result from his own totals object. The columns are set before the
// club is tested, so a player without a club still gets the headers for his role, with no rows.
void PlayerInfoScreen::FillSplits()
{
    CPlayer& p = *m_pPlayer;
    const bool skater = p.IsSkater();
    if (skater)
        SetUpColumns(m_pSplitsTable,
                     {{QT_TR_NOOP("SPLIT"), -100},
                      {QT_TR_NOOP("GP"), 50},
                      {QT_TR_NOOP("G"), 50},
                      {QT_TR_NOOP("A"), 50},
                      {QT_TR_NOOP("PTS"), 50},
                      {QT_TR_NOOP("+/-"), 50},
                      {QT_TR_NOOP("PIM"), 50},
                      {QT_TR_NOOP("PPG"), 50},
                      {QT_TR_NOOP("PPA"), 50},
                      {QT_TR_NOOP("SHG"), 50},
                      {QT_TR_NOOP("SHA"), 50},
                      {QT_TR_NOOP("FO%"), 50},
                      {QT_TR_NOOP("S%"), 50}},
                     1, 13, this);
    else
        SetUpColumns(m_pSplitsTable,
                     {{QT_TR_NOOP("SPLIT"), -100},
                      {QT_TR_NOOP("GP"), 50},
                      {QT_TR_NOOP("W"), 50},
                      {QT_TR_NOOP("L"), 50},
                      {QT_TR_NOOP("T"), 50},
                      {QT_TR_NOOP("MIN"), 60},
                      {QT_TR_NOOP("GA"), 50},
                      {QT_TR_NOOP("GAA"), 50},
                      {QT_TR_NOOP("SA"), 50},
                      {QT_TR_NOOP("SV"), 50},
                      {QT_TR_NOOP("SV%"), 50},
                      {QT_TR_NOOP("SO"), 50}},
                     1, 9, this);
    const CTeam* club = DATABASE::GetTeam(p.GetTeamId());
    if (p.GetTeamId() < 0 || !club)
        return;
    const char* const labels[3] = {QT_TR_NOOP("Total"), QT_TR_NOOP("Home"), QT_TR_NOOP("Away")};
    // Pairs with labels by index: 1 asks for the total, 6 for home, 7 for away.
    const int splits[3] = {1, 6, 7};
    for (int k = 0; k < 3; ++k)
    {
        auto* item = new TableItem(m_pSplitsTable);
        item->setText(0, tr(labels[k]));
        if (skater)
        {
            // The sum lands in the player's own totals, so a row's cells must all be written
            // before the next split is summed.
            p.SumSkaterGameStats(club->GetLeagueId(), -1, -1, splits[k]);
            const CSkaterTotals& t = p.SkaterTotals();
            SetCount(item, 1, t.m_iGamesPlayed);
            SetCount(item, 2, t.m_iGoals);
            SetCount(item, 3, t.m_iAssists);
            SetCount(item, 4, t.m_iPoints);
            SetCount(item, 5, t.m_iPlusMinus);
            SetCount(item, 6, t.m_iPenaltyMinutes);
            SetCount(item, 7, t.m_iPowerPlayGoals);
            SetCount(item, 8, t.m_iPowerPlayAssists);
            SetCount(item, 9, t.m_iShortHandedGoals);
            SetCount(item, 10, t.m_iShortHandedAssists);
            SetText(item, 11, Decimal(t.m_dFaceoffPercentage, 1));
            SetText(item, 12, Decimal(t.m_dShootingPercentage, 1));
        }
        else
        {
            p.SumGoalieGameStats(club->GetLeagueId(), -1, -1, splits[k]);
            const CGoalieTotals& t = p.GoalieTotals();
            SetCount(item, 1, t.m_iGamesPlayed);
            SetCount(item, 2, t.m_iWins);
            SetCount(item, 3, t.m_iLosses);
            SetCount(item, 4, t.m_iOvertimeLosses);
            SetText(item, 5, Time(t.m_iTimeOnIce, false));
            SetCount(item, 6, t.m_iGoalsAgainst);
            SetText(item, 7, Decimal(t.m_dGoalsAgainstAverage, 2));
            SetCount(item, 8, t.m_iShotsAgainst);
            SetCount(item, 9, t.m_iSaves);
            SetText(item, 10, SavePercentage(t.m_dSavePercentage));
            SetCount(item, 11, t.m_iShutouts);
        }
    }
}

// Shows the newest four seasons that have league lines, one row per line, so a season split
// between clubs takes several rows. Both branches pass each line through the player's totals
// object and let addRow judge the season and write the shared cells; the callback adds the
// counters that differ between skater and goalie.
void PlayerInfoScreen::FillLastSeasons()
{
    CPlayer& p = *m_pPlayer;
    const bool skater = p.IsSkater();
    if (skater)
        SetUpColumns(m_pLastSeasonsTable,
                     {{QT_TR_NOOP("LAST 4"), 85},
                      {QT_TR_NOOP("TEAM"), -100},
                      {QT_TR_NOOP("LG"), 40},
                      {QT_TR_NOOP("AGE"), 45},
                      {QT_TR_NOOP("GP"), 45},
                      {QT_TR_NOOP("G"), 45},
                      {QT_TR_NOOP("A"), 45},
                      {QT_TR_NOOP("PTS"), 45},
                      {QT_TR_NOOP("PIM"), 45},
                      {QT_TR_NOOP("+/-"), 45},
                      {QT_TR_NOOP("GWG"), 45},
                      {QT_TR_NOOP("GTG"), 45}},
                     3, 12, this);
    else
        SetUpColumns(m_pLastSeasonsTable,
                     {{QT_TR_NOOP("LAST 4 "), 85},
                      {QT_TR_NOOP("TEAM"), -100},
                      {QT_TR_NOOP("LG"), 35},
                      {QT_TR_NOOP("Age"), 35},
                      {QT_TR_NOOP("GP"), 35},
                      {QT_TR_NOOP("MIN"), 60},
                      {QT_TR_NOOP("W"), 40},
                      {QT_TR_NOOP("L"), 40},
                      {QT_TR_NOOP("SO"), 40},
                      {QT_TR_NOOP("GA"), 40},
                      {QT_TR_NOOP("SA"), 40},
                      {QT_TR_NOOP("GAA"), 40},
                      {QT_TR_NOOP("SV%"), 50}},
                     3, 13, this);

    // Lets up to five seasons through, and addRow cuts them to four. With 2024 as the current
    // season the window starts at 2020: a player with lines in every season shows 2024 to 2021,
    // one with none yet for 2024 shows 2023 to 2020.
    const int oldest = CPerson::CurrentSeason() - 4;
    int seasons = 0;
    // Differs from the season of the first line, so that line opens the first season.
    int lastSeason = 9999;
    // One season line of the player: its row when its club exists. False once a
    // fifth season begins.
    auto addRow = [&](const CStatGameKey& key, auto fillCounters)
    {
        // Works only because the lines arrive grouped by season: 2024, 2024, 2023 count as 1, 1,
        // 2.
        if (key.m_iSeason != lastSeason)
            ++seasons;
        if (seasons > 4)
            return false;
        // Set before the club is checked, so a season whose club no longer exists still counts as
        // one of the four.
        lastSeason = key.m_iSeason;
        const CTeam* club = DATABASE::GetTeam(key.m_iTeamId);
        // A line without a club gets no row, but true keeps the caller's loop going.
        if (key.m_iTeamId >= g_Teams.size() || !club)
            return true;
        const CLeague* league = DATABASE::GetLeague(key.m_iLeagueId);
        auto* item = new TableItem(m_pLastSeasonsTable);
        const Qt::Alignment left = Qt::AlignLeft;
        SetText(item, 0, g_pHelper ? g_pHelper->GetSeasonText(key.m_iSeason) : QString::number(key.m_iSeason),
                left);
        // A skater's row names the club as it was called that season.
        SetText(item, 1, club->GetFullName(skater ? key.m_iSeason : -1), left);
        SetText(item, 2, league ? league->GetAbbreviation() : QStringLiteral("-"), left);
        SetCount(item, 3, p.GetAgeAtSeasonCutoff(key.m_iSeason, 2));
        fillCounters(item);
        // Hidden cell behind the visible columns, which are 0 to 11 for a skater and 0 to 12 for a
        // goalie. The number must equal m_iTeamColumn from BuildLayout, and one more goalie column
        // would collide with it.
        item->setData(13, Qt::DisplayRole, club->GetId());
        return true;
    };

    if (skater)
    {
        CSkaterTotals& t = p.SkaterTotals();
        // FillSplits uses the same totals and may have left its last sum there, which must be gone
        // before the first line is added.
        t.Clear();
        for (const CSkaterSeasonLine& line : NewestSeasonsFirst(p.m_lSkaterSeasonLines, oldest))
        {
            // Has to run before addRow, which takes the season, club and league from these totals
            // and not from the line.
            CStatLine::AccumulateSkater(t, line);
            const bool more = addRow(t,
                                     [&t](QTreeWidgetItem* item)
                                     {
                                         SetCount(item, 4, t.m_iGamesPlayed);
                                         SetCount(item, 5, t.m_iGoals);
                                         SetCount(item, 6, t.m_iAssists);
                                         SetCount(item, 7, t.m_iPoints);
                                         SetCount(item, 8, t.m_iPenaltyMinutes);
                                         SetCount(item, 9, t.m_iPlusMinus);
                                         SetCount(item, 10, t.m_iGameWinningGoals);
                                         SetCount(item, 11, t.m_iGameTyingGoals);
                                     });
            // Emptied after every line, so each row shows one line alone: otherwise lines of 20
            // and 30 games would show 20 and then 50. It runs before the break, so the totals are
            // also left empty at the end.
            t.Clear();
            if (!more)
                break;
        }
    }
    else
    {
        CGoalieTotals& t = p.GoalieTotals();
        t.Clear();
        for (const CGoalieSeasonLine& line : NewestSeasonsFirst(p.m_lGoalieSeasonLines, oldest))
        {
            CStatLine::AccumulateGoalie(t, line);
            const bool more = addRow(t,
                                     [&t](QTreeWidgetItem* item)
                                     {
                                         SetCount(item, 4, t.m_iGamesPlayed);
                                         SetText(item, 5, Time(t.m_iTimeOnIce, true));
                                         SetCount(item, 6, t.m_iWins);
                                         SetCount(item, 7, t.m_iLosses);
                                         SetCount(item, 8, t.m_iShutouts);
                                         SetCount(item, 9, t.m_iGoalsAgainst);
                                         SetCount(item, 10, t.m_iShotsAgainst);
                                         SetText(item, 11, Decimal(t.m_dGoalsAgainstAverage, 2));
                                         SetText(item, 12, SavePercentage(t.m_dSavePercentage));
                                     });
            t.Clear();
            // A fifth season ends the loop; the lines after it are no newer, so none of them could
            // get a row.
            if (!more)
                break;
        }
    }
    // Sorts the finished rows by their season cell. Up to here they stand newest first, the order
    // that the cut at four seasons needs, so this must stay after the loops.
    m_pLastSeasonsTable->sortItems(0, Qt::AscendingOrder);
}

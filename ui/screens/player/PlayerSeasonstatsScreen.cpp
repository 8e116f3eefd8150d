/*
 * Shows a player's numbers of the season in tables that are described by data: each column is a
 * header and a function that reads one value from a sum. updateScreen prepares the frame, has
 * showStats refill the tables and rebuilds the menus. showStats picks the skater or the goalie
 * form by the listed position, and FillTables does the same work for either form. The three splits
 * are summed through the player object and copied before the tables are filled. On destruction the
 * page writes its own history entry, which holds one value more than the frame's.
 */
#include "ui/screens/player/PlayerSeasonstatsScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterTotals.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/player/StatCells.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <vector>

namespace PlayerSeasonstatsScreenLocal
{
// The rows of every table: this season's regular season, its home games and
// its away games, each summed once per fill.
constexpr int kSeasonSplitCount = 3;
// The split codes handed to the summing calls. Position k here, in kSeasonSplitLabels and in the
// sums of FillTables means the same row, so the three have to be changed together.
constexpr int kSeasonSplits[kSeasonSplitCount] = {1, 6, 7};
const char* const kSeasonSplitLabels[kSeasonSplitCount] = {
    QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Total"),
    QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Home"),
    QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Away")};

// A value column: its header and what it shows of a sum (a number, or a
// text); a column without a reader stays empty.
template <class Totals> struct SeasonValueColumn
{
    // Marked for translation and looked up when the table is filled; "" gives a column with a
    // blank header.
    const char* header;
    // The type inside the QVariant picks the kind of cell: an int becomes a number cell, anything
    // else a text cell. It is a plain function pointer, so the lambdas in the tables cannot
    // capture anything.
    QVariant (*value)(const Totals&);
};

// Gives the lambdas the return type QVariant. A lambda that returned the int field directly would
// have the return type int and would not convert to the function pointer of the column.
QVariant SeasonNumber(int value)
{
    return value;
}

using SeasonSkater = CSkaterTotals;
// The outer index is the table's place on the page, from the top, and the number of outer entries
// has to equal SeasonSkaterForm::kTables. The tables have 12, 11, 11 and 12 value columns; entries
// without a reader fill up the shorter ones and still take a column's width. Percentages, rates
// and times are turned into text by StatCells, while plain counts stay ints. ATOI drops the
// fraction of the average before it is formatted, so 1119.8 is passed on as 1119.
const std::vector<SeasonValueColumn<SeasonSkater>> kSeasonSkaterTables[] = {
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GP"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iGamesPlayed); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "G"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "A"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iAssists); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PTS"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iPoints); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "+/-"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iPlusMinus); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PIM"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iPenaltyMinutes); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PPG"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iPowerPlayGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PPA"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iPowerPlayAssists); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SHG"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShortHandedGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SHA"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShortHandedAssists); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GvA"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iGiveaways); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "TkA"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iTakeaways); }}},
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "FO"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iFaceoffsTaken); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "FO%"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dFaceoffPercentage, 1)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "S"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShots); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "S%"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dShootingPercentage, 1)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SB"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShotsBlocked); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SHIFT"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShifts); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "HITS"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iHits); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "F"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iFights); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "FW"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iFightsWon); }},
     {"", nullptr},
     {"", nullptr}},
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "FG"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iFirstGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GWG"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iGameWinningGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SOG"),
      [](const SeasonSkater& t) { return SeasonNumber(t.m_iShootoutGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GT ES"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Time(t.m_iTimeEven, false)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GT PP"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Time(t.m_iTimePowerPlay, false)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GT SH"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Time(t.m_iTimeShortHanded, false)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "ATOI"), [](const SeasonSkater& t)
      { return QVariant(StatCells::Time(static_cast<int>(t.m_dAverageTimeOnIce), false)); }},
     {"", nullptr},
     {"", nullptr},
     {"", nullptr},
     {"", nullptr}},
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PDO"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dPdo, 0)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Cor. ON"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dCorsiRate, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Cor. OFF"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dCorsiOffRate, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Cor. Rel."),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dCorsiRelative, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Fen. ON"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dFenwickRate, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Fen. OFF"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dFenwickOffRate, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Fen. Rel."),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dFenwickRelative, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GF60"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dGoalsForPer60, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GA60"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dGoalsAgainstPer60, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SF60"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dShotsForPer60, 1)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SA60"),
      [](const SeasonSkater& t) { return QVariant(StatCells::Decimal(t.m_dShotsAgainstPer60, 1)); }},
     {"", nullptr}},
};

using SeasonGoalie = CGoalieTotals;
// Two tables of eight value columns each; the second has six values and two blank columns to match
// the first.
const std::vector<SeasonValueColumn<SeasonGoalie>> kSeasonGoalieTables[] = {
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GP"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iGamesPlayed); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "W"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iWins); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "L"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iLosses); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "OT"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iOvertimeLosses); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SA"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iShotsAgainst); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GA"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iGoalsAgainst); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "GAA"),
      [](const SeasonGoalie& t) { return QVariant(StatCells::Decimal(t.m_dGoalsAgainstAverage, 2)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "SO"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iShutouts); }}},
    {{QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Sv"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iSaves); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "Sv%"),
      [](const SeasonGoalie& t) { return QVariant(StatCells::SavePercentage(t.m_dSavePercentage)); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "G"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iGoals); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "A"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iAssists); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "PIM"),
      [](const SeasonGoalie& t) { return SeasonNumber(t.m_iPenaltyMinutes); }},
     {QT_TRANSLATE_NOOP("PlayerSeasonstatsScreen", "MIN"),
      [](const SeasonGoalie& t) { return QVariant(StatCells::Time(t.m_iTimeOnIce, false)); }},
     {"", nullptr},
     {"", nullptr}},
};

// What FillTables needs to know about skaters: the type of the sum, the column tables, their
// number and how one split is summed. SeasonGoalieForm offers the same names, so the choice is
// made at compile time and another form would have to provide all of them.
struct SeasonSkaterForm
{
    using Totals = CSkaterTotals;
    // The array is returned as a pointer to its first entry, which loses its length; that is why
    // kTables is given separately.
    static const std::vector<SeasonValueColumn<Totals>>* Tables() { return kSeasonSkaterTables; }
    // Has to match the entries of kSeasonSkaterTables and must not exceed kTableCount, because
    // FillTables uses it as the limit for both arrays.
    static constexpr int kTables = 4;
    static const Totals& Sum(CPlayer& player, int league, int split)
    {
        // The summing call has to run before the totals are read, since the result is fetched from
        // the player and not returned by the call. FillTables copies it into its own array before
        // it asks for the next split.
        player.SumSkaterGameStats(league, -1, -1, split);
        return player.SkaterTotals();
    }
};

// The goalie counterpart of SeasonSkaterForm, with the goalie sums and columns.
struct SeasonGoalieForm
{
    using Totals = CGoalieTotals;
    static const std::vector<SeasonValueColumn<Totals>>* Tables() { return kSeasonGoalieTables; }
    // A goalie uses the upper two of the four tables; the lower two stay hidden.
    static constexpr int kTables = 2;
    static const Totals& Sum(CPlayer& player, int league, int split)
    {
        player.SumGoalieGameStats(league, -1, -1, split);
        return player.GoalieTotals();
    }
};
} // namespace PlayerSeasonstatsScreenLocal

using namespace PlayerSeasonstatsScreenLocal;

PlayerSeasonstatsScreen::PlayerSeasonstatsScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabSeasonStats, player)
{
    BuildLayout();
}

// The retired flag is value 2 here, because value 1 holds the column set. This has to agree with
// the order in which SaveHistoryEntry writes the values.
PlayerSeasonstatsScreen::PlayerSeasonstatsScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabSeasonStats,
                  BrowseList::Restored(entry, entry.GetValue(0).toInt(), entry.GetValue(2).toInt() != 0))
{
    // The page has one column set; anything else stored opens that one.
    m_sColumnSet = 0;
    BuildLayout();
}

// The entry has to be saved here: once the frame's destructor runs, a virtual call no longer
// reaches this class's SaveHistoryEntry. Clearing the flag afterwards keeps the frame from
// recording a second entry for the same visit.
PlayerSeasonstatsScreen::~PlayerSeasonstatsScreen()
{
    // The frame's destructor would record only [player, retired].
    if (m_bSaveHistory)
        SaveHistoryEntry();
    m_bSaveHistory = false;
}

// Writes the player index, the column set and the retired flag, in the order the history
// constructor counts them.
void PlayerSeasonstatsScreen::SaveHistoryEntry()
{
    PushPageEntry({QVariant(m_iPlayerId), QVariant(int(m_sColumnSet)), QVariant(m_bRetired)});
}

// Makes all four tables whoever the player is, and leaves it to showStats which of them are seen.
void PlayerSeasonstatsScreen::BuildLayout()
{
    BuildFrame();
    const int left = ContentLeft();
    const int width = g_iScreenWidth - left - 2;
    // The tops are 54, 151, 248 and 345. Each table is 95 high, which leaves a gap of 2 between
    // neighbours.
    for (int i = 0; i < kTableCount; ++i)
    {
        Table* table =
            LeagueScreenFrame::BuildList(this, QRect(left, 54 + 97 * i, width, 95), QString(), QSize(), true);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only the top table steps the history with the mouse's side buttons.
        if (i > 0)
        {
            // Without this, a side button pressed over a lower table would also reach the screen's
            // own signals.
            disconnect(table, SIGNAL(BackSlotClicked()), this, SIGNAL(BackSlotClicked()));
            disconnect(table, SIGNAL(NextSlotClicked()), this, SIGNAL(NextSlotClicked()));
        }
        m_apTables[i] = table;
    }
    // Runs after the loop because showStats goes through every entry of m_apTables without a null
    // check.
    updateScreen();
}

void PlayerSeasonstatsScreen::updateScreen()
{
    PrepareFrame();
    showStats();
    BuildMenus();
}

// Refills the tables only; the frame and the menus are left as they are.
void PlayerSeasonstatsScreen::openSetOne()
{
    m_sColumnSet = 0;
    showStats();
}

void PlayerSeasonstatsScreen::showStats()
{
    // All four tables are emptied, not just those about to be filled. A goalie fills two, so
    // skater numbers from an earlier fill would otherwise remain in the lower two, and refilled
    // tables would keep their old rows beside the new ones.
    for (Table* table : m_apTables)
    {
        table->hide();
        table->clear();
    }
    // Without a player, or with a column set other than 0, the page stays without tables, as they
    // have just been hidden.
    if (!m_pPlayer || m_sColumnSet != 0)
        return;
    // The position he is listed at decides, as on his career page.
    if (m_pPlayer->m_iPosition == CPlayer::PosGoalie)
        FillTables<SeasonGoalieForm>();
    else
        FillTables<SeasonSkaterForm>();
}

// Expects a player and tables that showStats has cleared; it adds rows and does not remove old
// ones. The template is defined in this source file, which is enough because showStats here makes
// both instances.
template <class Form> void PlayerSeasonstatsScreen::FillTables()
{
    using Totals = typename Form::Totals;
    // Each split is summed once and every table reads the three sums.
    const CTeam* club = DATABASE::GetTeam(m_pPlayer->GetTeamId());
    // Stays unfilled when the player has no club; the loop below then puts 0 in place of reading
    // it.
    std::array<Totals, kSeasonSplitCount> sums;
    // The league comes from the club, so the sums cover that league alone.
    if (club)
        for (int k = 0; k < kSeasonSplitCount; ++k)
            sums[k] = Form::Sum(*m_pPlayer, club->GetLeagueId(), kSeasonSplits[k]);

    for (int i = 0; i < Form::kTables; ++i)
    {
        const std::vector<SeasonValueColumn<Totals>>& columns = Form::Tables()[i];
        Table* table = m_apTables[i];
        // Both lists start with the split column, so value column c of the data is column c + 1 of
        // the table. For a skater, GP has c = 0 and lands in column 1.
        QList<int> widths{-100};
        QStringList headers{PlayerSeasonstatsScreen::tr("SPLIT")};
        for (const SeasonValueColumn<Totals>& column : columns)
        {
            widths.append(50);
            // A blank header skips the translation lookup.
            headers.append(*column.header ? tr(column.header) : QString());
        }
        StatCells::SetUpColumns(table, widths, headers, 1);
        for (int k = 0; k < kSeasonSplitCount; ++k)
        {
            auto* item = new TableItem(table);
            StatCells::SetText(item, 0, tr(kSeasonSplitLabels[k]), StatCells::kLeft);
            for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            {
                // A filler column gets no cell text at all, not even the 0 of a player without a
                // club.
                if (!columns[c].value)
                    continue;
                // Without a club there is nothing to sum: every value reads 0.
                const QVariant value = club ? columns[c].value(sums[k]) : QVariant(0);
                // The columns that normally show formatted text also carry the int 0 when there is
                // no club, so they too go through SetNumber then.
                if (value.typeId() == QMetaType::Int)
                    StatCells::SetNumber(item, c + 1, value.toInt());
                else
                    StatCells::SetText(item, c + 1, value.toString());
            }
        }
        // Shown only after its rows are in; tables the form does not use remain hidden.
        table->show();
    }
}

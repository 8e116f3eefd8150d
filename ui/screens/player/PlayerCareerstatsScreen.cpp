/*
 * Fills one table with a player's career lines and rebuilds it whenever the column set or the
 * split changes. Both constructors end in BuildLayout, which creates the widgets and then calls
 * updateScreen; the sub-tab slots and the split box store their choice in m_sColumnSet or m_sSplit
 * and go straight to ShowStats. ShowStats sets up the columns and hands over to FillRows, a
 * template that takes all its skater or goalie differences from a Form struct. The same two fields
 * go into the history entry, from which the second constructor restores the page.
 */
#include "ui/screens/player/PlayerCareerstatsScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"
#include "core/people/CStatLine.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/player/StatCells.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace PlayerCareerstatsScreenLocal
{
// One heading with its width. The order of the columns in a set is bound to the cell numbers the
// Fill methods write: cells 0 to 3 come from AddCareerRow, the figures start at cell 4. Moving a
// column means moving its value too.
struct CareerColumn
{
    // The untranslated source text; ShowStats passes it through tr() when it builds the headings.
    const char* header;
    int width;
};

// The goalie's one column set, next to the skater's three.
constexpr int kGoalieSet = 3;

// CareerColumn sets by set number; TEAM stretches over what the others leave.
const std::vector<CareerColumn> kCareerColumns[] = {
    {{QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "YEAR"), 75},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TEAM"), -130},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "LEAGUE"), 65},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "AGE"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GP"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "G"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "A"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "PTS"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "PIM"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "+/-"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "PP G"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "PP A"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SH G"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SH A"), 38}},
    {{QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "YEAR"), 75},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TEAM"), -130},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "LG"), 65},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "AGE"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GWG"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SOG"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "FO"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "FO W"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "FG"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "H"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GvA"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TkA"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SB"), 38}},
    {{QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "YEAR"), 75},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TEAM"), -130},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "LG"), 65},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "AGE"), 40},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TOI"), 45},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "PPTOI"), 45},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SHTOI"), 45},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "F"), 45},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "FW"), 45},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "AVR"), 45}},
    {{QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "YEAR"), 75},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "TEAM"), -130},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "LEAGUE"), 65},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "AGE"), 32},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GP"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "Min"), 42},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "W"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "L"), 37},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "T/OL"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "ENG"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SO"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GA"), 38},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SA"), 40},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "GAA"), 40},
     {QT_TRANSLATE_NOOP("PlayerCareerstatsScreen", "SV%"), 40}},
};

// Ice time in whole minutes, a started minute counting in full.
int MinutesRoundedUp(int seconds)
{
    // Zero and negative times both give 0.
    if (seconds <= 0)
        return 0;
    // Adding 59 before the division rounds up: 60 seconds give 119 / 60 = 1, 61 give 120 / 60 = 2.
    // The sum is made in 64 bits so that a very large time cannot overflow.
    return static_cast<int>((static_cast<int64_t>(seconds) + 59) / 60);
}

// The row's first four cells and its hidden club cell. Numbers in AGE are
// number cells, everything else text.
TableItem* AddCareerRow(Table* table, const QString& year, const QString& team, const QString& league,
                        const QVariant& age, int club)
{
    // Constructing the item with the table as parent appends it, so rows appear in the order of
    // these calls.
    auto* item = new TableItem(table);
    StatCells::SetText(item, 0, year, StatCells::kLeft);
    StatCells::SetText(item, 1, team, StatCells::kLeft);
    StatCells::SetText(item, 2, league, StatCells::kLeft);
    // The variant's type decides, not its content: an int becomes a number cell, while the "-" or
    // empty text of the summary rows stays text. A caller with a real age has to pass a plain int.
    if (age.typeId() == QMetaType::Int)
        StatCells::SetNumber(item, 3, age.toInt());
    else
        StatCells::SetText(item, 3, age.toString());
    // Cell 15 lies behind the widest set, the goalie's, which uses cells 0 to 14, so the club
    // never collides with a figure.
    item->setData(PlayerCareerstatsScreen::kClubColumn, Qt::DisplayRole, club);
    return item;
}

QString CareerDash()
{
    return QStringLiteral("-");
}

QString CareerLeagueAbbreviation(int leagueId)
{
    // A league that is not found shows as "-" instead of failing.
    const CLeague* league = DATABASE::GetLeague(leagueId);
    return league ? league->GetAbbreviation() : CareerDash();
}

// A skater's lines and blocks: the collector, the sums and the stat cells of
// each of his three sets.
struct CareerSkaterForm
{
    using Line = CSkaterSeasonLine;
    using Totals = CSkaterTotals;

    // The kind is the page's split value, kRegularSeason or kPlayoffs, handed on unchanged by
    // FillRows.
    static void Collect(const CPlayer& player, QList<Line>& lines, int kind)
    {
        player.CollectSkaterStatLines(lines, 0, -1, -1, kind, -1);
    }
    // Accumulate adds a line to a totals block, while Merge below adds a line to another line.
    // FillRows needs both: league sums are kept as lines and become totals only when their row is
    // written.
    static void Accumulate(Totals& totals, const Line& line) { CStatLine::AccumulateSkater(totals, line); }
    static void Merge(Line& into, const Line& line) { CStatLine::AddSkaterLine(into, line); }

    // Writes the figures of one set from cell 4 on. The league row flag goes unused, since a
    // skater's cells look the same on each kind of row.
    static void Fill(QTreeWidgetItem* item, const Totals& t, int set, bool /*leagueRow*/)
    {
        switch (set)
        {
        case PlayerCareerstatsScreen::SetBasic:
        {
            // Ten values for cells 4 to 13, in the order of the BASIC headings from GP to SH A.
            const int values[] = {t.m_iGamesPlayed,      t.m_iGoals,
                                  t.m_iAssists,          t.m_iPoints,
                                  t.m_iPenaltyMinutes,   t.m_iPlusMinus,
                                  t.m_iPowerPlayGoals,   t.m_iPowerPlayAssists,
                                  t.m_iShortHandedGoals, t.m_iShortHandedAssists};
            for (int i = 0; i < 10; ++i)
                StatCells::SetNumber(item, 4 + i, values[i]);
            break;
        }
        case PlayerCareerstatsScreen::SetExpandedOne:
        {
            // Nine values for cells 4 to 12. The order follows the headings, where SOG takes the
            // shootout goals and FG the first goals.
            const int values[] = {t.m_iGameWinningGoals, t.m_iShootoutGoals, t.m_iFaceoffsTaken,
                                  t.m_iFaceoffsWon,      t.m_iFirstGoals,    t.m_iHits,
                                  t.m_iGiveaways,        t.m_iTakeaways,     t.m_iShotsBlocked};
            for (int i = 0; i < 9; ++i)
                StatCells::SetNumber(item, 4 + i, values[i]);
            break;
        }
        case PlayerCareerstatsScreen::SetExpandedTwo:
        {
            // Times are kept in seconds and shown in minutes, each rounded up on its own. The five
            // values end at cell 8, which leaves cell 9 under AVR empty.
            const int values[] = {MinutesRoundedUp(t.m_iTimeEven), MinutesRoundedUp(t.m_iTimePowerPlay),
                                  MinutesRoundedUp(t.m_iTimeShortHanded), t.m_iFights, t.m_iFightsWon};
            for (int i = 0; i < 5; ++i)
                StatCells::SetNumber(item, 4 + i, values[i]);
            // AVR: no average of this set is kept yet.
            break;
        }
        default:
            break;
        }
    }
};

// The goalie's counterpart of CareerSkaterForm. It offers the same type names and static
// functions, because FillRows is compiled against either one; a function added to one form for
// FillRows is needed in the other as well.
struct CareerGoalieForm
{
    using Line = CGoalieSeasonLine;
    using Totals = CGoalieTotals;

    static void Collect(const CPlayer& player, QList<Line>& lines, int kind)
    {
        player.CollectGoalieStatLines(lines, 0, -1, -1, kind, -1);
    }
    static void Accumulate(Totals& totals, const Line& line) { CStatLine::AccumulateGoalie(totals, line); }
    static void Merge(Line& into, const Line& line) { CStatLine::AddGoalieLine(into, line); }

    // A league row shows "-" for an average without minutes and a percentage
    // without saves; every other row shows the block's own 0.
    static void Fill(QTreeWidgetItem* item, const Totals& t, int /*set*/, bool leagueRow)
    {
        StatCells::SetNumber(item, 4, t.m_iGamesPlayed);
        StatCells::SetText(item, 5, StatCells::Time(t.m_iTimeOnIce, true));
        const int values[] = {
            t.m_iWins,     t.m_iLosses,       t.m_iOvertimeLosses, t.m_iEmptyNetGoalsAgainst,
            t.m_iShutouts, t.m_iGoalsAgainst, t.m_iShotsAgainst};
        // Seven values for cells 6 to 12, from W to SA; the two averages follow in cells 13 and
        // 14.
        for (int i = 0; i < 7; ++i)
            StatCells::SetNumber(item, 6 + i, values[i]);
        const bool average = !leagueRow || t.m_iTimeOnIce > 0;
        // Three goals on three shots leave no saves, so a league row shows "-" here, while a
        // season or total row shows the stored percentage.
        const bool percentage = !leagueRow || (t.m_iSaves > 0 && t.m_iShotsAgainst > 0);
        StatCells::SetText(item, 13,
                           average ? StatCells::Decimal(t.m_dGoalsAgainstAverage, 2) : CareerDash());
        StatCells::SetText(item, 14,
                           percentage ? StatCells::SavePercentage(t.m_dSavePercentage) : CareerDash());
    }
};
} // namespace PlayerCareerstatsScreenLocal

using namespace PlayerCareerstatsScreenLocal;

PlayerCareerstatsScreen::PlayerCareerstatsScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabCareerStats, player)
{
    // Ends in updateScreen, so the table is already filled when the constructor returns. Within a
    // constructor that virtual call reaches this class's version, not an override in a subclass.
    BuildLayout();
}

PlayerCareerstatsScreen::PlayerCareerstatsScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabCareerStats,
                  BrowseList::Restored(entry, entry.GetValue(0).toInt(), entry.GetValue(3).toInt() != 0))
{
    // A set or split this page does not know opens the page as a new one would.
    const int set = entry.GetValue(1).toInt();
    // The entry's values are read by position, so these indices must match the order in which
    // SaveHistoryEntry writes them.
    const int split = entry.GetValue(2).toInt();
    // The range is checked on the int before narrowing: 65537 cast first would turn into 1 and
    // pass for EXPANDED 1, whereas here it falls back to BASIC.
    m_sColumnSet = static_cast<uint16_t>(set >= SetBasic && set <= SetExpandedTwo ? set : SetBasic);
    m_sSplit = split == kPlayoffs ? kPlayoffs : kRegularSeason;
    // Set and split must be in place before this call, as it selects the split box entry and fills
    // the table from them.
    BuildLayout();
}

PlayerCareerstatsScreen::~PlayerCareerstatsScreen()
{
    // The frame's destructor would record only [player, retired].
    if (m_bSaveHistory)
        SaveHistoryEntry();
    // The frame's destructor runs next; with the flag still set, the page would be recorded a
    // second time.
    m_bSaveHistory = false;
}

void PlayerCareerstatsScreen::SaveHistoryEntry()
{
    // Player, column set, split, retired flag: the constructor that takes an entry reads them back
    // at positions 0 to 3.
    PushPageEntry(
        {QVariant(m_iPlayerId), QVariant(int(m_sColumnSet)), QVariant(int(m_sSplit)), QVariant(m_bRetired)});
}

// Gives null for a number outside the three sets, the goalie's set 3 included, so callers must
// pass a sub-tab's number.
QPushButton* PlayerCareerstatsScreen::SetButton(int set) const
{
    switch (set)
    {
    case SetBasic:
        return m_pBasicButton;
    case SetExpandedOne:
        return m_pExpandedOneButton;
    case SetExpandedTwo:
        return m_pExpandedTwoButton;
    default:
        return nullptr;
    }
}

void PlayerCareerstatsScreen::BuildLayout()
{
    BuildFrame();
    // Names the hidden cell in which AddCareerRow stores the club's id, for the frame's handling
    // of a clicked row.
    m_iTeamColumn = kClubColumn;
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    const int left = ContentLeft();

    // Describes a sub-tab by pointers to members, so that the loop below can both store the button
    // in its field and connect its slot.
    struct SubTab
    {
        const char* text;
        int x, width;
        QPushButton* PlayerCareerstatsScreen::*button;
        void (PlayerCareerstatsScreen::*slot)();
    };
    const SubTab subTabs[] = {
        {QT_TR_NOOP("BASIC"), 0, 75, &PlayerCareerstatsScreen::m_pBasicButton,
         &PlayerCareerstatsScreen::openSetOne},
        {QT_TR_NOOP("EXPANDED 1"), 75, 95, &PlayerCareerstatsScreen::m_pExpandedOneButton,
         &PlayerCareerstatsScreen::openSetTwo},
        {QT_TR_NOOP("EXPANDED 2"), 170, 95, &PlayerCareerstatsScreen::m_pExpandedTwoButton,
         &PlayerCareerstatsScreen::openSetThree},
    };
    for (const SubTab& tab : subTabs)
    {
        auto* button = new QPushButton(tr(tab.text), this);
        button->setObjectName(QStringLiteral("sub_first"));
        button->setGeometry(tab.x, 28, tab.width, 25);
        connect(button, &QPushButton::clicked, this, tab.slot);
        // ShowStats reaches the buttons through these fields, so they have to be set before the
        // first updateScreen.
        this->*tab.button = button;
    }

    m_pSplitBox = new QComboBox(this);
    m_pSplitBox->setGeometry(w - 132, 54, 130, 23);
    m_pSplitBox->view()->setMinimumHeight(35);
    // Each entry carries its split value as item data, because the value differs from its
    // position: Playoffs is entry 1 but split 5.
    m_pSplitBox->addItem(tr("Regular Season"), int(kRegularSeason));
    m_pSplitBox->addItem(tr("Playoffs"), int(kPlayoffs));
    // A restored page shows the split its table shows.
    m_pSplitBox->setCurrentIndex(std::max(0, m_pSplitBox->findData(int(m_sSplit))));
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // preselecting the split above does not rebuild the table.
    connect(m_pSplitBox, &QComboBox::activated, this, &PlayerCareerstatsScreen::TableSplitSlot);

    // The list starts at 79, just below the split box, and ends 28 above the lower edge: with a
    // height of 768 it is 661 high and ends at 740.
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(left, 79, w - left - 2, h - 107),
                                            QLatin1String(kCareerTable), QSize(), true);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table's own click signal carries the mouse button, not a column.
    connect(m_pTable, &Table::itemClicked, this, &PlayerFrame::OpenTeamSlot);
    // Comes last because it fills the table and presses a sub-tab button, all of which must exist
    // by then.
    updateScreen();
}

void PlayerCareerstatsScreen::updateScreen()
{
    PrepareFrame();
    ShowStats();
    BuildMenus();
}

// The common end of the three sub-tab slots. The choice is stored first, since ShowStats reads the
// set from the field.
void PlayerCareerstatsScreen::ChooseSet(uint16_t set)
{
    m_sColumnSet = set;
    ShowStats();
}

void PlayerCareerstatsScreen::openSetOne()
{
    ChooseSet(SetBasic);
}

void PlayerCareerstatsScreen::openSetTwo()
{
    ChooseSet(SetExpandedOne);
}

void PlayerCareerstatsScreen::openSetThree()
{
    ChooseSet(SetExpandedTwo);
}

void PlayerCareerstatsScreen::TableSplitSlot(int number)
{
    // An index of no entry, such as the -1 Qt uses for "none", leaves split and table as they are.
    if (number < 0 || number >= m_pSplitBox->count())
        return;
    m_sSplit = static_cast<uint16_t>(m_pSplitBox->itemData(number).toInt());
    ShowStats();
}

void PlayerCareerstatsScreen::ShowStats()
{
    // Cleared before the early returns, so that without a player no rows of an earlier one remain,
    // and a rebuild does not append to the old rows.
    m_pTable->clear();
    if (!m_pPlayer)
        return;
    // The position he is listed at decides, as on every page of his.
    const bool goalie = m_pPlayer->m_iPosition == CPlayer::PosGoalie;
    // A goalie has rows under BASIC alone; with another set chosen the table stays empty.
    if (m_sColumnSet > SetExpandedTwo || (goalie && m_sColumnSet != SetBasic))
        return;
    // The set number for the columns and the button to press part ways for a goalie: his columns
    // are set 3, which has no sub-tab, so BASIC is shown pressed.
    const int set = goalie ? kGoalieSet : m_sColumnSet;
    const int pressed = goalie ? int(SetBasic) : int(m_sColumnSet);
    // A click releases a button again, so the pressed look of the chosen sub-tab is put back on
    // each rebuild and taken from the others.
    for (int s = SetBasic; s <= SetExpandedTwo; ++s)
        SetButton(s)->setDown(s == pressed);

    QList<int> widths;
    QStringList headers;
    for (const CareerColumn& c : kCareerColumns[set])
    {
        widths.append(c.width);
        headers.append(tr(c.header));
    }
    StatCells::SetUpColumns(m_pTable, widths, headers, 3);
    if (goalie)
        FillRows<CareerGoalieForm>(set);
    else
        FillRows<CareerSkaterForm>(set);
}

// Writes the rows in one pass over the sorted lines: a row per line, a "Total " row after a run of
// lines that belong together, then the league rows and the career row. League and career sums grow
// along the way. Needs a player and expects the table to be cleared with its columns set up.
template <class Form> void PlayerCareerstatsScreen::FillRows(int set)
{
    using Line = typename Form::Line;
    using Totals = typename Form::Totals;

    // Owns the lines. The list of pointers below refers into it, so it must not change until the
    // rows are written.
    QList<Line> collected;
    Form::Collect(*m_pPlayer, collected, m_sSplit);
    QList<const Line*> lines;
    for (const Line& line : collected)
        lines.append(&line);
    // The collector walks from the newest line back: turned round, lines that
    // share season and sequence stay in the order they were opened.
    std::reverse(lines.begin(), lines.end());
    // The loop below compares a line only with the one before it, so lines of one season have to
    // lie next to each other.
    std::stable_sort(lines.begin(), lines.end(), CompareStatLineSeasonAsc);

    const int teamCount = g_Teams.size();
    const int leagueCount = g_Leagues.size();
    // In BASIC one season's clubs add up only within one league.
    const bool byLeague = set == SetBasic;
    std::vector<Line> leagueLines;
    Totals career;
    // Lines of the current run. The flag beside it tells whether the run still waits for its
    // "Total " row; a single line never opens one.
    QList<const Line*> group;
    bool open = false;
    const Line* previous = nullptr;

    // Sums the run afresh and appends its row, with -1 for the club. Season and league are read
    // from the summed block, so this must not be called with an empty group. The group itself is
    // left for the caller to clear.
    auto closeGroup = [&]
    {
        Totals block;
        for (const Line* line : group)
            Form::Accumulate(block, *line);
        TableItem* item = AddCareerRow(
            m_pTable, StatCells::Season(block.m_iSeason), PlayerCareerstatsScreen::tr("Total "),
            byLeague ? CareerLeagueAbbreviation(block.m_iLeagueId) : CareerDash(), CareerDash(), -1);
        Form::Fill(item, block, set, false);
        open = false;
    };

    for (const Line* line : lines)
    {
        // One merged line per league, in the order the leagues first occur in his career. This
        // comes before the club lookup, so a line whose club is not found still counts.
        auto same = std::find_if(leagueLines.begin(), leagueLines.end(),
                                 [line](const Line& l) { return l.m_iLeagueId == line->m_iLeagueId; });
        if (same != leagueLines.end())
            Form::Merge(*same, *line);
        else
            leagueLines.push_back(*line);

        // Two clubs in one season but in different leagues get no "Total " row in BASIC, yet do
        // get one in the other sets. In BASIC a league id beyond the league list does not join a
        // run either.
        const bool continues =
            previous && previous->m_iSeason == line->m_iSeason &&
            (!byLeague || (previous->m_iLeagueId == line->m_iLeagueId && line->m_iLeagueId < leagueCount));
        if (continues)
        {
            // The run's first line was handled before a second was known, so it is added now. With
            // three clubs the second line adds two entries and the third adds one.
            if (!open)
                group.append(previous);
            group.append(line);
            open = true;
        }
        else
        {
            // The run is closed before the current line gets its row, which puts "Total " directly
            // below the season it sums.
            if (open)
                closeGroup();
            group.clear();
        }

        Totals season;
        Form::Accumulate(season, *line);
        career.AddTotals(season);
        // An id past the end of the team list counts as no club. Such a line gets no row of its
        // own, but stays in the season, league and career sums.
        const CTeam* club = line->m_iTeamId < teamCount ? DATABASE::GetTeam(line->m_iTeamId) : nullptr;
        if (club)
        {
            // The LEAGUE cell names the league for the regular season and the competition for the
            // playoffs.
            QString where;
            if (m_sSplit == kRegularSeason)
                where = CareerLeagueAbbreviation(line->m_iLeagueId);
            else if (m_sSplit == kPlayoffs)
            {
                const CTournament* competition = DATABASE::GetTournament(line->m_iCompetitionId);
                where = competition ? competition->GetName() : CareerDash();
            }
            // The club's name is asked for the line's own season. The cast to int makes the age a
            // number cell in AddCareerRow.
            TableItem* item =
                AddCareerRow(m_pTable, StatCells::Season(line->m_iSeason), club->GetFullName(line->m_iSeason),
                             where, int(m_pPlayer->GetAgeAtSeasonCutoff(line->m_iSeason, 2)), club->GetId());
            Form::Fill(item, season, set, false);
        }
        previous = line;
    }
    // A run is otherwise closed by the line that follows it, so one reaching to the last line has
    // to be closed here.
    if (open)
        closeGroup();

    bool spacer = false;
    for (const Line& merged : leagueLines)
    {
        // A league that cannot be found gets no row, though its figures remain in the career
        // total.
        const CLeague* league = DATABASE::GetLeague(merged.m_iLeagueId);
        if (!league)
            continue;
        // One blank row sets the league rows apart. It is added with the first league shown, so
        // there is none when no league row follows.
        if (!spacer)
            AddCareerRow(m_pTable, QString(), QString(), QString(), QString(), -1);
        spacer = true;
        Totals block;
        Form::Accumulate(block, merged);
        TableItem* item =
            AddCareerRow(m_pTable, league->GetAbbreviation(), CareerDash(), CareerDash(), CareerDash(), -1);
        // The true marks a league row, which lets the goalie form put "-" for averages that have
        // no basis.
        Form::Fill(item, block, set, true);
    }

    // Written even when he has no lines for this split, in which case it is the table's only row.
    TableItem* total = AddCareerRow(m_pTable, PlayerCareerstatsScreen::tr("TOTAL"), CareerDash(),
                                    CareerDash(), CareerDash(), -1);
    Form::Fill(total, career, set, false);
}

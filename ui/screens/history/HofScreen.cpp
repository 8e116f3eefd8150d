/*
 * Lists the members of the hall of fame, skaters or goalies at a time, with career totals summed
 * afresh from their stat lines. Both constructors end in BuildForm, which makes the tab buttons
 * and the table once and then calls updateScreen. The two view slots only change m_usView and call
 * updateScreen again, which clears the table and refills it from g_pHallOfFame. A click stores its
 * row in m_iLastRow, and the destructor pushes the view and that row to the history, from which
 * the second constructor restores them.
 */
#include "ui/screens/history/HofScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/people/CPlayer.h"
#include "core/people/CStatLine.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QHeaderView>
#include <QPushButton>

namespace HofScreenLocal
{
// Goes to both collect calls, so skaters and goalies are summed over the same kind of line.
constexpr int kHofLineKind = 1;
// The goalie view's minutes, shown as a text, still order as a number.
constexpr int kHofMinutesColumn = 4;

struct HofColumn
{
    // Holds the untranslated literal; updateScreen passes it through tr() when it sets the header,
    // so the tables can stay constant.
    const char* label;
    int width;
};
// Wide enough for the header's two-word labels ("FO W", "PP A") in the skin's font.
const HofColumn kHofSkaterColumns[] = {
    {QT_TRANSLATE_NOOP("HofScreen", "POS"), 45},  {QT_TRANSLATE_NOOP("HofScreen", "PLAYER"), -120},
    {QT_TRANSLATE_NOOP("HofScreen", "YEAR"), 75}, {QT_TRANSLATE_NOOP("HofScreen", "GP"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "G"), 50},    {QT_TRANSLATE_NOOP("HofScreen", "A"), 45},
    {QT_TRANSLATE_NOOP("HofScreen", "PTS"), 45},  {QT_TRANSLATE_NOOP("HofScreen", "PIM"), 45},
    {QT_TRANSLATE_NOOP("HofScreen", "+/-"), 45},  {QT_TRANSLATE_NOOP("HofScreen", "PP G"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "PP A"), 45}, {QT_TRANSLATE_NOOP("HofScreen", "SH G"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "SH A"), 45}, {QT_TRANSLATE_NOOP("HofScreen", "GWG"), 45},
    {QT_TRANSLATE_NOOP("HofScreen", "GTG"), 45},  {QT_TRANSLATE_NOOP("HofScreen", "SOG"), 45},
    {QT_TRANSLATE_NOOP("HofScreen", "FO"), 45},   {QT_TRANSLATE_NOOP("HofScreen", "FO W"), 45},
    {QT_TRANSLATE_NOOP("HofScreen", "FG"), 45},   {QT_TRANSLATE_NOOP("HofScreen", "H"), 45},
};
// "Min" has to stay at index 4, because kHofMinutesColumn names that position for the numeric
// sort.
const HofColumn kHofGoalieColumns[] = {
    {QT_TRANSLATE_NOOP("HofScreen", "POS"), 45},  {QT_TRANSLATE_NOOP("HofScreen", "PLAYER"), -120},
    {QT_TRANSLATE_NOOP("HofScreen", "YEAR"), 75}, {QT_TRANSLATE_NOOP("HofScreen", "GP"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "Min"), 50},  {QT_TRANSLATE_NOOP("HofScreen", "W"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "L"), 50},    {QT_TRANSLATE_NOOP("HofScreen", "T/OL"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "ENG"), 50},  {QT_TRANSLATE_NOOP("HofScreen", "SO"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "GA"), 50},   {QT_TRANSLATE_NOOP("HofScreen", "SA"), 50},
    {QT_TRANSLATE_NOOP("HofScreen", "PIM"), 50},
};

// The member's skater numbers after POS, PLAYER and YEAR.
QList<QVariant> SkaterCells(const CSkaterTotals& t)
{
    // The order must follow kHofSkaterColumns from its fourth entry on, since cell c lands in
    // column 3 + c. Cell 12, the shootout goals, thus stands in column 15 under "SOG".
    return {int(t.m_iGamesPlayed),
            int(t.m_iGoals),
            int(t.m_iAssists),
            int(t.m_iPoints),
            int(t.m_iPenaltyMinutes),
            int(t.m_iPlusMinus),
            int(t.m_iPowerPlayGoals),
            int(t.m_iPowerPlayAssists),
            int(t.m_iShortHandedGoals),
            int(t.m_iShortHandedAssists),
            int(t.m_iGameWinningGoals),
            int(t.m_iGameTyingGoals),
            int(t.m_iShootoutGoals),
            int(t.m_iFaceoffsTaken),
            int(t.m_iFaceoffsWon),
            int(t.m_iFirstGoals),
            int(t.m_iHits)};
}

// Ten cells for columns 3 to 12 of the goalie table. The minutes are the one cell that is a text,
// the others stay numbers.
QList<QVariant> GoalieCells(const CGoalieTotals& t)
{
    return {int(t.m_iGamesPlayed),    HistoryFrame::Helper().GetTimeText(t.m_iTimeOnIce, true),
            int(t.m_iWins),           int(t.m_iLosses),
            int(t.m_iOvertimeLosses), int(t.m_iEmptyNetGoalsAgainst),
            int(t.m_iShutouts),       int(t.m_iGoalsAgainst),
            int(t.m_iShotsAgainst),   int(t.m_iPenaltyMinutes)};
}
} // namespace HofScreenLocal

using namespace HofScreenLocal;

HofScreen::HofScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    BuildForm();
}

HofScreen::HofScreen(const HistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    // Any stored value other than ViewGoalies falls back to the skaters. The view and the row must
    // be set before BuildForm, which already fills the list from them.
    m_usView = entry.GetValue(0).toInt() == ViewGoalies ? ViewGoalies : ViewSkaters;
    m_iLastRow = entry.GetValue(1).toInt();
    BuildForm();
}

HofScreen::~HofScreen()
{
    SaveHistoryEntry();
}

void HofScreen::SaveHistoryEntry()
{
    // The order of the values is the one the restoring constructor reads: 0 the view, 1 the row.
    PushHistoryEntry(kScreenType, {int(m_usView), m_iLastRow});
}

void HofScreen::BuildForm()
{
    m_PageButtons =
        HistoryFrame::BuildOwnTab(this, QT_TRANSLATE_NOOP("HistoryFrame", "HALL OF FAME"), 110, "tab_first",
                                  {{QT_TRANSLATE_NOOP("HistoryFrame", "SKATER"), 110, "setSkater"},
                                   {QT_TRANSLATE_NOOP("HistoryFrame", "GOALIE"), 110, "setGoalie"}});
    m_pList = HistoryFrame::MakeTable(this, this, false);
    m_pList->setGeometry(2, 77, g_iScreenWidth - 4, g_iScreenHeight - 105);
    m_pList->setSortingEnabled(true);
    m_pList->header()->setSectionsClickable(true);
    m_pList->header()->setSortIndicatorShown(true);
    connect(m_pList, &QTreeWidget::itemClicked, this, &HofScreen::OpenPlayerSlot);
    // A new list starts with the right wings, ending with the goalies' and
    // defenders' rows.
    m_pList->sortByColumn(0, Qt::DescendingOrder);
    // Comes last, as it uses the buttons and the table made above; the sort column chosen on the
    // still empty list takes effect once the rows are in.
    updateScreen();
}

void HofScreen::updateScreen()
{
    // Positions order by their code, then by last name; names by last name.
    m_pList->m_SortColumns = TableSortColumns::None();
    m_pList->m_SortColumns.m_iIdColumn = kIdColumn;
    m_pList->m_SortColumns.m_iPosition = 0;
    m_pList->m_SortColumns.m_iLastName = 1;
    const bool goalies = m_usView == ViewGoalies;
    if (goalies)
        m_pList->m_SortColumns.m_aiNumeric[0] = kHofMinutesColumn;
    m_pList->clear();
    // The button of the view on show is disabled, the other one leads away from it.
    m_PageButtons[0]->setEnabled(goalies);
    m_PageButtons[1]->setEnabled(!goalies);

    QList<int> widths;
    QStringList labels;
    // A generic lambda, because the two column arrays differ in length (20 and 13) and so in type.
    const auto addColumns = [&](const auto& columns)
    {
        for (const HofColumn& c : columns)
        {
            widths << c.width;
            labels << tr(c.label);
        }
    };
    if (goalies)
        addColumns(kHofGoalieColumns);
    else
        addColumns(kHofSkaterColumns);
    m_pList->setColumnCount(int(widths.size()));
    m_pList->SetColumns(widths, labels);
    QList<Qt::Alignment> align(widths.size(), Qt::AlignRight);
    align[0] = align[1] = Qt::AlignLeft;
    HistoryFrame::AlignHeader(m_pList, align);

    // With sorting on, a QTreeWidget may reorder its rows as cells are set. It is off during the
    // fill and put back afterwards, which sorts the finished list once.
    const bool sorting = m_pList->isSortingEnabled();
    m_pList->setSortingEnabled(false);
    const CHallOfFame* hof = g_pHallOfFame;
    // The inductees are a flat list of pairs, index then year: 6 entries make 3 members, and
    // member 2 is read from places 4 and 5. A missing hall gives an empty list.
    const int members = hof ? int(hof->m_lInductees.size() / 2) : 0;
    for (int m = 0; m < members; ++m)
    {
        const int index = hof->m_lInductees.at(2 * m);
        const int year = hof->m_lInductees.at(2 * m + 1);
        CPlayer* p = DATABASE::GetRetiredPlayer(index);
        // A member whose record is gone is left out.
        if (!p || p->IsSkater() == goalies)
            continue;
        QList<QVariant> cells;
        if (goalies)
        {
            QList<CGoalieSeasonLine> lines;
            p->CollectGoalieStatLines(lines, 0, -1, -1, kHofLineKind, -1);
            // Starts at zero for each member, so one without matching lines still gets a row,
            // filled with the totals' initial values.
            CGoalieTotals sum;
            for (const CGoalieSeasonLine& line : lines)
                CStatLine::AccumulateGoalie(sum, line);
            cells = GoalieCells(sum);
        }
        else
        {
            QList<CSkaterSeasonLine> lines;
            p->CollectSkaterStatLines(lines, 0, -1, -1, kHofLineKind, -1);
            CSkaterTotals sum;
            for (const CSkaterSeasonLine& line : lines)
                CStatLine::AccumulateSkater(sum, line);
            cells = SkaterCells(sum);
        }
        auto* item = new TableItem(m_pList);
        item->setText(0, p->GetPositionShort());
        item->setText(1, p->GetShortNameWithMarks(false));
        item->setData(2, Qt::DisplayRole, year);
        for (int c = 0; c < cells.size(); ++c)
            item->setData(3 + c, Qt::DisplayRole, cells[c]);
        for (int c = 2; c < 3 + cells.size(); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Column 26 lies beyond the 20 columns of the wider view, so the key has no header and
        // isn't seen.
        item->setData(kIdColumn, Qt::DisplayRole, index);
        // The member's index counts in the retired list.
        item->setData(kIdColumn + 1, Qt::DisplayRole, 1);
    }
    m_pList->setSortingEnabled(sorting);
    // Must follow the sort, since the row number counts in the sorted order. topLevelItem gives
    // null for a number out of range, and then nothing scrolls.
    if (QTreeWidgetItem* row = m_pList->topLevelItem(m_iLastRow))
        m_pList->scrollToItem(row);
}

// BuildForm names this slot by a string, so a new name has to be changed there as well.
void HofScreen::setSkater()
{
    m_usView = ViewSkaters;
    updateScreen();
}

void HofScreen::setGoalie()
{
    m_usView = ViewGoalies;
    updateScreen();
}

void HofScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    // Noted before the button is checked, so a click that opens nothing still moves the remembered
    // row.
    if (item)
        m_iLastRow = m_pList->indexOfTopLevelItem(item);
    if (button != 0 || !item)
        return;
    // A key that names no retired player opens nothing.
    if (!RowPlayer(item))
        return;
    // The flag goes with an index into the retired list, like the 1 stored beside the key.
    emit openPlayerInfoScreen({RowId(item), true});
}

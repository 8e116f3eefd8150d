/*
 * Turns m_PersonnelList into the rows of one of five column sets. FillTable empties the list and
 * picks a filler by m_iViewType; the filler calls SetUpColumns first and then adds a row for each
 * staff member it accepts. Each row carries the person's id in a column that SetUpColumns also
 * records in m_SortColumns, so both must use the same constant. Only the career view needs a
 * league, which comes from the screen the list stands on, and only views 0 to 2 are paged by
 * m_iPage.
 */
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/StaffSortKeys.h"
#include "ui/tables/ListScope.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/Table.h"

#include <QBrush>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <utility>

// The five staff views: the overview (0), the scouts (1), the coaches (2), the
// careers of general managers and head coaches in the selected league (3) and
// the scouts' assignments (4).
namespace PersonnelTableFillLocal
{
constexpr int kPageRows = 100;
// Views 0 to 2 carry the staff member's index here; views 3 and 4 in the
// columns below.
constexpr int kOverviewIdColumn = 13;
// The id columns lie beyond the column counts the views set up (13 here, so 0 to 12). A tree item
// stores data there all the same, and the view does not show it.
constexpr int kCareerIdColumn = 26;
constexpr int kScoutJobIdColumn = 9;

void SetFlag(TableItem* item, int column, const CPersonnel* staff, bool tooltip)
{
    // 9999 and any index past the nation list: no nation, no flag.
    const CNation* nation = staff->GetNationId() < 9999 ? DATABASE::GetNation(staff->GetNationId()) : nullptr;
    if (!nation)
        return;
    const QImage flag = nation->GetFlag();
    // A nation without a flag image leaves the cell without an icon but can still get its tooltip
    // below.
    if (!flag.isNull())
        item->setIcon(column, QIcon(QPixmap::fromImage(flag)));
    if (tooltip)
        item->setToolTip(column, nation->ShownName());
}
} // namespace PersonnelTableFillLocal

// The tests run from the top down, so each needs only its lower bound: 8 and up, 6 to 7, 4 to 5, 2
// to 3, and last 0, 1 and anything negative.
QColor PersonnelTable::RatingColour(int rating)
{
    // Light shades of green, blue, sky and red, readable on the lists' navy.
    if (rating > 7)
        return QColor(0x4c, 0xd9, 0x64);
    if (rating >= 6)
        return QColor(0x8a, 0xb4, 0xff);
    if (rating >= 4)
        return QColor(0x5c, 0xc8, 0xff);
    if (rating >= 2)
        return QColor();
    return QColor(0xff, 0x7a, 0x7a);
}

void PersonnelTable::FillTable(int unused, uint16_t firstColumnMode, int split)
{
    Q_UNUSED(unused);
    Q_UNUSED(split);
    m_nFirstColumnMode = firstColumnMode;
    // Removes the rows but keeps the header, so a view type outside 0 to 4 leaves an empty list
    // under the previous column titles.
    clear();
    hide();
    const CLeague* league = DATABASE::GetLeague(ListScope::Of(this).league);
    if (m_iViewType >= 0 && m_iViewType <= 2)
        FillStaffView();
    else if (m_iViewType == 3)
        FillCareerView(league);
    else if (m_iViewType == 4)
        FillScoutJobView();
    show();
}

void PersonnelTable::SetUpColumns(const QList<int>& widths, const QStringList& labels,
                                  const QList<int>& headerAlign, int idColumn)
{
    // The columns must exist before the loop below, since the model refuses header data for a
    // column it does not have.
    setColumnCount(int(widths.size()));
    Table::SetColumns(this, widths, labels);
    // The numbers are Qt alignment flags: 1 is left, 2 right and 4 centred horizontally. 0 leaves
    // the header's default alignment in place.
    for (int i = 0; i < headerAlign.size(); ++i)
        if (headerAlign[i] != 0)
            model()->setHeaderData(i, Qt::Horizontal, headerAlign[i], Qt::TextAlignmentRole);
    m_SortColumns.m_iIdColumn = idColumn;
}

void PersonnelTable::SetRatingCell(TableItem* item, int column, int rating, bool coloured)
{
    // A negative rating is raised to 0 before the cast, as -1 would otherwise become 65535. The
    // colour below is taken from the raw value, which gives a negative rating the same red as 0.
    item->setText(column, HelperOrDefault().GetRatingWord(uint16_t(qMax(0, rating))));
    const QColor colour = RatingColour(rating);
    // An invalid colour means the middle of the scale, and the cell then keeps the list's normal
    // text colour.
    if (coloured && colour.isValid())
        item->setForeground(column, QBrush(colour));
}

void PersonnelTable::FillStaffView()
{
    using namespace PersonnelTableFillLocal;
    // These five columns are common to views 0 to 2, and the branches below append their own.
    // Labels and widths must grow by the same number, and the cells written further down follow
    // the same order.
    QStringList labels = {m_sFirstColumnHeader, tr("JOB"), QString(), tr("AGE"), tr("SALARY")};
    QList<int> widths = {-150, m_iViewType == 2 ? 105 : 115, 30, 30, 90};
    if (m_iViewType == 0)
    {
        labels << tr("REPUT.") << tr("TACTICS") << tr("TRAINING") << tr("PLAYER MNG.");
        widths << 120 << 110 << 110 << 110;
    }
    else if (m_iViewType == 1)
    {
        labels << tr("EV. ABILITY") << tr("EV. POTENTIAL") << tr("REGION");
        widths[4] = 110;
        widths << 110 << 110 << 200;
    }
    else
    {
        labels << tr("COACHING G") << tr("COACHING DEF") << tr("COACHING FOR") << tr("COACHING PROSP.");
        widths << 110 << 110 << 110 << 120;
    }
    // Sized from widths, so this has to follow the branches that add the view's columns.
    QList<int> align(widths.size(), 1);
    align[2] = 2;
    align[3] = 0; // the age keeps the header's default
    SetUpColumns(widths, labels, align, kOverviewIdColumn);
    const CHelper& helper = HelperOrDefault();

    int first = 0;
    int end = int(m_PersonnelList.size());
    if (m_iPage >= 0)
    {
        // With 250 people, page 2 runs from 200 to 250, and page 3 starts at 250 and stays empty.
        // The product is formed in 64 bits so that a huge page number cannot overflow; a negative
        // page lists everyone.
        first = qMin<qint64>(qint64(m_iPage) * kPageRows, end);
        end = int(qMin<qint64>(end, qint64(first) + kPageRows));
    }
    for (int i = first; i < end; ++i)
    {
        const CPersonnel* staff = m_PersonnelList.at(i);
        // A null entry still uses up its place on the page, so a page can show fewer than 100
        // rows.
        if (!staff)
            continue;
        auto* item = new TableItem(this);
        item->setText(0, staff->GetFullName());
        item->setText(1, staff->GetRoleText());
        SetFlag(item, 2, staff, true);
        item->setData(3, Qt::DisplayRole, int(staff->GetAge()));
        item->setText(4, helper.GetMoneyText(staff->GetSalary()));
        if (m_iViewType == 0)
        {
            item->setText(5, helper.GetExperienceText(staff->m_iReputation));
            item->setText(6, staff->GetTacticAdjustmentText());
            item->setText(7, staff->GetTrainingAdjustmentText());
            SetRatingCell(item, 8, staff->m_iPlayerManagement, true);
        }
        else if (m_iViewType == 1)
        {
            SetRatingCell(item, 5, staff->m_iScoutAbilities, true);
            SetRatingCell(item, 6, staff->m_iScoutPotential, true);
            // A negative region id, or one that finds no region, is shown as a dash.
            const CRegion* region =
                staff->m_iScoutRegionId >= 0 ? DATABASE::FindRegionById(staff->m_iScoutRegionId) : nullptr;
            item->setText(7, region ? region->GetName() : QStringLiteral("-"));
        }
        else
        {
            SetRatingCell(item, 5, staff->m_iCoachGoalies, true);
            SetRatingCell(item, 6, staff->m_iCoachDefense, true);
            SetRatingCell(item, 7, staff->m_iCoachForwards, true);
            SetRatingCell(item, 8, staff->m_iCoachProspects, true);
        }
        item->setData(kOverviewIdColumn, Qt::DisplayRole, staff->GetId());
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(3, Qt::AlignHCenter);
    }
}

void PersonnelTable::FillCareerView(const CLeague* league)
{
    using namespace PersonnelTableFillLocal;
    QStringList labels = {tr("NAME"),  tr("FROM-TO"),      tr("G"),         tr("W"),     tr("L"),
                          tr("T"),     tr("OTL"),          tr("PTS"),       tr("CHAMP"), tr("GMOY"),
                          tr("FIRED"), tr("TOTAL SALARY"), tr("REPUTATION")};
    QList<int> widths = {-120, 75};
    // Nine equal columns, 2 to 10, for the counts from G to FIRED; with the two before and the two
    // after there are 13, as many as the labels.
    for (int i = 0; i < 9; ++i)
        widths << 55;
    widths << 120 << 120;
    QList<int> align(widths.size(), 2);
    align[0] = 1;
    align[12] = 4;
    // Done before the league is checked, so that without a league the list still shows the right
    // headers over no rows.
    SetUpColumns(widths, labels, align, kCareerIdColumn);
    if (!league)
        return;
    const CHelper& helper = HelperOrDefault();

    for (const CPersonnel* staff : std::as_const(m_PersonnelList))
    {
        if (!staff)
            continue;
        // One collection of his lines per fill.
        const StaffCareer career = GetStaffCareer(staff, league);
        const CStaffSeasonLine& total = career.m_Total;
        // Someone without a game in this league's total is left out, even if he has championships,
        // awards or firings to show.
        if (total.m_iGames == 0)
            continue;
        auto* item = new TableItem(this);
        item->setText(0, staff->GetFullName());
        item->setText(1, QStringLiteral("%1-%2").arg(career.m_iFirstSeason).arg(career.m_iLastSeason));
        // The order must match the labels: the first value goes to column 2 (G) and the ninth to
        // column 10 (FIRED).
        const int counts[] = {total.m_iGames,          total.m_iWins,           total.m_iLosses,
                              total.m_iDraws,          total.m_iOvertimeLosses, total.m_iPoints,
                              career.m_iChampionships, career.m_iManagerAwards, career.m_iFirings};
        for (int c = 0; c < 9; ++c)
            item->setData(2 + c, Qt::DisplayRole, counts[c]);
        // Earnings and reputation are read from the staff record itself, not from the career
        // collected for this league.
        item->setText(11, helper.GetMoneyText(staff->m_iEarnings));
        item->setText(12, helper.GetExperienceText(staff->m_iReputation));
        item->setData(kCareerIdColumn, Qt::DisplayRole, staff->GetId());
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 1; c <= 11; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(12, Qt::AlignCenter);
    }
}

void PersonnelTable::FillScoutJobView()
{
    using namespace PersonnelTableFillLocal;
    const QStringList labels = {tr("NAME"),
                                tr("AGE"),
                                tr("NAT"),
                                tr("CURRENT JOB"),
                                tr("DURATION"),
                                tr("EVALUATE ABILITY"),
                                tr("EVALUATE POTENTIAL")};
    // The last list holds the header alignments, where the 0 leaves AGE at its default.
    SetUpColumns({-175, 55, 50, 270, 100, 150, 150}, labels, {1, 0, 1, 1, 1, 1, 1}, kScoutJobIdColumn);

    for (const CPersonnel* staff : std::as_const(m_PersonnelList))
    {
        // The list may hold staff of every role; this view passes over all but the scouts and does
        // not read m_iPage.
        if (!staff || staff->GetRole() != CPersonnel::RoleScout)
            continue;
        auto* item = new TableItem(this);
        item->setText(0, staff->GetFullName());
        item->setData(1, Qt::DisplayRole, int(staff->GetAge()));
        SetFlag(item, 2, staff, false);
        item->setText(3, staff->GetScoutJobText());
        item->setText(4, staff->GetScoutJobDurationText());
        // The ratings are written as words only; passing false keeps them in the normal text
        // colour, unlike in the scouts' view.
        SetRatingCell(item, 5, staff->m_iScoutAbilities, false);
        SetRatingCell(item, 6, staff->m_iScoutPotential, false);
        item->setData(kScoutJobIdColumn, Qt::DisplayRole, staff->GetId());
        item->setTextAlignment(1, Qt::AlignHCenter);
        for (int c = 2; c <= 6; ++c)
            item->setTextAlignment(c, Qt::AlignLeft);
    }
}

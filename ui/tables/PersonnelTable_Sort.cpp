/*
 * Sorts the personnel list by a chosen column and rebuilds the rows from it. A fixed table gives a
 * view's column two comparators, one for each direction; a lookup finds the entry for the current
 * view, and the slot sorts m_PersonnelList with it, notes the choice and refills the table. The
 * order lives in the list, not in the tree's items, so the rows can be dropped before the sort and
 * made anew after it.
 */
#include "core/database/GlobalState.h"
#include "core/sortkeys/PersonSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/StaffSortKeys.h"
#include "ui/tables/ListScope.h"
#include "ui/tables/ColumnKeys.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/SortMemory.h"

#include <QHeaderView>

namespace PersonnelTableSortLocal
{
// Views 0 to 2 share their first five columns: their keys name view -1.
using StaffColumnKey = ColumnKey<StaffComparator>;
// Stands for views 0, 1 and 2 at once in the key table. It is negative so that it cannot equal a
// view code FindKey accepts, which runs from 0 to 4.
constexpr int kAnyStaffView = -1;

// The first comparator serves the ascending indicator and the second the descending one, which is
// why number columns name their Desc comparator first.
#define STAFF_KEY RIMEHOLT_RECORD_COLUMN
#define PERSON_KEY RIMEHOLT_PERSON_COLUMN

// Under the ascending indicator names, jobs, nations and regions run in text
// (job rank) order, numbers greatest first; the scouts' current job runs in
// reverse text order.
const StaffColumnKey kColumnKeys[] = {
    PERSON_KEY(kAnyStaffView, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    STAFF_KEY(kAnyStaffView, 1, CompareStaffJobAsc, CompareStaffJobDesc),
    STAFF_KEY(kAnyStaffView, 2, CompareStaffNationAsc, CompareStaffNationDesc),
    PERSON_KEY(kAnyStaffView, 3, ComparePersonAgeDesc, ComparePersonAgeAsc),
    STAFF_KEY(kAnyStaffView, 4, CompareStaffSalaryDesc, CompareStaffSalaryAsc),
    STAFF_KEY(0, 5, CompareStaffReputationDesc, CompareStaffReputationAsc),
    STAFF_KEY(0, 6, CompareStaffTacticAdjustmentDesc, CompareStaffTacticAdjustmentAsc),
    STAFF_KEY(0, 7, CompareStaffTrainingAdjustmentDesc, CompareStaffTrainingAdjustmentAsc),
    STAFF_KEY(0, 8, CompareStaffPlayerManagementDesc, CompareStaffPlayerManagementAsc),
    STAFF_KEY(1, 5, CompareStaffScoutingAbilityDesc, CompareStaffScoutingAbilityAsc),
    STAFF_KEY(1, 6, CompareStaffScoutingPotentialDesc, CompareStaffScoutingPotentialAsc),
    STAFF_KEY(1, 7, CompareStaffRegionAsc, CompareStaffRegionDesc),
    STAFF_KEY(2, 5, CompareStaffCoachingGoaliesDesc, CompareStaffCoachingGoaliesAsc),
    STAFF_KEY(2, 6, CompareStaffCoachingDefenseDesc, CompareStaffCoachingDefenseAsc),
    STAFF_KEY(2, 7, CompareStaffCoachingForwardsDesc, CompareStaffCoachingForwardsAsc),
    STAFF_KEY(2, 8, CompareStaffCoachingProspectsDesc, CompareStaffCoachingProspectsAsc),
    PERSON_KEY(3, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    STAFF_KEY(3, 1, CompareStaffSeasonSpanDesc, CompareStaffSeasonSpanAsc),
    STAFF_KEY(3, 2, CompareStaffGamesDesc, CompareStaffGamesAsc),
    STAFF_KEY(3, 3, CompareStaffWinsDesc, CompareStaffWinsAsc),
    STAFF_KEY(3, 4, CompareStaffLossesDesc, CompareStaffLossesAsc),
    STAFF_KEY(3, 5, CompareStaffTiesDesc, CompareStaffTiesAsc),
    STAFF_KEY(3, 6, CompareStaffOvertimeLossesDesc, CompareStaffOvertimeLossesAsc),
    STAFF_KEY(3, 7, CompareStaffPointsDesc, CompareStaffPointsAsc),
    STAFF_KEY(3, 8, CompareStaffChampionshipsDesc, CompareStaffChampionshipsAsc),
    STAFF_KEY(3, 9, CompareStaffManagerAwardsDesc, CompareStaffManagerAwardsAsc),
    STAFF_KEY(3, 10, CompareStaffFiringsDesc, CompareStaffFiringsAsc),
    STAFF_KEY(3, 11, CompareStaffEarningsDesc, CompareStaffEarningsAsc),
    STAFF_KEY(3, 12, CompareStaffReputationDesc, CompareStaffReputationAsc),
    PERSON_KEY(4, 0, ComparePersonLastNameAsc, ComparePersonLastNameDesc),
    PERSON_KEY(4, 1, ComparePersonAgeDesc, ComparePersonAgeAsc),
    STAFF_KEY(4, 2, CompareStaffNationAsc, CompareStaffNationDesc),
    STAFF_KEY(4, 3, CompareStaffCurrentJobDesc, CompareStaffCurrentJobAsc),
    STAFF_KEY(4, 4, CompareStaffJobDurationDesc, CompareStaffJobDurationAsc),
    STAFF_KEY(4, 5, CompareStaffScoutingAbilityDesc, CompareStaffScoutingAbilityAsc),
    STAFF_KEY(4, 6, CompareStaffScoutingPotentialDesc, CompareStaffScoutingPotentialAsc),
};

#undef STAFF_KEY
#undef PERSON_KEY

// Gives nullptr for a column without an entry, which the caller takes as nothing to sort by. View
// 1, column 5 matches its own scouting ability entry; view 1, column 3 has none and matches the
// shared age entry. Shared entries cover columns 0 to 4 and the own entries of views 0 to 2 start
// at 5, so no column matches two. A new entry has to keep that split.
const StaffColumnKey* FindKey(int view, int column)
{
    // Without the lower bound, a view of -1 would equal kAnyStaffView and match the shared
    // entries.
    if (view < 0 || view > 4)
        return nullptr;
    // Views 3 and 4 get their own number here, so both tests in the lambda are the same and no
    // shared entry can slip in: column 1 is the season span in view 3 and the age in view 4.
    const int shared = view <= 2 ? kAnyStaffView : view;
    return FindColumnKey(kColumnKeys, column,
                         [&](int keyView) { return keyView == view || keyView == shared; });
}
} // namespace PersonnelTableSortLocal

void PersonnelTable::customSortByColumn(int column)
{
    using namespace PersonnelTableSortLocal;
    clear();
    // The direction is read from the header and not toggled here, so the indicator must already
    // show the wanted order when this runs.
    const bool ascending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
    const int direction = ascending ? 0 : 1;
    // Keys are worked out once per member and sort (the careers' season lines
    // among them), in the order the comparators give.
    if (const StaffColumnKey* key = FindKey(m_iViewType, column))
        SortByColumnKey(m_PersonnelList, *key, direction,
                        [context = ListScope::Of(this).Sorting()](QList<CPersonnel*>& list, auto compare)
                        { SortStaff(list, compare, context); });
    // Noted even when the column has no key; the list then keeps the order it had.
    SortMemory() = {column, ascending};
    // Needed whether or not a sort took place, since the rows were cleared at the top.
    FillTable(-1, m_nFirstColumnMode, m_iStatsSplit);
}

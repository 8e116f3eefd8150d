/*
 * Fills the box with ten or six items and translates the chosen item's index into a filter code
 * that means the same in both sets. FillItems decides which set counts and SetFilter reads that
 * choice, so the box has to be filled before a filter is set.
 */
#include "ui/widgets/PlayerFilter.h"

#include <QAbstractItemView>
#include <iterator>

namespace PlayerFilterFileLocal
{
// A text's place here is its filter code, so a reordering changes what m_iFilter and
// kPositionCodes mean.
const char* const kTexts[] = {QT_TRANSLATE_NOOP("PlayerFilter", "Filter: All"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Goalie"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Skater"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Defense"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Offense"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Left Defense"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Right Defense"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Left Wing"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Center"),
                              QT_TRANSLATE_NOOP("PlayerFilter", "Filter: Right Wing")};
// The six positions' codes, which are their places among the ten filters.
const int kPositionCodes[] = {1, 5, 6, 7, 8, 9};
} // namespace PlayerFilterFileLocal

PlayerFilter::PlayerFilter(QWidget* parent) : QComboBox(parent)
{
    view()->setMinimumHeight(213);
}

// Leaves m_iFilter as it was, even though the items are new.
void PlayerFilter::FillItems(bool allFilters)
{
    using namespace PlayerFilterFileLocal;
    m_bAllFilters = allFilters;
    clear();
    if (allFilters)
    {
        for (const char* text : kTexts)
            addItem(tr(text));
        return;
    }
    for (int code : kPositionCodes)
        addItem(tr(kTexts[code]));
}

void PlayerFilter::SetFilter(int index)
{
    using namespace PlayerFilterFileLocal;
    // In the six-item set index 2 becomes code 6, "Right Defense"; an index outside the set keeps
    // the former code.
    if (m_bAllFilters)
        m_iFilter = index;
    else if (index >= 0 && index < static_cast<int>(std::size(kPositionCodes)))
        m_iFilter = kPositionCodes[index];
    setCurrentIndex(index);
}

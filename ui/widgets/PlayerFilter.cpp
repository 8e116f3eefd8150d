#include "ui/widgets/PlayerFilter.h"

#include <QAbstractItemView>
#include <iterator>

namespace PlayerFilterFileLocal
{
const char* const kTexts[] = {QT_TR_NOOP("Filter: All"),           QT_TR_NOOP("Filter: Goalie"),
                              QT_TR_NOOP("Filter: Skater"),        QT_TR_NOOP("Filter: Defense"),
                              QT_TR_NOOP("Filter: Offense"),       QT_TR_NOOP("Filter: Left Defense"),
                              QT_TR_NOOP("Filter: Right Defense"), QT_TR_NOOP("Filter: Left Wing"),
                              QT_TR_NOOP("Filter: Center"),        QT_TR_NOOP("Filter: Right Wing")};
// The six positions' codes, which are their places among the ten filters.
const int kPositionCodes[] = {1, 5, 6, 7, 8, 9};
} // namespace PlayerFilterFileLocal

PlayerFilter::PlayerFilter(QWidget* parent) : QComboBox(parent)
{
    view()->setMinimumHeight(213);
}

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
    if (m_bAllFilters)
        m_iFilter = index;
    else if (index >= 0 && index < static_cast<int>(std::size(kPositionCodes)))
        m_iFilter = kPositionCodes[index];
    setCurrentIndex(index);
}

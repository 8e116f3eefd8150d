#include "ui/widgets/PlayerTabBar.h"

#include <algorithm>

void PlayerTabBar::RebuildTabs(int index, int players)
{
    const bool wasBlocked = blockSignals(true);
    const int previous = currentIndex();
    for (int i = count() - 1; i >= 0; --i)
        removeTab(i);
    // An empty list still has its one (empty) page.
    for (int first = 1; first <= std::max(players, 1); first += 100)
        addTab(QStringLiteral("%1 - %2").arg(first).arg(std::min(first + 99, players)));
    // An index without a tab keeps the tab that was chosen before.
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else if (previous >= 0 && previous < count())
        setCurrentIndex(previous);
    blockSignals(wasBlocked);
}

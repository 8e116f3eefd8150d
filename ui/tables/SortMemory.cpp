/*
 * Walks from the list up through its parents to the nearest ScreenBase, else returns `own`.
 */
#include "ui/tables/SortMemory.h"

#include "ui/screens/ScreenBase.h"

ListSort& SortMemoryOf(QWidget* list, ListSort& own)
{
    for (QWidget* widget = list; widget; widget = widget->parentWidget())
        if (auto* screen = qobject_cast<ScreenBase*>(widget))
            return screen->RememberedSort();
    return own;
}

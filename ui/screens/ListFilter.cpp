/*
 * Builds the shared filter on the first call and hands out that same object afterwards.
 */
#include "ui/screens/ListFilter.h"

#include "core/helper/PlayerListFilter.h"

PlayerListFilter& ListFilter()
{
    static PlayerListFilter filter;
    return filter;
}

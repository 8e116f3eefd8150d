#include "ui/tables/SortMemory.h"

int g_iRememberedSortColumn = 1;
bool g_bRememberedSortAscending = true;
int g_iLastSortColumn = 0;

#pragma once

// --- The lists' sort ---
// The last sort of any player or staff list: the column clicked and whether the
// header's indicator was ascending. Screens restore them when reopened. The
// interface keeps them; the engine sorts by its own keys and never reads them.
extern int g_iRememberedSortColumn;
extern bool g_bRememberedSortAscending;
// The column a toolkit sort of a list compared last.
extern int g_iLastSortColumn;
// --- end of the lists' sort ---

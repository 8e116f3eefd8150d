/*
 * Defines the process-wide values, empty or off until something sets them.
 */
#include "core/database/GlobalState.h"
#include "core/database/SearchResults.h"

bool g_bDebugMode = false;
QString g_strStartupLog;

QList<CPlayer*> g_SearchResultList;
QStringList g_FolderList;

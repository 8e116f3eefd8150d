#include "core/database/GlobalState.h"

bool g_bDebugMode = false;
QString g_strStartupLog;

QList<CPlayer*> g_BrowsePlayers;
int g_iBrowseIndex = -1;
QList<CPlayer*> g_SearchResultList; // SearchResults.h
QStringList g_FolderList;

#include "core/database/GlobalState.h"

bool g_bDebugMode = false;
QString g_strStartupLog;
int g_iCurrentTeamId = -1;
int g_iSelectedDraftId = -1;
uint16_t g_usSelectedLeagueId = 0;
QDate g_ScheduleDay;

QList<CPlayer*> g_BrowsePlayers;
int g_iBrowseIndex = -1;
QList<CPlayer*> g_SearchResultList; // SearchResults.h
QStringList g_FolderList;

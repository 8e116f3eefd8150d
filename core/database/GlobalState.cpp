#include "core/database/GlobalState.h"

bool g_bDebugMode = false;
QString g_strStartupLog;
uint16_t g_usCurrentManagerId = 0;

QList<CPlayer*> g_BrowsePlayers;
int g_iBrowseIndex = -1;
QList<CPlayer*> g_WorkPlayers;
QStringList g_FolderList;

#include "core/database/GlobalState.h"

bool g_bDebugMode = false;
QString g_strStartupLog;
bool g_bQuitConfirmed = false;
uint16_t g_usWindowWidth = 0;
uint16_t g_usWindowHeight = 0;
uint16_t g_usUpperAreaHeight = 154;
int g_iScreenLeft = 0;
int g_iScreenTop = 0;
int g_iScreenWidth = 0;
int g_iScreenHeight = 0;
int g_iCurrentTeamId = -1;
int g_iSelectedDraftId = -1;
uint16_t g_usSelectedLeagueId = 0;
int g_iHistoryCurrent = 0;
int g_iHistoryCount = 0;
bool g_bHistoryBack = false;
bool g_bHistorySuppress = false;
bool g_bMultiDayRun = false;
bool g_bFirstUpperAreaInfo = true;
int16_t g_sUpperAreaInfoMode = 4;
int g_iSelectedPlayer = -1;
int g_iSelectedPersonnel = -1;
int g_iSelectedGame = -1;
int g_iCurrentTradeOfferId = -1;
int g_iSelectedTournament = -1;
QDate g_ScheduleDay;
int g_iRememberedSortColumn = 1;
bool g_bRememberedSortAscending = true;
int g_iLastSortColumn = 0;

QList<CPlayer*> g_BrowsePlayers;
int g_iBrowseIndex = -1;
QList<CPlayer*> g_WorkPlayers;
QList<CPlayer*> g_SearchResultList; // SearchResults.h
QStringList g_FolderList;

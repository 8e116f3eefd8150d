/*
 * Defines the window's shared state with its starting values and puts the window's side back in
 * order when a game is closed.
 */
#include "ui/screens/ShellState.h"

#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/helper/PlayerListFilter.h"
#include "ui/screens/ListFilter.h"

bool g_bQuitConfirmed = false;
uint16_t g_usWindowWidth = 0;
uint16_t g_usWindowHeight = 0;
uint16_t g_usUpperAreaHeight = kUpperAreaFullHeight;
int g_iScreenLeft = 0;
int g_iScreenTop = 0;
int g_iScreenWidth = 0;
int g_iScreenHeight = 0;
bool g_bMultiDayRun = false;
bool g_bFirstUpperAreaInfo = true;
int16_t g_sUpperAreaInfoMode = 4;

QString ScreenObjectName()
{
    return CHelper::GetScreenObjectNameForWidth(g_usWindowWidth);
}

void CloseGameOfWindow()
{
    CloseOpenGame();
    // A game closed while the top bar is hidden would otherwise leave the height at 0.
    g_usUpperAreaHeight = kUpperAreaFullHeight;
    // The next game's lists show everyone.
    ListFilter().Reset();
}

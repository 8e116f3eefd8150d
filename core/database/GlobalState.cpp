#include "core/database/GlobalState.h"

bool g_bDebugMode = false;
QString g_strStartupLog;
uint16_t g_usCurrentManagerId = 0;

#include "core/helper/CHelper.h"

CHelper* g_pHelper = nullptr;

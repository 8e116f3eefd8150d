#include "core/league/CHallOfFame.h"

CHallOfFame* g_pHallOfFame = nullptr;

#include "core/text/TextEngine.h"

TextEngine* g_pTextEngine = nullptr;

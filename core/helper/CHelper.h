#pragma once

// The display helper: texts of money, dates and ratings, and the small game rules
// that both the core and the interface call. One instance for the program's run.
class CHelper
{
public:
    CHelper() = default;
};

extern CHelper* g_pHelper;

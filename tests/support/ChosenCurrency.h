#pragma once

#include "core/database/CSettings.h"

// The settings' currency, chosen for a test and put back after it.
struct ChosenCurrency
{
    CSettings settings;
    CSettings* const saved = g_pSettings;
    ChosenCurrency() { g_pSettings = &settings; }
    ~ChosenCurrency() { g_pSettings = saved; }
    ChosenCurrency(const ChosenCurrency&) = delete;
    ChosenCurrency& operator=(const ChosenCurrency&) = delete;
};

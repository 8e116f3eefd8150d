#pragma once

#include "app/BaseScreen.h"

// The screen manager's table of screen classes (BaseScreen_Screens.cpp).
namespace BaseScreenLocal
{
// Whether the table has a row that can build the screen `key` fresh, or,
// for a step through the history, restore it from the current entry.
bool CanBuild(int key, bool hist, const Navigation* navigation = nullptr);
} // namespace BaseScreenLocal

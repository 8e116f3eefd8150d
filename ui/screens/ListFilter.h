#pragma once

#include "core/helper/PlayerListFilter.h"

// The one filter the player list screens share, the window's own choice (see
// core/helper/PlayerListFilter.h): the filter dialog sets it, a list screen
// opened anew shows everyone again, going back to a list keeps it, and closing
// a game clears it. The screens hand it to the display helper's list builders.
PlayerListFilter& ListFilter();

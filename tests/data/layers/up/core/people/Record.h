#pragma once

#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#pragma once

#include "core/sim/FictionalWorld.h"

#include <QString>

// Why the names page of the custom league may not be left: the league or one
// of its clubs without a name, or two clubs the standings and the farm
// clubs' parent column could not tell apart. Empty when the names may be kept.
QString FictionalNamesRefusal(const FictionalWorldSettings::LeagueNames& names);

#pragma once

#include "core/database/ChangeCounted.h"

// Whether a human manages as this man. Every change of it is counted, so that
// a list of the game's human managers kept beside the staff knows when it has
// to look at the staff again.
using HumanManagerFlag = ChangeCounted<bool, struct HumanManagerKind>;

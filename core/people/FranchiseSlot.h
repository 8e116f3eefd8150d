#pragma once

#include "core/database/ChangeCounted.h"

// A player's organisation: the club that holds him (-1 none). Every change of
// it is counted, so that the list of the players no club holds, kept from day
// to day, knows when a change did not pass by the one place that tells it of
// a man who came free, and reads the world again.
using FranchiseSlot = ChangeCounted<int, struct FranchiseSlotKind>;

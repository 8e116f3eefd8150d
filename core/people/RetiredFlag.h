#pragma once

#include "core/database/ChangeCounted.h"

// Whether a person has retired. Every change of it is counted, so that the
// list of the players no club holds, kept from day to day, knows when a man
// may have come back without a word and reads the world again.
using RetiredFlag = ChangeCounted<bool, struct PersonRetiredKind>;

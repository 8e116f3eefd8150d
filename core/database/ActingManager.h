#pragma once

#include <cstdint>

class CPersonnel;

// The human manager at the keys: the one whose club the screens open on, whose
// inbox takes the league's copies, and for whom a hidden rating is told as his
// scouts see it. A game with several human managers hands the keys from one to
// the next; the saved world records who held them. The interface chooses him
// (the start of a game, loading, a change of manager) and the rules ask for
// him here, so that nothing of the engine reads a value of the interface.
//
// An index into the staff list; kNoManager for none (a game with several human
// managers right after loading). A closed game leaves manager 0.
constexpr uint16_t kNoManager = 65535;

uint16_t ActingManagerId();
void SetActingManager(uint16_t id);

// His record: null for none or for an index that finds no one.
CPersonnel* ActingManager();

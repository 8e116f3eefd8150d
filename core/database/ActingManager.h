#pragma once

#include "core/world/CWorld.h"

#include <cstdint>

class CPersonnel;

// The human manager at the keys: the one whose club the screens open on, whose
// inbox takes the league's copies, and for whom a hidden rating is told as his
// scouts see it. A game with several human managers hands the keys from one to
// the next; the saved world records who held them (CWorld::m_usKeysManager).
// The interface chooses him (the start of a game, loading, a change of
// manager) and hands him to the rules that need him; every choice is recorded
// in the running world, so that the save keeps it.
//
// An index into the staff list; kNoManager for none (a game with several human
// managers right after loading). A closed game leaves manager 0.
constexpr uint16_t kNoManager = CWorld::kNoManager;

uint16_t ActingManagerId();
void SetActingManager(uint16_t id);
// Takes the manager the running world records (after a load or a new game).
void TakeActingManagerFromWorld();

// His record: null for none or for an index that finds no one.
CPersonnel* ActingManager();

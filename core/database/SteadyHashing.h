#pragma once

// The world's dice are seeded, and so must be every other order the game
// follows: Qt seeds its hash tables afresh in every run, so a walk over a
// QHash or QSet came in another order each time and the same seeded game could
// play differently from one run to the next. A single-player game has no
// hostile input to hash, so the program, the benchmark and the tests all hash
// with Qt's fixed seed; call this first thing in main(), before any table is
// made.
void UseSteadyHashing();

/*
 * Switches Qt's process-wide hash seed to its fixed value.
 */
#include "core/database/SteadyHashing.h"

#include <QHashSeed>

void UseSteadyHashing()
{
    QHashSeed::setDeterministicGlobalSeed();
}

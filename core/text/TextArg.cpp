/*
 * Converts to the CPerson base here, where both derived classes are complete.
 */
#include "core/text/TextArg.h"

#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

const CPerson* TextArg::Person() const
{
    if (const CPlayer* player = Player())
        return player;
    return Personnel();
}

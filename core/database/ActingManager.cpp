#include "core/database/ActingManager.h"

#include "core/database/DATABASE.h"

namespace
{
// The one place the choice is kept; see the header.
uint16_t s_usActingManager = 0;
} // namespace

uint16_t ActingManagerId()
{
    return s_usActingManager;
}

void SetActingManager(uint16_t id)
{
    s_usActingManager = id;
    RecordKeysManager(id);
}

void TakeActingManagerFromWorld()
{
    if (const CWorld* world = CurrentWorld())
        s_usActingManager = world->m_usKeysManager;
}

CPersonnel* ActingManager()
{
    return s_usActingManager == kNoManager ? nullptr : DATABASE::GetPersonnel(s_usActingManager);
}

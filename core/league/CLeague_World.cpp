/*
 * Gives the record id of the league's nation, or 9999 if none is found.
 */
#include "core/league/CLeague.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"

uint16_t CLeague::GetNationRecordId() const
{
    const CNation* nation = DATABASE::GetNation(m_iNationId);
    return nation ? static_cast<uint16_t>(nation->m_iId) : 9999;
}

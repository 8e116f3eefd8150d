#include "core/database/CCity.h"

#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"

int CCity::GetNationId() const
{
    const CState* state = DATABASE::GetState(m_iStateId);
    return state ? state->m_iNationId : -1;
}

// A city with a broken link still gets a readable place: the missing parts are
// left out rather than shown as empty commas.
QString CCity::GetPlaceName() const
{
    const CState* state = DATABASE::GetState(m_iStateId);
    if (!state)
        return m_sName;
    return QStringLiteral("%1, %2").arg(m_sName, state->m_sAbbreviation);
}

QString CCity::GetFullPlaceName() const
{
    const CState* state = DATABASE::GetState(m_iStateId);
    if (!state)
        return m_sName;
    const CNation* nation = DATABASE::GetNation(state->m_iNationId);
    if (!nation)
        return GetPlaceName();
    return QStringLiteral("%1, %2, %3").arg(m_sName, state->m_sAbbreviation, nation->m_sAbbreviation);
}

/*
 * Follows a club's city to its state and nation and calls a player foreign when neither of his two
 * nations is that one. A missing player, club or link in the chain gives false.
 */
#include "core/database/CCity.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

bool CLeague::IsPlayerForeigner(const CPlayer* player, const CTeam* team) const
{
    if (!player)
    {
        LogLine(QStringLiteral("IsPlayerForeigner - Player -> NULL "));
        return false;
    }
    const CCity* city = team ? DATABASE::GetCity(team->m_iCityId) : nullptr;
    const CState* state = city ? DATABASE::GetState(city->GetStateId()) : nullptr;
    const int nation = state ? state->GetNationId() : -1;
    if (nation < 0)
        return false;
    return player->m_iNationId != nation && player->m_iSecondNationId != nation;
}

#include "core/team/NationCensus.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace NationCensusLocal
{
// The nation (its place in the nations' list) a city lies in through its
// state; -1 when the chain breaks.
int NationOfCity(int city)
{
    const CCity* c = city >= 0 ? DATABASE::GetCity(city) : nullptr;
    const CState* state = c ? DATABASE::GetState(c->GetStateId()) : nullptr;
    return state && DATABASE::GetNation(state->GetNationId()) ? state->GetNationId() : -1;
}
} // namespace NationCensusLocal

std::vector<NationFigures> CountNationFigures()
{
    using namespace NationCensusLocal;
    std::vector<NationFigures> figures(static_cast<size_t>(g_Nations.size()));
    auto of = [&figures](int nation) -> NationFigures*
    { return nation >= 0 && nation < static_cast<int>(figures.size()) ? &figures[nation] : nullptr; };
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive() && DATABASE::GetNation(league->GetNationId()))
            if (NationFigures* f = of(league->GetNationId()))
                ++f->m_iLeagues;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            if (NationFigures* f = of(NationOfCity(team->m_iCityId)))
                ++f->m_iClubs;
    for (const CPlayer* player : g_Players)
        if (player && !player->m_bInactive && !player->m_bRetired)
            if (NationFigures* f = of(NationOfCity(player->GetBirthCityId())))
                ++f->m_iPlayers;
    return figures;
}

#include "core/team/NationCensus.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <set>
#include <utility>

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
    // A league plays in its own nation and in every nation one of its clubs
    // comes from: a league of Canadian and American clubs is one of Canada's
    // leagues too, whichever nation it names. Each (league, nation) once.
    std::set<std::pair<int, int>> leagueNations;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive() && DATABASE::GetNation(league->GetNationId()))
            leagueNations.insert({league->GetId(), league->GetNationId()});
    for (const CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive())
            continue;
        const int nation = NationOfCity(team->m_iCityId);
        if (NationFigures* f = of(nation))
        {
            ++f->m_iClubs;
            const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
            if (league && league->IsActive())
                leagueNations.insert({league->GetId(), nation});
        }
    }
    for (const auto& [league, nation] : leagueNations)
        if (NationFigures* f = of(nation))
            ++f->m_iLeagues;
    for (const CPlayer* player : g_Players)
        if (player && !player->m_bInactive && !player->m_bRetired)
            if (NationFigures* f = of(NationOfCity(player->GetBirthCityId())))
                ++f->m_iPlayers;
    return figures;
}

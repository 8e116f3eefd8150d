#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// The nation of a city's state; -1 when the city or its state is missing.
int NationOfCityIndex(int city)
{
    const CCity* c = DATABASE::GetCity(city);
    const CState* state = c ? DATABASE::GetState(c->GetStateId()) : nullptr;
    return state ? state->GetNationId() : -1;
}
} // namespace

void CPlayer::SetUpFillerPlayer(CTeam* team)
{
    if (!team)
        return;
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());

    // Born where the club finds its players: its region, else its league's
    // nation, else the nation of its home town.
    if (team->m_iRegionId >= 0)
        if (const CRegion* region = DATABASE::FindRegionById(team->m_iRegionId))
        {
            m_iBirthCityId = region->PickRandomCity();
            const int nation = NationOfCityIndex(m_iBirthCityId);
            if (nation >= 0)
                m_iNationId = static_cast<uint16_t>(nation);
        }
    if (m_iBirthCityId == -1)
    {
        if (league && league->GetNationId() < kNoNation)
            m_iNationId = league->GetNationId();
        else if (const int nation = NationOfCityIndex(team->m_iCityId); nation >= 0)
            m_iNationId = static_cast<uint16_t>(nation);
        if (m_iNationId < kNoNation)
            if (const CNation* nation = DATABASE::GetNation(m_iNationId))
                m_iBirthCityId = nation->PickRandomCity();
    }

    SetTeamId(team->m_iId);
    SetFranchiseTeamId(team->m_iId);
    FillMissingData(league, false);
    m_iPosition = GetBestPosition();
    ApplyRatingTemplate();
    ScaleMentalByPotential();
    PickJuniorPreference();

    // One junior year with the club, no minor-league salary.
    AddJuniorContract(team->m_iId);
    PickInjuryProneness();

    GenerateName();
    CalcWeeklyGrowthRates();
    CalcOverallRating(true);
    CalcAbilityOrPotential(true, false);
    CalcAbilityOrPotential(false, false);
    InitScoutingError();
}

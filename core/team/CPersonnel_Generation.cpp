// New staff members: preferences, age, origin, ratings on the scale of their
// nation, reputation, name, role and the first job.
#include "core/people/CPersonnel.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <array>

namespace
{
uint16_t Trunc16(double v)
{
    // The step through int drops the fraction towards zero and keeps a small negative value
    // defined, which a direct cast from double to an unsigned type would not.
    return static_cast<uint16_t>(static_cast<int>(v));
}

bool IsNationIndex(int i)
{
    return DATABASE::GetNation(i) != nullptr;
}

} // namespace

void CPersonnel::Generate(int role, int teamId)
{
    m_iPlayerPreference = Trunc16(7 * g_Random.NextReal());
    // This gives 1 to 9, the range GetCoachHappinessEffect reads: only a 9 earns its best effect.
    m_iPlayerManagement = Trunc16(9 * g_Random.NextReal() + 1);
    m_iTrainingAdjustment = Trunc16(5 * g_Random.NextReal());
    m_iTacticAdjustment = Trunc16(5 * g_Random.NextReal());

    // Owners and staff created with a club are 31 to 60 years old, the others 21 to 40.
    const int age = (role == RoleOwner || teamId >= 0) ? static_cast<int>(30 * g_Random.NextReal() + 31)
                                                       : static_cast<int>(20 * g_Random.NextReal() + 21);
    SetRandomBirthDate(age);

    CTeam* team = DATABASE::GetTeam(teamId);
    CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    // SetTeamId files m_iId in the club's sorted staff list, so the id must be set before Generate
    // is called.
    SetTeamId(teamId);
    m_iRole = role;

    // The nation is sought in steps: the club's home city, or its region when it has no city, then
    // the league's nation, and last a draw from the member nations. Each later step runs only
    // while no valid nation is found.
    int nation = kNoNation;
    if (team && league)
    {
        if (const CCity* home = DATABASE::GetCity(team->m_iCityId))
        {
            if (const CState* state = DATABASE::GetState(home->GetStateId()))
                nation = state->GetNationId();
            if (const CNation* n = DATABASE::GetNation(nation))
                m_iBirthCityId = n->PickRandomCity();
        }
        else if (const CRegion* region = DATABASE::FindRegionById(team->m_iRegionId))
        {
            m_iBirthCityId = region->PickRandomCity();
            if (const CCity* city = DATABASE::GetCity(m_iBirthCityId))
                if (const CState* state = DATABASE::GetState(city->GetStateId()))
                    nation = state->GetNationId();
        }
        if (!IsNationIndex(nation) && IsNationIndex(league->GetNationId()))
            nation = league->GetNationId();
    }
    if (!IsNationIndex(nation))
    {
        if (const CRegion* members = CRegion::Members())
            nation = DrawHomeFrom(*members);
    }
    // The nation must be stored before GenerateRatings, which takes the rating scale from
    // m_iNationId.
    if (IsNationIndex(nation))
        m_iNationId = static_cast<uint16_t>(nation);

    GenerateRatings(false);
    // GenerateRatings was told to leave the reputation alone, so a newcomer starts with 1 to 30
    // whatever his ratings are.
    m_iReputation = Trunc16(30 * g_Random.NextReal() + 1);

    if (m_iRole == -1)
    {
        // The two scouting ratings are weighed against the two best coaching ratings, and a tie
        // makes a scout: 7 + 6 against 8 and 5 is 13 to 13.
        const int scout = m_iScoutAbilities + m_iScoutPotential;
        int best = 0, second = 0;
        for (int v : {m_iCoachGoalies, m_iCoachDefense, m_iCoachForwards, m_iCoachProspects})
        {
            if (v > best)
            {
                second = best;
                best = v;
            }
            else if (v > second)
                second = v;
        }
        m_iRole = scout >= best + second ? RoleScout : RoleAssistantCoach;
    }

    // Named after his birth place, like every other person of the world.
    GenerateName();

    if (teamId >= 0)
    {
        const QDate today = Today();
        AddHistoryEntry(teamId, m_iHistorySalary, today.year(), today.month(), today.day());
        if (team)
        {
            // A manager-coach passes both tests and takes both posts of the club.
            if (m_iRole == RoleHeadCoach || m_iRole == RoleManagerCoach)
                team->m_iHeadCoachId = m_iId;
            if (m_iRole == RoleGeneralManager || m_iRole == RoleManagerCoach)
                team->m_iGeneralManagerId = m_iId;
        }
    }
}

int CPersonnel::DrawHomeFrom(const CRegion& members)
{
    const int nation = members.PickRandomNation(true);
    if (const CNation* n = DATABASE::GetNation(nation))
        m_iBirthCityId = n->PickRandomCity();
    // The birth city also decides which state and region he scouts at first; a city that cannot be
    // found leaves both as they were.
    if (const CCity* city = DATABASE::GetCity(m_iBirthCityId))
        if (const CState* state = DATABASE::GetState(city->GetStateId()))
        {
            m_iScoutStateId = state->m_iId;
            if (const CRegion* home = state->PickRandomRegion())
                m_iScoutRegionId = home->GetId();
        }
    // The nation is returned even when the lookup above failed, so the caller has to test it
    // before storing it.
    return nation;
}

void CPersonnel::GenerateRatings(bool withReputation)
{
    const CNation* nation = DATABASE::GetNation(m_iNationId);
    // A nation of strength 8.5 gives a scale of 17 and ratings from 0 to 16. Without a nation the
    // scale is 10 and the ratings are 0 to 9.
    const double scale = nation ? 2.0 * nation->GetStrengthLevel(0.0001) : 10.0;
    for (uint16_t* rating :
         {&m_iScoutAbilities, &m_iScoutPotential, &m_iScoutThird, &m_iScoutFourth, &m_iCoachGoalies,
          &m_iCoachDefense, &m_iCoachForwards, &m_iCoachProspects, &m_iCoachFifth})
    {
        // Zero means not yet set, so ratings given beforehand survive. A draw below 1 stores 0
        // again, and a later call would redraw it.
        if (*rating == 0)
            *rating = Trunc16(scale * g_Random.NextReal());
    }
    if (withReputation && m_iReputation == 0)
    {
        // This follows the ratings because CalcReputation averages them. Without a club the
        // reputation stays 0.
        if (const CTeam* team = DATABASE::GetTeam(m_iTeamId))
            CalcReputation(DATABASE::GetLeague(team->GetLeagueId()));
    }
}

void CPersonnel::CalcReputation(const CLeague* league)
{
    // Roles without a case of their own, such as the owner, keep this base.
    int base = 4;
    switch (m_iRole)
    {
    case RoleGeneralManager:
        base = m_iPlayerManagement;
        break;
    case RoleHeadCoach:
    case RoleAssistantCoach:
        // Only the best of the three position ratings counts, so a specialist is not marked down:
        // 9, 5 and 3 with 6 and 5 give (9 + 6 + 5) / 3 = 6.
        base = (std::max({m_iCoachGoalies, m_iCoachDefense, m_iCoachForwards}) + m_iCoachProspects +
                m_iCoachFifth) /
               3;
        break;
    case RoleScout:
        base = (m_iScoutAbilities + m_iScoutPotential + m_iScoutThird + m_iScoutFourth) / 4;
        break;
    default:
        break;
    }
    int value = 0;
    if (league)
        value = base + league->GetPrestigeLevel();
    else
    {
        // Without a league, age stands in for prestige: base 6 at age 40 gives (6 + 5) * 5 = 55,
        // and the random part below makes it 55 to 69.
        const int age = GetAge();
        const int add = age < 35 ? 1 : (age < 50 ? 5 : 10);
        value = (base + add) * 5;
    }
    m_iReputation = Trunc16(value + 15 * g_Random.NextReal());
}

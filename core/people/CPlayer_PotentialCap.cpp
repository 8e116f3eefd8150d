// What a player can become: his potential caps his ability. The hockey skills
// stop at the potentials of their groups; body and mind, which the potential
// only foresees, stop once his ability has reached it.
#include "core/people/CPlayer.h"

#include <algorithm>

bool CPlayer::IsGrowingTowardPotential() const
{
    // The same test the potential itself makes: a young player's potential
    // counts what his skills, body and mind will still become.
    return GetAge() < m_aAttributes[AttrAging] + 15;
}

bool CPlayer::HasReachedPotential() const
{
    // A goalie matures late: his game is his goaltending and his mind, and
    // his mind goes on growing after his skills have stopped.
    return IsSkater() && IsGrowingTowardPotential() && m_dPotential > 0 && m_dAbility >= m_dPotential;
}

void CPlayer::RenewPotentialForSeason()
{
    const double before = m_dPotential;
    const bool growing = IsGrowingTowardPotential();
    CalcAbilityOrPotential(true, false);
    // A body that grew faster than foreseen is part of the potential already:
    // it may fall with a lost season, never rise past what he was given.
    if (growing && before > 0)
        m_dPotential = std::min(m_dPotential, before);
}

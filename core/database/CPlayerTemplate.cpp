/*
 * Totals a template's attribute weights group by group and tells forward templates by their name.
 * Each sum is taken afresh from the fields, so a changed weight shows at the next call.
 */
#include "core/database/CPlayerTemplate.h"

int CPlayerTemplate::GetMentalWeightSum(bool skater) const
{
    if (skater)
        return m_iWeightAggression + m_iWeightBravery + m_iWeightDetermination + m_iWeightTeamplayer +
               m_iWeightLeadership + m_iWeightTemperament + m_iWeightAmbition;
    // The weights add up as int and the cast keeps the low 16 bits: 70000 would come back as 4464.
    // The skater sum above is returned whole.
    return static_cast<uint16_t>(m_iWeightAggression + m_iWeightMentalToughness + m_iWeightDetermination +
                                 m_iWeightTeamplayer + m_iWeightLeadership + m_iWeightGoalieStamina +
                                 m_iWeightAmbition);
}

uint16_t CPlayerTemplate::GetPhysicalWeightSum() const
{
    return static_cast<uint16_t>(m_iWeightAcceleration + m_iWeightAgility + m_iWeightBalance +
                                 m_iWeightSpeed + m_iWeightStamina + m_iWeightStrength + m_iWeightFighting);
}

uint16_t CPlayerTemplate::GetOffensiveWeightSum() const
{
    return static_cast<uint16_t>(m_iWeightScreening + m_iWeightGettingOpen + m_iWeightPassing +
                                 m_iWeightPuckhandling + m_iWeightShootingAccuracy + m_iWeightShootingRange +
                                 m_iWeightOffensiveRead);
}

uint16_t CPlayerTemplate::GetDefensiveWeightSum() const
{
    return static_cast<uint16_t>(m_iWeightChecking + m_iWeightFaceoffs + m_iWeightHitting +
                                 m_iWeightPositioning + m_iWeightShotBlocking + m_iWeightPokechecking +
                                 m_iWeightDefensiveRead);
}

uint16_t CPlayerTemplate::GetGoalieWeightSum() const
{
    // Goalie stamina and mental toughness count in the goalie branch of GetMentalWeightSum, not
    // here.
    return static_cast<uint16_t>(m_iWeightGPositioning + m_iWeightGPassing + m_iWeightGPokecheck +
                                 m_iWeightBlocker + m_iWeightGlove + m_iWeightRebound + m_iWeightRecovery +
                                 m_iWeightGPuckhandling + m_iWeightLowShots + m_iWeightGSkating +
                                 m_iWeightReflexes);
}

bool CPlayerTemplate::IsForwardTemplate() const
{
    // Forward is what remains: a name with neither word, even an empty one, counts as forward.
    // Case matters, so "goaltender" would too.
    return !NameHolds(u"Defenceman") && !NameHolds(u"Goaltender");
}

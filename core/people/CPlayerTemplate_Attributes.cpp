// A template's weights in the order of a player's attributes.
#include "core/database/CPlayerTemplate.h"

#include "core/people/CPlayer.h"

#include <iterator>

namespace
{
using Weight = uint16_t CPlayerTemplate::*;
using T = CPlayerTemplate;

// The weight of each player attribute, in the order of the attributes. The
// unnamed weights are the hidden values and Coachability: the first block holds
// injury proneness (X1), Big Games, Consistency, Greed, Adaptability, Loyalty,
// Ambition, Aging, Sportmanship and Pass/Shoot Tendency (X9, 10 in a new
// template as in a new player); X10, among the mental weights, is Coachability.
constexpr Weight kAttributeWeights[] = {
    // offensive
    &T::m_iWeightScreening, &T::m_iWeightGettingOpen, &T::m_iWeightPassing, &T::m_iWeightPuckhandling,
    &T::m_iWeightShootingAccuracy, &T::m_iWeightShootingRange, &T::m_iWeightOffensiveRead,
    // defensive
    &T::m_iWeightChecking, &T::m_iWeightFaceoffs, &T::m_iWeightHitting, &T::m_iWeightPositioning,
    &T::m_iWeightShotBlocking, &T::m_iWeightPokechecking, &T::m_iWeightDefensiveRead,
    // goalie
    &T::m_iWeightGPositioning, &T::m_iWeightGPassing, &T::m_iWeightGPokecheck, &T::m_iWeightBlocker,
    &T::m_iWeightGlove, &T::m_iWeightRebound, &T::m_iWeightRecovery, &T::m_iWeightGPuckhandling,
    &T::m_iWeightLowShots, &T::m_iWeightGSkating, &T::m_iWeightReflexes,
    // physical
    &T::m_iWeightAcceleration, &T::m_iWeightAgility, &T::m_iWeightBalance, &T::m_iWeightSpeed,
    &T::m_iWeightStamina, &T::m_iWeightStrength, &T::m_iWeightFighting,
    // mental
    &T::m_iWeightAggression, &T::m_iWeightBravery, &T::m_iWeightDetermination, &T::m_iWeightTeamplayer,
    &T::m_iWeightLeadership, &T::m_iWeightTemperament, &T::m_iWeightAmbition, &T::m_iWeightGoalieStamina,
    &T::m_iWeightMentalToughness,
    // personality
    &T::m_iWeightX2, &T::m_iWeightX3, &T::m_iWeightX4, &T::m_iWeightX5, &T::m_iWeightX6, &T::m_iWeightX10,
    &T::m_iWeightX7, &T::m_iWeightX8, &T::m_iWeightX9};
static_assert(std::size(kAttributeWeights) == CPlayer::AttrCount);
static_assert(kAttributeWeights[CPlayer::AttrAmbition] == &T::m_iWeightAmbition);
static_assert(kAttributeWeights[CPlayer::AttrCoachability] == &T::m_iWeightX10);
} // namespace

uint16_t CPlayerTemplate::GetAttributeWeight(int attribute) const
{
    if (attribute < 0 || attribute >= CPlayer::AttrCount)
        return 0;
    return this->*kAttributeWeights[attribute];
}

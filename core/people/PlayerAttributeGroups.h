#pragma once

#include "core/database/CPlayerTemplate.h"
#include "core/people/CPlayer.h"

// The attribute groups as the player makers fill and fit them. The order of each
// list is the order in which points are handed out, so it decides which
// attributes end a point higher when a group's sum does not divide evenly.
namespace PlayerGroups
{
using A = CPlayer::Attribute;

// Index of a group's rating level in CPlayer::m_aTemplateLevels.
enum Level : int
{
    LevelMental,
    LevelPhysical,
    LevelOffence,
    LevelDefence,
    LevelGoalie,
    LevelCount
};

// All nine mental attributes as the makers fit them; a skater counts the first
// seven, a goalie swaps Bravery and Temperament for Mental Toughness and Goalie
// Stamina. The makers fit Coachability with these and fill Ambition with the
// personality, so a new player's mental rating, which counts Ambition instead of
// Coachability, lands near his mental level rather than on it.
inline constexpr A kMental[] = {A::AttrAggression,    A::AttrCoachability,    A::AttrBravery,
                                A::AttrDetermination, A::AttrLeadership,      A::AttrTeamplayer,
                                A::AttrTemperament,   A::AttrMentalToughness, A::AttrGoalieStamina};
inline constexpr A kPhysical[] = {A::AttrAcceleration, A::AttrAgility, A::AttrBalance, A::AttrFighting,
                                  A::AttrSpeed,        A::AttrStamina, A::AttrStrength};
inline constexpr A kOffensive[] = {A::AttrGettingOpen,  A::AttrOffensiveRead, A::AttrPassing,
                                   A::AttrPuckhandling, A::AttrScreening,     A::AttrShootingAccuracy,
                                   A::AttrShootingRange};
inline constexpr A kDefensive[] = {A::AttrChecking,    A::AttrDefensiveRead, A::AttrFaceoffs,
                                   A::AttrHitting,     A::AttrPokechecking,  A::AttrPositioning,
                                   A::AttrShotBlocking};
inline constexpr A kGoalie[] = {A::AttrBlocker,    A::AttrGlove,        A::AttrLowShots,      A::AttrGPassing,
                                A::AttrGPokecheck, A::AttrGPositioning, A::AttrGPuckhandling, A::AttrRebound,
                                A::AttrRecovery,   A::AttrReflexes,     A::AttrGSkating};

// Whether a mental attribute counts in the mental sum of this kind of player.
inline bool CountsInMentalSum(int attribute, bool skater)
{
    if (skater)
        return attribute != A::AttrMentalToughness && attribute != A::AttrGoalieStamina;
    return attribute != A::AttrBravery && attribute != A::AttrTemperament;
}

// The personality values a template fills, in fill order.
inline constexpr A kPersonality[] = {
    A::AttrAdaptability, A::AttrAging,   A::AttrBigGames,          A::AttrAmbition,    A::AttrConsistency,
    A::AttrGreed,        A::AttrLoyalty, A::AttrPassShootTendency, A::AttrSportmanship};

// Fills the unset personality values and the injury proneness from the template.
// 0 means unset; so does an Aging below 2 (no player ages that early), and an
// Ambition below 2 when lowAmbitionUnset is set.
inline void FillPersonality(CPlayer& p, const CPlayerTemplate& t, bool lowAmbitionUnset)
{
    for (A a : kPersonality)
    {
        const uint16_t v = p.GetAttribute(a);
        const bool unset =
            v == 0 || (v < 2 && (a == A::AttrAging || (a == A::AttrAmbition && lowAmbitionUnset)));
        if (unset)
            p.SetAttribute(a, t.GetAttributeWeight(a));
    }
    if (p.m_iInjuryProneness == 0)
        p.m_iInjuryProneness = t.GetInjuryPronenessWeight();
}
} // namespace PlayerGroups

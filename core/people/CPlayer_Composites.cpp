// Rating composites: the small averages of related attributes that the rating
// and scouting pages show, two averages for line building and three values of
// the game copies for the match engine. Nothing here is stored.

#include "core/people/CPlayer.h"

#include <algorithm>

namespace
{
using A = CPlayer::Attribute;
}

int CPlayer::GetSkatingComposite() const
{
    // Integer division drops the fraction here and in the other int composites: 14, 15 and 18 sum
    // to 47 and give 15.
    return (m_aAttributes[A::AttrSpeed] + m_aAttributes[A::AttrAcceleration] +
            m_aAttributes[A::AttrBalance]) /
           3;
}

int CPlayer::GetShootingComposite() const
{
    return (m_aAttributes[A::AttrShootingRange] + m_aAttributes[A::AttrShootingAccuracy]) / 2;
}

int CPlayer::GetPlaymakingComposite() const
{
    // A high pass-shoot tendency raises this average but lowers the passing case of
    // GetGameShootingValue, so it counts as a leaning towards the pass.
    return (m_aAttributes[A::AttrPassing] + m_aAttributes[A::AttrTeamplayer] +
            m_aAttributes[A::AttrPassShootTendency]) /
           3;
}

int CPlayer::GetDefendingComposite() const
{
    return (m_aAttributes[A::AttrChecking] + m_aAttributes[A::AttrPositioning] +
            m_aAttributes[A::AttrShotBlocking] + m_aAttributes[A::AttrPokechecking]) /
           4;
}

int CPlayer::GetPhysicalityComposite() const
{
    return (m_aAttributes[A::AttrStrength] + m_aAttributes[A::AttrBravery] + m_aAttributes[A::AttrHitting] +
            m_aAttributes[A::AttrAggression] + m_aAttributes[A::AttrScreening]) /
           5;
}

int CPlayer::GetCharacterComposite() const
{
    return (m_aAttributes[A::AttrDetermination] + m_aAttributes[A::AttrConsistency] +
            m_aAttributes[A::AttrLeadership] + m_aAttributes[A::AttrBigGames] +
            m_aAttributes[A::AttrAdaptability]) /
           5;
}

// Proneness counts against fitness: 20 for a player who is never hurt, at least 1.
static int DurabilityValue(uint16_t proneness)
{
    // The division runs first and truncates, so each full ten points cost one: 47 gives 20 - 4 =
    // 16. From 190 up the result stays at 1; a proneness of 200 would otherwise give 0.
    return std::max(1, 20 - proneness / 10);
}

int CPlayer::GetConditioningComposite() const
{
    // Durability runs from 1 to 20 and weighs as much as stamina: proneness 60 gives 14, and with
    // stamina 17 the result is 31 / 2 = 15.
    return (DurabilityValue(m_iInjuryProneness) + m_aAttributes[A::AttrStamina]) / 2;
}

int CPlayer::GetHockeySenseComposite() const
{
    // The choice rests on the order of the position values: whatever lies below PosLeftWing is
    // judged by defensive reading, the rest by offensive.
    if (GetBestPosition() < PosLeftWing)
        return (m_aAttributes[A::AttrDefensiveRead] + m_aAttributes[A::AttrPositioning]) / 2;
    return (m_aAttributes[A::AttrOffensiveRead] + m_aAttributes[A::AttrGettingOpen]) / 2;
}

int CPlayer::GetTechniqueComposite() const
{
    return (m_aAttributes[A::AttrGPassing] + m_aAttributes[A::AttrGPuckhandling] +
            m_aAttributes[A::AttrGPokecheck]) /
           3;
}

int CPlayer::GetGoaliePositioningComposite() const
{
    return (m_aAttributes[A::AttrGPositioning] + m_aAttributes[A::AttrRecovery]) / 2;
}

int CPlayer::GetHighShotsComposite() const
{
    return (m_aAttributes[A::AttrBlocker] + m_aAttributes[A::AttrGlove]) / 2;
}

// A fragile goalie is less fit, as a fragile skater is.
int CPlayer::GetGoalieConditioningComposite() const
{
    return (m_aAttributes[A::AttrGoalieStamina] + DurabilityValue(m_iInjuryProneness)) / 2;
}

int CPlayer::GetGoalieCharacterComposite() const
{
    return (m_aAttributes[A::AttrMentalToughness] + m_aAttributes[A::AttrBigGames] +
            m_aAttributes[A::AttrConsistency] + m_aAttributes[A::AttrLeadership]) /
           4;
}

int CPlayer::GetOffensiveSkillValue() const
{
    return (m_aAttributes[A::AttrGettingOpen] + m_aAttributes[A::AttrPassing] +
            m_aAttributes[A::AttrPuckhandling] + m_aAttributes[A::AttrOffensiveRead]) /
           4;
}

int CPlayer::GetScoringValue() const
{
    // Accuracy counts twice, hence the divisor of 4 for three attributes: 12, 16 and 14 give (12 +
    // 32 + 14) / 4 = 14.
    return (m_aAttributes[A::AttrOffensiveRead] + 2 * m_aAttributes[A::AttrShootingAccuracy] +
            m_aAttributes[A::AttrGettingOpen]) /
           4;
}

double CPlayer::GetGameDefensiveAwareness() const
{
    // Dividing by 2.0 keeps the half that the int composites lose: 15 and 12 give 13.5.
    return (m_Game.m_aAttributes[A::AttrDefensiveRead] + m_Game.m_aAttributes[A::AttrPositioning]) / 2.0;
}

double CPlayer::GetGameShootingValue(bool passing) const
{
    double value = m_Game.m_aAttributes[A::AttrShootingAccuracy];
    // The passing case replaces accuracy entirely. Tendency comes from the player's own
    // attributes, getting open from the game copy: 15 and 80 give 5 * 10 * 0.8 = 40.
    if (passing)
        value = (20.0 - m_aAttributes[A::AttrPassShootTendency]) * 10.0 *
                (m_Game.m_aAttributes[A::AttrGettingOpen] / 100.0);
    // A tendency above 20 would turn the product negative.
    return std::max(0.0, value);
}

double CPlayer::GetGameSaveValue(int16_t side, bool reduced) const
{
    // Any side other than 0 or 1 falls to the glove.
    const int s = side == 0   ? m_Game.m_aAttributes[A::AttrBlocker]
                  : side == 1 ? m_Game.m_aAttributes[A::AttrLowShots]
                              : m_Game.m_aAttributes[A::AttrGlove];
    const double value =
        (m_Game.m_aAttributes[A::AttrGPositioning] + s + m_Game.m_aAttributes[A::AttrReflexes]) / 3.0;
    // Game values of 60, 75 and 66 average 67, or 53.6 when reduced.
    return reduced ? value * 0.8 : value;
}

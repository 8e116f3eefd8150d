/*
 * Gives a player his attributes for one game and wears them down as he tires. PrepareForGame
 * copies the lasting attributes into m_Game and adjusts that copy, so it has to come first;
 * InitShiftEnergy then sets shift energy and time budget from the copied stamina.
 * ChangeShiftEnergy moves the energy, and ApplyShiftFatigue turns a deficit into lower game
 * attributes. The lasting attributes are read here but not written.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"

#include <algorithm>

namespace
{
// League levels below the reference level 13 are made up on the ice: a weak
// league's players play up to the game's scale.
int LevelBonus(int leagueAverage)
{
    // An average of 9 gives 4 extra points, 13 or more gives 0.
    return std::max(0, 13 - leagueAverage);
}

constexpr int kOffensiveCopies[] = {CPlayer::AttrScreening,        CPlayer::AttrGettingOpen,
                                    CPlayer::AttrPassing,          CPlayer::AttrPuckhandling,
                                    CPlayer::AttrShootingAccuracy, CPlayer::AttrOffensiveRead};
constexpr int kDefensiveCopies[] = {CPlayer::AttrChecking,     CPlayer::AttrHitting,
                                    CPlayer::AttrPositioning,  CPlayer::AttrShotBlocking,
                                    CPlayer::AttrPokechecking, CPlayer::AttrDefensiveRead};
} // namespace

// Each call starts again from the lasting values, so the bonuses do not pile up from game to game.
// Without a league the fighting deduction and level bonuses are left out.
void CPlayer::PrepareForGame(int game, const CLeague* league, bool home)
{
    CGameDayCopy& g = m_Game;
    g.m_iGameRef = game;
    g.m_bGameHome = home;
    std::fill(std::begin(g.m_abGameFlags), std::end(g.m_abGameFlags), false);
    std::fill(std::begin(g.m_aiGameValues), std::end(g.m_aiGameValues), -1);
    g.m_bShotInShootout = false;
    g.m_iPenaltyTimeLeft = -1;
    g.m_bPenaltyEndsOnGoal = false;
    g.m_iMisconductTimeLeft = -1;
    g.m_bOutOfGame = false;
    // A nonzero budget keeps GetShiftEnergyMax from taking off its 30 until InitShiftEnergy stores
    // the real one.
    g.m_iGameTimeBudget = 100;
    g.m_iGameTimeFull = 0;
    g.m_iShiftEnergy = 100;
    std::copy(std::begin(m_aAttributes), std::end(m_aAttributes), std::begin(g.m_aAttributes));

    uint16_t* a = g.m_aAttributes;
    if (league)
    {
        // Leagues that punish fighting hard see fewer fights.
        const double f = league->GetEngineFactor();
        // A factor of 0.03 takes (0.05 - 0.03) * 150 = 3 points off; above 0.04 nothing is taken.
        // The result stays at 1 or more.
        const int k = f <= 0.04 ? RoundHalfUp((0.05 - f) * 150) : 0;
        a[AttrFighting] = static_cast<uint16_t>(std::max(1, a[AttrFighting] - k));
    }
    // Only the enforcers fight at full strength.
    // (The type's name is read only for a man who fights above that.)
    if (a[AttrFighting] > 12)
        if (const CPlayerTemplate* rating = DATABASE::GetPlayerTemplate(m_iTemplateId);
            rating && !rating->m_sName.contains(QLatin1String("Enf")))
            a[AttrFighting] = 12;

    if (league)
    {
        a[AttrStamina] = static_cast<uint16_t>(a[AttrStamina] + LevelBonus(league->GetPhysicalAverage()));
        const int offence = LevelBonus(league->GetOffenseAverage());
        for (int attr : kOffensiveCopies)
            a[attr] = static_cast<uint16_t>(a[attr] + offence);
        const int defence = LevelBonus(league->GetDefenseAverage());
        for (int attr : kDefensiveCopies)
            a[attr] = static_cast<uint16_t>(a[attr] + defence);
    }
    if (home)
    {
        ++a[AttrBravery];
        ++a[AttrHitting];
    }
}

int CPlayer::GetShiftEnergyMax() const
{
    // Stamina counts double up to 13 and no further, so a forward tops out at 74 and anyone else
    // at 79.
    const int stamina = std::min(2 * m_Game.m_aAttributes[AttrStamina], 26);
    int max = stamina + (IsForward() ? 48 : 53);
    if (m_Game.m_iGameTimeBudget == 0)
        max -= 30;
    return max;
}

void CPlayer::InitShiftEnergy()
{
    // Read before the new budget is stored, so the maximum still goes by the previous one.
    m_Game.m_iShiftEnergy = GetShiftEnergyMax();
    const int stamina = m_Game.m_aAttributes[AttrStamina];
    // A forward with stamina 15 gets (15 + 4) * 60 = 1140 seconds; with m_iEnergy at 50 his budget
    // is 570, while the full time stays 1140.
    const int seconds = (stamina + (IsForward() ? 4 : 8)) * 60;
    m_Game.m_iGameTimeBudget = static_cast<uint16_t>(m_iEnergy / 100.0 * seconds);
    m_Game.m_iGameTimeFull = static_cast<uint16_t>(seconds);
}

void CPlayer::ChangeShiftEnergy(int change, bool reset)
{
    // There is a maximum but no minimum: the energy may sink below 0, which ApplyShiftFatigue
    // relies on.
    const int max = GetShiftEnergyMax();
    if (reset)
        m_Game.m_iShiftEnergy = max;
    else
        m_Game.m_iShiftEnergy = std::min(max, m_Game.m_iShiftEnergy + change);
}

void CPlayer::ApplyShiftFatigue()
{
    const int energy = m_Game.m_iShiftEnergy;
    // A player with shift energy left is not tired yet; below 0 every further 30
    // points of exhaustion cost one point more.
    if (energy > 0)
        return;
    // An energy of 0 or -29 gives band 1, -30 gives 2 and -65 gives 3.
    const int band = 1 + (-energy) / 30;
    const bool spent = m_Game.m_iGameTimeBudget == 0;

    static constexpr int kOffence[] = {AttrScreening,    AttrGettingOpen,      AttrPassing,
                                       AttrPuckhandling, AttrShootingAccuracy, AttrShootingRange,
                                       AttrOffensiveRead};
    static constexpr int kDefence[] = {AttrChecking,     AttrFaceoffs,     AttrHitting,      AttrPositioning,
                                       AttrShotBlocking, AttrPokechecking, AttrDefensiveRead};
    static constexpr int kBody[] = {AttrAcceleration, AttrAgility,  AttrBalance,
                                    AttrSpeed,        AttrStrength, AttrTeamplayer};
    for (int attr : kOffence)
        m_Game.Lower(attr, spent ? band + 1 : band);
    // Defence is hit hardest: band 3 passes 4 to Lower, or 8 with the budget spent, against 3 or 4
    // for offence and 3 or 6 for the body.
    for (int attr : kDefence)
        m_Game.Lower(attr, spent ? band + 5 : band + 1);
    for (int attr : kBody)
        m_Game.Lower(attr, spent ? band + 3 : band);
}

void CPlayer::LowerGameSpirit()
{
    for (int attr : {AttrBravery, AttrDetermination, AttrFighting})
        m_Game.LowerByOne(attr);
}

void CPlayer::LowerGameIntensity()
{
    for (int attr : {AttrBravery, AttrStrength, AttrHitting, AttrScreening})
        m_Game.LowerByOne(attr);
}

double CPlayer::GetShotValue(bool fromDistance) const
{
    // The tendency comes from the lasting attributes, not the game copy. AttrGettingOpen 15 with
    // tendency 8 gives 0.15 * 12 * 10 = 18; a tendency above 20 would go negative and is held at
    // 0.
    const double value = fromDistance ? GetGameAttribute(AttrGettingOpen) / 100.0 *
                                            (20 - m_aAttributes[AttrPassShootTendency]) * 10
                                      : GetGameAttribute(AttrShootingAccuracy);
    return std::max(0.0, value);
}

double CPlayer::GetGoalieValueVsShot(int target, bool notSet) const
{
    const int side = target == 0 ? AttrBlocker : target == 1 ? AttrLowShots : AttrGlove;
    const double value =
        (GetGameAttribute(AttrGPositioning) + GetGameAttribute(side) + GetGameAttribute(AttrReflexes)) / 3.0;
    // Values of 15, 12 and 18 average 15, or 12 when he is not set.
    return notSet ? value * 0.8 : value;
}

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <algorithm>

namespace
{
uint16_t ClampFitness(int value)
{
    return static_cast<uint16_t>(std::clamp(value, 0, 100));
}
} // namespace

void CPlayer::LowerGoalieFitness(int seconds)
{
    if (seconds <= 0)
        return;
    // Half a point a second after a short warm-up, at most 40 a game. A cameo of a
    // few seconds costs nothing; it never makes him fresher than he was.
    const int loss = std::clamp((seconds + 1) / 2 - 5, 0, 40);
    m_iFitness = ClampFitness(m_iFitness - loss);
}

void CPlayer::RecoverGoalieFitness()
{
    if (m_iFitness >= 100)
        return;
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
    {
        m_iFitness = 100;
        return;
    }
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
    const int bonus =
        league && league->GetSeasonPhase() == CLeague::PhasePlayoffs ? GetAttribute(AttrBigGames) : 0;

    // Goalies of the early eras played nearly every game and were expected to.
    const int year = CurrentSeason();
    const int stamina = GetAttribute(AttrGoalieStamina);
    int recovery;
    if (year <= 1963)
        recovery = stamina * 5;
    else if (year <= 1970)
        recovery = stamina * 4;
    else
        recovery = RoundHalfUp(stamina * 2.75);

    m_iFitness = ClampFitness(m_iFitness - m_iInjuryProneness / 10 + recovery + bonus);
}

void CPlayer::ApplyGoalieFatigue()
{
    const double u = g_Random.NextReal();
    if (u * 100 + 1 <= m_iFitness)
        return;
    static constexpr int kTiring[] = {
        AttrGPositioning, AttrGPassing,    AttrGPokecheck,    AttrBlocker,       AttrGlove,
        AttrRebound,      AttrRecovery,    AttrGPuckhandling, AttrLowShots,      AttrGSkating,
        AttrReflexes,     AttrAggression,  AttrBravery,       AttrDetermination, AttrTeamplayer,
        AttrLeadership,   AttrTemperament, AttrAmbition,      AttrGoalieStamina, AttrMentalToughness};
    for (int attr : kTiring)
        m_Game.LowerByOne(attr);
}

void CPlayer::LearnPosition()
{
    constexpr int kFull = 20;
    int open = 0;
    for (int p = PosLeftDefence; p <= PosRightWing; ++p)
        if (GetPositionValue(p, 0) < kFull)
            ++open;
    const int k = static_cast<int>(g_Random.NextReal() * open);

    int chosen = -1;
    int count = 0;
    for (int p = PosLeftDefence; p <= PosRightWing && chosen < 0; ++p)
        if (GetPositionValue(p, 0) < kFull && ++count > k)
            chosen = p;
    if (chosen < 0)
        return;

    const int rating = GetPositionValue(chosen, 0);
    // Young players pick up a new position far more easily than veterans.
    if (75 - GetAge() - rating <= g_Random.NextReal() * 100)
        return;
    if (rating <= 18)
    {
        SetPositionValue(chosen, 0, static_cast<int16_t>(rating + 1));
        return;
    }
    // Mastering a position makes it his natural one; the old one slips a little.
    for (int p = PosLeftDefence; p <= PosRightWing; ++p)
    {
        if (GetPositionValue(p, 0) == kFull)
        {
            SetPositionValue(p, 0, kFull - 1);
            SetPositionValue(chosen, 0, kFull);
            m_iPosition = chosen;
            return;
        }
    }
}

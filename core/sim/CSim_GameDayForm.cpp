/*
 * Takes the edge off a player's ratings for one game when he fails a draw against his consistency.
 * ApplyGameDayForm picks one of four kinds of bad day and whether it is mild, then lowers whole
 * groups of ratings in the player's m_Game copy through the helpers.
 */
#include "core/database/CRandom.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

#include <algorithm>

namespace CSimGameDayFormLocal
{
constexpr int kPhysical[] = {CPlayer::AttrAcceleration, CPlayer::AttrAgility, CPlayer::AttrBalance,
                             CPlayer::AttrFighting,     CPlayer::AttrSpeed,   CPlayer::AttrStamina,
                             CPlayer::AttrStrength};
// Goalie stamina falls with this group, not with the physical one.
constexpr int kMental[] = {CPlayer::AttrBravery,         CPlayer::AttrDetermination, CPlayer::AttrLeadership,
                           CPlayer::AttrMentalToughness, CPlayer::AttrGoalieStamina, CPlayer::AttrTeamplayer,
                           CPlayer::AttrTemperament};
constexpr int kReading[] = {CPlayer::AttrOffensiveRead, CPlayer::AttrGettingOpen, CPlayer::AttrPositioning,
                            CPlayer::AttrDefensiveRead};
constexpr int kTouch[] = {CPlayer::AttrShootingAccuracy, CPlayer::AttrPassing, CPlayer::AttrHitting,
                          CPlayer::AttrShotBlocking};

template <size_t N> void Lower(CGameDayCopy& g, const int (&attributes)[N], int amount)
{
    for (int a : attributes)
        g.Lower(a, amount);
}

// Every skill and goalie rating, from screening to reflexes.
void LowerSkills(CGameDayCopy& g, int amount)
{
    // The loop walks the enum by value, so an attribute inserted between these two is lowered as
    // well.
    for (int a = CPlayer::AttrScreening; a <= CPlayer::AttrReflexes; ++a)
        g.Lower(a, amount);
}

void RaiseAggression(CGameDayCopy& g)
{
    uint16_t& a = g.m_aAttributes[CPlayer::AttrAggression];
    // Aggression goes up on a bad day but stops at 20.
    a = static_cast<uint16_t>(std::min(20, a + 1));
}
} // namespace CSimGameDayFormLocal

using namespace CSimGameDayFormLocal;

void CSim::ApplyGameDayForm(CPlayer* player)
{
    if (!player)
        return;
    CGameDayCopy& g = player->m_Game;
    int x = g.Get(CPlayer::AttrConsistency);
    // Nobody is sharp in a pre-season game.
    if (m_Play.game && m_Play.game->GetGameType() == 1)
        x /= 3;
    // The draw runs from 1 to just under 21, so a consistency of 15 escapes about 70 percent of
    // the time; cut to 5 in pre-season, about 20 percent.
    if (g_Random.NextReal() * 20 + 1 <= x)
        return;
    const int d = static_cast<int>(g_Random.NextReal() * 100 + 1);
    const int kind = d <= 35 ? 1 : d <= 70 ? 2 : d <= 85 ? 3 : 4;
    // The second, wider draw is made only when the first misses. At 15 the chance of a mild day is
    // 0.7 + 0.3 * 0.35, about 80 percent.
    const bool mild = g_Random.NextReal() * 20 + 1 <= x || g_Random.NextReal() * 40 + 1 <= x;
    switch (kind)
    {
    case 1:
        Lower(g, kPhysical, mild ? 1 : 2);
        if (!mild)
            Lower(g, kTouch, 1);
        break;
    case 2:
        RaiseAggression(g);
        Lower(g, kMental, mild ? 1 : 2);
        if (!mild)
            Lower(g, kReading, 1);
        break;
    case 3:
        RaiseAggression(g);
        Lower(g, kMental, 2);
        Lower(g, kReading, 1);
        // Reading drops by 2 in all on the mild branch; the other branch leaves it at 1 here and
        // spreads the loss wider.
        if (mild)
            Lower(g, kReading, 1);
        else
        {
            Lower(g, kPhysical, 1);
            LowerSkills(g, 1);
        }
        break;
    default:
        Lower(g, kPhysical, 1);
        if (mild)
            Lower(g, kTouch, 1);
        else
        {
            RaiseAggression(g);
            Lower(g, kMental, 1);
            LowerSkills(g, 1);
        }
        break;
    }
}

/*
 * Decides by chance whether a player has an off day and, if so, lowers groups of his ratings
 * through his m_Game. The higher his consistency, the likelier he is to escape, or to get off more
 * lightly. A null player is ignored, and nothing is ever raised.
 */
#include "core/database/CRandom.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

namespace CSimDayFormLocal
{
constexpr int kPhysical[] = {CPlayer::AttrAcceleration, CPlayer::AttrAgility, CPlayer::AttrBalance,
                             CPlayer::AttrSpeed,        CPlayer::AttrStamina, CPlayer::AttrStrength,
                             CPlayer::AttrFighting};
constexpr int kMental[] = {CPlayer::AttrAggression, CPlayer::AttrBravery,    CPlayer::AttrDetermination,
                           CPlayer::AttrTeamplayer, CPlayer::AttrLeadership, CPlayer::AttrTemperament,
                           CPlayer::AttrAmbition};
constexpr int kTouch[] = {CPlayer::AttrShootingAccuracy, CPlayer::AttrPassing, CPlayer::AttrHitting,
                          CPlayer::AttrShotBlocking};
constexpr int kReading[] = {CPlayer::AttrOffensiveRead, CPlayer::AttrGettingOpen, CPlayer::AttrPositioning,
                            CPlayer::AttrDefensiveRead};

template <size_t N> void LowerAll(CGameDayCopy& g, const int (&attributes)[N], int amount)
{
    for (int a : attributes)
        g.Lower(a, amount);
}

// Skill and goalie ratings: everything from screening to reflexes.
void LowerSkills(CGameDayCopy& g, int amount)
{
    // Runs over the enum's values, so an attribute added between these two is lowered as well.
    for (int a = CPlayer::AttrScreening; a <= CPlayer::AttrReflexes; ++a)
        g.Lower(a, amount);
}
} // namespace CSimDayFormLocal

using namespace CSimDayFormLocal;

void CSim::ApplyDayForm(CPlayer* player)
{
    if (!player)
        return;
    CGameDayCopy& g = player->m_Game;
    int x = g.Get(CPlayer::AttrConsistency);
    // The cut carries into the softening draws below too: 15 becomes 5, so the chance of escaping
    // falls from about 75 to 25 percent.
    if (m_Play.game && m_Play.game->GetGameType() == 1)
        x /= 3;
    auto drawTo = [](int n) { return static_cast<int>(1 + n * g_Random.NextReal()); };
    if (drawTo(20) <= x)
        return;
    const int roll = drawTo(100);
    // About 35, 35, 15 and 15 percent for levels 1 to 4.
    const int level = roll <= 35 ? 1 : roll <= 70 ? 2 : roll <= 85 ? 3 : 4;
    // The second draw is made only if the first fails; with x at 10 about 62 percent are softened.
    const bool softened = drawTo(20) <= x || drawTo(40) <= x;
    switch (level)
    {
    case 1:
        LowerAll(g, kPhysical, softened ? 1 : 2);
        if (!softened)
            LowerAll(g, kTouch, 1);
        break;
    case 2:
        LowerAll(g, kMental, softened ? 1 : 2);
        if (!softened)
            LowerAll(g, kReading, 1);
        break;
    case 3:
        // Softening doesn't reduce these two cuts; it only spares the physical and skill ratings.
        LowerAll(g, kMental, 2);
        LowerAll(g, kReading, 2);
        if (!softened)
        {
            LowerAll(g, kPhysical, 1);
            LowerSkills(g, 1);
        }
        break;
    default:
        LowerAll(g, kPhysical, 1);
        if (softened)
            LowerAll(g, kTouch, 1);
        else
        {
            LowerAll(g, kMental, 1);
            LowerSkills(g, 1);
        }
        break;
    }
}

#pragma once

#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// What the tests of the club's lineup and training screens share: the screen
// area of a 1280 x 768 window, players the lists let through, and the clubs a
// screen is drawn for.
namespace ClubScreenTest
{
// The area below the top bar of a 1280 x 768 window.
inline void SetScreenArea()
{
    g_usWindowWidth = 1280;
    g_usWindowHeight = 768;
    g_iScreenLeft = 0;
    g_iScreenTop = 0;
    g_iScreenWidth = 1280;
    g_iScreenHeight = 614;
}

// A player the shared filter of the lists lets through: of an age and with
// ratings inside its ranges.
inline CPlayer* Listable(CPlayer* player)
{
    player->SetBirthDate(1990, 1, 1);
    player->m_dAbility = 50;
    player->m_dPotential = 60;
    return player;
}

// The club a screen is drawn for.
enum ShownClub
{
    ManagersClub,
    AnotherClub,
    NoClub
};
struct RenderCase
{
    const char* name;
    ShownClub club;
};
inline void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}
inline const RenderCase kRenderCases[] = {
    {"OwnClub", ManagersClub}, {"OtherClub", AnotherClub}, {"MissingClub", NoClub}};
inline std::string RenderCaseName(const ::testing::TestParamInfo<RenderCase>& info)
{
    return info.param.name;
}
} // namespace ClubScreenTest

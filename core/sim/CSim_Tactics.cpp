#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/LinePhysicalPush.h"

#include <algorithm>
#include <utility>

// The line tactics at work in a step: the side with the puck sets how it
// enters the zone, its tempo and its risk, the side without it how hard it
// checks; the physical instructions move the players' game values.

namespace CSimTacticsLocal
{
// Giveaway, takeaway and shot factors by level, from "Very Low-Risk" (or "Very
// Passive") to "Very High-Risk" (or "Very Active").
constexpr double kRiskFactors[5][3] = {
    {0.8, 0.8, 0.9}, {0.9, 0.9, 0.95}, {1.0, 1.0, 1.0}, {1.2, 1.2, 1.05}, {1.4, 1.4, 1.1}};
constexpr double kCheckingFactors[5][3] = {
    {0.8, 0.8, 0.9}, {0.9, 0.9, 0.95}, {1.0, 1.0, 1.0}, {1.1, 1.1, 1.05}, {1.2, 1.2, 1.1}};
constexpr double kTempoFactors[5] = {3.0, 2.0, 1.0, 0.5, 0.33};
// Pass and carry bonuses of "Dump", "Skate" and "Pass": a dumping line neither
// passes nor carries the puck in as often, a passing line passes more.
constexpr int kZoneEntryBonus[3][2] = {{-10, -10}, {-5, 10}, {10, -5}};
} // namespace CSimTacticsLocal

using namespace CSimTacticsLocal;

[[gnu::noinline]] void PushLineOnIce(CGameInPlay& g, int side, std::array<int, 3> push)
{
    for (CPlayer* p : g.onIce[side])
        if (p)
            PushLineRatings(p, push);
}

void CSim::ReadStepTacticsAnew(CGameInPlay::KeptTactics* kept)
{
    CGameInPlay& g = m_Play;
    const uint32_t changes = g.unitSettings.Changes();
    for (int f = CGameInPlay::CheckGiveaway; f < CGameInPlay::TacticRealCount; ++f)
        g.tacticReals[f] = 1.0;
    ComputeLineFactors(CGameInPlay::Home);
    ComputeLineFactors(CGameInPlay::Away);
    g.stepPush = {LinePhysicalPush(CGameInPlay::Away), LinePhysicalPush(CGameInPlay::Home)};
    if (kept)
    {
        kept->lines = g.forwardLine;
        kept->settingsChanges = changes;
        kept->known = true;
        kept->ints = g.tacticInts;
        kept->reals = g.tacticReals;
        kept->push = g.stepPush;
    }
}

void CSim::ComputeTacticFactors(bool home)
{
    const int side = home ? CGameInPlay::Home : CGameInPlay::Away;
    ComputeLineFactors(side);
    PushLinePhysicalPlay(side);
}

void CSim::ComputeLineFactors(int side)
{
    CGameInPlay& g = m_Play;
    const bool hasPuck = g.puckSide == side;
    auto& ints = g.tacticInts;
    auto& reals = g.tacticReals;
    if (hasPuck)
    {
        ints[CGameInPlay::ShotPassPreference] = 0;
        ints[CGameInPlay::PassWeightBonus] = 0;
        ints[CGameInPlay::CarryWeightBonus] = 0;
        reals[CGameInPlay::TempoFactor] = 1.0;
    }
    const int unit = g.forwardLine[side];
    if (unit < 0 || unit >= CGameInPlay::kTacticUnits)
        return;
    const auto& settings = std::as_const(g.unitSettings)[side];
    auto setting = [&](int s) { return static_cast<int>(settings[s * CGameInPlay::kTacticUnits + unit]); };

    // The preference acts on the shots of the side that has the puck.
    if (hasPuck)
    {
        const int shotPass = setting(CGameInPlay::SettingShotPass);
        ints[CGameInPlay::ShotPassPreference] = shotPass == 0 ? -1 : shotPass == 2 ? 1 : 0;
    }
    if (hasPuck)
    {
        if (const int entry = setting(CGameInPlay::SettingZoneEntry); entry >= 0 && entry <= 2)
        {
            ints[CGameInPlay::PassWeightBonus] = kZoneEntryBonus[entry][0];
            ints[CGameInPlay::CarryWeightBonus] = kZoneEntryBonus[entry][1];
        }
        if (const int tempo = setting(CGameInPlay::SettingTempo); tempo >= 0 && tempo <= 4)
            reals[CGameInPlay::TempoFactor] = kTempoFactors[tempo];
        if (const int risk = setting(CGameInPlay::SettingRiskTaking); risk >= 0 && risk <= 4)
        {
            reals[CGameInPlay::RiskGiveaway] = kRiskFactors[risk][0];
            reals[CGameInPlay::RiskTakeaway] = kRiskFactors[risk][1];
            reals[CGameInPlay::RiskShot] = kRiskFactors[risk][2];
        }
    }
    else if (const int checking = setting(CGameInPlay::SettingCheckingEffort); checking >= 0 && checking <= 4)
    {
        reals[CGameInPlay::CheckGiveaway] = kCheckingFactors[checking][0];
        reals[CGameInPlay::CheckTakeaway] = kCheckingFactors[checking][1];
        reals[CGameInPlay::CheckShot] = kCheckingFactors[checking][2];
    }
}

void CSim::PushLinePhysicalPlay(int side)
{
    PushLinePhysicalPlayOf(m_Play, side);
}

std::array<int, 3> CSim::LinePhysicalPush(int side) const
{
    return LinePhysicalPushOf(m_Play, side);
}

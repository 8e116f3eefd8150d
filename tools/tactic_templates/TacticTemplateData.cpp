// The shipped tactic templates. The in-game coach picks among the first eleven
// by the score (far ahead, ahead, close, behind, far behind) and by which
// side has the physical edge (a physical, a restrained or a neutral game); a
// manager applies the named systems on the tactics screen. Each one changes
// only what its idea needs and keeps the rest of a new template's settings,
// so every set of minutes still adds up to a game and every share to 100.

#include "tools/tactic_templates/TacticTemplateData.h"

#include "core/tactics/CTacticTemplate.h"
#include "tools/ShippedFile.h"

namespace TacticTemplateDataFileLocal
{
// The per-unit choices of one template, the same for every unit unless a
// template sets its special teams apart.
struct Style
{
    uint16_t zoneEntry = 1; // 0 dump, 1 skate, 2 pass
    uint16_t checking = 2;  // 0 very passive .. 4 very active
    uint16_t shotPass = 1;  // 0 shoot, 1 neutral, 2 pass
    uint16_t physical = 1;  // 0 avoid penalties, 1 normal, 2 physical
    uint16_t risk = 2;      // 0 very low .. 4 very high
    uint16_t tempo = 2;     // 0 very low .. 4 very high
};

// Goalie pull choices in seconds (trailing by one, by two).
struct Pull
{
    uint16_t one, two;
};
constexpr Pull kPullVeryFast{120, 150}, kPullFast{90, 120}, kPullNormal{60, 90}, kPullSlow{45, 75};

// The minutes of a club that rolls four lines and three pairs, as a real
// league's coaches share them: the first line a little under a third of the
// even-strength game, the fourth ten minutes, the first power-play unit
// under two thirds of the advantage. The coach puts a template on at the first
// faceoff, so these are the minutes every computer-run club plays: with a
// first line of twenty and a first unit of three quarters the top six of
// every club took the points, and a season gave five to seven men of 100.
// The first pair carries the defence as a real one does, and its men take
// most of the advantage: the league's busiest defenceman plays about 26
// minutes a game, where pairs of 24, 20 and 16 minutes gave him 25.
void SpreadTheIcetime(TacticBlock& b)
{
    b.IcetimeForwards = {19, 17, 14, 10};
    b.IcetimeDefender = {28, 19, 13, 0};
    b.IcetimeForwardsPP54 = {65, 35};
    b.IcetimeDefenderPP54 = {70, 30};
    b.IcetimeForwardsPP53 = b.IcetimeForwardsPP54;
    b.IcetimeDefenderPP53 = b.IcetimeDefenderPP54;
}

std::unique_ptr<CTacticTemplate> Make(const char* name, uint16_t code, const Style& style,
                                      Pull pull = kPullNormal)
{
    auto t = std::make_unique<CTacticTemplate>();
    t->m_sName = QString::fromUtf8(name);
    t->SituationCode = code;
    TacticBlock& b = t->m_Tactics;
    b.PullGoalie = pull.one;
    b.PullGoalieTwo = pull.two;
    SpreadTheIcetime(b);
    b.OffenseZoneEntry.fill(style.zoneEntry);
    b.CheckingEffort.fill(style.checking);
    b.ShotPass.fill(style.shotPass);
    b.PhysicalInstructions.fill(style.physical);
    b.OffenseRiskTaking.fill(style.risk);
    b.Tempo.fill(style.tempo);
    return t;
}

// Penalty killers stay careful whatever the score: no extra penalties while a
// man short.
void CarefulPenaltyKill(TacticBlock& b)
{
    for (int unit = 8; unit <= 12; ++unit)
    {
        b.PhysicalInstructions[unit] = 0;
        b.OffenseRiskTaking[unit] = 1;
    }
}

// More of the game for the top lines and pairs when it has to be won late.
void ShortenTheBench(TacticBlock& b)
{
    b.IcetimeForwards = {24, 21, 15, 0};
    b.IcetimeDefender = {27, 21, 12, 0};
    b.IcetimeForwardsPP54 = {85, 15};
    b.IcetimeDefenderPP54 = {85, 15};
}

// Defencemen who join the rush: the points of the even-strength offensive
// tables move one band up the ice, never deeper than zone 18.
void ActivateTheDefence(TacticBlock& b)
{
    for (int table = 0; table < 4; ++table)
        for (auto& row : b.ZoneAssignment[table])
            for (int column : {3, 4})
                if (row[column] >= 1 && row[column] + 3 <= 18)
                    row[column] = static_cast<uint8_t>(row[column] + 3);
}

// Defencemen who stay home with a lead: the points of the even-strength
// offensive tables stand one band further back, where the ice allows it, so
// a side that leads gives up fewer rushes and takes fewer chances.
void KeepTheDefenceHome(TacticBlock& b)
{
    for (int table = 0; table < 4; ++table)
        for (auto& row : b.ZoneAssignment[table])
            for (int column : {3, 4})
                if (row[column] > 3)
                    row[column] = static_cast<uint8_t>(row[column] - 3);
}
} // namespace TacticTemplateDataFileLocal

std::vector<std::unique_ptr<CTacticTemplate>> MakeShippedTacticTemplates()
{
    using namespace TacticTemplateDataFileLocal;
    std::vector<std::unique_ptr<CTacticTemplate>> all;
    const auto add = [&](std::unique_ptr<CTacticTemplate> t) -> CTacticTemplate&
    {
        t->m_iId = static_cast<int>(all.size());
        all.push_back(std::move(t));
        return *all.back();
    };

    // --- The in-game coach's situations ---
    // 0: far ahead: keep it simple and let the clock run.
    CarefulPenaltyKill(add(Make("Protect the Lead", 0, {0, 2, 1, 0, 0, 1}, kPullSlow)).m_Tactics);
    // 1-3: ahead in a neutral, a physical and a restrained game; the defence
    // stays home. A side that sits on a lead gives the other the puck: in the
    // third period the side a goal down takes about three shots in five and
    // scores more often than the leader, which sends more than a fifth of the
    // games to overtime as in a real league. With the same game whatever the
    // score, the shots stayed even and only 17 % of games went past sixty
    // minutes.
    KeepTheDefenceHome(add(Make("Ahead: Steady Hands", 1, {1, 2, 1, 1, 1, 2})).m_Tactics);
    CTacticTemplate& finishEveryCheck = add(Make("Ahead: Finish Every Check", 2, {0, 3, 1, 2, 1, 2}));
    CarefulPenaltyKill(finishEveryCheck.m_Tactics);
    KeepTheDefenceHome(finishEveryCheck.m_Tactics);
    KeepTheDefenceHome(add(Make("Ahead: Stay Out of the Box", 3, {1, 2, 2, 0, 1, 2})).m_Tactics);
    // 4-6: a close game, played tight: low risk, and the balanced game puts
    // its pucks on net rather than looking for the perfect pass. Neither side
    // wants to give up the goal that decides a tied game, so a tie lasts: in
    // the third period a tied side scores about 2.6 goals in sixty minutes and
    // a side a goal down about 3.0, and more than a fifth of the games reach
    // overtime. With the close game played at the open game's risk the tie was
    // the third period's loosest score (2.8 a side) and under a fifth of the
    // games of some seasons were still tied after sixty minutes.
    add(Make("Close Game: Balanced", 4, {1, 2, 0, 1, 1, 2}));
    CarefulPenaltyKill(add(Make("Close Game: Win the Battles", 5, {0, 3, 1, 2, 1, 3})).m_Tactics);
    add(Make("Close Game: Keep the Puck", 6, {2, 1, 2, 0, 1, 2}));
    // 7-9: behind; the defence joins the rush.
    ActivateTheDefence(add(Make("Behind: Push the Pace", 7, {1, 3, 0, 1, 3, 3}, kPullFast)).m_Tactics);
    CTacticTemplate& crashTheNet = add(Make("Behind: Crash the Net", 8, {0, 4, 0, 2, 3, 3}, kPullFast));
    CarefulPenaltyKill(crashTheNet.m_Tactics);
    ActivateTheDefence(crashTheNet.m_Tactics);
    ActivateTheDefence(add(Make("Behind: Move It Quickly", 9, {2, 3, 1, 0, 3, 4}, kPullFast)).m_Tactics);
    // 10: far behind: everything forward, the goalie out early.
    CTacticTemplate& allOut = add(Make("All-Out Attack", 10, {1, 4, 0, 1, 4, 4}, kPullVeryFast));
    ShortenTheBench(allOut.m_Tactics);
    ActivateTheDefence(allOut.m_Tactics);

    // --- Systems for the tactics screen ---
    add(Make("Balanced", CTacticTemplate::kNoSituation, {}));
    CarefulPenaltyKill(
        add(Make("Neutral Zone Trap", CTacticTemplate::kNoSituation, {0, 1, 1, 0, 0, 1}, kPullSlow))
            .m_Tactics);
    CTacticTemplate& runAndGun =
        add(Make("Run and Gun", CTacticTemplate::kNoSituation, {1, 2, 0, 1, 4, 4}, kPullFast));
    ActivateTheDefence(runAndGun.m_Tactics);
    add(Make("Dump and Chase", CTacticTemplate::kNoSituation, {0, 3, 0, 1, 2, 3}));
    CarefulPenaltyKill(
        add(Make("Heavy Forecheck", CTacticTemplate::kNoSituation, {0, 4, 1, 2, 2, 3})).m_Tactics);
    add(Make("Puck Possession", CTacticTemplate::kNoSituation, {2, 2, 2, 1, 2, 2}));
    CTacticTemplate& topHeavy =
        add(Make("Ride the Top Lines", CTacticTemplate::kNoSituation, {1, 2, 1, 1, 2, 3}));
    ShortenTheBench(topHeavy.m_Tactics);
    return all;
}

QByteArray ShippedTacticTemplateFile()
{
    return ShippedListFile(CTacticTemplate::kFileVersion, MakeShippedTacticTemplates());
}

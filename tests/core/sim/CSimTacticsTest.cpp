/*
 * Checks how the tactics of the lines on the ice become the weights, factors and game attributes
 * of a simulated step. SetUp gives both sides the same base settings, SetTactic changes one
 * setting of the line now on the ice, and RunStep or ReadStepTactics turns the settings into the
 * shared tacticInts and tacticReals, which the tests read back. Side 1 is home and side 0 away,
 * and the result depends on which of them has the puck. The last test also covers the reuse of
 * factors already worked out.
 */
#include "core/sim/GameInPlayFixture.h"

#include <tuple>

namespace
{
using Setting = CGameInPlay::TacticSetting;
constexpr Setting ZoneEntry = CGameInPlay::SettingZoneEntry;
constexpr Setting CheckingEffort = CGameInPlay::SettingCheckingEffort;
constexpr Setting ShotPass = CGameInPlay::SettingShotPass;
constexpr Setting Physical = CGameInPlay::SettingPhysical;
constexpr Setting RiskTaking = CGameInPlay::SettingRiskTaking;
constexpr Setting Tempo = CGameInPlay::SettingTempo;

class CSimTactics : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        // The sides use different lines, and SetTactic changes only the line on the ice. A lookup
        // with the other side's line number would find the base value and fail the test.
        Play().forwardLine = {1, 2};
        // Settings lie in blocks of 15 units, so unit u of setting s is at s * 15 + u. The base
        // value is 1 for zone entry, shot or pass and physical play, and 2 for the rest.
        for (int side : {0, 1})
            for (int s = 0; s < 6; ++s)
                for (int u = 0; u < 15; ++u)
                    Play().unitSettings[side][s * 15 + u] = s == ZoneEntry || s == ShotPass || s == Physical ? 1 : 2;
    }

    void SetTactic(int side, Setting s, int value)
    {
        // The line is looked up at the time of the call, so forwardLine must hold a valid unit
        // before a tactic is set.
        Play().unitSettings[side][s * 15 + Play().forwardLine[side]] = static_cast<uint16_t>(value);
    }

    // The step's two calls, as the step makes them.
    void RunStep(int possession)
    {
        Play().puckSide = possession;
        // Puts the factors from CheckGiveaway onwards back to the neutral 1.0, so that values left
        // by an earlier run can't pass for results of this one.
        for (int f = CGameInPlay::CheckGiveaway; f < CGameInPlay::TacticRealCount; ++f)
            Play().tacticReals[f] = 1.0;
        Sim().ComputeTacticFactors(true);
        Sim().ComputeTacticFactors(false);
    }

    int Int(int i) const { return g_pSim->Play().tacticInts[i]; }
    double Real(int i) const { return g_pSim->Play().tacticReals[i]; }
};

TEST_F(CSimTactics, FactorTable)
{
    struct Case
    {
        const char* name;
        Setting setting;
        int value;
        bool ofPossession; // set on the side with the puck, else on the other
        // The base zone entry is to skate in, which itself gives -5 to passing and +10 to
        // carrying. That is why these two numbers stand in the rows about other tactics; only the
        // entry rows change them, and an unknown entry gives 0 and 0.
        int pass, carry, preference;
        double tempo, giveaway, takeaway, shot; // risk factors with the puck, checking factors without
    };
    const Case cases[] = {
        {"dump in", ZoneEntry, 0, true, -10, -10, 0, 1.0, 1, 1, 1},
        {"skate in", ZoneEntry, 1, true, -5, 10, 0, 1.0, 1, 1, 1},
        {"pass in", ZoneEntry, 2, true, 10, -5, 0, 1.0, 1, 1, 1},
        {"unknown entry", ZoneEntry, 3, true, 0, 0, 0, 1.0, 1, 1, 1},
        {"very low tempo", Tempo, 0, true, -5, 10, 0, 3.0, 1, 1, 1},
        {"low tempo", Tempo, 1, true, -5, 10, 0, 2.0, 1, 1, 1},
        {"high tempo", Tempo, 3, true, -5, 10, 0, 0.5, 1, 1, 1},
        {"very high tempo", Tempo, 4, true, -5, 10, 0, 0.33, 1, 1, 1},
        {"very low risk", RiskTaking, 0, true, -5, 10, 0, 1.0, 0.8, 0.8, 0.9},
        {"low risk", RiskTaking, 1, true, -5, 10, 0, 1.0, 0.9, 0.9, 0.95},
        {"high risk", RiskTaking, 3, true, -5, 10, 0, 1.0, 1.2, 1.2, 1.05},
        {"very high risk", RiskTaking, 4, true, -5, 10, 0, 1.0, 1.4, 1.4, 1.1},
        {"shooting line", ShotPass, 0, true, -5, 10, -1, 1.0, 1, 1, 1},
        {"passing line", ShotPass, 2, true, -5, 10, 1, 1.0, 1, 1, 1},
        {"shooting preference of the side without the puck", ShotPass, 0, false, -5, 10, 0, 1.0, 1, 1, 1},
        {"very passive checking", CheckingEffort, 0, false, -5, 10, 0, 1.0, 0.8, 0.8, 0.9},
        {"active checking", CheckingEffort, 3, false, -5, 10, 0, 1.0, 1.1, 1.1, 1.05},
        {"very active checking", CheckingEffort, 4, false, -5, 10, 0, 1.0, 1.2, 1.2, 1.1},
        {"checking of the side with the puck does nothing", CheckingEffort, 4, true, -5, 10, 0, 1.0, 1, 1, 1},
    };
    for (int possession : {0, 1})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << (possession ? " (home puck)" : " (away puck)"));
            // Undoes the tactic of the case before, which would otherwise stay in the settings and
            // mix with this one.
            SetUp();
            SetTactic(c.ofPossession ? possession : 1 - possession, c.setting, c.value);
            RunStep(possession);
            EXPECT_EQ(Int(CGameInPlay::PassWeightBonus), c.pass);
            EXPECT_EQ(Int(CGameInPlay::CarryWeightBonus), c.carry);
            EXPECT_EQ(Int(CGameInPlay::ShotPassPreference), c.preference);
            EXPECT_DOUBLE_EQ(Real(CGameInPlay::TempoFactor), c.tempo);
            const bool checking = c.setting == CheckingEffort;
            // Picks the group of factors the case is about. The checks on g + 1 and g + 2 need
            // giveaway, takeaway and shot to follow one another in the enum, for risk and checking
            // alike.
            const int g = checking ? CGameInPlay::CheckGiveaway : CGameInPlay::RiskGiveaway;
            EXPECT_DOUBLE_EQ(Real(g), c.giveaway);
            EXPECT_DOUBLE_EQ(Real(g + 1), c.takeaway);
            EXPECT_DOUBLE_EQ(Real(g + 2), c.shot);
        }
}

TEST_F(CSimTactics, UnitOutOfRangeSetsNothing)
{
    SetTactic(1, ZoneEntry, 2);
    SetTactic(1, ShotPass, 0);
    // Unit 15 would index the first unit of the next setting and -1 the last unit of the previous
    // one, so a missing range check could read a plausible but wrong tactic.
    for (int unit : {15, -1})
    {
        SCOPED_TRACE(unit);
        Play().forwardLine[1] = unit;
        // Values no tactic gives, so the test sees that the step really resets them instead of
        // leaving them alone.
        Play().tacticInts = {3, 3, 3};
        Play().tacticReals[CGameInPlay::TempoFactor] = 7;
        RunStep(1);
        EXPECT_EQ(Play().tacticInts, (std::array<int, 3>{0, 0, 0}));
        EXPECT_DOUBLE_EQ(Real(CGameInPlay::TempoFactor), 1.0);
        EXPECT_DOUBLE_EQ(Real(CGameInPlay::RiskShot), 1.0);
    }
}

TEST_F(CSimTactics, PhysicalInstructionsMoveGameValues)
{
    CPlayer* p = Play().onIce[1][0];
    CPlayer* q = Play().onIce[1][1];
    CPlayer* opponent = Play().onIce[0][0];
    auto set = [](CPlayer* x, int a, int h, int f)
    {
        x->m_Game.m_aAttributes[CPlayer::AttrAggression] = static_cast<uint16_t>(a);
        x->m_Game.m_aAttributes[CPlayer::AttrHitting] = static_cast<uint16_t>(h);
        x->m_Game.m_aAttributes[CPlayer::AttrFighting] = static_cast<uint16_t>(f);
    };
    auto values = [](CPlayer* x)
    {
        return std::array<int, 3>{x->GetGameAttribute(CPlayer::AttrAggression),
                                  x->GetGameAttribute(CPlayer::AttrHitting),
                                  x->GetGameAttribute(CPlayer::AttrFighting)};
    };
    set(p, 20, 19, 10);
    set(q, 10, 10, 10);
    set(opponent, 10, 10, 10);
    SetTactic(1, Physical, 2);
    RunStep(1);
    // Physical play 2 adds 1 to aggression and 2 to hitting, with a ceiling of 20: 20 + 1 and 19 +
    // 2 both end at 20, while the teammate's 10 and 10 become 11 and 12.
    EXPECT_EQ(values(p), (std::array<int, 3>{20, 20, 10}));
    EXPECT_EQ(values(q), (std::array<int, 3>{11, 12, 10}));
    EXPECT_EQ(values(opponent), (std::array<int, 3>{10, 10, 10}));

    set(p, 2, 1, 4);
    SetTactic(1, Physical, 0);
    SetTactic(1, RiskTaking, 4);
    RunStep(1);
    EXPECT_EQ(values(p), (std::array<int, 3>{1, 1, 1})) << "never below 1; high risk with the puck costs Fighting";
    set(q, 10, 10, 10);
    // Physical play 0 takes 2, 1 and 2 off the three values, so 10, 10, 10 becomes 8, 9, 8 with or
    // without the puck.
    RunStep(0);
    EXPECT_EQ(values(q), (std::array<int, 3>{8, 9, 8})) << "without the puck the risk costs nothing";
}
TEST_F(CSimTactics, EachSideWithThePuckHasItsFactorsKept)
{
    // Risky, quick lines at home, cautious, hard-checking lines away.
    SetTactic(1, RiskTaking, 4);
    SetTactic(1, Tempo, 4);
    SetTactic(0, RiskTaking, 0);
    SetTactic(0, CheckingEffort, 4);
    const auto factors = [this](int possession)
    {
        Play().puckSide = possession;
        Sim().ReadStepTactics();
        // The tuple holds copies, so a later step can't change the results kept for comparison.
        return std::make_tuple(Play().tacticInts, Play().tacticReals, Play().stepPush);
    };
    const auto home = factors(1);
    const auto away = factors(0);
    // If both sides had equal factors, handing back the wrong side's set would go unnoticed below.
    ASSERT_NE(std::get<1>(home), std::get<1>(away));
    const int reused = Play().tacticsReused;
    // The puck goes back and forth between the same lines.
    EXPECT_EQ(factors(1), home);
    EXPECT_EQ(factors(0), away);
    EXPECT_EQ(factors(1), home);
    EXPECT_EQ(Play().tacticsReused, reused + 3);
    // A tactic changed on the ice is read again.
    SetTactic(1, Tempo, 0);
    // The changed tempo must not be served from the kept factors: the reuse count stands still and
    // the factor becomes 3.0.
    const auto changed = factors(1);
    EXPECT_EQ(Play().tacticsReused, reused + 3);
    EXPECT_EQ(std::get<1>(changed)[CGameInPlay::TempoFactor], 3.0);
    EXPECT_EQ(factors(0), away);
}
} // namespace

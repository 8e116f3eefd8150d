#include "core/sim/GameInPlayFixture.h"

#include <array>
#include <map>
#include <random>

namespace
{
enum Code
{
    Shot = 0,
    Penalty = 1,
    Fight = 2,
    Giveaway = 3,
    Takeaway = 4,
    Hit = 5,
    NoStoppage = 6,
    Offside = 7,
    Frozen = 8,
    OverGlass = 9,
    Pass = 10,
    Move = 11,
    DumpIn = 12,
    Clear = 13,
    Icing = 14,
    NoMove = 15
};

class CSimAction : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        Play().league = m_pLeague;
        SetAverages(10, 10, 10);
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                {
                    p->m_Game = CGameDayCopy();
                    for (int a = 0; a < CGameInPlay::kRatings; ++a)
                        p->m_Game.m_aAttributes[a] = 10;
                    p->m_Game.m_aAttributes[CPlayer::AttrFighting] = 1;
                    p->m_Game.m_aAttributes[CPlayer::AttrAggression] = 10;
                    p->m_Game.m_aAttributes[CPlayer::AttrTemperament] = 10;
                    p->m_Game.m_aAttributes[CPlayer::AttrPassShootTendency] = 3;
                }
        Play().tacticInts = {};
        Play().tacticReals.fill(1.0);
        Play().defenderWeight = 1.0;
        Play().situation = CGameInPlay::EvenStrength;
        Play().puckSide = 1;
        Play().zone = 20;
    }

    void SetAverages(int offense, int defense, int physical)
    {
        auto set = [this](CLeague::Area area, int level)
        {
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] =
                static_cast<uint16_t>(level * 50);
        };
        set(CLeague::AreaOffence, offense);
        set(CLeague::AreaDefence, defense);
        set(CLeague::AreaPhysical, physical);
        Play().ratesLeague = nullptr;
    }

    int Choose(double main, double second = 0.5)
    {
        g_Random.ScriptReals({main, second});
        const int code = Sim().ChooseAction(Play().puckSide, Carrier(), Defender());
        g_Random.ClearScript();
        return code;
    }

    // The codes of n main draws spread evenly over (0, 1], with the given second draw.
    std::map<int, int> SweepMainDraw(int n = 1000, double second = 0.5)
    {
        std::map<int, int> codes;
        for (int i = 1; i <= n; ++i)
            ++codes[Choose(double(i) / n, second)];
        return codes;
    }

    // The codes of the movement draw swept evenly over [0, 1), the main draw
    // falling past the seven weights.
    std::map<int, int> SweepMovement(int n = 1000)
    {
        std::map<int, int> codes;
        for (int i = 0; i < n; ++i)
            ++codes[Choose(1.0, (i + 0.5) / n)];
        return codes;
    }

    CPlayer* Carrier() { return Play().onIce[Play().puckSide][1]; }
    CPlayer* Defender() { return Play().onIce[1 - Play().puckSide][1]; }
};

TEST_F(CSimAction, ShotWeightInTheSlot)
{
    // 109.52 shot attempts a game at 1.03 x 6.15 x 0.58 in zone 20: about 36.9 of 100.
    EXPECT_EQ(Choose(0.368), Shot);
    EXPECT_EQ(Choose(0.3695), Penalty);
    // The same over the generator's own draws.
    g_Random.InitGenrand(7);
    int shots = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        shots += Sim().ChooseAction(1, Carrier(), Defender()) == Shot;
    EXPECT_NEAR(shots / double(n), 0.369, 0.01);
}

TEST_F(CSimAction, WhereShotsComeFrom)
{
    struct Case
    {
        const char* name;
        int zone, situation, possession;
        bool shoots;
    };
    const Case cases[] = {
        {"even strength in the high slot", 14, 0, 1, true},
        {"short one in the neutral zone", 14, 3, 0, false},
        {"short one, other side", 13, 5, 1, false},
        {"short two in the neutral zone", 15, 4, 0, false},
        {"short two, home", 15, 6, 1, false},
        {"short one still shoots in the slot", 20, 5, 1, true},
        {"behind the net, left", 22, 0, 1, false},
        {"behind the net, right", 24, 3, 1, false},
        {"own power play behind the net", 24, 3, 1, false},
        {"own end", 5, 0, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Play().zone = c.zone;
        Play().situation = c.situation;
        Play().puckSide = c.possession;
        const auto codes = SweepMainDraw(4000);
        EXPECT_EQ(codes.count(Shot) > 0, c.shoots);
    }
    // A main draw of exactly 0 takes the first weight even when it is 0.
    Play().zone = 22;
    EXPECT_EQ(Choose(0.0), Shot);
}

TEST_F(CSimAction, ShortHandedShotsAreCut)
{
    // Zone 20 short one: (6.15 - 1) x 0.58 x 0.33 against 6.15 x 0.58 x 1.03 at even strength.
    Play().puckSide = 1;
    Play().situation = CGameInPlay::AwayPowerPlay54;
    const double expected = 109.52 / (3600 / 3.3) * 100 * 0.33 * (6.15 - 1) * 0.58;
    EXPECT_EQ(Choose(expected / 100 - 0.0005), Shot);
    EXPECT_NE(Choose(expected / 100 + 0.0005), Shot);
}

TEST_F(CSimAction, TacticsShapeTheWeights)
{
    // A shooting line's zone-20 shots grow by 5 %.
    Play().tacticInts[CGameInPlay::ShotPassPreference] = -1;
    EXPECT_EQ(Choose(0.385), Shot);
    Play().tacticInts[CGameInPlay::ShotPassPreference] = 1;
    EXPECT_EQ(Choose(0.355), Penalty);
    // Behind the net the shot factors act on the penalty weight: cut them and a
    // draw just above the penalty weight is no longer a penalty.
    Play().tacticInts = {};
    Play().zone = 22;
    EXPECT_EQ(Choose(0.006), Penalty);
    Play().tacticReals[CGameInPlay::CheckShot] = 0.5;
    EXPECT_NE(Choose(0.006), Penalty);
}

TEST_F(CSimAction, MovementDraw)
{
    struct Case
    {
        const char* name;
        int zone, situation, passBonus, carryBonus;
        std::map<int, int> codes; // over 1000 movement draws
        int topDraw;              // the code of the movement draw 1
    };
    const Case cases[] = {
        // 43 + 32 + 0 + 25 = 100: the draw runs 1 to 100, and 101 on the top draw only.
        {"own corner", 1, 0, 0, 0, {{Pass, 430}, {Move, 320}, {Clear, 250}}, NoMove},
        // A dumping line at the blue line: 45 + 15 + 20 = 80, the draw runs 1 to 80.
        {"neutral zone, dumping line", 10, 0, -10, -10, {{Pass, 562}, {Move, 188}, {DumpIn, 250}}, NoMove},
        {"attacking end ignores the bonuses", 19, 0, -10, -10, {{Pass, 750}, {Move, 250}}, NoMove},
        // Five on three in the slot: 126 + 14 is more than 100, so it is always a pass.
        {"five on three in the slot", 20, 4, 0, 0, {{Pass, 1000}}, Pass},
        {"killing five on three in the slot", 20, 6, 0, 0, {{Pass, 844}, {Move, 156}}, NoMove},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Play().tacticReals[CGameInPlay::CheckShot] = 0.1; // keep the main draw's weights under 100
        Play().zone = c.zone;
        Play().situation = c.situation;
        Play().tacticInts[CGameInPlay::PassWeightBonus] = c.passBonus;
        Play().tacticInts[CGameInPlay::CarryWeightBonus] = c.carryBonus;
        EXPECT_EQ(SweepMovement(), c.codes);
        EXPECT_EQ(Choose(1.0, 1.0), c.topDraw);
    }
}

TEST_F(CSimAction, TheNeutralZonesMovesFollowTheZoneEntryAfterTheMostIsWorkedOut)
{
    // The moves of each zone are worked out once with the most of the
    // weights; in the neutral zone the line's zone entry still moves them
    // from one draw to the next.
    Play().tacticReals[CGameInPlay::CheckShot] = 0.1; // keep the main draw's weights under 100
    Play().zone = 10;
    const std::map<int, int> plain = SweepMovement();
    Play().tacticInts[CGameInPlay::PassWeightBonus] = -10;
    Play().tacticInts[CGameInPlay::CarryWeightBonus] = -10;
    EXPECT_EQ(SweepMovement(), (std::map<int, int>{{Pass, 562}, {Move, 188}, {DumpIn, 250}}));
    Play().tacticInts = {};
    EXPECT_EQ(SweepMovement(), plain);
    EXPECT_NE(plain, (std::map<int, int>{{Pass, 562}, {Move, 188}, {DumpIn, 250}}));
}

TEST_F(CSimAction, StoppageDraw)
{
    // Zone 14: offside 85, over the glass 15, frozen 0, icing 0. A main draw inside the
    // stoppage weight (the last of the seven) leads to the stoppage draw.
    Play().zone = 14;
    double below = 0;
    for (int i = 1000; i > 0; --i)
        if (Choose(double(i) / 1000, 0.0) == Offside)
        {
            below = double(i) / 1000;
            break;
        }
    ASSERT_GT(below, 0);
    EXPECT_EQ(Choose(below, 0.84), Offside);
    EXPECT_EQ(Choose(below, 0.855), OverGlass);
    EXPECT_EQ(Choose(below, 0.99), OverGlass);
    EXPECT_EQ(Choose(below, 1.0), NoStoppage);
}

TEST_F(CSimAction, FightsNeedTwoToughPlayers)
{
    // The default league has 0.4 fights a game: the bar is 10 - 2.56.
    auto fights = [this]()
    {
        const auto codes = SweepMainDraw(20000);
        return codes.count(Fight) ? codes.at(Fight) : 0;
    };
    EXPECT_EQ(fights(), 0) << "weak fighters on both sides";
    for (int side : {0, 1})
        Play().onIce[side][3]->m_Game.m_aAttributes[CPlayer::AttrFighting] = 20;
    EXPECT_GT(fights(), 0);
    // A league without a physical average yet gives no fight, and no division by zero.
    SetAverages(10, 10, 0);
    EXPECT_EQ(fights(), 0);
}

TEST_F(CSimAction, FightsFollowThePhysicalLevelWithItsFraction)
{
    // Two men of 10 meet; the league's stored physical level (50 a point)
    // slips by a little at a time. Each step down brings a few more fights,
    // never a jump at the whole step: 470 and 480 lie on either side of the
    // rounding from 9 to 10.
    for (int side : {0, 1})
        Play().onIce[side][3]->m_Game.m_aAttributes[CPlayer::AttrFighting] = 10;
    struct Case
    {
        int stored;
        int fights; // main draws of 20000 that give a fight
    };
    Case cases[] = {{500, 0}, {490, 0}, {480, 0}, {470, 0}, {460, 0}, {450, 0}};
    for (Case& c : cases)
    {
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaPhysical, CLeague::LevelAverage)] =
            static_cast<uint16_t>(c.stored);
        const auto codes = SweepMainDraw(20000);
        c.fights = codes.count(Fight) ? codes.at(Fight) : 0;
    }
    for (size_t i = 1; i < std::size(cases); ++i)
        EXPECT_GT(cases[i].fights, cases[i - 1].fights)
            << cases[i].stored << " against " << cases[i - 1].stored << ": " << cases[i].fights << " and "
            << cases[i - 1].fights;
}

TEST_F(CSimAction, LeagueWithoutAveragesYet)
{
    SetAverages(0, 0, 0);
    for (int i = 1; i <= 2000; ++i)
    {
        const int code = Choose(i / 2000.0);
        EXPECT_TRUE(code != Fight && code != Giveaway && code != Takeaway && code != Hit) << code;
    }
}

TEST_F(CSimAction, WeakerRandomDefender)
{
    // A strong checker drawn at random checks like a weaker one; the penalty weight is his own in full.
    Defender()->m_Game.m_aAttributes[CPlayer::AttrPokechecking] = 20;
    Play().zone = 5;
    auto takeaways = [this]()
    {
        const auto codes = SweepMainDraw(20000);
        return codes.count(Takeaway) ? codes.at(Takeaway) : 0;
    };
    auto penalties = [this]()
    {
        const auto codes = SweepMainDraw(20000);
        return codes.count(Penalty) ? codes.at(Penalty) : 0;
    };
    const int matched = takeaways();
    const int matchedPenalties = penalties();
    Play().defenderWeight = 0.65;
    EXPECT_LT(takeaways(), matched);
    EXPECT_EQ(penalties(), matchedPenalties);
}

TEST_F(CSimAction, ZoneOutsideTheGrid)
{
    const int before = Sim().GetZoneChoiceCount(20);
    Play().zone = 0;
    EXPECT_EQ(Choose(0.0), Shot);
    EXPECT_EQ(Choose(0.3, 0.7), NoMove);
    EXPECT_EQ(Sim().GetZoneChoiceCount(20), before);
    Play().zone = 20;
    Choose(0.9);
    EXPECT_EQ(Sim().GetZoneChoiceCount(20), before + (m_pLeague->GetId() == 0 ? 1 : 0));
}

TEST_F(CSimAction, EachEngineCountsTheZoneChoicesOfItsOwnGames)
{
    // The day's games run on engines of their own, maybe at the same time:
    // a choice shows in the count of the engine that made it, and in the
    // game thread's once that adds the day engine's in.
    ASSERT_EQ(m_pLeague->GetId(), 0);
    CSim dayEngine;
    dayEngine.Play().league = m_pLeague;
    dayEngine.Play().zone = 20;
    const int before = Sim().GetZoneChoiceCount(20);
    for (int i = 0; i < 3; ++i)
        dayEngine.ChooseAction(Play().puckSide, Carrier(), Defender());
    EXPECT_EQ(dayEngine.GetZoneChoiceCount(20), 3);
    EXPECT_EQ(Sim().GetZoneChoiceCount(20), before);
    Choose(0.9);
    EXPECT_EQ(Sim().GetZoneChoiceCount(20), before + 1);
    EXPECT_EQ(dayEngine.GetZoneChoiceCount(20), 3);
    Sim().AddZoneChoiceCounts(dayEngine);
    EXPECT_EQ(Sim().GetZoneChoiceCount(20), before + 4);
    EXPECT_EQ(dayEngine.GetZoneChoiceCount(20), 0);
}

TEST_F(CSimAction, ADrawPastTheMostAnyTwoMenCouldGiveMovesThePuckAsTheWorkedOutWeightsDo)
{
    // Rinks of every kind: any zone (two off the grid), manpower and league
    // level (none known yet too), men rated 0 to 25 (past the scale as well),
    // tough fighters or none, tactics that push or cut the weights and now
    // and then one below 0. Every main draw from 0 to 1 gives the same
    // action and takes the same draws with or without the shortcut.
    std::mt19937 dice(4021);
    auto roll = [&dice](int low, int high)
    { return low + static_cast<int>(dice() % uint32_t(high - low + 1)); };
    int past = 0, calls = 0;
    for (int rink = 0; rink < 240; ++rink)
    {
        SCOPED_TRACE(rink);
        SetAverages(roll(0, 14), roll(0, 14), roll(0, 14));
        CGameInPlay& g = Play();
        g.zone = roll(0, 25);
        g.situation = roll(0, 6);
        g.puckSide = roll(0, 1);
        g.defenderWeight = roll(0, 1) ? 1.0 : 0.65;
        g.tacticInts = {roll(-10, 10), roll(-10, 10), roll(-1, 1)};
        for (double& factor : g.tacticReals)
            factor = roll(0, 12) == 0 ? -0.5 : roll(5, 15) / 10.0;
        for (int side : {0, 1})
            for (CPlayer* p : g.onIce[side])
                if (p)
                    for (uint16_t& rating : p->m_Game.m_aAttributes)
                        rating = static_cast<uint16_t>(roll(0, 25));
        for (int i = 0; i <= 100; ++i)
        {
            const double main = i / 100.0;
            std::array<int, 2> codes = {}, left = {};
            for (const bool byBound : {true, false})
            {
                g.actionByBound = byBound;
                const int before = g.actionsPastBound;
                g_Random.ScriptReals({main, 0.37, 0.61});
                codes[byBound] = Sim().ChooseAction(g.puckSide, Carrier(), Defender());
                left[byBound] = g_Random.ScriptedLeft();
                g_Random.ClearScript();
                past += g.actionsPastBound - before;
            }
            ++calls;
            ASSERT_EQ(codes[0], codes[1]) << "main draw " << main;
            ASSERT_EQ(left[0], left[1]) << "main draw " << main;
        }
    }
    Play().actionByBound = true;
    // Many draws fall past the most: the shortcut is taken, not just allowed.
    EXPECT_GT(past, calls / 5);
    EXPECT_LT(past, calls);
}
} // namespace

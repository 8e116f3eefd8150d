#include "core/people/CSkaterGameEntry.h"
#include "tests/core/sim/GameSides.h"
#include "core/sim/GameInPlayFixture.h"

#include <map>
#include <random>
#include <set>

namespace
{

// Two full rosters in their regular-season game; the home side's lines are
// set on the ice by hand and their energies given case by case.
class CSimLines : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            p->m_Game.m_iShiftEnergy = 60;
        g_Random.ResetDrawCount();
    }

    CPlayer* Line(int side, int line, int member)
    {
        return Play().lines[side][CGameInPlay::LineForwards][3 * line + member];
    }
    CPlayer* Pair(int side, int pair, int member)
    {
        return Play().lines[side][CGameInPlay::LineDefence][2 * pair + member];
    }
    CPlayer* OnIce(int side, int slot) { return Play().onIce[side][slot]; }
    static void Energy(CPlayer* p, int e) { p->m_Game.m_iShiftEnergy = e; }
    static int Shifts(const CPlayer* p)
    {
        return p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iShifts : 0;
    }
    void SetForwards(int side, CPlayer* lw, CPlayer* c, CPlayer* rw)
    {
        Play().onIce.Write(side)[0] = lw;
        Play().onIce.Write(side)[1] = c;
        Play().onIce.Write(side)[2] = rw;
    }
    void SetEnergies(int side, std::initializer_list<int> energies)
    {
        int slot = 0;
        for (int e : energies)
            Energy(OnIce(side, slot++), e);
    }
    std::array<CPlayer*, 6> Ice(int side) { return Play().onIce[side]; }
    // Three forwards out as line 1, the centre the freshest man.
    void PutOutAsLine1(CPlayer* lw, CPlayer* c, CPlayer* rw)
    {
        SetForwards(kHome, lw, c, rw);
        Play().forwardLine[kHome] = 0;
        SetEnergies(kHome, {40, 60, 40});
    }
    // The coach swaps the centres of lines 1 and 2 in his lists.
    void SwapCentresOfLines1And2()
    {
        QVector<CPlayer*>& forwards = Play().lines[kHome][CGameInPlay::LineForwards];
        std::swap(forwards[1], forwards[4]);
    }
    // A look without a draw gathers line 2 around the centre, who was line 1's.
    void ExpectLine2GatheredAround(const CPlayer* centre)
    {
        g_Random.ResetDrawCount();
        Decide();
        EXPECT_EQ(g_Random.DrawCount(), 0u);
        EXPECT_EQ(Ice(kHome)[0], Line(kHome, 1, 0));
        EXPECT_EQ(Ice(kHome)[1], centre);
        EXPECT_EQ(Ice(kHome)[2], Line(kHome, 1, 2));
        EXPECT_EQ(Play().forwardLine[kHome], 1);
    }
    void Decide(bool force = false, std::array<bool, 5> allow = {true, true, true, true, true},
                bool stoppage = false)
    {
        Sim().DecideLineChange(kHome, force, allow[0], allow[1], allow[2], allow[3], allow[4], stoppage);
    }
};

// A real that makes the line building's draw of 1 to total come out as x.
double DrawFor(int x, double total)
{
    return (x - 1 + 0.5) / total;
}

TEST_F(CSimLines, ACompleteRestedLineStaysOnTheIce)
{
    const struct
    {
        const char* name;
        std::array<int, 3> energies;
        bool stays;
    } cases[] = {
        {"all at 40", {40, 40, 40}, true},
        {"one man below 10", {50, 50, 9}, false},
        {"an average of exactly 35", {35, 35, 35}, true},
        {"an average below 35", {34, 35, 35}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetForwards(kHome, Line(kHome, 1, 0), Line(kHome, 1, 1), Line(kHome, 1, 2));
        Play().forwardLine[kHome] = 1;
        SetEnergies(kHome, {c.energies[0], c.energies[1], c.energies[2]});
        const auto before = Ice(kHome);
        g_Random.ResetDrawCount();
        Decide();
        if (c.stays)
        {
            EXPECT_EQ(Ice(kHome), before);
            EXPECT_EQ(g_Random.DrawCount(), 0u);
        }
        else
        {
            // One draw for the new forward line; the rested pair stays.
            EXPECT_EQ(g_Random.DrawCount(), 1u);
            EXPECT_NE(OnIce(kHome, 0), before[0]);
            EXPECT_EQ(OnIce(kHome, 3), before[3]);
        }
    }
}

TEST_F(CSimLines, AMixedGroupGathersAroundItsFreshestMan)
{
    struct Case
    {
        const char* name;
        std::array<bool, 5> allow;
        std::array<int, 3> energies; // slots 0-2: line 2 LW, line 1 C, line 3 RW
        int lineMatesEnergy;
        bool leftWingComes, rightWingComes;
    };
    const Case cases[] = {
        {"every slot allowed", {true, true, true, true, true}, {40, 60, 40}, 50, true, true},
        {"only slot 2 allowed", {false, false, true, false, false}, {40, 60, 40}, 50, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* lw2 = Line(kHome, 1, 0);
        CPlayer* c1 = Line(kHome, 0, 1);
        CPlayer* rw3 = Line(kHome, 2, 2);
        SetForwards(kHome, lw2, c1, rw3);
        Play().forwardLine[kHome] = 3;
        SetEnergies(kHome, {c.energies[0], c.energies[1], c.energies[2]});
        Energy(Line(kHome, 0, 0), c.lineMatesEnergy);
        Energy(Line(kHome, 0, 2), c.lineMatesEnergy);
        const int lwShifts = Shifts(Line(kHome, 0, 0));
        const int centreShifts = Shifts(c1);
        g_Random.ResetDrawCount();
        Decide(false, c.allow);
        EXPECT_EQ(g_Random.DrawCount(), 0u);
        EXPECT_EQ(OnIce(kHome, 0), c.leftWingComes ? Line(kHome, 0, 0) : lw2);
        EXPECT_EQ(OnIce(kHome, 1), c1);
        EXPECT_EQ(OnIce(kHome, 2), c.rightWingComes ? Line(kHome, 0, 2) : rw3);
        EXPECT_EQ(Shifts(Line(kHome, 0, 0)), lwShifts + (c.leftWingComes ? 1 : 0));
        EXPECT_EQ(Shifts(c1), centreShifts);
        EXPECT_EQ(Play().forwardLine[kHome], 0);
    }
}

TEST_F(CSimLines, ACoachsSwapBetweenTwoLooksIsSeenByTheNextLook)
{
    // Line 1 rested on the ice: a look finds nothing to change. The coach
    // then swaps the centres of lines 1 and 2 in his lists, the men on the ice
    // staying where they are: the group is now mixed from two units, and the
    // next look gathers line 2 around its centre, the freshest man.
    CPlayer* lw1 = Line(kHome, 0, 0);
    CPlayer* c1 = Line(kHome, 0, 1);
    CPlayer* rw1 = Line(kHome, 0, 2);
    PutOutAsLine1(lw1, c1, rw1);
    Decide();
    EXPECT_EQ(Ice(kHome)[0], lw1);
    EXPECT_EQ(Ice(kHome)[2], rw1);

    SwapCentresOfLines1And2();
    ExpectLine2GatheredAround(c1);
}

TEST_F(CSimLines, ACoachsSwapDuringAPowerPlayIsSeenBackAtEvenStrength)
{
    // Line 1 rested on the ice at even strength: a look finds nothing to
    // change. A power play follows, looked at too; during it the coach swaps
    // the centres of lines 1 and 2. Back at even strength with line 1's men
    // on the ice, the group is mixed from two units by the lists as they
    // are now, and the look gathers line 2 around its centre.
    CPlayer* lw1 = Line(kHome, 0, 0);
    CPlayer* c1 = Line(kHome, 0, 1);
    CPlayer* rw1 = Line(kHome, 0, 2);
    PutOutAsLine1(lw1, c1, rw1);
    Decide();
    ASSERT_EQ(Ice(kHome)[0], lw1);
    ASSERT_EQ(Ice(kHome)[2], rw1);

    Play().situation = CGameInPlay::HomePowerPlay54;
    Decide();
    SwapCentresOfLines1And2();

    Play().situation = CGameInPlay::EvenStrength;
    PutOutAsLine1(lw1, c1, rw1);
    ExpectLine2GatheredAround(c1);
}

TEST_F(CSimLines, TheNextFreshestIsTriedWhenLineMatesCannotCome)
{
    // The centre of line 1 is freshest but his wings are tired; the left wing
    // of line 2 is next and his line-mates can come.
    SetForwards(kHome, Line(kHome, 1, 0), Line(kHome, 0, 1), Line(kHome, 2, 2));
    SetEnergies(kHome, {50, 60, 40});
    Energy(Line(kHome, 0, 0), 20);
    Energy(Line(kHome, 1, 1), 45);
    Energy(Line(kHome, 1, 2), 45);
    Decide();
    EXPECT_EQ(Ice(kHome)[0], Line(kHome, 1, 0));
    EXPECT_EQ(Ice(kHome)[1], Line(kHome, 1, 1));
    EXPECT_EQ(Ice(kHome)[2], Line(kHome, 1, 2));
    EXPECT_EQ(Play().forwardLine[kHome], 1);
}

TEST_F(CSimLines, WhoGoesToTheTestAndWhoIsRebuilt)
{
    struct Case
    {
        const char* name;
        int situation;
        bool force, stoppage;
        std::array<int, 5> energies;
        bool mixed;
        unsigned builds; // one draw a build
    };
    const Case cases[] = {
        {"a mixed trio below 30 is tested, not gathered",
         CGameInPlay::EvenStrength,
         false,
         false,
         {29, 29, 29, 60, 60},
         true,
         1},
        {"a forced change rebuilds both groups",
         CGameInPlay::EvenStrength,
         true,
         false,
         {60, 60, 60, 60, 60},
         false,
         2},
        {"special teams after a penalty rebuild both",
         CGameInPlay::HomePowerPlay54,
         false,
         true,
         {60, 60, 60, 60, 60},
         false,
         2},
        {"a worn power-play trio may stay",
         CGameInPlay::HomePowerPlay54,
         false,
         false,
         {-5, -1, 2, 60, 60},
         false,
         0},
        {"a power-play trio all below 0 goes",
         CGameInPlay::HomePowerPlay54,
         false,
         false,
         {-5, -1, -2, 60, 60},
         false,
         1},
        {"a lone forward at three on three below 0 goes",
         CGameInPlay::ThreeOnThree,
         false,
         false,
         {-1, 60, 60, 60, 60},
         false,
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().situation = c.situation;
        // The units the situation plays with: the first of each on the ice.
        int list = CGameInPlay::LineForwards, size = 3;
        if (c.situation == CGameInPlay::HomePowerPlay54)
            list = CGameInPlay::LinePowerPlay54, size = 5;
        if (c.situation == CGameInPlay::ThreeOnThree)
            list = CGameInPlay::LineFourOnFour, size = 4;
        const QVector<CPlayer*> forwards = Play().lines[kHome][CGameInPlay::LineForwards];
        auto& units = Play().lines[kHome][list];
        if (list != CGameInPlay::LineForwards)
        {
            units = QVector<CPlayer*>(size * 2, nullptr);
            for (int i = 0; i < units.size(); ++i)
                units[i] = forwards[i % 12];
        }
        if (c.situation == CGameInPlay::EvenStrength)
            SetForwards(kHome, Line(kHome, 0, 0), c.mixed ? Line(kHome, 1, 1) : Line(kHome, 0, 1),
                        Line(kHome, 0, 2));
        else if (c.situation == CGameInPlay::ThreeOnThree)
            SetForwards(kHome, units[0], nullptr, nullptr);
        else
            SetForwards(kHome, units[0], units[1], units[2]);
        if (c.situation != CGameInPlay::EvenStrength)
        {
            Play().onIce.Write(kHome)[3] = units[size == 5 ? 3 : 2];
            Play().onIce.Write(kHome)[4] = units[size == 5 ? 4 : 3];
        }
        for (int slot = 0; slot < 5; ++slot)
            if (OnIce(kHome, slot))
                Energy(OnIce(kHome, slot), c.energies[slot]);
        g_Random.ResetDrawCount();
        Decide(c.force, {true, true, true, true, true}, c.stoppage);
        EXPECT_EQ(g_Random.DrawCount(), c.builds);
        Play().situation = CGameInPlay::EvenStrength;
    }
}

TEST_F(CSimLines, UnitsAreWeighedByTheirMissingIceTime)
{
    // Targets 22, 19, 14 and 5 minutes, nobody has played: weights 3960, 3420,
    // 2520 and 900 out of 10800.
    Play().icetimeTargets[kHome][0] = 22;
    Play().icetimeTargets[kHome][1] = 19;
    Play().icetimeTargets[kHome][2] = 14;
    Play().icetimeTargets[kHome][3] = 5;
    SetForwards(kHome, nullptr, nullptr, nullptr);
    const struct
    {
        int x;
        int line;
    } cases[] = {{3960, 0}, {3961, 1}, {7380, 1}, {7381, 2}, {10800, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        SetForwards(kHome, nullptr, nullptr, nullptr);
        g_Random.ScriptReals({DrawFor(c.x, 10800)});
        Sim().BuildLines(kHome, true, false);
        EXPECT_EQ(Ice(kHome)[0], Line(kHome, c.line, 0));
        EXPECT_EQ(Ice(kHome)[1], Line(kHome, c.line, 1));
        EXPECT_EQ(Ice(kHome)[2], Line(kHome, c.line, 2));
        EXPECT_EQ(Play().forwardLine[kHome], c.line);
    }
}

TEST_F(CSimLines, TiredOrPlayingUnitsFallBackToTheSquareOfTheirTargets)
{
    Play().icetimeTargets[kHome][0] = 22;
    Play().icetimeTargets[kHome][1] = 19;
    Play().icetimeTargets[kHome][2] = 14;
    Play().icetimeTargets[kHome][3] = 5;
    // Line 1 is on the ice, the others are too tired: 484, 361, 196 and 25.
    SetForwards(kHome, Line(kHome, 0, 0), Line(kHome, 0, 1), Line(kHome, 0, 2));
    for (int line = 1; line < 4; ++line)
        for (int m = 0; m < 3; ++m)
            Energy(Line(kHome, line, m), m == 0 ? 29 : 30);
    g_Random.ScriptReals({DrawFor(485, 1066)});
    Sim().BuildLines(kHome, true, false);
    EXPECT_EQ(Ice(kHome)[1], Line(kHome, 1, 1));
    SetForwards(kHome, Line(kHome, 0, 0), Line(kHome, 0, 1), Line(kHome, 0, 2));
    g_Random.ScriptReals({DrawFor(484, 1066)});
    Sim().BuildLines(kHome, true, false);
    EXPECT_EQ(Ice(kHome)[1], Line(kHome, 0, 1));
}

TEST_F(CSimLines, WithoutAnyTargetEveryCompleteUnitTakesItsTurn)
{
    for (uint16_t& t : Play().icetimeTargets[kHome])
        t = 0;
    std::set<CPlayer*> centres;
    for (int i = 0; i < 4; ++i)
    {
        g_Random.ScriptReals({DrawFor(i + 1, 4)});
        Sim().BuildLines(kHome, true, false);
        for (int slot = 0; slot < 3; ++slot)
            ASSERT_NE(OnIce(kHome, slot), nullptr);
        centres.insert(OnIce(kHome, 1));
    }
    EXPECT_EQ(centres.size(), 4u);
}

TEST_F(CSimLines, SpecialTeamsBuilds)
{
    // Shares become minutes of a game: 50 percent is 30 minutes, 33 is 20.
    Play().situation = CGameInPlay::AwayPowerPlay54; // the home side kills 4 on 5
    auto& kill = Play().lines[kHome][CGameInPlay::LinePenaltyKill45];
    for (int i = 0; i < kill.size(); ++i)
        kill[i] = i % 4 < 2 ? Line(kHome, i / 4, i % 4) : Pair(kHome, i / 4, i % 4 - 2);
    SetForwards(kHome, nullptr, nullptr, Line(kHome, 3, 2));
    g_Random.ScriptReals({0.0});
    Sim().BuildLines(kHome, true, false);
    EXPECT_EQ(OnIce(kHome, 0), Line(kHome, 0, 0));
    EXPECT_EQ(OnIce(kHome, 1), Line(kHome, 0, 1));
    EXPECT_EQ(OnIce(kHome, 2), nullptr) << "a penalty killer's forwards are two";
    EXPECT_EQ(Play().forwardLine[kHome], 8) << "the first killing unit's line tactics";

    // After a penalty a worn first pair goes out whatever the draw says.
    Energy(Pair(kHome, 0, 0), 15);
    Energy(Pair(kHome, 0, 1), 20);
    Play().onIce.Write(kHome)[3] = Pair(kHome, 2, 0);
    Play().onIce.Write(kHome)[4] = Pair(kHome, 2, 1);
    g_Random.ScriptReals({0.999});
    Sim().BuildLines(kHome, false, true);
    EXPECT_EQ(OnIce(kHome, 3), Pair(kHome, 0, 0));
    EXPECT_EQ(OnIce(kHome, 4), Pair(kHome, 0, 1));

    // Killing three on five leaves one forward.
    Play().situation = CGameInPlay::AwayPowerPlay53;
    auto& three = Play().lines[kHome][CGameInPlay::LinePenaltyKill35];
    for (int i = 0; i < three.size(); ++i)
        three[i] = i % 3 == 0 ? Line(kHome, i / 3, 1) : Pair(kHome, i / 3, i % 3 - 1);
    Play().onIce.Write(kHome)[1] = Line(kHome, 2, 1);
    Play().onIce.Write(kHome)[2] = Line(kHome, 2, 2);
    g_Random.ScriptReals({0.0});
    Sim().BuildLines(kHome, true, false);
    EXPECT_NE(OnIce(kHome, 0), nullptr);
    EXPECT_EQ(OnIce(kHome, 1), nullptr);
    EXPECT_EQ(OnIce(kHome, 2), nullptr);
}

TEST_F(CSimLines, APenalisedMemberIsStoodInForFromTheBench)
{
    // Line 1's centre is in the box; the best-rated bench centre takes his place
    // for this shift, and the unit keeps him for later.
    CPlayer* centre = Line(kHome, 0, 1);
    centre->m_Game.m_iPenaltyTimeLeft = 120;
    SetForwards(kHome, nullptr, nullptr, nullptr);
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        p->m_Game.m_iGameTimeBudget = 100;
    CPlayer* best = Line(kHome, 3, 1);
    best->m_dAbility = 9;
    // The goalie in net would rate higher still, but never plays out.
    Play().GoalieOnIce(kHome)->m_dAbility = 50;
    g_Random.ScriptReals({0.0});
    Sim().BuildLines(kHome, true, false);
    EXPECT_EQ(OnIce(kHome, 1), best);
    EXPECT_EQ(Play().lines[kHome][CGameInPlay::LineForwards][1], centre);
}

TEST_F(CSimLines, ReplacementsByPositionRating)
{
    std::vector<CPlayer*> home;
    for (CPlayer* p : m_Game.m_lDressedPlayers)
    {
        if (!p->m_Game.m_bGameHome)
            continue;
        p->m_Game.m_iGameTimeBudget = 0;
        for (int pos = 0; pos < CPlayer::kPositions; ++pos)
            p->SetPositionValue(pos, 0, 5);
        if (p->IsSkater() && !Sim().IsOnIce(p))
            home.push_back(p);
    }
    ASSERT_GE(home.size(), 3u);
    // Nobody rated 7 or more at centre: the best key of everybody eligible.
    home[1]->m_dAbility = 3;
    EXPECT_EQ(Sim().FindReplacementPlayer(kHome, CPlayer::PosCentre, nullptr, nullptr, nullptr, nullptr),
              home[1]);
    // A rating of 7 beats any ability.
    home[2]->SetPositionValue(CPlayer::PosCentre, 0, 7);
    EXPECT_EQ(Sim().FindReplacementPlayer(kHome, CPlayer::PosCentre, nullptr, nullptr, nullptr, nullptr),
              home[2]);
    EXPECT_EQ(Sim().FindReplacementPlayer(kHome, CPlayer::PosCentre, home[2], nullptr, nullptr, nullptr),
              home[1]);
    home[2]->m_Game.m_bOutOfGame = true;
    EXPECT_EQ(Sim().FindReplacementPlayer(kHome, CPlayer::PosCentre, nullptr, nullptr, nullptr, nullptr),
              home[1]);
}

// An hour of even-strength hockey: the clock runs in steps of four seconds, a
// faceoff every tenth step, and the puck wanders the rink. One hour is one
// draw of the coach's choices, so the hour is seeded: an unlucky hour can leave
// the first pair three and a half minutes short of its target.
TEST_F(CSimLines, AnHourOfLineChangesSharesTheIceTimeByTheTargets)
{
    g_Random.InitGenrand(2014);
    Sim().World().m_bInjuriesEnabled = false;
    for (CPlayer* p : m_Game.m_lDressedPlayers)
    {
        p->m_Game.m_aAttributes[CPlayer::AttrStamina] = 15;
        p->InitShiftEnergy();
    }
    Play().icetimeTargets[kHome] = {};
    Play().icetimeTargets[kAway] = {};
    const std::array<uint16_t, 4> forwardTargets = {20, 18, 14, 8};
    const std::array<uint16_t, 3> pairTargets = {24, 20, 16};
    for (int side : {kHome, kAway})
    {
        std::copy(forwardTargets.begin(), forwardTargets.end(), Play().icetimeTargets[side].begin());
        std::copy(pairTargets.begin(), pairTargets.end(), Play().icetimeTargets[side].begin() + 4);
    }
    std::mt19937 puck(7);
    for (int step = 0; step < 900; ++step)
    {
        Play().phase = step % 10 == 0 ? CGameInPlay::PhaseFaceoff : CGameInPlay::PhasePuckInPlay;
        Play().puckSideBeforeStep = static_cast<int>(puck() % 2);
        Play().zoneBeforeStep = static_cast<int>(puck() % 24) + 1;
        Sim().ChangeLines();
        std::set<CPlayer*> seen;
        for (int side : {kHome, kAway})
            for (int slot = 0; slot < 5; ++slot)
            {
                CPlayer* p = OnIce(side, slot);
                ASSERT_NE(p, nullptr) << "step " << step << " side " << side << " slot " << slot;
                ASSERT_TRUE(seen.insert(p).second) << "step " << step << ": a player in two slots";
            }
        Play().phase = (step + 1) % 10 == 0 ? CGameInPlay::PhaseFaceoff : CGameInPlay::PhasePuckInPlay;
        Play().stepSeconds = 4;
        Sim().AdvanceClock();
    }
    // The horn books the shifts that still wait for it.
    Sim().BookShiftTime();
    for (int side : {kHome, kAway})
    {
        for (int line = 0; line < 4; ++line)
        {
            double seconds = 0;
            for (int m = 0; m < 3; ++m)
                seconds += Line(side, line, m)->m_pGameSkaterEntry->m_iTimeEven;
            EXPECT_NEAR(seconds / 3 / 60, forwardTargets[line], 3.5) << "side " << side << " line " << line;
        }
        for (int pair = 0; pair < 3; ++pair)
        {
            double seconds = 0;
            for (int m = 0; m < 2; ++m)
                seconds += Pair(side, pair, m)->m_pGameSkaterEntry->m_iTimeEven;
            EXPECT_NEAR(seconds / 2 / 60, pairTargets[pair], 3.5) << "side " << side << " pair " << pair;
        }
    }
}
} // namespace

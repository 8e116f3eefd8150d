#include "core/sim/GameInPlayFixture.h"

#include <vector>

// The action reads the league's average levels once for the stored levels
// they come from: when the league's figures move between two steps of a
// game, the next action weighs its chances by the new levels, exactly as
// one that works them out every step.
namespace
{
// Stored levels (50 a point of the 1..20 scale) as the league's figures
// move through a season, and a league whose figures are not known yet.
constexpr int kStoredLevels[][3] = {{500, 500, 500}, {524, 476, 500}, {525, 475, 400},
                                    {525, 475, 550}, {525, 800, 550}, {300, 800, 550},
                                    {0, 0, 0},       {525, 475, 400}, {990, 60, 975}};

class CSimActionLevels : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        Play().league = m_pLeague;
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                    for (int a = 0; a < CGameInPlay::kRatings; ++a)
                        p->m_Game.m_aAttributes[a] = static_cast<uint16_t>(4 + (5 * a + p->m_iId) % 14);
        // Fighters the physical level weighs: fights come more often in a
        // league of soft men than of hard ones.
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                    p->m_Game.m_aAttributes[CPlayer::AttrFighting] = 10;
        Play().tacticInts = {};
        Play().tacticReals.fill(1.0);
        Play().situation = CGameInPlay::EvenStrength;
        Play().puckSide = 1;
    }

    void SetStoredLevels(int offence, int defence, int physical)
    {
        auto set = [this](CLeague::Area area, int stored)
        {
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] =
                static_cast<uint16_t>(stored);
        };
        set(CLeague::AreaOffence, offence);
        set(CLeague::AreaDefence, defence);
        set(CLeague::AreaPhysical, physical);
    }

    // The actions the main draw gives across its range, in several zones:
    // the weights of the chances, read off.
    std::vector<int> Actions()
    {
        CGameInPlay& g = Play();
        const CPlayer* carrier = g.onIce[1][1];
        const CPlayer* defender = g.onIce[0][1];
        std::vector<int> actions;
        for (int zone : {5, 11, 14, 17, 20})
        {
            g.zone = zone;
            for (int u = 0; u < 200; ++u)
            {
                g_Random.ScriptReals({u / 200.0, 0.37});
                actions.push_back(Sim().ChooseAction(g.puckSide, carrier, defender));
                g_Random.ClearScript();
            }
        }
        return actions;
    }
};

TEST_F(CSimActionLevels, TheLevelsReadOnceFollowTheLeaguesFigures)
{
    for (const auto& levels : kStoredLevels)
    {
        SCOPED_TRACE(testing::Message() << levels[0] << " " << levels[1] << " " << levels[2]);
        SetStoredLevels(levels[0], levels[1], levels[2]);
        Play().actionLevelsKept = true;
        const std::vector<int> kept = Actions();
        Play().actionLevelsKept = false;
        EXPECT_EQ(kept, Actions());
    }
}

TEST_F(CSimActionLevels, TheMostOfTheWeightsFollowsTheLeaguesFigures)
{
    // The most the weights could come to is worked out once for the levels
    // too: after the figures moved, the draws the shortcut lets past give
    // the actions the worked-out weights give, in every manpower.
    for (const int situation : {0, 3, 4, 5, 6})
        for (const auto& levels : kStoredLevels)
        {
            SCOPED_TRACE(testing::Message()
                         << situation << ": " << levels[0] << " " << levels[1] << " " << levels[2]);
            Play().situation = situation;
            SetStoredLevels(levels[0], levels[1], levels[2]);
            Play().actionByBound = true;
            const std::vector<int> byBound = Actions();
            Play().actionByBound = false;
            EXPECT_EQ(byBound, Actions());
            Play().actionByBound = true;
        }
}
} // namespace

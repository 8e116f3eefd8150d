/*
 * Fires large batches of shots through the simulator under fixed random seeds and checks how they
 * end and what gets booked for them. The fixture sets up an attack and HandleShot plays it; the
 * result is then read from the in-play state, the event list and the players' game entries. Some
 * tests compare outcome shares with expected weights, while others check that score, events and
 * personal credits agree. The last one scripts the random draws instead, to force one exact course
 * of play.
 */
#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/ShotFixture.h"

#include <cmath>
#include <map>

namespace
{
// Outcomes tallies the shots and ExpectShare judges one tally against its expected share, so a
// test needs only weights and a seed.
class CSimShot : public ShotFixture
{
protected:
    // Shoots n times from the zone with the preset range; outcomes by ShotResult
    // (a save and a rebound won after it count as saves).
    std::map<int, int> Outcomes(int n, int zone, int range, bool followUp = false)
    {
        std::map<int, int> counts;
        for (int i = 0; i < n; ++i)
        {
            // The attack is set up again before each shot, because the share checks treat the n
            // shots as separate trials from the same starting position.
            ShootFrom(CGameInPlay::Home, zone, range);
            Sim().HandleShot(CGameInPlay::Home, followUp);
            const int result =
                Play().stepResult == CGameInPlay::ShotReboundWon ? CGameInPlay::ShotSaved : Play().stepResult;
            // A result seen for the first time starts at zero. Callers rely on the same behaviour
            // when they read an outcome that never occurred, so their map can't be const.
            ++counts[result];
        }
        return counts;
    }

    // Allows four standard deviations of a binomial count, plus one so that very rare outcomes
    // keep some slack. With n = 2000 and p = 0.15 the mean is 300 and sigma about 16, so counts
    // within roughly 65 of 300 pass.
    static void ExpectShare(int count, int n, double p, const char* what)
    {
        const double sigma = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(count, n * p, 4 * sigma + 1) << what;
    }
};

TEST_F(CSimShot, OutcomesFollowTheLeagueWeightsOfEachRange)
{
    // The fixed seed makes the run repeatable; a change in the number or order of draws gives
    // other counts, though still within the tolerance if the shares hold.
    g_Random.InitGenrand(4401);
    struct Case
    {
        const char* name;
        int zone, range;
        double goal, save, miss, block;
    };
    const Case cases[] = {
        {"close range", 20, 0, 2.7, 14.17, 5.25, 9.43},
        {"medium range", 20, 1, 1.47, 16.6, 7.58, 9.43},
        {"far range", 20, 2, 0.8, 22.5, 10.17, 9.43},
        {"long range from the neutral zone", 5, -1, 0.002, 5.5, 2.5, 0.01},
    };
    constexpr int n = 3000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The weights are relative and don't add up to one. At close range the total is 31.55, so
        // goals are expected in 2.7 / 31.55, about 8.6 % or 257 of 3000 shots.
        const double total = c.goal + c.save + c.miss + c.block;
        std::map<int, int> counts = Outcomes(n, c.zone, c.range);
        ExpectShare(counts[CGameInPlay::ShotScored], n, c.goal / total, "goals");
        ExpectShare(counts[CGameInPlay::ShotSaved], n, c.save / total, "saves");
        ExpectShare(counts[CGameInPlay::ShotMissed], n, c.miss / total, "misses");
        ExpectShare(counts[CGameInPlay::ShotBlocked], n, c.block / total, "blocks");
    }
}

TEST_F(CSimShot, AFollowUpShotIsNeverBlocked)
{
    g_Random.InitGenrand(4402);
    constexpr int n = 2000;
    std::map<int, int> counts = Outcomes(n, 20, 0, true);
    EXPECT_EQ(counts[CGameInPlay::ShotBlocked], 0);
    // With no blocks the shares come from three weights adding up to 1.41: goals about 25.5 %,
    // misses about 10.6 %. Saves take the rest and aren't checked separately.
    const double total = 0.36 + 0.9 + 0.15;
    ExpectShare(counts[CGameInPlay::ShotScored], n, 0.36 / total, "goals");
    ExpectShare(counts[CGameInPlay::ShotMissed], n, 0.15 / total, "misses");
}

TEST_F(CSimShot, TheEmptyNetTakesEverythingOnTarget)
{
    g_Random.InitGenrand(4403);
    // The pointer is fetched before the goalie is marked as pulled, then serves both as the holder
    // and for the checks on his entry.
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Away);
    Play().goaliePulled[CGameInPlay::Away] = true;
    Play().pulledGoalieHolder = goalie;
    constexpr int n = 2000;
    std::map<int, int> counts = Outcomes(n, 17, -1);
    EXPECT_EQ(counts[CGameInPlay::ShotBlocked], 0);
    EXPECT_EQ(counts[CGameInPlay::ShotSaved], 0);
    ExpectShare(counts[CGameInPlay::ShotMissed], n, 0.15, "misses");
    // The pulled goalie answers for every goal, with no shot or goal against.
    ASSERT_NE(goalie->m_pGameGoalieEntry, nullptr);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iEmptyNetGoalsAgainst, counts[CGameInPlay::ShotScored]);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iShotsAgainst, 0);
    for (const CGameEvent& e : m_Game.m_vEvents)
        EXPECT_EQ(e.m_iPlayer4, -1);
}

TEST_F(CSimShot, AStepHoldsAtMostOneFollowUpShot)
{
    g_Random.InitGenrand(4404);
    // A league whose rebounds are all shot at again.
    m_pLeague->m_adEngineAverages[CLeague::EngineGoals4] = 0;
    m_pLeague->m_adEngineAverages[CLeague::EngineShots4] = 500;
    int followUps = 0;
    for (int step = 0; step < 400; ++step)
    {
        ShootFrom(CGameInPlay::Home, 20, -1);
        SetOnIce(CPlayer::AttrOffensiveRead, 10);
        SetOnIce(CPlayer::AttrDefensiveRead, 10);
        int shots = 0;
        Play().shotSequence = 0;
        // HandleShot moves the sequence to 1 when a follow-up is due, and the loop then calls it
        // once more with the flag set. If the sequence is still 0 after a shot, it is set to 2
        // here to end the step. So 0, 1, 2 means two shots and 0, 2 means one.
        do
        {
            Sim().HandleShot(CGameInPlay::Home, Play().shotSequence == 1);
            ++shots;
            if (Play().shotSequence == 0)
                Play().shotSequence = 2;
        } while (Play().shotSequence < 2);
        ASSERT_LE(shots, 2);
        followUps += shots - 1;
    }
    // Without any follow-up the limit of two shots would hold trivially, so at least one must have
    // happened.
    EXPECT_GT(followUps, 0);
}

TEST_F(CSimShot, ManyShotsKeepTheScoreTheEventsAndTheCreditsTogether)
{
    g_Random.InitGenrand(4405);
    Play().commentary = true;
    SetOnIce(CPlayer::AttrOffensiveRead, 8);
    // Spreads the ratings by id so that the men differ: id 23 gets 5 + 3 = 8.
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        for (int a : {CPlayer::AttrOffensiveRead, CPlayer::AttrDefensiveRead, CPlayer::AttrSpeed,
                      CPlayer::AttrAcceleration, CPlayer::AttrTeamplayer, CPlayer::AttrGettingOpen})
            p->m_Game.m_aAttributes[a] = static_cast<uint16_t>(5 + p->GetId() % 10);
    const int zones[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 14};
    for (int step = 0; step < 3000; ++step)
    {
        CGameInPlay& g = Play();
        // Play goes on where it stands; a stoppage or a loose puck starts a new attack.
        if (g.phase != CGameInPlay::PhasePuckInPlay || g.loosePuck || !g.puckCarrier)
        {
            // Side and zone both follow the step, so side 0 starts only from the even places of
            // the list (16, 18, 20, 22, 24) and side 1 from the odd ones (17, 19, 21, 23, 14).
            const int side = step % 2;
            ShootFrom(side, zones[step % 10], -1);
            // Changes in blocks of seven steps: a new attack in steps 0 to 6 is a power play, in 7
            // to 20 even strength, in 21 to 27 a power play again.
            g.situation = (step / 7) % 3 == 0 ? CGameInPlay::HomePowerPlay54 : CGameInPlay::EvenStrength;
        }
        else
        {
            // The side with the puck shoots again from where it got it.
            Sim().PlaceTeamOnZoneMap(CGameInPlay::Home, g.puckSide == CGameInPlay::Home, g.zone);
            Sim().PlaceTeamOnZoneMap(CGameInPlay::Away, g.puckSide == CGameInPlay::Away, g.zone);
            Sim().RebuildPickLists();
            g.defender = g.onIce[1 - g.puckSide][1];
        }
        g.shotSequence = 0;
        do
        {
            // The side is read afresh on each pass, so a second shot belongs to whoever has the
            // puck by then.
            Sim().HandleShot(g.puckSide, g.shotSequence == 1);
            if (g.shotSequence == 0)
                g.shotSequence = 2;
        } while (g.shotSequence < 2);
    }

    int goalEvents[2] = {}, goalsCredited[2] = {}, plusMinus = 0;
    for (const CGameEvent& e : m_Game.m_vEvents)
        if (e.m_iKind == CGameEvent::Goal)
        {
            // Index 1 is the home side and 0 the away side, here and in the credits below.
            ++goalEvents[e.m_iTeam == m_pHome->m_iId ? 1 : 0];
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer2);
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer3);
        }
    for (const CPlayer* p : m_Game.m_lDressedPlayers)
    {
        if (!p->IsSkater() || !p->m_pGameSkaterEntry)
            continue;
        goalsCredited[p->GetTeamId() == m_pHome->m_iId ? 1 : 0] += p->m_pGameSkaterEntry->m_iGoals;
        // Summed over both teams, so a goal giving five men a plus must give five others a minus
        // for the total to stay zero.
        plusMinus += p->m_pGameSkaterEntry->m_iPlusMinus;
    }
    EXPECT_GT(m_Game.GetHomeScore(), 0);
    EXPECT_GT(m_Game.GetAwayScore(), 0);
    EXPECT_EQ(m_Game.GetHomeScore(), goalEvents[1]);
    EXPECT_EQ(m_Game.GetAwayScore(), goalEvents[0]);
    EXPECT_EQ(goalsCredited[1], goalEvents[1]);
    EXPECT_EQ(goalsCredited[0], goalEvents[0]);
    EXPECT_EQ(plusMinus, 0);
    for (int side : {0, 1})
    {
        const CPlayer* goalie = Play().GoalieOnIce(side);
        ASSERT_NE(goalie->m_pGameGoalieEntry, nullptr);
        int saves = 0, goals = 0;
        // Any event naming this goalie as fourth player counts as a shot he faced: a goal if its
        // kind says so, otherwise a save.
        for (const CGameEvent& e : m_Game.m_vEvents)
            if (e.m_iPlayer4 == goalie->GetId())
                ++(e.m_iKind == CGameEvent::Goal ? goals : saves);
        EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iShotsAgainst, saves + goals);
        EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iGoalsAgainst, goals);
    }
}

// The scripted values are consumed one per draw in order, so adding or removing a draw inside
// HandleShot shifts the meaning of those after it.
TEST_F(CSimShot, ADeflectionNobodyCouldMakeLeavesTheShooterTheScorer)
{
    Play().commentary = false;
    ShootFrom(CGameInPlay::Home, 23, 1);
    CPlayer* shooter = Play().puckCarrier;
    // The shooter is alone on the ice: the deflection pick can only find him.
    for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
        if (slot != 1)
            Play().onIce.Write(CGameInPlay::Home)[slot] = nullptr;
    Sim().RebuildPickLists();
    shooter->m_Game.m_aAttributes[CPlayer::AttrGettingOpen] = 20;
    shooter->m_Game.m_aAttributes[CPlayer::AttrShootingAccuracy] = 20;
    // On net, target, range test, goal, the deflection and its pick; then no extra assist.
    g_Random.ScriptReals({1.0, 0.5, 0.5, 0.0, 0.1, 0.5, 0.9});
    Sim().HandleShot(CGameInPlay::Home, false);
    // Must stop the test here, since last() may not be called on an empty list.
    ASSERT_FALSE(m_Game.m_vEvents.isEmpty());
    EXPECT_EQ(m_Game.m_vEvents.last().m_iKind, CGameEvent::Goal);
    EXPECT_EQ(m_Game.m_vEvents.last().m_iPlayer1, shooter->GetId());
    // The shooter, found by the deflection pick himself, must not also be booked as the helper on
    // his own goal.
    EXPECT_EQ(m_Game.m_vEvents.last().m_iPlayer2, -1);
}
} // namespace

/*
 * Checks how a played game moves the confidence of both owners and the job security of a general
 * manager. The fixture builds one league with two clubs; each test sets the board goals, builds a
 * game by value and hands it to ApplyBoardReaction. Draws are scripted through the shared
 * g_Random, so their order matters, and the table test checks their number too.
 */
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/StaffTestSupport.h"
#include "core/team/CTeam.h"

namespace
{
// Two clubs without managers (so only the owners draw), each with an owner
// at 50 confidence.
class CSimBoardReaction : public StaffTest
{
protected:
    CSimBoardReaction()
    {
        for (CTeam* club : {m_pHome, m_pAway})
            m_world.AddStaff(CPersonnel::RoleOwner, club->m_iId)->m_iConfidence = 50;
    }
    CPersonnel* Owner(const CTeam* club) { return DATABASE::GetPersonnel(club->GetOwnerIndex()); }
    CGame Game(int homeGoals, int awayGoals, uint16_t type) const
    {
        CGame g;
        g.m_iHomeTeam = m_pHome->m_iId;
        g.m_iAwayTeam = m_pAway->m_iId;
        g.m_iHomeGoals = static_cast<uint16_t>(homeGoals);
        g.m_iAwayGoals = static_cast<uint16_t>(awayGoals);
        g.m_iType = type;
        g.m_bPlayed = true;
        return g;
    }

    // Members are initialised in declaration order, before the constructor body runs: the league
    // must stand above the clubs added to it, and the constructor can already use both clubs.
    CLeague* m_pLeague = m_world.AddLeague();
    CTeam* m_pHome = m_world.AddTeam(m_pLeague);
    CTeam* m_pAway = m_world.AddTeam(m_pLeague);
};
} // namespace

TEST_F(CSimBoardReaction, OwnersConfidenceByResultAndBoardGoal)
{
    struct Case
    {
        const char* name;
        int homeGoals, awayGoals;
        uint16_t type;
        uint16_t homeGoal, awayGoal;
        uint16_t patience; // both owners
        // Handed out in order, the losing owner's first; an empty list means that neither owner
        // may draw.
        std::vector<double> draws;
        int homeDelta, awayDelta;
    };
    // A lower board goal is the more ambitious one, 0 being the title. In the playoff rows the
    // winner gains his goal plus one, so 4 gives +5 and 1 gives +2. The season rows read a draw in
    // tenths: 0.4 counts as 4 and beats 3, while 0.55 counts as 5 and does not beat 5.
    const Case cases[] = {
        {"playoff loss at the title goal costs 4, humble winner gains 5", 1, 3, 3, 0, 4, 5, {}, -4, +5},
        {"interleague games count as playoffs", 1, 3, 5, 2, 1, 5, {}, -1, +2},
        {"playoff loss at goal 3 is a season loss", 1, 3, 3, 3, 0, 5, {0.0}, -1, +1},
        {"patience 0 never loses in the season", 1, 3, 0, 0, 0, 0, {0.0, 0.79}, 0, 0},
        {"season loss within patience; away win at goal 1", 1, 3, 0, 2, 1, 5, {0.2, 0.7}, -1, +1},
        {"a humble away winner always gains", 1, 3, 0, 0, 4, 5, {0.99}, 0, +1},
        {"a humble home winner needs more than 3", 3, 1, 0, 4, 0, 5, {0.99, 0.4}, +1, 0},
        {"home win at goal 3 needs more than 5", 3, 1, 0, 3, 0, 5, {0.99, 0.55}, 0, 0},
        {"away win at goal 3 needs more than 4", 1, 3, 0, 0, 3, 5, {0.99, 0.5}, 0, +1},
        {"tie: the title board frowns, the humble one smiles", 2, 2, 0, 3, 0, 5, {0.1, 0.3}, +1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pHome->m_iBoardGoal = c.homeGoal;
        m_pAway->m_iBoardGoal = c.awayGoal;
        for (const CTeam* club : {m_pHome, m_pAway})
        {
            Owner(club)->m_iConfidence = 50;
            Owner(club)->m_iPatience = c.patience;
        }
        // A failed EXPECT does not end the loop, so draws left over from one case must not reach
        // the next.
        g_Random.ClearScript();
        g_Random.ScriptReals(c.draws);
        g_Random.ResetDrawCount();
        m_sim.ApplyBoardReaction(Game(c.homeGoals, c.awayGoals, c.type));
        EXPECT_EQ(g_Random.DrawCount(), c.draws.size());
        EXPECT_EQ(Owner(m_pHome)->m_iConfidence, 50 + c.homeDelta);
        EXPECT_EQ(Owner(m_pAway)->m_iConfidence, 50 + c.awayDelta);
    }
}

TEST_F(CSimBoardReaction, ConfidenceStaysWithinItsRange)
{
    Owner(m_pHome)->m_iConfidence = 0;
    Owner(m_pAway)->m_iConfidence = 98;
    m_pHome->m_iBoardGoal = 0;
    m_pAway->m_iBoardGoal = 4;
    // Unclamped, the home owner would fall from 0 to -4 and the away owner rise from 98 to 103.
    m_sim.ApplyBoardReaction(Game(0, 5, 3));
    EXPECT_EQ(Owner(m_pHome)->m_iConfidence, 0);
    EXPECT_EQ(Owner(m_pAway)->m_iConfidence, 100);
}

// The board still judges the coaches of a club without an owner; a tie
// judges nobody.
TEST_F(CSimBoardReaction, JobSecurityAfterWinsAndLossesButNotTies)
{
    CTeam* ownerless = m_world.AddTeam(m_pLeague);
    CPersonnel* manager = m_world.AddStaff(CPersonnel::RoleGeneralManager, ownerless->m_iId);
    ownerless->m_iGeneralManagerId = manager->m_iId;
    ownerless->m_bManagerWarned = true;
    ownerless->m_iBoardGoal = 0;
    CGame lost = Game(0, 0, 0);
    lost.m_iHomeTeam = ownerless->m_iId;
    lost.m_iAwayGoals = 1;
    // The loss must be in the schedule before it is judged, as the sum below counts it; the tie is
    // never added.
    m_pLeague->m_vSchedule.append(lost);

    CGame tie = lost;
    tie.m_iAwayGoals = 0;
    m_sim.ApplyBoardReaction(tie);
    EXPECT_EQ(manager->GetTeamId(), ownerless->m_iId);
    EXPECT_TRUE(ownerless->m_bManagerWarned);

    // The loss under pressure: 18 + 1 loss - 20 (no games left) = -1, never
    // above a threshold of at least 1: he survives and stays under pressure.
    // The first draw is the winning owner's.
    g_Random.ScriptReals({0.0, 0.0});
    m_sim.ApplyBoardReaction(lost);
    EXPECT_EQ(manager->GetTeamId(), ownerless->m_iId);
    EXPECT_TRUE(ownerless->m_bManagerWarned);

    // Two straight wins clear it.
    CGame won = lost;
    // Copied from the loss, so the visitors keep their one goal and this is a 4-1 win.
    won.m_iHomeGoals = 4;
    m_pLeague->m_vSchedule.append(won);
    m_pLeague->m_vSchedule.append(won);
    m_sim.ApplyBoardReaction(won);
    EXPECT_FALSE(ownerless->m_bManagerWarned);
}

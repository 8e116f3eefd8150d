#include "core/database/CInjuryType.h"
#include "core/sim/GameInPlayFixture.h"

// The knocks men take while the clock runs: the weight of a man's exposure is
// kept for the game, and a man hurt but still playing weighs as a hurt man on
// his next knock.
namespace
{
class CSimInGameInjury : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        m_pType = m_World.AddInjuryType(1, 366, 1);
        // The chance of a knock is the weight out of 12000.
        Sim().World().m_dInjuryFrequency = 1.0;
        StartFullGame();
        Sim().ChangeLines();
        m_pMan = Play().onIce[CGameInPlay::Home][2];
        ASSERT_NE(m_pMan, nullptr);
        m_pMan->m_iInjuryProneness = m_pMan->m_iLegProneness = m_pMan->m_iTorsoProneness = 100;
    }

    // One run of the clock whose knock finds the home side's right wing, and
    // the roll of his injury given. The draws left unread.
    int KnockWithRoll(double roll)
    {
        // Knocked, any class, the home side, a forward, the right wing; the
        // roll; a length of none should it pass; one spare.
        g_Random.ScriptReals({0.0, 0.9, 0.9, 0.9, 0.5, roll, 0.5, 0.5});
        Sim().AdvanceClock();
        const int left = g_Random.ScriptedLeft();
        g_Random.ClearScript();
        return left;
    }

    CInjuryType* m_pType = nullptr;
    CPlayer* m_pMan = nullptr;
};
} // namespace

TEST_F(CSimInGameInjury, AManHurtDuringTheGameWeighsAsAHurtManOnHisNextKnock)
{
    const int healthy = m_Game.InjuryWeightInGame(*m_pMan);
    // Just past a healthy man's chance: his roll fails, and no length is drawn.
    const double roll = (healthy + 1) / 12000.0;
    EXPECT_EQ(KnockWithRoll(roll), 2);
    // Hurt by an earlier knock, he plays on.
    m_pMan->m_iInjuryId = m_pType->m_iId;
    m_pMan->m_iInjuryDays = 1;
    ASSERT_GT(m_Game.InjuryWeightInGame(*m_pMan), healthy + 1);
    EXPECT_EQ(KnockWithRoll(roll), 1) << "the roll passes, then a length of none";
    EXPECT_EQ(KnockWithRoll(roll), 1) << "and passes again while he stays hurt";
    m_pMan->m_iInjuryId = -1;
    EXPECT_EQ(KnockWithRoll(roll), 2) << "healed, he weighs as a healthy man again";
}

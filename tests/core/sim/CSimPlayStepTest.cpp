/*
 * Puts chosen players in the home line-up, writes ratings straight into their in-game attributes
 * and checks what the simulator makes of them. Two tests call ApplyRatingsOfTheMoment by itself to
 * see the changed values, and two run a whole SimStep to see what is left afterwards. The snapshot
 * held by the game in play is the reference for restored ratings. StartFullGame has to come first,
 * since the tests read the line-up on the ice straight away.
 */
#include "core/sim/GameInPlayFixture.h"
#include "tests/core/sim/GameSides.h"

// The ratings of the moment in a play step: a man out of position, a
// defenceman up front, tired legs; and the step putting everything back.
namespace
{

class CSimPlayStep : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            p->m_Game.m_iShiftEnergy = 50; // nobody tired
    }

    uint16_t Rating(const CPlayer* p, int attribute) const { return p->m_Game.m_aAttributes[attribute]; }
};

TEST_F(CSimPlayStep, ACentreOnTheWingPlaysAtHisRatingThereForTheStep)
{
    CPlayer* centre = Play().onIce[kHome][0];
    centre->m_iPosition = CPlayer::PosCentre;
    centre->SetPositionValue(CPlayer::PosLeftWing, 0, 12);
    for (int a :
         {CPlayer::AttrGettingOpen, CPlayer::AttrPassing, CPlayer::AttrOffensiveRead, CPlayer::AttrChecking,
          CPlayer::AttrPositioning, CPlayer::AttrDefensiveRead, CPlayer::AttrSpeed})
        centre->m_Game.m_aAttributes[a] = 15;
    Sim().ApplyRatingsOfTheMoment();
    // 15 x 12 / 20 = 9; the rest of his game stays.
    EXPECT_EQ(Rating(centre, CPlayer::AttrGettingOpen), 9);
    EXPECT_EQ(Rating(centre, CPlayer::AttrDefensiveRead), 9);
    // Speed began at 15 like the others, so an unchanged 15 shows that the factor of 12 / 20 does
    // not reach every attribute.
    EXPECT_EQ(Rating(centre, CPlayer::AttrSpeed), 15);
    Sim().RestoreStepRatings();
    // Back to what the set-up left: the snapshot's value.
    const int index = Play().GameIndexOf(centre);
    ASSERT_GE(index, 0);
    // The 15 was written straight into the attributes, so the restore brings back the snapshot's
    // value and not the 15 that stood before the apply.
    EXPECT_EQ(Rating(centre, CPlayer::AttrGettingOpen),
              Play().snapshot.at(index).ratings[CPlayer::AttrGettingOpen]);
}

TEST_F(CSimPlayStep, ADefencemanUpFrontShootsCloserIn)
{
    CPlayer* d = Play().onIce[kHome][1];
    d->m_iPosition = CPlayer::PosLeftDefence;
    d->m_Game.m_aAttributes[CPlayer::AttrShootingAccuracy] = 35;
    d->m_Game.m_aAttributes[CPlayer::AttrShootingRange] = 12;
    CPlayer* forward = Play().onIce[kHome][3];
    forward->m_iPosition = CPlayer::PosRightWing;
    forward->m_Game.m_aAttributes[CPlayer::AttrShootingAccuracy] = 7;
    forward->m_Game.m_aAttributes[CPlayer::AttrShootingRange] = 10;
    Sim().ApplyRatingsOfTheMoment();
    // The position was overwritten but the slot on the ice was not, and that mismatch drives the
    // change. Range moves in opposite directions: 12 down to 5 for the defenceman, 10 up to 15 for
    // the forward.
    EXPECT_EQ(Rating(d, CPlayer::AttrShootingAccuracy), 20);
    EXPECT_EQ(Rating(d, CPlayer::AttrShootingRange), 5);
    EXPECT_EQ(Rating(forward, CPlayer::AttrShootingAccuracy), 1);
    EXPECT_EQ(Rating(forward, CPlayer::AttrShootingRange), 15);
}

TEST_F(CSimPlayStep, AWholeStepLeavesNoRatingChangedBehind)
{
    // A worn-out man on the ice and a man off it that a handler touched.
    CPlayer* tired = Play().onIce[kHome][2];
    tired->m_Game.m_iShiftEnergy = -70;
    CPlayer* bench = nullptr;
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && !Sim().IsOnIce(p))
            bench = p;
    ASSERT_NE(bench, nullptr);
    bench->m_Game.m_aAttributes[CPlayer::AttrPassing] = 1;
    // The rating was changed by hand, so the man is reported as a handler would report him; he is
    // off the ice and must still be put back.
    Sim().MarkRatingsTouched(bench);
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().puckCarrier = Play().onIce[kHome][1];
    Play().puckSide = kHome;
    Play().zone = 11;
    Sim().SimStep();
    for (const CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
    {
        const CPlayer* p = DATABASE::GetPlayer(entry.player);
        for (int a = 0; a < CGameInPlay::kRatings; ++a)
            ASSERT_EQ(Rating(p, a), entry.ratings[a]) << p->GetLastName().toStdString() << " rating " << a;
        // These two are also held against the player's lasting attributes, which would expose a
        // snapshot that had itself drifted.
        EXPECT_EQ(Rating(p, CPlayer::AttrTeamplayer), p->m_aAttributes[CPlayer::AttrTeamplayer]);
        EXPECT_EQ(Rating(p, CPlayer::AttrAggression), p->m_aAttributes[CPlayer::AttrAggression]);
    }
}

TEST_F(CSimPlayStep, AStepThatOpensWithALoosePuckChoosesNoAction)
{
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().loosePuck = true;
    Play().puckCarrier = nullptr;
    Play().defender = nullptr;
    // The 6 is a marker: it must still be there after the step, as must the empty defender.
    Play().currentAction = 6;
    Sim().SimStep();
    EXPECT_EQ(Play().defender, nullptr);
    EXPECT_EQ(Play().currentAction, 6);
    EXPECT_GE(Play().stepSeconds, 2);
}
} // namespace

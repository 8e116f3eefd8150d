#include "core/sim/GameInPlayFixture.h"
#include "tests/core/sim/GameSides.h"

#include <functional>
#include <vector>

// The ratings of the moment given in one pass over the slots, with each
// side's toughest fighter found on the way and pushed by the line tactics,
// are those the passes over the slots and the tactics give, step after step
// as the state changes: the side with the puck, a line's physical play, a
// man's legs, his time, his slot, his position, his rating for it, or a
// rating of his own for the rest of the game.
namespace
{
class CSimOnePassRatings : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        // Every man with ratings of his own, from which tired legs and
        // physical play take or add, as the set-up's snapshot holds them.
        for (CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
        {
            CPlayer* p = DATABASE::GetPlayer(entry.player);
            for (int a = 0; a < CGameInPlay::kRatings; ++a)
                entry.ratings[a] = static_cast<uint16_t>(4 + (3 * a + entry.player) % 15);
            std::copy(entry.ratings.begin(), entry.ratings.end(), p->m_Game.m_aAttributes);
            for (int a : {CPlayer::AttrAggression, CPlayer::AttrTeamplayer})
                p->m_Game.m_aAttributes[a] = p->m_aAttributes[a] = static_cast<uint16_t>(8 + entry.player % 9);
            p->m_Game.m_iShiftEnergy = 50; // nobody tired
        }
        Play().phase = CGameInPlay::PhasePuckInPlay;
        Play().puckSide = kHome;
    }

public:
    using GameInPlayFixture::Play;
    using GameInPlayFixture::Sim;

    void SetLineTactic(int side, int setting, int value)
    {
        const int unit = Play().forwardLine[side];
        ASSERT_GE(unit, 0);
        ASSERT_LT(unit, CGameInPlay::kTacticUnits);
        Play().unitSettings[side][setting * CGameInPlay::kTacticUnits + unit] = static_cast<uint16_t>(value);
    }

    // Every dressed man's game ratings in the middle of the step, as the
    // step gives them, in one pass or pass by pass; the step's restore follows.
    std::vector<int> RatedInOnePass(bool onePass)
    {
        Play().ratingsInOnePass = onePass;
        Sim().ApplyRatingsOfTheMoment();
        for (int f = CGameInPlay::CheckGiveaway; f < CGameInPlay::TacticRealCount; ++f)
            Play().tacticReals[f] = 1.0;
        Sim().ComputeTacticFactors(true);
        Sim().ComputeTacticFactors(false);
        std::vector<int> rated;
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
            rated.insert(rated.end(), p->m_Game.m_aAttributes, std::end(p->m_Game.m_aAttributes));
        // Every man stands in one slot: one pass finds the toughest man the
        // action looks for, before the tactics push him.
        EXPECT_EQ(Play().toughestKnown, onePass);
        for (int side : {kAway, kHome})
        {
            int toughest = 0;
            for (const CPlayer* p : Play().onIce[side])
                if (p)
                    toughest = std::max<int>(toughest, p->GetGameAttribute(CPlayer::AttrFighting));
            EXPECT_EQ(Sim().ToughestOnIce(side), toughest) << "side " << side;
            rated.push_back(toughest);
        }
        Sim().RestoreStepRatings();
        return rated;
    }

    std::vector<CGameDayCopy> GameDay() const
    {
        std::vector<CGameDayCopy> copies;
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
            copies.push_back(p->m_Game);
        return copies;
    }

    void PutBackGameDay(const std::vector<CGameDayCopy>& copies)
    {
        for (size_t i = 0; i < copies.size(); ++i)
            m_Game.m_lDressedPlayers[static_cast<qsizetype>(i)]->m_Game = copies[i];
    }

    CPlayer* Man(int slot) { return Play().onIce[kHome][slot]; }
    // The first man's legs (and his time, unless -1) set outside the clock.
    void MoveLegs(int energy, int budget)
    {
        Man(0)->m_Game.m_iShiftEnergy = energy;
        if (budget >= 0)
            Man(0)->m_Game.m_iGameTimeBudget = static_cast<uint16_t>(budget);
        Sim().MarkLegsMoved(Man(0));
    }
};

TEST_F(CSimOnePassRatings, OnePassGivesWhatThePassesAndTheTacticsGive)
{
    struct Change
    {
        const char* what;
        std::function<void(CSimOnePassRatings&)> make;
    };
    const Change changes[] = {
        {"nothing", [](CSimOnePassRatings&) {}},
        {"the line plays hard",
         [](CSimOnePassRatings& t) { t.SetLineTactic(kHome, CGameInPlay::SettingPhysical, 2); }},
        {"the line plays soft",
         [](CSimOnePassRatings& t) { t.SetLineTactic(kHome, CGameInPlay::SettingPhysical, 0); }},
        {"the line with the puck takes risks",
         [](CSimOnePassRatings& t) { t.SetLineTactic(kHome, CGameInPlay::SettingRiskTaking, 4); }},
        {"and loses the puck", [](CSimOnePassRatings& t) { t.Play().puckSide = kAway; }},
        {"his legs sink below empty", [](CSimOnePassRatings& t) { t.Man(0)->m_Game.m_iShiftEnergy = -5; }},
        {"his legs sink a band further", [](CSimOnePassRatings& t) { t.Man(0)->m_Game.m_iShiftEnergy = -35; }},
        {"his time runs out",
         [](CSimOnePassRatings& t)
         {
             t.Man(0)->m_Game.m_iShiftEnergy = -5;
             t.Man(0)->m_Game.m_iGameTimeBudget = 0;
         }},
        {"a defenceman moves up front",
         [](CSimOnePassRatings& t) { std::swap(t.Play().onIce.Write(kHome)[0], t.Play().onIce.Write(kHome)[3]); }},
        {"the centre is listed on the blue line",
         [](CSimOnePassRatings& t) { t.Man(1)->m_iPosition = CPlayer::PosLeftDefence; }},
        {"he plays worse in his place",
         [](CSimOnePassRatings& t) { t.Man(1)->SetPositionValue(CGameInPlay::kSlotPositions[1], 0, 9); }},
        {"a fight's toll", [](CSimOnePassRatings& t) { t.Sim().LowerFightingAfterFight(t.Man(2)); }},
        {"his spirit drops for the game", [](CSimOnePassRatings& t) { t.Man(2)->LowerGameSpirit(); }},
    };
    // The changes add up, one on top of the other.
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.make(*this);
        // Both from the same men: the step's restore may put back what the
        // change did for one step only.
        const std::vector<CGameDayCopy> before = GameDay();
        const std::vector<int> onePass = RatedInOnePass(true);
        PutBackGameDay(before);
        EXPECT_EQ(onePass, RatedInOnePass(false));
    }
}
TEST_F(CSimOnePassRatings, RatingsHeldFromStepToStepAreThoseGivenAnew)
{
    struct Change
    {
        const char* what;
        std::function<void(CSimOnePassRatings&)> make;
    };
    CPlayer* bench = nullptr;
    for (CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
        if (p->IsSkater() && !Sim().IsOnIce(p) && p->m_Game.m_bGameHome)
            bench = p;
    ASSERT_NE(bench, nullptr);
    const Change changes[] = {
        {"nothing", [](CSimOnePassRatings&) {}},
        {"nothing again", [](CSimOnePassRatings&) {}},
        {"the line plays soft",
         [](CSimOnePassRatings& t) { t.SetLineTactic(kHome, CGameInPlay::SettingPhysical, 0); }},
        {"and takes risks",
         [](CSimOnePassRatings& t) { t.SetLineTactic(kHome, CGameInPlay::SettingRiskTaking, 4); }},
        {"and loses the puck", [](CSimOnePassRatings& t) { t.Play().puckSide = kAway; }},
        {"and wins it back", [](CSimOnePassRatings& t) { t.Play().puckSide = kHome; }},
        // His legs and his time moved outside the clock, as the engine is told.
        {"his legs sink below empty", [](CSimOnePassRatings& t) { t.MoveLegs(-5, -1); }},
        {"a band further", [](CSimOnePassRatings& t) { t.MoveLegs(-35, -1); }},
        {"further within the band", [](CSimOnePassRatings& t) { t.MoveLegs(-50, -1); }},
        {"his time runs out", [](CSimOnePassRatings& t) { t.MoveLegs(-50, 0); }},
        {"a defenceman moves up front",
         [](CSimOnePassRatings& t) { std::swap(t.Play().onIce.Write(kHome)[0], t.Play().onIce.Write(kHome)[3]); }},
        {"a man comes off the bench for another", [&](CSimOnePassRatings& t) { t.Play().onIce.Write(kHome)[2] = bench; }},
        {"a fight's toll", [](CSimOnePassRatings& t) { t.Sim().LowerFightingAfterFight(t.Man(2)); }},
        {"a handler changes a man on the ice for the step",
         [](CSimOnePassRatings& t)
         {
             t.Man(1)->m_Game.m_aAttributes[CPlayer::AttrPassing] = 2;
             t.Sim().MarkRatingsTouched(t.Man(1));
         }},
    };
    Play().holdRatings = true;
    // The changes add up, one on top of the other; after each the step held
    // from the last gives what the men put back and rated anew get.
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.make(*this);
        const std::vector<CGameDayCopy> before = GameDay();
        const CGameInPlay held = Play();
        Play().holdRatings = false;
        Sim().PutBackHeldRatings();
        const std::vector<int> anew = RatedInOnePass(true);
        PutBackGameDay(before);
        Play() = held;
        EXPECT_EQ(RatedInOnePass(true), anew);
        EXPECT_TRUE(Play().ratingsHeld);
    }
    // The men were held through the steps nothing changed for them.
    EXPECT_GT(Play().heldRatingSteps, 0);
}
} // namespace

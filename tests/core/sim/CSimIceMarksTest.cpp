#include "core/sim/GameInPlayFixture.h"

#include <algorithm>
#include <functional>
#include <ostream>

// The clock reads the slots once and keeps the reading while the slots' mark
// of changes stands. Every way the men on the ice change must move the mark,
// or the clock would run the ice time of men who have left; and men put back
// as they stood keep the reading, with no reading taken anew.
namespace
{
class CSimIceMarks : public GameInPlayFixture
{
public:
    using GameInPlayFixture::CallPenaltyOnDefence;
    using GameInPlayFixture::PlayStep;

protected:
    void SetUp() override
    {
        SetUpWholeGame();
        UseMinorAndMajor();
        StartSeededGame(1711);
        // Into open play with the puck on a stick: the opening faceoff is won.
        for (int i = 0; i < 40 && Play().phase != CGameInPlay::PhasePuckInPlay; ++i)
            PlayStep();
        ASSERT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
    }

public:
    // A dressed man of the side who is not on the ice and plays (not the one
    // named, if any).
    CPlayer* BenchMan(int side, const CPlayer* other = nullptr)
    {
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            if (p != other && p->IsSkater() && p->m_Game.m_bGameHome == (side == CGameInPlay::Home) &&
                !Sim().IsOnIce(p) && p->m_Game.m_iPenaltyTimeLeft == -1)
                return p;
        return nullptr;
    }

    // The rosters list no extra attackers: the coach sends the best forward
    // off the bench, and each man needs an ability for that.
    void RateForwards()
    {
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            if (p->IsForward())
                p->m_dAbility = 1.0 + p->m_iId % 7;
    }

    // The reading the clock holds says who stands in every slot now.
    void ExpectReadingOfTheSlots()
    {
        const CGameInPlay::ClockIce& reading = Sim().ReadSlots();
        const CGameInPlay& g = Play();
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            {
                SCOPED_TRACE(side * 10 + slot);
                EXPECT_EQ(reading.ice[side][slot], g.onIce[side][slot]);
                EXPECT_EQ(reading.index[side][slot], g.GameIndexOf(g.onIce[side][slot]));
            }
    }
};

struct IceChange
{
    const char* name;
    std::function<void(CSimIceMarks&, CSim&, CGameInPlay&)> change;
};

void PrintTo(const IceChange& c, std::ostream* os)
{
    *os << c.name;
}

class CSimIceMarksCases : public CSimIceMarks, public ::testing::WithParamInterface<IceChange>
{
};

TEST_P(CSimIceMarksCases, TheClockReadsTheSlotsAgainOnceTheMenChange)
{
    CGameInPlay& g = Play();
    Sim().ReadSlots();
    const auto before = g.onIce.All();
    const uint32_t mark = g.onIce.Changes();
    const uint32_t readings = g.slotReadings;
    GetParam().change(*this, Sim(), g);
    ASSERT_NE(g.onIce.All(), before) << "the case changes nobody";
    EXPECT_NE(g.onIce.Changes(), mark);
    ExpectReadingOfTheSlots();
    EXPECT_NE(g.slotReadings, readings);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CSimIceMarksCases,
    ::testing::Values(
        IceChange{"a man from the bench takes a slot",
                  [](CSimIceMarks& t, CSim& sim, CGameInPlay&)
                  { sim.PutPlayerInSlot(CGameInPlay::Home, 0, t.BenchMan(CGameInPlay::Home)); }},
        IceChange{"a man leaves the ice", [](CSimIceMarks&, CSim& sim, CGameInPlay& g)
                  { sim.RemoveFromSlots(g.onIce[CGameInPlay::Away][1]); }},
        IceChange{"the extra attacker comes on and goes off again for another",
                  [](CSimIceMarks& t, CSim& sim, CGameInPlay& g)
                  {
                      t.RateForwards();
                      sim.InsertExtraAttacker(CGameInPlay::Home);
                      ASSERT_NE(g.onIce[CGameInPlay::Home][5], nullptr);
                      sim.ReadSlots();
                      sim.RemoveExtraAttacker(CGameInPlay::Home);
                      sim.InsertExtraAttacker(CGameInPlay::Away);
                      ASSERT_EQ(g.onIce[CGameInPlay::Home][5], nullptr);
                  }},
        IceChange{"a man back from the box fills an open slot",
                  [](CSimIceMarks& t, CSim& sim, CGameInPlay& g)
                  {
                      const CPlayer* left = g.onIce[CGameInPlay::Away][2];
                      g.onIce.Write(CGameInPlay::Away)[2] = nullptr;
                      sim.ReadSlots();
                      sim.ReturnToIce(t.BenchMan(CGameInPlay::Away, left), CGameInPlay::Away);
                  }},
        IceChange{"a penalty sends the man called to the box at the faceoff",
                  [](CSimIceMarks& t, CSim&, CGameInPlay& g)
                  {
                      CPlayer* called = t.CallPenaltyOnDefence(0);
                      ASSERT_NE(called, nullptr);
                      t.PlayStep();
                      ASSERT_FALSE(std::ranges::any_of(g.onIce.All(), [&](const auto& side)
                                                       { return std::ranges::find(side, called) != side.end(); }));
                  }},
        IceChange{"a forced change on the fly sends the next units out",
                  [](CSimIceMarks&, CSim& sim, CGameInPlay& g)
                  {
                      for (int side : {CGameInPlay::Home, CGameInPlay::Away})
                          for (CPlayer* p : g.onIce[side])
                              if (p)
                                  p->m_Game.m_iShiftEnergy = -5;
                      sim.DecideLineChange(CGameInPlay::Home, true, true, true, true, true, true, false);
                  }},
        IceChange{"a man out of the game leaves his slot before the faceoff",
                  [](CSimIceMarks& t, CSim&, CGameInPlay& g)
                  {
                      CPlayer* out = g.onIce[CGameInPlay::Away][1];
                      ASSERT_NE(out, nullptr);
                      out->m_Game.m_bOutOfGame = true;
                      g.phase = CGameInPlay::PhaseFaceoff;
                      t.PlayStep();
                      ASSERT_FALSE(std::ranges::any_of(g.onIce.All(), [&](const auto& side)
                                                       { return std::ranges::find(side, out) != side.end(); }));
                  }},
        IceChange{"new units go out at a faceoff", [](CSimIceMarks& t, CSim&, CGameInPlay& g)
                  {
                      g.phase = CGameInPlay::PhaseFaceoff;
                      g.linesChanged = true;
                      g.forwardLine = {1, 1};
                      t.PlayStep();
                  }}),
    [](const ::testing::TestParamInfo<IceChange>& info)
    {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(CSimIceMarks, MenPutBackAsTheyStoodKeepTheReading)
{
    // Two men swap places and swap back: the slots were written, but hold
    // the men of the reading, which stands as it was taken.
    CGameInPlay& g = Play();
    Sim().ReadSlots();
    const uint32_t readings = g.slotReadings;
    std::swap(g.onIce.Write(CGameInPlay::Home)[0], g.onIce.Write(CGameInPlay::Home)[2]);
    std::swap(g.onIce.Write(CGameInPlay::Home)[0], g.onIce.Write(CGameInPlay::Home)[2]);
    ExpectReadingOfTheSlots();
    EXPECT_EQ(g.slotReadings, readings);
    // A man who stands where he stood already changes nobody.
    const uint32_t mark = g.onIce.Changes();
    EXPECT_FALSE(Sim().PutPlayerInSlot(CGameInPlay::Home, 1, g.onIce[CGameInPlay::Home][1]));
    EXPECT_EQ(g.onIce.Changes(), mark);
}
} // namespace

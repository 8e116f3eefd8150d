#include "core/sim/GameInPlayFixture.h"

#include <functional>
#include <initializer_list>
#include <vector>

// What the engine keeps from one step to the next instead of working it out
// anew: the units a coach built last, handed out again when he is asked to
// rebuild from the same men in the same state; the clock's reading of the
// slots, kept until somebody comes on or goes off; the top of a resting man's
// legs, kept while his stamina, time budget and position hold; the ratings of
// the moment given in one pass, finding each side's toughest fighter. A seeded game, with
// penalties and misconducts that send men off and back, must run step for
// step exactly as it does when everything is worked out anew: the units, the
// men on the ice, their ice time and legs, the working scores the picks leave
// on the players, their game ratings after the step, the score and the draws.
namespace
{
class KeptRink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    KeptRink()
    {
        SetUpWholeGame();
        UseMinorAndMajor();
    }

    ~KeptRink() override { g_Random.ClearScript(); }

    struct Run
    {
        std::vector<std::vector<int>> steps;
        int unitsReused = 0;
        int heldRatingSteps = 0;
        int stepsWithMenOnTheBenchClock = 0;
        int quietSteps = 0;
        int quietAfterChanges = 0;
        int clockSidesReused = 0;
    };

    static int IdOf(const CPlayer* p) { return p ? p->m_iId : -1; }

    // On: the men who hold their ratings into the next step are taken with
    // the ratings they hold, for games that hold them both ways.
    bool heldAsTheyAre = false;

    bool HoldsRatings(const CPlayer* p)
    {
        const CGameInPlay& g = Play();
        if (!g.ratingsHeld)
            return false;
        for (const auto& ice : g.ratedIce)
            if (std::find(ice.begin(), ice.end(), p) != ice.end())
                return true;
        return false;
    }

    std::vector<int> Snapshot()
    {
        const CGameInPlay& g = Play();
        std::vector<int> state;
        for (int side = 0; side < 2; ++side)
        {
            for (const QVector<CPlayer*>& line : g.lines[side])
            {
                state.push_back(static_cast<int>(line.size()));
                for (const CPlayer* p : line)
                    state.push_back(IdOf(p));
            }
            for (const CPlayer* p : g.onIce[side])
                state.push_back(IdOf(p));
        }
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
        {
            state.push_back(static_cast<int>(p->m_dRankingScore * 1000));
            state.push_back(static_cast<int>(p->m_dSecondSortScore * 1000));
            state.push_back(p->m_iSortValue);
            state.push_back(Sim().ShiftEnergyOf(p));
            state.push_back(p->m_Game.m_iGameTimeBudget);
            state.push_back(p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iTimeEven : -1);
            // His game ratings as the step left them, put back or not; a
            // man who holds his ratings of the moment into the next step
            // with those he is put back to.
            state.insert(state.end(), p->m_Game.m_aAttributes, std::end(p->m_Game.m_aAttributes));
            if (!heldAsTheyAre && HoldsRatings(p))
            {
                const int index = g.GameIndexOf(p);
                const auto& put = g.snapshot.at(index).ratings;
                const auto first = state.end() - CGameDayCopy::kAttributes;
                std::copy(put.begin(), put.end(), first);
                for (int a : {CPlayer::AttrAggression, CPlayer::AttrTeamplayer})
                    first[a] = p->m_aAttributes[a];
            }
        }
        for (int i = 0; i < g.iceSeconds.size(); ++i)
            state.push_back(Sim().IceSecondsOf(i));
        for (int i = 0; i < g.shiftSeconds.size(); ++i)
        {
            const auto shift = Sim().ShiftSecondsOf(i);
            state.insert(state.end(), shift.begin(), shift.end());
        }
        state.push_back(m_Game.m_iHomeGoals);
        state.push_back(m_Game.m_iAwayGoals);
        // Who has the puck, who meets him and who passed it last.
        for (const CPlayer* p : {g.puckCarrier, g.defender, g.passers[0], g.passers[1]})
            state.push_back(IdOf(p));
        return state;
    }

    // How the men come to the game: with this much energy (at a third of it
    // the time budgets run out and the tops of the legs drop); with their
    // own position only, or every position alike.
    struct Men
    {
        int energy = 100;
        bool ownPositionOnly = false;
    };
    void PrepareMen(const Men& men)
    {
        for (CTeam* team : {m_pHome, m_pAway})
            for (int id : team->m_vPlayingIds)
                if (CPlayer* p = DATABASE::GetPlayer(id))
                {
                    p->m_iEnergy = static_cast<uint16_t>(men.energy);
                    if (men.ownPositionOnly)
                        for (int pos = CPlayer::PosLeftDefence; pos < CPlayer::kPositions; ++pos)
                            p->SetPositionValue(pos, 0, static_cast<int16_t>(pos == p->m_iPosition ? 20 : 6 + id % 9));
                }
    }

    Run PlayGame(uint32_t seed, const std::function<void(CGameInPlay&)>& workAnew, const Men& men)
    {
        PrepareMen(men);
        StartSeededGame(seed);
        CGameInPlay& g = Sim().Play();
        if (workAnew)
            workAnew(g);
        Run run;
        int calls = 0;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            if (step % 53 == 52 && g.phase == CGameInPlay::PhasePuckInPlay &&
                g.period < CGameInPlay::PeriodOvertime)
            {
                const QVector<CPlayer*>& bench = g.lines[1 - g.puckSide][CGameInPlay::LineForwards];
                const CPlayer* follower = calls % 3 == 2 ? bench.value(9 + calls % 3, nullptr) : nullptr;
                if (follower && follower->m_Game.m_iMisconductTimeLeft != -1)
                    follower = nullptr;
                if (CallPenaltyOnDefence(calls % 5 == 4 ? 1 : 0, follower ? follower->m_iId : -1))
                    ++calls;
            }
            PlayStep();
            run.steps.push_back(Snapshot());
            run.stepsWithMenOnTheBenchClock += g.restingOnClock != 0;
        }
        // Where the generator stands after the game: every draw was made.
        run.steps.push_back({static_cast<int>(g_Random.NextReal() * 1e6)});
        run.unitsReused = g.unitsReused;
        run.heldRatingSteps = g.heldRatingSteps;
        run.quietSteps = g.quietSteps;
        run.quietAfterChanges = g.quietAfterChanges;
        run.clockSidesReused = g.clockSidesReused;
        return run;
    }

    // Quiet steps in a row, with a margin of seconds left; then a hit takes
    // a man on the ice down to three seconds of time, and the next quiet
    // step skates five: his time runs out, it does not wrap round.
    struct AfterAHit
    {
        int marginBefore = 0;
        bool quiet = false;
        int timeLeft = -1;
    };
    AfterAHit QuietStepAfterAHit(uint32_t seed)
    {
        PrepareMen({});
        StartSeededGame(seed);
        CGameInPlay& g = Play();
        g.benchRestsOnClock = true;
        for (int step = 0; g.gameClock >= 0 && step < 5000; ++step)
        {
            const int quietBefore = g.quietSteps;
            PlayStep();
            if (g.quietSteps > quietBefore && g.skateMargin >= 10 && g.quietClock &&
                g.phase == CGameInPlay::PhasePuckInPlay && g.gameClock > 10 && !g.clockMen.IsEmpty())
                break;
        }
        AfterAHit after;
        after.marginBefore = g.skateMargin;
        if (g.clockMen.IsEmpty())
            return after;
        CPlayer* hit = g.clockMen[0].player;
        hit->m_Game.m_iGameTimeBudget = 3;
        Sim().MarkLegsMoved(hit);
        g.stepSeconds = 5;
        const int quietBefore = g.quietSteps;
        Sim().AdvanceClock();
        after.quiet = g.quietSteps == quietBefore + 1;
        after.timeLeft = hit->m_Game.m_iGameTimeBudget;
        return after;
    }

    // A seeded game whose coaches change a line tactic of the lines on the
    // ice every few steps, as the live tactics screen lets them; the step's
    // tactic factors kept or worked out every step.
    Run PlayGameChangingTactics(uint32_t seed, bool kept)
    {
        PrepareMen({});
        StartSeededGame(seed);
        CGameInPlay& g = Sim().Play();
        g.tacticsKept = kept;
        Run run;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            if (step % 37 == 36)
            {
                const int change = step / 37;
                const int side = change % 2;
                const int unit = std::clamp(g.forwardLine[side], 0, CGameInPlay::kTacticUnits - 1);
                g.unitSettings[side][(change / 2 % 6) * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>(change % 5);
            }
            PlayStep();
            std::vector<int> state = Snapshot();
            state.insert(state.end(), g.tacticInts.begin(), g.tacticInts.end());
            for (double f : g.tacticReals)
                state.push_back(static_cast<int>(f * 1000));
            run.steps.push_back(state);
        }
        run.steps.push_back({static_cast<int>(g_Random.NextReal() * 1e6)});
        run.unitsReused = g.tacticsReused;
        return run;
    }
};

KeptRink::Run PlayOnANewRink(uint32_t seed, const std::function<void(CGameInPlay&)>& workAnew = {},
                             const KeptRink::Men& men = {})
{
    KeptRink rink;
    return rink.PlayGame(seed, workAnew, men);
}

void ExpectSameGame(const KeptRink::Run& kept, const KeptRink::Run& anew)
{
    ASSERT_EQ(kept.steps.size(), anew.steps.size());
    for (size_t step = 0; step < anew.steps.size(); ++step)
        ASSERT_EQ(kept.steps[step], anew.steps[step]) << "step " << step;
}

// Seeded games of fresh men, and of tired men who play only their own
// position, played as kept and as worked out anew.
void ExpectSameGamesWithFreshAndTiredMen(std::initializer_list<uint32_t> seeds,
                                         const std::function<void(CGameInPlay&)>& workAnew)
{
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
        for (uint32_t seed : seeds)
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            ExpectSameGame(PlayOnANewRink(seed, {}, men), PlayOnANewRink(seed, workAnew, men));
        }
}

TEST(CSimKeptState, HandedOutUnitsPlayAsUnitsPickedAnew)
{
    int reused = 0;
    for (uint32_t seed : {7101u, 7102u, 7103u})
    {
        SCOPED_TRACE(seed);
        const KeptRink::Run handed = PlayOnANewRink(seed);
        const KeptRink::Run picked = PlayOnANewRink(seed, [](CGameInPlay& g) { g.reuseUnits = false; });
        EXPECT_EQ(picked.unitsReused, 0);
        reused += handed.unitsReused;
        ExpectSameGame(handed, picked);
    }
    // The games asked for the same units again, and got them.
    EXPECT_GT(reused, 0);
}

TEST(CSimKeptState, TheClocksKeptReadingOfTheSlotsPlaysAsAFreshOne)
{
    for (uint32_t seed : {7201u, 7202u})
    {
        SCOPED_TRACE(seed);
        ExpectSameGame(PlayOnANewRink(seed), PlayOnANewRink(seed, [](CGameInPlay& g) { g.clockIceKept = false; }));
    }
}

TEST(CSimKeptState, ASideReadAsItStoodAtTheLastReadingPlaysAsBothSidesReadAfresh)
{
    // Line changes of one side or of both, men to the box and back; fresh
    // men, and tired men who play only their own position well.
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
        for (uint32_t seed : {7201u, 7202u, 7203u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            const auto kept = [](CGameInPlay& g) { g.benchRestsOnClock = true; };
            const auto afresh = [](CGameInPlay& g)
            {
                g.benchRestsOnClock = true;
                g.clockSidesKept = false;
            };
            const KeptRink::Run keptRun = PlayOnANewRink(seed, kept, men);
            const KeptRink::Run afreshRun = PlayOnANewRink(seed, afresh, men);
            EXPECT_GT(keptRun.clockSidesReused, 20);
            EXPECT_EQ(afreshRun.clockSidesReused, 0);
            ExpectSameGame(keptRun, afreshRun);
        }
}

TEST(CSimKeptState, RatingsOfTheMomentGivenInOnePassMatchThePassesOverTheSlots)
{
    // Tired men too, whose legs cost them ratings on the ice, and men who
    // play worse away from their own position.
    ExpectSameGamesWithFreshAndTiredMen({7401u, 7402u}, [](CGameInPlay& g) { g.ratingsInOnePass = false; });
}

TEST(CSimKeptState, RatingsOfTheMomentInOnePassMatchThePassesUnderEveryPhysicalPlay)
{
    // Lines that play soft, as it comes and hard, some of them taking risks,
    // so that the physical play moves the ratings and the toughest fighter
    // the action looks for; fresh men in their own
    // places, and tired men who play worse away from their own position.
    const auto physical = [](CGameInPlay& g)
    {
        for (int side : {0, 1})
            for (int unit = 0; unit < CGameInPlay::kTacticUnits; ++unit)
            {
                g.unitSettings[side][CGameInPlay::SettingPhysical * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>((unit + side) % 3);
                g.unitSettings[side][CGameInPlay::SettingRiskTaking * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>((2 * unit + side) % 5);
            }
    };
    // Pass by pass over the slots, the action looking for the toughest man.
    const auto anew = [&](CGameInPlay& g)
    {
        physical(g);
        g.ratingsInOnePass = false;
    };
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
        for (uint32_t seed : {7501u, 7502u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            ExpectSameGame(PlayOnANewRink(seed, physical, men), PlayOnANewRink(seed, anew, men));
        }
}

TEST(CSimKeptState, TheKeptTopOfTheLegsRestsTheBenchAsAFreshOne)
{
    // Fresh men, and tired men whose time budgets run out during the game.
    for (int energy : {100, 30})
        for (uint32_t seed : {7301u, 7302u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(energy);
            const auto anew = [](CGameInPlay& g) { g.legsTopKept = false; };
            const KeptRink::Men men{energy, false};
            ExpectSameGame(PlayOnANewRink(seed, {}, men), PlayOnANewRink(seed, anew, men));
        }
}

TEST(CSimKeptState, TheBenchRestingOnItsClockRestsAsTheBenchRestedStepByStep)
{
    // Fresh men, and tired men whose time budgets run out and whose tops
    // drop while they sit; men off to the box and back, and line changes
    // that look down the bench at every stoppage and on the fly.
    for (int energy : {100, 30})
        for (uint32_t seed : {7801u, 7802u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(energy);
            const auto onClock = [](CGameInPlay& g) { g.benchRestsOnClock = true; };
            const KeptRink::Men men{energy, false};
            const KeptRink::Run clocked = PlayOnANewRink(seed, onClock, men);
            const KeptRink::Run stepped = PlayOnANewRink(seed, {}, men);
            // Most steps some man rests on the clock.
            EXPECT_GT(clocked.stepsWithMenOnTheBenchClock, 1000);
            EXPECT_EQ(stepped.stepsWithMenOnTheBenchClock, 0);
            ExpectSameGame(clocked, stepped);
        }
}

TEST(CSimKeptState, QuietStepsOfTheClockRunTheTimeAsTheLongWay)
{
    // With the bench on its clock and without; penalties that start box and
    // misconduct clocks, men back from the box, goalies pulled late.
    for (const bool onClock : {true, false})
        for (int energy : {100, 30})
            for (uint32_t seed : {7901u, 7902u})
            {
                SCOPED_TRACE(seed);
                SCOPED_TRACE(energy);
                SCOPED_TRACE(onClock);
                const auto quiet = [onClock](CGameInPlay& g) { g.benchRestsOnClock = onClock; };
                const auto longWay = [onClock](CGameInPlay& g)
                {
                    g.benchRestsOnClock = onClock;
                    g.quietStepsKept = false;
                };
                const KeptRink::Men men{energy, false};
                const KeptRink::Run quietRun = PlayOnANewRink(seed, quiet, men);
                const KeptRink::Run longRun = PlayOnANewRink(seed, longWay, men);
                EXPECT_EQ(longRun.quietSteps, 0);
                // Between the penalties called every few steps, play runs quietly.
                if (onClock)
                {
                    EXPECT_GT(quietRun.quietSteps, 50);
                }
                ExpectSameGame(quietRun, longRun);
            }
}

TEST(CSimKeptState, TheFirstStepOfPlayAfterALineChangeRunsQuietlyAsTheLongWay)
{
    // The men who came off rest onto the bench's clock and the new men's
    // stint opens in the quiet step; penalties send men to the box and back
    // between the changes, fresh men and tired men change at other times.
    for (int energy : {100, 30})
        for (uint32_t seed : {7901u, 7902u, 7903u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(energy);
            const auto quiet = [](CGameInPlay& g) { g.benchRestsOnClock = true; };
            const auto longWay = [](CGameInPlay& g)
            {
                g.benchRestsOnClock = true;
                g.quietAfterChange = false;
            };
            const KeptRink::Men men{energy, false};
            const KeptRink::Run quietRun = PlayOnANewRink(seed, quiet, men);
            const KeptRink::Run longRun = PlayOnANewRink(seed, longWay, men);
            EXPECT_EQ(longRun.quietAfterChanges, 0);
            EXPECT_GT(quietRun.quietAfterChanges, 20);
            EXPECT_GT(quietRun.quietSteps, longRun.quietSteps);
            ExpectSameGame(quietRun, longRun);
        }
}

TEST(CSimKeptState, KeptZoneMapsPlayAsMapsPlacedAtEveryCall)
{
    // Tired men too, whose line changes move the lines and pairs whose tables
    // the map follows.
    ExpectSameGamesWithFreshAndTiredMen({7601u, 7602u}, [](CGameInPlay& g) { g.zoneMapKept = false; });
}

TEST(CSimKeptState, ZoneMapsPlacedByThePlayStepPlayAsMapsPlacedAtTheLineChangeToo)
{
    // Tired men too, whose changes on the fly send out the lines and pairs
    // whose tables the map follows; the faceoffs after the penalties read
    // the map the line change placed.
    ExpectSameGamesWithFreshAndTiredMen({7611u, 7612u}, [](CGameInPlay& g) { g.zoneMapByPlayStep = false; });
}

TEST(CSimKeptState, TheMatchedDefendersKeptOrderPlaysAsASortAtEveryPick)
{
    // Tired men too, whose reads change with their legs and their places.
    ExpectSameGamesWithFreshAndTiredMen({7501u, 7502u}, [](CGameInPlay& g) { g.readOrderKept = false; });
}
TEST(CSimKeptState, RatingsHeldFromOnePlayStepToTheNextPlayAsRatingsGivenAnew)
{
    // Lines that play soft, as it comes and hard, some of them taking risks,
    // so that the push of the physical play changes with the puck; fresh
    // men, and tired men who play worse away from their own position, whose
    // legs sink band by band and whose time runs out.
    const auto physical = [](CGameInPlay& g)
    {
        for (int side : {0, 1})
            for (int unit = 0; unit < CGameInPlay::kTacticUnits; ++unit)
            {
                g.unitSettings[side][CGameInPlay::SettingPhysical * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>((unit + 2 * side) % 3);
                g.unitSettings[side][CGameInPlay::SettingRiskTaking * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>((3 * unit + side) % 5);
            }
    };
    // Men whose game teamwork and aggression the set-up left apart from
    // their own, and whom the first put-back gives their own again.
    const auto setUpApart = [](CGameInPlay& g)
    {
        for (CPlayer* p : std::as_const(g.game->m_lDressedPlayers))
        {
            p->m_Game.m_aAttributes[CPlayer::AttrTeamplayer] = static_cast<uint16_t>(3 + p->m_iId % 5);
            p->m_Game.m_aAttributes[CPlayer::AttrAggression] = static_cast<uint16_t>(4 + p->m_iId % 7);
        }
    };
    for (const bool physicalPlay : {false, true})
        for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
            for (uint32_t seed : {7601u, 7602u})
            {
                SCOPED_TRACE(seed);
                SCOPED_TRACE(men.energy);
                SCOPED_TRACE(physicalPlay);
                const auto given = [&](CGameInPlay& g)
                {
                    if (physicalPlay)
                        physical(g);
                    if (seed % 2 == 0)
                        setUpApart(g);
                };
                const auto held = [&](CGameInPlay& g)
                {
                    given(g);
                    g.holdRatings = true;
                };
                const KeptRink::Run kept = PlayOnANewRink(seed, held, men);
                const KeptRink::Run anew = PlayOnANewRink(seed, given, men);
                EXPECT_EQ(anew.heldRatingSteps, 0);
                // Most men of most play steps hold their ratings.
                EXPECT_GT(kept.heldRatingSteps, 1000);
                ExpectSameGame(kept, anew);
            }
}
TEST(CSimKeptState, QuietStepsWithinTheSkatingMarginWearTheLegsAsStepsHeldToTheFloors)
{
    // Tired men whose legs reach their floor and whose time runs out on the
    // ice, hits that cost a carrier time between the clock's steps, and
    // fresh men; the bench on its clock, so that most steps run quietly.
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}, KeptRink::Men{12, false}})
        for (uint32_t seed : {7621u, 7622u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            const auto within = [](CGameInPlay& g) { g.benchRestsOnClock = true; };
            const auto floors = [](CGameInPlay& g)
            {
                g.benchRestsOnClock = true;
                g.skateMarginKept = false;
            };
            const KeptRink::Run kept = PlayOnANewRink(seed, within, men);
            EXPECT_GT(kept.quietSteps, 50);
            ExpectSameGame(kept, PlayOnANewRink(seed, floors, men));
        }
}

TEST(CSimKeptState, AHitsCostInTimeEndsTheSkatingMarginOfTheQuietSteps)
{
    KeptRink rink;
    const KeptRink::AfterAHit after = rink.QuietStepAfterAHit(7631);
    ASSERT_GE(after.marginBefore, 10);
    EXPECT_TRUE(after.quiet);
    EXPECT_EQ(after.timeLeft, 0);
}

TEST(CSimKeptState, HeldMenWhoseLegsAreLookedAtOnlyNearTheNextBandPlayAsMenLookedAtEveryStep)
{
    // Tired men whose legs sink band by band and whose time runs out, and
    // fresh men; the bench on its clock, so that most steps run quietly.
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
        for (uint32_t seed : {7611u, 7612u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            const auto held = [](CGameInPlay& g)
            {
                g.holdRatings = true;
                g.benchRestsOnClock = true;
            };
            const auto everyStep = [&](CGameInPlay& g)
            {
                held(g);
                g.legsMarginKept = false;
            };
            ExpectSameGame(PlayOnANewRink(seed, held, men), PlayOnANewRink(seed, everyStep, men));
        }
}

TEST(CSimKeptState, KeptTacticFactorsFollowTheLineTacticsAsTheyChange)
{
    for (uint32_t seed : {7701u, 7702u})
    {
        SCOPED_TRACE(seed);
        const auto play = [seed](bool kept) { return KeptRink().PlayGameChangingTactics(seed, kept); };
        const KeptRink::Run kept = play(true);
        const KeptRink::Run anew = play(false);
        // Most play steps were handed the factors of the step before.
        EXPECT_GT(kept.unitsReused, 500);
        EXPECT_EQ(anew.unitsReused, 0);
        ExpectSameGame(kept, anew);
    }
}

TEST(CSimKeptState, ActionsDrawnPastTheMostTheirWeightsCouldComeToPlayAsWeightsWorkedOutAtEveryAction)
{
    // Tired men too, whose ratings sink with their legs.
    ExpectSameGamesWithFreshAndTiredMen({7701u, 7702u}, [](CGameInPlay& g) { g.actionByBound = false; });
}
} // namespace

namespace
{
TEST(CSimKeptState, HeldMenRatedAgainInTheirSlotsPlayAsMenPassedOverAgain)
{
    // Lines whose physical play pushes harder with the puck than without, so
    // that a side's push moves while the same men stay on; tired men whose
    // legs sink band by band and whose time runs out, and fresh men.
    const auto held = [](CGameInPlay& g)
    {
        for (int side : {0, 1})
            for (int unit = 0; unit < CGameInPlay::kTacticUnits; ++unit)
            {
                g.unitSettings[side][CGameInPlay::SettingPhysical * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>((unit + side + 1) % 3);
                g.unitSettings[side][CGameInPlay::SettingRiskTaking * CGameInPlay::kTacticUnits + unit] =
                    static_cast<uint16_t>(3 + (unit + side) % 2);
            }
        g.holdRatings = true;
    };
    const auto passedOver = [&](CGameInPlay& g)
    {
        held(g);
        g.sameIceRerated = false;
    };
    for (const KeptRink::Men men : {KeptRink::Men{100, false}, KeptRink::Men{30, true}})
        for (uint32_t seed : {7621u, 7622u})
        {
            SCOPED_TRACE(seed);
            SCOPED_TRACE(men.energy);
            const auto play = [&](const std::function<void(CGameInPlay&)>& holding)
            {
                KeptRink rink;
                rink.heldAsTheyAre = true;
                return rink.PlayGame(seed, holding, men);
            };
            ExpectSameGame(play(held), play(passedOver));
        }
}
} // namespace

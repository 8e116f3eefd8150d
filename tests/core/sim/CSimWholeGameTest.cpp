#include "core/league/CGameEvent.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/team/CTeamSeason.h"

#include <algorithm>
#include <ostream>
#include <set>

// Whole seeded games from the opening faceoff to the final horn.
namespace
{
class CSimWholeGame : public GameInPlayFixture
{
protected:
    void SetUp() override { SetUpWholeGame(); }

    struct Result
    {
        int home = 0, away = 0, steps = 0;
        QVector<CGameEvent> events;
        QStringList lines;
        int playWithoutPuck = 0; // steps that left open play with nobody on the puck and no loose puck
        uint32_t nextDraw = 0;   // the generator's draw after the final horn
    };

    // stepText off: as a game nobody reads the step lines of.
    Result Play(uint32_t seed, bool stepText = true)
    {
        Sim().Play().stepText = stepText;
        StartSeededGame(seed);
        Result r;
        while (Sim().Play().gameClock >= 0 && r.steps < 20000)
        {
            r.lines << PlayStep();
            ++r.steps;
            const CGameInPlay& g = Sim().Play();
            if (g.gameClock >= 0 && g.phase == CGameInPlay::PhasePuckInPlay && !g.puckCarrier && !g.loosePuck)
                ++r.playWithoutPuck;
        }
        r.home = m_Game.GetHomeScore();
        r.away = m_Game.GetAwayScore();
        r.events = m_Game.m_vEvents;
        r.nextDraw = g_Random.NextInt32();
        return r;
    }

    // A seeded game played to its end and put in the books, as a game day does.
    Result PlayAndFinish(uint32_t seed)
    {
        Result r = Play(seed);
        Sim().FinishGame(false);
        return r;
    }

    static int CountKind(const Result& r, int kind)
    {
        return static_cast<int>(std::count_if(r.events.begin(), r.events.end(),
                                              [kind](const CGameEvent& e) { return e.m_iKind == kind; }));
    }

    // The same steps, score, events and draws.
    static void ExpectSamePlay(const Result& first, const Result& second)
    {
        EXPECT_EQ(first.steps, second.steps);
        EXPECT_EQ(first.home, second.home);
        EXPECT_EQ(first.away, second.away);
        EXPECT_EQ(first.nextDraw, second.nextDraw);
        ASSERT_EQ(first.events.size(), second.events.size());
        for (int i = 0; i < first.events.size(); ++i)
        {
            const CGameEvent& a = first.events[i];
            const CGameEvent& b = second.events[i];
            EXPECT_TRUE(a.m_iKind == b.m_iKind && a.m_iDetail == b.m_iDetail && a.m_iTime == b.m_iTime &&
                        a.m_iPeriod == b.m_iPeriod && a.m_iTeam == b.m_iTeam &&
                        a.m_iPlayer1 == b.m_iPlayer1 && a.m_iPlayer2 == b.m_iPlayer2 && a.m_iX == b.m_iX &&
                        a.m_iY == b.m_iY)
                << "event " << i;
        }
    }
};

// A world of its own, built the same way from nothing.
class FreshWorldGame : public CSimWholeGame
{
public:
    void TestBody() override {}
    Result Run(uint32_t seed, bool stepText = true)
    {
        SetUp();
        Result r = Play(seed, stepText);
        TearDown();
        return r;
    }
};

TEST_F(CSimWholeGame, AGameRunsToTheFinalHornWithItsBooksInOrder)
{
    const Result r = Play(4501);
    ASSERT_LT(r.steps, 20000);
    EXPECT_EQ(Sim().Play().gameClock, -1);
    int goalEvents[2] = {}, shots = 0;
    for (const CGameEvent& e : r.events)
    {
        if (e.m_iKind == CGameEvent::Goal)
        {
            ++goalEvents[e.m_iTeam == m_pHome->m_iId ? 1 : 0];
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer2);
            EXPECT_NE(e.m_iPlayer1, e.m_iPlayer3);
        }
        shots += e.m_iKind == CGameEvent::ShotOnGoal || e.m_iKind == CGameEvent::Goal;
    }
    EXPECT_GT(shots, 10);
    EXPECT_EQ(r.home, goalEvents[1]);
    EXPECT_EQ(r.away, goalEvents[0]);
    int credited[2] = {};
    for (const CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && p->m_pGameSkaterEntry)
            credited[p->GetTeamId() == m_pHome->m_iId ? 1 : 0] += p->m_pGameSkaterEntry->m_iGoals;
    EXPECT_EQ(credited[1], goalEvents[1]);
    EXPECT_EQ(credited[0], goalEvents[0]);
    EXPECT_EQ(r.playWithoutPuck, 0);
}

TEST_F(CSimWholeGame, OneSeedInTwoFreshWorldsPlaysTheSameGame)
{
    Result first, second;
    {
        FreshWorldGame world;
        first = world.Run(4502);
    }
    {
        FreshWorldGame world;
        second = world.Run(4502);
    }
    ExpectSamePlay(first, second);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.playWithoutPuck, 0);
}

TEST_F(CSimWholeGame, AGameNobodyReadsTheLinesOfPlaysTheSameWithoutTheirWords)
{
    Result told, untold;
    {
        FreshWorldGame world;
        told = world.Run(4502);
    }
    {
        FreshWorldGame world;
        untold = world.Run(4502, false);
    }
    ExpectSamePlay(told, untold);
    // The faceoffs' lines (empty without commentary), the loose pucks nobody
    // reached and the new scores are there for a reader only.
    const auto count = [](const QStringList& lines, const char* part)
    {
        const QString words = QString::fromLatin1(part);
        return std::count_if(lines.begin(), lines.end(),
                             [&words](const QString& line)
                             { return words.isEmpty() ? line.isEmpty() : line.contains(words); });
    };
    for (const char* part : {"", "The puck is still loose!", "The new score is"})
    {
        SCOPED_TRACE(part);
        EXPECT_GT(count(told.lines, part), 0);
        EXPECT_EQ(count(untold.lines, part), 0);
    }
}

TEST_F(CSimWholeGame, PenaltiesFollowTheLeaguesRates)
{
    auto* rates = m_pLeague->m_adEngineAverages;
    rates[CLeague::EnginePenaltiesPerGame] = 0;
    rates[CLeague::EngineFightsPerGame] = 0;
    const Result clean = Play(4503);
    EXPECT_EQ(CountKind(clean, CGameEvent::Penalty), 0);

    rates[CLeague::EnginePenaltiesPerGame] = 30;
    const Result rough = Play(4503);
    EXPECT_GT(CountKind(rough, CGameEvent::Penalty), 5);
    EXPECT_EQ(rough.playWithoutPuck, 0);
}

// The situation the box calls for at a faceoff in regulation.
int SituationOfTheBox(int home, int away)
{
    if (home == away)
        return home == 0   ? CGameInPlay::EvenStrength
               : home == 1 ? CGameInPlay::FourOnFour
                           : CGameInPlay::ThreeOnThree;
    if (home < away)
        return away - home == 1 ? CGameInPlay::HomePowerPlay54 : CGameInPlay::HomePowerPlay53;
    return home - away == 1 ? CGameInPlay::AwayPowerPlay54 : CGameInPlay::AwayPowerPlay53;
}

TEST_F(CSimWholeGame, AGameWithPenaltiesKeepsTheBoxTheIceAndTheClockInOrder)
{
    UseMinorAndMajor();
    m_Game.m_iHomeGoals = m_Game.m_iAwayGoals = 0;
    g_Random.InitGenrand(4502);
    Sim().InitGame();
    CGameInPlay& g = Sim().Play();
    int pulled[2] = {};
    int clock = 0;
    int calls = 0;
    for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
    {
        // Now and then the side without the puck takes a penalty.
        if (step % 61 == 60 && g.phase == CGameInPlay::PhasePuckInPlay &&
            g.period < CGameInPlay::PeriodOvertime && CallPenaltyOnDefence((calls + 1) % 5 == 0 ? 1 : 0))
            ++calls;
        const bool faceoff = g.phase == CGameInPlay::PhaseFaceoff;
        Sim().ChangeLines();
        if (faceoff && g.period < CGameInPlay::PeriodOvertime)
        {
            ASSERT_EQ(g.situation, SituationOfTheBox(g.StrengthPenalties(CGameInPlay::Home),
                                                     g.StrengthPenalties(CGameInPlay::Away)))
                << "step " << step;
        }
        Sim().SimStep();
        std::set<const CPlayer*> seen;
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        {
            int serving = 0;
            for (const auto& e : g.penaltyQueues[side])
                serving += e[0] == 1;
            ASSERT_LE(serving, 2) << "step " << step;
            for (const CPlayer* p : g.onIce[side])
                if (p)
                {
                    ASSERT_TRUE(seen.insert(p).second) << "step " << step << ": a player in two slots";
                    ASSERT_LT(p->m_Game.m_iPenaltyTimeLeft, 0)
                        << "step " << step << ": a penalised man on the ice";
                }
        }
        if (g.gameClock == -1)
            break;
        if (g.phase != CGameInPlay::PhaseShootout && g.phase != CGameInPlay::PhaseShootoutDecided)
        {
            clock += g.stepSeconds;
            for (int side : {CGameInPlay::Home, CGameInPlay::Away})
                if (!g.GoalieInNet(side))
                    pulled[side] += g.stepSeconds;
        }
        Sim().AdvanceClock();
    }
    ASSERT_EQ(g.gameClock, -1);
    EXPECT_GT(calls, 5);
    EXPECT_EQ(g.clockSeconds, clock);
    // Each side's goalies were in net for every second their net was not empty.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        int seconds = 0;
        for (const CPlayer* p : m_Game.m_lDressedPlayers)
            if (!p->IsSkater() && p->m_Game.m_bGameHome == (side == CGameInPlay::Home) &&
                p->m_pGameGoalieEntry)
                seconds += p->m_pGameGoalieEntry->m_iTimeOnIce;
        EXPECT_EQ(seconds + pulled[side], clock) << "side " << side;
    }
    // Booked once after the game, the bench time completes every skater's game.
    Sim().BookBenchTime();
    for (const CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && p->m_pGameSkaterEntry)
        {
            const CSkaterGameEntry& e = *p->m_pGameSkaterEntry;
            EXPECT_EQ(e.m_iTimeEven + e.m_iTimePowerPlay + e.m_iTimeShortHanded + e.m_iOffIceTimeEven, clock)
                << p->GetLastName().toStdString();
        }
}

} // namespace

// Many seeded games between the same two clubs: the league's figures steer the
// scoring.
TEST_F(CSimWholeGame, GoalsFollowTheLeaguesGoalsPerGame)
{
    auto goalsOver = [this](double goalsPerGame)
    {
        m_pLeague->SetGoalsPerGame(goalsPerGame);
        int goals = 0;
        for (uint32_t seed = 7100; seed < 7130; ++seed)
        {
            const Result r = Play(seed);
            goals += r.home + r.away;
        }
        return goals;
    };
    const int few = goalsOver(2.0);
    const int many = goalsOver(9.0);
    EXPECT_GT(many, few * 3 / 2) << "2 goals a game gave " << few << ", 9 gave " << many;
}

// The shipped penalty list, called in real games: minors send players to the box,
// the other side goes on the power play and now and then scores on it.
TEST_F(CSimWholeGame, ShippedPenaltiesPutClubsOnThePowerPlay)
{
    ASSERT_TRUE(
        CPenaltyType::ReadFile(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database/penalties.csv"),
                               m_pLeague->m_vPenaltyTypes));
    int penalties = 0, powerPlayGoals = 0, powerPlaySteps = 0;
    for (uint32_t seed = 7100; seed < 7120; ++seed)
    {
        StartSeededGame(seed);
        const CGameInPlay& g = Sim().Play();
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            PlayStep();
            powerPlaySteps += g.OnPowerPlay(CGameInPlay::Home) || g.OnPowerPlay(CGameInPlay::Away);
        }
        for (const CGameEvent& e : m_Game.m_vEvents)
        {
            penalties += e.m_iKind == CGameEvent::Penalty;
            powerPlayGoals += e.m_iKind == CGameEvent::Goal && e.m_iDetail == 2;
        }
    }
    EXPECT_GT(penalties, 40);
    EXPECT_GT(powerPlaySteps, 0) << "nobody ever went on the power play";
    EXPECT_GT(powerPlayGoals, 0) << penalties << " penalties and no power-play goal";
}

// After each game of a league, the clubs' statistics hold what happened in it:
// the goals, the special-teams goals both ways and the shots of every game.
TEST_F(CSimWholeGame, TheClubsStatisticsAddUpTheirGames)
{
    m_pLeague->SetPenaltiesPerGame(16);
    using R = CStandingRecord;
    int expected[2][R::CounterCount] = {};
    for (uint32_t seed = 4510; seed < 4514; ++seed)
    {
        const Result r = PlayAndFinish(seed);
        for (const CGameEvent& e : r.events)
        {
            if (e.m_iPeriod < 1 || e.m_iPeriod > 4)
                continue;
            const int side = e.m_iTeam == m_pHome->m_iId ? 1 : 0;
            if (e.m_iKind == CGameEvent::ShotOnGoal || e.m_iKind == CGameEvent::Goal)
                ++expected[side][R::Shots];
            if (e.m_iKind != CGameEvent::Goal)
                continue;
            ++expected[side][R::GoalsFor];
            ++expected[1 - side][R::GoalsAgainst];
            if (e.m_iDetail == 2)
            {
                ++expected[side][R::PowerPlayGoalsFor];
                ++expected[1 - side][R::PowerPlayGoalsAgainst];
            }
            if (e.m_iDetail == 3)
            {
                ++expected[side][R::ShorthandedGoalsFor];
                ++expected[1 - side][R::ShorthandedGoalsAgainst];
            }
        }
    }
    for (int side : {0, 1})
    {
        const R& record = (side == 1 ? m_pHome : m_pAway)->m_currentSeason;
        EXPECT_EQ(record.GetGamesPlayed(), 4);
        for (R::Counter c : {R::GoalsFor, R::GoalsAgainst, R::PowerPlayGoalsFor, R::PowerPlayGoalsAgainst,
                             R::ShorthandedGoalsFor, R::ShorthandedGoalsAgainst, R::Shots})
            EXPECT_EQ(record.m_iCount[c], expected[side][c]) << "side " << side << ", counter " << c + 1;
        EXPECT_GT(record.m_iCount[R::GoalsFor] + record.m_iCount[R::GoalsAgainst], 0);
        EXPECT_GT(record.m_iCount[R::Penalties], 0);
        EXPECT_GT(record.m_iCount[R::FaceoffsTaken], 0);
    }
}

// A league's per-game figure for one kind of play steers how often it happens.
struct RateCase
{
    const char* name;
    int rate;                        // the league's per-game figure
    CStandingRecord::Counter first;  // the clubs' statistics that count it
    CStandingRecord::Counter second; // the same as the first when one counts it
};

void PrintTo(const RateCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimWholeGameRates : public CSimWholeGame, public ::testing::WithParamInterface<RateCase>
{
protected:
    // Hits, giveaways and takeaways are weighed against the league's levels,
    // which a league has once its players' ratings are known.
    void SetUp() override
    {
        CSimWholeGame::SetUp();
        for (CLeague::Area area :
             {CLeague::AreaMental, CLeague::AreaPhysical, CLeague::AreaOffence, CLeague::AreaDefence})
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] = 11 * 50;
    }
    // What the clubs' statistics hold of the kind after a few games at a rate.
    int CountAt(double perGame)
    {
        const RateCase& c = GetParam();
        m_pLeague->m_adEngineAverages[c.rate] = perGame;
        for (CTeam* club : {m_pHome, m_pAway})
            club->m_currentSeason.ClearCounters();
        for (uint32_t seed = 4520; seed < 4523; ++seed)
            PlayAndFinish(seed);
        int count = 0;
        for (CTeam* club : {m_pHome, m_pAway})
            count += club->m_currentSeason.m_iCount[c.first] +
                     (c.second != c.first ? club->m_currentSeason.m_iCount[c.second] : 0);
        return count;
    }
};

TEST_P(CSimWholeGameRates, AHigherFigureMeansMoreOfItInTheGames)
{
    const double usual = m_pLeague->m_adEngineAverages[GetParam().rate];
    const int few = CountAt(usual / 3);
    const int many = CountAt(usual * 2);
    EXPECT_GT(few, 0);
    EXPECT_GT(many, few * 2) << usual / 3 << " a game gave " << few << ", " << usual * 2 << " gave " << many;
}

using S = CStandingRecord;
INSTANTIATE_TEST_SUITE_P(
    Cases, CSimWholeGameRates,
    ::testing::Values(RateCase{"ShotAttempts", CLeague::EngineShotAttemptsPerGame, S::Shots, S::MissedShots},
                      RateCase{"Hits", CLeague::EngineHitsPerGame, S::Hits, S::Hits},
                      RateCase{"Giveaways", CLeague::EngineGiveawaysPerGame, S::Giveaways, S::Giveaways},
                      RateCase{"Takeaways", CLeague::EngineTakeawaysPerGame, S::Takeaways, S::Takeaways}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

// The same two clubs meet on the same seeds, each at home in turn: the club on
// its own ice wins more of the decided games.
TEST_F(CSimWholeGame, HomeClubsWinMoreGamesThanVisitors)
{
    int homeWins = 0, awayWins = 0;
    for (uint32_t seed = 4600; seed < 4700; ++seed)
        for (bool swapped : {false, true})
        {
            m_Game.m_iHomeTeam = (swapped ? m_pAway : m_pHome)->m_iId;
            m_Game.m_iAwayTeam = (swapped ? m_pHome : m_pAway)->m_iId;
            const Result r = Play(seed);
            homeWins += r.home > r.away;
            awayWins += r.away > r.home;
        }
    EXPECT_GT(homeWins, awayWins) << homeWins << " home wins, " << awayWins << " away wins";
    EXPECT_GT(homeWins + awayWins, 150);
}

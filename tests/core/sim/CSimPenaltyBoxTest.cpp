#include "core/league/CPenaltyType.h"
#include "core/sim/GameStatSums.h"
#include "tests/core/sim/GameSides.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/team/CTeamSeason.h"

#include <ostream>
#include <vector>

// The box and the manpower: penalties going in at a stoppage, the situation
// they give at the faceoff, their release by the clock or a power-play goal,
// and the goalie pulled for an extra attacker.
namespace
{

enum PenaltyIndex
{
    Minor = 0,
    DoubleMinor,
    Major,
    Fighting
};

class CSimPenaltyBox : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        Play().league = m_pLeague;
        m_pLeague->m_vPenaltyTypes = {Type(1, 2), Type(1, 4), Type(5, 5), Type(CSim::kFightingClass, 5)};
        Play().phase = CGameInPlay::PhaseFaceoff;
        Play().pullTimes = {{{60, 90}, {60, 90}}};
        double ability = 1.0;
        for (CPlayer* p : m_Game.m_lDressedPlayers)
            p->m_dAbility = ability += 0.1;
    }

    static CPenaltyType Type(int penaltyClass, int minutes)
    {
        CPenaltyType t;
        t.m_iClass = static_cast<uint16_t>(penaltyClass);
        t.m_iMinutes = static_cast<uint16_t>(minutes);
        t.m_abFlags[2] = minutes == 2 || minutes == 4; // a goal against ends minors
        return t;
    }

    // The next forward of the side who has not been called yet goes to the queue.
    CPlayer* Call(int side, int type)
    {
        CPlayer* p = Play().lines[side][CGameInPlay::LineForwards].at(m_iCalled[side]++);
        Play().penaltyQueues[side].append(std::array<int, 5>{0, p->m_iId, 0, type, -1});
        return p;
    }

    // A call that the score sheet lists, as a game's penalty is.
    CPlayer* CallOnTheSheet(int side, int type)
    {
        CPlayer* p = Call(side, type);
        Sim().WritePenaltyEvent(p, side, type, -1);
        return p;
    }

    // The side's power plays as the box score and the game's team lines count them.
    int BoxScorePowerPlays(int side) const { return CountPowerPlays(m_Game, side == kHome ? 0 : 1); }

    int Serving(int side) const
    {
        int n = 0;
        for (const auto& e : g_pSim->Play().penaltyQueues[side])
            n += e[0] == 1;
        return n;
    }

    int Count(CTeam* team, int counter) const { return team->m_currentSeason.m_iCount[counter]; }

    int m_iCalled[2] = {};
};

struct BoxCase
{
    const char* name;
    std::vector<int> home;
    std::vector<int> away;
    int situation;
    int homeServing;
    int awayServing;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimPenaltyBoxCases : public CSimPenaltyBox, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(CSimPenaltyBoxCases, TheFaceoffSetsTheManpowerFromTheBox)
{
    const BoxCase& c = GetParam();
    for (int type : c.home)
        Call(kHome, type);
    for (int type : c.away)
        Call(kAway, type);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(Play().situation, c.situation);
    EXPECT_EQ(Serving(kHome), c.homeServing);
    EXPECT_EQ(Serving(kAway), c.awayServing);
    // Nobody in the box stands on the ice.
    for (int side : {kHome, kAway})
        for (const auto& e : Play().penaltyQueues[side])
            if (e[0] == 1)
            {
                EXPECT_FALSE(Sim().IsOnIce(DATABASE::GetPlayer(e[1])));
            }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSimPenaltyBoxCases,
    ::testing::Values(
        BoxCase{"AMinorAgainstHome", {Minor}, {}, CGameInPlay::AwayPowerPlay54, 1, 0},
        BoxCase{"ADoubleMinorAgainstAway", {}, {DoubleMinor}, CGameInPlay::HomePowerPlay54, 0, 1},
        BoxCase{"ThreeMinorsServeTwoAtOnce", {Minor, Minor, Minor}, {}, CGameInPlay::AwayPowerPlay53, 2, 0},
        BoxCase{"AMajorIsServedAManShort", {Major}, {}, CGameInPlay::AwayPowerPlay54, 1, 0},
        BoxCase{"FightingMajorsLeaveTheManpower", {Fighting}, {Fighting}, CGameInPlay::EvenStrength, 1, 1},
        BoxCase{"CoincidentalMinorsAreFourOnFour", {Minor}, {Minor}, CGameInPlay::FourOnFour, 1, 1},
        BoxCase{"TwoEachAreThreeOnThree", {Minor, Minor}, {Minor, Minor}, CGameInPlay::ThreeOnThree, 2, 2}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(CSimPenaltyBox, APowerPlayIsCountedOnceWhenItBegins)
{
    CallOnTheSheet(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(Count(m_pAway, CStandingRecord::PowerPlayChances), 1);
    EXPECT_EQ(Count(m_pHome, CStandingRecord::ShorthandedChances), 1);
    // A second call during the same power play makes it 5 on 3, not a new power play.
    CallOnTheSheet(kHome, Minor);
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(Play().situation, CGameInPlay::AwayPowerPlay53);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::PowerPlayChances), 1);
    EXPECT_EQ(Count(m_pHome, CStandingRecord::ShorthandedChances), 1);
    // The box score counts the power plays the season does, not the penalties listed.
    EXPECT_EQ(BoxScorePowerPlays(kAway), 1);
    EXPECT_EQ(BoxScorePowerPlays(kHome), 0);
}

// Matching minors at four on four and matching fighting majors give nobody a
// power play, on the box score as in the season's counts.
TEST_F(CSimPenaltyBox, MatchingPenaltiesGiveNoPowerPlayOnTheBoxScore)
{
    for (int type : {Minor, Fighting})
    {
        CallOnTheSheet(kHome, type);
        CallOnTheSheet(kAway, type);
        Play().phase = CGameInPlay::PhaseFaceoff;
        Play().penaltyStoppage = true;
        Sim().ChangeLines();
    }
    for (int side : {kHome, kAway})
        EXPECT_EQ(BoxScorePowerPlays(side), 0) << "side " << side;
    EXPECT_EQ(Count(m_pHome, CStandingRecord::PowerPlayChances), 0);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::PowerPlayChances), 0);
}

// A competition game keeps no season counts, yet its box score shows its power plays.
TEST_F(CSimPenaltyBox, ACompetitionGamesBoxScoreShowsItsPowerPlays)
{
    m_Game.m_iType = CGame::TypeCompetition;
    CallOnTheSheet(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(BoxScorePowerPlays(kAway), 1);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::PowerPlayChances), 0);
}

// A game stored before its penalties kept their power plays counts one for
// each penalty of the other club, as its box score always showed.
TEST(CSimPenaltyBoxStoredGame, AnOldGameCountsThePenaltiesListed)
{
    CGame game;
    game.m_iHomeTeam = 3;
    game.m_iAwayTeam = 4;
    for (int team : {3, 3, 4})
    {
        CGameEvent e;
        e.m_iKind = CGameEvent::Penalty;
        e.m_iPeriod = 2;
        e.m_iTeam = static_cast<uint16_t>(team);
        game.m_vEvents << e;
    }
    EXPECT_EQ(CountPowerPlays(game, 0), 1);
    EXPECT_EQ(CountPowerPlays(game, 1), 2);
}

TEST_F(CSimPenaltyBox, ACompetitionGameKeepsNoPowerPlayCounts)
{
    m_Game.m_iType = CGame::TypeCompetition;
    Call(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(Play().situation, CGameInPlay::AwayPowerPlay54);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::PowerPlayChances), 0);
}

TEST_F(CSimPenaltyBox, OvertimeWithFourSkatersIsFourOnFour)
{
    Play().period = CGameInPlay::PeriodOvertime;
    Play().overtimeSkaters = 4;
    Sim().ChangeLines();
    EXPECT_EQ(Play().situation, CGameInPlay::FourOnFour);
}

// --- Releases by the clock ---

TEST_F(CSimPenaltyBox, AMinorRunningOutAtAStoppageLeavesTheManpowerToTheFaceoff)
{
    CPlayer* p = Call(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    p->m_Game.m_iPenaltyTimeLeft = 3;
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().stepSeconds = 5;
    Sim().AdvanceClock();
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, -1);
    EXPECT_TRUE(Play().penaltyQueues[kHome].isEmpty());
    EXPECT_EQ(Play().StrengthPenalties(kHome), 0);
    EXPECT_EQ(Play().situation, CGameInPlay::AwayPowerPlay54);
    EXPECT_FALSE(Sim().IsOnIce(p));
    Sim().ChangeLines();
    EXPECT_EQ(Play().situation, CGameInPlay::EvenStrength);
}

TEST_F(CSimPenaltyBox, AMinorRunningOutDuringPlayBringsTheManStraightBack)
{
    CPlayer* p = Call(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    Play().onIce.Write(kHome)[2] = nullptr; // the slot he left is still open
    p->m_Game.m_iPenaltyTimeLeft = 2;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 4;
    Sim().AdvanceClock();
    EXPECT_EQ(Play().situation, CGameInPlay::EvenStrength);
    EXPECT_EQ(Play().onIce[kHome][2], p);
}

TEST_F(CSimPenaltyBox, TwoMinorsRunningOutTogetherGiveTheManpowerBackOneByOne)
{
    CPlayer* a = Call(kHome, Minor);
    CPlayer* b = Call(kHome, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    ASSERT_EQ(Play().situation, CGameInPlay::AwayPowerPlay53);
    a->m_Game.m_iPenaltyTimeLeft = b->m_Game.m_iPenaltyTimeLeft = 1;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 2;
    Sim().AdvanceClock();
    EXPECT_EQ(Play().situation, CGameInPlay::EvenStrength);
    EXPECT_EQ(Play().StrengthPenalties(kHome), 0);
}

TEST_F(CSimPenaltyBox, TheFirstReleaseAtFourOnFourStartsAPowerPlay)
{
    CPlayer* p = Call(kHome, Minor);
    Call(kAway, Minor)->m_Game.m_iPenaltyTimeLeft = 60;
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    ASSERT_EQ(Play().situation, CGameInPlay::FourOnFour);
    p->m_Game.m_iPenaltyTimeLeft = 1;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 2;
    Sim().AdvanceClock();
    EXPECT_EQ(Play().situation, CGameInPlay::HomePowerPlay54);
    EXPECT_EQ(Count(m_pHome, CStandingRecord::PowerPlayChances), 1);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::ShorthandedChances), 1);
}

// Both men of a four on four back in the same step: nobody went on a power play.
TEST_F(CSimPenaltyBox, BothReleasesInOneStepAtFourOnFourCountNoPowerPlay)
{
    CPlayer* home = Call(kHome, Minor);
    CPlayer* away = Call(kAway, Minor);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    ASSERT_EQ(Play().situation, CGameInPlay::FourOnFour);
    home->m_Game.m_iPenaltyTimeLeft = away->m_Game.m_iPenaltyTimeLeft = 1;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 2;
    Sim().AdvanceClock();
    EXPECT_EQ(Play().situation, CGameInPlay::EvenStrength);
    for (CTeam* team : {m_pHome, m_pAway})
    {
        EXPECT_EQ(Count(team, CStandingRecord::PowerPlayChances), 0);
        EXPECT_EQ(Count(team, CStandingRecord::ShorthandedChances), 0);
    }
}

// A man given two penalties at once serves them one after the other, each on
// its own clock, and comes back when the second ends.
TEST_F(CSimPenaltyBox, TwoPenaltiesOfOneManAreServedOneAfterTheOther)
{
    CPlayer* p = Call(kHome, Fighting);
    Play().penaltyQueues[kHome].append(std::array<int, 5>{0, p->m_iId, 0, Minor, -1});
    CPlayer* other = Call(kAway, Fighting);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    EXPECT_EQ(Serving(kHome), 1);
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 300);
    int seconds = 0;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    while (!Play().penaltyQueues[kHome].isEmpty() && seconds < 1200)
    {
        Play().stepSeconds = 5;
        Sim().AdvanceClock();
        seconds += 5;
        for (const auto& e : Play().penaltyQueues[kHome])
            ASSERT_TRUE(e[0] == 0 || DATABASE::GetPlayer(e[1])->m_Game.m_iPenaltyTimeLeft >= 0)
                << "a man serving without time left after " << seconds << " seconds";
        if (seconds == 300)
        {
            // The major is over; the minor runs and his side is a man short for it.
            EXPECT_EQ(Serving(kHome), 1);
            EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 120);
            EXPECT_EQ(Play().StrengthPenalties(kHome), 1);
            EXPECT_FALSE(Sim().IsOnIce(p));
            Play().phase = CGameInPlay::PhaseFaceoff;
            Sim().ChangeLines();
            EXPECT_EQ(Play().situation, CGameInPlay::AwayPowerPlay54);
            Play().phase = CGameInPlay::PhasePuckInPlay;
        }
    }
    EXPECT_EQ(seconds, 420);
    EXPECT_TRUE(Play().penaltyQueues[kHome].isEmpty());
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, -1);
    EXPECT_EQ(other->m_Game.m_iPenaltyTimeLeft, -1);
    EXPECT_EQ(Play().StrengthPenalties(kHome), 0);
}

// --- Releases by a power-play goal ---

struct GoalCase
{
    const char* name;
    int type;
    int secondsLeft;
    int after;
    int chances; // the home club's power plays: the second half of a double minor is one more
};

void PrintTo(const GoalCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimPenaltyBoxGoals : public CSimPenaltyBox, public ::testing::WithParamInterface<GoalCase>
{
};

TEST_P(CSimPenaltyBoxGoals, APowerPlayGoalEndsOrHalvesThePenalty)
{
    const GoalCase& c = GetParam();
    CPlayer* p = CallOnTheSheet(kAway, c.type);
    Play().penaltyStoppage = true;
    Sim().ChangeLines();
    p->m_Game.m_iPenaltyTimeLeft = c.secondsLeft;
    Play().penaltyRelease[kAway] = true;
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().stepSeconds = 0;
    Sim().AdvanceClock();
    EXPECT_FALSE(Play().penaltyRelease[kAway]);
    // A penalty ended by the goal leaves the box at once, the faceoff pending.
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, c.after == 0 ? -1 : c.after);
    EXPECT_EQ(Count(m_pHome, CStandingRecord::PowerPlayChances), c.chances);
    EXPECT_EQ(Count(m_pAway, CStandingRecord::ShorthandedChances), c.chances);
    // The box score and the game's team lines count what the season counts.
    EXPECT_EQ(BoxScorePowerPlays(kHome), c.chances);
    EXPECT_EQ(GetTeamGameSums(m_Game, 0).ppChances, c.chances);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSimPenaltyBoxGoals,
    ::testing::Values(GoalCase{"AMinorEnds", Minor, 80, 0, 1},
                      GoalCase{"ADoubleMinorInItsFirstHalfIsCutTo120", DoubleMinor, 200, 120, 2},
                      GoalCase{"ADoubleMinorInItsSecondHalfEnds", DoubleMinor, 100, 0, 1},
                      GoalCase{"AMajorIsNeverEndedEarly", Major, 250, 250, 1}),
    [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

// --- The extra attacker ---

TEST_F(CSimPenaltyBox, ATrailingSidePullsItsGoalieAtThePullTime)
{
    Play().period = 2;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    m_Game.m_iHomeGoals = 2;
    m_Game.m_iAwayGoals = 3;
    Play().puckSide = kHome;
    Play().zone = 13;
    Play().gameClock = 61;
    Sim().ChangeLines();
    EXPECT_FALSE(Play().pullPending[kHome]);
    Play().gameClock = 60;
    EXPECT_TRUE(Sim().ChangeLines().isEmpty());
    EXPECT_TRUE(Play().pullPending[kHome]);
    CPlayer* goalie = Play().GoalieOnIce(kHome);
    const QStringList lines = Sim().ChangeLines();
    // The pull is told as an announcement of the side's club.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("**"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("pull their goalie"))) << lines.first().toStdString();
    EXPECT_TRUE(Play().extraAttacker[kHome]);
    EXPECT_EQ(Play().GoalieInNet(kHome), nullptr);
    EXPECT_EQ(Play().pulledGoalieHolder, goalie);
    ASSERT_NE(Play().onIce[kHome][5], nullptr);
    EXPECT_TRUE(Play().onIce[kHome][5]->IsForward());

    // A faceoff back in the own half ends it and the goalie returns, told once.
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().zone = 11;
    const QStringList back = Sim().ChangeLines();
    ASSERT_EQ(back.size(), 1);
    EXPECT_TRUE(back.first().startsWith(QStringLiteral("**")));
    EXPECT_TRUE(back.first().contains(QStringLiteral("back in the net"))) << back.first().toStdString();
    EXPECT_FALSE(Play().extraAttacker[kHome]);
    EXPECT_EQ(Play().GoalieInNet(kHome), goalie);
    EXPECT_EQ(Play().pulledGoalieHolder, nullptr);
}

// A trailing side a man short gets its goalie back at the faceoff and keeps him
// in until the penalty is over: one line for the pull, one for the return.
TEST_F(CSimPenaltyBox, AShortHandedSideIsToldPullingAndReturningOnce)
{
    Play().period = 2;
    m_Game.m_iHomeGoals = 2;
    m_Game.m_iAwayGoals = 3;
    Play().gameClock = 50;
    QStringList told;
    const auto attack = [&]
    {
        Play().phase = CGameInPlay::PhasePuckInPlay;
        Play().puckSide = kHome;
        Play().zone = 20;
        told << Sim().ChangeLines();
        told << Sim().ChangeLines();
    };
    attack();
    ASSERT_TRUE(Play().goaliePulled[kHome]);
    Call(kHome, 0);
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().zone = 20;
    told << Sim().ChangeLines();
    EXPECT_FALSE(Play().goaliePulled[kHome]);
    // The draws of the penalty: the puck comes back to them again and again.
    for (int draw = 0; draw < 3; ++draw)
    {
        attack();
        Play().phase = CGameInPlay::PhaseFaceoff;
        told << Sim().ChangeLines();
    }
    EXPECT_FALSE(Play().goaliePulled[kHome]);
    EXPECT_EQ(told.filter(QStringLiteral("pull their goalie")).size(), 1) << told.join(u'|').toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("back in the net")).size(), 1) << told.join(u'|').toStdString();
}

TEST_F(CSimPenaltyBox, NoPullWithTheClockRunOut)
{
    Play().period = 2;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    m_Game.m_iHomeGoals = 2;
    m_Game.m_iAwayGoals = 3;
    Play().puckSide = kHome;
    Play().zone = 20;
    Play().gameClock = 1;
    Sim().ChangeLines();
    ASSERT_TRUE(Play().pullPending[kHome]);
    Play().gameClock = 0;
    EXPECT_TRUE(Sim().ChangeLines().filter(QStringLiteral("pull their goalie")).isEmpty());
    EXPECT_FALSE(Play().goaliePulled[kHome]);
}

TEST_F(CSimPenaltyBox, APendingPullIsDroppedWhenThePuckIsLost)
{
    Play().period = 2;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    m_Game.m_iHomeGoals = 1;
    m_Game.m_iAwayGoals = 3;
    Play().puckSide = kHome;
    Play().zone = 20;
    Play().gameClock = 90;
    Sim().ChangeLines();
    ASSERT_TRUE(Play().pullPending[kHome]);
    Play().puckSide = kAway;
    Play().zone = 5;
    EXPECT_TRUE(Sim().ChangeLines().isEmpty());
    EXPECT_FALSE(Play().pullPending[kHome]);
    EXPECT_FALSE(Play().goaliePulled[kHome]);
}

TEST_F(CSimPenaltyBox, ATrailingSidePullsAtItsOwnPullTimes)
{
    // The club's tactics pull the goalie four minutes from the end one goal
    // down, five minutes two goals down; the other club's times are the usual.
    struct Case
    {
        const char* name;
        int behind, clock;
        bool pulls;
    };
    const Case cases[] = {
        {"one down before the time", 1, 241, false},
        {"one down at the time", 1, 240, true},
        {"two down before the time", 2, 301, false},
        {"two down at the time", 2, 300, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().period = 2;
        Play().phase = CGameInPlay::PhasePuckInPlay;
        Play().pullTimes = {{{60, 90}, {240, 300}}};
        Play().pullPending = {};
        m_Game.m_iHomeGoals = 1;
        m_Game.m_iAwayGoals = static_cast<uint16_t>(1 + c.behind);
        Play().puckSide = kHome;
        Play().zone = 13;
        Play().gameClock = c.clock;
        Sim().ChangeLines();
        EXPECT_EQ(Play().pullPending[kHome], c.pulls);
    }
}

TEST_F(CSimPenaltyBox, NobodyPullsInATieOrThreeGoalsDown)
{
    Play().period = 2;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().puckSide = kHome;
    Play().zone = 20;
    Play().gameClock = 10;
    for (int away : {0, 3})
    {
        m_Game.m_iHomeGoals = 0;
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
        Sim().ChangeLines();
        EXPECT_FALSE(Play().pullPending[kHome]) << away;
    }
}

// --- The clock ---

TEST_F(CSimPenaltyBox, AStepOfNoSecondsStillRestsEverybodyAtAStoppage)
{
    CPlayer* p = Play().onIce[kHome][1];
    p->m_Game.m_iShiftEnergy = 5;
    Play().phase = CGameInPlay::PhaseFaceoff;
    Play().stepSeconds = 0;
    Sim().AdvanceClock();
    EXPECT_EQ(p->m_Game.m_iShiftEnergy, 15);
    p->m_Game.m_iShiftEnergy = -85;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 30;
    Sim().AdvanceClock();
    EXPECT_EQ(p->m_Game.m_iShiftEnergy, -90);
}

TEST_F(CSimPenaltyBox, AManOutOfPositionIsTimedThere)
{
    CPlayer* p = Play().onIce[kHome][0];
    p->m_iPosition = CPlayer::PosCentre;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 7;
    Sim().AdvanceClock();
    EXPECT_EQ(Sim().OutOfPositionSecondsOf(Play().GameIndexOf(p))[CPlayer::PosLeftWing], 7);
    const int centre = Play().GameIndexOf(Play().onIce[kHome][1]);
    EXPECT_EQ(Sim().OutOfPositionSecondsOf(centre)[CPlayer::PosCentre], 0);
}

// The same men on the ice while the manpower moves: each new stint times a
// man out of his position only at even strength, and his time as the
// manpower of his side makes it.
TEST_F(CSimPenaltyBox, AStintAtANewManpowerTimesTheSameMenByIt)
{
    CPlayer* p = Play().onIce[kHome][0];
    p->m_iPosition = CPlayer::PosCentre;
    const int index = Play().GameIndexOf(p);
    const int killer = Play().GameIndexOf(Play().onIce[kAway][0]);
    const int evenBefore = Sim().GameEvenSeconds(p);
    Play().phase = CGameInPlay::PhasePuckInPlay;
    struct Stint
    {
        int situation;
        int seconds;
    };
    for (const Stint& stint : {Stint{CGameInPlay::EvenStrength, 7}, Stint{CGameInPlay::HomePowerPlay54, 5},
                               Stint{CGameInPlay::EvenStrength, 3}})
    {
        Play().situation = stint.situation;
        Play().stepSeconds = stint.seconds;
        Sim().AdvanceClock();
    }
    EXPECT_EQ(Sim().OutOfPositionSecondsOf(index)[CPlayer::PosLeftWing], 10);
    EXPECT_EQ(Sim().GameEvenSeconds(p) - evenBefore, 10);
    EXPECT_EQ(Sim().ShiftSecondsOf(index)[CGameInPlay::ShiftPowerPlay], 5);
    EXPECT_EQ(Sim().ShiftSecondsOf(killer)[CGameInPlay::ShiftShortHanded], 5);
    EXPECT_EQ(Sim().ShiftSecondsOf(killer)[CGameInPlay::ShiftEven], 10);
}

TEST_F(CSimPenaltyBox, AGoalieIsNeverHurtWithoutABackup)
{
    Play().goalies[CGameInPlay::HomeBackup] = nullptr;
    Play().phase = CGameInPlay::PhasePuckInPlay;
    Play().stepSeconds = 1;
    // An injury step, kind 0, the home side, the goalie.
    g_Random.ScriptReals({0.05, 0.1, 0.9, 0.05});
    EXPECT_TRUE(Sim().AdvanceClock().isEmpty());
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_FALSE(Play().GoalieOnIce(kHome)->m_Game.m_bOutOfGame);
}
} // namespace

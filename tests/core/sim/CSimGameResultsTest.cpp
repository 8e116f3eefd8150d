/*
 * Writes a final score and the shootout and overtime values by hand, books the game through
 * FinishGame and reads the counters that come out. CSimGameResults fixes the points rules and the
 * two clubs, and CSimGameResultsSeries puts a tournament final on top. The booking happens inside
 * FinishGame, so tournament, staff and game type have to be set before it is called. The finishing
 * tests record no goal events, so a goal count there shows only what the booking itself adds. The
 * last two tests finish nothing: they fill the event list and ask who scored the winning and the
 * tying goal.
 */
#include "core/league/CGameEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/team/CTeamSeason.h"
#include "core/tournament/CTournament.h"

#include <ostream>
#include <vector>

// A finished game in the books: how its result is classified, and where it goes
// for each kind of game: the standings, a group table, a series, the staff's records.
namespace
{
using Counter = uint16_t CStandingRecord::*;

class CSimGameResults : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        // A win of any kind is worth two points, a draw or a loss after regulation one. The points
        // expected below follow from this: an overtime loss gives 1, and a regulation loss, which
        // has no setting here, gives 0.
        m_pRules->SetPointsWin(2);
        m_pRules->SetPointsWinOvertime(2);
        m_pRules->SetPointsWinPenalties(2);
        m_pRules->SetPointsLossOvertime(1);
        m_pRules->SetPointsLossPenalties(1);
        m_pRules->SetPointsDraw(1);
        SetUpGame();
        // These tests do not call InitGame themselves, so the clubs are handed to the play state
        // here.
        Play().homeTeam = m_pHome;
        Play().awayTeam = m_pAway;
    }

    // Ends the game at the given score. The score and both overtime values go in first because
    // FinishGame classes and books the result from them. The goals are narrowed to 16 bits without
    // a sign, so they must not be negative.
    void Finish(int home, int away, bool shootout, int overtimePeriods)
    {
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
        Play().shootoutPlayed = shootout;
        Play().overtimePeriods = overtimePeriods;
        Sim().FinishGame(false);
    }

    // Hires a person for the club. Every role but the general manager is also entered as the
    // club's head coach, the manager-coach included, and a second coach for the same club would
    // take the first one's place there.
    CPersonnel* Staff(CTeam* team, int role)
    {
        CPersonnel* s = m_World.AddStaff(role, team->m_iId);
        if (role != CPersonnel::RoleGeneralManager)
            team->m_iHeadCoachId = s->m_iId;
        return s;
    }
};

struct ResultCase
{
    const char* name;
    int home, away;
    bool shootout;
    int overtimePeriods;
    CSim::GameResult result;
    // Pointers to members, so that one test body can read a different counter for each row. The
    // first two are read from the home club's record and the third from the away club's: an away
    // win in overtime names an overtime loss, a home overtime loss and an overtime win.
    Counter homeCounter, homeGameCounter, awayCounter;
    int homePoints, awayPoints;
};

// GoogleTest finds this by argument type and prints the row's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimGameResultsLeague : public CSimGameResults, public ::testing::WithParamInterface<ResultCase>
{
};

TEST_P(CSimGameResultsLeague, ALeagueGameGoesIntoTheStandings)
{
    const ResultCase& c = GetParam();
    m_Game.m_iHomeGoals = static_cast<uint16_t>(c.home);
    m_Game.m_iAwayGoals = static_cast<uint16_t>(c.away);
    Play().shootoutPlayed = c.shootout;
    Play().overtimePeriods = c.overtimePeriods;
    // Asked before the game is booked, so the classification is checked from the score, the
    // shootout flag and the overtime count alone.
    EXPECT_EQ(Sim().ClassifyResult(), c.result);
    Sim().FinishGame(false);
    const CStandingRecord& home = m_pHome->m_currentSeason;
    const CStandingRecord& away = m_pAway->m_currentSeason;
    EXPECT_EQ(home.*c.homeCounter, 1);
    EXPECT_EQ(home.*c.homeGameCounter, 1);
    EXPECT_EQ(away.*c.awayCounter, 1);
    EXPECT_EQ(home.GetGamesPlayed(), 1);
    EXPECT_EQ(away.GetGamesPlayed(), 1);
    EXPECT_EQ(home.m_iPoints, c.homePoints);
    EXPECT_EQ(away.m_iPoints, c.awayPoints);
    EXPECT_TRUE(m_Game.m_bPlayed);
}

using S = CStandingRecord;
// The shootout row also has one overtime period, so the shootout flag has to outrank the overtime
// count. The tie has one too, and is still a tie because the score is level. GoogleTest builds the
// test names from the last argument, so each name must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSimGameResultsLeague,
    ::testing::Values(ResultCase{"HomeWinInRegulation", 3, 1, false, 0, CSim::GameResult::Regulation,
                                 &S::m_iRegulationWins, &S::m_iHomeRegulationWins, &S::m_iRegulationLosses, 2,
                                 0},
                      ResultCase{"AwayWinInOvertime", 1, 2, false, 1, CSim::GameResult::Overtime,
                                 &S::m_iOvertimeLosses, &S::m_iHomeOvertimeLosses, &S::m_iOvertimeWins, 1, 2},
                      ResultCase{"ShootoutWinByOne", 3, 2, true, 1, CSim::GameResult::Shootout,
                                 &S::m_iShootoutWins, &S::m_iHomeShootoutWins, &S::m_iShootoutLosses, 2, 1},
                      // Without sudden death overtime can be won by two: the loser keeps its overtime point.
                      ResultCase{"TwoGoalOvertimeWin", 4, 2, false, 1, CSim::GameResult::Overtime,
                                 &S::m_iOvertimeWins, &S::m_iHomeOvertimeWins, &S::m_iOvertimeLosses, 2, 1},
                      ResultCase{"Tie", 2, 2, false, 1, CSim::GameResult::Tie, &S::m_iTies, &S::m_iHomeTies,
                                 &S::m_iTies, 1, 1}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// The goal that decides a shootout stands in the final score and on no
// player's line: the standings count it for the winner and against the loser.
TEST_F(CSimGameResults, TheShootoutDeciderCountsForTheWinnerAndAgainstTheLoser)
{
    // The away side wins 3-2, but with no player lines to add up only the decider is counted: 1
    // for the winner, not 3.
    Finish(2, 3, true, 1);
    EXPECT_EQ(m_pAway->m_currentSeason.m_iCount[S::GoalsFor], 1);
    EXPECT_EQ(m_pAway->m_currentSeason.m_iCount[S::GoalsAgainst], 0);
    EXPECT_EQ(m_pHome->m_currentSeason.m_iCount[S::GoalsFor], 0);
    EXPECT_EQ(m_pHome->m_currentSeason.m_iCount[S::GoalsAgainst], 1);
}

TEST_F(CSimGameResults, AnOvertimeWinAddsNoGoalBesidesThePlayersLines)
{
    // The same score as in the shootout test with only the flag changed. An overtime goal belongs
    // to its scorer's line, and there is none here, so all four counts stay 0.
    Finish(2, 3, false, 1);
    for (const CTeam* team : {m_pHome, m_pAway})
    {
        EXPECT_EQ(team->m_currentSeason.m_iCount[S::GoalsFor], 0);
        EXPECT_EQ(team->m_currentSeason.m_iCount[S::GoalsAgainst], 0);
    }
}

TEST_F(CSimGameResults, AGroupGameGoesIntoTheCompetitionTables)
{
    CTournament* t = m_World.AddTournament();
    // Round robin sends the game to the clubs' competition records. The series game further down
    // leaves this flag alone and gets no such record.
    t->m_bRoundRobin = true;
    m_Game.m_iType = CGame::TypeCompetition;
    m_Game.m_iCompetitionId = t->m_iId;
    Play().competition = t;
    Finish(1, 2, false, 1);
    // An assertion that stops the test, because first() must not be called on an empty list.
    ASSERT_EQ(m_pHome->m_vCompetitionRecords.size(), 1);
    ASSERT_EQ(m_pAway->m_vCompetitionRecords.size(), 1);
    const CStandingRecord& home = m_pHome->m_vCompetitionRecords.first();
    const CStandingRecord& away = m_pAway->m_vCompetitionRecords.first();
    EXPECT_EQ(home.m_iOvertimeLosses, 1);
    EXPECT_EQ(home.m_iHomeOvertimeLosses, 1);
    EXPECT_EQ(home.m_iPoints, 1);
    EXPECT_EQ(away.m_iOvertimeWins, 1);
    // The away club won, so its overtime win must not show up among the home ones.
    EXPECT_EQ(away.m_iHomeOvertimeWins, 0);
    EXPECT_EQ(away.m_iPoints, 2);
    // The league standings are not touched.
    EXPECT_EQ(m_pHome->m_currentSeason.GetGamesPlayed(), 0);
}

class CSimGameResultsSeries : public CSimGameResults
{
protected:
    CTournament* Final(bool twoLegs)
    {
        CTournament* t = m_World.AddTournament();
        t->SetCurrentRound(CTournament::RoundFinal);
        // The second index picks the club's id (0) or its tally (1). The tally starts at 0 and
        // counts wins in a series but goals in a two-leg round: a 3-2 home win leaves 1 and 0, or
        // 3 and 2.
        t->SetFinalSlot(0, 0, m_pHome->m_iId);
        t->SetFinalSlot(0, 1, 0);
        t->SetFinalSlot(1, 0, m_pAway->m_iId);
        t->SetFinalSlot(1, 1, 0);
        // Entry 3 of both arrays belongs to the final, the round made current above.
        t->m_aiSeriesLength[3] = twoLegs ? CTournament::SeriesBestOfThree : CTournament::SeriesBestOfSeven;
        t->m_abTwoLegs[3] = twoLegs;
        m_Game.m_iType = CGame::TypeCompetition;
        m_Game.m_iCompetitionId = t->m_iId;
        Play().competition = t;
        return t;
    }
};

TEST_F(CSimGameResultsSeries, ASeriesGameGivesTheWinnerOneWin)
{
    CTournament* t = Final(false);
    CPersonnel* homeCoach = Staff(m_pHome, CPersonnel::RoleHeadCoach);
    Finish(3, 2, false, 0);
    EXPECT_EQ(t->GetFinalSlot(0, 1), 1);
    EXPECT_EQ(t->GetFinalSlot(1, 1), 0);
    ASSERT_EQ(homeCoach->m_lSeasonLines.size(), 1);
    EXPECT_EQ(homeCoach->m_lSeasonLines.first()->m_iWins, 1);
    // A series win goes on the coach's line without points, where a league win brings him two.
    EXPECT_EQ(homeCoach->m_lSeasonLines.first()->m_iPoints, 0);
    EXPECT_EQ(m_pHome->m_vCompetitionRecords.size(), 0);
}

TEST_F(CSimGameResultsSeries, ATwoLegRoundCountsTheGoalsAndTheStaffOneGame)
{
    CTournament* t = Final(true);
    CPersonnel* awayCoach = Staff(m_pAway, CPersonnel::RoleHeadCoach);
    Finish(3, 2, false, 0);
    EXPECT_EQ(t->GetFinalSlot(0, 1), 3);
    EXPECT_EQ(t->GetFinalSlot(1, 1), 2);
    ASSERT_EQ(awayCoach->m_lSeasonLines.size(), 1);
    EXPECT_EQ(awayCoach->m_lSeasonLines.first()->m_iGames, 1);
    // The tally above took the goals of the leg, while the coach's line takes its result: one
    // game, one loss.
    EXPECT_EQ(awayCoach->m_lSeasonLines.first()->m_iLosses, 1);
}

TEST_F(CSimGameResultsSeries, ADrawnSeriesGameIsNoResultForTheStaff)
{
    Final(true);
    CPersonnel* homeCoach = Staff(m_pHome, CPersonnel::RoleHeadCoach);
    Finish(2, 2, false, 0);
    // A draw leaves no line at all, not a line with zeros.
    EXPECT_TRUE(homeCoach->m_lSeasonLines.isEmpty());
}

TEST_F(CSimGameResults, TheStaffRecordEachGameOnceAPerson)
{
    // One person in both posts, who must get a single line with one game on it. The away club has
    // two people for the same posts, and each of them gets a line.
    CPersonnel* managerCoach = Staff(m_pHome, CPersonnel::RoleManagerCoach);
    CPersonnel* manager = Staff(m_pAway, CPersonnel::RoleGeneralManager);
    CPersonnel* coach = Staff(m_pAway, CPersonnel::RoleHeadCoach);
    Finish(2, 3, false, 1);
    ASSERT_EQ(managerCoach->m_lSeasonLines.size(), 1);
    const CStaffSeasonLine& loser = *managerCoach->m_lSeasonLines.first();
    EXPECT_EQ(loser.m_iGames, 1);
    EXPECT_EQ(loser.m_iOvertimeLosses, 1);
    EXPECT_EQ(loser.m_iPoints, 1);
    EXPECT_EQ(loser.m_iKind, 1);
    for (const CPersonnel* s : {manager, coach})
    {
        ASSERT_EQ(s->m_lSeasonLines.size(), 1);
        EXPECT_EQ(s->m_lSeasonLines.first()->m_iWins, 1);
        EXPECT_EQ(s->m_lSeasonLines.first()->m_iPoints, 2);
    }
}

TEST_F(CSimGameResults, TheGameWinnerPutsTheWinnerOnePastTheLosersTotal)
{
    // 5-3 for the home side: its fourth goal, the seventh of the game, wins it.
    for (int home : {1, 0, 1, 0, 0, 1, 1, 1})
    {
        // The score runs 1-0, 1-1, 2-1, 2-2, 2-3, 3-3, 4-3, 5-3. The losers end on 3, so the goal
        // at index 6 wins the game and not the last one.
        CGameEvent e;
        e.m_iKind = CGameEvent::Goal;
        e.m_iTeam = static_cast<uint16_t>(home ? m_pHome->m_iId : m_pAway->m_iId);
        // A new player for each goal, so that the scorer found tells which goal was picked.
        e.m_iPlayer1 = m_World.AddPlayer()->m_iId;
        m_Game.m_vEvents.append(e);
    }
    EXPECT_EQ(Sim().FindGameWinningScorer(), DATABASE::GetPlayer(m_Game.m_vEvents.at(6).m_iPlayer1));

    // Level in goals (a shootout decided it): nobody.
    m_Game.m_vEvents.resize(2);
    EXPECT_EQ(Sim().FindGameWinningScorer(), nullptr);
}

// The goals of a game by side and period (1 to 3 regulation, 4 overtime, 5 the
// shootout): who scored the winner and who the goal that took it past regulation level.
TEST_F(CSimGameResults, TheWinnerAndTheTyingGoalComeFromTheGoalsInPlay)
{
    struct Goal
    {
        bool home;
        int period;
    };
    struct Case
    {
        const char* name;
        std::vector<Goal> goals;
        int winner; // the index of the winning goal, -1 none
        int tying;  // the index of the game-tying goal, -1 none
    };
    // In the second case the goals run 0-1, 1-1, 1-2, 2-2, 3-2: index 3 ties and index 4 wins. In
    // the third the shootout goals are left out, so play ends 1-1 with no winner. A game level at
    // 0-0 after regulation has no tying goal.
    const Case cases[] = {
        {"a regulation win that was level once", {{true, 1}, {false, 2}, {true, 3}}, 2, -1},
        {"level after regulation, won in overtime",
         {{false, 1}, {true, 2}, {false, 2}, {true, 3}, {true, 4}},
         4,
         3},
        {"level after regulation, won in the shootout",
         {{true, 1}, {false, 3}, {true, 5}, {false, 5}, {true, 5}},
         -1,
         1},
        {"no goal until overtime", {{false, 4}}, 0, -1},
        {"a tie", {{true, 2}, {false, 3}}, -1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one game, so goals left from the case before would change the score.
        m_Game.m_vEvents.clear();
        for (const Goal& goal : c.goals)
        {
            CGameEvent e;
            e.m_iKind = CGameEvent::Goal;
            e.m_iPeriod = static_cast<uint16_t>(goal.period);
            e.m_iTeam = static_cast<uint16_t>(goal.home ? m_pHome->m_iId : m_pAway->m_iId);
            e.m_iPlayer1 = m_World.AddPlayer()->m_iId;
            m_Game.m_vEvents.append(e);
        }
        // Looks the event up when called, so it has to be used while this case's goals are still
        // in the list.
        auto scorer = [this](int index)
        { return index < 0 ? nullptr : DATABASE::GetPlayer(m_Game.m_vEvents.at(index).m_iPlayer1); };
        EXPECT_EQ(Sim().FindGameWinningScorer(), scorer(c.winner));
        EXPECT_EQ(Sim().FindGameTyingScorer(), scorer(c.tying));
    }
}
} // namespace

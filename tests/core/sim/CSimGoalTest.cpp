/*
 * Checks what follows once a shot has reached the net, from the text of a goal to the faceoff or
 * rebound after a save. The goal tests place the puck with ShootFrom, then run DescribeGoal for
 * the text alone or ScoreGoal for the goal with all its credits; the others call
 * ReactToGoalAgainst or ShotFollowUp directly. Random decisions are scripted through g_Random,
 * where the number and order of the reals matter as much as their values. Tables run their rows on
 * one and the same game, so events and records carry over unless a row sets them again.
 */
#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/ShotFixture.h"

#include <vector>

// A goal and a save: the credits, the lines, the goalies of record, the
// goalie's reaction and what follows a save.
namespace
{
class CSimGoal : public ShotFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it prepares the play state and teams that are changed
        // here. The team names set below appear word for word in the expected lines.
        ShotFixture::SetUp();
        Play().commentary = false;
        m_pHome->m_sName = QStringLiteral("Harbour City");
        m_pAway->m_sName = QStringLiteral("Northfield");
    }

    // The draws of placing a shot of the side on the rink drawing from its zone.
    std::vector<double> ShotPositionDraws(int side)
    {
        // A trial run counts the draws, because their number depends on the zone. Call it after
        // ShootFrom, so that the play state is that of the real shot, and before ScriptReals. The
        // 0.5s returned go to the front of the script and use up the position draws, so that the
        // rolls added behind them reach the decisions on the rebound.
        g_Random.ResetDrawCount();
        int x = 0, y = 0;
        Sim().GetShotPosition(x, y, side, false);
        return std::vector<double>(static_cast<size_t>(g_Random.DrawCount()), 0.5);
    }

    void Score(int home, int away)
    {
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
    }
};

// The score of a row is the one before the goal, and the text adds the goal itself: 1-2 with a
// home goal reads as tied at 2. The team named in the line has its goals first, whoever scored: at
// 1-5 a home goal gives Northfield's lead as 5 - 2.
TEST_F(CSimGoal, TheScoreStateLine)
{
    struct Case
    {
        const char* name;
        int home, away, side;
        const char* line;
    };
    const Case cases[] = {
        {"home ties from 1-2", 1, 2, 1, "The game is now tied at 2"},
        {"home pulls within one from 1-3", 1, 3, 1,
         "Harbour City pulls within just one goal. The new score is 2 - 3."},
        {"home still trails by two from 0-3", 0, 3, 1,
         "Harbour City still trails by two goals. The new score is 1 - 3."},
        {"away still leads comfortably at 5-1", 1, 5, 1,
         "Northfield still with a comfortable lead. The new score is 5 - 2."},
        {"away takes the lead from 2-2", 2, 2, 0,
         "Northfield takes the one goal lead. The new score is 3 - 2."},
        {"away goes two up from 1-2", 1, 2, 0,
         "Northfield with a two goal lead now. The new score is 3 - 1."},
        {"home pulls away from 3-1", 3, 1, 1,
         "Harbour City with a comfortable lead now. The new score is 4 - 1."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Score(c.home, c.away);
        ShootFrom(c.side, 20, 0);
        const QStringList lines = Sim().DescribeGoal(c.side, false, false).split('#', Qt::SkipEmptyParts);
        // Without commentary only the score and the faceoff.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(lines[1],
                  (c.side == 1 ? CGameInPlay::HighlightMark() : QString()) + "And we'll have a faceoff.");
    }
}

// The text counts the goal being described on top of the stored numbers: 2 goals in the game entry
// read as the third, 9 in the season line as number 10. DescribeGoal must therefore see the
// entries before the goal is added to them.
TEST_F(CSimGoal, TheScorersCountsAndAssists)
{
    Play().commentary = true;
    ShootFrom(CGameInPlay::Home, 20, 0);
    CPlayer* scorer = Play().puckCarrier;
    scorer->m_pGameSkaterEntry->m_iGoals = 2;
    scorer->m_pGameSkaterLine->m_iGoals = 9;
    // The passers are named in the order of this array.
    Play().passers = {Play().onIce[1][0], Play().onIce[1][2]};
    QStringList lines = Sim().DescribeGoal(CGameInPlay::Home, false, false).split('#', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines[0].startsWith("&&"));
    EXPECT_TRUE(lines.contains("That was his third goal of the night. It is the hattrick!"));
    EXPECT_TRUE(lines.contains("It's goal number 10 this season."));
    EXPECT_TRUE(
        lines.contains(QString("He was assisted by %1 and %2.")
                           .arg(Play().onIce[1][0]->GetLastName(), Play().onIce[1][2]->GetLastName())));

    // A first goal of a game type without a season line: no season line at all.
    m_Game.m_iType = 2;
    scorer->m_pGameSkaterEntry->m_iGoals = 0;
    Play().passers = {};
    lines = Sim().DescribeGoal(CGameInPlay::Home, false, false).split('#', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("The goal was unassisted."));
    EXPECT_FALSE(lines.contains("That was his second goal of the night!"));
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith("It's")) << line.toStdString();
}

// A goal is also a shot, so the scorer's shots and the goalie's shots against rise along with it.
// The event holds the scorer, the two assistants and the beaten goalie in that order, with -1 for
// the missing second assistant. Detail 1 is even strength.
TEST_F(CSimGoal, AGoalIsCreditedOnceToEverybody)
{
    ShootFrom(CGameInPlay::Away, 20, 0);
    CPlayer* scorer = Play().puckCarrier;
    CPlayer* assistant = Play().onIce[0][0];
    Play().passers = {assistant, nullptr};
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Home);
    CPlayer* homeSkater = Play().onIce[1][3];
    const QString text = Sim().ScoreGoal(CGameInPlay::Away, 0, false, false);
    EXPECT_EQ(m_Game.GetAwayScore(), 1);
    EXPECT_EQ(scorer->m_pGameSkaterEntry->m_iGoals, 1);
    EXPECT_EQ(scorer->m_pGameSkaterEntry->m_iShots, 1);
    EXPECT_EQ(scorer->m_pGameSkaterEntry->m_iPlusMinus, 1);
    EXPECT_EQ(assistant->m_pGameSkaterEntry->m_iAssists, 1);
    EXPECT_EQ(homeSkater->m_pGameSkaterEntry->m_iPlusMinus, -1);
    EXPECT_EQ(homeSkater->m_pGameSkaterEntry->m_OnIce[CSkaterIceCounts::GoalsAgainst], 1);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iGoalsAgainst, 1);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iShotsAgainst, 1);
    ASSERT_EQ(m_Game.m_vEvents.size(), 1);
    const CGameEvent& e = m_Game.m_vEvents[0];
    EXPECT_EQ(e.m_iKind, CGameEvent::Goal);
    EXPECT_EQ(e.m_iDetail, 1);
    EXPECT_EQ(e.m_iTeam, m_pAway->m_iId);
    EXPECT_EQ(e.m_iPlayer1, scorer->GetId());
    EXPECT_EQ(e.m_iPlayer2, assistant->GetId());
    EXPECT_EQ(e.m_iPlayer3, -1);
    EXPECT_EQ(e.m_iPlayer4, goalie->GetId());
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
    EXPECT_EQ(Play().zone, 11);
    EXPECT_EQ(Play().decidingScorer, scorer);
    EXPECT_TRUE(text.endsWith("And we'll have a faceoff."));
}

// A goalie who sets up a goal has the assist on his goalie line, where his
// season's goals, assists and points are read; he gets no skater line for it.
TEST_F(CSimGoal, AGoaliesAssistGoesOnHisGoalieLine)
{
    ShootFrom(CGameInPlay::Home, 20, 0);
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Home);
    Play().passers = {goalie, nullptr};
    // Counted before the goal, so that a skater season line added for the goalie would show.
    const size_t skaterLines = goalie->m_lSkaterSeasonLines.size();
    Sim().ScoreGoal(CGameInPlay::Home, 0, false, false);
    ASSERT_NE(goalie->m_pGameGoalieEntry, nullptr);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iAssists, 1);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iGoals, 0);
    // Stays null even with an assist to his name, so code that goes through the passers cannot
    // take a skater entry for granted.
    EXPECT_EQ(goalie->m_pGameSkaterEntry, nullptr);
    EXPECT_EQ(goalie->m_lSkaterSeasonLines.size(), skaterLines);
    ASSERT_NE(goalie->m_pGameGoalieLine, nullptr);
    EXPECT_EQ(goalie->m_pGameGoalieLine->m_iAssists, 1);
    // The totals are summed up on request: GoalieTotals() is read only after this call, which
    // makes 0 goals and 1 assist into 1 point.
    goalie->SumGoalieStats(CPlayer::CurrentSeason(), m_pLeague->GetId(), -1, 1, -1);
    EXPECT_EQ(goalie->GoalieTotals().m_iAssists, 1);
    EXPECT_EQ(goalie->GoalieTotals().m_iPoints, 1);
}

// The side that concedes gets a penalty released, and only if the scorers had the extra man.
// Detail tells the strengths apart: 1 even, 2 power play, 3 short-handed. At 5 on 3 the
// short-handed side is released as well.
TEST_F(CSimGoal, OnlyAPowerPlayGoalEndsAPenalty)
{
    struct Case
    {
        const char* name;
        int situation, side;
        bool homeReleased, awayReleased;
        int strength;
    };
    const Case cases[] = {
        {"home power play", CGameInPlay::HomePowerPlay54, 1, false, true, 2},
        {"four on four", CGameInPlay::FourOnFour, 1, false, false, 1},
        {"short-handed goal", CGameInPlay::AwayPowerPlay54, 1, false, false, 3},
        {"away power play 5 on 3", CGameInPlay::AwayPowerPlay53, 0, true, false, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShootFrom(c.side, 20, 0);
        Play().situation = c.situation;
        // Both sides have a penalty running, so a release on the wrong side would show up.
        Play().penaltyCounts = {1, 1, 0, 0};
        Play().penaltyRelease = {};
        Sim().ScoreGoal(c.side, 0, false, false);
        EXPECT_EQ(Play().penaltyRelease[CGameInPlay::Home], c.homeReleased);
        EXPECT_EQ(Play().penaltyRelease[CGameInPlay::Away], c.awayReleased);
        // Events pile up over the rows, so the goal of this row is the last one.
        EXPECT_EQ(m_Game.m_vEvents.last().m_iDetail, c.strength);
    }
}

// The rows build on each other, because the record is not reset between them. At 1-1 a home goal
// makes a winner and a loser; at 1-2 it levels the game, which clears both and notes the two
// goalies as level. From 2-1 to 3-1 the lead does not change hands, so the entries of the row
// before must still stand. The overtime goal clears the level pair and puts the beaten goalie in
// RecordLateLoser, not RecordLoser.
TEST_F(CSimGoal, GoaliesOfRecord)
{
    CPlayer* home = Play().GoalieOnIce(CGameInPlay::Home);
    CPlayer* away = Play().GoalieOnIce(CGameInPlay::Away);
    auto& record = Play().goaliesOfRecord;
    struct Case
    {
        const char* name;
        int period, home, away, side;
        CPlayer *winner, *loser, *homeLevel, *awayLevel, *lateLoser;
        int phase;
    };
    const Case cases[] = {
        {"2-1 in regulation", 1, 1, 1, 1, home, away, nullptr, nullptr, nullptr, CGameInPlay::PhaseFaceoff},
        {"level again", 2, 1, 2, 1, nullptr, nullptr, home, away, nullptr, CGameInPlay::PhaseFaceoff},
        {"3-1 leaves the record", 2, 2, 1, 1, nullptr, nullptr, home, away, nullptr,
         CGameInPlay::PhaseFaceoff},
        {"sudden death", 3, 2, 2, 0, away, nullptr, nullptr, nullptr, home,
         CGameInPlay::PhaseSuddenDeathGoal},
    };
    m_pRules->SetSuddenDeath(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShootFrom(c.side, 20, 0);
        Play().period = c.period;
        Score(c.home, c.away);
        Sim().ScoreGoal(c.side, 0, false, false);
        EXPECT_EQ(record[CGameInPlay::RecordWinner], c.winner);
        EXPECT_EQ(record[CGameInPlay::RecordLoser], c.loser);
        EXPECT_EQ(record[CGameInPlay::RecordHomeLevel], c.homeLevel);
        EXPECT_EQ(record[CGameInPlay::RecordAwayLevel], c.awayLevel);
        EXPECT_EQ(record[CGameInPlay::RecordLateLoser], c.lateLoser);
        EXPECT_EQ(Play().phase, c.phase);
    }
}

// The goal from 3-3 to 4-3 fills the same entries as in sudden death, with the beaten goalie as
// late loser. Only the phase differs: play goes on with a faceoff.
TEST_F(CSimGoal, AnOvertimeGoalWithoutSuddenDeathStillDecidesTheGoalies)
{
    m_pRules->SetSuddenDeath(false);
    CPlayer* home = Play().GoalieOnIce(CGameInPlay::Home);
    CPlayer* away = Play().GoalieOnIce(CGameInPlay::Away);
    ShootFrom(CGameInPlay::Home, 20, 0);
    Play().period = CGameInPlay::PeriodOvertime;
    Score(3, 3);
    Sim().ScoreGoal(CGameInPlay::Home, 0, false, false);
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordWinner], home);
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordLateLoser], away);
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordHomeLevel], nullptr);
}

TEST_F(CSimGoal, ALosingSideWithItsGoaliePulledStillHasALosingGoalie)
{
    // Fetched while he is still in the net; after the next two lines pulledGoalieHolder is what
    // leads to him.
    CPlayer* away = Play().GoalieOnIce(CGameInPlay::Away);
    Play().goaliePulled[CGameInPlay::Away] = true;
    Play().pulledGoalieHolder = away;
    ShootFrom(CGameInPlay::Home, 20, 0);
    Play().period = 2;
    Score(2, 2);
    Sim().ScoreGoal(CGameInPlay::Home, 0, false, false);
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordLoser], away);
    // A goal into the empty net has a count of its own and leaves his goals against at 0, although
    // he takes the loss.
    EXPECT_EQ(away->m_pGameGoalieEntry->m_iEmptyNetGoalsAgainst, 1);
    EXPECT_EQ(away->m_pGameGoalieEntry->m_iGoalsAgainst, 0);
}

TEST_F(CSimGoal, TheGoalieIsShakenOrSteadied)
{
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Home);
    Play().goalies[CGameInPlay::HomeBackup] = nullptr; // no backup: no replacement draw
    // Reads the rating from the snapshot, not from the player. The -1 for a goalie without an
    // entry matches none of the rows, so a missing entry fails the test.
    auto value = [&](int a)
    {
        for (const CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
            if (entry.player == goalie->GetId())
                return static_cast<int>(entry.ratings[a]);
        return -1;
    };
    struct Case
    {
        const char* name;
        int toughness, against, start;
        std::vector<double> reals;
        int expected;
    };
    const Case cases[] = {
        {"no confidence draw", 10, 0, 10, {0.34}, 10},
        {"shaken", 5, 0, 10, {0.33, 0.9}, 9},
        {"a value of 1 stays", 5, 0, 1, {0.1, 0.9}, 1},
        {"steadied", 15, 2, 10, {0.1, 0.0}, 11},
        {"a value of 20 stays", 15, 2, 20, {0.1, 0.0}, 20},
        {"never steadied after three", 15, 3, 10, {0.1, 0.0}, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        goalie->m_Game.m_aAttributes[CPlayer::AttrMentalToughness] = static_cast<uint16_t>(c.toughness);
        goalie->m_pGameGoalieEntry->m_iGoalsAgainst = static_cast<uint16_t>(c.against);
        // The rating is kept twice, in the snapshot and in the player's game attributes, and the
        // reaction has to change both. Starting the two from the same value lets the checks below
        // notice if one is left behind.
        for (CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
            if (entry.player == goalie->GetId())
                for (int a : {CPlayer::AttrGPositioning, CPlayer::AttrRebound, CPlayer::AttrRecovery,
                              CPlayer::AttrReflexes})
                {
                    entry.ratings[a] = c.start;
                    goalie->m_Game.m_aAttributes[a] = static_cast<uint16_t>(c.start);
                }
        g_Random.ScriptReals(c.reals);
        Sim().ReactToGoalAgainst(CGameInPlay::Home);
        // An empty script means exactly the listed draws were taken; in the first row it shows
        // that a failed first draw takes no second one.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        for (int a :
             {CPlayer::AttrGPositioning, CPlayer::AttrRebound, CPlayer::AttrRecovery, CPlayer::AttrReflexes})
            EXPECT_EQ(value(a), c.expected);
        EXPECT_EQ(goalie->GetGameAttribute(CPlayer::AttrReflexes), c.expected);
    }
}

TEST_F(CSimGoal, TheCoachPullsAShakenGoalie)
{
    // The counters of a side lie together, one for each kind, so the block of a side starts at the
    // number of kinds times the side. Regulation comes first in it.
    constexpr int kAwayRegulation = int(CGameInPlay::GoalieCounterKinds) * int(CGameInPlay::Away);
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Away);
    goalie->m_Game.m_aAttributes[CPlayer::AttrMentalToughness] = 5;
    // The fourth goal against in regulation: pressure 60, 60 - 5 = 55 against v from 1 to 101.
    Play().goalieCounters[kAwayRegulation] = 3;
    Play().period = 1;
    // The 0.5 is over the limit for a confidence draw, so the next real goes to the replacement.
    // It gives v = 1 + 0.545 * 100 = 55.5, not below 55, and the goalie stays in.
    g_Random.ScriptReals({0.5, 0.545});
    Sim().ReactToGoalAgainst(CGameInPlay::Away);
    EXPECT_FALSE(Play().goalieRelief[CGameInPlay::Away]);
    EXPECT_EQ(Play().goalieCounters[kAwayRegulation], 4);

    // The counter is not set back, so this call starts from 4 goals. The lower draw, 1 + 0.535 *
    // 100 = 54.5, now brings the relief.
    g_Random.ScriptReals({0.5, 0.535});
    Sim().ReactToGoalAgainst(CGameInPlay::Away);
    EXPECT_TRUE(Play().goalieRelief[CGameInPlay::Away]);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);

    // Without a backup nobody comes in, and no draw is taken for it.
    Play().goalieRelief = {};
    Play().goalies[CGameInPlay::AwayBackup] = nullptr;
    // The 0.0 stands ready for a replacement draw and must be left over, hence the one scripted
    // real expected at the end.
    g_Random.ScriptReals({0.5, 0.0});
    Sim().ReactToGoalAgainst(CGameInPlay::Away);
    EXPECT_FALSE(Play().goalieRelief[CGameInPlay::Away]);
    EXPECT_EQ(g_Random.ScriptedLeft(), 1);
}

// A second roll of 1 or 50 covers the puck at once, while 51 leads to a scramble that costs two
// seconds before the freeze. Zones run three to a row, so 16 = 5 * 3 + 1 lies in the first column
// and its faceoff goes to 19, while 21 keeps the third column. The middle column has no spot of
// its own: a further draw, 0.2 here, picks 19.
TEST_F(CSimGoal, ASaveCoveredByTheGoalieStopsPlay)
{
    struct Case
    {
        const char* name;
        int zone;
        std::vector<double> reals;
        int faceoffZone, seconds;
        bool scramble;
    };
    const Case cases[] = {
        {"covered, third column", 21, {Roll(20), Roll(50)}, 21, 0, false},
        {"covered, first column", 16, {Roll(1), Roll(1)}, 19, 0, false},
        {"after a scramble, middle column", 20, {Roll(5), Roll(51), Roll(100), 0.2}, 19, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShootFrom(CGameInPlay::Home, c.zone, 0);
        // Set to 0 so that the seconds read below are those added by the follow-up alone.
        Play().stepSeconds = 0;
        std::vector<double> reals = ShotPositionDraws(CGameInPlay::Home);
        reals.insert(reals.end(), c.reals.begin(), c.reals.end());
        g_Random.ScriptReals(reals);
        // Earlier rows leave their events behind, so the check is for one more than before.
        const int events = m_Game.m_vEvents.size();
        Sim().ShotFollowUp(CGameInPlay::Home, 0, false, false);
        EXPECT_EQ(m_Game.m_vEvents.size(), events + 1);
        EXPECT_EQ(m_Game.m_vEvents.last().m_iKind, CGameEvent::ShotOnGoal);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_EQ(Play().zone, c.faceoffZone);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        EXPECT_EQ(Play().scrambleFreeze, c.scramble);
        EXPECT_EQ(Play().puckCarrier, nullptr);
    }
}

TEST_F(CSimGoal, AReboundWonByTheDefendersTurnsThePuckOver)
{
    SetOnIce(CPlayer::AttrDefensiveRead, 4);
    ShootFrom(CGameInPlay::Home, 20, 0);
    Play().stepSeconds = 0;
    std::vector<double> reals = ShotPositionDraws(CGameInPlay::Home);
    // A free rebound to zone 22, won by the defenders on the first roll.
    for (double r : {Roll(99), Roll(95), Roll(1)})
        reals.push_back(r);
    // Spare reals for the draws after the rebound is won. Their number is not checked, and
    // ClearScript drops those left over.
    reals.insert(reals.end(), 4, 0.5);
    g_Random.ScriptReals(reals);
    Sim().ShotFollowUp(CGameInPlay::Home, 0, false, false);
    g_Random.ClearScript();
    EXPECT_EQ(Play().puckSide, CGameInPlay::Away);
    // The zone is told from the side that has the puck, so the turnover turns it round: 25 - 22 =
    // 3.
    EXPECT_EQ(Play().zone, 3);
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_EQ(Play().stepResult, CGameInPlay::ShotReboundWon);
    // The test leaves open whether a defender already has the puck or it lies loose; one of the
    // two must hold.
    EXPECT_TRUE(Play().puckCarrier != nullptr || Play().loosePuck);
}

TEST_F(CSimGoal, AnEmptyNetGivesAFreeRebound)
{
    // Without a goalie a roll of 21 is no controlled rebound: the defenders start from 40.
    Play().goaliePulled[CGameInPlay::Away] = true;
    // With both reads at 0 the skaters do not shift the bounds of the rebound roll, which leaves
    // the goalie's share as the only difference.
    SetOnIce(CPlayer::AttrDefensiveRead, 0);
    SetOnIce(CPlayer::AttrOffensiveRead, 0);
    ShootFrom(CGameInPlay::Home, 20, 0);
    // All pulls 0: the defenders clear on rolls 1-40 (50 with the goalie's help).
    std::vector<double> reals = ShotPositionDraws(CGameInPlay::Home);
    for (double r : {Roll(21), Roll(50), Roll(45)})
        reals.push_back(r);
    reals.insert(reals.end(), 4, 0.5);
    g_Random.ScriptReals(reals);
    Sim().ShotFollowUp(CGameInPlay::Home, 0, false, false);
    g_Random.ClearScript();
    // The last roll of 45 lies between the two bounds: over 40, so the shooting side keeps the
    // puck, but within the 50 that would have let the defenders clear it with a goalie in the net.
    EXPECT_EQ(Play().puckSide, CGameInPlay::Home);
}
} // namespace

/*
 * Checks which player or manager an award goes to, by building a small league of two clubs and
 * asking the award to decide. Helpers add people whose season lines and game entries hold chosen
 * numbers, and a table pairs an award type with a builder that returns the expected winner's id.
 * One test rebuilds the world for each table row; the others cover the playoff ballot, the
 * league's timing and the competition hook. The random script and the leader cache are shared
 * beyond one fixture, so they are cleared around each test.
 */
#include "core/database/CRandom.h"
#include "core/league/CAward.h"
#include "core/news/NewsTestSupport.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/tournament/CCompetitionHooks.h"
#include "core/tournament/CTournament.h"
#include "support/ScriptedDraws.h"

#include <functional>

namespace
{
constexpr int kSeason = 2014; // the world's season in the news fixture
constexpr int kSeasonGames = 82;

class AwardWinnersTest : public NewsTest
{
public:
    AwardWinnersTest()
    {
        CLeague::ClearLeaderCache();
        BuildLeague();
        m_pRules->SetRegularSeasonGames(kSeasonGames);
        clubs[0] = AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens"));
        clubs[1] = AddClub(QStringLiteral("Bodø"), QStringLiteral("Gulls"));
    }
    // The script and the cache outlive the fixture; a draw left in the script could otherwise be
    // read by whichever test runs next.
    ~AwardWinnersTest() override
    {
        g_Random.ClearScript();
        CLeague::ClearLeaderCache();
    }

    // Filled by position in the cases, with missing trailing values at 0: {60, 20, 20, 10, 3} is
    // 60 games, 20 goals, 20 assists, +10 and 3 short-handed goals. A new field in the middle
    // would shift the meaning of the existing cases.
    struct Skating
    {
        int games = 0;
        int goals = 0;
        int assists = 0;
        int plusMinus = 0;
        int shortHandedGoals = 0;
    };

    // A skater of the club with this season's line in the league and the same
    // numbers as one game entry.
    CPlayer* Skater(const char* last, int position, int club, const Skating& s, double ability = 50)
    {
        CPlayer* p =
            AddNamedPlayer(QStringLiteral("Test"), QString::fromLatin1(last), position, clubs[club], ability);
        CSkaterGameEntry e;
        e.m_iSeason = kSeason;
        e.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        e.m_iTeamId = static_cast<uint16_t>(clubs[club]->m_iId);
        // League play carries kind 1 and competition -1, where PlayoffLine writes kind 5 and the
        // tournament's id.
        e.m_iKind = 1;
        e.m_iCompetitionId = -1;
        e.m_iGamesPlayed = static_cast<uint16_t>(s.games);
        e.m_iGoals = static_cast<uint16_t>(s.goals);
        e.m_iAssists = static_cast<uint16_t>(s.assists);
        e.m_iPlusMinus = static_cast<int16_t>(s.plusMinus);
        e.m_iShortHandedGoals = static_cast<uint16_t>(s.shortHandedGoals);
        p->m_lSkaterGameEntries.push_back(e);
        CSkaterSeasonLine line;
        line.m_iSeason = e.m_iSeason;
        line.m_iLeagueId = e.m_iLeagueId;
        line.m_iTeamId = e.m_iTeamId;
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        // The line takes its counts from the entry at this moment. A case that edits the entry
        // afterwards, as the first one does, leaves the season line unchanged.
        line.Add(e);
        p->m_lSkaterSeasonLines.push_back(line);
        return p;
    }

    struct Goaltending
    {
        int games = 0;
        int wins = 0;
        int shutouts = 0;
        int goalsAgainst = 0;
        int shotsAgainst = 0;
    };

    CPlayer* Goalie(const char* last, int club, const Goaltending& g, double ability = 50)
    {
        CPlayer* p = AddNamedPlayer(QStringLiteral("Test"), QString::fromLatin1(last), CPlayer::PosGoalie,
                                    clubs[club], ability);
        CGoalieSeasonLine line;
        line.m_iSeason = kSeason;
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iTeamId = static_cast<uint16_t>(clubs[club]->m_iId);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(g.games);
        line.m_iWins = static_cast<uint16_t>(g.wins);
        line.m_iShutouts = static_cast<uint16_t>(g.shutouts);
        line.m_iGoalsAgainst = static_cast<uint16_t>(g.goalsAgainst);
        line.m_iShotsAgainst = static_cast<uint16_t>(g.shotsAgainst);
        // One full hour of 3600 seconds per game, so goals against per hour equal goals against
        // per game: 150 in 60 games is 2.5.
        line.m_iTimeOnIce = g.games * 3600;
        p->m_lGoalieSeasonLines.push_back(line);
        CGoalieGameEntry entry;
        // Assigning through the base class copies the counters alone; the season, league, team,
        // kind and competition are set one by one below.
        static_cast<CGoalieCounters&>(entry) = line;
        entry.m_iSeason = line.m_iSeason;
        entry.m_iLeagueId = line.m_iLeagueId;
        entry.m_iTeamId = line.m_iTeamId;
        entry.m_iKind = 1;
        entry.m_iCompetitionId = -1;
        p->m_lGoalieGameEntries.push_back(entry);
        return p;
    }

    // The league's playoffs with the two clubs in the final.
    CTournament* PlayoffFinal()
    {
        // Start and current round are both the final, so there are no earlier rounds to fill. The
        // tournament is returned so that a case can change its participants.
        CTournament* t = m_World.AddTournament();
        t->m_iKind = CTournament::KindPlayoffs;
        t->m_iLeagueId = m_pLeague->m_iId;
        t->m_iStartRound = CTournament::RoundFinal;
        t->m_iCurrentRound = CTournament::RoundFinal;
        t->SetFinalSlot(0, 0, clubs[0]->m_iId);
        t->SetFinalSlot(1, 0, clubs[1]->m_iId);
        t->m_lParticipants = {clubs[0]->m_iId, clubs[1]->m_iId};
        return t;
    }

    // Needs PlayoffFinal to have run, since the tournament's id goes into the line. A skater gets
    // the points as goals and the wins are ignored; a goalie gets only the wins.
    void PlayoffLine(CPlayer* p, int points, int wins = 0)
    {
        const CTournament* t = m_pLeague->GetPlayoffs(false);
        if (p->IsSkater())
        {
            CSkaterSeasonLine line;
            line.m_iSeason = kSeason;
            line.m_iLeagueId = 9999;
            line.m_iKind = 5;
            line.m_iCompetitionId = t->m_iId;
            line.m_iGoals = static_cast<uint16_t>(points);
            p->m_lSkaterSeasonLines.push_back(line);
            return;
        }
        CGoalieSeasonLine line;
        line.m_iSeason = kSeason;
        line.m_iLeagueId = 9999;
        line.m_iKind = 5;
        line.m_iCompetitionId = t->m_iId;
        line.m_iWins = static_cast<uint16_t>(wins);
        p->m_lGoalieSeasonLines.push_back(line);
    }

    // Improvement is the difference between the two totals: this season's points go on the
    // manager's own line, last season's into the club's history. For 90 and 78 that is 12.
    CPersonnel* GeneralManager(int club, int points, int lastSeasonPoints)
    {
        CPersonnel* gm = AddManager(clubs[club], QStringLiteral("Gm"), QString::number(club), false);
        auto* line = new CStaffSeasonLine();
        line->m_iSeason = kSeason;
        line->m_iLeague = static_cast<uint16_t>(m_pLeague->m_iId);
        line->m_iTeam = static_cast<uint16_t>(clubs[club]->m_iId);
        line->m_iKind = 1;
        line->m_iPoints = static_cast<uint16_t>(points);
        gm->m_lSeasonLines.append(line);
        CTeamHistoryEntry& last = clubs[club]->m_vHistory.emplace_back(clubs[club]->m_iId);
        last.m_iSeason = kSeason - 1;
        last.m_iPoints = static_cast<uint16_t>(lastSeasonPoints);
        return gm;
    }

    CTeam* clubs[2] = {};
};

struct Case
{
    const char* name;
    uint16_t type;
    // Builds the season and returns the id the award should go to (-1 nobody).
    std::function<int(AwardWinnersTest&)> build;
};

using F = AwardWinnersTest;
using Pos = CPlayer::Position;

// The builders capture nothing and reach the world only through the fixture passed in, so the
// table can be built once, before any fixture exists.
const Case kCases[] = {
    {"most valuable: points, share of the season and shot attempts", CAward::TypeMostValuable,
     [](F& f)
     {
         // 50 + 82/82 x 70 x 5 + min(40, 24.6) = 424.6 against 424 points and nothing else.
         CPlayer* star = f.Skater("Star", Pos::PosCentre, 0, {kSeasonGames, 20, 30}, 70);
         // These go into the game entry after Skater has summed the season line. Without the 24.6
         // for shot attempts the star would have 400 and lose to the scorer's 424.
         CSkaterGameEntry& e = star->m_lSkaterGameEntries.back();
         e.m_iTimeEven = 3600;
         e.m_OnIce[CSkaterIceCounts::ShotsFor] = 40;
         f.Skater("Scorer", Pos::PosLeftWing, 1, {0, 424, 0}, 0);
         return star->m_iId;
     }},
    {"most valuable: a goalie by wins and shutouts", CAward::TypeMostValuable,
     [](F& f)
     {
         f.Skater("Grinder", Pos::PosCentre, 0, {10, 1, 1}, 0);
         return f.Goalie("Wall", 1, {0, 40, 9})->m_iId;
     }},
    {"most valuable: nobody above 0", CAward::TypeMostValuable,
     [](F& f)
     {
         // There is a candidate, but with no points, no games and ability 0 his score stays at 0,
         // and that is not enough to win.
         f.Skater("Nobody", Pos::PosCentre, 0, {0, 0, 0}, 0);
         return -1;
     }},
    {"playoff most valuable: the ballot of the finalists", CAward::TypePlayoffMostValuable,
     [](F& f)
     {
         f.PlayoffFinal();
         CPlayer* forward = f.Skater("Forward", Pos::PosCentre, 0, {1});
         CPlayer* defence = f.Skater("Defence", Pos::PosLeftDefence, 1, {1});
         f.PlayoffLine(forward, 10);
         f.PlayoffLine(defence, 9);
         // Forward 10 + 1 + 0.5 x 6 = 14; defenceman 9 x 1.3 + 1 + 0.5 x 6 = 15.7.
         g_Random.ScriptReals({0.5, 0.5});
         // The factor 1.3 decides it: without it he would have 9 + 1 + 3 = 13 and lose to 14.
         return defence->m_iId;
     }},
    {"playoff most valuable: no playoffs, no winner", CAward::TypePlayoffMostValuable,
     [](F& f)
     {
         f.Skater("Forward", Pos::PosCentre, 0, {10, 10});
         return -1;
     }},
    {"best goalie: wins, shutouts, ability and goals against", CAward::TypeBestGoalie,
     [](F& f)
     {
         // 3 + 5 + 60 - 2.5 = 65.5 against 2 + 2 + 70 - 3 = 71.
         f.Goalie("Busy", 0, {60, 30, 5, 150, 1500}, 60);
         // The terms are a tenth of the wins, the shutouts, the ability and the goals against per
         // game. Ability outweighs the busier goalie's 10 extra wins and 3 extra shutouts.
         return f.Goalie("Gifted", 1, {20, 20, 2, 60, 600}, 70)->m_iId;
     }},
    {"best defenceman: points, plus/minus and defensive play", CAward::TypeBestDefenceman,
     [](F& f)
     {
         CPlayer* scorer = f.Skater("Scorer", Pos::PosLeftDefence, 0, {80, 10, 30, 10});
         CPlayer* stopper = f.Skater("Stopper", Pos::PosRightDefence, 1, {80, 2, 18, 20});
         // With 100 points and +40 he leads both defencemen, so he would win if position were not
         // checked.
         f.Skater("Forward", Pos::PosCentre, 1, {80, 50, 50, 40});
         for (int a : {CPlayer::AttrPositioning, CPlayer::AttrChecking, CPlayer::AttrDefensiveRead,
                       CPlayer::AttrShotBlocking})
         {
             // The scorer is ahead on points, 40 to 20, so the stopper's better plus/minus, 20 to
             // 10, and these attributes, 15 to 10, have to turn the order.
             scorer->m_aAttributes[a] = 10;
             stopper->m_aAttributes[a] = 15;
         }
         return stopper->m_iId;
     }},
    {"the league's own award is never decided", CAward::TypeChosenByLeague,
     [](F& f)
     {
         f.Skater("Star", Pos::PosCentre, 0, {80, 50, 50});
         return -1;
     }},
    {"general manager: improvement and the playoffs", CAward::TypeGeneralManager,
     [](F& f)
     {
         CTournament* playoffs = f.PlayoffFinal();
         // Club 1 is taken off the list, leaving the playoff bonus of 10 to club 0. Club 1's
         // manager has 95 points, more than the winner's 90, but 5 fewer than last season.
         playoffs->m_lParticipants = {f.clubs[0]->m_iId};
         f.GeneralManager(1, 95, 100);
         return f.GeneralManager(0, 90, 78)->m_iId; // 12 better and in the playoffs: 22
     }},
    {"general manager: nobody improved", CAward::TypeGeneralManager,
     [](F& f)
     {
         f.GeneralManager(0, 70, 90);
         return -1;
     }},
    {"best defensive forward: only a full season earns the defence term", CAward::TypeDefensiveForward,
     [](F& f)
     {
         // Sixty of 82 games is short of a full season, so the four attributes of 20 add nothing
         // to his score of 3.
         CPlayer* part = f.Skater("Part", Pos::PosCentre, 0, {60, 4, 4, 2});
         for (int a : {CPlayer::AttrChecking, CPlayer::AttrPositioning, CPlayer::AttrPokechecking,
                       CPlayer::AttrDefensiveRead})
             part->m_aAttributes[a] = 20;
         // 40 / 4 + 10 / 2 + 2 x 3 = 21 against 8 / 4 + 2 / 2 = 3.
         return f.Skater("Killer", Pos::PosLeftWing, 1, {60, 20, 20, 10, 3})->m_iId;
     }},
    {"most goals", CAward::TypeMostGoals,
     [](F& f)
     {
         f.Skater("Ten", Pos::PosCentre, 0, {10, 10});
         return f.Skater("Twenty", Pos::PosCentre, 1, {10, 20})->m_iId;
     }},
    {"most points", CAward::TypeMostPoints,
     [](F& f)
     {
         f.Skater("Goals", Pos::PosCentre, 1, {10, 20});
         return f.Skater("Passer", Pos::PosCentre, 0, {10, 10, 30})->m_iId;
     }},
    {"best plus/minus counts below zero", CAward::TypeBestPlusMinus,
     [](F& f)
     {
         // Both are below zero; a search that started from 0 would find nobody.
         f.Skater("Minus", Pos::PosCentre, 0, {10, 0, 0, -5});
         return f.Skater("Plus", Pos::PosCentre, 1, {10, 0, 0, -2})->m_iId;
     }},
    {"most valuable statistic board empty: nobody", CAward::TypeMostGoals, [](F&) { return -1; }},
    {"save percentage", CAward::TypeSavePercentage,
     [](F& f)
     {
         f.Goalie("Few", 0, {10, 5, 0, 20, 200});                // .900 on 2 a game
         return f.Goalie("Many", 1, {10, 5, 0, 30, 400})->m_iId; // .925 on 3 a game
     }},
    {"fewest goals against: the goalie with most games of that club", CAward::TypeFewestGoalsAgainst,
     [](F& f)
     {
         // The standings choose the club, 80 against 100; the goalies' own lines have no goals
         // against. Backup is added before Starter, so taking the first goalie found would fail.
         f.clubs[0]->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 100;
         f.clubs[1]->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 80;
         f.Goalie("Other", 0, {70});
         f.Goalie("Backup", 1, {12});
         return f.Goalie("Starter", 1, {70})->m_iId;
     }},
};
} // namespace

using CAwardWinners = AwardWinnersTest;

TEST_F(CAwardWinners, EachTypeChoosesItsWinner)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ClearWorld();
        m_Sim.World().m_iSeasonYear = kSeason; // closing the world reset the season
        BuildLeague();
        m_pRules->SetRegularSeasonGames(kSeasonGames);
        clubs[0] = AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens"));
        clubs[1] = AddClub(QStringLiteral("Bodø"), QStringLiteral("Gulls"));
        const int expected = c.build(*this);
        CAward award;
        award.m_iType = c.type;
        const int filed = Filed();
        award.DetermineWinners(m_pLeague);
        if (expected < 0)
        {
            EXPECT_EQ(award.m_iWinnerCount, 0);
            EXPECT_TRUE(award.m_lWinners.isEmpty());
            EXPECT_EQ(Filed(), filed);
            continue;
        }
        ASSERT_EQ(award.m_iWinnerCount, 1);
        EXPECT_EQ(award.GetWinnerValue(0, CAward::WinnerId), expected);
        // The winner's entry carries 2013, one less than the world's season year of 2014.
        EXPECT_EQ(award.GetWinnerValue(0, CAward::WinnerSeason), kSeason - 1);
        EXPECT_EQ(Filed(), filed + 1);
        // Nothing in the loop itself clears the script, so a draw left over here could reach the
        // next case.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
}

TEST_F(CAwardWinners, PlayoffBallotTakesThreeForwardsTwoDefencemenAndTwoGoalies)
{
    PlayoffFinal();
    QList<CPlayer*> forwards;
    // Points fall from 20 to 17 while the clubs alternate, so the fourth forward is the one left
    // out.
    for (int i = 0; i < 4; ++i)
        PlayoffLine(forwards.emplace_back(Skater("F", Pos::PosCentre, i % 2, {1})), 20 - i);
    for (int i = 0; i < 3; ++i)
        PlayoffLine(Skater("D", Pos::PosLeftDefence, i % 2, {1}), 5);
    for (int i = 0; i < 3; ++i)
        PlayoffLine(Goalie("G", i % 2, {1}), 0, 4);
    // Seven joiners draw once each; the fourth forward and third defenceman
    // and goalie stay off the ballot.
    g_Random.ScriptReals(Draws({0, 0, 0, 0, 0, 0, 0}));
    CAward award;
    award.m_iType = CAward::TypePlayoffMostValuable;
    award.DetermineWinners(m_pLeague);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    ASSERT_EQ(award.m_iWinnerCount, 1);
    // With every draw at 0 the lines decide, and 20 points stay well ahead of the defencemen's 5 x
    // 1.3 = 6.5.
    EXPECT_EQ(award.GetWinnerValue(0, CAward::WinnerId), forwards.first()->m_iId);
}

TEST_F(CAwardWinners, LeagueDecidesEachAwardAtTheEndOfItsPartOfTheSeason)
{
    Skater("Scorer", Pos::PosCentre, 0, {10, 20});
    CAward regular;
    regular.m_iType = CAward::TypeMostGoals;
    CAward playoffs = regular;
    playoffs.m_bAfterRegularSeason = false;
    CAward chosen = regular;
    chosen.m_bAutoDecide = false;
    m_pLeague->m_vAwards = {regular, playoffs, chosen};

    m_pLeague->DecideAwards(true);
    EXPECT_EQ(m_pLeague->m_vAwards[0].m_iWinnerCount, 1);
    EXPECT_EQ(m_pLeague->m_vAwards[1].m_iWinnerCount, 0);
    m_pLeague->DecideAwards(false);
    // Still 1: the second call adds no second winner to the award already decided.
    EXPECT_EQ(m_pLeague->m_vAwards[0].m_iWinnerCount, 1);
    EXPECT_EQ(m_pLeague->m_vAwards[1].m_iWinnerCount, 1);
    EXPECT_EQ(m_pLeague->m_vAwards[2].m_iWinnerCount, 0);
}

TEST_F(CAwardWinners, AFinishedFinalDecidesThroughTheStandingHook)
{
    ResetCompetitionHooks();
    Skater("Scorer", Pos::PosCentre, 0, {10, 20});
    CAward award;
    award.m_iType = CAward::TypeMostGoals;
    award.m_bAfterRegularSeason = false;
    // The hook is called directly with an undecided award, so no final has to be played here.
    CompetitionHooks().determineAwardWinners(award, *m_pLeague);
    EXPECT_EQ(award.m_iWinnerCount, 1);
}

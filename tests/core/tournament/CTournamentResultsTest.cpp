/*
 * Checks what follows from played games: counting wins or goals into the slots, choosing hosts,
 * ending or extending a series, and the effects of a finished competition on league, clubs and
 * staff. Several tests fill the slots, call GenerateSchedule and feed results through PlayNextDay
 * or PlayOut with a scorer that returns home and away goals. Others mark games as played, pass
 * them to AddGameResult and then call ProcessRoundResults, in that order. A slot is a club id
 * followed by its count; in the arrays kept per round, index 2 serves the semifinals and index 3
 * the final.
 */
#include "core/tournament/CompetitionRunSupport.h"

#include "core/database/CRules.h"
#include "core/league/CAward.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"

namespace
{
class CTournamentResults : public CompetitionRun
{
protected:
    // A final between the better seed X (slot 0) and Y, already under way.
    CTournament* Final(uint16_t seriesCode, bool twoLegs = false)
    {
        CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
        // Each call adds two new clubs and overwrites m_X and m_Y. Winners reads both members at
        // every game, so one final has to be played out before the next is built.
        const QList<CTeam*> clubs = AddClubs(2);
        m_X = clubs.at(0)->m_iId;
        m_Y = clubs.at(1)->m_iId;
        t->m_vFinal = {m_X, 0, m_Y, 0};
        t->m_aiSeriesLength[3] = seriesCode;
        t->m_abTwoLegs[3] = twoLegs;
        t->m_aiRestBeforeRound[3] = 1;
        t->m_aiDaysBetweenGames[3] = 1;
        // Setting the flag by hand takes the place of Start, so the two clubs put into the slots
        // above are not chosen anew.
        t->m_bRunning = true;
        t->GenerateSchedule();
        return t;
    }

    // The winners of the games, in order, by a string: 'x' or 'y'.
    Scorer Winners(const char* order)
    {
        // The position is shared through a pointer, so copies of the scorer go on at the same
        // letter. A counter held by value would start again in each copy.
        auto next = std::make_shared<int>(0);
        return [this, order, next](const CGame& g)
        {
            // Each game uses up one letter, so the string needs at least as many letters as games
            // are played. It also has to outlive the scorer, which keeps just the pointer.
            const int winner = order[(*next)++] == 'x' ? m_X : m_Y;
            // The pair is home goals, then away goals, so the score turns with the host: an 'x'
            // gives 4-2 at X and 2-4 at Y.
            return g.m_iHomeTeam == winner ? qMakePair(4, 2) : qMakePair(2, 4);
        };
    }

    QList<int> Hosts(const CTournament& t) const
    {
        QList<int> hosts;
        for (const CGame& g : t.m_vGames)
            hosts.append(g.m_iHomeTeam);
        return hosts;
    }

    int m_X = -1;
    int m_Y = -1;
};

TEST_F(CTournamentResults, BestOfSevenHostsFollowTheSeries)
{
    CTournament* t = Final(CTournament::SeriesBestOfSeven);
    // Seen from X the series runs 1-0, 2-0, 2-1, 2-2, 3-2, 3-3, 4-3. Each game is won by its host,
    // so the letters and the list of hosts below read the same.
    PlayOut(*t, Winners("xxyyxyx"));
    const int x = m_X, y = m_Y;
    EXPECT_EQ(Hosts(*t), (QList<int>{x, x, y, y, x, y, x}))
        << "3-1, 3-2, 3-3, then game 7 at the better seed";
    EXPECT_EQ(t->GetWinnerId(false), m_X);
    EXPECT_FALSE(t->IsRunning());
}

TEST_F(CTournamentResults, SeriesEndWhenOneSideHasItsWins)
{
    struct Case
    {
        const char* name;
        uint16_t code;
        const char* winners;
        int games;
        int lastHostIsX; // 1 the better seed, 0 the other
    };
    // The wins needed are 4, 3, 2 and 1 for the four series codes. "xyyy" in a best of five goes
    // 1-0, 1-1, 1-2, 1-3 and stops after game 4, which Y hosts. The sweep also ends at Y, since
    // games 3 and 4 of a best of seven are played there.
    const Case cases[] = {
        {"best of seven swept", CTournament::SeriesBestOfSeven, "xxxx", 4, 0},
        {"best of five at 1-2 after three: game 4 at the lower seed", CTournament::SeriesBestOfFive, "xyyy",
         4, 0},
        {"best of five to a fifth game at the better seed", CTournament::SeriesBestOfFive, "xxyyx", 5, 1},
        {"best of three to a third game at the better seed", CTournament::SeriesBestOfThree, "xyx", 3, 1},
        {"single game", CTournament::SeriesSingleGame, "y", 1, 1},
    };
    for (const Case& c : cases)
    {
        CTournament* t = Final(c.code);
        PlayOut(*t, Winners(c.winners));
        EXPECT_EQ(t->m_vGames.size(), c.games) << c.name;
        EXPECT_EQ(t->m_vGames.last().m_iHomeTeam, c.lastHostIsX ? m_X : m_Y) << c.name;
        EXPECT_FALSE(t->IsRunning()) << c.name;
        // A series ends with the game that brings its winner the last win needed, so the last
        // letter names the winner.
        EXPECT_EQ(t->GetWinnerId(false), c.winners[std::strlen(c.winners) - 1] == 'x' ? m_X : m_Y) << c.name;
    }
}

TEST_F(CTournamentResults, ADrawnSingleGameIsReplayed)
{
    CTournament* t = Final(CTournament::SeriesSingleGame);
    // A 2-2 gives neither club the single win it needs, so another game has to be added, again at
    // the better seed.
    ASSERT_TRUE(PlayNextDay(*t, [](const CGame&) { return qMakePair(2, 2); }));
    ASSERT_EQ(t->m_vGames.size(), 2) << "the round would otherwise never be decided";
    EXPECT_EQ(t->m_vGames.last().m_iHomeTeam, m_X);
    // This new scorer starts at its own first letter, so one letter covers the replay.
    PlayOut(*t, Winners("y"));
    EXPECT_EQ(t->GetWinnerId(false), m_Y);
}

TEST_F(CTournamentResults, TwoLegFinalsCountGoalsAndALevelOneGetsADecidingGame)
{
    // The two-leg flag outweighs the series code: both legs are scheduled at once, and the slots
    // add up goals instead of wins.
    CTournament* t = Final(CTournament::SeriesBestOfThree, true);
    ASSERT_EQ(t->m_vGames.size(), 2);
    // 2-2 at X, 2-2 at Y: level on aggregate.
    PlayNextDay(*t, [](const CGame&) { return qMakePair(2, 2); });
    EXPECT_EQ(t->GetWinnerId(false), -1) << "one leg played";
    PlayNextDay(*t, [](const CGame&) { return qMakePair(2, 2); });
    // The aggregate is 4-4 after both legs. A final has to name a champion, so it stays open and
    // gets a third game at the better seed.
    EXPECT_TRUE(t->IsRunning()) << "a level final is not over";
    ASSERT_EQ(t->m_vGames.size(), 3);
    EXPECT_EQ(t->m_vGames.last().m_iHomeTeam, m_X);
    EXPECT_EQ(t->GetWinnerId(false), -1);
    PlayNextDay(*t, [](const CGame&) { return qMakePair(3, 1); });
    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(t->GetWinnerId(false), m_X);
    // The argument true asks for the beaten finalist instead of the winner.
    EXPECT_EQ(t->GetWinnerId(true), m_Y);
    // The deciding game counts towards the aggregate: 2 + 2 + 3 = 7 for X and 2 + 2 + 1 = 5 for Y.
    EXPECT_EQ(t->GetFinalSlot(0, 1), 7);
    EXPECT_EQ(t->GetFinalSlot(1, 1), 5) << "the aggregate 7 - 5";
}

TEST_F(CTournamentResults, TwoLegRoundsBeforeTheFinalEndAfterTheirLegs)
{
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    const QList<int> ids = Ids(AddClubs(4));
    t->m_vSemifinals = {ids[0], 0, ids[1], 0, ids[2], 0, ids[3], 0};
    t->m_aiSeriesLength[2] = CTournament::SeriesBestOfThree;
    t->m_abTwoLegs[2] = true;
    t->GenerateSchedule();
    // Entering the results by hand leaves the competition in its semifinals, so
    // ProcessRoundResults can be asked directly below.
    for (CGame& g : t->m_vGames)
    {
        g.m_bPlayed = true;
        g.m_iHomeGoals = 1;
        g.m_iAwayGoals = 1;
        t->AddGameResult(g);
    }
    EXPECT_EQ(t->GetSemifinalSlot(0, 1), 2) << "goals are counted";
    // Both pairs are level at 2-2, yet no deciding game is added as it would be in a final: two
    // pairs with two legs each remain four games.
    EXPECT_TRUE(t->ProcessRoundResults()) << "decided after two legs whatever the goals";
    EXPECT_EQ(t->m_vGames.size(), 4);
}

TEST_F(CTournamentResults, AByeGoesThroughInsteadOfStallingTheRound)
{
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    const QList<int> ids = Ids(AddClubs(3));
    // First meets fourth and second meets third, so ids[0] faces the empty slot while ids[1] plays
    // ids[2]. A pair without a game can never collect a win, so the round has to treat it as
    // decided.
    t->m_vSemifinals = {ids[0], 0, ids[1], 0, ids[2], 0, -1, 0};
    t->m_aiSeriesLength[2] = CTournament::SeriesSingleGame;
    t->m_bRunning = true;
    t->GenerateSchedule();
    ASSERT_EQ(t->m_vGames.size(), 1) << "only the full pair plays";
    PlayOut(*t, LowerIdWins);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{ids[0], ids[1]}))
        << "the club without an opponent reaches the final";
    EXPECT_EQ(t->GetWinnerId(false), ids[0]);
}

TEST_F(CTournamentResults, RoundWinsCountOnlyTheCurrentRound)
{
    CTournament* t = Final(CTournament::SeriesBestOfSeven);
    PlayNextDay(*t, Winners("x"));
    PlayNextDay(*t, Winners("y"));
    EXPECT_EQ(t->CountRoundWins(m_Y), 1);
    // Both games carry the final as their round. Changing nothing but the current round hides them
    // from the count, which keeps wins of one round out of the series of another.
    t->m_iCurrentRound = CTournament::RoundSemifinals;
    EXPECT_EQ(t->CountRoundWins(m_Y), 0);
}

// Deriving without additions gives these tests a suite name of their own while Final and Winners
// stay available.
class CTournamentResultsChampion : public CTournamentResults
{
};

TEST_F(CTournamentResultsChampion, APlayoffsRunToItsChampion)
{
    CRules* rules = m_World.AddRules(m_pLeague);
    rules->SetTradingDeadlineDate(QDate(2014, 2, 28));
    rules->m_dTransferDeadline = QDate(2014, 1, 31);
    m_pLeague->SetSeasonPhase(1);
    CAward afterPlayoffs;
    afterPlayoffs.m_bAfterRegularSeason = false;
    // Copied after the flag is cleared, so byVote differs from afterPlayoffs in m_bAutoDecide
    // alone. It falls out for that reason, and the untouched award because it belongs to the
    // regular season, which leaves one to decide.
    CAward byVote = afterPlayoffs;
    byVote.m_bAutoDecide = false;
    CAward regular;
    m_pLeague->m_vAwards = {afterPlayoffs, byVote, regular};
    int decided = 0;
    // A counter takes the place of the award decision. It refers to locals of this test, so it
    // must not be called once the test has ended.
    CompetitionHooks().determineAwardWinners = [&](CAward& award, CLeague& league)
    {
        EXPECT_EQ(&league, m_pLeague);
        // Comparing addresses makes sure that the league's own award is handed over; winners
        // written into a copy would be lost.
        EXPECT_EQ(&award, &m_pLeague->m_vAwards[0]);
        ++decided;
    };

    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    t->m_aiSeriesLength[2] = CTournament::SeriesBestOfThree;
    t->m_aiSeriesLength[3] = CTournament::SeriesBestOfSeven;
    t->SetStartDate(QDate(2014, 4, 20));
    // The semifinals have four places, so the two lowest of the six clubs stay out.
    const QList<CTeam*> clubs = AddClubs(6);
    CTeam* champion = clubs.at(0);
    CPersonnel* manager = m_World.AddPersonnel();
    champion->m_iGeneralManagerId = manager->m_iId;
    manager->m_iReputation = 50;
    // Two lines for one season and club: this one names the competition and no league, the copy
    // below names the league and no competition. Winning the title has to flag both.
    auto* cupLine = new CStaffSeasonLine;
    cupLine->m_iSeason = 2013;
    cupLine->m_iKind = 5;
    cupLine->m_iTeam = static_cast<uint16_t>(champion->m_iId);
    cupLine->m_iLeague = CStaffSeasonLine::kNoLeague;
    cupLine->m_iCompetition = t->m_iId;
    auto* leagueLine = new CStaffSeasonLine(*cupLine);
    leagueLine->m_iKind = 1;
    leagueLine->m_iLeague = static_cast<uint16_t>(m_pLeague->m_iId);
    leagueLine->m_iCompetition = -1;
    manager->m_lSeasonLines = {cupLine, leagueLine};
    // The world's season has to agree with m_iSeason of the two lines, so that they are lines of
    // the season being decided.
    m_Date.World().m_iSeasonYear = 2013;

    t->StartIfDue();
    ASSERT_TRUE(t->IsRunning());
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals),
              (QList<int>{clubs[0]->m_iId, clubs[1]->m_iId, clubs[2]->m_iId, clubs[3]->m_iId}));
    // Counted after the start, so that news from before the first game does not enter the
    // comparison.
    const int messagesBefore = m_Store.Messages().size();
    PlayOut(*t, LowerIdWins);

    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(t->GetWinnerId(false), champion->m_iId);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{clubs[0]->m_iId, clubs[1]->m_iId}));
    EXPECT_EQ(t->m_vGames.size(), 2 * 2 + 4) << "two sweeps of two, then a sweep of four";
    EXPECT_EQ(m_Store.Messages().size(), messagesBefore + 1) << "the champion news";
    // One reward takes 50 to 60; paying it once for each post would end at 70.
    EXPECT_EQ(manager->m_iReputation, 60) << "manager and general manager are one person: rewarded once";
    EXPECT_TRUE(cupLine->m_bFlag2);
    EXPECT_TRUE(leagueLine->m_bFlag2);
    EXPECT_EQ(m_pLeague->GetSeasonPhase(), 2) << "every competition of the league is over";
    EXPECT_EQ(rules->GetTradingDeadlineDate(), QDate(2015, 2, 28));
    EXPECT_EQ(rules->GetTransferDeadlineDate(), QDate(2015, 1, 31));
    EXPECT_EQ(decided, 1) << "only the award decided by the game after the playoffs";
}

TEST_F(CTournamentResultsChampion, APrePlayoffsFinalCrownsNobody)
{
    CRules* rules = m_World.AddRules(m_pLeague);
    rules->SetTradingDeadlineDate(QDate(2014, 2, 28));
    m_pLeague->SetSeasonPhase(1);
    CAward award;
    award.m_bAfterRegularSeason = false;
    m_pLeague->m_vAwards = {award};
    int decided = 0;
    CompetitionHooks().determineAwardWinners = [&](CAward&, CLeague&) { ++decided; };
    CTournament* t = Final(CTournament::SeriesSingleGame);
    // Set after the schedule is made but before the only game, so the flag is in place when the
    // final ends. The winner is still found, but news, awards, season phase and deadlines stay as
    // they were.
    t->m_bPrePlayoffs = true;
    PlayOut(*t, Winners("x"));
    EXPECT_EQ(t->GetWinnerId(false), m_X);
    EXPECT_EQ(m_Store.Messages().size(), 0);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(m_pLeague->GetSeasonPhase(), 1);
    EXPECT_EQ(rules->GetTradingDeadlineDate(), QDate(2014, 2, 28));
}

class CTournamentResultsRelegation : public CompetitionRun
{
protected:
    void SetUp() override
    {
        CompetitionRun::SetUp();
        m_pLower = AddLeague();
        m_pUpper = m_pLeague;
    }

    CTournament* Relegation()
    {
        CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundFinal);
        // The competition itself belongs to the upper league; this id ties the lower one to it.
        t->m_iOtherLeagueId = m_pLower->m_iId;
        t->m_aiSeriesLength[3] = CTournament::SeriesSingleGame;
        return t;
    }

    CLeague* m_pUpper = nullptr;
    CLeague* m_pLower = nullptr;
};

TEST_F(CTournamentResultsRelegation, FinalistsChangeLeaguesOnlyWhenTheLowerLeaguesClubWins)
{
    struct Case
    {
        const char* name;
        bool firstUpper;  // slot 0 of the upper league, else of the lower
        bool secondUpper; // slot 1
        int winnerSlot;
        bool flagged;
    };
    // Both clubs are marked when the winner comes from the lower league and the loser from the
    // upper, since they trade places. In the other pairings both marks end up false, whichever
    // slot wins.
    const Case cases[] = {
        {"upper seed beats the lower league's club", true, false, 0, false},
        {"lower league's club beats the upper seed", true, false, 1, true},
        {"lower league's seed beats the upper club", false, true, 0, true},
        {"upper club beats the lower league's seed", false, true, 1, false},
        {"two clubs of the upper league: nobody moves", true, true, 1, false},
        {"two clubs of the lower league: nobody moves", false, false, 0, false},
    };
    for (const Case& c : cases)
    {
        CTournament* t = Relegation();
        CTeam* first = AddClub(10, -1, -1, c.firstUpper ? m_pUpper : m_pLower);
        CTeam* second = AddClub(10, -1, -1, c.secondUpper ? m_pUpper : m_pLower);
        first->m_bLeagueSwitch = second->m_bLeagueSwitch = true; // stale marks are overwritten
        t->m_vFinal = {first->m_iId, 0, second->m_iId, 0};
        t->GenerateSchedule();
        ASSERT_EQ(t->m_vGames.size(), 1) << c.name;
        CGame& g = t->m_vGames[0];
        g.m_bPlayed = true;
        // Slot 0 hosts the single game, so a win for slot 1 is an away win, 1-3.
        g.m_iHomeGoals = c.winnerSlot == 0 ? 3 : 1;
        g.m_iAwayGoals = c.winnerSlot == 0 ? 1 : 3;
        t->AddGameResult(g);
        EXPECT_TRUE(t->ProcessRoundResults()) << c.name;
        EXPECT_EQ(first->m_bLeagueSwitch, c.flagged) << c.name;
        EXPECT_EQ(second->m_bLeagueSwitch, c.flagged) << c.name;
    }
}

TEST_F(CTournamentResultsRelegation, ARoundRobinSwapsTheTopOfTheLowerLeagueWithTheBottomOfTheUpper)
{
    m_World.AddRules(m_pUpper)->SetRelegationTeams(2);
    CTournament* t = Relegation();
    t->m_bRoundRobin = true;
    CTeam* u1 = AddClub(0);
    CTeam* l1 = AddClub(0, -1, -1, m_pLower);
    CTeam* u2 = AddClub(0);
    CTeam* u3 = AddClub(0);
    CTeam* l2 = AddClub(0, -1, -1, m_pLower);
    const QList<CTeam*> order = {u1, l1, u2, u3, l2};
    t->m_lParticipants = Ids(order);
    // The points fall by 3 from club to club: 20, 17, 14, 11, 8, so the table has the order of the
    // list.
    for (int i = 0; i < order.size(); ++i)
        Book(order[i], *t, 20 - 3 * i);
    // Starting with every mark set shows that clubs which stay have theirs cleared.
    for (CTeam* club : order)
        club->m_bLeagueSwitch = true;
    // Two places count as safe. u1 and l1 hold them, so l1 goes up and one upper club has to make
    // room: u3 with 11 points ranks below u2 with 14. l2 finishes outside the top two and stays
    // down.
    EXPECT_TRUE(t->ProcessRoundResults());
    EXPECT_FALSE(u1->m_bLeagueSwitch);
    EXPECT_TRUE(l1->m_bLeagueSwitch) << "a lower club in the top two goes up";
    EXPECT_FALSE(u2->m_bLeagueSwitch);
    EXPECT_TRUE(u3->m_bLeagueSwitch) << "the lowest upper club outside the top two goes down";
    EXPECT_FALSE(l2->m_bLeagueSwitch);

    t->m_bQualifyingStage = true;
    // The run before left this mark set. The table is unchanged and would set it again if the
    // qualifying flag did not prevent it.
    u3->m_bLeagueSwitch = false;
    EXPECT_TRUE(t->ProcessRoundResults());
    EXPECT_FALSE(u3->m_bLeagueSwitch) << "a qualifying stage moves nobody";
}
} // namespace

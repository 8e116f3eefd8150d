/*
 * Checks how a competition starts, moves from round to round and ends, and what it touches on the
 * way: rosters, season phases, the host draw and the hooks that answer questions about the
 * playoffs. StartIfDue looks at date and flags before starting; once games are played,
 * ProcessRoundResults tells whether the round is decided and AdvanceRound prepares the next one or
 * ends the competition. The group tests skip the start, book points and make these last two calls
 * themselves. The personnel hooks and g_Random are shared by all tests, so the fixture resets
 * them.
 */
#include "core/tournament/CompetitionRunSupport.h"

#include "core/database/CRandom.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "support/LogCapture.h"

namespace
{
class CTournamentRunning : public CompetitionRun
{
protected:
    // The constructor runs before SetUp, so hooks left by an earlier test are gone and those that
    // SetUp may install are kept.
    CTournamentRunning() { ResetPersonnelHooks(); }
    ~CTournamentRunning() override
    {
        // A test's hook can refer to its local variables, and scripted draws may be left over.
        // Neither may reach the next test.
        ResetPersonnelHooks();
        g_Random.ClearScript();
    }

    // An interleague tournament of the participants, semifinals first.
    CTournament* Cup(const QList<CTeam*>& clubs, bool groupStage)
    {
        CTournament* t = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
        t->m_lMemberLeagues = {m_pLeague->m_iId};
        // The number of places equals the number of clubs, so nobody is left out for lack of room.
        t->m_iFirstRoundTeams = static_cast<uint16_t>(clubs.size());
        t->m_bGroupStage = groupStage;
        t->m_aiSeriesLength[2] = CTournament::SeriesSingleGame;
        t->m_aiSeriesLength[3] = CTournament::SeriesSingleGame;
        // The start date is read from the world's current day, so a test that moves the date has
        // to do so before it builds a cup that should be due.
        t->SetStartDate(CPerson::Today());
        return t;
    }
};

TEST_F(CTournamentRunning, AHostedGroupStagePlaysAtTheHostsArena)
{
    const QList<CTeam*> clubs = AddClubs(4);
    CTournament* t = Cup(clubs, true);
    t->m_iHostTeam = clubs.at(2)->m_iId;
    t->Start();
    EXPECT_TRUE(t->IsRunning());
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundGroupStage);
    // The host's arena is fixed for every entry, not just for the round being played.
    for (int arena : t->m_aiFixedArena)
        EXPECT_EQ(arena, clubs.at(2)->m_iArenaId);
    // Four clubs meeting once make 4 x 3 / 2 = 6 games.
    EXPECT_EQ(t->m_vGames.size(), 6) << "the group's round robin";
}

TEST_F(CTournamentRunning, ARelegationStartsInItsStartRoundWhateverTheHost)
{
    const QList<CTeam*> clubs = AddClubs(2);
    CTournament* t = AddCompetition(CTournament::KindRelegation, CTournament::RoundSemifinals);
    t->m_iHostTeam = clubs.at(0)->m_iId;
    // A wrong round is put in beforehand, so the check below shows that Start sets the round
    // itself. The host neither leads to a group stage nor fixes an arena for this kind.
    t->SetCurrentRound(CTournament::RoundFinal);
    t->Start();
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundSemifinals);
    EXPECT_EQ(t->m_aiFixedArena[0], -1);

    CTournament* removed = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    removed->m_bRemoved = true;
    // Start is called directly here, so the refusal has to come from Start and not from the date
    // check in StartIfDue.
    removed->Start();
    EXPECT_FALSE(removed->IsRunning()) << "a removed competition never starts";
}

TEST_F(CTournamentRunning, RoundsFollowEachOtherUntilTheFinalIsOver)
{
    const QList<CTeam*> clubs = AddClubs(4);
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    t->m_iFixturesMode = CTournament::ModeCompleteLeague;
    t->m_aiSeriesLength[2] = t->m_aiSeriesLength[3] = CTournament::SeriesSingleGame;
    t->Start();
    ASSERT_EQ(t->m_vGames.size(), 2);
    // Both semifinals fall on this day. With single games they are decided at once, and the
    // final's one game is added as the third.
    PlayNextDay(*t, LowerIdWins);
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundFinal) << "decided semifinals lead to the final";
    ASSERT_EQ(t->m_vGames.size(), 3);
    EXPECT_EQ(t->m_vGames.last().m_iCompetitionRound, CTournament::RoundFinal);
    PlayNextDay(*t, LowerIdWins);
    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(t->m_vGames.size(), 3) << "nothing is scheduled after the final";

    CTournament* robin = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    robin->m_bRoundRobin = true;
    // The running flag is set by hand and no game exists; AdvanceRound alone has to end the
    // competition, although a final would normally follow the semifinals.
    robin->m_bRunning = true;
    robin->AdvanceRound();
    EXPECT_FALSE(robin->IsRunning()) << "a round robin ends after its single round";
}

TEST_F(CTournamentRunning, TheRosterCheckSparesAManagerWhoMakesHisOwnMoves)
{
    QList<int> checked;
    // The hook records which clubs are checked, in order, in place of a real roster check. It
    // holds a reference to a local list, which is why the fixture has to reset it.
    PersonnelHooks().checkRoster = [&](CTeam* team) { checked.append(team->m_iId); };
    const QList<CTeam*> clubs = AddClubs(2);
    CPersonnel* manager = m_World.AddPersonnel();
    clubs.at(0)->m_iGeneralManagerId = manager->m_iId;
    clubs.at(0)->m_bHumanManaged = true;
    // A club is passed over when it is human managed and its manager makes his own moves. Clearing
    // this second flag further down is enough to bring the check back.
    manager->m_bOwnRosterMoves = true;
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    t->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    t->Start();
    EXPECT_EQ(checked, (QList<int>{clubs.at(1)->m_iId}));

    checked.clear();
    manager->m_bOwnRosterMoves = false;
    // Starting again repeats the roster check, so the list is emptied first and the same
    // competition can serve both cases.
    t->Start();
    EXPECT_EQ(checked, (QList<int>{clubs.at(0)->m_iId, clubs.at(1)->m_iId}))
        << "the assistant's roster is checked";
}

TEST_F(CTournamentRunning, TheGameDayStartsCompetitionsOnTheirStartDate)
{
    const QList<CTeam*> clubs = AddClubs(4);
    CTournament* pre = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    // The pre-playoffs is marked as running without any game, so its end below can come from
    // nothing but the start of the playoffs.
    pre->m_bPrePlayoffs = true;
    pre->m_bRunning = true;
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iPrePlayoffsId = pre->m_iId;
    t->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    t->SetStartDate(QDate(2014, 4, 21));
    t->StartIfDue();
    EXPECT_FALSE(t->IsRunning()) << "not yet its day";
    m_Date.SetToday(QDate(2014, 4, 21));
    // The day has come, so the active flag is now the one thing that holds the playoffs back.
    t->m_bActive = false;
    t->StartIfDue();
    EXPECT_FALSE(t->IsRunning()) << "an inactive playoffs is not held";
    t->m_bActive = true;
    t->StartIfDue();
    EXPECT_TRUE(t->IsRunning());
    EXPECT_FALSE(pre->IsRunning()) << "its pre-playoffs is over";
    EXPECT_EQ(m_pLeague->GetSeasonPhase(), 1);

    CLeague* other = AddLeague();
    CLeague* idle = AddLeague();
    idle->m_bActive = false;
    CTournament* cup = Cup(clubs, false);
    // For an interleague tournament the flag is no obstacle: it starts although inactive. The
    // season phase then moves on in each active member league.
    cup->m_bActive = false;
    cup->m_lMemberLeagues = {other->m_iId, idle->m_iId};
    cup->StartIfDue();
    EXPECT_TRUE(cup->IsRunning());
    EXPECT_EQ(other->GetSeasonPhase(), 1);
    EXPECT_EQ(idle->GetSeasonPhase(), 0) << "an inactive league is left alone";
}

TEST_F(CTournamentRunning, TheHostIsDrawnAmongTheMemberLeaguesActiveClubs)
{
    CLeague* other = AddLeague();
    const QList<CTeam*> own = AddClubs(2);
    own.at(1)->m_bActive = false;
    const QList<CTeam*> theirs = AddClubs(2, -1, -1, other);
    CTournament* a = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    CTournament* b = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal, other);
    CTournament* cup = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
    cup->m_bHostMode = true;
    // No competition has the id 55, so this entry has to be passed over, both in the draw and in
    // the news.
    cup->m_lMemberCompetitions = {a->m_iId, 55, b->m_iId};
    CTournament* hosted = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
    hosted->m_bHostMode = true;
    // This tournament shares a member competition with the cup, so the call below comes across it
    // too and has to leave its host alone.
    hosted->m_iHostTeam = own.at(0)->m_iId;
    hosted->m_lMemberCompetitions = {b->m_iId};

    // Candidates: own[0], theirs[0], theirs[1]; 0.7 x 3 picks the third.
    g_Random.ScriptReals({0.7});
    // own[1] is inactive and does not count, which leaves three candidates. 0.7 x 3 = 2.1 is cut
    // to index 2, the second club of the other league.
    CTournament::DrawHostsForLeague(other->m_iId);
    EXPECT_EQ(cup->m_iHostTeam, theirs.at(1)->m_iId);
    EXPECT_EQ(cup->m_iLeagueId, other->m_iId) << "the tournament belongs to the host's league";
    EXPECT_EQ(hosted->m_iHostTeam, own.at(0)->m_iId) << "a host once drawn stays";
    EXPECT_EQ(m_Store.Messages().size(), 2) << "the host news for each member competition";

    // The largest word makes a draw of exactly 1, and 1 x 3 = 3 lies one past the last index. The
    // index has to be held at 2.
    g_Random.ScriptWords({CRandom::kLargestWord});
    cup->CalculateHostTeam();
    EXPECT_EQ(cup->m_iHostTeam, theirs.at(1)->m_iId) << "a draw of exactly 1 takes the last candidate";
}

TEST_F(CTournamentRunning, NoHostWithoutCandidates)
{
    CLeague* empty = AddLeague();
    CTournament* member = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal, empty);
    CTournament* cup = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
    cup->m_lMemberCompetitions = {member->m_iId};
    LogCapture log;
    // Set to zero right before the call, so draws made while building the world are not counted.
    // With nobody to choose from, no number may be used up, or later draws would shift.
    g_Random.ResetDrawCount();
    cup->CalculateHostTeam();
    EXPECT_EQ(cup->m_iHostTeam, -1);
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("TOURNAMENT - Calculating Host Team not possible!")});
    EXPECT_EQ(g_Random.DrawCount(), 0u);
}

class CTournamentRunningGroups : public CTournamentRunning
{
protected:
    // Four clubs in the group, booked with the given points in table order.
    CTournament* Group(const QList<int>& points)
    {
        m_Clubs = AddClubs(4);
        CTournament* t = Cup(m_Clubs, true);
        t->m_lParticipants = Ids(m_Clubs);
        for (int i = 0; i < 4; ++i)
            Book(m_Clubs[i], *t, points[i]);
        // Round and running flag are set by hand and no group games are created. The booked points
        // alone make the table, and m_vGames holds nothing but games of later rounds.
        t->m_iCurrentRound = CTournament::RoundGroupStage;
        t->m_bRunning = true;
        return t;
    }
    // The index follows the order in which the clubs were added. It matches the table place only
    // if the points passed to Group descend.
    int Id(int i) const { return m_Clubs.at(i)->m_iId; }
    QList<CTeam*> m_Clubs;
};

TEST_F(CTournamentRunningGroups, TheGroupWinnerIsSeededIntoTheFinal)
{
    CTournament* t = Group({9, 6, 4, 2});
    t->m_bFirstTeamSeeded = true;
    // The tie-breaker is allowed but not needed: third and fourth have 4 and 2 points, so the
    // semifinals follow directly.
    t->m_bTieBreaker = true;
    ASSERT_TRUE(t->ProcessRoundResults());
    t->AdvanceRound();
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundSemifinals);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals), (QList<int>{Id(0), Id(1), Id(2), -1}));
    // The leader faces the empty slot. One win decides a single-game series, so a count of 1 takes
    // it to the final without a game.
    EXPECT_EQ(t->GetSemifinalSlot(0, 1), 1) << "the leader's series is already won";
    ASSERT_EQ(t->m_vGames.size(), 1);
    EXPECT_EQ(t->m_vGames.at(0).m_iHomeTeam, Id(1)) << "second meets third";
    EXPECT_EQ(t->m_vGames.at(0).m_iAwayTeam, Id(2));
    PlayOut(*t, LowerIdWins);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{Id(0), Id(1)}));
    EXPECT_EQ(t->GetWinnerId(false), Id(0));
}

TEST_F(CTournamentRunningGroups, ThirdAndFourthLevelOnPointsPlayOffFirst)
{
    CTournament* t = Group({9, 6, 3, 3});
    t->m_bFirstTeamSeeded = true;
    t->m_bTieBreaker = true;
    ASSERT_TRUE(t->ProcessRoundResults());
    t->AdvanceRound();
    // The quarterfinal round is used for the tie-breaker, between the group stage and the
    // semifinals.
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundQuarterfinals);
    EXPECT_TRUE(t->m_bTieBreakerPlayed);
    ASSERT_EQ(t->m_vGames.size(), 1) << "one game between the third and the fourth";
    EXPECT_EQ(t->m_vGames.at(0).m_iHomeTeam, Id(2));
    EXPECT_EQ(t->m_vGames.at(0).m_iAwayTeam, Id(3));
    // The fourth wins the tie-breaker; its points move it up the table.
    t->m_vGames[0].m_bPlayed = true;
    t->m_vGames[0].m_iAwayGoals = 2;
    Book(m_Clubs[3], *t, 2);
    // The tie-breaker counts as played, so this second pass goes on to the semifinals instead of
    // adding another such game.
    ASSERT_TRUE(t->ProcessRoundResults());
    t->AdvanceRound();
    EXPECT_EQ(t->GetCurrentRound(), CTournament::RoundSemifinals);
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundSemifinals), (QList<int>{Id(0), Id(1), Id(3), -1}));
    EXPECT_EQ(t->m_vGames.last().m_iAwayTeam, Id(3)) << "the second meets the new third";
}

TEST_F(CTournamentRunningGroups, WithoutASeededLeaderTheTableFillsTheRound)
{
    // By points the order is club 1 with 9, club 3 with 6, club 2 with 4, club 0 with 2, so the
    // finalists differ from the first two clubs added.
    CTournament* t = Group({2, 9, 4, 6});
    t->m_bFirstTeamSeeded = true;
    t->SetRounds(CTournament::RoundFinal); // not semifinals: no seeding
    ASSERT_TRUE(t->ProcessRoundResults());
    t->AdvanceRound();
    EXPECT_EQ(SlotTeams(*t, CTournament::RoundFinal), (QList<int>{Id(1), Id(3)}));
    // The flag is switched off when the seeding does not apply, so later rounds do not treat the
    // leader as seeded.
    EXPECT_FALSE(t->m_bFirstTeamSeeded);

    CTournament* plain = Cup(m_Clubs, false);
    // Five entries with one id twice cannot survive the start, which builds the list anew from the
    // member leagues.
    plain->m_lParticipants = {Id(3), Id(1), Id(2), Id(0), Id(0)};
    plain->Start();
    EXPECT_EQ(plain->m_lParticipants.size(), 4) << "the members' clubs, recomputed";
    // The list is set again after the start, and the round is then arranged directly, so the slots
    // have to follow this order and not the table.
    plain->m_lParticipants = {Id(3), Id(1), Id(2), Id(0)};
    plain->ArrangeTournamentRound();
    EXPECT_EQ(SlotTeams(*plain, CTournament::RoundSemifinals), (QList<int>{Id(3), Id(1), Id(2), Id(0)}))
        << "participants in list order";
}
} // namespace

namespace
{
// Reopening the unnamed namespace in the same source file continues the one above, so the fixture
// is still in reach.
TEST_F(CTournamentRunning, TheBoardReadsTheLeaguesPlayoffs)
{
    const QList<CTeam*> clubs = AddClubs(6); // 200, 198, ... 190 points
    CPersonnelHooks& hooks = PersonnelHooks();
    EXPECT_FALSE(hooks.hasPlayoffs(m_pLeague)) << "no playoffs yet";
    EXPECT_EQ(hooks.playoffGap(clubs.at(5)), 0);
    // Starting from the semifinals gives four playoff places. The gap is the points of the fourth
    // club minus those of the club asked about: 194 - 190 = 4 for the sixth and 194 - 200 = -6 for
    // the leader.
    CTournament* t = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundSemifinals);
    t->m_iParticipantsMode = CTournament::ModeCompleteLeague;
    EXPECT_TRUE(hooks.hasPlayoffs(m_pLeague));
    EXPECT_EQ(hooks.playoffGap(clubs.at(5)), 4) << "the fourth and last place has 194, the sixth 190";
    EXPECT_EQ(hooks.playoffGap(clubs.at(0)), -6);
    // The slots are written directly and the playoffs is never started, so the answers below come
    // from the slots alone.
    t->m_vSemifinals = {clubs[0]->m_iId, 1, clubs[3]->m_iId, 0, clubs[1]->m_iId, 1, clubs[2]->m_iId, 0};
    t->m_vFinal = {clubs[0]->m_iId, 2, clubs[1]->m_iId, 1}; // best of five
    // The result counts the rounds short of the title: 0 for the champion, 1 for a finalist, 2 for
    // a semifinalist, and -1 for a club that did not take part. At 2-1 the leader still counts as
    // a finalist; the third win makes the difference.
    EXPECT_EQ(hooks.bestPlayoffRound(m_pLeague, clubs.at(0)), 1) << "the final is still open";
    t->m_vFinal[1] = 3;
    EXPECT_EQ(hooks.bestPlayoffRound(m_pLeague, clubs.at(0)), 0) << "the champion";
    EXPECT_EQ(hooks.bestPlayoffRound(m_pLeague, clubs.at(1)), 1);
    EXPECT_EQ(hooks.bestPlayoffRound(m_pLeague, clubs.at(3)), 2);
    EXPECT_EQ(hooks.bestPlayoffRound(m_pLeague, clubs.at(5)), -1);
}
} // namespace

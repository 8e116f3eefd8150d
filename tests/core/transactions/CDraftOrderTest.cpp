// The order of a draft's picks: the standings, the lottery among the clubs
// outside the playoffs, the drawn order of an initial draft; and the class
// of an amateur draft.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A league of n clubs, club i with 100 - i points (club 0 the best).
class CDraftOrder : public ::testing::Test
{
protected:
    // The random source is global, so a script left over from one test would decide the draws of
    // the next.
    void TearDown() override { g_Random.ClearScript(); }

    // Call it once per test and before AddPlayoffs: the points restart at 100 on each call, and
    // the playoffs look clubs up by their number here.
    void AddClubs(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            CTeam* t = m_World.AddTeam(m_pLeague);
            t->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - i);
            m_Clubs.append(t);
        }
    }
    // Playoffs of the best four: semifinals 0-3, the final 0 and 1 (1 won it
    // unless undecided).
    CTournament* AddPlayoffs(bool decided = true)
    {
        CTournament* playoffs = m_World.AddTournament();
        playoffs->m_iLeagueId = m_pLeague->GetId();
        // Each club id is followed by its wins. The semifinal wins are left at 0 because the order
        // depends on who took part, not on those results.
        playoffs->m_vSemifinals = {Id(0), 0, Id(3), 0, Id(1), 0, Id(2), 0};
        // With 3 wins club 1 is the champion; with 2 the final has no winner yet.
        playoffs->m_vFinal = {Id(0), 1, Id(1), decided ? 3 : 2};
        return playoffs;
    }
    int Id(int club) const { return m_Clubs.at(club)->m_iId; }
    // The club numbers (0 the best) of one round of the order.
    QList<int> Round(int round) const
    {
        QList<int> out;
        for (int i = 0; i < m_Draft.m_usPicksPerRound; ++i)
        {
            // The order is one flat list, round after round: with 18 picks a round, round 1 starts
            // at entry 18. An entry past the end, or an id that is none of these clubs, comes out
            // as -1.
            const int id = m_Draft.m_vecOrder.value(round * m_Draft.m_usPicksPerRound + i, -1);
            int club = -1;
            for (int c = 0; c < m_Clubs.size(); ++c)
                if (m_Clubs.at(c)->m_iId == id)
                    club = c;
            out.append(club);
        }
        return out;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 6, 10)};
    // Members are initialised in the order they are declared, so the world has to stand above the
    // league and the league above its rules.
    CLeague* m_pLeague = m_World.AddLeague();
    CRules* m_pRules = m_World.AddRules(m_pLeague);
    QList<CTeam*> m_Clubs;
    CDraft m_Draft;
};
} // namespace

TEST_F(CDraftOrder, LotteryTableNamesTheWinnerAmongTheClubsOutsideThePlayoffs)
{
    struct Case
    {
        int draw, teams, position;
    };
    // Position 0 is the worst club, and the rows sit on the edges of the bands: 5 still gives 13,
    // 6 gives 12. With fewer than 14 clubs the positions shift down by the difference, so draw 313
    // gives 4 of 14 but 0 of 10. A position that would fall below 0 means no winner, as with draw
    // 314 of 10 or any draw of 0 clubs.
    const Case cases[] = {
        {0, 14, 13},  {5, 14, 13},  {6, 14, 12},   {13, 14, 12},  {24, 14, 11},  {25, 14, 10},
        {60, 14, 9},  {87, 14, 8},  {123, 14, 7},  {170, 14, 6},  {232, 14, 5},  {313, 14, 4},
        {420, 14, 3}, {562, 14, 2}, {563, 14, 1},  {750, 14, 1},  {751, 14, -1}, {1000, 14, -1},
        {233, 10, 0}, {313, 10, 0}, {314, 10, -1}, {750, 10, -1}, {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDraft::LotteryPosition(c.draw, c.teams), c.position) << c.draw << " of " << c.teams;
}

TEST_F(CDraftOrder, LotteryMovesOnlyTheFirstRound)
{
    AddClubs(18); // 14 outside the playoffs: clubs 4 .. 17
    AddPlayoffs();
    m_Draft.m_usOrderType = 1;
    m_Draft.m_usRounds = 2;
    m_Draft.m_usPicksPerRound = 18;
    // Worst club first among those outside the playoffs, then the beaten semifinalists 3 and 2,
    // the runner-up 0 and the champion 1. Club 0 has the most points, but the title sends club 1
    // to the end.
    const QList<int> standings = {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 1};
    struct Case
    {
        const char* name;
        double draw;
        QList<int> firstFour;
        int winner;
    };
    // The draw is scaled by 1000 and cut to a whole number: 0.5635 gives 563, which is position 1
    // of 14 and so club 16. He moves to the front and the clubs he passes slide back one place. At
    // x = 0, position 13 is club 17 - 13 = 4.
    const Case cases[] = {
        {"x = 751: nobody wins", 0.7515, {17, 16, 15, 14}, -1},
        {"x = 563: the second-worst", 0.5635, {16, 17, 15, 14}, 16},
        {"x = 0: the best outside", 0.0, {4, 17, 16, 15}, 4},
    };
    for (const Case& c : cases)
    {
        g_Random.ScriptReals({c.draw});
        // Each call has to build the order afresh; otherwise the winner of the previous case would
        // still be at the front.
        m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
        EXPECT_EQ(Round(0).mid(0, 4), c.firstFour) << c.name;
        EXPECT_EQ(Round(1), standings) << c.name << ": later rounds keep the standings";
        EXPECT_EQ(Round(0).mid(14), QList<int>({3, 2, 0, 1})) << "semifinalists, runner-up, champion";
    }
}

TEST_F(CDraftOrder, UndecidedFinalAppendsNoMissingClub)
{
    AddClubs(6);
    AddPlayoffs(false);
    m_Draft.m_usOrderType = 1;
    m_Draft.m_usRounds = 1;
    m_Draft.m_usPicksPerRound = 6;
    // 1.0 gives x = 1000, beyond the last band, so nobody moves up and only the playoff places are
    // under test.
    g_Random.ScriptReals({1.0});
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(m_Draft.m_vecOrder.size(), 6);
    EXPECT_FALSE(m_Draft.m_vecOrder.contains(-1));
    // With no champion to put last, the finalists fall back on their points: club 1 with 99 picks
    // before club 0 with 100.
    EXPECT_EQ(Round(0), QList<int>({5, 4, 3, 2, 1, 0})) << "both finalists go as runners-up";
}

TEST_F(CDraftOrder, LotteryWithoutPlayoffsFallsBackOnTheStandings)
{
    // No playoffs are added, so there is no set of clubs outside them to draw among, although the
    // order type asks for the lottery.
    AddClubs(4);
    m_Draft.m_usOrderType = 1;
    m_Draft.m_usRounds = 2;
    m_Draft.m_usPicksPerRound = 4;
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(Round(0), QList<int>({3, 2, 1, 0}));
    EXPECT_EQ(Round(1), QList<int>({3, 2, 1, 0}));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CDraftOrder, StandingsOrderBreaksTiesByGoalDifference)
{
    AddClubs(3);
    m_Clubs.at(1)->m_currentSeason.m_iPoints = 99;
    // Club 2 rises from 98 to 99 and ties with club 1. No goals against are set, so the
    // differences are 10 and 20, and the smaller one picks first.
    m_Clubs.at(2)->m_currentSeason.m_iPoints = 99;
    m_Clubs.at(1)->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 10;
    m_Clubs.at(2)->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 20;
    m_Draft.m_usRounds = 2;
    m_Draft.m_usPicksPerRound = 3;
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(Round(0), QList<int>({1, 2, 0}));
    EXPECT_EQ(Round(1), QList<int>({1, 2, 0}));
}

TEST_F(CDraftOrder, InitialDraftAlternatesTheDrawnOrder)
{
    AddClubs(3);
    m_Draft.m_bInitialDraft = true;
    m_Draft.m_bAlternateOrder = true;
    m_Draft.m_usRounds = 3;
    m_Draft.m_usPicksPerRound = 3;
    // Of T0, T1, T2 draw T1 (1/3), then of T0, T2 the last, then T0.
    g_Random.ScriptReals({0.5, 1.0, 0.0});
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(Round(0), QList<int>({1, 2, 0}));
    // Odd rounds run backwards, so club 0 picks last in round 0 and again first in round 1.
    EXPECT_EQ(Round(1), QList<int>({0, 2, 1}));
    EXPECT_EQ(Round(2), QList<int>({1, 2, 0}));
    // Three clubs use up three draws: even the last one left is drawn.
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CDraftOrder, AmateurClassIsCutToThreeHundredBeyondThePicks)
{
    AddClubs(2);
    m_Draft.m_usRounds = 2;
    m_Draft.SetDateYMD(2014, 6, 25);
    for (int i = 0; i < 310; ++i)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(1996, 1, 1);
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        p->SetNationality(1);
        p->m_iOverall = static_cast<uint16_t>(i);
    }
    CPlayer* signedHere = m_World.AddPlayer();
    signedHere->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
    signedHere->SetNationality(1);
    // Stronger than the other 310, so the cut to 304 cannot be what removes him.
    signedHere->m_iOverall = 999;
    signedHere->SetFranchiseTeamId(Id(0));
    m_Draft.PrepareDraftClass(m_pLeague->GetId(), -1, -1);
    // The test never sets this; preparing the class counts the league's clubs.
    EXPECT_EQ(m_Draft.m_usPicksPerRound, 2);
    // 2 rounds of 2 picks plus 300 make 304, so of the 310 free players the six with ratings 0 to
    // 5 go.
    ASSERT_EQ(m_Draft.m_lstClass.size(), 304);
    EXPECT_FALSE(m_Draft.m_lstClass.contains(signedHere)) << "his club drafts here";
    EXPECT_EQ(m_Draft.m_lstPickValues.size(), 4);
    for (const CPlayer* p : std::as_const(m_Draft.m_lstClass))
        EXPECT_GE(p->m_iOverall, 6) << "the weakest are cut";
}

TEST_F(CDraftOrder, ExpansionDraftOrdersOnlyTheNewClubsAlternating)
{
    AddClubs(4);
    m_Clubs.at(1)->m_bExpansionClub = true;
    m_Clubs.at(3)->m_bExpansionClub = true;
    m_Draft.m_bExpansionDraft = true;
    m_Draft.m_bAlternateOrder = true;
    m_Draft.m_usRounds = 3;
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(m_Draft.m_usPicksPerRound, 2);
    // Club 1 has more points than club 3 and still picks first: the new clubs do not go by
    // reversed standings.
    EXPECT_EQ(Round(0), QList<int>({1, 3}));
    EXPECT_EQ(Round(1), QList<int>({3, 1}));
    EXPECT_EQ(Round(2), QList<int>({1, 3}));

    m_Draft.m_bAlternateOrder = false;
    m_Clubs.at(3)->m_bActive = false;
    // The second call must replace both the order and the picks per round: three rounds of one
    // club leave three entries, not nine.
    m_Draft.SetDraftOrder(m_pLeague->GetId(), -1, -1, false);
    EXPECT_EQ(m_Draft.m_usPicksPerRound, 1) << "a club that does not play picks nothing";
    EXPECT_EQ(m_Draft.m_vecOrder, QVector<int>({Id(1), Id(1), Id(1)}));
}

TEST_F(CDraftOrder, ExpansionClassLeavesOutTheNewClubsAndTheProtected)
{
    AddClubs(2);
    m_Clubs.at(1)->m_bExpansionClub = true;
    m_Draft.m_bExpansionDraft = true;
    m_Draft.m_iMinAgeOne = 18;
    // The players differ from the open one in a single trait each, the birth year, the club or the
    // protected list, so each absence from the class has one cause.
    const auto player = [this](int club, int birthYear)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(birthYear, 1, 1);
        p->SetFranchiseTeamId(Id(club));
        return p;
    };
    CPlayer* open = player(0, 1990);
    CPlayer* protectedOne = player(0, 1990);
    m_Clubs.at(0)->m_lProtectedList.append(protectedOne);
    CPlayer* tooYoung = player(0, 2000);
    CPlayer* newClubs = player(1, 1990);
    m_Draft.PrepareDraftClass(m_pLeague->GetId(), -1, -1);
    EXPECT_EQ(m_Draft.m_lstClass, QList<CPlayer*>({open}));
    EXPECT_FALSE(m_Draft.m_lstClass.contains(protectedOne));
    EXPECT_FALSE(m_Draft.m_lstClass.contains(tooYoung));
    EXPECT_FALSE(m_Draft.m_lstClass.contains(newClubs));
}

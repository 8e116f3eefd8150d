/*
 * These tests cover what the board asks of a club and how far a club gets in the playoffs. The
 * goal is stored as a number, and its wording depends on whether the club's league has playoffs,
 * relegation, and named divisions or conferences. The same wording reaches the text engine through
 * a token, next to the payroll. The last test fills a tournament's rounds by hand and reads
 * results from them.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CTeamBoard : public ::testing::Test
{
protected:
    CTeamBoard()
    {
        m_pRules = new CRules();
        // The record goes into the global list, and the fixture keeps a plain pointer which it
        // does not delete.
        g_Rules.append(m_pRules);
        m_pLeague = m_World.AddLeague();
        m_pClub = m_World.AddTeam();
        m_pClub->m_iLeagueId = m_pLeague->m_iId;
        m_pOther = m_World.AddTeam();
    }

    TestWorld m_World;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pOther = nullptr;
};
} // namespace

TEST_F(CTeamBoard, GoalTextFollowsWhatTheLeagueHas)
{
    struct Case
    {
        const char* name;
        int goal;
        bool playoffs, relegation, divisions, league;
        const char* text;
    };
    // Goal 4 looks at relegation first and then at divisions: with relegation it is "Stay In The
    // League", without it the wording of goal 3 applies. A club without a league gets the
    // single-table wording even though its row asks for relegation.
    const Case cases[] = {
        {"championship", 0, false, false, false, true, "Championship"},
        {"playoffs", 1, true, false, false, true, "Playoffs"},
        {"upper third without playoffs", 1, false, false, false, true, "Upper Third"},
        {"playoff race", 2, true, false, false, true, "Playoff Race"},
        {"upper half without playoffs", 2, false, false, false, true, "Upper Half"},
        {"rebuild in a league of divisions", 3, false, false, true, true, "Rebuild"},
        {"bottom quarter in a single table", 3, false, false, false, true, "Avoid The Bottom Quarter"},
        {"stay up with relegation", 4, false, true, false, true, "Stay In The League"},
        {"rebuild without relegation", 4, false, false, true, true, "Rebuild"},
        {"no league: a single table", 4, false, true, false, false, "Avoid The Bottom Quarter"},
        {"an unknown goal", 5, true, true, true, true, ""},
    };
    for (const Case& c : cases)
    {
        m_pClub->m_iBoardGoal = static_cast<uint16_t>(c.goal);
        // Zero already means that there are playoffs; -1 means none. Each row sets all five
        // conditions again, so no row depends on the one before.
        m_pRules->m_iPlayoffs = c.playoffs ? 0 : -1;
        m_pRules->SetRelegationLeague(c.relegation ? 1 : -1);
        m_pLeague->SetDivisionName(1, c.divisions ? QStringLiteral("North") : QString());
        m_pClub->m_iLeagueId = c.league ? m_pLeague->m_iId : -1;
        EXPECT_EQ(m_pClub->GetBoardGoalText(), QString::fromLatin1(c.text)) << c.name;
    }
    // Conferences count like divisions; empty name slots do not.
    m_pClub->m_iLeagueId = m_pLeague->m_iId;
    m_pClub->m_iBoardGoal = 3;
    // The last row of the table left division 1 named "North", so the name must be cleared before
    // the single-table wording can appear.
    m_pLeague->SetDivisionName(1, QString());
    EXPECT_EQ(m_pClub->GetBoardGoalText(), QStringLiteral("Avoid The Bottom Quarter"));
    m_pLeague->SetConferenceName(0, QStringLiteral("East"));
    EXPECT_EQ(m_pClub->GetBoardGoalText(), QStringLiteral("Rebuild"));
}

TEST_F(CTeamBoard, ClubTokensNameObjectiveAndPayroll)
{
    TextEngine engine;
    engine.ReadTextData(
        QByteArrayLiteral("<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"[%team season objective] / "
                          "[%team payroll]\"/></CAT></TEXT_FILE>"),
        QStringLiteral("test"));
    m_pClub->m_iBoardGoal = 0;
    m_pClub->m_iSalarySpending = 1250000; // the season's bill, all paid
    EXPECT_EQ(engine.GetText(1, m_pClub, TextKind::Team), QStringLiteral("Championship / $1,250,000"));
}

TEST_F(CTeamBoard, PlayoffRoundsAndWinner)
{
    CTournament* p = m_World.AddTournament();
    p->m_iLeagueId = m_pLeague->m_iId;
    // One club is placed in each earlier round, so each id has a single best round. The result
    // counts back from the final: 1 for the final, 4 for the round of sixteen.
    p->m_vRoundOfSixteen[0] = 7;
    p->m_vQuarterfinals[2] = 5;
    p->m_vSemifinals[4] = 3;
    // The final holds club, wins, club, wins: here clubs 1 and 2 with two wins each.
    p->m_vFinal = {1, 2, 2, 2};
    EXPECT_EQ(p->GetBestRoundReached(1), 1);
    EXPECT_EQ(p->GetBestRoundReached(3), 2);
    EXPECT_EQ(p->GetBestRoundReached(5), 3);
    EXPECT_EQ(p->GetBestRoundReached(7), 4);
    EXPECT_EQ(p->GetBestRoundReached(9), -1);
    EXPECT_EQ(p->GetBestRoundReached(-1), -1); // empty slots are nobody's
    // Three wins take the final by default: 2 - 2 is undecided.
    EXPECT_EQ(p->GetWinnerId(false), -1);
    p->m_vFinal = {1, 3, 2, 1};
    EXPECT_EQ(p->GetWinnerId(false), 1);
    // With true the call gives the loser: at 3 - 1 for club 1 that is club 2.
    EXPECT_EQ(p->GetWinnerId(true), 2);
    p->m_vFinal = {1, 0, 2, 3};
    EXPECT_EQ(p->GetWinnerId(false), 2);
    EXPECT_EQ(p->GetWinnerId(true), 1);
    EXPECT_EQ(p->GetRoundName(CTournament::RoundFinal), QStringLiteral("Finals"));
    EXPECT_EQ(p->GetRoundName(CTournament::RoundOfSixteen), QStringLiteral("Round Of Sixteen"));

    // The league's playoffs: active, not removed, not the pre-playoffs.
    EXPECT_EQ(m_pLeague->GetPlayoffs(false), p);
    EXPECT_EQ(m_pLeague->GetPlayoffs(true), nullptr);
    p->m_bRemoved = true;
    EXPECT_EQ(m_pLeague->GetPlayoffs(false), nullptr);
    // The flag is put back before the kind is changed, so that the null below is due to the kind
    // alone.
    p->m_bRemoved = false;
    p->m_iKind = CTournament::KindRelegation;
    EXPECT_EQ(m_pLeague->GetPlayoffs(false), nullptr);
}

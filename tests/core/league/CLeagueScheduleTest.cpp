/*
 * Covers a league's lookups over its own schedule and over the competitions it takes part in.
 * SetUp installs a simulation through g_pSim with a fixed current date, which decides what counts
 * as today, and fills three games that the lookup tests read by club, by position and by date. The
 * last test instead adds tournaments to the world and checks which one a finder picks.
 */
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A league of three games on 8 February 2014: one played yesterday, two today.
class CLeagueSchedule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2014, 2, 8));
        m_pLeague = m_World.AddLeague(3);
        for (int i = 0; i < 3; ++i)
        {
            CGame& g = m_pLeague->m_vSchedule[i];
            // Club 0 is at home in all three games against clubs 1, 2 and 3, so it has one game
            // yesterday and two today, while the others have a single game.
            g.m_dDate = QDate(2014, 2, i == 0 ? 7 : 8); // yesterday, then two games today
            g.m_iHomeTeam = 0;
            g.m_iAwayTeam = i + 1;
            g.m_iAttendance = 70000; // more than a 16-bit count holds
            // One row of 27 columns filled with the game's position, so a value read back tells
            // which game it came from.
            g.m_aTables[CGame::FirstTable] = {QVector<int32_t>(27, i), 1};
            g.m_lTexts = {QStringLiteral("game %1").arg(i)};
        }
    }
    // The simulation is a member of the fixture and is destroyed with it, so the global pointer
    // must not keep its address.
    void TearDown() override { g_pSim = nullptr; }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
};

TEST_F(CLeagueSchedule, KindTextNamesTheJuniorKindAndChangesNothing)
{
    // The professional kind and the unknown 9 both fall back to the plain "Junior League".
    struct Case
    {
        int kind;
        const char* text;
    } cases[] = {{CLeague::KindMajorJunior, "Major Junior League"},
                 {CLeague::KindEuropeanJunior, "European Junior League"},
                 {CLeague::KindCollege, "College League"},
                 {CLeague::KindJuniorA, "Junior A League"},
                 {CLeague::KindProfessional, "Junior League"},
                 {9, "Junior League"}};
    for (const Case& c : cases)
    {
        m_pLeague->m_iJuniorType = c.kind;
        EXPECT_EQ(m_pLeague->GetKindText(), QString::fromLatin1(c.text)) << c.kind;
        EXPECT_EQ(m_pLeague->m_iJuniorType, c.kind);
    }
}

TEST_F(CLeagueSchedule, TodaysGameOfAClubSkipsOnesAlreadyPlayed)
{
    // The result is compared by address: the finder must return the schedule's own entry, not a
    // copy.
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(2), m_pLeague->GetGame(1));
    m_pLeague->m_vSchedule[1].m_bPlayed = true; // played live earlier today
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(2), nullptr);
    // Club 0 has three games, but the first was yesterday and the second is now marked as played,
    // so the third is found.
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(0), m_pLeague->GetGame(2));
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(1), nullptr) << "yesterday's game";
    EXPECT_EQ(m_pLeague->FindGameTodayOfTeam(-1), nullptr);
}

TEST_F(CLeagueSchedule, GamesByPositionReadNeutralOutsideTheSchedule)
{
    EXPECT_EQ(m_pLeague->GetGameDate(1), QDate(2014, 2, 8));
    // The game stores the full 70000, but this call returns 16 bits, so the value wraps to 70000 -
    // 65536 = 4464.
    EXPECT_EQ(m_pLeague->GetGameAttendance(0), static_cast<uint16_t>(70000));
    EXPECT_EQ(m_pLeague->GetGameFirstTableValue(2, 0, 26), 2);
    EXPECT_EQ(m_pLeague->GetGameFirstTableRows(2), 1);
    EXPECT_EQ(m_pLeague->GetGameTexts(1), QStringList{QStringLiteral("game 1")});
    // A game's number need not equal its position: GetGame(2) still finds the game now numbered
    // 30.
    m_pLeague->SetGameNumber(2, 30);
    EXPECT_EQ(m_pLeague->GetGame(2)->m_iGameNumber, 30);
    // These are the positions just outside the valid range of 0 to 2. Reads give a zero, an empty
    // list or an invalid date, and writes do nothing.
    for (int outside : {-1, 3})
    {
        EXPECT_FALSE(m_pLeague->GetGameDate(outside).isValid()) << outside;
        EXPECT_EQ(m_pLeague->GetGameHomeScore(outside), 0) << outside;
        EXPECT_EQ(m_pLeague->CountGameGoalRows(outside, true), 0) << outside;
        EXPECT_EQ(m_pLeague->GetGameGoalTableValue(outside, 0, 0), 0) << outside;
        EXPECT_TRUE(m_pLeague->GetGameTexts(outside).isEmpty()) << outside;
        m_pLeague->SetGameNumber(outside, 5); // ignored
    }
    m_pLeague->ClearSchedule();
    EXPECT_EQ(m_pLeague->GetGameCount(), 0);
    // Clearing an already empty schedule is allowed. With no games the first date lies far after
    // the last, 2999 against 1900, so callers must not treat the two as a real span.
    m_pLeague->ClearSchedule();
    EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2999, 1, 1));
    EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(1900, 1, 1));
}

// While the day's work holds the schedules, the first and last game dates are
// found once; a schedule changed through the league's own calls is read anew,
// and the next hold reads it fresh.
TEST_F(CLeagueSchedule, HeldGameDatesFollowTheLeaguesOwnScheduleChanges)
{
    {
        // The hold lasts as long as this object, so the inner braces decide where it ends.
        const CLeague::ScheduleDatesHeld held;
        EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2014, 2, 7));
        EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(2014, 2, 8));
        // The arguments after the position are day, month and year. Moving game 0 from 7 February
        // to 20 March changes both ends: today's games become the first and the moved one the
        // last. Dates remembered from the two calls above would be wrong here.
        m_pLeague->SetGameDate(0, 20, 3, 2014);
        EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2014, 2, 8));
        EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(2014, 3, 20));
    }
    // Outside a hold every ask walks the schedule, whoever moved a game.
    m_pLeague->m_vSchedule[1].m_dDate = QDate(2014, 1, 2);
    EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2014, 1, 2));
    {
        // A new hold must not reuse what the earlier one found: that was 8 February, and a game
        // has since been moved to 2 January.
        const CLeague::ScheduleDatesHeld held;
        EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2014, 1, 2));
        m_pLeague->ClearSchedule();
        EXPECT_EQ(m_pLeague->GetFirstGameDate(), QDate(2999, 1, 1));
        EXPECT_EQ(m_pLeague->GetLastGameDate(), QDate(1900, 1, 1));
    }
}

TEST_F(CLeagueSchedule, CompetitionFindersMatchKindLeagueAndSwitches)
{
    const int me = m_pLeague->m_iId;
    const auto add = [&](uint16_t kind, int league)
    {
        CTournament* t = m_World.AddTournament();
        t->m_iKind = kind;
        t->m_iLeagueId = league;
        return t;
    };
    // The pre-playoffs, the removed and the inactive competition are added before the real
    // playoffs, so a finder that took the first match on kind and league would return the wrong
    // one.
    CTournament* pre = add(CTournament::KindPlayoffs, me);
    pre->m_bPrePlayoffs = true;
    CTournament* off = add(CTournament::KindPlayoffs, me);
    off->m_bRemoved = true;
    CTournament* resting = add(CTournament::KindPlayoffs, me);
    resting->m_bActive = false;
    CTournament* playoffs = add(CTournament::KindPlayoffs, me);
    // A pre-relegation serves the bottom of the table when it is not active: it
    // is found either way.
    CTournament* preRelegation = add(CTournament::KindRelegation, me);
    preRelegation->m_bQualifyingStage = true;
    preRelegation->m_bActive = false;
    CTournament* relegation = add(CTournament::KindRelegation, me);
    relegation->m_iOtherLeagueId = 9;
    // This one belongs to league 4 and names our league as the other side, which is how the
    // relegation with the league above is found.
    CTournament* above = add(CTournament::KindRelegation, 4);
    above->m_iOtherLeagueId = me;
    CTournament* tournament = add(CTournament::KindInterleague, 6);
    // An interleague tournament is found through its member list; its own league id, 6, is not
    // ours.
    tournament->m_lMemberLeagues = {me};

    EXPECT_EQ(m_pLeague->GetPlayoffs(false), playoffs);
    EXPECT_EQ(m_pLeague->GetPlayoffs(true), pre);
    EXPECT_EQ(m_pLeague->GetOwnRelegation(), relegation);
    EXPECT_EQ(m_pLeague->GetPreRelegation(), preRelegation);
    EXPECT_EQ(m_pLeague->GetRelegationUp(), above);
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), tournament);
    tournament->m_bPrePlayoffs = true;
    EXPECT_EQ(m_pLeague->GetInterleagueTournament(), nullptr);
    // Unlike the pre-relegation, the relegation with the league above is found only while it is
    // active.
    above->m_bActive = false;
    EXPECT_EQ(m_pLeague->GetRelegationUp(), nullptr);

    // No competition above mentions league 7, so each finder has to return null for it.
    CLeague other;
    other.m_iId = 7;
    EXPECT_EQ(other.GetPlayoffs(false), nullptr);
    EXPECT_EQ(other.GetOwnRelegation(), nullptr);
    EXPECT_EQ(other.GetPreRelegation(), nullptr);
    EXPECT_EQ(other.GetRelegationUp(), nullptr);
    EXPECT_EQ(other.GetInterleagueTournament(), nullptr);
}
} // namespace
